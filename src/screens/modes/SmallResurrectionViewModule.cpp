/*
 * Runs the offer from its opening to its two ways out. OnOpen fixes IsTower for the current world,
 * and the later choices of title, report code and reward rest on it. OnClickAD requests the video;
 * the answer comes back through Ads_Call_Success, which closes the screen, pays and resumes the
 * run, or through Ads_Call_Failure, which leaves the screen open. Giving up opens a follow-up
 * screen instead.
 */
#include "screens/modes/SmallResurrectionViewModule.h"

#include <string>

#include "dialogs/ViewToolsPopUps.h"
#include "framework/Singleton.h"
#include "persistence/PlayerDataModule.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/modes/SmallLevelDataModule.h"
#include "screens/store/ContinueOffer.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/GameManagerShared.h"
#include "state/PropUtil.h"

namespace game {

namespace {
using Small = SmallLevelDataModule;

bool InfiniteColourBalls() {
    return PropUtil::getPropCount(PropUtil::ID_INFINITE_CAIBALL) > 0;
}
void AdsRow(int scene, int action) {
    TabrelUtils::ReportTabrel(
        TabrelTable::ORVANTA_GAMES_ADS,
        "scenes=" + std::to_string(scene) + "&action=" + std::to_string(action) + "&source=0", true);
}
}  // namespace

SmallResurrectionViewModule::SmallResurrectionViewModule()
    : SmallLevelScreen(std::string(ViewsName::SmallResurrectionViewModule), "SmallResurrectionUI") {}

void SmallResurrectionViewModule::Bind() {
    mWidgets.Bind("close", [this] { OnClickClose(); });
    mWidgets.Bind("btn_bg", [this] { OnClickAD(); });
}

// The two choices add up independently: a tower world played whole gives 62 + 1 = 63.
int SmallResurrectionViewModule::AdsScene() const {
    const bool whole = shared::GameManager::WorldSmallNum == -1;
    return (IsTower ? 62 : 60) + (whole ? 1 : 0);
}

int SmallResurrectionViewModule::PopState() {
    return shared::GameManager::WorldSmallNum == -1 ? 18 : 17;
}

// Worked out afresh on each call from the prop count and pass state, and valid only after OnOpen
// has set IsTower.
bool SmallResurrectionViewModule::SpendsColourBalls() const {
    return IsTower && !InfiniteColourBalls() && !Small::IsAllPass(shared::GameManager::WorldNum());
}

void SmallResurrectionViewModule::PopsRow(int action) const {
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_POPS,
                              "popstate=" + std::to_string(PopState()) + "&action=" + std::to_string(action) +
                                  "&level=" + std::to_string(shared::GameManager::WorldNum()) +
                                  "&needs=0&minilevel=" + std::to_string(shared::GameManager::WorldSmallNum),
                              true);
}

void SmallResurrectionViewModule::OnOpen() {
    mIsOpen = true;
    mWidgets.Show("label_title", false);
    mWidgets.Show("TowerLabel", false);
    // Has to come before SpendsColourBalls and AdsScene, which both read IsTower.
    IsTower = Small::SmallLevelByTower.contains(shared::GameManager::WorldNum());
    if (!SpendsColourBalls()) {
        mWidgets.Text("label_title", Text(485));
        mWidgets.Show("label_title", true);
    } else {
        mWidgets.Show("TowerLabel", true);
        mWidgets.Text("label_title_Tower", Text(492));
        mWidgets.Text("label_title_Content", Text(493));
    }
    mWidgets.Text("ButtonNameLabel", Text(76));
    AdsRow(AdsScene(), 1);
    PopsRow(1);
}

void SmallResurrectionViewModule::OnClose() {
    mIsOpen = false;
    SmallLevelScreen::OnClose();
}

void SmallResurrectionViewModule::OnClickAD() {
    // The video's answer arrives inside the request, so the code of this
    // showing is taken first.
    const int scene = AdsScene();
    AdsRow(scene, 4);
    ADUtils::NewShowAd(ADUtils::SENCE_SMALL_LEVEL, ADUtils::TYPE_AD_VIDEO, scene);
    // PopsRow reads only the run's numbers and no widget, so it can run after the answer has
    // closed the screen.
    PopsRow(2);
}

void SmallResurrectionViewModule::Ads_Call_Success(int scene) {
    // Ignores answers meant for other adverts and those that arrive when the root is gone.
    if (scene != ADUtils::SENCE_SMALL_LEVEL || !HasRoot()) return;
    // Decided before the close, which keeps IsTower but not the root.
    const bool tower = IsTower;
    const bool givesBall = SpendsColourBalls() && PlayerDataModule().GetTowerLevelBall() < Small::mMaxCaiBall;
    Close();
    // A tower world pays at most one colour ball, and none when it is finished, has infinite balls
    // or is at the cap; the run still resumes. Elsewhere one ID_BALL is added.
    if (tower) {
        if (givesBall) PropUtil::addProp(PropUtil::ID_PLAY_COLORBALL, 1);
    } else {
        PropUtil::addProp(PropUtil::ID_BALL, 1);
    }
    ContinueOffer::Continue(EArchivingType::InSitu);
}

void SmallResurrectionViewModule::Ads_Call_Failure(int scene) {
    if (scene != ADUtils::SENCE_SMALL_LEVEL || !HasRoot()) return;
    ViewTools::ShowToast(Text(470), 3);
}

void SmallResurrectionViewModule::OnCloseEsc() {
    // The ball and pass checks matter only in a tower world, since any other world goes straight
    // to the result. The follow-up screen is opened before this one closes.
    const bool toResult =
        !IsTower || Small::HasCaiBall() || Small::IsAllPass(shared::GameManager::WorldNum());
    Views().OpenView(
        std::string(toResult ? ViewsName::ResultNormalViewModule : ViewsName::AddColoursBallViewModule));
    Close();
}

}  // namespace game
