#pragma once
// A written world's track: the cells of its Level layout row by row, the
// lane a good player takes through it, the checkpoints and the segment
// cuts. The plan reserves the lane first (with both columns of every change
// of lane kept clear while the ball crosses over), lays the whole-row jumps
// and the plain stretches where the run starts, restarts or a small level
// begins, then gives each of the world's own set pieces (and each kind it
// features, Featured.h) a stretch of its own (bending the lane around one
// of its beats where the lane leaves it no room anywhere), puts obstacles
// on the music's beats off the lane, more of them and wider-reaching ones
// along the world and in the harder worlds, holes beside the lane, and gems
// and crowns on it.
//
// Seeded: the same design and seed give the same plan, on every platform
// (the draws are the raw outputs of one Mersenne twister, in a fixed order:
// change the order and every written world changes).

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Palette.h"

namespace tools::world {

inline constexpr int kColumns = 5;
inline constexpr int kStartColumn = 2;
// Rows per segment of the written source.
inline constexpr int kSegmentRows = 20;
// A segment cut closer than this to another is left out (theme starts are
// always cuts).
inline constexpr int kShortestSegment = 5;
// Rows before a change of lane that the ball may already be leaving its
// column, and after it that it may still be crossing.
inline constexpr int kMoveRowsBefore = 4;
inline constexpr int kMoveRowsAfter = 3;
// Crowns on a world's lane.
inline constexpr int kCrowns = 3;

// What the plan needs of a world's design data.
struct WorldDesign {
    int world = 0;
    int length = 0;                     // the goal length: the Level layout's rows
    float beatLength = 6;               // rows per beat
    float velocityMax = 7;              // rows per second at the world's fastest
    std::vector<int> themeStarts;       // each theme slot's first row, the first 0
    std::vector<int> themeNumbers;      // each slot's colour theme
    std::vector<int> smallLevelStarts;  // each small level's first row; none without small levels
};

// The design data of a world (1 to 95) as the game's tables give it.
WorldDesign DesignOf(int world);

// A change of lane: from `row` on the lane is `column`.
struct LaneMove {
    int row = 0;
    int column = 0;
};

struct Plan {
    WorldDesign design;
    std::vector<std::array<char, kColumns>> rows;  // play order; characters of the source
    std::vector<int> lane;                         // the lane's column on each row
    std::vector<LaneMove> moves;
    std::vector<int> checkpoints;      // rows
    std::vector<int> jumps;            // rows of the whole-row jumps
    std::map<char, const Kind*> keys;  // the kind each placed character stands for
    int gems = 0;
    int crowns = 0;
};

// The kind a character of the plan stands for; none for ground, holes,
// jumps and pickups.
const Kind* KindAt(const Plan& plan, char key);

// The kinds a row may take (its theme's palette).
using KindsOfRow = std::function<std::vector<const Kind*>(int row)>;

// The theme slot a row is built in.
int SlotOf(const WorldDesign& design, int row);

// The first rows of the written source's segments: every kSegmentRows
// rows and every theme's first row. The board builds a whole segment in the
// theme of its first row (the generating theme is brought up to that row
// when the segment is asked for), so a theme that starts inside a segment
// would reach its rows only with the next one.
std::vector<int> SegmentStarts(const WorldDesign& design);

// Rows between the ball and the first row of a segment the board builds,
// at most (the board shows 25 rows ahead of the ball, and a segment is
// asked for when its first row is to be shown): the ball may still be in a
// theme that far back, and the danger configuration takes its template from
// the theme under the ball.
inline constexpr int kBuiltAhead = 40;
// Rows the board holds at once: a template's pool ring holds its most
// copies within that many rows.
inline constexpr int kBoardRows = 60;

// The slots the ball may be in while the row's segment is built, the row's
// own last.
std::vector<int> BallSlotsOf(const WorldDesign& design, int row);

// The palette of each row, asked once per theme context: the kinds the
// row's theme slot allows whichever slot the ball is in meanwhile, less
// the values left out of every layout on purpose.
KindsOfRow PaletteOf(const WorldDesign& design, const DescribedQuery& described,
                     const std::set<game::TileVal>& leftOut = {});

Plan MakePlan(const WorldDesign& design, uint32_t seed, const KindsOfRow& kinds);

// The plan's seed for a world written with the writer's seed `seed`.
inline uint32_t PlanSeedOf(int world, uint32_t seed) {
    return static_cast<uint32_t>(world) * 1000003u + seed;
}

// Whether a cell must stay free of danger and holes: the lane, and both
// columns around a change of lane.
bool IsReserved(const Plan& plan, int row, int column);

}  // namespace tools::world
