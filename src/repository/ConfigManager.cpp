/*
 * Turns the shipped configuration text into the game's static settings. The overload without
 * arguments loads the text asset and hands its text to the other one, which parses it as JSON and
 * sets each field on its own, so one bad key does not stop the rest. The release flag is settled
 * before the base address, because it picks the key the address is read from. A base address named
 * at run time is applied last and wins over the one just read.
 */
#include "repository/ConfigManager.h"

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/DebugConfig.h"
#include "repository/ResourcesManager.h"

namespace game {

// The configuration ships with the game: what is wrong with it is logged
// whatever the logging gate says.
namespace {
using Json = nlohmann::json;

void LogMissing(std::string_view key) {
    engine::Log::Error("ConfigManager: the configuration has no \"" + std::string(key) +
                       "\"; the default stays");
}

std::optional<std::string> TextOf(const Json& root, std::string_view key) {
    auto found = root.find(key);
    if (found == root.end()) {
        LogMissing(key);
        return std::nullopt;
    }
    if (!found->is_string()) {
        engine::Log::Error("ConfigManager: \"" + std::string(key) + "\" is not a text; the default stays");
        return std::nullopt;
    }
    return found->get<std::string>();
}

// The integer of "isRelease", none when it is not one.
std::optional<int32_t> ReleaseNumber(const Json& value) {
    if (value.is_number_integer()) {
        auto number = value.get<int64_t>();
        // Checked before narrowing: 4294967297 would otherwise be cut to 1 and read as a release.
        if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
        return static_cast<int32_t>(number);
    }
    if (value.is_string()) return engine::text::ParseInt(value.get<std::string>());
    return std::nullopt;
}
}  // namespace

void ConfigManager::RefreshConfigManager() {
    if (auto text = ResourcesManager::Load<engine::TextAsset>(kConfigAssetPath))
        RefreshConfigManager(text->text());
    else
        engine::Log::Error("ConfigManager: no configuration at " + kConfigAssetPath);
    if (m_httpBasePathOverride) m_httpBasePath = *m_httpBasePathOverride;
}

void ConfigManager::RefreshConfigManager(std::string_view text) {
    if (text.empty()) {
        engine::Log::Error("ConfigManager: the configuration is empty; nothing changes");
        return;
    }
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error("ConfigManager: the configuration is not a JSON object; nothing changes");
        return;
    }
    if (auto version = TextOf(root, "resourcesVersion")) m_version = *version;

    if (auto release = root.find("isRelease"); release == root.end()) {
        LogMissing("isRelease");
    } else {
        auto number = ReleaseNumber(*release);
        if (!number) engine::Log::Error("ConfigManager: \"isRelease\" is not an integer; not a release");
        // An empty optional is unequal to 1, so a value without an integer gives false, just as 0
        // or 2 does.
        m_isRelease = number == 1;
        DebugConfig::IsRelease = m_isRelease;
    }

    // When "isRelease" is missing, the flag's earlier value picks the key.
    if (auto base = TextOf(root, m_isRelease ? "httpBasePath" : "httpTestPath")) m_httpBasePath = *base;
}

}  // namespace game
