#pragma once
// The shared halves of the screens and data modules that the run asks at the
// start of a level and after a resume: the run HUD screen, the novice gift,
// the play package, the start-welfare offer, the role-fragment page and the
// recommended level, and what the run's back key asks of the result
// screens. They belong to the HUD, store, rewards and catalogue screens,
// above the run, which answer through these hooks once they are installed.
// Without them: the HUD screen has nothing to record, hide or use, no gift,
// package or welfare offer is due, no role-fragment page asks to open and no
// result screen is open.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace game::shared {

class MainViewModule {
public:
    // The run HUD screen opens for a run already under way (a resume), not
    // for a new one.
    static inline bool gameStart = false;

    // Sends the screen's advert-entry analytics record.
    static inline std::function<void()> TabrelHandler;
    static void Tabrel() {
        if (TabrelHandler) TabrelHandler();
    }
    // Shows or hides the screen's ball-switch panel.
    static inline std::function<void(bool show)> ShowShieldHandler;
    static void ShowShield(bool show) {
        if (ShowShieldHandler) ShowShieldHandler(show);
    }
    // Uses the novice items on difficulty-1 levels.
    static inline std::function<void()> RevivePropByNoviceHandler;
    static void RevivePropByNovice() {
        if (RevivePropByNoviceHandler) RevivePropByNoviceHandler();
    }
    // Hides the screen's item buttons.
    static inline std::function<void()> HidePropHandler;
    static void HideProp() {
        if (HidePropHandler) HidePropHandler();
    }
};

class NoviceGiftDataModule {
public:
    // Opens the novice gift when it is due.
    static inline std::function<void()> CheckViewShowHandler;
    static void CheckViewShow() {
        if (CheckViewShowHandler) CheckViewShowHandler();
    }
    // Restarts the gift's count of deaths.
    static inline std::function<void()> InitDeadTimeHandler;
    static void InitDeadTime() {
        if (InitDeadTimeHandler) InitDeadTimeHandler();
    }
};

class PlayPackageDataModule {
public:
    // The play package's offer may open now.
    static inline std::function<bool()> CanShowSource;
    static bool CanShow() { return CanShowSource && CanShowSource(); }
};

class StartWelfareDataModule {
public:
    // How the start-welfare offer was opened; the pre-run sets 0.
    static inline int mOpenType = 0;
    // The offer may open at this start.
    static inline std::function<bool()> CanShowViewSource;
    static bool CanShowView() { return CanShowViewSource && CanShowViewSource(); }
    // The start counter may advance, and advances by a number.
    static inline std::function<bool()> CanAddShowNumSource;
    static bool CanAddShowNum() { return CanAddShowNumSource && CanAddShowNumSource(); }
    static inline std::function<void(int number)> AddShowNumHandler;
    static void AddShowNum(int number) {
        if (AddShowNumHandler) AddShowNumHandler(number);
    }
};

class ResultWelfareDataModule {
public:
    // Today's result-welfare showings are below the daily cap; without the
    // rewards the offer never shows.
    static inline std::function<bool()> CanShowByNumSource;
    static bool CanShowByNum() { return CanShowByNumSource && CanShowByNumSource(); }
};

class RoleFragCollectDataModule {
public:
    // How the role-fragment page asks to be opened; 3 opens it at the next
    // start of a level.
    static inline int mOpenType = 0;
    static constexpr int OpenAtLevelStart = 3;

    // Where the role page was opened from.
    enum class EOpenType : int32_t { MainUI = 1, ResultUI = 2, OutOfTest = 3, ShoppingUI = 5, ResultReceiveRoleFrag = 6 };
    // The payload of event 62, which asks the role page to open: where from,
    // and the role to show first (0: the role in use).
    struct OpenRolePageData {
        EOpenType type = EOpenType::MainUI;
        int mBallType = 0;
    };
    // A role's entry of the role collection's ball table.
    struct RoleMessage {
        std::string RoleName;  // the sprite of the role's icon
        int TitleID = 0;       // the text id of the role's name
    };
    // The roles by ball type, filled by the role collection; until then
    // empty, and the HUD keeps the icon it has.
    static inline std::map<int, RoleMessage> mDicMessage;

    // Grants the world's role fragments of the progress milestones reached
    // (0 to 100) and not yet granted. Without the role collection there are
    // none to grant.
    static inline std::function<void(int world, int progress)> AddLevelFragNumHandler;
    static void AddLevelFragNum(int world, int progress) {
        if (AddLevelFragNumHandler) AddLevelFragNumHandler(world, progress);
    }
    // Role fragments won and waiting to be taken from the result screen's
    // list; the list moves them into the inventory. The role collection
    // counts them; without it there are none.
    static inline int CanReceivedRoleFragNum = 0;
    // The role offer may follow a role's used-up trials; without the role
    // collection it may not.
    static inline std::function<bool()> IsCanShowWhenBallTestOverSource;
    static bool IsCanShowWhenBallTestOver() {
        return IsCanShowWhenBallTestOverSource && IsCanShowWhenBallTestOverSource();
    }
};

class RecommendLevelDataModule {
public:
    // The recommended level may still be entered freely.
    static inline bool canEnter = false;
    // Counts a play of the recommended world once its pop-up was shown.
    // Without the catalogue nothing was recommended.
    static inline std::function<void()> TryAddRecommendLevelNumHandler;
    static void TryAddRecommendLevelNum() {
        if (TryAddRecommendLevelNumHandler) TryAddRecommendLevelNumHandler();
    }
    // The result screen's list may show the recommended world's slot.
    // Without the catalogue nothing is recommended.
    static inline std::function<bool()> CanShowLevelRecommendItemSource;
    static bool CanShowLevelRecommendItem() {
        return CanShowLevelRecommendItemSource && CanShowLevelRecommendItemSource();
    }
};

class ResultDataModule {
public:
    // A result screen is open.
    static inline std::function<bool()> IsOpenResultSource;
    static bool IsOpenResult() { return IsOpenResultSource && IsOpenResultSource(); }
};

class ResultDoubleRewardViewModule {
public:
    // Grants the double-reward prize now (true: without the video).
    static inline std::function<void(bool now)> AddPropHandler;
    static void AddProp(bool now) {
        if (AddPropHandler) AddPropHandler(now);
    }
};

}  // namespace game::shared
