/*
 * Reads the period's times from the stored configuration, converts them to dates and puts month
 * and day into texts looked up by id.
 */
#include "screens/rewards/RewardPeriodTexts.h"

#include "dialogs/ViewTexts.h"
#include "engine/core/Text.h"
#include "framework/DateTimeTool.h"
#include "framework/TextFormat.h"

namespace game::RewardPeriodTexts {

int64_t StoredMilliseconds(EncodeConfig::Key key) {
    return engine::text::ParseInt64(EncodeConfig::GetConfigUnecode(key, "0")).value_or(0);
}

DateTime StoredDate(EncodeConfig::Key key) {
    return DateTimeTool::MillisecondsToDateTime(StoredMilliseconds(key));
}

std::string MonthDay(int textId, EncodeConfig::Key key) {
    const DateTime date = StoredDate(key);
    // Plain numbers without leading zeros: 5 March fills in "3" and "5".
    return TextFormat::Format(TextById(textId), {std::to_string(date.Month()), std::to_string(date.Day())});
}

}  // namespace game::RewardPeriodTexts
