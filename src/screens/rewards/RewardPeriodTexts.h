#pragma once
// The reward period's stored times as the rank-reward screens show them:
// a time key's milliseconds as a date (DateTimeTool::MillisecondsToDateTime,
// which adds the service's 8 hours), and a text formatted with that date's
// month and day. A stored time that does not read counts as 0.

#include <cstdint>
#include <string>

#include "framework/DateTime.h"
#include "persistence/EncodeConfig.h"

namespace game::RewardPeriodTexts {

int64_t StoredMilliseconds(EncodeConfig::Key key);
DateTime StoredDate(EncodeConfig::Key key);
// The text of the id formatted with {0} the month and {1} the day of the key's date.
std::string MonthDay(int textId, EncodeConfig::Key key);

}  // namespace game::RewardPeriodTexts
