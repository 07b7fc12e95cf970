/*
 * Runs one level's board from opening to closing. OnOpen takes the level from the menu, fills in
 * the player's own values, hands the level to LeaderboardDataManager and lets RefershView choose
 * which of two lists is in use. addItem then builds the rows under that list and decides on the
 * full-marks dialog. Period states come from the login data at opening and from events later, and
 * both go through RefershView. OnClose stops the countdown, destroys the rows and clears the
 * widget references, which is what the null checks in the other methods rely on.
 */
#include "screens/rewards/SingleLeaderboardViewModule.h"

#include <algorithm>

#include <functional>

#include "config/LanguageManager.h"
#include "config/LocalModelManager.h"
#include "dialogs/ViewTexts.h"
#include "dialogs/ViewToolsPopUps.h"
#include "engine/assets/Template.h"
#include "engine/core/Routine.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "framework/CoroutineManager.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "outcome/ProgressManager.h"
#include "outcome/ProgressPassStreak.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/LoginDataModule.h"
#include "screens/menu/LoginViewModule.h"
#include "screens/rewards/LeaderboardFlag.h"
#include "screens/rewards/RewardDataModule.h"
#include "screens/rewards/RewardPeriodTexts.h"
#include "screens/rewards/RewardScreen.h"
#include "screens/store/StoreScreen.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"

namespace game {

namespace {
constexpr int kLevelNameText = 10000, kTitleExtendText = 230, kFullMarksText = 231, kHelpText = 232,
              kOkText = 30;
constexpr int kClaimText = 262, kErrorText = 367, kRankingText = 438, kEndText = 439, kDaysText = 440,
              kRewardButtonText = 450;
// Local y values. The offset is lowered before a row is placed, so the first row sits at -130 -
// 140 = -270 in the plain list and at -180 - 140 = -320 in the new one.
constexpr float kNewListTop = -180, kPlainListTop = -130, kRowStep = 140, kGapStep = 180;
// Zero-based, so this is the sixth row, whose rank without a gap would be kGapRow + 1 = 6.
constexpr size_t kGapRow = 5;
using Key = EncodeConfig::Key;

// The scene is joined into the pattern before formatting, which leaves {0} for the reward level:
// scene 61 with reward level 3 reports "scenes=61&action=2&vipshow=3".
void Report(int scene) {
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_SHOPENTER,
                              TextFormat::Format("scenes=" + std::to_string(scene) + "&action=2&vipshow={0}",
                                                 {std::to_string(RewardDataModule::mRewardLevel)}),
                              true);
}
// The result can be null for a level the table lacks, so callers test it before reading marks from
// it.
const Levels_levelTable* LevelRow(int level) {
    return Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance().GetElementById(
        level);
}
std::string TwoDigits(int64_t a, int64_t b) {
    return TextFormat::FormatDigits(a, 2) + ":" + TextFormat::FormatDigits(b, 2);
}
}  // namespace

void SingleLeaderboardViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_LEADERBOARD_REWARD_GET, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LOGO_REWARD, this);
}

void SingleLeaderboardViewModule::HandleEvent(const EventObject& eventObject) {
    switch (static_cast<LocalMessageType>(eventObject.m_eventId)) {
        case LocalMessageType::CC_LEADERBOARD_REWARD_GET:
            // A claimed reward ends the period block, so the screen falls back to the plain list.
            if (Views().IsOpened(GetName())) RefershView(Statue::Out_Time);
            break;
        case LocalMessageType::CC_REFRESH_LOGO_REWARD:
            // An event without a Statue payload changes nothing.
            if (Views().IsOpened(GetName()) && m_gameobject)
                if (const auto* state = eventObject.GetPayload<Statue>()) RefershView(*state);
            break;
        case LocalMessageType::CC_REFRESH_LANGUAGE:
            // Needs no check for an open screen: OnLanguageChange returns when its labels are
            // null, as they are after OnClose.
            OnLanguageChange();
            break;
        default:
            break;
    }
}

engine::Ref<engine::GameObject> SingleLeaderboardViewModule::OnCreate() {
    auto built = StoreScreen::Create(GetName(), kTemplate);
    m_gameobject = built.root;
    const auto& objects = built.objects;
    Label_leaderboard_my = StoreScreen::Find<ui::Label>(objects, "Label_leaderboard_my");
    Label_leaderboard_my_extend = StoreScreen::Find<ui::Label>(objects, "Label_leaderboard_my_extend");
    my_pic = StoreScreen::Find<ui::TextureWidget>(objects, "my_pic");
    ranking = StoreScreen::Find<ui::Label>(objects, "ranking");
    name = StoreScreen::Find<ui::Label>(objects, "name");
    Label_country_code = StoreScreen::Find<ui::Label>(objects, "Label_country_code");
    rewardBtnLabel = StoreScreen::Find<ui::Label>(objects, "rewardBtnLabel");
    crown_number = StoreScreen::Find<ui::Label>(objects, "crown_number");
    diamond_number = StoreScreen::Find<ui::Label>(objects, "diamond_number");
    scroe_number = StoreScreen::Find<ui::Label>(objects, "scroe_number");
    continuity_number = StoreScreen::Find<ui::Label>(objects, "continuity_number");
    Label_des = StoreScreen::Find<ui::Label>(objects, "Label_des");
    Label_time = StoreScreen::Find<ui::Label>(objects, "Label_time");
    label_activity = StoreScreen::Find<ui::Label>(objects, "label_activity");
    MyItem = StoreScreen::Object(objects, "MyItem");
    scrollViewPlain = StoreScreen::Object(objects, "Scroll View");
    scrollViewNew = StoreScreen::Object(objects, "Scroll ViewNew");
    reward = StoreScreen::Object(objects, "reward");
    rewardBtn = StoreScreen::Object(objects, "rewardBtn");
    StoreScreen::OnClick(objects, "MyItem", [this] { OnClickMyItem(); });
    StoreScreen::OnClick(objects, "wenhao", [this] { OnClickQuestion(); });
    StoreScreen::OnClick(objects, "close", [this] { OnClickClose(); });
    return m_gameobject;
}

void SingleLeaderboardViewModule::OnOpen() {
    Views().OpenView(ViewsName::ProcessViewModule);
    auto* menu = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
    // Without the menu module the board falls back to level 1. The level must be known before the
    // calls below, which all read it.
    m_ComeInGameLevel = menu ? menu->GetCurrentLevelNumber() : 1;
    const auto* row = LevelRow(m_ComeInGameLevel);
    if (!row || row->single_leaderboard != 1) {
        Views().CloseView(GetName());
        // The overlay was opened at the top of this method, so leaving early without this would
        // keep it up with no board behind it.
        Views().CloseView(ViewsName::ProcessViewModule);
        return;
    }
    RefreshMyData();
    // Set before RefershView, which may start the countdown that reads the current time from this
    // module.
    mRewardData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<RewardDataModule>(
        DataNames::RewardDataModule);
    m_LeaderboardDataManager = &LeaderboardDataManager::getInstance();
    m_LeaderboardDataManager->PostNewLevelScoreForService(true, m_ComeInGameLevel);
    OnLanguageChange();
    auto* login = Singleton<DataModuleManager>::GetSingleton().GetDataModule<LoginDataModule>(
        DataNames::LoginDataModule);
    // With no login data the state counts as Error, which shows the plain list and, on the reward
    // level, the error text.
    RefershView(static_cast<Statue>(login ? login->state : static_cast<int>(Statue::Error)));
}

void SingleLeaderboardViewModule::OnLanguageChange() {
    if (!Label_leaderboard_my || !Label_leaderboard_my_extend) return;
    SetLabelText(Label_leaderboard_my, m_ComeInGameLevel + kLevelNameText);
    SetLabelText(Label_leaderboard_my_extend, kTitleExtendText);
}

void SingleLeaderboardViewModule::RefreshMyData() {
    if (!m_gameobject || !Views().IsOpened(GetName())) return;
    // ProgressManager counts levels from 0, so level 1 is index 0; ProgressPassStreak below takes
    // the level number itself.
    const int index = m_ComeInGameLevel - 1;
    RewardScreen::SetText(crown_number, std::to_string(ProgressManager::GetCrowns(index)));
    RewardScreen::SetText(diamond_number, std::to_string(ProgressManager::GetGems(index)));
    RewardScreen::SetText(scroe_number, std::to_string(std::min(ProgressManager::GetProgress(index), 100)));
    RewardScreen::SetText(continuity_number,
                          std::to_string(ProgressPassStreak::Read(m_ComeInGameLevel).best));
    const std::string storedName = EncodeConfig::GetConfigUnecode(Key::KEY_LEADERBOARD_NAME, "");
    const std::string storedCode = EncodeConfig::GetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, "");
    // The stored name and code replace the texts only as a pair; if either is empty, both labels
    // and the flag stay as they were.
    if (!storedName.empty() && !storedCode.empty()) ChangeMyData(storedCode, storedName);
    // The own panel stays hidden until addItem has handled a list and shows it again.
    RewardScreen::Show(MyItem, false);
}

void SingleLeaderboardViewModule::ChangeMyData(const std::string& countryCode, const std::string& myName) {
    if (!name || !Label_country_code) return;
    name->SetText(myName);
    Label_country_code->SetText(countryCode);
    LeaderboardFlag::Show(my_pic, Label_country_code, countryCode);
}

// A text that parses as a number goes through the same cap as the rows, so "60000" becomes
// "50000+"; any other text is shown unchanged.
void SingleLeaderboardViewModule::SetMyRanking(const std::string& rankingText) {
    if (!ranking) return;
    const auto rank = engine::text::ParseInt64(rankingText);
    ranking->SetText(rank ? SingleLeaderboardItem::RankText(*rank) : rankingText);
}

// Hides both lists and the reward block first, then shows what the state calls for, so it can be
// called repeatedly as the state changes. It also sets scrollView, the parent for rows that
// addItem builds later; rows already built stay under their old list.
void SingleLeaderboardViewModule::RefershView(Statue state) {
    if (!m_gameobject) return;
    RewardScreen::SetText(rewardBtnLabel, TextById(kRewardButtonText));
    RewardScreen::Show(scrollViewNew, false);
    RewardScreen::Show(scrollViewPlain, false);
    RewardScreen::Show(reward, false);
    auto plain = [this] {
        RewardScreen::Show(scrollViewPlain, true);
        scrollView = scrollViewPlain;
    };
    // The period block belongs to the reward level alone. Any other level gets the plain list
    // whatever the state, and no countdown is started for it.
    if (m_ComeInGameLevel != RewardDataModule::mRewardLevel) return plain();
    // The countdown writes label_activity every second, so it has to stop before another state
    // puts its own text there or hides the label.
    if (state != Statue::Time_Not_Reward)
        CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_LEADERBOARD_VIEW);
    // Shared by the running and the ended period: the same list, texts and end date, with only the
    // button's action differing. Rebind gives the button the action for the present state.
    auto block = [this](std::function<void()> tap) {
        RewardScreen::Show(scrollViewNew, true);
        RewardScreen::Show(reward, true);
        scrollView = scrollViewNew;
        RewardScreen::Rebind(rewardBtn, std::move(tap));
        SetLabelText(Label_des, kRankingText);
        RewardScreen::SetText(Label_time, RewardPeriodTexts::MonthDay(kEndText, Key::KEY_ENDTIME));
    };
    switch (state) {
        case Statue::Time_Not_Reward:
            // A repeated refresh in the same state keeps the countdown that is already running
            // instead of creating a second one in its slot.
            if (!CoroutineManager::ContainsCoroutine(CoroutineManagerType::WAIT_FOR_LEADERBOARD_VIEW))
                CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_LEADERBOARD_VIEW,
                                                  Timing(1.0f));
            block([this] { OnClickSeeReward(); });
            break;
        case Statue::Time_Reward:
            block([this] { OnClickReward(); });
            LanguageManager::SetUILabelText(kClaimText, label_activity);
            break;
        case Statue::Out_Time:
            plain();
            RewardScreen::Show(label_activity, false);
            break;
        case Statue::Error:
            plain();
            LanguageManager::SetUILabelText(kErrorText, label_activity);
            break;
    }
}

// A time already past counts as 0. From a day up it gives whole days, so 90000 s is 1 day; from a
// minute up it gives hours and minutes, so 3725 s is 1 and 2; below that it gives minutes and
// seconds, so 45 s is 0 and 45.
std::string SingleLeaderboardViewModule::TimeLeftText(int64_t milliseconds) {
    const int64_t seconds = std::max<int64_t>(milliseconds, 0) / 1000;
    constexpr int64_t kDay = 24 * 3600;
    if (seconds >= kDay) return TextFormat::Format(TextById(kDaysText), {std::to_string(seconds / kDay)});
    if (seconds >= 60) return TwoDigits(seconds / 3600, seconds % 3600 / 60);
    return TwoDigits(seconds / 60, seconds % 60);
}

// Never ends by itself: RefershView stops it when the state changes, and OnClose when the screen
// goes. The text is written before the first wait, so it does not lag behind the opening by t
// seconds.
engine::Routine SingleLeaderboardViewModule::Timing(float t) {
    while (true) {
        const int64_t now = mRewardData ? mRewardData->CurrTime() : 0;
        RewardScreen::SetText(label_activity,
                              TimeLeftText(RewardPeriodTexts::StoredMilliseconds(Key::KEY_ENDTIME) - now));
        co_await engine::RealSeconds{t};
    }
}

// Replaces the whole list rather than updating it: old rows are destroyed and the own-row
// reference and index are reset first, so a list without the player leaves them empty and -1.
void SingleLeaderboardViewModule::addItem(const Rows& lists) {
    for (const auto& item : m_AllItem)
        if (item) engine::Destroy(item->gameObject());
    m_AllItem.clear();
    m_MyItem = {};
    m_MyItemIndex = -1;
    // Covers rows that arrive before any view refresh has chosen a list.
    if (!scrollView) scrollView = scrollViewPlain;
    float offset = scrollView && scrollView == scrollViewNew ? kNewListTop : kPlainListTop;
    auto source = ResourcesManager::Load<engine::Template>(SingleLeaderboardItem::kTemplate);
    // A missing template or list skips the rows, yet the own panel below is still shown.
    for (size_t i = 0; source && scrollView && i < lists.size(); ++i) {
        auto copy = engine::Instantiate(source, scrollView->transform());
        auto item = copy->GetComponent<SingleLeaderboardItem>();
        if (!item) break;
        // Must come before SetItemData, which looks up the full marks by this level.
        item->m_BoardLevel = m_ComeInGameLevel;
        item->SetItemData(lists[i]);
        if (lists[i].m_IsMy) {
            m_MyItem = item;
            m_MyItemIndex = static_cast<int>(i);
        }
        // In the plain list the fifth row is at -130 - 5 * 140 = -830. A sixth row ranked 6
        // follows at -970; one ranked 250 gets the marker and goes to -1010, leaving room for the
        // dots.
        if (i == kGapRow && lists[i].global_num != kGapRow + 1) {
            item->ShowDotDot(true);
            offset -= kGapStep;
        } else {
            offset -= kRowStep;
        }
        copy->transform()->SetLocalPosition(engine::Vector3(0, offset, 0));
        copy->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        m_AllItem.push_back(item);
    }
    RewardScreen::Show(MyItem, true);
    // Full marks on the shown level with a streak: told once.
    if (!m_MyItem) return;
    // Reads the row's stored data, not its labels, so the display caps play no part in the test.
    const auto& mine = m_MyItem->m_Data;
    const auto* row = LevelRow(m_ComeInGameLevel);
    // All conditions must hold: a streak of at least 1, the table's crowns and diamonds, 100
    // percent, and the stored flag still "0", which is also its default. The flag is one key for
    // all levels, so a dialog shown on one board keeps it from appearing on another.
    if (mine.continuity_num >= 1 &&
        EncodeConfig::GetConfigUnecode(Key::KEY_SINGLE_LEADERBOARD_SHOW_DIALOG, "0") == "0" && row &&
        mine.crowns_num >= row->crowns && mine.diamonds_num >= row->diamonds && mine.score_num >= 100) {
        ViewTools::ShowYesDialog(TextById(kFullMarksText), TextById(kOkText), nullptr, false);
        EncodeConfig::SetConfigUnecode(Key::KEY_SINGLE_LEADERBOARD_SHOW_DIALOG, "1");
    }
}

void SingleLeaderboardViewModule::OnClickClose() {
    Views().CloseView(GetName());
}

void SingleLeaderboardViewModule::OnClickMyItem() {
    Views().OpenView(ViewsName::DialogChangeNameViewModule);
}

void SingleLeaderboardViewModule::OnClickQuestion() {
    ViewTools::ShowYesDialog(TextById(kHelpText), TextById(kOkText), nullptr, true);
}

void SingleLeaderboardViewModule::OnClickSeeReward() {
    Views().OpenView(ViewsName::RewardViewModule);
    Report(61);
}

// The overlay goes up before the claim is sent. The claim names the reward level, which is the
// level on show, because RefershView offers this button on that board only.
void SingleLeaderboardViewModule::OnClickReward() {
    Views().OpenView(ViewsName::ProcessViewModule);
    LeaderboardDataManager::getInstance().PostSingleLeaderboardReward(RewardDataModule::mRewardLevel, true);
    Report(62);
}

void SingleLeaderboardViewModule::OnClose() {
    // Stopped before the references are cleared, because the countdown keeps writing to
    // label_activity.
    CoroutineManager::DestroyCoroutine({CoroutineManagerType::WAIT_FOR_LEADERBOARD_REFRESH,
                                        CoroutineManagerType::WAIT_FOR_LEADERBOARD_VIEW});
    for (const auto& item : m_AllItem)
        if (item) engine::Destroy(item->gameObject());
    // Emptied along with the rows, so that the next addItem does not try to destroy them again.
    m_AllItem.clear();
    m_MyItem = {};
    m_MyItemIndex = -1;
    // The next opening builds new widgets; clearing these makes late calls such as SetMyRanking or
    // ChangeMyData return without effect.
    scrollView = scrollViewPlain = scrollViewNew = {};
    Label_leaderboard_my = Label_leaderboard_my_extend = ranking = name = Label_country_code =
        rewardBtnLabel = {};
    crown_number = diamond_number = scroe_number = continuity_number = Label_des = Label_time =
        label_activity = {};
    my_pic = {};
    MyItem = reward = rewardBtn = {};
    RewardScreen::Release(m_gameobject, std::string("Prefab/UI/") + kTemplate, true);
}

}  // namespace game
