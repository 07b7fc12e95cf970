/*
 * Turns a list of identifiers into compile-time text constants through one macro, defined just
 * before the list and undefined after it so that it does not leak into including files. The
 * constants are views of string literals, so they need no construction at start-up and stay valid
 * for the whole run.
 */
#pragma once
// The names under which every data module is registered and looked up; each
// value equals its constant's name.

#include <string_view>

namespace game::DataNames {

// The text is made from the same token that names the constant, so renaming an entry also changes
// the text used for lookup, and an entry listed twice does not compile. As inline variables they
// are one shared object across all including files.
#define GAME_DATA_NAME(name) inline constexpr std::string_view name = #name;
GAME_DATA_NAME(PlovinDataModule)
GAME_DATA_NAME(HomePageDataModule)
GAME_DATA_NAME(GameDateModule)
GAME_DATA_NAME(PlayerDataModule)
GAME_DATA_NAME(LanguageDataModule)
GAME_DATA_NAME(LoginDataModule)
GAME_DATA_NAME(PropsDataModule)
GAME_DATA_NAME(LevelListDataModule)
GAME_DATA_NAME(MainDataModule)
GAME_DATA_NAME(LotteryDataModule)
GAME_DATA_NAME(BallDataModule)
GAME_DATA_NAME(Main3DDataModule)
GAME_DATA_NAME(ResultWelfareDataModule)
GAME_DATA_NAME(StartWelfareDataModule)
GAME_DATA_NAME(LocalPlovinDataModule)
GAME_DATA_NAME(PresentGiftDataModule)
GAME_DATA_NAME(ReceiveCollectionRewardDataModule)
GAME_DATA_NAME(ResultDataModule)
GAME_DATA_NAME(RoleFragCollectDataModule)
GAME_DATA_NAME(RecommendLevelDataModule)
GAME_DATA_NAME(LevelRewardDataModule)
GAME_DATA_NAME(ArchivePointResurrectionDataModule)
GAME_DATA_NAME(InSituResurrectionDataModule)
GAME_DATA_NAME(LevelInformationDataModule)
GAME_DATA_NAME(ReceiveUnlockLevelFragDataModule)
GAME_DATA_NAME(ClimbingTowerDataModule)
GAME_DATA_NAME(ClimbingTowerFourDataModule)
GAME_DATA_NAME(QuennardSaleDataModule)
GAME_DATA_NAME(UnlockDataModule)
GAME_DATA_NAME(PlayPackageDataModule)
GAME_DATA_NAME(ShopDataModule)
GAME_DATA_NAME(BuyDiamondDataModule)
GAME_DATA_NAME(LevelSetDataModule)
GAME_DATA_NAME(SpeedModeDataModule)
GAME_DATA_NAME(RewardDataModule)
GAME_DATA_NAME(DailyRewardDataModule)
GAME_DATA_NAME(LevelPrivilegeDataModule)
GAME_DATA_NAME(SmallLevelDataModule)
GAME_DATA_NAME(SelectPropDataModule)
GAME_DATA_NAME(IPActivityDataModule)
GAME_DATA_NAME(NoviceGiftDataModule)
GAME_DATA_NAME(ResurrectionSituDataModule)
GAME_DATA_NAME(WeekCompetitionDataModule)
#undef GAME_DATA_NAME

}  // namespace game::DataNames
