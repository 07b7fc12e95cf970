// The set-up of the level set pieces and the footprints that depend on the
// tile.

#include "SetupFixture.h"
#include "engine/media/Animation.h"
#include "engine/media/AnimationClip.h"
#include "engine/media/ParticleSystem.h"
#include "state/BallBaseShared.h"
#include "state/BallShared.h"

namespace test {
namespace {

// Each test dresses board tiles with an addition, runs TileSetup::CreateAnimator on them and reads
// back the tile, the addition's parts and the danger types of nearby cells. SetUpTile does both
// steps at once. Where a field such as TypeVal, IsSecondFloor or direction has to be in place
// first, the test calls Dressed, sets the field and then calls CreateAnimator itself.
class SetPieceSetupTest : public SetupFixture {
protected:
    // theBall is static and would outlive the test that set it, so it is cleared here before the
    // base fixture clears its own state.
    void TearDown() override {
        game::shared::GameManager::theBall = {};
        SetupFixture::TearDown();
    }
    // An addition with a clip component on its "part1", holding the clips.
    Ref ClipAddition(std::initializer_list<std::string_view> extraParts,
                     std::initializer_list<const char*> clips) {
        auto addition = Addition({"part1"});
        // The extra parts hang directly under the addition, beside "part1" and not below it.
        for (std::string_view part : extraParts)
            tree.Add(addition->gameObject()->name + "/" + std::string(part));
        auto animation = PartOf(addition, "part1")->AddComponent<engine::Animation>();
        // With no clips given, "part1" still carries an Animation component, just an empty one.
        for (const char* clip : clips) {
            auto made = engine::MakeAsset<engine::AnimationClip>();
            made->name = clip;
            made->length = 1;
            animation->AddClip(made, clip);
        }
        return addition;
    }
};

TEST_F(SetPieceSetupTest, ExtendingTilesStartTheirClipAndColourTheirParticlesByTheme) {
    struct Case {
        int theme;
        int key;
    };
    // The key is the entry of ExtendTileColor the particles must match: theme 51 shares the colour
    // under 50, theme 37 takes the one under -1, and theme 35 has its own.
    for (const Case& c : {Case{51, 50}, Case{37, -1}, Case{35, 35}}) {
        UseTheme(c.theme);
        auto addition = ClipAddition({"tx_shensuo1", "tx_shensuo2"}, {"0"});
        for (const char* part : {"tx_shensuo1", "tx_shensuo2"})
            PartOf(addition, part)->AddComponent<engine::ParticleSystem>();
        // Entered directly because Pool files every addition as TileX, while this entry carries
        // the extending tile's own prefab name.
        game::BufferManager::AddTilePool(
            addition, game::PrefabID(game::PrefabType::Enemy, game::PrefabName::EnemyExtendTile1));
        Tile& tile = SetUpTile({0, 2, 2}, AnimType::EnemyExtendTile, addition);
        // Asserted, not expected, since the next line dereferences it.
        ASSERT_TRUE(tile.newAnimTrasFromAnimation);
        EXPECT_TRUE(tile.newAnimTrasFromAnimation->IsPlaying("0"));
        ASSERT_EQ(tile.extendPartices.size(), 2u);
        for (const auto& part : tile.extendPartices) {
            EXPECT_FALSE(part->activeSelf());
            EXPECT_EQ(part->GetComponent<engine::ParticleSystem>()->startColor,
                      game::LevelDesigner::ExtendTileColor()[c.key])
                << c.theme;
        }
    }
}

TEST_F(SetPieceSetupTest, TurningTilesPlayTheirClipAtOnce) {
    // The wanted clip is added second, so playing it shows a choice by kind and not merely the
    // first clip.
    auto addition = ClipAddition({}, {"center_s", "left2_s"});
    Pool(addition);
    Tile& tile = SetUpTile({0, 2, 2}, AnimType::TurnTileLeft2, addition);
    EXPECT_TRUE(tile.newAnimTrasFromAnimation->IsPlaying("left2_s"));
    EXPECT_FALSE(tile.newAnimTrasFromAnimation->IsPlaying("center_s"));
}

TEST_F(SetPieceSetupTest, JumpBeanParticlesShowOnlyOnABallOfHighQuality) {
    using Quality = game::DeviceQualityChecker::Quality;
    auto ball = tree.Add<game::shared::Ball>("Ball");
    ball->m_ballBase = tree.Add<game::shared::BallBase>("Ball/Base");
    game::shared::GameManager::theBall = ball;
    for (Quality quality : {Quality::Low, Quality::High}) {
        // The quality is set on the ball's base before the tile is set up, as the set-up decides
        // there and then whether the particles show.
        ball->m_ballBase->m_quality = quality;
        // A new addition each round keeps the active state left by the previous quality out of the
        // check.
        auto addition = Addition({"state01/jiduan/lizi"});
        SetUpTile({0, 2, 2}, AnimType::BeanJump10Tile, addition);
        EXPECT_EQ(PartOf(addition, "state01/jiduan/lizi")->activeSelf(), quality == Quality::High);
    }
    // A bean without the particles is set up all the same.
    ball->m_ballBase->m_quality = Quality::Pour;
    Tile& back = SetUpTile({0, 3, 2}, AnimType::BeanBack6Tile, Addition());
    EXPECT_TRUE(back.IsAnimated);
    EXPECT_TRUE(Turned(back.AdditionTransform(), -90, 0, 0));
}

TEST_F(SetPieceSetupTest, TheFirePlaceBurnsBlueInTheme43AndRedElsewhere) {
    for (int theme : {43, 44}) {
        UseTheme(theme);
        auto addition = Addition({"state01/blue_fire", "state01/red_fire"});
        Tile& tile = SetUpTile({0, 2, 2}, AnimType::EnemyLv26FirePlace, addition);
        EXPECT_EQ(PartOf(addition, "state01/blue_fire")->activeSelf(), theme == 43);
        EXPECT_EQ(PartOf(addition, "state01/red_fire")->activeSelf(), theme != 43);
        EXPECT_TRUE(Turned(addition, 0, 180, 180));
        EXPECT_EQ(tile.dangerType, Danger::Danger);
        EXPECT_TRUE(tile.IsDangerous);
        // Both rounds use the same cell. Without this reset the mark from theme 43 would satisfy
        // the danger check for theme 44.
        tile.dangerType = Danger::Null;
    }
}

TEST_F(SetPieceSetupTest, TheYanjinrenIsMirroredOnlyOnItsOwnTileValue) {
    for (int typeVal : {645, 646}) {
        auto addition = ClipAddition({}, {});
        // A scale that neither case expects, so both results prove that the set-up wrote the
        // scale: 645 gives (-1, 1, 1) and 646 gives (1, 1, 1).
        addition->SetLocalScale({3, 3, 3});
        Pool(addition);
        Tile& tile = Dressed({0, 2, 2}, AnimType::Enemy_645_Level52_YanjinrenLeft, addition);
        // The kind is the same in both rounds; the tile value alone decides the mirroring, so it
        // must be set before CreateAnimator runs.
        tile.TypeVal = typeVal;
        game::TileSetup::CreateAnimator(tile);
        EXPECT_EQ(addition->localScale(),
                  typeVal == 645 ? engine::Vector3(-1, 1, 1) : engine::Vector3(1, 1, 1));
    }
}

TEST_F(SetPieceSetupTest, PoolPartsEndInTheTailsPose) {
    auto addition = Addition({"anim", "altAnim"});
    // Moved off the origin first, so that finding it at (0, 0, 0) afterwards shows the set-up put
    // it back.
    PartOf(addition, "anim")->transform()->SetLocalPosition({1, 1, 1});
    game::TilePool& entry = Pool(addition);
    Tile& clown = SetUpTile({0, 2, 2}, AnimType::BeanLv42ClownDown, addition);
    EXPECT_EQ(clown.AnimTransform, entry.AnimTransform);
    EXPECT_EQ(clown.AltAnimTransform, entry.AltAnimTransform);
    EXPECT_TRUE(At(entry.AnimTransform, 0, 0, 0));
    EXPECT_TRUE(Turned(entry.AnimTransform, 270, 0, 0));
}

TEST_F(SetPieceSetupTest, ParticlesOffRecipesSwitchTheirParticlesOffAndWriteTheirFootprint) {
    // Two parts with nearly the same name, both with an emitter: the one called "Particle" is
    // taken and switched off, while "particles" stays on.
    auto addition = ClipAddition({"Particle", "particles"}, {});
    auto shapeParticles = PartOf(addition, "Particle")->AddComponent<engine::ParticleEmitter>();
    PartOf(addition, "particles")->AddComponent<engine::ParticleEmitter>();
    Pool(addition);
    Tile& square = SetUpTile({0, 2, 1}, AnimType::Enemy_838_Level71_zhengfangxing, addition);
    EXPECT_EQ(square.AnimParticleSystem, shapeParticles);
    EXPECT_FALSE(shapeParticles->gameObject()->activeSelf());
    EXPECT_TRUE(PartOf(addition, "particles")->activeSelf());
    // The tile stands in column 1, so its footprint is its own cell and those one and three
    // columns further on; column 3 between them stays clear.
    for (int column : {1, 2, 4}) EXPECT_EQ(TileOf({0, 2, column}).dangerType, Danger::EnemyLv32LightLeft);
    EXPECT_EQ(TileOf({0, 2, 3}).dangerType, Danger::Null);

    // Without an entry the footprint is written all the same.
    SetUpTile({0, 4, 0}, AnimType::EnemyLv42Door, Addition());
    EXPECT_EQ(TileOf({0, 4, 2}).dangerType, Danger::EnemyLv32LightLeft);
}

TEST_F(SetPieceSetupTest, FootprintsByKindWithinASharedRecipe) {
    struct Case {
        AnimType kind;
        std::vector<IntTrio> marked;  // relative to the tile at (0, 1, 2)
    };
    const Case cases[] = {
        {AnimType::EnemyChrisCard_Tree, {}},
        {AnimType::EnemyChrisCard_Environmental, {{0, 0, 1}}},
        {AnimType::EnemyChrisCard_GingerbreadMan, {{0, 0, -2}, {0, 0, -1}, {0, 0, 1}}},
        {AnimType::EnemyGhostFormation2, {{0, 2, 0}, {0, 4, -1}, {0, 4, 1}, {0, 6, 0}}},
        {AnimType::EnemySkeleton1, {}},
    };
    for (const Case& c : cases) {
        // Clears the whole board, since marks left by the previous kind would be counted again
        // below.
        for (auto& tile : made) tile->dangerType = Danger::Null;
        SetUpTile({0, 1, 2}, c.kind);
        // The total together with the cell-by-cell check proves that exactly the listed cells are
        // marked. For the gingerbread man at column 2, the offsets -2, -1 and 1 give columns 0, 1
        // and 3 of row 1.
        int marked = 0;
        for (auto& tile : made) marked += tile->dangerType == Danger::Danger;
        EXPECT_EQ(marked, static_cast<int>(c.marked.size())) << static_cast<int>(c.kind);
        for (const IntTrio& d : c.marked)
            EXPECT_EQ(TileOf({0, 1 + d.y, 2 + d.z}).dangerType, Danger::Danger) << static_cast<int>(c.kind);
    }
}

TEST_F(SetPieceSetupTest, SecondFloorTilesWriteSecondFloorDangersOnly) {
    Tile& ground = SetUpTile({0, 3, 2}, AnimType::Enemy_612_Level50_star);
    EXPECT_EQ(ground.dangerType, Danger::EnemyLv32LightLeft);
    EXPECT_EQ(TileOf({0, 4, 3}).dangerType, Danger::Danger);
    EXPECT_EQ(TileOf({0, 4, 1}).dangerType, Danger::EnemyLv32LightLeft);
    EXPECT_FALSE(ground.secondDangerType);

    // Row 6 lies clear of the ground tile's cells in rows 3 and 4, so the Null checks below are
    // not upset by its marks.
    Tile& raised = Dressed({0, 6, 2}, AnimType::Enemy_612_Level50_star);
    raised.IsSecondFloor = true;
    game::TileSetup::CreateAnimator(raised);
    EXPECT_EQ(raised.dangerType, Danger::Null);
    EXPECT_EQ(raised.secondDangerType, SecondDanger::RollOnDeath);
    // The cell one row on at column 3 gets Danger on the ground floor, but here it gets the same
    // RollOnDeath as the others.
    for (IntTrio cell : {IntTrio(0, 6, 1), IntTrio(0, 7, 1), IntTrio(0, 7, 2), IntTrio(0, 7, 3)}) {
        EXPECT_EQ(TileOf(cell).secondDangerType, SecondDanger::RollOnDeath) << cell.ToString();
        EXPECT_EQ(TileOf(cell).dangerType, Danger::Null);
    }

    // A door in column 0 on the second floor: the cell at column -1 is skipped.
    Tile& door = Dressed({1, 2, 0}, AnimType::Enemy_657_Level52_Door1);
    door.IsSecondFloor = true;
    game::TileSetup::CreateAnimator(door);
    EXPECT_EQ(TileOf({1, 2, 1}).secondDangerType, SecondDanger::RollOnDeath);
    // The missing neighbour at column -1 must be passed over silently, without an error in the
    // log.
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(SetPieceSetupTest, TheGyroscopeMarksTheCellBehindAndTheSideItFaces) {
    struct Case {
        Direction direction;
        int sideColumn;  // -1: none
    };
    for (const Case& c : {Case{Direction::Top, -1}, Case{Direction::Right, 1}, Case{Direction::Left, 3}}) {
        // The three directions reuse one cell and its neighbours, so the side marked for Right
        // would otherwise still be set when Left is checked.
        for (auto& tile : made) tile->dangerType = Danger::Null;
        auto addition = Addition({"anim"});
        Tile& gyroscope = Dressed({0, 4, 2}, AnimType::EnemyLv25Gyroscope, addition);
        gyroscope.direction = c.direction;
        game::TileSetup::CreateAnimator(gyroscope);
        EXPECT_EQ(TileOf({0, 3, 2}).dangerType, Danger::Danger);
        // Both sides are checked each time: facing Top leaves columns 1 and 3 clear, Right marks
        // column 1 and Left marks column 3.
        for (int column : {1, 3})
            EXPECT_EQ(TileOf({0, 4, column}).dangerType,
                      column == c.sideColumn ? Danger::Danger : Danger::Null);
        // This addition was never entered in the pools' cache, so the part is found from the
        // addition itself.
        EXPECT_EQ(gyroscope.AnimTransform, PartOf(addition, "anim")->transform());
    }
}

}  // namespace
}  // namespace test
