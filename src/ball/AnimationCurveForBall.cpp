#include "ball/AnimationCurveForBall.h"

#include <optional>

#include "engine/assets/TemplateValues.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/JsonText.h"

namespace {

// A curve as templates write it: its keys as [time, value] pairs, read
// straight between keys. Anything else reads as no curve (the template
// reader then keeps the empty one).
std::optional<engine::AnimationCurve> ReadCurve(std::string_view text) {
    const auto json = engine::jsontext::Parse(text);
    if (!json.is_array()) return std::nullopt;
    std::vector<engine::Keyframe> keys;
    for (const auto& key : json) {
        if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
            return std::nullopt;
        keys.push_back({key[0].get<float>(), key[1].get<float>(), 0, 0});
    }
    return engine::AnimationCurve(std::move(keys), engine::CurveInterpolation::Linear);
}

}  // namespace

ENGINE_COMPONENT(game::AnimationCurveForBall, "AnimationCurveForBall") {
    engine::TemplateValues::Register<engine::AnimationCurve>(ReadCurve);
    type.Field("mAnimationCurve", &game::AnimationCurveForBall::mAnimationCurve);
}

ENGINE_COMPONENT(game::AnimationEvt, "AnimationEvt") {
    type.Field("m_Effect", &game::AnimationEvt::m_Effect);
}

namespace game {

AnimationEvt::AnimationEvt() {
    RegisterMessage("ShowMag", [this](std::string_view) { ShowMag(); });
}

void AnimationEvt::ShowMag() {
    if (m_Effect) m_Effect->SetActive(true);
}

}  // namespace game
