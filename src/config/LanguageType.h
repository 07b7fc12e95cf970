#pragma once
// The interface languages: the payload of the language event and the stored
// language choice.

#include "numeric/EnumTraits.h"

namespace game {

enum class LanguageType {
    Normal = -1,
    English = 0,
    Spanish = 1,
    ChineseSimplified = 2,
    ChineseTraditional = 3,
    Japanese = 4,
    French = 5,
    German = 6,
    Italian = 7,
    Dutch = 8,
    Russian = 9,
    Arabic = 10,
    Korean = 11,
};

template <>
struct EnumTraits<LanguageType> {
    static constexpr std::string_view Name = "LanguageType";
    static constexpr EnumMember<LanguageType> Members[] = {
        {LanguageType::Normal, "Normal"},
        {LanguageType::English, "English"},
        {LanguageType::Spanish, "Spanish"},
        {LanguageType::ChineseSimplified, "ChineseSimplified"},
        {LanguageType::ChineseTraditional, "ChineseTraditional"},
        {LanguageType::Japanese, "Japanese"},
        {LanguageType::French, "French"},
        {LanguageType::German, "German"},
        {LanguageType::Italian, "Italian"},
        {LanguageType::Dutch, "Dutch"},
        {LanguageType::Russian, "Russian"},
        {LanguageType::Arabic, "Arabic"},
        {LanguageType::Korean, "Korean"},
    };
};

std::string_view ToString(LanguageType type);

}  // namespace game
