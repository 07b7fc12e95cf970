/*
 * Finds a text by its English wording and returns it in the chosen language. The persisted index
 * held by LanguageIndex selects the language for lookups, for the current language's name and for
 * stepping to the next one. GetTerm, GetLine and GetNumber each pass their own list to
 * GetTranslated, which picks the entry; Translatable::Get then picks the text within it. Setting
 * the index checks no range, so the readers deal with values outside it.
 */
#include "config/Localizer.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "framework/Debuger.h"
#include "framework/Utf8Case.h"
#include "numeric/EnumUtils.h"
#include "persistence/Persistant.h"

namespace game {

namespace {
Persistant::Int& LanguageIndex() {
    static Persistant::Int index("Chosen Language", "Chosen Language (index)", 0);
    return index;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast is needed because tolower is undefined for negative values other than EOF. Folding
    // goes byte by byte, so multi-byte UTF-8 letters are not handled as letters.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

const std::vector<std::string>& LanguageNames() {
    static const std::vector<std::string> names = {"English",    "Español",  "简体中文", "繁體中文",
                                                   "日本語",     "Français", "Deutsche", "Italiano",
                                                   "Nederlands", "русский",  "ﺔﻴﺑﺮﻌﻟﺍ",  "한국어"};
    return names;
}
}  // namespace

const std::string& Localizer::Translatable::Get() const {
    const int index = LanguageIndex().Get();
    // With 3 texts, index 5 or -1 falls through to English, and GetTranslated still reports the
    // entry as translated.
    if (index >= 0 && index < static_cast<int>(translations.size())) return translations[index];
    return GetDefault();
}

std::string Localizer::GetTranslated(std::string_view english, const std::vector<Translatable>& entries,
                                     bool& couldTranslate) {
    // Comes before the empty check, so at index 0 an empty text counts as translated and logs
    // nothing.
    if (LanguageIndex().Get() == 0) {
        couldTranslate = true;
        return std::string(english);
    }
    if (english.empty()) {
        Debuger::LogError("Localizer: ERROR: Parsed NULL string for Localizer.Get() - unable to translate");
        couldTranslate = false;
        return {};
    }
    // The exact pass covers the whole list first, so an entry differing only in case cannot win
    // over an exact match further down.
    for (const auto& entry : entries)
        if (entry.GetInEnglish() == english) {
            couldTranslate = true;
            return entry.Get();
        }
    const std::string lower = Lower(english);
    for (const auto& entry : entries)
        if (Lower(entry.GetInEnglish()) == lower) {
            couldTranslate = true;
            return entry.Get();
        }
    const std::string text(english);
    Debuger::LogWarning("Localizer: Warning: Was not able to find the english Translatable: '" + text +
                        "' in Localizer's stored Translatables. Please add '" + text +
                        "' to Localizer.Translatables");
    couldTranslate = false;
    return text;
}

std::string Localizer::GetTerm(std::string_view englishTerm) {
    bool couldTranslate = false;
    return GetTranslated(englishTerm, terms(), couldTranslate);
}
std::string Localizer::GetLine(std::string_view englishLine) {
    bool couldTranslate = false;
    return GetTranslated(englishLine, lines(), couldTranslate);
}
std::string Localizer::GetNumber(int number) {
    bool couldTranslate = false;
    // The number is looked up by its decimal digits; one without an entry comes back as those
    // digits.
    return GetTranslated(std::to_string(number), numbers(), couldTranslate);
}
std::string Localizer::GetTermCapitalized(std::string_view englishTerm) {
    return Utf8Case::ToUpperInvariant(GetTerm(englishTerm));
}
std::string Localizer::GetLineCapitalized(std::string_view englishLine) {
    return Utf8Case::ToUpperInvariant(GetLine(englishLine));
}

std::string Localizer::GetCurrentLanguage() {
    for (const auto& member : EnumTraits<Language>::Members)
        if (member.value == GetCurrentLanguageEnum()) return std::string(member.name);
    // Reached when the index matches no member: 99 gives "99".
    return std::to_string(LanguageIndex().Get());
}
std::string Localizer::GetCurrentLanguageCapitalized() {
    return Utf8Case::ToUpperInvariant(GetCurrentLanguage());
}
Localizer::Language Localizer::GetCurrentLanguageEnum() {
    return static_cast<Language>(LanguageIndex().Get());
}

const std::vector<std::string>& Localizer::GetLanguages() {
    return LanguageNames();
}
std::vector<std::string> Localizer::GetLanguagesCapitalized() {
    std::vector<std::string> out;
    for (const auto& name : LanguageNames()) out.push_back(Utf8Case::ToUpperInvariant(name));
    return out;
}

void Localizer::SetLanguageTo(int language) {
    LanguageIndex().Set(language);
}

void Localizer::NextLanguage() {
    const int next = LanguageIndex().Get() + 1;
    // If the highest value is 11, 10 steps to 11 and 11 wraps to 0.
    SetLanguageTo(next > EnumUtils::MaxEnumAsInt<Language>() ? 0 : next);
}

std::string Localizer::GetJaneByLanguage(Language language) {
    // Indexed by the enum's value, so the order must follow Language, and the 12 below must follow
    // the array's length.
    static constexpr const char* codes[] = {"en", "es", "zh_cn", "zh_tw", "ja", "fr",
                                            "de", "it", "nl",    "ru",    "ar", "ko"};
    const int index = static_cast<int>(language);
    return index >= 0 && index < 12 ? codes[index] : "en";
}

void Localizer::ResetForTests() {
    // LanguageIndex returns a reference, so this replaces the static itself; the key and default
    // must repeat those given there.
    LanguageIndex() = Persistant::Int("Chosen Language", "Chosen Language (index)", 0);
}

}  // namespace game
