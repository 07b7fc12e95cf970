#include "ball/AnimationCurveForBall.h"

#include "engine/ComponentRegistry.h"

ENGINE_COMPONENT(game::AnimationCurveForBall, "AnimationCurveForBall") {
    type.Field("mAnimationCurve", &game::AnimationCurveForBall::mAnimationCurve);
}

ENGINE_COMPONENT(game::AnimationEvt, "AnimationEvt") { type.Field("m_Effect", &game::AnimationEvt::m_Effect); }

namespace game {

AnimationEvt::AnimationEvt() {
    RegisterMessage("ShowMag", [this](std::string_view) { ShowMag(); });
}

void AnimationEvt::ShowMag() {
    if (m_Effect) m_Effect->SetActive(true);
}

}  // namespace game
