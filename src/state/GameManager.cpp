#include "state/GameManager.h"

#include <string_view>

namespace game::shared {

namespace {
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kWorldCount = 95;
}  // namespace

std::string GameManager::IntToChar(int integer) {
    if (integer < 0) return "MIN";
    if (integer >= static_cast<int>(kLetters.size())) return "MAX";
    return std::string(1, kLetters[static_cast<size_t>(integer)]);
}

int GameManager::GetNextWorldIndex() {
    if (NextWorldIndexSource) return NextWorldIndexSource();
    return WorldNum % kWorldCount;
}

void GameManager::SetWorldEnd(int worldEndLength, int worldLength) {
    WorldEndLength = worldEndLength;
    CreatePortal(true, worldLength - 1);
}

void GameManager::PreStart() {
    DebugSegmentNum.reset();
    DebugSegmentType.reset();
}

}  // namespace game::shared
