#pragma once
// One flip-book frame: a transform (or several shown and hidden together)
// moved aside and back by the hiding displacement rule. Frames are values
// held inside their owner and changed in place there.

#include <vector>

#include "engine/core/Asset.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "engine/media/Texture.h"
#include "scene_helpers/TransformSubject.h"

namespace game::FrameAnim {

inline constexpr float hideDistance = 100000.0f;
inline constexpr float hideCheckDistance = -50000.0f;

// Moves a transform aside (hide) or back; a missing transform does nothing.
void MoveHide(const engine::Ref<engine::Transform>& item, bool hide);
inline void Hide(const engine::Ref<engine::Transform>& item, bool hide) {
    MoveHide(item, hide);
}
inline void Show(const engine::Ref<engine::Transform>& item, bool show) {
    MoveHide(item, !show);
}
inline engine::Ref<engine::Transform> ToTransform(TransformUtils::Subject item) {
    return item.transform();
}
template <class H>
std::vector<engine::Ref<engine::Transform>> ToTransforms(const std::vector<H>& items) {
    std::vector<engine::Ref<engine::Transform>> out;
    out.reserve(items.size());
    for (const auto& item : items) out.push_back(TransformUtils::Subject(item).transform());
    return out;
}

struct Frame {
    static constexpr bool debugMode = false;

    engine::Ref<engine::Transform> transform;
    std::vector<engine::Ref<engine::Transform>> transforms;
    engine::Ref<engine::Renderer> renderer;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    bool renderable = false;
    bool multiple = false;
    bool IsHidden = false;

    Frame() = default;
    explicit Frame(TransformUtils::Subject item) : Frame(false, item) {}
    Frame(bool startHidden, TransformUtils::Subject item);
    template <class H>
    explicit Frame(const std::vector<H>& items) : Frame(false, ToTransforms(items)) {}
    template <class H>
    Frame(bool startHidden, const std::vector<H>& items) : Frame(startHidden, ToTransforms(items)) {}
    Frame(bool startHidden, const std::vector<engine::Ref<engine::Transform>>& items);

    void Hide();
    void Show();
    void SetTo(bool show) { show ? Show() : Hide(); }
    void Toggle() { IsHidden ? Show() : Hide(); }
    void Clear() {
        if (IsHidden) Show();
    }
    bool IsShown() const { return !IsHidden; }
    // False without a renderer or while hidden; else whether a camera sees
    // the renderer (any of them, for several transforms).
    bool CheckIfVisible() const;
    engine::Ref<engine::Transform> GetRoot() const;
    void RotateTo(engine::Quaternion newLocalRotation);
    engine::Quaternion GetRotation() const;
    void SetX(float value, bool localCoordinates = false);
    void SetY(float value, bool localCoordinates = false);
    void SetZ(float value, bool localCoordinates = false);
    float GetX(bool localCoordinates = false) const;
    float GetY(bool localCoordinates = false) const;
    float GetZ(bool localCoordinates = false) const;
    // Puts newTexture on the frame's materials (the shared ones, or each
    // renderer's own copy) and returns the last material changed; a material
    // equal to lastMaterialRetextured is skipped, so one shared by several
    // renderers is changed once.
    engine::Asset<engine::Material> Retexture(const engine::Asset<engine::Texture>& newTexture,
                                              bool useSharedMaterial,
                                              engine::Asset<engine::Material> lastMaterialRetextured);

private:
    void MoveAll(bool hide);
};

}  // namespace game::FrameAnim
