/*
 * Lays out the result of a trial run in one of two forms, picked by mType, and turns its buttons
 * into the next step. OnOpen binds the two fixed buttons and leaves the rest to RefreshUI. A
 * purchase runs from OnClickPurchaseUnlock through the waiting overlay to PaySuccessIP, which
 * enters the level again by the menu's way or the run's, depending on the current state.
 */
#include "screens/modes/IPResultViewModule.h"

#include "dialogs/ViewTexts.h"
#include "dialogs/ViewToolsPopUps.h"
#include "framework/Debuger.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "framework/StateContainer.h"
#include "framework/TextFormat.h"
#include "run/GameTools.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/catalogue/LevelInformationDataModule.h"
#include "screens/modes/GetPlayBookViewModule.h"
#include "screens/modes/UnlockDataModule.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/IAPManager.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/LevelCatalogueData.h"

namespace game {

namespace {
// Read anew at each use: after a purchase the level entered is the one current at that moment, not
// one remembered from the tap.
int CurrentLevel() {
    return shared::LevelInformationDataModule::currentLevel;
}
bool InMenu() {
    return Singleton<StateContainer>::GetSingleton().Equals(StatesNames::Menu);
}
// Event 74 tells the run that a level is entered from inside it.
void EnterAgainInRun() {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_ENTER_SPECITAL_LEVEL));
    Views().CloseAllView();
    GameTools::EnterLevelInGame(CurrentLevel(), -1);
}
}  // namespace

IPResultViewModule::IPResultViewModule() : ModeScreen(ViewsName::IPResultViewModule, "IPResultUI") {}

// Level 62 has its own scene, 29; the scene of any other level comes from GetPlayBookViewModule.
int IPResultViewModule::TrialScene(int level) {
    return level == 62 ? 29 : GetPlayBookViewModule::TrialScene(level);
}

void IPResultViewModule::OnOpen() {
    mWidgets.Bind("btn_Try", [this] { OnClickTry(); });
    mWidgets.Bind("btn_Unlock", [this] { OnClickPurchaseUnlock(); });
    RefreshUI();
}

void IPResultViewModule::RefreshUI() {
    // Each form sets the visibility of both contents and of the try button, so a screen opened
    // first in one form and then in the other keeps nothing of the former. Alone, the purchase
    // button sits at x 0; beside the try button it moves to 138.
    if (mType == IPResultType::Upper) {
        mWidgets.Bind("close", [this] { ReStart(); });
        mWidgets.Show("TryContent", false);
        mWidgets.Show("UpperlimitContent", true);
        mWidgets.Text("Label_content_Upper", TextById(471));
        mWidgets.Place("btn_Unlock", engine::Vector3(0, -295, 0));
        mWidgets.Show("btn_Try", false);
        mWidgets.Text("Label_Titile", TextById(472));
    } else {
        mWidgets.Bind("close", [this] { Close(); });
        mWidgets.Show("TryContent", true);
        mWidgets.Text("Label_content1", TextById(468));
        mWidgets.Text("Label_content2", TextById(469));
        mWidgets.Text("Label_content3", TextById(471));
        mWidgets.Show("UpperlimitContent", false);
        mWidgets.Show("btn_Try", true);
        mWidgets.Place("btn_Unlock", engine::Vector3(138, -295, 0));
        mWidgets.Text("Label_Titile", TextById(475));
    }
    mWidgets.Text("Label_content4", TextById(464));
    mWidgets.Text("Label_physical_ip", TextById(465));
    mWidgets.Text("Label_heart_ip", TextById(466));
    mWidgets.Text("Label_shield_ip", TextById(467));
    mWidgets.Text("label_try_text", TextById(354));
    mWidgets.Text("tickets_num",
                  TextFormat::Format("x{0}", {std::to_string(UnlockDataModule::GetPlayBookNum())}));
    mWidgets.Text("label_btn_lock", TextById(105));
    // A level without a trial row leaves the price label as it was; a row whose product is missing
    // does too, but is logged.
    if (const auto* trial = UnlockDataModule::GetIpLvModel(CurrentLevel())) {
        if (const auto* product = IAPManager::getProductInfo(trial->product_id))
            mWidgets.Text("label_price", IAPManager::GetProductPrice(*product));
        else
            Debuger::LogError("IPResultViewModule: product " + std::to_string(trial->product_id) +
                              " of level " + std::to_string(CurrentLevel()) + " has no row");
    }
}

void IPResultViewModule::Close() {
    Views().CloseAllView();
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_GAME_ESC));
}

void IPResultViewModule::ReStart() {
    // Inside a run the restart has to be announced by an event and uses the run's entry call; from
    // the menu the level is entered directly.
    if (!InMenu()) {
        EnterAgainInRun();
        return;
    }
    Views().CloseAllView();
    GameTools::EnterLevelInMenuImmediately(CurrentLevel(), -1);
    const std::string tips(ViewsName::DialogAllScreenTipsViewModule);
    if (Views().IsOpened(tips)) Views().CloseView(tips);
}

void IPResultViewModule::OnClickTry() {
    // With no video ready the tap ends in a toast, and neither report below is sent.
    if (!ADUtils::adCanShow(ADUtils::SCENE_IP_LEVEL_IMAGE, ADUtils::TYPE_AD_VIDEO)) {
        ViewTools::ShowToast(TextById(470), 3);
        return;
    }
    ADUtils::showAd(ADUtils::SCENE_IP_LEVEL_IMAGE, ADUtils::TYPE_AD_VIDEO);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ADS, "scenes=57&action=4&source=0", true);
    LevelInformationDataModule::Tabrel(TrialScene(CurrentLevel()), 3, 0);
}

void IPResultViewModule::OnClickPurchaseUnlock() {
    // The checks come before the overlay: a failed one leaves nothing waiting.
    const int level = CurrentLevel();
    const Prop_unlock* row = UnlockDataModule::GetPropItem(level);
    // An unlock_prop of -1 marks a level that no product unlocks; a product id without a row is a
    // separate case, logged further down.
    if (!row || row->unlock_prop == -1) {
        Debuger::LogError("IPResultViewModule.OnClickPurchaseUnlock: level " + std::to_string(level) +
                          " has no unlock product");
        return;
    }
    const Prop_product* product = IAPManager::getProductInfo(row->unlock_prop);
    if (!product) {
        Debuger::LogError("IPResultViewModule.OnClickPurchaseUnlock: product " +
                          std::to_string(row->unlock_prop) + " has no row");
        return;
    }
    Views().OpenView(ViewsName::ProcessViewModule);
    TabrelUtils::ReportTabrel(
        TabrelTable::ORVANTA_GAMES_NEIGOU,
        "scenes=" + std::to_string(product->sence) + "&action=2&purchaseTime=0&purchasetoken=0&signature=0",
        true);
    // Both callbacks hold this, so the module object has to outlive the pending purchase. Each
    // closes the overlay first.
    IAPManager::PurchaseProduct(
        product, [this](const Prop_product& bought) { PaySuccessIP(bought); },
        [this](int response) { PayUnlockDruskFailed(response); });
}

void IPResultViewModule::PaySuccessIP(const Prop_product& product) {
    Views().CloseView(ViewsName::ProcessViewModule);
    // Ids 15 and 2000 to 3000, ends included, lead back into the level: 2001 passes, while 1999
    // and 3001 stop here with just the overlay closed.
    if (product.id != 15 && (product.id < 2000 || product.id > 3000)) return;
    if (InMenu()) {
        Views().CloseAllView();
        GameTools::EnterLevelInMenuImmediately(CurrentLevel(), -1);
    } else {
        EnterAgainInRun();
    }
}

// The response code is not used: every failure closes the overlay and sends the same row, and this
// method leaves the result screen open for another try.
void IPResultViewModule::PayUnlockDruskFailed(int /*response*/) {
    Views().CloseView(ViewsName::ProcessViewModule);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_NEIGOU,
                              "scenes=105&action=4&purchaseTime=0&purchasetoken=0&signature=0", true);
}

}  // namespace game
