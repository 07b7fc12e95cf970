/*
 * Plays the effects of one wall object, finding its parts by name on each call and keeping no
 * state of its own. A null wall or an absent part is skipped, so the remaining effects still play.
 */
#include "tiles/PercentageWall.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Tweens.h"
#include "framework/QvLog.h"
#include "persistence/UserSettings.h"
#include "screen_registry/ViewTools.h"
#include "state/BallShared.h"
#include "state/GameManagerShared.h"

namespace game::PercentageWall {

void RewindLines(const engine::Ref<engine::GameObject>& wall, bool play) {
    if (!wall) return;
    const auto parts = ViewTools::CollectAllGameObjects(wall);
    for (const char* line : {"line (1)", "line (2)"}) {
        const auto tween = ViewTools::GetComponentOf<ui::TweenScale>(parts, line);
        if (!tween) continue;
        // The reset comes first, so a line that has already played starts again from its
        // beginning.
        tween->ResetToBeginning();
        if (play) tween->PlayForward();
    }
}

void PlayPass(const engine::Ref<engine::GameObject>& wall) {
    if (!wall) return;
    const auto parts = ViewTools::CollectAllGameObjects(wall);
    // Ball x 3.7 gives 3 - 2 = 1; added to kCentreX, 2.5, that is 3.5, the middle of column 3.
    if (const auto marker = ViewTools::GetObjectOf(parts, "tx_chenkpoint_after"))
        marker->transform()->SetLocalPosition(
            engine::Vector3(std::trunc(shared::Ball::Position.x) - 2.0f, 0, 0));
    if (const auto sparks = ViewTools::GetComponentOf<engine::ParticleSystem>(parts, "lizi")) sparks->Play();
    // These conditions hold back the sound alone; the sparks have already started.
    if (UserSettings::IsSoundOn() && !shared::GameManager::DisableSounds &&
        shared::GameManager::GameStarted) {
        if (const auto sound = ViewTools::GetComponentOf<engine::AudioSource>(parts, "sound")) sound->Play();
        if (QvLog::LOG_SOUND) engine::Log::Error("播放声音");
    }
}

}  // namespace game::PercentageWall
