/*
 * Sells the three-level bundle in a pop-up. Opening fills in the price, title and level pictures.
 * A purchase tap puts the process screen up until the store answers. Success then leads the player
 * to the new levels by a route that depends on whether the menu or a run is active, while failure
 * leaves the pop-up open.
 */
#include "screens/modes/QuennardSaleViewModule.h"

#include "dialogs/ViewTexts.h"
#include "engine/ui/Sprite.h"
#include "framework/Singleton.h"
#include "framework/StateContainer.h"
#include "persistence/DataNames.h"
#include "run/GameTools.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/modes/IPActivityDataModule.h"
#include "services/monetisation/IAPManager.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/LevelCatalogueData.h"
#include "state/LoginViewModuleShared.h"
#include "state/PropUtil.h"
#include "widgets/ImageTools.h"

namespace game {

namespace {
void QuennardSaleRaise(const EventObject& event) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(event);
}
// Must match the levels whose pictures OnOpen loads, because OnClose unloads exactly these.
constexpr int kBundleLevels[] = {46, 47, 48};
}  // namespace

std::string QuennardSaleDataModule::GetName() {
    return std::string(DataNames::QuennardSaleDataModule);
}

// One of each item is enough, but all three are needed: counts of 1, 1 and 0 give false.
bool QuennardSaleDataModule::OwnThreeLevels() {
    return PropUtil::getPropCount(PropUtil::ID_UNLOCK_WYSTRA_BY_QUENNARD) >= 1 &&
           PropUtil::getPropCount(PropUtil::ID_WYSTRA_REMIX) >= 1 &&
           PropUtil::getPropCount(PropUtil::ID_BRENMOOR) >= 1;
}

QuennardSaleViewModule::QuennardSaleViewModule()
    : ModeScreen(ViewsName::QuennardSaleViewModule, "QuennardSaleUI") {}

void QuennardSaleViewModule::OnOpen() {
    mWidgets.Bind("close", [this] { OnClickClose(); });
    mWidgets.Bind("btn_purchase", [this] { OnClickPay(); });
    // Without product information the price label keeps the template's text.
    if (const Prop_product* product = IAPManager::getProductInfo(kProduct))
        mWidgets.Text("btn_label", IAPManager::GetProductPrice(*product));
    QuennardSaleRaise(EventObject(LocalMessageType::CC_HIDE_GIF));
    mWidgets.Text("title_gift", TextById(382));
    const std::pair<const char*, int> pictures[] = {{"brenmoor", 48}, {"wystra", 46}, {"wystra_remix", 47}};
    // A picture whose widget is absent is skipped, and its texture is then not loaded.
    for (const auto& [name, level] : pictures)
        if (auto texture = mWidgets.Get<ui::TextureWidget>(name))
            texture->mainTexture = ImageTools::GetWorldNodeTexture(level, ImageTools::kDefaultWorldPath);
    if (IPActivityDataModule::GetActiveState().state == shared::IPActivityState::None) OnClickClose();
}

void QuennardSaleViewModule::OnClose() {
    ModeScreen::OnClose();
    // The textures go after the base class has destroyed the root that displayed them.
    for (int level : kBundleLevels) ImageTools::UnLoadWorldTexture(level);
}

void QuennardSaleViewModule::OnClickClose() {
    Close();
}

void QuennardSaleViewModule::OnClickPay() {
    // The process screen opens before the request, so an answer that arrives inside the call
    // already finds it there to close.
    Views().OpenView(ViewsName::ProcessViewModule);
    // The success callback keeps a pointer to this screen object, which must therefore live until
    // the store answers.
    IAPManager::PurchaseProduct(
        IAPManager::getProductInfo(kProduct), [this](const Prop_product&) { PaySuccess(); },
        [](int) {
            Views().CloseView(ViewsName::ProcessViewModule);
            TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_NEIGOU,
                                      "scenes=93&action=4&purchaseTime=0&purchasetoken=0&signature=0", true);
        });
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_NEIGOU,
                              "scenes=109&action=2&purchaseTime=0&purchasetoken=0&signature=0", true);
}

// In the menu an open level set is told to refresh its IP page; otherwise the menu jumps to level
// 48. From a run, everything closes and the run is left with level 48 as the next target. In any
// other state only the pop-up closes.
void QuennardSaleViewModule::PaySuccess() {
    Views().CloseView(ViewsName::ProcessViewModule);
    auto& states = Singleton<StateContainer>::GetSingleton();
    if (states.Equals(StatesNames::Menu)) {
        if (Views().IsOpened(ViewsName::LevelSetViewModule))
            QuennardSaleRaise(EventObject(LocalMessageType::CC_REFRESH_LVSET,
                                          shared::LevelSetDataModule::ELevelSetName::IP));
        else
            GameTools::JumpToLevelInMenu(48, true);
    } else if (states.Equals(StatesNames::Game)) {
        Views().CloseAllView();
        // The target is stored before the event is raised, so its handlers can already read it.
        shared::LoginViewModule::m_NextToLevel = 48;
        QuennardSaleRaise(EventObject(LocalMessageType::CC_GAME_ESC));
    }
    Close();
}

}  // namespace game
