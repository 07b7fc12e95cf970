/*
 * Keeps the player's counters and flags as entries of the key-value store and detects when a new
 * day has begun. A time refresh event first compares the stored login time with the present and
 * records the outcome in m_isSameDay, then resets the daily settings if the day is new. The
 * counters and per-world values hold no copy in memory: each getter reads the store and each
 * setter replaces the entry.
 */
#include "persistence/PlayerDataModule.h"

#include <utility>

#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerPrefences.h"

namespace game {

namespace {
// The reader, the writer and the error message share this key. Changing its text would make a time
// stored earlier look absent, and the next refresh would count as a new day.
constexpr const char* kLastLoginTime = "GetLastLoginTime";

// Appends the number without separator or padding: world 3 of NumberOfGamesByWorld is stored under
// NumberOfGamesByWorld3. Readers and writers must both build their keys here to meet at the same
// entry.
std::string WorldKey(const char* name, int worldNum) {
    return name + std::to_string(worldNum);
}

// The settings reset at the start of each day, in the order they are written.
const std::pair<EncodeConfig::Key, const char*> kDailyResets[] = {
    {EncodeConfig::Key::KEY_SHOWED_PURCHASE_NORMAL_HEART_GUIDANCE, "0"},
    {EncodeConfig::Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "0"},
    {EncodeConfig::Key::KEY_CURRENT_RECOMMEND_LEVEL, "0"},
    {EncodeConfig::Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM, "0"},
    {EncodeConfig::Key::KEY_GETED_RECOMMEND_LEVEL_GIFT, "0"},
    {EncodeConfig::Key::KEY_LEVEL_INFORMATION_UP, "0"},
    {EncodeConfig::Key::KEY_ARCHIVE_RECURRECTION_COUNTS_ONE_DAY, "4"},
    {EncodeConfig::Key::KEY_ARCHIVE_RECURRECTION_VIDEO_INTERVAL, "1"},
    {EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, "0"},
    {EncodeConfig::Key::KEY_PLAY_PACKAGE_SHOW_ONCE, "0"},
    {EncodeConfig::Key::KEY_SHOW_SHOP_RED_POINT_PER_DAY, "1"},
    {EncodeConfig::Key::KEY_PURCHASE_SUPER_HEART_VIEW_MESSAGE, "0,0"},
};
}  // namespace

std::string PlayerDataModule::GetName() {
    return std::string(DataNames::PlayerDataModule);
}

void PlayerDataModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_TIME, this);
}

// The order matters: RefreshTime sets the flag that the reset reads. Swapped, the reset would act
// on the previous refresh's answer.
void PlayerDataModule::HandleEvent(const EventObject& event) {
    if (event.m_eventId != static_cast<int32_t>(LocalMessageType::CC_REFRESH_TIME)) return;
    RefreshTime();
    RefreshPerDayLocalData();
}

// On the same day it returns without storing, so the entry keeps the time of the day's first
// refresh. A time stored at 23:50 and a refresh at 00:10 fall on different days, although only
// twenty minutes apart.
void PlayerDataModule::RefreshTime() {
    if (IsHaveLastLoginTime()) {
        if (auto last = GetLastLoginTime()) {
            m_isSameDay = DateTimeTool::IsSameDay(*last, DateTimeTool::NowTime());
            if (m_isSameDay) return;
        } else {
            // A damaged stored time must not stop the start-up: it counts as
            // a new day and is replaced by now.
            Debuger::LogError("PlayerDataModule: unreadable last login time '" +
                              PlayerPrefences::GetString(kLastLoginTime, "") + "'; treated as a new day");
        }
    }
    // Reached when no time is stored, when it cannot be read and when it lies on an earlier day.
    // Storing the present time makes the next refresh of this day find the same day.
    m_isSameDay = false;
    SetLastLoginTime();
}

// The flag starts as true, so a call before any RefreshTime resets nothing.
void PlayerDataModule::RefreshPerDayLocalData() {
    if (m_isSameDay) return;
    // Values are overwritten, not added to: the entry with "4" returns to 4 whatever the day
    // before left in it.
    for (const auto& [key, value] : kDailyResets) EncodeConfig::SetConfigUnecode(key, value);
}

// A missing entry and an empty text both count as no time. RefreshTime asks this first, so that a
// first start is not logged as an unreadable time.
bool PlayerDataModule::IsHaveLastLoginTime() const {
    return !PlayerPrefences::GetString(kLastLoginTime, "").empty();
}

std::optional<DateTime> PlayerDataModule::GetLastLoginTime() const {
    return DateTimeTool::StringToDateTime(PlayerPrefences::GetString(kLastLoginTime, ""));
}

// The text must stay in a form that StringToDateTime can read back, or each refresh would count as
// a new day.
void PlayerDataModule::SetLastLoginTime() {
    PlayerPrefences::SetString(kLastLoginTime, DateTimeTool::DateTimeToString(DateTimeTool::NowTime()));
}

int PlayerDataModule::LoginTimes() const {
    return PlayerPrefences::GetInt("LoginTimes", 0);
}
// Stores the total as given; a caller that counts up must read the old number and add to it first.
void PlayerDataModule::SetLoginTimes(int value) {
    PlayerPrefences::SetInt("LoginTimes", value);
}
int PlayerDataModule::BallUsed() const {
    return PlayerPrefences::GetInt("BallUsed", 0);
}
void PlayerDataModule::SetBallUsed(int value) {
    PlayerPrefences::SetInt("BallUsed", value);
}
int PlayerDataModule::RetryBalls() const {
    return PlayerPrefences::GetInt("RetryBalls", 0);
}
void PlayerDataModule::SetRetryBalls(int value) {
    PlayerPrefences::SetInt("RetryBalls", value);
}
std::string PlayerDataModule::AppVersion() const {
    return PlayerPrefences::GetString("AppVersion", "");
}
void PlayerDataModule::SetAppVersion(const std::string& value) {
    PlayerPrefences::SetString("AppVersion", value);
}
int PlayerDataModule::OpenShowTile() const {
    return PlayerPrefences::GetInt("OpenShowTile", 0);
}
void PlayerDataModule::SetOpenShowTile(int value) {
    PlayerPrefences::SetInt("OpenShowTile", value);
}

// Any number but 0 reads as true, and a world without an entry reads as false.
bool PlayerDataModule::GetIsBuyOffGamesByWorld(int worldNum) const {
    return PlayerPrefences::GetInt(WorldKey("IsBuyOffGamesByWorld", worldNum), 0) != 0;
}
void PlayerDataModule::SetIsBuyOffGamesByWorld(int worldNum, bool isBuyOff) {
    PlayerPrefences::SetInt(WorldKey("IsBuyOffGamesByWorld", worldNum), isBuyOff ? 1 : 0);
}
int PlayerDataModule::GetNumberOfGamesByWorld(int worldNum) const {
    return PlayerPrefences::GetInt(WorldKey("NumberOfGamesByWorld", worldNum), 0);
}
void PlayerDataModule::SetNumberOfGamesByWorld(int worldNum, int number) {
    PlayerPrefences::SetInt(WorldKey("NumberOfGamesByWorld", worldNum), number);
}
bool PlayerDataModule::GetIsWorldOverByWorld(int worldNum) const {
    return PlayerPrefences::GetInt(WorldKey("IsWorldOverByWorld", worldNum), 0) != 0;
}
// The second argument selects this writer: with 3 alone the stored flag is read, with 3 and true a
// 1 is stored under IsWorldOverByWorld3.
void PlayerDataModule::GetIsWorldOverByWorld(int worldNum, bool isWorldOver) {
    PlayerPrefences::SetInt(WorldKey("IsWorldOverByWorld", worldNum), isWorldOver ? 1 : 0);
}

// Tests only whether the entry exists, so its number does not matter and storing 0 would also end
// the first session.
bool PlayerDataModule::AdmobIsFirstSession() {
    return !PlayerPrefences::HasKey("ABDMOBFSS");
}
void PlayerDataModule::FlagAdmobFirstSessionCompleted() {
    PlayerPrefences::SetInt("ABDMOBFSS", 1);
}
// Unlike the test above, this one looks at the number: a missing entry and a stored 0 both mean
// the first session.
bool PlayerDataModule::IsFirstSessionPlay() const {
    return PlayerPrefences::GetInt("MMIFSESSPLAY", 0) == 0;
}

}  // namespace game
