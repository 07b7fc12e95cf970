/*
 * Turns a float into decimal text with a fixed count of decimals. The zeros after the pattern's
 * point give that count, rounding works on the text of seven significant digits, and the zeros
 * before the point set the least number of whole digits. Patterns of another shape are logged and
 * get the engine's default text.
 */
#include "numeric/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/Text.h"
#include "framework/Debuger.h"

namespace game::NumberText {

std::string FormatDecimals(float value, int decimals) {
    // Infinity and NaN print without an exponent, which the search for 'e' below relies on.
    if (!std::isfinite(value)) return engine::text::FormatFloat(value);
    decimals = decimals < 0 ? 0 : (decimals > 40 ? 40 : decimals);

    // The 7 significant digits and the count of digits before the point.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", std::fabs(static_cast<double>(value)));
    std::string digits = std::string(1, buffer[0]) + std::string(buffer + 2, 6);
    int point = std::atoi(std::strchr(buffer, 'e') + 1) + 1;
    if (value == 0.0f) point = 1;

    // A leading 0 takes the carry of a rounding such as 9.999 -> 10.00.
    digits.insert(digits.begin(), '0');
    ++point;
    // For 9.999 with 2 decimals the digits are "09999000" and point is 2, so "0999" is kept and
    // the next 9 carries it to "1000", read as 10.00.
    int keep = point + decimals;
    std::string kept;
    if (keep > 0) {
        kept = digits.substr(
            0, static_cast<size_t>(keep < static_cast<int>(digits.size()) ? keep : digits.size()));
        // Places beyond the seven digits become zeros: 123456789 prints as 123456800.
        kept.resize(static_cast<size_t>(keep), '0');
        bool roundUp = keep < static_cast<int>(digits.size()) && digits[static_cast<size_t>(keep)] >= '5';
        for (size_t i = kept.size(); roundUp && i-- > 0;) {
            if (kept[i] != '9') {
                ++kept[i];
                roundUp = false;
            } else {
                kept[i] = '0';
            }
        }
    }

    std::string whole, fraction;
    if (point > 0) {
        whole = kept.substr(0, static_cast<size_t>(point));
        fraction = kept.substr(static_cast<size_t>(point));
    } else {
        // Values below 0.01 need zeros put back after the point: 0.005 with 2 decimals keeps "0",
        // rounds it to "1" and becomes "01".
        fraction = std::string(static_cast<size_t>(-point), '0') + kept;
    }
    fraction.resize(static_cast<size_t>(decimals), '0');
    size_t firstDigit = whole.find_first_not_of('0');
    whole = firstDigit == std::string::npos ? "0" : whole.substr(firstDigit);

    std::string text = decimals > 0 ? whole + "." + fraction : whole;
    // A negative value that rounds to zero loses its sign: -0.001 gives "0.00".
    bool isZero = text.find_first_not_of("0.") == std::string::npos;
    return value < 0.0f && !isZero ? "-" + text : text;
}

std::string FormatPattern(float value, std::string_view pattern) {
    if (pattern.empty()) return engine::text::FormatFloat(value);
    size_t point = pattern.find('.');
    std::string_view whole = pattern.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    bool wellFormed = !whole.empty() && whole.find_first_not_of('0') == std::string_view::npos &&
                      fraction.find_first_not_of('0') == std::string_view::npos;
    if (!wellFormed) {
        Debuger::LogError("MTUT: ERROR: unsupported number pattern '" + std::string(pattern) +
                          "' - using the default text");
        return engine::text::FormatFloat(value);
    }
    std::string text = FormatDecimals(value, static_cast<int>(fraction.size()));
    // "00.0" asks for at least two whole digits.
    size_t sign = text.front() == '-' ? 1 : 0;
    // The sign is not counted, and padding goes after it: -5.25 with "00.0" gives "-05.3".
    size_t wholeDigits = text.find('.') == std::string::npos ? text.size() - sign : text.find('.') - sign;
    if (wholeDigits < whole.size()) text.insert(sign, whole.size() - wholeDigits, '0');
    return text;
}

}  // namespace game::NumberText
