#pragma once
// The settings of the desktop stand-in that choose how a whole service of the
// phone's side answers: "ads.mode" (grant, none, scripted) and "pay.mode"
// (approve, decline, unsupported, scripted). Each value of a setting is a
// preset of answer entries, the "classes" of an answer file, which the answer
// table's Mode layer holds while the value is chosen. A preset without
// entries ("scripted") leaves the service to test scripting alone: a call
// nobody scripted answers its type's default and sends nothing.
//
// File format (JSON):
//   { "format": "settings1",
//     "settings": {
//       "ads.mode": { "default": "grant",
//                     "values": { "grant": { "Ads": { "isRewardVideoReady": { "returns": true } } },
//                                 "scripted": {} } },
//       "pay.mode": { "default": "approve", "release": "unsupported", "values": { ... } } } }
// "release", when present, is the one value a release build takes: a release
// build never approves a purchase that nobody paid for. A file of another
// format, or one that does not parse, loads nothing; a setting of another
// shape is skipped alone. Both are logged.

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/AnswerTable.h"

namespace platform {

class StandInSettings {
public:
    // Replaces the settings with the file's, each at its default value.
    bool LoadFile(const std::filesystem::path& path);
    bool LoadText(std::string_view text, std::string_view source);

    // Chooses a value. An unknown setting or value, or another value than a
    // release build's fixed one, is logged and changes nothing (false).
    bool Choose(std::string_view setting, std::string_view value);
    // The chosen value; empty for an unknown setting.
    std::string Chosen(std::string_view setting) const;
    // Every setting back to its default.
    void ChooseDefaults();

    // Replaces the table's Mode layer with the chosen values' presets.
    void Apply(AnswerTable& table) const;

private:
    struct Setting {
        std::string defaultValue;
        std::optional<std::string> releaseValue;
        std::map<std::string, nlohmann::json, std::less<>> values;
        std::string chosen;
    };
    std::map<std::string, Setting, std::less<>> m_settings;
    std::string m_source;
};

}  // namespace platform
