/*
 * Turns the message "Execute" into a sound at quarter volume, if the sound conditions hold, and a
 * camera shake that does not depend on them.
 */
#include "obstacles/AnimationEvtByBaichui.h"

#include "engine/core/ComponentRegistry.h"
#include "obstacles/TileAnimator.h"
#include "persistence/UserSettings.h"
#include "state/GameManagerShared.h"

ENGINE_COMPONENT(game::AnimationEvtByBaichui, "AnimationEvtByBaichui") {
    type.Field("sound", &game::AnimationEvtByBaichui::sound);
}

namespace game {

AnimationEvtByBaichui::AnimationEvtByBaichui() {
    RegisterMessage("Execute", [this](std::string_view) { Execute(); });
}

void AnimationEvtByBaichui::Execute() {
    constexpr float impactVolume = 0.25f;
    constexpr float impactShake = 0.5f;
    // A component without a sound set skips this block and still shakes. The volume is written
    // before Play at each impact.
    if (UserSettings::IsSoundOn() && !shared::GameManager::DisableSounds &&
        shared::GameManager::GameStarted && sound) {
        sound->volume = impactVolume;
        sound->Play();
    }
    // Eased to 0.29289; taken only when no stronger shake is under way.
    TileAnimator::DoShakeCamera(impactShake);
}

}  // namespace game
