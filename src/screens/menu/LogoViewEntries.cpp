// The home page's entries out of the strip: the rank-reward entry with its
// countdown, the short-level tower entry that shakes while a tower is
// unfinished, the weekly competition, the tie-in sale, the promotion button
// (the built-in new-level icon or the fetched promotion), the game logo, the
// lottery web page and the debug panel.

#include <cmath>
#include <numbers>
#include <string>

#include "BuildSettings.h"
#include "dialogs/ViewTexts.h"
#include "engine/assets/Template.h"
#include "engine/core/Text.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/media/Animation.h"
#include "engine/media/Collider.h"
#include "framework/CoroutineManager.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "persistence/EncodeConfig.h"
#include "repository/ResourcesManager.h"
#include "run/GameTools.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/HomePageManager.h"
#include "screens/menu/LoginViewModule.h"
#include "screens/menu/LogoView.h"
#include "services/bridge/CloudUtils.h"
#include "services/bridge/TesselSDKScript.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/IPActivityDataModuleShared.h"
#include "state/RewardDataModuleShared.h"
#include "state/SideModeLevels.h"
#include "state/SmallLevelDataModuleShared.h"
#include "state/UnlockDataModuleShared.h"

namespace game {

namespace {

constexpr int kRewardText = 262;
constexpr int kErrorText = 367;
constexpr int kDaysText = 440;
constexpr int kSmallLevelText = 367;
constexpr int kWeekText = 540;
constexpr int kLogoPromotionId = 1000;
constexpr float kWeekAnimatorSpeed = 0.7f;
constexpr float kShakeGrowth = 0.025f;
constexpr float kShakeDegrees = 5;
constexpr const char* kNewLevelIcon = "Icon/newlevel";
constexpr const char* kDebugPanel = "Prefab/UI/DebugConfig";

// The values that RefreshRewardIcon takes as a plain int. The page's stored state starts at 3,
// which is Error here.
enum RewardStatus { Time_Not_Reward = 0, Time_Reward = 1, Out_Time = 2, Error = 3 };

void LogoViewEntriesRaise(const EventObject& event) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(event);
}

void OpenView(const std::string& name) {
    Singleton<ViewModuleManager>::GetSingleton().OpenView(name);
}

void LogoViewEntriesSetText(int textId, const engine::Ref<ui::Label>& label) {
    SetLabelText(label, textId);
}

void LogoViewEntriesReport(std::string_view table, const std::string& row) {
    TabrelUtils::ReportTabrel(table, row, true);
}

bool IsUnlocked(int level) {
    return shared::UnlockDataModule::GetLockState(level) == shared::UnlockDataModule::eLockState::UNLOCK;
}

// From the rank-reward period's current time to its stored end, both as
// local times; a missing end reads as 0.
TimeSpan RewardTimeLeft() {
    // Text that does not parse counts as 0 too. The span is negative once the end has passed, so
    // the caption functions clamp it before formatting.
    const auto endText = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_ENDTIME, "0");
    const int64_t end = engine::text::ParseInt64(endText).value_or(0);
    const DateTime now = DateTimeTool::MillisecondsToDateTime(shared::RewardDataModule::CurrTime());
    return DateTimeTool::MillisecondsToDateTime(end) - now;
}

// The publisher's web host: the resource server's address without its "/ov/".
std::string LotteryAddress() {
    // The suffix goes because kLotteryPath starts with the same "/ov/": "host/ov/" becomes
    // "host/ov/wheel_christmas.html", not a path with "/ov/" twice. A base without that ending is
    // used whole.
    std::string_view base = BuildSettings::RESOURCE_BASE_URL;
    if (base.ends_with("/ov/")) base.remove_suffix(4);
    return std::string(base) + LogoView::kLotteryPath;
}

}  // namespace

// ---- the rank-reward entry ----

void LogoView::RefreshRewardIcon(int state) {
    // The state is stored for any value, even one the switch does not know; such a value stops the
    // countdown and leaves the caption as it was.
    m_rewardState = state;
    // The countdown must stop before a fixed caption is set, or its next tick would write the
    // remaining time over it within a second.
    if (state != Time_Not_Reward)
        CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_LOGO_VIEW);
    switch (state) {
        case Time_Not_Reward:
            // A repeated refresh in the same state keeps the running countdown instead of starting
            // a second one on the same label.
            if (!CoroutineManager::ContainsCoroutine(CoroutineManagerType::WAIT_FOR_LOGO_VIEW))
                CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_LOGO_VIEW,
                                                  Timing(kRewardTimingSeconds));
            break;
        case Time_Reward:
            LogoViewEntriesSetText(kRewardText, m_labelActivity);
            break;
        case Out_Time:
            // Only hides the entry; no other case here makes it visible again.
            HideRewardIcon();
            break;
        case Error:
            LogoViewEntriesSetText(kErrorText, m_labelActivity);
            break;
        default:
            break;
    }
}

// The two fields change meaning with the span: 45 seconds gives "00:45" as minutes and seconds,
// while 3 h 7 min 30 s gives "03:07" as hours and minutes. From 24 hours on, whole days go into
// text 440, so 25 hours reads as 1 day.
std::string LogoView::RewardCountdownText(TimeSpan span) {
    // A period already over reads "00:00" instead of a negative time.
    if (span.ticks < 0) span.ticks = 0;
    const double hours = span.TotalHours();
    if (hours >= 24) {
        const auto days = static_cast<int64_t>(std::floor(span.TotalDays()));
        return TextFormat::Format(TextById(kDaysText), {std::to_string(days)});
    }
    const int64_t totalSeconds = span.ticks / TimeSpan::TicksPerSecond;
    if (totalSeconds < 60)
        return TextFormat::FormatDigits(0, 2) + ":" + TextFormat::FormatDigits(totalSeconds, 2);
    const int64_t totalMinutes = totalSeconds / 60;
    return TextFormat::FormatDigits(totalMinutes / 60, 2) + ":" +
           TextFormat::FormatDigits(totalMinutes % 60, 2);
}

// Works the time out afresh from the stored end on each pass, so late ticks add no drift, and
// writes before the first wait, so the caption is right at once. It never changes the reward
// state: past the end it shows "00:00" until RefreshRewardIcon stops it.
engine::Routine LogoView::Timing(float t) {
    while (true) {
        if (m_labelActivity) m_labelActivity->SetText(RewardCountdownText(RewardTimeLeft()));
        co_await engine::Seconds{t};
    }
}

std::string LogoView::ActTimeText(TimeSpan span) {
    if (span.ticks < 0) span.ticks = 0;
    // Integer division drops the part day: 47 hours gives 1. Under a day there is no seconds form,
    // so 45 seconds reads "00:00", unlike in RewardCountdownText.
    if (span.TotalHours() >= 24) return std::to_string(span.ticks / TimeSpan::TicksPerDay) + "\u5929";
    const int64_t totalMinutes = span.ticks / (TimeSpan::TicksPerSecond * 60);
    return TextFormat::FormatDigits(totalMinutes / 60, 2) + ":" +
           TextFormat::FormatDigits(totalMinutes % 60, 2);
}

void LogoView::RefreshActTime() {
    // Writes the same label as Timing, so a running countdown replaces this text at its next tick.
    if (m_labelActivity) m_labelActivity->SetText(ActTimeText(RewardTimeLeft()));
}

void LogoView::HideRewardIcon() {
    if (m_activityButton) m_activityButton->SetActive(false);
}

void LogoView::OnClickActivity() {
    // Read once, so the jump and the analytics row name the same level.
    const int level = shared::RewardDataModule::mRewardLevel;
    GameTools::JumpToLevelInMenu(level, true);
    OpenView(ViewsName::SingleLeaderboardViewModule);
    LogoViewEntriesReport(TabrelTable::ORVANTA_GAMES_SHOPENTER,
                          "scenes=59&action=2&vipshow=" + std::to_string(level));
}

// ---- the short-level tower entry ----

void LogoView::SetSmallData() {
    // Any cloud value other than exactly "1" hides the entry, an empty one included.
    if (CloudUtils::Get_Cloud_Small_Level() == "1") {
        if (m_activitybySmall) m_activitybySmall->SetActive(true);
        LogoViewEntriesSetText(kSmallLevelText, m_labelActivitySmall);
        // Asks for a shake update over the bus instead of calling SetShake. Hiding the entry
        // raises nothing and does not stop a shake that is already running.
        LogoViewEntriesRaise(EventObject(LocalMessageType::CC_REFRESH_LOGOSHAKE));
    } else if (m_activitybySmall) {
        m_activitybySmall->SetActive(false);
    }
}

void LogoView::SetShake() {
    // One unfinished tower is enough: the shake starts, or goes on if already running, and the
    // method returns. The code after the loop is reached only when all towers are passed or there
    // are none.
    for (const auto& [tower, levels] : shared::SmallLevelDataModule::SmallLevelByTower) {
        if (shared::SmallLevelDataModule::IsAllPass(tower)) continue;
        if (!CoroutineManager::ContainsCoroutine(CoroutineManagerType::WAIT_FOR_SMALL_LEVEL_SHAKE))
            CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_SMALL_LEVEL_SHAKE, WaitForRot());
        return;
    }
    CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_SMALL_LEVEL_SHAKE);
    // The routine can be stopped in mid-swing, so the button is set upright or it would stay
    // tilted.
    if (m_activitySmallbutton)
        m_activitySmallbutton->transform()->SetLocalRotation(engine::Quaternion::identity());
}

// Here time is a phase counter, not seconds. Each 0.03 s step adds 0.025, which turns the sine by
// an eighth of a circle: the angles run about 3.5, 5, 3.5, 0, -3.5, -5, -3.5, 0 degrees, one full
// swing in about 0.24 s.
engine::Routine LogoView::WaitForRot() {
    float time = 0;
    while (true) {
        co_await engine::Seconds{kShakeStepSeconds};
        time += kShakeGrowth;
        const float angle = std::sin(time * std::numbers::pi_v<float> * 10) * kShakeDegrees;
        if (m_activitySmallbutton) m_activitySmallbutton->transform()->SetLocalEulerAngles({0, 0, angle});
    }
}

void LogoView::OnClickActivityBySmall() {
    // The same button leads to one of two tower screens, chosen at the tap, and each sends its own
    // scene number.
    if (shared::ClimbingTowerFourDataModule::IsFourPlayer()) {
        OpenView(ViewsName::ClimbingTowerFourViewModule);
        LogoViewEntriesReport(TabrelTable::ORVANTA_GAMES_ACTIVITY1, "scenes=35&action=1&source=5");
    } else {
        OpenView(ViewsName::SmallLevelTowerViewModule);
        LogoViewEntriesReport(TabrelTable::ORVANTA_GAMES_ACTIVITY1, "scenes=26&action=1&source=5");
    }
}

// ---- the weekly competition entry ----

void LogoView::PlayAnim() {
    // Set before the button check, so the caption is filled even when there is no button to
    // animate.
    LogoViewEntriesSetText(kWeekText, m_labelActivityWeek);
    if (!m_activityWeekbutton) return;
    if (auto animator = m_activityWeekbutton->GetComponent<engine::Animator>()) {
        animator->Restart();
        animator->speed = kWeekAnimatorSpeed;
    }
}

void LogoView::OnClickActivityByWeek() {
    LogoViewEntriesReport(TabrelTable::ORVANTA_GAMES_ACTIVITY1, "scenes=37&action=1&source=9");
    OpenView(ViewsName::WeekCompetitionViewModule);
}

// ---- the tie-in sale entry ----

void LogoView::CheckChinaSale() {
    if (!m_chinaSale) return;
    const bool hide = shared::IPActivityDataModule::GetActiveState() == shared::IPActivityState::None ||
                      (IsUnlocked(46) && IsUnlocked(47)) || IsUnlocked(48) || IsUnlocked(49);
    if (hide) m_chinaSale->SetActive(false);
}

// ---- the promotion button ----

void LogoView::ShowNewLevelIcon() {
    // Set together with the picture, because the tap handler is chosen by this flag: the built-in
    // icon leads to level 94, a fetched picture to its own target.
    m_homepageFetched = false;
    if (m_homepageButton) m_homepageButton->SetActive(true);
    if (m_point) m_point->SetActive(false);
    if (m_point1) m_point1->SetActive(false);
    if (m_homepageTexture)
        m_homepageTexture->mainTexture = ResourcesManager::Load<engine::Texture>(kNewLevelIcon);
}

void LogoView::OnClickLocalHomePageBtn() {
    GameTools::JumpToLevelInMenu(kFeaturedLevel, true);
    canLevelSetTabrel = false;
}

void LogoView::ShowHomePageButton(engine::Asset<engine::Texture> texture, const std::string& info) {
    m_homepageFetched = true;
    if (m_homepageTexture) m_homepageTexture->mainTexture = std::move(texture);
    if (m_homepageButton) m_homepageButton->SetActive(true);
    // The info text picks the marker: "1" shows m_point, "2" shows m_point1, and anything else
    // hides both, which also clears what an earlier promotion left on.
    if (m_point) m_point->SetActive(info == "1");
    if (m_point1) m_point1->SetActive(info == "2");
}

void LogoView::HideHomePageButton() {
    if (m_homepageButton) m_homepageButton->SetActive(false);
}

void LogoView::OnClickHomepageButton() {
    auto& manager = Singleton<HomePageManager>::GetSingleton();
    auto* data = HomePageManager::GetDataModule();
    // Without a current promotion the tap does nothing: no count, no jump and no row.
    if (!data || !data->CurrentHomePage) return;
    const HomePage& page = *data->CurrentHomePage;
    // The new count is stored before the jump, so the tap counts whatever the jump leads to.
    const int clicks = HomePageDataModule::ClickHomePageIconCount() + 1;
    HomePageDataModule::SetClickHomePageIconCount(clicks);
    TesselSDKScript::JumpToGp(page.messeng_jump_to, page.m_jumpType, 1, 0);
    // The tap that reaches the limit still opens its target. With a limit of 3, the third tap
    // jumps and then hides the button; a promotion without a limit stays.
    if (page.m_clickLimit && clicks >= *page.m_clickLimit) {
        HideHomePageButton();
        // Hiding affects only the present button, so the manager's own flag is cleared along with
        // it.
        manager.m_isCanShow = false;
    }
    LogoViewEntriesReport(TabrelTable::ORVANTA_GAMES_MAILBOX, "proid=" + page.messeng_show_id + "&aciton=2");
}

// ---- the logo, the lottery page and the debug panel ----

void LogoView::OnClickLogoButton() {
    GameTools::JumpToLevelInMenu(kFeaturedLevel, true);
    canLevelSetTabrel = false;
    // The logo has no fetched promotion behind it, so it reports under the fixed id 1000 in the
    // same row format as OnClickHomepageButton.
    LogoViewEntriesReport(TabrelTable::ORVANTA_GAMES_MAILBOX,
                          "proid=" + std::to_string(kLogoPromotionId) + "&aciton=2");
}

void LogoView::OpenLotteryH5(LotteryH5ShowType showType) {
    // The enum's number itself is passed on, 1 for Logo, so renumbering LotteryH5ShowType would
    // change what the page is told.
    TesselSDKScript::JumpToGp(LotteryAddress(), TesselSDKScript::JumpLottery, 0, static_cast<int>(showType));
}

void LogoView::OnClickLotteryButton() {
    Debuger::Log("LogoView: the lottery page opens from the logo");
    OpenLotteryH5(LotteryH5ShowType::Logo);
    LogoViewEntriesReport(TabrelTable::ORVANTA_GAMES_SHOPENTER, "scenes=5&action=2&vipshow=0");
}

void LogoView::OnClickFB() {
    if (BuildSettings::FAN_PAGE_URL.empty()) {
        Debuger::Log("LogoView: no fan page address is set");
        return;
    }
    engine::Application::OpenURL(BuildSettings::FAN_PAGE_URL);
}

void LogoView::SetLogoColliderEnable(bool enable) {
    if (!m_logoButton) return;
    if (auto collider = m_logoButton->GetComponent<engine::Collider>()) collider->enabled = enable;
}

void LogoView::OnClickDebugButton() {
    auto source = ResourcesManager::Load<engine::Template>(kDebugPanel);
    auto pool = m_login.GetViewPool();
    // The pool's login object is needed as well as the template, since its parent is where the
    // panel goes.
    if (!source || !pool || !pool->m_login) {
        Debuger::LogError("LogoView: the debug panel cannot be shown");
        return;
    }
    // The panel becomes a sibling of the login object, not its child, so moving that object does
    // not carry the panel along.
    auto parent = pool->m_login->transform()->parent();
    auto panel = engine::Instantiate(source, parent);
    if (!panel) return;
    panel->SetActive(true);
    // Position and scale are set after parenting because they are relative to the parent: the
    // panel sits at its origin, at its size.
    panel->transform()->SetLocalPosition(engine::Vector3::zero());
    panel->transform()->SetLocalScale(engine::Vector3::one());
}

// Subscribes the entry buttons once their objects are found; a missing one is skipped. The
// handlers hold a plain pointer to this page, so it must outlive the subscriptions.
void LogoView::BindEntries() {
    auto bind = [](const engine::Ref<engine::GameObject>& object, std::function<void()> handler) {
        if (object) ViewTools::subscribeButtonEvent(object, std::move(handler));
    };
    bind(m_logoButton, [this] { OnClickLogoButton(); });
    bind(m_debugButton, [this] { OnClickDebugButton(); });
    bind(m_activityButton, [this] { OnClickActivity(); });
    bind(m_activitySmallbutton, [this] { OnClickActivityBySmall(); });
    bind(m_activityWeekbutton, [this] { OnClickActivityByWeek(); });
    // The flag is read at the tap, not at binding, so this one subscription serves both kinds of
    // promotion however often they replace each other.
    bind(m_homepageButton, [this] {
        if (m_homepageFetched)
            OnClickHomepageButton();
        else
            OnClickLocalHomePageBtn();
    });
}

}  // namespace game
