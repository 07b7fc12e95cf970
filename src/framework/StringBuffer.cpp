/*
 * Builds one string in place. The typed appends turn their value into text and end in the
 * string_view append, the one place that adds the indent and the line mark; the raw ones write
 * straight to the buffer. The marks stay in the buffer, and the getMessageOf methods replace or
 * strip them in a copy. The tagged pieces come from AppendOfColor, while addColor and closeColor
 * write the two tags separately.
 */
#include "framework/StringBuffer.h"

#include "engine/core/Text.h"

namespace game {

namespace {

// Resumes after each match, so inserted text is not searched again. The searched text must not be
// empty: it would match at every position without moving on, and the loop would not end.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text.substr(start, at - start));
        out.append(to);
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

// A UTF-8 continuation byte does not start a character.
bool StartsCharacter(char byte) {
    // Continuation bytes have 10 as their top bits: 0xE4 masks to 0xC0 and counts, 0xB8 masks to
    // 0x80 and does not.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

StringBuffer::StringBuffer(std::string_view, std::string_view) {}

StringBuffer& StringBuffer::append(std::string_view value) {
    stringbuild.append(space);
    stringbuild.append(value);
    if (addChangeLine) stringbuild.append(ChangeLine);
    return *this;
}

StringBuffer& StringBuffer::append() {
    // An empty value still gets the indent and the mark, which makes a blank line.
    return append(std::string_view());
}
StringBuffer& StringBuffer::append(int value) {
    return append(std::to_string(value));
}
StringBuffer& StringBuffer::append(int64_t value) {
    return append(std::to_string(value));
}
StringBuffer& StringBuffer::append(float value) {
    return append(engine::text::FormatFloat(value));
}
StringBuffer& StringBuffer::append(bool value) {
    return append(engine::text::FormatBool(value));
}

StringBuffer& StringBuffer::append(const StringBuffer& sb) {
    // Copy first: appending a builder to itself must double it, not loop.
    std::string content = sb.stringbuild;
    // The copied text brings its own marks along; key, level and the other settings stay those of
    // this builder.
    stringbuild.append(content);
    return *this;
}

StringBuffer& StringBuffer::appendNotChange(std::string_view value) {
    stringbuild.append(value);
    return *this;
}

StringBuffer& StringBuffer::appendOfColor(std::string_view content, std::string_view color) {
    // The tags close before the mark is added, so indent and mark stay outside the colour.
    return append(AppendOfColor(content, color));
}

StringBuffer& StringBuffer::appendOfColor(std::string_view content, engine::Color color) {
    return append(AppendOfColor(content, color));
}

StringBuffer& StringBuffer::appendOfColorRed(std::string_view content) {
    return appendOfColor(content, "FF0000");
}
StringBuffer& StringBuffer::appendOfColorGreen(std::string_view content) {
    return appendOfColor(content, "00FF00");
}
StringBuffer& StringBuffer::appendOfColorYellow(std::string_view content) {
    return appendOfColor(content, "FFEB04");
}

StringBuffer& StringBuffer::addColor(std::string_view color) {
    stringbuild.append("<color=#").append(color).append(">");
    return *this;
}

StringBuffer& StringBuffer::addColor(engine::Color color) {
    return addColor(ToHtmlStringOfRGB(color));
}

StringBuffer& StringBuffer::closeColor() {
    stringbuild.append("</color>");
    return *this;
}

std::string StringBuffer::getMessageOfReplaceLine() const {
    return ChangeLineLogic(stringbuild);
}
std::string StringBuffer::getMessageOfNotChange() const {
    // The lines are joined with nothing between them: "a--->b--->" becomes "ab".
    return ReplaceAll(stringbuild, ChangeLine, "");
}

int StringBuffer::len() const {
    int count = 0;
    // Marks and colour tags in the buffer count too: "ab" appended without indent but with the
    // mark gives 6.
    for (char byte : stringbuild) count += StartsCharacter(byte) ? 1 : 0;
    return count;
}

void StringBuffer::setIsLog(std::string _key) {
    key = std::move(_key);
    // Pieces appended earlier keep their marks; only later ones go without.
    addChangeLine = false;
}

// The colour goes into the tag unchecked; it is given without the "#", which is written here.
std::string StringBuffer::AppendOfColor(std::string_view content, std::string_view color) {
    std::string out = "<color=#";
    out.append(color).append(">").append(content).append("</color>");
    return out;
}

std::string StringBuffer::AppendOfColor(std::string_view content, engine::Color color) {
    return AppendOfColor(content, ToHtmlStringOfRGB(color));
}

std::string StringBuffer::GetColorStringOfRed(std::string_view str) {
    return AppendOfColor(str, "FF0000");
}
std::string StringBuffer::GetColorStringOfGreen(std::string_view str) {
    return AppendOfColor(str, "00FF00");
}
std::string StringBuffer::GetColorStringOfYellow(std::string_view str) {
    return AppendOfColor(str, "FFEB04");
}
std::string StringBuffer::GetColorStringOfTitle(std::string_view str) {
    return AppendOfColor(str, "0000FF");
}

std::string StringBuffer::ToHtmlStringOfRGB(engine::Color c) {
    return c.ToHexRGB();
}

std::string StringBuffer::ChangeLineLogic(std::string_view str) {
    return ReplaceAll(str, ChangeLine, "\r\n");
}

std::vector<std::string> StringBuffer::getStringLst(std::string_view str) {
    constexpr int kPiece = 40;
    std::vector<std::string> pieces;
    size_t start = 0;
    int inPiece = 0;
    // Cut before the character that would be the 41st of a piece, so a text
    // of exactly 40 characters stays whole and leaves no empty tail.
    for (size_t at = 0; at < str.size(); ++at) {
        if (!StartsCharacter(str[at])) continue;
        // Here start and at are byte offsets while inPiece counts characters, so a multi-byte
        // character is not split. A text of 85 characters gives pieces of 40, 40 and 5.
        if (inPiece == kPiece) {
            pieces.emplace_back(str.substr(start, at - start));
            start = at;
            inPiece = 0;
        }
        ++inPiece;
    }
    pieces.emplace_back(str.substr(start));
    return pieces;
}

}  // namespace game
