#pragma once
// The player's purchase state and the segments survived, counted per
// segment type number.

#include <map>

namespace game {

class PlayerProfiler {
public:
    static bool HavePurchasedPremium();

    // One more segment of that type got through; the type ratios are then
    // out of date. The counts stay in memory until the persisted profile
    // keeps them.
    static void AddNewSurvived(int segmentType);
    static int SurvivedCount(int segmentType);
    static bool TypeRatiosAreOutOfDate() { return typeRatiosOutOfDate; }
    static void ResetSurvived();

private:
    static inline std::map<int, int> survivedSegments;
    static inline bool typeRatiosOutOfDate = false;
};

}  // namespace game
