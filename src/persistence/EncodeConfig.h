#pragma once
// The table of stored settings: texts in the engine's key-value store under
// the names of EncodeConfig::Key (a member's name is its key, sometimes
// followed by a level number), stored either plain or enciphered with the
// DES text cipher. Every key is always used with one of the two forms; the
// caller picks by the operation. The store is reached directly, not through
// the PlayerPrefences switch.

#include <optional>
#include <string>
#include <string_view>

#include "persistence/EncodeConfigKeys.h"

namespace game {

class EncodeConfig {
public:
#define ENCODE_CONFIG_ENUM_MEMBER(name) name,
    enum class Key { ENCODE_CONFIG_KEYS(ENCODE_CONFIG_ENUM_MEMBER) };
#undef ENCODE_CONFIG_ENUM_MEMBER
    static constexpr int KeyCount = 169;

    // The member's name; a value outside the table gives its decimal digits.
    static std::string KeyName(Key key);
    // The key of the tower-four pass flag of a level: the member name for
    // level 0, else the decimal text of 163 + level (which lands past the
    // table, so no other setting is overwritten).
    static std::string TowerFourLevelKey(int level);

    // Enciphered: the Base64 of the DES cipher text. A value that cannot be
    // enciphered is logged and nothing is stored.
    static void setConfig(std::string_view key, std::string_view values);
    // The deciphered text, or defaultValue when the key is absent. A stored
    // text that is not Base64 or does not decipher is logged and returned as
    // stored.
    static std::string getConfig(std::string_view key, std::string_view defaultValue);
    // The deciphered text; none when the key is absent or its text does not
    // decipher (logged alike), for readers that must not take a stored text
    // for the value.
    static std::optional<std::string> tryGetConfig(std::string_view key);

    static void SetConfigUnecode(std::string_view key, std::string_view values);
    static std::string GetConfigUnecode(std::string_view key, std::string_view defaultValue);
    // The same into `out`, reusing its room.
    static void GetConfigUnecodeInto(std::string_view key, std::string_view defaultValue, std::string& out);
    // By the member's key: the name is read from the table in place, so a
    // reader called every frame makes no text of its own.
    static void SetConfigUnecode(Key key, std::string_view values);
    static std::string GetConfigUnecode(Key key, std::string_view defaultValue);

private:
    // The member's name as KeyName gives it; a value outside the table is
    // written into `digits` (which stays in its own room: an int's digits
    // are short).
    static std::string_view KeyText(Key key, std::string& digits);
};

}  // namespace game
