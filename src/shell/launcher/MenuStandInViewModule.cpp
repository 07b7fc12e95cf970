/*
 * Builds a small menu screen and starts a world from it. OnCreate puts the label and the input
 * component on one root, OnOpen writes the text and rearms the input, and the input's Update then
 * waits for a tap, a key or the timeout before it calls GameApp. The label and the start both take
 * their world from WorldToPlay.
 */
#include "shell/launcher/MenuStandInViewModule.h"

#include "config/LocalModelManager.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Panel.h"
#include "framework/Singleton.h"
#include "shell/launcher/GameApp.h"
#include "shell/registry/ViewModuleManager.h"
#include "shell/registry/ViewsName.h"
#include "state/LoginViewModule.h"

namespace game {

namespace {
constexpr int kUiLayer = 5;
}

std::string MenuStandInViewModule::GetName() {
    return ViewsName::LoginViewModule;
}

int MenuStandInViewModule::WorldToPlay() {
    const auto& rows =
        Singleton<LocalModelManager>::GetSingleton().GetLevels_LevelAttributeModelInstance().GetAllElements();
    // The first row in table order, whatever its level number; an empty table gives world 1.
    return rows.empty() ? 1 : rows.front().level;
}

engine::Ref<engine::GameObject> MenuStandInViewModule::OnCreate() {
    auto uiRoot = Singleton<ViewModuleManager>::GetSingleton().GetUIRoot();
    m_root = engine::GameObject::Create("LoginViewModule", uiRoot ? uiRoot->transform() : engine::Ref<engine::Transform>());
    m_root->layer = kUiLayer;
    m_root->AddComponent<ui::Panel>();
    auto line = engine::GameObject::Create("label_world", m_root->transform());
    line->layer = kUiLayer;
    m_label = line->AddComponent<ui::Label>();
    m_label->SetDimensions(680, 120);
    m_label->SetFontSize(40);
    m_root->AddComponent<MenuStandInInput>();
    return m_root;
}

void MenuStandInViewModule::OnOpen() {
    shared::LoginViewModule::mIsOpenLoginView = true;
    if (m_label) m_label->SetText("World " + std::to_string(WorldToPlay()) + "\nTap to play");
    // Without this reset a root opened again after a start would keep m_started set and ignore
    // every tap.
    if (auto input = m_root ? m_root->GetComponent<MenuStandInInput>() : engine::Ref<MenuStandInInput>()) {
        input->m_shownFor = 0;
        input->m_started = false;
    }
}

void MenuStandInViewModule::OnClose() {}

void MenuStandInInput::Update() {
    if (m_started || !Singleton<ViewModuleManager>::GetSingleton().IsOpened(ViewsName::LoginViewModule)) return;
    // Unscaled, so the wait runs on even when game time is slowed or stopped.
    m_shownFor += engine::Time::unscaledDelta();
    const bool asked = engine::Input::GetMouseButtonDown(0) || engine::Input::GetKeyDown(engine::Key::Return) ||
                       engine::Input::GetKeyDown(engine::Key::Space);
    // At 0 the first counted frame starts the world; at the default -1 the elapsed time is not
    // even compared.
    const bool auto_ = MenuStandInViewModule::AutoStartSeconds >= 0 &&
                       m_shownFor >= MenuStandInViewModule::AutoStartSeconds;
    if (!asked && !auto_) return;
    // Set before entering the level, so later frames return early and cannot ask for it twice.
    m_started = true;
    GameApp::EnterLevelFromMenu(MenuStandInViewModule::WorldToPlay());
}

}  // namespace game
