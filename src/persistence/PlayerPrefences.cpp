/*
 * Forwards typed reads, writes and deletes to the engine's store after checking one shared switch.
 * The check is made on each call, so a change of the switch takes effect from the next call on.
 */
#include "persistence/PlayerPrefences.h"

#include "engine/io/PlayerPrefs.h"

namespace game {

void PlayerPrefences::SetInt(std::string_view key, int32_t value) {
    if (m_Is_Enable) engine::PlayerPrefs::SetInt(key, value);
}

void PlayerPrefences::SetFloat(std::string_view key, float value) {
    if (m_Is_Enable) engine::PlayerPrefs::SetFloat(key, value);
}

void PlayerPrefences::SetString(std::string_view key, std::string_view value) {
    if (m_Is_Enable) engine::PlayerPrefs::SetString(key, value);
}

// Goes through the two-argument form, so the switch is tested in one place.
int32_t PlayerPrefences::GetInt(std::string_view key) {
    return GetInt(key, 0);
}

// The default serves only a missing entry while the switch is on; with it off, GetInt("BallUsed",
// 0) gives -1, not 0.
int32_t PlayerPrefences::GetInt(std::string_view key, int32_t defaultValue) {
    return m_Is_Enable ? engine::PlayerPrefs::GetInt(key, defaultValue) : -1;
}

float PlayerPrefences::GetFloat(std::string_view key) {
    return GetFloat(key, 0.0f);
}

float PlayerPrefences::GetFloat(std::string_view key, float defaultValue) {
    return m_Is_Enable ? engine::PlayerPrefs::GetFloat(key, defaultValue) : -1.0f;
}

std::string PlayerPrefences::GetString(std::string_view key) {
    return GetString(key, "");
}

std::string PlayerPrefences::GetString(std::string_view key, std::string_view defaultValue) {
    return m_Is_Enable ? engine::PlayerPrefs::GetString(key, defaultValue) : std::string();
}

// The switch is tested first, so the engine is not asked while it is off.
bool PlayerPrefences::HasKey(std::string_view key) {
    return m_Is_Enable && engine::PlayerPrefs::HasKey(key);
}

void PlayerPrefences::DeleteKey(std::string_view key) {
    if (m_Is_Enable) engine::PlayerPrefs::DeleteKey(key);
}

void PlayerPrefences::DeleteAll() {
    if (m_Is_Enable) engine::PlayerPrefs::DeleteAll();
}

void PlayerPrefences::Save() {
    if (m_Is_Enable) engine::PlayerPrefs::Save();
}

}  // namespace game
