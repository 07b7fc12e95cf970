/*
 * Pins down the scenery beside the track: a ring of 31 slots that MidgroundManager fills by random
 * draws, recycles as the camera moves on and hands back to pools. SetUp resets the static
 * managers, then sets the device, templates and pools a test's Initialize relies on. Most tests
 * then feed camera positions to UpdateMidground and read the manager's static state through Slot,
 * Front and Y. That state outlives a test, so TearDown resets it too. Two tests call a theme's
 * Draw directly, with scripted or seeded random numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/TreeBuilder.h"
#include "engine/media/Camera.h"
#include "engine/media/Graphics.h"
#include "numeric/EnumUtils.h"
#include "numeric/Randomizer.h"
#include "scenery/MidgroundManager.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "state/GameManagerShared.h"
#include "tests/numeric/ScriptedRandom.h"
#include "tests/support/LogGate.h"
#include "track/BufferManager.h"
#include "track/GeoBuffer.h"

namespace {

// A device that draws, as the desktop's does: the blocks' rise only shows
// there.
class MidgroundDrawingDevice : public engine::NullRenderDevice {
public:
    bool drawsRenderers() const override { return true; }
};

using game::MidgroundManager;
using game::PrefabName;
using game::PrefabType;
using Quality = game::DeviceQualityChecker::Quality;

// The scenery over pools of code-made templates, one pool per scenery
// object, a main camera at the start of the track and a device that draws.
class Midground : public ::testing::Test {
protected:
    test::OpenLog log;
    engine::test::TreeBuilder tree;
    engine::Ref<engine::Camera> camera;

    void SetUp() override {
        game::BufferManager::ResetForTests();
        MidgroundManager::ResetForTests();
        game::Randomizer::ResetForTests();
        game::DeviceQualityChecker::SetQuality(Quality::High);
        engine::Graphics::SetDevice(std::make_unique<MidgroundDrawingDevice>());
        game::BufferManager::Prefabs = std::make_unique<game::BufferManager::TemplateSet>();
        tree.Add("Masters", {.active = false});
        // The loop steps through the enum by number, so it depends on Block1 to midground16 having
        // consecutive values; midground19 lies outside that run and is added by hand.
        for (int name = static_cast<int>(PrefabName::Block1);
             name <= static_cast<int>(PrefabName::midground16); ++name)
            Pool(static_cast<PrefabName>(name));
        Pool(PrefabName::midground19);
        camera = tree.Add<engine::Camera>("Main Camera");
        camera->gameObject()->tag = "MainCamera";
    }
    void TearDown() override {
        engine::Graphics::SetDevice(nullptr);
        game::shared::GameManager::thisScript = {};
        MidgroundManager::ResetForTests();
        game::BufferManager::ResetForTests();
        // A scripted source is a local of its test and already destroyed here, so the pointer must
        // be dropped before anything draws again.
        game::Randomizer::SetSource(nullptr);
        game::Randomizer::ResetForTests();
        game::DeviceQualityChecker::RefreshQuality();
    }

    void Pool(PrefabName name) {
        auto object = tree.Add("Masters/" + game::EnumUtils::ToString(name, false));
        (*game::BufferManager::Prefabs)[PrefabType::Midground][name] = object;
        game::BufferManager::geoBuffers().add(name, std::make_shared<game::BufferManager::GeoBuffer>(
                                                        game::PrefabID(PrefabType::Midground, name), 40));
    }

    static MidgroundManager::Block& Slot(int slot) {
        return MidgroundManager::blocks[static_cast<size_t>(slot)];
    }
    static int Front() { return MidgroundManager::currentBlock.Value(); }
    // The row a slot is assigned to. It stays put while the block itself rises or sinks, so the
    // transform can be compared with it.
    static float Y(int slot) { return Slot(slot).defaultPosition.y; }
};

TEST_F(Midground, TheRingHoldsThirtyOneRowsFromThreeBehind) {
    // The camera's y of 4.25 ends up in lastPosition but does not shift the rows: they still run
    // from -3 to 27, which makes 28 the next free one.
    camera->transform()->SetPosition({2.5f, 4.25f, -3});
    MidgroundManager::Initialize(2);  // every row has a block
    ASSERT_TRUE(MidgroundManager::isInitialized);
    ASSERT_EQ(MidgroundManager::blocks.size(), 31u);
    for (int slot = 0; slot < 31; ++slot) EXPECT_EQ(Y(slot), static_cast<float>(slot - 3)) << slot;
    EXPECT_EQ(MidgroundManager::blocksEnd, 28.0f);
    EXPECT_EQ(Front(), 30);
    EXPECT_EQ(MidgroundManager::tilesUntilBlockChange, 1);
    EXPECT_EQ(MidgroundManager::lastPosition, 4.25f);

    MidgroundManager::Initialize(2, 40.5f);
    EXPECT_EQ(Y(0), 37.5f) << "a checkpoint rebuild shifts every row";
    // There are 116 themes, 0 to 115, so 120 becomes 120 - 116 = 4. StartGeneratingFor does warn
    // about such a number.
    MidgroundManager::ConfigureMidground(120);
    EXPECT_EQ(MidgroundManager::currentWorldNum->Value(), 4) << "wrapped without a warning";
    EXPECT_EQ(log.Warnings(), 0);
}

TEST_F(Midground, ThePoorestQualityBuildsNothing) {
    game::DeviceQualityChecker::SetQuality(Quality::Pour);
    MidgroundManager::Initialize(0);
    EXPECT_FALSE(MidgroundManager::isInitialized);
    EXPECT_TRUE(MidgroundManager::blocks.empty());
    MidgroundManager::UpdateMidground(5);
    MidgroundManager::StartGeneratingFor(3);
    EXPECT_EQ(log.Warnings(), 0);
}

// Three draws for a block (object, row, offset), two for an empty row; the
// order is part of the seeded track.
TEST_F(Midground, EachBlockDrawsItsObjectRowAndOffsetInOrder) {
    numeric_test::ScriptedSource source;
    game::Randomizer::SetSource(&source);
    const auto& theme3 = MidgroundManager::blockData()[3];  // Block4L/R, 0..10, blank 12
    struct Case {
        float objectDraw, rowDraw, offsetDraw;
        PrefabName prefab;
        bool hasBlock;
        float side, offset;
    };
    // The rows fit a draw scaled to 13.4, the 12 blanks plus 1.4, and cut to a whole number: 0.05
    // gives 0.67, row 0; 0.1 gives 1.34, row 1; 0.5 gives 6.7, row 6. Rows 0 and 1 hold a block.
    // The offset is the draw times 10, signed by the side, so 0.25 on the -x side is -2.5.
    const Case cases[] = {
        {0.1f, 0.05f, 0.5f, PrefabName::Block4L, true, 1, 5},       // row 0: the +x side
        {0.9f, 0.1f, 0.25f, PrefabName::Block4R, true, -1, -2.5f},  // row 1: the -x side
        {0.1f, 0.5f, 0.9f, PrefabName::Block4L, false, 0, 0},       // row 6: empty, no third draw
    };
    for (const Case& c : cases) {
        source.script = {c.objectDraw, c.rowDraw, c.offsetDraw};
        source.draws = 0;
        // Draw has to write all four outputs even for an empty row: they start out uninitialised
        // and are compared below whatever the outcome.
        PrefabName prefab;
        bool hasBlock;
        float offset, side;
        theme3.Draw(prefab, hasBlock, offset, side);
        EXPECT_EQ(prefab, c.prefab);
        EXPECT_EQ(hasBlock, c.hasBlock);
        EXPECT_EQ(side, c.side);
        EXPECT_FLOAT_EQ(offset, c.offset);
        EXPECT_EQ(source.draws, c.hasBlock ? 3 : 2);
    }
}

TEST_F(Midground, BlankChancesSetHowOftenARowIsEmpty) {
    game::Randomizer::SeedRandom(35);
    auto share = [](int theme, float& plusSide) {
        const auto& data = MidgroundManager::blockData()[static_cast<size_t>(theme)];
        int blocks = 0, plus = 0;
        for (int i = 0; i < 4000; ++i) {
            PrefabName prefab;
            bool hasBlock;
            float offset, side;
            data.Draw(prefab, hasBlock, offset, side);
            blocks += hasBlock;
            // An empty row has side 0, so this counts blocks only, and the ratio below is a share
            // of the blocks, not of the rows.
            plus += side > 0;
        }
        plusSide = static_cast<float>(plus) / static_cast<float>(blocks);
        return static_cast<float>(blocks) / 4000.0f;
    };
    float plusSide = 0;
    EXPECT_EQ(share(2, plusSide), 1.0f) << "blank chances 0: never empty";
    // With no blanks the range is 1.4 wide: row 0 takes 1 of it and row 1 just 0.4, hence 0.714 on
    // the +x side. With 12 blanks both rows are a full 1 wide, so the sides come out even.
    EXPECT_NEAR(plusSide, 1 / 1.4f, 0.03f);
    EXPECT_NEAR(share(3, plusSide), 2 / 13.4f, 0.02f);
    EXPECT_NEAR(plusSide, 0.5f, 0.05f);
}

TEST_F(Midground, OneSlotIsRecycledPerFrameAtMost) {
    MidgroundManager::Initialize(2);
    MidgroundManager::UpdateMidground(0.5f);
    EXPECT_EQ(Front(), 30) << "within the first row";
    // The front wraps from slot 30 to slot 0, which takes row 28, the old blocksEnd; blocksEnd
    // then moves on by one row although the camera passed two.
    MidgroundManager::UpdateMidground(2.5f);  // two rows at once
    EXPECT_EQ(Front(), 0);
    EXPECT_EQ(Y(0), 28.0f) << "the slot furthest behind comes in front";
    EXPECT_EQ(MidgroundManager::lastBlock, 30);
    EXPECT_EQ(MidgroundManager::blocksEnd, 29.0f);
    MidgroundManager::UpdateMidground(1.5f);  // backwards
    EXPECT_EQ(Front(), 0);
    MidgroundManager::UpdateMidground(2.75f);
    EXPECT_EQ(Front(), 1) << "the missed row is not made up";
    EXPECT_EQ(Y(1), 29.0f);
}

// The rise of the i-th block back from the front is i / 31 plus the
// camera's fraction of a row over 31, eased out.
TEST_F(Midground, BlocksRiseAsTheCameraComesNear) {
    MidgroundManager::Initialize(2);  // every row has a block
    const auto& data = MidgroundManager::blockData()[2];
    // A greater z is deeper. For back 15 the rise is 15.5 / 31 = 0.5, eased to 1 - 0.5 * 0.5 =
    // 0.75 of RiseHeight; the front block has risen about 3 percent, the rearmost nearly all the
    // way.
    auto depthFor = [&](float rise) {
        const float up = 1 - (1 - std::min(rise, 1.0f)) * (1 - std::min(rise, 1.0f));
        return data.StartingHeight - up * data.RiseHeight;
    };
    MidgroundManager::UpdateMidground(0.5f);
    for (int back : {0, 1, 15, 30}) {
        const int slot = (30 - back + 31) % 31;
        ASSERT_TRUE(Slot(slot).HasTransform);
        EXPECT_NEAR(Slot(slot).transform->position().z, depthFor((back + 0.5f) / 31), 1e-4f) << back;
        EXPECT_EQ(Slot(slot).transform->position().y, Y(slot));
    }
    // Only the upper end of the rise is clamped: -0.5 / 31 eases to about -0.03, which adds to
    // StartingHeight instead of taking from it.
    MidgroundManager::UpdateMidground(-0.5f);
    EXPECT_GT(Slot(30).transform->position().z, data.StartingHeight) << "a negative rise sits deeper";
}

TEST_F(Midground, ANewThemeLowersTheStandingBlocksOnce) {
    MidgroundManager::Initialize(2);
    MidgroundManager::StartGeneratingFor(116);
    EXPECT_EQ(log.Warnings("a value of 116 - outside of value range 0 to 115.  Indexing back within range"),
              1);
    EXPECT_EQ(MidgroundManager::currentWorldNum->Value(), 0);
    ASSERT_TRUE(Slot(5).isLowering);
    EXPECT_EQ(Slot(5).loweringTimer, 2.0f);
    tree.Frame();
    MidgroundManager::UpdateMidground(0.5f);
    // Taken after a frame has run, so a restart, which would set the timer back to 2, shows as a
    // difference.
    const float timer = Slot(5).loweringTimer;
    MidgroundManager::StartGeneratingFor(-1);
    EXPECT_EQ(MidgroundManager::currentWorldNum->Value(), 115);
    EXPECT_EQ(Slot(5).loweringTimer, timer) << "a lowering block is not restarted";

    for (int frame = 0; frame < 130; ++frame) {
        tree.Frame();
        MidgroundManager::UpdateMidground(0.5f);
    }
    ASSERT_TRUE(Slot(5).isLowered);
    const auto rest = Slot(5).transform->position();
    EXPECT_FLOAT_EQ(rest.y, Y(5) - 10);
    EXPECT_FLOAT_EQ(rest.z, MidgroundManager::blockData()[2].StartingHeight + 15);
    // 0.75 is still in the first row, but it changes the camera's fraction, so a block still
    // rising would move.
    MidgroundManager::UpdateMidground(0.75f);
    EXPECT_EQ(Slot(5).transform->position(), rest) << "a lowered block is no longer moved";
}

TEST_F(Midground, ClearingHandsTheBlocksBackOnceAndKeepsTheLastSlot) {
    MidgroundManager::Initialize(2);
    MidgroundManager::UpdateMidground(1.5f);
    ASSERT_EQ(MidgroundManager::lastBlock, 30);
    auto pool = game::BufferManager::geoBuffers().at(PrefabName::Block3L);
    const int activeBefore = pool->TotalActive;
    MidgroundManager::TryClear();
    EXPECT_FALSE(MidgroundManager::isInitialized);
    EXPECT_LT(pool->TotalActive, activeBefore);
    const int activeAfter = pool->TotalActive;
    // A second clear must find nothing left to return; handing the same blocks back twice would
    // change TotalActive again.
    MidgroundManager::TryClear();
    EXPECT_EQ(pool->TotalActive, activeAfter);
    MidgroundManager::UpdateMidground(9);
    EXPECT_EQ(MidgroundManager::lastBlock, 30) << "survives the clear";
    MidgroundManager::SwitchTo(5, 0);
    EXPECT_FALSE(MidgroundManager::isInitialized) << "nothing to switch while cleared";
}

// In a run the scene's camera is the main one, whatever camera the menu
// left tagged behind it: the first frame of the run recycles from there.
TEST_F(Midground, ARunCountsRowsFromItsOwnCamera) {
    camera->transform()->SetPosition({0, 40, 0});
    auto manager = tree.Add<game::shared::GameManager>("GameManager");
    manager->m_mainCamera = tree.Add<engine::Camera>("GameManager/Run Camera");
    manager->m_mainCamera->transform()->SetPosition({2.5f, -1.5f, -2});
    // Set before Initialize, which takes its starting position from the main camera. Counted from
    // the tagged camera's 40, the update to 0.25 would be a step backwards and recycle nothing.
    game::shared::GameManager::thisScript = manager;
    MidgroundManager::Initialize(2);
    EXPECT_EQ(MidgroundManager::lastPosition, -1.5f);
    MidgroundManager::UpdateMidground(0.25f);
    EXPECT_EQ(Front(), 0) << "two rows on from the run's camera: one slot recycled";
}

// Headless nothing is drawn: the blocks are recycled (their draws shape the
// run's later ones) but not moved.
TEST_F(Midground, WithoutDrawingTheBlocksRecycleButStayHidden) {
    engine::Graphics::SetDevice(nullptr);
    MidgroundManager::Initialize(2);
    // Slot 5 is not the one recycled below, so a change of its position could only come from the
    // rise.
    const auto hidden = Slot(5).transform->position();
    MidgroundManager::UpdateMidground(1.5f);
    EXPECT_EQ(Front(), 0);
    EXPECT_EQ(Slot(5).transform->position(), hidden);
}

}  // namespace
