/*
 * Fills and wires the offer screen each time it opens, and starts its level once either route to
 * it succeeds. OnCreate has to run first, because OnOpen binds to the widget tree built there and
 * OnClose tears that tree down. Both routes end alike: the view closes, the level starts and the
 * unlock is reported, with code 10 for the run count and 9 for the purchase.
 */
#include "screens/modes/AccumulateUnlockViewModule.h"

#include "dialogs/ViewTexts.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "repository/ResourcesManager.h"
#include "run/GameManager.h"
#include "run/GameTools.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/modes/UnlockDataModule.h"
#include "screens/store/StoreScreen.h"
#include "services/monetisation/IAPManager.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"

namespace game {

std::string AccumulateUnlockViewModule::GetName() {
    return ViewsName::AccumulateUnlockViewModule;
}

engine::Ref<engine::GameObject> AccumulateUnlockViewModule::OnCreate() {
    mGo = StoreScreen::Create(GetName(), "AccumulateUnlockUI").root;
    mWidgets = ModeWidgets(mGo);
    return mGo;
}

void AccumulateUnlockViewModule::OnOpen() {
    mWidgets.Bind("close", [this] { OnClickClose(); });
    mWidgets.Bind("btn_buy", [this] { OnClickBuy(); });
    mWidgets.Bind("btn_try", [this] { OnClickTry(); });
    // Three runs today read "3/6". The count is not capped, so eight runs read "8/6".
    mWidgets.Text("label_play_num",
                  TextFormat::Format(
                      "{0}/{1}", {std::to_string(GameManager::EnterLevelNum()), std::to_string(PlayNum)}));
    mWidgets.Text("label_explain", TextFormat::Format(TextById(390), {std::to_string(PlayNum)}));
    mWidgets.Text("label_explain_1", TextById(391));
    mWidgets.Text("label_try", TextById(149));
    // When no product is found for the id, the label keeps whatever text the template gave it.
    if (const Prop_product* product = IAPManager::getProductInfo(ProductId))
        mWidgets.Text("label_price", IAPManager::GetProductPrice(*product));
}

void AccumulateUnlockViewModule::OnClose() {
    // The widget wrapper goes first so that it holds nothing of the tree destroyed next; the
    // template is unloaded last, after its instance.
    mWidgets = ModeWidgets();
    engine::Destroy(mGo);
    ResourcesManager::Unload({kTemplatePath});
}

void AccumulateUnlockViewModule::OnClickTry() {
    if (GameManager::EnterLevelNum() < PlayNum) {
        Views().OpenView(ViewsName::ExperienceRuleViewModule);
        return;
    }
    // After this call only static functions and constants are used, so the steps below do not
    // depend on the view's widgets still existing.
    Views().CloseView(GetName());
    GameTools::EnterLevelInMenuImmediately(Level, -1);
    UnlockDataModule::ReportUnlock(Level, 10);
}

void AccumulateUnlockViewModule::OnClickBuy() {
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_NEIGOU,
                              "scenes=95&action=2&purchaseTime=0&purchasetoken=0&signature=0", true);
    // Opened before the purchase starts, so that either callback finds it there to close, however
    // soon it runs.
    Views().OpenView(ViewsName::ProcessViewModule);
    // The grant of item 2003 opens level 49 (UnlockDataModule, event 19)
    // before the success callback runs.
    IAPManager::PurchaseProduct(
        IAPManager::getProductInfo(ProductId),
        [this](const Prop_product&) {
            Views().CloseView(ViewsName::ProcessViewModule);
            Views().CloseView(GetName());
            GameTools::EnterLevelInMenuImmediately(Level, -1);
            UnlockDataModule::ReportUnlock(Level, 9);
        },
        [](int) {
            // Only the progress view closes on failure; the offer stays open and the player can
            // try again.
            Views().CloseView(ViewsName::ProcessViewModule);
            TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_NEIGOU,
                                      "scenes=95&action=4&purchaseTime=0&purchasetoken=0&signature=0", true);
        });
}

void AccumulateUnlockViewModule::OnClickClose() {
    Views().CloseView(GetName());
}

}  // namespace game
