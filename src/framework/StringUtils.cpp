/*
 * Times a method by its name through one shared map: the start call stores a tick, the end call
 * subtracts it.
 */
#include "framework/StringUtils.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace game {

namespace {
int64_t NowTicks() {
    return engine::Clock::UtcTicks();
}
}  // namespace

void StringUtils::StartRecordTime(std::string_view methonName) {
    if (!m_Is_Enable) return;
    // Starting the same name again overwrites the earlier start, so a recursive call measures from
    // the latest one.
    mTimeHash.insert_or_assign(std::string(methonName), NowTicks());
}

void StringUtils::EndRecordTime(std::string_view methonName, int64_t time, std::string_view tag) {
    if (!m_Is_Enable) return;
    auto found = mTimeHash.find(methonName);
    if (found == mTimeHash.end()) return;
    const int64_t elapsed = NowTicks() - found->second;
    if (elapsed <= time) return;
    std::string line(tag);
    line.append(" = ").append(methonName).append(" > ");
    // Ticks to milliseconds: the default limit of 80000 is 8 ms.
    line.append(engine::text::FormatDouble(static_cast<double>(elapsed) * 0.0001));
    engine::Log::Info(line);
}

}  // namespace game
