/*
 * Reads and writes settings in PlayerPrefs, either through the DES text cipher or as plain text. A
 * Key is first turned into its store name by KeyText, which indexes a table of names. Enciphered
 * text is checked before it reaches the store, and readers test HasKey first, so a missing entry
 * gives the default or none instead of being deciphered.
 */
#include "persistence/EncodeConfig.h"

#include "BuildSettings.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/Debuger.h"
#include "framework/QvVelkanTools.h"
#include "persistence/SystemSafety.h"

namespace game {

namespace {
// The list that makes the enum members also makes this table, so each member's value is the index
// of its own name.
#define ENCODE_CONFIG_NAME(name) #name,
constexpr std::string_view kKeyNames[] = {ENCODE_CONFIG_KEYS(ENCODE_CONFIG_NAME)};
#undef ENCODE_CONFIG_NAME
// KeyText uses KeyCount as its bounds check, so a list that changes length without it must not
// build.
static_assert(std::size(kKeyNames) == EncodeConfig::KeyCount);

constexpr int kTowerFourBase = static_cast<int>(EncodeConfig::Key::KEY_CLIMB_TOWER_FOUR_LEVEL);

// A cipher text is Base64 of whole DES blocks; anything else came back from
// a failed encipher.
bool IsCipherText(std::string_view text) {
    const auto bytes = QvVelkanTools::base64StringToByte(text);
    // One 8-byte block passes; "abcdefgh" decodes to 6 bytes and is refused.
    return bytes && !bytes->empty() && bytes->size() % 8 == 0;
}
}  // namespace

std::string EncodeConfig::KeyName(Key key) {
    std::string digits;
    return std::string(KeyText(key, digits));
}

// The view points into the static table or into digits, so the caller's digits must outlive it.
// Value 168 is the last one read from the table; 169 gives "169".
std::string_view EncodeConfig::KeyText(Key key, std::string& digits) {
    const int value = static_cast<int>(key);
    if (value >= 0 && value < KeyCount) return kKeyNames[value];
    digits = std::to_string(value);
    return digits;
}

std::string EncodeConfig::TowerFourLevelKey(int level) {
    if (level <= 0) return KeyName(Key::KEY_CLIMB_TOWER_FOUR_LEVEL);
    // Level 3 gives "166", which cannot equal a member name because an identifier never starts
    // with a digit. The 64-bit sum keeps a level near the int limit from overflowing.
    return std::to_string(static_cast<int64_t>(kTowerFourBase) + level);
}

void EncodeConfig::setConfig(std::string_view key, std::string_view values) {
    std::string cipher =
        SystemSafety::StringEncryptByDES(values, BuildSettings::DES_KEY, BuildSettings::DES_IV);
    if (!IsCipherText(cipher)) {
        // Never store the plain text in place of the cipher text.
        Debuger::LogError("EncodeConfig: could not encipher the value of " + std::string(key) + " (" +
                          std::to_string(values.size()) + " bytes); nothing stored");
        // A value stored earlier under this key stays as it was.
        return;
    }
    engine::PlayerPrefs::SetString(key, std::move(cipher));
}

std::string EncodeConfig::getConfig(std::string_view key, std::string_view defaultValue) {
    if (!engine::PlayerPrefs::HasKey(key)) return std::string(defaultValue);
    return SystemSafety::StringDecryptByDES(engine::PlayerPrefs::GetString(key), BuildSettings::DES_KEY,
                                            BuildSettings::DES_IV);
}

std::optional<std::string> EncodeConfig::tryGetConfig(std::string_view key) {
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    return SystemSafety::TryStringDecryptByDES(engine::PlayerPrefs::GetString(key), BuildSettings::DES_KEY,
                                               BuildSettings::DES_IV);
}

void EncodeConfig::SetConfigUnecode(std::string_view key, std::string_view values) {
    engine::PlayerPrefs::SetString(key, values);
}

std::string EncodeConfig::GetConfigUnecode(std::string_view key, std::string_view defaultValue) {
    if (!engine::PlayerPrefs::HasKey(key)) return std::string(defaultValue);
    return engine::PlayerPrefs::GetString(key);
}

void EncodeConfig::SetConfigUnecode(Key key, std::string_view values) {
    std::string digits;
    SetConfigUnecode(KeyText(key, digits), values);
}

std::string EncodeConfig::GetConfigUnecode(Key key, std::string_view defaultValue) {
    std::string digits;
    return GetConfigUnecode(KeyText(key, digits), defaultValue);
}

void EncodeConfig::GetConfigUnecodeInto(std::string_view key, std::string_view defaultValue,
                                        std::string& out) {
    if (!engine::PlayerPrefs::HasKey(key) || !engine::PlayerPrefs::GetStringInto(key, out))
        out.assign(defaultValue);
}

}  // namespace game
