/*
 * Keeps one JSON record, an open flag and a start time, and derives from it whether the play
 * package is running. There is no timer: an ended period is noticed only when IsInExperience is
 * asked, and that call also closes the record and clears the package's items. CanShow goes through
 * the same check, so it can write as well. OpenPackage stores a fresh record with the current
 * time.
 */
#include "screens/store/PlayPackageDataModule.h"

#include <optional>

#include "engine/core/JsonText.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "state/PropUtil.h"

namespace game {

namespace {
constexpr auto kRecordKey = EncodeConfig::Key::KEY_PLAY_PACKAGE_LOCAL_DATA;
constexpr int kPeriodHours = 24;

std::optional<PlayPackageDataModule::LocalData> ReadRecord(const std::string& text) {
    const nlohmann::json json = engine::jsontext::Parse(text);
    // The types are tested before get, which throws on a value of another type. A missing
    // m_startTime is accepted and leaves the start empty.
    if (!json.is_object() || !json.contains("m_isOpen") || !json["m_isOpen"].is_boolean() ||
        (json.contains("m_startTime") && !json["m_startTime"].is_string()))
        return std::nullopt;
    PlayPackageDataModule::LocalData data;
    data.m_isOpen = json["m_isOpen"].get<bool>();
    if (json.contains("m_startTime")) data.m_startTime = json["m_startTime"].get<std::string>();
    return data;
}

void StoreRecord(const PlayPackageDataModule::LocalData& data) {
    nlohmann::ordered_json json;
    json["m_isOpen"] = data.m_isOpen;
    json["m_startTime"] = data.m_startTime;
    EncodeConfig::SetConfigUnecode(kRecordKey, json.dump());
}
}  // namespace

bool PlayPackageDataModule::IsInExperience() {
    auto data = ReadLocalData();
    if (!data || !data->m_isOpen) return false;
    // An unreadable start counts as a period that has run out, and so does a
    // start in the future (the clock set back).
    if (const auto start = DateTimeTool::StringToDateTime(data->m_startTime)) {
        const TimeSpan age = DateTimeTool::NowTime() - *start;
        // The upper bound is exclusive: an age of 23:59:59 still runs, exactly 24 hours does not.
        if (age.ticks >= 0 && age < TimeSpan::FromHours(kPeriodHours)) return true;
    }
    // Closing the record makes later calls return at the first check, so the two items are cleared
    // once per opened package.
    data->m_isOpen = false;
    StoreRecord(*data);
    PropUtil::SetUnlimited_Revive_24h(0);
    PropUtil::SetUnlimited_Ball_24h(0);
    return false;
}

bool PlayPackageDataModule::CanShow() {
    return !IsInExperience() &&
           EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_PLAY_PACKAGE_SHOW_ONCE, "0") == "0";
}

void PlayPackageDataModule::MarkShown() {
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_PLAY_PACKAGE_SHOW_ONCE, "1");
}

void PlayPackageDataModule::OpenPackage() {
    // Opening again overwrites the start, which begins a full new period; the record is stored
    // before listeners hear the event.
    StoreRecord({true, DateTimeTool::DateTimeToString(DateTimeTool::NowTime())});
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_CLEAR_PROP_ALlTIME));
}

std::string PlayPackageDataModule::GetName() {
    return std::string(DataNames::PlayPackageDataModule);
}

std::optional<PlayPackageDataModule::LocalData> PlayPackageDataModule::ReadLocalData() {
    const std::string text = EncodeConfig::GetConfigUnecode(kRecordKey, "");
    // Nothing stored is the normal state before a first purchase, so it is not logged.
    if (text.empty()) return std::nullopt;
    auto data = ReadRecord(text);
    if (!data) Debuger::LogError("PlayPackageDataModule: the stored play package is not its record: " + text);
    return data;
}

}  // namespace game
