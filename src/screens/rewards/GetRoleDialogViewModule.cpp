/*
 * Fills the role dialog from two data modules and turns its claim button into a granted, equipped
 * role. OnCreate has to come first: it finds the modules, the labels and the buttons that the
 * other methods use. OnOpen then wires the taps, works out how far the level set is unlocked and
 * hands over to SetContent, which picks the one button to show. A claim grants the role, opens the
 * reveal and closes the dialog, while a plain close goes straight to the end. OnClose drops the
 * built objects, so the next opening starts again from the template.
 */
#include "screens/rewards/GetRoleDialogViewModule.h"

#include "ball/BallManager.h"
#include "config/LanguageManager.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "persistence/DataNames.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screens/catalogue/LevelSetDataModule.h"
#include "screens/rewards/RoleFragCollectDataModule.h"
#include "screens/rewards/RoleTexts.h"
#include "screens/store/StoreScreen.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/PropUtil.h"

namespace game {

namespace {
// Text ids: the first is a pattern with two places, the unlocked count and the size of the set;
// the other two caption the claim and the close button.
constexpr int kTextSurplus = 430, kTextClaim = 262, kTextClose = 30;
using LevelSet = LevelSetDataModule::ELevelSetName;

}  // namespace

engine::Ref<engine::GameObject> GetRoleDialogViewModule::OnCreate() {
    auto& modules = Singleton<DataModuleManager>::GetSingleton();
    // Both pointers may be null, and each later use tests for that. Without the level data the
    // dialog counts 0 of 0 levels and offers just the closing button.
    mData = modules.GetDataModule<RoleFragCollectDataModule>(DataNames::RoleFragCollectDataModule);
    mLevelData = modules.GetDataModule<LevelSetDataModule>(DataNames::LevelSetDataModule);
    auto built = StoreScreen::Create(GetName(), "GetRoleDialogUI");
    mGO = built.root;
    m_objects = built.objects;
    mLabelTitle = StoreScreen::Find<ui::Label>(m_objects, "progress");
    mLabelSkill = StoreScreen::Find<ui::Label>(m_objects, "skill");
    mLabelSurplus = StoreScreen::Find<ui::Label>(m_objects, "surplus");
    mLabelBtn = StoreScreen::Find<ui::Label>(m_objects, "dia1lab");
    mLabelClose = StoreScreen::Find<ui::Label>(m_objects, "dia2lab");
    // The buttons are optional: the name is tested before it is fetched, and a reference left
    // empty is passed over in SetContent.
    if (m_objects.contains("btn_confirm")) mBtn_Confirm = ViewTools::GetObjectOf(m_objects, "btn_confirm");
    if (m_objects.contains("btn_confirm2"))
        mBtn_Confirm_Not = ViewTools::GetObjectOf(m_objects, "btn_confirm2");
    return mGO;
}

void GetRoleDialogViewModule::OnOpen() {
    type = kRole;
    StoreScreen::OnClick(m_objects, "btn_confirm", [this] { OnClickGetRole(); });
    StoreScreen::OnClick(m_objects, "btn_confirm2", [this] { OnClickClose(); });
    isUnLockAll = mLevelData && mLevelData->UnlockAll(LevelSet::HalloWeen);
    const int total = mLevelData ? static_cast<int>(mLevelData->Set(LevelSet::HalloWeen).size()) : 0;
    // With the whole set unlocked the count is taken from the size of the set rather than asked
    // for, so the label cannot show less than the total beside the claim button. With 4 of 10
    // levels unlocked it becomes 4, with all of them 10.
    UnLockNum = isUnLockAll ? total : mLevelData ? mLevelData->GetUnlockLevelNum(LevelSet::HalloWeen) : 0;
    SetContent();
}

void GetRoleDialogViewModule::SetContent() {
    // Both buttons are hidden first because RefreshUI can run this again on an open dialog; the
    // branch at the end then shows exactly one.
    if (mBtn_Confirm) mBtn_Confirm->SetActive(false);
    if (mBtn_Confirm_Not) mBtn_Confirm_Not->SetActive(false);
    const auto& roles = RoleFragCollectDataModule::mDicMessage;
    // A role without an entry in the table still gets a call, with text ids of -1 and a chance of
    // 0, so the labels do not keep earlier wording.
    if (const auto found = roles.find(type); found != roles.end())
        SetName(found->second.TitleID(), found->second.SubTitleID(), RoleTexts::Probability(type));
    else
        SetName(-1, -1, 0);
    const int total = mLevelData ? static_cast<int>(mLevelData->Set(LevelSet::HalloWeen).size()) : 0;
    if (mLabelSurplus)
        mLabelSurplus->SetText(TextFormat::Format(Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(
                                                      kTextSurplus, "", "GetRoleDialogViewModule"),
                                                  {std::to_string(UnLockNum), std::to_string(total)}));
    if (isUnLockAll) {
        if (mBtn_Confirm) mBtn_Confirm->SetActive(true);
        LanguageManager::SetUILabelText(kTextClaim, mLabelBtn);
    } else {
        if (mBtn_Confirm_Not) mBtn_Confirm_Not->SetActive(true);
        LanguageManager::SetUILabelText(kTextClose, mLabelClose);
    }
}

void GetRoleDialogViewModule::SetName(int titleId, int explainId, int probability) {
    if (mLabelTitle) mLabelTitle->SetText(RoleTexts::Title(titleId));
    if (mLabelSkill) mLabelSkill->SetText(RoleTexts::Description(explainId, probability));
}

void GetRoleDialogViewModule::OnClickGetRole() {
    // AddBall takes the role's number plus 99, so role 13 is granted as 112, while the calls after
    // it take the plain 13. The grant comes before the switch, so the role is owned by the time it
    // is equipped.
    PropUtil::AddBall(kRole + 99);
    BallManager::ChangeUseSwitchBall(static_cast<BallManager::BallType>(kRole));
    if (mData) mData->SetCenterType(kRole);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_SHOPENTER, "scenes=102&action=2&vipshow=0", true);
    Views().OpenView("RedeemPresentViewModule");
    // Closing comes last, since it leads to OnClose, which destroys the dialog's objects.
    Views().CloseView(GetName());
}

void GetRoleDialogViewModule::OnClickClose() {
    Views().CloseView(GetName());
}

void GetRoleDialogViewModule::OnClose() {
    // The instance goes first, then the name map, and only then the template it was built from and
    // the assets that nothing uses any more.
    if (mGO) engine::Destroy(mGO);
    mGO = {};
    m_objects.clear();
    ResourcesManager::Unload({kTemplate});
    ResourcesManager::UnloadUnusedAssets();
}

}  // namespace game
