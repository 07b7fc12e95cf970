/*
 * Expands one macro list several times, so that a screen's enumerator, its slot in the text array
 * and its public field agree on one index. Code passes the fields around as ordinary strings, and
 * IdOf turns such a reference back into its index by looking at where the string lies in the
 * array. That works only while the reference leads to the array element itself; a string copied on
 * the way still has the right text but no index. A new screen needs one new line in the list, and
 * the expansions follow.
 */
#pragma once
// The names of every screen, the keys of ViewModuleManager. Each field holds
// its own name as text except ProcessViewModule ("ProcessingViewModule"),
// ClimbTowerRetainViewModule ("ClimbTowerViewModule") and
// UpdateTipsViewModule ("UpdateTipsViewModules"). ReslutViewModle,
// Main3DViewModule and SmallTowerResurrectionViewModule name no screen that
// is registered: opening them does nothing.

#include <functional>
#include <string>
#include <vector>

namespace game {

// Field, text: the one list of the screen names, in their order.
#define VIEWS_NAME_LIST(X)                                                      \
    X(LoginViewModule, "LoginViewModule")                                       \
    X(SelectLanguageViewModule, "SelectLanguageViewModule")                     \
    X(LoadingViewModule, "LoadingViewModule")                                   \
    X(MainViewModule, "MainViewModule")                                         \
    X(SettingsViewModule, "SettingsViewModule")                                 \
    X(TopViewModule, "TopViewModule")                                           \
    X(ReslutViewModle, "ReslutViewModle")                                       \
    X(PromptViewModule, "PromptViewModule")                                     \
    X(TutorialViewModule, "TutorialViewModule")                                 \
    X(ProcessViewModule, "ProcessingViewModule")                                \
    X(ShoppingViewModule, "ShoppingViewModule")                                 \
    X(DialogViewModule, "DialogViewModule")                                     \
    X(DialogYesViewModule, "DialogYesViewModule")                               \
    X(UnlockViewModule, "UnlockViewModule")                                     \
    X(RedeemViewModule, "RedeemViewModule")                                     \
    X(RewardLevelGuideViewModule, "RewardLevelGuideViewModule")                 \
    X(ResumeProgressViewModule, "ResumeProgressViewModule")                     \
    X(ShareViewModule, "ShareViewModule")                                       \
    X(LeaderboardViewModule, "LeaderboardViewModule")                           \
    X(SingleLeaderboardViewModule, "SingleLeaderboardViewModule")               \
    X(DialogChangeNameViewModule, "DialogChangeNameViewModule")                 \
    X(DialogChoiceCountryViewModule, "DialogChoiceCountryViewModule")           \
    X(LevelListViewModule, "LevelListViewModule")                               \
    X(DownLoadViewModule, "DownLoadViewModule")                                 \
    X(DialogAllScreenTipsViewModule, "DialogAllScreenTipsViewModule")           \
    X(Main3DViewModule, "Main3DViewModule")                                     \
    X(ResultWelfareViewModule, "ResultWelfareViewModule")                       \
    X(StartWelfareViewModule, "StartWelfareViewModule")                         \
    X(LocalPlovinViewModule, "LocalPlovinViewModule")                           \
    X(PresentGiftViewModule, "PresentGiftViewModule")                           \
    X(ReceiveCollectionRewardViewModule, "ReceiveCollectionRewardViewModule")   \
    X(FirstCollectFragUI, "FirstCollectFragUI")                                 \
    X(ResultNormalViewModule, "ResultNormalViewModule")                         \
    X(ResultDoubleRewardViewModule, "ResultDoubleRewardViewModule")             \
    X(ResultCountDownViewModule, "ResultCountDownViewModule")                   \
    X(ResultLevelViewModule, "ResultLevelViewModule")                           \
    X(FragPopUpViewModule, "FragPopUpViewModule")                               \
    X(SpringSaleViewModule, "SpringSaleViewModule")                             \
    X(RoleFragCollectViewModule, "RoleFragCollectViewModule")                   \
    X(RedeemPresentViewModule, "RedeemPresentViewModule")                       \
    X(ToastViewModule, "ToastViewModule")                                       \
    X(ArchivingPopViewModule, "ArchivingPopViewModule")                         \
    X(RecommendLevelViewModule, "RecommendLevelViewModule")                     \
    X(LevelRewardViewModule, "LevelRewardViewModule")                           \
    X(ArchivePointResurrectionViewModule, "ArchivePointResurrectionViewModule") \
    X(InSituResurrectionViewModule, "InSituResurrectionViewModule")             \
    X(PurchaseSuperHeartViewModule, "PurchaseSuperHeartViewModule")             \
    X(PurchaseInfiniteBallViewModule, "PurchaseInfiniteBallViewModule")         \
    X(LevelInformationFlowViewModule, "LevelInformationFlowViewModule")         \
    X(TicketsUseUpViewModule, "TicketsUseUpViewModule")                         \
    X(ReceiveUnlockLevelFragViewModule, "ReceiveUnlockLevelFragViewModule")     \
    X(ClimbingTowerViewModule, "ClimbingTowerViewModule")                       \
    X(ClimbingTowerFourViewModule, "ClimbingTowerFourViewModule")               \
    X(FillHealthViewModule, "FillHealthViewModule")                             \
    X(ClimbTowerRetainViewModule, "ClimbTowerViewModule")                       \
    X(QuennardSaleViewModule, "QuennardSaleViewModule")                         \
    X(PlayPackageViewModule, "PlayPackageViewModule")                           \
    X(ExperienceRuleViewModule, "ExperienceRuleViewModule")                     \
    X(AccumulateUnlockViewModule, "AccumulateUnlockViewModule")                 \
    X(BuyDiamondViewModule, "BuyDiamondViewModule")                             \
    X(BuyDiamondSuccessViewModule, "BuyDiamondSuccessViewModule")               \
    X(LevelSetViewModule, "LevelSetViewModule")                                 \
    X(GetRoleDialogViewModule, "GetRoleDialogViewModule")                       \
    X(SpeedModeTipsViewModule, "SpeedModeTipsViewModule")                       \
    X(RewardViewModule, "RewardViewModule")                                     \
    X(ReceiveRewardViewModule, "ReceiveRewardViewModule")                       \
    X(DailyRewardViewModule, "DailyRewardViewModule")                           \
    X(GetPlayBookViewModule, "GetPlayBookViewModule")                           \
    X(IPResultViewModule, "IPResultViewModule")                                 \
    X(IPWelfareViewModule, "IPWelfareViewModule")                               \
    X(SmallLevelViewModule, "SmallLevelViewModule")                             \
    X(ResultSmallLevelViewModule, "ResultSmallLevelViewModule")                 \
    X(SmallResurrectionViewModule, "SmallResurrectionViewModule")               \
    X(SmallTipViewModule, "SmallTipViewModule")                                 \
    X(SmallLevelTowerViewModule, "SmallLevelTowerViewModule")                   \
    X(SmallTowerResurrectionViewModule, "SmallTowerResurrectionViewModule")     \
    X(AddColoursBallViewModule, "AddColoursBallViewModule")                     \
    X(BuyColorBallViewModule, "BuyColorBallViewModule")                         \
    X(AddBallTimeViewModule, "AddBallTimeViewModule")                           \
    X(UpdateTipsViewModule, "UpdateTipsViewModules")                            \
    X(PropSelectViewModule, "PropSelectViewModule")                             \
    X(PropMessageViewModule, "PropMessageViewModule")                           \
    X(NoviceGiftViewModule, "NoviceGiftViewModule")                             \
    X(ReviveActiviyViewModule, "ReviveActiviyViewModule")                       \
    X(ResurrectionSituViewModule, "ResurrectionSituViewModule")                 \
    X(WeekCompetitionViewModule, "WeekCompetitionViewModule")                   \
    X(ResultWeekCompetitionViewModule, "ResultWeekCompetitionViewModule")       \
    X(WeekResurrectionViewModule, "WeekResurrectionViewModule")                 \
    X(WeekTipViewModule, "WeekTipViewModule")                                   \
    X(WeekExplainViewModule, "WeekExplainViewModule")                           \
    X(KelvattViewModule, "KelvattViewModule")

// Ties names to indexes from 0 to kCount - 1. An index is just the entry's position, so inserting
// or moving a line in the list renumbers the entries after it; a number stored outside the program
// would not survive such an edit. Two entries with the same field do not compile, because the
// enumerator would be declared twice, while two entries with the same text would compile and get
// different indexes, since IdOf compares addresses and not characters.
class ViewsName {
public:
    // Each field's place in the list.
    enum Id : int {
// Pastes Id onto the field's name and drops the text. LoginViewModuleId is 0,
// SelectLanguageViewModuleId is 1 and ProcessViewModuleId is 9, where kTexts[9] holds
// "ProcessingViewModule": the index follows the field, whatever the text says. kCount comes after
// the last entry and so equals the number of entries, which makes it both the array's size and the
// exclusive upper bound in IdOf.
#define VIEWS_NAME_ID(field, text) field##Id,
        VIEWS_NAME_LIST(VIEWS_NAME_ID)
#undef VIEWS_NAME_ID
            kCount
    };

private:
    // The texts side by side, so that a field is known by its address.
    static inline const std::string kTexts[kCount] = {
#define VIEWS_NAME_TEXT(field, text) text,
        VIEWS_NAME_LIST(VIEWS_NAME_TEXT)
#undef VIEWS_NAME_TEXT
    };

public:
// Each field is a reference to its array element and not a string of its own. As a separate
// std::string it would have an address outside kTexts, and IdOf would answer -1 for the very names
// it is meant to recognise. For the same reason, code that wants the index later has to keep a
// reference or a pointer to the field, not a std::string made from it.
#define VIEWS_NAME_FIELD(field, text) static inline const std::string& field = kTexts[field##Id];
    // The enum, the array and the fields have to stay in this order: the initialiser of a static
    // member sees only what the class has declared above it, the array needs kCount, and the
    // fields need both the array and the enumerators.
    VIEWS_NAME_LIST(VIEWS_NAME_FIELD)
#undef VIEWS_NAME_FIELD

    // Every name's text, in the order of the fields.
    static const std::vector<std::string>& AllNames();
    // The place of a name that is one of the fields themselves (not a copy
    // of its text), else -1: the screens' records are reached without
    // comparing texts.
    static int IdOf(const std::string& name) {
        // The name may be any string in the program, and the built-in < gives no dependable answer
        // for pointers into different objects. std::less gives a total order over all pointers, so
        // the range test below is sound for a local or heap string too.
        const std::less<const std::string*> before;
        // Accepts addresses from the first element up to, but not including, the one past the
        // last. That end address may be formed and compared but not read. A temporary made from
        // the literal "LoginViewModule" lies outside the range and gives -1, although its text
        // equals that of element 0.
        if (before(&name, &kTexts[0]) || !before(&name, &kTexts[0] + kCount)) return -1;
        // Pointer subtraction is defined only within one array, so it has to come after the range
        // test. It counts elements, not bytes: for ViewsName::ProcessViewModule the address is
        // that of kTexts[9] and the result is 9.
        return static_cast<int>(&name - &kTexts[0]);
    }
};

}  // namespace game
