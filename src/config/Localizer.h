#pragma once
// A translation table compiled into the program: English terms, lines and
// the numbers 1 to 20, each with its texts in up to eleven other languages,
// looked up by the English text in the language of the stored choice
// "Chosen Language". The index is loaded on first use and then kept, so a
// choice made later applies at the next start.

#include <string>
#include <string_view>
#include <vector>

#include "config/LanguageType.h"
#include "numeric/EnumTraits.h"

namespace game {

class Localizer {
public:
    // The languages of LanguageType without its Normal, in the same order.
    enum class Language { GAME_LANGUAGES(GAME_LANGUAGE_ENUMERATOR) };
    static constexpr Language defaultLanguage = Language::English;

    // Index 0 is the English text, index n the text of language n; an entry
    // may have fewer texts than there are languages.
    struct Translatable {
        std::vector<std::string> translations;
        const std::string& GetInEnglish() const { return translations.front(); }
        const std::string& GetDefault() const { return translations.front(); }
        // The text of the current language, or the English one when missing.
        const std::string& Get() const;
    };

    static std::string GetTerm(std::string_view englishTerm);
    static std::string GetLine(std::string_view englishLine);
    static std::string GetNumber(int number);
    static std::string GetTermCapitalized(std::string_view englishTerm);
    static std::string GetLineCapitalized(std::string_view englishLine);
    // Index 0 returns the text unchanged; otherwise an exact search, then one
    // in lower case; a text not found is logged and returned unchanged.
    static std::string GetTranslated(std::string_view english, const std::vector<Translatable>& entries,
                                     bool& couldTranslate);

    static std::string GetCurrentLanguage();
    static std::string GetCurrentLanguageCapitalized();
    static Language GetCurrentLanguageEnum();
    static const std::vector<std::string>& GetLanguages();
    static std::vector<std::string> GetLanguagesCapitalized();
    static void SetLanguageTo(Language language) { SetLanguageTo(static_cast<int>(language)); }
    static void SetLanguageTo(int language);
    static void NextLanguage();
    static std::string GetJaneByLanguage(Language language);

    static const std::vector<Translatable>& terms();
    static const std::vector<Translatable>& lines();
    static const std::vector<Translatable>& numbers();
    // Forgets the loaded index (tests).
    static void ResetForTests();
};

template <>
struct EnumTraits<Localizer::Language> {
#define GAME_LOCALIZER_LANGUAGE_MEMBER(name, number) {Localizer::Language::name, #name},
    static constexpr std::string_view Name = "Language";
    static constexpr EnumMember<Localizer::Language> Members[] = {
        GAME_LANGUAGES(GAME_LOCALIZER_LANGUAGE_MEMBER)};
#undef GAME_LOCALIZER_LANGUAGE_MEMBER
};

}  // namespace game
