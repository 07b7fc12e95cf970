/*
 * Checks the other entries on the home page: the rank reward with its countdown, the tower that
 * shakes, the sale button and the promotion button. Each test sets the answers of the data
 * modules, calls the logo view's refresh method for that entry and then reads visibility, captions
 * or running coroutines. Countdown and shake each have a coroutine slot of their own, and a
 * refresh must start it once and stop it when its reason is gone. Taps are checked through report
 * rows, events or the tab they open.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/ui/Button.h"
#include "framework/CoroutineManager.h"
#include "persistence/EncodeConfig.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/LogoView.h"

namespace {

using M = game::LocalMessageType;
using TabNames = game::LogoView::TabNames;
using Slot = game::CoroutineManagerType;
using game::CoroutineManager;
using game::TimeSpan;

// Opens the menu first and keeps a plain pointer to its logo view. Objects are looked up by name
// under the logo at every use.
class EntriesTest : public test::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        views.OpenView(game::ViewsName::LoginViewModule);
        logo = menu->m_logoView.get();
    }
    engine::Ref<engine::GameObject> Body(const std::string& name) const {
        return game::ViewTools::CollectAllGameObjects(pool->m_logoForMove)[name];
    }
    std::string Caption(const std::string& name) const {
        return Body(name)->GetComponent<ui::Label>()->text();
    }
    // Calls the click handler itself, so it works on hidden entries too; some tests tap an entry
    // right after it was hidden.
    void Tap(const std::string& name) const { Body(name)->GetComponent<ui::Button>()->OnClick(); }

    game::LogoView* logo = nullptr;
};

TEST_F(EntriesTest, TheRankRewardEntryFollowsTheRewardStatus) {
    // 2 h 5 min 30 s before the period's end.
    static constexpr int64_t now = 1'800'000'000'000;
    // The clock stands still, so the captions depend only on the stored end time and not on how
    // long the test runs.
    game::shared::RewardDataModule::answers.CurrTimeSource = [] { return now; };
    game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_ENDTIME,
                                         std::to_string(now + (2 * 3600 + 5 * 60 + 30) * 1000));
    // Status 0 is the running period. The 7530 seconds left are shown as hours and minutes, 02:05,
    // and the 30 seconds are dropped.
    logo->RefreshRewardIcon(0);
    EXPECT_TRUE(CoroutineManager::ContainsCoroutine(Slot::WAIT_FOR_LOGO_VIEW));
    EXPECT_EQ(Caption("label_activity"), "02:05");
    // A second start adds no countdown: the caption waits for the running
    // one's next second.
    game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_ENDTIME, std::to_string(now + 59'000));
    logo->RefreshRewardIcon(0);
    EXPECT_EQ(Caption("label_activity"), "02:05") << "one countdown only";
    // Just over a second brings the running countdown to its next turn, where it reads the new end
    // time. It shows 00:59 and not 00:58 because the clock does not move.
    Run(1.05, 0.05);
    EXPECT_EQ(Caption("label_activity"), "00:59");

    // Leaving status 0 must stop the countdown, or its next turn would overwrite the new caption.
    logo->RefreshRewardIcon(1);
    EXPECT_FALSE(CoroutineManager::ContainsCoroutine(Slot::WAIT_FOR_LOGO_VIEW));
    EXPECT_EQ(Caption("label_activity"), "t262");
    logo->RefreshRewardIcon(3);
    EXPECT_EQ(Caption("label_activity"), "t367");
    EXPECT_TRUE(Body("activitybutton")->activeSelf());
    Tap("activitybutton");
    EXPECT_EQ(Rows("orvanta_games_shopenter").back(), "scenes=59&action=2&vipshow=55") << "the reward level";
    // Status 2 is the one that takes the entry off the page; 3 keeps it with a fixed caption.
    logo->RefreshRewardIcon(2);
    EXPECT_FALSE(Body("activitybutton")->activeSelf());

    // The same form has two meanings: below a minute the right part is seconds, from a minute on
    // it is minutes. So 59 seconds give 00:59 and 60 seconds give 00:01. From days on only whole
    // days count, 76 hours being 3 days, and a time already past gives 00:00.
    const std::pair<TimeSpan, std::string> spans[] = {
        {TimeSpan::FromSeconds(59), "00:59"},
        {TimeSpan::FromSeconds(60), "00:01"},
        {TimeSpan::FromSeconds(2 * 3600 + 5 * 60), "02:05"},
        {TimeSpan::FromHours(24 * 3 + 4), "3 days"},
        {TimeSpan::FromSeconds(-5), "00:00"},
    };
    for (const auto& [span, text] : spans) EXPECT_EQ(game::LogoView::RewardCountdownText(span), text);
    // The one-shot caption: hours and minutes even under a minute, days as "{0}天".
    EXPECT_EQ(game::LogoView::ActTimeText(TimeSpan::FromSeconds(59)), "00:00");
    EXPECT_EQ(game::LogoView::ActTimeText(TimeSpan::FromSeconds(23 * 3600 + 59 * 60)), "23:59");
    EXPECT_EQ(game::LogoView::ActTimeText(TimeSpan::FromHours(24 * 3 + 4)), "3\u5929");
}

TEST_F(EntriesTest, TheTowerEntryShakesWhileATowerIsUnfinished) {
    game::shared::SmallLevelDataModule::SmallLevelByTower = {{60, {1, 2}}, {61, {1}}};
    bool allPassed = false;
    // Tower 60 is always passed, so tower 61 alone decides whether anything is unfinished, and the
    // flag switches it.
    game::shared::SmallLevelDataModule::answers.IsAllPassSource = [&](int tower) {
        return tower == 60 || allPassed;
    };
    logo->SetSmallData();
    EXPECT_TRUE(Body("activitybySmall")->activeSelf());
    EXPECT_EQ(Caption("label_activitySmall"), "t367");
    EXPECT_TRUE(CoroutineManager::ContainsCoroutine(Slot::WAIT_FOR_SMALL_LEVEL_SHAKE))
        << "event 95 started it";
    // Short steps stop the run in the middle of a shake, where the angle is not zero.
    Run(0.2, 0.01);
    const float angle = Body("activitySmallbutton")->transform()->localEulerAngles().z;
    EXPECT_NE(angle, 0);
    // Angles are read from 0 to 360, so a tilt of -5 comes back as 355 and is turned into -5
    // before its size is compared. The small extra over 5 allows for float rounding.
    EXPECT_LE(std::abs(angle > 180 ? angle - 360 : angle), 5.001f);
    allPassed = true;
    // Checks the towers again: with all of them passed it ends the coroutine and sets the button
    // upright, so it does not stay tilted where the shake stopped.
    logo->SetShake();
    EXPECT_FALSE(CoroutineManager::ContainsCoroutine(Slot::WAIT_FOR_SMALL_LEVEL_SHAKE));
    EXPECT_EQ(Body("activitySmallbutton")->transform()->localEulerAngles().z, 0);

    // The remote switch off hides the entry and starts nothing.
    platform::Desktop::SetAnswer("Publisher", "getStringValue",
                                 platform::Answer{.returns = std::string("0")});
    // The tower is unfinished again, so only the remote switch can be the reason for hiding the
    // entry.
    allPassed = false;
    test::Recorder shake({M::CC_REFRESH_LOGOSHAKE});
    logo->SetSmallData();
    EXPECT_FALSE(Body("activitybySmall")->activeSelf());
    EXPECT_TRUE(shake.events.empty());

    Tap("activitySmallbutton");
    EXPECT_EQ(Rows("orvanta_games_activity1"), (std::vector<std::string>{"scenes=26&action=1&source=5"}));
    Tap("activityWeekbutton");
    EXPECT_EQ(Rows("orvanta_games_activity1").back(), "scenes=37&action=1&source=9");
}

TEST_F(EntriesTest, TheSaleEntryHidesWithoutAnActivityOrOnceTheTieInLevelsAreUnlocked) {
    using State = game::shared::UnlockDataModule::eLockState;
    using game::shared::IPActivityState;
    // unlocked lists the levels that count as unlocked. Level 46 alone leaves the entry on, 46 and
    // 47 together hide it, and 48 or 49 alone is enough in its case. Without an activity it is
    // hidden whatever is unlocked.
    struct Case {
        IPActivityState state;
        std::vector<int> unlocked;
        bool shown;
    };
    const Case cases[] = {
        {IPActivityState::None, {}, false},       {IPActivityState::Wystra, {}, true},
        {IPActivityState::Wystra, {46}, true},    {IPActivityState::Wystra, {46, 47}, false},
        {IPActivityState::Brenmoor, {48}, false}, {IPActivityState::Wystra, {49}, false},
    };
    EXPECT_FALSE(game::shared::IPActivityDataModule::isOpen) << "the home page turns the activity off";
    EXPECT_FALSE(Body("ipActivetyBtn")->activeSelf());
    for (const Case& c : cases) {
        game::shared::IPActivityDataModule::answers.GetActiveStateSource = [&] { return c.state; };
        game::shared::UnlockDataModule::answers.GetLockStateSource = [&](int level) {
            return std::find(c.unlocked.begin(), c.unlocked.end(), level) != c.unlocked.end() ? State::UNLOCK
                                                                                              : State::LOCK;
        };
        // Switched on before each check, because the case before may have hidden it and each
        // result must come from its own check.
        Body("chinasale")->SetActive(true);
        logo->CheckChinaSale();
        EXPECT_EQ(Body("chinasale")->activeSelf(), c.shown)
            << static_cast<int>(c.state) << " " << c.unlocked.size();
    }
    // The last case has hidden the entry, but its handler still runs and selects the tab.
    Tap("chinasale");
    EXPECT_EQ(logo->GetTabNames(), TabNames::LevelSet) << "the sale entry opens the level-set tab";
}

TEST_F(EntriesTest, ThePromotionButtonsRedPointsFollowTheStyleAndTheBuiltInOneLeadsToLevel94) {
    // Style 1 lights the first red point and style 2 the second, never both; any other text in the
    // table, even one that is no number, lights none.
    const std::pair<std::string, std::pair<bool, bool>> styles[] = {
        {"1", {true, false}}, {"2", {false, true}}, {"0", {false, false}}, {"x", {false, false}}};
    for (const auto& [style, points] : styles) {
        logo->ShowHomePageButton({}, style);
        EXPECT_EQ(Body("point")->activeSelf(), points.first) << style;
        EXPECT_EQ(Body("point1")->activeSelf(), points.second) << style;
    }
    // Every opening puts the built-in promotion back, without a red point.
    logo->Open();
    EXPECT_TRUE(Body("HomepageButton")->activeSelf());
    EXPECT_FALSE(Body("point")->activeSelf());
    EXPECT_FALSE(Body("point1")->activeSelf());
    EXPECT_TRUE(Body("HomepageButton")->GetComponent<ui::TextureWidget>()->mainTexture);

    // The logo and the built-in promotion show level 94 in the level list.
    for (const char* entry : {"HomepageButton", "LogeSprite"}) {
        // Made anew for each entry, so exactly one event per tap can be required.
        test::Recorder events({M::CC_REFRESH_LEVELLISTVIEWNUMBER});
        Tap(entry);
        ASSERT_EQ(events.events.size(), 1u) << entry;
        EXPECT_EQ(*events.events[0].GetPayload<int>(), 94);
        EXPECT_FALSE(logo->canLevelSetTabrel);
        // The tap has cleared the flag. It is set again so that the second entry has to clear it
        // by itself.
        logo->canLevelSetTabrel = true;
    }
    // Two taps but a single row: only one of the two entries reports to the mailbox.
    EXPECT_EQ(Rows("orvanta_games_mailbox"), (std::vector<std::string>{"proid=1000&aciton=2"}));

    // The phone's level jump 998 opens the lottery page on the publisher's host.
    game::NativeUtils::OpenLotteryPageHandler();
    ASSERT_EQ(CallCount("jumpToLottery"), 1);
    for (const auto& call : platform::Desktop::calls()) {
        if (call.method == "jumpToLottery") {
            // Only the end of the address is compared, so the check does not depend on the host in
            // front of it.
            EXPECT_TRUE(std::get<std::string>(call.args.at(0)).ends_with("/ov/wheel_christmas.html"));
        }
    }
}

}  // namespace
