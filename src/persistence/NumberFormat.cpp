/*
 * Parses a format string into a Pattern and renders a number by it. Both Format overloads call
 * ParsePattern first and fall back to the default text when it yields nothing. Integer-only
 * patterns are padded straight from the integer's digits, while the others go through Apply, which
 * lets FormatFixed round to maxDecimals and then trims, pads and groups the text.
 */
#include "persistence/NumberFormat.h"

#include <cctype>
#include <optional>

#include "engine/Text.h"

namespace game::NumberFormat {

namespace {

struct Pattern {
    int minIntegerDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
    bool integerOnly = false;  // "D": refuses non-integers
};

std::optional<int> Precision(std::string_view digits, int fallback) {
    if (digits.empty()) return fallback;
    // With two digits at most, 99 is the largest precision and the sum below cannot overflow.
    if (digits.size() > 2) return std::nullopt;
    int value = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<Pattern> ParsePattern(std::string_view format) {
    if (format.empty()) return std::nullopt;
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    if (kind == 'D' || kind == 'F' || kind == 'N') {
        // A bare "D" means at least one digit, a bare "F" or "N" two decimals.
        const auto precision = Precision(format.substr(1), kind == 'D' ? 1 : 2);
        if (!precision) return std::nullopt;
        Pattern pattern;
        if (kind == 'D') {
            pattern.minIntegerDigits = *precision;
            pattern.integerOnly = true;
        } else {
            pattern.minDecimals = pattern.maxDecimals = *precision;
            pattern.grouping = kind == 'N';
        }
        return pattern;
    }
    Pattern pattern;
    // Custom patterns count their zeros from nothing, so "#.##" demands no integer digit.
    pattern.minIntegerDigits = 0;
    bool afterPoint = false;
    for (char c : format) {
        if (c == '.') {
            if (afterPoint) return std::nullopt;
            afterPoint = true;
        } else if (c == '0') {
            if (afterPoint) {
                // A '0' also forces the places before it: "0.0#" gives one or two decimals, "0.#0"
                // exactly two.
                pattern.minDecimals = ++pattern.maxDecimals;
            } else {
                ++pattern.minIntegerDigits;
            }
        } else if (c == '#') {
            if (afterPoint) ++pattern.maxDecimals;
        } else if (c == ',' && !afterPoint) {
            pattern.grouping = true;
        } else {
            return std::nullopt;
        }
    }
    return pattern;
}

std::string Apply(double value, const Pattern& pattern) {
    std::string text = engine::text::FormatFixed(value, pattern.maxDecimals);
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) text.erase(0, 1);
    const size_t point = text.find('.');
    std::string integer = text.substr(0, point);
    std::string decimals = point == std::string::npos ? std::string() : text.substr(point + 1);
    while (static_cast<int>(decimals.size()) > pattern.minDecimals && !decimals.empty() &&
           decimals.back() == '0')
        decimals.pop_back();
    // With "#.##", 0.5 becomes ".5", while 0 loses both parts and gets its "0" back below.
    if (integer == "0" && pattern.minIntegerDigits == 0) integer.clear();
    while (static_cast<int>(integer.size()) < pattern.minIntegerDigits) integer.insert(integer.begin(), '0');
    // Working from the right keeps the remaining positions valid: "1234567" gets a comma at 4,
    // then at 1, giving "1,234,567". Padding zeros are grouped too.
    if (pattern.grouping)
        for (int i = static_cast<int>(integer.size()) - 3; i > 0; i -= 3)
            integer.insert(static_cast<size_t>(i), ",");
    std::string out = integer;
    if (!decimals.empty()) out += "." + decimals;
    if (out.empty()) out = "0";
    return negative ? "-" + out : out;
}

}  // namespace

std::string Format(int64_t value, std::string_view format) {
    const auto pattern = ParsePattern(format);
    if (!pattern) return std::to_string(value);
    if (pattern->integerOnly) {
        // Adding 1 before negating keeps the smallest int64 in range: -5 becomes 4, then 5 as
        // unsigned.
        std::string digits = std::to_string(value < 0 ? -(value + 1) + 1ull : static_cast<uint64_t>(value));
        while (static_cast<int>(digits.size()) < pattern->minIntegerDigits)
            digits.insert(digits.begin(), '0');
        // The sign is not counted in the width, so "D3" turns -5 into "-005".
        return value < 0 ? "-" + digits : digits;
    }
    return Apply(static_cast<double>(value), *pattern);
}

std::string Format(double value, std::string_view format) {
    const auto pattern = ParsePattern(format);
    if (!pattern || pattern->integerOnly) return engine::text::FormatDouble(value);
    return Apply(value, *pattern);
}

}  // namespace game::NumberFormat
