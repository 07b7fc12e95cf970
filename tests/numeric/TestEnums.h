/*
 * Supplies sample enums and the EnumTraits specialisations that give each of them a text name and
 * a table of value and name pairs. The enums vary in what a helper could wrongly assume: values
 * that start at 0, run without gaps, equal their table index or have plain capitalised names. The
 * language does not tie an enum to its table, so a new enumerator needs a row added by hand.
 */
#pragma once
// Enums shaped like the game's ones that the enum helpers serve, plus a gapped
// one and one with single-letter and digit names.

#include "numeric/EnumTraits.h"

namespace testenums {

enum class Segment { Start, End, Level };
enum class Stage { Reading, Loading, Configuring, Creating, Spooling, Extending, Grooving };
// Without initialisers the values count up from 0, so Korean is 11 and each table row below sits
// at the index equal to its value.
enum class Language {
    English,
    Spanish,
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    French,
    German,
    Italian,
    Dutch,
    Russian,
    Arabic,
    Korean
};
// The values 3 and 4 lie inside the range but belong to no enumerator, so a check against the
// smallest and largest value is not enough here.
enum class Gapped { Zero = 0, One = 1, Two = 2, Five = 5 };
// A value-initialised NoZero is 0, which matches no enumerator.
enum class NoZero { A = 1, B = 2 };
// Digits in a name are text and not the value: Language11 is 1.
enum class Odd { OK = 0, Language11 = 1, lower = 2, Incline_Start = 3 };
// Powers of two, so a combination such as Red | Blue = 3 has no row of its own in the table.
enum class Flags { None = 0, Red = 1, Blue = 2, Green = 4 };

}  // namespace testenums

// A specialisation has to be declared before the first use that would instantiate the trait for
// its enum, which is why these stand in the same header as the enums.
template <>
struct game::EnumTraits<testenums::Segment> {
    using E = testenums::Segment;
    // The text name is free to differ from the C++ name: Segment is called SegmentType here, and
    // Stage is called LoadingStage below.
    static constexpr std::string_view Name = "SegmentType";
    // Static constexpr members are implicitly inline since C++17, so several test files can
    // include this header without a second definition at link time.
    static constexpr game::EnumMember<E> Members[] = {
        {E::Start, "Start"}, {E::End, "End"}, {E::Level, "Level"}};
};
template <>
struct game::EnumTraits<testenums::Stage> {
    using E = testenums::Stage;
    static constexpr std::string_view Name = "LoadingStage";
    static constexpr game::EnumMember<E> Members[] = {
        {E::Reading, "Reading"},   {E::Loading, "Loading"},   {E::Configuring, "Configuring"},
        {E::Creating, "Creating"}, {E::Spooling, "Spooling"}, {E::Extending, "Extending"},
        {E::Grooving, "Grooving"}};
};
template <>
struct game::EnumTraits<testenums::Language> {
    using E = testenums::Language;
    static constexpr std::string_view Name = "Language";
    static constexpr game::EnumMember<E> Members[] = {{E::English, "English"},
                                                      {E::Spanish, "Spanish"},
                                                      {E::ChineseSimplified, "ChineseSimplified"},
                                                      {E::ChineseTraditional, "ChineseTraditional"},
                                                      {E::Japanese, "Japanese"},
                                                      {E::French, "French"},
                                                      {E::German, "German"},
                                                      {E::Italian, "Italian"},
                                                      {E::Dutch, "Dutch"},
                                                      {E::Russian, "Russian"},
                                                      {E::Arabic, "Arabic"},
                                                      {E::Korean, "Korean"}};
};
template <>
struct game::EnumTraits<testenums::Gapped> {
    using E = testenums::Gapped;
    static constexpr std::string_view Name = "Gapped";
    // Index and value part ways here: Five is at index 3 with value 5, so a lookup has to compare
    // the values and not index by them.
    static constexpr game::EnumMember<E> Members[] = {
        {E::Zero, "Zero"}, {E::One, "One"}, {E::Two, "Two"}, {E::Five, "Five"}};
};
template <>
struct game::EnumTraits<testenums::NoZero> {
    using E = testenums::NoZero;
    static constexpr std::string_view Name = "NoZero";
    // A is at index 0 with value 1, so the index is off by one from the first row on.
    static constexpr game::EnumMember<E> Members[] = {{E::A, "A"}, {E::B, "B"}};
};
template <>
struct game::EnumTraits<testenums::Odd> {
    using E = testenums::Odd;
    static constexpr std::string_view Name = "Odd";
    static constexpr game::EnumMember<E> Members[] = {{E::OK, "OK"},
                                                      {E::Language11, "Language11"},
                                                      {E::lower, "lower"},
                                                      {E::Incline_Start, "Incline_Start"}};
};
template <>
struct game::EnumTraits<testenums::Flags> {
    using E = testenums::Flags;
    static constexpr std::string_view Name = "Flags";
    // Green is at index 3 with value 4.
    static constexpr game::EnumMember<E> Members[] = {
        {E::None, "None"}, {E::Red, "Red"}, {E::Blue, "Blue"}, {E::Green, "Green"}};
};
