// The colour getters of the screens and the explosion particles: one member
// of one colour set, the starting set of a world (its 1-based number), the
// set of the level designer's current theme (which need not be the one on
// screen, in the menu for example) or the starting set of the world after
// the current one. Colours are copies; ramps are the set's own arrays.

#include "level/LevelDesigner.h"
#include "state/GameManagerShared.h"
#include "themes/MaterialManager.h"

namespace game {

namespace {

// World numbers here count from 1 while the theme lookup counts from 0, so world 1 asks for index
// 0 and world 12 for index 11. The result is a reference to the set ColorSetAt hands out, not a
// copy, and each getter below reads one member of it. Nothing here checks the range of WorldNum.
const ColorSet& Starting(int WorldNum) {
    return MaterialManager::ColorSetAt(LevelDesigner::GetStartingThemeIndexFor(WorldNum - 1));
}
// Asks the level designer on each call, so the answer follows a theme change at once. It does not
// read currentColorNum, the target of a recolour, and the two can therefore name different sets.
const ColorSet& Current() {
    return MaterialManager::ColorSetAt(LevelDesigner::CurrentWorldThemeIndex());
}
// GetNextWorldIndex is passed on as it comes, without the subtraction Starting makes, because it
// already is an index. Subtracting one here too would pick the world before the intended one.
const ColorSet& NextStarting() {
    return MaterialManager::ColorSetAt(
        LevelDesigner::GetStartingThemeIndexFor(shared::GameManager::GetNextWorldIndex()));
}

}  // namespace

// Like the other colour getters, this dereferences the set's entry without a check, so every set
// must have the entry filled before a screen asks for it.
engine::Color MaterialManager::GetStartingPrimaryColor(int WorldNum) {
    return Starting(WorldNum).Primary()->color;
}
// Gives the colour as stored in the set. While a recolour is blending, the materials show a mix of
// two sets, and this getter does not return that mix.
engine::Color MaterialManager::GetCurrentPrimaryColor() {
    return Current().Primary()->color;
}
// The next world is worked out at the time of the call, so a colour fetched before the game
// manager moves on belongs to a different world than one fetched after.
engine::Color MaterialManager::GetNextStartingPrimaryColor() {
    return NextStarting().Primary()->color;
}
engine::Color MaterialManager::GetStartingSecondaryColor(int WorldNum) {
    return Starting(WorldNum).Secondary()->color;
}
engine::Color MaterialManager::GetCurrentSecondaryColor() {
    return Current().Secondary()->color;
}
engine::Color MaterialManager::GetNextStartingSecondaryColor() {
    return NextStarting().Secondary()->color;
}
engine::Color MaterialManager::GetStartingGuiLightColor(int WorldNum) {
    return Starting(WorldNum).GuiLight()->color;
}
engine::Color MaterialManager::GetCurrentGuiLightColor() {
    return Current().GuiLight()->color;
}
engine::Color MaterialManager::GetNextStartingGuiLightColor() {
    return NextStarting().GuiLight()->color;
}
engine::Color MaterialManager::GetStartingGuiLightAltColor(int WorldNum) {
    return Starting(WorldNum).GuiLightAlt()->color;
}
// Reads the current theme's set just as the GetCurrent getters do, although its name lacks that
// word.
engine::Color MaterialManager::GetGuiLightAltColor() {
    return Current().GuiLightAlt()->color;
}
engine::Color MaterialManager::GetNextStartingGuiLightAltColor() {
    return NextStarting().GuiLightAlt()->color;
}
engine::Color MaterialManager::GetStartingGuiMidColor(int WorldNum) {
    return Starting(WorldNum).GuiMid()->color;
}
engine::Color MaterialManager::GetCurrentGuiMidColor() {
    return Current().GuiMid()->color;
}
engine::Color MaterialManager::GetNextStartingGuiMidColor() {
    return NextStarting().GuiMid()->color;
}
engine::Color MaterialManager::GetStartingGuiMidAltColor(int WorldNum) {
    return Starting(WorldNum).GuiMidAlt()->color;
}
engine::Color MaterialManager::GetCurrentGuiMidAltColor() {
    return Current().GuiMidAlt()->color;
}
engine::Color MaterialManager::GetNextStartingGuiMidAltColor() {
    return NextStarting().GuiMidAlt()->color;
}
engine::Color MaterialManager::GetStartingGuiDarkColor(int WorldNum) {
    return Starting(WorldNum).GuiDark()->color;
}
engine::Color MaterialManager::GetCurrentGuiDarkColor() {
    return Current().GuiDark()->color;
}
engine::Color MaterialManager::GetNextStartingGuiDarkColor() {
    return NextStarting().GuiDark()->color;
}
engine::Color MaterialManager::GetStartingGuiButtonTextColor(int WorldNum) {
    return Starting(WorldNum).GuiButtonText()->color;
}
engine::Color MaterialManager::GetCurrentGuiButtonTextColor() {
    return Current().GuiButtonText()->color;
}
engine::Color MaterialManager::GetNextStartingGuiButtonTextColor() {
    return NextStarting().GuiButtonText()->color;
}
engine::Color MaterialManager::GetStartingGuiRevealColor(int WorldNum) {
    return Starting(WorldNum).GuiReveal()->color;
}
// A recolour writes this same member to the NextWorldReveal material, so a screen tinted with it
// matches that material once the recolour to the current theme has ended.
engine::Color MaterialManager::GetCurrentGuiRevealColor() {
    return Current().GuiReveal()->color;
}
engine::Color MaterialManager::GetNextStartingGuiRevealColor() {
    return NextStarting().GuiReveal()->color;
}
engine::Color MaterialManager::GetStartingGuiOverlayColor(int WorldNum) {
    return Starting(WorldNum).GuiOverlay()->color;
}
engine::Color MaterialManager::GetCurrentGuiOverlayColor() {
    return Current().GuiOverlay()->color;
}
engine::Color MaterialManager::GetNextStartingGuiOverlayColor() {
    return NextStarting().GuiOverlay()->color;
}
// The overlay's opacity is a plain number of the set, kept apart from the overlay colour. A caller
// that wants the full overlay look has to fetch both, from the same choice of set.
float MaterialManager::GetStartingGuiOverlayAlpha(int WorldNum) {
    return Starting(WorldNum).GuiOverlayAlpha();
}
float MaterialManager::GetCurrentGuiOverlayAlpha() {
    return Current().GuiOverlayAlpha();
}
float MaterialManager::GetNextStartingGuiOverlayAlpha() {
    return NextStarting().GuiOverlayAlpha();
}
// EnergyHigh, Energy and EnergyLow are also among the values a recolour writes to the shared
// materials, so changing them in a set alters both the screens and the materials.
engine::Color MaterialManager::GetStartingEnergyHighColor(int WorldNum) {
    return Starting(WorldNum).EnergyHigh()->color;
}
engine::Color MaterialManager::GetCurrentEnergyHighColor() {
    return Current().EnergyHigh()->color;
}
engine::Color MaterialManager::GetNextStartingEnergyHighColor() {
    return NextStarting().EnergyHigh()->color;
}
// The mid-high and mid-low steps are not part of what a recolour writes. Code that needs them has
// to ask these getters.
engine::Color MaterialManager::GetStartingEnergyMidHighColor(int WorldNum) {
    return Starting(WorldNum).EnergyMidHigh()->color;
}
engine::Color MaterialManager::GetCurrentEnergyMidHighColor() {
    return Current().EnergyMidHigh()->color;
}
engine::Color MaterialManager::GetNextStartingEnergyMidHighColor() {
    return NextStarting().EnergyMidHigh()->color;
}
engine::Color MaterialManager::GetStartingEnergyColor(int WorldNum) {
    return Starting(WorldNum).Energy()->color;
}
engine::Color MaterialManager::GetCurrentEnergyColor() {
    return Current().Energy()->color;
}
engine::Color MaterialManager::GetNextStartingEnergyColor() {
    return NextStarting().Energy()->color;
}
engine::Color MaterialManager::GetStartingEnergyMidLowColor(int WorldNum) {
    return Starting(WorldNum).EnergyMidLow()->color;
}
engine::Color MaterialManager::GetCurrentEnergyMidLowColor() {
    return Current().EnergyMidLow()->color;
}
engine::Color MaterialManager::GetNextStartingEnergyMidLowColor() {
    return NextStarting().EnergyMidLow()->color;
}
engine::Color MaterialManager::GetStartingEnergyLowColor(int WorldNum) {
    return Starting(WorldNum).EnergyLow()->color;
}
engine::Color MaterialManager::GetCurrentEnergyLowColor() {
    return Current().EnergyLow()->color;
}
engine::Color MaterialManager::GetNextStartingEnergyLowColor() {
    return NextStarting().EnergyLow()->color;
}
// Returns a reference to the ramp held by the chosen set. A caller that keeps the reference stays
// with that set, even if the theme changes later, and must not outlive it.
const ColorSet::RampRef& MaterialManager::GetStartingEnergyColors(int WorldNum) {
    return Starting(WorldNum).EnergyColors();
}
// Fetch this again after a theme change, since a reference taken earlier still names the ramp of
// the set that was current then.
const ColorSet::RampRef& MaterialManager::GetCurrentEnergyColors() {
    return Current().EnergyColors();
}
const ColorSet::RampRef& MaterialManager::GetNextStartingEnergyColors() {
    return NextStarting().EnergyColors();
}
// The particle ramp is a separate member from EnergyColors, so editing one in a set leaves the
// other as it was.
const ColorSet::RampRef& MaterialManager::GetStartingEnergyParticleColors(int WorldNum) {
    return Starting(WorldNum).EnergyParticles();
}
const ColorSet::RampRef& MaterialManager::GetCurrentEnergyParticleColors() {
    return Current().EnergyParticles();
}
const ColorSet::RampRef& MaterialManager::GetNextStartingEnergyParticleColors() {
    return NextStarting().EnergyParticles();
}
// Pickup particles have a ramp of their own, chosen by the same 1-based world number as the other
// starting getters.
const ColorSet::RampRef& MaterialManager::GetStartingPickupParticleColors(int WorldNum) {
    return Starting(WorldNum).PickupParticles();
}
const ColorSet::RampRef& MaterialManager::GetCurrentPickupParticleColors() {
    return Current().PickupParticles();
}
const ColorSet::RampRef& MaterialManager::GetNextStartingPickupParticleColors() {
    return NextStarting().PickupParticles();
}

}  // namespace game
