/*
 * Shows the player's final rank with its rewards and grants them when the button is tapped.
 * RefreshView turns the stored rank into a number, asks the reward data module for that rank's
 * rewards and section, and keeps the rewards in datalist. OnReceiveReward later grants from that
 * same list, so what was shown is what is given. OnCreate has to come first, because it fetches
 * the data module and the widgets the other steps use.
 */
#include "screens/rewards/ReceiveRewardViewModule.h"

#include "dialogs/ViewTexts.h"
#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/rewards/RedeemPresentViewModule.h"
#include "screens/rewards/RewardDataModule.h"
#include "screens/rewards/RewardItem.h"
#include "screens/rewards/RewardPeriodTexts.h"
#include "screens/rewards/RewardScreen.h"
#include "screens/store/StoreScreen.h"
#include "state/PropUtil.h"

namespace game {

namespace {
constexpr int kReceiveRewardTitleText = 448, kDesText = 452, kDesTwoText = 453, kButtonText = 262,
              kBottomText = 454;
// The highest rank shown as a plain number: 50000 appears as is, 50001 as "50000+". One above it
// also stands in for an unreadable rank, which matches kDefaultRank, so keep the two in step.
constexpr int kShownRankCap = 50000;
using Key = EncodeConfig::Key;

}  // namespace

engine::Ref<engine::GameObject> ReceiveRewardViewModule::OnCreate() {
    mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<RewardDataModule>(
        DataNames::RewardDataModule);
    auto built = StoreScreen::Create(GetName(), kTemplate);
    m_gameobject = built.root;
    const auto& objects = built.objects;
    Label_Title = StoreScreen::Find<ui::Label>(objects, "Label_Title");
    Label_Reward_Des = StoreScreen::Find<ui::Label>(objects, "Label_Reward_Des");
    Label_Reward_Des_Two = StoreScreen::Find<ui::Label>(objects, "Label_Reward_Des_Two");
    Label_Num = StoreScreen::Find<ui::Label>(objects, "Label_Num");
    Label_Reward_Botton = StoreScreen::Find<ui::Label>(objects, "Label_Reward_Botton");
    Label_ranking = StoreScreen::Find<ui::Label>(objects, "Label_ranking");
    btnlabel = StoreScreen::Find<ui::Label>(objects, "btnlabel");
    corner = StoreScreen::Find<ui::Sprite>(objects, "corner");
    corner_first = StoreScreen::Find<ui::Sprite>(objects, "corner_first");
    itembg = StoreScreen::Find<ui::Sprite>(objects, "itembg");
    rewardGird = StoreScreen::Object(objects, "rewardGird");
    StoreScreen::OnClick(objects, "btnbg", [this] { OnReceiveReward(); });
    return m_gameobject;
}

void ReceiveRewardViewModule::RefreshView() {
    SetLabelText(Label_Title, kReceiveRewardTitleText);
    SetLabelText(Label_Reward_Des, kDesText);
    SetLabelText(Label_Reward_Des_Two, kDesTwoText);
    SetLabelText(btnlabel, kButtonText);
    const std::string ranking =
        EncodeConfig::GetConfigUnecode(Key::KEY_NEW_LEVEL_RANK_ACTIVITY_END, kDefaultRank);
    const auto parsed = engine::text::ParseInt(ranking);
    if (!parsed)
        Debuger::LogError("ReceiveRewardViewModule: the stored rank \"" + ranking + "\" is no number");
    // An unreadable rank becomes 50001, the same as no stored rank, so the rest of the method
    // treats both cases alike.
    const int rank = parsed.value_or(kShownRankCap + 1);
    const bool first = rank == 1;
    // Nothing switches the ordinary look back on; this relies on each opening starting from a
    // fresh root. A colour text that doesn't parse leaves the panel's colour unchanged.
    if (first) {
        if (corner) corner->gameObject()->SetActive(false);
        if (corner_first) corner_first->gameObject()->SetActive(true);
        if (itembg) itembg->color = engine::Color::FromHex(mYellowColor).value_or(itembg->color);
    }
    SetMyRanking(parsed ? ranking : std::to_string(rank));
    // Kept in the member because AddProp reads it at the tap, long after this method has returned.
    datalist = mData ? mData->GetCurrReward(rank) : std::vector<RewardData>();
    SetReward(datalist, first);
    if (Label_ranking) {
        const std::string section = mData ? mData->GetCurrRankSection(rank) : std::string();
        Label_ranking->SetText(section);
        // A rank without a section hides the label's whole object instead of showing it blank.
        Label_ranking->gameObject()->SetActive(!section.empty());
    }
    if (Label_Reward_Botton)
        Label_Reward_Botton->SetText(RewardPeriodTexts::MonthDay(kBottomText, Key::KEY_ENDTIME));
}

void ReceiveRewardViewModule::SetReward(const std::vector<RewardData>& datas, bool isfirst) {
    // Adds one item per reward and removes none, so a second call on the same root would add to
    // the first call's items.
    for (const RewardData& reward : datas) RewardItem::Create(rewardGird, reward, isfirst);
}

void ReceiveRewardViewModule::SetMyRanking(const std::string& ranking) {
    Debuger::Log("SetMyRanking = " + ranking);
    if (!Label_Num) return;
    // Text that is no number is shown unchanged; the 64-bit read lets a rank such as 3000000000
    // still compare as above the cap.
    const auto rank = engine::text::ParseInt64(ranking);
    Label_Num->SetText(rank && *rank > kShownRankCap ? std::to_string(kShownRankCap) + "+" : ranking);
}

void ReceiveRewardViewModule::OnReceiveReward(const engine::Ref<engine::GameObject>&) {
    AddProp();
    // The reward level is part of the key, so each level has its own claim flag. It is written
    // before the event, so a listener that checks the flag finds it set.
    EncodeConfig::SetConfigUnecode(
        EncodeConfig::KeyName(Key::KEY_RANK_REWARD) + std::to_string(RewardDataModule::mRewardLevel), "1");
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_LEADERBOARD_REWARD_GET));
    // Set before the opening, since the reveal's OnOpen reads it to choose its title and picture.
    RedeemPresentViewModule::m_ShowType = RedeemPresentViewModule::ShowType::Reward;
    Views().OpenView(ViewsName::RedeemPresentViewModule);
    if (Views().IsOpened(ViewsName::SingleLeaderboardViewModule))
        Views().CloseView(ViewsName::SingleLeaderboardViewModule);
    Views().CloseView(GetName());
}

void ReceiveRewardViewModule::AddProp() {
    // Entries are granted one by one, so a prop listed twice is added twice.
    for (const RewardData& reward : datalist) PropUtil::addProp(reward.prop_Id, reward.num);
}

void ReceiveRewardViewModule::OnClose() {
    // Drops the widget references before the root is released. datalist and mData stay, and the
    // next opening overwrites them.
    Label_Title = Label_Reward_Des = Label_Reward_Des_Two = Label_Num = Label_Reward_Botton = Label_ranking =
        btnlabel = {};
    corner = corner_first = itembg = {};
    rewardGird = {};
    RewardScreen::Release(m_gameobject, std::string("Prefab/UI/") + kTemplate, true);
}

}  // namespace game
