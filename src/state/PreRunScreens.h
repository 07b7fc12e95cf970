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

#include "engine/core/Text.h"
#include "persistence/EncodeConfig.h"

namespace game::shared {

class MainViewModule {
public:
    // The run HUD screen opens for a run already under way (a resume), not
    // for a new one.
    static inline bool gameStart = false;

    static void Tabrel() {
        if (answers.TabrelHandler) answers.TabrelHandler();
    }
    static void ShowShield(bool show) {
        if (answers.ShowShieldHandler) answers.ShowShieldHandler(show);
    }
    static void RevivePropByNovice() {
        if (answers.RevivePropByNoviceHandler) answers.RevivePropByNoviceHandler();
    }
    // Set all at once by InstallScreensHud() (screens/hud/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // Sends the screen's advert-entry analytics record.
        std::function<void()> TabrelHandler;
        // Shows or hides the screen's ball-switch panel.
        std::function<void(bool show)> ShowShieldHandler;
        // Uses the novice items on difficulty-1 levels.
        std::function<void()> RevivePropByNoviceHandler;
        // Hides the screen's item buttons.
        std::function<void()> HidePropHandler;
    };
    static inline Answers answers;
    static void HideProp() {
        if (answers.HidePropHandler) answers.HidePropHandler();
    }
};

class NoviceGiftDataModule {
public:
    static void CheckViewShow() {
        if (answers.CheckViewShowHandler) answers.CheckViewShowHandler();
    }
    // Set all at once by InstallScreensRewards() (screens/rewards/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // Opens the novice gift when it is due.
        std::function<void()> CheckViewShowHandler;
        // Restarts the gift's count of deaths.
        std::function<void()> InitDeadTimeHandler;
    };
    static inline Answers answers;
    static void InitDeadTime() {
        if (answers.InitDeadTimeHandler) answers.InitDeadTimeHandler();
    }
};

class PlayPackageDataModule {
public:
    // Set all at once by InstallScreensStore() (screens/store/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // The play package's offer may open now.
        std::function<bool()> CanShowSource;
    };
    static inline Answers answers;
    static bool CanShow() { return answers.CanShowSource && answers.CanShowSource(); }
};

class StartWelfareDataModule {
public:
    // How the start-welfare offer was opened; the pre-run sets 0.
    static inline int mOpenType = 0;
    static bool CanShowView() { return answers.CanShowViewSource && answers.CanShowViewSource(); }
    static bool CanAddShowNum() { return answers.CanAddShowNumSource && answers.CanAddShowNumSource(); }
    // Set all at once by InstallScreensRewards() (screens/rewards/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // The offer may open at this start.
        std::function<bool()> CanShowViewSource;
        // The start counter may advance, and advances by a number.
        std::function<bool()> CanAddShowNumSource;
        std::function<void(int number)> AddShowNumHandler;
    };
    static inline Answers answers;
    static void AddShowNum(int number) {
        if (answers.AddShowNumHandler) answers.AddShowNumHandler(number);
    }
};

class ResultWelfareDataModule {
public:
    // Set all at once by InstallScreensRewards() (screens/rewards/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // Today's result-welfare showings are below the daily cap; without the
        // rewards the offer never shows.
        std::function<bool()> CanShowByNumSource;
    };
    static inline Answers answers;
    static bool CanShowByNum() { return answers.CanShowByNumSource && answers.CanShowByNumSource(); }
};

class RoleFragCollectDataModule {
public:
    // Why the role collection screen was last asked to open.
    enum class EOpenType : int32_t {
        None = 0,
        MainUI = 1,
        ResultUI = 2,
        OutOfTest = 3,
        FragPopupUI = 4,
        ShoppingUI = 5,
        ResultReceiveRoleFrag = 6
    };
    // The open type of the last request (event 62). The run's pre-run step
    // opens the role collection screen while it is OutOfTest; the screen
    // puts it back to None when it closes.
    static inline EOpenType mOpenType = EOpenType::None;

    static int UseType() {
        if (answers.UseTypeSource) return answers.UseTypeSource();
        return ParseInt(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_CURRENT_USER_BALL, "1"), 1);
    }

    // The payload of event 62 (CC_OPEN_SELECT_ROLE_PAGE), raised by every
    // opener of the role collection screen just before it opens: why, and
    // the role to show first (the role in use when none is given).
    struct OpenRolePageData {
        EOpenType mOpenType = EOpenType::None;
        int mBallType = 0;
        OpenRolePageData() = default;
        OpenRolePageData(EOpenType oType, int bType) : mOpenType(oType), mBallType(bType) {}
        explicit OpenRolePageData(EOpenType oType) : mOpenType(oType), mBallType(UseType()) {}
    };
    // One role's record from the role message table: its name and
    // description texts (-1 for none), its sprite in the role atlas, its
    // place on the strip and the fragments that assemble it.
    struct BallMessage {
        int mTitleID = -1;
        int mSubTitleID = -1;
        std::string mAltasRoleName;
        int mSortID = 0;
        int mUnlockFragNum = 0;
        int TitleID() const { return mTitleID; }
        int SubTitleID() const { return mSubTitleID; }
        const std::string& RoleName() const { return mAltasRoleName; }
        int SortID() const { return mSortID; }
        int UnlockFragNum() const { return mUnlockFragNum; }
    };
    // The roles by role type, filled once by the role fragment data module
    // when it is built; until then empty, and the HUD keeps the icon it has.
    static inline std::map<int, BallMessage> mDicMessage;

    static void AddLevelFragNum(int world, int progress) {
        if (answers.AddLevelFragNumHandler) answers.AddLevelFragNumHandler(world, progress);
    }
    // Milestone fragments won and waiting to be taken from the result
    // screen's receive item, which moves them into the inventory. Stored
    // under KEY_NOT_RECEIVED_ROLE_FRAG_NUM as a decimal text.
    static int CanReceivedRoleFragNum() {
        return ParseInt(
            EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_NOT_RECEIVED_ROLE_FRAG_NUM, "0"), 0);
    }
    static void SetCanReceivedRoleFragNum(int value) {
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_NOT_RECEIVED_ROLE_FRAG_NUM,
                                       std::to_string(value));
    }
    // Set all at once by InstallScreensRewards() (screens/rewards/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // The role in use: the role type stored under KEY_CURRENT_USER_BALL. The
        // rewards answer (with the newest owned role as the default) once
        // installed; without them the stored number, else the plain ball.
        std::function<int()> UseTypeSource;
        // Pays the world's role-fragment milestones reached by a run (0 to 100)
        // and not yet paid. Without the rewards there are none to pay.
        std::function<void(int world, int progress)> AddLevelFragNumHandler;
        // The role offer may follow a role's used-up trials; without the rewards
        // it may not.
        std::function<bool()> IsCanShowWhenBallTestOverSource;
    };
    static inline Answers answers;
    static bool IsCanShowWhenBallTestOver() {
        return answers.IsCanShowWhenBallTestOverSource && answers.IsCanShowWhenBallTestOverSource();
    }

private:
    // A stored decimal; one that is not a number reads as the fallback.
    static int ParseInt(const std::string& text, int fallback) {
        return engine::text::ParseInt(text).value_or(fallback);
    }
};

// What the run, the lock states and the result screens read of the day's
// recommended level (RecommendLevelDataModule.cpp); the choice itself is
// the catalogue's.
class RecommendLevelDataModule {
public:
    // Runs of the recommended level counted in a day, and gifts ever taken.
    static constexpr int kMaxRecommendLevelNum = 10;
    static constexpr int kMaxRewardNum = 4;
    // The level never entered freely, even when recommended.
    static constexpr int kNoFreeEntryLevel = 75;

    // The recommended level may be entered once without unlocking it: set
    // by every choice, cleared by the menu's entry of it. Not stored.
    static inline bool canEnter = false;
    // The pop-up opened today and today's gift is not taken: the result
    // screen shows its recommended-level item.
    // A source set here answers instead (the result screens' tests); no
    // library installs one.
    static bool CanShowLevelRecommendItem();
    static inline std::function<bool()> CanShowLevelRecommendItemSource;
    // Counts a run of the current world when it is today's recommended level
    // and the pop-up opened today, up to kMaxRecommendLevelNum.
    static void TryAddRecommendLevelNum();
    // The lock-state rule's free entry: FREE_PLAY_ONCE for today's level
    // while canEnter holds, never for kNoFreeEntryLevel.
    static bool IsFreePlayOnce(int level);
    // One of the stored numbers (a level, a count, a priority); one that is
    // not a number is logged and read as 0.
    static int StoredNumber(EncodeConfig::Key key);
};

class ResultDataModule {
public:
    // Set all at once by InstallScreensHud() (screens/hud/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // A result screen is open.
        std::function<bool()> IsOpenResultSource;
    };
    static inline Answers answers;
    static bool IsOpenResult() { return answers.IsOpenResultSource && answers.IsOpenResultSource(); }
};

class ResultDoubleRewardViewModule {
public:
    // Set all at once by InstallScreensHud() (screens/hud/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // Grants the double-reward prize unless it was granted already; with
        // isNeedAnim its flight plays too (the run's back key). Nothing while
        // the HUD's screens are not installed.
        std::function<void(bool isNeedAnim)> AddPropHandler;
    };
    static inline Answers answers;
    static void AddProp(bool isNeedAnim) {
        if (answers.AddPropHandler) answers.AddPropHandler(isNeedAnim);
    }
};

}  // namespace game::shared
