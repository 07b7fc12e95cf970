#pragma once
// The desktop answer table in four layers, the higher one winning per entry:
// the shipped defaults, the presets of the stand-in's settings (the modes of
// the advert and pay stand-ins, StandInSettings.h), a developer's local file,
// and test scripting. A higher layer replaces a whole entry; it never merges
// fields into a lower one.
//
// File format (JSON):
//   { "format": "answers1",
//     "classes": { "Publisher": {
//         "checkSelfPermission": { "returns": true },
//         "showDialog": { "effect": "dialog", "messages": [
//             { "target": "NativeUtils", "method": "CallDialog", "text": "$arg3", "afterFrames": 1 } ] } } }
//             }
// A file of another format, or one that does not parse, loads nothing; an
// entry with an unknown field or a wrong type is skipped alone. Both are logged.

#include <array>
#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/Answer.h"

namespace platform {

class AnswerTable {
public:
    enum class Layer { Defaults, Mode, Local, Scripted };

    // Replaces the layer with the file's entries. A missing or unreadable file
    // leaves the layer empty and returns false; `missingIsError` says whether
    // that is worth an error (the local file is optional).
    bool LoadFile(Layer layer, const std::filesystem::path& path, bool missingIsError = true);
    // The same from text; `source` names it in the log.
    bool LoadText(Layer layer, std::string_view text, std::string_view source);

    // Adds the entries of a "classes" object (class -> method -> entry) to the
    // layer, over what it holds; bad entries are logged and skipped.
    void AddClasses(Layer layer, const nlohmann::json& classes, std::string_view source);

    void Set(Layer layer, std::string_view cls, std::string_view method, Answer answer);
    void ClearLayer(Layer layer);

    // The entry of the highest layer that has one, or nullptr.
    const Answer* Find(std::string_view cls, std::string_view method) const;
    // The entry of that layer alone.
    const Answer* FindIn(Layer layer, std::string_view cls, std::string_view method) const;

private:
    static std::string Key(std::string_view cls, std::string_view method);
    std::map<std::string, Answer>& Entries(Layer layer) { return m_layers[static_cast<size_t>(layer)]; }
    const std::map<std::string, Answer>& Entries(Layer layer) const {
        return m_layers[static_cast<size_t>(layer)];
    }

    std::array<std::map<std::string, Answer>, 4> m_layers;
};

}  // namespace platform
