#pragma once
// The files a written world is kept in: its layout source (the form
// layout_author reads), its pool list (BufferInfo/geoBuffer<N>: the
// templates its obstacles take beyond the common list, with their ring
// sizes) and its steering file (the lane, as the steering player aims).

#include <string>
#include <string_view>
#include <vector>

#include "WorldPlan.h"
#include "track/PrefabID.h"

namespace tools::world {

// The first line of every source the writer writes: a source without it is
// written by hand and never written over.
inline constexpr std::string_view kWrittenMark = "// Written by world_writer";

bool IsWrittenByTheWriter(std::string_view source);

// The layout source; `seed` is named in its head so that it can be written
// again.
std::string LayoutText(const Plan& plan, uint32_t seed);

// A pool the world's list names: a template, its kind and its ring size.
struct Pool {
    game::PrefabID id;
    int ring = 0;
};

// The pools of the plan's obstacles, each ring as large as the most copies
// of its template within a board's reach of rows (plus a margin), and the
// square ground of the themes that lay it; by template value.
std::vector<Pool> PoolsOf(const Plan& plan);

// "<name>,<kind>,<ring size>" a line, for the pools the common list `common`
// (the text of geoBuffer0) does not hold already.
std::string PoolListText(const std::vector<Pool>& pools, std::string_view common);

// The steering: "0 <start column>", then at each change of lane the game
// seconds at which the finger moves, a row and a half before the ball is to
// cross, so that it crosses on the change's row.
std::string SteeringText(const Plan& plan, uint32_t seed);

}  // namespace tools::world
