#include "screens/store/BuyDiamondSuccessViewModule.h"

#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/store/BuyDiamondDataModule.h"
#include "screens/store/StoreScreen.h"

namespace game {

std::string BuyDiamondSuccessViewModule::GetName() {
    return ViewsName::BuyDiamondSuccessViewModule;
}

engine::Ref<engine::GameObject> BuyDiamondSuccessViewModule::OnCreate() {
    auto built = StoreScreen::Create(GetName(), "BuyDiamondSuccessUI");
    StoreScreen::OnClick(built.objects, "btn_close", [this] { OnClickClose(); });
    StoreScreen::OnClick(built.objects, "btn_play", [this] { OnClickClose(); });
    return built.root;
}

void BuyDiamondSuccessViewModule::OnClickClose() {
    // A copy: the call may set the next one.
    if (auto call = BuyDiamondDataModule::PlayNowCall) call();
    Singleton<ViewModuleManager>::GetSingleton().CloseView(GetName());
}

void BuyDiamondSuccessViewModule::OnClose() {
    BuyDiamondDataModule::PlayNowCall = nullptr;
}

}  // namespace game
