#pragma once
// The main result screen's record of its revive-video rewards, stored as
// "ticks,count": the time of the last reward and the rewards counted in the
// day that started then. The list's revive offer reads it against the remote
// daily cap; the video's reward counts into it.

#include <cstdint>

namespace game::ResultReviveVideoRecord {

struct Record {
    int64_t ticks = 0;
    int count = 0;
};

// The stored record; one that is not a time and a count is logged and read
// as never watched.
Record Read();
void Write(const Record& record);
// The rewards allowed within a day: the remote "key_archiving_result_count",
// 2 when it is not a whole number (logged).
int Cap();
// The record's day is running: it has a time, no more than 24 hours ago.
bool InWindow(const Record& record, int64_t nowTicks);

}  // namespace game::ResultReviveVideoRecord
