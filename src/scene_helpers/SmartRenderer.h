#pragma once
// Texture scrolling on a renderer's shared material: every change goes to
// the shared material, so every renderer sharing it scrolls, and no renderer
// gets a material of its own. Each operation takes the renderer or a
// transform whose own object's renderer is used (children are not
// searched); a missing one does nothing (GetUV: the zero vector).

#include <string_view>

#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/media/Renderer.h"

namespace game::SmartRenderer {

using RendererRef = engine::Ref<engine::Renderer>;
using TransformRef = engine::Ref<engine::Transform>;

void SetUV(const RendererRef& renderer, engine::Vector2 newUV, std::string_view textureName);
void SetUV(const TransformRef& rendererTransform, engine::Vector2 newUV, std::string_view textureName);
void SetU(const RendererRef& renderer, float newU, std::string_view textureName);
void SetU(const TransformRef& rendererTransform, float newU, std::string_view textureName);
void SetV(const RendererRef& renderer, float newV, std::string_view textureName);
void SetV(const TransformRef& rendererTransform, float newV, std::string_view textureName);
void ShiftUV(const RendererRef& renderer, engine::Vector2 uvShift, std::string_view textureName);
void ShiftUV(const TransformRef& rendererTransform, engine::Vector2 uvShift, std::string_view textureName);
void ShiftU(const RendererRef& renderer, float uShift, std::string_view textureName);
void ShiftU(const TransformRef& rendererTransform, float uShift, std::string_view textureName);
void ShiftV(const RendererRef& renderer, float vShift, std::string_view textureName);
void ShiftV(const TransformRef& rendererTransform, float vShift, std::string_view textureName);
// u set to the first component, v shifted by the second.
void SetUShiftV(const RendererRef& renderer, engine::Vector2 newUandVShift, std::string_view textureName);
void SetUShiftV(const TransformRef& rendererTransform, engine::Vector2 newUandVShift,
                std::string_view textureName);
// u shifted by the first component, v set to the second.
void SetVShiftU(const RendererRef& renderer, engine::Vector2 newVandUShift, std::string_view textureName);
void SetVShiftU(const TransformRef& rendererTransform, engine::Vector2 newVandUShift,
                std::string_view textureName);
engine::Vector2 GetUV(const RendererRef& renderer, std::string_view textureName);
engine::Vector2 GetUV(const TransformRef& rendererTransform, std::string_view textureName);

// The renderer on the transform's own object, else the first at or below it
// (active objects, subtree order); none, logged, when there is none.
RendererRef GetRenderer(const TransformRef& componentTransform);

// Whether the reference is set at all: a plain null test, not the engine's
// test for a destroyed object.
template <class T>
bool DoesExist(const T* objToVerify) {
    return objToVerify != nullptr;
}

}  // namespace game::SmartRenderer
