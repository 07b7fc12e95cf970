/*
 * Applies the rules by which role fragments are earned, offered and sold, and keeps the request
 * that decides which role the collection screen starts on. Progress that must outlive the process
 * (milestone bits, window starts, counts, the sale) is stored as text through EncodeConfig; the
 * run counter, the request and the bar's starting count live in members fed by three events. The
 * Can... queries only read stored values, so a caller runs the matching Refresh... first to let an
 * expired window reset its count. A sale is started by OpenSpringSaleUI and afterwards judged from
 * its stored start and paid flag.
 */
#include "screens/rewards/RoleFragCollectDataModule.h"

#include <algorithm>

#include "config/LocalModelManager.h"
#include "engine/core/Text.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "screen_registry/ViewModuleManager.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/GameManagerShared.h"
#include "state/PropUtil.h"
#include "state/SideModeLevels.h"

namespace game {

namespace {
using Key = EncodeConfig::Key;
// A set bit means the milestone is still unpaid, so 7 (1 + 2 + 4) is a level that has paid nothing
// and 0 one that has paid everything.
constexpr int kBit40 = 1, kBit70 = 2, kBit100 = 4;
constexpr int kWindowHours = 24, kSaleHours = 1;

// Text that is not a number is logged and read as the fallback, so a damaged value never stops the
// caller; 0 is the last resort if the fallback does not parse either.
int StoredInt(std::string_view key, std::string_view fallback) {
    const std::string text = EncodeConfig::GetConfigUnecode(key, fallback);
    if (auto value = engine::text::ParseInt(text)) return *value;
    Debuger::LogError("RoleFragCollectDataModule: " + std::string(key) + " holds \"" + text +
                      "\", not a number; read as " + std::string(fallback));
    return engine::text::ParseInt(fallback).value_or(0);
}

int StoredInt(Key key, std::string_view fallback) {
    return StoredInt(EncodeConfig::KeyName(key), fallback);
}

// The stored start of a window or sale; none when nothing is stored or the
// text does not parse (the parser logs it).
std::optional<DateTime> RoleFragCollectStoredTime(Key key) {
    const std::string text = EncodeConfig::GetConfigUnecode(key, "");
    if (text.empty()) return std::nullopt;
    return DateTimeTool::StringToDateTime(text, DateTimeTool::DefaultPattern);
}

// Opens a new window now when none is stored or the stored one is 24 hours
// old or began in the future (the clock set back): its start is stored and
// its count reset. A start that does not parse counts as none, so a damaged
// key heals at the next refresh.
void RefreshWindow(Key timeKey, Key countKey) {
    const auto now = DateTimeTool::NowTime();
    // The end is exclusive: a window begun at 10:00 still holds at 09:59 the next day and is
    // replaced at 10:00. Returning early leaves both the start and the count untouched.
    if (const auto start = RoleFragCollectStoredTime(timeKey);
        start && now >= *start && (now - *start) < TimeSpan::FromHours(kWindowHours))
        return;
    EncodeConfig::SetConfigUnecode(timeKey,
                                   DateTimeTool::DateTimeToString(now, DateTimeTool::DefaultPattern));
    EncodeConfig::SetConfigUnecode(countKey, "0");
}
}  // namespace

RoleFragCollectDataModule::RoleFragCollectDataModule() {
    // Each pair of tiers sells what lifts its lowest count to the target of 200: 80 + 120, 120 +
    // 80 and 160 + 40. The keys are the strings SaleTierOf returns, so the two must change
    // together.
    mSpringSaleMessageDic = {{"1", {12, 6, SaleNum1}}, {"2", {12, 6, SaleNum1}}, {"3", {9, 4, SaleNum2}},
                             {"4", {9, 4, SaleNum2}},  {"5", {6, 2, SaleNum3}},  {"6", {6, 2, SaleNum3}}};
    // The records are shared by the whole class, so they are emptied before being filled from the
    // table. If two rows name the same ball type, the later one stands.
    mDicMessage.clear();
    for (const auto& row :
         Singleton<LocalModelManager>::GetSingleton().GetBalls_ballMessageModelInstance().GetAllElements())
        mDicMessage[row.balltype] = {row.languageid, row.sublanguageid, row.iconname, row.sortid,
                                     row.unlocknum};
}

void RoleFragCollectDataModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_LAST_MAX_ROLE_FRAG, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_ON_GAMEPLAY_START, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE, this);
}

void RoleFragCollectDataModule::HandleEvent(const EventObject& eventObject) {
    switch (static_cast<LocalMessageType>(eventObject.m_eventId)) {
        case LocalMessageType::CC_ON_GAMEPLAY_START:
            // The counter begins at 1 and is not stored, so it counts the run starts of this
            // process plus one.
            ++mEnterLevelNum;
            break;
        case LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE:
            // An event without the payload leaves the previous opener and role in force.
            if (const auto* data = eventObject.GetPayload<OpenRolePageData>()) {
                mOpenType = data->mOpenType;
                mStartCenterType = data->mBallType;
            }
            break;
        case LocalMessageType::CC_LAST_MAX_ROLE_FRAG:
            // Moves the bar's starting count up to the present one, so gains made before this
            // event are no longer animated.
            mBeforeOpenResultNum = FragNum();
            break;
        default:
            break;
    }
}

int RoleFragCollectDataModule::FragNum() {
    return PropUtil::Role_Fragment();
}

void RoleFragCollectDataModule::SetFragNum(int value) {
    PropUtil::SetRole_Fragment(value);
}

int RoleFragCollectDataModule::StartRoleOfOpening() const {
    switch (mOpenType) {
        case EOpenType::ResultUI:
        case EOpenType::OutOfTest:
        case EOpenType::ShoppingUI:
            return mStartCenterType;
        default:
            return UseType();
    }
}

bool RoleFragCollectDataModule::CanRoleUnlock(int type) const {
    const auto found = mDicMessage.find(type);
    // A missing record gives a price of 0, which any count from 0 up meets.
    return FragNum() >= (found != mDicMessage.end() ? found->second.UnlockFragNum() : 0);
}

// Each level keeps its own three bits under the key name followed by the level number. Example
// from a fresh level: a run to 75 % pays 4 + 6 = 10 and stores 7 & ~3 = 4; a later run to 100 %
// pays only the remaining 10 and stores 0; after that every run pays 0.
void RoleFragCollectDataModule::AddLevelFragNum(int level, int progress) {
    // The speed test asks the world being played, not the level passed in.
    if (shared::ClimbingTowerDataModule::IsClimbing ||
        shared::SpeedModeDataModule::IsSpeedLevel(shared::GameManager::WorldNum()))
        return;
    const std::string key = EncodeConfig::KeyName(Key::KEY_LEVEL_FRAG_STATE) + std::to_string(level);
    const int state = StoredInt(key, "7");
    const int b40 = (state & kBit40) ? 1 : 0, b70 = (state & kBit70) ? 1 : 0,
              b100 = (state & kBit100) ? 1 : 0;
    int amount = 0, paid = 0;
    // A higher branch also pays the lower milestones not yet paid, since a single run can pass
    // several of them. The b factors are 0 or 1 and drop the ones already paid.
    if (progress == 100) {
        amount = mPercent40 * b40 + mPercent70 * b70 + mPercent100 * b100;
        paid = kBit40 | kBit70 | kBit100;
    } else if (progress >= 70) {
        amount = mPercent40 * b40 + mPercent70 * b70;
        paid = kBit40 | kBit70;
    } else if (progress >= 40) {
        amount = mPercent40 * b40;
        paid = kBit40;
    }
    if (amount >= 1) SetCanReceivedRoleFragNum(CanReceivedRoleFragNum() + amount);
    // Clearing the bits is what makes a milestone pay once; bits outside the reached branch stay
    // set for a later run.
    EncodeConfig::SetConfigUnecode(key, std::to_string(state & ~paid));
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_LEVEL_ADD_FRAG_NUM_CURRENT, amount));
}

// Without the launcher's hook the player counts as returning. For a new player the test first
// holds at 16, which is the initial 1 plus 15 run starts.
bool RoleFragCollectDataModule::IsCanShowWhenBallTestOver() const {
    const bool newUser = IsNewUserSource && IsNewUserSource();
    return !newUser || mEnterLevelNum > 15;
}

// The stored value is 0 while the free fragment is untaken and 1 once taken; a key never written
// reads as 0, so the first offer is open.
bool RoleFragCollectDataModule::CanFreeFragBeGeted() const {
    return StoredInt(Key::KEY_GET_ROLE_FRAG_BY_FREE, "0") == 0;
}

void RoleFragCollectDataModule::RefreshFreeFrag() {
    RefreshWindow(Key::KEY_LAST_FREE_ROLE_FRAG_TIME, Key::KEY_GET_ROLE_FRAG_BY_FREE);
}

// With ShowAdCount at 2, stored counts of 0 and 1 allow an advert and 2 ends the offer until
// RefreshAdFrag opens a new window.
bool RoleFragCollectDataModule::CanAdFragBeGeted() const {
    return StoredInt(Key::KEY_GET_ROLE_FRAG_BY_AD_COUNT, "0") < ShowAdCount;
}

void RoleFragCollectDataModule::RefreshAdFrag() {
    RefreshWindow(Key::KEY_LAST_REFRESH_AD_ROLE_FRAG_TIME, Key::KEY_GET_ROLE_FRAG_BY_AD_COUNT);
}

// Both ends count as inside: a sale begun at 10:00:00 still runs at 11:00:00. A paid sale ends at
// once, whatever time is left.
bool RoleFragCollectDataModule::IsInSpringSale() const {
    if (EncodeConfig::GetConfigUnecode(Key::KEY_PAYED_SPRING_SALE, "0") != "0") return false;
    const auto start = RoleFragCollectStoredTime(Key::KEY_SPRING_SALE_START_TIME);
    if (!start) return false;
    const auto now = DateTimeTool::NowTime();
    return now >= *start && now <= *start + TimeSpan::FromHours(kSaleHours);
}

// The sale lasts one hour but blocks the next for 24, measured from its start: after one begun at
// 10:00, a new one can start from 10:00 the next day, whether or not it was paid.
bool RoleFragCollectDataModule::CanActiveSpringSale() const {
    if (EncodeConfig::GetConfigUnecode(Key::KEY_SPRING_SALE_START_TIME, "").empty()) return true;
    // A start that does not parse cannot hold a new sale back, nor can one in
    // the future (the clock set back).
    const auto start = RoleFragCollectStoredTime(Key::KEY_SPRING_SALE_START_TIME);
    const auto now = DateTimeTool::NowTime();
    return !start || now < *start || now - *start >= TimeSpan::FromHours(kWindowHours);
}

// The tests run from the highest band down, so the first that holds is the right one: 139 fails at
// 140 and gives "3". Reordering them would put high counts into low tiers.
std::string RoleFragCollectDataModule::SaleTierOf(int fragNum) {
    if (fragNum >= kSaleTarget) return "";
    if (fragNum >= 180) return "6";
    if (fragNum >= 160) return "5";
    if (fragNum >= 140) return "4";
    if (fragNum >= 120) return "3";
    if (fragNum >= 100) return "2";
    if (fragNum >= 80) return "1";
    return "";
}

void RoleFragCollectDataModule::OpenSpringSaleUI() {
    const int n = FragNum();
    if (n >= kSaleTarget || !CanActiveSpringSale() || PropUtil::HasBall(PropUtil::ID_FloatBall)) return;
    const std::string tier = SaleTierOf(n);
    if (tier.empty()) return;
    // Tiers are single digits, so comparing them as strings orders them like numbers. Example: 150
    // fragments give tier "4" and the reported ptype "5".
    const char* ptype = tier <= "2" ? "4" : tier <= "4" ? "5" : "6";
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ROLECHIPS,
                              std::string("scenes=1&action=1&ptype=") + ptype, true);
    // The start, the tier and the cleared paid flag are all stored before the screen opens, so
    // IsInSpringSale already answers true by then. A paid flag left from an earlier sale would
    // otherwise end the new one immediately.
    EncodeConfig::SetConfigUnecode(
        Key::KEY_SPRING_SALE_START_TIME,
        DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), DateTimeTool::DefaultPattern));
    EncodeConfig::SetConfigUnecode(Key::KEY_SPRING_SALE_CURRENT_NUM, tier);
    EncodeConfig::SetConfigUnecode(Key::KEY_PAYED_SPRING_SALE, "0");
    Singleton<ViewModuleManager>::GetSingleton().OpenView("SpringSaleViewModule");
}

}  // namespace game
