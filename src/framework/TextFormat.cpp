/*
 * Fills placeholders in a single pass from left to right, and pads whole numbers with zeros.
 */
#include "framework/TextFormat.h"

#include <optional>

#include "engine/core/Text.h"

namespace game::TextFormat {

std::string Format(std::string_view format, const std::vector<std::string>& args) {
    std::string text;
    size_t at = 0;
    while (at < format.size()) {
        const size_t open = format.find('{', at);
        if (open == std::string_view::npos) break;
        const size_t close = format.find('}', open + 1);
        if (close == std::string_view::npos) break;
        text.append(format.substr(at, open - at));
        const std::string_view inside = format.substr(open + 1, close - open - 1);
        // Only plain digits reach the parser, so "{-1}" and "{0:D2}" stay as text.
        auto index = inside.empty() || inside.find_first_not_of("0123456789") != std::string_view::npos
                         ? std::nullopt
                         : engine::text::ParseInt(inside);
        if (index && *index >= 0 && static_cast<size_t>(*index) < args.size()) {
            // The argument goes straight to the output, so braces inside it are not filled in
            // turn.
            text += args[static_cast<size_t>(*index)];
            at = close + 1;
        } else {
            text += '{';
            // Only the brace is consumed, so a placeholder right behind it is still found: "{{0}"
            // with the argument "x" gives "{x".
            at = open + 1;
        }
    }
    // Copies the rest once no complete pair of braces is left.
    text.append(format.substr(at));
    return text;
}

std::string FormatDigits(int64_t value, int minDigits) {
    // The magnitude in unsigned arithmetic, so the int64 minimum has one too.
    const bool negative = value < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

}  // namespace game::TextFormat
