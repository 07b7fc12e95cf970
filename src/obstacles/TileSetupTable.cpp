// The set-up table: for every animation kind the recipe that sets its tile
// up and the danger footprint it writes (Footprint.h gives the notation).
// Every kind but Null stands in exactly one row; the test of the table
// checks that, and that every footprint reads.

#include "obstacles/TileSetup.h"

#include <string>

#include "framework/Debuger.h"
#include "numeric/EnumUtils.h"
#include "obstacles/TileSetupBlocks.h"

namespace game::TileSetup {

namespace {

// Each call ties one recipe and one footprint to a list of kinds. In a footprint a group of
// offsets is followed by the name it writes, and a semicolon starts the next group. The order of
// the calls has no effect while each kind is listed once; for a kind listed twice the earlier call
// wins. The names written need not be kinds of this table: EnemyLv26Dici is one, Danger and
// TallTree stand in no list.
void AddRows(Table& table) {
    using A = AnimType;
    // These kinds count as written like the others, so SetupOf gives them a setup holding
    // ErrorRecipe and no null. Null is kept for values that are in no row at all.
    table.Row(ErrorRecipe, "",
              {A::Jump,
               A::CrusherFaller,
               A::PickupCollect,
               A::StarCollect,
               A::Slider,
               A::Speeder,
               A::Save,
               A::Mover,
               A::Faller,
               A::EnemyCubeTurn,
               A::EnemyLv20FlyCube,
               A::BeanLv28Net,
               A::BeanLv32Button,
               A::BeanLv34FatherChristmaShow,
               A::BeanLv34FatherChristmaHide,
               A::GroundTileBefore,
               A::GroundTileAfter,
               A::EnemyLv37GunLun,
               A::BeanLv40HideButton,
               A::Random_Diamond_Pos,
               A::Move_738_Level60_End1,
               A::Move_739_Level60_End2,
               A::Move_740_Level60_End3,
               A::Move_741_Level60_End4,
               A::Move_742_Level60_End5,
               A::Enemy_1062_Level89,
               A::Enemy_1063_Level89,
               A::Enemy_1087_Level91,
               A::Enemy_1088_Level91,
               A::Enemy_1089_Level91,
               A::Enemy_1108_Level93,
               A::Enemy_1109_Level93,
               A::Pickup_KEY_1111_Level93_COLLIDER_TEST});
    // An empty footprint is passed on purpose: the kinds get a setup, but one without marks.
    table.Row(RegistrationOnly, "",
              {A::MoveJumpLeft, A::MoveJumpRight, A::Rotation, A::GroundTileLeft, A::GroundTileRight,
               A::Jump_737_Level58_Random});
    // Pooled clips that mark nothing. To give one of these kinds a footprint, take it out of this
    // list and put it in a row with marks. Adding it to a second row alone changes nothing,
    // because the first row keeps the slot.
    table.Row(PooledClip, "",
              {A::EnemyJumpFromL1,
               A::EnemyJumpFromR1,
               A::EnemyJumpFromL2,
               A::EnemyJumpFromR2,
               A::EnemyLeaningRiser,
               A::EnemyMiracle,
               A::EnemyLeaningTower,
               A::EnemyCollapseTower,
               A::EnemyTower,
               A::EnemyFallHammerL,
               A::EnemyFallHammerR,
               A::EnemyTombstone,
               A::EnemyGhost,
               A::EnemyGhostL,
               A::EnemyGhostR,
               A::EnemyWitchSoup,
               A::EnemySkeletonHand,
               A::EnemySkeletonL,
               A::EnemyPumpkinLantern,
               A::EnemyUFO,
               A::ChristmasTreeTo3D,
               A::SnowManTo3D,
               A::ChristmasManTo3D,
               A::CakeManTo3D,
               A::JingleDoorRing,
               A::ChristmasMan3D,
               A::SnowMan3D,
               A::CakeManToLeft,
               A::CakeManToRight,
               A::GiftBallnoon,
               A::EnemyPendulumL,
               A::EnemyPendulumR,
               A::EnemyStakesL,
               A::EnemyStakesR,
               A::EnemyBee,
               A::EnemyGamePad,
               A::EnemyPlane,
               A::EnemyCube1,
               A::EnemyCube3Pillar,
               A::EnemyCube3,
               A::EnemyCube6,
               A::EnemyCube9,
               A::EnemyCube4,
               A::EnemyCubeHob,
               A::EnemyCube5,
               A::EnemyLevel23TileDown,
               A::EnemyHalfround,
               A::EnemyLv20Roller,
               A::EnemyPoker1,
               A::EnemyPoker2Left,
               A::EnemyPoker2Right,
               A::EnemyPoker3Left,
               A::EnemyPoker3Right,
               A::EnemyMagicDove,
               A::EnemyPoker1Lean,
               A::EnemyPokerTree,
               A::EnemyPokerTreeSlider,
               A::EnemyTileWhite,
               A::EnemyTileBlack,
               A::EnemyUmbrellaLeft,
               A::EnemyUmbrellaRight,
               A::EnemyPokerDoor,
               A::EnemyBigJoker,
               A::EnemySmallJoker,
               A::EnemySoldierLeft,
               A::EnemySoldierRight,
               A::PickDownLv25Cube,
               A::PickDownLv25Cube1,
               A::BeanLv25BrigdeUp,
               A::BeanLv25BrigdeDown,
               A::EnemyLv25Brigde,
               A::EnemyLv25Sound,
               A::EnemyLv25XiaoBianLeft,
               A::EnemyLv25XiaoBianRight,
               A::EnemyLv25Tape,
               A::EnemyLv25CubeLive,
               A::EnemyLv25CubeDie,
               A::EnemyLv25MoveDici,
               A::EnemyLv25CocountTree,
               A::EnemyLv25DownLightning,
               A::EnemyLv26Pillars1,
               A::EnemyLv26Dici,
               A::EnemyLv26God2,
               A::EnemyLv26DaDiShuLife,
               A::EnemyLv26DaDiShuDie,
               A::EnemyLv26Owl,
               A::EnemyLv26Tree,
               A::BeanLv28BasketballStandsCenter,
               A::EnemyLv28BlackPlayer,
               A::EnemyLv28PlayerLeft,
               A::EnemyLv28PlayerRight,
               A::BeanLv28SuperJump,
               A::BeanLv28Button,
               A::EnemyLv30Corpse,
               A::EnemyLv30WitchRight,
               A::EnemyLv30SpiderDie,
               A::EnemyLv30SpiderLife,
               A::EnemyLv30Pumpkin,
               A::EnemyLv30Vampire2,
               A::EnemyLv30WitchLeft,
               A::BeanLv30Cobweb,
               A::EnemyLv32LightLeft,
               A::EnemyLv32LightRight,
               A::BeanLv34Jump1Tile,
               A::EnemyLv34AirStart,
               A::EnemyLv34AirPaintball,
               A::EnemyLv34AirBell,
               A::EnemyLv34AirSocks,
               A::EnemyLv34BigCane,
               A::EnemyLv34Lollipop,
               A::EnemyLv34Tree1,
               A::EnemyLv34SmallCane,
               A::BeanLv34GiftBox,
               A::EnemyLv37Forward1Tile,
               A::EnemyLv37Forward2Tile,
               A::EnemyLv37Forward3Tile,
               A::EnemyLv37Forward4Tile,
               A::EnemyLv37Forward5Tile,
               A::EnemyLv37Frisbee,
               A::EnemyLv37Pan,
               A::EnemyLv37Sound,
               A::EnemyLv40Column1,
               A::EnemyLv40Column2,
               A::EnemyLv40BackTriangle,
               A::EnemyLv40Snake,
               A::EnemyLv40LeftWall,
               A::EnemyLv40RightWall,
               A::EnemyLv40_5TileLeft,
               A::EnemyLv40_5TileRight,
               A::EnemyLv40_4TileLeft,
               A::EnemyLv40_4TileRight,
               A::EnemyLv40_3TileLeft,
               A::EnemyLv40_3TileRight,
               A::EnemyLv40_2TileLeft,
               A::EnemyLv40_2TileRight,
               A::EnemyLv42Column,
               A::EnemyLv42Rise,
               A::EnemyLv42ClownUp,
               A::BeanLv44_Net,
               A::BeanLv44_Hand,
               A::EnemyLv44SlowPlayer,
               A::EnemyLv44QuicklyPlayer,
               A::EnemyLv44Flag,
               A::EnemyLv44Trophy,
               A::EnemyLv44Scoreboard,
               A::EnemyLv44Scoreboard02,
               A::EnemyLv44Scoreboard03,
               A::EnemyLv44Scoreboard04,
               A::EnemyLv44Scoreboard05,
               A::EnemyLv44Scoreboard06,
               A::EnemyLv44Triangular,
               A::EnemyLv44FlyLeft,
               A::EnemyLv44FlyRight,
               A::EnemyLv44Red,
               A::EnemyLv44Yellow,
               A::EnemyLv46Light1,
               A::EnemyLv46Light2,
               A::EnemyLv46fan,
               A::EnemyLv46DoubleTriangle,
               A::EnemyLv46Triangle,
               A::EnemyLv46Column1,
               A::EnemyLv46Column2,
               A::EnemyLv46Column3,
               A::EnemyLv46Column4,
               A::EnemyLv46Circle,
               A::EnemyLv46JiguanNotAnimation,
               A::EnemyLv46ColumnLeft,
               A::EnemyLv46ColumnRight,
               A::EnemyLv46Club1,
               A::EnemyLv46Club2,
               A::EnemyLv46ClubMoveLeft,
               A::EnemyLv46ClubMoveRight,
               A::EnemyLv46ClubMoveForword,
               A::EnemyLv46ClubMoveBack,
               A::EnemyLv46TileMoveLeft,
               A::EnemyLv46TileMoveRight,
               A::EnemyLv46TileMoveForword,
               A::EnemyLv46TileMoveBack,
               A::BeanLv48Fly,
               A::Enemy_552_Level48sanjiao,
               A::Enemy_553_Level48xingxing,
               A::Enemy_554_Level48zhuzi,
               A::Enemy_558_Level48sanjiao,
               A::Enemy_559_Level48sanjiaoLeft,
               A::Enemy_560_Level48ClubForward,
               A::Enemy_566_Level48dunzi,
               A::Enemy_568_Level48dunzi,
               A::Enemy_569_Level48dunzi,
               A::Enemy_571_Level48Downxing,
               A::Enemy_572_Level48lowDunLeft,
               A::Enemy_573_Level48lowDunRight,
               A::Enemy_574_Level48hightDunLeft,
               A::Enemy_575_Level48hightDunRight,
               A::Enemy_578_Level48ClockLeft,
               A::Enemy_579_Level48ClockRight,
               A::Enemy_581_Level48sanjiaoRight,
               A::Enemy_595_Level50_sanjiao,
               A::Enemy_596_Level50_Monster,
               A::Enemy_597_Level50_Dunzi,
               A::Enemy_602_Level50_Cake,
               A::Bean_604_Level50_PipeOut,
               A::Enemy_605_Level50_String_3,
               A::Enemy_606_Level50_String_Y,
               A::Enemy_607_Level50_String_E,
               A::Enemy_608_Level50_String_A,
               A::Enemy_609_Level50_String_R,
               A::Enemy_610_Level50_String_S,
               A::Enemy_629_Level52_Dapao,
               A::Enemy_631_Level52_Bianfu,
               A::Enemy_641_Level52_Kulou1,
               A::Enemy_643_Level52_Kulou2,
               A::Enemy_663_Level52_Nanguatang,
               A::Enemy_665_Level52_Nanguaguai_Left,
               A::Enemy_667_Level52_Nanguaguai_Right,
               A::Enemy_669_Level52_Nanguaguai_Forword,
               A::Random_Jump_Diamond,
               A::Enem_678_Level55_shu,
               A::Enem_680_Level55_lingdang,
               A::Enem_682_Level55_liwu,
               A::Enem_693_Level55_shu2,
               A::Enemy_705_Level57_suiji,
               A::Enemy_707_Level57_qiaoban,
               A::Enemy_710_Level57_liusheng,
               A::Enemy_714_Level57_xiaofangkuai,
               A::Enemy_717_Level57_tv1,
               A::Enemy_718_Level57_tv2,
               A::Enemy_719_Level57_tv3,
               A::Enemy_720_Level57_xiaoren,
               A::Enemy_722_Level57_jianpan_left,
               A::Enemy_723_Level57_jianpan_right,
               A::Enemy_724_Level57_yinxiang,
               A::Enemy_715_Level57_tv4,
               A::Enemy_727_Level58_denglong,
               A::Enemy_728_Level58_zhu_diejia,
               A::Enemy_733_Level58_bianpao,
               A::Enemy_735_Level58_fangkuai,
               A::Enemy_745_Level60_zhuzi_left,
               A::Enemy_746_Level60_zhuzi_right,
               A::Enemy_753_Level60_taoquan,
               A::Enemy_756_Level60_yanzhu_deng,
               A::Enemy_758_Level63_ganlanqiu,
               A::Enemy_762_Level63_zhuzi,
               A::Enemy_763_Level63_jiangbei,
               A::Enemy_767_Level63_laladui,
               A::Enemy_770_Level63_qiuyuan,
               A::Enemy_771_Level63_hezi,
               A::Enemy_776_Level65_zhinanzhen,
               A::Enemy_783_Level65_chuanmao,
               A::Enemy_784_Level65_gouzi,
               A::Enemy_786_Level65_haidao_R,
               A::Enemy_787_Level65_haidao_L,
               A::Enemy_790_Level67_dikuai,
               A::Enemy_791_Level67_dikuai,
               A::Enemy_792_Level67_dikuai,
               A::Enemy_793_Level67_dikuai,
               A::Enemy_795_Level67_duomianti,
               A::Enemy_800_Level67_zhuzi01,
               A::Enemy_806_Level67_zhuzi03,
               A::Enemy_807_Level69_mofang,
               A::Enemy_811_Level69_sijiaozhui,
               A::Enemy_Level69_PickDownCube1,
               A::Enemy_Level69_PickDownCube2,
               A::JumpTile_02,
               A::JumpTile_03,
               A::JumpTile_04,
               A::Enemy_827_Level71_dikuai01,
               A::Enemy_828_Level71_dikuai02,
               A::Enemy_829_Level71_dikuai03,
               A::Enemy_830_Level71_dikuai04,
               A::Enemy_845_Level71_yingxiang_R,
               A::Enemy_846_Level71_yingxiang_L,
               A::Enemy_849_Level71_zhuzi,
               A::Enemy_850_Level71_tiaodong,
               A::Enemy_851_Level71_zhuzi,
               A::Incline_Start,
               A::Incline_End,
               A::Incline_Start_Left,
               A::Enemy_862_Level73_zhuzi01,
               A::Enemy_864_Level73_zhuzi03,
               A::Enemy_865_Level73_zhuzi04,
               A::Enemy_872_Level73_xiaoguai,
               A::Enemy_873_Level73_yinfu,
               A::Enemy_876_Level73_diban_L,
               A::Enemy_877_Level73_diban_R,
               A::Enemy_878_Level73_box_lu,
               A::Enemy_879_Level73_box_zhangai,
               A::Enemy_880_Level73_yinlang01,
               A::Enemy_881_Level73_yinlang02,
               A::Enemy_882_Level73_spring_L,
               A::Enemy_883_Level73_spring_R,
               A::Enemy_884_Level73_yinfu_up,
               A::Enemy_885_Level75_Ldown0,
               A::Enemy_886_Level75_Rdown0,
               A::Enemy_887_Level75_Ldown1,
               A::Enemy_888_Level75_Rdown1,
               A::Enemy_889_Level75_Ldown2,
               A::Enemy_890_Level75_Rdown2,
               A::Enemy_897_Level75_RoleChange,
               A::Enemy_904_Level75_lihe02,
               A::Enemy_905_Level75_dangao,
               A::Enemy_906_Level75_qiu_L,
               A::Enemy_907_Level75_qiu_R,
               A::Enemy_909_Level75_fangkuai01,
               A::Enemy_910_Level75_fangkuai02,
               A::Enemy_913_Level77_youlingL,
               A::Enemy_914_Level77_youlingR,
               A::Enemy_917_Level77_yanqiu,
               A::Enemy_920_Level77_nangua02,
               A::Enemy_921_Level77_shouL,
               A::Enemy_922_Level77_shouR,
               A::Enemy_924_Level77_shou01,
               A::Enemy_928_Level77_nangua01,
               A::Enemy_929_Level77_kulou01,
               A::Enemy_931_Level77_kulou02,
               A::Enemy_932_Level77_songshu,
               A::Bean_933_Level77_MoveWallL,
               A::Bean_934_Level77_MoveWallR,
               A::Enemy_935_Level77_tang,
               A::Enemy_938_Level77_shangqiangR,
               A::Enemy_939_Level77_shangqiangL,
               A::Enemy_940_Level77_dawu,
               A::Enemy_941_Level79_HideBall,
               A::Enemy_942_Level79_zhuzi01,
               A::Enemy_943_Level79_zhuzi02,
               A::Enemy_944_Level79_zhuzi03,
               A::Enemy_946_Level79_zhuzi05,
               A::Enemy_947_Level79_zhuzi06,
               A::Enemy_948_Level79_zhuzi07,
               A::Enemy_951_Level79_yuan,
               A::Enemy_959_Level79_yuan_L,
               A::Enemy_960_Level81,
               A::Enemy_962_Level81,
               A::Enemy_964_Level81,
               A::Enemy_968_Level81,
               A::Enemy_969_Level81,
               A::Enemy_972_Level81,
               A::Enemy_973_Level81,
               A::Enemy_976_Level81,
               A::Enemy_984_Level83,
               A::Enemy_985_Level83,
               A::Enemy_988_Level83,
               A::Enemy_989_Level83,
               A::Enemy_991_Level83,
               A::Enemy_992_Level83,
               A::Enemy_993_Level83,
               A::Enemy_994_Level83,
               A::Enemy_995_Level83,
               A::Enemy_996_Level83,
               A::Enemy_1002_Level85,
               A::Enemy_1003_Level85,
               A::Enemy_1006_Level85,
               A::Enemy_1008_Level85,
               A::Enemy_1010_Level85,
               A::Enemy_1013_Level85,
               A::Enemy_1014_Level85,
               A::Enemy_1017_Level85,
               A::Enemy_1020_Level87,
               A::Enemy_1021_Level87,
               A::Enemy_1022_Level87,
               A::Enemy_1023_Level87,
               A::Enemy_1028_Level87,
               A::Enemy_1029_Level87,
               A::Enemy_1031_Level87,
               A::Enemy_1032_Level87,
               A::Enemy_1033_Level87,
               A::Enemy_1034_Level87,
               A::Enemy_1035_Level87,
               A::Enemy_1036_Level87,
               A::Enemy_1039_Level87,
               A::Enemy_NoAnim_Level87,
               A::Enemy_1045_Level89,
               A::Enemy_1048_Level89,
               A::Enemy_1056_Level89,
               A::Enemy_1059_Level89,
               A::Enemy_1060_Level89,
               A::Enemy_1061_Level89,
               A::Enemy_1064_Level89,
               A::Enemy_1065_Level89,
               A::Enemy_1066_Level89,
               A::Enemy_1067_Level89,
               A::Enemy_1068_Level89,
               A::Enemy_1069_Level89,
               A::Enemy_1070_Level89,
               A::Enemy_1071_Level89,
               A::Enemy_1074_Level91,
               A::Enemy_1075_Level91,
               A::Enemy_1080_Level91,
               A::Enemy_1082_Level91,
               A::Enemy_1083_Level91,
               A::Enemy_1084_Level91,
               A::Enemy_1090_Level91,
               A::Enemy_1091_Level93,
               A::Enemy_1092_Level93,
               A::Enemy_1093_Level93,
               A::Enemy_1096_Level93,
               A::Enemy_1097_Level93,
               A::Enemy_1098_Level93,
               A::Enemy_1099_Level93,
               A::Enemy_1102_Level93,
               A::Enemy_1106_Level93,
               A::Enemy_1107_Level93});
    // The four direct neighbours are marked: one of the two numbers is 1 or -1 and the other is 0.
    // The diagonals and [0,0] stay out.
    table.Row(PooledClip, "[-1,0] [0,-1] [0,+1] [+1,0] Danger", {A::RotateChristmasTree});
    // Mirror of the EnemyLv25SoundRight row. Changing the sign of the second numbers turns -2, -1,
    // +1 into +2, +1, -1, so an edit to one of the two rows usually belongs in both.
    table.Row(PooledClip, "[0,-2] [0,-1] [0,+1] Danger", {A::EnemyLv25SoundLeft});
    table.Row(PooledClip, "[0,-1] [0,+1] [0,+2] Danger", {A::EnemyLv25SoundRight});
    // Only the corners of a square two steps out are marked, and nothing nearer.
    table.Row(PooledClip, "[-2,-2] [-2,+2] [+2,-2] [+2,+2] Danger", {A::EnemyLv25AirEye});
    // Unlike the two other sound rows above, this one includes [0,0] and stops at one step on
    // either side.
    table.Row(PooledClip, "[0,-1] [0,0] [0,+1] Danger", {A::EnemyLv25Sound3});
    // An unbroken run of five marks along the first number, from +1 to +5.
    table.Row(PooledClip, "[+1,0] [+2,0] [+3,0] [+4,0] [+5,0] Danger", {A::EnemyLv25Spring});
    // Many doors come in two kinds that share these offsets and differ in the name written.
    // Enemy_780_Level65_men_down stands here and writes Danger, while Enemy_779_Level65_men_up
    // writes EnemyLv32LightLeft at the same two offsets from a row further down.
    table.Row(PooledClip, "[0,-1] [0,+1] Danger",
              {A::EnemyLv26Door,
               A::EnemyLv26Castle,
               A::EnemyLv26Pillars2,
               A::EnemyLv28Wall,
               A::EnemyLv28Wall2,
               A::EnemyLv28Doors,
               A::EnemyLv28Doors2,
               A::EnemyLv30Vampire,
               A::EnemyLv32Door,
               A::EnemyLv34Lutou,
               A::EnemyLv34Door2,
               A::EnemyLv37Gear,
               A::EnemyLv40Bug,
               A::EnemyLv44AD,
               A::EnemyLv46JiguanAnimation,
               A::Enemy_551_Level48DoorDie,
               A::Enemy_565_Level48CenterLeft,
               A::Enemy_580_Level48baizhong,
               A::Enemy_582_Level48CenterRight,
               A::Enemy_601_Level50_DoorDie,
               A::Enemy_712_Level57_damen_down,
               A::Enemy_713_Level57_fangkuai,
               A::Enemy_731_Level58_gu,
               A::Enemy_736_Level58_men_down,
               A::Enemy_752_Level60_men_down,
               A::Enemy_754_Level60_sanjiao,
               A::Enemy_757_Level60_jiguang,
               A::Enemy_761_Level63_men,
               A::Enemy_780_Level65_men_down,
               A::Enemy_785_Level65_xianzi,
               A::Enemy_799_Level67_damen02,
               A::Enemy_805_Level67_jiguang,
               A::Enemy_815_Level69_damen02,
               A::Enemy_818_Level69_fangkuai03,
               A::Enemy_869_Level73_damendown,
               A::Enemy_899_Level75_damendown,
               A::Enemy_901_Level75_guangpan,
               A::Enemy_945_Level79_zhuzi04,
               A::Enemy_950_Level79_damen_down,
               A::Enemy_961_Level81,
               A::Enemy_978_Level81,
               A::Enemy_979_Level81,
               A::Enemy_982_Level83,
               A::Enemy_983_Level83,
               A::Enemy_990_Level83,
               A::Enemy_1016_Level85,
               A::Enemy_1024_Level87,
               A::Enemy_1025_Level87,
               A::Enemy_1037_Level87,
               A::Enemy_1051_Level89,
               A::Enemy_1052_Level89,
               A::Enemy_1076_Level91,
               A::Enemy_1078_Level91,
               A::Enemy_1079_Level91,
               A::Enemy_1081_Level91,
               A::Enemy_1094_Level93});
    // The offset [-1,0] between the two marks is left open.
    table.Row(PooledClip, "[-1,-1] [-1,+1] Danger", {A::EnemyLv26God1});
    // The stands are split by side: this kind marks -1 and the right one +1, while
    // BeanLv28BasketballStandsCenter is in the plain list above and marks nothing.
    table.Row(PooledClip, "[0,-1] TallTree", {A::BeanLv28BasketballStandsLeft});
    table.Row(PooledClip, "[0,+1] TallTree", {A::BeanLv28BasketballStandsRight});
    // The single mark is at zero offset, so no neighbour is touched.
    table.Row(PooledClip, "[0,0] FloaterAir", {A::EnemyLv28HatPlayer});
    // One mark four steps along the first number. The offsets from +1 to +3 in between get none.
    table.Row(PooledClip, "[+4,0] Danger", {A::EnemyLv28Tyre});
    table.Row(PooledClip, "[-1,0] Danger",
              {A::EnemyLv30Frankenstein, A::EnemyLv30Tombstone, A::EnemyLv30Pumpkin2,
               A::Enemy_755_Level60_yanzhu_car, A::Enemy_782_Level65_dapao, A::Enemy_908_Level75_aixin,
               A::Enemy_1015_Level85, A::Enemy_1038_Level87});
    // The marks are two steps out, so the offsets [0,-1] and [0,+1] next to the door stay free,
    // unlike in the EnemyLv37Door row.
    table.Row(PooledClip, "[0,-2] [0,+2] TallTree", {A::EnemyLv30Door});
    // Counterpart of the next row: the two EnemyLv30Move kinds differ in the sign of the first
    // number, +2 for the one named After and -2 for the one named Before.
    table.Row(PooledClip, "[+2,0] Danger", {A::EnemyLv30MoveAfterTile, A::EnemyLv40PyramidBack});
    table.Row(PooledClip, "[-2,0] Danger", {A::EnemyLv30MoveBeforeTile, A::Enemy_765_Level63_baomihua});
    // Same offsets as the long door row above, but under another name. Kinds can only share a row
    // when both offsets and name agree.
    table.Row(PooledClip, "[0,-1] [0,+1] FloaterAir", {A::EnemyLv32AirWheel});
    // EnemyLv26Dici is here the name written at the three offsets, not a kind this row sets up.
    // The kind of that name has its own place in the plain list and marks nothing.
    table.Row(PooledClip, "[-3,0] [-2,0] [-1,0] EnemyLv26Dici", {A::EnemyLv32Cannon});
    // Mirror of the row that holds EnemyLv40Eye. Enemy_557_Level48clockRight marks -1 here and
    // Enemy_556_Level48clockLeft marks +1 there, while for the Level65 qizi pair it is the left
    // one that stands here.
    table.Row(PooledClip, "[0,-1] EnemyLv32LightLeft",
              {A::EnemyLv34FirePlace, A::Enemy_557_Level48clockRight, A::Enemy_564_Level48Right,
               A::Enemy_773_Level65_qizi_left, A::Enemy_778_Level65_chuanduo_left});
    // The raised counterparts of several doors of the long Danger row, such as
    // Enemy_868_Level73_damenup to Enemy_869_Level73_damendown. A change of offsets for one kind
    // of a pair has to be weighed for the other.
    table.Row(PooledClip, "[0,-1] [0,+1] EnemyLv32LightLeft",
              {A::EnemyLv34Door1, A::EnemyLv40Door, A::EnemyLv46door, A::EnemyLv46door2,
               A::Enemy_550_Level48DoorLife, A::Enemy_600_Level50_Door, A::Enemy_779_Level65_men_up,
               A::Enemy_798_Level67_damen01, A::Enemy_814_Level69_damen01, A::Enemy_868_Level73_damenup,
               A::Enemy_898_Level75_damenup, A::Enemy_949_Level79_damen_up, A::Enemy_981_Level83});
    // The full square of three by three offsets without its centre, which makes 9 - 1 = 8 marks.
    table.Row(PooledClip, "[-1,-1] [-1,0] [-1,+1] [0,-1] [0,+1] [+1,-1] [+1,0] [+1,+1] Danger",
              {A::EnemyLv34FatherChristmas});
    // Two groups give the two sides different names: +1 gets Danger and -1 gets
    // EnemyLv32LightLeft. The semicolon is what keeps the names apart.
    table.Row(PooledClip, "[0,+1] Danger; [0,-1] EnemyLv32LightLeft",
              {A::EnemyLv34GiftBox2, A::Enemy_902_Level75_4years});
    // Together with the next row this covers two left and right pairs. The mark is two steps out
    // and the offset of one step stays unmarked.
    table.Row(PooledClip, "[0,+2] EnemyLv26Dici", {A::EnemyLv34LollipopRight, A::EnemyLv42MonocycleRight});
    table.Row(PooledClip, "[0,-2] EnemyLv26Dici", {A::EnemyLv34LollipopLeft, A::EnemyLv42MonocycleLeft});
    // The side in a kind's name does not settle the sign. EnemyLv37RobotLeft marks -1, but so do
    // Enemy_577_Level48zhuziRight and Enemy_797_Level67_jixiebi_R. Look up the kind itself before
    // moving or copying one.
    table.Row(PooledClip, "[0,-1] Danger",
              {A::EnemyLv37RobotLeft,
               A::EnemyLv37KeyboardLeft,
               A::EnemyLv40PyramidLeft,
               A::EnemyLv40_CrossLeft,
               A::EnemyLv42PendulumLeft,
               A::EnemyLv42TrojanLeft,
               A::Enemy_560_Level48ClubLeft,
               A::Enemy_577_Level48zhuziRight,
               A::Enemy_708_Level57_yinxiang_left,
               A::Enemy_726_Level58_zhu_left,
               A::Enemy_750_Level60_jiantou_left,
               A::Enemy_797_Level67_jixiebi_R,
               A::Enemy_816_Level69_fangkuai01,
               A::Enemy_855_Level71_yaoshi_L,
               A::Enemy_919_Level77_shuguaiL,
               A::Enemy_927_Level77_maotouyingL,
               A::Enemy_953_Level79_box02,
               A::Enemy_1000_Level83,
               A::Enemy_1011_Level85,
               A::Enemy_1019_Level85,
               A::Enemy_1027_Level87,
               A::Enemy_1044_Level89,
               A::Enemy_1047_Level89,
               A::Enemy_1050_Level89,
               A::Enemy_1054_Level89,
               A::Enemy_1072_Level91,
               A::Enemy_1085_Level91,
               A::Enemy_1101_Level93});
    // The same single mark on the other side. Partners of the row above are found here, such as
    // EnemyLv37RobotRight for EnemyLv37RobotLeft, and Enemy_576_Level48zhuziLeft for
    // Enemy_577_Level48zhuziRight.
    table.Row(PooledClip, "[0,+1] Danger",
              {A::EnemyLv37RobotRight,
               A::EnemyLv37KeyboardRight,
               A::EnemyLv40PyramidRight,
               A::EnemyLv40_CrossRight,
               A::EnemyLv42PendulumRight,
               A::EnemyLv42TrojanRight,
               A::Enemy_560_Level48ClubRight,
               A::Enemy_567_Level48dunzi,
               A::Enemy_576_Level48zhuziLeft,
               A::Enemy_709_Level57_yinxiang_right,
               A::Enemy_716_Level57_langan,
               A::Enemy_725_Level58_zhu_right,
               A::Enemy_749_Level60_jiantou_right,
               A::Enemy_764_Level63_heiban,
               A::Enemy_796_Level67_jixiebi_L,
               A::Enemy_808_Level69_yanjing,
               A::Enemy_817_Level69_fangkuai02,
               A::Enemy_854_Level71_yaoshi_R,
               A::Enemy_863_Level73_zhuzi02,
               A::Enemy_903_Level75_qiqiu,
               A::Enemy_918_Level77_shuguaiR,
               A::Enemy_926_Level77_maotouyingR,
               A::Enemy_952_Level79_box01,
               A::Enemy_965_Level81,
               A::Enemy_999_Level83,
               A::Enemy_1001_Level83,
               A::Enemy_1007_Level85,
               A::Enemy_1009_Level85,
               A::Enemy_1012_Level85,
               A::Enemy_1018_Level85,
               A::Enemy_1026_Level87,
               A::Enemy_1043_Level89,
               A::Enemy_1046_Level89,
               A::Enemy_1049_Level89,
               A::Enemy_1053_Level89,
               A::Enemy_1055_Level89,
               A::Enemy_1073_Level91,
               A::Enemy_1086_Level91,
               A::Enemy_1100_Level93});
    // Both steps on both sides are marked and [0,0] is left out, so the row of five offsets has
    // one opening in its middle.
    table.Row(PooledClip, "[0,-2] [0,-1] [0,+1] [0,+2] TallTree", {A::EnemyLv37Door});
    table.Row(
        PooledClip, "[0,+1] EnemyLv32LightLeft",
        {A::EnemyLv40Eye, A::Enemy_556_Level48clockLeft, A::Enemy_563_Level48Left, A::Enemy_570_Level48dunzi,
         A::Enemy_772_Level65_qizi_right, A::Enemy_777_Level65_chuanduo_right});
    // Danger runs along the two edges at -2 and +2 for the first numbers -1 to +1, which makes six
    // marks. EnemyLv32LightLeft takes only [-1,0] and [+1,0], so the offsets at -1 and +1 of the
    // second number have no mark.
    table.Row(PooledClip,
              "[-1,-2] [-1,+2] [0,-2] [0,+2] [+1,-2] [+1,+2] Danger; [-1,0] [+1,0] EnemyLv32LightLeft",
              {A::EnemyLv40Triangle});
    // The usual pair at both sides with one further mark at [+2,0]. The offset [+1,0] before it is
    // not marked.
    table.Row(PooledClip, "[0,-1] [0,+1] [+2,0] Danger", {A::EnemyLv42ThreeGlass});
    // Only the two diagonals on the plus side of the first number are marked.
    table.Row(PooledClip, "[+1,-1] [+1,+1] EnemyLv32LightLeft", {A::EnemyLv42FieryRings});
    // EnemyLv44TriangularLeft and EnemyLv44TriangularRight mark one diagonal each, while
    // EnemyLv44Triangular without a side is in the plain list and marks none.
    table.Row(PooledClip, "[+1,-1] Danger", {A::EnemyLv44TriangularLeft});
    table.Row(PooledClip, "[+1,+1] Danger", {A::EnemyLv44TriangularRight});
    // Four corners under one name and a single FloaterAir at [+1,0], which lies between the two
    // corners of the plus side.
    table.Row(PooledClip, "[+1,0] FloaterAir; [-1,-1] [-1,+1] [+1,-1] [+1,+1] EnemyLv32LightLeft",
              {A::Enemy_555_Level48door});
    // Both groups together fill a block of two by three offsets except [0,0], so five marks: two
    // are Danger on the +1 side and the other three are EnemyLv32LightLeft.
    table.Row(PooledClip, "[0,+1] [+1,+1] Danger; [0,-1] [+1,-1] [+1,0] EnemyLv32LightLeft",
              {A::Enemy_611_Level50_3Years});
    // The name changes with the distance: one step out is FloaterAir and two steps out is Danger.
    table.Row(PooledClip, "[0,-2] [0,+2] Danger; [0,-1] [0,+1] FloaterAir", {A::Enem_676_Level55_damen});
    // For the three doors in this row the lowered kinds, Enemy_712_Level57_damen_down,
    // Enemy_736_Level58_men_down and Enemy_752_Level60_men_down, write Danger at the same offsets
    // in the long row above.
    table.Row(PooledClip, "[0,-1] [0,+1] TallTree",
              {A::Enemy_711_Level57_damen_up, A::Enemy_732_Level58_men_up, A::Enemy_744_Level60_feilun,
               A::Enemy_747_Level60_men, A::Enemy_751_Level60_men_up});
    table.Row(PooledClip, "[+3,0] TallTree", {A::Enemy_721_Level57_tu});
    table.Row(PooledClip, "[-3,0] Danger", {A::Enemy_729_Level58_wushi});
    // The offsets of EnemyLv37Door, written as Danger instead of TallTree.
    table.Row(PooledClip, "[0,-2] [0,-1] [0,+1] [0,+2] Danger",
              {A::Enemy_730_Level58_2019, A::Enemy_848_Level71_damen_down});
    // The pattern of the row above without [0,+1], so the opening is two offsets wide: [0,0] and
    // [0,+1].
    table.Row(PooledClip, "[0,-2] [0,-1] [0,+2] Danger", {A::Enemy_734_Level58_men_broken});
    // The two kinds of Level65_baoxiang that show and hide mark [+1,0], whereas
    // Enemy_781_Level65_baoxiang has a row of its own with three marks at -1.
    table.Row(PooledClip, "[+1,0] Danger",
              {A::Enemy_743_Level60_3_fangkuai, A::Enemy_788_Level65_baoxiang_show,
               A::Enemy_789_Level65_baoxiang_hide});
    // The name written is the kind's name with _edge added, and it stands in no kinds list of this
    // table. The two marks can so be told apart from the kind itself.
    table.Row(PooledClip, "[0,-1] [0,+1] Enemy_759_Level63_qiukuang_edge", {A::Enemy_759_Level63_qiukuang});
    // Mirror of the next row. Both mark [-4,0] and add one neighbour of it, +1 here and -1 there.
    table.Row(PooledClip, "[-4,0] [-4,+1] Danger", {A::Enemy_774_Level65_jiutong_right});
    table.Row(PooledClip, "[-4,-1] [-4,0] Danger", {A::Enemy_775_Level65_jiutong_left});
    table.Row(PooledClip, "[-1,-1] [-1,0] [-1,+1] Danger", {A::Enemy_781_Level65_baoxiang});
    // The five rows from here on start with the word fall and name no danger after their offsets.
    // Their offsets lie within first numbers 0 to +4 and second numbers -2 to +2, a field of 25.
    // This pattern lists 13 of them, and none of the five lists [0,0]. The blank at the end of the
    // first text matters: the compiler joins the two texts, and without it two offsets would run
    // together.
    table.Row(PooledClip,
              "fall [0,-1] [0,+1] [+1,-2] [+1,0] [+1,+2] [+2,-2] [+2,0] [+2,+2] [+3,-2] [+3,0] [+3,+2] "
              "[+4,-1] [+4,+1]",
              {A::Enemy_794_Level67_dikuai_1});
    // No offset with first number +2 is listed, so that whole line of the field stays out. The 11
    // offsets are 2, 3, 2 and 4 for the first numbers 0, +1, +3 and +4.
    table.Row(PooledClip,
              "fall [0,-2] [0,+2] [+1,-2] [+1,0] [+1,+2] [+3,-1] [+3,+1] [+4,-2] [+4,-1] [+4,+1] [+4,+2]",
              {A::Enemy_794_Level67_dikuai_2});
    // The fullest of the five patterns with 15 offsets: 2, 3, 3, 3 and 4 for the first numbers 0
    // to +4.
    table.Row(PooledClip,
              "fall [0,-1] [0,+1] [+1,-2] [+1,0] [+1,+2] [+2,-1] [+2,0] [+2,+1] [+3,-2] [+3,0] [+3,+2] "
              "[+4,-2] [+4,-1] [+4,+1] [+4,+2]",
              {A::Enemy_794_Level67_dikuai_3});
    // Here too the line at +2 is left out. The pattern is the same when the signs of the second
    // numbers are swapped, which holds for all five.
    table.Row(PooledClip,
              "fall [0,-2] [0,-1] [0,+1] [0,+2] [+1,-2] [+1,+2] [+3,-1] [+3,+1] [+4,-1] [+4,0] [+4,+1]",
              {A::Enemy_794_Level67_dikuai_4});
    // The line at +1 has only its middle offset, and the two lines after +2 have everything except
    // their middle.
    table.Row(PooledClip,
              "fall [0,-1] [0,+1] [+1,0] [+2,-2] [+2,+2] [+3,-2] [+3,-1] [+3,+1] [+3,+2] [+4,-2] [+4,-1] "
              "[+4,+1] [+4,+2]",
              {A::Enemy_794_Level67_dikuai_5});
    // One mark on either side along the first number, where the long door row does the same along
    // the second.
    table.Row(PooledClip, "[-1,0] [+1,0] Danger", {A::Enemy_801_Level67_zhuzi02});
    // Again the letter in a name is no guide to the sign: Enemy_809_Level69_banyuanL and
    // Enemy_871_Level73_jiguang_R both mark the plus side, and their partners are in the minus row
    // below.
    table.Row(PooledClip, "[0,+1] [0,+2] Danger",
              {A::Enemy_802_Level67_fangkuai01, A::Enemy_809_Level69_banyuanL, A::Enemy_831_Level71_dikuai05,
               A::Enemy_871_Level73_jiguang_R, A::Enemy_875_Level73_baichui_L});
    // Enemy_711_Level57_damen_up is used as a name to write. It does not bring that kind's own
    // footprint along, which is a pair of TallTree marks in another row.
    table.Row(PooledClip, "[0,+1] Enemy_711_Level57_damen_up", {A::Enemy_803_Level67_fangkuai02});
    table.Row(PooledClip, "[0,-1] Enemy_711_Level57_damen_up", {A::Enemy_804_Level67_fangkuai03});
    table.Row(PooledClip, "[0,-2] [0,-1] Danger",
              {A::Enemy_810_Level69_banyuanR, A::Enemy_832_Level71_dikuai06, A::Enemy_870_Level73_jiguang_L,
               A::Enemy_874_Level73_baichui_R});
    // The three offsets of EnemyLv32Cannon, but under Danger.
    table.Row(PooledClip, "[-3,0] [-2,0] [-1,0] Danger", {A::Enemy_812_Level69_zhedie});
    // The direct neighbours on all four sides and one more mark at [-3,0]. The offset [-2,0]
    // between that and the neighbour is open.
    table.Row(PooledClip, "[-3,0] [-1,0] [0,-1] [0,+1] [+1,0] Danger", {A::Enemy_813_Level69_mofang02});
    table.Row(PooledClip, "[0,-2] [0,+2] Danger", {A::Enemy_819_Level69_fangkuai04});
    // Starts from the pair of Enemy_819_Level69_fangkuai04 and adds a bar of three marks at first
    // number -3.
    table.Row(PooledClip, "[-3,-1] [-3,0] [-3,+1] [0,-2] [0,+2] Danger", {A::Enemy_820_Level69_fangkuai05});
    // Marks one and three steps out with a gap at [0,+2]. The next row is its mirror.
    table.Row(PooledClip, "[0,+1] [0,+3] Danger", {A::Enemy_821_Level69_choutiL});
    table.Row(PooledClip, "[0,-3] [0,-1] Danger", {A::Enemy_822_Level69_choutiR});
    // Counterpart of the next row: Enemy_833_Level71_dikuai07 and Enemy_867_Level73_gunlun_R mark
    // +2, Enemy_834_Level71_dikuai08 and Enemy_866_Level73_gunlun_L mark -2. Enemy_1030_Level87
    // has no partner there.
    table.Row(PooledClip, "[0,+2] Danger",
              {A::Enemy_833_Level71_dikuai07, A::Enemy_867_Level73_gunlun_R, A::Enemy_1030_Level87});
    table.Row(PooledClip, "[0,-2] Danger", {A::Enemy_834_Level71_dikuai08, A::Enemy_866_Level73_gunlun_L});
    // Enemy_848_Level71_damen_down covers the same four offsets with Danger throughout. This
    // raised kind keeps Danger only for the outer two.
    table.Row(PooledClip, "[0,-2] [0,+2] Danger; [0,-1] [0,+1] EnemyLv32LightLeft",
              {A::Enemy_847_Level71_damen_up});
    // In these six rows the digit of the kind is the digit of the name it writes, and L marks -1
    // where R marks +1. Enemy_893_Level75_Lup1 thus writes Level75_up1t at [0,-1]. The matching
    // down kinds, Ldown0 to Rdown2, are in the plain list without marks.
    table.Row(PooledClip, "[0,-1] Level75_up0t", {A::Enemy_891_Level75_Lup0});
    table.Row(PooledClip, "[0,+1] Level75_up0t", {A::Enemy_892_Level75_Rup0});
    table.Row(PooledClip, "[0,-1] Level75_up1t", {A::Enemy_893_Level75_Lup1});
    table.Row(PooledClip, "[0,+1] Level75_up1t", {A::Enemy_894_Level75_Rup1});
    table.Row(PooledClip, "[0,-1] Level75_up2t", {A::Enemy_895_Level75_Lup2});
    table.Row(PooledClip, "[0,+1] Level75_up2t", {A::Enemy_896_Level75_Rup2});
    // Both sides get the name of Enemy_914_Level77_youlingR, a kind that itself marks nothing.
    table.Row(PooledClip, "[0,-2] [0,+2] Enemy_914_Level77_youlingR", {A::Enemy_915_Level77_youling});
    // A kind may write its own name, as this row and the next one do.
    table.Row(PooledClip, "[-1,0] Enemy_916_Level77_mubei", {A::Enemy_916_Level77_mubei});
    table.Row(PooledClip, "[0,+1] Enemy_923_Level77_bianfu", {A::Enemy_923_Level77_bianfu});
    // Danger sits on the two diagonals at -1 and EnemyLv32LightLeft on the two direct neighbours,
    // so [-1,0] and [0,0] remain without a mark.
    table.Row(PooledClip, "[-1,-1] [-1,+1] Danger; [0,-1] [0,+1] EnemyLv32LightLeft",
              {A::Enemy_925_Level77_damen});
    table.Row(PooledClip, "[-4,0] Danger", {A::Enemy_930_Level77_diunangua});
    // Enemy_956_Level79_box05 two rows below marks exactly what this row and the next mark
    // together. Keep the three in step when one of them changes.
    table.Row(PooledClip, "[-1,-1] [0,-1] Danger", {A::Enemy_954_Level79_box03});
    table.Row(PooledClip, "[-1,+1] [0,+1] Danger", {A::Enemy_955_Level79_box04});
    table.Row(PooledClip, "[-1,-1] [-1,+1] [0,-1] [0,+1] Danger", {A::Enemy_956_Level79_box05});
    // The three groups use the six offsets that Enemy_958_Level79_box07 in the next row marks as
    // Danger alone. The two kinds differ in names, not in places.
    table.Row(
        PooledClip,
        "[0,-2] [0,+2] Danger; [+1,-2] [+1,+2] EnemyLv32LightLeft; [+1,-1] [+1,+1] Enemy_947_Level79_zhuzi06",
        {A::Enemy_957_Level79_box06});
    table.Row(PooledClip, "[0,-2] [0,+2] [+1,-2] [+1,-1] [+1,+1] [+1,+2] Danger",
              {A::Enemy_958_Level79_box07});
    // With the three rows that follow, the two names Enemy_963_Level81 and Enemy_972_Level81
    // appear in all four arrangements over the two sides: the same name twice for either one, and
    // mixed both ways round.
    table.Row(PooledClip, "[0,-1] [0,+1] Enemy_963_Level81", {A::Enemy_963_Level81});
    table.Row(PooledClip, "[0,-1] Enemy_963_Level81; [0,+1] Enemy_972_Level81", {A::Enemy_966_Level81});
    table.Row(PooledClip, "[0,+1] Enemy_963_Level81; [0,-1] Enemy_972_Level81", {A::Enemy_967_Level81});
    table.Row(PooledClip, "[0,-1] [0,+1] Enemy_972_Level81", {A::Enemy_970_Level81, A::Enemy_971_Level81});
    // The lines -3, -2, -1 and +1 have three marks each, which makes 12, and the line -4 has two,
    // so 14 in all. [-4,-1] is missing and no mark has the first number 0.
    table.Row(PooledClip,
              "[-4,0] [-4,+1] [-3,-1] [-3,0] [-3,+1] [-2,-1] [-2,0] [-2,+1] [-1,-1] [-1,0] [-1,+1] [+1,-1] "
              "[+1,0] [+1,+1] Danger",
              {A::Enemy_977_Level81, A::Enemy_980_Level81});
    // The five rows from here use only the names ending in _1, _2 and _3, one on each side. The
    // kinds 1 to 3 write the two names that are not their own. Row 4 is row 3 with the sides
    // swapped and row 5 is row 2 swapped; this first arrangement has no swapped partner.
    table.Row(PooledClip, "[0,+1] Enemy_997_Level83_2; [0,-1] Enemy_997_Level83_3", {A::Enemy_997_Level83_1});
    table.Row(PooledClip, "[0,+1] Enemy_997_Level83_1; [0,-1] Enemy_997_Level83_3", {A::Enemy_997_Level83_2});
    table.Row(PooledClip, "[0,-1] Enemy_997_Level83_1; [0,+1] Enemy_997_Level83_2", {A::Enemy_997_Level83_3});
    table.Row(PooledClip, "[0,+1] Enemy_997_Level83_1; [0,-1] Enemy_997_Level83_2", {A::Enemy_997_Level83_4});
    table.Row(PooledClip, "[0,-1] Enemy_997_Level83_1; [0,+1] Enemy_997_Level83_3", {A::Enemy_997_Level83_5});
    // The name at all four offsets is that of Enemy_1003_Level85, which as a kind has an empty
    // footprint.
    table.Row(PooledClip, "[0,-2] [0,-1] [0,+1] [0,+2] Enemy_1003_Level85", {A::Enemy_1004_Level85});
    // The one-sided shape is written out in full: the second numbers go from -2 to +1 and never
    // reach +2, and the line with first number +2 has no mark. Ten offsets: one at 0, one at +1
    // and four each at +3 and +4.
    table.Row(PooledClip,
              "[0,+1] [+1,-2] [+3,-2] [+3,-1] [+3,0] [+3,+1] [+4,-2] [+4,-1] [+4,0] [+4,+1] Danger",
              {A::Enemy_1005_Level85});
    // Enemy_1057_Level89 and Enemy_1058_Level89 each write their own name on one side, -1 for the
    // first and +1 for the second.
    table.Row(PooledClip, "[0,-1] Enemy_1057_Level89", {A::Enemy_1057_Level89});
    table.Row(PooledClip, "[0,+1] Enemy_1058_Level89", {A::Enemy_1058_Level89});
    // As in the next row, the kind's own name goes to both sides.
    table.Row(PooledClip, "[0,-1] [0,+1] Enemy_1077_Level91", {A::Enemy_1077_Level91});
    table.Row(PooledClip, "[0,-1] [0,+1] Enemy_1095_Level93", {A::Enemy_1095_Level93});
    // Writes the name of Enemy_1094_Level93, although that kind itself writes Danger on both of
    // its sides.
    table.Row(PooledClip, "[0,-1] Enemy_1094_Level93", {A::Enemy_1103_Level93});
    table.Row(PooledClip, "[0,-1] Enemy_1104_Level93", {A::Enemy_1104_Level93});
    // The two marks are no mirror image of each other: one is at [-2,+1], the other a step nearer
    // at [-1,-1].
    table.Row(PooledClip, "[-2,+1] [-1,-1] Danger", {A::Enemy_1105_Level93});
    // Adds the kind's own name at zero offset to the pair of Danger marks.
    table.Row(PooledClip, "[0,-1] [0,+1] Danger; [0,0] Enemy_1110_Level93_TEST",
              {A::Enemy_1110_Level93_TEST});
    // Null is spelled out for [0,0]. That is an entry of its own in the footprint, not the same
    // text as leaving the offset out as the long Danger row does.
    table.Row(PooledClip, "[0,-1] [0,+1] Danger; [0,0] Null", {A::AT_Mechanism_1112_Level93_TEST});
    // Related kinds can need different recipes: EnemySkeletonR is listed here, EnemySkeletonL with
    // the plain pooled clips. A new kind should follow the recipe it needs and not the kind it
    // resembles by name.
    table.Row(PooledClipByTile, "",
              {A::EnemySkeletonR,
               A::EnemySkeleton1,
               A::EnemySkeleton2,
               A::EnemyGhostFormation1,
               A::EnemyGhostFormation2,
               A::EnemyDoorOpen,
               A::EnemyDoorClose,
               A::EnemyChrisCard_Tree,
               A::EnemyChrisCard_Snowman,
               A::EnemyChrisCard_Spirit,
               A::EnemyChrisCard_GingerbreadMan,
               A::EnemyChrisCard_Reindeer,
               A::EnemyChrisCard_Environmental,
               A::EnemyChrisCard_SantaClaus,
               A::Enemy_598_Level50_ShanziRight,
               A::Enemy_599_Level50_ShanziLeft,
               A::Enemy_612_Level50_star,
               A::Enemy_633_Level52_Guiwawa_Right,
               A::Enemy_635_Level52_Guiwawa_Left,
               A::Enemy_637_Level52_Nanguaren_Left,
               A::Enemy_639_Level52_Nanguaren_Right,
               A::Enemy_649_Level52_Hand_Left,
               A::Enemy_651_Level52_Hand_Right,
               A::Enemy_653_Level52_Dianju_Left,
               A::Enemy_655_Level52_Dianju_Right,
               A::Enemy_657_Level52_Door1,
               A::Enemy_659_Level52_Door2,
               A::Enemy_661_Level52_Door3,
               A::Enem_684_Level55_damen,
               A::Enem_686_Level55_laba_right,
               A::Enem_688_Level55_laba_left,
               A::Enem_690_Level55_wazi_right,
               A::Enem_692_Level55_wazi_left,
               A::Enem_696_Level55_dapao,
               A::Enem_698_Level55_dapao2,
               A::Enem_700_Level55_jiangbingrenRight,
               A::Enem_702_Level55_jiangbingrenLeft});
    table.Row(SuperJumper, "", {A::SuperJumper});
    // A slider kind shares the row of its plain kind here and in several rows below, so a change
    // to the recipe reaches both.
    table.Row(RiserParts, "", {A::Riser, A::RiserSlider, A::Tree, A::TreeSlider});
    table.Row(CrusherParts, "", {A::Crusher});
    table.Row(UprightAnimPart, "", {A::BinaryHammer, A::Spotlight, A::SpotlightSlider});
    table.Row(Slasher, "", {A::BinarySlasher, A::BinarySlasherMini});
    table.Row(Roller, "", {A::Roller, A::ChristmasManRoller});
    table.Row(Wyrm, "", {A::Wyrm});
    table.Row(Floater, "", {A::Floater});
    table.Row(Tower, "", {A::Tower, A::TowerSlider});
    table.Row(Building, "", {A::Building, A::BuildingSlider});
    table.Row(Tesla, "", {A::Tesla, A::TeslaSlider});
    table.Row(PalmTree, "", {A::PalmTree, A::PalmTreeSlider});
    table.Row(Pyramid, "", {A::Pyramid, A::PyramidSlider});
    // LeaningGeneralCube3 is set up by the pillar recipe despite its name, so it has to be looked
    // at when that recipe changes.
    table.Row(Pillar, "", {A::Pillar, A::PillarSlider, A::LeaningGeneralCube3});
    table.Row(Laser, "", {A::Laser, A::LaserSlider});
    table.Row(FloodLaser, "", {A::FloodLaser, A::FloodLaserSlider});
    // PickupCollect, StarCollect and the COLLIDER_TEST twin of the key are not here but in the
    // ErrorRecipe row at the top.
    table.Row(Pickup, "",
              {A::Pickup, A::PickupFloater, A::PickupSlider, A::Star, A::StarFloater, A::StarSlider,
               A::PickupAirBig, A::Pickup_KEY_1111_Level93_TEST});
    table.Row(Turbine, "", {A::Turbine, A::TurbineSlider});
    table.Row(RadioTower, "", {A::RadioTower});
    table.Row(Turret, "", {A::Turret});
    table.Row(Switcher, "", {A::Switcher});
    // All kinds of block row use one recipe and no marks. Whatever tells them apart has to come
    // from the tile, since the table holds the same recipe and footprint for each.
    table.Row(BlockRow, "",
              {A::TetrisDownOneLine01, A::TetrisDownOneLine02, A::TetrisDownOneLine03, A::TetrisDownOneLine04,
               A::TetrisDownOneLine05, A::TetrisDownOneLine06, A::TetrisDownOneLine07, A::TetrisDownOneLine08,
               A::EnemyDestroyUp, A::EnemyDestroyMove, A::Enemy_859_Level73_Red, A::Enemy_860_Level73_Blue,
               A::Enemy_861_Level73_Yellow});
    table.Row(CounterTurnedBlock, "", {A::OneBlockInToOffD, A::OneBlockInToOff, A::OneBlockOffToInD});
    table.Row(ShintoGate, "", {A::ShintoRise, A::ShintoFall});
    table.Row(TrackLaser, "", {A::EnemyLaser});
    table.Row(LaserBar, "", {A::EnemyRedLaserH, A::EnemyGreenLaserH});
    table.Row(FallingFloater, "", {A::EnemyFloaterAirFallGround});
    table.Row(TakeBack, "", {A::EnemyLv9TakeBack});
    // The closing true is the needsPoolEntry argument, which Row stores beside the recipe and the
    // marks. Each Snaker row with a footprint passes it, and the one without marks leaves it at
    // its default.
    table.Row(Snaker, "[0,-1] [0,+1] Danger", {A::EnemyRetroSnaker01, A::EnemyRetroSnaker02}, true);
    // The wall kinds mark the side opposite to the sign one might expect from other rows: Right
    // has -1 and Left has +1.
    table.Row(Snaker, "[0,-1] Danger", {A::EnemySnakerWallRight}, true);
    table.Row(Snaker, "[0,+1] Danger", {A::EnemySnakerWallLeft}, true);
    table.Row(Snaker, "[-4,0] [-3,0] [-2,0] [-1,0] Danger", {A::EnemySnakerFrontMove}, true);
    // A closed ring: the border of a field of five by five, with first numbers -1 to +3 and second
    // numbers -2 to +2. That is 5 + 2 + 2 + 2 + 5 = 16 marks. The nine offsets inside, [0,0] among
    // them, stay free.
    table.Row(Snaker,
              "[-1,-2] [-1,-1] [-1,0] [-1,+1] [-1,+2] [0,-2] [0,+2] [+1,-2] [+1,+2] [+2,-2] [+2,+2] [+3,-2] "
              "[+3,-1] [+3,0] [+3,+1] [+3,+2] Danger",
              {A::EnemySnakerCoiled01}, true);
    // Kept apart from the other Snaker rows because these two have neither marks nor the pool
    // entry flag.
    table.Row(Snaker, "", {A::EnemySnakerLeftMove, A::EnemySnakerRightMove});
    table.Row(RoadUp, "", {A::RoadUp});
    table.Row(PosedPooledClip, "", {A::EnemyRotateFourBlock, A::EnemyVerticalCannon, A::EnemyPanda});
    // The turn itself is not in the table, PosedAdditionTurn looks it up by kind. A new kind here
    // needs a case there too, unless a world turn of zero is wanted. Posed additions with marks
    // have rows of their own further down.
    table.Row(
        PosedAddition, "",
        {A::EnemeyLaserBlock, A::BigBean, A::EnemyLv34Snow, A::BackwardQueryLv26shangpoLeft,
         A::BackwardQueryLv26shangpoRight, A::BeanLv28BouncePlate, A::BeanLv32StartReverse,
         A::BeanLv32EndReverse, A::BeanLv40ShowButton, A::BeanLv44ShootBall, A::Bean_768_Level63_Move_Right,
         A::Bean_769_Level63_Move_Left, A::JumpTile_01, A::Color_Start});
    // SetUpPooledParticles picks the particle handle by kind, and a kind added here reads
    // TileParticle unless it gets its own test there.
    table.Row(PooledParticles, "",
              {A::EnemyBatSwarm, A::Fireworks, A::ParticlesLv44Lihua, A::Enemy_1040_Level87});
    table.Row(ExtendingTile, "", {A::EnemyExtendTile});
    // Each kind except the center one is matched to its clip by name in TurningClip, so a new turn
    // kind has to be added in both places.
    table.Row(TurningTile, "",
              {A::TurnTileCenter, A::TurnTileLeft1, A::TurnTileLeft2, A::TurnTileRight1, A::TurnTileRight2});
    // Marks only zero offset, and no neighbour.
    table.Row(FirePlace, "[0,0] Danger", {A::EnemyLv26FirePlace});
    table.Row(SunkPooledObject, "", {A::BackwardQueryLv26shunyiStart, A::BackwardQueryLv26shunyiEnd});
    table.Row(PosedAddition, "[0,-1] [0,+1] TallTree", {A::EnemyLv28NetDie});
    table.Row(QualityParticles, "", {A::BeanJump10Tile, A::BeanBack6Tile});
    // The vertical lever marks along the first number and the horizontal one in the next row along
    // the second. Name and recipe are the same, but the turns differ in PosedAdditionTurn.
    table.Row(PosedAddition, "[-1,0] [+1,0] EnemyLv26Dici", {A::EnemyLv32VerticalLever});
    table.Row(PosedAddition, "[0,-1] [0,+1] EnemyLv26Dici", {A::EnemyLv32HorizontalLever});
    // The four EnemyLv44 corner kinds have no case in SetUpPoolParts and rely on its default, so
    // that default must go on serving them.
    table.Row(PoolParts, "",
              {A::BeanLv42ClownDown, A::EnemyLv42Circle, A::EnemyLv44_RightBottom, A::EnemyLv44_LeftBottom,
               A::EnemyLv44_RightTop, A::EnemyLv44_LeftTop, A::BeanDouableJumpTile,
               A::Enemy_703_Level57_qiaoban_leftalive, A::Enemy_704_Level57_qiaoban_rightalive});
    // The one kind of this recipe that keeps its turn and still reads the AnimParticleSystem of
    // the pool entry.
    table.Row(PooledClipParticlesOff, "[0,-2] [0,-1] [0,+1] [0,+2] EnemyLv32LightLeft", {A::EnemyLv42Door});
    table.Row(PooledClipParticlesOff, "", {A::Bean_603_Level50_PipeIn, A::Enemy_647_Level52_lazhu});
    // The recipe flips by the tile value and not by this kind, so tiles of the kind with a value
    // other than 645 are shown unflipped.
    table.Row(MirroredPooledClip, "", {A::Enemy_645_Level52_YanjinrenLeft});
    // The four Level71 shapes each mark three of the offsets [0,0] to [0,+3] and leave one open:
    // sanjiaoxing 0, cha +1, zhengfangxing +2 and quan +3. No two leave the same one open, which a
    // change to a single row would break.
    table.Row(PooledClipParticlesOff, "[0,+1] [0,+2] [0,+3] EnemyLv32LightLeft",
              {A::Enemy_837_Level71_sanjiaoxing});
    table.Row(PooledClipParticlesOff, "[0,0] [0,+1] [0,+3] EnemyLv32LightLeft",
              {A::Enemy_838_Level71_zhengfangxing});
    table.Row(PooledClipParticlesOff, "[0,0] [0,+2] [0,+3] EnemyLv32LightLeft", {A::Enemy_839_Level71_cha});
    table.Row(PooledClipParticlesOff, "[0,0] [0,+1] [0,+2] EnemyLv32LightLeft", {A::Enemy_840_Level71_quan});
    table.Row(PooledSliderClip, "",
              {A::Enemy_852_Level71_zhuzi_R, A::Enemy_853_Level71_zhuzi_L, A::Enemy_1041_Level87,
               A::Enemy_1042_Level87});
    table.Row(Gyroscope, "", {A::EnemyLv25Gyroscope});
}

// Row and SetupOf both call this before they use a kind as an array index, so an integer cast to
// AnimType that matches no enumerator never becomes a slot.
bool IsKind(AnimType animType) {
    return EnumUtils::CanParseToEnum<AnimType>(static_cast<int>(animType));
}

}  // namespace

// The rows are added on the first call and later calls return the same object. The language lets
// one thread build a local static while others wait, and as the table is const after that, readers
// need no lock.
const Table& Table::Get() {
    // The rows have to be added to a table that can still change, so the lambda fills a local one
    // and the const table is made from its result.
    static const Table table = [] {
        Table built;
        AddRows(built);
        return built;
    }();
    return table;
}

// Gives null both for a value that is no kind and for a kind no row has named, so callers must
// test it. The pointer leads into the table's own storage and is good for as long as the table
// lives; for the table of Get that is until the program ends.
const Setup* Table::SetupOf(AnimType animType) const {
    if (!IsKind(animType)) return nullptr;
    const auto slot = static_cast<size_t>(animType);
    // The flag is needed because an unwritten slot still holds a Setup object, which could not be
    // told from a real one by its address.
    return m_written[slot] ? &m_setups[slot] : nullptr;
}

// Takes at least one kind, since the first is read for the label before the loop. Only the address
// of the recipe is kept, so it must outlive the table: pass a namespace-scope recipe such as
// TurningTile, never a temporary.
void Table::Row(const Recipe& recipe, std::string_view footprint, std::initializer_list<AnimType> kinds,
                bool needsPoolEntry) {
    // The footprint is read once per row and then copied to each kind. The second argument says
    // which row the text came from: for TurningTile it is "the turning tile row of " and the text
    // for TurnTileCenter.
    const Footprint marks = FootprintOf(footprint, std::string("the ") + recipe.name + " row of " +
                                                       EnumUtils::ToString(*kinds.begin(), false));
    for (AnimType kind : kinds) {
        // A value that is no kind is passed over without a record, and the rest of the list is
        // still entered.
        if (!IsKind(kind)) continue;
        const auto slot = static_cast<size_t>(kind);
        // The first row to name a kind keeps it. A later one leaves recipe, marks and flag alone
        // and only notes the kind in m_doubled, so a kind named three times is noted there twice.
        if (m_written[slot]) {
            m_doubled.push_back(kind);
            continue;
        }
        m_written[slot] = true;
        // Flag and setup are written together, which is what lets SetupOf trust the flag alone.
        m_setups[slot] = Setup{&recipe, marks, needsPoolEntry};
    }
}

}  // namespace game::TileSetup
