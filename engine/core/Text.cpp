/*
 * Turns numbers and booleans into text and back, and cuts text into pieces. The public number
 * functions are thin wrappers that pick a digit count or a type for the shared helpers above them.
 * Each parser trims first, must use up all that remains, and answers nullopt instead of throwing.
 * Trim and the split functions return views, so the caller's text has to outlive their results.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine::text {

namespace {
std::string FormatGeneral(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal to 0 and leaves here too; printf would keep its sign.
    if (value == 0) return "0";
    char buffer[64];
    // %G drops trailing zeros and turns to an exponent once the number needs more than `digits`
    // integer digits: with 7, 1234567 stays as it is and 12345678 gives "1.234568E+07".
    std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
    std::string out(buffer);
    // printf writes at least two exponent digits, as wanted ("1E+07"); it
    // never writes three unless needed.
    return out;
}

// A fixed set of characters, so trimming does not depend on the C locale as std::isspace does.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

template <class T>
std::optional<T> ParseIntegral(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    // from_chars accepts a leading minus but no plus, so the plus is removed here. The second test
    // keeps "+-5" from being read as -5.
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    }
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters and values outside T both fail: "12x" does, and so does "2147483648" as
    // an int32_t.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ParseFloating(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    bool negative = false;
    // The sign is taken off by hand so that it also works before "Infinity", and a second sign, as
    // in "--5", is refused.
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
        if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    }
    if (text == "Infinity" || text == "∞") return negative ? -INFINITY : INFINITY;
    if (text == "NaN") return static_cast<T>(NAN);
    // Hexadecimal, "inf" and "nan" spellings are not numbers here.
    for (char c : text)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'e' || c == 'E' || c == '+' ||
              c == '-'))
            return std::nullopt;
    T value{};
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Tested before the range error because from_chars moves `end` past the whole number even when
    // it does not fit: "1e999" goes on to the next test, while "1.2.3" stops at its second point
    // and fails.
    if (end != text.data() + text.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Overflow reads as infinity, underflow as zero, like the usual parsers.
        double probe = std::strtod(std::string(text).c_str(), nullptr);
        // The text has lost its sign by now; the return puts it back, so "-1e999" becomes negative
        // infinity.
        value = static_cast<T>(probe);
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}
}  // namespace

std::string FormatFloat(float value) {
    return FormatGeneral(static_cast<double>(value), 7);
}
std::string FormatDouble(double value) {
    return FormatGeneral(value, 15);
}
std::string FormatBool(bool value) {
    return value ? "True" : "False";
}

std::string FormatFixed(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The upper limit also keeps the rounding digit read below well inside the 1100 decimals
    // printed.
    decimals = decimals < 0 ? 0 : (decimals > 100 ? 100 : decimals);
    // Midpoints round away from zero ("F1" of 37.25 is "37.3", of 0.125 with
    // two decimals "0.13"), decided on the exact decimal expansion of the
    // value: glibc writes every digit of a double exactly, and 1100 decimals
    // hold the longest expansion of any double.
    char buffer[1500];
    // Printed without its sign, so the carry below meets only digits and the point. The largest
    // double has 309 integer digits; with the point, 1100 decimals and the terminator that is 1411
    // bytes, which fits.
    std::snprintf(buffer, sizeof buffer, "%.1100f", std::fabs(value));
    const std::string digits(buffer);
    const size_t point = digits.find('.');
    // The first digit cut off decides alone. For 37.25 with one decimal the point is at 2, so
    // index 4 holds '5' and the kept "37.2" is rounded up; with no decimals the text is cut before
    // the point.
    const bool roundUp = digits[point + 1 + static_cast<size_t>(decimals)] >= '5';
    std::string out = digits.substr(0, decimals > 0 ? point + 1 + static_cast<size_t>(decimals) : point);
    // Carries from the last digit leftwards through nines, stepping over the point. 9.96875 with
    // one decimal is cut to "9.9", turns into "9.0", then "0.0", and the inserted 1 makes it
    // "10.0".
    for (size_t i = out.size(); roundUp && i-- > 0;) {
        if (out[i] == '.') continue;
        if (out[i] != '9') {
            ++out[i];
            break;
        }
        out[i] = '0';
        if (i == 0) out.insert(out.begin(), '1');
    }
    // "-0.0" reads as "0.0".
    if (std::signbit(value) && out.find_first_not_of("0.") != std::string::npos) out.insert(out.begin(), '-');
    return out;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // One allocation: layouts split thousands of lines a load.
    parts.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), separator)) + 1);
    SplitInto(text, separator, parts);
    return parts;
}

void SplitInto(std::string_view text, char separator, std::vector<std::string_view>& parts) {
    parts.clear();
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // After a trailing separator `start` equals the size, which substr allows, giving an
            // empty last part. Empty text likewise gives one empty part.
            parts.push_back(text.substr(start));
            return;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::optional<int32_t> ParseInt(std::string_view text) {
    return ParseIntegral<int32_t>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseIntegral<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseFloating<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseFloating<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    // `word` must be lower case, as only the characters of `text` are lowered. They go through
    // unsigned char because std::tolower is undefined for negative values.
    auto equalsIgnoreCase = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        return true;
    };
    if (equalsIgnoreCase("true")) return true;
    if (equalsIgnoreCase("false")) return false;
    return std::nullopt;
}

}  // namespace engine::text
