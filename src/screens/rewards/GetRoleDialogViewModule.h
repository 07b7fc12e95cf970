#pragma once
// The got-a-role dialog, opened by the level-set screen's get-role button:
// the pumpkin role (type 13) with its name and description, how many levels
// of the Halloween set are unlocked, and a claim button once all are (else
// a button that only closes it). Claiming grants and equips the role and
// shows it on the present reveal. Built from "Prefab/UI/GetRoleDialogUI"
// at every opening, destroyed at closing.

#include <string>

#include "engine/ui/Label.h"
#include "screen_registry/ViewModule.h"
#include "screen_registry/ViewTools.h"

namespace game {

class LevelSetDataModule;
class RoleFragCollectDataModule;

class GetRoleDialogViewModule : public ViewModule {
public:
    static constexpr const char* kTemplate = "Prefab/UI/GetRoleDialogUI";
    static constexpr int kRole = 13;  // NanguaBall

    std::string GetName() override { return "GetRoleDialogViewModule"; }
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void SetContent();
    void RefreshUI() { SetContent(); }
    void SetName(int titleId, int explainId, int probability);
    void OnClickGetRole();
    void OnClickClose();

    engine::Ref<engine::GameObject> mGO;
    engine::Ref<ui::Label> mLabelTitle, mLabelSkill, mLabelSurplus, mLabelBtn, mLabelClose;
    engine::Ref<engine::GameObject> mBtn_Confirm, mBtn_Confirm_Not;
    RoleFragCollectDataModule* mData = nullptr;
    LevelSetDataModule* mLevelData = nullptr;
    bool isUnLockAll = false;
    int UnLockNum = 0;
    int type = kRole;

private:
    ViewTools::GameObjectsByName m_objects;
};

}  // namespace game
