#pragma once
// The game's switchable facade over the engine's key-value store. Persisted
// values, collections and most features read and write through it; the
// stored settings table goes to the engine store directly, and both paths see
// the same entries.
//
// With the switch off, reads answer fixed values (-1, the empty text, false)
// whatever the defaults, and writes and deletes do nothing. Nothing in the
// game turns it off.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/PlayerPrefs.h"

namespace game {

class PlayerPrefences {
public:
    static inline bool m_Is_Enable = true;

    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static int32_t GetInt(std::string_view key);
    static int32_t GetInt(std::string_view key, int32_t defaultValue);
    static float GetFloat(std::string_view key);
    static float GetFloat(std::string_view key, float defaultValue);
    static std::string GetString(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view defaultValue);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store to storage (a full checkpoint of the engine store,
    // which also writes through on every set). Callers call it after the
    // writes they must not lose.
    static void Save();

    // While one lives, the sets and deletes made through the facade are one
    // transaction of the store: a process that dies before it ends keeps none
    // of them. Groups nest. Nothing while the switch is off.
    class Group {
    public:
        Group() {
            if (m_Is_Enable) m_group.emplace();
        }

    private:
        std::optional<engine::PlayerPrefs::Group> m_group;
    };
};

}  // namespace game
