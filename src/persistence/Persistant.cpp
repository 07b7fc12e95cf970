/*
 * Implements the load and save steps behind the persisted values. Configuring a value gives it a
 * key and marks it unloaded; its first use then runs TryLoadValue, which calls the kind's
 * ReadFromPlayerPrefs, and a change runs SaveValue, which calls WriteToPlayerPrefs and then
 * OnValueChanged. The flags hasValue and hasNoLocalValue carry the state between these calls.
 * Bool, Int, Float and String share the generic read and supply the typed store access, while
 * DateTime has its own rules for absent and malformed values.
 */
#include "persistence/Persistant.h"

#include "engine/core/Mathf.h"
#include "framework/DateTimeTool.h"
#include "numeric/NumberText.h"

namespace game {

ArrayUtils::SmartDict<std::string, std::string>& Persistant::allKeys() {
    // Room for the keys a whole profile configures (the progress records
    // alone bring some 1,500), so that a new key does not copy the table.
    constexpr int32_t expectedKeys = 4096;
    // Built on the first call, so values declared as statics in other files can register during
    // start-up whatever their initialisation order.
    static ArrayUtils::SmartDict<std::string, std::string> keys(
        std::make_shared<ArrayUtils::List<std::string>>(expectedKeys),
        std::make_shared<ArrayUtils::List<std::string>>(expectedKeys), false);
    return keys;
}

void Persistant::RegisterKey(std::string_view playerPrefsKey, std::string_view name) {
    const std::string key(playerPrefsKey);
    if (!allKeys().ContainsKey(key)) allKeys().Add(key, std::string(name));
}

void Persistant::Save() {
    PlayerPrefences::Save();
}

void Persistant::ClassTypePersistant::ConfigurePersistant(std::string_view key, std::string_view variableName,
                                                          std::string_view ownerName) {
    if (variableName.empty()) variableName = key;
    // Owner "Shop" and variable "Coins" give "Shop's Coins".
    Name = ownerName.empty() ? std::string(variableName)
                             : std::string(ownerName) + "'s " + std::string(variableName);
    // Configuring a value again also makes its next use read the store under the new key.
    hasNoLocalValue = true;
    playerPrefsKey = key;
    RegisterKey(playerPrefsKey, Name);
}

void Persistant::ClassTypePersistant::SaveValue() {
    // An unconfigured value has no key: it lives in memory only.
    if (!playerPrefsKey.empty()) WriteToPlayerPrefs();
    // Both flags are set before the hook runs, so a Get inside OnValueChanged returns the new
    // value without loading.
    hasValue = true;
    hasNoLocalValue = false;
    OnValueChanged();
}

bool Persistant::ClassTypePersistant::TryLoadValue() {
    if (!hasNoLocalValue) return true;
    // Marked loaded before reading, so that a read which resets and saves
    // (and anything it calls) does not load again.
    hasNoLocalValue = false;
    // For a missing key the generic read runs Reset, whose SaveValue sets hasValue to true; the
    // false returned afterwards is assigned last and wins, so the value counts as not present
    // although its start value was written.
    hasValue = ReadFromPlayerPrefs();
    return false;
}

bool Persistant::ClassTypePersistant::HasValue() {
    if (hasValue) return true;
    // Either loaded and found absent, or never configured: neither case needs the store.
    if (!hasNoLocalValue) return false;
    TryLoadValue();
    return hasValue;
}

std::string Persistant::ClassTypePersistant::GetDebugWritingString(std::string_view debugValue,
                                                                   bool playerPrefsSuccess) const {
    return std::string(playerPrefsSuccess ? "Wrote " : "Could not write ") + Name + " = " +
           std::string(debugValue) + " under the key " + playerPrefsKey;
}

std::string Persistant::ClassTypePersistant::GetDebugReadingString(bool playerPrefsSuccess,
                                                                   bool localSuccess) const {
    return std::string(playerPrefsSuccess ? "Read " : "Could not read ") + Name + " from the key " +
           playerPrefsKey + (localSuccess ? "" : " (no value in memory)");
}

void Persistant::Bool::WriteToPlayerPrefs() {
    PlayerPrefences::SetInt(playerPrefsKey, localValue ? 1 : 0);
}
void Persistant::Bool::ReadValueFromPlayerPrefs() {
    localValue = PlayerPrefences::GetInt(playerPrefsKey) == 1;
}

std::string Persistant::Int::ToString(std::string_view format) {
    return NumberText::FormatPattern(static_cast<float>(Get()), format);
}
std::string Persistant::Int::ToString(std::string_view format, bool& requiredLoading) {
    return NumberText::FormatPattern(static_cast<float>(Get(requiredLoading)), format);
}
int32_t Persistant::Int::GetSummedWith(int32_t valueToAdd, bool additionNotSubtraction) const {
    // 32-bit wrap-around, as the stored counters always had.
    const auto a = static_cast<uint32_t>(localValue), b = static_cast<uint32_t>(valueToAdd);
    // 2147483647 + 1 gives -2147483648 here; the same sum on signed ints would be undefined.
    return static_cast<int32_t>(additionNotSubtraction ? a + b : a - b);
}
void Persistant::Int::WriteToPlayerPrefs() {
    PlayerPrefences::SetInt(playerPrefsKey, localValue);
}
// The generic ReadFromPlayerPrefs calls this only after HasKey succeeded, so a missing key does
// not reach GetInt from there.
void Persistant::Int::ReadValueFromPlayerPrefs() {
    localValue = PlayerPrefences::GetInt(playerPrefsKey);
}

int32_t Persistant::Float::GetAsInt() {
    return engine::SaturateToInt(Get());
}
int32_t Persistant::Float::GetAsInt(bool& requiredLoading) {
    return engine::SaturateToInt(Get(requiredLoading));
}
std::string Persistant::Float::GetAsString() {
    return engine::text::FormatFloat(Get());
}
std::string Persistant::Float::GetAsString(bool& requiredLoading) {
    return engine::text::FormatFloat(Get(requiredLoading));
}
std::string Persistant::Float::GetAsString(std::string_view format) {
    return NumberText::FormatPattern(Get(), format);
}
std::string Persistant::Float::GetAsString(std::string_view format, bool& requiredLoading) {
    return NumberText::FormatPattern(Get(requiredLoading), format);
}
void Persistant::Float::WriteToPlayerPrefs() {
    PlayerPrefences::SetFloat(playerPrefsKey, localValue);
}
void Persistant::Float::ReadValueFromPlayerPrefs() {
    localValue = PlayerPrefences::GetFloat(playerPrefsKey);
}

void Persistant::String::WriteToPlayerPrefs() {
    PlayerPrefences::SetString(playerPrefsKey, localValue);
}
void Persistant::String::ReadValueFromPlayerPrefs() {
    localValue = PlayerPrefences::GetString(playerPrefsKey);
}

void Persistant::DateTime::ConfigureDateTime(std::string_view key, std::string_view variableName,
                                             std::string_view ownerName,
                                             std::optional<game::DateTime> start) {
    ConfigurePersistant(key, variableName, ownerName);
    startingValue = start;
    if (start) localValue = *start;
}

void Persistant::DateTime::Set(const game::DateTime& newValue) {
    TryLoadValue();
    if (newValue == localValue) return;
    localValue = newValue;
    SaveValue();
}

void Persistant::DateTime::SetAsNow() {
    Set(Now());
}

void Persistant::DateTime::WriteToPlayerPrefs() {
    // The form has no fraction of a second: a time set at 12:00:00.750 keeps it in memory but
    // comes back as 12:00:00 after a later load.
    PlayerPrefences::SetString(playerPrefsKey, DateTimeTool::DateTimeToString(localValue, stringFormat));
}

// Unlike the generic read, this one does not write the store, so an absent key stays absent and a
// malformed text stays in place until a save.
bool Persistant::DateTime::ReadFromPlayerPrefs() {
    if (PlayerPrefences::HasKey(playerPrefsKey)) {
        const std::string stored = PlayerPrefences::GetString(playerPrefsKey);
        if (const auto parsed = DateTimeTool::StringToDateTime(stored, stringFormat)) {
            localValue = *parsed;
            return true;
        }
        Debuger::LogError("PRST: ERROR: The stored date of " + Name + " under " + playerPrefsKey + " (\"" +
                          stored + "\") is not of the form " + std::string(stringFormat) +
                          "; it counts as absent");
    }
    // Reached for an absent key and for a malformed text alike; the start value then counts as
    // present.
    if (startingValue) {
        localValue = *startingValue;
        return true;
    }
    return false;
}

game::DateTime Persistant::DateTime::Now() {
    return DateTimeTool::NowGreenTime();
}

double Persistant::DateTime::TotalIn(TimeSpan span, Unit unit) {
    switch (unit) {
        case Unit::Millisecond:
            return span.TotalMilliseconds();
        case Unit::Second:
            return span.TotalSeconds();
        case Unit::Minute:
            // The cast comes before the division and keeps the fraction: 90 seconds give 1.5.
            return static_cast<double>(span.ticks) / (TimeSpan::TicksPerSecond * 60);
        case Unit::Hour:
            return span.TotalHours();
        case Unit::Day:
            return span.TotalDays();
    }
    // Only a value cast from outside the enum gets here.
    return 0.0;
}

int32_t Persistant::DateTime::Whole(TimeSpan span, Unit unit) {
    // Drops the fraction, so 1.5 minutes count as 1, and stops at the int limit, which
    // milliseconds reach after about 24.8 days.
    return engine::SaturateToInt(TotalIn(span, unit));
}

int Persistant::DateTime::DayOfYear(const game::DateTime& time) {
    const auto januaryFirst = game::DateTime::FromParts(time.Year(), 1, 1);
    // 1 February lies 31 days after 1 January and gives 32; the added 1 makes 1 January day 1
    // instead of 0.
    return januaryFirst ? static_cast<int>(time.DayNumber() - januaryFirst->DayNumber()) + 1 : 1;
}

}  // namespace game
