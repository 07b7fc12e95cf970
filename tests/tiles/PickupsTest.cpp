// Pickup and bean configuration, the take rules, the collect animation or
// the score at once, the once-only score and a pickup that slid onto
// another cell.

#include <gtest/gtest.h>

#include <vector>

#include "BoardTilesFixture.h"
#include "TileFixture.h"
#include "state/QvGameStageKey.h"
#include "tests/support/Hooks.h"

namespace {

using test_tiles::BoardTilesTest;
using Kind = Tile::PickupType;
using A = Tile::AnimType;
using Name = game::PrefabName;
using State = game::shared::Ball::State;

// Configuration is tested on loose tiles from NewTile(), with no board built.
class TileConfigureTest : public tiles_test::TileFixture {};

TEST_F(TileConfigureTest, PickupKindsChooseAnimationCrownAndTemplate) {
    // One row for each pickup kind: the kind goes in, the other columns are what ConfigurePickup()
    // must leave on the tile.
    struct Case {
        Kind kind;
        A anim;
        bool crown;
        Name name;
        bool slider;
    };
    const Case cases[] = {
        {Kind::Big, A::Pickup, false, Name::PickupBig, false},
        {Kind::BigFloater, A::PickupFloater, false, Name::PickupBig, false},
        {Kind::BigSlider, A::PickupSlider, false, Name::PickupBig, true},
        {Kind::Star, A::Star, true, Name::pickupCrown, false},
        {Kind::StarFloater, A::StarFloater, true, Name::pickupCrown, false},
        {Kind::StarSlider, A::StarSlider, true, Name::pickupCrown, true},
        {Kind::AirBig, A::PickupAirBig, false, Name::PickupBig, false},
        {Kind::AirCrown, A::PickupAirBig, true, Name::pickupCrown, false},
        {Kind::Key_Test, A::Pickup_KEY_1111_Level93_TEST, false, Name::Pickup_KEY_1111_Level93, false},
    };
    for (const auto& c : cases) {
        // A new tile for each row, so a crown or slider flag from one kind cannot pass for the
        // result of the next.
        auto tile = NewTile();
        tile->pickupType = c.kind;
        // Set to true first, so that finding it false afterwards shows that the configuration
        // cleared it.
        tile->CanHaveMiniPickup = true;
        tile->ConfigurePickup();
        const auto label = game::EnumUtils::ToString(c.kind, false);
        EXPECT_TRUE(tile->HasPickup) << label;
        EXPECT_TRUE(tile->HasAddition) << label;
        EXPECT_FALSE(tile->CanHaveMiniPickup) << label;
        EXPECT_EQ(tile->animType, c.anim) << label;
        EXPECT_EQ(tile->IsCrown, c.crown) << label;
        EXPECT_EQ(tile->IsSlider, c.slider) << label;
        EXPECT_EQ(tile->AdditionPrefabID, game::PrefabID(game::PrefabType::Pickup, c.name, false)) << label;
    }
    EXPECT_TRUE(log.Contains("是吃的测试key"));
    EXPECT_TRUE(log.Contains("强制设置prefabName类型"));

    auto unknown = NewTile();
    unknown->pickupType = Kind::Null;
    // Set before the call on purpose. An unhandled kind is reported and keeps the plain Pickup
    // animation, but the template is still chosen by this flag, which gives the crown.
    unknown->IsCrown = true;
    unknown->ConfigurePickup();
    EXPECT_TRUE(
        log.Contains("TILE: ERROR: Encountered unhandled pickup type of Null in "
                     "Tile.ConfigurePickup()'s case statement.  Check logic"));
    EXPECT_EQ(unknown->animType, A::Pickup);
    EXPECT_EQ(unknown->AdditionPrefabID.prefabName, Name::pickupCrown);
}

TEST_F(TileConfigureTest, TileValuesOverrideAndSmallLevelsDropCrowns) {
    auto chest = NewTile();
    // The type value wins over the kind: Big alone would give the Pickup animation and the
    // PickupBig template, as in the table of the test above.
    chest->TypeVal = 978;
    chest->pickupType = Kind::Big;
    chest->ConfigurePickup();
    EXPECT_EQ(chest->animType, A::Enemy_977_Level81);
    EXPECT_EQ(chest->AdditionPrefabID.prefabName, Name::Enemy_977_Level81);
    EXPECT_TRUE(chest->HasAudio);
    auto slider = NewTile();
    slider->TypeVal = 266;
    slider->pickupType = Kind::StarSlider;
    slider->ConfigurePickup();
    EXPECT_TRUE(slider->IsStarJumpSlider);

    // Answers yes for any level, so WorldSmallNum alone decides below whether crowns are dropped.
    game::shared::GameManager::answers.HasSmallLevelSource = [](int) { return true; };
    game::shared::GameManager::WorldSmallNum = 2;
    auto crown = NewTile();
    crown->pickupType = Kind::Star;
    crown->ConfigurePickup();
    // Both flags must go together, or the tile would still claim an object for a pickup it no
    // longer has.
    EXPECT_FALSE(crown->HasPickup);
    EXPECT_FALSE(crown->HasAddition);
    auto gem = NewTile();
    gem->pickupType = Kind::Big;
    gem->ConfigurePickup();
    EXPECT_TRUE(gem->HasPickup);
    // The full world keeps its crowns.
    game::shared::GameManager::WorldSmallNum = -1;
    // The same tile is configured again: its kind is still Star, so the dropped crown comes back
    // once the small level is off.
    crown->ConfigurePickup();
    EXPECT_TRUE(crown->HasPickup);
}

TEST_F(TileConfigureTest, BeanRowsSetTheirTriggerObjectAndFlags) {
    // Each tile starts with a SuperJumper animation and the danger flag set, so a row that leaves
    // them alone can be told from one that changes them.
    auto bean = [&](int value) {
        auto tile = NewTile();
        tile->TypeVal = value;
        tile->animType = A::SuperJumper;
        tile->IsDangerous = true;
        tile->ConfigureBean();
        return tile;
    };
    auto small = bean(246);
    // This row keeps the animation the tile came with.
    EXPECT_EQ(small->animType, A::SuperJumper);
    EXPECT_EQ(small->AdditionPrefabID, game::PrefabID(game::PrefabType::Bean, Name::EnemySmallBean, false));
    EXPECT_TRUE(small->IsAdditionSwitchable);
    EXPECT_TRUE(small->HasAudio);
    EXPECT_FALSE(small->HasAltAudio);
    auto plate = bean(352);
    EXPECT_TRUE(plate->IsJump && plate->IsSuperJump);
    // The helper set this to true, so row 352 cleared it.
    EXPECT_FALSE(plate->IsDangerous);
    auto gift = bean(406);
    EXPECT_TRUE(gift->HasAudio && gift->HasAltAudio);
    auto empty = bean(366);
    // A bean row can also take away: 366 leaves no object and hides the ground.
    EXPECT_FALSE(empty->HasAddition);
    EXPECT_TRUE(empty->IsGeoHidden);
    auto stand = bean(353);
    EXPECT_EQ(stand->AdditionPrefabID.prefabType, game::PrefabType::Enemy);
    auto none = bean(998);
    // HasAddition does not promise a template: for 998 the flag is set while the prefab ID stays
    // at its default.
    EXPECT_TRUE(none->HasAddition);
    EXPECT_EQ(none->AdditionPrefabID, game::PrefabID());

    struct Themed {
        int theme;
        Name button;
    };
    for (const auto& [theme, button] : {Themed{79, Name::BeanLv57Button}, Themed{51, Name::BeanLv32Button},
                                        Themed{1, Name::BeanLv28Button}}) {
        // Must come before bean(), because the template is picked from the theme in use when the
        // tile is configured.
        UseThemes(theme, {});
        EXPECT_EQ(bean(367)->AdditionPrefabID.prefabName, button) << theme;
    }
    UseThemes(62, {});
    // Row 352 depends on the theme too, not just the button of 367.
    EXPECT_EQ(bean(352)->AdditionPrefabID.prefabName, Name::BeanLv44BouncePlate);
}

// A built board with a ball on it. Animation requests go to altered and scores to scored, so a
// test can tell a pickup that began its collect animation from one that was scored at once.
class PickupsTest : public BoardTilesTest {
protected:
    test::HookReset hookReset;
    std::vector<std::pair<IntTrio, A>> altered;
    std::vector<int> scored;
    engine::Ref<game::shared::Ball> ball;

    void SetUp() override {
        BoardTilesTest::SetUp();
        // The request is recorded and nothing is played, so no animation ever ends here; tests
        // call ScorePickup() themselves for that step.
        Tile::answers.AlterAnimationHandler = [this](IntTrio index, A anim) {
            altered.emplace_back(index, anim);
        };
        // Keeps the kind of score and ignores the second argument.
        game::shared::GameManager::answers.ApplyScoreForHandler = [this](int32_t kind, int) {
            scored.push_back(kind);
        };
        ball = tree.Add<game::shared::Ball>("Ball");
        ball->state = State::Rolling;
        game::shared::GameManager::theBall = ball;
        // Together with the Rolling state this is a ball that may take a ground pickup. The height
        // is z, and more negative is higher.
        game::shared::Ball::Position = {2.5f, 3.5f, -0.5f};
        // The stage keys belong to one shared instance, so a key taken in an earlier test has to
        // be cleared.
        game::QvGameStageKey::ResetForTests();
        Build();
    }
    void TearDown() override {
        // The ball pointer and the position are static and outlive the fixture, so they are
        // cleared before the base class takes down its own state.
        game::shared::GameManager::theBall = nullptr;
        game::shared::Ball::Position = {};
        BoardTilesTest::TearDown();
    }
    // The kind has to be set before ConfigurePickup(), which reads it. Tests that need another
    // tile type or a flag such as IsFragile set it on the returned tile.
    Tile& PickupAt(int row, int column, Kind kind) {
        Tile& tile = At(1, row, column);
        tile.pickupType = kind;
        tile.type = Tile::Type::Ground;
        tile.ConfigurePickup();
        return tile;
    }
};

TEST_F(PickupsTest, AGemStartsItsCollectAnimationAndScoresOnce) {
    Tile& gem = PickupAt(3, 2, Kind::Big);
    // False means not scored yet: the call asked for the collect animation and left the score to
    // ScorePickup().
    EXPECT_FALSE(gem.TryPickup(true, false, {}));
    EXPECT_FALSE(gem.TryPickup(true, false, {}));
    ASSERT_EQ(altered.size(), 2u);  // asked again on every frame
    EXPECT_EQ(altered[0], std::make_pair(gem.Index, A::PickupCollect));
    EXPECT_TRUE(scored.empty());
    gem.ScorePickup();
    // The second call must add nothing; the list below holds a single 0.
    gem.ScorePickup();
    EXPECT_EQ(scored, std::vector<int>{0});
    // Once scored, the answer turns to true and no further animation is requested, so altered
    // stays at two entries.
    EXPECT_TRUE(gem.TryPickup(true, false, {}));
    EXPECT_EQ(altered.size(), 2u);

    // A slider, or a pickup on a fragile tile, is scored at once.
    Tile& slider = PickupAt(4, 2, Kind::StarSlider);
    // True with no new entry in altered: the collect animation is skipped.
    EXPECT_TRUE(slider.TryPickup(true, false, {}));
    Tile& fragile = PickupAt(5, 2, Kind::Big);
    fragile.IsFragile = true;
    EXPECT_TRUE(fragile.TryPickup(true, false, {}));
    EXPECT_EQ(altered.size(), 2u);
    // Checked before the floater below, which does log this error.
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Unhandled Pickup case"), 0);

    // A floater on an air tile: taken while jumping, reported, scored.
    Tile& floater = PickupAt(6, 2, Kind::BigFloater);
    floater.type = Tile::Type::Air;
    EXPECT_FALSE(floater.TryPickup(true, false, {}));
    // The same tile refuses a rolling ball and accepts a jumping one. Its animation has no collect
    // counterpart, so the error is logged, yet the pickup still counts as taken.
    EXPECT_TRUE(floater.TryPickup(false, true, {}));
    EXPECT_TRUE(log.Contains("TILE: ERROR: Unhandled Pickup case for tile.AnimType of PickupFloater"));

    // A fallen tile gives nothing.
    Tile& fallen = PickupAt(7, 2, Kind::Big);
    fallen.IsFallen = true;
    // The ball's state and height would allow it; the fallen flag alone refuses.
    EXPECT_FALSE(fallen.TryPickup(true, false, {}));
}

TEST_F(PickupsTest, TheTakeRulesInOrder) {
    // Each row sets up the tile and the ball, then gives the two arguments of CanPickup() and its
    // expected answer. The arguments are separate from the ball's state, and some rows pass false
    // for both.
    struct Case {
        const char* what;
        Kind kind;
        Tile::Type type;
        bool secondFloor, triggerRandom;
        State state;
        // The ball's height. A plain pickup is taken at -0.5 but refused at -1.01, and a diamond
        // is taken at -0.9 but refused at -1.01. The rows for the second floor use -6.5 and -7.
        float z;
        bool rolling, jumping, takes;
    };
    const Case cases[] = {
        {"rolling on ground", Kind::Big, Tile::Type::Ground, false, false, State::Rolling, -0.5f, true, false,
         true},
        {"rolling on a jump", Kind::Big, Tile::Type::Jump, false, false, State::Rolling, -0.5f, true, false,
         true},
        {"rolling on air", Kind::Big, Tile::Type::Air, false, false, State::Rolling, -0.5f, true, false,
         false},
        {"air gem rolling", Kind::AirBig, Tile::Type::Ground, false, false, State::Rolling, -0.5f, true,
         false, false},
        {"air gem jumping high", Kind::AirCrown, Tile::Type::Ground, false, false, State::Jumping, -3, false,
         true, true},
        {"raised ball", Kind::Big, Tile::Type::Ground, false, false, State::Rolling, -1.01f, true, false,
         false},
        {"raised diamond", Kind::Big, Tile::Type::Ground, false, true, State::Rolling, -1.01f, true, false,
         false},
        {"diamond in the air", Kind::Big, Tile::Type::Air, false, true, State::Jumping, -0.9f, false, false,
         true},
        {"second floor rolling", Kind::Big, Tile::Type::Ground, true, false, State::SecondFloorRolling, -6.5f,
         false, false, true},
        {"second floor jumping", Kind::Big, Tile::Type::Ground, true, false, State::SecondFloorJumping, -7,
         false, true, false},
        {"not rolling on ground", Kind::Big, Tile::Type::Ground, false, false, State::Jumping, -0.5f, false,
         true, false},
    };
    for (const auto& c : cases) {
        // All rows share one cell, so each field the table varies is written anew before the
        // check. CanPickup() is used rather than TryPickup(), which could score the tile and spoil
        // the next row.
        Tile& tile = PickupAt(3, 1, c.kind);
        tile.type = c.type;
        tile.IsSecondFloor = c.secondFloor;
        tile.IsTriggerRandom = c.triggerRandom;
        ball->state = c.state;
        game::shared::Ball::Position.z = c.z;
        EXPECT_EQ(tile.CanPickup(c.rolling, c.jumping), c.takes) << c.what;
    }
}

TEST_F(PickupsTest, ASlidPickupIsScoredOnItsOwnCell) {
    Tile& gem = PickupAt(3, 0, Kind::Big);
    gem.IsJump = true;  // scored at once
    Tile& landing = At(1, 3, 2);
    landing.SetAsMoved({1, 0}, true);
    // Two slides of one column add up to (2, 0). The source is found by going back: column 2 - 2 =
    // 0, row 3 - 0 = 3, which is the gem's cell.
    landing.SetAsMoved({1, 0}, true);
    EXPECT_TRUE(landing.TryPickup(true, false, {}));
    // The score is kept on the source tile, not on the cell where the ball touched the pickup.
    EXPECT_TRUE(gem.IsScored);
    EXPECT_TRUE(landing.TryPickup(true, false, {}));
    // The second take reports true but adds no score, because the source tile is already marked.
    EXPECT_EQ(scored.size(), 1u);

    // A sum that points off the board: nothing, with a warning.
    Tile& lost = At(1, 5, 1);
    // Going back three columns from column 1 gives -2, which is no cell.
    lost.SetAsMoved({3, 0}, true);
    EXPECT_FALSE(lost.TryPickup(true, false, {}));
    EXPECT_TRUE(log.Contains("No tile at the source cell of the pickup"));
}

TEST_F(PickupsTest, TheKeySetsItsStageKeyAndTheDiamondHidesTheRandomObjectBeside) {
    Tile& key = PickupAt(3, 2, Kind::Key_Test);
    key.TryPickup(true, false, {});
    // The key is noted as soon as the pickup is touched: ScorePickup() was not called here.
    EXPECT_EQ(game::QvGameStageKey::Instance()->keys[0], 1);
    EXPECT_EQ(altered.back(), std::make_pair(key.Index, A::Pickup_KEY_1111_Level93_COLLIDER_TEST));

    Tile& right = At(1, 5, 3);
    Tile& left = At(1, 5, 1);
    right.TypeVal = 672;
    left.TypeVal = 673;
    auto rightAnim = Animated(right);
    auto leftAnim = Animated(left);
    // Both objects are switched on first, so a later false can come only from the diamond.
    rightAnim->gameObject()->SetActive(true);
    leftAnim->gameObject()->SetActive(true);
    Tile& diamond = PickupAt(5, 2, Kind::Big);
    // This flag makes the pickup a diamond. Of the two neighbours, the object at column 3 is then
    // hidden and the one at column 1 stays.
    diamond.IsTriggerRandom = true;
    diamond.TryPickup(true, false, {});
    EXPECT_FALSE(rightAnim->gameObject()->activeSelf());
    EXPECT_TRUE(leftAnim->gameObject()->activeSelf());
}

TEST_F(PickupsTest, TheScorePutsThePickupAsideOrPlaysTheChestClip) {
    int displays = 0;
    game::shared::GameManager::answers.DisplayDiaHandler = [&] { ++displays; };
    Tile& gem = PickupAt(3, 2, Kind::Big);
    gem.m_AdditionTransform = tree.Add("Addition")->transform();
    gem.IsAdditionDisplayed = true;
    gem.ScorePickup();
    EXPECT_FALSE(gem.IsAdditionDisplayed);
    // The object is moved under the buffer's parent rather than left on the tile, and is no longer
    // marked as displayed.
    EXPECT_EQ(gem.m_AdditionTransform->parent(), game::BufferManager::bufferedGeoParent);

    Tile& chest = At(1, 4, 2);
    // Set directly instead of through PickupAt(), so ScorePickup() is tested here on a tile that
    // was never configured.
    chest.TypeVal = 978;
    chest.pickupType = Kind::Big;
    auto clip = engine::MakeAsset<engine::AnimationClip>();
    clip->name = "Take 002";
    clip->length = 1;
    auto animation = Animated(chest);
    animation->gameObject()->SetActive(true);
    // The clip is found by the name it is added under, which must match the one the score plays.
    animation->AddClip(clip, "Take 002");
    chest.ScorePickup();
    EXPECT_TRUE(animation->IsPlaying("Take 002"));
    // Counted over both tiles: two scores, but one display.
    EXPECT_EQ(displays, 1);
    EXPECT_EQ(scored.size(), 2u);
}

}  // namespace
