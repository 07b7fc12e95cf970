/*
 * Keeps a frame's hidden flag in step with the displacement of its transforms. The constructors
 * look up the renderers once; Hide and Show change the flag and send the new state through MoveAll
 * to MoveHide. Visibility checks and retexturing use the renderers found at construction, while
 * reads of position and rotation go through GetRoot.
 */
#include "scene_helpers/FrameAnimFrame.h"

#include "scene_helpers/TransformUtilsFind.h"
#include "scene_helpers/TransformUtilsPosition.h"

namespace game::FrameAnim {

void MoveHide(const engine::Ref<engine::Transform>& item, bool hide) {
    if (item) TransformUtils::SetVisibility(item, !hide, true);
}

Frame::Frame(bool startHidden, TransformUtils::Subject item) : transform(item.transform()) {
    if (transform) renderer = transform->gameObject()->GetComponent<engine::Renderer>();
    renderable = static_cast<bool>(renderer);
    // IsHidden is still false here, so Hide gets past its early return and really moves the item.
    if (startHidden) Hide();
}

Frame::Frame(bool startHidden, const std::vector<engine::Ref<engine::Transform>>& items)
    : transforms(items), multiple(true) {
    // A missing transform stays in the list but adds no renderer, so positions in the two lists
    // need not match: A, null, B can give three transforms and two renderers.
    for (const auto& t : transforms)
        if (t)
            if (auto r = t->gameObject()->GetComponent<engine::Renderer>()) renderers.push_back(r);
    renderable = !renderers.empty();
    if (startHidden) Hide();
}

void Frame::MoveAll(bool hide) {
    if (multiple)
        for (const auto& t : transforms) MoveHide(t, hide);
    else
        MoveHide(transform, hide);
}

void Frame::Hide() {
    // Only a change of state reaches MoveAll, so a repeated Hide moves nothing a second time.
    if (IsHidden) return;
    IsHidden = true;
    MoveAll(true);
}

void Frame::Show() {
    if (!IsHidden) return;
    IsHidden = false;
    MoveAll(false);
}

bool Frame::CheckIfVisible() const {
    if (!renderable || IsHidden) return false;
    if (!multiple) return renderer && renderer->isVisible();
    for (const auto& r : renderers)
        if (r && r->isVisible()) return true;
    return false;
}

engine::Ref<engine::Transform> Frame::GetRoot() const {
    if (!multiple) return transform;
    return transforms.empty() ? engine::Ref<engine::Transform>() : transforms.front();
}

void Frame::RotateTo(engine::Quaternion newLocalRotation) {
    if (multiple) {
        for (const auto& t : transforms)
            if (t) t->SetLocalRotation(newLocalRotation);
    } else if (transform) {
        transform->SetLocalRotation(newLocalRotation);
    }
}

engine::Quaternion Frame::GetRotation() const {
    auto root = GetRoot();
    return root ? root->localRotation() : engine::Quaternion::identity();
}

// The setters move the root alone; in a frame of several transforms the others keep their places,
// whereas RotateTo turns them all.
void Frame::SetX(float value, bool localCoordinates) {
    TransformUtils::SetX(GetRoot(), value, localCoordinates);
}
void Frame::SetY(float value, bool localCoordinates) {
    TransformUtils::SetY(GetRoot(), value, localCoordinates);
}
void Frame::SetZ(float value, bool localCoordinates) {
    TransformUtils::SetZ(GetRoot(), value, localCoordinates);
}
float Frame::GetX(bool localCoordinates) const {
    auto root = GetRoot();
    return localCoordinates ? root->localPosition().x : root->position().x;
}
float Frame::GetY(bool localCoordinates) const {
    auto root = GetRoot();
    return localCoordinates ? root->localPosition().y : root->position().y;
}
float Frame::GetZ(bool localCoordinates) const {
    auto root = GetRoot();
    return localCoordinates ? root->localPosition().z : root->position().z;
}

engine::Asset<engine::Material> Frame::Retexture(const engine::Asset<engine::Texture>& newTexture,
                                                 bool useSharedMaterial,
                                                 engine::Asset<engine::Material> lastMaterialRetextured) {
    std::vector<engine::Ref<engine::Renderer>> all =
        multiple ? renderers : std::vector<engine::Ref<engine::Renderer>>{renderer};
    for (const auto& r : all) {
        if (!r) continue;
        auto material = useSharedMaterial ? r->sharedMaterial : r->material();
        // Only the latest material is remembered, so renderers using A, A, B cause two writes, but
        // A, B, A cause three.
        if (!material || material == lastMaterialRetextured) continue;
        material->setMainTexture(newTexture);
        lastMaterialRetextured = material;
    }
    // When nothing was changed this is the argument handed in, so a caller can pass the result on
    // from frame to frame.
    return lastMaterialRetextured;
}

}  // namespace game::FrameAnim
