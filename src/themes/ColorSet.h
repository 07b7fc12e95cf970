/*
 * Holds a theme's palette as shared colour objects, shared five-colour ramps and plain numbers.
 * The constructor takes the base channels and works out the derived colours once; after that the
 * getters hand out the stored pointers and numbers with no further calculation. A setter replaces
 * a single member and recomputes nothing, so values derived from or shared with that member keep
 * their earlier state.
 */
#pragma once
// The colours of one theme: the ball, the pickups, the obstacles'
// highlights, the fog and its distances, the camera's clear colour, the
// score, the menu overlay and world cards, and the colour ramps of the
// explosion particles. Only the constructor fills a set; nothing changes one
// afterwards (the setters exist for the form of the type, and nothing calls
// them).
//
// Every getter returns the set's own object, never a copy. Two sharings
// inside one set are part of the type: Camera is the very object
// BackgroundFog is, and EnergyColors and EnergyParticles are one ramp. No
// object is shared between two sets.

#include <array>
#include <memory>

#include "engine/core/Vector.h"
#include "numeric/SmartColor.h"

namespace game {

// The implicit copy of a set copies the pointers, so a copied set would share its colours and
// ramps with the source. Keeping sets independent means building each one through the constructor.
class ColorSet {
public:
    // Five colours of an explosion's colour animation, as values.
    using ColorRamp = std::array<engine::Color, 5>;
    using ColorRef = std::shared_ptr<SmartColor>;
    using RampRef = std::shared_ptr<ColorRamp>;

    // Channels are 0..255; the alpha and the floats are taken as they come.
    ColorSet(int primaryR, int primaryG, int primaryB, int secondaryR, int secondaryG, int secondaryB,
             int guiLightR, int guiLightG, int guiLightB, int guiLightAltR, int guiLightAltG,
             int guiLightAltB, int guiMidR, int guiMidG, int guiMidB, int guiMidAltR, int guiMidAltG,
             int guiMidAltB, int guiDarkR, int guiDarkG, int guiDarkB, int guiButtonTextR, int guiButtonTextG,
             int guiButtonTextB, int guiRevealR, int guiRevealG, int guiRevealB, int guiOverlayR,
             int guiOverlayG, int guiOverlayB, float guiOverlayAlpha, int energyHighR, int energyHighG,
             int energyHighB, int energyR, int energyG, int energyB, int energyLowR, int energyLowG,
             int energyLowB, int pickupDiffR, int pickupDiffG, int pickupDiffB, int pickupReflR,
             int pickupReflG, int pickupReflB, int pickupParticles0R, int pickupParticles0G,
             int pickupParticles0B, int pickupParticles1R, int pickupParticles1G, int pickupParticles1B,
             int pickupParticles2R, int pickupParticles2G, int pickupParticles2B, int pickupParticles3R,
             int pickupParticles3G, int pickupParticles3B, int pickupParticles4R, int pickupParticles4G,
             int pickupParticles4B, int ballDiffR, int ballDiffG, int ballDiffB, int ballSpecR, int ballSpecG,
             int ballSpecB, int ballSpecAmbiR, int ballSpecAmbiG, int ballSpecAmbiB, int backgroundFogR,
             int backgroundFogG, int backgroundFogB, int foregroundFogR, int foregroundFogG,
             int foregroundFogB, int enemySpecR, int enemySpecG, int enemySpecB, float enemySpecular,
             float enemyGloss, int fogStart, int fogEnd);

    // The getters return a const reference to the stored pointer. The caller cannot make the set
    // point elsewhere through it, but can still change the SmartColor behind it, and everyone
    // holding that colour would see the change. The reference is valid only as long as the set; a
    // copied pointer keeps the colour alive beyond it.
    const ColorRef& Primary() const { return m_primary; }
    const ColorRef& Secondary() const { return m_secondary; }
    const ColorRef& GuiLight() const { return m_guiLight; }
    const ColorRef& GuiLightAlt() const { return m_guiLightAlt; }
    const ColorRef& GuiMid() const { return m_guiMid; }
    const ColorRef& GuiMidAlt() const { return m_guiMidAlt; }
    const ColorRef& GuiDark() const { return m_guiDark; }
    const ColorRef& GuiButtonText() const { return m_guiButtonText; }
    const ColorRef& GuiReveal() const { return m_guiReveal; }
    const ColorRef& GuiOverlay() const { return m_guiOverlay; }
    // Kept apart from the overlay colour, so a caller wanting the translucent overlay has to
    // combine the two.
    float GuiOverlayAlpha() const { return m_guiOverlayAlpha; }
    const ColorRef& BallDiff() const { return m_ballDiff; }
    const ColorRef& BallSpec() const { return m_ballSpec; }
    const ColorRef& BallSpecAmbi() const { return m_ballSpecAmbi; }
    const ColorRef& EnemySpec() const { return m_enemySpec; }
    float EnemySpecAmnt() const { return m_enemySpecAmnt; }
    float EnemyGloss() const { return m_enemyGloss; }
    const ColorRef& PickupDiff() const { return m_pickupDiff; }
    // Equal in value to BallSpec when the set is built, but a separate object.
    const ColorRef& PickupSpec() const { return m_pickupSpec; }
    const ColorRef& PickupRefl() const { return m_pickupRefl; }
    const ColorRef& BackgroundFog() const { return m_backgroundFog; }
    const ColorRef& ForegroundFog() const { return m_foregroundFog; }
    // Changing the colour behind this pointer also changes BackgroundFog, as both refer to the
    // same object.
    const ColorRef& Camera() const { return m_camera; }
    // Derived from the foreground fog by blending towards white by
    // MaterialManager::ScoreBrightness.
    const ColorRef& Score() const { return m_score; }
    int FogStart() const { return m_fogStart; }
    int FogEnd() const { return m_fogEnd; }
    const ColorRef& EnergyHigh() const { return m_energyHigh; }
    // Blended from Energy and EnergyHigh during construction; it does not follow later changes to
    // either.
    const ColorRef& EnergyMidHigh() const { return m_energyMidHigh; }
    const ColorRef& Energy() const { return m_energy; }
    const ColorRef& EnergyMidLow() const { return m_energyMidLow; }
    const ColorRef& EnergyLow() const { return m_energyLow; }
    // Entries run from high to low energy with alphas 0, 1, 0.6666, 0.3333 and 0. They are copies,
    // so editing an entry leaves the energy colours alone, but it does show through
    // EnergyParticles.
    const RampRef& EnergyColors() const { return m_energyColors; }
    const RampRef& EnergyParticles() const { return m_energyParticles; }
    // A ramp of its own, not tied to the pickup colours: its five colours come straight from the
    // constructor's arguments.
    const RampRef& PickupParticles() const { return m_pickupParticles; }

    // The setters take the pointer by value and move it in, so the set then shares the caller's
    // object instead of copying the colour. A null pointer is stored as given.
    void SetPrimary(ColorRef value) { m_primary = std::move(value); }
    void SetSecondary(ColorRef value) { m_secondary = std::move(value); }
    void SetGuiLight(ColorRef value) { m_guiLight = std::move(value); }
    void SetGuiLightAlt(ColorRef value) { m_guiLightAlt = std::move(value); }
    void SetGuiMid(ColorRef value) { m_guiMid = std::move(value); }
    void SetGuiMidAlt(ColorRef value) { m_guiMidAlt = std::move(value); }
    void SetGuiDark(ColorRef value) { m_guiDark = std::move(value); }
    void SetGuiButtonText(ColorRef value) { m_guiButtonText = std::move(value); }
    void SetGuiReveal(ColorRef value) { m_guiReveal = std::move(value); }
    void SetGuiOverlay(ColorRef value) { m_guiOverlay = std::move(value); }
    void SetGuiOverlayAlpha(float value) { m_guiOverlayAlpha = value; }
    void SetBallDiff(ColorRef value) { m_ballDiff = std::move(value); }
    void SetBallSpec(ColorRef value) { m_ballSpec = std::move(value); }
    void SetBallSpecAmbi(ColorRef value) { m_ballSpecAmbi = std::move(value); }
    void SetEnemySpec(ColorRef value) { m_enemySpec = std::move(value); }
    void SetEnemySpecAmnt(float value) { m_enemySpecAmnt = value; }
    void SetEnemyGloss(float value) { m_enemyGloss = value; }
    void SetPickupDiff(ColorRef value) { m_pickupDiff = std::move(value); }
    void SetPickupSpec(ColorRef value) { m_pickupSpec = std::move(value); }
    void SetPickupRefl(ColorRef value) { m_pickupRefl = std::move(value); }
    // Replaces only this pointer: Camera keeps the previous fog object, so the two stop being
    // shared unless SetCamera is given the same one.
    void SetBackgroundFog(ColorRef value) { m_backgroundFog = std::move(value); }
    // The score colour was blended from the earlier foreground fog and stays as it was.
    void SetForegroundFog(ColorRef value) { m_foregroundFog = std::move(value); }
    void SetCamera(ColorRef value) { m_camera = std::move(value); }
    void SetScore(ColorRef value) { m_score = std::move(value); }
    void SetFogStart(int value) { m_fogStart = value; }
    void SetFogEnd(int value) { m_fogEnd = value; }
    // Neither the middle energy colours nor the ramp entries are worked out again; a new high
    // colour needs matching calls to SetEnergyMidHigh and the ramp setters.
    void SetEnergyHigh(ColorRef value) { m_energyHigh = std::move(value); }
    void SetEnergyMidHigh(ColorRef value) { m_energyMidHigh = std::move(value); }
    void SetEnergy(ColorRef value) { m_energy = std::move(value); }
    void SetEnergyMidLow(ColorRef value) { m_energyMidLow = std::move(value); }
    void SetEnergyLow(ColorRef value) { m_energyLow = std::move(value); }
    // EnergyParticles goes on holding the previous ramp, so both setters need the same pointer to
    // keep one shared ramp.
    void SetEnergyColors(RampRef value) { m_energyColors = std::move(value); }
    void SetEnergyParticles(RampRef value) { m_energyParticles = std::move(value); }
    void SetPickupParticles(RampRef value) { m_pickupParticles = std::move(value); }

private:
    // The pointers have no initial value here and are null until the constructor body assigns
    // them, so code there must not read one before its assignment.
    ColorRef m_primary, m_secondary, m_guiLight, m_guiLightAlt, m_guiMid, m_guiMidAlt, m_guiDark,
        m_guiButtonText, m_guiReveal, m_guiOverlay;
    float m_guiOverlayAlpha = 0;
    ColorRef m_ballDiff, m_ballSpec, m_ballSpecAmbi, m_enemySpec;
    float m_enemySpecAmnt = 0, m_enemyGloss = 0;
    // m_camera shares m_backgroundFog's object, while m_pickupSpec and m_score own new ones.
    ColorRef m_pickupDiff, m_pickupSpec, m_pickupRefl, m_backgroundFog, m_foregroundFog, m_camera, m_score;
    int m_fogStart = 0, m_fogEnd = 0;
    ColorRef m_energyHigh, m_energyMidHigh, m_energy, m_energyMidLow, m_energyLow;
    // Three pointers but two ramps, since the first two refer to the same array.
    RampRef m_energyColors, m_energyParticles, m_pickupParticles;
};

}  // namespace game
