#pragma once
// Integrity-guarded persisted values: beside each value, under the key
// "S" + the value's key reversed + "K", a persisted text encodes the value's
// int key. Set rewrites it; the guarded Get recomputes it for the value in
// the store and, when the two disagree (the store was edited by other means),
// logs the mismatch and resets the value to whichever of the current and the
// expected key is smaller in size, the expected one on a tie.
//
// The integrity text is the int key in radix divisionUnit, least significant
// digit first, each digit the character digit + additionUnit. The pair is part
// of the stored format: change it and every stored value reads as edited.
// A Set writes the value and its text in one transaction of the store.
//
// As with the plain persisted values, a write before the first load loads
// first and compares with the stored value.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/Persistant.h"

namespace game {

class PersistantSecured {
public:
    template <class Type>
    using Nullable = Persistant::Nullable<Type>;
    template <class Type>
    class ClassTypePersistantSecured;
    class SecurityString;
    class Int;
    class IntRanged;
    class IntPercentage;
    class Float;
    class FloatRanged;
    class Float01;
    class Float11;
};

class PersistantSecured::SecurityString : public Persistant::String {
public:
    static constexpr std::string_view securityStringKeyFormat = "S{0}K";
    static constexpr std::string_view securityStringName = "securityString";
    // Digits 0..63 become the characters '0'..'o': printable ASCII, no space.
    static constexpr int32_t divisionUnit = 64;
    static constexpr int32_t additionUnit = 48;

    SecurityString() = default;
    SecurityString(std::string_view ownerPlayerPrefsKey, std::string_view ownerName);

    // Keys from -1 up decode back to themselves through ReverseSecurityString.
    // Keys below -1 (no record stores one) are written as '-' and the
    // integrity text of their magnitude, so they round-trip too.
    static std::string CalculateSecurityStringFor(int32_t key);
    // 0 for an empty text; a text no key produces decodes to some key that
    // matches nothing stored.
    static int32_t ReverseSecurityString(std::string_view text);
    // The store key of the integrity text of a value stored under ownerKey.
    static std::string KeyFor(std::string_view ownerKey);

    std::string GetFor(int32_t key) const { return CalculateSecurityStringFor(key); }
    int32_t GetAsInt() { return ReverseSecurityString(Get()); }
    void SetFor(int32_t key) { Set(CalculateSecurityStringFor(key)); }
    bool IsFor(int32_t queryValue, bool& securityStringWasEmpty);
    bool IsEmpty() { return Get().empty(); }

private:
    static std::string CalculateSecurityStringFor64(int64_t key);
};

template <class Type>
class PersistantSecured::ClassTypePersistantSecured : public Persistant::ClassTypePersistant {
public:
    void ConfigureSecured(std::string_view key, std::string_view variableName, std::string_view ownerName,
                          std::optional<Type> start) {
        ConfigurePersistant(key, variableName, ownerName);
        startingValue = start ? Nullable<Type>(*start) : Nullable<Type>();
        securityString = std::make_unique<SecurityString>(playerPrefsKey, Name);
    }

    // True when the value changed and its integrity text was rewritten. The
    // two are written in one transaction, so a process killed in between
    // keeps neither, and the next start finds them still matching.
    bool Set(const Type& newValue) {
        PlayerPrefences::Group together;
        SetInsecured(newValue);
        return SecureCurrentValue();
    }
    // Writes the value without touching its integrity text.
    virtual void SetInsecured(const Type& newValue) {
        TryLoadValue();
        if (IsEqualTo(newValue)) return;
        localValue = newValue;
        SaveValue();
    }
    bool SecureCurrentValue() {
        if (!valueChangedSinceSecuring) return false;
        Security().SetFor(GetAsIntKey());
        valueChangedSinceSecuring = false;
        return true;
    }

    // The guarded read: a value whose integrity text does not match is logged
    // and reset before it is returned. The text itself is left as it is.
    Type Get() {
        if (IsCurrentValueInsecure()) {
            const int32_t current = GetAsIntKey();
            const int32_t expected = GetExpectedIntKey();
            const int64_t currentSize = current < 0 ? -int64_t{current} : int64_t{current};
            const int64_t expectedSize = expected < 0 ? -int64_t{expected} : int64_t{expected};
            const int32_t reset = currentSize < expectedSize ? current : expected;
            Debuger::LogError("PRST: ERROR: Found unsecured persisted int value of " +
                              std::to_string(current) + " for " + Name + " (expected " +
                              std::to_string(expected) + "). Reseting to " + std::to_string(reset));
            SetInsecured(FromIntKey(reset));
        }
        return GetInsecured();
    }
    Type GetInsecured() {
        TryLoadValue();
        return localValue;
    }
    // requiredLoading: true when the value was already in memory.
    Type GetInsecured(bool& requiredLoading) {
        requiredLoading = TryLoadValue();
        return localValue;
    }

    void Append() { ShiftBy(GetOneValue(), true); }
    void Descend() { ShiftBy(GetOneValue(), false); }
    void Append(const Type& ammount) { ShiftBy(ammount, true); }
    void Descend(const Type& ammount) { ShiftBy(ammount, false); }
    void ShiftBy(const Type& ammount, bool ammountIsPositive) {
        Set(GetSummed(GetInsecured(), ammount, ammountIsPositive));
    }

    float ToFloat() {
        GetInsecured();
        return GetValueAsFloat();
    }
    float ToFloat(bool& requiredLoading) {
        GetInsecured(requiredLoading);
        return GetValueAsFloat();
    }
    std::string ToString() {
        GetInsecured();
        return GetValueAsString();
    }
    std::string ToString(bool& requiredLoading) {
        GetInsecured(requiredLoading);
        return GetValueAsString();
    }
    std::string ToString(std::string_view format) {
        GetInsecured();
        return GetValueAsString(format);
    }
    std::string ToString(std::string_view format, bool& requiredLoading) {
        GetInsecured(requiredLoading);
        return GetValueAsString(format);
    }

    void Clear() { Set(GetStartingValue()); }
    void Reset() { Set(GetStartingValue()); }

    // Secure when the integrity text matches the value, or when there is no
    // text and the value is still its start value.
    bool IsCurrentValueSecure() {
        const int32_t key = GetAsIntKey();
        bool securityStringWasEmpty = false;
        if (Security().IsFor(key, securityStringWasEmpty)) return true;
        return securityStringWasEmpty && IsEqualTo(GetStartingValue());
    }
    bool IsCurrentValueInsecure() { return !IsCurrentValueSecure(); }

    int32_t GetAsIntKey() {
        TryLoadValue();
        return ToIntKey(localValue);
    }
    int32_t GetExpectedIntKey() {
        return Security().IsEmpty() ? GetStartingValueAsIntKey() : Security().GetAsInt();
    }
    Type GetStartingValue() const {
        return startingValue.HasValue ? startingValue.localValue : GetInvalidValue();
    }
    int32_t GetStartingValueAsIntKey() const { return ToIntKey(GetStartingValue()); }

    bool IsNotEqualTo(const Type& queryValue) const { return !IsEqualTo(queryValue); }

protected:
    virtual Type GetOneValue() const = 0;
    virtual Type GetZeroValue() const = 0;
    virtual Type GetInvalidValue() const = 0;
    virtual float GetValueAsFloat() const = 0;
    virtual std::string GetValueAsString() const = 0;
    virtual std::string GetValueAsString(std::string_view format) const = 0;
    virtual Type GetSummed(const Type& firstValue, const Type& secondValue,
                           bool secondValuePositive) const = 0;
    virtual bool IsEqualTo(const Type& queryValue) const = 0;
    virtual void WriteValueToPlayerPrefs() = 0;
    virtual Type ReadValueFromPlayerPrefs() = 0;
    virtual int32_t ToIntKey(const Type& value) const = 0;
    virtual Type FromIntKey(int32_t key) const = 0;

    void WriteToPlayerPrefs() override { WriteValueToPlayerPrefs(); }
    // A missing key is set to the start value (written only when that differs
    // from the type's default). Present means: not the start value.
    bool ReadFromPlayerPrefs() override {
        if (PlayerPrefences::HasKey(playerPrefsKey)) {
            localValue = ReadValueFromPlayerPrefs();
        } else {
            Reset();
        }
        return IsNotEqualTo(GetStartingValue());
    }
    void OnValueChanged() override { valueChangedSinceSecuring = true; }

    Type localValue{};
    Nullable<Type> startingValue;
    bool valueChangedSinceSecuring = false;

private:
    // An unconfigured value gets an unconfigured text, kept in memory only.
    SecurityString& Security() {
        if (!securityString) securityString = std::make_unique<SecurityString>();
        return *securityString;
    }
    std::unique_ptr<SecurityString> securityString;
};

// A guarded int; the value is its own int key. Sums wrap like 32-bit ints.
class PersistantSecured::Int : public ClassTypePersistantSecured<int32_t> {
public:
    static constexpr int32_t oneValue = 1;
    static constexpr int32_t zeroValue = 0;
    static constexpr int32_t invalidValue = -1;

    Int() = default;
    explicit Int(std::string_view key, std::string_view variableName = {}, std::string_view ownerName = {}) {
        ConfigureSecured(key, variableName, ownerName, std::nullopt);
    }
    Int(std::string_view key, int32_t start) { ConfigureSecured(key, {}, {}, start); }
    Int(std::string_view key, std::string_view variableName, int32_t start) {
        ConfigureSecured(key, variableName, {}, start);
    }
    Int(std::string_view key, std::string_view variableName, std::string_view ownerName, int32_t start) {
        ConfigureSecured(key, variableName, ownerName, start);
    }

protected:
    int32_t GetOneValue() const override { return oneValue; }
    int32_t GetZeroValue() const override { return zeroValue; }
    int32_t GetInvalidValue() const override { return invalidValue; }
    float GetValueAsFloat() const override { return static_cast<float>(localValue); }
    std::string GetValueAsString() const override { return std::to_string(localValue); }
    std::string GetValueAsString(std::string_view format) const override;
    int32_t GetSummed(const int32_t& firstValue, const int32_t& secondValue,
                      bool secondValuePositive) const override;
    bool IsEqualTo(const int32_t& queryValue) const override { return localValue == queryValue; }
    void WriteValueToPlayerPrefs() override;
    int32_t ReadValueFromPlayerPrefs() override;
    int32_t ToIntKey(const int32_t& value) const override { return value; }
    int32_t FromIntKey(int32_t key) const override { return key; }
};

// A guarded float. Its int key is the float's magnitude bits with the
// float's sign, so every value has its own key (0.25 and 2.5 differ), the key
// turns back into exactly that value, and larger magnitudes have larger keys,
// as the reset rule expects.
class PersistantSecured::Float : public ClassTypePersistantSecured<float> {
public:
    static constexpr float oneValue = 1.0f;
    static constexpr float zeroValue = 0.0f;
    static constexpr float invalidValue = -1.0f;

    Float() = default;
    explicit Float(std::string_view key, std::string_view variableName = {},
                   std::string_view ownerName = {}) {
        ConfigureSecured(key, variableName, ownerName, std::nullopt);
    }
    Float(std::string_view key, float start) { ConfigureSecured(key, {}, {}, start); }
    Float(std::string_view key, std::string_view variableName, float start) {
        ConfigureSecured(key, variableName, {}, start);
    }
    Float(std::string_view key, std::string_view variableName, std::string_view ownerName, float start) {
        ConfigureSecured(key, variableName, ownerName, start);
    }

    static int32_t FloatToIntKey(float value);
    static float IntKeyToFloat(int32_t key);

protected:
    float GetOneValue() const override { return oneValue; }
    float GetZeroValue() const override { return zeroValue; }
    float GetInvalidValue() const override { return invalidValue; }
    float GetValueAsFloat() const override { return localValue; }
    std::string GetValueAsString() const override { return engine::text::FormatFloat(localValue); }
    std::string GetValueAsString(std::string_view format) const override;
    float GetSummed(const float& firstValue, const float& secondValue,
                    bool secondValuePositive) const override {
        return secondValuePositive ? firstValue + secondValue : firstValue - secondValue;
    }
    bool IsEqualTo(const float& queryValue) const override { return localValue == queryValue; }
    void WriteValueToPlayerPrefs() override;
    float ReadValueFromPlayerPrefs() override;
    int32_t ToIntKey(const float& value) const override { return FloatToIntKey(value); }
    float FromIntKey(int32_t key) const override { return IntKeyToFloat(key); }
};

}  // namespace game
