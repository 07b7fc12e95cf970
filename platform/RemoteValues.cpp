#include "platform/RemoteValues.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"
#include "engine/Text.h"

namespace platform {

namespace {
using Json = nlohmann::json;

constexpr std::string_view kFormat = "remote1";

std::optional<Value> ParseValue(const Json& json) {
    if (json.is_boolean()) return Value{json.get<bool>()};
    if (json.is_number_unsigned() && json.get<uint64_t>() > uint64_t(INT64_MAX))
        return Value{json.get<double>()};
    if (json.is_number_integer()) return Value{json.get<int64_t>()};
    if (json.is_number_float()) return Value{json.get<double>()};
    if (json.is_string()) return Value{json.get<std::string>()};
    if (json.is_object() || json.is_array()) return Value{json.dump()};
    return std::nullopt;
}
}  // namespace

std::string RemoteValues::Key(int64_t slot, std::string_view section, std::string_view key) {
    std::string text = std::to_string(slot);
    text += '\n';
    text += section;
    text += '\n';
    text += key;
    return text;
}

bool RemoteValues::LoadFile(const std::filesystem::path& path) {
    Clear();
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream text;
    text << file.rdbuf();
    return LoadText(text.str(), path.string());
}

bool RemoteValues::LoadText(std::string_view text, std::string_view source) {
    Clear();
    const std::string name(source);
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error("Platform remote values: " + name + " is not a JSON object; nothing loaded from it");
        return false;
    }
    auto format = json.find("format");
    if (format == json.end() || !format->is_string() || format->get<std::string>() != kFormat) {
        engine::Log::Error("Platform remote values: " + name + " is not of the format \"" + std::string(kFormat) +
                           "\"; nothing loaded from it");
        return false;
    }
    auto slots = json.find("slots");
    if (slots == json.end() || !slots->is_object()) {
        engine::Log::Error("Platform remote values: " + name + " has no \"slots\" object; nothing loaded from it");
        return false;
    }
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
    return true;
}

void RemoteValues::Set(int64_t slot, std::string_view section, std::string_view key, Value value) {
    m_values[Key(slot, section, key)] = std::move(value);
}

const Value* RemoteValues::Find(int64_t slot, std::string_view section, std::string_view key) const {
    auto found = m_values.find(Key(slot, section, key));
    return found == m_values.end() ? nullptr : &found->second;
}

}  // namespace platform
