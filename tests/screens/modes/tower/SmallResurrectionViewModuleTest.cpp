/*
 * Checks the offer to continue after a failed run of a small level or of a whole world. FailIn
 * sets the world, the small level and the ball counts, then opens the screen. From there a test
 * accepts the advert, gives up, or hands the screen an advert answer directly. The outcome is read
 * from the balls and lives, from the resumes recorded through a replaced hook, from the names of
 * the views opened next, and from the report rows.
 */
#include "screens/modes/SmallResurrectionViewModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/ToastViewModule.h"
#include "run/GameManager.h"
#include "screens/modes/ColourBallScreens.h"
#include "screens/store/ContinueOffer.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/Install.h"
#include "services/monetisation/QvAdManager.h"
#include "services/monetisation/TabrelUtils.h"
#include "tests/run/TestViews.h"
#include "tests/screens/modes/tower/TowerFixture.h"
#include "tests/support/Hooks.h"

namespace {

using game::PropUtil;
using game::ViewsName;

class SmallResurrectionViewModuleTest : public test::TowerFixture {
protected:
    test::HookReset hookReset;
    // Advert state is reset before the services are installed and the bridge is created, so
    // nothing from an earlier test reaches this screen.
    void SetUp() override {
        TowerFixture::SetUp();
        // The bridge's advert answers reach the screen of their scene.
        ResetAdverts();
        game::InstallServicesMonetisation();
        game::NativeUtils::Instance();
        for (const auto& view : views) Views().RegisterViewModule(view);
        // In place of a real resume the hook records the archiving type at the moment of the call.
        // Tests can then check both that a resume happened and of which kind it was.
        game::ContinueOffer::ResumeRun = [this] { resumes.push_back(game::GameManager::archivingType); };
        game::ViewModuleManager::OpenedListener = [this](const std::string& name) { opened.push_back(name); };
    }
    void TearDown() override {
        // The recording hook captures this fixture, so it is replaced before the fixture goes
        // away.
        game::ContinueOffer::ResumeRun = [] { game::GameManager::ArchivingEndGame(false); };
        game::GameManager::archivingType = game::EArchivingType::None;
        Views().CloseAllView();
        for (const auto& view : views) Views().UnRegisterViewModule(*view);
        // Static run state outlasts the test. The small level goes back to -1, the value for a
        // whole world.
        game::shared::GameManager::WorldSmallNum = -1;
        ResetAdverts();
        TowerFixture::TearDown();
    }
    // Runs before and after each test, because the advert classes keep their state in statics.
    static void ResetAdverts() {
        game::ADUtils::ResetForTests();
        game::QvAdManager::ResetForTests();
        game::TabrelUtils::ResetForTests();
        game::NativeUtils::ResetForTests();
    }
    // A failed run of small level n of world w (-1: the world whole), with
    // the colour balls and the infinite ones as given.
    void FailIn(int w, int n, int balls = 2, int infinite = 0) {
        game::shared::GameManager::SetWorldNum(w);
        game::shared::GameManager::WorldSmallNum = n;
        PropUtil::Set_Play_Color_Ball(balls);
        // The difference brings the count to the wanted value: with 1 held from an earlier case
        // and 0 wanted, it adds -1.
        PropUtil::addProp(PropUtil::ID_INFINITE_CAIBALL,
                          infinite - PropUtil::getPropCount(PropUtil::ID_INFINITE_CAIBALL));
        Views().OpenView(ViewsName::SmallResurrectionViewModule);
        ASSERT_TRUE(IsOpened(ViewsName::SmallResurrectionViewModule));
        // Forgets the opening of the offer itself, so that the list holds only what the test
        // causes afterwards.
        opened.clear();
    }
    engine::Ref<engine::GameObject> Object(const std::string& path) const {
        return ScreenObject(ViewsName::SmallResurrectionViewModule, path);
    }
    // Hidden parents count here as well, so a label inside a hidden group is not shown. A missing
    // object gives false.
    bool Shown(const std::string& path) const { return Object(path) && Object(path)->activeInHierarchy(); }
    std::string Text(const std::string& path) const {
        return Object(path)->GetComponent<ui::Label>()->text();
    }
    // Colour balls and lives are separate counts. An accepted advert raises at most one of them.
    static int Balls() { return game::PlayerDataModule().GetTowerLevelBall(); }
    static int Lives() { return PropUtil::getPropCount(PropUtil::ID_BALL); }

    // Kept with its own type because tests call the advert handlers on it directly.
    std::shared_ptr<game::SmallResurrectionViewModule> offer =
        std::make_shared<game::SmallResurrectionViewModule>();
    std::shared_ptr<game::AddColoursBallViewModule> colourBalls =
        std::make_shared<game::AddColoursBallViewModule>();
    std::shared_ptr<game::ToastViewModule> toast = std::make_shared<game::ToastViewModule>();
    // Declared after the three screens it holds, since members are initialised in order of
    // declaration. The result screen appears only as a named view, which is enough to record that
    // it was opened.
    std::vector<std::shared_ptr<game::ViewModule>> views = {
        offer, colourBalls, toast, std::make_shared<run_test::NamedView>(ViewsName::ResultNormalViewModule)};
    std::vector<game::EArchivingType> resumes;
    std::vector<std::string> opened;
};

TEST_F(SmallResurrectionViewModuleTest, TheTitleAndTheAdvertsGiftFollowTheWorldAndItsColourBalls) {
    // The advert gives a colour ball only in an unfinished tower world without infinite balls, and
    // that is also when the tower title shows. From 2 balls it leads to 3, from 4 to 5, and at 5
    // it stays at the cap. A big level gives one life instead. Infinite balls or a finished tower
    // world add nothing, but the run still resumes.
    struct Case {
        const char* what;
        int w, n, balls, infinite;
        bool finished, colourBallTitle;
        int ballsAfter, livesGained;
    } cases[] = {
        {"a tower small level with a ball spent", 61, 3, 2, 0, false, true, 3, 0},
        {"a tower one below the cap", 61, 3, 4, 0, false, true, 5, 0},
        {"a tower at the cap", 61, 3, 5, 0, false, true, 5, 0},
        {"infinite colour balls", 61, 3, 2, 1, false, false, 2, 0},
        {"a finished tower world", 61, 2, 2, 0, true, false, 2, 0},
        {"a big level's small level", 64, 2, 2, 0, false, false, 2, 1},
        {"a big level whole", 63, -1, 0, 0, false, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sixth flag decides whether world 61 is finished, and it stays stored between cases,
        // so each case clears it before setting its own.
        game::SmallLevelDataModule::DelSmallLevelConfigUnecode(61, 6);
        if (c.finished) game::SmallLevelDataModule::SaveSmallLevelConfigUnecode(61, 6);
        FailIn(c.w, c.n, c.balls, c.infinite);
        EXPECT_EQ(Shown("TowerLabel"), c.colourBallTitle);
        EXPECT_EQ(Shown("label_title"), !c.colourBallTitle);
        if (c.colourBallTitle) {
            EXPECT_EQ(Text("TowerLabel/label_title_Tower"), "t492");
            EXPECT_EQ(Text("TowerLabel/label_title_Content"), "t493");
        } else {
            EXPECT_EQ(Text("label_title"), "t485");
        }
        EXPECT_EQ(Text("btn_bg/ButtonNameLabel"), "t76");

        // Lives carry over from case to case, so the gain is measured against the count just
        // before the tap.
        const int lives = Lives();
        resumes.clear();
        Tap(Object("btn_bg"));
        EXPECT_FALSE(IsOpened(ViewsName::SmallResurrectionViewModule));
        EXPECT_EQ(Balls(), c.ballsAfter);
        EXPECT_EQ(Lives(), lives + c.livesGained);
        // Comparing the whole list proves that the run resumed exactly once and in place.
        EXPECT_EQ(resumes, std::vector<game::EArchivingType>{game::EArchivingType::InSitu});
    }
}

TEST_F(SmallResurrectionViewModuleTest, TheRowsCarryTheRunsCodes) {
    struct Case {
        int w, n, scene, popstate;
    } cases[] = {{64, 2, 60, 17}, {63, -1, 61, 18}, {61, 3, 62, 17}, {32, -1, 63, 18}};
    // The scene code depends on both the kind of world and the kind of run: 60 and 61 for a big
    // level, 62 and 63 for a tower. The popstate depends only on the run: 17 for a small level, 18
    // for a whole world.
    for (const Case& c : cases) {
        // Calls from the previous case are dropped, so each row can be expected exactly once.
        platform::Desktop::ClearCalls();
        FailIn(c.w, c.n);
        // World 64 at small level 2 gives level=64 and minilevel=2, and a whole world is written
        // as minilevel=-1.
        const std::string level =
            "&level=" + std::to_string(c.w) + "&needs=0&minilevel=" + std::to_string(c.n);
        const std::string scene = "scenes=" + std::to_string(c.scene);
        const std::string pops = "popstate=" + std::to_string(c.popstate);
        EXPECT_EQ(Rows(scene + "&action=1&source=0"), 1u) << c.w;
        EXPECT_EQ(Rows(pops + "&action=1" + level), 1u) << c.w;
        offer->OnClickAD();
        EXPECT_EQ(Rows(scene + "&action=4&source=0"), 1u) << c.w;
        EXPECT_EQ(Rows(pops + "&action=2" + level), 1u) << c.w;
        // The advert layer's own rows of a completed video.
        EXPECT_EQ(Rows(scene + "&action=2&source=0"), 1u) << c.w;
        // This row has minilevel=0 whatever the run was, so the level text built above cannot be
        // used for it.
        EXPECT_EQ(Rows(pops + "&action=7&level=" + std::to_string(c.w) + "&needs=0&minilevel=0"), 1u) << c.w;
    }
}

TEST_F(SmallResurrectionViewModuleTest, GivingUpLeadsToTheResultOrTheColourBallOffer) {
    struct Case {
        int w, balls, infinite;
        bool finished;
        // A reference is enough, as the view names outlive the table.
        const std::string& next;
    } cases[] = {
        {64, 0, 0, false, ViewsName::ResultNormalViewModule},
        {61, 1, 0, false, ViewsName::ResultNormalViewModule},
        {61, 0, 1, false, ViewsName::ResultNormalViewModule},
        {61, 0, 0, true, ViewsName::ResultNormalViewModule},
        {61, 0, 0, false, ViewsName::AddColoursBallViewModule},
    };
    // Only the last case leads to the colour ball offer: a tower world that is not finished, with
    // no balls and no infinite ones. Changing any one of these conditions leads to the result
    // screen.
    for (const Case& c : cases) {
        game::SmallLevelDataModule::DelSmallLevelConfigUnecode(61, 6);
        if (c.finished) game::SmallLevelDataModule::SaveSmallLevelConfigUnecode(61, 6);
        FailIn(c.w, 2, c.balls, c.infinite);
        Tap(Object("close"));
        EXPECT_FALSE(IsOpened(ViewsName::SmallResurrectionViewModule));
        // The list must hold this one name, so opening a second view would fail the test as well.
        EXPECT_EQ(opened, std::vector<std::string>{c.next}) << c.w << " " << c.balls << " " << c.infinite;
        EXPECT_TRUE(resumes.empty());
        // Closes the view that giving up has opened, so the next case starts without it.
        Views().CloseAllView();
    }
}

TEST_F(SmallResurrectionViewModuleTest, AdvertAnswersCountOnlyWhileTheScreenIsOpen) {
    FailIn(64, 2);
    offer->Ads_Call_Failure(game::ADUtils::SENCE_SMALL_LEVEL);
    EXPECT_TRUE(IsOpened(ViewsName::SmallResurrectionViewModule)) << "stays for another try";
    ASSERT_TRUE(IsOpened(ViewsName::ToastViewModule));
    EXPECT_EQ(toast->mLabelContent->text(), "t470");
    // The toast is closed here so that the last check of the test can tell whether a late answer
    // opened a new one.
    Views().CloseView(ViewsName::ToastViewModule);

    // An answer carries the scene it belongs to, and a success for a different scene must not
    // close the offer.
    offer->Ads_Call_Success(game::ADUtils::SENCE_ADD_COLOURSBALL);
    EXPECT_TRUE(IsOpened(ViewsName::SmallResurrectionViewModule)) << "another scene's answer";

    Views().CloseView(ViewsName::SmallResurrectionViewModule);
    EXPECT_FALSE(offer->mIsOpen);
    const int lives = Lives();
    // Both answers arrive after closing, with the screen's own scene, so only its closed state can
    // hold them back: no life, no resume and no toast.
    offer->Ads_Call_Success(game::ADUtils::SENCE_SMALL_LEVEL);
    offer->Ads_Call_Failure(game::ADUtils::SENCE_SMALL_LEVEL);
    EXPECT_EQ(Lives(), lives);
    EXPECT_TRUE(resumes.empty());
    EXPECT_FALSE(IsOpened(ViewsName::ToastViewModule));
}

}  // namespace
