/*
 * Takes the class-wide shield from armed through the flash to spent. UseShield or UseShieldFree
 * arms it, TriggerShield charges for the first hit and starts the flash, and UpdateProps, stepped
 * once per frame, runs the flash down and ends it. The trigger latch keeps later hits from
 * charging again until a fresh arming or a reset clears it. The count is kept through PropUtil,
 * the uses per world in PlayerPrefs.
 */
#include "outcome/PropsShield.h"

#include <string>

#include "config/LocalModelManager.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/EventSystem.h"
#include "framework/LocalMessageType.h"
#include "framework/Singleton.h"
#include "outcome/AdCountSetting.h"
#include "outcome/BallFlash.h"
#include "run/GameManager.h"
#include "services/bridge/NativeUtils.h"
#include "state/PropUtil.h"

namespace game {

namespace {

std::string ShieldUseKey(int world) {
    return std::string(PropsShield::ShieldKey) + std::to_string(world);
}

}  // namespace

bool PropsShield::ShowsShieldWhenArmed(int world) {
    auto& table = Singleton<LocalModelManager>::GetSingleton().GetLevels_LevelAttributeModelInstance();
    for (int id : {1, 2}) {
        const auto* row = table.GetElementById(id);
        // A missing row is skipped, so the other one can still match.
        if (row && row->level == world) return true;
    }
    return false;
}

int PropsShield::ShieldLeft() {
    return PropUtil::Get_Shield();
}
bool PropsShield::OutOfShield() {
    return PropUtil::Get_Shield() == 0;
}

void PropsShield::UseShield() {
    if (State == ShieldState::None || State == ShieldState::Over) {
        trigger = false;
        shieldDuration = flashDuration;
        interval = 0;
        color_index = 0;
    }
    State = ShieldState::Useing;
    if (PropsShield::ShowsShieldWhenArmed(GameManager::WorldNum())) {
        if (const auto ball = GameManager::TheBall()) ball->ShowShield();
    }
}

void PropsShield::UseShieldFree() {
    // Has to come first: it clears IsFreeShield and State, which are set right after.
    resetShield();
    IsFreeShield = true;
    State = ShieldState::Useing;
    if (const auto ball = GameManager::TheBall()) ball->ShowShield();
}

// Resets the state only: a shield or flash colour already on the ball stays, and so does the
// beginner's flag.
void PropsShield::resetShield() {
    shieldDuration = flashDuration;
    State = ShieldState::None;
    interval = 0;
    color_index = 0;
    trigger = false;
    IsFreeShield = false;
}

void PropsShield::TriggerShield() {
    if (trigger) return;
    State = ShieldState::Trigger;
    // A free shield does not use up the beginner's one either, since only TakeShield touches that
    // flag.
    if (!IsFreeShield) TakeShield();
    if (const auto ball = GameManager::TheBall()) Ball::PlaySound(ball->ShieldSound);
    NativeUtils::Call("shakePhone");
    SaveShieldUse();
    trigger = true;
}

void PropsShield::TakeShield() {
    if (novicePropisUsed) {
        PropUtil::Set_Shield(PropUtil::Get_Shield() - 1);
    } else {
        novicePropisUsed = true;
    }
}

void PropsShield::UpdateProps() {
    if (State != ShieldState::Trigger) return;
    // The colour changes on every fourth frame, so its pace follows the frame rate, while the
    // length is in seconds. At 60 frames a second, half a second covers about 30 frames and
    // changes on 0, 4, 8 and so on to 28: eight changes, the seven entries and then the first
    // again.
    if (interval % 4 == 0) {
        BallFlash::Show(color_index, colorSet[static_cast<size_t>(color_index)]);
        color_index = color_index >= 6 ? 0 : color_index + 1;
    }
    ++interval;
    shieldDuration -= engine::Time::delta();
    if (shieldDuration <= 0) {
        shieldDuration = 0;
        BallFlash::Restore();
        if (const auto ball = GameManager::TheBall()) ball->HideShield();
        // Makes the next call return at the top, so the ball is restored once per flash.
        State = ShieldState::Over;
    }
}

void PropsShield::AddShield(int numToAdd) {
    PropUtil::Set_Shield(PropUtil::Get_Shield() + numToAdd);
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_SHIELD_ADD));
}

void PropsShield::ShieldVideoCallback(bool rewardEarned) {
    if (!rewardEarned) return;
    AddShield(1);
    LowerAdCount(EncodeConfig::Key::key_show_shield_ad_count);
}

void PropsShield::SaveShieldUse() {
    const std::string key = ShieldUseKey(GameManager::WorldNum());
    const int uses = engine::PlayerPrefs::GetInt(key, 0);
    // At the largest int the tally stays put instead of overflowing.
    engine::PlayerPrefs::SetInt(key, uses == INT32_MAX ? uses : uses + 1);
}

int PropsShield::GetShieldUse(int num) {
    return engine::PlayerPrefs::GetInt(ShieldUseKey(num), 0);
}

void PropsShield::ResetForTests() {
    resetShield();
    // With the flag set, the next take comes off the count instead of passing as the beginner's.
    novicePropisUsed = true;
}

}  // namespace game
