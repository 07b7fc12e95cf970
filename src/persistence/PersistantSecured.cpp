#include "persistence/PersistantSecured.h"

#include <bit>
#include <limits>

#include "engine/core/Mathf.h"
#include "numeric/NumberText.h"

namespace game {

namespace {

// The key's characters in reverse order, whole UTF-8 sequences kept intact.
std::string Reversed(std::string_view key) {
    std::string reversed;
    size_t end = key.size();
    while (end > 0) {
        size_t start = end - 1;
        while (start > 0 && (static_cast<unsigned char>(key[start]) & 0xC0) == 0x80) --start;
        reversed.append(key.substr(start, end - start));
        end = start;
    }
    return reversed;
}

constexpr char kNegativeMark = '-';

}  // namespace

PersistantSecured::SecurityString::SecurityString(std::string_view ownerPlayerPrefsKey,
                                                  std::string_view ownerName) {
    ConfigurePersistantBasic(KeyFor(ownerPlayerPrefsKey), securityStringName, ownerName);
}

std::string PersistantSecured::SecurityString::KeyFor(std::string_view ownerKey) {
    return "S" + Reversed(ownerKey) + "K";
}

std::string PersistantSecured::SecurityString::CalculateSecurityStringFor(int32_t key) {
    if (key < -1) return kNegativeMark + CalculateSecurityStringFor64(-int64_t{key});
    return CalculateSecurityStringFor64(key);
}

std::string PersistantSecured::SecurityString::CalculateSecurityStringFor64(int64_t key) {
    // The least n >= 1 with radix^n > key; one digit for 0 and -1.
    int digits = 1;
    for (int64_t power = divisionUnit; power <= key; power *= divisionUnit) ++digits;
    std::string text;
    for (int i = 0; i < digits; ++i) {
        const int64_t digit = key % divisionUnit;  // the sign of key, as -1 needs
        text += static_cast<char>(digit + additionUnit);
        key = (key - digit) / divisionUnit;
    }
    return text;
}

int32_t PersistantSecured::SecurityString::ReverseSecurityString(std::string_view text) {
    if (text.empty()) return 0;
    const bool negative = text.size() > 1 && text[0] == kNegativeMark;
    if (negative) text.remove_prefix(1);
    // Exact sums up to the int range; an edited text that goes beyond it
    // stops there, as no stored key can be that large.
    int64_t sum = 0, power = 1;
    for (char c : text) {
        sum += (static_cast<int64_t>(static_cast<unsigned char>(c)) - additionUnit) * power;
        if (sum > std::numeric_limits<int32_t>::max() || sum < std::numeric_limits<int32_t>::min() ||
            power > std::numeric_limits<int32_t>::max())
            break;
        power *= divisionUnit;
    }
    if (negative) sum = -sum;
    return engine::SaturateToInt(sum);
}

bool PersistantSecured::SecurityString::IsFor(int32_t queryValue, bool& securityStringWasEmpty) {
    const std::string stored = Get();
    securityStringWasEmpty = stored.empty();
    return !securityStringWasEmpty && stored == CalculateSecurityStringFor(queryValue);
}

std::string PersistantSecured::Int::GetValueAsString(std::string_view format) const {
    return NumberText::FormatPattern(static_cast<float>(localValue), format);
}

int32_t PersistantSecured::Int::GetSummed(const int32_t& firstValue, const int32_t& secondValue,
                                          bool secondValuePositive) const {
    const auto a = static_cast<uint32_t>(firstValue), b = static_cast<uint32_t>(secondValue);
    return static_cast<int32_t>(secondValuePositive ? a + b : a - b);
}

void PersistantSecured::Int::WriteValueToPlayerPrefs() {
    PlayerPrefences::SetInt(playerPrefsKey, localValue);
}
int32_t PersistantSecured::Int::ReadValueFromPlayerPrefs() {
    return PlayerPrefences::GetInt(playerPrefsKey);
}

int32_t PersistantSecured::Float::FloatToIntKey(float value) {
    const auto bits = std::bit_cast<uint32_t>(value);
    const auto magnitude = static_cast<int32_t>(bits & 0x7FFFFFFFu);
    return (bits & 0x80000000u) ? -magnitude : magnitude;
}

float PersistantSecured::Float::IntKeyToFloat(int32_t key) {
    if (key == std::numeric_limits<int32_t>::min()) return std::numeric_limits<float>::quiet_NaN();
    const uint32_t magnitude = static_cast<uint32_t>(key < 0 ? -key : key);
    return std::bit_cast<float>(key < 0 ? magnitude | 0x80000000u : magnitude);
}

std::string PersistantSecured::Float::GetValueAsString(std::string_view format) const {
    return NumberText::FormatPattern(localValue, format);
}

void PersistantSecured::Float::WriteValueToPlayerPrefs() {
    PlayerPrefences::SetFloat(playerPrefsKey, localValue);
}
float PersistantSecured::Float::ReadValueFromPlayerPrefs() {
    return PlayerPrefences::GetFloat(playerPrefsKey);
}

}  // namespace game
