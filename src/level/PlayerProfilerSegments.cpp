// The player profile's members that read the segment tracker and the
// segment kinds: they live beside them, and only the run and the libraries
// above it call them.

#include <algorithm>

#include "engine/core/Mathf.h"
#include "level/SegmentTracker.h"
#include "level/SegmentType.h"
#include "state/GameManagerShared.h"
#include "state/PlayerProfiler.h"

namespace game {

void PlayerProfiler::OnDeath() {
    auto& values = stored();
    values.lastDeathTime.SetAsNow();

    const int type = SegmentTracker::CurrentSegmentTypeAsInt();
    values.playerDeaths.Append(type);
    values.lastDeathType.Set(type);
    typesRatiosUpdated = false;

    // The play time counts from the last run start, also after a continue.
    const int seconds = engine::SaturateToInt((SystemClock::NowUtc() - playtimeStart).TotalSeconds());
    values.playtimes.Add(seconds);
    values.playtime.Append(seconds, 1);

    const int segments = SegmentTracker::CurrentSegmentCount;
    values.segmentCounts.Add(segments);
    values.segmentCount.Append(segments, 1);

    if (shared::GameManager::BallRowNum() > values.highscore.Get())
        values.highscore.Set(shared::GameManager::BallRowNum());
}

// Only the kinds below the largest get a ratio, so Level never has one;
// nothing in the game reads the ratios.
float PlayerProfiler::GetRatio(int type) {
    if (!typesRatiosUpdated) {
        if (!typesRatios) typesRatios.emplace();
        if (!lastBucketTypeNum) {
            int largest = 0;
            for (const auto& member : EnumTraits<SegmentType>::Members)
                largest = std::max(largest, static_cast<int>(member.value));
            lastBucketTypeNum = largest;
        }
        for (int kind = 0; kind < *lastBucketTypeNum; ++kind) {
            const int died = GetTimesDied(kind);
            if (died > 0)
                (*typesRatios)[kind] = static_cast<float>(GetTimesTried(kind)) / static_cast<float>(died);
        }
        typesRatiosUpdated = true;
    }
    const auto found = typesRatios->find(type);
    return found == typesRatios->end() ? -1.0f : found->second;
}

std::optional<std::string> PlayerProfiler::GetDeathsDebugString() {
    auto& deaths = stored().playerDeaths;
    if (deaths.Length() == 0) return std::nullopt;
    std::string text;
    for (int32_t i = 0; i < deaths.Length(); ++i) {
        const int key = deaths.GetKeyByIndex(i);
        std::string name(SegmentTypeName(static_cast<SegmentType>(key)));
        if (name.empty()) name = std::to_string(key);
        text += (i == 0 ? "" : ", ") + name + " = " + std::to_string(deaths.GetValueByIndex(i));
    }
    return text;
}

}  // namespace game
