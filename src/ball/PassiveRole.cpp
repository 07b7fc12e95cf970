// What the roles with passive powers share: arming, their passive item, the
// body-clip rule and the feedback helpers.

#include "ball/PassiveRoles.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "persistence/PlayerPrefences.h"
#include "persistence/UserSettings.h"
#include "services/bridge/NativeUtils.h"
#include "state/GameManagerShared.h"
#include "state/PropManagerShared.h"

namespace game {

// Decides whether a role's power is armed and keeps its passive item registered. Arm reads a trial
// text first and a stored roll second, drawing from the clock-seeded m_random only when neither
// settles it; ForgetRoll resets that stored roll for the next draw. BodyClips keeps the number of
// the current clip, so calls made every frame do not restart it.
PassiveRole::PassiveRole() : m_random(static_cast<int>(engine::Clock::EpochMs())) {}

// A role with no testkey reads as "0", which Arm takes as armed without a roll.
std::string PassiveRole::TrialText() const {
    if (m_data.m_ballData.testkey.empty()) return std::string(NoRoll);
    return PlayerPrefences::GetString(m_data.m_ballData.testkey, std::string(NoRoll));
}

void PassiveRole::Arm(const std::string& trialText, EncodeConfig::Key rollKey) {
    // Cleared first, so the paths below that set nothing leave the role unarmed.
    mIsUseSheild = false;
    // A role whose death was never counted is armed for its first runs.
    if (trialText == NoRoll) {
        mIsUseSheild = true;
        return;
    }
    const std::string roll = EncodeConfig::GetConfigUnecode(rollKey, std::string(NoRoll));
    if (roll == RolledArmed) {
        mIsUseSheild = true;
    } else if (roll == NoRoll) {
        // Draws 0 to 100, both included. A probability of 30 arms on 0 to 30, which is 31 of 101
        // values; even 0 arms on a draw of 0.
        m_rangeNumber = m_random.Range(0, 101);
        mIsUseSheild = m_rangeNumber <= m_probability;
        // Stored at once, so another Arm before ForgetRoll repeats this result instead of drawing
        // again.
        EncodeConfig::SetConfigUnecode(rollKey, std::string(mIsUseSheild ? RolledArmed : RolledUnarmed));
    } else if (roll != RolledUnarmed) {
        engine::Log::Warning("BallBase: the stored roll \"" + roll + "\" of role " +
                             std::to_string(static_cast<int>(m_data.m_type)) + " arms nothing");
    }
}

int PassiveRole::ProbabilityOf(const Balls_ballsTable& row) {
    if (const auto percent = engine::text::ParseInt(row.probability)) return *percent;
    engine::Log::Error("BallBase: role " + std::to_string(row.id) + " has the probability \"" +
                       row.probability + "\"; its power is armed only on a draw of 0");
    return 0;
}

void PassiveRole::ForgetRoll(EncodeConfig::Key rollKey) {
    EncodeConfig::SetConfigUnecode(rollKey, std::string(NoRoll));
}

void PassiveRole::Register(bool keepFloating) {
    if (keepFloating)
        shared::PropManager::RemovePropsExceptFloat();
    else
        shared::PropManager::RemoveProps();
    // Added after the clearing, which would otherwise remove it too.
    shared::PropManager::AddProp(PropName(), m_duration);
}

void PassiveRole::InitProp() {
    Register(false);
}
void PassiveRole::ChangeProp() {
    Register(true);
}

void PassiveRole::Vibrate() {
    NativeUtils::Call("shakePhone");
}

void PassiveRole::PlayIfSound(const engine::Ref<engine::AudioSource>& sound, bool evenWhenDisabled) {
    if (sound && UserSettings::IsSoundOn() && (evenWhenDisabled || !shared::GameManager::DisableSounds))
        sound->Play();
}

// ---- the body clips ----

void BodyClips::Rolling(shared::Ball::State state) {
    using State = shared::Ball::State;
    // Clip 1 is already looping and clip 2 is the death, which rolling must not replace. After a
    // jump, 3 or 4, the loop starts again.
    if ((state != State::Rolling && state != State::SecondFloorRolling) || number == 1 || number == 2) return;
    BallBase::PlayClip(body, "1", engine::WrapMode::Loop, 1);
    BallBase::PlayClip(clone, "1", engine::WrapMode::Loop, 1);
    number = 1;
}

void BodyClips::Jump(bool isSuperJump) {
    if (isSuperJump) {
        BallBase::PlayClip(body, "3", engine::WrapMode::Once, 1);
        BallBase::PlayClip(clone, "3", engine::WrapMode::Once, 1);
        number = 3;
    } else if (number != 4) {
        BallBase::PlayClip(body, "4", engine::WrapMode::Once, 1);
        BallBase::PlayClip(clone, "4", engine::WrapMode::Once, 1);
        number = 4;
    }
}

void BodyClips::Death(bool setNumber) {
    BallBase::PlayClip(body, "2", engine::WrapMode::Once, 1);
    BallBase::PlayClip(clone, "2", engine::WrapMode::Once, 1);
    // Without the number, a later rolling update may put the loop over the death clip.
    if (setNumber) number = 2;
}

}  // namespace game
