// The fixed rows of the danger configuration, and their lookups.

#include "tiles/EnemyRows.h"

#include <array>
#include <string_view>
#include <unordered_map>

#include "numeric/EnumTraits.h"

namespace game::EnemyRows {

namespace {
using D = Tile::DangerType;
using A = Tile::AnimType;
using P = PrefabName;
using S = Tile::DangerSpreadType;

// Danger types whose animation and addition template take their own name,
// as runs in value order (a run includes both ends), grouped by their writes.
constexpr NamedRun kNamedRuns[] = {
    // Silent
    {D::EnemyPoker1, D::EnemyPoker1, Silent},
    {D::EnemyMagicDove, D::EnemyPokerTree, Silent},
    {D::EnemyUmbrellaLeft, D::EnemyUmbrellaRight, Silent},
    {D::EnemyBigJoker, D::EnemySoldierRight, Silent},
    {D::EnemyLv25Brigde, D::EnemyLv25Sound, Silent},
    {D::EnemyLv25SoundLeft, D::EnemyLv25Tape, Silent},
    {D::EnemyLv25Sound3, D::EnemyLv25DownLightning, Silent},
    {D::EnemyLv25Gyroscope, D::EnemyLv25Spring, Silent},
    {D::EnemyLv26Door, D::EnemyLv26God1, Silent},
    {D::EnemyLv26Castle, D::EnemyLv26Pillars2, Silent},
    {D::EnemyLv26God2, D::EnemyLv26God2, Silent},
    {D::EnemyLv26Owl, D::EnemyLv26Tree, Silent},
    {D::EnemyLv28Wall, D::EnemyLv28Wall2, Silent},
    {D::EnemyLv28BlackPlayer, D::EnemyLv28Doors2, Silent},
    {D::EnemyLv28NetDie, D::EnemyLv28NetDie, Silent},
    {D::EnemyLv30Frankenstein, D::EnemyLv30Pumpkin2, Silent},
    {D::EnemyLv30Vampire2, D::EnemyLv30Vampire2, Silent},
    {D::EnemyLv30WitchLeft, D::EnemyLv30WitchLeft, Silent},
    {D::EnemyLv32VerticalLever, D::EnemyLv32HorizontalLever, Silent},
    {D::EnemyLv37Frisbee, D::EnemyLv37Frisbee, Silent},
    {D::EnemyLv37Sound, D::EnemyLv37Gear, Silent},
    {D::EnemyLv37KeyboardLeft, D::EnemyLv40Snake, Silent},
    {D::EnemyLv40_CrossLeft, D::EnemyLv42MonocycleLeft, Silent},
    {D::EnemyLv42TrojanLeft, D::EnemyLv42Circle, Silent},
    {D::EnemyLv44SlowPlayer, D::EnemyLv44SlowPlayer, Silent},
    {D::EnemyLv44AD, D::EnemyLv44Trophy, Silent},
    {D::EnemyLv44Triangular, D::EnemyLv44TriangularRight, Silent},
    {D::EnemyLv44Red, D::EnemyLv44Red, Silent},
    {D::ParticlesLv44Lihua, D::EnemyLv46fan, Silent},
    {D::EnemyLv46DoubleTriangle, D::EnemyLv46JiguanAnimation, Silent},
    {D::EnemyLv46ColumnLeft, D::EnemyLv46Club2, Silent},
    {D::Enemy_550_Level48DoorLife, D::Enemy_559_Level48sanjiaoLeft, Silent},
    {D::Enemy_563_Level48Left, D::Enemy_582_Level48CenterRight, Silent},
    {D::Enemy_595_Level50_sanjiao, D::Enemy_602_Level50_Cake, Silent},
    {D::Enemy_605_Level50_String_3, D::Enemy_651_Level52_Hand_Right, Silent},
    {D::Enemy_657_Level52_Door1, D::Enemy_669_Level52_Nanguaguai_Forword, Silent},
    {D::Enem_676_Level55_damen, D::Enem_702_Level55_jiangbingrenLeft, Silent},
    {D::Enemy_705_Level57_suiji, D::Enemy_759_Level63_qiukuang, Silent},
    {D::Enemy_761_Level63_men, D::Enemy_781_Level65_baoxiang, Silent},
    {D::Enemy_783_Level65_chuanmao, D::Enemy_787_Level65_haidao_L, Silent},
    {D::Enemy_789_Level65_baoxiang_hide, D::Enemy_789_Level65_baoxiang_hide, Silent},
    {D::Enemy_795_Level67_duomianti, D::Enemy_804_Level67_fangkuai03, Silent},
    {D::Enemy_806_Level67_zhuzi03, D::Enemy_822_Level69_choutiR, Silent},
    {D::Enemy_837_Level71_sanjiaoxing, D::Enemy_850_Level71_tiaodong, Silent},
    {D::Enemy_854_Level71_yaoshi_R, D::Enemy_855_Level71_yaoshi_L, Silent},
    {D::Enemy_862_Level73_zhuzi01, D::Enemy_875_Level73_baichui_L, Silent},
    {D::Enemy_880_Level73_yinlang01, D::Enemy_881_Level73_yinlang02, Silent},
    {D::Enemy_884_Level73_yinfu_up, D::Enemy_884_Level73_yinfu_up, Silent},
    {D::Enemy_898_Level75_damenup, D::Enemy_935_Level77_tang, Silent},
    {D::Enemy_1040_Level87, D::Enemy_1040_Level87, Silent},
    // Audible, nothing else
    {D::EnemyCube1, D::EnemyCube3Pillar, Audible},
    {D::EnemyCubeHob, D::EnemyCube5, Audible},
    {D::EnemyLv30Door, D::EnemyLv30Door, Audible},
    {D::EnemyLv30MoveAfterTile, D::EnemyLv30MoveBeforeTile, Audible},
    {D::Enemy_653_Level52_Dianju_Left, D::Enemy_655_Level52_Dianju_Right, Audible},
    {D::Enemy_805_Level67_jiguang, D::Enemy_805_Level67_jiguang, Audible},
    {D::Enemy_940_Level77_dawu, D::Enemy_973_Level81, Audible},
    {D::Enemy_976_Level81, D::Enemy_976_Level81, Audible},
    {D::Enemy_978_Level81, D::Enemy_993_Level83, Audible},
    {D::Enemy_999_Level83, D::Enemy_1038_Level87, Audible},
    {D::Enemy_1043_Level89, D::Enemy_1070_Level89, Audible},
    {D::Enemy_1072_Level91, D::Enemy_1086_Level91, Audible},
    {D::Enemy_1090_Level91, D::Enemy_1107_Level93, Audible},
    // Silent, IsGeoHidden true
    {D::EnemyFloaterAirFallGround, D::EnemyFloaterAirFallGround, Silent | On(IsGeoHidden)},
    {D::EnemyLv25CubeLive, D::EnemyLv25MoveDici, Silent | On(IsGeoHidden)},
    {D::EnemyLv26Dici, D::EnemyLv26Dici, Silent | On(IsGeoHidden)},
    {D::EnemyLv26DaDiShuDie, D::EnemyLv26DaDiShuDie, Silent | On(IsGeoHidden)},
    {D::EnemyLv37Forward1Tile, D::EnemyLv37Forward1Tile, Silent | On(IsGeoHidden)},
    {D::EnemyLv40LeftWall, D::EnemyLv40_2TileRight, Silent | On(IsGeoHidden)},
    {D::EnemyLv44FlyLeft, D::EnemyLv44FlyRight, Silent | On(IsGeoHidden)},
    {D::EnemyLv44Yellow, D::EnemyLv44_LeftTop, Silent | On(IsGeoHidden)},
    {D::Enemy_703_Level57_qiaoban_leftalive, D::Enemy_704_Level57_qiaoban_rightalive,
     Silent | On(IsGeoHidden)},
    {D::Enemy_790_Level67_dikuai, D::Enemy_794_Level67_dikuai_5, Silent | On(IsGeoHidden)},
    {D::Enemy_827_Level71_dikuai01, D::Enemy_834_Level71_dikuai08, Silent | On(IsGeoHidden)},
    {D::Enemy_876_Level73_diban_L, D::Enemy_879_Level73_box_zhangai, Silent | On(IsGeoHidden)},
    {D::Enemy_885_Level75_Ldown0, D::Enemy_896_Level75_Rup2, Silent | On(IsGeoHidden)},
    {D::Enemy_938_Level77_shangqiangR, D::Enemy_939_Level77_shangqiangL, Silent | On(IsGeoHidden)},
    // Audible, IsDangerSpreader false
    {D::EnemyRetroSnaker01, D::EnemySnakerRightMove, Audible | Off(IsDangerSpreader)},
    {D::EnemyTower, D::EnemyTower, Audible | Off(IsDangerSpreader)},
    {D::EnemyGhost, D::EnemyGhostR, Audible | Off(IsDangerSpreader)},
    {D::EnemyBatSwarm, D::EnemyDoorClose, Audible | Off(IsDangerSpreader)},
    {D::EnemyChrisCard_Snowman, D::CakeManTo3D, Audible | Off(IsDangerSpreader)},
    {D::ChristmasMan3D, D::CakeManToRight, Audible | Off(IsDangerSpreader)},
    {D::Fireworks, D::EnemyPendulumR, Audible | Off(IsDangerSpreader)},
    // Silent, IsDangerSpreader false
    {D::EnemyRedLaserH, D::EnemyRedLaserH, Silent | Off(IsDangerSpreader)},
    {D::EnemyGreenLaserH, D::EnemyGreenLaserH, Silent | Off(IsDangerSpreader)},
    {D::EnemeyLaserBlock, D::EnemeyLaserBlock, Silent | Off(IsDangerSpreader)},
    {D::EnemyVerticalCannon, D::EnemyVerticalCannon, Silent | Off(IsDangerSpreader)},
    {D::EnemyLeaningRiser, D::EnemyCollapseTower, Silent | Off(IsDangerSpreader)},
    {D::EnemyWitchSoup, D::EnemyWitchSoup, Silent | Off(IsDangerSpreader)},
    {D::EnemySkeletonL, D::EnemyGhostFormation2, Silent | Off(IsDangerSpreader)},
    {D::EnemyChrisCard_Tree, D::EnemyChrisCard_Tree, Silent | Off(IsDangerSpreader)},
    {D::GiftBallnoon, D::GiftBallnoon, Silent | Off(IsDangerSpreader)},
    // Two sounds
    {D::EnemyLv32Cannon, D::EnemyLv32Cannon, TwoSounds},
    {D::EnemyLv34AirStart, D::EnemyLv34AirSocks, TwoSounds},
    {D::EnemyLv34Lollipop, D::EnemyLv34SmallCane, TwoSounds},
    {D::EnemyLv34Lutou, D::EnemyLv34GiftBox2, TwoSounds},
    {D::EnemyLv34LollipopRight, D::EnemyLv34LollipopLeft, TwoSounds},
    {D::EnemyLv42ClownUp, D::EnemyLv42ClownUp, TwoSounds},
    // World 65's cannon: its charge, then its shot.
    {D::Enemy_782_Level65_dapao, D::Enemy_782_Level65_dapao, TwoSounds},
    // The other named rows
    {D::Turret, D::Turret,
     Spread(S::Connected, 1) | TwoSounds | On(IsDangerSpreader) | On(IsDangerHeatSpreader) | On(IsTurret)},
    {D::TetrisDownOneLine01, D::TetrisDownOneLine01,
     Spread(S::OneSide, 1) | TwoSounds | On(IsDangerSpreader) | On(IsDangerHeatSpreader)},
    {D::TetrisDownOneLine02, D::TetrisDownOneLine02,
     Spread(S::OneSide, 1) | TwoSounds | On(IsDangerSpreader) | On(IsDangerHeatSpreader)},
    {D::TetrisDownOneLine04, D::TetrisDownOneLine04,
     Spread(S::OneSide, 1) | TwoSounds | On(IsDangerSpreader) | On(IsDangerHeatSpreader)},
    {D::TetrisDownOneLine03, D::TetrisDownOneLine03,
     Spread(S::OneSide, 0) | TwoSounds | On(IsDangerSpreader) | On(IsDangerHeatSpreader)},
    {D::TetrisDownOneLine05, D::TetrisDownOneLine05,
     Spread(S::OneSide, 0) | TwoSounds | On(IsDangerSpreader)},
    {D::TetrisDownOneLine06, D::TetrisDownOneLine06,
     Spread(S::OneSide, 0) | TwoSounds | On(IsDangerSpreader)},
    {D::TetrisDownOneLine07, D::TetrisDownOneLine07,
     Spread(S::OneSide, 0) | TwoSounds | On(IsDangerSpreader)},
    {D::TetrisDownOneLine08, D::TetrisDownOneLine08,
     Spread(S::OneSide, 1) | TwoSounds | On(IsDangerSpreader)},
    {D::OneBlockInToOffD, D::OneBlockInToOffD, Spread(S::OneSide, 0) | On(IsDangerSpreader)},
    {D::OneBlockInToOff, D::OneBlockInToOff, Spread(S::OneSide, 0) | On(IsDangerSpreader)},
    {D::OneBlockOffToInD, D::OneBlockOffToInD, Spread(S::OneSide, 0) | On(IsDangerSpreader)},
    {D::EnemyRotateFourBlock, D::EnemyRotateFourBlock, Spread(S::Corners, 1) | Silent | On(IsDangerSpreader)},
    {D::RoadUp, D::RoadUp, Silent | On(IsGeoHidden) | Off(IsAirbourne)},
    {D::EnemyFallHammerL, D::EnemyFallHammerL, Spread(S::OneSide, 1) | On(IsDangerSpreader)},
    {D::EnemyFallHammerR, D::EnemyFallHammerR, Spread(S::OneSide, 1) | On(IsDangerSpreader)},
    {D::EnemyStakesL, D::EnemyStakesL, Spread(S::OneSide, 1) | On(IsDangerSpreader)},
    {D::EnemyStakesR, D::EnemyStakesR, Spread(S::OneSide, 1) | On(IsDangerSpreader)},
    {D::ChristmasManRoller, D::ChristmasManRoller, On(HasAdditionShadow) | On(IsRoller)},
    {D::EnemyGamePad, D::EnemyGamePad, Spread(S::TopLeftRight, 1) | On(IsDangerSpreader)},
    {D::EnemyPlane, D::EnemyPlane, Spread(S::Cross, 1) | On(IsDangerSpreader) | On(IsDangerHeatSpreader)},
    {D::EnemyCube3, D::EnemyCube3, Spread(S::Triangle, 1) | On(IsDangerSpreader) | On(IsDangerHeatSpreader)},
    {D::EnemyCube6, D::EnemyCube6, Spread(S::Cube6, 1) | On(IsDangerSpreader) | On(IsDangerHeatSpreader)},
    {D::EnemyCube9, D::EnemyCube9, Spread(S::Cube9, 2) | On(IsDangerSpreader) | On(IsDangerHeatSpreader)},
    {D::EnemyCube4, D::EnemyCube4, Spread(S::Cube4, 1) | On(IsDangerSpreader) | On(IsDangerHeatSpreader)},
    {D::EnemyLevel23TileDown, D::EnemyLevel23TileDown, On(IsGeoHidden)},
    {D::Enemy_1039_Level87, D::Enemy_1039_Level87, On(IsGeoHidden)},
    {D::EnemyHalfround, D::EnemyHalfround,
     Spread(S::Halfround, 2) | On(IsDangerSpreader) | On(IsDangerHeatSpreader)},
    {D::EnemyPoker2Left, D::EnemyPoker2Left, Spread(S::OneSide, 1) | Silent | On(IsDangerSpreader)},
    {D::EnemyPoker2Right, D::EnemyPoker2Right, Spread(S::OneSide, 1) | Silent | On(IsDangerSpreader)},
    {D::EnemyPoker3Left, D::EnemyPoker3Left, Spread(S::BottomLeftRight, 1) | Silent | On(IsDangerSpreader)},
    {D::EnemyPoker3Right, D::EnemyPoker3Right, Spread(S::BottomLeftRight, 1) | Silent | On(IsDangerSpreader)},
    {D::EnemyPokerDoor, D::EnemyPokerDoor, Spread(S::TopLeftRight, 1) | Silent | On(IsDangerSpreader)},
    {D::EnemyLv26DaDiShuLife, D::EnemyLv26DaDiShuLife,
     On(IsJump) | Silent | Off(IsDangerous) | On(IsGeoHidden)},
    {D::EnemyLv34BigCane, D::EnemyLv34BigCane, TwoSounds | On(IsGeoHidden)},
    {D::EnemyLv37Pan, D::EnemyLv37Pan, On(IsJump) | On(IsSuperJump) | Silent | Off(IsDangerous)},
};

// Danger types with one fixed outcome that names another animation or
// template; none leaves the tile's animation or template as it is.
constexpr OtherRow kOtherRows[] = {
    {D::PalmTree, A::PalmTree, P::TreePalm,
     On(HasAdditionShadow) | On(HasAdditionBase) | Off(IsAdditionSwitchable)},
    {D::PalmTreeSlider, A::PalmTreeSlider, P::TreePalm,
     On(HasAdditionShadow) | On(HasAdditionBase) | Off(IsAdditionSwitchable) | On(IsSlider)},
    {D::EnemyRedLaserV, A::EnemyLaser, P::EnemyRedLaserV, Silent | Off(IsDangerSpreader)},
    {D::EnemyGreenLaserV, A::EnemyLaser, P::EnemyGreenLaserV, Silent | Off(IsDangerSpreader)},
    {D::EnemyUFO, A::EnemyUFO, P::Lv14UFO, Off(IsDangerSpreader)},
    {D::JingleDoorSafe, A::JingleDoorRing, P::JingleDoor, Spread(S::TopLeftRight, 1) | On(IsDangerSpreader)},
    {D::EnemyExtendTile1, A::EnemyExtendTile, P::EnemyExtendTile1, On(IsGeoHidden)},
    {D::EnemyExtendTile2, A::EnemyExtendTile, P::EnemyExtendTile2, On(IsGeoHidden)},
    {D::EnemyExtendTile3, A::EnemyExtendTile, P::EnemyExtendTile3, On(IsGeoHidden)},
    {D::EnemyExtendTile4, A::EnemyExtendTile, P::EnemyExtendTile4, On(IsGeoHidden)},
    {D::EnemyExtendFictitious, std::nullopt, std::nullopt, Off(HasAddition) | Silent | On(IsGeoHidden)},
    {D::EnemyDestroy1Left, A::EnemyDestroyMove, P::EnemyDestroy1Left, Audible},
    {D::EnemyDestroy1Right, A::EnemyDestroyMove, P::EnemyDestroy1Right, Audible},
    {D::EnemyDestroy2Left, A::EnemyDestroyMove, P::EnemyDestroy2Left, Audible},
    {D::EnemyDestroy2Right, A::EnemyDestroyMove, P::EnemyDestroy2Right, Audible},
    {D::EnemyLv20RollerLeft, A::EnemyLv20Roller, P::EnemyLv20RollerLeft,
     Spread(S::Roller, 2) | On(IsDangerSpreader) | On(IsDangerHeatSpreader)},
    {D::EnemyLv20Rollerright, A::EnemyLv20Roller, P::EnemyLv20Rollerright,
     Spread(S::Roller, 2) | On(IsDangerSpreader) | On(IsDangerHeatSpreader)},
    {D::EnemySuccessiveJump, std::nullopt, P::EnemySuccessiveJump,
     On(IsJump) | On(IsSuccessiveJump) | Silent | Off(IsDangerous)},
    {D::EnemyPokerTreeSlider, A::EnemyPokerTreeSlider, P::EnemyPokerTree, Silent | On(IsSlider)},
    {D::SimulationJumpTitle, std::nullopt, std::nullopt,
     On(IsJump) | On(IsSimulationJump) | Off(HasAddition) | Silent | Off(IsDangerous) | On(IsGeoHidden)},
    {D::EnemyLv37Forward2Tile, A::EnemyLv37Forward2Tile, P::EnemyLv37Forward1Tile, Silent | On(IsGeoHidden)},
    {D::EnemyLv37Forward3Tile, A::EnemyLv37Forward3Tile, P::EnemyLv37Forward1Tile, Silent | On(IsGeoHidden)},
    {D::EnemyLv37Forward4Tile, A::EnemyLv37Forward4Tile, P::EnemyLv37Forward1Tile, Silent | On(IsGeoHidden)},
    {D::EnemyLv37Forward5Tile, A::EnemyLv37Forward5Tile, P::EnemyLv37Forward1Tile, Silent | On(IsGeoHidden)},
    {D::EnemyLv44QuicklyPlayer, A::EnemyLv44QuicklyPlayer, P::EnemyLv44SlowPlayer, Silent},
    {D::EnemyLv46JiguanNotAnimation, A::EnemyLv46JiguanNotAnimation, P::EnemyLv46JiguanAnimation, Silent},
    {D::EnemyLv46ClubMoveLeft, A::EnemyLv46ClubMoveLeft, P::EnemyLv46Light1, Silent},
    {D::EnemyLv46ClubMoveRight, A::EnemyLv46ClubMoveRight, P::EnemyLv46Light1, Silent},
    {D::EnemyLv46ClubMoveForword, A::EnemyLv46ClubMoveForword, P::EnemyLv46Light1, Silent},
    {D::EnemyLv46ClubMoveBack, A::EnemyLv46ClubMoveBack, P::EnemyLv46Light1, Silent},
    {D::EnemyLv46TileMoveLeft, A::EnemyLv46TileMoveLeft, P::EnemyLv37Forward1Tile, Silent | On(IsGeoHidden)},
    {D::EnemyLv46TileMoveRight, A::EnemyLv46TileMoveRight, P::EnemyLv37Forward1Tile,
     Silent | On(IsGeoHidden)},
    {D::EnemyLv46TileMoveForword, A::EnemyLv46TileMoveForword, P::EnemyLv37Forward1Tile,
     Silent | On(IsGeoHidden)},
    {D::EnemyLv46TileMoveBack, A::EnemyLv46TileMoveBack, P::EnemyLv37Forward1Tile, Silent | On(IsGeoHidden)},
    {D::Enemy_560_Level48ClubForward, A::Enemy_560_Level48ClubForward, P::Enemy_560_Level48Club, Silent},
    {D::Enemy_560_Level48ClubLeft, A::Enemy_560_Level48ClubLeft, P::Enemy_560_Level48Club, Silent},
    {D::Enemy_560_Level48ClubRight, A::Enemy_560_Level48ClubRight, P::Enemy_560_Level48Club, Silent},
    {D::SecondFloor_589_Level50_Dunzi, A::Enemy_597_Level50_Dunzi, P::Enemy_597_Level50_Dunzi, Silent},
    {D::SecondFloor_590_Level50_Monster, A::Enemy_596_Level50_Monster, P::Enemy_596_Level50_Monster, Silent},
    {D::SecondFloor_591_Level50_ShanziRight, A::Enemy_598_Level50_ShanziRight,
     P::Enemy_598_Level50_ShanziRight, Silent},
    {D::SecondFloor_592_Level50_ShanziLeft, A::Enemy_599_Level50_ShanziLeft, P::Enemy_599_Level50_ShanziLeft,
     Silent},
    {D::SecondFloor_593_Level50_sanjiao, A::Enemy_595_Level50_sanjiao, P::Enemy_595_Level50_sanjiao, Silent},
    {D::Random_Diamond, A::Random_Jump_Diamond, P::Random_Diamond, Silent},
    {D::Enemy_859_Level73_Red, A::Enemy_859_Level73_Red, P::EnemyDestroy3, Silent},
    {D::Enemy_860_Level73_Blue, A::Enemy_860_Level73_Blue, P::EnemyDestroy3, Silent},
    {D::Enemy_861_Level73_Yellow, A::Enemy_861_Level73_Yellow, P::EnemyDestroy3, Silent},
    {D::Enemy_997_Level83_1, A::Enemy_997_Level83_1, P::Enemy_997_Level83, Audible},
    {D::Enemy_997_Level83_2, A::Enemy_997_Level83_2, P::Enemy_997_Level83, Audible},
    {D::Enemy_997_Level83_3, A::Enemy_997_Level83_3, P::Enemy_997_Level83, Audible},
    {D::Enemy_997_Level83_4, A::Enemy_997_Level83_4, P::Enemy_997_Level83, Audible},
    {D::Enemy_997_Level83_5, A::Enemy_997_Level83_5, P::Enemy_997_Level83, Audible},
    {D::Enemy_1110_Level93_TEST, A::Enemy_1110_Level93_TEST, P::Enemy_Level93_test, TwoSounds},
};

// Both the number of danger types and the exclusive upper bound of their values. The lookups below
// use a type's value directly as a position, so they rely on the enum running from 0 without gaps
// and on Members listing it in value order. With a gap, the highest types would fail the range
// checks and others would pick up a neighbour's name.
constexpr size_t kDangerTypes = std::size(EnumTraits<D>::Members);

// For every danger type, the index of its row in one table, -1 for none.
template <class Row, size_t N, class Covers>
std::array<int16_t, kDangerTypes> IndexRows(const Row (&rows)[N], Covers covers) {
    // The element type has to be signed to hold the -1. It takes row numbers up to 32767, far more
    // than either table has.
    std::array<int16_t, kDangerTypes> index;
    // Has to run before the loops: the array starts uninitialised, and 0 is no substitute for -1
    // because it is a real row number. A type that no row covers would then appear to match the
    // first row of the table.
    index.fill(-1);
    // Rows are tried in table order and each match overwrites the entry, so if two rows cover the
    // same type, the later one wins. In the named runs, row 0 spans EnemyPoker1 alone and writes 0
    // to that single entry, while row 1 writes 1 to every entry from EnemyMagicDove to
    // EnemyPokerTree, both ends included. The work is rows times types, paid once per table
    // because both callers keep the result in a static.
    for (size_t i = 0; i < N; ++i)
        for (size_t type = 0; type < kDangerTypes; ++type)
            if (covers(rows[i], static_cast<int>(type))) index[type] = static_cast<int16_t>(i);
    // Holds row numbers, not pointers, so a result is only meaningful with the table it was built
    // from: 4 is one row among the named runs and an unrelated one among the other rows.
    return index;
}

// Finds the member of T spelled like the danger type: the value gives a name through the danger
// types' Members, and that name gives a value through a map of T's members. Only the spelling
// links the two enums; nothing relies on their numbers agreeing. Renaming a member in one enum
// alone therefore still compiles, and the lookup quietly starts to return none.
template <class T>
std::optional<T> ByName(D type) {
    // Each T gets its own static, so animations and templates have separate maps. A map is filled
    // on the first call for its T and kept until the program ends; the language guarantees that
    // this runs once, even if several threads make that first call together.
    static const std::unordered_map<std::string_view, T> byName = [] {
        // The keys are views of the member names, not copies, so the text behind Members has to
        // live as long as this static map.
        std::unordered_map<std::string_view, T> map;
        // emplace does not replace an existing key: if two members of T had the same name, the one
        // listed first would be found.
        for (const auto& member : EnumTraits<T>::Members) map.emplace(member.name, member.value);
        return map;
    }();
    // The conversion to an unsigned type lets a single comparison check both ends of the range: a
    // negative value wraps to a huge one (-1 becomes the largest size_t) and fails the same test
    // as a value past the end.
    auto value = static_cast<size_t>(type);
    // Has to come before Members is indexed below. A number cast to the enum without being a
    // danger type gives none, which the caller cannot tell apart from a type that has no namesake.
    if (value >= kDangerTypes) return std::nullopt;
    // Picks the name by position, without comparing the member's own value. This is where the
    // order of Members matters: a list sorted in another way would return the name of a different
    // type.
    auto found = byName.find(EnumTraits<D>::Members[value].name);
    // An ordinary outcome, since a danger type need not have a namesake in T. The match is exact,
    // so a difference in case or in an underscore is enough to end here.
    if (found == byName.end()) return std::nullopt;
    return found->second;
}

// The flags of a row, in the order of Field's bits.
constexpr bool Tile::*kFields[] = {
    &Tile::IsDangerous,
    &Tile::HasAddition,
    &Tile::IsAdditionSwitchable,
    &Tile::HasAdditionShadow,
    &Tile::HasAdditionBase,
    &Tile::HasAudio,
    &Tile::HasAltAudio,
    &Tile::hasLimitedAudioPlay,
    &Tile::IsSimulationJump,
    &Tile::IsJump,
    &Tile::IsSuperJump,
    &Tile::IsSuccessiveJump,
    &Tile::IsSlider,
    &Tile::IsRoller,
    &Tile::IsTurret,
    &Tile::IsGeoHidden,
    &Tile::IsAirbourne,
    &Tile::IsDangerSpreader,
    &Tile::IsDangerHeatSpreader,
};
// Ties the length of kFields to the Field bits: 19 entries make the last position 18, and 1u << 18
// is IsDangerHeatSpreader. A flag left out of the list stops the build. Only the length is
// checked, so the order has to be kept by hand; two swapped entries would compile and make rows
// write each other's flags. A new last bit in Field needs its entry in kFields and its name in
// this assertion.
static_assert(1u << (std::size(kFields) - 1) == IsDangerHeatSpreader);
}  // namespace

// The span does not own the rows; it views the constant table, which lives as long as the program,
// so it can be kept. Its order is the order of the row numbers that FindNamedRun works with.
std::span<const NamedRun> NamedRuns() {
    return kNamedRuns;
}
// Views the constant table in the same way. Each row carries its own animation and template, and
// an empty one means that the tile's current value stays.
std::span<const OtherRow> OtherRows() {
    return kOtherRows;
}

// Looks a type up in constant time through an index that is built on the first call. The row it
// returns holds only the writes: the animation and template come from AnimNamedAs and
// PrefabNamedAs, asked with the type itself and not with the run's first member, as one run can
// span many types.
const NamedRun* FindNamedRun(D type) {
    // Made once and shared by all later calls. The rows are constants, so the index can never fall
    // out of step with them.
    static const auto index = IndexRows(kNamedRuns, [](const NamedRun& run, int value) {
        // Both ends belong to the run, so a run for a single type names it twice, as EnemyTower
        // does. Membership goes by number: a danger type inserted between the two ends joins the
        // run and takes its writes without any change to the table.
        return static_cast<int>(run.first) <= value && value <= static_cast<int>(run.last);
    });
    // Unsigned for the same reason as in ByName: values below 0 fail the upper bound test too.
    auto value = static_cast<size_t>(type);
    // The order of the two tests matters, because || stops at the first true one and the index is
    // then not read with a position outside it. Null covers both a value out of range and a type
    // without a named run.
    if (value >= kDangerTypes || index[value] < 0) return nullptr;
    // Points into the constant table, so the caller must not free it and may keep it for the life
    // of the program.
    return &kNamedRuns[index[value]];
}

// The counterpart of FindNamedRun for the second table, with the same null result for unknown
// values and uncovered types. The two searches are independent: a null here says nothing about
// whether the type has a named run.
const OtherRow* FindOtherRow(D type) {
    // A row covers exactly one type, so the test is equality and each row fills one entry.
    // EnemyUFO is the fifth row, so its entry becomes 4 and the lookup returns &kOtherRows[4].
    static const auto index = IndexRows(
        kOtherRows, [](const OtherRow& row, int value) { return static_cast<int>(row.type) == value; });
    auto value = static_cast<size_t>(type);
    // Range first, then the entry, so that a bad value never reaches the array.
    if (value >= kDangerTypes || index[value] < 0) return nullptr;
    // The row's animation and template may be empty independently of each other, so each needs its
    // own test before use: EnemySuccessiveJump names a template but no animation, and
    // SimulationJumpTitle names neither.
    return &kOtherRows[index[value]];
}

// Searches by spelling in the animation names, so PalmTree gives A::PalmTree. It does not consult
// the tables: a type whose row in kOtherRows names another animation, as EnemyUFO's neighbour
// EnemyGreenLaserV does with EnemyLaser, has to take it from that row.
std::optional<A> AnimNamedAs(D type) {
    return ByName<A>(type);
}
// The same search among the template names, in a map of its own. A type can have a namesake in one
// enum and not in the other, so the two results have to be tested separately.
std::optional<P> PrefabNamedAs(D type) {
    return ByName<P>(type);
}

// Changes only what the row mentions, so the result depends on what the tile held before. For
// Turret it sets bits 5, 6, 14, 17 and 18 (both sounds, the turret flag and the two spreader
// flags), writes Connected with length 1, and leaves the other fourteen flags alone.
void Apply(Tile& tile, const Writes& writes) {
    // The bit number is also the position in kFields, which is why that list has to follow the
    // order of Field.
    for (size_t bit = 0; bit < std::size(kFields); ++bit) {
        // A bit that is in neither mask leaves its flag untouched. EnemyStakesL names no sound,
        // for instance, so the tile keeps the audio flags it came with.
        if (writes.on & (1u << bit)) tile.*kFields[bit] = true;
        // Runs after the line for on, so a bit present in both masks ends up false. Joining writes
        // with | does not cancel the earlier one: Audible | On(HasAltAudio) has bit 6 in both
        // masks and would still turn the second sound off. A row that wants both sounds has to use
        // TwoSounds.
        if (writes.off & (1u << bit)) tile.*kFields[bit] = false;
    }
    // Tests whether the row has a spread at all, not what its value is. The spread is separate
    // from the flag that enables it, so each row with a Spread also turns IsDangerSpreader on. A
    // row that only turns the flag off leaves the old type and length on the tile.
    if (writes.spreadType) tile.dangerSpreadType = *writes.spreadType;
    // A length of 0 is a real setting and is written: TetrisDownOneLine03 has Spread(S::OneSide,
    // 0), and the optional counts as filled although its number is 0.
    if (writes.spreadLength) tile.dangerSpreadLength = *writes.spreadLength;
}

}  // namespace game::EnemyRows
