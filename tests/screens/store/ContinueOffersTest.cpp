// The continue offers: what the end of a run asks of them (the checkpoint
// offer's allowance, the in-place price and privilege, the same-spot death
// count) and how each continue screen ends: a resume of the run, a decline
// to the next screen, or the retain pop-up of a tower climb; and the item
// message, a plain notice.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/DateTimeTool.h"
#include "outcome/ArchivingManager.h"
#include "persistence/PlayerDataModule.h"
#include "run/GameManager.h"
#include "screen_registry/ViewTools.h"
#include "screens/store/ArchivePointResurrectionViewModule.h"
#include "screens/store/ContinueDataModules.h"
#include "screens/store/ContinueOffer.h"
#include "screens/store/InSituResurrectionViewModule.h"
#include "screens/store/Install.h"
#include "screens/store/PlayPackageDataModule.h"
#include "screens/store/PurchaseSuperHeartViewModule.h"
#include "screens/store/ResurrectionSituViewModule.h"
#include "screens/store/SmallOfferScreens.h"
#include "state/FinishManagerShared.h"
#include "state/SideModeLevels.h"
#include "state/SideModeScreens.h"
#include "tests/support/Hooks.h"

namespace store_test {
namespace {

using game::EArchivingType;
using Key = game::EncodeConfig::Key;
using V = game::ViewsName;
namespace shared = game::shared;
using Strings = std::vector<std::string>;

// Runs the real continue screens with the run itself cut off. Three hooks set in SetUp write into
// steps: a resume, a save of progress or gems, and an opened screen. A test opens a screen, acts
// on it and compares steps, so both the outcomes and their order are checked.
class ContinueOffersTest : public StoreFixture {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        StoreFixture::SetUp();
        // With a fixed clock the ages written by StoreDaily stay exact whole hours, and the play
        // package test can move past a day by advancing it.
        engine::ClockControl::SetFixed(638'000'000'000'000'000);
        // These two screens are where declines lead and are not tested here; a plain Receiver
        // under their names is enough for them to be opened and recorded.
        for (const auto& name : {V::ResultNormalViewModule, V::ClimbTowerRetainViewModule})
            views.RegisterViewModule(std::make_shared<Receiver>(name));
        views.RegisterViewModule(archivePoint);
        views.RegisterViewModule(inSitu);
        views.RegisterViewModule(situ);
        views.RegisterViewModule(superHeart);
        views.RegisterViewModule(pop);
        views.RegisterViewModule(playPackage);
        auto& modules = game::Singleton<game::DataModuleManager>::GetSingleton();
        modules.RegisterDataModule(std::make_shared<game::InSituResurrectionDataModule>());
        // Takes the place of ArchivingEndGame and notes which kind of continue was set at the
        // moment of the resume, so a screen has to set archivingType before it resumes.
        game::ContinueOffer::ResumeRun = [this] {
            steps.push_back("resume " + Kind(game::GameManager::archivingType));
        };
        // Called with true for progress and with false for gems. A decline to the result screen is
        // expected to do both, progress first, before the screen opens.
        shared::FinishManager::answers.SaveProgressHandler = [this](bool isProgress, bool) {
            steps.push_back(isProgress ? "store progress" : "store gems");
        };
        game::ViewModuleManager::OpenedListener = [this](const std::string& name) {
            steps.push_back("open " + name);
        };
        // The controller starts without checkpoint data, so in a test that does not call
        // ReachCheckpoint a decline goes to the result screen rather than to the checkpoint offer.
        game::GameManager::m_archivingController = std::make_unique<shared::ArchivingController>(kWorld);
        game::GameManager::SetWorldNum(kWorld, false, -1);
    }
    // Nearly everything reset here is static and would outlast the test: a leftover m_inSituTimes
    // of 3, for one, would make the next test's first in-place continue cost 8 hearts. ResumeRun
    // gets its ArchivingEndGame call back, and the system clock returns before the base fixture is
    // taken down.
    void TearDown() override {
        game::ContinueOffer::ResumeRun = [] { game::GameManager::ArchivingEndGame(false); };
        shared::ClimbingTowerDataModule::IsClimbing = false;
        game::GameManager::m_archivingController.reset();
        game::GameManager::archivingType = EArchivingType::None;
        game::InSituResurrectionDataModule::m_inSituTimes = 0;
        game::InSituResurrectionDataModule::m_privilegeUsed = false;
        game::ResurrectionSituDataModule::ResetForTests();
        game::ArchivePointResurrectionDataModule::showVideo = false;
        game::ArchivingManager::ResetForTests();
        engine::ClockControl::UseSystem();
        StoreFixture::TearDown();
    }
    static constexpr int kWorld = 12;

    // Types other than the two continues read "none", so a resume without a kind shows up in steps
    // as "resume none".
    static std::string Kind(EArchivingType type) {
        return type == EArchivingType::InSitu           ? "in place"
               : type == EArchivingType::ArchivingPoint ? "checkpoint"
                                                        : "none";
    }
    // Gives the controller a current checkpoint, which turns the declines of the in-place offers
    // towards the checkpoint offer. The progress tells one spot from another: the death count
    // starts again when it changes.
    static void ReachCheckpoint(float progress = 0.4f) {
        auto data = std::make_shared<game::ArchivingData>();
        data->m_progress = progress;
        game::GameManager::m_archivingController->m_currentArchivingData = data;
    }
    static void TakeSnapshot() {
        game::GameManager::m_archivingController->m_archivingInSituData =
            std::make_shared<shared::ArchivingInSituData>();
    }
    // Writes a daily record as "ticks,count", the ticks being the start of its day. A negative
    // hoursAgo puts that start in the future: -2 is a day that begins two hours from now, as after
    // the clock was set back.
    static void StoreDaily(Key key, int hoursAgo, int count) {
        const auto ticks = (game::DateTimeTool::NowTime() - game::TimeSpan::FromHours(hoursAgo)).ticks;
        game::EncodeConfig::SetConfigUnecode(key, std::to_string(ticks) + "," + std::to_string(count));
    }
    // The world has a checkpoint, so its revive heart is paid with hearts.
    static void WithCheckpoints() {
        // The level number has to equal kWorld, or the checkpoint would belong to another world
        // and the activity would stay off.
        const auto asset = game::ArchivingScriptable::FromJson(
            R"({"m_datas": [{"m_levelNumber": 12, "m_nodes": [{"m_archivingPosition": {"x": 3, "y": 1000, "z": 0}}]}]})");
        game::ArchivingManager::m_scriptable = asset;
        // The lookup data is built from the asset, so the two are set together; changing one alone
        // would leave them out of step.
        game::ArchivingManager::m_archivingDatas =
            game::ArchivingManager::GetDatasByArchivingScriptable(*asset);
    }
    // The retain pop-up's open types asked by event 83.
    struct RetainLog : game::EventObserver {
        // The types in the order they were asked for, as numbers; -1 marks an event whose payload
        // is not an eOpenType, so a wrong payload fails the comparison instead of being skipped.
        std::vector<int> types;
        // The bus is given this object's address, so the destructor has to unsubscribe; otherwise
        // an event after the test's end would reach a dead object.
        RetainLog() { test::EventLog::Bus().SubscribeEvent(Type::CC_OPEN_RETAIN_VIEW, this); }
        ~RetainLog() override { test::EventLog::Bus().UnSubscribeEvent(Type::CC_OPEN_RETAIN_VIEW, this); }
        void HandleEvent(const game::EventObject& event) override {
            using T = shared::ClimbTowerRetainViewModule::eOpenType;
            const T* type = event.GetPayload<T>();
            types.push_back(type ? static_cast<int>(*type) : -1);
        }
    };
    // Opening a screen is itself recorded by the listener, so steps is cleared afterwards and
    // holds just what the test's action causes. Where a loop calls Open, steps ends up with the
    // last pass alone.
    void Open(const std::string& name) {
        views.OpenView(name);
        steps.clear();
    }

    // What the hooks saw, oldest first. The hooks capture this fixture to write here.
    std::vector<std::string> steps;
    std::shared_ptr<game::ArchivePointResurrectionViewModule> archivePoint =
        std::make_shared<game::ArchivePointResurrectionViewModule>();
    std::shared_ptr<game::InSituResurrectionViewModule> inSitu =
        std::make_shared<game::InSituResurrectionViewModule>();
    std::shared_ptr<game::ResurrectionSituViewModule> situ =
        std::make_shared<game::ResurrectionSituViewModule>();
    std::shared_ptr<game::PurchaseSuperHeartViewModule> superHeart =
        std::make_shared<game::PurchaseSuperHeartViewModule>();
    std::shared_ptr<game::ArchivingPopViewModule> pop = std::make_shared<game::ArchivingPopViewModule>();
    std::shared_ptr<game::PlayPackageViewModule> playPackage =
        std::make_shared<game::PlayPackageViewModule>();
    // Not registered in SetUp, unlike the screens above; the test that uses it does so after it
    // has set up the scripted ads.
    std::shared_ptr<game::ReviveActiviyViewModule> reviveActivity =
        std::make_shared<game::ReviveActiviyViewModule>();
};

// Three ways lead to the offer, and one is enough: a held heart, a video while online with fewer
// than five used in the day, or a buy offer with fewer than two used. A day lasts 24 hours from
// the record's start, and a start in the future counts as over.
TEST_F(ContinueOffersTest, TheCheckpointOfferNeedsAHeartAVideoOfTheDayOrABuyOfferOfTheDay) {
    using Offer = game::ArchivePointResurrectionDataModule;
    struct Case {
        int hearts;
        int videoHoursAgo, videos;
        bool online;
        int buyHoursAgo, buys;
        bool expected;
    };
    const Case cases[] = {
        {1, 1, 5, false, 1, 2, true},   // a heart
        {0, 1, 5, true, 1, 2, false},   // both used up today
        {0, 25, 5, true, 1, 2, true},   // the video's day is over
        {0, 1, 4, true, 1, 2, true},    // a video left
        {0, 1, 4, false, 1, 2, false},  // ... but offline
        {0, 1, 5, false, 1, 1, true},   // a buy offer left
        {0, 1, 5, false, 25, 2, true},  // the buy offer's day is over
        {0, -2, 5, true, 1, 2, true},   // the video's day began ahead: the clock was set back
        {0, 1, 5, false, -2, 2, true},  // ... and the buy offer's
    };
    for (const Case& c : cases) {
        // Each pass writes the hearts, both records and the network state anew, so no row depends
        // on what an earlier one left behind.
        PropUtil::Set_Fuhuo(c.hearts);
        StoreDaily(Key::KEY_ARCHIVING_SHOW_AD_TIME, c.videoHoursAgo, c.videos);
        StoreDaily(Key::KEY_ARCHIVING_SHOW_BUY_TIME, c.buyHoursAgo, c.buys);
        engine::Application::SetInternetReachability(c.online
                                                         ? engine::Reachability::ReachableViaLocalAreaNetwork
                                                         : engine::Reachability::NotReachable);
        EXPECT_EQ(Offer::CanShow(), c.expected)
            << c.hearts << " hearts, " << c.videos << " videos " << c.videoHoursAgo << " h ago, " << c.buys
            << " buys " << c.buyHoursAgo << " h ago";
    }

    // A record that is not "ticks,count" counts as never started.
    PropUtil::Set_Fuhuo(0);
    // The last row left the device offline with its five videos used, and the hearts are now 0.
    // The unreadable buy record is therefore the one thing that can make the offer show.
    game::EncodeConfig::SetConfigUnecode(Key::KEY_ARCHIVING_SHOW_BUY_TIME, "yesterday");
    test::OpenLog log;
    EXPECT_TRUE(Offer::CanShow());
    // One CanShow call reports the bad record exactly once.
    EXPECT_EQ(log.Errors("is not \"ticks,count\""), 1);
}

// The price doubles with every in-place continue taken in the level: none taken costs 1, one costs
// 2, three cost 8. Entering a level starts again at 1.
TEST_F(ContinueOffersTest, TheInPlaceContinueCostsTwoToThePowerOfThoseTakenUntilTheNextLevel) {
    using InSitu = game::InSituResurrectionDataModule;
    for (const auto& [taken, price] : std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {3, 8}}) {
        InSitu::m_inSituTimes = taken;
        EXPECT_EQ(InSitu::CalculateRequiredNum(), price) << taken;
    }
    // The loop left three continues taken, so the price is 8 and the eight hearts pay it exactly,
    // down to 0. The use makes it four taken, hence 16 below.
    PropUtil::SetSuper_Heart(8);
    Open(V::InSituResurrectionViewModule);
    inSitu->OnClickUse();
    EXPECT_EQ(steps, Strings{"resume in place"});
    EXPECT_EQ(PropUtil::Super_Heart(), 0);
    EXPECT_EQ(InSitu::CalculateRequiredNum(), 16);

    test::EventLog::Bus().DispatchEvent(game::EventObject(Type::CC_ENTER_LEVEL));
    EXPECT_EQ(InSitu::CalculateRequiredNum(), 1);

    // The privilege: one use per level, only while it runs.
    EXPECT_FALSE(InSitu::CanUsePrivilege());
    // No super heart is left at this point, so the resume that follows is the privilege's doing.
    // Afterwards CanUsePrivilege is false although the privilege was not taken away: its use for
    // this level is spent.
    PropUtil::SetRevive_Privilege(1);
    ASSERT_TRUE(InSitu::CanUsePrivilege());
    Open(V::InSituResurrectionViewModule);
    inSitu->OnClickPrivilege();
    EXPECT_EQ(steps, Strings{"resume in place"});
    EXPECT_FALSE(InSitu::CanUsePrivilege());
}

// With a remote value N above 0 the offer comes after each N further deaths, at N + 1, 2N + 1 and
// so on: 5 gives 6 and 11, 3 gives 4, 7 and 10. Zero offers at the first death and at no later
// one, and -1 turns the offer off.
TEST_F(ContinueOffersTest, DeathsAtOneSpotOpenTheVideoOfferByTheRemoteThreshold) {
    using Situ = game::ResurrectionSituDataModule;
    struct Case {
        std::string every;
        std::vector<int> offered;
    };
    for (const Case& c : {Case{"5", {6, 11}}, Case{"3", {4, 7, 10}}, Case{"0", {1}}, Case{"-1", {}}}) {
        platform::Desktop::SetRemoteValue(3, "game_cloud_setting", "key_situcount_show", c.every);
        std::vector<int> offered;
        // Eleven counts are enough to see the second offer for 5 and the third for 3.
        for (int count = 1; count <= 11; ++count)
            if (Situ::ReachesOffer(count)) offered.push_back(count);
        EXPECT_EQ(offered, c.offered) << c.every;
    }

    // The count needs the activity: a checkpoint reached in a world paid with
    // hearts.
    platform::Desktop::SetRemoteValue(3, "game_cloud_setting", "key_situcount_show", std::string("0"));
    // A checkpoint is reached, but the world's checkpoint data is not there yet, so SetData leaves
    // the count at 0.
    ReachCheckpoint(0.4f);
    Situ::SetData();
    EXPECT_EQ(Situ::m_count, 0) << "no checkpoints: the revive heart is not offered";
    WithCheckpoints();
    ASSERT_TRUE(Situ::CheckActivity());
    // Two deaths at progress 0.4 are one spot and add up to 2.
    Situ::SetData();
    Situ::SetData();
    EXPECT_EQ(Situ::m_count, 2);
    // Progress 0.6 is another spot; the death there is already counted, so the count restarts at 1
    // and not at 0.
    ReachCheckpoint(0.6f);
    Situ::SetData();
    EXPECT_EQ(Situ::m_count, 1) << "a new spot starts again";

    // The first count opens the offer; taken back, the next screen opens.
    int next = 0;
    // The count is 1 and the remote value 0, so this call opens the offer and leaves the callback
    // alone.
    Situ::ShowView(true, [&next] { ++next; });
    EXPECT_TRUE(views.IsOpened(V::ResurrectionSituViewModule));
    // ReData takes the count back from 1 to 0, which is not a count that offers, so the second
    // ShowView goes on to the callback. That next ends at 1 shows that just one of the two calls
    // ran it.
    Situ::ReData();
    Situ::ShowView(true, [&next] { ++next; });
    EXPECT_EQ(next, 1);

    // The checkpoint data is still in place, so it is this remote value alone that switches the
    // activity off.
    platform::Desktop::SetRemoteValue(3, "game_cloud_setting", "key_situ_open", std::string("1"));
    EXPECT_FALSE(Situ::CheckActivity());
}

TEST_F(ContinueOffersTest, EveryContinueScreenEndsInAResumeOrItsNextScreen) {
    // With a checkpoint and an in-place snapshot at hand, the in-place screens can resume, and
    // their declines lead to the checkpoint offer. The single heart is for the first row.
    ReachCheckpoint();
    TakeSnapshot();
    PropUtil::Set_Fuhuo(1);
    struct Case {
        std::string screen;
        std::function<void()> act;
        Strings expected;
    };
    // Every row names the screen, one action on it and the exact steps that must follow. The rows
    // share the player's items, so their order matters: the first spends the one heart, and the
    // package bought later brings the total to 0 + 99.
    const std::vector<Case> cases = {
        {V::ArchivePointResurrectionViewModule,
         [this] { archivePoint->OnClickHeart(); },
         {"resume checkpoint"}},
        {V::ArchivePointResurrectionViewModule,
         [this] { archivePoint->OnClickClose(); },
         {"store progress", "store gems", "open " + V::ResultNormalViewModule}},
        {V::InSituResurrectionViewModule, [this] { inSitu->OnClickVideo(); }, {"resume in place"}},
        {V::InSituResurrectionViewModule,
         [this] { inSitu->OnClickClose(); },
         {"open " + V::ArchivePointResurrectionViewModule}},
        {V::ResurrectionSituViewModule, [this] { situ->OnClickVideo(); }, {"resume in place"}},
        {V::ResurrectionSituViewModule,
         [this] { situ->OnClickClose(); },
         {"open " + V::ArchivePointResurrectionViewModule}},
        {V::PurchaseSuperHeartViewModule,
         [this] {
             // The click opens the process screen, and the run resumes after the purchase is
             // approved; that is why the open comes before the resume in the expected steps.
             superHeart->OnClickBuy();
             Approve("rb.superheart");
         },
         {"open " + V::ProcessViewModule, "resume in place"}},
        {V::PurchaseSuperHeartViewModule,
         [this] { superHeart->OnClickClose(); },
         {"open " + V::ArchivePointResurrectionViewModule}},
        {V::ArchivingPopViewModule,
         [this] {
             pop->OnClickBuy();
             Approve("rb.revive99");
         },
         {"open " + V::ProcessViewModule, "resume checkpoint"}},
        {V::ArchivingPopViewModule,
         [this] { pop->OnClickClose(); },
         {"open " + V::ArchivePointResurrectionViewModule}},
    };
    for (const Case& c : cases) {
        // An earlier decline may have left the checkpoint offer up. Closing everything gives the
        // next row a clean start, so the open it expects is its own.
        views.CloseAllView();
        Open(c.screen);
        c.act();
        EXPECT_EQ(steps, c.expected) << c.screen;
        EXPECT_FALSE(views.IsOpened(c.screen)) << c.screen;
    }
    EXPECT_EQ(PropUtil::Get_Fuhuo(), 99) << "the heart was spent, then the package's bought";

    // Without a checkpoint the in-place decline goes to the result screen.
    game::GameManager::m_archivingController->m_currentArchivingData.reset();
    views.CloseAllView();
    Open(V::InSituResurrectionViewModule);
    inSitu->OnClickClose();
    EXPECT_EQ(steps, (Strings{"store progress", "store gems", "open " + V::ResultNormalViewModule}));
}

// The world's unlimited continues cost diamonds by its difficulty (world 12
// is of difficulty 3: 120); with too few the diamond shop opens, and the
// pack that reaches the price there buys them and the run goes on.
TEST_F(ContinueOffersTest, TheCheckpointSellsTheWorldsUnlimitedContinuesForItsDifficultysDiamonds) {
    game::Levels_LevelAttribute row;
    row.id = 1;
    row.level = kWorld;
    row.LevelDifficulty = 3;
    PutRows(std::vector<game::Levels_LevelAttribute>{row});
    // The models are loaded again once the row is in place, so that DifficultyOf finds world 12.
    game::Singleton<game::LocalModelManager>::GetSingleton().LoadAll();
    using Screen = game::ArchivePointResurrectionViewModule;
    // Three prices cover the difficulties: 60 for 1, 120 for 2 and 3, 180 from 4 up, with 6
    // standing for the higher ones.
    for (const auto& [difficulty, price] : {std::pair{1, 60}, {2, 120}, {3, 120}, {4, 180}, {6, 180}})
        EXPECT_EQ(Screen::UnlimitedPrice(difficulty), price) << "difficulty " << difficulty;
    EXPECT_EQ(Screen::DifficultyOf(kWorld), 3);
    EXPECT_EQ(Screen::DifficultyOf(kWorld + 1), 1) << "a world without a row";
    ReachCheckpoint();

    // 50 diamonds are less than the 120 asked. The click then opens the shop and nothing else: no
    // diamonds leave, and the world is not marked as bought.
    PropUtil::Set_Diamond(50);
    Open(V::ArchivePointResurrectionViewModule);
    archivePoint->OnClickBuy();
    EXPECT_EQ(steps, Strings{"open " + V::BuyDiamondViewModule});
    EXPECT_EQ(PropUtil::Get_Diamond(), 50);
    EXPECT_FALSE(game::PlayerDataModule().GetIsBuyOffGamesByWorld(kWorld));

    steps.clear();
    // OnClickBuy of the checkpoint screen is not called a second time: the approved pack brings 50
    // + 100 = 150, and the waiting purchase finishes by itself, taking 120 and closing both
    // screens.
    diamondShop->OnClickBuy(kSmallPack);
    Approve("rb.diamond100");
    EXPECT_EQ(PropUtil::Get_Diamond(), 30) << "50 + 100 - 120";
    EXPECT_TRUE(game::PlayerDataModule().GetIsBuyOffGamesByWorld(kWorld));
    // Looked for anywhere in steps, because buying the pack in the shop may record steps of its
    // own around the resume.
    EXPECT_NE(std::ranges::find(steps, "resume checkpoint"), steps.end());
    EXPECT_FALSE(views.IsOpened(V::ArchivePointResurrectionViewModule));
    EXPECT_FALSE(views.IsOpened(V::BuyDiamondViewModule));

    // Held diamonds pay at once.
    game::PlayerDataModule().SetIsBuyOffGamesByWorld(kWorld, false);
    // 200 covers the price, so the shop stays out of it: the resume is the single step and 200 -
    // 120 = 80 is left.
    PropUtil::Set_Diamond(200);
    Open(V::ArchivePointResurrectionViewModule);
    archivePoint->OnClickBuy();
    EXPECT_EQ(steps, Strings{"resume checkpoint"});
    EXPECT_EQ(PropUtil::Get_Diamond(), 80);
    EXPECT_TRUE(game::PlayerDataModule().GetIsBuyOffGamesByWorld(kWorld));
}

TEST_F(ContinueOffersTest, TheCheckpointVideoGrantsTheStoredLivesAndTheHudIsToldOnce) {
    ReachCheckpoint();
    game::EncodeConfig::SetConfigUnecode(Key::KEY_ARCHIVING_FREE_BALL, "4");
    // Read before the video, so that the check is on the four lives added and not on what the
    // player started with.
    const int lives = PropUtil::Get_Ball();
    Open(V::ArchivePointResurrectionViewModule);
    // No ad answer is sent in this test; the video pays within the click, so the lives, the flag
    // and the daily count can be checked directly after it.
    archivePoint->OnClickVideo();
    EXPECT_EQ(steps, Strings{"resume checkpoint"});
    EXPECT_EQ(PropUtil::Get_Ball(), lives + 4);
    EXPECT_TRUE(game::ArchivePointResurrectionDataModule::showVideo);
    // Nothing was stored for the day before, so this video is the first of the five allowed.
    EXPECT_EQ(game::ContinueOffer::ReadDaily(Key::KEY_ARCHIVING_SHOW_AD_TIME).count, 1);
}

TEST_F(ContinueOffersTest, TheSuperHeartOffersClosesAreCountedToThreeUntilABuy) {
    // The stored text is "bought,closes". The fallback "none" shows a record that was never
    // written, which differs from "0,0".
    auto record = [] {
        return game::EncodeConfig::GetConfigUnecode(Key::KEY_PURCHASE_SUPER_HEART_VIEW_MESSAGE, "none");
    };
    // The fourth close leaves the count at 3. After the purchase the record turns to "1,0", and
    // later closes are no longer counted.
    for (const char* expected : {"0,1", "0,2", "0,3", "0,3"}) {
        Open(V::PurchaseSuperHeartViewModule);
        superHeart->OnClickClose();
        EXPECT_EQ(record(), expected);
    }
    // Open cleared steps on each pass, so these are the steps of the fourth close.
    EXPECT_EQ(steps, (Strings{"store progress", "store gems", "open " + V::ResultNormalViewModule}))
        << "no checkpoint: the result screen";
    Open(V::PurchaseSuperHeartViewModule);
    superHeart->OnClickBuy();
    Approve("rb.superheart");
    EXPECT_EQ(record(), "1,0");
    Open(V::PurchaseSuperHeartViewModule);
    superHeart->OnClickClose();
    EXPECT_EQ(record(), "1,0");
}

// Each continue offer says what it asks, and every offer of a product shows
// the product's picture, what it gives and its price: counts, a time and
// "for good" from the product's row; the in-place offer the super hearts it
// costs and those held, the checkpoint offer the hearts held and the
// diamonds of the world's unlimited continues.
TEST_F(ContinueOffersTest, EveryOfferShowsItsTitlePictureAmountAndPrice) {
    // Collected again on each call, since the objects belong to the screen that is open at that
    // moment; the screen has to be open when this or text is used.
    auto objects = [this](const std::string& screen) {
        return game::ViewTools::CollectAllGameObjects(views.GetViewGameObject(screen));
    };
    // A missing label gives "(none)" and a hidden one an empty string, so a failed comparison
    // tells the two apart.
    auto text = [&objects](const std::string& screen, const char* name) {
        const auto label = game::ViewTools::GetComponentOf<ui::Label>(objects(screen), name);
        return !label ? std::string("(none)") : label->gameObject()->activeInHierarchy() ? label->text() : "";
    };
    for (const auto& screen : {V::PurchaseSuperHeartViewModule, V::InSituResurrectionViewModule,
                               V::ArchivePointResurrectionViewModule, V::ResurrectionSituViewModule}) {
        Open(screen);
        EXPECT_EQ(text(screen, "label_title"), "t485") << screen;
        views.CloseView(screen);
    }

    // This screen is not among those SetUp registers, so it is made and registered before the
    // table opens it.
    auto premium = std::make_shared<game::PurchaseInfiniteBallViewModule>();
    views.RegisterViewModule(premium);
    struct Case {
        std::string screen;
        std::string sprite, amount, price;
    };
    // The amounts are a text id with its number: "t3005:5" is text 3005 with the count 5,
    // "t3002:24" is text 3002 with 24, and "t3004" takes no number.
    for (const Case& c : std::vector<Case>{
             {V::PurchaseSuperHeartViewModule, "super_heart", "t3005:5", "$0.99"},
             {V::ArchivingPopViewModule, "fuhuo", "t3005:99", "$0.99"},
             {V::PlayPackageViewModule, "unlimited_revive", "t3002:24", "$0.99"},
             {V::PurchaseInfiniteBallViewModule, "infinite", "t3004", "$4.99"},
         }) {
        SCOPED_TRACE(c.screen);
        Open(c.screen);
        const auto icon = game::ViewTools::GetComponentOf<ui::Sprite>(objects(c.screen), "icon_item");
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->spriteName, c.sprite);
        // The sprite's name alone could be right while nothing is drawn, so the atlas has to know
        // it as well.
        EXPECT_TRUE(icon->atlas && icon->atlas->GetSprite(c.sprite)) << "the atlas draws no " << c.sprite;
        EXPECT_EQ(text(c.screen, "label_amount"), c.amount);
        EXPECT_EQ(text(c.screen, "label_price"), c.price);
        views.CloseView(c.screen);
    }

    // In place: two super hearts due, one held, so no heart button; no
    // privilege either.
    game::InSituResurrectionDataModule::m_inSituTimes = 1;
    PropUtil::SetSuper_Heart(1);
    Open(V::InSituResurrectionViewModule);
    EXPECT_EQ(text(V::InSituResurrectionViewModule, "label_need"), "t3005:2");
    EXPECT_EQ(text(V::InSituResurrectionViewModule, "label_have"), "t3007:1");
    // Taken while the screen is open. activeSelf is asked of the buttons themselves, so a hidden
    // parent could not pass for a hidden button.
    const auto inSituObjects = objects(V::InSituResurrectionViewModule);
    EXPECT_FALSE(game::ViewTools::GetObjectOf(inSituObjects, "btn_use")->activeSelf());
    EXPECT_FALSE(game::ViewTools::GetObjectOf(inSituObjects, "btn_privilege")->activeSelf());
    EXPECT_TRUE(game::ViewTools::GetObjectOf(inSituObjects, "btn_video")->activeSelf());
    views.CloseView(V::InSituResurrectionViewModule);

    // At a checkpoint: three hearts held, and world 12's continues for good
    // at its difficulty's price.
    WithCheckpoints();
    PropUtil::Set_Fuhuo(3);
    Open(V::ArchivePointResurrectionViewModule);
    EXPECT_EQ(text(V::ArchivePointResurrectionViewModule, "label_heart"), "t3007:3");
    // The expected price comes from the screen's own two functions, so this ties the label to
    // them; the prices as numbers are checked in the test of the unlimited continues.
    EXPECT_EQ(text(V::ArchivePointResurrectionViewModule, "label_price"),
              std::to_string(game::ArchivePointResurrectionViewModule::UnlimitedPrice(
                  game::ArchivePointResurrectionViewModule::DifficultyOf(kWorld))));
}

// In a climb a close does not decline: the screen stays up, nothing is stored or opened, and the
// retain pop-up is asked for with type 0. What happens next is left to that pop-up.
TEST_F(ContinueOffersTest, InATowerClimbTheDeclinesAskTheRetainPopUpAndAContinueGivesHealth) {
    shared::ClimbingTowerDataModule::IsClimbing = true;
    RetainLog retain;
    for (const auto& [screen, close] : std::vector<std::pair<std::string, std::function<void()>>>{
             {V::InSituResurrectionViewModule, [this] { inSitu->OnClickClose(); }},
             {V::PurchaseSuperHeartViewModule, [this] { superHeart->OnClickClose(); }}}) {
        Open(screen);
        close();
        EXPECT_TRUE(views.IsOpened(screen)) << screen;
        EXPECT_TRUE(steps.empty()) << screen;
    }
    EXPECT_EQ(retain.types, (std::vector<int>{0, 0}));

    PropUtil::Sethealth(2);
    // No in-place continue has been taken, so the price is 1 and this heart pays it. The continue
    // then adds one health, from 2 to 3.
    PropUtil::SetSuper_Heart(1);
    Open(V::InSituResurrectionViewModule);
    inSitu->OnClickUse();
    EXPECT_EQ(PropUtil::health(), 3);
    EXPECT_EQ(Rows().back(), "orvanta_games_activity1 scenes=19&action=1&source=0");
}

TEST_F(ContinueOffersTest, ThePlayPackageShowsOnceAndItsPurchaseOpensTheTrial) {
    test::EventLog events({Type::CC_CLEAR_PROP_ALlTIME});
    RetainLog retain;
    ASSERT_TRUE(game::PlayPackageDataModule::CanShow());
    // Opening the screen is what uses up its showing, before anything is bought or closed.
    Open(V::PlayPackageViewModule);
    EXPECT_FALSE(game::PlayPackageDataModule::CanShow());
    // Quitting asks for the retain pop-up with type 1 and leaves the package up, outside a tower
    // climb too, so the purchase can follow on the same screen.
    playPackage->OnClickQuit();
    EXPECT_TRUE(views.IsOpened(V::PlayPackageViewModule));
    playPackage->OnClickBuy();
    Approve("rb.playpackage");
    EXPECT_TRUE(game::PlayPackageDataModule::IsInExperience());
    EXPECT_FALSE(views.IsOpened(V::PlayPackageViewModule));
    EXPECT_EQ(retain.types, std::vector<int>{1});
    EXPECT_EQ(events.events, (std::vector<std::pair<int, int>>{Raised(Type::CC_CLEAR_PROP_ALlTIME)}));

    // Past its day the package closes and takes its two items with it.
    PropUtil::addProp(PropUtil::ID_UNLIMITED_BALL_FOR_24_HOURS, 0);
    // The package runs for 24 hours, so 25 is past its end. IsInExperience is asked first, and the
    // item's remaining time is checked after it.
    engine::ClockControl::Advance(game::TimeSpan::FromHours(25).ticks);
    EXPECT_FALSE(game::PlayPackageDataModule::IsInExperience());
    EXPECT_EQ(PropUtil::Unlimited_Revive_24h(), 0);
    EXPECT_FALSE(game::PlayPackageDataModule::CanShow()) << "shown once until the daily refresh";
}

TEST_F(ContinueOffersTest, TheReviveActivityStaysUpUntilItsVideoPaysOut) {
    // In this mode a video does not end by itself but waits for Answer, which lets the test choose
    // failure or success.
    platform::Desktop::SetSetting("ads.mode", "scripted");
    platform::Desktop::SetAnswer("Ads", "isRewardVideoReady", {.returns = true});
    views.RegisterViewModule(reviveActivity);
    test::EventLog events({Type::CC_FUHUO_AD_BLOCK});
    Open(V::ReviveActiviyViewModule);

    reviveActivity->OnClickVideo();
    Answer("41|failure");
    EXPECT_TRUE(views.IsOpened(V::ReviveActiviyViewModule)) << "a failed video leaves the offer up";
    // The event carries the scene it pays for. The offer belongs to scene 41, so a pay-out for 42
    // must not close it.
    test::EventLog::Bus().DispatchEvent(game::EventObject(Type::CC_FUHUO_AD_BLOCK, 42));
    EXPECT_TRUE(views.IsOpened(V::ReviveActiviyViewModule)) << "another scene's pay-out";

    // The failure ended the first video, so a second click is needed before a success can be
    // answered.
    reviveActivity->OnClickVideo();
    Answer("41|success");
    EXPECT_FALSE(views.IsOpened(V::ReviveActiviyViewModule));
    // The log also holds the event for 42 sent by hand above, hence the look at the last entry.
    EXPECT_EQ(events.events.back(), Raised(Type::CC_FUHUO_AD_BLOCK, 41));
}

TEST_F(ContinueOffersTest, TheItemMessageHidesItsEmptyMessageAndItsButtonClosesIt) {
    auto message = std::make_shared<game::PropMessageViewModules>();
    views.RegisterViewModule(message);
    Open(V::PropMessageViewModule);
    const auto objects =
        game::ViewTools::CollectAllGameObjects(views.GetViewGameObject(V::PropMessageViewModule));
    const auto label = game::ViewTools::GetObjectOf(objects, "label_message");
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->activeSelf()) << "no blank line over the button";
    const auto button = game::ViewTools::GetComponentOf<ui::Button>(objects, "btn_close");
    ASSERT_TRUE(button);
    // Runs the button's own click list instead of calling the screen's method, so a button that
    // was never connected would fail here.
    button->onClick.Execute();
    EXPECT_FALSE(views.IsOpened(V::PropMessageViewModule));
}

TEST_F(ContinueOffersTest, InstalledTheRunsBackKeyDeclinesThroughTheScreens) {
    // Installing puts the back key handlers and the shared answers in place, the two things
    // checked below.
    game::InstallScreensStore();
    ReachCheckpoint();
    Open(V::ResurrectionSituViewModule);
    // The back key has to do what the close button does: with a checkpoint reached, the same-spot
    // offer declines to the checkpoint offer. A screen without a handler makes at() throw, which
    // fails the test.
    game::GameManager::BackKeyHandlers.at(V::ResurrectionSituViewModule)();
    EXPECT_EQ(steps, Strings{"open " + V::ArchivePointResurrectionViewModule});
    EXPECT_TRUE(shared::ArchivePointResurrectionDataModule::answers.CanShowSource);
    // The map is static and TearDown does not empty it, so the handlers are removed here before
    // other tests run.
    game::GameManager::BackKeyHandlers.clear();
}

}  // namespace
}  // namespace store_test
