/*
 * Builds a complete theme palette in one constructor call. The given channels first become
 * separate SmartColor objects through Rgb; the score, the middle energy colours and the particle
 * ramps are then derived from them. The order matters, because a derived value reads members that
 * must already be set.
 */
#include "themes/ColorSet.h"

#include "themes/MaterialManager.h"

namespace game {

namespace {
// Each call makes a new object, so two colours with equal channels still do not share one.
std::shared_ptr<SmartColor> Rgb(int r, int g, int b) {
    return std::make_shared<SmartColor>(r, g, b);
}
// The source colour is only read; the result is a new object, so later changes to either do not
// reach the other.
std::shared_ptr<SmartColor> Blend(const SmartColor& from, engine::Color to, float fraction) {
    return std::make_shared<SmartColor>(SmartColor::GetBlended(from.color, to, fraction));
}
}  // namespace

// Nearly all parameters are ints, so two swapped arguments compile without an error. The float
// parameters sit between them and convert silently: a fraction such as 0.8 passed in an int
// position becomes 0. Keep the order equal to the declaration's.
ColorSet::ColorSet(int primaryR, int primaryG, int primaryB, int secondaryR, int secondaryG, int secondaryB,
                   int guiLightR, int guiLightG, int guiLightB, int guiLightAltR, int guiLightAltG,
                   int guiLightAltB, int guiMidR, int guiMidG, int guiMidB, int guiMidAltR, int guiMidAltG,
                   int guiMidAltB, int guiDarkR, int guiDarkG, int guiDarkB, int guiButtonTextR,
                   int guiButtonTextG, int guiButtonTextB, int guiRevealR, int guiRevealG, int guiRevealB,
                   int guiOverlayR, int guiOverlayG, int guiOverlayB, float guiOverlayAlpha, int energyHighR,
                   int energyHighG, int energyHighB, int energyR, int energyG, int energyB, int energyLowR,
                   int energyLowG, int energyLowB, int pickupDiffR, int pickupDiffG, int pickupDiffB,
                   int pickupReflR, int pickupReflG, int pickupReflB, int pickupParticles0R,
                   int pickupParticles0G, int pickupParticles0B, int pickupParticles1R, int pickupParticles1G,
                   int pickupParticles1B, int pickupParticles2R, int pickupParticles2G, int pickupParticles2B,
                   int pickupParticles3R, int pickupParticles3G, int pickupParticles3B, int pickupParticles4R,
                   int pickupParticles4G, int pickupParticles4B, int ballDiffR, int ballDiffG, int ballDiffB,
                   int ballSpecR, int ballSpecG, int ballSpecB, int ballSpecAmbiR, int ballSpecAmbiG,
                   int ballSpecAmbiB, int backgroundFogR, int backgroundFogG, int backgroundFogB,
                   int foregroundFogR, int foregroundFogG, int foregroundFogB, int enemySpecR, int enemySpecG,
                   int enemySpecB, float enemySpecular, float enemyGloss, int fogStart, int fogEnd) {
    m_primary = Rgb(primaryR, primaryG, primaryB);
    m_secondary = Rgb(secondaryR, secondaryG, secondaryB);
    m_guiLight = Rgb(guiLightR, guiLightG, guiLightB);
    m_guiLightAlt = Rgb(guiLightAltR, guiLightAltG, guiLightAltB);
    m_guiMid = Rgb(guiMidR, guiMidG, guiMidB);
    m_guiMidAlt = Rgb(guiMidAltR, guiMidAltG, guiMidAltB);
    m_guiDark = Rgb(guiDarkR, guiDarkG, guiDarkB);
    m_guiButtonText = Rgb(guiButtonTextR, guiButtonTextG, guiButtonTextB);
    m_guiReveal = Rgb(guiRevealR, guiRevealG, guiRevealB);
    m_guiOverlay = Rgb(guiOverlayR, guiOverlayG, guiOverlayB);
    m_energyHigh = Rgb(energyHighR, energyHighG, energyHighB);
    m_energy = Rgb(energyR, energyG, energyB);
    m_energyLow = Rgb(energyLowR, energyLowG, energyLowB);
    m_pickupDiff = Rgb(pickupDiffR, pickupDiffG, pickupDiffB);
    m_pickupRefl = Rgb(pickupReflR, pickupReflG, pickupReflB);
    m_ballDiff = Rgb(ballDiffR, ballDiffG, ballDiffB);
    m_ballSpec = Rgb(ballSpecR, ballSpecG, ballSpecB);
    m_ballSpecAmbi = Rgb(ballSpecAmbiR, ballSpecAmbiG, ballSpecAmbiB);
    m_backgroundFog = Rgb(backgroundFogR, backgroundFogG, backgroundFogB);
    m_foregroundFog = Rgb(foregroundFogR, foregroundFogG, foregroundFogB);
    m_enemySpec = Rgb(enemySpecR, enemySpecG, enemySpecB);

    m_enemySpecAmnt = enemySpecular;
    m_enemyGloss = enemyGloss;
    // This copies the pointer, not the colour, and has to follow the background fog's assignment
    // or the camera colour would be null.
    m_camera = m_backgroundFog;
    m_guiOverlayAlpha = guiOverlayAlpha;
    m_fogStart = fogStart;
    m_fogEnd = fogEnd;

    m_score = Blend(*m_foregroundFog, engine::Color(1, 1, 1, 1), MaterialManager::ScoreBrightness);
    // Unlike the camera colour, this is a new object with the same value as the ball's specular
    // colour, so the two can change apart.
    m_pickupSpec = std::make_shared<SmartColor>(m_ballSpec->color);
    // Both middle colours start from m_energy and use fraction 0.5, one towards the high colour
    // and one towards the low.
    m_energyMidHigh = Blend(*m_energy, m_energyHigh->color, 0.5f);
    m_energyMidLow = Blend(*m_energy, m_energyLow->color, 0.5f);

    // The ramp runs from high to low energy and holds colour values, so the alphas written below
    // do not touch the SmartColor objects they came from.
    m_energyColors =
        std::make_shared<ColorRamp>(ColorRamp{m_energyHigh->color, m_energyMidHigh->color, m_energy->color,
                                              m_energyMidLow->color, m_energyLow->color});
    // Both names point to one ramp, so the alpha loop below shows through either.
    m_energyParticles = m_energyColors;
    // The first entry is transparent, the second opaque, and the rest fade out in steps of about a
    // third, ending at 0. The array size must match the ramp's five entries, since it bounds the
    // loop.
    constexpr std::array<float, 5> energyAlphas{0.0f, 1.0f, 0.6666f, 0.3333f, 0.0f};
    for (size_t i = 0; i < energyAlphas.size(); ++i) (*m_energyColors)[i].a = energyAlphas[i];

    // The outer two colours get alpha 0 and the inner three 128, so this ramp also starts and ends
    // transparent, but with a level middle instead of a steady fade.
    m_pickupParticles = std::make_shared<ColorRamp>(
        ColorRamp{SmartColor(pickupParticles0R, pickupParticles0G, pickupParticles0B, 0).color,
                  SmartColor(pickupParticles1R, pickupParticles1G, pickupParticles1B, 128).color,
                  SmartColor(pickupParticles2R, pickupParticles2G, pickupParticles2B, 128).color,
                  SmartColor(pickupParticles3R, pickupParticles3G, pickupParticles3B, 128).color,
                  SmartColor(pickupParticles4R, pickupParticles4G, pickupParticles4B, 0).color});
}

}  // namespace game
