/*
 * Builds the tutorial screen, holds back its button for a moment and releases everything on
 * closing. OnCreate wires and hides the button, OnOpen starts the timer that reveals it, and a
 * click closes the view, which leads to OnClose. The picture's path is kept in tutorialFilepath so
 * that OnClose unloads the same one that OnCreate loaded.
 */
#include "dialogs/TutorialViewModule.h"

#include "dialogs/ViewTexts.h"
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "framework/CoroutineManager.h"
#include "framework/Singleton.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "services/bridge/DeviceQualityChecker.h"

namespace game {

namespace {
constexpr auto kTutorialSlot = CoroutineManagerType::WAIT_FOR_SHOW_BUTTON;
}  // namespace

std::string TutorialViewModule::GetName() {
    return ViewsName::TutorialViewModule;
}

engine::Ref<engine::GameObject> TutorialViewModule::OnCreate() {
    auto source = ResourcesManager::Load<engine::Template>(kTemplatePath);
    if (!source) return {};
    m_root = engine::Instantiate(source);
    auto objects = ViewTools::CollectAllGameObjects(m_root);
    m_btn_yes = ViewTools::GetObjectOf(objects, "btn_yes");
    tutorialTitle = ViewTools::GetComponentOf<ui::Label>(objects, "Label_prompt");
    tutorialMessage = ViewTools::GetComponentOf<ui::Label>(objects, "Label_info");
    ok = ViewTools::GetComponentOf<ui::Label>(objects, "label_yes");
    tutorTexture = ViewTools::GetComponentOf<ui::TextureWidget>(objects, "TutorTexture");
    if (m_btn_yes) {
        ui::Listener::Get(m_btn_yes)->onClick = [this] {
            Singleton<ViewModuleManager>::GetSingleton().CloseView(GetName());
        };
        // Hidden here and not in OnOpen, so the button is already invisible when the screen first
        // shows.
        ViewTools::SetActive(m_btn_yes, false);
    }
    // A tablet gets "Pack/Texture/UI/TUTORIAL_IPAD", other devices
    // "Pack/Texture/UI/TUTORIAL_IPHONE".
    tutorialFilepath = kPicturePath + (DeviceQualityChecker::IsPad(true) ? kTabletPicture : kPhonePicture);
    if (tutorTexture) tutorTexture->mainTexture = ResourcesManager::LoadTextureByBytes(tutorialFilepath);
    SetLabelText(tutorialTitle, kTitleTextId);
    SetLabelText(tutorialMessage, kMessageTextId);
    SetLabelText(ok, kButtonTextId);
    return m_root;
}

void TutorialViewModule::OnOpen() {
    CoroutineManager::CreateCoroutine(kTutorialSlot, ShowButtonLater());
}

void TutorialViewModule::OnClose() {
    engine::Destroy(m_root);
    m_root = {};
    // Stops a timer still waiting when the screen closes early; otherwise it would go on to
    // activate the button of a destroyed root.
    CoroutineManager::DestroyCoroutine(kTutorialSlot);
    ResourcesManager::Unload({tutorialFilepath, kTemplatePath});
    ResourcesManager::UnloadUnusedAssets();
}

engine::Routine TutorialViewModule::ShowButtonLater() {
    co_await engine::RealSeconds{kButtonDelaySeconds};
    if (m_btn_yes) ViewTools::SetActive(m_btn_yes, true);
}

}  // namespace game
