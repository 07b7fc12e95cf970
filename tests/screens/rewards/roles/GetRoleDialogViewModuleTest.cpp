// The got-a-role dialog: the Halloween set's unlock count with the close
// button until every level is open, then the claim button, which grants and
// equips the pumpkin role and opens its reveal.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "ball/BallManager.h"
#include "persistence/EncodeConfig.h"
#include "screens/catalogue/LevelSetDataModule.h"
#include "screens/rewards/GetRoleDialogViewModule.h"
#include "screens/rewards/Install.h"
#include "screens/rewards/RoleFragCollectDataModule.h"
#include "state/PropUtil.h"
#include "state/UnlockDataModuleShared.h"
#include "tests/screens/rewards/roles/RolesFixture.h"
#include "tests/support/Hooks.h"

namespace {

using game::GetRoleDialogViewModule;
using Lock = game::shared::UnlockDataModule::eLockState;
constexpr auto kName = "GetRoleDialogViewModule";

// Runs the dialog against registered data modules, with each level's lock state answered from the
// unlocked set. A test fills that set with Unlock before it opens the view, then reads the widgets
// of the same dialog object that was registered.
class GetRoleDialogTest : public roles_test::RolesFixture {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        RolesFixture::SetUp();
        // The answer looks in unlocked at each call, so levels a test adds after SetUp still
        // count.
        game::shared::UnlockDataModule::answers.GetLockStateSource = [this](int level) {
            return unlocked.contains(level) ? Lock::UNLOCK : Lock::LOCK;
        };
        auto& modules = game::Singleton<game::DataModuleManager>::GetSingleton();
        data = std::make_shared<game::RoleFragCollectDataModule>();
        modules.RegisterDataModule(data);
        sets = std::make_shared<game::LevelSetDataModule>();
        modules.RegisterDataModule(sets);
        modules.RegisterDataModule(std::make_shared<game::BallManager>());
        game::InstallScreensRewards();
        views.RegisterViewModule(dialog);
    }
    void TearDown() override {
        // The claim test ends with the reveal still open, so the views are closed before the base
        // fixture is torn down.
        views.CloseAllView();
        RolesFixture::TearDown();
    }
    // Opens levels from the front of the set. A count beyond its size opens the whole set, and a
    // second call starts from the front again: 5 and then 8 leaves 8 open, not 13.
    void Unlock(size_t count) {
        const auto& halloween = sets->Set(game::LevelSetDataModule::ELevelSetName::HalloWeen);
        for (size_t i = 0; i < count && i < halloween.size(); ++i) unlocked.insert(halloween[i].level);
    }
    // A missing object reads as off, so an EXPECT_FALSE on it does not prove that the widget
    // exists.
    static bool On(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

    std::set<int> unlocked;
    std::shared_ptr<game::RoleFragCollectDataModule> data;
    std::shared_ptr<game::LevelSetDataModule> sets;
    std::shared_ptr<GetRoleDialogViewModule> dialog = std::make_shared<GetRoleDialogViewModule>();
};

TEST_F(GetRoleDialogTest, UntilTheWholeSetIsOpenOnlyTheCloseButtonShows) {
    Unlock(5);
    views.OpenView(kName);
    EXPECT_EQ(dialog->mLabelTitle->text(), "role13");
    EXPECT_EQ(dialog->mLabelSkill->text(), "d5%");
    EXPECT_EQ(dialog->mLabelSurplus->text(), "5 of 8");
    EXPECT_FALSE(On(dialog->mBtn_Confirm));
    EXPECT_TRUE(On(dialog->mBtn_Confirm_Not));
    EXPECT_EQ(dialog->mLabelClose->text(), "t30");
    dialog->OnClickClose();
    EXPECT_FALSE(views.IsOpened(kName));
    // Ball ids are the role type plus 99, so role 13 is ball 112. Closing must not grant it.
    EXPECT_FALSE(game::PropUtil::HasBall(112));

    // A role without a description shows none.
    views.OpenView(kName);
    dialog->SetName(503, -1, 5);
    EXPECT_EQ(dialog->mLabelSkill->text(), "");
}

TEST_F(GetRoleDialogTest, WithTheWholeSetOpenClaimingGrantsEquipsAndRevealsThePumpkin) {
    Unlock(8);
    test::EventLog changes({game::LocalMessageType::CC_CHANGE_BALL});
    views.OpenView(kName);
    EXPECT_EQ(dialog->mLabelSurplus->text(), "8 of 8");
    EXPECT_TRUE(On(dialog->mBtn_Confirm));
    EXPECT_FALSE(On(dialog->mBtn_Confirm_Not));
    EXPECT_EQ(dialog->mLabelBtn->text(), "t262");

    dialog->OnClickGetRole();
    EXPECT_TRUE(game::PropUtil::HasBall(112));
    // The event carries the role type, 13, not the ball id, 112. Comparing the whole list also
    // proves that it was raised once.
    EXPECT_EQ(changes.events, std::vector{Raised(game::LocalMessageType::CC_CHANGE_BALL, 13)});
    EXPECT_EQ(data->CenterType(), 13);
    EXPECT_EQ(Rows().back(), "orvanta_games_shopenter scenes=102&action=2&vipshow=0");
    EXPECT_TRUE(views.IsOpened("RedeemPresentViewModule"));
    EXPECT_FALSE(views.IsOpened(kName));
}

}  // namespace
