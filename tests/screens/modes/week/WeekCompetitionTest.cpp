// The weekly competition: the schedule and score tables, the competition
// screen, its pop-ups and continue offer, and the weekly result.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Texture.h"
#include "engine/ui/Sprite.h"
#include "screens/menu/LoginViewModule.h"
#include "screens/menu/SelectView.h"
#include "tests/screens/modes/week/WeekFixture.h"
#include "tests/shell/ClosedViews.h"

namespace week_test {
namespace {

using Week = game::WeekCompetitionDataModule;

// Checks the weekly competition from its tables up to its screens, on the modules and screens that
// WeekFixture registers. A test puts props, stored progress, remote values or the clock in place,
// opens a screen by name and reads its widgets. Answers to adverts are given by calling the
// handlers straight on the fixture's members. LastRun and Now change static state, which ResetWeek
// clears between tests.
class WeekCompetitionTest : public WeekFixture {
protected:
    // The last weekly run of the current level.
    static void LastRun(int level, int percent, int gems, int crowns, int score) {
        // The current world counts from 1 while the weekly progress is indexed from 0, so level 28
        // is written at 27. The two progress calls are different overloads: the first takes the
        // percentage and a flag, the second the gems, crowns and score.
        game::shared::GameManager::SetWorldNum(level);
        game::ProgressManager::SetWeekProgressFor(level - 1, percent, false);
        game::ProgressManager::SetWeekProgressFor(level - 1, gems, crowns, score);
    }
    // Takes UTC parts with a zero offset, so the same hour is also the local time. Week::Now()
    // comes out 28800 seconds below the Unix time of that moment, because it counts from 08:00:
    // 2020-08-10 00:00:01 gives 1596988801.
    static void Now(int year, int month, int day, int hour, int minute = 0, int second = 0) {
        game::SystemClock::SetFixedNowForTests(
            *game::DateTime::FromParts(year, month, day, hour, minute, second, 0, game::DateTimeKind::Utc),
            game::TimeSpan());
    }
};

// The first week holds both 1579276800 and 1579881600, and the next begins a second later at
// 1579881601, so the shared border is not counted twice. A time before the first start or after
// the last end gives level 0 and a span of two zeros.
TEST_F(WeekCompetitionTest, TheScheduleTakesEachSecondInOneWeekWithBothEndsIncluded) {
    struct Case {
        double time;
        int level;
        double start, end;
    };
    // The weeks differ in length: with its last second counted, level 18's holds 604800 seconds,
    // or seven days, and level 28's holds 691200, or eight. Code that adds seven days to a start
    // would miss the end.
    const Case cases[] = {
        {1579276799, 0, 0, 0},
        {1579276800, 24, 1579276800, 1579881600},
        {1579881600, 24, 1579276800, 1579881600},
        {1579881601, 18, 1579881601, 1580486400},
        {kInWeek5, 28, 1581696001, 1582387200},
        {1583683200, 8, 1582992001, 1583683200},
        {1596988800, 53, 1596384001, 1596988800},
        {1596988801, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(weekData->GetWeekCometitionLevel(c.time), c.level) << c.time;
        const auto span = weekData->GetWeekCometitionTime(c.time);
        EXPECT_EQ(span[0], c.start) << c.time;
        EXPECT_EQ(span[1], c.end) << c.time;
    }
    ASSERT_EQ(weekData->mWeekCometitionList.size(), 29u);
    EXPECT_EQ(Week::Now(), kInWeek5) << "the local clock, from 1970-01-01 08:00:00";
}

// Each threshold still belongs to the rank it closes: on level 6 a score of 10 ranks 1 and 11
// ranks 30, 90 ranks 30 and 91 ranks 50. A negative score falls under the first threshold, and a
// score past the last one, such as 100000, keeps rank 99.
TEST_F(WeekCompetitionTest, TheRankIsTheFirstThresholdReachedAndTheLastPairTakesTheRest) {
    struct Case {
        int level, score, rank;
    };
    // The thresholds are set per level: 250 already ranks 99 on level 18, while 270 on level 6
    // still ranks 80.
    const Case cases[] = {{6, -5, 1},    {6, 0, 1},     {6, 10, 1},    {6, 11, 30},     {6, 90, 30},
                          {6, 91, 50},   {6, 270, 80},  {6, 271, 99},  {6, 100000, 99}, {24, 100, 30},
                          {24, 150, 50}, {24, 281, 99}, {18, 200, 80}, {18, 250, 99},   {53, 360, 99}};
    for (const auto& c : cases)
        EXPECT_EQ(weekData->GetCurrRank(c.level, c.score), c.rank) << c.level << " " << c.score;

    // The capture has to exist before the call whose error it counts. A level with no table
    // answers nullopt, so a caller must be ready for an empty rank.
    engine::test::LogCapture log;
    EXPECT_EQ(weekData->GetCurrRank(1, 50), std::nullopt) << "no table";
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "no score table"), 1);
    EXPECT_EQ(Week::GetLvName(kCrownLevel), "Level 28");
    // Level 0 is what the schedule answers outside its weeks, and its name is empty.
    EXPECT_EQ(Week::GetLvName(0), "");
}

// The screen is opened once inside week 5 and once after the last week; the date and the level
// follow the clock at each opening.
TEST_F(WeekCompetitionTest, TheScreenShowsTheWeekItsLevelAndTheLivesRule) {
    PropUtil::addProp(PropUtil::ID_PLAYBOOK, 15);
    game::ProgressManager::SetWeekProgressFor(kCrownLevel - 1, 0, 0, 212);
    Open(game::ViewsName::WeekCompetitionViewModule);
    auto widgets = WidgetsOf(game::ViewsName::WeekCompetitionViewModule);
    EXPECT_EQ(TextIn(widgets, "label_date"), "2.15 0h - 2.23 0h") << "no leading zeros";
    EXPECT_EQ(TextIn(widgets, "label_Name"), "Level 28");
    EXPECT_EQ(TextIn(widgets, "label_Score"), "best 212");
    EXPECT_EQ(TextIn(widgets, "health_num"), "15/10");
    EXPECT_EQ(PlaceOf(widgets, "btn_play"), engine::Vector3(0, -471, 0));
    EXPECT_TRUE(Shown(widgets, "btn_play"));
    for (const char* hidden : {"btn_fill", "health_Dis", "sprite_health"})
        EXPECT_FALSE(Shown(widgets, hidden)) << hidden;
    // The picture is named after the level's number. Closing the view lets go of it, as the check
    // after CloseView shows.
    ASSERT_TRUE(week->m_texture);
    EXPECT_EQ(week->m_texture->name, "28_texture");

    // Outside the schedule: the first week's dates and level, and play refuses.
    views.CloseView(std::string(game::ViewsName::WeekCompetitionViewModule));
    EXPECT_FALSE(week->m_texture);
    // One second past the last week's end, where GetWeekCometitionLevel gives 0. The screen falls
    // back to the first week for what it shows, but that fallback does not make the level
    // playable.
    Now(2020, 8, 10, 0, 0, 1);
    Open(game::ViewsName::WeekCompetitionViewModule);
    widgets = WidgetsOf(game::ViewsName::WeekCompetitionViewModule);
    EXPECT_EQ(TextIn(widgets, "label_date"), "1.18 0h - 1.25 0h");
    EXPECT_EQ(TextIn(widgets, "label_Name"), "Level 24");
    Tap(widgets, "btn_play");
    // Text 549 is the refusal outside the schedule; a competition closed by the remote value
    // answers with text 548 instead.
    EXPECT_EQ(ToastText(), "t549");
    EXPECT_FALSE(Week::IsWeekCompetitionMode);
}

// The fixture gives attribute rows to levels 24 and 28 alone. Level 6 therefore has no LanguageID
// to look a name up by, and the label is hidden instead of showing an empty or older text.
TEST_F(WeekCompetitionTest, ALevelWithoutANameHidesTheNameAndLeavesThePicture) {
    Now(2020, 2, 5, 12);  // week 3, level 6, which has no attribute row
    Open(game::ViewsName::WeekCompetitionViewModule);
    auto widgets = WidgetsOf(game::ViewsName::WeekCompetitionViewModule);
    EXPECT_FALSE(Shown(widgets, "label_Name"));
    EXPECT_FALSE(week->m_texture);
}

// The login module and its SelectView are not part of the fixture, so they are registered here
// before anything is tapped. No tickets are added, and play starts all the same under the lives
// rule.
TEST_F(WeekCompetitionTest, PlayStartsTheWeeksLevelAsAWeeklyRunUnlessTheCompetitionIsClosed) {
    auto login = std::make_shared<game::LoginViewModule>();
    auto strip = engine::GameObject::Create("strip");
    login->m_selectView = std::make_unique<game::SelectView>(*login, strip, strip);
    views.RegisterViewModule(login);
    Open(game::ViewsName::WeekCompetitionViewModule);
    auto widgets = WidgetsOf(game::ViewsName::WeekCompetitionViewModule);

    // Any value but "0" closes it.
    for (const char* closed : {"1", "2"}) {
        // The value changes while the screen stays open, so it has to be read at the tap and not
        // kept from the opening.
        Remote("key_smashed", closed);
        Tap(widgets, "btn_play");
        EXPECT_EQ(ToastText(), "t548") << closed;
        EXPECT_EQ(game::shared::GameManager::m_GameMode, game::GameMode::Normal) << closed;
    }

    Remote("key_smashed", "0");
    // The picture starts the run too. The weekly flag is a hand-over that the level entry
    // consumes, so after the start it is false again, and the mode Smashed is what still tells of
    // the weekly run.
    Tap(widgets, "texture_level");
    EXPECT_FALSE(Week::IsWeekCompetitionMode) << "the level entry took the flag";
    EXPECT_EQ(game::shared::GameManager::m_GameMode, game::GameMode::Smashed);
    EXPECT_EQ(Rows().back(), "orvanta_games_activity1 scenes=37&action=3&source=0");
}

// The grant depends on the stored count: the first video brings the tickets to 4, and with a count
// of 7 the next adds 10, so 4 + 10 = 14 and the count moves on to 8. As the key is shared, a
// change to how it counts alters the other video's grants as well.
TEST_F(WeekCompetitionTest, TheTicketsVideoGrantsByTheCountItSharesWithTheTieInVideo) {
    Video();
    Open(game::ViewsName::WeekCompetitionViewModule);
    auto widgets = WidgetsOf(game::ViewsName::WeekCompetitionViewModule);
    week->OnClickFill();
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_PLAYBOOK), 4);
    EXPECT_EQ(TextIn(widgets, "health_num"), "4/10") << "refreshed";
    game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_IPLEVEL_AD_COUNT, "7");
    week->OnClickFill();
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_PLAYBOOK), 14);
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(game::EncodeConfig::Key::KEY_IPLEVEL_AD_COUNT, ""), "8");

    week->Ads_Call_Failure(game::ADUtils::SENCE_ADD_WEEK_COMPETITION);
    EXPECT_EQ(ToastText(), "t470");
    // Closed: no root, no reward.
    views.CloseView(std::string(game::ViewsName::WeekCompetitionViewModule));
    // An advert's answer can arrive after its screen has gone. The handler must then leave the
    // tickets at 14.
    week->Ads_Call_Success(game::ADUtils::SENCE_ADD_WEEK_COMPETITION);
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_PLAYBOOK), 14);
}

// The figures 1, 5 and 10 fill the places in texts 543 to 545. They are read before the tap that
// closes the pop-up, while its widgets are still there.
TEST_F(WeekCompetitionTest, TheRulesAndTheExplanationShowTheirTextsAndClose) {
    Open(game::ViewsName::WeekCompetitionViewModule);
    Tap(WidgetsOf(game::ViewsName::WeekCompetitionViewModule), "FAQ");
    auto rules = WidgetsOf(game::ViewsName::WeekTipViewModule);
    EXPECT_EQ(TextIn(rules, "Label_Z"), "tile 1");
    EXPECT_EQ(TextIn(rules, "Label_Gem"), "gem 5");
    EXPECT_EQ(TextIn(rules, "Label_Crown"), "crown 10");
    Tap(rules, "btn_Try");
    EXPECT_FALSE(Opened(game::ViewsName::WeekTipViewModule));

    Open(game::ViewsName::WeekExplainViewModule);
    auto explanation = WidgetsOf(game::ViewsName::WeekExplainViewModule);
    EXPECT_EQ(TextIn(explanation, "Label_Titile"), "t546");
    EXPECT_EQ(TextIn(explanation, "Label_cont"), "t536");
}

// The offer has three ways on: a successful video resumes the run, a failed one leaves the offer
// open for another try, and declining leads to the result.
TEST_F(WeekCompetitionTest, TheContinueResumesInPlaceAndGivesBackTheLifeOnlyWithoutPremium) {
    Video();
    test::ClosedViews closed;
    Open(game::ViewsName::WeekResurrectionViewModule);
    EXPECT_EQ(Rows().back(), "orvanta_games_ads scenes=1001&action=1&source=0");
    // Taken before the tap, because the life counts below are relative to it.
    const int lives = PropUtil::Get_Ball();
    Tap(WidgetsOf(game::ViewsName::WeekResurrectionViewModule), "btn_bg");
    EXPECT_FALSE(Opened(game::ViewsName::WeekResurrectionViewModule));
    EXPECT_EQ(PropUtil::Get_Ball(), lives + 1);
    // The fixture's hook notes the archiving type at the moment of the call, so InSitu has to be
    // set before ResumeRun is called.
    EXPECT_EQ(resumes, std::vector<game::EArchivingType>{game::EArchivingType::InSitu});

    // With infinite lives there is no life to give back: the balance stays at the lives + 1 of the
    // first round while the resumes grow to two.
    PropUtil::addProp(PropUtil::ID_INFINITE, 1);
    Open(game::ViewsName::WeekResurrectionViewModule);
    revive->Ads_Call_Failure(game::ADUtils::SENCE_WEEK_RESURRECTION);
    EXPECT_EQ(ToastText(), "t470");
    EXPECT_TRUE(Opened(game::ViewsName::WeekResurrectionViewModule));
    revive->Ads_Call_Success(game::ADUtils::SENCE_WEEK_RESURRECTION);
    EXPECT_EQ(PropUtil::Get_Ball(), lives + 1) << "premium: no life";
    EXPECT_EQ(resumes.size(), 2u);

    // Declining opens the result before the offer closes.
    Open(game::ViewsName::WeekResurrectionViewModule);
    // Drops the closings of the earlier rounds, so the exact comparison below covers this one tap.
    closed.names.clear();
    Tap(WidgetsOf(game::ViewsName::WeekResurrectionViewModule), "close");
    EXPECT_TRUE(Opened(game::ViewsName::ResultWeekCompetitionViewModule));
    EXPECT_EQ(closed.names,
              std::vector<std::string>{std::string(game::ViewsName::WeekResurrectionViewModule)});
}

// Level 28 has five gems, so 5 shows white and 4 shows red. A score of 271 ranks 99 and a score of
// 0 ranks 1, as the last and first pairs of the score table give them.
TEST_F(WeekCompetitionTest, TheResultShowsTheRunsFiguresAndItsRank) {
    game::shared::GameManager::m_GameMode = game::GameMode::Smashed;
    struct Case {
        int gems;
        engine::Color color;
    };
    for (const Case& c : {Case{5, engine::Color::white()}, Case{4, engine::Color::red()}}) {
        LastRun(kCrownLevel, 64, c.gems, 0, 271);
        Open(game::ViewsName::ResultWeekCompetitionViewModule);
        auto widgets = WidgetsOf(game::ViewsName::ResultWeekCompetitionViewModule);
        EXPECT_EQ(TextIn(widgets, "label_percent_num"), "64");
        EXPECT_EQ(TextIn(widgets, "label_diamond"), std::to_string(c.gems));
        EXPECT_EQ(widgets.Label("label_diamond")->color, c.color) << c.gems;
        EXPECT_EQ(TextIn(widgets, "label_diamond_max"), "/5");
        EXPECT_EQ(TextIn(widgets, "label_dis"), "rank 99");
        EXPECT_EQ(TextIn(widgets, "label_store"), "score 271");
        EXPECT_EQ(TextIn(widgets, "label_remain_balls"),
                  "lives " + std::to_string(game::LivesManager::LivesLeft()));
        // Closed within the loop, so that the next turn's opening shows the next run.
        views.CloseView(std::string(game::ViewsName::ResultWeekCompetitionViewModule));
    }

    // The bar fills to the percentage over a second.
    LastRun(kCrownLevel, 64, 5, 0, 0);
    Open(game::ViewsName::ResultWeekCompetitionViewModule);
    auto widgets = WidgetsOf(game::ViewsName::ResultWeekCompetitionViewModule);
    EXPECT_EQ(TextIn(widgets, "label_dis"), "rank 1");
    // The 1.2 seconds leave a margin over the fill time; 64 percent ends as a fillAmount of 0.64.
    Run(1.2);
    EXPECT_NEAR(widgets.Get<ui::Sprite>("fore_current")->fillAmount, 0.64f, 1e-4);

    // Premium hides the lives; with no life left in the lives rule play
    // again still shows.
    views.CloseView(std::string(game::ViewsName::ResultWeekCompetitionViewModule));
    PropUtil::Set_Ball(0);
    Open(game::ViewsName::ResultWeekCompetitionViewModule);
    EXPECT_TRUE(Shown(WidgetsOf(game::ViewsName::ResultWeekCompetitionViewModule), "btn_fill"));
    views.CloseView(std::string(game::ViewsName::ResultWeekCompetitionViewModule));
    PropUtil::addProp(PropUtil::ID_INFINITE, 1);
    Open(game::ViewsName::ResultWeekCompetitionViewModule);
    EXPECT_FALSE(Shown(WidgetsOf(game::ViewsName::ResultWeekCompetitionViewModule), "label_remain_balls"));
}

// Both runs hold two crowns, but the level table gives level 28 three crowns and level 24 two, and
// the crown widget shows for level 28 alone.
TEST_F(WeekCompetitionTest, CrownsPopAndSoundOnlyOnACrownLevel) {
    LastRun(kCrownLevel, 80, 5, 2, 100);
    // Forgets earlier device calls, so that played() lists the sounds from this opening on.
    engine::Audio::fakeDevice()->ClearCalls();
    Open(game::ViewsName::ResultWeekCompetitionViewModule);
    auto widgets = WidgetsOf(game::ViewsName::ResultWeekCompetitionViewModule);
    EXPECT_TRUE(Shown(widgets, "crown"));
    EXPECT_EQ(PlaceOf(widgets, "crown").y, 460);
    // The sounds asked of the device, by crown.
    const auto played = [] {
        std::vector<std::string> sources;
        for (const auto& call : engine::Audio::fakeDevice()->calls())
            if (call.action == "Play") sources.push_back(call.source);
        return sources;
    };
    using Names = std::vector<std::string>;
    // The steps add up: no sound by 0.35 s, the first crown's by 0.45 s, the second's by 0.85 s
    // and nothing more by 1.85 s. Changing one step shifts all the later checks.
    Run(0.35);
    EXPECT_EQ(played(), Names{});
    Run(0.1);
    EXPECT_EQ(played(), Names{"sprite_crown_front_1"});
    Run(0.4);
    EXPECT_EQ(played(), (Names{"sprite_crown_front_1", "sprite_crown_front_2"}));
    Run(1);
    EXPECT_EQ(played().size(), 2u) << "two crowns, two sounds";
    EXPECT_FALSE(result->mTAFrontCrowns[2]->enabled) << "the third crown stays empty";
    // A factor of 1 means that the first crown's animation has run to its end.
    EXPECT_EQ(result->mTSFrontCrowns[0]->factor(), 1) << "the first popped in";

    views.CloseView(std::string(game::ViewsName::ResultWeekCompetitionViewModule));
    LastRun(kPlainLevel, 80, 4, 2, 100);
    Open(game::ViewsName::ResultWeekCompetitionViewModule);
    EXPECT_FALSE(Shown(WidgetsOf(game::ViewsName::ResultWeekCompetitionViewModule), "crown"));
}

// Leaving for the menu takes down the tip opened over the result as well as the result itself. The
// events are compared as a whole list, so raising CC_GAME_ESC twice would fail.
TEST_F(WeekCompetitionTest, TheResultLeavesForTheMenuOrPlaysTheLevelAgain) {
    LastRun(kCrownLevel, 30, 1, 0, 40);
    test::EventLog events({Type::CC_GAME_ESC});
    Open(game::ViewsName::ResultWeekCompetitionViewModule);
    Open(game::ViewsName::WeekTipViewModule);
    Tap(WidgetsOf(game::ViewsName::ResultWeekCompetitionViewModule), "sprite_menu");
    EXPECT_FALSE(Opened(game::ViewsName::WeekTipViewModule));
    EXPECT_FALSE(Opened(game::ViewsName::ResultWeekCompetitionViewModule));
    EXPECT_EQ(events.events, (std::vector<std::pair<int, int>>{Raised(Type::CC_GAME_ESC)}));

    Open(game::ViewsName::ResultWeekCompetitionViewModule);
    // On this screen btn_fill is play again. It closes the result and leaves endGame true, a flag
    // that ResetWeek had put to false before the test.
    Tap(WidgetsOf(game::ViewsName::ResultWeekCompetitionViewModule), "btn_fill");
    EXPECT_FALSE(Opened(game::ViewsName::ResultWeekCompetitionViewModule));
    EXPECT_TRUE(game::GameManager::endGame);
}

}  // namespace
}  // namespace week_test
