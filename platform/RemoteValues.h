#pragma once
// The remote configuration as the desktop answers it. On a phone the
// publisher's SDK serves values by data slot (3 the game's switches, 2 the
// home-page promotion, 5 the music recommendations), section and key; on the
// desktop they come from an optional local file, and every value it does not
// hold answers the caller's default (the answer table's $remoteValue).
//
// File format (JSON):
//   { "format": "remote1",
//     "slots": { "3": { "game_cloud_setting": { "key_small_level": "0" } },
//                "2": { "orvanta_homepage_section": { "": { "list": [] } } } } }
// A value is a text, a number or a bool; an object or array stands for its
// JSON text. A file of another format, or one that does not parse, loads
// nothing; an entry of another shape is skipped alone. Both are logged.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Answer.h"

namespace platform {

class RemoteValues {
public:
    // Replaces the values with the file's. A missing file is no error (the
    // file is optional) and leaves no values.
    bool LoadFile(const std::filesystem::path& path);
    bool LoadText(std::string_view text, std::string_view source);
    void Clear() { m_values.clear(); }

    void Set(int64_t slot, std::string_view section, std::string_view key, Value value);
    // The value of (slot, section, key), or none.
    const Value* Find(int64_t slot, std::string_view section, std::string_view key) const;

private:
    static std::string Key(int64_t slot, std::string_view section, std::string_view key);
    std::map<std::string, Value, std::less<>> m_values;
};

}  // namespace platform
