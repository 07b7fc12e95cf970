#pragma once
// Texts by numeric id: the simplified-Chinese cell of a row of the language
// table, whatever language the player chose (the build's texts are Chinese).
// Reached through Singleton<LanguageManager>.

#include <stdexcept>
#include <string>
#include <string_view>

#include "config/LanguageType.h"

#include "engine/core/Object.h"

namespace ui {
class Label;
}

namespace game {

class LanguageDataModule;

// A text id without a row.
class LanguageTextMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LanguageManager {
public:
    static LanguageDataModule* GetLanguageDataModule();

    // Throws LanguageTextMissing for an id without a row; the message names
    // the language and the id.
    std::string GetInfoByID(int id);
    std::string GetInfoByID(LanguageType languageType, int id);
    // The text of the id, or the fallback when the table has no row for it
    // (the error is logged through the game's gate, after the tag).
    std::string GetInfoByIDOr(int id, std::string_view fallback, std::string_view logTag);
    std::string GetCnInfoByID(int id);
    std::string GetCnInfoByID(LanguageType languageType, int id);
    // The Chinese-column text of the id, or the fallback as GetInfoByIDOr.
    std::string GetCnInfoByIDOr(int id, std::string_view fallback, std::string_view logTag);
    LanguageType GetCurrentLanguage();
    std::string GetLogogram();
    std::string GetLogogram(LanguageType languageType);
    std::string GetLogoPath();
    std::string GetLogoPath(LanguageType languageType);
    // Sets the label's text to the text of the id; a missing label is left
    // alone and nothing is looked up.
    static void SetUILabelText(int languageId, const engine::Ref<ui::Label>& label);
    // On the first login only: the device's language (or simplified Chinese
    // on the TapTap channel), announced on the language event.
    void SetLanguageForFirstLogin();
    // The language chosen for a device language on the first login.
    static LanguageType FirstLoginLanguage(int systemLanguage);
};

}  // namespace game
