/*
 * Puts enemy cells through the tile's danger configuration and compares what it wrote to the tile
 * with expected text. Summary folds the result into one line, and the case table pairs a cell, a
 * theme, generating flags and scripted draws with the line they should give. Two further tests
 * sweep the danger enumeration and the named rows, so that a new type without a row is noticed.
 * Themes and scripted draws must be set before Enemy or Fill, because the configuration depends on
 * them while it runs. Messages and draws add up across cells, so the tests compare counts before
 * and after, or clear the log first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Text.h"
#include "engine/media/Animation.h"
#include "engine/media/AnimationClip.h"
#include "framework/QvLog.h"
#include "numeric/EnumUtils.h"
#include "tests/tiles/TileFixture.h"
#include "tiles/EnemyRows.h"

using game::Direction;
using tiles_test::Anim;
using tiles_test::Danger;
using tiles_test::EnemyCell;
using tiles_test::Generating;
using tiles_test::Tile;

namespace {

using D = Danger;

// Tile::DangerSpreadType by value.
const char* const kSpreadNames[] = {
    "OneSide",         "BothSides", "Area",  "Cross", "Corners", "Connected", "Offset", "TopLeftRight",
    "BottomLeftRight", "Triangle",  "Cube6", "Cube9", "Cube4",   "Halfround", "Roller", "Null"};

// The flags, values and identities the danger configuration writes, as one
// line: the animation, the addition's template, the flags that are on, then
// the spread of a spreader, a set alternate animation, margin and offset.
std::string Summary(const Tile& t) {
    // A named row such as EnemyPoker1 starts with the same name twice, "EnemyPoker1
    // Enemy.EnemyPoker1", once as the animation and once behind the template's group.
    std::string s = game::EnumUtils::ToString(t.animType, false) + " " + t.AdditionPrefabID.ToString();
    // Adds a space and the name only when the flag is on, so a word absent from an expected line
    // means that the flag must be off. The order of the calls below is the order of the words;
    // moving one changes the text of the cases that carry both.
    auto flag = [&s](bool on, const char* name) {
        if (on) (s += ' ') += name;
    };
    flag(t.IsDangerous, "Dangerous");
    flag(t.HasAddition, "Addition");
    flag(t.IsAdditionSwitchable, "Switchable");
    flag(t.HasAdditionShadow, "Shadow");
    flag(t.HasAdditionBase, "Base");
    flag(t.HasAudio, "Audio");
    flag(t.HasAltAudio, "AltAudio");
    flag(t.hasLimitedAudioPlay, "Limited");
    flag(t.IsSimulationJump, "SimulationJump");
    flag(t.IsJump, "Jump");
    flag(t.IsSuperJump, "SuperJump");
    flag(t.IsSuccessiveJump, "SuccessiveJump");
    flag(t.IsSlider, "Slider");
    flag(t.IsRoller, "Roller");
    flag(t.IsTurret, "Turret");
    flag(t.IsGeoHidden, "GeoHidden");
    flag(t.IsAirbourne, "Airbourne");
    flag(t.IsDangerSpreader, "Spreader");
    flag(t.IsDangerHeatSpreader, "HeatSpreader");
    // Type and length are printed only with the spreader flag, so values left over without it do
    // not show. The type's number indexes kSpreadNames, which must keep the order of the
    // enumeration: a connected spread of length 1 gives "spread:Connected/1".
    if (t.IsDangerSpreader)
        s += std::string(" spread:") + kSpreadNames[static_cast<int>(t.dangerSpreadType)] + "/" +
             std::to_string(t.dangerSpreadLength);
    // The special value is asked for first, so that it is not reported as a plain true; a false
    // one prints nothing.
    if (t.alternateAnim.IsSpecialTrue())
        s += " alt:Special";
    else if (t.alternateAnim.Value())
        s += " alt:True";
    // Margin and offset may be unset, which prints nothing, while a zero that was set still
    // appears, as in "offset:0".
    if (t.hitMarginY) s += " marginY:" + engine::text::FormatFloat(*t.hitMarginY);
    if (t.AdditionOffset) s += " offset:" + std::to_string(*t.AdditionOffset);
    return s;
}

class ConfigureEnemyTest : public tiles_test::TileFixture {
protected:
    std::string Configure(const EnemyCell& cell) { return Summary(*Enemy(cell)); }
    // Counts the messages logged so far, so one cell's result is the difference between two calls.
    // It sees nothing while the log switches are off, because the rejection is not written then,
    // as the pillar test below shows.
    int Rejections() const { return log.Count(engine::LogSeverity::Error, "Error CEN_UET"); }
};

// Beside the values below Riser and Null, the danger types without a row.
const std::vector<D> kRejectedBesidesEnds = {
    D::Wyrm,
    D::Turbine,
    D::TurbineSlider,
    D::BeanLv25Accelerate,
    D::BeanLv25Deceleration,
    D::BackwardQueryLv26shunyiStart,
    D::BackwardQueryLv26shunyiEnd,
    D::BackwardQueryLv26shangpoLeft,
    D::BackwardQueryLv26shangpoRight,
    D::EnemyLv26FirePlace,
    D::EnemyLv34Snow,
    D::BeanLv28BasketballStandsLeft,
    D::BeanLv28BasketballStandsRight,
    D::BeanLv28BasketballStandsCenter,
    D::BeanLv28BouncePlate,
    D::EnemySimulationDie,
    D::BeanLv28Button,
    D::BeanJump10Tile,
    D::BeanBack6Tile,
    D::BeanLv30Cobweb,
    D::BeanLv32StartReverse,
    D::BeanLv32EndReverse,
    D::BeanLv34Jump1Tile,
    D::BeanLv34GiftBox,
    D::BeanLv34FatherChristmaShow,
    D::BeanLv34FatherChristmaHide,
    D::EnemyLv37GunLun,
    D::BeanLv40ShowButton,
    D::BeanLv40HideButton,
    D::BeanLv42ClownDown,
    D::SimulationAirKillBall,
    D::BeanLv44_Net,
    D::BeanLv44_Hand,
    D::SimulationGoal,
    D::BeanLv44ShootBall,
    D::EnemyLv46door2,
    D::BeanLv48Fly,
    D::BeanDouableJumpTile,
    D::SecondGroundTile,
    D::Bean_603_Level50_PipeIn,
    D::Bean_604_Level50_PipeOut,
    D::Enemy_759_Level63_qiukuang_edge,
    D::Enemy_788_Level65_baoxiang_show,
    D::JumpTile_01,
    D::JumpTile_02,
    D::JumpTile_03,
    D::JumpTile_04,
    D::Incline_Start,
    D::Incline_End,
    D::Incline_Start_Left,
    D::Color_Start,
    D::Enemy_882_Level73_spring_L,
    D::Enemy_883_Level73_spring_R,
    D::Level75_up0t,
    D::Level75_up1t,
    D::Level75_up2t,
    D::Enemy_897_Level75_RoleChange,
    D::Enemy_974_Level81,
    D::Enemy_975_Level81,
    D::Enemy_977_Level81,
    D::Enemy_1041_Level87,
    D::Enemy_1042_Level87,
    D::Enemy_1071_Level89,
    D::Enemy_1087_Level91,
    D::Enemy_1088_Level91,
    D::Enemy_1089_Level91,
    D::Enemy_1108_Level93,
    D::Enemy_1109_Level93,
};

// Sorts the members of the enumeration by two observations: whether the call logged a rejection
// and whether it drew a random number. Trees, and hammers together with slashers, are switched on
// because risers and binaries draw only when such a choice is open; in the case table Riser in
// theme 5 and Binary without these flags draw nothing.
TEST_F(ConfigureEnemyTest, EveryDangerTypeHasARowButTheRejectedOnesAndOnlyThreeRowsFlipACoin) {
    UseThemes(1, {.trees = true, .hammersAndSlashers = true});
    std::set<D> rejected;
    std::set<D> flipped;
    for (const auto& member : game::EnumTraits<D>::Members) {
        const int before = Rejections();
        const int drawsBefore = random.draws;
        Enemy({.danger = member.value});
        if (Rejections() != before) rejected.insert(member.value);
        // A cell takes at most one draw, so one scripted number is enough to decide any case in
        // the table below.
        EXPECT_LE(random.draws - drawsBefore, 1) << member.name;
        if (random.draws != drawsBefore) flipped.insert(member.value);
    }
    std::set<D> expected(kRejectedBesidesEnds.begin(), kRejectedBesidesEnds.end());
    // The list above holds 68 types, and these four bring it to the 72 rejected ones. Together
    // with the 783 accepted ones that makes 855 members. A new member needs a row or a place in
    // the list, and changes one of the two counts.
    expected.insert({D::Danger, D::Heat, D::SecondHeat, D::Null});
    EXPECT_EQ(rejected, expected);
    EXPECT_EQ(rejected.size(), 72u);
    EXPECT_EQ(std::size(game::EnumTraits<D>::Members) - rejected.size(), 783u);
    // Five types in three groups draw: the two risers, Binary with BinaryOffset, and the
    // tombstone. BinaryMiniOffset is not among them, although it too can end as a slasher.
    EXPECT_EQ(flipped,
              (std::set<D>{D::Riser, D::RiserSlider, D::Binary, D::BinaryOffset, D::EnemyTombstone}));
}

TEST_F(ConfigureEnemyTest, NamedRowsFindTheirAnimationAndTemplateByName) {
    int named = 0;
    // Both ends of a run belong to it, and the loop goes by number. A member inserted inside a run
    // therefore joins it and needs an animation and a template of the same name.
    for (const auto& run : game::EnemyRows::NamedRuns())
        for (int v = static_cast<int>(run.first); v <= static_cast<int>(run.last); ++v, ++named) {
            const auto type = static_cast<D>(v);
            const std::string name = game::EnumUtils::ToString(type, false);
            // Asserted here because the lines below dereference both lookups, which come back
            // empty when there is no match.
            ASSERT_TRUE(game::EnemyRows::AnimNamedAs(type)) << name;
            ASSERT_TRUE(game::EnemyRows::PrefabNamedAs(type)) << name;
            EXPECT_EQ(game::EnumUtils::ToString(*game::EnemyRows::AnimNamedAs(type), false), name);
            EXPECT_EQ(game::EnumUtils::ToString(*game::EnemyRows::PrefabNamedAs(type), false), name);
        }
    // Counted in the inner loop, so this is the sum of the run lengths, and a member covered by
    // two runs would count twice. A moved border shows up here even when the names still match.
    EXPECT_EQ(named, 684);
    EXPECT_EQ(game::EnemyRows::OtherRows().size(), 52u);
}

// One row of the table: what goes into the configuration and the line that must come out. The rows
// fill the members by position, so the order here must match the table. The cell itself uses named
// fields, and those a row leaves out keep their defaults.
struct Case {
    EnemyCell cell;
    int theme = 1;
    Generating generating = {};
    // The length of the list is checked too: an empty list states that the cell draws nothing.
    std::vector<float> coins = {};
    // Compared with a std::string, so by characters and not by address.
    const char* outcome = "";
};

// One table for the fixed rows and the cases: the cell, the current theme,
// the generating flags, the scripted draws (at most 0.5 is heads) and the
// outcome.
const Case kCases[] = {
    // Named runs, one of each kind of writes.
    {{.danger = D::EnemyPoker1}, 1, {}, {}, "EnemyPoker1 Enemy.EnemyPoker1 Dangerous Addition Switchable"},
    {{.danger = D::EnemyCube5}, 1, {}, {}, "EnemyCube5 Enemy.EnemyCube5 Dangerous Addition Switchable Audio"},
    {{.danger = D::Enemy_938_Level77_shangqiangR},
     1,
     {},
     {},
     "Enemy_938_Level77_shangqiangR Enemy.Enemy_938_Level77_shangqiangR Dangerous Addition Switchable "
     "GeoHidden"},
    {{.danger = D::EnemyLv42ClownUp},
     1,
     {},
     {},
     "EnemyLv42ClownUp Enemy.EnemyLv42ClownUp Dangerous Addition Switchable Audio AltAudio"},
    {{.danger = D::Turret},
     1,
     {},
     {},
     "Turret Enemy.Turret Dangerous Addition Switchable Audio AltAudio Turret Spreader HeatSpreader "
     "spread:Connected/1"},
    {{.danger = D::TetrisDownOneLine03},
     1,
     {},
     {},
     "TetrisDownOneLine03 Enemy.TetrisDownOneLine03 Dangerous Addition Switchable Audio AltAudio Spreader "
     "HeatSpreader spread:OneSide/0"},
    {{.danger = D::EnemyLv26DaDiShuLife},
     1,
     {},
     {},
     "EnemyLv26DaDiShuLife Enemy.EnemyLv26DaDiShuLife Addition Switchable Jump GeoHidden"},
    {{.danger = D::EnemyLv37Pan},
     1,
     {},
     {},
     "EnemyLv37Pan Enemy.EnemyLv37Pan Addition Switchable Jump SuperJump"},
    // Rows with other names; "not set" keeps the layout's animation, "none"
    // the template.
    {{.danger = D::PalmTreeSlider},
     1,
     {},
     {},
     "PalmTreeSlider Enemy.TreePalm Dangerous Addition Shadow Base Audio Slider"},
    {{.danger = D::EnemyExtendFictitious, .anim = Anim::Floater},
     1,
     {},
     {},
     "Floater Ground.TileX Dangerous Switchable GeoHidden"},
    {{.danger = D::SimulationJumpTitle, .anim = Anim::Floater},
     1,
     {},
     {},
     "Floater Ground.TileX Switchable SimulationJump Jump GeoHidden"},
    {{.danger = D::SecondFloor_593_Level50_sanjiao},
     1,
     {},
     {},
     "Enemy_595_Level50_sanjiao Enemy.Enemy_595_Level50_sanjiao Dangerous Addition Switchable"},
    {{.danger = D::Enemy_1110_Level93_TEST},
     1,
     {},
     {},
     "Enemy_1110_Level93_TEST Enemy.Enemy_Level93_test Dangerous Addition Switchable Audio AltAudio"},
    // Risers: trees first (with the coin), then pyramids, then the riser.
    {{.danger = D::Riser},
     12,
     {.trees = true},
     {0.5f},
     "Tree Enemy.Lv8TreeSmall1 Dangerous Addition Shadow Base Audio"},
    {{.danger = D::RiserSlider},
     14,
     {.trees = true},
     {0.51f},
     "TreeSlider Enemy.Them14TreeSmall2 Dangerous Addition Shadow Base Audio Slider alt:Special"},
    {{.danger = D::Riser},
     24,
     {.trees = true},
     {0.9f},
     "Tree Enemy.Lv11TreeSmall Dangerous Addition Shadow Base Audio alt:Special"},
    {{.danger = D::Riser},
     24,
     {.trees = true},
     {0.1f},
     "Tree Enemy.Lv11TreeSmall Dangerous Addition Shadow Base Audio"},
    {{.danger = D::Riser},
     33,
     {.trees = true},
     {0.1f},
     "Tree Enemy.Lv8TreeSmall2 Dangerous Addition Shadow Base Audio alt:Special"},
    {{.danger = D::Riser},
     1,
     {.trees = true, .pyramids = true},
     {0.1f},
     "Tree Enemy.TreeSmall1 Dangerous Addition Shadow Base Audio"},
    {{.danger = D::Riser},
     1,
     {.pyramids = true},
     {},
     "Pyramid Enemy.PyramidSmall Dangerous Addition Shadow Audio"},
    {{.danger = D::RiserSlider},
     53,
     {},
     {},
     "RiserSlider Enemy.EnemyLv34ColumnSlider Dangerous Addition Switchable Base Audio Slider"},
    {{.danger = D::Riser}, 5, {}, {}, "Riser Enemy.Riser Dangerous Addition Switchable Base Audio"},
    // Floaters and crushers.
    {{.danger = D::FloaterAir},
     15,
     {},
     {},
     "Floater Enemy.LV9_Floater Dangerous Addition Switchable Audio GeoHidden Airbourne"},
    {{.danger = D::FloaterGround},
     17,
     {},
     {},
     "Floater Enemy.Floater Dangerous Addition Switchable Shadow Audio"},
    {{.danger = D::CrusherSafe},
     29,
     {},
     {},
     "Crusher Enemy.Lv10Crusher Dangerous Addition Switchable Shadow Audio Limited alt:True"},
    // Binaries: the hammer or the slasher, the facing, the offset type.
    {{.danger = D::Binary, .direction = Direction::Right},
     1,
     {},
     {},
     "BinaryHammer Enemy.Pounder Dangerous Addition Base Audio Limited Spreader spread:OneSide/2 alt:True"},
    {{.danger = D::BinaryOffset, .direction = Direction::Left},
     27,
     {.hammers = false, .slashers = true},
     {},
     "BinarySlasher Enemy.Lv15Slasher Dangerous Addition Base Audio Limited Spreader spread:OneSide/1 "
     "marginY:0.125 offset:1"},
    {{.danger = D::BinaryOffset, .direction = Direction::Right},
     1,
     {},
     {},
     "BinaryHammer Enemy.Pounder Dangerous Addition Base Audio Limited Spreader spread:OneSide/1 alt:True "
     "marginY:0.125 offset:-1"},
    {{.danger = D::BinaryOffset},
     1,
     {},
     {},
     "BinaryHammer Enemy.Pounder Dangerous Addition Base Audio Limited Spreader spread:OneSide/1 "
     "marginY:0.125 offset:1"},
    {{.danger = D::Binary},
     1,
     {.hammersAndSlashers = true},
     {0.6f},
     "BinarySlasher Enemy.Slasher Dangerous Addition Base Audio Limited Spreader spread:OneSide/2"},
    {{.danger = D::BinaryMiniOffset, .direction = Direction::Right},
     1,
     {.hammersAndSlashers = true},
     {},
     "BinarySlasherMini Enemy.BinaryMini Dangerous Addition Base Audio Limited Spreader spread:OneSide/0 "
     "alt:True"},
    // Rollers: the tile value before the theme.
    {{.danger = D::Roller, .typeVal = 843},
     27,
     {},
     {},
     "Roller Enemy.Enemy_841_Level71_gunlun Dangerous Addition Switchable Shadow Roller"},
    {{.danger = D::Roller},
     104,
     {},
     {},
     "Roller Enemy.ChristmasManRoller Dangerous Addition Switchable Shadow Roller"},
    {{.danger = D::Roller},
     116,
     {},
     {},
     "Roller Enemy.Enemy_Level93_gunlun Dangerous Addition Switchable Shadow Roller"},
    {{.danger = D::Roller}, 1, {}, {}, "Roller Enemy.Roller Dangerous Addition Switchable Shadow Roller"},
    // Tall trees: towers, teslas, buildings, then the tree.
    {{.danger = D::TallTree},
     1,
     {.towers = true, .teslas = true},
     {},
     "Tower Enemy.Tower Dangerous Addition Base Audio Limited"},
    {{.danger = D::TallTreeSlider},
     1,
     {.teslas = true},
     {},
     "TeslaSlider Enemy.TeslaTower Dangerous Addition Base Audio AltAudio Limited Slider"},
    {{.danger = D::TallTree},
     1,
     {.buildings = true},
     {},
     "Building Enemy.Building Dangerous Addition Base Audio Limited"},
    {{.danger = D::TallTree},
     14,
     {},
     {},
     "Tree Enemy.Them14TreeTall Dangerous Addition Shadow Base Audio Limited alt:True"},
    // The pillar family.
    {{.danger = D::PillarLaser},
     22,
     {},
     {},
     "Pillar Enemy.Lv11EnemyPillarLaser Dangerous Addition Switchable Audio AltAudio Limited alt:Special"},
    {{.danger = D::PillarSafeSlider},
     113,
     {},
     {},
     "PillarSlider Enemy.Lv9Switcher Dangerous Addition Audio Slider"},
    {{.danger = D::Pillar}, 97, {}, {}, "Pillar Enemy.Lv9Pillar Dangerous Addition Audio"},
    {{.danger = D::EnemyLeaningGeneralCube3},
     20,
     {},
     {},
     "LeaningGeneralCube3 Enemy.Lv10PillarLaser Dangerous Addition Audio"},
    {{.danger = D::EnemyLeaningGeneralCube3},
     12,
     {},
     {},
     "LeaningGeneralCube3 Enemy.Lv8Pillar Dangerous Addition Audio"},
    // Spotlights and lasers.
    {{.danger = D::SpotlightSlider},
     1,
     {.floodLights = true},
     {},
     "SpotlightSlider Enemy.FloodLight Dangerous Addition Switchable Slider"},
    {{.danger = D::Laser},
     30,
     {.floodLights = true},
     {},
     "FloodLaser Enemy.LV17Laser Dangerous Addition Switchable Audio AltAudio Limited"},
    {{.danger = D::LaserSlider},
     1,
     {.floodLights = true},
     {},
     "FloodLaserSlider Enemy.FloodLaser Dangerous Addition Switchable Audio AltAudio Limited Slider"},
    {{.danger = D::LaserSlider},
     1,
     {},
     {},
     "LaserSlider Enemy.Laser Dangerous Addition Switchable Audio AltAudio Limited Slider"},
    // Radio towers, shrines, turrets, switchers.
    {{.danger = D::RadioTower},
     27,
     {},
     {},
     "RadioTower Enemy.Lv15Bigtree Dangerous Addition Switchable Base Audio Spreader HeatSpreader "
     "spread:Cross/1"},
    {{.danger = D::ShintoSafe},
     2,
     {},
     {},
     "ShintoRise Enemy.Lv10Shinto Dangerous Addition Switchable Base Audio AltAudio Spreader "
     "spread:TopLeftRight/1"},
    {{.danger = D::ShintoUnsafe},
     33,
     {},
     {},
     "ShintoFall Enemy.Them14Shinto Dangerous Addition Switchable Base Audio AltAudio Spreader "
     "spread:BottomLeftRight/1"},
    {{.danger = D::TurretOffset, .typeVal = 130},
     1,
     {},
     {},
     "Turret Enemy.Turret Dangerous Addition Switchable Audio AltAudio Turret Spreader HeatSpreader "
     "spread:Connected/1 offset:1"},
    {{.danger = D::TurretOffset, .typeVal = 127},
     1,
     {},
     {},
     "Turret Enemy.Turret Dangerous Addition Switchable Audio AltAudio Turret Spreader HeatSpreader "
     "spread:Connected/1 offset:-1"},
    {{.danger = D::Switcher},
     93,
     {},
     {},
     "Switcher Enemy.Lv10Pillar Dangerous Addition Switchable Spreader spread:Offset/1"},
    // The named-animation cases.
    {{.danger = D::EnemyLv9TakeBack},
     94,
     {},
     {},
     "EnemyLv9TakeBack Enemy.Enemy_Level71_box_down Dangerous Addition Switchable"},
    {{.danger = D::EnemyJumpFromL2},
     58,
     {},
     {},
     "EnemyJumpFromL2 Enemy.EnemyLv40DownJumpFromL2 Dangerous Addition Switchable Spreader spread:OneSide/0"},
    {{.danger = D::EnemyJumpFromR1},
     1,
     {},
     {},
     "EnemyJumpFromR1 Enemy.EnemyJumpRtoL1 Dangerous Addition Switchable"},
    {{.danger = D::EnemyJumpFromL1},
     59,
     {},
     {},
     "EnemyJumpFromL1 Enemy.EnemyLv40DownJumpFromL1 Dangerous Addition Switchable"},
    {{.danger = D::EnemyTombstone},
     1,
     {},
     {0.3f},
     "EnemyTombstone Enemy.EnemyTombstone1 Dangerous Addition Switchable"},
    {{.danger = D::EnemyTombstone},
     1,
     {},
     {0.7f},
     "EnemyTombstone Enemy.EnemyTombstone2 Dangerous Addition Switchable"},
    {{.danger = D::EnemySkeletonHand},
     48,
     {},
     {},
     "EnemySkeletonHand Enemy.EnemyLv30SkeletonHand Dangerous Addition Switchable"},
    {{.danger = D::EnemyBee}, 38, {}, {}, "EnemyBee Enemy.EnemyLv20FlyCube Dangerous Addition Switchable"},
    // Tile values.
    {{.danger = D::SuperJumper, .typeVal = 331},
     1,
     {},
     {},
     "SuperJumper Enemy.SuperJumperFictitious Addition Switchable Audio Jump SuperJump"},
    {{.danger = D::SuperJumperFictitious},
     1,
     {},
     {},
     "SuperJumper Enemy.SuperJumper Addition Switchable Audio Jump SuperJump"},
    {{.danger = D::EnemyDestroy3},
     37,
     {},
     {},
     "EnemyDestroyUp Enemy.EnemyLv20CubeDes Dangerous Addition Switchable Audio"},
    {{.danger = D::TurnTile, .typeVal = 284},
     1,
     {},
     {},
     "TurnTileRight2 Enemy.TurnTile Dangerous Addition Switchable Audio GeoHidden"},
    {{.danger = D::TurnTile, .anim = Anim::Floater},
     1,
     {},
     {},
     "Floater Enemy.TurnTile Dangerous Addition Switchable Audio GeoHidden"},
    {{.danger = D::EnemyTileBlack},
     88,
     {},
     {},
     "EnemyTileBlack Enemy.Enemy_Level65_TileBlack Dangerous Addition Switchable GeoHidden"},
    {{.danger = D::PickDownLv25Cube1},
     92,
     {},
     {},
     "Enemy_Level69_PickDownCube2 Enemy.Enemy_Level69_PickDownCube2 Dangerous Addition Switchable GeoHidden"},
    {{.danger = D::PickDownLv25Cube1},
     1,
     {},
     {},
     "PickDownLv25Cube1 Enemy.PickDownLv25Cube1 Dangerous Addition Switchable GeoHidden"},
    {{.danger = D::EnemyLv44Scoreboard, .typeVal = 517},
     1,
     {},
     {},
     "EnemyLv44Scoreboard04 Enemy.EnemyLv44Scoreboard Dangerous Addition Switchable"},
    {{.danger = D::Enemy_851_Level71_zhuzi, .typeVal = 1088},
     111,
     {},
     {},
     "Enemy_1041_Level87 Enemy.Enemy_1048_Level89 Dangerous Addition Switchable Slider"},
    {{.danger = D::Enemy_851_Level71_zhuzi},
     1,
     {},
     {},
     "Enemy_851_Level71_zhuzi Enemy.Enemy_851_Level71_zhuzi Dangerous Addition Switchable"},
    {{.danger = D::DT_Mechanism_1112_Level93_TEST},
     1,
     {},
     {},
     "AT_Mechanism_1112_Level93_TEST Enemy.Mechanism_1112_TEST Dangerous Addition Switchable"},
    // A rejected type keeps the common start and the layout's animation.
    {{.danger = D::Heat, .anim = Anim::Floater},
     1,
     {},
     {},
     "Floater Ground.TileX Dangerous Addition Switchable Audio"},
};

// The table also fixes which choice wins when several are open. A riser with both trees and
// pyramids on becomes a tree, and a tall tree with both towers and teslas on becomes a tower. For
// BinaryOffset the facing decides the sign: Right gives offset -1 and the alternate animation,
// while Left or no direction gives offset 1 without it.
TEST_F(ConfigureEnemyTest, OutcomeOfEachKindOfRow) {
    for (const Case& c : kCases) {
        // Sets the theme and flags that the configuration reads, so it must come before Configure:
        // Roller gives Enemy.Roller in theme 1 but Enemy.ChristmasManRoller in theme 104.
        UseThemes(c.theme, c.generating);
        // Replaces what is left of the previous script, so a case that drew too little cannot hand
        // its numbers to the next. What a draw changes depends on the theme: in theme 24 both 0.1
        // and 0.9 give Lv11TreeSmall, and only 0.9 adds "alt:Special", whereas in theme 33 a draw
        // of 0.1 already gives the special animation.
        random.script.assign(c.coins.begin(), c.coins.end());
        const int draws = random.draws;
        // EXPECT keeps the loop going after a mismatch, so one run lists the failing rows, each
        // with its danger and theme.
        EXPECT_EQ(Configure(c.cell), c.outcome)
            << game::EnumUtils::ToString(c.cell.danger, false) << " in theme " << c.theme;
        // The counter runs on from case to case, so the difference to the value taken above is the
        // number of draws for this cell.
        EXPECT_EQ(random.draws - draws, static_cast<int>(c.coins.size()))
            << game::EnumUtils::ToString(c.cell.danger, false);
    }
}

TEST_F(ConfigureEnemyTest, FieldsARowDoesNotNameKeepTheirValues) {
    // Fill configures a tile that the test has prepared, so values set beforehand show whether a
    // row writes a field or leaves it.
    auto tile = NewTile();
    tile->IsDangerSpreader = true;
    tile->AdditionOffset = 7;
    tile->IsAirbourne = true;
    // Silent rows leave the spreader flag; the spreader-less rows clear it.
    Fill(*tile, {.danger = D::EnemyPoker1});
    EXPECT_TRUE(tile->IsDangerSpreader);
    // Resetting between the parts keeps what the previous Fill wrote from deciding the next check;
    // the value under test is then set anew.
    tile->ResetTile();
    tile->IsDangerSpreader = true;
    Fill(*tile, {.danger = D::EnemyTower});
    EXPECT_FALSE(tile->IsDangerSpreader);
    tile->ResetTile();
    // A turret offset outside its tile values keeps the offset it had.
    tile->AdditionOffset = 7;
    Fill(*tile, {.danger = D::TurretOffset, .typeVal = 200});
    EXPECT_EQ(tile->AdditionOffset, 7);
    tile->ResetTile();
    tile->IsAirbourne = true;
    // This row writes the flag as false instead of leaving it, so a mark set before the call is
    // lost.
    Fill(*tile, {.danger = D::RoadUp});
    EXPECT_FALSE(tile->IsAirbourne);
}

TEST_F(ConfigureEnemyTest, MessagesOfRejectedTypesBinariesAndPillars) {
    // The message names the tile by its object name, so the tile is added under a known one
    // instead of through Enemy.
    auto rejected = tree.Add<Tile>("Cell 3 4");
    Fill(*rejected, {.danger = D::Wyrm});
    EXPECT_EQ(log.Count(engine::LogSeverity::Error,
                        "Error CEN_UET - unexpected enemyType of Wyrm for enemy tile Cell 3 4"),
              1);

    // With hammers off and no slashers asked for, there is no kind to choose. The configuration
    // reports this and goes on with the hammer, so the tile still gets an animation and a
    // template. The position in the message is the row and column given to the cell, 2 and 3.
    UseThemes(1, {.hammers = false});
    auto binary = Enemy({.danger = D::BinaryOffset, .row = 2, .column = 3});
    EXPECT_EQ(
        log.Count(
            engine::LogSeverity::Error,
            "TILE: ERROR: Unable to determine Binary type for Enemy Binary Ground.TileX @ (2, 3) based on "
            "LevelDesigner values - check LevelDesigner BinaryMode type values"),
        1);
    EXPECT_EQ(binary->animType, Anim::BinaryHammer);
    EXPECT_EQ(binary->AdditionPrefabID.prefabName, game::PrefabName::Pounder);

    // The pillar family's trace is written on every call, whatever the log
    // switches say; no other danger type writes it.
    const char* trace = "LevelDesigner.CurrentWorldThemeNumber 这里根据的是主题ID";
    // Six types with one trace each make the 6 expected in both passes; a type that joins the
    // family belongs in this list too, and raises the count.
    const D pillars[] = {D::Pillar,           D::PillarSlider, D::PillarSafe,
                         D::PillarSafeSlider, D::PillarLaser,  D::EnemyLeaningGeneralCube3};
    const bool logWas = game::Debuger::EnableLog;
    for (const bool switches : {false, true}) {
        SCOPED_TRACE(switches ? "log switches on" : "log switches off");
        // Cleared in each pass, so that the six traces of the first do not count in the second.
        log.Clear();
        game::Debuger::EnableLog = switches;
        game::QvLog::LOG_ERROR_TRACE = switches;
        for (const D danger : pillars) Enemy({.danger = danger});
        // A rejected type from outside the family: it must not add a seventh trace.
        Enemy({.danger = D::Heat});
        EXPECT_EQ(log.Count(engine::LogSeverity::Error, trace), 6);
        if (!switches) {
            // With the switches off the traces are the only errors left. The rejection of Heat
            // just above is not written then, or the total would be 7.
            EXPECT_EQ(log.Count(engine::LogSeverity::Error), 6);
        }
    }
    // Both switches are static and outlive the test, and the last pass leaves them on. The trace
    // switch goes to false and the log switch to the value read before the loop.
    game::QvLog::LOG_ERROR_TRACE = false;
    game::Debuger::EnableLog = logWas;
}

TEST_F(ConfigureEnemyTest, TheMechanismOpensItsAnimationWhenThereIsOne) {
    // No animation is attached, so opening has to be skipped without failing, while the animation
    // type is set as usual.
    auto bare = Enemy({.danger = D::DT_Mechanism_1112_Level93_TEST});
    EXPECT_EQ(bare->animType, Anim::AT_Mechanism_1112_Level93_TEST);

    auto tile = NewTile();
    auto animation = tile->gameObject()->AddComponent<engine::Animation>();
    auto clip = engine::MakeAsset<engine::AnimationClip>();
    clip->name = "open";
    clip->length = 1;
    // The clip is registered under the name the configuration plays. The tile must also be linked
    // to the animation before Fill, which starts the clip while it runs.
    animation->AddClip(clip, "open");
    tile->newAnimTrasFromAnimation = animation;
    Fill(*tile, {.danger = D::DT_Mechanism_1112_Level93_TEST});
    EXPECT_TRUE(animation->IsPlaying("open"));
}

}  // namespace
