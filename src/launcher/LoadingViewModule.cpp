/*
 * Builds the loading screen from its template, dresses it for the language and lets it follow the
 * progress event. OnCreate finds the widgets by object name, OnOpen fills them, HandleEvent
 * stretches the bar and OnClose gives everything back. The progress is kept in mProcesslocscale
 * apart from the widget, so OnOpen can apply a value that arrived earlier.
 */
#include "launcher/LoadingViewModule.h"

#include <algorithm>

#include "config/LanguageManager.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "framework/Singleton.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"

namespace game {

std::string LoadingViewModule::GetName() {
    return ViewsName::LoadingViewModule;
}

void LoadingViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_LOADING_AMMOUNT, this);
}

engine::Ref<engine::GameObject> LoadingViewModule::OnCreate() {
    auto source = ResourcesManager::Load<engine::Template>(kTemplatePath);
    // Without the template no widget reference is set, which is why OnOpen and HandleEvent test
    // each widget before using it.
    if (!source) return {};
    m_root = engine::Instantiate(source);
    auto objects = ViewTools::CollectAllGameObjects(m_root);
    IconSprite_EN = ViewTools::GetComponentOf<ui::TextureWidget>(objects, "IconSprite_EN");
    mCNWarning = ViewTools::GetComponentOf<ui::Label>(objects, "CNWarning");
    mProcessSprite = ViewTools::GetComponentOf<ui::Sprite>(objects, "process");
    mLabel_prize = ViewTools::GetComponentOf<ui::Label>(objects, "Label_prize");
    return m_root;
}

void LoadingViewModule::OnOpen() {
    const bool chinese =
        Singleton<LanguageManager>::GetSingleton().GetCurrentLanguage() == LanguageType::ChineseSimplified;
    if (mCNWarning) {
        mCNWarning->SetFontSize(kNoticeFontSize);
        mCNWarning->SetText(m_noticeText);
        mCNWarning->gameObject()->SetActive(chinese && !m_noticeText.empty());
    }
    mCurrentPath = chinese ? CN_PATH : EN_PATH;
    mTexture2D = engine::Resources::Load<engine::Texture>(mCurrentPath);
    if (IconSprite_EN) IconSprite_EN->mainTexture = mTexture2D;
    if (mLabel_prize) mLabel_prize->SetText(chinese ? kPrizeTextChinese : kPrizeText);
    if (mProcessSprite) mProcessSprite->transform()->SetLocalScale(mProcesslocscale);
}

void LoadingViewModule::HandleEvent(const EventObject& event) {
    if (event.m_eventId != static_cast<int32_t>(LocalMessageType::CC_LOADING_AMMOUNT)) return;
    const float* amount = event.GetPayload<float>();
    if (!amount) return;
    // LoadingController::BarProgress passes 1 near the end of the timer, so a value such as 1.4 is
    // cut to 1 and the bar keeps its full length. Nothing limits the value from below.
    mProcesslocscale.x = std::min(*amount, 1.0f);
    if (mProcessSprite) mProcessSprite->transform()->SetLocalScale(mProcesslocscale);
}

void LoadingViewModule::OnClose() {
    if (mTexture2D) engine::Resources::UnloadAsset(mTexture2D);
    mTexture2D = {};
    if (m_root) engine::Destroy(m_root);
    m_root = {};
    IconSprite_EN = {};
    mCNWarning = {};
    mProcessSprite = {};
    mLabel_prize = {};
    // The picture, the root and the widget references are let go first, so this object no longer
    // holds them when the unused assets are unloaded.
    ResourcesManager::Unload({kTemplatePath});
    ResourcesManager::UnloadUnusedAssets();
}

}  // namespace game
