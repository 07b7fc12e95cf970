/*
 * Turns a promotion's JSON text into a HomePage and keeps the stored counters. Parse works in
 * stages: text, JSON object, string fields, show window, numbers; a failure after the empty-text
 * check logs and returns none, so callers never get a half-read page. The accessors below go
 * straight to PlayerPrefences under fixed keys and hold no copy, so a value written by one caller
 * is what the next one reads.
 */
#include "screens/menu/HomePageDataModule.h"

#include <array>
#include <utility>

#include "engine/core/JsonText.h"
#include "engine/core/Text.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "persistence/DataNames.h"
#include "persistence/PlayerPrefences.h"

namespace game {

namespace {

// The text form of a description value: a text as it is, a number as its
// decimal text, anything else as its JSON text.
std::string TextOf(const nlohmann::json& value) {
    // Numbers and texts become alike here: 12 and "12" both give 12. A JSON null becomes the text
    // null, which is not empty, so a null limit is later refused as a bad number.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    return value.dump();
}

// A limit or jump type: empty stays none; anything else must be a decimal
// integer.
bool ParseNumber(const std::string& text, std::optional<int>& number, std::string_view name) {
    // Empty text succeeds with no number, while "0" is a real limit of zero: the show rule
    // compares count >= limit, and 0 >= 0 already stops the first showing.
    if (text.empty()) {
        number.reset();
        return true;
    }
    number = engine::text::ParseInt(text);
    if (!number) Debuger::LogError("HomePage: " + std::string(name) + " is not a number: " + text);
    return number.has_value();
}

}  // namespace

std::optional<HomePage> HomePage::Parse(std::string_view jsonInfo) {
    HomePage page;
    page.m_isSuccess = !jsonInfo.empty();
    // Empty text returns a page and not none, so SetJsonInfo stores it in place of the previous
    // promotion, and Check then stops on m_isSuccess.
    if (!page.m_isSuccess) return page;
    std::string reason;
    const nlohmann::json json = engine::jsontext::Parse(jsonInfo, &reason);
    if (json.is_discarded() || !json.is_object()) {
        Debuger::LogError("HomePage: the description is not a JSON object" +
                          (reason.empty() ? "" : ": " + reason));
        return std::nullopt;
    }
    // Pairs each JSON key with the member it fills; an absent key leaves its member empty. Keep
    // the size equal to the number of entries: a larger size would leave null pointers for the
    // loop below to use.
    const std::array<std::pair<const char*, std::string*>, 11> fields = {{
        {"messeng_show_id", &page.messeng_show_id},
        {"messeng_show_type", &page.messeng_show_type},
        {"messeng_icon", &page.messeng_icon},
        {"messeng_jump_to", &page.messeng_jump_to},
        {"messeng_start_time", &page.messeng_start_time},
        {"messeng_stop_time", &page.messeng_stop_time},
        {"messeng_reddot_show", &page.messeng_reddot_show},
        {"messeng_icon_click", &page.messeng_icon_click},
        {"messeng_icon_show", &page.messeng_icon_show},
        {"messeng_new_show", &page.messeng_new_show},
        {"messeng_package_name", &page.messeng_package_name},
    }};
    for (const auto& [key, field] : fields)
        if (auto found = json.find(key); found != json.end()) *field = TextOf(*found);
    const auto start = DateTimeTool::StringToDateTime(page.messeng_start_time, kTimePattern);
    const auto stop = DateTimeTool::StringToDateTime(page.messeng_stop_time, kTimePattern);
    if (!start || !stop) {
        Debuger::LogError("HomePage: a show time is not of the form yyyyMMdd:HH");
        return std::nullopt;
    }
    page.m_startTime = *start;
    page.m_stopTime = *stop;
    std::optional<int> jumpType;
    // The checks stop at the first bad number, so one description logs at most one of these
    // errors.
    if (!ParseNumber(page.messeng_show_type, jumpType, "messeng_show_type") ||
        !ParseNumber(page.messeng_icon_click, page.m_clickLimit, "messeng_icon_click") ||
        !ParseNumber(page.messeng_icon_show, page.m_showLimit, "messeng_icon_show"))
        return std::nullopt;
    page.m_jumpType = jumpType.value_or(0);
    return page;
}

std::string HomePageDataModule::GetName() {
    return std::string(DataNames::HomePageDataModule);
}

std::string HomePageDataModule::CurrentHomePageID() {
    return PlayerPrefences::GetString(kCurrentHomePageID, "");
}

void HomePageDataModule::SetCurrentHomePageID(std::string_view id) {
    PlayerPrefences::SetString(kCurrentHomePageID, id);
}

int HomePageDataModule::ShowHomePageIconCount() {
    return PlayerPrefences::GetInt(kShowHomePageIconCount, 0);
}

void HomePageDataModule::SetShowHomePageIconCount(int count) {
    // Stores the count as given. HomePageManager sets it to 0 when the promotion's id changes and
    // adds one after the picture has loaded.
    PlayerPrefences::SetInt(kShowHomePageIconCount, count);
}

int HomePageDataModule::ClickHomePageIconCount() {
    return PlayerPrefences::GetInt(kClickHomePageIconCount, 0);
}

void HomePageDataModule::SetClickHomePageIconCount(int count) {
    PlayerPrefences::SetInt(kClickHomePageIconCount, count);
}

}  // namespace game
