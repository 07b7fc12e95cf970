// What GameApp::Starup registers, in its order. A feature that is built
// answers its own module or screen in MakeDataModule / MakeViewModule; every
// other name gets a pending stand-in of that name.

#include <functional>
#include <map>

#include "ball/BallManager.h"
#include "config/LanguageDataModule.h"
#include "dialogs/DialogAllScreenTipsViewModule.h"
#include "dialogs/DialogViewModule.h"
#include "dialogs/DialogYesViewModule.h"
#include "dialogs/ProcessingViewModule.h"
#include "dialogs/PromptViewModule.h"
#include "dialogs/SmallTipViewModule.h"
#include "dialogs/ToastViewModule.h"
#include "dialogs/TopViewModule.h"
#include "dialogs/TutorialViewModule.h"
#include "downloads/DownLoadViewModule.h"
#include "downloads/UpdateTipsViewModules.h"
#include "launcher/GameApp.h"
#include "launcher/LoadingViewModule.h"
#include "launcher/PendingModules.h"
#include "persistence/PlayerDataModule.h"
#include "screen_registry/GameDateModule.h"
#include "screens/catalogue/ExperienceRuleViewModule.h"
#include "screens/catalogue/LevelInformationDataModule.h"
#include "screens/catalogue/LevelInformationFlowViewModule.h"
#include "screens/catalogue/LevelListDataModule.h"
#include "screens/catalogue/LevelListViewModule.h"
#include "screens/catalogue/LevelPrivilegeDataModule.h"
#include "screens/catalogue/LevelRewardDataModule.h"
#include "screens/catalogue/LevelRewardViewModule.h"
#include "screens/catalogue/LevelSetDataModule.h"
#include "screens/catalogue/LevelSetViewModule.h"
#include "screens/catalogue/RecommendLevelDataModule.h"
#include "screens/catalogue/RecommendLevelViewModule.h"
#include "screens/catalogue/RewardLevelGuideViewModule.h"
#include "screens/hud/MainViewModule.h"
#include "screens/hud/ResultCountDownViewModule.h"
#include "screens/hud/ResultDataModule.h"
#include "screens/hud/ResultDoubleRewardViewModule.h"
#include "screens/hud/ResultLevelViewModule.h"
#include "screens/hud/ResultNormalViewModule.h"
#include "screens/menu/HomePageDataModule.h"
#include "screens/menu/LoginDataModule.h"
#include "screens/menu/LoginViewModule.h"
#include "screens/modes/AccumulateUnlockViewModule.h"
#include "screens/modes/ClimbingTowerDataModule.h"
#include "screens/modes/ClimbingTowerFourViewModule.h"
#include "screens/modes/ClimbingTowerViewModule.h"
#include "screens/modes/ColourBallScreens.h"
#include "screens/modes/GetPlayBookViewModule.h"
#include "screens/modes/IPActivityDataModule.h"
#include "screens/modes/IPResultViewModule.h"
#include "screens/modes/IPWelfareViewModule.h"
#include "screens/modes/QuennardSaleViewModule.h"
#include "screens/modes/ReceiveUnlockFragDataModule.h"
#include "screens/modes/ReceiveUnlockLevelViewModule.h"
#include "screens/modes/ResultSmallLevelViewModule.h"
#include "screens/modes/ResultWeekCompetitionViewModule.h"
#include "screens/modes/SmallLevelDataModule.h"
#include "screens/modes/SmallLevelTowerViewModule.h"
#include "screens/modes/SmallLevelViewModule.h"
#include "screens/modes/SmallResurrectionViewModule.h"
#include "screens/modes/SpeedModeDataModule.h"
#include "screens/modes/SpeedModeTipsViewModule.h"
#include "screens/modes/TicketsUseUpViewModule.h"
#include "screens/modes/TowerHealthScreens.h"
#include "screens/modes/UnlockDataModule.h"
#include "screens/modes/UnlockViewModule.h"
#include "screens/modes/WeekCompetitionDataModule.h"
#include "screens/modes/WeekCompetitionViewModule.h"
#include "screens/modes/WeekPopUps.h"
#include "screens/rewards/DailyRewardDataModule.h"
#include "screens/rewards/DailyRewardViewModule.h"
#include "screens/rewards/FragPopUps.h"
#include "screens/rewards/GetRoleDialogViewModule.h"
#include "screens/rewards/KelvattViewModule.h"
#include "screens/rewards/LeaderboardViewModule.h"
#include "screens/rewards/LocalPlovinDataModule.h"
#include "screens/rewards/LocalPlovinViewModule.h"
#include "screens/rewards/LotteryDataModule.h"
#include "screens/rewards/NoviceGiftDataModule.h"
#include "screens/rewards/NoviceGiftViewModule.h"
#include "screens/rewards/PresentGiftDataModule.h"
#include "screens/rewards/PresentGiftViewModule.h"
#include "screens/rewards/ReceiveRewardViewModule.h"
#include "screens/rewards/RedeemPresentViewModule.h"
#include "screens/rewards/RedeemViewModule.h"
#include "screens/rewards/ResultWelfareDataModule.h"
#include "screens/rewards/ResultWelfareViewModule.h"
#include "screens/rewards/RewardDataModule.h"
#include "screens/rewards/RewardViewModule.h"
#include "screens/rewards/RoleFragCollectDataModule.h"
#include "screens/rewards/RoleFragCollectViewModule.h"
#include "screens/rewards/ShareViewModule.h"
#include "screens/rewards/SingleLeaderboardViewModule.h"
#include "screens/rewards/SpringSaleViewModule.h"
#include "screens/rewards/StartWelfareDataModule.h"
#include "screens/rewards/StartWelfareViewModule.h"
#include "screens/store/ArchivePointResurrectionViewModule.h"
#include "screens/store/BuyDiamondDataModule.h"
#include "screens/store/BuyDiamondSuccessViewModule.h"
#include "screens/store/BuyDiamondViewModule.h"
#include "screens/store/ContinueDataModules.h"
#include "screens/store/InSituResurrectionViewModule.h"
#include "screens/store/PlayPackageDataModule.h"
#include "screens/store/PropSelectViewModules.h"
#include "screens/store/PropsDataModule.h"
#include "screens/store/PurchaseSuperHeartViewModule.h"
#include "screens/store/ResurrectionSituViewModule.h"
#include "screens/store/SelectPropDataModule.h"
#include "screens/store/ShopDataModule.h"
#include "screens/store/ShoppingViewModule.h"
#include "screens/store/SmallOfferScreens.h"
#include "services/online/ResumeProgressViewModule.h"
#include "shell/DialogChangeNameViewModule.h"
#include "shell/DialogChoiceCountryViewModule.h"
#include "shell/SelectLanguageViewModule.h"
#include "shell/SettingViewModule.h"

namespace game {

// Holds the two name lists that fix the registration order and the two lookups that turn a name
// into a new module or screen. The name is the only link between a list and its lookup, so both
// must spell it alike, letter for letter. Order lives in the vectors alone, since the factory maps
// sort by key and their written order has no effect. Each table is a function-local static, built
// on first use and then only read. A name without a factory still gives an object, of a pending
// type, so a missing entry shows up as a pending module and not as a null pointer.
const std::vector<std::string_view>& GameApp::DataModuleOrder() {
    // The position in this list is the data, so a new name goes where its module has to be
    // registered, not simply at the end. The elements are views of string literals, which live as
    // long as the program, so nothing is copied and no view can dangle. Two names differ from the
    // class behind them: "BallDataModule" gives a BallManager and
    // "ReceiveUnlockLevelFragDataModule" a ReceiveUnlockFragDataModule. A name built at run time
    // must not be added as a view, because its characters could be gone before the list is.
    static const std::vector<std::string_view> order = {
        "HomePageDataModule",
        "PlovinDataModule",
        "GameDateModule",
        "PlayerDataModule",
        "LanguageDataModule",
        "LoginDataModule",
        "PropsDataModule",
        "LevelListDataModule",
        "LotteryDataModule",
        "BallDataModule",  // BallManager
        "ResultWelfareDataModule",
        "StartWelfareDataModule",
        "LocalPlovinDataModule",
        "PresentGiftDataModule",
        "ResultDataModule",
        "RoleFragCollectDataModule",
        "RecommendLevelDataModule",
        "LevelRewardDataModule",
        "ArchivePointResurrectionDataModule",
        "InSituResurrectionDataModule",
        "LevelInformationDataModule",
        "ReceiveUnlockLevelFragDataModule",  // ReceiveUnlockFragDataModule
        "ClimbingTowerDataModule",
        "QuennardSaleDataModule",
        "UnlockDataModule",
        "PlayPackageDataModule",
        "ShopDataModule",
        "BuyDiamondDataModule",
        "LevelSetDataModule",
        "SpeedModeDataModule",
        "RewardDataModule",
        "DailyRewardDataModule",
        "LevelPrivilegeDataModule",
        "SmallLevelDataModule",
        "IPActivityDataModule",
        "SelectPropDataModule",
        "NoviceGiftDataModule",
        "ResurrectionSituDataModule",
        "ClimbingTowerFourDataModule",
        "WeekCompetitionDataModule",
    };
    // Hands out a reference to the one static vector, so a caller may keep it, or iterators into
    // it, until the statics are destroyed at exit. The const keeps the sequence the same for every
    // caller. The list has 40 names, each of them once, and the header's comment on Starup quotes
    // that number, so adding or removing a name means changing it there too.
    return order;
}

// Works as DataModuleOrder does, but for the screens: a static list built on the first call, in
// which the position of a name is its place in the order. Adding a screen takes two edits, its
// name here and a factory under the same name in MakeViewModule. With only the first, the screen
// comes out as a PendingViewModule; with only the second, the factory exists but the name is not
// part of the order. The compiler reports neither case, because names are compared only at run
// time.
const std::vector<std::string_view>& GameApp::ViewModuleOrder() {
    // The names of the screens; where a class is named otherwise, the class
    // is noted beside its name.
    static const std::vector<std::string_view> order = {
        "LoadingViewModule",
        "MainViewModule",
        "LoginViewModule",
        "SettingsViewModule",  // SettingViewModule
        "SelectLanguageViewModule",
        "TopViewModule",
        "PromptViewModule",
        "TutorialViewModule",
        "ProcessingViewModule",
        "DialogViewModule",
        "DialogYesViewModule",
        "ShoppingViewModule",
        "UnlockViewModule",
        "RedeemViewModule",
        "RewardLevelGuideViewModule",
        "ResumeProgressViewModule",
        "ShareViewModule",
        "LeaderboardViewModule",
        "DialogChoiceCountryViewModule",
        "DialogChangeNameViewModule",
        "LevelListViewModule",
        "DownLoadViewModule",
        "SingleLeaderboardViewModule",
        "DialogAllScreenTipsViewModule",
        "ResultWelfareViewModule",
        "StartWelfareViewModule",
        "LocalPlovinViewModule",
        "PresentGiftViewModule",
        "ReceiveCollectionRewardViewModule",
        "FirstCollectFragUI",
        "ResultNormalViewModule",
        "ResultDoubleRewardViewModule",
        "ResultCountDownViewModule",
        "ResultLevelViewModule",
        "FragPopUpViewModule",  // FragPopupViewModule
        "SpringSaleViewModule",
        "RoleFragCollectViewModule",
        "RedeemPresentViewModule",
        "ToastViewModule",
        "ArchivingPopViewModule",
        "RecommendLevelViewModule",
        "LevelRewardViewModule",
        "ArchivePointResurrectionViewModule",
        "InSituResurrectionViewModule",
        "PurchaseSuperHeartViewModule",
        "PurchaseInfiniteBallViewModule",
        "LevelInformationFlowViewModule",
        "TicketsUseUpViewModule",
        "ReceiveUnlockLevelFragViewModule",  // ReceiveUnlockLevelViewModule
        "ClimbingTowerViewModule",
        "FillHealthViewModule",
        "ClimbTowerViewModule",  // ClimbTowerRetainViewModule
        "QuennardSaleViewModule",
        "PlayPackageViewModule",
        "ExperienceRuleViewModule",
        "AccumulateUnlockViewModule",
        "BuyDiamondViewModule",
        "BuyDiamondSuccessViewModule",
        "LevelSetViewModule",
        "GetRoleDialogViewModule",
        "SpeedModeTipsViewModule",
        "RewardViewModule",
        "ReceiveRewardViewModule",
        "DailyRewardViewModule",
        "IPResultViewModule",
        "GetPlayBookViewModule",
        "IPWelfareViewModule",
        "SmallLevelViewModule",
        "ResultSmallLevelViewModule",
        "SmallResurrectionViewModule",
        "SmallTipViewModule",
        "SmallLevelTowerViewModule",
        "AddColoursBallViewModule",
        "BuyColorBallViewModule",
        "AddBallTimeViewModule",
        "UpdateTipsViewModules",
        "PropSelectViewModule",   // PropSelectViewModules
        "PropMessageViewModule",  // PropMessageViewModules
        "NoviceGiftViewModule",
        "ReviveActiviyViewModule",
        "ResurrectionSituViewModule",
        "ClimbingTowerFourViewModule",
        "WeekCompetitionViewModule",
        "WeekResurrectionViewModule",
        "ResultWeekCompetitionViewModule",
        "WeekTipViewModule",
        "WeekExplainViewModule",
        "KelvattViewModule",
    };
    // The same vector is returned on every call, so references and views taken from it stay good
    // until exit. It holds 88 different names, the number quoted beside Starup in the header. Not
    // all of them end in the usual suffix: "FirstCollectFragUI" and "UpdateTipsViewModules" are
    // full names as they stand, so code that goes through the list must not build or cut names by
    // a suffix rule.
    return order;
}

// Looks the name up among the factories and runs the one it finds, or else makes a pending module.
// Nothing is cached: two calls with the same name give two separate objects with separate state,
// and the caller holds the first shared owner of each. Whoever needs the one shared module of a
// name should therefore get it from where it was registered and not call this again. The result is
// never null; if memory runs out, make_shared throws.
std::shared_ptr<DataModule> GameApp::MakeDataModule(std::string_view name) {
    using Factory = std::function<std::shared_ptr<DataModule>()>;
    // Maps each name to a function that makes the module, not to a module, so building the table
    // constructs none of them and a constructor runs only when its name is asked for. The lambdas
    // capture nothing and may be called again and again. Each returns a pointer to its own class,
    // which std::function converts to the DataModule pointer, so a class not derived from
    // DataModule fails to compile here. Keys must be unique: a map keeps one entry per key and
    // drops a second without any message.
    static const std::map<std::string_view, Factory> built = {
        {"GameDateModule", [] { return std::make_shared<GameDateModule>(); }},
        {"PlayerDataModule", [] { return std::make_shared<PlayerDataModule>(); }},
        {"LanguageDataModule", [] { return std::make_shared<LanguageDataModule>(); }},
        {"LoginDataModule", [] { return std::make_shared<LoginDataModule>(); }},
        {"HomePageDataModule", [] { return std::make_shared<HomePageDataModule>(); }},
        {"BallDataModule", [] { return std::make_shared<BallManager>(); }},
        {"PropsDataModule", [] { return std::make_shared<PropsDataModule>(); }},
        {"ShopDataModule", [] { return std::make_shared<ShopDataModule>(); }},
        {"BuyDiamondDataModule", [] { return std::make_shared<BuyDiamondDataModule>(); }},
        {"SelectPropDataModule", [] { return std::make_shared<SelectPropDataModule>(); }},
        {"ResultDataModule", [] { return std::make_shared<ResultDataModule>(); }},
        {"ArchivePointResurrectionDataModule",
         [] { return std::make_shared<ArchivePointResurrectionDataModule>(); }},
        {"InSituResurrectionDataModule", [] { return std::make_shared<InSituResurrectionDataModule>(); }},
        {"PlayPackageDataModule", [] { return std::make_shared<PlayPackageDataModule>(); }},
        {"ResurrectionSituDataModule", [] { return std::make_shared<ResurrectionSituDataModule>(); }},
        {"RecommendLevelDataModule", [] { return std::make_shared<RecommendLevelDataModule>(); }},
        {"LevelRewardDataModule", [] { return std::make_shared<LevelRewardDataModule>(); }},
        {"LevelInformationDataModule", [] { return std::make_shared<LevelInformationDataModule>(); }},
        {"LevelListDataModule", [] { return std::make_shared<LevelListDataModule>(); }},
        {"LevelSetDataModule", [] { return std::make_shared<LevelSetDataModule>(); }},
        {"LevelPrivilegeDataModule", [] { return std::make_shared<LevelPrivilegeDataModule>(); }},
        {"UnlockDataModule", [] { return std::make_shared<UnlockDataModule>(); }},
        {"SpeedModeDataModule", [] { return std::make_shared<SpeedModeDataModule>(); }},
        {"RewardDataModule", [] { return std::make_shared<RewardDataModule>(); }},
        {"LotteryDataModule", [] { return std::make_shared<LotteryDataModule>(); }},
        {"SmallLevelDataModule", [] { return std::make_shared<SmallLevelDataModule>(); }},
        {"IPActivityDataModule", [] { return std::make_shared<IPActivityDataModule>(); }},
        {"QuennardSaleDataModule", [] { return std::make_shared<QuennardSaleDataModule>(); }},
        {"ClimbingTowerFourDataModule", [] { return std::make_shared<ClimbingTowerFourDataModule>(); }},
        {"PresentGiftDataModule", [] { return std::make_shared<PresentGiftDataModule>(); }},
        {"RoleFragCollectDataModule", [] { return std::make_shared<RoleFragCollectDataModule>(); }},
        {"ClimbingTowerDataModule", [] { return std::make_shared<ClimbingTowerDataModule>(); }},
        {"WeekCompetitionDataModule", [] { return std::make_shared<WeekCompetitionDataModule>(); }},
        {"ReceiveUnlockLevelFragDataModule", [] { return std::make_shared<ReceiveUnlockFragDataModule>(); }},
        {"PlovinDataModule", [] { return std::make_shared<PlovinDataModule>(); }},
        {"LocalPlovinDataModule", [] { return std::make_shared<LocalPlovinDataModule>(); }},
        {"DailyRewardDataModule", [] { return std::make_shared<DailyRewardDataModule>(); }},
        {"StartWelfareDataModule", [] { return std::make_shared<StartWelfareDataModule>(); }},
        {"ResultWelfareDataModule", [] { return std::make_shared<ResultWelfareDataModule>(); }},
        {"NoviceGiftDataModule", [] { return std::make_shared<NoviceGiftDataModule>(); }},
    };
    // The comparison is exact, including case, and find adds no entry for an unknown name, so the
    // table stays as it was built. For "BallDataModule" the iterator points at that entry, second
    // is its lambda, and the extra parentheses call it, which returns a new BallManager as a
    // DataModule pointer. Asking for "BallManager", the class name, finds nothing and goes on to
    // the line below. The search needs no string copy, since the key and the argument are both
    // views.
    if (auto found = built.find(name); found != built.end()) return found->second();
    // Reached when the table has no entry for the name. All 40 names of DataModuleOrder have one,
    // so it answers names from outside that list, an empty one included, and a name that was added
    // to the list before its factory. The explicit std::string copies the characters, because a
    // view does not convert to a string by itself and the caller's buffer may not outlive the
    // call. A misspelt name ends here as well and raises no error, so check the spelling first
    // when a module turns out to be pending.
    return std::make_shared<PendingDataModule>(std::string(name));
}

// The counterpart of MakeDataModule for screens, with its own table, so a name is only looked up
// among screens: "PlayerDataModule" passed here gives a PendingViewModule, not the data module.
// Every call constructs a new screen, and the table keeps no pointer to it, so the screen lives
// only as long as the caller or someone it was handed to holds it. The name passed in need only
// stay valid during the call.
std::shared_ptr<ViewModule> GameApp::MakeViewModule(std::string_view name) {
    using Factory = std::function<std::shared_ptr<ViewModule>()>;
    // The key is the registered name and the lambda names the class, and six pairs differ:
    // "SettingsViewModule" makes SettingViewModule, "FragPopUpViewModule" makes
    // FragPopupViewModule, "ReceiveUnlockLevelFragViewModule" makes ReceiveUnlockLevelViewModule,
    // "ClimbTowerViewModule" makes ClimbTowerRetainViewModule, and "PropSelectViewModule" and
    // "PropMessageViewModule" make classes ending in ViewModules. Renaming a class changes only
    // the lambda; changing a key means changing ViewModuleOrder and every place that looks the
    // screen up by that name. The entries may stand in any order, since the map sorts them.
    static const std::map<std::string_view, Factory> built = {
        {"LoadingViewModule", [] { return std::make_shared<LoadingViewModule>(); }},
        {"MainViewModule", [] { return std::make_shared<MainViewModule>(); }},
        {"ResultNormalViewModule", [] { return std::make_shared<ResultNormalViewModule>(); }},
        {"ResultDoubleRewardViewModule", [] { return std::make_shared<ResultDoubleRewardViewModule>(); }},
        {"LoginViewModule", [] { return std::make_shared<LoginViewModule>(); }},
        {"SettingsViewModule", [] { return std::make_shared<SettingViewModule>(); }},
        {"SelectLanguageViewModule", [] { return std::make_shared<SelectLanguageViewModule>(); }},
        {"DialogChoiceCountryViewModule", [] { return std::make_shared<DialogChoiceCountryViewModule>(); }},
        {"DialogChangeNameViewModule", [] { return std::make_shared<DialogChangeNameViewModule>(); }},
        {"TopViewModule", [] { return std::make_shared<TopViewModule>(); }},
        {"PromptViewModule", [] { return std::make_shared<PromptViewModule>(); }},
        {"TutorialViewModule", [] { return std::make_shared<TutorialViewModule>(); }},
        {"ProcessingViewModule", [] { return std::make_shared<ProcessingViewModule>(); }},
        {"DialogViewModule", [] { return std::make_shared<DialogViewModule>(); }},
        {"DialogYesViewModule", [] { return std::make_shared<DialogYesViewModule>(); }},
        {"ResumeProgressViewModule", [] { return std::make_shared<ResumeProgressViewModule>(); }},
        {"DialogAllScreenTipsViewModule", [] { return std::make_shared<DialogAllScreenTipsViewModule>(); }},
        {"ToastViewModule", [] { return std::make_shared<ToastViewModule>(); }},
        {"SmallTipViewModule", [] { return std::make_shared<SmallTipViewModule>(); }},
        {"DownLoadViewModule", [] { return std::make_shared<DownLoadViewModule>(); }},
        {"UpdateTipsViewModules", [] { return std::make_shared<UpdateTipsViewModules>(); }},
        {"ShoppingViewModule", [] { return std::make_shared<ShoppingViewModule>(); }},
        {"BuyDiamondViewModule", [] { return std::make_shared<BuyDiamondViewModule>(); }},
        {"BuyDiamondSuccessViewModule", [] { return std::make_shared<BuyDiamondSuccessViewModule>(); }},
        {"PropSelectViewModule", [] { return std::make_shared<PropSelectViewModules>(); }},
        {"ArchivingPopViewModule", [] { return std::make_shared<ArchivingPopViewModule>(); }},
        {"ArchivePointResurrectionViewModule",
         [] { return std::make_shared<ArchivePointResurrectionViewModule>(); }},
        {"InSituResurrectionViewModule", [] { return std::make_shared<InSituResurrectionViewModule>(); }},
        {"PurchaseSuperHeartViewModule", [] { return std::make_shared<PurchaseSuperHeartViewModule>(); }},
        {"PurchaseInfiniteBallViewModule", [] { return std::make_shared<PurchaseInfiniteBallViewModule>(); }},
        {"PlayPackageViewModule", [] { return std::make_shared<PlayPackageViewModule>(); }},
        {"PropMessageViewModule", [] { return std::make_shared<PropMessageViewModules>(); }},
        {"ReviveActiviyViewModule", [] { return std::make_shared<ReviveActiviyViewModule>(); }},
        {"ResurrectionSituViewModule", [] { return std::make_shared<ResurrectionSituViewModule>(); }},
        {"ResultCountDownViewModule", [] { return std::make_shared<ResultCountDownViewModule>(); }},
        {"ResultLevelViewModule", [] { return std::make_shared<ResultLevelViewModule>(); }},
        {"UnlockViewModule", [] { return std::make_shared<UnlockViewModule>(); }},
        {"AccumulateUnlockViewModule", [] { return std::make_shared<AccumulateUnlockViewModule>(); }},
        {"SpeedModeTipsViewModule", [] { return std::make_shared<SpeedModeTipsViewModule>(); }},
        {"GetPlayBookViewModule", [] { return std::make_shared<GetPlayBookViewModule>(); }},
        {"LevelListViewModule", [] { return std::make_shared<LevelListViewModule>(); }},
        {"LevelSetViewModule", [] { return std::make_shared<LevelSetViewModule>(); }},
        {"ExperienceRuleViewModule", [] { return std::make_shared<ExperienceRuleViewModule>(); }},
        {"SmallLevelTowerViewModule", [] { return std::make_shared<SmallLevelTowerViewModule>(); }},
        {"ResultSmallLevelViewModule", [] { return std::make_shared<ResultSmallLevelViewModule>(); }},
        {"SmallResurrectionViewModule", [] { return std::make_shared<SmallResurrectionViewModule>(); }},
        {"SmallLevelViewModule", [] { return std::make_shared<SmallLevelViewModule>(); }},
        {"AddBallTimeViewModule", [] { return std::make_shared<AddBallTimeViewModule>(); }},
        {"AddColoursBallViewModule", [] { return std::make_shared<AddColoursBallViewModule>(); }},
        {"BuyColorBallViewModule", [] { return std::make_shared<BuyColorBallViewModule>(); }},
        {"RecommendLevelViewModule", [] { return std::make_shared<RecommendLevelViewModule>(); }},
        {"RewardLevelGuideViewModule", [] { return std::make_shared<RewardLevelGuideViewModule>(); }},
        {"LevelRewardViewModule", [] { return std::make_shared<LevelRewardViewModule>(); }},
        {"RedeemPresentViewModule", [] { return std::make_shared<RedeemPresentViewModule>(); }},
        {"RoleFragCollectViewModule", [] { return std::make_shared<RoleFragCollectViewModule>(); }},
        {"GetRoleDialogViewModule", [] { return std::make_shared<GetRoleDialogViewModule>(); }},
        {"SpringSaleViewModule", [] { return std::make_shared<SpringSaleViewModule>(); }},
        {"LevelInformationFlowViewModule", [] { return std::make_shared<LevelInformationFlowViewModule>(); }},
        {"WeekCompetitionViewModule", [] { return std::make_shared<WeekCompetitionViewModule>(); }},
        {"WeekTipViewModule", [] { return std::make_shared<WeekTipViewModule>(); }},
        {"WeekExplainViewModule", [] { return std::make_shared<WeekExplainViewModule>(); }},
        {"WeekResurrectionViewModule", [] { return std::make_shared<WeekResurrectionViewModule>(); }},
        {"ResultWeekCompetitionViewModule",
         [] { return std::make_shared<ResultWeekCompetitionViewModule>(); }},
        {"IPResultViewModule", [] { return std::make_shared<IPResultViewModule>(); }},
        {"IPWelfareViewModule", [] { return std::make_shared<IPWelfareViewModule>(); }},
        {"TicketsUseUpViewModule", [] { return std::make_shared<TicketsUseUpViewModule>(); }},
        {"ReceiveUnlockLevelFragViewModule", [] { return std::make_shared<ReceiveUnlockLevelViewModule>(); }},
        {"LocalPlovinViewModule", [] { return std::make_shared<LocalPlovinViewModule>(); }},
        {"DailyRewardViewModule", [] { return std::make_shared<DailyRewardViewModule>(); }},
        {"StartWelfareViewModule", [] { return std::make_shared<StartWelfareViewModule>(); }},
        {"ResultWelfareViewModule", [] { return std::make_shared<ResultWelfareViewModule>(); }},
        {"NoviceGiftViewModule", [] { return std::make_shared<NoviceGiftViewModule>(); }},
        {"KelvattViewModule", [] { return std::make_shared<KelvattViewModule>(); }},
        {"QuennardSaleViewModule", [] { return std::make_shared<QuennardSaleViewModule>(); }},
        {"ClimbingTowerViewModule", [] { return std::make_shared<ClimbingTowerViewModule>(); }},
        {"ClimbingTowerFourViewModule", [] { return std::make_shared<ClimbingTowerFourViewModule>(); }},
        {"ClimbTowerViewModule", [] { return std::make_shared<ClimbTowerRetainViewModule>(); }},
        {"FillHealthViewModule", [] { return std::make_shared<FillHealthViewModule>(); }},
        {"PresentGiftViewModule", [] { return std::make_shared<PresentGiftViewModule>(); }},
        {"ReceiveCollectionRewardViewModule",
         [] { return std::make_shared<ReceiveCollectionRewardViewModule>(); }},
        {"FirstCollectFragUI", [] { return std::make_shared<FirstCollectFragUI>(); }},
        {"FragPopUpViewModule", [] { return std::make_shared<FragPopupViewModule>(); }},
        {"RedeemViewModule", [] { return std::make_shared<RedeemViewModule>(); }},
        {"RewardViewModule", [] { return std::make_shared<RewardViewModule>(); }},
        {"ReceiveRewardViewModule", [] { return std::make_shared<ReceiveRewardViewModule>(); }},
        {"SingleLeaderboardViewModule", [] { return std::make_shared<SingleLeaderboardViewModule>(); }},
        {"ShareViewModule", [] { return std::make_shared<ShareViewModule>(); }},
        {"LeaderboardViewModule", [] { return std::make_shared<LeaderboardViewModule>(); }},
    };
    // Runs the factory only when the whole name matches. "FragPopUpViewModule" finds its entry and
    // gives a new FragPopupViewModule, while "FragPopupViewModule", with a small u, is a different
    // key and falls through. The test against end() has to come before the call, because the end
    // iterator refers to no entry and must not be dereferenced. An exception from a screen's
    // constructor passes through to the caller and does not lead to the pending screen.
    if (auto found = built.find(name); found != built.end()) return found->second();
    // All 88 names of ViewModuleOrder have a factory, so a name gets here if it is outside that
    // list or was added to it without one. The screen is built from an owned copy of the name, so
    // it does not depend on the characters the caller passed. The caller cannot tell from the
    // pointer type that it got a pending screen, as both returns give a ViewModule pointer. To
    // replace it with a real screen, add the factory above under exactly this name; this line
    // stays as it is.
    return std::make_shared<PendingViewModule>(std::string(name));
}

}  // namespace game
