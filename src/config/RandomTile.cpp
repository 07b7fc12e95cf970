/*
 * Draws tile variants, colours and balls without repeats from bags that refill when empty, and
 * steps the two rotating tables. The three Start calls share DrawFrom and one random source, so
 * seeding that source fixes the draws of all three together. The bags and indices are static, so
 * they carry over between runs until a reset.
 */
#include "config/RandomTile.h"

#include <algorithm>
#include <optional>
#include <random>

namespace game {

namespace {

const std::vector<int32_t> kFullRandomList{1, 2, 3, 4, 5};
const std::vector<int32_t> kFullColorList{1, 2, 3};
const std::vector<int32_t> kFullBallList{0, 1, 2, 3, 4, 5, 6, 7, 8};

// The slot starts empty, so a seed given before the first draw is the one used and the system's
// entropy is not asked.
std::optional<engine::Rng>& SourceSlot() {
    static std::optional<engine::Rng> source;
    return source;
}

}  // namespace

engine::Rng& RandomTile::Source() {
    auto& source = SourceSlot();
    if (!source) source.emplace(static_cast<int>(std::random_device{}()));
    return *source;
}

void RandomTile::SeedSource(int seed) {
    SourceSlot().emplace(seed);
}

int32_t RandomTile::DrawFrom(std::vector<int32_t>& bag, const std::vector<int32_t>& full, bool skipLast) {
    if (bag.empty()) bag = full;
    const int32_t count = static_cast<int32_t>(bag.size());
    // With five left and skipLast the index is 0 to 3; with one left, Range(0, 0) gives 0, the
    // only entry.
    const int32_t index = Source().Range(0, skipLast ? count - 1 : count);
    const int32_t value = bag[static_cast<size_t>(index)];
    bag.erase(std::find(bag.begin(), bag.end(), value));
    return value;
}

int32_t RandomTile::StartRandom() {
    return DrawFrom(RandomList, kFullRandomList, true);
}
int32_t RandomTile::StartColorRandom() {
    return DrawFrom(RandomColorList, kFullColorList, false);
}
int32_t RandomTile::StartBallRandom() {
    return DrawFrom(RandomBallList, kFullBallList, false);
}

void RandomTile::ResetCrownRandom() {
    RandomList = kFullRandomList;
    RandomColorList = kFullColorList;
    RandomBallList = kFullBallList;
    // For example {3, 1, 2, 3, 1} becomes {1, 2, 3, 1, 2}.
    for (int32_t& position : mRandomDiamondsPos)
        if (++position > 3) position = 1;
    mIndex = 0;
}

void RandomTile::NextDiamonds() {
    if (++mIndex >= static_cast<int32_t>(mRandomDiamondsPos.size())) mIndex = 0;
}

void RandomTile::ResetJumpTileRandom() {
    // The start index begins at -1, so the first reset gives entry 0 and the sixth comes round to
    // it again.
    mInitRandomJumpIndex = (mInitRandomJumpIndex + 1) % static_cast<int32_t>(mRandomJumpLoop.size());
    mRandomJumpIndex = mInitRandomJumpIndex;
}

void RandomTile::NextRandomJumpTile() {
    mRandomJumpIndex = (mRandomJumpIndex + 1) % static_cast<int32_t>(mRandomJumpLoop.size());
}

}  // namespace game
