// The ground meshes' outlines agree with the segment builder: for every
// arrangement of the eight neighbours of a ground tile, the shape the
// builder chooses, turned as it turns it, joins exactly the neighbours that
// are there (a corner counts only between two joined sides).

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "WorldTemplates.h"
#include "numeric/EnumUtils.h"
#include "tests/level_builder/GridFixture.h"

namespace {

using game::LevelConstructor;
using game::PrefabName;
using tools::templates::GroundOutline;

class GroundOutlineTest : public builder_test::GridFixture {};

// Sides clockwise from Top, then corners clockwise from TopRight.
std::array<bool, 8> Joins(const GroundOutline& o) {
    return {o.top, o.right, o.bottom, o.left, o.topRight, o.bottomRight, o.bottomLeft, o.topLeft};
}

// One quarter turn clockwise seen from above: what joined Top joins Right.
std::array<bool, 8> Turned(const std::array<bool, 8>& j) {
    return {j[3], j[0], j[1], j[2], j[7], j[4], j[5], j[6]};
}

TEST_F(GroundOutlineTest, EveryNeighbourhoodIsDrawnAsTheBuilderShapesIt) {
    for (int mask = 0; mask < 256; ++mask) {
        // Bits: Top, Right, Bottom, Left, TopRight, BottomRight, BottomLeft, TopLeft.
        std::array<bool, 8> there{};
        for (int bit = 0; bit < 8; ++bit) there[static_cast<size_t>(bit)] = (mask >> bit) & 1;
        const auto c = [](bool b) { return b ? '#' : '.'; };
        Grid({std::string{c(there[7]), c(there[0]), c(there[4])}, std::string{c(there[3]), '#', c(there[1])},
              std::string{c(there[6]), c(there[2]), c(there[5])}});
        Focus(1, 1);
        float rotations = -1;
        const PrefabName name = LevelConstructor::ChooseCurrentPrefabName(rotations);
        const tools::templates::GroundShape* shape = nullptr;
        for (const auto& ground : tools::templates::GroundShapes())
            if (ground.name == name) shape = &ground;
        ASSERT_TRUE(shape) << game::EnumUtils::ToString(name, false);
        std::array<bool, 8> drawn = Joins(shape->outline);
        for (int turn = 0; turn < static_cast<int>(rotations); ++turn) drawn = Turned(drawn);

        SCOPED_TRACE("neighbours " + std::to_string(mask) + ", " + shape->shape + " turned " +
                     std::to_string(static_cast<int>(rotations)));
        for (size_t side = 0; side < 4; ++side) EXPECT_EQ(drawn[side], there[side]) << "side " << side;
        for (size_t corner = 0; corner < 4; ++corner) {
            // Corner i lies between sides i and i + 1.
            if (!there[corner] || !there[(corner + 1) % 4]) continue;
            EXPECT_EQ(drawn[4 + corner], there[4 + corner]) << "corner " << corner;
        }
    }
}

}  // namespace
