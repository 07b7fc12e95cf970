/*
 * Edits the texture offset of a renderer's shared material by reading it, changing it and writing
 * it back. The setting and shifting operations on a renderer differ only in the lambda they hand
 * to ChangeOffset, which does the null tests and the single write. The transform overloads look up
 * a renderer with OwnRenderer and pass it on even when it is empty, so a missing one ends quietly
 * in those same tests. GetRenderer stands apart: it searches the children too and logs a failure.
 * Nothing is stored here; the offset lives in the material.
 */
#include "scene_helpers/SmartRenderer.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "framework/Debuger.h"
#include "framework/ErrorStrings.h"

namespace game::SmartRenderer {

namespace {
using Change = std::function<engine::Vector2(engine::Vector2)>;

// Reads the offset, changes it and writes it back to the shared material.
void ChangeOffset(const RendererRef& renderer, std::string_view textureName, const Change& change) {
    if (!renderer) return;
    const auto& material = renderer->sharedMaterial;
    if (!material) return;
    // The lambdas capture their caller's arguments by reference. That holds because change runs
    // here, before ChangeOffset returns; it must not be kept for later.
    material->SetTextureOffset(textureName, change(material->GetTextureOffset(textureName)));
}

RendererRef OwnRenderer(const TransformRef& rendererTransform) {
    if (!rendererTransform) return {};
    return rendererTransform->gameObject()->GetComponent<engine::Renderer>();
}
}  // namespace

void SetUV(const RendererRef& renderer, engine::Vector2 newUV, std::string_view textureName) {
    ChangeOffset(renderer, textureName, [&](engine::Vector2) { return newUV; });
}
void SetU(const RendererRef& renderer, float newU, std::string_view textureName) {
    ChangeOffset(renderer, textureName, [&](engine::Vector2 uv) { return engine::Vector2(newU, uv.y); });
}
void SetV(const RendererRef& renderer, float newV, std::string_view textureName) {
    ChangeOffset(renderer, textureName, [&](engine::Vector2 uv) { return engine::Vector2(uv.x, newV); });
}
// The sum is stored as it is, with no wrap into 0..1: 0.9 shifted by 0.3 becomes 1.2. Shifts add
// up on the material, so one call for each of two renderers that share it moves the texture twice.
void ShiftUV(const RendererRef& renderer, engine::Vector2 uvShift, std::string_view textureName) {
    ChangeOffset(renderer, textureName, [&](engine::Vector2 uv) { return uv + uvShift; });
}
void ShiftU(const RendererRef& renderer, float uShift, std::string_view textureName) {
    ChangeOffset(renderer, textureName,
                 [&](engine::Vector2 uv) { return engine::Vector2(uv.x + uShift, uv.y); });
}
void ShiftV(const RendererRef& renderer, float vShift, std::string_view textureName) {
    ChangeOffset(renderer, textureName,
                 [&](engine::Vector2 uv) { return engine::Vector2(uv.x, uv.y + vShift); });
}
void SetUShiftV(const RendererRef& renderer, engine::Vector2 newUandVShift, std::string_view textureName) {
    // With an offset of (0.2, 0.5) and an argument of (0.7, 0.1), u becomes 0.7 and v becomes 0.5
    // + 0.1 = 0.6.
    ChangeOffset(renderer, textureName, [&](engine::Vector2 uv) {
        return engine::Vector2(newUandVShift.x, uv.y + newUandVShift.y);
    });
}
void SetVShiftU(const RendererRef& renderer, engine::Vector2 newVandUShift, std::string_view textureName) {
    // x still belongs to u and y to v, though the name puts V first: (0.2, 0.5) with (0.1, 0.9)
    // gives (0.3, 0.9).
    ChangeOffset(renderer, textureName, [&](engine::Vector2 uv) {
        return engine::Vector2(uv.x + newVandUShift.x, newVandUShift.y);
    });
}
engine::Vector2 GetUV(const RendererRef& renderer, std::string_view textureName) {
    // Zero is also a valid offset, so the caller cannot tell a missing material from an unscrolled
    // texture.
    if (!renderer || !renderer->sharedMaterial) return {};
    return renderer->sharedMaterial->GetTextureOffset(textureName);
}

void SetUV(const TransformRef& rendererTransform, engine::Vector2 newUV, std::string_view textureName) {
    // OwnRenderer returns a RendererRef, so this call picks the renderer overload and does not
    // come back here; the transform forms below rely on the same.
    SetUV(OwnRenderer(rendererTransform), newUV, textureName);
}
void SetU(const TransformRef& rendererTransform, float newU, std::string_view textureName) {
    SetU(OwnRenderer(rendererTransform), newU, textureName);
}
void SetV(const TransformRef& rendererTransform, float newV, std::string_view textureName) {
    SetV(OwnRenderer(rendererTransform), newV, textureName);
}
void ShiftUV(const TransformRef& rendererTransform, engine::Vector2 uvShift, std::string_view textureName) {
    ShiftUV(OwnRenderer(rendererTransform), uvShift, textureName);
}
void ShiftU(const TransformRef& rendererTransform, float uShift, std::string_view textureName) {
    ShiftU(OwnRenderer(rendererTransform), uShift, textureName);
}
void ShiftV(const TransformRef& rendererTransform, float vShift, std::string_view textureName) {
    ShiftV(OwnRenderer(rendererTransform), vShift, textureName);
}
void SetUShiftV(const TransformRef& rendererTransform, engine::Vector2 newUandVShift,
                std::string_view textureName) {
    SetUShiftV(OwnRenderer(rendererTransform), newUandVShift, textureName);
}
void SetVShiftU(const TransformRef& rendererTransform, engine::Vector2 newVandUShift,
                std::string_view textureName) {
    SetVShiftU(OwnRenderer(rendererTransform), newVandUShift, textureName);
}
engine::Vector2 GetUV(const TransformRef& rendererTransform, std::string_view textureName) {
    return GetUV(OwnRenderer(rendererTransform), textureName);
}

// A null transform and a search without result are logged differently but return the same empty
// reference, which the caller has to test.
RendererRef GetRenderer(const TransformRef& componentTransform) {
    if (!componentTransform) {
        Debuger::LogError(ErrorStrings::ValueNull(componentTransform, "componentTransform"));
        return {};
    }
    const auto object = componentTransform->gameObject();
    // Asked first, so that the object's own renderer wins over those of its children.
    if (auto own = object->GetComponent<engine::Renderer>()) return own;
    const auto below = object->GetComponentsInChildren<engine::Renderer>();
    if (!below.empty()) return below.front();
    Debuger::LogError(ErrorStrings::UnableToFind<engine::Renderer>(object->name));
    return {};
}

}  // namespace game::SmartRenderer
