#include "state/PlayerProfiler.h"

namespace game {

// No purchase record exists yet: nobody holds the premium state.
bool PlayerProfiler::HavePurchasedPremium() {
    return false;
}

void PlayerProfiler::AddNewSurvived(int segmentType) {
    ++survivedSegments[segmentType];
    typeRatiosOutOfDate = true;
}

int PlayerProfiler::SurvivedCount(int segmentType) {
    auto found = survivedSegments.find(segmentType);
    return found == survivedSegments.end() ? 0 : found->second;
}

void PlayerProfiler::ResetSurvived() {
    survivedSegments.clear();
    typeRatiosOutOfDate = false;
}

}  // namespace game
