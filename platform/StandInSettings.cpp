/*
 * Keeps named settings, each with its possible values and their answer presets, and writes the
 * chosen presets into an answer table. Loading checks each setting on its own, then ChooseDefaults
 * fills in the chosen values. Choose changes only the state held here, so a table shows the new
 * choice only after Apply is called on it.
 */
#include "platform/StandInSettings.h"

#include "engine/core/Log.h"
#include "platform/FormatFile.h"

namespace platform {

namespace {
// Needs ROLLING_RELEASE defined as a number in every build; left undefined, this line does not
// compile.
constexpr bool kReleaseSettings = ROLLING_RELEASE != 0;
constexpr std::string_view kFormat = "settings1";
constexpr std::string_view kWhat = "Platform settings";

void Refuse(const std::string& where, const std::string& why) {
    engine::Log::Error(std::string(kWhat) + ": " + where + " " + why + "; skipped");
}
}  // namespace

bool StandInSettings::LoadFile(const std::filesystem::path& path) {
    m_settings.clear();
    auto text = FormatFile::Read(path);
    // Read says nothing about a missing file, so it is reported here: unlike the remote values,
    // the settings are not optional.
    if (!text) {
        engine::Log::Error(std::string(kWhat) + ": cannot read " + path.string());
        return false;
    }
    return LoadText(*text, path.string());
}

bool StandInSettings::LoadText(std::string_view text, std::string_view source) {
    m_settings.clear();
    // Kept after loading because Apply labels the entries it adds with it.
    m_source = std::string(source);
    auto body = FormatFile::Body(text, kFormat, "settings", kWhat, source);
    if (!body) return false;
    for (const auto& [name, json] : body->items()) {
        const std::string where = m_source + ": " + name;
        if (!json.is_object()) {
            Refuse(where, "is not an object");
            continue;
        }
        Setting setting;
        bool valid = true;
        for (const auto& [key, value] : json.items()) {
            if (key == "default" && value.is_string()) {
                setting.defaultValue = value.get<std::string>();
            } else if (key == "release" && value.is_string()) {
                setting.releaseValue = value.get<std::string>();
            } else if (key == "values" && value.is_object()) {
                for (const auto& [choice, preset] : value.items()) {
                    if (!preset.is_object()) {
                        // Leaves only the inner loop; the flag then ends the outer one, and the
                        // whole setting is refused, not just this value.
                        valid = false;
                        break;
                    }
                    setting.values.emplace(choice, preset);
                }
            } else {
                // Unknown fields refuse the setting. If a misspelt "release" were ignored, a
                // release build would start at the ordinary default and accept other values.
                valid = false;
            }
            if (!valid) break;
        }
        if (!valid) {
            Refuse(where, "has a field of another name or type");
            continue;
        }
        // Guarantees that the default and release values exist, which ChooseDefaults relies on. A
        // setting without "default" has an empty name here and is refused unless it has a value of
        // that name.
        if (!setting.values.contains(setting.defaultValue) ||
            (setting.releaseValue && !setting.values.contains(*setting.releaseValue))) {
            Refuse(where, "names a default or release value it does not have");
            continue;
        }
        m_settings.emplace(name, std::move(setting));
    }
    ChooseDefaults();
    return true;
}

bool StandInSettings::Choose(std::string_view name, std::string_view value) {
    auto setting = m_settings.find(name);
    if (setting == m_settings.end()) {
        engine::Log::Warning(std::string(kWhat) + ": no setting \"" + std::string(name) + "\"");
        return false;
    }
    if (!setting->second.values.contains(value)) {
        engine::Log::Warning(std::string(kWhat) + ": \"" + std::string(name) + "\" has no value \"" +
                             std::string(value) + "\"");
        return false;
    }
    // A setting without a release value can be changed freely in a release build too.
    if (kReleaseSettings && setting->second.releaseValue && value != *setting->second.releaseValue) {
        engine::Log::Warning(std::string(kWhat) + ": a release build keeps \"" + std::string(name) +
                             "\" at \"" + *setting->second.releaseValue + "\"");
        return false;
    }
    setting->second.chosen = std::string(value);
    return true;
}

std::string StandInSettings::Chosen(std::string_view name) const {
    auto setting = m_settings.find(name);
    return setting == m_settings.end() ? std::string() : setting->second.chosen;
}

void StandInSettings::ChooseDefaults() {
    // With default "approve" and release "unsupported", a release build starts at "unsupported"
    // and other builds at "approve".
    for (auto& [name, setting] : m_settings)
        setting.chosen =
            kReleaseSettings && setting.releaseValue ? *setting.releaseValue : setting.defaultValue;
}

void StandInSettings::Apply(AnswerTable& table) const {
    // Cleared first, so that entries of a value chosen earlier do not linger beside the new ones.
    table.ClearLayer(AnswerTable::Layer::Mode);
    for (const auto& [name, setting] : m_settings) {
        auto preset = setting.values.find(setting.chosen);
        if (preset != setting.values.end())
            table.AddClasses(AnswerTable::Layer::Mode, preset->second,
                             m_source + ": " + name + "=" + setting.chosen);
    }
}

}  // namespace platform
