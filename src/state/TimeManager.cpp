/*
 * Measures a count-down against the UTC clock, turns seconds and time spans into text, and keeps a
 * running server time. Nothing advances the count-down: GetCountdown works out what is left at the
 * moment it is asked and ends it when the time is up. Both text forms sort the seconds with BandOf
 * first and then share the same number helpers, so they differ only in the words. The server time
 * is one static number that TickServerTime loads and a routine then raises through a pointer.
 */
#include "state/TimeManager.h"

#include <cmath>

#include "config/LanguageManager.h"
#include "engine/core/Mathf.h"
#include "engine/core/Routine.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "framework/CoroutineManager.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "numeric/MathUtilsRounding.h"
#include "numeric/NumberText.h"
#include "persistence/EncodeConfig.h"
#include "state/GameManagerShared.h"

namespace game {

namespace {
constexpr int kMinutesTextId = 35;
constexpr int kSecondsTextId = 36;

// The count-down must go on when a word is missing from the language table:
// the number then stands alone.
std::string Word(int id) {
    try {
        return Singleton<LanguageManager>::GetSingleton().GetInfoByID(id);
    } catch (const std::exception& e) {
        Debuger::LogError(std::string("TimeManager: ") + e.what());
        return {};
    }
}

std::string WithWord(const std::string& number, const std::string& word) {
    // An empty word still leaves the space after the number.
    return number + " " + word;
}

// One step per second of real time, counted from the start, so waits that
// resume a frame late do not add up.
engine::Routine TickRoutine(int64_t* serverTime) {
    // The deadline moves by exactly one second a step, and the wait is whatever remains until
    // then. A step that resumes 0.03 s late is therefore followed by a wait of 0.97 s. The pointer
    // must stay valid as long as the routine runs.
    double next = engine::Time::realtime();
    while (true) {
        *serverTime += 1000;
        next += 1.0;
        co_await engine::RealSeconds{static_cast<float>(next - engine::Time::realtime())};
    }
}

enum class Band { None, Tenths, Seconds, MinutesAndSeconds, Minutes, Hours };

// Each upper bound belongs to the next band: 10 is Seconds, 60 is MinutesAndSeconds. The band is
// chosen before any rounding, so 59.7 is still Seconds and prints as "60".
Band BandOf(float s) {
    if (!(s > 0)) return Band::None;  // NaN reads as nothing left
    if (s < 10) return Band::Tenths;
    if (s < 60) return Band::Seconds;
    if (s < 3600) return Band::MinutesAndSeconds;
    if (s < 36000) return Band::Minutes;
    return Band::Hours;
}

// "{0}:{1:00}" of whole minutes and the whole seconds beyond them.
std::string MinutesAndSeconds(float s) {
    // Both parts round down, so 75.8 gives 1 minute and 15 seconds, "1:15", and the seconds never
    // reach 60.
    const int minutes = MathUtils::FlooredDivision(s, 60);
    const int seconds = MathUtils::Floored(s - 60.0f * static_cast<float>(minutes));
    return std::to_string(minutes) + ":" + NumberText::FormatPattern(static_cast<float>(seconds), "00");
}
std::string MinutesRoundedUp(float s) {
    return std::to_string(engine::Mathf::CeilToInt(s / 60.0f));
}
std::string HoursRoundedUp(float s) {
    // The hours are rounded up to a whole number before formatting, so the decimal is always 0:
    // 37000 s is about 10.3 hours and reads "11.0".
    return NumberText::FormatPattern(std::ceil(s / 3600.0f), "0.0");
}
}  // namespace

// The length is not checked here. Zero or less ends at the first read, and one longer than
// SecondsPerRecharge reads as 0 until the rest has shrunk to that limit.
void TimeManager::StartCountdown(float countdownTimeInSeconds) {
    countdownStart = SystemClock::NowUtc();
    countdownTime = countdownTimeInSeconds;
    inCountdown = true;
}

float TimeManager::GetCountdown() {
    if (!inCountdown) return 0;
    const double elapsed = (SystemClock::NowUtc() - countdownStart).TotalSeconds();
    if (elapsed >= countdownTime) {
        // Only a read that finds the time used up clears the flag, so InCountdown stays true until
        // somebody asks.
        inCountdown = false;
        return 0;
    }
    const float left = static_cast<float>(countdownTime - elapsed);
    // A clock set back makes the elapsed time negative and the rest too large. It reads as 0, but
    // the flag stays set, so the count-down shows again once the rest is within the limit.
    return left > shared::GameManager::SecondsPerRecharge ? 0 : left;
}

float TimeManager::GetCountdown(std::string& text, bool showWords) {
    const float left = GetCountdown();
    // The text is built from the value returned, not from a second clock reading, so the two
    // cannot disagree.
    text = showWords ? ToCountdownStringFull(left) : ToCountdownString(left);
    return left;
}

std::string TimeManager::GetCountdownAsString(bool showWords) {
    std::string text;
    GetCountdown(text, showWords);
    return text;
}

std::string TimeManager::ToCountdownString(float secondsLeft) {
    switch (BandOf(secondsLeft)) {
        case Band::None:
            return "0";
        case Band::Tenths:
            return NumberText::FormatPattern(secondsLeft, "0.0");
        case Band::Seconds:
            return NumberText::FormatPattern(secondsLeft, "0");
        case Band::MinutesAndSeconds:
            return MinutesAndSeconds(secondsLeft);
        case Band::Minutes:
            return MinutesRoundedUp(secondsLeft);
        case Band::Hours:
            return HoursRoundedUp(secondsLeft);
    }
    return "0";
}

// The two end texts and "hours" are fixed here; only the words for seconds and minutes go through
// the language table. A mixed value such as "1:15" takes the word for minutes.
std::string TimeManager::ToCountdownStringFull(float secondsLeft) {
    switch (BandOf(secondsLeft)) {
        case Band::None:
            return "0 seconds!";
        case Band::Tenths:
            return WithWord(NumberText::FormatPattern(secondsLeft, "0.0"), Word(kSecondsTextId));
        case Band::Seconds:
            return WithWord(NumberText::FormatPattern(secondsLeft, "0"), Word(kSecondsTextId));
        case Band::MinutesAndSeconds:
            return WithWord(MinutesAndSeconds(secondsLeft), Word(kMinutesTextId));
        case Band::Minutes:
            return WithWord(MinutesRoundedUp(secondsLeft), Word(kMinutesTextId));
        case Band::Hours:
            return WithWord(HoursRoundedUp(secondsLeft), "hours");
    }
    return "0 seconds!";
}

int64_t TimeManager::DateDiff2(int64_t LastTime, int64_t NowTime) {
    int64_t difference = 0;
    // The built-in reports overflow instead of wrapping. The order of the operands then tells
    // which end of the range was passed.
    if (__builtin_sub_overflow(NowTime, LastTime, &difference))
        return NowTime < LastTime ? INT64_MIN : INT64_MAX;
    return difference;
}

std::string TimeManager::DateDiff(const DateTime& first, const DateTime& second) {
    // The smaller instant is taken from the larger, so the span is never negative and the
    // remainders below stay in range. For 90061 seconds they are 1 day, 1 hour, 1 minute and 1
    // second, "1:1:1:1".
    const int64_t span = first > second ? first.ticks - second.ticks : second.ticks - first.ticks;
    const int64_t days = span / TimeSpan::TicksPerDay;
    const int64_t hours = span / TimeSpan::TicksPerHour % 24;
    const int64_t minutes = span / (TimeSpan::TicksPerSecond * 60) % 60;
    const int64_t seconds = span / TimeSpan::TicksPerSecond % 60;
    auto join = [](std::initializer_list<int64_t> parts) {
        std::string text;
        for (int64_t part : parts) text += (text.empty() ? "" : ":") + std::to_string(part);
        return text;
    };
    // The largest unit that is not zero leads, and zeros after it are kept: exactly one hour gives
    // "1:0:0".
    if (days > 0) return join({days, hours, minutes, seconds});
    if (hours > 0) return join({hours, minutes, seconds});
    if (minutes > 0) return join({minutes, seconds});
    if (seconds > 0) return std::to_string(seconds);
    return "0";
}

void TimeManager::TickServerTime() {
    const std::string stored = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_CURRENTTIME, "0");
    const auto serverTime = engine::text::ParseInt64(stored);
    if (!serverTime)
        Debuger::LogError("TimeManager: the stored server time \"" + stored +
                          "\" is not a number; it reads as 0");
    // A tick already running works on this same variable, so it carries on from the new value.
    CurrSeverTime = serverTime.value_or(0);
    constexpr auto slot = CoroutineManagerType::WAIT_FOR_SEVERTIME_TICK;
    // A second routine on the same number would advance it two seconds for every second, hence the
    // check of the slot. A time of 0 starts none.
    if (CurrSeverTime > 0 && !CoroutineManager::ContainsCoroutine(slot))
        CoroutineManager::CreateCoroutine(slot, TickRoutine(&CurrSeverTime));
}

}  // namespace game
