/*
 * Keeps record values as text and converts them at the edges: constructors and setters format
 * numbers and bools into text, and the typed getters parse that text again on each call. Both
 * record kinds share the file-local readers, which take an absent value and an unparsable one down
 * the same path, logging and returning a default. Counting up or down is therefore a parse, a
 * 32-bit step and a reformat, with the absent case handled before any parsing.
 */
#include "framework/records/KeyValue.h"

#include <nlohmann/json.hpp>

#include "engine/core/Text.h"
#include "framework/Debuger.h"

namespace game {

// The fallback is an empty object. KeyValueOfLong does not override its counterpart below, so its
// key and value do not appear in the JSON, while KeyValue writes both.
void ABS_SystemItemData::encodeItem(nlohmann::json& out) const {
    out = nlohmann::json::object();
}
void ABS_SystemItemDataOfLong::encodeItem(nlohmann::json& out) const {
    out = nlohmann::json::object();
}

namespace {

// An absent value is logged as '', so the log line cannot tell it from an empty text.
void LogUnparsable(const std::optional<std::string>& value, const char* asType) {
    Debuger::LogError("KeyValue: value '" + value.value_or("") + "' is not " + asType +
                      "; read as the default");
}

int32_t IntOf(const std::optional<std::string>& value) {
    if (auto parsed = value ? engine::text::ParseInt(*value) : std::nullopt) return *parsed;
    LogUnparsable(value, "an int");
    return 0;
}

int64_t LongOf(const std::optional<std::string>& value) {
    if (auto parsed = value ? engine::text::ParseInt64(*value) : std::nullopt) return *parsed;
    LogUnparsable(value, "a long");
    return 0;
}

bool BoolOf(const std::optional<std::string>& value) {
    if (auto parsed = value ? engine::text::ParseBool(*value) : std::nullopt) return *parsed;
    LogUnparsable(value, "a bool");
    return false;
}

// Counts are 32-bit and wrap like the two's-complement ints they stand for.
std::string Stepped(const std::optional<std::string>& value, int32_t step) {
    // The sum is taken unsigned because signed overflow is undefined in C++. A step of -1 becomes
    // 4294967295, so 5 gives 4 again; 2147483647 plus 1 comes out as -2147483648.
    const uint32_t next = static_cast<uint32_t>(IntOf(value)) + static_cast<uint32_t>(step);
    return std::to_string(static_cast<int32_t>(next));
}

std::string KeyValueMessageOf(const std::string& key, const std::optional<std::string>& value) {
    return key + ":" + value.value_or("");
}

}  // namespace

KeyValue::KeyValue(int32_t key, int32_t value) : key(std::to_string(key)), value(std::to_string(value)) {}
KeyValue::KeyValue(int32_t key, std::string value) : key(std::to_string(key)), value(std::move(value)) {}
KeyValue::KeyValue(int64_t key, int64_t value) : key(std::to_string(key)), value(std::to_string(value)) {}
KeyValue::KeyValue(int64_t key, int32_t value) : key(std::to_string(key)), value(std::to_string(value)) {}
KeyValue::KeyValue(std::string key, int64_t value) : key(std::move(key)), value(std::to_string(value)) {}

std::string KeyValue::BoolText(bool b) {
    return engine::text::FormatBool(b);
}

std::string KeyValue::getMessage() const {
    return KeyValueMessageOf(key.value_or(""), value);
}

void KeyValue::encodeItem(nlohmann::json& out) const {
    out = nlohmann::json::object();
    // An absent key or value is written as JSON null, which keeps it distinct from an empty text.
    // Attached objects are not written.
    out["key"] = key ? nlohmann::json(*key) : nlohmann::json();
    out["value"] = value ? nlohmann::json(*value) : nlohmann::json();
}

int32_t KeyValue::getValueOfInt() const {
    return IntOf(value);
}
int64_t KeyValue::getValueOfLong() const {
    return LongOf(value);
}
bool KeyValue::getValueOfBool() const {
    return BoolOf(value);
}

float KeyValue::getValueOfFloat() const {
    if (auto parsed = value ? engine::text::ParseFloat(*value) : std::nullopt) return *parsed;
    LogUnparsable(value, "a float");
    return 0.0f;
}

void KeyValue::setValue(int32_t newValue) {
    value = std::to_string(newValue);
}

void KeyValue::addValueOfInt() {
    // Testing for absence first avoids the error log that IntOf would write. A present text that
    // does not parse is logged and counts as 0, so "abc" becomes "1".
    value = value ? Stepped(value, 1) : "1";
}

KeyValueOfLong::KeyValueOfLong(int32_t key, int32_t value) : key(key), value(std::to_string(value)) {}
KeyValueOfLong::KeyValueOfLong(int32_t key, std::string value) : key(key), value(std::move(value)) {}
KeyValueOfLong::KeyValueOfLong(int64_t key, int64_t value) : key(key), value(std::to_string(value)) {}
KeyValueOfLong::KeyValueOfLong(const std::string& key, std::string value)
    : key(LongOf(key)), value(std::move(value)) {}

std::string KeyValueOfLong::getMessage() const {
    return KeyValueMessageOf(std::to_string(key), value);
}

int32_t KeyValueOfLong::getValueOfInt() const {
    return IntOf(value);
}
int64_t KeyValueOfLong::getValueOfLong() const {
    return LongOf(value);
}
bool KeyValueOfLong::getValueOfBool() const {
    return BoolOf(value);
}

void KeyValueOfLong::setValue(int32_t newValue) {
    value = std::to_string(newValue);
}
void KeyValueOfLong::addValueOfInt() {
    value = value ? Stepped(value, 1) : "1";
}
void KeyValueOfLong::subValueOfInt() {
    // Absent becomes "0" rather than "-1", but there is no floor: a stored "0" steps to "-1".
    value = value ? Stepped(value, -1) : "0";
}

}  // namespace game
