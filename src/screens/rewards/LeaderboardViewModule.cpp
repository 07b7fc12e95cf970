/*
 * Builds the board's page from its template, fills it with one row object for each record and
 * answers the taps on it. Opening brings up the ProcessViewModule view and asks the data manager
 * for all data; records enter through addItem, which replaces the whole board. The row list, the
 * own row and the own row's index change together, and both the colouring and the share text rely
 * on that. Sharing takes two steps: the tap starts a screen capture, and its callback hands the
 * picture and the texts to the phone.
 */
#include "screens/rewards/LeaderboardViewModule.h"

#include <nlohmann/json.hpp>

#include "dialogs/ViewTexts.h"
#include "dialogs/ViewToolsPopUps.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "framework/CoroutineManager.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "framework/WikloMatchTool.h"
#include "numeric/Helpers.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/rewards/RewardScreen.h"
#include "screens/rewards/ShareViewModule.h"
#include "screens/store/StoreScreen.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/TimeManager.h"

namespace game {

namespace {
constexpr int kMyText = 191, kGlobalText = 192, kTooSoonText = 200, kHelpText = 203, kHelpMoreText = 204,
              kShareRankText = 205, kOfflineText = 46, kOkText = 30;
constexpr float kFirstRowY = 340, kRowStep = 140, kOwnRowStep = 180;
constexpr int kScrollTop = 320, kScrollBottom = 130;
constexpr std::string_view kShareRow = "scenes=3&type1=0&area1=1&action=2";

// A label the template left unset reads as an empty text, so a shared row keeps all its keys.
std::string LabelText(const engine::Ref<ui::Label>& label) {
    return label ? label->text() : std::string();
}
}  // namespace

void LeaderboardViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

// The event system delivers by number, so the id is cast back to the enum; other events are
// ignored.
void LeaderboardViewModule::HandleEvent(const EventObject& eventObject) {
    if (static_cast<LocalMessageType>(eventObject.m_eventId) == LocalMessageType::CC_REFRESH_LANGUAGE)
        OnLanguageChange();
}

engine::Ref<engine::GameObject> LeaderboardViewModule::OnCreate() {
    m_IsIphonex = NativeUtils::IsIphoneX();
    auto built = StoreScreen::Create(GetName(), kTemplate);
    m_gameobject = built.root;
    const auto& objects = built.objects;
    m_MyLeaderboard = StoreScreen::Find<ui::Label>(objects, "Label_leaderboard_my");
    my_crown_num = StoreScreen::Find<ui::Label>(objects, "my_crown_num");
    my_diamonds_num = StoreScreen::Find<ui::Label>(objects, "my_diamonds_num");
    my_score_num = StoreScreen::Find<ui::Label>(objects, "my_score_num");
    Label_global = StoreScreen::Find<ui::Label>(objects, "Label_global");
    m_ScrollView = StoreScreen::Find<ui::ScrollView>(objects, "Scroll View");
    m_Share = StoreScreen::Object(objects, "share");
    // The taller title needs the parts below it moved. SetLocalPosition replaces the whole
    // position, so x and z become 0 as well as y changing.
    if (m_IsIphonex) {
        if (auto title = StoreScreen::Find<ui::Sprite>(objects, "title_bg")) title->SetHeight(310);
        for (auto [key, y] :
             {std::pair{"title_content", -90.f}, std::pair{"tips", -370.f}, std::pair{"content", -90.f}})
            if (auto moved = StoreScreen::Object(objects, key))
                moved->transform()->SetLocalPosition(engine::Vector3(0, y, 0));
    }
    RewardScreen::Show(m_Share, false);
    // The handlers hold a bare pointer to this module, so the module must outlive the root they
    // hang on.
    StoreScreen::OnClick(objects, "share", [this] { OnClickShare(); });
    StoreScreen::OnClick(objects, "wenhao", [this] { OnClickQuestion(); });
    StoreScreen::OnClick(objects, "refresh", [this] { OnClickRefresh(); });
    return m_gameobject;
}

// Opening sends its request without looking at m_Time and without setting it, so a first tap on
// refresh soon after opening is not held back by the opening's own request.
void LeaderboardViewModule::OnOpen() {
    Views().OpenView(ViewsName::ProcessViewModule);
    if (m_ScrollView) WikloMatchTool::SetArrangement(m_ScrollView, 0, 0, kScrollTop, kScrollBottom);
    OnLanguageChange();
    m_LeaderboardDataManager = &LeaderboardDataManager::getInstance();
    m_LeaderboardDataManager->PostAllData(true);
    // Shows the totals the manager holds at this moment. The labels do not follow it, so new
    // totals need another RefreshMyData call.
    RefreshMyData();
}

void LeaderboardViewModule::OnLanguageChange() {
    if (!m_gameobject) return;
    SetLabelText(m_MyLeaderboard, kMyText);
    SetLabelText(Label_global, kGlobalText);
}

void LeaderboardViewModule::RefreshMyData() {
    if (!m_gameobject) return;
    const auto& boards = LeaderboardDataManager::getInstance();
    RewardScreen::SetText(my_crown_num, std::to_string(boards.m_AllCrowns));
    RewardScreen::SetText(my_diamonds_num, std::to_string(boards.m_AllDiamonds));
    RewardScreen::SetText(my_score_num, std::to_string(boards.m_AllPassProcess));
}

// The old rows go first, whatever follows: an empty list, a template that does not load or a
// missing scroll view leaves an empty board without an own row.
void LeaderboardViewModule::addItem(const Rows& lists) {
    for (const auto& item : m_AllItem)
        if (item) engine::Destroy(item->gameObject());
    m_AllItem.clear();
    m_MyItem = {};
    m_MyItemIndex = -1;
    auto source = ResourcesManager::Load<engine::Template>(LeaderboardItem::kTemplate);
    if (!source || !m_ScrollView) return;
    float y = kFirstRowY;
    for (size_t i = 0; i < lists.size(); ++i) {
        const auto& record = lists[i];
        auto copy = engine::Instantiate(source, m_ScrollView->transform());
        auto item = copy->GetComponent<LeaderboardItem>();
        // Each pass either adds exactly one row or ends the loop, so a record's index in the list
        // is also its row's index in m_AllItem. m_MyItemIndex depends on this.
        if (!item) break;
        item->SetItemData(record);
        // If several records are marked as own, the last one wins.
        if (record.m_IsMy) {
            m_MyItem = item;
            m_MyItemIndex = static_cast<int>(i);
        }
        // The first row stays at 340 whoever it belongs to. With the own row third and ranked 3,
        // the rows stand at 340, 200, 20 and -120: the wider step lies above the own row only.
        if (i > 0) y -= record.m_IsMy && record.global_num != 1 ? kOwnRowStep : kRowStep;
        copy->transform()->SetLocalPosition(engine::Vector3(0, y, 0));
        copy->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        m_AllItem.push_back(item);
    }
    if (!m_MyItem) return;
    // Only the rows that stand at or above the player are compared.
    const auto& mine = m_MyItem->m_Data;
    // A row above with 60 crowns against the player's 50 gets true, one with 50 gets false, since
    // a tie does not count as more. First place is left out, and so are rows ranked below the
    // player; they stay as SetItemData made them.
    for (const auto& item : m_AllItem) {
        const auto& row = item->m_Data;
        if (item == m_MyItem || row.global_num == 1 || row.global_num > mine.global_num) continue;
        item->ChangeCrownsColor(row.crowns_num > mine.crowns_num);
        item->ChangeDiammodsColor(row.diamonds_num > mine.diamonds_num);
        item->ChangePassLevelColor(row.score_num > mine.score_num);
    }
}

void LeaderboardViewModule::OnClickRefresh() {
    if (!Helpers::HasInternetConnection()) {
        ViewTools::ShowYesDialog(TextById(kOfflineText), TextById(kOkText), nullptr, false);
        return;
    }
    // A last refresh in the future (the clock set back) holds nothing back.
    const int64_t now = DateTimeTool::NowTime().ticks;
    const int64_t since = TimeManager::DateDiff2(m_Time, now);
    // The limit is 100,000,000 ticks. A tap 4 s after the last refresh gives 40,000,000 and is
    // refused, and so is one at exactly 10 s. While m_Time is still 0 the difference spans
    // centuries, so the first tap passes.
    if (since >= 0 && since <= kRefreshTicks) {
        ViewTools::ShowYesDialog(TextById(kTooSoonText), TextById(kOkText), nullptr, false);
        return;
    }
    Views().OpenView(ViewsName::ProcessViewModule);
    LeaderboardDataManager::getInstance().PostAllData(true);
    // Only an accepted refresh moves the time; refused taps do not lengthen the wait.
    m_Time = now;
}

void LeaderboardViewModule::OnClickQuestion() {
    // Two texts share one dialog: the spaces indent the first line, and the two line breaks leave
    // an empty line between the texts.
    ViewTools::ShowYesDialog(std::string(13, ' ') + TextById(kHelpText) + " \n\n" + TextById(kHelpMoreText),
                             TextById(kOkText), nullptr, true);
}

// The button is hidden before the capture so that it is not in the picture. Each way out has to
// show it again: the branch without a share screen does so here, the other in OnShareCaptured.
void LeaderboardViewModule::OnClickShare() {
    RewardScreen::Show(m_Share, false);
    auto* share = Views().GetViewModule<ShareViewModule>(ViewsName::ShareViewModule);
    if (!share) {
        Debuger::LogError("LeaderboardViewModule: no share screen to capture the board");
        RewardScreen::Show(m_Share, true);
        return;
    }
    share->ShareScreenCapture(std::string(ShareViewModule::LeaderboardSharePicName),
                              [this] { OnShareCaptured(); });
}

std::string LeaderboardViewModule::ShareJson() const {
    if (!m_MyItem || m_AllItem.empty()) return "";
    const size_t own = static_cast<size_t>(m_MyItemIndex), last = m_AllItem.size() - 1;
    // With five rows and the own row at index 3, rows 0, 3 and 4 are taken. With the own row last,
    // at index 4, the picks are 0, 4 and 0, so the first row fills the third place too.
    const std::vector<size_t> picked =
        own == 0 ? std::vector<size_t>{0, 1, 2} : std::vector<size_t>{0, own, own == last ? 0 : last};
    nlohmann::ordered_json data = nlohmann::ordered_json::array();
    for (size_t index : picked) {
        // Matters on short boards: with the own row first of two, the picks 0, 1, 2 shrink to 0
        // and 1.
        if (index >= m_AllItem.size()) continue;
        const auto& item = m_AllItem[index];
        // The values are the label texts, not the numbers behind them, so a shortened rank is sent
        // in its short form. The ordered JSON type keeps the keys in the order written here.
        data.push_back({{"user_id", item->m_Data.userID},
                        {"global_num", LabelText(item->m_GlobalNum)},
                        {"score", LabelText(item->m_Score)},
                        {"diamonds", LabelText(item->m_Diamonds)},
                        {"crown", LabelText(item->m_Crowns)},
                        {"pic", LabelText(item->m_CountryCode)},
                        {"name", LabelText(item->m_UserName)}});
    }
    return nlohmann::ordered_json{{"myId", m_MyItem->m_Data.userID}, {"data", data}}.dump();
}

void LeaderboardViewModule::OnShareCaptured() {
    // Comes before the check below, so the button returns even when there is no own row to share.
    RewardScreen::Show(m_Share, true);
    if (m_AllItem.empty() || !m_MyItem) return;
    NativeUtils::Call("clickShareBtn",
                      {1, 3, TextById(kGlobalText),
                       TextFormat::Format(TextById(kShareRankText),
                                          {LeaderboardItem::RankText(m_MyItem->m_Data.global_num)}),
                       ShareViewModule::SharePath(ShareViewModule::LeaderboardSharePicName), ShareJson()});
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_SHAREDATA, kShareRow, true);
}

void LeaderboardViewModule::OnClose() {
    // The waiting coroutine is stopped before the widgets and rows go. m_Time is kept, so the 10 s
    // limit carries over to the next opening of the same module.
    CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_LEADERBOARD_REFRESH);
    my_crown_num = my_diamonds_num = my_score_num = m_MyLeaderboard = Label_global = {};
    for (const auto& item : m_AllItem)
        if (item) engine::Destroy(item->gameObject());
    m_AllItem.clear();
    m_MyItem = {};
    m_MyItemIndex = -1;
    m_ScrollView = {};
    m_Share = {};
    // Release takes the full resource path, while StoreScreen::Create was given the bare template
    // name; hence the prefix.
    RewardScreen::Release(m_gameobject, std::string("Prefab/UI/") + kTemplate, true);
}

}  // namespace game
