// The result welfare: its daily cap and the reset at the first launch of a
// day, the count-down to the button with its one image request, the amount
// and the way out with event 53.

#include <gtest/gtest.h>

#include "screen_registry/ViewsName.h"
#include "screens/rewards/ResultWelfareCountDown.h"
#include "screens/rewards/ResultWelfareDataModule.h"
#include "screens/rewards/ResultWelfareViewModule.h"
#include "state/PreRunScreens.h"
#include "tests/screens/rewards/RewardsFixture.h"
#include "tests/support/EventLog.h"

namespace {

using game::ResultWelfareDataModule;
using game::ResultWelfareViewModule;
using Key = game::EncodeConfig::Key;

class ResultWelfareTest : public test::RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        data = AddModule<ResultWelfareDataModule>();
        screen = AddScreen<ResultWelfareViewModule>();
    }
    bool Open() const { return IsOpen(game::ViewsName::ResultWelfareViewModule); }
    // An object that is not there counts as inactive, so a check for a hidden button also passes
    // while the button does not exist.
    static bool Active(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }

    std::shared_ptr<ResultWelfareDataModule> data;
    std::shared_ptr<ResultWelfareViewModule> screen;
};

TEST_F(ResultWelfareTest, TwoShowingsADayCountedUntilTheNextLaunch) {
    EXPECT_TRUE(game::shared::ResultWelfareDataModule::CanShowByNum());
    views.OpenView(game::ViewsName::ResultWelfareViewModule);
    views.CloseView(game::ViewsName::ResultWelfareViewModule);
    views.OpenView(game::ViewsName::ResultWelfareViewModule);
    views.CloseView(game::ViewsName::ResultWelfareViewModule);
    EXPECT_FALSE(data->CanShowByNum()) << "the third of the day";
    // The date changes but the module stays the same, which shows that CanShowByNum does not look
    // for a new day itself.
    FixNow(2026, 5, 11, 0, 30);
    EXPECT_FALSE(data->CanShowByNum()) << "past midnight in the same launch";
    // A newly registered module stands for the next launch. Setting it up finds the new date,
    // clears the count and stores the day.
    data = AddModule<ResultWelfareDataModule>();
    EXPECT_TRUE(data->CanShowByNum());
    EXPECT_EQ(Stored(Key::KEY_RESULT_WELFARE_DATE), "2026-05-11");
}

TEST_F(ResultWelfareTest, TheRemoteCapReplacesTwoWhenItIsANumber) {
    struct Case {
        const char* remote;
        int cap;
    } cases[] = {{"0", 0}, {"5", 5}, {"two", 2}};
    for (const Case& c : cases) {
        // The value must be in place before the module is made, because the cap is read at that
        // point; hence a new module for each case. 0 is a number and is kept as a cap of none,
        // while "two" falls back to 2.
        Remote("key_result_welfare_show_num", c.remote);
        EXPECT_EQ(AddModule<ResultWelfareDataModule>()->mShowNumPerDay, c.cap) << c.remote;
    }
}

TEST_F(ResultWelfareTest, TheCountDownEndsOnExactlyZeroAndTheButtonGrants) {
    std::vector<float> fractions;
    views.OpenView(game::ViewsName::ResultWelfareViewModule);
    ASSERT_TRUE(screen->mTime);
    // Takes the place of the screen's own delegate after opening and passes each fraction on to
    // Change, so the screen still follows the clock while the values are recorded.
    screen->mTime->changeProgressDelegate = [&](float fraction) {
        fractions.push_back(fraction);
        screen->Change(fraction);
    };
    Run(2.9);
    EXPECT_EQ(ImageRequests(), 0);
    // 2.9 + 0.2 = 3.1 s have run, just past the point where 2 of the 5 seconds are left. The later
    // check for a single request shows that the following frames do not ask again.
    Run(0.2);
    EXPECT_EQ(ImageRequests(), 1) << "with 2 s left";
    EXPECT_FALSE(Active(screen->mBtnGet));
    Run(2.5);
    EXPECT_EQ(ImageRequests(), 1);
    ASSERT_FALSE(fractions.empty());
    // Compared without a tolerance: a last step that stopped just above zero or ran below it would
    // fail here.
    EXPECT_EQ(fractions.back(), 0.0f);
    EXPECT_TRUE(Active(screen->mBtnGet));
    EXPECT_EQ(screen->mLabelNum->text(), "x5");

    // Made after the count-down, so the one event expected at the end comes from the tap or the
    // closing.
    test::EventLog events({game::LocalMessageType::CC_RESULT_WELFARE});
    // The image reported shown before the tap: the tap grants 10.
    data->ballAddNum = ResultWelfareDataModule::kBallsAfterImage;
    const int before = Balls();
    screen->OnBtnGetClick(screen->mBtnGet);
    EXPECT_EQ(Balls(), before + 10);
    // The screen stays for a while after the tap: it is still open at 2.0 s and gone by 3.5 s.
    Run(2.0);
    EXPECT_TRUE(Open());
    Run(1.5);
    EXPECT_FALSE(Open());
    EXPECT_EQ(events.events.size(), 1u);
    EXPECT_EQ(RowsOf("orvanta_games_ads"),
              (std::vector<std::string>{"scenes=55&action=1&source=0", "scenes=55&action=4&source=0"}));
}

}  // namespace
