// The trigger object each bean tile value carries, with its flags: one row
// per tile value. A value without a row sets only HasAddition.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "level/LevelDesigner.h"
#include "tiles/Tile.h"

namespace game {

namespace {
using A = TileTypes::AnimType;

// Alternate audio exists only together with main audio, so three states replace two independent
// switches. ConfigureBean derives both tile fields from this one value: MainAndAlt, used by tile
// 406, sets HasAudio and HasAltAudio, while Main sets only the first.
enum class Sound : uint8_t { None, Main, MainAndAlt };
// Bits are combined with | into BeanRow::flags, so each needs its own power of two and must fit in
// eight bits. Row 352 carries 1 | 2 | 4 = 7. A set bit pushes one Tile field in one direction; a
// clear bit leaves that field as it was, not reset to the opposite.
enum : uint8_t {
    kJump = 1 << 0,
    kSuperJump = 1 << 1,
    kNotDangerous = 1 << 2,
    kNoAddition = 1 << 3,
    kGroundHidden = 1 << 4,
    kGroundShown = 1 << 5,
};
// The pair from which ConfigureBean builds a PrefabID. The name may be swapped for a themed one on
// the way, but the type is always passed on as written in the row.
struct Addition {
    PrefabType type;
    PrefabName name;
};
// The optional members separate "write this value" from "leave the tile alone", which a plain
// default could not express. The type has to stay usable in constant expressions, because the
// order of the table is checked while compiling.
struct BeanRow {
    // Search key, matched against Tile::TypeVal. It must be unique in the table and larger than
    // the value of the row before it.
    int value;
    std::optional<A> anim;             // none: as the segment construction left it
    // Rows written with {} here leave AdditionPrefabID untouched. They also carry kNoAddition, as
    // 366 and 674 do; without that flag the tile would keep HasAddition true with no prefab set
    // from this table.
    std::optional<Addition> addition;  // none: no addition of its own
    // An explicit false is not the same as none: row 307 forces IsAdditionSwitchable to false,
    // whereas row 349 keeps whatever the tile already had.
    std::optional<bool> switchable;    // none: unchanged
    // Has no "unchanged" state, unlike the optional members: None actively clears both audio
    // fields of the tile.
    Sound sound;
    uint8_t flags;
};

// In tile value order.
constexpr BeanRow kBeanRows[] = {
    {246, std::nullopt, {{PrefabType::Bean, PrefabName::EnemySmallBean}}, true, Sound::Main, 0},
    {247, A::BigBean, {{PrefabType::Bean, PrefabName::EnemyBigBean}}, true, Sound::Main, 0},
    {307, A::BigBean, {{PrefabType::Bean, PrefabName::BeanLv25Accelerate}}, false, Sound::None, 0},
    {308, A::BigBean, {{PrefabType::Bean, PrefabName::BeanLv25Deceleration}}, false, Sound::None, 0},
    {312, A::BeanLv25BrigdeUp, {{PrefabType::Bean, PrefabName::BeanLv25BrigdeUp}}, false, Sound::None, 0},
    {316, A::BeanLv25BrigdeDown, {{PrefabType::Bean, PrefabName::BeanLv25BrigdeDown}}, false, Sound::None, 0},
    {335,
     A::BackwardQueryLv26shangpoLeft,
     {{PrefabType::Enemy, PrefabName::BackwardQueryLv26shangpoLeft}},
     false,
     Sound::None,
     0},
    {336,
     A::BackwardQueryLv26shangpoRight,
     {{PrefabType::Enemy, PrefabName::BackwardQueryLv26shangpoRight}},
     false,
     Sound::None,
     0},
    {340, A::EnemyLv26FirePlace, {{PrefabType::Bean, PrefabName::EnemyLv26FirePlace}}, false, Sound::None, 0},
    {349, A::EnemyLv34Snow, {{PrefabType::Bean, PrefabName::EnemyLv34Snow}}, std::nullopt, Sound::None, 0},
    {352,
     A::BeanLv28BouncePlate,
     {{PrefabType::Bean, PrefabName::BeanLv28BouncePlate}},
     false,
     Sound::None,
     kJump | kSuperJump | kNotDangerous},
    {353,
     A::BeanLv28BasketballStandsLeft,
     {{PrefabType::Enemy, PrefabName::BeanLv28BasketballStandsLeft}},
     std::nullopt,
     Sound::None,
     0},
    {354,
     A::BeanLv28BasketballStandsRight,
     {{PrefabType::Enemy, PrefabName::BeanLv28BasketballStandsRight}},
     std::nullopt,
     Sound::None,
     0},
    {355, A::BigBean, {{PrefabType::Bean, PrefabName::BeanLv28Net}}, false, Sound::None, 0},
    {363,
     A::BeanLv28BasketballStandsCenter,
     {{PrefabType::Enemy, PrefabName::BeanLv28BasketballStandsCenter}},
     std::nullopt,
     Sound::None,
     0},
    {364, std::nullopt, {{PrefabType::Bean, PrefabName::BeanSimulationNet}}, false, Sound::None, 0},
    {366, std::nullopt, {}, std::nullopt, Sound::None, kNoAddition | kGroundHidden},
    {367, A::BeanLv28Button, {{PrefabType::Bean, PrefabName::BeanLv28Button}}, std::nullopt, Sound::None, 0},
    {368, A::BeanJump10Tile, {{PrefabType::Bean, PrefabName::BeanJump10Tile}}, std::nullopt, Sound::None, 0},
    {369,
     A::BeanBack6Tile,
     {{PrefabType::Bean, PrefabName::BeanBack6Tile}},
     std::nullopt,
     Sound::None,
     kGroundHidden},
    {383, A::BeanLv30Cobweb, {{PrefabType::Bean, PrefabName::BeanLv30Cobweb}}, std::nullopt, Sound::None, 0},
    {384,
     std::nullopt,
     {{PrefabType::Bean, PrefabName::BeanSimulationDeceleration}},
     std::nullopt,
     Sound::None,
     0},
    {386, std::nullopt, {{PrefabType::Bean, PrefabName::BeanLv32StartReverse}}, std::nullopt, Sound::None, 0},
    {387, std::nullopt, {{PrefabType::Bean, PrefabName::BeanLv32EndReverse}}, std::nullopt, Sound::None, 0},
    {406,
     A::BeanLv34GiftBox,
     {{PrefabType::Bean, PrefabName::BeanLv34GiftBox}},
     std::nullopt,
     Sound::MainAndAlt,
     0},
    {413,
     std::nullopt,
     {{PrefabType::Bean, PrefabName::BeanLv34FatherChristmaShow}},
     std::nullopt,
     Sound::None,
     0},
    {414,
     std::nullopt,
     {{PrefabType::Bean, PrefabName::BeanLv34FatherChristmaHide}},
     std::nullopt,
     Sound::None,
     0},
    {469,
     A::BeanLv40ShowButton,
     {{PrefabType::Bean, PrefabName::BeanLv40ShowButton}},
     std::nullopt,
     Sound::None,
     kJump},
    {470, std::nullopt, {{PrefabType::Bean, PrefabName::BeanLv40HideButton}}, std::nullopt, Sound::None, 0},
    {488,
     A::BeanLv42ClownDown,
     {{PrefabType::Bean, PrefabName::BeanLv42ClownDown}},
     std::nullopt,
     Sound::Main,
     kJump | kGroundHidden},
    {492,
     std::nullopt,
     {{PrefabType::Bean, PrefabName::SimulationAirKillBall}},
     std::nullopt,
     Sound::Main,
     0},
    {494, A::BeanLv44_Net, {{PrefabType::Bean, PrefabName::BeanLv44_Net}}, std::nullopt, Sound::None, 0},
    {495, A::BeanLv44_Hand, {{PrefabType::Bean, PrefabName::BeanLv44_Hand}}, std::nullopt, Sound::None, 0},
    {508,
     std::nullopt,
     {{PrefabType::Bean, PrefabName::SimulationAirKillBall}},
     std::nullopt,
     Sound::Main,
     0},
    {514,
     A::BeanLv44ShootBall,
     {{PrefabType::Bean, PrefabName::BeanLv44ShootBall}},
     std::nullopt,
     Sound::None,
     kJump | kSuperJump},
    {526, A::EnemyLv46door2, {{PrefabType::Bean, PrefabName::EnemyLv46door2}}, std::nullopt, Sound::None, 0},
    {545, A::EnemyLv46door2, {{PrefabType::Bean, PrefabName::EnemyLv46door2}}, std::nullopt, Sound::None, 0},
    {550, A::BeanLv48Fly, {{PrefabType::Bean, PrefabName::BeanLv48Fly}}, std::nullopt, Sound::None, 0},
    {585,
     std::nullopt,
     {{PrefabType::Bean, PrefabName::BeanDouableJumpTile}},
     true,
     Sound::None,
     kGroundHidden},
    {604,
     A::Bean_603_Level50_PipeIn,
     {{PrefabType::Bean, PrefabName::Bean_603_Level50_PipeIn}},
     std::nullopt,
     Sound::None,
     0},
    {605,
     A::Bean_604_Level50_PipeOut,
     {{PrefabType::Bean, PrefabName::Bean_604_Level50_PipeOut}},
     std::nullopt,
     Sound::None,
     0},
    {627,
     A::Bean_603_Level50_PipeIn,
     {{PrefabType::Bean, PrefabName::Bean_603_Level50_PipeIn}},
     std::nullopt,
     Sound::None,
     0},
    {628,
     A::Bean_604_Level50_PipeOut,
     {{PrefabType::Bean, PrefabName::Bean_604_Level50_PipeOut}},
     std::nullopt,
     Sound::None,
     0},
    {674, std::nullopt, {}, std::nullopt, Sound::None, kNoAddition},
    {675, std::nullopt, {}, std::nullopt, Sound::None, kNoAddition},
    {676, std::nullopt, {}, std::nullopt, Sound::None, kNoAddition},
    {769,
     A::Bean_768_Level63_Move_Right,
     {{PrefabType::Bean, PrefabName::Bean_768_Level63_Move_Right}},
     std::nullopt,
     Sound::None,
     0},
    {770,
     A::Bean_769_Level63_Move_Left,
     {{PrefabType::Bean, PrefabName::Bean_769_Level63_Move_Left}},
     std::nullopt,
     Sound::None,
     0},
    {824, A::JumpTile_01, {{PrefabType::Bean, PrefabName::JumpTile_01}}, true, Sound::None, kGroundShown},
    {825, A::JumpTile_02, {{PrefabType::Bean, PrefabName::JumpTile_02}}, true, Sound::None, kGroundShown},
    {826, A::JumpTile_03, {{PrefabType::Bean, PrefabName::JumpTile_03}}, true, Sound::None, kGroundShown},
    {827, A::JumpTile_04, {{PrefabType::Bean, PrefabName::JumpTile_04}}, true, Sound::None, kGroundShown},
    {836, A::Incline_Start, {{PrefabType::Bean, PrefabName::JumpTile_01}}, true, Sound::None, kGroundShown},
    {837, A::Incline_End, {{PrefabType::Bean, PrefabName::JumpTile_01}}, true, Sound::None, kGroundShown},
    {858,
     A::Incline_Start_Left,
     {{PrefabType::Bean, PrefabName::JumpTile_01}},
     true,
     Sound::None,
     kGroundShown},
    {859, A::Color_Start, {{PrefabType::Bean, PrefabName::JumpTile_01}}, true, Sound::None, kGroundShown},
    {883,
     A::Enemy_882_Level73_spring_L,
     {{PrefabType::Bean, PrefabName::Enemy_882_Level73_spring_L}},
     std::nullopt,
     Sound::None,
     0},
    {884,
     A::Enemy_883_Level73_spring_R,
     {{PrefabType::Bean, PrefabName::Enemy_883_Level73_spring_R}},
     std::nullopt,
     Sound::None,
     0},
    {898,
     A::Enemy_897_Level75_RoleChange,
     {{PrefabType::Bean, PrefabName::Enemy_897_Level75_RoleChange}},
     true,
     Sound::None,
     0},
    {934,
     A::Bean_933_Level77_MoveWallL,
     {{PrefabType::Bean, PrefabName::Bean_933_Level77_MoveWallL}},
     std::nullopt,
     Sound::None,
     0},
    {935,
     A::Bean_934_Level77_MoveWallR,
     {{PrefabType::Bean, PrefabName::Bean_934_Level77_MoveWallR}},
     std::nullopt,
     Sound::None,
     0},
    {942,
     A::Enemy_941_Level79_HideBall,
     {{PrefabType::Bean, PrefabName::Enemy_941_Level79_HideBall}},
     true,
     Sound::None,
     0},
    {981,
     A::Enemy_980_Level81,
     {{PrefabType::Bean, PrefabName::Enemy_980_Level81}},
     std::nullopt,
     Sound::Main,
     0},
    {995, A::Enemy_994_Level83, {{PrefabType::Bean, PrefabName::Enemy_994_Level83}}, true, Sound::None, 0},
    {996, A::Enemy_995_Level83, {{PrefabType::Bean, PrefabName::Enemy_995_Level83}}, true, Sound::None, 0},
    {997, A::Enemy_996_Level83, {{PrefabType::Bean, PrefabName::Enemy_996_Level83}}, true, Sound::None, 0},
    {999, std::nullopt, {}, std::nullopt, Sound::None, kNoAddition},
    {1072, A::Enemy_1071_Level89, {{PrefabType::Bean, PrefabName::Enemy_1071_Level89}}, true, Sound::None, 0},
};

// Compares each row with its neighbour, which is enough to prove the whole table sorted. Using >=
// rejects equal values as well as falling ones, so a second row for 307 fails just as a 307 placed
// after 308 does.
constexpr bool InValueOrder() {
    // Starts at 1 because the body reads row i - 1; from 0 the unsigned index would wrap around.
    for (size_t i = 1; i < std::size(kBeanRows); ++i)
        if (kBeanRows[i - 1].value >= kBeanRows[i].value) return false;
    return true;
}
// The binary search in ConfigureBean relies on this order. A new row put in the wrong place stops
// the build instead of making some tile values silently unfindable at run time.
static_assert(InValueOrder(), "bean rows must stand in strictly rising tile value order");

// These two constants repeat keys from the table. If either row is renumbered, its constant has to
// change too, or the theme choice no longer applies to it.
constexpr int kBouncePlate = 352;
constexpr int kButton = 367;

// The two rows whose addition depends on the world theme.
PrefabName ThemedAddition(int typeVal, PrefabName name) {
    // The theme is read at the moment of the call, so the current world theme must already be set
    // when a tile is configured. A later theme change does not alter a prefab already chosen.
    const int theme = LevelDesigner::CurrentWorldThemeNumber();
    // With tile 352, theme 62 gives BeanLv44BouncePlate, while theme 51 matches nothing here and
    // keeps the row's BeanLv28BouncePlate.
    if (typeVal == kBouncePlate && (theme == 50 || theme == 62 || theme == 63))
        return PrefabName::BeanLv44BouncePlate;
    if (typeVal == kButton) {
        // The theme sets for the two tiles differ: 50 appears in both, but 51 and 69 affect only
        // the button, and 62 and 63 only the bounce plate.
        if (theme == 50 || theme == 51 || theme == 69) return PrefabName::BeanLv32Button;
        if (theme == 78 || theme == 79 || theme == 80) return PrefabName::BeanLv57Button;
    }
    // Reached by every other tile value, and by the two themed ones in the remaining themes: 367
    // in theme 52 keeps BeanLv28Button.
    return name;
}
}  // namespace

// Needs TypeVal set beforehand, and works on top of the values the tile already holds, since most
// fields are written only when the row asks for it. Running it again after changing TypeVal would
// therefore not undo a jump flag or animation from the earlier value.
void Tile::ConfigureBean() {
    // Set before the lookup so that it also holds for values without a row; a kNoAddition row
    // takes it back further down.
    HasAddition = true;
    // Finds the first row whose value is not below TypeVal, which need not be an exact match: 248
    // lands on the row for 307, and 1073 lands on the end.
    const auto* row = std::lower_bound(std::begin(kBeanRows), std::end(kBeanRows), TypeVal,
                                       [](const BeanRow& r, int value) { return r.value < value; });
    // The end test must come first, as there is no row to read there. The second test rejects a
    // near hit such as 307 for 248. Returning here leaves audio, animation and ground fields
    // untouched.
    if (row == std::end(kBeanRows) || row->value != TypeVal) return;
    // The animation comes straight from the row and ignores the theme, so tile 352 keeps the same
    // animation even where its prefab is replaced.
    if (row->anim) animType = *row->anim;
    if (row->addition)
        AdditionPrefabID =
            game::PrefabID(row->addition->type, ThemedAddition(TypeVal, row->addition->name), false);
    if (row->switchable) IsAdditionSwitchable = *row->switchable;
    // Written for every row found, so audio set earlier is overwritten, even by a row with
    // Sound::None.
    HasAudio = row->sound != Sound::None;
    HasAltAudio = row->sound == Sound::MainAndAlt;
    if (row->flags & kNoAddition) HasAddition = false;
    // Two separate bits give three outcomes: hide, show or leave alone. No row sets both; if one
    // did, showing would win because it is applied second.
    if (row->flags & kGroundHidden) IsGeoHidden = true;
    if (row->flags & kGroundShown) IsGeoHidden = false;
    if (row->flags & kJump) IsJump = true;
    if (row->flags & kSuperJump) IsSuperJump = true;
    // Works the other way round from the jump flags: the set bit clears a field. Row 352 uses it,
    // while 514 has both jump flags without it and so keeps its existing IsDangerous.
    if (row->flags & kNotDangerous) IsDangerous = false;
}

}  // namespace game
