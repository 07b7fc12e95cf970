#pragma once
// Typed values persisted in the key-value store under one text key each.
// A value reads the store lazily, on its first use, and writes the store at
// once whenever it changes, so nothing needs saving later. Features declare
// their values once (usually as statics) and just Get and Set them.
//
// Family: ClassTypePersistant (the load/save protocol shared with the
// persisted collections and the integrity-guarded values), the generic layer
// ClassTypePersistantBasic<T>, the counting layer ClassTypePersistantNumeric<T>
// and the kinds Bool, Int, Float, String and DateTime.
//
// A Set before the first load loads the stored value first and compares with
// it, so a write is never skipped because the value in memory was only the
// start value.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "collections/SmartDict.h"
#include "engine/core/Text.h"
#include "framework/DateTime.h"
#include "framework/Debuger.h"
#include "framework/ValueText.h"
#include "persistence/PlayerPrefences.h"

namespace game {

namespace persistant_detail {
// The type names and default texts of the PSNL message.
template <class T>
constexpr std::string_view TypeName() {
    if constexpr (std::same_as<T, bool>)
        return "Boolean";
    else if constexpr (std::same_as<T, int32_t>)
        return "Int32";
    else if constexpr (std::same_as<T, float>)
        return "Single";
    else if constexpr (std::same_as<T, std::string>)
        return "String";
    else
        return "Object";
}
}  // namespace persistant_detail

class Persistant {
public:
    template <class T>
    class Nullable;
    class ClassTypePersistant;
    template <class T>
    class ClassTypePersistantBasic;
    template <class T>
    class ClassTypePersistantNumeric;
    class Bool;
    class Int;
    class Float;
    class String;
    class DateTime;

    // Every key configured so far with the first display name given to it,
    // in the order of configuration. Only grows; kept for debugging stored
    // data.
    static ArrayUtils::SmartDict<std::string, std::string>& allKeys();
    static void RegisterKey(std::string_view playerPrefsKey, std::string_view name);

    // Values are already written on every change; this only forwards to the
    // store facade's Save, as the app's quit, pause and level-load hooks do.
    static void Save();
};

// A value that may be undefined. Reading an undefined value logs and gives
// the type's default.
template <class T>
class Persistant::Nullable {
public:
    T localValue{};
    bool HasValue = false;

    Nullable() = default;
    explicit Nullable(T value) : localValue(std::move(value)), HasValue(true) {}

    T Value() const {
        if (!HasValue) {
            Debuger::LogError(
                "PSNL: Attempt to get Nullable<" + std::string(persistant_detail::TypeName<T>()) +
                ">'s value before any value was defined!  Returning " + PlainValueText(T{}) + " instead");
            return T{};
        }
        return localValue;
    }
    std::string ToString() const { return HasValue ? PlainValueText(localValue) : "Null"; }
};

class Persistant::ClassTypePersistant {
public:
    std::string Name;
    std::string playerPrefsKey;

    virtual ~ClassTypePersistant() = default;

    // The key is given its display name: ownerName + "'s " + variableName, or
    // the variable name alone, which itself defaults to the key.
    void ConfigurePersistant(std::string_view key, std::string_view variableName, std::string_view ownerName);

    // Writes the value, marks it present and loaded, then runs OnValueChanged.
    void SaveValue();
    // Loads on first use. True when the value was already in memory.
    bool TryLoadValue();
    // Loads on first use; false for a loaded value that was never present.
    bool HasValue();
    void SetHasValue(bool value) { hasValue = value; }

    std::string GetDebugWritingString(std::string_view debugValue, bool playerPrefsSuccess) const;
    std::string GetDebugReadingString(bool playerPrefsSuccess, bool localSuccess) const;

protected:
    ClassTypePersistant() = default;
    ClassTypePersistant(const ClassTypePersistant&) = default;
    ClassTypePersistant& operator=(const ClassTypePersistant&) = default;

    virtual void WriteToPlayerPrefs() = 0;
    // Loads the value from the store; true when the store held it.
    virtual bool ReadFromPlayerPrefs() = 0;
    virtual void OnValueChanged() {}

    bool hasValue = false;
    // Set by configuration, cleared by the first load or save. An
    // unconfigured value never loads.
    bool hasNoLocalValue = false;
};

template <class T>
class Persistant::ClassTypePersistantBasic : public ClassTypePersistant {
public:
    T Get() {
        TryLoadValue();
        return localValue;
    }
    // requiredLoading: true when the value was already in memory.
    T Get(bool& requiredLoading) {
        requiredLoading = TryLoadValue();
        return localValue;
    }
    void Set(const T& newValue) {
        TryLoadValue();
        if (IsNotEqualTo(newValue)) {
            localValue = newValue;
            SaveValue();
        }
    }
    // Back to the start value (or the invalid value), written at once.
    void Reset() {
        localValue = startingValue.HasValue ? startingValue.localValue : GetInvalidValue();
        SaveValue();
    }
    void Clear() { Reset(); }

    virtual bool IsEqualTo(const T& queryValue) const { return localValue == queryValue; }
    bool IsNotEqualTo(const T& queryValue) const { return !IsEqualTo(queryValue); }

protected:
    void ConfigurePersistantBasic(std::string_view key, std::string_view variableName,
                                  std::string_view ownerName) {
        ConfigurePersistant(key, variableName, ownerName);
        localValue = GetInvalidValue();
        startingValue = Nullable<T>();
    }
    void ConfigurePersistantBasic(std::string_view key, std::string_view variableName,
                                  std::string_view ownerName, const T& start) {
        ConfigurePersistant(key, variableName, ownerName);
        localValue = start;
        startingValue = Nullable<T>(start);
    }

    virtual T GetInvalidValue() const = 0;
    virtual void ReadValueFromPlayerPrefs() = 0;

    // A key the store lacks takes the start (or invalid) value, which is
    // written at once; the value then counts as not present.
    bool ReadFromPlayerPrefs() override {
        if (PlayerPrefences::HasKey(playerPrefsKey)) {
            ReadValueFromPlayerPrefs();
            return true;
        }
        Reset();
        return false;
    }

    T localValue{};
    Nullable<T> startingValue;
};

template <class T>
class Persistant::ClassTypePersistantNumeric : public ClassTypePersistantBasic<T> {
public:
    // Each loads first, sets the sum and returns the new value.
    T Append() { return Shift(GetOneValue(), true); }
    T Append(T by) { return Shift(by, true); }
    T Desend() { return Shift(GetOneValue(), false); }
    T Descend(T by) { return Shift(by, false); }

protected:
    virtual T GetOneValue() const = 0;
    virtual T GetSummedWith(T valueToAdd, bool additionNotSubtraction) const = 0;

private:
    T Shift(T amount, bool add) {
        this->TryLoadValue();
        this->Set(GetSummedWith(amount, add));
        return this->localValue;
    }
};

// Stored as the int 1 or 0; only an exact 1 reads as true. Invalid value
// false. The start value is taken as a bool only, so that a text in its
// place is never read as true.
class Persistant::Bool : public ClassTypePersistantBasic<bool> {
public:
    Bool() = default;
    explicit Bool(std::string_view key, std::string_view variableName = {}, std::string_view ownerName = {}) {
        ConfigurePersistantBasic(key, variableName, ownerName);
    }
    template <std::same_as<bool> B>
    Bool(std::string_view key, B start) {
        ConfigurePersistantBasic(key, {}, {}, start);
    }
    template <std::same_as<bool> B>
    Bool(std::string_view key, std::string_view variableName, B start) {
        ConfigurePersistantBasic(key, variableName, {}, start);
    }
    template <std::same_as<bool> B>
    Bool(std::string_view key, std::string_view variableName, std::string_view ownerName, B start) {
        ConfigurePersistantBasic(key, variableName, ownerName, start);
    }

    // 1 or 0, as a float (both forms).
    float ToInt() { return Get() ? 1.0f : 0.0f; }
    float ToInt(bool& requiredLoading) { return Get(requiredLoading) ? 1.0f : 0.0f; }
    float ToFloat() { return ToInt(); }
    float ToFloat(bool& requiredLoading) { return ToInt(requiredLoading); }
    // 1 or -1, as a float.
    float ToIntSign() { return Get() ? 1.0f : -1.0f; }
    float ToIntSign(bool& requiredLoading) { return Get(requiredLoading) ? 1.0f : -1.0f; }
    float ToFloatSign() { return ToIntSign(); }
    float ToFloatSign(bool& requiredLoading) { return ToIntSign(requiredLoading); }
    // "True" or "False".
    std::string ToString() { return engine::text::FormatBool(Get()); }
    std::string ToString(bool& requiredLoading) { return engine::text::FormatBool(Get(requiredLoading)); }

protected:
    bool GetInvalidValue() const override { return false; }
    void WriteToPlayerPrefs() override;
    void ReadValueFromPlayerPrefs() override;
};

// Stored as an int. Invalid value -1, one value 1; sums wrap like 32-bit ints.
class Persistant::Int : public ClassTypePersistantNumeric<int32_t> {
public:
    Int() = default;
    explicit Int(std::string_view key, std::string_view variableName = {}, std::string_view ownerName = {}) {
        ConfigurePersistantBasic(key, variableName, ownerName);
    }
    Int(std::string_view key, int32_t start) { ConfigurePersistantBasic(key, {}, {}, start); }
    Int(std::string_view key, std::string_view variableName, int32_t start) {
        ConfigurePersistantBasic(key, variableName, {}, start);
    }
    Int(std::string_view key, std::string_view variableName, std::string_view ownerName, int32_t start) {
        ConfigurePersistantBasic(key, variableName, ownerName, start);
    }

    float ToFloat() { return static_cast<float>(Get()); }
    float ToFloat(bool& requiredLoading) { return static_cast<float>(Get(requiredLoading)); }
    std::string ToString() { return std::to_string(Get()); }
    std::string ToString(bool& requiredLoading) { return std::to_string(Get(requiredLoading)); }
    // Number patterns ("0", "000", "0.0"); exact up to 2^24.
    std::string ToString(std::string_view format);
    std::string ToString(std::string_view format, bool& requiredLoading);

protected:
    int32_t GetInvalidValue() const override { return -1; }
    int32_t GetOneValue() const override { return 1; }
    int32_t GetSummedWith(int32_t valueToAdd, bool additionNotSubtraction) const override;
    void WriteToPlayerPrefs() override;
    void ReadValueFromPlayerPrefs() override;
};

// Stored as a float. Invalid value -1, one value 1; equality is exact.
class Persistant::Float : public ClassTypePersistantNumeric<float> {
public:
    Float() = default;
    explicit Float(std::string_view key, std::string_view variableName = {},
                   std::string_view ownerName = {}) {
        ConfigurePersistantBasic(key, variableName, ownerName);
    }
    Float(std::string_view key, float start) { ConfigurePersistantBasic(key, {}, {}, start); }
    Float(std::string_view key, std::string_view variableName, float start) {
        ConfigurePersistantBasic(key, variableName, {}, start);
    }
    Float(std::string_view key, std::string_view variableName, std::string_view ownerName, float start) {
        ConfigurePersistantBasic(key, variableName, ownerName, start);
    }

    // Truncated toward zero (saturating at the int range).
    int32_t GetAsInt();
    int32_t GetAsInt(bool& requiredLoading);
    std::string GetAsString();
    std::string GetAsString(bool& requiredLoading);
    std::string GetAsString(std::string_view format);
    std::string GetAsString(std::string_view format, bool& requiredLoading);

protected:
    float GetInvalidValue() const override { return -1.0f; }
    float GetOneValue() const override { return 1.0f; }
    float GetSummedWith(float valueToAdd, bool additionNotSubtraction) const override {
        return additionNotSubtraction ? localValue + valueToAdd : localValue - valueToAdd;
    }
    void WriteToPlayerPrefs() override;
    void ReadValueFromPlayerPrefs() override;
};

// Stored as a text. There is no absent text here: the invalid value is the
// empty text, which is what an absent text is written as.
class Persistant::String : public ClassTypePersistantBasic<std::string> {
public:
    String() = default;
    explicit String(std::string_view key, std::string_view variableName = {},
                    std::string_view ownerName = {}) {
        ConfigurePersistantBasic(key, variableName, ownerName);
    }

protected:
    std::string GetInvalidValue() const override { return {}; }
    void WriteToPlayerPrefs() override;
    void ReadValueFromPlayerPrefs() override;
};

// A date and time stored as the text "yyyy-MM-dd HH:mm:ss" (whole seconds).
// An absent key with a start value loads the start value without writing it;
// without one the time stays at the earliest instant and is not present. A
// stored text in another form is logged and counts as absent. Spans "since"
// are sinceTime minus the stored time; "since now" measures from the current
// UTC time, which SetAsNow stores.
class Persistant::DateTime : public ClassTypePersistant {
public:
    static constexpr std::string_view stringFormat = "yyyy-MM-dd HH:mm:ss";

    DateTime() = default;
    explicit DateTime(std::string_view key, std::string_view variableName = {},
                      std::string_view ownerName = {}) {
        ConfigureDateTime(key, variableName, ownerName, std::nullopt);
    }
    DateTime(std::string_view key, const game::DateTime& start) { ConfigureDateTime(key, {}, {}, start); }
    DateTime(std::string_view key, std::string_view variableName, const game::DateTime& start) {
        ConfigureDateTime(key, variableName, {}, start);
    }
    DateTime(std::string_view key, std::string_view variableName, std::string_view ownerName,
             const game::DateTime& start) {
        ConfigureDateTime(key, variableName, ownerName, start);
    }

    void ConfigureDateTime(std::string_view key, std::string_view variableName, std::string_view ownerName,
                           std::optional<game::DateTime> start);

    void Set(const game::DateTime& newValue);
    void SetAsNow();
    game::DateTime Get() {
        TryLoadValue();
        return localValue;
    }
    game::DateTime Get(bool& requiredLoading) {
        requiredLoading = TryLoadValue();
        return localValue;
    }

    int64_t GetTicks() { return Get().ticks; }
    int64_t GetTicks(bool& requiredLoading) { return Get(requiredLoading).ticks; }
    int32_t GetTicksAsInt() { return static_cast<int32_t>(static_cast<uint32_t>(GetTicks())); }
    int32_t GetTicksAsInt(bool& requiredLoading) {
        return static_cast<int32_t>(static_cast<uint32_t>(GetTicks(requiredLoading)));
    }
    int GetMillisecond() { return Get().Millisecond(); }
    int GetMillisecond(bool& requiredLoading) { return Get(requiredLoading).Millisecond(); }
    int GetSecond() { return Get().Second(); }
    int GetSecond(bool& requiredLoading) { return Get(requiredLoading).Second(); }
    int GetMinute() { return Get().Minute(); }
    int GetMinute(bool& requiredLoading) { return Get(requiredLoading).Minute(); }
    int GetHour() { return Get().Hour(); }
    int GetHour(bool& requiredLoading) { return Get(requiredLoading).Hour(); }
    int GetDay() { return Get().Day(); }
    int GetDay(bool& requiredLoading) { return Get(requiredLoading).Day(); }
    int GetDayOfYear() { return DayOfYear(Get()); }
    int GetDayOfYear(bool& requiredLoading) { return DayOfYear(Get(requiredLoading)); }
    int GetMonth() { return Get().Month(); }
    int GetMonth(bool& requiredLoading) { return Get(requiredLoading).Month(); }
    int GetYear() { return Get().Year(); }
    int GetYear(bool& requiredLoading) { return Get(requiredLoading).Year(); }

    TimeSpan GetSince(const game::DateTime& sinceTime) { return sinceTime - Get(); }
    TimeSpan GetSince(const game::DateTime& sinceTime, bool& requiredLoading) {
        return sinceTime - Get(requiredLoading);
    }
    float GetMillisecondsSince(const game::DateTime& t) { return Total(GetSince(t), Unit::Millisecond); }
    float GetMillisecondsSince(const game::DateTime& t, bool& r) {
        return Total(GetSince(t, r), Unit::Millisecond);
    }
    float GetSecondsSince(const game::DateTime& t) { return Total(GetSince(t), Unit::Second); }
    float GetSecondsSince(const game::DateTime& t, bool& r) { return Total(GetSince(t, r), Unit::Second); }
    float GetMinutesSince(const game::DateTime& t) { return Total(GetSince(t), Unit::Minute); }
    float GetMinutesSince(const game::DateTime& t, bool& r) { return Total(GetSince(t, r), Unit::Minute); }
    float GetHoursSince(const game::DateTime& t) { return Total(GetSince(t), Unit::Hour); }
    float GetHoursSince(const game::DateTime& t, bool& r) { return Total(GetSince(t, r), Unit::Hour); }
    float GetDaysSince(const game::DateTime& t) { return Total(GetSince(t), Unit::Day); }
    float GetDaysSince(const game::DateTime& t, bool& r) { return Total(GetSince(t, r), Unit::Day); }
    int32_t GetMillisecondsSinceAsInt(const game::DateTime& t) {
        return Whole(GetSince(t), Unit::Millisecond);
    }
    int32_t GetMillisecondsSinceAsInt(const game::DateTime& t, bool& r) {
        return Whole(GetSince(t, r), Unit::Millisecond);
    }
    int32_t GetSecondsSinceAsInt(const game::DateTime& t) { return Whole(GetSince(t), Unit::Second); }
    int32_t GetSecondsSinceAsInt(const game::DateTime& t, bool& r) {
        return Whole(GetSince(t, r), Unit::Second);
    }
    int32_t GetMinutesSinceAsInt(const game::DateTime& t) { return Whole(GetSince(t), Unit::Minute); }
    int32_t GetMinutesSinceAsInt(const game::DateTime& t, bool& r) {
        return Whole(GetSince(t, r), Unit::Minute);
    }
    int32_t GetHoursSinceAsInt(const game::DateTime& t) { return Whole(GetSince(t), Unit::Hour); }
    int32_t GetHoursSinceAsInt(const game::DateTime& t, bool& r) { return Whole(GetSince(t, r), Unit::Hour); }
    int32_t GetDaysSinceAsInt(const game::DateTime& t) { return Whole(GetSince(t), Unit::Day); }
    int32_t GetDaysSinceAsInt(const game::DateTime& t, bool& r) { return Whole(GetSince(t, r), Unit::Day); }

    TimeSpan GetSinceNow() { return GetSince(Now()); }
    TimeSpan GetSinceNow(bool& r) { return GetSince(Now(), r); }
    float GetMillisecondsSinceNow() { return GetMillisecondsSince(Now()); }
    float GetMillisecondsSinceNow(bool& r) { return GetMillisecondsSince(Now(), r); }
    float GetSecondsSinceNow() { return GetSecondsSince(Now()); }
    float GetSecondsSinceNow(bool& r) { return GetSecondsSince(Now(), r); }
    float GetMinutesSinceNow() { return GetMinutesSince(Now()); }
    float GetMinutesSinceNow(bool& r) { return GetMinutesSince(Now(), r); }
    float GetHoursSinceNow() { return GetHoursSince(Now()); }
    float GetHoursSinceNow(bool& r) { return GetHoursSince(Now(), r); }
    float GetDaysSinceNow() { return GetDaysSince(Now()); }
    float GetDaysSinceNow(bool& r) { return GetDaysSince(Now(), r); }
    int32_t GetMillisecondsSinceNowAsInt() { return GetMillisecondsSinceAsInt(Now()); }
    int32_t GetMillisecondsSinceNowAsInt(bool& r) { return GetMillisecondsSinceAsInt(Now(), r); }
    int32_t GetSecondsSinceNowAsInt() { return GetSecondsSinceAsInt(Now()); }
    int32_t GetSecondsSinceNowAsInt(bool& r) { return GetSecondsSinceAsInt(Now(), r); }
    int32_t GetMinutesSinceNowAsInt() { return GetMinutesSinceAsInt(Now()); }
    int32_t GetMinutesSinceNowAsInt(bool& r) { return GetMinutesSinceAsInt(Now(), r); }
    // The forms with the flag of these two carry their historical names.
    int32_t GetHoursSinceNowAsInt() { return GetHoursSinceAsInt(Now()); }
    int32_t GetHourSincesNowAsInt(bool& r) { return GetHoursSinceAsInt(Now(), r); }
    int32_t GetDaysSinceNowAsInt() { return GetDaysSinceAsInt(Now()); }
    int32_t GetDaySincesNowAsInt(bool& r) { return GetDaysSinceAsInt(Now(), r); }

protected:
    void WriteToPlayerPrefs() override;
    bool ReadFromPlayerPrefs() override;

private:
    enum class Unit { Millisecond, Second, Minute, Hour, Day };
    static game::DateTime Now();
    static double TotalIn(TimeSpan span, Unit unit);
    static float Total(TimeSpan span, Unit unit) { return static_cast<float>(TotalIn(span, unit)); }
    static int32_t Whole(TimeSpan span, Unit unit);
    static int DayOfYear(const game::DateTime& time);

    game::DateTime localValue{};
    std::optional<game::DateTime> startingValue;
};

}  // namespace game
