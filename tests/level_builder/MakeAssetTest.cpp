/*
 * Checks how MakeAsset turns a pooled root into a placed tile: it takes a root, puts it under
 * worldParent in its cell, fills the tile's attributes and gives it a follow item. The pool is
 * shared by all calls in a test, and ResetTile is what frees a root for the next one, so the
 * number given to PoolRoots limits how many tiles can be in use at once. The short forms of
 * MakeAsset are compared with the full one, and the last test covers currentTile, which reads the
 * builder's static grid, row and column.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Quaternion.h"
#include "scene_helpers/QvFollowItem.h"
#include "tests/level_builder/BuilderFixture.h"

using builder_test::BuilderFixture;
using engine::Ref;
using engine::Vector3;
using game::Direction;
using game::LevelConstructor;
using game::QvFollowItem;
using game::Tile;

namespace {

// Compares each component by itself within 1e-5, because positions and angles that pass through
// parent transforms pick up float rounding.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

}  // namespace

class MakeAssetTest : public BuilderFixture {};

// The tile's centre lies half a unit inside its cell, rows counted along the
// whole board, at the height the pool kept the root at.
TEST_F(MakeAssetTest, PlacesTheTileInItsCellUnderTheWorld) {
    // The parent is moved off zero in z and the root is turned beforehand. A height taken relative
    // to the parent, or a rotation left over from the pool, would then show in the checks below.
    LevelConstructor::worldParent->SetPosition(Vector3(0, 0, 0.25f));
    roots[0]->SetLocalEulerAngles(Vector3(0, 90, 0));
    const Ref<Tile> tile = LevelConstructor::MakeAsset(
        55, 40, 3, 3, 2, true, Tile::Type::Enemy, Tile::GroundType::Fragile0, Tile::PickupType::Null,
        Tile::DangerType::Laser, Tile::AnimType::Null, Direction::Left, Tile::Edge::Top, 2.0f);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->transform(), roots[0]);
    EXPECT_EQ(tile->transform()->parent(), LevelConstructor::worldParent);
    // Column 2 gives x = 2 + 0.5. Offset 40 and row 3 give y = 40 + 3 + 0.5 = 43.5. The z value is
    // the pool's height, without the parent's 0.25.
    ExpectNear(tile->GetPosition(), Vector3(2.5f, 43.5f, kPoolHeight));
    ExpectNear(tile->transform()->position(), Vector3(2.5f, 43.5f, kPoolHeight));
    ExpectNear(tile->transform()->localEulerAngles(), Vector3(0, 0, 0));
    EXPECT_EQ(tile->TypeVal, 55);
    // The index holds segment, row and column, with the row counted inside its segment; the offset
    // of 40 is kept apart in SegmentOffset.
    EXPECT_EQ(tile->Index, game::MathUtils::IntTrio(3, 3, 2));
    EXPECT_EQ(tile->SegmentOffset, 40.0f);
    EXPECT_TRUE(tile->IsFlipped);
    EXPECT_EQ(tile->type, Tile::Type::Enemy);
    EXPECT_EQ(tile->groundType, Tile::GroundType::Fragile0);
    EXPECT_EQ(tile->edge, Tile::Edge::Top);
    EXPECT_EQ(tile->animValue, 2.0f);
    EXPECT_TRUE(tile->IsInUse);
}

TEST_F(MakeAssetTest, GivesANewRootOneFollowItemSetStraightUnderIt) {
    // With a single root in the pool, the second MakeAsset below can only get the same one back.
    PoolRoots(1);
    const Ref<Tile> tile = LevelConstructor::MakeAsset(1, 0, 0, 0, 0, false, Tile::Type::Ground);
    ASSERT_TRUE(tile);
    const Ref<QvFollowItem> followItem = tile->followItem.As<QvFollowItem>();
    ASSERT_TRUE(followItem);
    const auto item = followItem->transform();
    EXPECT_EQ(item->parent(), tile->transform());
    ExpectNear(item->localPosition(), Vector3(0, 0, 0));
    ExpectNear(item->localScale(), Vector3(1, 1, 1));
    const engine::Quaternion turn = item->localRotation();
    // The rotation is compared exactly, unlike the position and scale: it has to be the identity
    // itself, not the result of a calculation.
    EXPECT_EQ(turn.w, 1.0f);
    EXPECT_EQ(turn.x, 0.0f);
    EXPECT_EQ(turn.y, 0.0f);
    EXPECT_EQ(turn.z, 0.0f);

    // The pool's one root again, after its tile was reset: the follow item
    // stays the only one.
    tile->ResetTile();
    // Value, segment, offset and type all differ from the first call, so the follow item must
    // survive a complete refill of the tile.
    const Ref<Tile> again = LevelConstructor::MakeAsset(2, 10, 1, 0, 4, false, Tile::Type::Jump);
    ASSERT_EQ(again, tile);
    EXPECT_EQ(again->followItem, followItem);
    // Counting the components under the tile also catches a second follow item that the followItem
    // reference would not reveal.
    EXPECT_EQ(again->gameObject()->GetComponentsInChildren<QvFollowItem>(true).size(), 1u);
}

TEST_F(MakeAssetTest, NoFollowItemWhileTheFollowEffectIsOff) {
    // The switch is read when a tile is made, so it has to be off before MakeAsset is called.
    game::QvLogic::Instance()->FOLLOW_ITEM_LOGIC = false;
    const Ref<Tile> tile = LevelConstructor::MakeAsset(1, 0, 0, 0, 0, false, Tile::Type::Ground);
    ASSERT_TRUE(tile);
    EXPECT_FALSE(tile->followItem);
    EXPECT_TRUE(tile->gameObject()->GetComponentsInChildren<QvFollowItem>(true).empty());
}

// Without a usable follow-item template the track is still built: the tile
// is made without the follow effect and the fault is logged.
TEST_F(MakeAssetTest, ATileWithoutAUsableFollowItemTemplate) {
    // The template can fail in two ways: there is no file at all, or the file loads but its root
    // has no QvFollowItem.
    const struct {
        const char* name;
        const char* text;  // none: no template
    } cases[] = {
        {"missing", nullptr},
        {"without the component", R"({"format":"tpl1","root":{"id":1,"name":"FollowItem"}})"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(folder / "FollowItem.tpl.json");
        if (c.text) Put("FollowItem.tpl.json", c.text);
        // Drops what was loaded earlier, so that the next tile meets the folder as it is now and
        // not a template kept in memory.
        engine::Resources::UnloadUnusedAssets();
        log.Clear();
        const Ref<Tile> tile = LevelConstructor::MakeAsset(1, 0, 0, 0, 0, false, Tile::Type::Ground);
        ASSERT_TRUE(tile) << c.name;
        EXPECT_TRUE(tile->IsInUse) << c.name;
        EXPECT_FALSE(tile->followItem) << c.name;
        // Nothing may stay behind under the tile, not even an object made from the template that
        // lacks the component.
        EXPECT_EQ(tile->transform()->childCount(), 0) << c.name;
        // At least one error is asked for, after the log was cleared for this case; the wording
        // and the exact number are left open.
        EXPECT_GE(log.Count(engine::LogSeverity::Error), 1) << c.name;
        // Frees the root for the next case.
        tile->ResetTile();
    }
}

// The pool's own error for a missing pool reaches the caller; a root
// without its tile gives none.
TEST_F(MakeAssetTest, WithoutARootOrItsTile) {
    PoolRoots(0);
    // MakeAsset lets the pool's exception through. DecideType is the caller that turns such a
    // failure into an empty cell and a logged line.
    EXPECT_THROW(LevelConstructor::MakeAsset(1, 0, 0, 0, 0, false, Tile::Type::Ground), std::exception);
    PoolRoots(2, false);
    // Here the roots exist but carry no Tile, and the result is an empty reference with no
    // exception.
    EXPECT_FALSE(LevelConstructor::MakeAsset(1, 0, 0, 0, 0, false, Tile::Type::Ground));
}

// Every short form fills what it does not take with the defaults.
TEST_F(MakeAssetTest, ShortFormsFillTheDefaults) {
    using T = Tile::Type;
    using G = Tile::GroundType;
    using P = Tile::PickupType;
    using D = Tile::DangerType;
    using A = Tile::AnimType;
    using E = Tile::Edge;
    using Make = std::function<Ref<Tile>()>;
    // One made tile per form, from roots of the same pool.
    const auto form = [](auto... extra) -> Make {
        // The types of the extra arguments select the overload, since each enum is a type of its
        // own. The call is wrapped in a function so that building the table makes no tiles; they
        // are made in the loop, after the pool has been refilled.
        return [=] { return LevelConstructor::MakeAsset(1, 0, 0, 0, 0, false, T::Ground, extra...); };
    };
    const auto full = [](G ground, P pickup, D danger, A anim, Direction direction, E edge,
                         std::optional<float> animValue = std::nullopt) -> Make {
        // This is the reference side: it passes every attribute explicitly, and animValue stays
        // unset unless a case gives one.
        return [=] {
            return LevelConstructor::MakeAsset(1, 0, 0, 0, 0, false, T::Ground, ground, pickup, danger, anim,
                                               direction, edge, animValue);
        };
    };
    const Direction N = Direction::Null;
    const struct {
        Make shortForm;
        Make fullForm;
    } cases[] = {
        {form(), full(G::Standard, P::Null, D::Null, A::Null, N, E::Null)},
        {form(G::Fragile1), full(G::Fragile1, P::Null, D::Null, A::Null, N, E::Null)},
        {form(G::Fragile2, E::Left), full(G::Fragile2, P::Null, D::Null, A::Null, N, E::Left)},
        {form(P::Big), full(G::Standard, P::Big, D::Null, A::Null, N, E::Null)},
        {form(P::Star, G::FragileRow), full(G::FragileRow, P::Star, D::Null, A::Null, N, E::Null)},
        {form(P::BigSlider, Direction::Right),
         full(G::Standard, P::BigSlider, D::Null, A::Null, Direction::Right, E::Null)},
        {form(D::Crusher), full(G::Standard, P::Null, D::Crusher, A::Null, N, E::Null)},
        {form(D::Riser, G::Fragile0), full(G::Fragile0, P::Null, D::Riser, A::Null, N, E::Null)},
        {form(D::Roller, Direction::Left),
         full(G::Standard, P::Null, D::Roller, A::Null, Direction::Left, E::Null)},
        {form(D::Turret, Direction::Top, G::Fragile0),
         full(G::Fragile0, P::Null, D::Turret, A::Null, Direction::Top, E::Null)},
        {form(D::Pillar, 4.0f), full(G::Standard, P::Null, D::Pillar, A::Null, N, E::Null, 4.0f)},
        {form(A::Slider, Direction::Right),
         full(G::Standard, P::Null, D::Null, A::Slider, Direction::Right, E::Null)},
        {form(Direction::Bottom), full(G::Standard, P::Null, D::Null, A::Null, Direction::Bottom, E::Null)},
        {form(Direction::Left, E::All),
         full(G::Standard, P::Null, D::Null, A::Null, Direction::Left, E::All)},
    };
    // The tile model's own set-up changes some attributes afterwards, so each
    // form is compared with the full form given the attributes it stands for.
    PoolRoots(2);
    // The cases have no names, so failures show this index; 0 is the form without extra arguments.
    int i = 0;
    for (const auto& c : cases) {
        // Both tiles of a case are in use together, which is why the pool holds two roots.
        const Ref<Tile> shortForm = c.shortForm();
        const Ref<Tile> fullForm = c.fullForm();
        ASSERT_TRUE(shortForm && fullForm) << i;
        EXPECT_EQ(shortForm->groundType, fullForm->groundType) << i;
        EXPECT_EQ(shortForm->pickupType, fullForm->pickupType) << i;
        EXPECT_EQ(shortForm->dangerType, fullForm->dangerType) << i;
        EXPECT_EQ(shortForm->animType, fullForm->animType) << i;
        EXPECT_EQ(shortForm->direction, fullForm->direction) << i;
        EXPECT_EQ(shortForm->edge, fullForm->edge) << i;
        EXPECT_EQ(shortForm->animValue, fullForm->animValue) << i;
        // Both roots go back after each case, so two are enough for the whole table.
        shortForm->ResetTile();
        fullForm->ResetTile();
        ++i;
    }
}

TEST_F(MakeAssetTest, CurrentTileIsTheWorkingCell) {
    EXPECT_FALSE(LevelConstructor::currentTile());
    const Ref<Tile> tile = LevelConstructor::MakeAsset(1, 0, 0, 1, 3, false, Tile::Type::Ground);
    LevelConstructor::currentSegment = game::SegmentGrid(2, 5);
    // The test puts the tile into the grid itself, since currentTile looks at the working cell and
    // not at the tile made last.
    LevelConstructor::currentSegment.At(1, 3) = tile;
    LevelConstructor::currentRow = 1;
    LevelConstructor::currentCol = 3;
    EXPECT_EQ(LevelConstructor::currentTile(), tile);
    // The grid has columns 0 to 4, so column 5 lies just past the end. The answer is an empty
    // reference, not a read outside the grid.
    LevelConstructor::currentCol = 5;
    EXPECT_FALSE(LevelConstructor::currentTile());
    // Grid, row and column are static, so they are put back to keep this test's tile from reaching
    // later ones.
    LevelConstructor::currentSegment = {};
    LevelConstructor::currentRow = LevelConstructor::currentCol = 0;
}
