/*
 * Turns the remaining time kept by TimeManager into a label text, a needle angle and a face fill.
 * Configure derives the degrees per unit, stores the callback and starts the count-down, then
 * makes the first update itself. After that UpdateClock reads the time again on each call, gets
 * its angles from GetAngles and hands the end of the count-down to TryCallback. The rates and
 * texts are set in Configure, so it has to run before the other methods give useful results.
 */
#include "scene_helpers/ClockUtils.h"

#include "config/LanguageManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Mathf.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "numeric/MathUtilsRounding.h"
#include "numeric/NumberText.h"
#include "state/GameManagerShared.h"
#include "state/TimeManager.h"

// TotalSeconds is not registered here because Configure overwrites it on each call.
ENGINE_COMPONENT(game::ClockUtils, "ClockUtils") {
    type.Field("clockFace", &game::ClockUtils::clockFace);
    type.Field("clockNeedle", &game::ClockUtils::clockNeedle);
    type.Field("clockCounting", &game::ClockUtils::clockCounting);
    type.Field("Type", &game::ClockUtils::Type);
    type.Field("TotalMinutes", &game::ClockUtils::TotalMinutes);
    type.Field("TotalHours", &game::ClockUtils::TotalHours);
    type.Field("Clockwise", &game::ClockUtils::Clockwise);
}

namespace game {

namespace {
constexpr int rechargeInTextId = 19;
constexpr int secondsWordTextId = 36;

const char* TypeName(ClockUtils::ClockType type) {
    switch (type) {
        case ClockUtils::ClockType::Standard:
            return "Standard";
        case ClockUtils::ClockType::Countdown:
            return "Countdown";
        case ClockUtils::ClockType::CountdownSeconds:
            return "CountdownSeconds";
    }
    // Reached by a value outside the three enumerators, such as a number cast to the type.
    return "Unknown";
}

bool IsCountdown(ClockUtils::ClockType type) {
    return type == ClockUtils::ClockType::Countdown || type == ClockUtils::ClockType::CountdownSeconds;
}

// A text missing from the language table must not stop the count-down: the
// clock then shows the bare time.
std::string TextOrFallback(int id, const std::string& fallback) {
    return Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(id, fallback, "CLOK: ERROR: ");
}

}  // namespace

void ClockUtils::Configure(float secondsToCountdown, FunctionToCallOnCountdown onCountdown) {
    // One turn of the needle lasts one full recharge.
    TotalSeconds = engine::SaturateToInt(shared::GameManager::SecondsPerRecharge);
    m_Recharge_In = TextOrFallback(rechargeInTextId, "{0}");
    m_Seconds_Word = TextOrFallback(secondsWordTextId, "");
    // The sign carries the direction: all rates below inherit it, so GetAngles needs no test of
    // Clockwise.
    angleDivider = Clockwise ? 360.0f : -360.0f;
    degreesPerSecond = angleDivider / static_cast<float>(TotalSeconds);
    degreesPerMinute = angleDivider / static_cast<float>(TotalMinutes);
    degreesPerHour = TotalHours >= 1 ? angleDivider / static_cast<float>(TotalHours) : 0.0f;
    // Cleared before the first update, so a count-down that is already over
    // calls its callback there, once.
    callbackTried = false;
    if (IsCountdown(Type)) {
        // Stored before UpdateClock, which may already find no time left and call it.
        OnCountdown = std::move(onCountdown);
        TimeManager::StartCountdown(secondsToCountdown);
        UpdateClock();
    } else {
        Debuger::LogError(std::string("CLOK: ERROR: Clock created of type ") + TypeName(Type) +
                          ", which has not yet been setup");
    }
    // Both branches reach this, so the flag tells that Configure has run, not that a count-down is
    // running.
    isInitialized = true;
}

void ClockUtils::UpdateClock() {
    if (!IsCountdown(Type)) return;
    SecondsLeft = TimeManager::GetCountdown();
    if (SecondsLeft <= 0)
        timeLeftString = "0 " + m_Seconds_Word;
    else if (SecondsLeft < 10)
        timeLeftString = NumberText::FormatPattern(SecondsLeft, "0.0") + " " + m_Seconds_Word;
    else
        timeLeftString = NumberText::FormatPattern(SecondsLeft, "0.") + " " + m_Seconds_Word;
    if (clockCounting) clockCounting->SetText(TextFormat::Format(m_Recharge_In, {timeLeftString}));
    // With TotalSeconds 60 and 45 seconds left on a clockwise CountdownSeconds clock, z is 6 × 45
    // = 270: the needle goes to 90 - 270 = -180 degrees and the face fills to 270 / 360 = 0.75.
    const float z = GetAngles(SecondsLeft).z;
    if (clockNeedle) clockNeedle->transform()->SetEulerAngles(engine::Vector3(0, 0, 90 - z));
    // Dividing by the signed angleDivider cancels the direction, so the fill is positive either
    // way. A Countdown clock is left out because its z covers just the seconds within the current
    // minute.
    if (clockFace && Type == ClockType::CountdownSeconds) clockFace->fillAmount = z / angleDivider;
    if (!callbackTried && SecondsLeft <= 0) TryCallback();
}

engine::Vector3 ClockUtils::GetAngles(float totalSeconds) const {
    if (Type == ClockType::CountdownSeconds)
        return engine::Vector3(0, 0, MathUtils::FlooredAsFloat(degreesPerSecond * totalSeconds));
    // For a Countdown clock 125 seconds split into m = 2 and s = 5. With both totals at 60 and a
    // clockwise turn that gives y = 12 and z = 30.
    const float m = MathUtils::FlooredAsFloat(totalSeconds / 60);
    const float s = MathUtils::FlooredAsFloat(totalSeconds - 60 * m);
    return engine::Vector3(0, m * degreesPerMinute, s * degreesPerSecond);
}

// Tests neither the time nor the flag; UpdateClock does both before calling. The flag is set even
// when no callback is stored, so an expiry after DiscardCallbacks counts as handled.
void ClockUtils::TryCallback() {
    if (OnCountdown) OnCountdown();
    callbackTried = true;
}

}  // namespace game
