/*
 * Checks upper-casing of UTF-8 text across scripts: letters without case pass through, "ß" stays
 * one letter instead of becoming "SS", and a lone lead byte is kept unchanged.
 */
#include <gtest/gtest.h>

#include "framework/Utf8Case.h"

using game::Utf8Case::ToUpperInvariant;

TEST(Utf8CaseTest, UpperCasesLettersOfEveryScriptThatHasThem) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"Paused", "PAUSED"}, {"mise à jour", "MISE À JOUR"},
                 {"пауза", "ПАУЗА"},   {"ёж", "ЁЖ"},
                 {"暂停", "暂停"},     {"ﻒﻗﻮﺗ", "ﻒﻗﻮﺗ"},
                 {"łódź", "ŁÓDŹ"},     {"ß", "ß"},
                 {"ω", "Ω"},           {"\xC3", "\xC3"}};
    for (auto c : cases) EXPECT_EQ(ToUpperInvariant(c.in), c.out) << c.in;
}
