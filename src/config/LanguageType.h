#pragma once
// The interface languages: the payload of the language event and the stored
// language choice.

#include "numeric/EnumTraits.h"

namespace game {

// The twelve interface languages with their fixed numbers, which stored
// choices and table columns use. Both language enums (LanguageType here and
// Localizer::Language) and their names come from this one list.
#define GAME_LANGUAGES(X)    \
    X(English, 0)            \
    X(Spanish, 1)            \
    X(ChineseSimplified, 2)  \
    X(ChineseTraditional, 3) \
    X(Japanese, 4)           \
    X(French, 5)             \
    X(German, 6)             \
    X(Italian, 7)            \
    X(Dutch, 8)              \
    X(Russian, 9)            \
    X(Arabic, 10)            \
    X(Korean, 11)
#define GAME_LANGUAGE_ENUMERATOR(name, number) name = number,

enum class LanguageType { Normal = -1, GAME_LANGUAGES(GAME_LANGUAGE_ENUMERATOR) };

template <>
struct EnumTraits<LanguageType> {
#define GAME_LANGUAGE_TYPE_MEMBER(name, number) {LanguageType::name, #name},
    static constexpr std::string_view Name = "LanguageType";
    static constexpr EnumMember<LanguageType> Members[] = {{LanguageType::Normal, "Normal"},
                                                           GAME_LANGUAGES(GAME_LANGUAGE_TYPE_MEMBER)};
#undef GAME_LANGUAGE_TYPE_MEMBER
};

std::string_view ToString(LanguageType type);

}  // namespace game
