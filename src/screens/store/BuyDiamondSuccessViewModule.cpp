/*
 * Shows the result of a diamond purchase from the static state in BuyDiamondDataModule. The
 * selling screen must set the world and the play-now call before opening it, as OnOpen reads the
 * world once. Both buttons share OnClickClose, and OnClose clears what belongs to this purchase.
 */
#include "screens/store/BuyDiamondSuccessViewModule.h"

#include "config/LanguageManager.h"
#include "engine/ui/Label.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/store/BuyDiamondDataModule.h"
#include "screens/store/StoreScreen.h"

namespace game {

namespace {
std::string Text(int id) {
    return Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(id, "", "BuyDiamondSuccessViewModule: ");
}
}  // namespace

std::string BuyDiamondSuccessViewModule::GetName() {
    return ViewsName::BuyDiamondSuccessViewModule;
}

engine::Ref<engine::GameObject> BuyDiamondSuccessViewModule::OnCreate() {
    auto built = StoreScreen::Create(GetName(), "BuyDiamondSuccessUI");
    m_objects = built.objects;
    StoreScreen::OnClick(m_objects, "btn_close", [this] { OnClickClose(); });
    StoreScreen::OnClick(m_objects, "btn_play", [this] { OnClickClose(); });
    return built.root;
}

void BuyDiamondSuccessViewModule::OnOpen() {
    const int level = BuyDiamondDataModule::m_boughtLevel;
    // Level 3 puts text 10003, the world's name, into text 3010; level 0 uses text 3011 alone.
    const std::string item =
        level > 0 ? TextFormat::Format(Text(kWorldUnlockedText), {Text(kWorldNameText + level)})
                  : Text(kSetUnlockedText);
    ViewTools::SetTextOrHide(StoreScreen::Find<ui::Label>(m_objects, "label_item"), item);
    const int spent = BuyDiamondDataModule::m_spent;
    // 120 diamonds show as "-120"; zero passes an empty text.
    ViewTools::SetTextOrHide(StoreScreen::Find<ui::Label>(m_objects, "label_spent"),
                             spent > 0 ? "-" + std::to_string(spent) : std::string());
}

void BuyDiamondSuccessViewModule::OnClickClose() {
    // A copy: the call may set the next one.
    if (auto call = BuyDiamondDataModule::PlayNowCall) call();
    // Closing comes after the call, because OnClose clears PlayNowCall.
    Singleton<ViewModuleManager>::GetSingleton().CloseView(GetName());
}

void BuyDiamondSuccessViewModule::OnClose() {
    BuyDiamondDataModule::PlayNowCall = nullptr;
    // Otherwise a later purchase that names no world would show this one.
    BuyDiamondDataModule::m_boughtLevel = 0;
}

}  // namespace game
