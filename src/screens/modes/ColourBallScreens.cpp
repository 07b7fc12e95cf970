/*
 * Runs the three colour-ball pop-ups: the wait for the refill, the advert offer after a failed run
 * and the sale of unlimited balls. The two advert screens ask for a video under a scene of their
 * own, and the answer comes back through Ads_Call_Success or Ads_Call_Failure, where a success
 * fills the balls to the cap. The wait screen also runs a countdown coroutine that closes it when
 * the refill is due. The sale hands its callbacks to IAPManager and adds the unlimited-ball item
 * on success. The tower learns of changes by events, and after a sale by a direct refresh as well.
 */
#include "screens/modes/ColourBallScreens.h"

#include "dialogs/ViewToolsPopUps.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "framework/CoroutineManager.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerDataModule.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/modes/ColourBallRefill.h"
#include "screens/modes/SmallLevelDataModule.h"
#include "screens/modes/SmallLevelTowerViewModule.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/IAPManager.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/PropUtil.h"

namespace game {

namespace {
constexpr auto kColourBallScreensCountDownSlot =
    CoroutineManagerType::WAIT_FOR_SMALL_TOWER_ADDBALL_COUNT_DOWN;

void ColourBallScreensRaise(LocalMessageType id) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(id));
}
// The advert screens send action 1 when they open and action 4 on the button, so the wait screen's
// opening row reads "scenes=65&action=1&source=0".
void AdsRow(int scene, int action) {
    TabrelUtils::ReportTabrel(
        TabrelTable::ORVANTA_GAMES_ADS,
        "scenes=" + std::to_string(scene) + "&action=" + std::to_string(action) + "&source=0", true);
}
// Below the cap the balls fill to it; at the cap nothing changes.
void FillBallsToCap() {
    // A count already above the cap is left alone too, so filling never takes balls away. With a
    // cap of 5, a player holding 3 would gain 2.
    PlayerDataModule player;
    if (player.GetTowerLevelBall() < SmallLevelDataModule::mMaxCaiBall)
        player.SetTowerLevelBall(SmallLevelDataModule::mMaxCaiBall);
}
}  // namespace

std::string ColourBallScreen::RefillButtonText() {
    return Text(502) + "+" + std::to_string(SmallLevelDataModule::mMaxCaiBall);
}

// The refill wait.

AddBallTimeViewModule::AddBallTimeViewModule()
    : ColourBallScreen(std::string(ViewsName::AddBallTimeViewModule), "AddBallTimeUI") {}

void AddBallTimeViewModule::Bind() {
    mWidgets.Bind("close", [this] { Close(); });
    mWidgets.Bind("btn_bg", [this] { OnClickAD(); });
}

void AddBallTimeViewModule::OnOpen() {
    StartCountDown();
    // A refill already due closes the screen on the countdown's first step.
    if (HasRoot()) {
        mWidgets.Text("label_content", Text(501));
        mWidgets.Text("ButtonNameLabel", RefillButtonText());
    }
    AdsRow(kAnalyticsScene, 1);
}

void AddBallTimeViewModule::OnClose() {
    // The clock writes to the title label at each step, so it is stopped before the base class
    // closes the screen.
    CoroutineManager::DestroyCoroutine(kColourBallScreensCountDownSlot);
    ColourBallScreen::OnClose();
}

void AddBallTimeViewModule::StartCountDown() {
    // One slot holds the clock, and a second call while it runs leaves the running one in place.
    if (!CoroutineManager::ContainsCoroutine(kColourBallScreensCountDownSlot))
        CoroutineManager::CreateCoroutine(kColourBallScreensCountDownSlot, Timing(1.0f));
}

engine::Routine AddBallTimeViewModule::Timing(float t) {
    // The stored start is read again on each round, so a change to it shows at the next step.
    while (true) {
        // A stored start that is no number counts as the epoch's: due at once.
        const DateTime refill =
            ColourBallRefill::RefillTime("AddBallTimeViewModule")
                .value_or(DateTimeTool::MillisecondsToDateTime(0) + TimeSpan::FromHours(1));
        // Read after RefillTime, which returns its own reading of the clock for a start in the
        // future. An earlier reading could fall just short of that and keep the screen open for
        // one more step.
        const DateTime now = DateTimeTool::NowTime();
        if (now >= refill) {
            // The tower screen's own clock gives the balls back.
            Close();
            co_return;
        }
        // Parts of a second are dropped and minutes are not carried into hours: 125.9 seconds left
        // show as 2 minutes 5 seconds, and a full hour as 60 minutes.
        const int64_t seconds = (refill - now).ticks / TimeSpan::TicksPerSecond;
        mWidgets.Text("label_title", Text(500) + " " + TextFormat::FormatDigits(seconds / 60, 2) + ":" +
                                         TextFormat::FormatDigits(seconds % 60, 2));
        co_await engine::RealSeconds{t};
    }
}

void AddBallTimeViewModule::OnClickAD() {
    ADUtils::NewShowAd(ADUtils::SENCE_ADD_COLOURSBALL_TIME, ADUtils::TYPE_AD_VIDEO, kAnalyticsScene);
    AdsRow(kAnalyticsScene, 4);
}

void AddBallTimeViewModule::Ads_Call_Success(int scene) {
    // Both advert screens receive answers in the same form, so the scene tells whether this one
    // asked for the video.
    if (scene != ADUtils::SENCE_ADD_COLOURSBALL_TIME || !HasRoot()) return;
    // The balls are stored before the event goes out, so a listener that reads the count gets the
    // filled one.
    FillBallsToCap();
    ColourBallScreensRaise(LocalMessageType::CC_REFRESH_SMALLTOWER);
    Close();
}

void AddBallTimeViewModule::Ads_Call_Failure(int scene) {
    // A failed video leaves the screen open and its clock running, so the player can try again or
    // wait.
    if (scene != ADUtils::SENCE_ADD_COLOURSBALL_TIME || !HasRoot()) return;
    ViewTools::ShowToast(Text(470), 3);
}

// The offer after a failed tower run.

AddColoursBallViewModule::AddColoursBallViewModule()
    : ColourBallScreen(std::string(ViewsName::AddColoursBallViewModule), "AddColoursBallUI") {}

void AddColoursBallViewModule::Bind() {
    mWidgets.Bind("close", [this] { OnEsc(); });
    mWidgets.Bind("btn_bg", [this] { OnClickAD(); });
}

void AddColoursBallViewModule::OnOpen() {
    mWidgets.Text("label_title", Text(494));
    mWidgets.Text("label_content", Text(495));
    mWidgets.Text("ButtonNameLabel", RefillButtonText());
    AdsRow(kAnalyticsScene, 1);
}

void AddColoursBallViewModule::OnClickAD() {
    ADUtils::NewShowAd(ADUtils::SENCE_ADD_COLOURSBALL, ADUtils::TYPE_AD_VIDEO, kAnalyticsScene);
    AdsRow(kAnalyticsScene, 4);
}

void AddColoursBallViewModule::Ads_Call_Success(int scene) {
    if (scene != ADUtils::SENCE_ADD_COLOURSBALL || !HasRoot()) return;
    FillBallsToCap();
    // The failed run's result screen follows the reward; no refresh event is raised here, unlike
    // on the wait screen.
    Views().OpenView(std::string(ViewsName::ResultNormalViewModule));
    Close();
}

void AddColoursBallViewModule::Ads_Call_Failure(int scene) {
    if (scene != ADUtils::SENCE_ADD_COLOURSBALL || !HasRoot()) return;
    ViewTools::ShowToast(Text(470), 3);
}

// The close button comes here instead of to Close, so declining the offer ends the run rather than
// returning to it.
void AddColoursBallViewModule::OnEsc() {
    Views().CloseAllView();
    ColourBallScreensRaise(LocalMessageType::CC_GAME_ESC);
}

// The sale of unlimited colour balls.

BuyColorBallViewModule::BuyColorBallViewModule()
    : ColourBallScreen(std::string(ViewsName::BuyColorBallViewModule), "BuyColorBallUI") {}

void BuyColorBallViewModule::Bind() {
    mWidgets.Bind("close", [this] { Close(); });
}

void BuyColorBallViewModule::OnOpen() {
    mWidgets.Text("label_title", Text(497));
    mWidgets.Text("label_content", Text(498));
    SetGoods();
}

void BuyColorBallViewModule::SetGoods() {
    // Without the product the label keeps the template's text and the missing id is logged.
    if (const Prop_product* product = IAPManager::getProductInfo(kProduct))
        mWidgets.Text("ButtonLabel", IAPManager::GetProductPrice(*product));
    else
        Debuger::LogError("BuyColorBallViewModule: no product " + std::to_string(kProduct));
    mWidgets.Bind("btn_bg", [this] { OnClickBuy(); });
}

void BuyColorBallViewModule::OnClickBuy() {
    // The busy cover goes up before the purchase starts, and the two callbacks take it down again.
    ShowBusy(true);
    IAPManager::PurchaseProduct(
        IAPManager::getProductInfo(kProduct), [this](const Prop_product& product) { PaySuccess(product); },
        [this](int response) { PayFailed(response); });
}

void BuyColorBallViewModule::PaySuccess(const Prop_product& product) {
    if (product.id != kProduct) return;
    // The item is added before the event and the tower's refresh, so both already find the
    // unlimited balls.
    PropUtil::addProp(PropUtil::ID_INFINITE_CAIBALL, 1);
    ColourBallScreensRaise(LocalMessageType::CC_REFRESH_SMALLTOWERSHAKE);
    ShowBusy(false);
    // The tower is looked up only while it is open, since the sale can finish after the player has
    // left it.
    if (Views().IsOpened(std::string(ViewsName::SmallLevelTowerViewModule)))
        if (auto* tower = Views().GetViewModule<SmallLevelTowerViewModule>(
                std::string(ViewsName::SmallLevelTowerViewModule)))
            tower->RefreshUI();
    Close();
}

void BuyColorBallViewModule::PayFailed(int) {
    ShowBusy(false);
    // The answer can arrive after the player has closed the screen, hence the check.
    if (IsOpen()) Close();
}

}  // namespace game
