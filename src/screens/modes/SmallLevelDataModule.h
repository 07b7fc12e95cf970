#pragma once
// The small levels (registered as "SmallLevelDataModule"): eight worlds cut
// into six shorter runs each, in three groups (the big levels of the world
// cards, the small-level tower, and the activity worlds, empty here), the
// stored pass flag of every small level, the colour-ball cap and the
// queries of the screens, the run and the result screens. The group tables
// are the shared half's (state/SmallLevelDataModuleShared.h), which the module
// fills once and whose hooks it answers; every walk keeps insertion order.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screen_registry/DataModule.h"
#include "screens/rewards/RewardData.h"
#include "state/SmallLevelDataModuleShared.h"

namespace game {

class SmallLevelDataModule : public DataModule, public shared::SmallLevelDataModule {
public:
    static constexpr int mMaxNum = 6;

    std::vector<int> SmallLevelListByActivity;
    std::vector<int> SmallLevelList{63, 64, 66, 67};
    std::vector<int> SmallLevelTowerList{32, 61, 3, 65};

    // Fills the groups from the small-level table (a world already present
    // stays as it is) and installs the shared half's hooks. The first module
    // of the process sets the colour-ball cap from the remote switch
    // "key_small_tower_ballnum" (default 5); a later change of the switch
    // takes effect at the next start.
    SmallLevelDataModule();

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}

    // The next module reads the switch again, as in a fresh process (tests).
    static void ResetForTests() { s_capRead = false; }

    // The stored pass flag's key: "KEY_Small_Level" + world + small level +
    // the small level's design version as two digits ("KEY_Small_Level32102").
    // Empty for a small level outside the table.
    static std::string SmallLevelKey(int w, int n);

    static bool IsSmallLevel(int w);
    static std::string GetSmallLevelConfigUnecode(int w, int n);
    static void SaveSmallLevelConfigUnecode(int w, int n);
    static void DelSmallLevelConfigUnecode(int w, int n);
    static bool IsPass(int w, int n);
    // Reads the world's last flag only.
    static bool IsAllPass(int w);
    // The first not-finished world with its highest passed small level (0
    // when none is); none when the whole group is done.
    static std::optional<std::map<int, int>> GetClearanceForLevels(const SmallLevelGroup& group);
    static int GetIndexBySmallLevel(int w);
    static int GetPassLevelNum(const SmallLevelGroup& group);
    static int GetMaxLevel(const SmallLevelGroup& group);
    static int GetAllSmallLevelNum(const SmallLevelGroup& group) { return GetMaxLevel(group); }
    // True for the group's very last small level, and for one outside it.
    static bool IsLastSmallLevel(int w, int n, const SmallLevelGroup& group);
    static bool IsLastSmallLevelByKey(int w, const SmallLevelGroup& group);
    // (world, small level) of the last passed one, or (0, 0).
    static std::pair<int, int> GetLastPassLevel(const SmallLevelGroup& group);
    static std::pair<int, int> GetNextSmallLevel(int w, int n, const SmallLevelGroup& group);
    // A colour ball left, or infinite colour balls.
    static bool HasCaiBall();

    const std::map<int, RewardData>& DicReward() const { return mDicReward; }

private:
    static inline bool s_capRead = false;
    std::map<int, RewardData> mDicReward{{6, {6, 3, "super_heart"}}, {12, {6, 3, "super_heart"}}};
};

}  // namespace game
