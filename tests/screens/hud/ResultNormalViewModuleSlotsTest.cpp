// What the recommendation list's slots show and what their taps do.

#include <gtest/gtest.h>

#include "config/ConfigTables.h"
#include "platform/Desktop.h"
#include "tests/screens/hud/ResultRecommendFixture.h"
#include "tests/services/monetisation/MonetisationFixture.h"

using game::LocalMessageType;
using Tab = game::shared::LogoView::TabNames;

namespace {

using Page = game::shared::RoleFragCollectDataModule;

// The role page's openings asked by event 62, by where from.
struct RolePageLog : game::EventObserver {
    // Kept in the order of arrival and compared as a whole list, so a page opened twice fails the
    // check.
    std::vector<Page::EOpenType> types;
    // Listening starts with construction, so the log has to exist before the tap that it should
    // record.
    RolePageLog() { test::EventLog::Bus().SubscribeEvent(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE, this); }
    // The bus holds a pointer to this object, which therefore has to be withdrawn before the
    // object is gone.
    ~RolePageLog() override {
        test::EventLog::Bus().UnSubscribeEvent(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE, this);
    }
    // An event that carries no OpenRolePageData is passed over, since it has no origin to note.
    void HandleEvent(const game::EventObject& event) override {
        if (const auto* data = event.GetPayload<Page::OpenRolePageData>()) types.push_back(data->mOpenType);
    }
};

// Opens the call log of another fixture to this file's tests. The using lines make the two names
// public here, so the tests can read the rows without deriving from that fixture themselves.
struct Bridge : test::MonetisationFixture {
    using MonetisationFixture::CallsOf;
    using MonetisationFixture::Rows;
};

// The tests open the screen with a slot offered, read the parts of that slot by name, tap it and
// then check what the tap left behind: stored values, opened views, events and reported rows.
// Event logs and cleared call lists are set up before the tap, since they hold just what comes
// after.
class ResultNormalViewModuleSlotsTest : public test::ResultRecommendFixture {
protected:
    // The base fixture is set up first, and then the screens that the slots lead to are registered
    // as named views. This lets the tests open them and ask whether they are open without building
    // the real screens.
    void SetUp() override {
        ResultRecommendFixture::SetUp();
        for (const std::string& name :
             {game::ViewsName::LevelRewardViewModule, game::ViewsName::RoleFragCollectViewModule,
              game::ViewsName::ProcessViewModule, game::ViewsName::QuennardSaleViewModule})
            views.RegisterViewModule(std::make_shared<run_test::NamedView>(name));
    }
    // The whole row has to match, so a changed level or action number counts as not reported.
    static bool Reported(const std::string& row) {
        const auto rows = Bridge::Rows();
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
    // Counts all the toasts in the platform's call list, so a test that wants a count from zero
    // has to clear the list first.
    static size_t Toasts() {
        size_t n = 0;
        for (const auto& call : platform::Desktop::calls()) n += call.method == "showToast" ? 1 : 0;
        return n;
    }
    // The recommended world and its counted plays.
    static void Recommend(int world, int plays) {
        game::shared::RecommendLevelDataModule::CanShowLevelRecommendItemSource = [] { return true; };
        // Both numbers are stored as text, which is the form the config holds. The offer itself is
        // switched on by the source above.
        game::EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL, std::to_string(world));
        game::EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM, std::to_string(plays));
    }
};

TEST_F(ResultNormalViewModuleSlotsTest, TheRecommendedWorldCountsItsPlaysToItsGift) {
    // A world other than the current one, so that the tap has to leave the run in order to reach
    // it.
    constexpr int kOtherWorld = 20;
    // Nine plays: the closed box, and a tap goes to the world.
    Recommend(kOtherWorld, 9);
    OpenResult();
    EXPECT_EQ(LabelOf(Item::RecommendLevel, "label_level_num"), "9/10");
    EXPECT_EQ(LabelOf(Item::RecommendLevel, "label_normal"), "t162");
    EXPECT_TRUE(Shown(PartOf(Item::RecommendLevel, "level_container")));
    EXPECT_FALSE(Shown(PartOf(Item::RecommendLevel, "label_title")));
    // The tap closes the screen and leaves the target world and the tab to the login view, which
    // is where the jump is read from.
    Tap(Item::RecommendLevel);
    EXPECT_FALSE(ResultOpen());
    EXPECT_EQ(game::shared::LoginViewModule::m_NextToLevel, kOtherWorld);
    EXPECT_EQ(game::shared::LoginViewModule::m_openJumpToTabName, Tab::Level);

    // The current world recommended: the run restarts in place.
    Recommend(kCrownWorld, 9);
    // The flag is cleared before the tap, so finding it true afterwards proves that the tap ended
    // the run. It is cleared again below so as not to reach the next part.
    game::GameManager::SetEndGame(false);
    OpenResult();
    Tap(Item::RecommendLevel);
    EXPECT_FALSE(ResultOpen());
    EXPECT_TRUE(game::GameManager::endGame);
    game::GameManager::SetEndGame(false);

    // Ten plays: the open box; a tap opens the level reward and the slot goes.
    Recommend(kOtherWorld, 10);
    EventLog log({LocalMessageType::CC_OPEN_LEVEL_REWARD_VIEW});
    OpenResult();
    EXPECT_EQ(LabelOf(Item::RecommendLevel, "label_normal"), "t262");
    Tap(Item::RecommendLevel);
    EXPECT_EQ(log.events.size(), 1u);
    EXPECT_TRUE(views.IsOpened(game::ViewsName::LevelRewardViewModule));
    // Taking the gift removes the slot while the screen stays open, and the stored "1" records
    // that the gift was taken.
    EXPECT_FALSE(SlotOf(Item::RecommendLevel));
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(Key::KEY_GETED_RECOMMEND_LEVEL_GIFT, ""), "1");
    // Level 20 in the row is the recommended world, not the one being played.
    EXPECT_TRUE(Reported("orvanta_games_prizelevel level=20&action=12"));
}

TEST_F(ResultNormalViewModuleSlotsTest, TheGiftCounterStopsGrowingAtFour) {
    // The pairs are the stored number before and after one click: 0 becomes 1, 3 becomes 4, and 4
    // stays 4 because the limit is reached.
    for (const auto& [before, after] : {std::pair{"0", "1"}, std::pair{"3", "4"}, std::pair{"4", "4"}}) {
        game::EncodeConfig::SetConfigUnecode(Key::KEY_RECOMMEND_LEVEL_REWARD_NUM, before);
        // The handler is called directly with an empty argument, so the counter is tested without
        // a slot on the screen.
        result->OnClickRecommendLevelNewGift({});
        EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(Key::KEY_RECOMMEND_LEVEL_REWARD_NUM, ""), after)
            << before;
    }
}

TEST_F(ResultNormalViewModuleSlotsTest, TheMysticGiftDrawsItsPrizeOnlineAndToastsOffline) {
    using Gift = game::ResultNormalViewModule::eMysticGift;
    // The draws sit on both sides of each border: 60 is still a ball and 61 a shield, 80 is still
    // a shield and 81 a revive.
    for (const auto& [r, gift] :
         {std::pair{1, Gift::ball}, std::pair{60, Gift::ball}, std::pair{61, Gift::shield},
          std::pair{80, Gift::shield}, std::pair{81, Gift::revive}, std::pair{99, Gift::revive}})
        EXPECT_EQ(game::ResultNormalViewModule::MysticGiftForDraw(r), gift) << r;

    Offline();
    OpenResult();
    ASSERT_TRUE(SlotOf(Item::MysticGift));
    // Calls made while the screen opened are dropped, so that the count below starts with the
    // first tap.
    platform::Desktop::ClearCalls();
    Tap(Item::MysticGift);
    // The second tap follows at once and adds no toast. After 3.1 seconds a tap brings one again,
    // which makes two in all.
    Tap(Item::MysticGift);
    EXPECT_EQ(Toasts(), 1u);
    Seconds(3.1);
    Tap(Item::MysticGift);
    EXPECT_EQ(Toasts(), 2u);
    EXPECT_TRUE(Reported("orvanta_games_result scenes=55&action=3&level=199"));

    // Online one tap draws and the button is off.
    engine::Application::SetInternetReachability(engine::Reachability::ReachableViaLocalAreaNetwork);
    // The screen stays open while the network returns, so the slot built offline has to notice the
    // change at the time of the tap.
    EventLog log({LocalMessageType::CC_RESULT_MYSTIC_GIFT});
    Tap(Item::MysticGift);
    EXPECT_EQ(log.events.size(), 1u);
    // With its collider off the button takes no more touches, so one gift cannot be drawn twice.
    EXPECT_FALSE(PartOf(Item::MysticGift, "btn_item")->GetComponent<engine::BoxCollider>()->enabled);
}

TEST_F(ResultNormalViewModuleSlotsTest, TheRoleFragmentsMoveIntoTheInventoryAndTheirSlotGoes) {
    // Three fragments wait and two are already owned, so the tap has to give 2 + 3 = 5 and leave
    // none waiting.
    game::shared::RoleFragCollectDataModule::SetCanReceivedRoleFragNum(3);
    game::PropUtil::SetRole_Fragment(2);
    RolePageLog log;
    OpenResult();
    EXPECT_EQ(LabelOf(Item::ReceiveRoleFrag, "label_normal"), "t262");
    Tap(Item::ReceiveRoleFrag);
    EXPECT_EQ(game::PropUtil::Role_Fragment(), 5);
    EXPECT_EQ(game::shared::RoleFragCollectDataModule::CanReceivedRoleFragNum(), 0);
    // With nothing left to receive the slot goes, and the fragment page opens with the result
    // screen noted as its origin.
    EXPECT_FALSE(SlotOf(Item::ReceiveRoleFrag));
    EXPECT_TRUE(views.IsOpened(game::ViewsName::RoleFragCollectViewModule));
    EXPECT_EQ(log.types, std::vector{Page::EOpenType::ResultReceiveRoleFrag});
}

TEST_F(ResultNormalViewModuleSlotsTest, AVideoSlotStartsItsVideoOnceAndOnlyOnline) {
    OpenResult();
    ASSERT_TRUE(SlotOf(Item::ShieldAd));
    const auto button = PartOf(Item::ShieldAd, "btn_item");
    // The slot was built online and stays in the list when the network drops, so the tap itself
    // has to check the connection. The missing row shows that nothing was started.
    Offline();
    Tap(Item::ShieldAd);
    EXPECT_FALSE(Reported("orvanta_games_result scenes=2&action=3&level=199"));
    engine::Application::SetInternetReachability(engine::Reachability::ReachableViaLocalAreaNetwork);
    Tap(Item::ShieldAd);
    EXPECT_TRUE(Reported("orvanta_games_result scenes=2&action=3&level=199"));
    EXPECT_TRUE(Reported("orvanta_games_ads scenes=10&action=4&source=0"));
    // Once the video has started the click handler is empty, so further taps cannot start a second
    // one.
    EXPECT_FALSE(button->GetComponent<ui::Listener>()->onClick);
    // The reward shows its gain on the slot.
    result->Ads_Call_Success(game::ADUtils::SCENCE_RESULT_SHIED);
    EXPECT_EQ(LabelOf(Item::ShieldAd, "label_add"), "+1");
    EXPECT_FALSE(Shown(PartOf(Item::ShieldAd, "corner_icon")));
}

TEST_F(ResultNormalViewModuleSlotsTest,
       TheRevivePackageShowsItsGainWhenBoughtAndAFailureOnlyClosesTheOverlay) {
    OpenResult();
    ASSERT_TRUE(SlotOf(Item::RevivePackage));
    // The overlay is opened by hand, as if a purchase were under way, so that its closing can be
    // seen.
    views.OpenView(game::ViewsName::ProcessViewModule);
    result->Pay99ReviveFailed(-1);
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ProcessViewModule));
    // A failure must leave the slot as it was, with no gain shown.
    EXPECT_FALSE(Shown(PartOf(Item::RevivePackage, "label_add")));

    // Opened again because the failure closed it; the success has to close it as well.
    views.OpenView(game::ViewsName::ProcessViewModule);
    game::Prop_product product;
    product.prop_id = 10;
    result->PayProductSuccess(product);
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ProcessViewModule));
    EXPECT_TRUE(Shown(PartOf(Item::RevivePackage, "label_add")));
    EXPECT_EQ(LabelOf(Item::RevivePackage, "label_add"), "+99");
    EXPECT_FALSE(Shown(PartOf(Item::RevivePackage, "corner_icon")));
    EXPECT_TRUE(Reported("orvanta_games_result scenes=54&action=4&level=199"));
}

TEST_F(ResultNormalViewModuleSlotsTest, TheWayOutSlotsLeaveForTheirTabs) {
    using Sets = game::shared::LevelSetDataModule;
    struct Case {
        const char* name;
        Item kind;
        bool worldInSets;
        Tab tab;
    };
    for (const Case c : {Case{"small levels", Item::SmallLevel, false, Tab::WeekView},
                         Case{"new world, not in a set", Item::Level, false, Tab::Level},
                         Case{"new world in a set", Item::Level, true, Tab::LevelSet}}) {
        // Created anew on each pass, so each case counts its own single event.
        EventLog log({LocalMessageType::CC_GAME_ESC});
        // Decides whether the recommended world belongs to a set: the list is either {5, that
        // world} or just {5}. The case is copied into the function, which lives on after the pass.
        Sets::answers.GetLevelListSource = [c] {
            return c.worldInSets
                       ? std::vector<std::vector<int>>{{5, game::ResultNormalViewModule::kRecommendWorld}}
                       : std::vector<std::vector<int>>{{5}};
        };
        // The tab is put back to Home, which none of the cases expects, so a tab left by an
        // earlier case cannot pass for the result of this tap.
        game::shared::LoginViewModule::m_openJumpToTabName = Tab::Home;
        OpenResult();
        Tap(c.kind);
        EXPECT_FALSE(ResultOpen()) << c.name;
        EXPECT_EQ(game::shared::LoginViewModule::m_openJumpToTabName, c.tab) << c.name;
        EXPECT_EQ(log.events.size(), 1u) << c.name;
        // The index and the open type are checked just for the case that goes to the level sets.
        if (c.worldInSets) {
            EXPECT_EQ(Sets::SpecialLevelIndex, 1);
            EXPECT_EQ(Sets::m_openType, Sets::ELevelSetOpenType::Special);
        }
    }
}

TEST_F(ResultNormalViewModuleSlotsTest, TheRoleTrialRestartsTheRunWithTheRoleOffered) {
    OpenResult();
    ASSERT_TRUE(SlotOf(Item::RoleTry));
    // The offered role is read before the tap, because the tap closes the screen. The number of
    // the enum value is what the config later holds as text.
    const int offered = static_cast<int>(result->mTriedType);
    // Cleared first, so that the flag found true below comes from the tap.
    game::GameManager::SetEndGame(false);
    Tap(Item::RoleTry);
    EXPECT_FALSE(ResultOpen());
    EXPECT_TRUE(game::GameManager::endGame);
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(Key::KEY_CURRENT_USER_BALL, ""), std::to_string(offered));
    game::GameManager::SetEndGame(false);
}

TEST_F(ResultNormalViewModuleSlotsTest, EachSlotShowsItsPictureCaptionAndColours) {
    EveryOffer();
    OpenResult();
    struct Case {
        Item kind;
        const char* title;
        const char* caption;  // label_normal, or label_video for the videos
        engine::Color colour;
    };
    // The colours are written as bytes divided by 255 because they are compared exactly, without a
    // tolerance.
    const engine::Color gold{242 / 255.0f, 189 / 255.0f, 88 / 255.0f, 1};
    const engine::Color blue{67 / 255.0f, 208 / 255.0f, 245 / 255.0f, 1};
    for (const Case c :
         {Case{Item::ShieldAd, "t84", "t262", gold}, Case{Item::Role, "t241", "t275", blue},
          Case{Item::SaleLevels, "t382", "t275", gold}, Case{Item::SmallLevel, "t541", "t275", blue}}) {
        // A video slot puts its caption in label_video and hides label_normal; the other slots do
        // the opposite. The case picks the label to read and the one that must be hidden.
        const bool video = c.kind == Item::ShieldAd;
        EXPECT_EQ(LabelOf(c.kind, "label_title"), c.title) << static_cast<int>(c.kind);
        EXPECT_EQ(LabelOf(c.kind, video ? "label_video" : "label_normal"), c.caption)
            << static_cast<int>(c.kind);
        EXPECT_FALSE(Shown(PartOf(c.kind, video ? "label_normal" : "label_video")))
            << static_cast<int>(c.kind);
        const auto button = PartOf(c.kind, "btn_item")->GetComponent<ui::Button>();
        EXPECT_EQ(button->defaultColor(), c.colour) << static_cast<int>(c.kind);
    }
    // The sale slot shows its time where others may explain themselves, so the two parts are
    // checked as a pair.
    EXPECT_TRUE(Shown(PartOf(Item::SaleLevels, "sprite_time")));
    EXPECT_FALSE(Shown(PartOf(Item::SaleLevels, "label_explain")));
    EXPECT_TRUE(Shown(PartOf(Item::SmallLevel, "texture_goods")));
}

}  // namespace
