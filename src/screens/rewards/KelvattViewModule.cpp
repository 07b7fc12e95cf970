/*
 * Shows a picture pop-up whose two tap targets both end in closing it. OnCreate builds the objects
 * and binds the taps, and OnClose releases them together with the template. HasPicture stands
 * apart from that cycle: it is static and can be asked before anything is open.
 */
#include "screens/rewards/KelvattViewModule.h"

#include "BuildSettings.h"
#include "engine/assets/Template.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/ui/Sprite.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screens/rewards/RewardScreen.h"
#include "screens/store/StoreScreen.h"

namespace game {

engine::Ref<engine::GameObject> KelvattViewModule::OnCreate() {
    auto built = StoreScreen::Create(GetName(), "KelvattTuiJian");
    mGo = built.root;
    mBtnClose = ViewTools::GetObjectOf(built.objects, "close");
    mBtnClick = ViewTools::GetObjectOf(built.objects, "Texture");
    RewardScreen::Rebind(mBtnClose, [this] { OnClickClose(mBtnClose); });
    RewardScreen::Rebind(mBtnClick, [this] { OnClickOpen(mBtnClick); });
    return mGo;
}

bool KelvattViewModule::HasPicture() {
    auto source = ResourcesManager::Load<engine::Template>(kTemplate);
    if (!source) return false;
    // The test is made on a throwaway copy, destroyed before the answer is given, so it leaves no
    // object behind and does not touch mGo.
    auto copy = engine::Instantiate(source);
    if (!copy) return false;
    bool has = false;
    // The argument true takes in inactive children too, so a picture that is switched off in the
    // template still counts.
    for (const auto& picture : copy->GetComponentsInChildren<ui::TextureWidget>(true))
        if (picture->gameObject()->name == "Texture") has = static_cast<bool>(picture->mainTexture);
    engine::Destroy(copy);
    return has;
}

void KelvattViewModule::OnClickClose(const engine::Ref<engine::GameObject>&) {
    Singleton<ViewModuleManager>::GetSingleton().CloseView(GetName());
}

void KelvattViewModule::OnClickOpen(const engine::Ref<engine::GameObject>& go) {
    // Without a configured page the tap just logs a warning; the pop-up closes either way, so the
    // player is not left stuck behind it.
    if (BuildSettings::PARTNER_SHOP_URL.empty())
        Debuger::LogWarning("KelvattViewModule: this build names no partner shop page");
    else
        engine::Application::OpenURL(BuildSettings::PARTNER_SHOP_URL);
    OnClickClose(go);
}

void KelvattViewModule::OnClose() {
    RewardScreen::Release(mGo, kTemplate, true);
    mBtnClose = mBtnClick = {};
}

}  // namespace game
