/*
 * Decides how fast a run goes and which modes a speed world has unlocked. Run events arrive in
 * HandleEvent: a mode request only stores mMode, and the time scale follows when play starts or
 * resumes. The mode-over events raise the unlock state, which is kept per world through
 * EncodeConfig. Goal and End work from the goal table that the constructor fills.
 */
#include "screens/modes/SpeedModeDataModule.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/DebugConfig.h"
#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "framework/StringBuffer.h"
#include "outcome/ProgressPassStreak.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "state/GameManagerShared.h"

namespace game {

namespace {
using Type = LocalMessageType;
using SpeedMode = shared::SpeedModeDataModule::ESpeedMode;

std::string WorldKey(EncodeConfig::Key key, int world) {
    return EncodeConfig::KeyName(key) + std::to_string(world);
}
// A world with nothing stored reads the default "0" and so counts as Easy.
SpeedMode ReadMode(EncodeConfig::Key key, int world) {
    const std::string text = EncodeConfig::GetConfigUnecode(WorldKey(key, world), "0");
    if (text == "1") return SpeedMode::Normal;
    if (text == "2") return SpeedMode::Hard;
    return SpeedMode::Easy;
}
void WriteMode(EncodeConfig::Key key, int world, SpeedMode mode) {
    if (!shared::SpeedModeDataModule::IsSpeedLevel(world)) return;
    EncodeConfig::SetConfigUnecode(WorldKey(key, world), std::to_string(static_cast<int>(mode)));
}
SpeedMode Next(SpeedMode mode) {
    return static_cast<SpeedMode>(static_cast<int>(mode) + 1);
}
}  // namespace

// SpeedLevels, mProgress, mMode and ShowOnStart are static, so constructing the module resets them
// for every reader.
SpeedModeDataModule::SpeedModeDataModule() {
    SpeedLevels = {54, 55, 56};
    NormalIsMaxLevels.clear();
    mProgress.clear();
    // The position in the list is the mode's number: 0 for Easy, 1 for Normal. Hard is 2, past the
    // end, which is how Goal finds no goal for it.
    for (int world : SpeedLevels) mProgress[world] = {0.65f, 1.0f};
    mMode = SpeedMode::Normal;
    ShowOnStart = true;
}

std::string SpeedModeDataModule::GetName() {
    return std::string(DataNames::SpeedModeDataModule);
}

void SpeedModeDataModule::SubscribeEvents(EventSystem& eventSystem) {
    for (Type type : {Type::CC_SET_SPEED_MODE, Type::CC_GAME_ESC, Type::CC_EASY_SPEED_MODE_OVER,
                      Type::CC_ON_GAMEPLAY_START, Type::CC_ON_GAME_OVER, Type::CC_VIEWMODULE_GAMEPAUSE,
                      Type::UNPAUSE_GAME, Type::CC_NORMAL_SPEED_MODE_OVER})
        eventSystem.SubscribeEvent(type, this);
}

void SpeedModeDataModule::HandleEvent(const EventObject& event) {
    const int world = shared::GameManager::WorldNum();
    switch (static_cast<Type>(event.m_eventId)) {
        case Type::CC_SET_SPEED_MODE:
            // An event without a payload leaves the mode alone. The time scale is not touched
            // here; it changes at the next start or unpause.
            if (const auto* mode = event.GetPayload<SpeedMode>(); mode && *mode != mMode) mMode = *mode;
            break;
        case Type::CC_ON_GAMEPLAY_START:
        case Type::UNPAUSE_GAME:
            // The scale is worked out again on each resume, so Hard picks up the streak as it
            // stands then.
            if (!DebugConfig::DebugTimeScale()) engine::Time::setScale(TimeScaleOf(mMode, world));
            break;
        case Type::CC_VIEWMODULE_GAMEPAUSE:
        case Type::CC_ON_GAME_OVER:
            // A pause or the end of a run goes back to 1.25, not 1, and leaves mMode alone, so
            // unpausing restores the mode's own scale.
            if (!DebugConfig::DebugTimeScale()) engine::Time::setScale(Speed_Mode_Normal);
            break;
        case Type::CC_GAME_ESC:
            // Leaving the run resets the mode and the scale even under the debug
            // panel's override, and re-arms the goal screen.
            mMode = SpeedMode::Normal;
            engine::Time::setScale(Speed_Mode_Normal);
            ShowOnStart = true;
            if (QvLog::LOG_TIME_SCALE) Debuger::LogError(StringBuffer::GetColorStringOfRed("设置1.25速度"));
            break;
        case Type::CC_EASY_SPEED_MODE_OVER:
            // The test keeps a replay from lowering the state: with Hard unlocked, finishing Easy
            // would otherwise write Normal. For a world that is not a speed world, WriteMode drops
            // the write.
            if (GetUnlockSpeedState(world) != SpeedMode::Hard) SetUnlockSpeedState(world, Next(mMode));
            break;
        case Type::CC_NORMAL_SPEED_MODE_OVER:
            // A world whose top mode is Normal must not get Hard unlocked.
            if (GetUnlockSpeedState(world) != SpeedMode::Hard && !IsNormalMaxLevel(world))
                SetUnlockSpeedState(world, Next(mMode));
            break;
        default:
            break;
    }
}

SpeedModeDataModule::ESpeedMode SpeedModeDataModule::GetUnlockSpeedState(int world) {
    return ReadMode(EncodeConfig::Key::KEY_SPEED_MODE_LEVEL_STATE_, world);
}
void SpeedModeDataModule::SetUnlockSpeedState(int world, ESpeedMode mode) {
    WriteMode(EncodeConfig::Key::KEY_SPEED_MODE_LEVEL_STATE_, world, mode);
}
SpeedModeDataModule::ESpeedMode SpeedModeDataModule::GetLastPlaySpeedState(int world) {
    return ReadMode(EncodeConfig::Key::KEY_LAST_PLAY_SPEED_MODE_, world);
}
void SpeedModeDataModule::SetLastPlaySpeedState(int world, ESpeedMode mode) {
    WriteMode(EncodeConfig::Key::KEY_LAST_PLAY_SPEED_MODE_, world, mode);
}

bool SpeedModeDataModule::CanShowWhenStart(int world) {
    return ShowOnStart && IsSpeedLevel(world);
}
bool SpeedModeDataModule::IsInEasyMode(int world) {
    return IsSpeedLevel(world) && mMode == SpeedMode::Easy;
}
bool SpeedModeDataModule::IsInNormalMode(int world) {
    return IsSpeedLevel(world) && mMode == SpeedMode::Normal;
}

std::optional<float> SpeedModeDataModule::Goal(int world, ESpeedMode mode) {
    const auto found = mProgress.find(world);
    const auto index = static_cast<size_t>(mode);
    if (found == mProgress.end() || index >= found->second.size()) return std::nullopt;
    return found->second[index];
}

bool SpeedModeDataModule::End(int world, float progress) {
    const auto goal = Goal(world, mMode);
    // Reaching the goal exactly counts: on world 54 in Easy, 0.65 gives true and 0.64 false.
    // Without a goal the answer is false.
    return goal && progress >= *goal;
}

bool SpeedModeDataModule::CanSaveRecord(int world) {
    if (!IsSpeedLevel(world)) return true;
    return mMode == SpeedMode::Hard || (mMode == SpeedMode::Normal && IsNormalMaxLevel(world));
}

// The streak is read only for Hard. A streak of 37 gives 3 tens and 2.0 + 0.3 = 2.3; 120 gives 12
// tens, capped at 10, so 3.0.
float SpeedModeDataModule::TimeScaleOf(ESpeedMode mode, int world) {
    switch (mode) {
        case SpeedMode::Easy:
            return Speed_Mode_Easy;
        case SpeedMode::Hard: {
            // Whole tens of the streak, at most ten of them.
            const int tens = std::min(ProgressPassStreak::Read(world).streak / 10, 10);
            return Speed_Mode_Hard + 0.1f * static_cast<float>(tens);
        }
        default:
            return Speed_Mode_Normal;
    }
}

}  // namespace game
