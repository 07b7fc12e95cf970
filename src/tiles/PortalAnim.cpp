/*
 * Poses the portal for the start or the end of a run and plays its clips. ConfigurePortal comes
 * first, because Activate reads the ifEnd it stores. For a start portal, Activate launches a
 * routine that plays the opening, waits for its length and goes on to the idle clip unless
 * Deactivate stopped it.
 */
#include "tiles/PortalAnim.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/media/AnimationPlayer.h"

ENGINE_COMPONENT(game::PortalAnim, "PortalAnim") {
    type.Field("AnimTransform", &game::PortalAnim::AnimTransform);
    type.Field("EndTransforms", &game::PortalAnim::EndTransforms);
    type.Field("CommonAnim", &game::PortalAnim::CommonAnim);
}

namespace game {

namespace {
constexpr const char* kOpeningClip = "anim002";
constexpr const char* kIdleClip = "anim003";
}  // namespace

void PortalAnim::ConfigurePortal(bool isEnd, bool isAnim) {
    ifEnd = isEnd;
    ifAnim = isAnim;
    // Both branches set rotation, position and scale in full, because the same object may have
    // been posed for the other use before.
    if (AnimTransform) {
        if (ifEnd) {
            AnimTransform->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
            AnimTransform->SetLocalPosition(engine::Vector3(0.5f, -PortalGroundOffset, 0));
            AnimTransform->SetLocalScale(engine::Vector3(1, 1, 1));
        } else {
            AnimTransform->SetLocalEulerAngles(engine::Vector3(-90, 0, 0));
            AnimTransform->SetLocalPosition(engine::Vector3(0.375f, -0.5f, 0.38f));
            AnimTransform->SetLocalScale(engine::Vector3(1, 1, 1) * PortalStartingScale);
        }
    }
    // Switched both ways, so the extra objects disappear when an end portal becomes a start
    // portal.
    for (const auto& end : EndTransforms)
        if (end) end->gameObject()->SetActive(ifEnd);
    if (ifEnd && ifAnim && CommonAnim) {
        CommonAnim->wrapMode = engine::WrapMode::Once;
        CommonAnim->Play(kIdleClip);
    }
}

void PortalAnim::Activate() {
    if (ifEnd) return;
    StartRoutine(PlayBeginAnim());
}

void PortalAnim::Deactivate() {
    if (CommonAnim) CommonAnim->Stop();
}

engine::Routine PortalAnim::PlayBeginAnim() {
    if (!CommonAnim) co_return;
    CommonAnim->wrapMode = engine::WrapMode::Once;
    CommonAnim->Play(kOpeningClip);
    const engine::AnimationState* opening = (*CommonAnim)[kOpeningClip];
    // A missing clip waits 0 seconds. CommonAnim is tested again afterwards, since it may be gone
    // by then.
    co_await engine::Seconds{opening ? opening->length() : 0.0f};
    // The run's start stops the animation; the idle loop then never starts.
    if (!CommonAnim || !CommonAnim->isPlaying()) co_return;
    // The opening ran once; the idle clip repeats until stopped.
    CommonAnim->wrapMode = engine::WrapMode::Loop;
    CommonAnim->Play(kIdleClip);
}

}  // namespace game
