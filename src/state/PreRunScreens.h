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

    // The role in use: the role type stored under KEY_CURRENT_USER_BALL. The
    // rewards answer (with the newest owned role as the default) once
    // installed; without them the stored number, else the plain ball.
    static inline std::function<int()> UseTypeSource;
    static int UseType() {
        if (UseTypeSource) return UseTypeSource();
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

    // Pays the world's role-fragment milestones reached by a run (0 to 100)
    // and not yet paid. Without the rewards there are none to pay.
    static inline std::function<void(int world, int progress)> AddLevelFragNumHandler;
    static void AddLevelFragNum(int world, int progress) {
        if (AddLevelFragNumHandler) AddLevelFragNumHandler(world, progress);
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
    // The role offer may follow a role's used-up trials; without the rewards
    // it may not.
    static inline std::function<bool()> IsCanShowWhenBallTestOverSource;
    static bool IsCanShowWhenBallTestOver() {
        return IsCanShowWhenBallTestOverSource && IsCanShowWhenBallTestOverSource();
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
    // A source set here answers instead (the result screens' tests).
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
    // A result screen is open.
    static inline std::function<bool()> IsOpenResultSource;
    static bool IsOpenResult() { return IsOpenResultSource && IsOpenResultSource(); }
};

class ResultDoubleRewardViewModule {
public:
    // Grants the double-reward prize unless it was granted already; with
    // isNeedAnim its flight plays too (the run's back key). Nothing while
    // the HUD's screens are not installed.
    static inline std::function<void(bool isNeedAnim)> AddPropHandler;
    static void AddProp(bool isNeedAnim) {
        if (AddPropHandler) AddPropHandler(isNeedAnim);
    }
};

}  // namespace game::shared
