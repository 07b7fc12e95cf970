/*
 * Stores the language carried by a language event in the player preferences, then tells listeners
 * to refresh.
 */
#include "config/LanguageDataModule.h"

#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "persistence/PlayerPrefences.h"

namespace game {

// A value outside the member list, such as 12, is named "Normal" too.
std::string_view ToString(LanguageType type) {
    for (const auto& member : EnumTraits<LanguageType>::Members)
        if (member.value == type) return member.name;
    return "Normal";
}

std::string LanguageDataModule::GetName() {
    return std::string(DataNames::LanguageDataModule);
}

void LanguageDataModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void LanguageDataModule::HandleEvent(const EventObject& event) {
    if (event.m_eventId != static_cast<int32_t>(LocalMessageType::CC_REFRESH_LANGUAGE)) return;
    const auto* language = event.GetPayload<LanguageType>();
    if (!language) {
        Debuger::LogError("LanguageDataModule: the language event carries no language");
        return;
    }
    // Stored before the announcement, so that a listener reading the preference finds the new
    // choice.
    SetCurrentLanguage(*language);
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER));
}

// Only the key's presence counts, and the first call creates it, so later calls answer false for
// as long as the key is kept.
bool LanguageDataModule::IsFirstLogin() {
    if (PlayerPrefences::HasKey("l_idlc")) return false;
    PlayerPrefences::SetInt("l_idlc", 1);
    PlayerPrefences::Save();
    return true;
}

void LanguageDataModule::SetCurrentLanguage(LanguageType language) {
    PlayerPrefences::SetInt("Chosen Language", static_cast<int>(language));
}

}  // namespace game
