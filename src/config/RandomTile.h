#pragma once
// The draws a world makes apart from the run's seeded source: the bags of
// random-variant tiles, colour changes and ball changes, and the rotating
// tables of random diamond positions and random-jump columns. They differ
// from run to run by design, so they never touch the run's seeded source
// (that would change the count of its draws and so the track): they draw
// from their own source, seeded from the system's entropy, which tests and
// replays may seed.
//
// draw(a, b) is an integer from a to b - 1, and a when b equals a.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

namespace game {

class RandomTile {
public:
    static inline std::vector<int32_t> RandomList{1, 2, 3, 4, 5};
    static inline std::vector<int32_t> RandomColorList{1, 2, 3};
    static inline std::vector<int32_t> RandomBallList{0, 1, 2, 3, 4, 5, 6, 7, 8};
    static inline std::array<int32_t, 5> mRandomDiamondsPos{3, 1, 2, 3, 1};
    static inline int32_t mIndex = 0;
    static inline std::array<int32_t, 5> mRandomJumpLoop{0, 2, 4, 1, 3};
    static inline int32_t mInitRandomJumpIndex = -1;
    static inline int32_t mRandomJumpIndex = 0;

    // A variant 1 to 5. It draws with draw(0, count - 1), so while more than
    // one is left the last of the bag never comes: 5 always comes fifth.
    static int32_t StartRandom();
    // A colour state 1 to 3, each once per bag.
    static int32_t StartColorRandom();
    // A ball 0 to 8, each once per bag.
    static int32_t StartBallRandom();

    // At every run start and checkpoint restart: full bags, and the diamond
    // positions stepped by one (3 wraps to 1).
    static void ResetCrownRandom();
    static void NextDiamonds();
    // The random-jump walk starts one entry later each run.
    static void ResetJumpTileRandom();
    static void NextRandomJumpTile();

    // The bags' own source.
    static engine::Rng& Source();
    static void SeedSource(int seed);

private:
    static int32_t DrawFrom(std::vector<int32_t>& bag, const std::vector<int32_t>& full, bool skipLast);
};

}  // namespace game
