#include <cctype>
#include <regex>

#include "LayoutFrame.h"

namespace layout {

namespace {

// Code points of a UTF-8 text (a broken sequence reads as one unknown point).
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : c >> 5 == 0x6 ? 2 : c >> 4 == 0xE ? 3 : c >> 3 == 0x1E ? 4 : 1;
        char32_t point = length == 1 ? c : c & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

bool IsChinese(char32_t c) {
    return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool HasChinese(const std::string& text) {
    const auto points = CodePoints(text);
    return std::any_of(points.begin(), points.end(), IsChinese);
}

bool HasLatin(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// A count of a reward with nothing in it, or a goal of nothing.
const std::regex& ZeroReward() {
    static const std::regex pattern(
        R"((^|[^0-9A-Za-z.])[xX+]\s*0($|[^0-9.%])|(^|[^0-9.])×\s*0($|[^0-9.])|达到\s*0\s*%)");
    return pattern;
}

// Texts left from a template or a format that was never filled.
const std::regex& Placeholder() {
    static const std::regex pattern(
        R"(ISBN 000|\[0000\]|0000号|\{[0-9]\}|%[0-9]*[dsf]|\?\?\?|^\s*(New )?(Label|Text|Title|text|label|title)\s*[0-9]*\s*$|TODO|[Pp]laceholder|[Ll]orem)");
    return pattern;
}

// What a Chinese screen may show in Latin letters: prices, counts, times,
// levels and percentages.
const std::regex& Allowed() {
    static const std::regex pattern(
        R"(^\s*([$€£¥]\s*[0-9][0-9.,]*|[xX+]\s*[0-9]+|[0-9]+\s*[xX]|[0-9:./%\s-]+|[0-9]+\s*(s|m|h|d|min)|(Lv|LV|lv)\.?\s*[0-9]+|VIP\s*[0-9]*|ID\s*:?\s*[0-9A-Za-z-]*)\s*$)");
    return pattern;
}

}  // namespace

void CheckTexts(const Frame& frame, const std::vector<std::string>& names, Faults& faults) {
    const bool chinese = std::any_of(frame.widgets.begin(), frame.widgets.end(), [](const Widget& w) {
        return w.kind == "label" && w.hasText && HasChinese(w.text);
    });
    for (const Widget& w : frame.widgets) {
        if (w.kind != "label" || !w.hasText) continue;
        const std::string what = "label " + ShortPath(w.path, frame.root) + " " + Quoted(w.text);
        if (std::regex_search(w.text, ZeroReward())) faults.push_back(what + " shows a reward of nothing");
        if (std::regex_search(w.text, Placeholder())) {
            faults.push_back(what + " is a placeholder");
            continue;
        }
        if (!chinese || w.field || HasChinese(w.text) || !HasLatin(w.text)) continue;
        if (std::regex_match(w.text, Allowed())) continue;
        // A name the tables hold (a world's, an artist's, a product's) stays as it is.
        std::string line, text = w.text + "\n";
        bool named = true;
        for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            line = text.substr(start, end - start);
            if (!line.empty() && !std::regex_match(line, Allowed()) &&
                std::find(names.begin(), names.end(), line) == names.end())
                named = false;
        }
        if (!named) faults.push_back(what + " is in Latin letters on a Chinese screen");
    }
}

}  // namespace layout
