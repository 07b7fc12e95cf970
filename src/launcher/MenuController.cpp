/*
 * Drives a menu visit as a small state machine: SwitchGameType puts the current type's work into
 * m_gameTypeEvent, and Update runs that hook once per frame. Start enters Loading; event 2 later
 * brings Ready, whose hook is MenuStep. StartLerp and EndLerp share m_time with MenuStep: the
 * first sets where a recolour begins, MenuStep advances it and EndLerp completes it.
 */
#include "launcher/MenuController.h"

#include <string>

#include "dialogs/ViewTexts.h"
#include "dialogs/ViewToolsPopUps.h"
#include "downloads/ReplaceController.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "framework/Singleton.h"
#include "launcher/LoadingViewModule.h"
#include "launcher/MenuViewColumn.h"
#include "level/LevelDesigner.h"
#include "run/MusicPlayer.h"
#include "scene_helpers/TransformUtilsMove.h"
#include "scenery/MidgroundManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "services/bridge/NativeUtils.h"
#include "state/LogoViewShared.h"
#include "themes/MaterialManager.h"

namespace game {

namespace {
constexpr int kHomePageWorldIndex = 93;
constexpr int kRestoredText = 53;
constexpr int kRestoredButton = 58;
constexpr int kChristmasSet = 1;
constexpr int kIPSet = 2;

}  // namespace

engine::Ref<MenuController> MenuController::Builder() {
    auto object = engine::GameObject::Create("MenuController");
    object->AddComponent<MenuViewColumn>();
    return object->AddComponent<MenuController>();
}

// Created on first request and then kept, so SwitchGameType and the per-frame hook work on the
// same loading state.
LoadingController& MenuController::M_loadingcontroller() {
    if (!m_loadingcontroller) m_loadingcontroller = std::make_unique<LoadingController>();
    return *m_loadingcontroller;
}

void MenuController::Start() {
    SwitchGameType(GameType::Loading);
}

void MenuController::Update() {
    if (m_gameTypeEvent) m_gameTypeEvent();
}

void MenuController::HandleEvent(const EventObject& event) {
    switch (static_cast<LocalMessageType>(event.m_eventId)) {
        case LocalMessageType::CC_REFRESH_MISUSE:
            // An event without a bool payload leaves the flag as it was.
            if (const bool* listen = event.GetPayload<bool>()) m_isOpListen = *listen;
            break;
        case LocalMessageType::CC_REFRESH_GAMETYPE:
            if (const GameType* type = event.GetPayload<GameType>()) SwitchGameType(*type);
            break;
        default:
            break;
    }
}

void MenuController::SwitchGameType(GameType gametype) {
    m_gameType = gametype;
    switch (gametype) {
        case GameType::Loading: {
            Views().OpenView(ViewsName::LoadingViewModule);
            LoadingController& loading = M_loadingcontroller();
            // On later visits the loading raises Ready inside Start, which
            // sets the menu step: the hook is set before Start runs.
            if (loading.IsUpdateMainMenu)
                m_gameTypeEvent = [this] { M_loadingcontroller().UpdateMainMenu(); };
            // Set before Start, because on later visits Start runs all the loading stages in one
            // go.
            MaterialManager::bIgnoreApplyTexture = true;
            loading.Start();
            break;
        }
        case GameType::Ready:
            OnReady();
            break;
        default:
            // With the hook empty Update does nothing, so the back key goes unanswered too:
            // MenuStep is what reads it.
            m_gameTypeEvent = nullptr;
            break;
    }
}

void MenuController::OnReady() {
    if (auto camera = engine::Camera::main()) camera->transform()->SetLocalPosition(kReadyCameraPosition);
    MusicPlayer::init();
    m_gameTypeEvent = [this] { MenuStep(); };
    Views().CloseView(ViewsName::LoadingViewModule);
    Views().OpenView(ViewsName::LoginViewModule);
    // The native loader's world pictures need their thumbnails, which the
    // repository fetches in the background.
    if (MaterialManager::m_materialManager && MaterialManager::m_materialManager->IsReadLum())
        Singleton<ReplaceController>::GetSingleton().LoadThumbnails();
    HandleNotificationJump();
}

// Asks the native side once per component which level a notification wants opened; -1 means none.
// The flag is set at the end whatever the answer, so a second Ready does not jump again. A level
// found in a level set opens the level set tab, and one found in no set, or with no
// LevelSetsSource installed, is handed to the native side.
void MenuController::HandleNotificationJump() {
    if (mIsLoginFromNotification) return;
    const int level = NativeUtils::LoginFromNotificaiton();
    if (level != -1) {
        bool found = false;
        const auto sets = answers.LevelSetsSource ? answers.LevelSetsSource() : std::vector<LevelSet>{};
        for (const auto& set : sets) {
            for (const auto& entry : set.entries) {
                if (entry.level != level) continue;
                found = true;
                // One number carries both set and index: index 4 gives 4 in set 0, 104 in the
                // Christmas set and 204 in the IP set. The ranges stay apart only while indexes
                // are below 100.
                const int offset = set.set == kChristmasSet ? 100 : (set.set == kIPSet ? 200 : 0);
                if (answers.SpecialLevelHandler) answers.SpecialLevelHandler(entry.index + offset);
                Singleton<EventSystem>::GetSingleton().DispatchEvent(
                    EventObject(LocalMessageType::CC_REFRESH_TABNAME, shared::LogoView::TabNames::LevelSet));
                break;
            }
        }
        if (!found) NativeUtils::jumpToLevel(std::to_string(level));
    }
    mIsLoginFromNotification = true;
}

void MenuController::MenuStep() {
    if (auto camera = engine::Camera::main())
        TransformUtils::SpeedY(camera->transform(), LevelDesigner::GlobalVelocityRange().Min() * m_time,
                               false, false);
    // Runs after the camera has moved, so the midground is updated for this frame's height.
    if (auto camera = engine::Camera::main())
        MidgroundManager::UpdateMidground(camera->transform()->position().y);
    // At 60 frames a second each frame adds 3 / 60 = 0.05, so a recolour from 0 takes about 20
    // frames.
    m_time += kLerpSpeed * engine::Time::smoothDelta();
    if (m_time < 1) {
        MaterialManager::UpdateLerping(m_time);
        MaterialManager::Recolor(m_time);
    } else {
        // Held at 1, which ends the recolour calls until StartLerp lowers m_time, while the camera
        // goes on at full speed. The blend value 1 itself is not applied here; EndLerp does that.
        m_time = 1;
    }
    if (engine::Input::GetKeyDown(engine::Key::Escape)) OnBackKey();
}

// World numbers start at 1 and indexes at 0: world 5 gives 4, the home page 0 gives 93, and a
// negative number such as -2 gives 0.
int MenuController::LerpWorldIndex(int worldNumber) {
    const int index = worldNumber == 0 ? kHomePageWorldIndex : worldNumber - 1;
    return index < 0 ? 0 : index;
}

// The time argument is the progress to begin from: 0 plays the whole blend and 0.5 the second
// half. Since m_time also scales the camera's speed, a low value slows the camera until the blend
// has caught up. The midground is generated for the theme of the destination world.
void MenuController::StartLerp(int start, int end, float time) {
    m_time = time;
    const int startIndex = LerpWorldIndex(start);
    const int endIndex = LerpWorldIndex(end);
    MaterialManager::StartSmartRecolor(startIndex, endIndex);
    MaterialManager::StartSmartLerping(startIndex, endIndex, false);
    MidgroundManager::StartGeneratingFor(LevelDesigner::GetStartingThemeIndexFor(endIndex));
}

// The worlds are not looked at: this completes the blend that StartLerp last prepared.
void MenuController::EndLerp(int /*start*/, int /*end*/) {
    m_time = 1;
    MaterialManager::UpdateLerping(1);
    MaterialManager::MenuEndRecolor();
}

void MenuController::RestorePurchasesSuccess() {
    ViewTools::ShowYesDialog(TextById(kRestoredText), TextById(kRestoredButton), nullptr, false);
}

}  // namespace game
