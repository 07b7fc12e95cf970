/*
 * Checks the table of 116 colour sets from several sides. Five sets are compared value by value
 * with kBinding, while the other table tests loop over indices and check rules: which members are
 * derived, which objects are shared, and which fog distances and overlay alphas belong to which
 * range. The last test builds sets of its own through WithForegroundFog, to follow the score and
 * ramp arithmetic with known input. The table is only read, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "themes/ColorSet.h"
#include "themes/MaterialManager.h"

namespace {

using game::ColorSet;
using game::MaterialManager;

// Channels from 0 to 255. ExpectRgb turns them into the 0 to 1 floats that the sets hold.
struct Rgb {
    int r, g, b;
};

// Divides by 255.0f because an integer division would turn every channel below 255 into 0: 249
// becomes about 0.976. Alpha must be 1, so this suits opaque colours only.
void ExpectRgb(const ColorSet::ColorRef& color, Rgb expected, const std::string& what) {
    EXPECT_FLOAT_EQ(color->color.r, expected.r / 255.0f) << what;
    EXPECT_FLOAT_EQ(color->color.g, expected.g / 255.0f) << what;
    EXPECT_FLOAT_EQ(color->color.b, expected.b / 255.0f) << what;
    EXPECT_FLOAT_EQ(color->color.a, 1.0f) << what;
}

// Gives a reference to the table's own set and not a copy, which lets the tests below compare
// colour objects by address. Valid indices are 0 to 115.
const ColorSet& Set(int index) {
    return *MaterialManager::colorSets()[static_cast<size_t>(index)];
}

// The five sets whose every value the game's look is built around.
struct Binding {
    // Position in the table, counted from 0.
    int index;
    // The rows of kBinding are filled by position, so the order of the fields here is the order of
    // the braces there. Moving or adding a field means doing the same in all five rows, and two
    // swapped colours would still compile.
    Rgb primary, secondary, guiLight, guiLightAlt, guiMid, guiMidAlt, guiDark, guiButtonText, guiReveal,
        guiOverlay;
    // Kept apart from guiOverlay, whose own alpha is expected to be 1 like that of the other
    // colours.
    float guiOverlayAlpha;
    Rgb energyHigh, energy, energyLow, pickupDiff, pickupRefl, ballDiff, ballSpec, ballSpecAmbi,
        backgroundFog, foregroundFog, enemySpec;
    float enemySpecular, enemyGloss;
    int fogStart, fogEnd;
};

// The rows include index 0 and index 115, the two ends of the table.
const Binding kBinding[] = {
    {0,
     {249, 183, 79},
     {250, 129, 48},
     {248, 183, 79},
     {248, 183, 79},
     {117, 207, 220},
     {117, 207, 220},
     {0, 124, 128},
     {206, 173, 79},
     {202, 253, 255},
     {0, 0, 0},
     0.25f,
     {255, 255, 255},
     {90, 255, 255},
     {55, 200, 255},
     {255, 47, 4},
     {255, 47, 4},
     {139, 30, 0},
     {255, 255, 255},
     {107, 65, 65},
     {18, 217, 224},
     {231, 124, 114},
     {255, 255, 255},
     0.3f,
     0.1f,
     5,
     25},
    {3,
     {105, 181, 255},
     {255, 124, 230},
     {202, 248, 253},
     {202, 248, 253},
     {173, 238, 254},
     {75, 124, 174},
     {75, 124, 174},
     {117, 120, 142},
     {202, 253, 255},
     {34, 97, 152},
     0.5f,
     {255, 255, 255},
     {255, 156, 255},
     {85, 50, 198},
     {20, 36, 51},
     {0, 81, 165},
     {0, 0, 0},
     {255, 255, 255},
     {100, 100, 100},
     {255, 255, 255},
     {225, 225, 225},
     {255, 255, 255},
     1.5f,
     1.0f,
     5,
     45},
    {17,
     {105, 181, 255},
     {255, 124, 230},
     {50, 50, 50},
     {248, 252, 255},
     {255, 255, 255},
     {66, 116, 175},
     {117, 163, 215},
     {117, 163, 215},
     {255, 255, 255},
     {36, 165, 202},
     0.25f,
     {255, 255, 255},
     {255, 156, 255},
     {85, 50, 198},
     {255, 98, 9},
     {255, 83, 19},
     {238, 108, 0},
     {229, 229, 229},
     {98, 63, 45},
     {255, 255, 255},
     {0, 213, 255},
     {200, 245, 255},
     1.0f,
     2.0f,
     5,
     45},
    {73,
     {105, 181, 255},
     {255, 124, 230},
     {50, 50, 50},
     {148, 35, 35},
     {255, 255, 255},
     {248, 145, 25},
     {52, 36, 104},
     {117, 163, 215},
     {255, 255, 255},
     {0, 0, 0},
     0.45f,
     {255, 255, 255},
     {255, 156, 255},
     {85, 50, 198},
     {20, 185, 20},
     {255, 230, 100},
     {230, 30, 210},
     {255, 250, 165},
     {0, 27, 53},
     {36, 51, 65},
     {150, 0, 0},
     {200, 245, 255},
     1.0f,
     2.0f,
     5,
     40},
    {115,
     {105, 181, 255},
     {255, 124, 230},
     {50, 50, 50},
     {245, 129, 75},
     {255, 255, 255},
     {255, 185, 80},
     {30, 34, 46},
     {117, 163, 215},
     {255, 255, 255},
     {0, 0, 0},
     0.35f,
     {255, 255, 255},
     {255, 156, 255},
     {85, 50, 198},
     {6, 228, 175},
     {255, 179, 75},
     {226, 92, 255},
     {241, 255, 0},
     {25, 0, 7},
     {30, 50, 110},
     {255, 140, 220},
     {200, 245, 255},
     1.0f,
     2.0f,
     5,
     40},
};

TEST(ColorSetTable, HoldsOneSetPerThemeWithTheBindingSetsAsDesigned) {
    // An ASSERT and not an EXPECT: the last row reads index 115, which a shorter table would not
    // have.
    ASSERT_EQ(MaterialManager::colorSets().size(), 116u);
    for (const Binding& b : kBinding) {
        const ColorSet& s = Set(b.index);
        // Goes into each message, so a failure names both the set and the member.
        const std::string at = "set " + std::to_string(b.index) + " ";
        ExpectRgb(s.Primary(), b.primary, at + "Primary");
        ExpectRgb(s.Secondary(), b.secondary, at + "Secondary");
        ExpectRgb(s.GuiLight(), b.guiLight, at + "GuiLight");
        ExpectRgb(s.GuiLightAlt(), b.guiLightAlt, at + "GuiLightAlt");
        ExpectRgb(s.GuiMid(), b.guiMid, at + "GuiMid");
        ExpectRgb(s.GuiMidAlt(), b.guiMidAlt, at + "GuiMidAlt");
        ExpectRgb(s.GuiDark(), b.guiDark, at + "GuiDark");
        ExpectRgb(s.GuiButtonText(), b.guiButtonText, at + "GuiButtonText");
        ExpectRgb(s.GuiReveal(), b.guiReveal, at + "GuiReveal");
        ExpectRgb(s.GuiOverlay(), b.guiOverlay, at + "GuiOverlay");
        EXPECT_FLOAT_EQ(s.GuiOverlayAlpha(), b.guiOverlayAlpha) << at;
        ExpectRgb(s.EnergyHigh(), b.energyHigh, at + "EnergyHigh");
        ExpectRgb(s.Energy(), b.energy, at + "Energy");
        ExpectRgb(s.EnergyLow(), b.energyLow, at + "EnergyLow");
        ExpectRgb(s.PickupDiff(), b.pickupDiff, at + "PickupDiff");
        ExpectRgb(s.PickupRefl(), b.pickupRefl, at + "PickupRefl");
        ExpectRgb(s.BallDiff(), b.ballDiff, at + "BallDiff");
        ExpectRgb(s.BallSpec(), b.ballSpec, at + "BallSpec");
        ExpectRgb(s.BallSpecAmbi(), b.ballSpecAmbi, at + "BallSpecAmbi");
        ExpectRgb(s.BackgroundFog(), b.backgroundFog, at + "BackgroundFog");
        ExpectRgb(s.ForegroundFog(), b.foregroundFog, at + "ForegroundFog");
        ExpectRgb(s.EnemySpec(), b.enemySpec, at + "EnemySpec");
        EXPECT_FLOAT_EQ(s.EnemySpecAmnt(), b.enemySpecular) << at;
        EXPECT_FLOAT_EQ(s.EnemyGloss(), b.enemyGloss) << at;
        EXPECT_EQ(s.FogStart(), b.fogStart) << at;
        EXPECT_EQ(s.FogEnd(), b.fogEnd) << at;
        // These five colours are the same for all the rows, so they stand here and not in Binding.
        // The loop compares their green: 255, 128, 0, 64, 0.
        const std::array<Rgb, 5> particles{
            {{255, 255, 255}, {255, 128, 0}, {255, 0, 128}, {255, 64, 64}, {255, 0, 0}}};
        for (size_t i = 0; i < particles.size(); ++i)
            EXPECT_FLOAT_EQ((*s.PickupParticles())[i].g, particles[i].g / 255.0f) << at << "particle " << i;
    }
}

// The members every set derives, and the sharings inside one set.
TEST(ColorSetTable, EverySetDerivesItsMembersAndSharesOnlyWithinItself) {
    // Addresses met in earlier sets. It lives outside the loop because the sharing it looks for is
    // between sets.
    std::set<const void*> seen;
    for (int i = 0; i < 116; ++i) {
        const ColorSet& s = Set(i);
        const std::string at = "set " + std::to_string(i);
        // One object under two names: whoever changes the camera colour of a set changes its
        // background fog as well.
        EXPECT_EQ(s.Camera().get(), s.BackgroundFog().get()) << at;
        EXPECT_EQ(s.EnergyColors().get(), s.EnergyParticles().get()) << at;
        // The opposite case: the two specular colours are equal in value but are separate objects.
        EXPECT_NE(s.PickupSpec().get(), s.BallSpec().get()) << at;
        EXPECT_EQ(s.PickupSpec()->color, s.BallSpec()->color) << at;

        const engine::Color fog = s.ForegroundFog()->color;
        // The score colour goes 65 % of the way from the foreground fog to white. In set 0 the
        // fog's red is 231/255, about 0.906, and 0.906 + 0.094 * 0.65 gives about 0.967.
        EXPECT_FLOAT_EQ(s.Score()->color.r, fog.r + (1 - fog.r) * 0.65f) << at;
        EXPECT_FLOAT_EQ(s.Score()->color.a, 1) << at;

        const ColorSet::ColorRamp& energy = *s.EnergyColors();
        // From the highest energy to the lowest, the order in which the ramp stores them.
        const std::array<ColorSet::ColorRef, 5> ramp{s.EnergyHigh(), s.EnergyMidHigh(), s.Energy(),
                                                     s.EnergyMidLow(), s.EnergyLow()};
        // The ramp fades out at both ends and is strongest at its second entry. These alphas
        // belong to the ramp's copies alone; the colours they come from stay at 1, which the loop
        // checks side by side.
        const std::array<float, 5> alphas{0, 1, 0.6666f, 0.3333f, 0};
        for (size_t k = 0; k < 5; ++k) {
            EXPECT_EQ(energy[k].r, ramp[k]->color.r) << at;
            EXPECT_FLOAT_EQ(energy[k].a, alphas[k]) << at;
            EXPECT_FLOAT_EQ(ramp[k]->color.a, 1) << at << " keeps its own colours opaque";
        }
        // Half way between the two neighbours: in set 3 the greens 156 and 255 give 205.5, about
        // 0.806 after the division by 255.
        EXPECT_FLOAT_EQ(s.EnergyMidHigh()->color.g, (s.Energy()->color.g + s.EnergyHigh()->color.g) / 2)
            << at;
        const ColorSet::ColorRamp& pickup = *s.PickupParticles();
        EXPECT_EQ(pickup[0].a, 0.0f);
        EXPECT_FLOAT_EQ(pickup[2].a, 128 / 255.0f);
        EXPECT_EQ(pickup[4].a, 0.0f);

        // The casts give the three different pointer types one common type for the list. Camera
        // and EnergyParticles need no entry, being the same objects as BackgroundFog and
        // EnergyColors.
        for (const void* object :
             {static_cast<const void*>(s.Primary().get()), static_cast<const void*>(s.BackgroundFog().get()),
              static_cast<const void*>(s.EnergyColors().get())})
            EXPECT_TRUE(seen.insert(object).second) << at << " shares an object with another set";
    }
}

TEST(ColorSetTable, DistancesAndOverlayAlphasFollowTheThemeRanges) {
    // Both ends of a range count, so a single set is written with its number twice, as {9, 9}.
    auto in = [](int i, std::initializer_list<std::pair<int, int>> ranges) {
        for (auto [first, last] : ranges)
            if (i >= first && i <= last) return true;
        return false;
    };
    for (int i = 0; i < 116; ++i) {
        const ColorSet& s = Set(i);
        // Each value starts from a default and later lines override earlier ones, so their order
        // matters. Set 3 keeps the start at 5, gets 45 as its end, and has its alpha go from 0.25
        // to 0.5.
        int start = 5;
        if (in(i, {{4, 8}, {10, 10}, {12, 13}, {16, 16}, {18, 27}})) start = 10;
        if (in(i, {{9, 9}, {11, 11}})) start = 15;
        if (in(i, {{14, 15}})) start = 20;
        // The ranges below cover sets 0 to 72 without a gap, so 40 remains for 73 to 115.
        int end = 40;
        if (in(i, {{3, 3}, {17, 17}, {28, 72}})) end = 45;
        if (in(i, {{0, 2}, {4, 11}, {14, 16}, {18, 27}})) end = 25;
        if (in(i, {{12, 13}})) end = 30;
        // The broad split comes first and the exceptions after it. Set 63 lies in the lower range
        // but ends at 0.35, the value of the upper one.
        float alpha = in(i, {{0, 66}}) ? 0.25f : 0.35f;
        if (i == 1) alpha = 0.65f;
        if (in(i, {{3, 3}, {53, 53}, {79, 79}})) alpha = 0.5f;
        if (in(i, {{34, 34}, {73, 73}})) alpha = 0.45f;
        if (in(i, {{14, 16}, {26, 26}})) alpha = 0.3f;
        if (in(i, {{21, 21}, {23, 24}})) alpha = 0.4f;
        if (i == 29) alpha = 0.54f;
        if (i == 63) alpha = 0.35f;
        EXPECT_EQ(s.FogStart(), start) << "set " << i;
        EXPECT_EQ(s.FogEnd(), end) << "set " << i;
        EXPECT_FLOAT_EQ(s.GuiOverlayAlpha(), alpha) << "set " << i;
    }
}

TEST(ColorSetTable, PairedThemesHoldEqualValuesInTheirOwnObjects) {
    // The numbers are table indices. Only the first pair spells out its type, and the others take
    // it from there.
    for (auto [a, b] : {std::pair{4, 20}, {5, 10}, {12, 13}, {18, 19}}) {
        const ColorSet& x = Set(a);
        const ColorSet& y = Set(b);
        const std::string at = std::to_string(a) + " and " + std::to_string(b);
        // Pointers to member functions, called on both sets in turn. A member can join this list
        // only if it has the same signature.
        for (auto member : {&ColorSet::Primary, &ColorSet::GuiLightAlt, &ColorSet::GuiOverlay,
                            &ColorSet::BallDiff, &ColorSet::BackgroundFog, &ColorSet::ForegroundFog,
                            &ColorSet::PickupDiff, &ColorSet::EnemySpec, &ColorSet::EnergyHigh}) {
            // Equal colours in different objects, so a change to one theme of the pair cannot
            // reach the other.
            EXPECT_EQ(((x.*member)())->color, ((y.*member)())->color) << at;
            EXPECT_NE(((x.*member)()).get(), ((y.*member)()).get()) << at;
        }
        // The stars matter: they compare the colours in the two ramps and not the addresses.
        EXPECT_EQ(*x.PickupParticles(), *y.PickupParticles()) << at;
        EXPECT_EQ(x.EnemyGloss(), y.EnemyGloss()) << at;
        EXPECT_EQ(x.FogEnd(), y.FogEnd()) << at;
    }
}

// Builds a set that is black apart from the energy values and the given fog. The constructor takes
// bare numbers by position, so r, g and b must stay exactly where they are; one place off, they
// would colour another member.
ColorSet WithForegroundFog(int r, int g, int b) {
    return ColorSet(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                    0.5f, 255, 255, 255, 128, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, r, g, b, 0, 0, 0, 1.0f, 2.0f, 5, 40);
}

// Works through both ends of the formula: black gives 0 + 1 * 0.65 = 0.65, and white has no
// distance left to go and stays 1.
TEST(ColorSet, ScoreIsTheFogBrightenedTowardWhite) {
    const ColorSet black = WithForegroundFog(0, 0, 0);
    EXPECT_FLOAT_EQ(black.Score()->color.r, 0.65f);
    EXPECT_FLOAT_EQ(black.Score()->color.b, 0.65f);
    EXPECT_EQ(WithForegroundFog(255, 255, 255).Score()->color, engine::Color(1, 1, 1, 1));
    // Channel 128 reads 128/255 and the mid ramp colour lies half way.
    EXPECT_FLOAT_EQ(black.Energy()->color.r, 128 / 255.0f);
    // The high energy colour has a red of 255, so the middle is (0.502 + 1) / 2, about 0.751.
    EXPECT_FLOAT_EQ(black.EnergyMidHigh()->color.r, (128 / 255.0f + 1) / 2);
}

}  // namespace
