/*
 * Checks and parses JSON text and reads single values from the result, reporting bad input through
 * return values instead of exceptions. Parse measures the nesting before the library sees the
 * text, because the library would otherwise build the deep value first.
 */
#include "engine/core/JsonText.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine::jsontext {

namespace {
// The deepest nesting of arrays and objects, stopping once past `limit`.
// Exact for valid JSON; for anything else the parse fails anyway.
int NestingDepth(std::string_view text, int limit) {
    // Brackets inside strings do not count: [{"a":"[["}] has depth 2.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        char c = text[i];
        if (inString) {
            // Skipping the character after a backslash keeps an escaped quote from ending the
            // string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}
}  // namespace

nlohmann::json Parse(std::string_view text, std::string* reason) {
    if (NestingDepth(text, kMaxNesting) > kMaxNesting) {
        if (reason) *reason = "nested deeper than " + std::to_string(kMaxNesting);
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    // The null is the unused parser callback; false turns exceptions off, so a syntax error yields
    // a discarded value.
    nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() && reason) *reason = "not JSON";
    return json;
}

std::string Excerpt(const nlohmann::json& value) {
    // With the replace handler, invalid UTF-8 in a string becomes a replacement character; the
    // default handler would throw.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() <= kExcerptLength) return text;
    // text[cut] is the first byte dropped. While it is a continuation byte the cut moves back, so
    // a character on bytes 79 and 80 is left out whole.
    size_t cut = kExcerptLength;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text + "...";
}

bool HasFormat(const nlohmann::json& doc, std::string_view format) {
    if (!doc.is_object()) return false;
    const auto found = doc.find("format");
    return found != doc.end() && found->is_string() && found->get_ref<const std::string&>() == format;
}

std::optional<int> Int(const nlohmann::json& value) {
    constexpr auto lowest = std::numeric_limits<int>::min();
    constexpr auto highest = std::numeric_limits<int>::max();
    // Unsigned comes first because is_number_integer is also true for unsigned values, and one
    // above the int64_t range would be changed by the signed read below.
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (number <= static_cast<uint64_t>(highest)) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        if (number >= lowest && number <= highest) return static_cast<int>(number);
    }
    return std::nullopt;
}

}  // namespace engine::jsontext
