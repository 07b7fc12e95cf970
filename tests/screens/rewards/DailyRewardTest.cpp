// The daily chest: when it is due, and the screen's ways to the balls (the
// chest alone, the video, an image advert doubling the content, leaving
// before opening, a video success after closing).

#include <gtest/gtest.h>

#include "screen_registry/ViewsName.h"
#include "screens/rewards/DailyRewardDataModule.h"
#include "screens/rewards/DailyRewardViewModule.h"
#include "tests/screens/rewards/RewardsFixture.h"

namespace {

using game::DailyRewardDataModule;
using game::DailyRewardViewModule;
using Key = game::EncodeConfig::Key;

// Runs the daily chest on the rewards fixture, whose clock stands at 2026-05-10 12:00:00 when the
// chest records its showing. Tests reach the screen through its own handlers and move time with
// Run, since the bar, the cross and the closing all wait for it.
class DailyRewardTest : public test::RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        // The data module is added before the screen that works with it.
        AddModule<DailyRewardDataModule>();
        screen = AddScreen<DailyRewardViewModule>();
    }
    // Opens the chest and lets the bar fill and the light grow.
    void OpenChest() {
        views.OpenView(game::ViewsName::DailyRewardViewModule);
        screen->OnClickGO(screen->mBtnGo);
        // Two and a half seconds carry the opening past its animations; the tests read the amount
        // and the buttons after that.
        Run(2.5);
    }
    // Gives an empty text while the label does not exist, so a check fails instead of following a
    // null pointer.
    std::string Amount() const { return screen->mLabelNum ? screen->mLabelNum->text() : ""; }
    static bool Active(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }

    std::shared_ptr<DailyRewardViewModule> screen;
};

// Today is 2026-05-10 at noon. A showing at 23:59:59 the day before is about twelve hours old and
// the chest is due again, so the date decides and not 24 hours passed. A stored date ahead of the
// clock holds it back, and a text that is no time counts as never shown.
TEST_F(DailyRewardTest, DueOncePerCalendarDayNeverForANewPlayerOrPremium) {
    struct Case {
        const char* what;
        const char* stored;  // nullptr: nothing stored
        bool newPlayer, premium, due;
    } cases[] = {
        {"never shown", nullptr, false, false, true},
        {"a new player", nullptr, true, false, false},
        {"yesterday 23:59", "2026-05-09 23:59:59", false, false, true},
        {"today 00:01", "2026-05-10 00:01:00", false, false, false},
        {"a later day (clock set back)", "2026-05-12 08:00:00", false, false, false},
        {"not a time", "yesterday", false, false, true},
        {"premium", "2026-05-01 10:00:00", false, true, false},
    };
    for (const Case& c : cases) {
        // Clears the time stored by the case before, so that a nullptr really means nothing
        // stored.
        engine::PlayerPrefs::DeleteAll();
        if (c.stored) game::EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_DAILY_REWARD_TIME, c.stored);
        // The date stored for this case, 1 May, would make the chest due; premium alone stops it.
        if (c.premium) game::PropUtil::addProp(game::PropUtil::ID_INFINITE, 1);
        newUser = c.newPlayer;
        EXPECT_EQ(DailyRewardDataModule::CanShow(), c.due) << c.what;
    }
}

TEST_F(DailyRewardTest, TheChestAloneGivesFourAndClosesLater) {
    const int before = Balls();
    OpenChest();
    EXPECT_EQ(Stored(Key::KEY_SHOW_DAILY_REWARD_TIME), "2026-05-10 12:00:00") << "recorded at opening";
    EXPECT_EQ(ImageRequests(), 1) << "once, while the bar fills";
    EXPECT_EQ(Amount(), "x4");
    EXPECT_FALSE(Active(screen->mBtnShowAd)) << "no video ready";
    ASSERT_TRUE(Active(screen->mLabelContinueObject));
    // The balls are paid at this tap and the screen stays for a while: still open after 4 seconds,
    // closed by 4.5.
    screen->OnClickContinue(screen->mLabelContinueObject);
    EXPECT_EQ(Balls(), before + 4);
    Run(4.0);
    EXPECT_TRUE(IsOpen(game::ViewsName::DailyRewardViewModule));
    Run(0.5);
    EXPECT_FALSE(IsOpen(game::ViewsName::DailyRewardViewModule));
    EXPECT_EQ(RowsOf("orvanta_games_activity1"),
              (std::vector<std::string>{"scenes=23&action=1&source=0", "scenes=23&action=3&source=0"}));
    EXPECT_EQ(RowsOf("orvanta_games_pops"),
              (std::vector<std::string>{"popstate=14&action=5&needs=0&level=0&minilevel=0"}));
}

// The tap pays the chest at once and the video's success adds twice as much. Without an image that
// is 4 + 8 = 12; with one the chest is 8 before the tap, so 8 + 16 = 24.
TEST_F(DailyRewardTest, TheVideoTriplesAndAnImageShownDoublesTheChest) {
    struct Case {
        bool image;
        int atTap, total;
        const char* label;
    } cases[] = {{false, 4, 12, "x12"}, {true, 8, 24, "x24"}};
    for (const Case& c : cases) {
        Video(false);
        OpenChest();
        // Comes before the tap, so the tap already pays the doubled 8.
        if (c.image) screen->Image_Call_Success(game::ADUtils::SCENE_DAILY_REWARD_IMAGE);
        ASSERT_TRUE(Active(screen->mBtnShowAd));
        const int before = Balls();
        screen->OnClickShowAd(screen->mBtnShowAd);
        EXPECT_EQ(Balls(), before + c.atTap) << c.label;
        Answer("29|success");
        EXPECT_EQ(Balls(), before + c.total) << c.label;
        EXPECT_EQ(Amount(), c.label);
        Run(4.5);
        EXPECT_FALSE(IsOpen(game::ViewsName::DailyRewardViewModule)) << c.label;
    }
}

// The time is recorded at opening, so leaving without the chest uses up the day. In the second
// part the 4 balls of the tap stay, but the 8 a success would add are not paid once the screen is
// closed.
TEST_F(DailyRewardTest, LeavingOrALateSuccessGivesNothing) {
    const int before = Balls();
    views.OpenView(game::ViewsName::DailyRewardViewModule);
    screen->OnClickClose(screen->mLabelOutObject);
    EXPECT_FALSE(IsOpen(game::ViewsName::DailyRewardViewModule));
    EXPECT_EQ(Balls(), before);
    EXPECT_FALSE(DailyRewardDataModule::CanShow()) << "the showing counts";

    Video(false);
    OpenChest();
    screen->OnClickShowAd(screen->mBtnShowAd);
    // The video gives no result here, and after this wait the cross lets the player out.
    Run(4.5);
    ASSERT_TRUE(Active(screen->mClose)) << "the cross once no result came";
    screen->OnClickClose(screen->mClose);
    const int afterTap = Balls();
    EXPECT_EQ(afterTap, before + 4);
    Answer("29|success");
    EXPECT_EQ(Balls(), afterTap);
}

}  // namespace
