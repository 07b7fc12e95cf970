/*
 * Rewrites a label each frame with the time left until m_endTime, then stops itself and reports
 * once. Start looks up the label, Update compares the present with the two times, and TextFor
 * turns the remaining ticks into text without touching any state.
 */
#include "widgets/TweenTime.h"

#include <string>

#include "config/LanguageManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EnumNames.h"
#include "framework/DateTimeTool.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"

ENGINE_COMPONENT(game::TweenTime, "TweenTime") {
    type.Field("format", &game::TweenTime::format);
    type.Field("languageID", &game::TweenTime::languageID);
    type.Field("index", &game::TweenTime::index);
}

namespace game {

namespace {
// The constant exists for its initialiser, which registers the enum's names during static
// initialisation.
[[maybe_unused]] const bool kFormatNames = [] {
    engine::EnumNames::Register<ETimeFormat>(
        {{"HOUR_MINUTE_SECOND", ETimeFormat::HOUR_MINUTE_SECOND},
         {"LANGUAGE_MINUTE_SECOND", ETimeFormat::LANGUAGE_MINUTE_SECOND}});
    return true;
}();

constexpr int64_t kTicksPerMinute = TimeSpan::TicksPerSecond * 60;
// A pattern missing from the language table must not stop the countdown:
// the label then shows the bare minutes and seconds.
constexpr std::string_view kBarePattern = "{0}:{1}";

std::string TwoDigits(int64_t value) {
    return TextFormat::FormatDigits(value, 2);
}
}  // namespace

void TweenTime::Start() {
    mLabel = gameObject()->GetComponent<ui::Label>();
}

void TweenTime::Update() {
    const DateTime now = DateTimeTool::NowTime();
    const TimeSpan left = m_endTime - now;
    // The test on the ticks ends the countdown at the exact end time, however the interval check
    // treats its bounds.
    if (DateTimeTool::IsInTimeInterval(now, m_startTime, m_endTime) && left.ticks > 0) {
        if (mLabel) mLabel->SetText(TextFor(left));
        return;
    }
    // Switched off before the call, so that onFinished can set new times and enable the countdown
    // again.
    enabled = false;
    if (onFinished) onFinished();
}

// Parts of a second are dropped, so the last second reads as zero. With 3725 s left the hour
// format gives "01:02:05", while the language format gets 62 minutes and 05 seconds.
std::string TweenTime::TextFor(TimeSpan left) const {
    const int64_t seconds = left.ticks / TimeSpan::TicksPerSecond % 60;
    if (format == ETimeFormat::LANGUAGE_MINUTE_SECOND) {
        const std::string pattern =
            Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(languageID, kBarePattern, "TweenTime: ");
        return TextFormat::Format(
            pattern, {TwoDigits(left.ticks / kTicksPerMinute), TwoDigits(seconds), std::to_string(index)});
    }
    const int64_t hours = left.ticks / TimeSpan::TicksPerHour;
    const int64_t minutes = left.ticks / kTicksPerMinute % 60;
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

}  // namespace game
