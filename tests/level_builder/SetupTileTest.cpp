/*
 * Checks what the set-up decides for a tile: its template, turn and material, its animation parent
 * and limits within the row, and the flags it raises for the segment. A test either sets up a
 * whole segment or focuses one tile and sets up that alone, which keeps the effects of its
 * neighbours' own set-up out of the result. Marks on the tiles and switches of the theme have to
 * be in place before the set-up runs, because it reads them then. Random turns come from a
 * scripted source that counts its draws, so a test can also show that nothing was drawn.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "level/TileVal.h"
#include "numeric/Randomizer.h"
#include "tests/level_builder/GridFixture.h"
#include "tests/numeric/ScriptedRandom.h"

namespace {

using builder_test::GridFixture;
using game::Direction;
using game::LevelConstructor;
using game::MaterialName;
using game::PrefabID;
using game::PrefabName;
using game::PrefabType;
using game::Tile;
using game::TileVal;
using Danger = Tile::DangerType;
using Anim = Tile::AnimType;
using Type = Tile::Type;

class SetupTileTest : public GridFixture {
protected:
    void SetUp() override {
        GridFixture::SetUp();
        // The randomizer keeps a pointer to a member of this fixture, and a fixture lives for one
        // test. TearDown therefore has to clear it before the object goes.
        game::Randomizer::SetSource(&random);
    }
    void TearDown() override {
        game::Randomizer::SetSource(nullptr);
        GridFixture::TearDown();
    }

    // A one-cell segment holding the tile, set up.
    engine::Ref<Tile> SetUpAlone(Type type, Danger danger = Danger::Null, int typeVal = 1) {
        game::LevelConstructor::currentSegment = game::SegmentGrid(1, 1);
        auto tile = Make(0, 0, type, Tile::GroundType::Standard, danger, typeVal);
        Cell(0, 0) = tile;
        SetUpAll();
        return tile;
    }

    numeric_test::ScriptedSource random;
};

TEST_F(SetupTileTest, JumpsTakeTheirTemplateByValueElseByKind) {
    struct Case {
        Type type;
        TileVal value;
        PrefabName name;
    };
    // The first four values name a template of their own. TileVal::Jump does not, so the last two
    // rows fall back to the kind: the same value gives Normal for a jump and Super for a super
    // jump.
    const Case cases[] = {
        {Type::Jump, TileVal::MoveJumpLeft, PrefabName::MoveJumpLeft},
        {Type::Jump, TileVal::MoveJumpRight, PrefabName::MoveJumpRight},
        {Type::Jump, TileVal::BeanLv34Jump1Tile, PrefabName::BeanLv34Jump1Tile},
        {Type::Jump, TileVal::Jump_737_Level58_Random, PrefabName::Jump_737_Level58_Random},
        {Type::Jump, TileVal::Jump, PrefabName::Normal},
        {Type::SuperJump, TileVal::Jump, PrefabName::Super},
    };
    // Alternative ground is on because it makes ground tiles draw a random turn; a jump that was
    // treated as ground would show up in the count of draws.
    GeneratingTheme().GenerateAltGround = true;
    for (const Case& c : cases) {
        const auto tile = SetUpAlone(c.type, Danger::Null, static_cast<int>(c.value));
        EXPECT_EQ(tile->PrefabID, PrefabID(PrefabType::Jump, c.name)) << static_cast<int>(c.value);
        EXPECT_EQ(tile->MaterialName, MaterialName::General);
        EXPECT_EQ(tile->geoRotations(), 0);
        // A jump is not shaped: it neither draws nor becomes isolated.
        EXPECT_FALSE(tile->IsIsolated);
    }
    // The count runs over all the cases, so one draw by any of them fails here.
    EXPECT_EQ(random.draws, 0);
}

TEST_F(SetupTileTest, ObstaclesThatStandWithoutGround) {
    struct Case {
        Type type;
        Danger danger;
        bool ground;
    };
    // The danger decides, not the type: enemies and beans both occur with and without ground.
    // Dangers with similar names can differ, as EnemyLv44Red keeps its ground and EnemyLv44Yellow
    // does not. A bean without a danger keeps it.
    const Case cases[] = {
        {Type::Enemy, Danger::FloaterAir, false},
        {Type::Enemy, Danger::FloaterGround, true},
        {Type::Enemy, Danger::EnemyExtendFictitious, false},
        {Type::Enemy, Danger::EnemyHalfround, true},
        {Type::Enemy, Danger::EnemyLv44Red, true},
        {Type::Enemy, Danger::EnemyLv44Yellow, false},
        {Type::Enemy, Danger::Enemy_880_Level73_yinlang01, true},
        {Type::Enemy, Danger::Enemy_939_Level77_shangqiangL, false},
        {Type::Bean, Danger::BeanBack6Tile, false},
        {Type::Bean, Danger::BeanLv42ClownDown, false},
        {Type::Bean, Danger::BeanDouableJumpTile, false},
        {Type::Bean, Danger::Null, true},
    };
    for (const Case& c : cases) {
        const auto tile = SetUpAlone(c.type, c.danger);
        EXPECT_EQ(tile->PrefabID.IsNull, !c.ground) << game::EnumUtils::ToString(c.danger, false);
    }
}

TEST_F(SetupTileTest, HiddenGroundOfObstaclesAfterTheme77) {
    auto& theme = game::LevelDesigner::CurrentWorldTheme();
    // Has to be a reference: the theme number set in the loop must reach the theme that the
    // builder reads.
    auto& current = theme.themes[static_cast<size_t>(theme.themeIndexCurrent)];
    for (const int number : {77, 78})
        for (const Type type : {Type::Enemy, Type::Bean, Type::Ground}) {
            current.WorldThemeNumber = number;
            game::LevelConstructor::currentSegment = game::SegmentGrid(1, 1);
            auto tile = Make(0, 0, type, Tile::GroundType::Standard, Danger::Crusher);
            tile->IsGeoHidden = true;
            Cell(0, 0) = tile;
            SetUpAll();
            // Theme 77 is the last that keeps the ground. An enemy with hidden ground has a
            // template under 77 and none under 78, while a tile of type Ground keeps its template
            // under both.
            EXPECT_EQ(tile->PrefabID.IsNull, number == 78 && type != Type::Ground) << number;
        }
}

TEST_F(SetupTileTest, OverridesOfTheShape) {
    // The end-of-move grounds take their animation type and an open shape.
    for (int value = static_cast<int>(TileVal::Move_738_Level60_End1);
         value <= static_cast<int>(TileVal::Move_742_Level60_End5); ++value) {
        Grid({"###", "###", "###"});
        At(1, 1)->TypeVal = value;
        Focus(1, 1);
        LevelConstructor::SetupCurrentTile();
        // The two enumerations have to list the five ends in the same order. For the value two
        // past Move_738_Level60_End1, the animation two past its namesake is expected.
        EXPECT_EQ(At(1, 1)->animType,
                  static_cast<Anim>(static_cast<int>(Anim::Move_738_Level60_End1) + value -
                                    static_cast<int>(TileVal::Move_738_Level60_End1)));
        // With tiles on all four sides the middle would be TileX, as the last case below shows, so
        // TileO proves the override.
        EXPECT_EQ(At(1, 1)->PrefabID.prefabName, PrefabName::TileO);
    }
    struct Case {
        Anim anim;
        bool needsRotation;
        PrefabName name;
    };
    // The need for rotation wins over the animation: GroundTileLeft alone gives the open shape,
    // but together with the rotation it gives TileLv10. Without either, the neighbours decide.
    const Case cases[] = {
        {Anim::GroundTileLeft, false, PrefabName::TileO},
        {Anim::GroundTileAfter, false, PrefabName::TileO},
        {Anim::GroundTileLeft, true, PrefabName::TileLv10},
        {Anim::Null, true, PrefabName::TileLv10},
        {Anim::Null, false, PrefabName::TileX},
    };
    for (const Case& c : cases) {
        Grid({"###", "###", "###"});
        At(1, 1)->animType = c.anim;
        At(1, 1)->IsNeedRotation = c.needsRotation;
        Focus(1, 1);
        LevelConstructor::SetupCurrentTile();
        EXPECT_EQ(At(1, 1)->PrefabID.prefabName, c.name);
    }
}

TEST_F(SetupTileTest, AltGroundDrawsOneTurnPerNonFragileGroundTile) {
    GeneratingTheme().GenerateAltGround = true;
    // One value from each quarter of the range 0 to 1, so the four draws give the turns 0, 1, 2
    // and 3. For example, 0.3 times 4 is 1.2, which is turn 1.
    random.script = {0.0f, 0.3f, 0.6f, 0.95f};
    Grid({"#F#", "J##"});
    At(1, 1)->IsFragile = true;
    At(1, 1)->groundType = Tile::GroundType::Fragile0;
    auto jump = Make(0, 0, Type::Jump);
    Cell(0, 0) = jump;
    SetUpAll();
    // Row 0 first: (0, 1), (0, 2), then (1, 0) and (1, 2); the jump and the
    // fragile tile draw nothing.
    EXPECT_EQ(random.draws, 4);
    // Listed in the order of the draws, because entry i is matched with script value i.
    const std::pair<int, int> drawn[] = {{0, 1}, {0, 2}, {1, 0}, {1, 2}};
    for (int i = 0; i < 4; ++i) {
        const auto tile = At(drawn[i].first, drawn[i].second);
        EXPECT_EQ(tile->PrefabID, PrefabID(PrefabType::Ground, PrefabName::TileOD));
        EXPECT_EQ(tile->geoRotations(), static_cast<float>(i));
        EXPECT_EQ(tile->MaterialName, MaterialName::General);
    }
    EXPECT_EQ(At(1, 1)->PrefabID.prefabName, PrefabName::TileO);
    EXPECT_EQ(At(1, 1)->MaterialName, MaterialName::Fragile);

    // Without alternative ground nothing is drawn; fragile ground is still
    // of its own material.
    GeneratingTheme().GenerateAltGround = false;
    random.draws = 0;
    Grid({"FF", "##"});
    At(1, 0)->IsFragile = At(1, 1)->IsFragile = true;
    At(1, 0)->groundType = At(1, 1)->groundType = Tile::GroundType::Fragile0;
    SetUpAll();
    EXPECT_EQ(random.draws, 0);
    // Only the fragile neighbour at (1, 1) counts towards the shape of (1, 0). If the standard
    // tile below counted as well, it would be a corner.
    EXPECT_EQ(At(1, 0)->PrefabID.prefabName, PrefabName::TileD);
    EXPECT_EQ(At(1, 0)->MaterialName, MaterialName::Fragile);
    EXPECT_EQ(At(0, 0)->MaterialName, MaterialName::General);
}

TEST_F(SetupTileTest, RotationParentIsTheMiddleOfTheRun) {
    struct Case {
        std::string row;           // 'r' needs rotation
        std::vector<int> parents;  // per column: the parent's column, -1 none
    };
    // The parent is the first column of the run plus half its length, rounded down. Columns 0 to 3
    // give 0 + 4 / 2 = 2, and columns 1 and 2 give 1 + 2 / 2 = 2. The parent has no parent itself,
    // and a run of one tile has neither parent nor child.
    const Case cases[] = {
        {".rrr.", {-1, 2, -1, 2, -1}},   {".rr..", {-1, 2, -1, -1, -1}}, {"rrrr.", {2, 2, -1, 2, -1}},
        {"..r..", {-1, -1, -1, -1, -1}}, {"rr.rr", {1, -1, -1, 4, -1}},
    };
    for (const Case& c : cases) {
        Grid({c.row});
        for (int column = 0; column < 5; ++column)
            if (c.row[static_cast<size_t>(column)] == 'r') At(0, column)->IsNeedRotation = true;
        SetUpAll();
        for (int column = 0; column < 5; ++column) {
            const auto tile = At(0, column);
            if (!tile) continue;
            const int parent = tile->IsAnimChild ? tile->AnimParentTileNum : -1;
            EXPECT_EQ(parent, c.parents[static_cast<size_t>(column)]) << c.row << " column " << column;
            // A column is a parent exactly when some tile of the row names it. The -1 entries
            // never match, since columns start at 0.
            const bool isParent = std::find(c.parents.begin(), c.parents.end(), column) != c.parents.end();
            EXPECT_EQ(tile->IsAnimParent, isParent) << c.row << " column " << column;
        }
    }
    std::vector<int> list = {3, 1, 4, 1, 0};
    // Sorts in place, ascending, and keeps duplicates.
    LevelConstructor::ListSort(list);
    EXPECT_EQ(list, (std::vector<int>{0, 1, 1, 3, 4}));
}

TEST_F(SetupTileTest, SliderParentAndLimits) {
    // Sliders at 1 and 3 with plain ground between and around: 3 follows 1,
    // and hands its limits to it.
    Grid({"#s#s#"});
    // Both marks must be set before the set-up, as the follower looks for its leader along the
    // row.
    At(0, 1)->IsSlider = At(0, 3)->IsSlider = true;
    SetUpAll();
    const auto leader = At(0, 1);
    const auto follower = At(0, 3);
    EXPECT_TRUE(follower->IsAnimChild);
    EXPECT_EQ(follower->AnimParentTileNum, 1);
    EXPECT_TRUE(leader->IsAnimParent);
    EXPECT_EQ(leader->animChildrenTotal, 2);
    EXPECT_EQ(follower->leftAnimLimit, 2);
    EXPECT_EQ(follower->rightAnimLimit, 4);
    // Its own scan gave 0 and 2; the follower's raised the left limit.
    EXPECT_EQ(leader->leftAnimLimit, 2);
    // Limits handed over can only narrow the leader's range. The left one becomes the larger of 0
    // and 2, and the right one stays at the smaller of 2 and 4.
    EXPECT_EQ(leader->rightAnimLimit, 2);

    // A slider two columns away is still the parent; an airborne tile or a
    // slider in between is passed over.
    Grid({"s#a.s"});
    At(0, 0)->IsSlider = At(0, 4)->IsSlider = true;
    At(0, 2)->IsAirbourne = true;
    SetUpAll();
    EXPECT_EQ(At(0, 4)->AnimParentTileNum, 0);
    // Going left from column 4, the empty cell and the airborne tile do not limit the slider, so
    // the plain ground at 1 does. To the right the row ends, which leaves that limit without a
    // value.
    EXPECT_EQ(At(0, 4)->leftAnimLimit, 1);
    EXPECT_FALSE(At(0, 4)->rightAnimLimit);
    // The parent had no left limit of its own: it takes its child's.
    EXPECT_EQ(At(0, 0)->leftAnimLimit, 1);
    EXPECT_EQ(At(0, 0)->rightAnimLimit, 1);
}

TEST_F(SetupTileTest, RollerLimitsAndQueues) {
    // Two rollers to the left of the one set up: the first seen is queued,
    // the second is an error; the empty cell is the right limit and the
    // cells beyond it keep their mini pickups.
    Grid({"ooo.#"});
    for (int column = 0; column < 3; ++column) At(0, column)->IsRoller = true;
    for (const int column : {0, 1, 2, 4}) At(0, column)->CanHaveMiniPickup = true;
    // Only the roller in column 2 is set up. The other two never run their own scan, so the single
    // error and the cleared pickups all come from this one.
    Focus(0, 2);
    LevelConstructor::SetupCurrentTile();
    const auto roller = At(0, 2);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "LNCN: ERROR: Attempt to queue multiple anims for "), 1);
    // Other rollers are queued and do not act as limits, so the left side stays without one.
    EXPECT_FALSE(roller->leftAnimLimit);
    EXPECT_EQ(roller->rightAnimLimit, 3);
    // A roller's queues are stored crosswise.
    EXPECT_EQ(roller->rightAnimQueue, 0);
    EXPECT_FALSE(roller->leftAnimQueue);
    EXPECT_FALSE(At(0, 0)->CanHaveMiniPickup);
    EXPECT_FALSE(At(0, 1)->CanHaveMiniPickup);
    EXPECT_TRUE(At(0, 4)->CanHaveMiniPickup);

    // A riser is a limit, plain ground is passed; the nearest limit wins.
    Grid({"RR#o#"});
    At(0, 0)->dangerType = At(0, 1)->dangerType = Danger::Riser;
    At(0, 3)->IsRoller = true;
    Focus(0, 3);
    LevelConstructor::SetupCurrentTile();
    // Both risers qualify, and column 1 is nearer to the roller than column 0. On the right there
    // is only plain ground up to the end of the row, hence no limit.
    EXPECT_EQ(At(0, 3)->leftAnimLimit, 1);
    EXPECT_FALSE(At(0, 3)->rightAnimLimit);
}

TEST_F(SetupTileTest, SegmentFlagsRaisedBySetUp) {
    SetUpAlone(Type::Enemy, Danger::Riser);
    EXPECT_TRUE(LevelConstructor::segmentHasRisers);
    EXPECT_FALSE(LevelConstructor::segmentHasMobiles);
    // The flags are static and stay raised. Without a reset the riser slider below would pass on
    // the flag left by the plain riser.
    ResetBuilder();
    SetUpAlone(Type::Enemy, Danger::RiserSlider);
    EXPECT_TRUE(LevelConstructor::segmentHasRisers);
    ResetBuilder();
    auto mover = Make(0, 0);
    mover->IsMoverAuto = true;
    game::LevelConstructor::currentSegment = game::SegmentGrid(1, 1);
    Cell(0, 0) = mover;
    SetUpAll();
    EXPECT_TRUE(LevelConstructor::segmentHasMobiles);
    ResetBuilder();
    // A spreader that gets no ground still raises its flag.
    game::LevelConstructor::currentSegment = game::SegmentGrid(1, 1);
    auto floater = Make(0, 0, Type::Enemy, Tile::GroundType::Standard, Danger::FloaterAir);
    floater->IsDangerSpreader = true;
    Cell(0, 0) = floater;
    SetUpAll();
    EXPECT_TRUE(LevelConstructor::segmentHasDangerSpreaders);
    // Also shows that the reset cleared the riser flag raised earlier in this test.
    EXPECT_FALSE(LevelConstructor::segmentHasRisers);
}

}  // namespace
