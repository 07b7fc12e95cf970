// The tile's display: its ground and addition from the pools with their
// materials, frame switches and sources, the hand-overs of grounds between
// the tiles of a row, and the failure report.

#include <optional>
#include <string>
#include <vector>

#include "DisplayFixture.h"
#include "engine/core/Quaternion.h"
#include "level/LevelDesigner.h"
#include "scene_helpers/FrameAnim.h"
#include "scene_helpers/QvFollowItem.h"
#include "tests/support/Hooks.h"
#include "track/SmartBoard.h"

using engine::LogSeverity;
using engine::Quaternion;
using engine::Vector3;
using game::Direction;
using game::PrefabID;

namespace {

using TileDisplayTest = tiles_test::DisplayFixture;
using Anim = game::Tile::AnimType;

// Compares by the angle between the rotations, in degrees. Comparing components would fail on
// rounding, and also on q and -q, which are the same rotation.
bool SameRotation(Quaternion a, Quaternion b) {
    return Quaternion::Angle(a, b) < 0.01f;
}

TEST_F(TileDisplayTest, TheGroundHangsUnderTheRootTurnedByItsRotations) {
    auto tile = NewTile(MaterialName::Fragile, 1);
    // The root is tilted first so that the identity rotation expected below must come from
    // Display.
    tile->transform()->SetLocalEulerAngles(Vector3(10, 0, 0));
    tile->Display();
    EXPECT_TRUE(tile->IsGeoDisplayed);
    EXPECT_EQ(tile->transform()->localRotation(), Quaternion::identity());
    auto ground = tile->GeoTransform();
    ASSERT_TRUE(ground);
    EXPECT_TRUE(ground->parent() == tile->transform());
    EXPECT_EQ(ground->localPosition(), Vector3::zero());
    // One rotation is a quarter turn of -90 degrees about z. The root is back at identity, so the
    // world rotation shows the ground's own turn.
    EXPECT_TRUE(SameRotation(ground->rotation(), Quaternion::Euler(0, 0, -90)));
    EXPECT_EQ(MaterialOf(ground), "Fragile");
    EXPECT_FALSE(tile->AdditionTransform());

    auto raised = NewTile();
    // A second-floor ground is shifted by -6 along z relative to its root, which itself stays
    // where it is.
    raised->IsSecondFloor = true;
    raised->Display();
    EXPECT_EQ(raised->GeoTransform()->localPosition(), Vector3(0, 0, -6));
}

TEST_F(TileDisplayTest, OnlyTheTrackMaterialsRecolourTheGround) {
    // "template" stands for a ground that kept the material it came with. FragileActive is among
    // these: Display does not apply it, whereas RecolorGround does.
    const std::pair<MaterialName, const char*> cases[] = {
        {MaterialName::General, "General"},
        {MaterialName::Fragile, "Fragile"},
        {MaterialName::Mover, "Mover"},
        {MaterialName::MoverAuto, "MoverAuto"},
        {MaterialName::FragileActive, "template"},
        {MaterialName::Enemy, "template"},
    };
    for (auto [material, expected] : cases) {
        auto tile = NewTile(material);
        tile->Display();
        EXPECT_EQ(MaterialOf(tile->GeoTransform()), expected) << Text(material);
    }
    // Mover would recolour the ground, as in the table above, so finding "template" now is the
    // effect of this switch.
    game::shared::GameManager::DisableMaterialSwitching = true;
    auto tile = NewTile(MaterialName::Mover);
    tile->Display();
    EXPECT_EQ(MaterialOf(tile->GeoTransform()), "template");
    EXPECT_EQ(log.Count(LogSeverity::Error), 0);
}

TEST_F(TileDisplayTest, ATileWithoutGroundHangsItsAdditionUnderTheRoot) {
    auto empty = NewTile();
    Add(*empty, PrefabType::Enemy, PrefabName::Riser);
    empty->CreateEmptyTile();
    // Asks for a ground switch on a tile without a ground. Display has to pass over it, since
    // there is no transform whose frames could be searched.
    empty->IsGroundSwitchable = true;
    empty->Display();
    EXPECT_FALSE(empty->GeoTransform());
    EXPECT_FALSE(empty->tileGroundSwitch);
    ASSERT_TRUE(empty->AdditionTransform());
    EXPECT_TRUE(empty->AdditionTransform()->parent() == empty->transform());
    EXPECT_EQ(empty->AdditionTransform()->position(), empty->transform()->position());

    // A hidden ground is not shown; the root's next use shows its ground.
    auto hidden = NewTile();
    hidden->IsGeoHidden = true;
    hidden->Display();
    EXPECT_FALSE(hidden->GeoTransform());
    ASSERT_TRUE(hidden->ResetTile());
    // ResetTile ends the former use, so the tile is marked as in use and given a ground again. The
    // test does not clear IsGeoHidden; the ground appearing below means that the reuse did.
    hidden->IsInUse = true;
    hidden->CreateTile(PrefabType::Ground, PrefabName::TileX, MaterialName::General, 0);
    hidden->Display();
    ASSERT_TRUE(hidden->GeoTransform());
    EXPECT_TRUE(hidden->GeoTransform()->parent() == hidden->transform());
}

TEST_F(TileDisplayTest, ADisplayFailureIsReportedWithItsStepAndTheRunsContext) {
    struct Case {
        const char* what;
        std::function<void(Tile&)> setUp;
        std::string message;
    };
    // The run's state in the fixture's starting condition, shared by all expected messages. It
    // follows directly after the step number.
    const std::string context =
        "==>BallKilled:False==>worldNum:1==> worldSmallLevel:-1==>percent:0==>ifBallKilled:False==>";
    // Each case breaks one thing, and the number after "Tile.Display==>" tells how far the display
    // had got: 0 at the root, 2 at the ground, 3 at the follow item, 5 at the addition and 8 at
    // the animation.
    const Case cases[] = {
        {"no root", [](Tile& t) { t.RootTransform = {}; }, "Tile.Display==>0" + context},
        {"no ground pool",
         [](Tile& t) { t.CreateTile(PrefabType::Ground, PrefabName::TileT, MaterialName::General, 0); },
         "Tile.Display==>2" + context + "==>BufferManager.GetGeoFromBuffer==>0==>prefabName:TileT"},
        {"no follow item", [](Tile&) { game::QvLogic::Instance()->FOLLOW_ITEM_LOGIC = true; },
         "Tile.Display==>3" + context},
        {"no addition of that kind", [](Tile& t) { Add(t, PrefabType::Pickup, PrefabName::Riser); },
         "Tile.Display==>5" + context + "no Pickup.Riser addition to place"},
        {"a failing animation set-up",
         [](Tile& t) {
             // The anim type is needed as well as the handler, because a tile that is not animated
             // never reaches the animation set-up. The text of the thrown error then ends the
             // expected message.
             t.animType = Anim::Slider;
             Tile::answers.CreateAnimatorHandler = [](Tile&) { throw std::runtime_error("no anim part"); };
         },
         "Tile.Display==>8" + context + "no anim part"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        // The follow switch and the handler outlive a case, so both are put back before the next
        // one; otherwise the fault of one case would also strike those after it.
        game::QvLogic::Instance()->FOLLOW_ITEM_LOGIC = false;
        test::RestoreDefault(Tile::answers, &Tile::Answers::CreateAnimatorHandler);
        auto tile = NewTile();
        Add(*tile, PrefabType::Enemy, PrefabName::Riser);
        c.setUp(*tile);
        const std::string raised = Raised(*tile);
        // rfind with position 0 can match only at the very start, so this is a prefix test and
        // whatever follows the expected text is left open.
        EXPECT_EQ(raised.rfind(c.message, 0), 0u) << raised;
        EXPECT_EQ(log.Count(LogSeverity::Error, "display = "), 1);
        EXPECT_EQ(log.Count(LogSeverity::Exception), 1);
        // Displayed for this use, whatever it found.
        EXPECT_TRUE(tile->IsGeoDisplayed);
        log.Clear();
        // The failed display still set IsGeoDisplayed, so a second Display returns with nothing
        // raised or logged. A broken tile thus reports once for each use.
        EXPECT_EQ(Raised(*tile), "");
        EXPECT_TRUE(log.entries().empty());
    }
    EXPECT_EQ(log.Count(LogSeverity::Error), 0);

    // The context: the ball's kill, the world and small level, the progress.
    game::shared::GameManager::debugBallKilled = true;
    game::shared::GameManager::SetWorldNum(7);
    game::shared::GameManager::WorldSmallNum = 2;
    // The progress is written as the fraction itself, so 0.25 appears as "percent:0.25" and is not
    // turned into 25.
    game::shared::FinishManager::answers.ProgressPercentSource = [] { return 0.25f; };
    auto tile = NewTile();
    tile->RootTransform = {};
    EXPECT_EQ(Raised(*tile).rfind("Tile.Display==>0==>BallKilled:True==>worldNum:7==> worldSmallLevel:2==>"
                                  "percent:0.25==>ifBallKilled:True==>",
                                  0),
              0u);
    // This tile has no addition, so the line names its ground, TileX. A tile with a Riser on it is
    // reported as "display = Riser".
    EXPECT_EQ(log.Count(LogSeverity::Error, "display = Riser"), 0);
    EXPECT_EQ(log.Count(LogSeverity::Error, "display = TileX"), 1);
}

TEST_F(TileDisplayTest, AMissingAdditionIsReportedBeforeTheDisplayFails) {
    auto tile = NewTile();
    // Riser can be placed as an enemy but not as a pickup, so the lookup comes back with no
    // transform. That is logged first, and then the display fails.
    Add(*tile, PrefabType::Pickup, PrefabName::Riser);
    EXPECT_FALSE(Raised(*tile).empty());
    EXPECT_EQ(log.Count(LogSeverity::Error,
                        "TILE: ERROR: Recieved null addition transform for Ground.TileX @ (0, 0), "
                        "with Addition PrefabID Pickup.Riser"),
              1);
    EXPECT_EQ(log.Count(LogSeverity::Error, "display = Riser"), 1);
}

TEST_F(TileDisplayTest, MovingGroundsHaveNoGroundSwitch) {
    auto plain = NewTile();
    plain->IsGroundSwitchable = true;
    plain->Display();
    ASSERT_TRUE(plain->tileGroundSwitch);
    EXPECT_EQ(plain->tileGroundSwitch->Length(), 2);
    // The first frame is the child named "state1", so index 0 goes with the number 1. With two
    // frames a single step reaches the last one.
    EXPECT_EQ(plain->tileGroundSwitch->entries()[0].transform->gameObject()->name, "state1");
    plain->SwitchGround();
    EXPECT_TRUE(plain->tileGroundSwitch->isLast());

    // Goes through the three flags by pointer to member, setting one on a fresh tile each time, so
    // each flag alone is shown to be enough.
    for (bool Tile::*kind : {&Tile::IsMover, &Tile::IsMoverAuto, &Tile::IsSlider}) {
        auto moving = NewTile();
        moving->IsGroundSwitchable = true;
        (*moving).*kind = true;
        moving->Display();
        // Display clears the request itself and does not merely skip the switch, so code that
        // reads the flag later sees a ground that cannot switch.
        EXPECT_FALSE(moving->IsGroundSwitchable);
        EXPECT_FALSE(moving->tileGroundSwitch);
        // Called with no switch present; it has to return quietly, since callers may not know that
        // Display dropped the switch.
        moving->SwitchGround();
    }
}

TEST_F(TileDisplayTest, AMobileTriggersArrowFacesItsDirection) {
    struct Case {
        float rotations;
        Direction direction;
        float worldZ;
    };
    // d = the direction's number x 0.5 quarter turns; the arrow ends at -90 d
    // in the world. A diagonal gives a half step.
    const Case cases[] = {
        {1, Direction::Left, -270},    {0, Direction::Top, 0},     {2, Direction::Bottom, -180},
        {0, Direction::TopRight, -45}, {3, Direction::Right, -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worldZ);
        auto tile = NewTile(MaterialName::General, c.rotations);
        Add(*tile, PrefabType::Arrow, PrefabName::ArrowMover);
        tile->IsMobileTrigger = true;
        tile->direction = c.direction;
        tile->AdditionOffset = 2;
        tile->Display();
        auto arrow = tile->AdditionTransform();
        ASSERT_TRUE(arrow);
        EXPECT_TRUE(arrow->parent() == tile->GeoTransform());
        // The world rotation is compared because the ground's own turn has to be cancelled out. In
        // the last row the ground stands at -270 and the arrow at -90, so the arrow is turned by
        // 180 relative to its ground.
        EXPECT_TRUE(SameRotation(arrow->rotation(), Quaternion::Euler(0, 0, c.worldZ)));
        // The offset of 2 runs along the world's x axis in all rows, although the grounds are
        // turned differently, so it does not turn with its parent.
        EXPECT_FLOAT_EQ(arrow->position().x, tile->transform()->position().x + 2);
        // The test never asked for this: Display makes the addition of a mobile trigger switchable
        // and builds its two-frame switch.
        EXPECT_TRUE(tile->IsAdditionSwitchable);
        ASSERT_TRUE(tile->tileAdditionSwitch);
        EXPECT_EQ(tile->tileAdditionSwitch->Length(), 2);
    }
}

TEST_F(TileDisplayTest, TheAdditionSwitchStepsAndTellsItsLastFrame) {
    auto tile = NewTile();
    Add(*tile, PrefabType::Enemy, PrefabName::Riser);
    // Without a switch nothing happens, with or without the alternate step.
    tile->SwitchAddition(true);
    // Without a switch the answer is false, the same as for a switch still on its first frame, so
    // it does not tell whether a switch exists.
    EXPECT_FALSE(tile->IsAdditionSwitched());
    tile->IsAdditionSwitchable = true;
    tile->Display();
    ASSERT_TRUE(tile->tileAdditionSwitch);
    EXPECT_FALSE(tile->IsAdditionSwitched());
    EXPECT_TRUE(tile->IsAdditionNotSwitched());
    auto& frames = tile->tileAdditionSwitch->entries();
    // The two frames get different angles, 30 and 60, so that a rotation copied from one to the
    // other can be recognised.
    frames[0].transform->SetLocalEulerAngles(Vector3(0, 0, 30));
    tile->SwitchAddition(false);
    EXPECT_TRUE(tile->IsAdditionSwitched());
    frames[1].transform->SetLocalEulerAngles(Vector3(0, 0, 60));
    // From the last frame the step wraps round to the first. The alternate step also gives frame 1
    // the rotation of frame 0, so its 60 degrees become 30.
    tile->SwitchAddition(true);
    EXPECT_FALSE(tile->IsAdditionSwitched());
    EXPECT_TRUE(SameRotation(frames[1].transform->localRotation(), Quaternion::Euler(0, 0, 30)));
}

TEST_F(TileDisplayTest, ShadowAndBasePartsTakeTheirColumnOfTheMaterialTable) {
    auto mover = NewTile(MaterialName::Mover);
    Add(*mover, PrefabType::Enemy, PrefabName::Riser);
    mover->HasAdditionShadow = true;
    mover->HasAdditionBase = true;
    mover->Display();
    auto addition = mover->AdditionTransform();
    EXPECT_EQ(MaterialOf(addition->Find("shadow")), "Mover");
    // This part lies one level deeper, under "anim", so shadow parts are recoloured below the
    // addition's direct children too.
    EXPECT_EQ(MaterialOf(addition->Find("anim/shadowB")), "Mover");
    // On the same Mover ground the base takes General and not Mover: the ground's material picks
    // the row, and the kind of part picks the column.
    EXPECT_EQ(MaterialOf(addition->Find("base")), "General");

    // FragileActive has no entry for shadows or bases. Both parts are reported and keep the
    // material they came with, and the display goes on without failing.
    auto active = NewTile(MaterialName::FragileActive);
    Add(*active, PrefabType::Enemy, PrefabName::Riser);
    active->HasAdditionShadow = true;
    active->HasAdditionBase = true;
    active->Display();
    EXPECT_EQ(
        log.Count(LogSeverity::Error,
                  "TILE: ERROR: Found unexpected addition shadow on ground material type FragileActive"),
        1);
    EXPECT_EQ(log.Count(LogSeverity::Error,
                        "TILE: ERROR: Found unexpected addition base on ground material type FragileActive"),
              1);
    EXPECT_EQ(MaterialOf(active->AdditionTransform()->Find("shadow")), "template");
    EXPECT_EQ(MaterialOf(active->AdditionTransform()->Find("base")), "template");
}

TEST_F(TileDisplayTest, TheBeamAndTheSoundSourcesAreFoundByName) {
    auto tile = NewTile();
    Add(*tile, PrefabType::Enemy, PrefabName::Riser);
    tile->IsBeamSwitchable = true;
    tile->HasAudio = true;
    tile->Display();
    EXPECT_EQ(log.Count(LogSeverity::Info, "!!!"), 1);
    ASSERT_TRUE(tile->tileBeamSwitch);
    EXPECT_EQ(tile->tileBeamSwitch->Length(), 2);
    EXPECT_EQ(tile->tileBeamSwitch->entries()[1].transform->gameObject()->name, "beam2");
    // Two beams make up the switch, so one step reaches the last. HideBeam is a state of its own,
    // separate from the steps.
    tile->SwitchBeam();
    EXPECT_TRUE(tile->tileBeamSwitch->isLast());
    tile->HideBeam();
    EXPECT_TRUE(tile->tileBeamSwitch->IsHidden());
    // "sound" in any case.
    ASSERT_TRUE(tile->AudioPlayer);
    // The source sits on a child named "Sound", while the messages and other objects write
    // "sound", so the search must ignore case.
    EXPECT_TRUE(tile->AudioPlayer->gameObject() == tile->AdditionTransform()->Find("Sound")->gameObject());

    // Missing sources are reported only while the sound-error switch is on.
    game::QvLog::LOG_SOUND_ERROR = true;
    auto lacking = NewTile();
    // This kind of addition has neither sound child. With both flags set, the main and the
    // alternate source get a report of their own, naming the child that was looked for.
    Add(*lacking, PrefabType::Arrow, PrefabName::ArrowMover);
    lacking->HasAudio = true;
    lacking->HasAltAudio = true;
    lacking->Display();
    EXPECT_FALSE(lacking->AudioPlayer);
    EXPECT_EQ(
        log.Count(LogSeverity::Error,
                  "TILE: ERROR: Attempt to find audio source on a tile which didn't have an audio "
                  "transform, specifically: Ground.TileX @ (0, 1) : ArrowMover(Clone)物体上缺少音效sound"),
        1);
    EXPECT_EQ(log.Count(LogSeverity::Error,
                        "TILE: ERROR: Attempt to find audio alternate source on a tile which didn't have an "
                        "audio transform, specifically: Ground.TileX @ (0, 1) : "
                        "ArrowMover(Clone)物体上缺少音效altSound"),
              1);
    // Here there is no addition at all to search, which is a different message from an addition
    // that lacks the child. The second number of the position grows with each NewTile, so this
    // third tile is at (0, 2).
    auto bare = NewTile();
    bare->HasAudio = true;
    bare->Display();
    EXPECT_EQ(log.Count(LogSeverity::Error,
                        "TILE: ERROR: Attempt to find audio source on empty Addition transform for: "
                        "Ground.TileX @ (0, 2)"),
              1);
}

TEST_F(TileDisplayTest, OnlyAnimatedTilesGetAnAngleAndTheAnimationSetUp) {
    std::vector<Tile*> setUp;
    // The handler only records the tiles it is given, so the list shows which tiles reach the
    // set-up and in what order.
    Tile::answers.CreateAnimatorHandler = [&](Tile& tile) { setUp.push_back(&tile); };
    auto still = NewTile();
    // Needing a rotation is not enough: this tile has no anim type, so it gets neither an angle
    // nor a set-up.
    still->IsNeedRotation = true;
    still->Display();
    EXPECT_FALSE(still->yAngle);
    EXPECT_TRUE(setUp.empty());

    // Rotation parents, one after the other: opposite signs.
    auto first = NewTile();
    auto second = NewTile();
    auto skipped = NewTile();
    for (auto& tile : {first, second, skipped}) {
        tile->animType = Anim::Rotation;
        tile->IsNeedRotation = true;
    }
    // Skipping applies to the set-up alone. The tile still takes an angle and so uses up a turn in
    // the change of sign.
    skipped->IsAnimSkipped = true;
    first->Display();
    second->Display();
    skipped->Display();
    // The sign flips from one displayed tile to the next, starting with minus: -30, 30, -30. The
    // angles thus depend on the order in which the tiles are displayed.
    EXPECT_EQ(first->yAngle, -30.0f);
    EXPECT_EQ(second->yAngle, 30.0f);
    EXPECT_EQ(skipped->yAngle, -30.0f);
    EXPECT_EQ(setUp, (std::vector<Tile*>{first.get(), second.get()}));
}

TEST_F(TileDisplayTest, WithoutAnAnimationSetUpTheTileIsShownUnanimated) {
    auto tile = NewTile();
    tile->animType = Anim::Slider;
    tile->Display();
    EXPECT_TRUE(tile->GeoTransform());
    EXPECT_EQ(log.Count(LogSeverity::Info, "CreateAnimator"), 1);
    auto another = NewTile();
    another->animType = Anim::Slider;
    another->Display();
    // The count is still one after a second tile, so the notice about the absent set-up is given
    // once and not for each tile.
    EXPECT_EQ(log.Count(LogSeverity::Info, "CreateAnimator"), 1);
}

TEST_F(TileDisplayTest, TheFollowItemTakesOverTheGround) {
    game::QvLogic::Instance()->FOLLOW_ITEM_LOGIC = true;
    // One rotation turns the ground by a quarter, so the marker's rotation below has to be copied;
    // an untouched marker would fail.
    auto tile = NewTile(MaterialName::General, 1);
    auto follow = tree.Add<game::QvFollowItem>("Track/Tile0");
    follow->moveNodeSrcPos = tree.Add("Track/Tile0/marker");
    // The node starts off its origin and tilted, so that the zero position and identity rotation
    // expected later show that Display reset it.
    follow->rotateNodeTilePos = tree.Add("Track/Tile0/pivot/rotateNodeTilePos",
                                         {.position = Vector3(0, 0, 3), .euler = Vector3(20, 0, 0)});
    tile->followItem = follow;
    tile->Display();
    auto ground = tile->GeoTransform();
    EXPECT_TRUE(follow->moveNodeSrc == ground);
    // Positions are compared in the world, because the marker and the ground hang under different
    // parents.
    EXPECT_EQ(follow->moveNodeSrcPos->transform()->position(), ground->position());
    EXPECT_TRUE(SameRotation(follow->moveNodeSrcPos->transform()->rotation(), ground->rotation()));
    EXPECT_EQ(follow->rotateNodeTilePos->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(follow->rotateNodeTilePos->transform()->localRotation(), Quaternion::identity());
    EXPECT_TRUE(follow->runUpdate);
}

TEST_F(TileDisplayTest, RecolouringIsForActiveFragileGroundsOnly) {
    auto tile = NewTile(MaterialName::Fragile);
    tile->Display();
    // Without IsGroundRecolorable the call does nothing and reports nothing.
    tile->RecolorGround();
    EXPECT_EQ(MaterialOf(tile->GeoTransform()), "Fragile");
    tile->IsGroundRecolorable = true;
    tile->RecolorGround();
    // The ground has the Fragile material, yet it counts as non-fragile: the IsFragile flag
    // decides, and the material is not looked at.
    EXPECT_EQ(log.Count(LogSeverity::Error,
                        "TILE: ERROR: Attempt to recolor non-fragile tile Ground.TileX @ (0, 0).  This "
                        "functionality has only been coded for fragile tiles, so recheck logic"),
              1);
    tile->IsFragile = true;
    tile->RecolorGround();
    EXPECT_EQ(MaterialOf(tile->GeoTransform()), "FragileActive");
}

// The hand-overs on the run's board: a row of one segment, columns 0 to 4:
// a slider parent and its child, a rotation child whose parent stands to its
// right, a plain tile and that parent.
class RowHandOverTest : public TileDisplayTest {
protected:
    test::HookReset hookReset;
    // Holds the tiles in column order, so row[c] is the tile at column c of the board's first row.
    std::vector<engine::Ref<Tile>> row;

    void SetUp() override {
        // The base set-up runs first, because NewTile below depends on that fixture.
        TileDisplayTest::SetUp();
        auto& world = game::LevelDesigner::CurrentWorldData();
        // The two flags are stored separately, so both have to be set to make the world a
        // consistent endless one.
        world.IsEndless = true;
        world.IsNotEndless = false;
        for (int column = 0; column < game::SmartBoard::Width; ++column) row.push_back(NewTile());
        // Gives all five an animation, since a tile without an anim type would take no angle.
        // Which tile is a slider or needs rotation is decided by the flags below; column 3 has
        // none and stays plain.
        for (auto& tile : row) tile->animType = Anim::Slider;
        row[0]->IsSlider = true;
        row[1]->IsSlider = true;
        row[1]->IsAnimChild = true;
        // The parent is named by its column in the same row, so 0 means row[0].
        row[1]->AnimParentTileNum = 0;
        row[2]->IsNeedRotation = true;
        row[2]->IsAnimChild = true;
        // The parent in column 4 is displayed after its child in column 2, so its ground does not
        // exist when the child is shown. The hand-over has to wait until the row is complete.
        row[2]->AnimParentTileNum = 4;
        row[4]->IsNeedRotation = true;
        game::SmartBoard::CreateSegmentSource = [this](int number, float, std::optional<game::SegmentType>) {
            game::SegmentData data;
            data.Segment = game::SegmentGrid(30, game::SmartBoard::Width);
            // Only the first row of segment 0 gets tiles. Other segments that the board asks for
            // stay empty, so no tile is placed twice.
            if (number == 0)
                for (int column = 0; column < game::SmartBoard::Width; ++column)
                    data.Segment.At(0, column) = row[static_cast<size_t>(column)];
            data.Number = number;
            return data;
        };
    }
    void TearDown() override {
        // The board holds on to this test's tiles, so it is replaced by an empty one before the
        // base fixture is taken down.
        game::SmartBoard::TileBoard = game::SmartBoard();
        game::LevelDesigner::DropTables();
        TileDisplayTest::TearDown();
    }
};

TEST_F(RowHandOverTest, ChildGroundsHangUnderTheirParentsGroundOnceTheRowIsShown) {
    // No tile is displayed by hand here: resetting the board fetches the segments from the source
    // above and shows the row.
    game::SmartBoard::TileBoard.Reset();
    for (auto& tile : row) ASSERT_TRUE(tile->GeoTransform());
    // The slider child during its own display, the rotation child after the
    // whole row.
    EXPECT_TRUE(row[1]->GeoTransform()->parent() == row[0]->GeoTransform());
    EXPECT_TRUE(row[2]->GeoTransform()->parent() == row[4]->GeoTransform());
    EXPECT_TRUE(row[3]->GeoTransform()->parent() == row[3]->transform());
    ASSERT_EQ(row[0]->childrenTileGeos.Length(), 1);
    // An entry pairs the child's index with its ground, so a parent knows which tile a ground came
    // from.
    EXPECT_EQ(row[0]->childrenTileGeos[0], Tile::IndexedTransform(row[1]->Index, row[1]->GeoTransform()));
    EXPECT_TRUE(row[0]->HasChildGeosDisplayed);
    ASSERT_EQ(row[4]->childrenTileGeos.Length(), 1);
    EXPECT_TRUE(row[4]->childrenTileGeos[0].Transform == row[2]->GeoTransform());
    EXPECT_FALSE(row[3]->HasChildGeosDisplayed);
    // The child keeps its own ground where it stands.
    EXPECT_EQ(row[2]->GeoTransform()->position(), row[2]->transform()->position());
    // The rotation parent takes an angle, its child none.
    EXPECT_TRUE(row[4]->yAngle);
    // The child's ground hangs under the parent's and turns with it, so an angle of its own would
    // add a second turn.
    EXPECT_FALSE(row[2]->yAngle);

    // Shown again, the row hands its rotation child over once more.
    game::BufferManager::TryAffectRow(0);
    EXPECT_EQ(row[4]->childrenTileGeos.Length(), 2);
    // The slider child is handed over inside its own Display, which does nothing for a tile
    // already shown, so this count stays at one. The rotation child is handed over by the row,
    // which appends it again.
    EXPECT_EQ(row[0]->childrenTileGeos.Length(), 1);
}

}  // namespace
