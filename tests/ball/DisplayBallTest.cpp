// The role showcase: the registry's models, the body by quality, the float
// and the turn, and the screen component.

#include <gtest/gtest.h>

#include <cmath>

#include "ball/BallManager.h"
#include "ball/DisplayBall.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "persistence/EncodeConfig.h"
#include "tests/ball/BallTables.h"
#include "tests/support/Hooks.h"

namespace game {
namespace {

using engine::Vector3;
using Quality = DeviceQualityChecker::Quality;
using BallType = BallManager::BallType;

// The fixture has a showcase component with a group node to hold its models. Tests either call the
// registry directly, which returns a model they must start and destroy themselves, or go through
// ChangeBall.
class DisplayBallTest : public ::testing::Test {
protected:
    test::HookReset hookReset;
    engine::test::TreeBuilder tree;
    engine::Ref<DisplayBallMono> mono;

    void SetUp() override {
        // An empty store means no role is chosen until a test writes one.
        engine::PlayerPrefs::DeleteAll();
        mono = tree.Add<DisplayBallMono>("camera");
        mono->mGroup = tree.Add("camera/group")->transform();
    }
    void TearDown() override {
        DeviceQualityChecker::RefreshQuality();
        engine::TimeControl::Reset();
    }
    // A hidden body stays active and is moved far off along x, so its position has to be asked and
    // not its active flag.
    static bool Aside(const engine::Ref<engine::Transform>& node) {
        return node->position().x < FrameAnim::hideCheckDistance;
    }
};

TEST_F(DisplayBallTest, TheRegistryMakesTheRolesModelUnderTheGroupWithOnlyTheQualitysBody) {
    struct Case {
        Quality quality;
        bool quad, low, high;  // shown
    };
    for (const Case& c : {Case{Quality::Pour, true, false, false}, Case{Quality::Low, false, true, false},
                          Case{Quality::High, false, false, true}}) {
        // The returned pointer is the object that the component holds in mDisplayBall, so it must
        // not be used once that holds another model.
        DisplayBall* model = BallManager::CreateBall(BallType::FootBall, c.quality, *mono);
        ASSERT_TRUE(model);
        EXPECT_EQ(mono->mDisplayBall.get(), model);
        EXPECT_TRUE(dynamic_cast<DisplayFootball*>(model));
        EXPECT_EQ(model->mBallGameObj->transform()->parent(), mono->mGroup);
        // This is the spin in the football's table row; DefaultBall's row has 1.5.
        EXPECT_FLOAT_EQ(model->mRotateSpeed, 1);
        model->OnStart();
        EXPECT_EQ(!Aside(model->mGeoQuad), c.quad);
        EXPECT_EQ(!Aside(model->mGeoLowPoly), c.low);
        EXPECT_EQ(!Aside(model->mGeoHighPoly), c.high);
        // The model is destroyed before the next case so that the group does not collect them.
        model->DestroyBallObj();
    }
    // ChidouBall has a table row but no showcase model, and 40 is the sort number of a row, not a
    // role type. Both give null.
    EXPECT_FALSE(BallManager::CreateBall(BallType::ChidouBall, Quality::High, *mono));
    EXPECT_FALSE(BallManager::CreateBall(static_cast<BallType>(40), Quality::High, *mono));
    // The chosen role's model makes it the current role.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CURRENT_USER_BALL, "5");
    EXPECT_TRUE(dynamic_cast<DisplayEye*>(BallManager::CreateBall(Quality::High, *mono)));
    EXPECT_EQ(BallManager::m_currentBallType, BallType::EyeBall);
    // The current role is static and the fixture does not reset it, so the test puts it back.
    BallManager::m_currentBallType = BallType::DefaultBall;
}

TEST_F(DisplayBallTest, AModelFloatsAndTurnsAndTheDefaultBallOnlyFloats) {
    DeviceQualityChecker::SetQuality(Quality::High);
    mono->ChangeBall(BallType::FootBall);
    ASSERT_TRUE(mono->mDisplayBall);
    DisplayBall& football = *mono->mDisplayBall;
    const auto root = football.mBallGameObj->transform();
    EXPECT_EQ(root->localPosition(), Vector3(0, 0, 1.4f));
    engine::TimeControl::BeginFrame(0.25);
    football.OnUpdate();
    EXPECT_NEAR(root->localPosition().y, std::sin(0.25f * football.floatingSpeed) * 0.1f, 1e-5);
    EXPECT_FLOAT_EQ(root->localPosition().z, 1.4f);
    EXPECT_NEAR(football.Poly()->transform()->localEulerAngles().x, 12.5f, 1e-3);

    // This reference is kept to see the old object die: it turns false once ChangeBall has
    // destroyed it.
    const auto footballObject = football.mBallGameObj;
    mono->ChangeBall(BallType::DefaultBall);
    EXPECT_FALSE(footballObject);
    DisplayBall& plain = *mono->mDisplayBall;
    EXPECT_TRUE(Aside(plain.mGeoQuad));
    EXPECT_FALSE(plain.mFragmentsGroup->gameObject()->activeSelf());
    const auto before = plain.Poly()->transform()->localRotation();
    // The quarter-second frame is still current, so time has passed for this model too, and its
    // rotation stays the same in spite of the 1.5 in its row.
    plain.OnUpdate();
    EXPECT_EQ(plain.Poly()->transform()->localRotation(), before);
    // A role without a model leaves none.
    mono->ChangeBall(BallType::ChidouBall);
    EXPECT_FALSE(mono->mDisplayBall);
}

TEST_F(DisplayBallTest, TheComponentCentresTheListOnceAndScalesItWhileItMoves) {
    struct View : DisplayBallMono::IRoleCollectionView {
        int centred = 0, dragged = 0;
        bool moving = false;
        void CenterOn() override { ++centred; }
        bool IsScrollMove() override { return moving; }
        void OnDragMove() override { ++dragged; }
    } view;
    // The hook returns the address of a local, so it is valid only while this test runs.
    DisplayBallMono::ViewSource = [&view] { return &view; };
    tree.Frame();
    tree.Frame();
    // Two frames but one centring: the list is centred once, while the drag call is made on frames
    // where the list moves.
    EXPECT_EQ(view.centred, 1);
    EXPECT_EQ(view.dragged, 0);
    view.moving = true;
    tree.Frame();
    EXPECT_EQ(view.dragged, 1);
    // No quality is set in this test, so the expected number is worked out from whatever the
    // machine reports.
    EXPECT_EQ(mono->BallGeoNumber(), DeviceQualityChecker::QualityIsHigh()      ? 2
                                     : DeviceQualityChecker::QualityIsNotPour() ? 1
                                                                                : 0);
}

}  // namespace
}  // namespace game
