#pragma once
// The shared halves of the level catalogue's data modules: what the run asks
// of them. The data modules themselves belong to the catalogue screens,
// above the run, which answer through these hooks once they are installed.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Vector.h"

namespace game::shared {

// The trial levels' data and the trial state that the run, the result
// screens and the unlock screens share. The catalogue's data module fills
// the table at registration and keeps it for the process; nothing of it is
// stored.
class LevelInformationDataModule {
public:
    // One trial level, from its row of the level trial table.
    struct LevelExperienceData {
        int fragNum = 0;  // level fragments that unlock it
        std::string levelIconPath, redeemLevelIconPath, title, subTitle;
        engine::Color titleColor, subTitleColor;
        int level = 1;
        float experienceProgress = 0;  // the fraction (0 to 1) at which a trial run ends
        int productId = 0;             // the product whose price the unlock button shows
        int propId = 0;                // the item whose arrival unlocks the level
    };
    struct LevelSort {
        int level = 0;
        int sortId = 0;
    };

    static inline std::map<int, LevelExperienceData> levelExperienceDic;
    // The trial levels in ascending sortId.
    static inline std::vector<LevelSort> levelSort;
    // Fragments given by free claims 1 to 7.
    static inline std::vector<int> freeFragNumList{4, 5, 6, 7, 8, 9, 10};
    // The trial level the information and unlock screens show: event 78
    // (CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE) sets it, before the unlock
    // screen opens on a tie-in level.
    static inline int currentLevel = 0;
    // Runs left in the current trial.
    static inline int ticketsNum = 0;
    // The ball has passed the end point of the world's trial; the HUD then
    // ignores pauses.
    static inline bool passTestPoint = false;
    // The information screen was opened right after a fragment grant of
    // addNum fragments.
    static inline bool openByReceivedUI = false;
    static inline int addNum = 0;
    // The level-fragment walls are never shown.
    static inline bool showWall = false;
    static bool CanShowFragWall() { return false; }

    // Not while a tower climb runs; else the current world has a trial row
    // and is not unlocked.
    static bool IsInExperience();
    // Takes one trial ticket while in a trial world (no lower bound).
    static void SubTicketsNum() {
        if (IsInExperience()) --ticketsNum;
    }
    static bool IsTicketsEnough() { return ticketsNum > 0; }
};

class LevelSetDataModule {
public:
    // The level sets a level may belong to.
    enum class ELevelSetName { HalloWeen = 0, Christmas = 1, IP = 2 };
    static ELevelSetName GetLevelState(int level) {
        return answers.GetLevelStateSource ? answers.GetLevelStateSource(level) : ELevelSetName::HalloWeen;
    }
    static bool IsHalloweenLevel(int level) {
        return answers.IsHalloweenLevelSource && answers.IsHalloweenLevelSource(level);
    }

    // How the level-set tab centres when it opens next (the data module's
    // Type): on the first item, the last entered one, the first tie-in level
    // ready to open, the one after the last entered, or SpecialLevelIndex.
    enum class ELevelSetOpenType { First = 0, LastComeIn = 1, CanEnable = 2, Next = 3, Special = 4 };
    static inline ELevelSetOpenType m_openType = ELevelSetOpenType::First;
    // The set position the tab opens on with Special: the index in the set
    // + 100 x the set.
    static inline int SpecialLevelIndex = 0;
    static void SetLastComeInIndex(int level) {
        if (answers.SetLastComeInIndexHandler) answers.SetLastComeInIndexHandler(level);
    }
    static std::vector<std::vector<int>> GetLevelList() {
        return answers.GetLevelListSource ? answers.GetLevelListSource() : std::vector<std::vector<int>>{};
    }
    // Set all at once by InstallScreensCatalogue() (screens/catalogue/Install.h); until then each is empty
    // and its wrapper gives the default its comment names.
    struct Answers {
        // The set holding a level (HalloWeen when none). The catalogue answers
        // once installed; without it every level reads as HalloWeen, so none is
        // a tie-in level.
        std::function<ELevelSetName(int level)> GetLevelStateSource;
        // The world belongs to the Halloween level set. Without the module no
        // world does.
        std::function<bool(int level)> IsHalloweenLevelSource;
        // Records a level as the last one entered from its set (writing the data
        // module's LastComeInIndex with a level number). Without the catalogue
        // nothing is recorded.
        std::function<void(int level)> SetLastComeInIndexHandler;
        // Every level set's levels, in the sets' order. Without the catalogue
        // there are no sets.
        std::function<std::vector<std::vector<int>>()> GetLevelListSource;
        // Whether the home page may suggest a level as the one last played.
        // Without the module every level may be.
        std::function<bool(int level)> isCanShowIPLevelSource;
    };
    static inline Answers answers;
    static bool isCanShowIPLevel(int level) {
        return !answers.isCanShowIPLevelSource || answers.isCanShowIPLevelSource(level);
    }
};

// The payload of event 75, which asks the level reward screen to open.
struct OpenLevelRewardMessage {
    enum class EOpenType { Level = 0 };
    EOpenType type = EOpenType::Level;
};

class LevelListDataModule {
public:
    // Set all at once by InstallScreensCatalogue() (screens/catalogue/Install.h); until then each is empty
    // and its wrapper gives the default its comment names.
    struct Answers {
        // Up to `count` unfinished levels the level list suggests, in its order.
        // Without the level list there are none.
        std::function<std::vector<int>(int count)> getNotPassOneSource;
    };
    static inline Answers answers;
    static std::vector<int> getNotPassOne(int count) {
        return answers.getNotPassOneSource ? answers.getNotPassOneSource(count) : std::vector<int>{};
    }
};

class LevelPrivilegeDataModule {
public:
    // Set all at once by InstallScreensCatalogue() (screens/catalogue/Install.h); until then each is empty
    // and its wrapper gives the default its comment names.
    struct Answers {
        // The level belongs to the tie-in level set and is unlocked. Without the
        // module no level has a privilege.
        std::function<bool(int level)> HasPrivilegeSource;
    };
    static inline Answers answers;
    static bool HasPrivilege(int level) {
        return answers.HasPrivilegeSource && answers.HasPrivilegeSource(level);
    }
};

}  // namespace game::shared
