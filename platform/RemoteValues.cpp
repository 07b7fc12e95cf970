/*
 * Flattens the slots, sections and keys of a JSON file into one map, whose text key is rebuilt for
 * each lookup. Loading starts by clearing, so it also drops values given through Set, and a failed
 * load leaves the map empty. Set after a load replaces single values.
 */
#include "platform/RemoteValues.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "platform/FormatFile.h"

namespace platform {

namespace {
using Json = nlohmann::json;

constexpr std::string_view kRemoteValuesFormat = "remote1";

// A text, number or bool; an object or array stands for its JSON text.
std::optional<Value> ParseValue(const Json& json) {
    // ScalarValue would accept null as an empty Value; refusing it here makes LoadText skip the
    // entry, so Find reports it as absent.
    if (json.is_null()) return std::nullopt;
    if (json.is_object() || json.is_array()) return Value{json.dump()};
    return FormatFile::ScalarValue(json);
}
}  // namespace

// Slot 3, section "a" and key "b" give "3\na\nb". The separators keep section "ab" with key "c"
// apart from section "a" with key "bc".
std::string RemoteValues::Key(int64_t slot, std::string_view section, std::string_view key) {
    std::string text = std::to_string(slot);
    text += '\n';
    text += section;
    text += '\n';
    text += key;
    return text;
}

bool RemoteValues::LoadFile(const std::filesystem::path& path) {
    // LoadText clears as well, but it is not reached when the file cannot be read.
    Clear();
    auto text = FormatFile::Read(path);
    return text && LoadText(*text, path.string());
}

bool RemoteValues::LoadText(std::string_view text, std::string_view source) {
    Clear();
    const std::string name(source);
    auto slots = FormatFile::Body(text, kRemoteValuesFormat, "slots", "Platform remote values", name);
    if (!slots) return false;
    for (const auto& [slotText, sections] : slots->items()) {
        auto slot = engine::text::ParseInt64(slotText);
        if (!slot || !sections.is_object()) {
            engine::Log::Error("Platform remote values: " + name + ": slot \"" + slotText +
                               "\" is not a number holding sections; skipped");
            continue;
        }
        for (const auto& [section, keys] : sections.items()) {
            if (!keys.is_object()) {
                engine::Log::Error("Platform remote values: " + name + ": section \"" + section +
                                   "\" holds no keys; skipped");
                continue;
            }
            for (const auto& [key, value] : keys.items()) {
                auto parsed = ParseValue(value);
                if (!parsed) {
                    engine::Log::Error("Platform remote values: " + name + ": " + section + "/" + key +
                                       " has no value; skipped");
                    continue;
                }
                Set(*slot, section, key, std::move(*parsed));
            }
        }
    }
    // True means the wrapper was valid, even if some or all entries were skipped.
    return true;
}

void RemoteValues::Set(int64_t slot, std::string_view section, std::string_view key, Value value) {
    m_values[Key(slot, section, key)] = std::move(value);
}

// The pointer leads into the map and dangles after Clear or another load.
const Value* RemoteValues::Find(int64_t slot, std::string_view section, std::string_view key) const {
    auto found = m_values.find(Key(slot, section, key));
    return found == m_values.end() ? nullptr : &found->second;
}

}  // namespace platform
