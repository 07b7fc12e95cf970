/*
 * Runs the pre-run selection screen, where each tile either uses a held item or asks for its
 * video. OnCreate binds the widgets once, and the subscribed events lead only to Refresh, which
 * reads the counts again from their stores. The screen keeps no counts of its own, so a tile's
 * action ends by calling Refresh to show the new state.
 */
#include "screens/store/PropSelectViewModules.h"

#include "framework/Singleton.h"
#include "outcome/GamePropUseManager.h"
#include "outcome/PropItems.h"
#include "outcome/PropsShield.h"
#include "persistence/EncodeConfig.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewPool.h"
#include "screen_registry/ViewsName.h"
#include "screens/store/SelectPropDataModule.h"
#include "screens/store/StoreScreen.h"
#include "state/PreRunScreens.h"
#include "state/PropUtil.h"

namespace game {

namespace {
using Key = EncodeConfig::Key;

GamePropUseManager& Use() {
    return Singleton<GamePropUseManager>::GetSingleton();
}
void Raise(LocalMessageType type) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(type));
}
}  // namespace

std::string PropSelectViewModules::GetName() {
    return ViewsName::PropSelectViewModule;
}

void PropSelectViewModules::SubscribeEvents(EventSystem& eventSystem) {
    using T = LocalMessageType;
    for (T type : {T::CC_SHIELD_ADD, T::CC_PROP_REFRESH, T::CC_SELECT_ADSHIELD, T::CC_SELECT_ADLEVITATE,
                   T::CC_CHANGE_BALL, T::CC_USE_SHIELD_ON_GAME_START})
        eventSystem.SubscribeEvent(type, this);
}

// The payload is not read: whichever event arrives, both counts are read afresh. While the screen
// is closed nothing is done, since OnOpen refreshes anyway.
void PropSelectViewModules::HandleEvent(const EventObject&) {
    if (Views().IsOpened(GetName())) Refresh();
}

engine::Ref<engine::GameObject> PropSelectViewModules::OnCreate() {
    StoreScreen::Built built;
    auto pool = Views().GetViewPool();
    // The pooled root comes without a name map, so its objects are collected here; the template
    // path gets both from StoreScreen::Create.
    if (pool && pool->m_PropSelectViewModules) {
        built.root = pool->m_PropSelectViewModules;
        built.objects = ViewTools::CollectAllGameObjects(built.root);
    } else {
        built = StoreScreen::Create(GetName(), "PropSelectUI");
    }
    const auto& objects = built.objects;
    m_shieldLabel = StoreScreen::Find<ui::Label>(objects, "label_shield");
    m_levitateLabel = StoreScreen::Find<ui::Label>(objects, "label_levitate");
    // Stays null when the dot is missing, which is why its later uses test it.
    if (auto found = objects.find("red_point"); found != objects.end()) m_redPoint = found->second;
    StoreScreen::OnClick(objects, "btn_shield", [this] { SelectShieldBtn(); });
    StoreScreen::OnClick(objects, "btn_levitate", [this] { SelectLevitateBtn(); });
    StoreScreen::OnClick(objects, "btn_select_ball", [this] { SelectBallBtn(); });
    StoreScreen::OnClick(objects, "btn_start", [this] { StartBtn(); });
    return built.root;
}

void PropSelectViewModules::OnOpen() {
    // The dot is set at each opening because the flag can change while the screen is closed; a
    // flag never stored reads as "0" and hides it.
    if (m_redPoint)
        ViewTools::SetActive(m_redPoint,
                             EncodeConfig::GetConfigUnecode(Key::KEY_MAIN_VIEW_SHOW_RED, "0") == "1");
    Refresh();
}

void PropSelectViewModules::Refresh() {
    if (m_shieldLabel) m_shieldLabel->SetText(std::to_string(PropsShield::ShieldLeft()));
    if (m_levitateLabel) m_levitateLabel->SetText(std::to_string(PropUtil::Get_Levitate()));
}

void PropSelectViewModules::SelectShieldBtn() {
    // The held check comes first, so a player without a shield is offered the video even if one is
    // already armed.
    if (!Use().CheckShield()) {
        Use().ADWithShield(kBeforeRun);
        return;
    }
    // A second tap while a shield is armed ends here, before the event and the use.
    if (PropsShield::IsUseingShield()) return;
    Raise(LocalMessageType::CC_SELECT_SHIELD);
    Use().UseShield();
    Refresh();
}

void PropSelectViewModules::SelectLevitateBtn() {
    if (!Use().CheckLevitate()) {
        Use().ADWithLevitate(kBeforeRun);
        return;
    }
    // One levitation at a time: a tap while one is active does nothing.
    if (PropFloating::HasFloating()) return;
    SelectPropDataModule::UseFloating();
    Refresh();
}

void PropSelectViewModules::SelectBallBtn() {
    using RoleFrag = shared::RoleFragCollectDataModule;
    // The event carries where the role page is opened from, so it is sent before the page opens.
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(
        LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE, RoleFrag::OpenRolePageData{RoleFrag::EOpenType::MainUI}));
    Views().OpenView(ViewsName::RoleFragCollectViewModule);
    // The stored flag is cleared apart from the widget, so the dot stays hidden at the next
    // opening too, even if this layout has no dot.
    EncodeConfig::SetConfigUnecode(Key::KEY_MAIN_VIEW_SHOW_RED, "0");
    if (m_redPoint) ViewTools::SetActive(m_redPoint, false);
}

void PropSelectViewModules::StartBtn() {
    Views().CloseView(GetName());
}

}  // namespace game
