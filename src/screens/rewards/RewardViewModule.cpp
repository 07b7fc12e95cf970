/*
 * Shows the reward table with one row per rank section, and the dates of the period. OnCreate
 * finds the labels, the close button and a reward grid for each section; RefreshView writes the
 * texts and has SetReward fill the grids. Section i of the table goes to m_RewardAry[i], so the
 * template's items must follow the table's order. The dates are read from storage, the rewards
 * from RewardDataModule.
 */
#include "screens/rewards/RewardViewModule.h"

#include "dialogs/ViewTexts.h"
#include "engine/core/Transform.h"
#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screens/rewards/RewardDataModule.h"
#include "screens/rewards/RewardItem.h"
#include "screens/rewards/RewardPeriodTexts.h"
#include "screens/rewards/RewardScreen.h"
#include "screens/store/StoreScreen.h"

namespace game {

namespace {
constexpr int kRewardTitleText = 448, kEndText = 439, kDeadlineText = 441, kRewardBottomText = 454;
using Key = EncodeConfig::Key;
}  // namespace

engine::Ref<engine::GameObject> RewardViewModule::OnCreate() {
    mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<RewardDataModule>(
        DataNames::RewardDataModule);
    auto built = StoreScreen::Create(GetName(), kTemplate);
    m_gameobject = built.root;
    const auto& objects = built.objects;
    Label_Reward_Title = StoreScreen::Find<ui::Label>(objects, "Label_Reward_Title");
    Label_Reward_Des = StoreScreen::Find<ui::Label>(objects, "Label_Reward_Des");
    Label_Reward_Des_Two = StoreScreen::Find<ui::Label>(objects, "Label_Reward_Des_Two");
    Label_Reward_Botton = StoreScreen::Find<ui::Label>(objects, "Label_Reward_Botton");
    StoreScreen::OnClick(objects, "close", [this] { Close(); });
    if (auto holder = StoreScreen::Object(objects, "rewardObj"))
        for (size_t i = 0; i < kSections; ++i)
            if (auto grid = holder->transform()->Find("item" + std::to_string(i + 1) + "/rewardGird"))
                m_RewardAry[i] = grid->gameObject();
    return m_gameobject;
}

void RewardViewModule::RefreshView() {
    SetLabelText(Label_Reward_Title, kRewardTitleText);
    if (Label_Reward_Des) Label_Reward_Des->SetText(RewardPeriodTexts::MonthDay(kEndText, Key::KEY_ENDTIME));
    if (Label_Reward_Des_Two)
        Label_Reward_Des_Two->SetText(RewardPeriodTexts::MonthDay(kDeadlineText, Key::KEY_DEADLINE));
    if (Label_Reward_Botton)
        Label_Reward_Botton->SetText(RewardPeriodTexts::MonthDay(kRewardBottomText, Key::KEY_ENDTIME));
    SetReward();
}

void RewardViewModule::SetReward() {
    // The title and dates do not need the data module; without it only the rewards and ranks are
    // left out.
    if (!mData) return;
    const auto& table = mData->DicReward();
    for (size_t i = 0; i < kSections; ++i) {
        // Each section's ranks beside its rewards; a section the table does
        // not fill shows none.
        std::string ranks;
        if (i < table.size()) {
            const auto& [key, rewards] = table[i];
            // Key 1 is the first-place section, whose icons get their own background colour.
            for (const RewardData& reward : rewards) RewardItem::Create(m_RewardAry[i], reward, key == 1);
            // GetCurrRankSection gives an empty text for rank 1, so "1" is written here; key 5
            // gives "2~5" and the last key, 50000, gives "10001+".
            ranks = key == 1 ? std::string("1") : mData->GetCurrRankSection(key);
        }
        if (!m_RewardAry[i]) continue;
        // The rank label is a child of the item, not of the grid, so the search starts one level
        // up.
        if (auto item = m_RewardAry[i]->transform()->parent())
            if (auto label = item->Find("Label_rank"))
                ViewTools::SetTextOrHide(label->gameObject()->GetComponent<ui::Label>(), ranks);
    }
}

void RewardViewModule::Close(const engine::Ref<engine::GameObject>&) {
    Singleton<ViewModuleManager>::GetSingleton().CloseView(GetName());
}

void RewardViewModule::OnClose() {
    Label_Reward_Title = Label_Reward_Des = Label_Reward_Des_Two = Label_Reward_Botton = {};
    m_RewardAry = {};
    // OnCreate works with the bare template name, while Release is given the path with its folder.
    // The last argument also has unused assets freed, after the widget references above are gone.
    RewardScreen::Release(m_gameobject, std::string("Prefab/UI/") + kTemplate, true);
}

}  // namespace game
