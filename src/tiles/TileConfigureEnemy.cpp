// The danger configuration of an obstacle tile: its danger type gives the
// tile its animation, the template of its obstacle and the flags that the
// display, the animation, the sounds and the kill tests read. The fixed rows
// are the tables of EnemyRows.cpp; the rows that depend on the current theme,
// a flag of the generating theme, the tile value, a coin or the direction are
// the cases below.

#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/media/Animation.h"
#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "level/LevelDesigner.h"
#include "level/TileVal.h"
#include "numeric/EnumUtils.h"
#include "numeric/Randomizer.h"
#include "tiles/EnemyRows.h"
#include "tiles/Tile.h"

namespace game {

namespace {
using D = Tile::DangerType;
using A = Tile::AnimType;
using P = PrefabName;
using S = Tile::DangerSpreadType;
using Themes = std::initializer_list<int>;

// An empty list matches no theme.
bool InThemes(int theme, Themes themes) {
    for (int listed : themes)
        if (listed == theme) return true;
    return false;
}

// The theme list does not own its numbers; they live only as long as the braces that created them.
// Build a choice inside the call that uses it, as the functions below do, and do not store one.
struct ThemeChoice {
    Themes themes;
    PrefabName name;
};

// The template of the first choice that lists the theme, else `other`.
PrefabName ForTheme(int theme, std::initializer_list<ThemeChoice> choices, PrefabName other) {
    for (const auto& choice : choices)
        if (InThemes(theme, choice.themes)) return choice.name;
    return other;
}

// Asks the level designer anew on each call. Functions that make several choices by theme keep the
// result in a local, so all the choices rest on the same number.
int CurrentTheme() {
    return LevelDesigner::CurrentWorldThemeNumber();
}

// The last call wins. Riser and Pillar rely on this: they set a general template first and replace
// it for special cases.
void SetAddition(Tile& t, PrefabName name) {
    t.AdditionPrefabID = PrefabID(PrefabType::Enemy, name);
}

// ConfigureEnemy starts every obstacle with HasAudio set and HasAltAudio cleared, so a case
// without sound must call this explicitly.
void Silent(Tile& t) {
    t.HasAudio = t.HasAltAudio = false;
}
void Audible(Tile& t) {
    t.HasAudio = true;
    t.HasAltAudio = false;
}
// For obstacles that use the alternate sound besides the main one; ConfigureEnemy has cleared
// HasAltAudio beforehand.
void TwoSounds(Tile& t) {
    t.HasAudio = t.HasAltAudio = true;
}

// The animation of the danger type's own name (the named rows' rule).
void NamedAnim(Tile& t) {
    // When no animation bears the danger type's name, animType keeps the value it had.
    if (auto anim = EnemyRows::AnimNamedAs(t.dangerType)) t.animType = *anim;
}

// A slider's animation; it marks the tile a slider.
void Slide(Tile& t, A sliding) {
    t.animType = sliding;
    t.IsSlider = true;
}

// The plain or slider animation of a row that has both variants.
void PlainOrSlider(Tile& t, bool slider, A plain, A sliding) {
    // The plain branch leaves IsSlider as it finds it, so a tile marked a slider earlier stays
    // one.
    if (slider)
        Slide(t, sliding);
    else
        t.animType = plain;
}

// Picks one of three families by the generating theme's flags: trees, else pyramids, else plain
// risers. Trees win when both flags are set. Within the tree and riser families the current theme
// then picks the template.
void Riser(Tile& t, bool slider) {
    const int theme = CurrentTheme();
    if (LevelDesigner::GenerateTrees()) {
        PlainOrSlider(t, slider, A::Tree, A::TreeSlider);
        t.IsAdditionSwitchable = false;
        t.HasAdditionShadow = t.HasAdditionBase = true;
        // The coin picks between two small trees. The alternateAnim setting and the template must
        // change together, since each variant has its own pair of both.
        if (Randomizer::FlipACoin()) {
            t.alternateAnim.SetValue(false);
            SetAddition(t, ForTheme(theme,
                                    {{{12, 13}, P::Lv8TreeSmall1},
                                     {{14}, P::Them14TreeSmall1},
                                     {{22, 23, 24}, P::Lv11TreeSmall}},
                                    P::TreeSmall1));
        } else {
            t.alternateAnim.SetIsSpecialTrue(true);
            SetAddition(t, ForTheme(theme,
                                    {{{12, 13}, P::Lv8TreeSmall2},
                                     {{14}, P::Them14TreeSmall2},
                                     {{22, 23, 24}, P::Lv11TreeSmall}},
                                    P::TreeSmall2));
        }
        // Themes 32 and 33 override the coin. In theme 32 either side ends with the special
        // alternate animation and Lv8TreeSmall2, while theme 12 keeps Lv8TreeSmall1 or
        // Lv8TreeSmall2 as the coin fell. The check must stay after the coin's branches, or they
        // would overwrite it.
        if (InThemes(theme, {32, 33})) {
            t.alternateAnim.SetIsSpecialTrue(true);
            SetAddition(t, P::Lv8TreeSmall2);
        }
    } else if (LevelDesigner::GeneratePyramids()) {
        PlainOrSlider(t, slider, A::Pyramid, A::PyramidSlider);
        SetAddition(t, P::PyramidSmall);
        t.IsAdditionSwitchable = false;
        t.HasAdditionShadow = true;
        t.HasAdditionBase = false;
    } else {
        // The fallback writes no shadow flag and no switchable flag, so it keeps the defaults of
        // ConfigureEnemy: no shadow, and a switchable addition.
        PlainOrSlider(t, slider, A::Riser, A::RiserSlider);
        t.HasAdditionBase = true;
        SetAddition(t, ForTheme(theme,
                                {{{18, 19, 20, 21, 29}, P::Lv10Riser},
                                 {{25, 26}, P::LV14EnemyRiser},
                                 {{27, 28}, P::Lv15Riser},
                                 {{50, 51, 67}, P::EnemyLv32ColumnSlider},
                                 {{52, 53}, P::EnemyLv34ColumnSlider}},
                                P::Riser));
    }
    Audible(t);
}

void Binary(Tile& t) {
    const D type = t.dangerType;
    t.IsDangerSpreader = true;
    t.dangerSpreadType = S::OneSide;
    // The length is 2 for Binary, 0 for BinaryMiniOffset and 1 for both BinaryMini and
    // BinaryOffset.
    t.dangerSpreadLength = type == D::Binary ? 2 : type == D::BinaryMiniOffset ? 0 : 1;
    t.hasLimitedAudioPlay = true;
    t.HasAdditionBase = true;
    t.IsAdditionSwitchable = false;
    // Reads the direction before ConfigureType mirrors it for a flipped tile, so the unmirrored
    // direction decides here and for the offset below.
    t.alternateAnim.SetValue(t.direction == Direction::Right);
    Audible(t);
    // Both mini types have one fixed look and leave here, before the hammer or slasher choice and
    // before the offset that only BinaryOffset gets.
    if (type == D::BinaryMini || type == D::BinaryMiniOffset) {
        t.animType = A::BinarySlasherMini;
        SetAddition(t, P::BinaryMini);
        return;
    }
    bool hammer;
    // When the theme allows both kinds, each tile flips its own coin, so hammers and slashers can
    // be mixed in one level. The combined flag has to be asked first, ahead of the two single
    // ones.
    if (LevelDesigner::GenerateHammersAndSlashers()) {
        hammer = Randomizer::FlipACoin();
    } else if (LevelDesigner::GenerateHammers()) {
        hammer = true;
    } else if (LevelDesigner::GenerateSlashers()) {
        hammer = false;
    } else {
        // With no mode set the tile still gets a complete configuration, as a hammer, and the
        // error names the tile.
        Debuger::LogError("TILE: ERROR: Unable to determine Binary type for Enemy Binary " + t.ToString() +
                          " based on LevelDesigner values - check LevelDesigner BinaryMode type values");
        hammer = true;
    }
    if (hammer) {
        t.animType = A::BinaryHammer;
        SetAddition(t, P::Pounder);
    } else {
        t.animType = A::BinarySlasher;
        SetAddition(t, ForTheme(CurrentTheme(), {{{27, 28, 32, 33}, P::Lv15Slasher}}, P::Slasher));
    }
    // Example: a BinaryOffset facing Right gets spread length 1, alternateAnim true and
    // AdditionOffset -1; with any other direction alternateAnim is false and the offset is 1.
    if (type == D::BinaryOffset) {
        t.hitMarginY = 0.125f;
        t.AdditionOffset = t.direction == Direction::Right ? -1 : 1;
    }
}

void Roller(Tile& t) {
    t.animType = A::Roller;
    t.IsRoller = t.HasAdditionShadow = t.IsAdditionSwitchable = true;
    Silent(t);
    // These tile values beat the theme. The test is a range with both ends included, so the values
    // between the two must all belong to this roller; a different obstacle numbered into the gap
    // would get its template.
    if (t.TypeVal >= static_cast<int>(TileVal::Enemy_841_Level71_gunlun_L) &&
        t.TypeVal <= static_cast<int>(TileVal::Enemy_844_Level71_b_gunlun_R)) {
        SetAddition(t, P::Enemy_841_Level71_gunlun);
        return;
    }
    // In themes 93 and 94 a roller outside the range above gets the template ending in _old, so
    // both looks can occur in the same theme. Themes that are not listed fall back to the plain
    // Roller.
    SetAddition(t, ForTheme(CurrentTheme(),
                            {{{25, 26, 30, 31, 87, 88}, P::LV14EnemyRoller},
                             {{27, 28, 32, 33, 99, 100, 103, 104}, P::ChristmasManRoller},
                             {{41, 42}, P::EnemyLv25GunLun},
                             {{45, 46}, P::EnemyLv28GunLun},
                             {{50, 51}, P::EnemyLv32GunLun},
                             {{52, 53}, P::EnemyLv34GunLun},
                             {{55, 56, 57}, P::EnemyLv37GunLun},
                             {{62, 63}, P::EnemyLv44GunLun},
                             {{64, 65, 66}, P::EnemyLv46GunLun},
                             {{67, 68, 69, 70, 71}, P::Enemy_579_Level48ClockRight},
                             {{72, 73}, P::EnemyLv50GunLun},
                             {{78, 79, 80, 82}, P::Enemy_715_Level57_gunlun},
                             {{83, 84}, P::Enemy_748_Level60_gunlun},
                             {{85, 86}, P::Enemy_766_Level63_gunlun},
                             {{89, 90}, P::Enemy_Level67_gunlun},
                             {{91, 92}, P::Enemy_Level69_gunlun},
                             {{93, 94}, P::Enemy_841_Level71_gunlun_old},
                             {{97, 98}, P::Enemy_900_Level75_gunlun},
                             {{101, 102}, P::Enemy_Level79_gunlun},
                             {{107, 108}, P::Enemy_Level85_gunlun},
                             {{109, 110}, P::Enemy_Level87_gunlun},
                             {{115, 116}, P::Enemy_Level93_gunlun}},
                            P::Roller));
}

// The generating theme's flags are asked in a fixed order: towers, teslas, buildings, and trees
// when none is set. The first one set decides, so the order matters when a theme sets several.
void TallTree(Tile& t, bool slider) {
    t.hasLimitedAudioPlay = true;
    t.HasAdditionBase = true;
    t.IsAdditionSwitchable = false;
    if (LevelDesigner::GenerateTowers()) {
        PlainOrSlider(t, slider, A::Tower, A::TowerSlider);
        SetAddition(t, P::Tower);
        Audible(t);
    } else if (LevelDesigner::GenerateTeslas()) {
        PlainOrSlider(t, slider, A::Tesla, A::TeslaSlider);
        SetAddition(t, P::TeslaTower);
        // Only the tesla variant uses the alternate sound; the other three play the main one
        // alone.
        TwoSounds(t);
    } else if (LevelDesigner::GenerateBuildings()) {
        PlainOrSlider(t, slider, A::Building, A::BuildingSlider);
        SetAddition(t, P::Building);
        Audible(t);
    } else {
        PlainOrSlider(t, slider, A::Tree, A::TreeSlider);
        // The tall tree shares the Tree and TreeSlider animations with the small trees of Riser,
        // and differs from them through this alternateAnim call and its template.
        t.alternateAnim.SetIsTrue(true);
        t.HasAdditionShadow = true;
        Audible(t);
        // The theme changes the template only. In theme 25 the tile gets LV14EnemyBuilding but
        // keeps the tree animation and the shadow set above.
        SetAddition(t, ForTheme(CurrentTheme(),
                                {{{12, 13, 32, 33}, P::Lv8TreeTall},
                                 {{14}, P::Them14TreeTall},
                                 {{22, 23, 24}, P::LV11TreeTall},
                                 {{25, 26}, P::LV14EnemyBuilding},
                                 {{27, 28}, P::Lv15Talltree},
                                 {{50, 51, 67}, P::EnemyLv32LongColumnSlider},
                                 {{52, 53}, P::EnemyLv34Tree2}},
                                P::TreeTall));
    }
}

// Serves the pillar types and the leaning cube in two steps: a template chosen by theme for all of
// them, then a switch that sets animation and sound and, for two of the types, replaces that
// template.
void Pillar(Tile& t) {
    // The theme lookup's trace, written to the error log on every call
    // whatever the log switches say; the log folds the repeats of a run into
    // one line and a count.
    engine::Log::Error("LevelDesigner.CurrentWorldThemeNumber 这里根据的是主题ID");
    const int theme = CurrentTheme();
    SetAddition(
        t, ForTheme(
               theme,
               {{{12, 13, 14}, P::Lv8Pillar},
                {{15, 16, 17, 37, 38, 58, 59, 64, 65, 66, 78, 79, 80, 82, 89, 90, 91, 92, 97}, P::Lv9Pillar},
                {{18, 19, 20, 21, 24, 29, 34, 35, 36, 47, 48, 49, 52, 53, 55, 56, 57, 74, 75, 93, 99, 100},
                 P::Lv10Pillar},
                {{113, 114}, P::Lv9Switcher}},
               P::Pillar));
    // Turned off for the whole group; the PillarLaser case below turns it on again, so this line
    // must stay ahead of the switch.
    t.IsAdditionSwitchable = false;
    switch (t.dangerType) {
        // PillarSafe gets the same settings as Pillar here, and PillarSafeSlider the same as
        // PillarSlider. Only the danger type still tells them apart afterwards.
        case D::Pillar:
        case D::PillarSafe:
            t.animType = A::Pillar;
            Audible(t);
            break;
        case D::PillarSlider:
        case D::PillarSafeSlider:
            Slide(t, A::PillarSlider);
            Audible(t);
            break;
        case D::PillarLaser:
            t.animType = A::Pillar;
            // A laser pillar plays the plain Pillar animation; the special alternate state sets it
            // apart.
            t.alternateAnim.SetIsSpecialTrue(true);
            t.hasLimitedAudioPlay = true;
            t.IsAdditionSwitchable = true;
            TwoSounds(t);
            // Replaces the template chosen at the top. Example: theme 37 first gives Lv9Pillar and
            // then Lv9PillarLaser; theme 22 first gives the fallback Pillar and then
            // Lv11EnemyPillarLaser.
            SetAddition(
                t,
                ForTheme(theme,
                         {{{15, 16, 17, 18, 19, 34, 35, 36, 37, 38, 47, 48, 49, 52, 53}, P::Lv9PillarLaser},
                          {{22, 23, 24}, P::Lv11EnemyPillarLaser}},
                         P::PillarLaser));
            break;
        default:  // EnemyLeaningGeneralCube3
            // This animation is one that NeedsRotation lists, so ConfigureRotation marks the tile
            // as needing rotation afterwards.
            t.animType = A::LeaningGeneralCube3;
            // Outside these themes the cube keeps the pillar template chosen at the top. In theme
            // 18 that would be Lv10Pillar, which is replaced here.
            if (InThemes(theme, {18, 19, 20, 21, 29})) SetAddition(t, P::Lv10PillarLaser);
            Audible(t);
            break;
    }
}

void Laser(Tile& t, bool slider) {
    // Read once, so that the animation and the fallback template below agree on the kind of laser.
    const bool floodLights = LevelDesigner::GenerateFloodLights();
    if (floodLights)
        PlainOrSlider(t, slider, A::FloodLaser, A::FloodLaserSlider);
    else
        PlainOrSlider(t, slider, A::Laser, A::LaserSlider);
    // Themes 30 and 31 take LV17Laser with or without flood lights, while the animation still
    // follows the flood light flag.
    SetAddition(t,
                ForTheme(CurrentTheme(), {{{30, 31}, P::LV17Laser}}, floodLights ? P::FloodLaser : P::Laser));
    TwoSounds(t);
    t.hasLimitedAudioPlay = true;
}

// The safe and unsafe types are opposites: the safe one rises and spreads to the top, left and
// right, the unsafe one falls and spreads to the bottom, left and right. The rest is the same for
// both.
void Shinto(Tile& t) {
    const bool safe = t.dangerType == D::ShintoSafe;
    t.animType = safe ? A::ShintoRise : A::ShintoFall;
    t.dangerSpreadType = safe ? S::TopLeftRight : S::BottomLeftRight;
    t.dangerSpreadLength = 1;
    t.IsDangerSpreader = true;
    t.HasAdditionBase = true;
    TwoSounds(t);
    SetAddition(t, ForTheme(CurrentTheme(),
                            {{{12, 13}, P::Lv8Shinto},
                             {{14, 32, 33}, P::Them14Shinto},
                             {{2, 18, 19, 20, 21, 29}, P::Lv10Shinto},
                             {{25, 26}, P::LV14Shinto},
                             {{30, 31}, P::LV17Shinto}},
                            P::Shinto));
}

void TurretOffset(Tile& t) {
    t.animType = A::Turret;
    SetAddition(t, P::Turret);
    t.dangerSpreadType = S::Connected;
    t.dangerSpreadLength = 1;
    t.IsDangerSpreader = t.IsDangerHeatSpreader = t.IsTurret = true;
    TwoSounds(t);
    // The side of the offset decides, not the side of the turret: both EnemyTurretLeftOffsetLeft
    // and EnemyTurretRightOffsetLeft give -1. The fragile variants follow the same rule. A tile
    // value not listed leaves AdditionOffset as it was.
    switch (static_cast<TileVal>(t.TypeVal)) {
        case TileVal::EnemyTurretLeftOffsetLeft:
        case TileVal::EnemyTurretRightOffsetLeft:
        case TileVal::EnemyTurretFragileLeftOffsetLeft:
        case TileVal::EnemyTurretFragileRightOffsetLeft:
            t.AdditionOffset = -1;
            break;
        case TileVal::EnemyTurretLeftOffsetRight:
        case TileVal::EnemyTurretRightOffsetRight:
        case TileVal::EnemyTurretFragileLeftOffsetRight:
        case TileVal::EnemyTurretFragileRightOffsetRight:
            t.AdditionOffset = 1;
            break;
        default:
            break;
    }
}

// Animation and template are chosen separately. Theme 18, for example, gives Lv10Pillar, a
// template that Pillar uses too, but here it runs the Switcher animation and is silent.
void Switcher(Tile& t) {
    t.animType = A::Switcher;
    t.dangerSpreadType = S::Offset;
    t.dangerSpreadLength = 1;
    t.IsDangerSpreader = true;
    Silent(t);
    SetAddition(
        t, ForTheme(CurrentTheme(),
                    {{{12, 13, 14}, P::Lv8Switcher},
                     {{15, 16, 17, 37, 38, 64, 65, 66, 78, 79, 80, 82, 89, 90, 91, 92, 107, 108, 113, 114},
                      P::Lv9Switcher},
                     {{18, 19, 20, 21, 29, 34, 35, 36, 47, 48, 49, 52, 53, 55, 56, 57, 93}, P::Lv10Pillar}},
                    P::Switcher));
}

// The danger type picks one of four jumps, and themes 58 and 59 swap each template for its Down
// counterpart. The animation does not depend on the theme.
void JumpFrom(Tile& t) {
    // For EnemyJumpFromL1 and EnemyJumpFromR1 the animations of those names are in the list of
    // NeedsRotation; the two second variants are not.
    NamedAnim(t);
    Silent(t);
    const bool down = InThemes(CurrentTheme(), {58, 59});
    switch (t.dangerType) {
        case D::EnemyJumpFromR1:
            SetAddition(t, down ? P::EnemyLv40DownJumpFromR1 : P::EnemyJumpRtoL1);
            break;
        case D::EnemyJumpFromL1:
            SetAddition(t, down ? P::EnemyLv40DownJumpFromL1 : P::EnemyJumpLtoR1);
            break;
        case D::EnemyJumpFromL2:
            SetAddition(t, down ? P::EnemyLv40DownJumpFromL2 : P::EnemyJumpFromL2);
            break;
        default:  // EnemyJumpFromR2
            SetAddition(t, down ? P::EnemyLv40DownJumpFromR2 : P::EnemyJumpFromR2);
            break;
    }
    // Assigns false as well as true: ConfigureEnemy does not reset this flag, so a value from
    // before would otherwise remain for the other three types.
    t.IsDangerSpreader = t.dangerType == D::EnemyJumpFromL2;
}

// All scoreboards share one danger type and one template, so the tile value is what tells their
// animations apart. Any value without a case of its own plays the first one.
void ScoreboardAnim(Tile& t) {
    switch (static_cast<TileVal>(t.TypeVal)) {
        case TileVal::EnemyLv44Scoreboard02:
            t.animType = A::EnemyLv44Scoreboard02;
            break;
        case TileVal::EnemyLv44Scoreboard03:
            t.animType = A::EnemyLv44Scoreboard03;
            break;
        case TileVal::EnemyLv44Scoreboard04:
            t.animType = A::EnemyLv44Scoreboard04;
            break;
        case TileVal::EnemyLv44Scoreboard05:
            t.animType = A::EnemyLv44Scoreboard05;
            break;
        case TileVal::EnemyLv44Scoreboard06:
            t.animType = A::EnemyLv44Scoreboard06;
            break;
        default:
            t.animType = A::EnemyLv44Scoreboard;
            break;
    }
}

void TurnTileAnim(Tile& t) {
    switch (static_cast<TileVal>(t.TypeVal)) {
        case TileVal::TurnTileCenter:
            t.animType = A::TurnTileCenter;
            break;
        case TileVal::TurnTileRight1:
            t.animType = A::TurnTileRight1;
            break;
        case TileVal::TurnTileRight2:
            t.animType = A::TurnTileRight2;
            break;
        case TileVal::TurnTileLeft1:
            t.animType = A::TurnTileLeft1;
            break;
        case TileVal::TurnTileLeft2:
            t.animType = A::TurnTileLeft2;
            break;
        // Unlike the scoreboards there is no fallback animation: another tile value leaves
        // animType unchanged.
        default:
            break;
    }
}

// Two independent choices: the tile value picks the animation and whether the tile is a slider,
// the theme picks the template. Later obstacles reuse the animations of earlier ones, so a new
// look usually needs a tile value added to a group here and a theme added to the list below.
void Zhuzi(Tile& t) {
    Silent(t);
    switch (static_cast<TileVal>(t.TypeVal)) {
        case TileVal::Enemy_852_Level71_zhuzi_R:
        case TileVal::Enemy_911_Level75_fangkuai02R:
        case TileVal::Enemy_936_Level77_songshuR:
        case TileVal::Enemy_974_Level81:
        case TileVal::Enemy_986_Level83:
        case TileVal::Enemy_1062_Level89:
            // Example: Enemy_911_Level75_fangkuai02R in theme 97 slides with the animation
            // Enemy_852_Level71_zhuzi_R and gets the template Enemy_910_Level75_fangkuai02.
            Slide(t, A::Enemy_852_Level71_zhuzi_R);
            break;
        case TileVal::Enemy_853_Level71_zhuzi_L:
        case TileVal::Enemy_912_Level75_fangkuai02L:
        case TileVal::Enemy_937_Level77_songshuL:
        case TileVal::Enemy_975_Level81:
        case TileVal::Enemy_987_Level83:
        case TileVal::Enemy_1063_Level89:
            Slide(t, A::Enemy_853_Level71_zhuzi_L);
            break;
        case TileVal::Enemy_1041_Level87:
        case TileVal::Enemy_1087_Level91:
        case TileVal::Enemy_1108_Level93:
            Slide(t, A::Enemy_1041_Level87);
            break;
        case TileVal::Enemy_1042_Level87:
        case TileVal::Enemy_1088_Level91:
        case TileVal::Enemy_1109_Level93:
            Slide(t, A::Enemy_1042_Level87);
            break;
        default:
            // The only variant that does not go through Slide, so it is not marked a slider.
            t.animType = A::Enemy_851_Level71_zhuzi;
            break;
    }
    SetAddition(t, ForTheme(CurrentTheme(),
                            {{{97, 98}, P::Enemy_910_Level75_fangkuai02},
                             {{99, 100}, P::Enemy_932_Level77_songshu},
                             {{103, 104}, P::Enemy_973_Level81},
                             {{105, 106}, P::Enemy_984_Level83},
                             {{109, 110}, P::Enemy_1031_Level87},
                             {{111, 112}, P::Enemy_1048_Level89},
                             {{113, 114}, P::Enemy_1080_Level91},
                             {{115, 116}, P::Enemy_1096_Level93}},
                            P::Enemy_851_Level71_zhuzi));
}

// The rows that are code; false for a danger type that has none.
bool ConfigureCase(Tile& t) {
    // Each case ends in true, which tells ConfigureEnemy that the tile is done. A danger type
    // added here is reached only if neither table of EnemyRows has it, since both are searched
    // first.
    switch (t.dangerType) {
        case D::Riser:
        case D::RiserSlider:
            Riser(t, t.dangerType == D::RiserSlider);
            return true;
        case D::FloaterGround:
        case D::FloaterAir:
            t.animType = A::Floater;
            SetAddition(t, ForTheme(CurrentTheme(), {{{15, 16}, P::LV9_Floater}}, P::Floater));
            // Both floaters share animation, template and sound. The ground one keeps its tile
            // visible and adds a shadow; the air one hides the tile's geometry and counts as
            // airborne.
            if (t.dangerType == D::FloaterGround)
                t.HasAdditionShadow = true;
            else
                t.IsGeoHidden = t.IsAirbourne = true;
            Audible(t);
            return true;
        case D::Crusher:
        case D::CrusherSafe:
            t.animType = A::Crusher;
            t.HasAdditionShadow = t.hasLimitedAudioPlay = true;
            SetAddition(t, ForTheme(CurrentTheme(), {{{18, 19, 20, 21, 29}, P::Lv10Crusher}}, P::Crusher));
            // Only the safe crusher writes alternateAnim; the ordinary one leaves it as it was.
            if (t.dangerType == D::CrusherSafe) t.alternateAnim.SetValue(true);
            Audible(t);
            return true;
        case D::Binary:
        case D::BinaryOffset:
        case D::BinaryMini:
        case D::BinaryMiniOffset:
            Binary(t);
            return true;
        case D::Roller:
            Roller(t);
            return true;
        case D::TallTree:
        case D::TallTreeSlider:
            TallTree(t, t.dangerType == D::TallTreeSlider);
            return true;
        case D::Pillar:
        case D::PillarSlider:
        case D::PillarSafe:
        case D::PillarSafeSlider:
        case D::PillarLaser:
        case D::EnemyLeaningGeneralCube3:
            Pillar(t);
            return true;
        case D::Spotlight:
        case D::SpotlightSlider:
            PlainOrSlider(t, t.dangerType == D::SpotlightSlider, A::Spotlight, A::SpotlightSlider);
            // Flood lights change only the template here, whereas Laser changes its animation with
            // them too.
            SetAddition(t, LevelDesigner::GenerateFloodLights() ? P::FloodLight : P::Spotlight);
            Silent(t);
            return true;
        case D::Laser:
        case D::LaserSlider:
            Laser(t, t.dangerType == D::LaserSlider);
            return true;
        case D::RadioTower:
            t.animType = A::RadioTower;
            t.IsDangerSpreader = t.IsDangerHeatSpreader = true;
            t.dangerSpreadType = S::Cross;
            t.dangerSpreadLength = 1;
            t.HasAdditionBase = true;
            Audible(t);
            SetAddition(t,
                        ForTheme(CurrentTheme(), {{{25, 26}, P::LV14RadioTower}, {{27, 28}, P::Lv15Bigtree}},
                                 P::RadioTower));
            return true;
        case D::ShintoSafe:
        case D::ShintoUnsafe:
            Shinto(t);
            return true;
        case D::TurretOffset:
            TurretOffset(t);
            return true;
        case D::Switcher:
            Switcher(t);
            return true;
        case D::EnemyLv9TakeBack:
            NamedAnim(t);
            Silent(t);
            // ConfigureEnemy leaves this flag alone, so it is cleared here in case the tile had it
            // set before.
            t.IsDangerSpreader = false;
            SetAddition(t, ForTheme(CurrentTheme(),
                                    {{{18, 19, 20, 21, 29, 34, 35, 36, 37, 38, 93}, P::EnemyLv10TakeBack},
                                     {{94}, P::Enemy_Level71_box_down}},
                                    P::EnemyLv9TakeBack));
            return true;
        case D::EnemyJumpFromR1:
        case D::EnemyJumpFromL1:
        case D::EnemyJumpFromL2:
        case D::EnemyJumpFromR2:
            JumpFrom(t);
            return true;
        case D::EnemyTombstone:
            NamedAnim(t);
            Silent(t);
            t.IsDangerSpreader = false;
            // The coin changes only the look; both tombstones run the same animation.
            SetAddition(t, Randomizer::FlipACoin() ? P::EnemyTombstone1 : P::EnemyTombstone2);
            return true;
        case D::EnemySkeletonHand:
            NamedAnim(t);
            Silent(t);
            t.IsDangerSpreader = false;
            SetAddition(t, ForTheme(CurrentTheme(), {{{47, 48, 49}, P::EnemyLv30SkeletonHand}},
                                    P::EnemySkeletonHand));
            return true;
        case D::EnemyBee:
            NamedAnim(t);
            Silent(t);
            SetAddition(t, ForTheme(CurrentTheme(), {{{37, 38}, P::EnemyLv20FlyCube}}, P::EnemyBee));
            return true;
        // Configured as an enemy but ends as a jump: this is where IsSuperJump gets set, which the
        // SuperJump case of ConfigureType does not do.
        case D::SuperJumper:
        case D::SuperJumperFictitious:
            t.animType = A::SuperJumper;
            t.IsJump = t.IsSuperJump = true;
            // Undoes the default of ConfigureEnemy. ConfigureType tests this flag right
            // afterwards, so a pickup on the tile is configured as well.
            t.IsDangerous = false;
            Audible(t);
            // The template follows the tile value, not the danger type that the case label tests.
            SetAddition(t, t.TypeVal == static_cast<int>(TileVal::EnemySuperJumperFictitious)
                               ? P::SuperJumperFictitious
                               : P::SuperJumper);
            return true;
        case D::EnemyDestroy3:
            // Uses the animation EnemyDestroyUp, not one named after the danger type, so NamedAnim
            // would not do here.
            t.animType = A::EnemyDestroyUp;
            Audible(t);
            SetAddition(t, ForTheme(CurrentTheme(), {{{37, 38}, P::EnemyLv20CubeDes}}, P::EnemyDestroy3));
            return true;
        // The geometry is hidden for every turn tile, and one template serves them all;
        // TurnTileAnim then tells them apart by tile value.
        case D::TurnTile:
            SetAddition(t, P::TurnTile);
            t.IsGeoHidden = true;
            Audible(t);
            TurnTileAnim(t);
            return true;
        case D::EnemyTileWhite:
        case D::EnemyTileBlack: {
            NamedAnim(t);
            Silent(t);
            t.IsGeoHidden = true;
            // Two choices combine into four templates. A white tile in theme 87 gets
            // Enemy_Level65_TileWhite, in other themes EnemyTileWhite; the animation depends on
            // the colour alone.
            const bool white = t.dangerType == D::EnemyTileWhite;
            SetAddition(t, InThemes(CurrentTheme(), {87, 88})
                               ? (white ? P::Enemy_Level65_TileWhite : P::Enemy_Level65_TileBlack)
                               : (white ? P::EnemyTileWhite : P::EnemyTileBlack));
            return true;
        }
        case D::PickDownLv25Cube:
        case D::PickDownLv25Cube1: {
            Silent(t);
            t.IsGeoHidden = true;
            const bool first = t.dangerType == D::PickDownLv25Cube;
            // Themes 91 and 92 replace the animation together with the template, so NamedAnim is
            // called only in the other branch.
            if (InThemes(CurrentTheme(), {91, 92})) {
                t.animType = first ? A::Enemy_Level69_PickDownCube1 : A::Enemy_Level69_PickDownCube2;
                SetAddition(t, first ? P::Enemy_Level69_PickDownCube1 : P::Enemy_Level69_PickDownCube2);
            } else {
                NamedAnim(t);
                SetAddition(t, first ? P::PickDownLv25Cube : P::PickDownLv25Cube1);
            }
            return true;
        }
        case D::EnemyLv44Scoreboard:
            SetAddition(t, P::EnemyLv44Scoreboard);
            Silent(t);
            ScoreboardAnim(t);
            return true;
        case D::Enemy_851_Level71_zhuzi:
            Zhuzi(t);
            return true;
        case D::DT_Mechanism_1112_Level93_TEST:
            t.animType = A::AT_Mechanism_1112_Level93_TEST;
            SetAddition(t, P::Mechanism_1112_TEST);
            Silent(t);
            // The tile may have no animation attached when it is configured; the clip is started
            // only if there is one.
            if (t.newAnimTrasFromAnimation) t.newAnimTrasFromAnimation->Play("open");
            return true;
        default:
            return false;
    }
}
}  // namespace

// Looks the danger type up in three places, and the first that knows it finishes the tile: the
// named runs, the other table rows, then the cases in code.
void Tile::ConfigureEnemy() {
    // Defaults come first, because the rows and cases mostly write only what differs from them.
    // Flags not listed in these two statements, such as IsSlider, IsDangerSpreader and
    // IsGeoHidden, keep their earlier values.
    IsDangerous = HasAddition = IsAdditionSwitchable = HasAudio = true;
    HasAdditionShadow = HasAdditionBase = HasAltAudio = IsSimulationJump = false;

    if (const auto* run = EnemyRows::FindNamedRun(dangerType)) {
        NamedAnim(*this);
        // The name lookup may find no template; AdditionPrefabID then stays as it was.
        if (auto addition = EnemyRows::PrefabNamedAs(dangerType)) SetAddition(*this, *addition);
        EnemyRows::Apply(*this, run->writes);
        return;
    }
    // These rows state their animation and template themselves, because the danger type's name
    // does not supply them. Either may be absent, which leaves the field unchanged. The row's flag
    // writes go last, on top of the defaults.
    if (const auto* row = EnemyRows::FindOtherRow(dangerType)) {
        if (row->anim) animType = *row->anim;
        if (row->addition) SetAddition(*this, *row->addition);
        EnemyRows::Apply(*this, row->writes);
        return;
    }
    if (ConfigureCase(*this)) return;

    // Reached only by a danger type that none of the three lookups knows. The tile keeps the
    // default flags from above, and its animation and template stay as they were. A tile without a
    // root transform is reported with an empty name.
    const std::string rootName = RootTransform ? RootTransform->gameObject()->name : std::string();
    Debuger::LogError("Error CEN_UET - unexpected enemyType of " + EnumUtils::ToString(dangerType, false) +
                      " for enemy tile " + rootName);
}

}  // namespace game
