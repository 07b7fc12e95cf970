/*
 * Writes and reads dates by pattern and converts between DateTime and counts of seconds or
 * milliseconds since 1970. A pattern is cut into tokens once, and the same tokens drive both
 * DateTimeToString and StringToDateTime, so a change in Tokenize affects both directions. Text
 * that does not fit is logged and gives none. The count conversions work on raw ticks and ignore
 * the kind; most of them place zero at 1970-01-01 08:00:00.
 */
#include "framework/DateTimeTool.h"

#include <cmath>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "framework/TextFormat.h"

namespace game {

namespace {

constexpr int64_t kUnixEpochTicks = 719'162 * TimeSpan::TicksPerDay;
// Shifts the zero point of the count conversions from midnight to 08:00 on 1970-01-01.
constexpr int64_t kEightHours = 8 * TimeSpan::TicksPerHour;
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

// One piece of a pattern: a run of one field letter, or literal text.
struct Token {
    char letter = 0;  // 0 for literal text
    // Length of the run, 4 for "yyyy"; it sets the number of digits written or expected. Literals
    // leave it at 0.
    int count = 0;
    std::string literal;
};

// Characters not listed here, a "z" or "/" for instance, are literal text in a pattern.
bool IsFieldLetter(char c) {
    switch (c) {
        case 'y':
        case 'M':
        case 'd':
        case 'H':
        case 'h':
        case 'm':
        case 's':
        case 'f':
        case 't':
            return true;
        default:
            return false;
    }
}

// Cuts a pattern into runs of one letter and the text between them: "yyyy-MM-dd" gives y 4, "-", M
// 2, "-", d 2. Letters are case-sensitive, M being the month and m the minute.
std::vector<Token> Tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    auto addLiteral = [&](std::string_view text) {
        // Neighbouring literal pieces are merged into one token, so plain, quoted and escaped text
        // side by side is compared in a single step.
        if (tokens.empty() || tokens.back().letter != 0) tokens.push_back({});
        tokens.back().literal.append(text);
    };
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (IsFieldLetter(c)) {
            size_t end = i;
            while (end < pattern.size() && pattern[end] == c) ++end;
            tokens.push_back({c, static_cast<int>(end - i), {}});
            i = end;
        } else if (c == '\'' || c == '"') {
            // A quote without its partner takes the rest of the pattern as literal text; the index
            // then passes the end and the loop stops.
            const size_t close = pattern.find(c, i + 1);
            const size_t end = close == std::string_view::npos ? pattern.size() : close;
            addLiteral(pattern.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            // The character after a backslash loses its meaning as a field letter or quote. A
            // backslash at the very end has nothing to escape and is kept as literal text below.
            addLiteral(pattern.substr(i + 1, 1));
            i += 2;
        } else {
            addLiteral(pattern.substr(i, 1));
            ++i;
        }
    }
    return tokens;
}

// Fields read from a text; -1 for one the pattern does not hold.
struct Fields {
    // The 12-hour value is kept apart from the 24-hour one because it can be resolved only once
    // the whole text, with its marker, has been read.
    int year = -1, month = -1, day = -1, hour = -1, hour12 = -1, minute = -1, second = -1;
    // In ticks, already scaled from the digits read; 0 also when the pattern holds no fraction.
    int64_t fraction = 0;
    // 0 for AM, 1 for PM, -1 without a marker.
    int pm = -1;
};

// Reads between minDigits and maxDigits Latin digits at `at`.
bool ReadNumber(std::string_view text, size_t& at, int minDigits, int maxDigits, int64_t& value) {
    int digits = 0;
    value = 0;
    // The upper limit lets fields stand without separators: "20240115" under "yyyyMMdd" splits
    // into 2024, 01 and 15. The position moves forward even when too few digits are found, so
    // callers give up on false.
    while (digits < maxDigits && at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++digits;
    }
    return digits >= minDigits;
}

// Walks text and tokens side by side with no tolerance for extra blanks or other case. A field
// that appears twice keeps its last value. Ranges are not checked here; month 13 passes and is
// refused later by FromParts.
bool ParseFields(std::string_view text, const std::vector<Token>& tokens, Fields& fields) {
    size_t at = 0;
    for (const Token& token : tokens) {
        if (token.letter == 0) {
            // A text that ends early gives a shorter piece, which compares unequal. The position
            // never passes the end of the text, as substr requires.
            if (text.substr(at, token.literal.size()) != token.literal) return false;
            at += token.literal.size();
            continue;
        }
        if (token.letter == 't') {
            // Only capital Latin markers are accepted. Near the end of the text "tt" may get a
            // single character, so a final "A" or "P" is enough.
            const std::string_view marker = text.substr(at, token.count == 1 ? 1 : 2);
            if (marker == "AM" || marker == "A")
                fields.pm = 0;
            else if (marker == "PM" || marker == "P")
                fields.pm = 1;
            else
                return false;
            at += marker.size();
            continue;
        }
        // A single letter takes one or two digits; a doubled one exactly two;
        // years and fractions take as many digits as letters.
        int minDigits = token.count, maxDigits = token.count;
        if (token.letter == 'y') {
            // One or two letters both take exactly two digits here, although writing with a single
            // "y" can produce one digit.
            if (token.count <= 2) minDigits = maxDigits = 2;
        } else if (token.letter != 'f') {
            // Three or more letters, as in "MMM", cannot be read; month and day names are not
            // supported.
            if (token.count > 2) return false;
            if (token.count == 1) maxDigits = 2;
        }
        int64_t value = 0;
        if (!ReadNumber(text, at, minDigits, maxDigits, value)) return false;
        switch (token.letter) {
            case 'y':
                // Two-digit years belong to this century: "24" is 2024 and "99" is 2099.
                fields.year = static_cast<int>(token.count <= 2 ? 2000 + value : value);
                break;
            case 'M':
                fields.month = static_cast<int>(value);
                break;
            case 'd':
                fields.day = static_cast<int>(value);
                break;
            case 'H':
                fields.hour = static_cast<int>(value);
                break;
            case 'h':
                fields.hour12 = static_cast<int>(value);
                break;
            case 'm':
                fields.minute = static_cast<int>(value);
                break;
            case 's':
                fields.second = static_cast<int>(value);
                break;
            case 'f': {
                int64_t scaled = value;
                // Fills up to seven decimals, the resolution of a tick: "250" under "fff" becomes
                // 2,500,000 ticks, a quarter of a second.
                for (int i = token.count; i < 7; ++i) scaled *= 10;
                fields.fraction = scaled;
                break;
            }
            default:
                break;
        }
    }
    // Text left over after the last token makes the match fail.
    return at == text.size();
}

void LogUnparsable(std::string_view text, std::string_view pattern) {
    Debuger::LogError("DateTimeTool: '" + std::string(text) + "' does not match the date pattern '" +
                      std::string(pattern) + "'");
}

// The epoch-based conversions add an offset to 1970-01-01 08:00:00; one that
// leaves the calendar's range logs and stops at its nearest end.
DateTime FromEpochOffset(double offsetTicks) {
    constexpr int64_t base = kUnixEpochTicks + kEightHours;
    // The first test is written as a negation so that NaN, for which every comparison is false,
    // also lands in this branch; it then returns tick 0.
    if (!(offsetTicks >= static_cast<double>(-base)) || offsetTicks > static_cast<double>(kMaxTicks - base)) {
        Debuger::LogError("DateTimeTool: time out of the calendar's range");
        return {offsetTicks > 0 ? kMaxTicks : 0, DateTimeKind::Unspecified};
    }
    return {base + engine::SaturateToInt64(offsetTicks), DateTimeKind::Unspecified};
}

// Nearest whole number of units, halves to the even neighbour; in integers,
// since tick counts since 1970 lie beyond a double's whole numbers.
int64_t RoundedCount(int64_t ticks, int64_t ticksPerUnit) {
    int64_t quotient = ticks / ticksPerUnit;
    int64_t remainder = ticks % ticksPerUnit;
    // Integer division cuts toward zero, so a negative remainder is moved up to make the quotient
    // a floor. With 10 ticks per unit, -15 gives quotient -2 and remainder 5.
    if (remainder < 0) {
        remainder += ticksPerUnit;
        --quotient;
    }
    const int64_t twice = remainder * 2;
    // On an exact half only an odd quotient moves up: with 10 ticks per unit, 25 gives 2, 35 gives
    // 4 and -15 gives -2.
    if (twice > ticksPerUnit || (twice == ticksPerUnit && quotient % 2 != 0)) ++quotient;
    return quotient;
}

// The tokens of each pattern used, worked out once: the game uses a handful.
const std::vector<Token>& TokensOf(std::string_view pattern) {
    // Lives as long as the program and grows by one entry per distinct pattern. Adding an entry
    // may move the others, so a returned reference must be used up before another pattern is
    // looked up.
    static std::vector<std::pair<std::string, std::vector<Token>>> known;
    for (const auto& [text, tokens] : known)
        if (text == pattern) return tokens;
    known.emplace_back(std::string(pattern), Tokenize(pattern));
    return known.back().second;
}

}  // namespace

std::string DateTimeTool::DateTimeToString(const DateTime& time, std::string_view shortDatePattern) {
    std::string out;
    DateTimeToString(time, shortDatePattern, out);
    return out;
}

// Replaces the contents of the caller's string, which can be reused from call to call. The pattern
// must not be a view into that string, because it is cleared before the pattern is read.
void DateTimeTool::DateTimeToString(const DateTime& time, std::string_view shortDatePattern,
                                    std::string& out) {
    out.clear();
    for (const Token& token : TokensOf(shortDatePattern)) {
        const int n = token.count;
        switch (token.letter) {
            case 0:
                out += token.literal;
                break;
            case 'y':
                // A single "y" is written without padding, so 2005 becomes "5".
                out += n == 1 ? std::to_string(time.Year() % 100)
                              : TextFormat::FormatDigits(n == 2 ? time.Year() % 100 : time.Year(), n);
                break;
            case 'M':
                // Longer runs count as two letters: "MMM" writes the month as a number, not a
                // name.
                out += TextFormat::FormatDigits(time.Month(), std::min(n, 2));
                break;
            case 'd':
                out += TextFormat::FormatDigits(time.Day(), std::min(n, 2));
                break;
            case 'H':
                out += TextFormat::FormatDigits(time.Hour(), std::min(n, 2));
                break;
            case 'h':
                out +=
                    TextFormat::FormatDigits(time.Hour() % 12 == 0 ? 12 : time.Hour() % 12, std::min(n, 2));
                break;
            case 'm':
                out += TextFormat::FormatDigits(time.Minute(), std::min(n, 2));
                break;
            case 's':
                out += TextFormat::FormatDigits(time.Second(), std::min(n, 2));
                break;
            case 'f':
                // The decimals are cut and not rounded: 1,239,999 ticks under "fff" give "123".
                out += TextFormat::FormatDigits(time.SubSecondTicks(), 7).substr(0, std::min(n, 7));
                break;
            case 't':
                out += std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, n == 1 ? 1 : 2);
                break;
            default:
                break;
        }
    }
}

std::optional<DateTime> DateTimeTool::StringToDateTime(std::string_view time,
                                                       std::string_view shortDatePattern) {
    Fields fields;
    if (!ParseFields(time, TokensOf(shortDatePattern), fields)) {
        LogUnparsable(time, shortDatePattern);
        return std::nullopt;
    }
    // A pattern without a date reads as today; one without a year as this year.
    const DateTime today = NowTime();
    // Once one date field is present, a missing month or day becomes 1: "yyyy" alone gives 1
    // January of that year, while "HH:mm" alone gives that time today.
    const bool hasDate = fields.year >= 0 || fields.month >= 0 || fields.day >= 0;
    const int year = fields.year >= 0 ? fields.year : today.Year();
    const int month = fields.month >= 0 ? fields.month : (hasDate ? 1 : today.Month());
    const int day = fields.day >= 0 ? fields.day : (hasDate ? 1 : today.Day());
    int hour = fields.hour >= 0 ? fields.hour : 0;
    // A 12-hour field takes precedence over a 24-hour one in the same pattern.
    if (fields.hour12 >= 0) {
        if (fields.hour12 < 1 || fields.hour12 > 12) {
            LogUnparsable(time, shortDatePattern);
            return std::nullopt;
        }
        // The remainder turns 12 into 0 before the afternoon is added: 12 AM is hour 0, 12 PM is
        // 12 and 3 PM is 15. Without a marker the hour counts as morning.
        hour = fields.hour12 % 12 + (fields.pm == 1 ? 12 : 0);
    } else if (fields.pm == 1 && hour < 12) {
        // A PM marker beside a 24-hour field lifts 3 to 15 and leaves 15 alone.
        hour += 12;
    }
    // Time fields the pattern lacks are still -1 and are raised to 0 here; FromParts would refuse
    // a negative value.
    auto date =
        DateTime::FromParts(year, month, day, hour, std::max(fields.minute, 0), std::max(fields.second, 0));
    if (!date) {
        LogUnparsable(time, shortDatePattern);
        return std::nullopt;
    }
    // Added as ticks because FromParts takes nothing finer than milliseconds.
    date->ticks += fields.fraction;
    return date;
}

// Reads the start with the default pattern. The span is negative when the start lies after the
// end, and none when the start cannot be read.
std::optional<TimeSpan> DateTimeTool::TimeSpanForDateTime(std::string_view startTime,
                                                          const DateTime& endTime) {
    auto start = StringToDateTime(startTime);
    if (!start) return std::nullopt;
    return endTime - *start;
}

bool DateTimeTool::IsSameDay(const DateTime& start, const DateTime& end) {
    return start.DayNumber() >= end.DayNumber();
}

bool DateTimeTool::IsInTimeInterval(const DateTime&, const DateTime& startTime, const DateTime& endTime) {
    const DateTime now = NowTime();
    return (now - startTime).ticks >= 0 && (endTime - now).ticks >= 0;
}

bool DateTimeTool::IsInIntervalTime(const DateTime& lastTime, const DateTime& nowTime, int intervalHours) {
    const double hours = (nowTime - lastTime).TotalHours();
    Debuger::Log("间隔时间 : " + engine::text::FormatDouble(hours));
    // The limit itself is outside: with 24 hours, a span of exactly 24 gives false. A lastTime
    // later than nowTime gives a negative span and therefore true.
    return hours < intervalHours;
}

int64_t DateTimeTool::GetGreenSpane(const DateTime& time) {
    // Counts from midnight, without the eight-hour shift, so for the same time the result is
    // 28,800 more than that of GetGreenSpaneTotalseconds.
    return RoundedCount(time.ticks - kUnixEpochTicks, TimeSpan::TicksPerSecond);
}

// The counterpart of MillisecondsToDateTime: 1970-01-01 08:00:01 gives 1000, and that function
// turns 1000 back into the same time.
int64_t DateTimeTool::GetGreenSpaneTotalMilliseconds(const DateTime& time) {
    return RoundedCount(time.ticks - kUnixEpochTicks - kEightHours, TimeSpan::TicksPerMillisecond);
}

double DateTimeTool::GetGreenSpaneTotalseconds(const DateTime& time) {
    // Rounded to whole seconds before the conversion, so the double carries no fraction.
    return static_cast<double>(
        RoundedCount(time.ticks - kUnixEpochTicks - kEightHours, TimeSpan::TicksPerSecond));
}

DateTime DateTimeTool::MillisecondsToDateTime(int64_t milliseconds) {
    constexpr int64_t base = kUnixEpochTicks + kEightHours;
    // The bounds are computed by division first, so the multiplication in the last line cannot
    // overflow for a value that passed them.
    constexpr int64_t lowest = -base / TimeSpan::TicksPerMillisecond;
    constexpr int64_t highest = (kMaxTicks - base) / TimeSpan::TicksPerMillisecond;
    // Exact in integers: server times are far beyond a double's whole ticks.
    if (milliseconds < lowest || milliseconds > highest)
        return FromEpochOffset(static_cast<double>(milliseconds) * 1e4);
    return {base + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Unspecified};
}

DateTime DateTimeTool::secondsToDateTime(double seconds) {
    // Rounds to a whole tick, so fractions of a second survive: 1.5 gives 08:00:01.5 on
    // 1970-01-01.
    return FromEpochOffset(std::nearbyint(seconds * TimeSpan::TicksPerSecond));
}

}  // namespace game
