#pragma once
// The text builder of diagnostic messages. Each appended piece gets the
// indent in front and, unless switched off, the line mark "--->" after it,
// so a multi-line message travels as one log line; where it is shown the
// marks become "\r\n". It also makes the rich-text colour tags of the log.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace game {

class StringBuffer {
public:
    static inline const std::string ChangeLine = "--->";
    static inline const std::string SPACE = "   ";

    // Indent put before each appended piece; empty for none.
    std::string space;

    StringBuffer() = default;
    // Both arguments are ignored; kept for the callers that pass them.
    StringBuffer(std::string_view str, std::string_view value);
    explicit StringBuffer(std::string _space) : space(std::move(_space)) {}
    explicit StringBuffer(const char* _space) : space(_space ? _space : "") {}

    // Topic-labelled factories: each gives a new empty builder.
    static StringBuffer getStringBufferOfProtocol() { return {}; }
    static StringBuffer getStringBufferOfGetMessage() { return {}; }
    static StringBuffer getStringBufferOfNetClient() { return {}; }
    static StringBuffer getStringBufferOfUI() { return {}; }
    static StringBuffer getStringBufferOfAudio() { return {}; }
    static StringBuffer getStringBufferOfChannel() { return {}; }
    static StringBuffer getStringBufferOfBattle() { return {}; }
    static StringBuffer getStringBufferOfTask() { return {}; }
    static StringBuffer getStringBufferOfDictate() { return {}; }
    static StringBuffer getStringBufferOfDictate(int /*param*/) { return {}; }
    static StringBuffer getStringBufferOfProperty() { return {}; }
    static StringBuffer getStringBufferOfReturnData() { return {}; }
    static StringBuffer getStringBufferOfQuickTask() { return {}; }
    static StringBuffer getStringBufferOfFitout() { return {}; }
    static StringBuffer getStringBufferOfSend() { return {}; }
    static StringBuffer getStringBufferOfInitiaviveDictate() { return {}; }
    static StringBuffer getStringBufferOfCreateRole() { return {}; }
    static StringBuffer getStringBufferOfDotShow() { return {}; }
    static StringBuffer getStringBufferOfChangeStyle() { return {}; }
    static StringBuffer getStringBufferOfViewRoleSta() { return {}; }
    static StringBuffer getStringBufferOfMove() { return {}; }
    static bool isCreateEmptySB() { return true; }

    // Indent, value, then the line mark when it is on.
    StringBuffer& append(std::string_view value);
    StringBuffer& append(const char* value) { return append(std::string_view(value ? value : "")); }
    StringBuffer& append(const std::string& value) { return append(std::string_view(value)); }
    StringBuffer& append();
    StringBuffer& append(int value);
    StringBuffer& append(int64_t value);
    StringBuffer& append(float value);
    StringBuffer& append(bool value);
    // Doubles have no text form of their own here: convert to float first.
    StringBuffer& append(double value) = delete;
    // The other builder's content, raw: no indent, no line mark.
    StringBuffer& append(const StringBuffer& sb);
    StringBuffer& appendNotChange(std::string_view value);

    StringBuffer& appendOfColor(std::string_view content, std::string_view color);
    StringBuffer& appendOfColor(std::string_view content, engine::Color color);
    StringBuffer& appendOfColorRed(std::string_view content);
    StringBuffer& appendOfColorGreen(std::string_view content);
    StringBuffer& appendOfColorYellow(std::string_view content);
    // Raw opening and closing colour tags.
    StringBuffer& addColor(std::string_view color);
    StringBuffer& addColor(engine::Color color);
    StringBuffer& closeColor();

    const std::string& getMessage() const { return stringbuild; }
    const std::string& ToString() const { return stringbuild; }
    std::string getMessageOfReplaceLine() const;
    std::string getMessageOfNotChange() const;
    bool isEmpty() const { return stringbuild.empty(); }
    // Length in characters (code points), not bytes.
    int len() const;
    void clear() { stringbuild.clear(); }

    void setSpace(std::string _space) { space = std::move(_space); }
    const std::string& getSpace() const { return space; }
    // Marks the builder as a log line: stores the key, turns the line mark off.
    void setIsLog(std::string _key);
    const std::string& getKey() const { return key; }
    const std::string& Key() const { return key; }
    void SetKey(std::string value) { key = std::move(value); }
    bool AddChangeLine() const { return addChangeLine; }
    void SetAddChangeLine(bool value) { addChangeLine = value; }
    void setLv(int _lv) { lv = _lv; }
    int getLv() const { return lv; }
    void setLofty() { lv = 10; }
    bool isDefaultLv() const { return lv < 1; }
    int64_t getServerTime() const { return serverTime; }
    void setServerTime(int64_t value) { serverTime = value; }
    int64_t getRunTime() const { return runTime; }
    void setRunTime(int64_t value) { runTime = value; }
    std::string getTimeOfStr() const { return {}; }

    static std::string AppendOfColor(std::string_view content, std::string_view color);
    static std::string AppendOfColor(std::string_view content, engine::Color color);
    static std::string GetColorStringOfRed(std::string_view str);
    static std::string GetColorStringOfGreen(std::string_view str);
    static std::string GetColorStringOfYellow(std::string_view str);
    static std::string GetColorStringOfTitle(std::string_view str);
    static std::string GetColorStringOfTKEventr(std::string_view str) { return std::string(str); }
    // Six upper-case hex digits RRGGBB; alpha is ignored.
    static std::string ToHtmlStringOfRGB(engine::Color c);
    static std::string ChangeLineLogic(std::string_view str);
    // Pieces of 40 characters (code points), the last holding the rest; an
    // empty text gives one empty piece.
    static std::vector<std::string> getStringLst(std::string_view str);

private:
    int lv = 0;
    std::string key;
    std::string stringbuild;
    bool addChangeLine = true;
    int64_t serverTime = 0;
    int64_t runTime = 0;
};

}  // namespace game
