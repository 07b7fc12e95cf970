#pragma once
// The level download screen, registered as "DownLoadViewModule": it fetches
// the files of one level through the repository (ReplaceController::DownLoad),
// shows the progress, lets the player cancel, offers a retry after a
// failure, and enters the level when the download is complete.
//
// The level is the one of the main menu strip's current world card or, when
// the strip's current entry is no card (a tower level), the level of the
// last event 99 (CC_DOWN_SMALL_LV). Callers open the screen by name, then
// apply LOAD and press the load button at once, or apply FILEDAMAGE after a
// failed presence check. The screen is built from "Prefab/UI/DownLoadUI" at
// every opening and destroyed at every closing.
//
// States (event 40 applies them too): PERFECT nothing shown; LOAD the load
// panel; WAITLOAD and PAUSESLOAD the progress panel; PAUSESLOADCONFIRM the
// cancel question; FILEDAMAGE and RETRY the retry panel.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screen_registry/ViewModule.h"
#include "state/DownLoadViewModuleShared.h"
#include "state/LevelIDData.h"
#include "state/LoginViewModuleShared.h"
#include "state/WorldNode.h"

namespace game {

class LoginViewModule;
class LoginDataModule;
class ReplaceController;

class DownLoadViewModule : public ViewModule, public shared::DownLoadViewModule {
public:
    static inline const std::string kTemplatePath = "Prefab/UI/DownLoadUI";

    std::string GetName() override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    // Events 40 and 99.
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& eventObject) override;

    // Applies a state to the open screen; nothing while it is closed.
    void SetWindowActive(WindowState state);
    // Starts the download of the screen's level (also the retry, damaged-file
    // and continue buttons).
    void OnClickLoadButton();
    void OnClickRetryButton() { OnClickLoadButton(); }
    void OnClickFiledamageButton() { OnClickLoadButton(); }
    void OnClickContinueloadButton() { OnClickLoadButton(); }
    void OnClickPausesloadbutton();
    void OnClickPausesWaitButton();
    void OnClickCancelButton();
    void OnClickPausesLoadConfirmCancelButton();
    // Progress in per cent, 0 to 100: the bar and "0.00%".
    void SetPausesLoadProgress(float progress);

    void SetLoadButtonLabel(const std::string& text);
    void SetPausesLoadButtonLabel(const std::string& text);
    void SetPausesLoadTipLabel(const std::string& text);
    void SetPausesLoadCancelLabel(const std::string& text);
    void SetPausesLoadWaitLabel(const std::string& text);
    void SetRetryButtonLabel(const std::string& text);
    void SetRetryCancelLabel(const std::string& text);
    void SetRetryTipLabel(const std::string& text);
    void SetRetryLoadTipLabel(const std::string& text);

    LoginViewModule* GetLoginViewModule() const;
    ReplaceController& GetReplaceController() const;
    LoginDataModule* GetLoginDataModule() const;

    LevelIDData m_LevelIDData{0, -1};
    WindowState m_windowState = WindowState::PERFECT;

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_load, m_pausesload, m_retry;
    engine::Ref<engine::GameObject> m_loadbutton, m_pausesloadbutton, m_pauseCancelButton, m_pauseWaitButton,
        m_retryButton, m_retryCancelButton;
    engine::Ref<ui::Label> m_loadbuttonLabel, m_pausesloadbuttonLabel, m_pausesloadSliderLabel,
        m_pausesloadLoadTipLabel, m_pauseCancelLabel, m_pauseWaitLabel, m_retryLabel, m_retryCancelLabel,
        m_retryTipLabel, m_retryloadTipLabel;
    engine::Ref<ui::Sprite> m_pausesloadSliderTop;

private:
    // The download under way: the level's world entry, number, the strip's
    // entry mode at its start and the data version of its rows.
    struct LoadingLevel {
        std::shared_ptr<WorldNode> worldNode;
        int level = 0;
        shared::LoginViewModule::SelectType selectType = shared::LoginViewModule::SelectType::DefaultIn;
        std::string dataVersion;
    };

    bool IsOpen() const;
    // The strip's current key is a world card.
    bool IsOnWorldCard() const;
    // The pause, confirm and wait buttons act only here.
    bool CancelGuard() const;
    std::shared_ptr<WorldNode> CurrentWorldNode() const;
    shared::LoginViewModule::SelectType SelectType() const;
    // The local description's version, else the build's.
    std::string LocalVersion() const;
    // The remote description's version, else the local one's.
    std::string HttpVersion() const;
    void Report(int level, const std::string& tail, const std::string& version) const;
    void OnLoadSuccess(const LoadingLevel& loading);
    void OnLoadFailure(const LoadingLevel& loading);
    void Bind(const engine::Ref<engine::GameObject>& button, void (DownLoadViewModule::*handler)());
};

}  // namespace game
