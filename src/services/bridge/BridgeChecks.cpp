/*
 * Decides whether texts crossing the bridge are acceptable, by pure checks that keep no state and
 * log nothing. The path check applies the file name check to each part, and the 32-bit parser
 * narrows the 64-bit one's result.
 */
#include "services/bridge/BridgeChecks.h"

#include <cctype>
#include <limits>

namespace game::BridgeChecks {

namespace {
constexpr size_t kMaxAddress = 2048;
constexpr size_t kMaxFileName = 255;

// Only the text is lowered, so the prefix has to be given in lower case.
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool IsControl(char c) {
    // Through unsigned char, bytes from 0x80 up, as in UTF-8 names, are not taken for negative
    // values below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}
}  // namespace

bool IsWebAddress(std::string_view address) {
    if (address.size() > kMaxAddress) return false;
    size_t host = 0;
    if (StartsWithIgnoreCase(address, "https://"))
        host = 8;
    else if (StartsWithIgnoreCase(address, "http://"))
        host = 7;
    else
        return false;
    if (address.size() == host) return false;
    for (char c : address)
        if (IsControl(c) || c == ' ') return false;
    return true;
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > kMaxFileName || name == "." || name == "..") return false;
    for (char c : name)
        if (IsControl(c) || c == '/' || c == '\\') return false;
    return true;
}

bool IsRelativePathInside(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // Runs while start equals the size, so the empty part after a trailing slash is checked and
    // refused: "a/" has size 2 and reaches start 2. "a/b" ends with start 4, past its size of 3.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (!IsPlainFileName(path.substr(start, end - start))) return false;
        start = end + 1;
    }
    return true;
}

std::optional<int64_t> ParseDecimal64(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    std::string_view digits = negative ? text.substr(1) : text;
    // The int64 limits have 19 digits; leading zeros count towards that length too.
    if (digits.empty() || digits.size() > 19) return std::nullopt;
    // Accumulated as a negative number, which reaches the int64 minimum.
    int64_t value = 0;
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        const int digit = c - '0';
        // Tests before multiplying, as signed overflow is undefined. After 922337203685477580 a
        // last digit 8 passes, giving the minimum, while 9 is refused.
        if (value < (kMin + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative) return value;
    // The minimum has no positive counterpart, so 9223372036854775808 passes only with a minus.
    if (value == kMin) return std::nullopt;
    return -value;
}

std::optional<int32_t> ParseDecimal(std::string_view text) {
    const auto value = ParseDecimal64(text);
    if (!value || *value < std::numeric_limits<int32_t>::min() ||
        *value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*value);
}

}  // namespace game::BridgeChecks
