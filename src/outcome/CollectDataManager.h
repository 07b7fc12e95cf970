#pragma once
// The collectibles of the collection gift activity: per world, candidate
// spots from the collectible asset "Base/ScriptableObject/CollectScriptable"
// (a JSON text asset authored in a flipped row space), of which three are
// drawn by a difficulty tier for each run, and the stored picked-up flags of
// the three ("1" or "0" each, joined by ","; enciphered under
// "KEY_COLLECT_DATA_Level_<world>"). A new activity number in the asset
// resets every world's stored value to "0".
//
// The asset: {"m_Number": "3", "m_datas": [{"m_levelNumber": 12, "m_nodes":
// [{"m_CollectPosition": {"x": 2, "y": 100, "z": 0}}, ...]}, ...]}; a node's
// missing position is (0, 0, 0).
//
// The draw takes only node numbers the world has: a world with fewer than
// ten spots draws among those it has (and fewer than three when it has
// fewer). A stored value that is not a whole number (a saved "1,0,1") reads
// as tier 0.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace game {

namespace Collect {

struct Node {
    engine::Vector3 m_CollectPosition{0, 0, 0};
};

struct LevelData {
    int m_levelNumber = 0;
    std::vector<Node> m_nodes;
};

struct CollectDataTable {
    std::vector<LevelData> m_datas;
    std::string m_Number;

    // None, with a logged error, for a text that is not such an asset.
    static std::optional<CollectDataTable> FromJson(std::string_view text);
};

}  // namespace Collect

// One collectible of a world.
class CollectData {
public:
    engine::Vector3 m_position{0, 0, 0};
    int mRowNumber = 0;
    int mIndex = 0;
    bool mIsEat = false;

    void CopyTo(CollectData& other) const;
    std::string ToString() const;
};

class CollectDataManager {
public:
    static inline const std::string m_TablePath = "Base/ScriptableObject/CollectScriptable";
    static inline const std::string kLevelKey = "KEY_COLLECT_DATA_Level_";
    static constexpr int kWorlds = 94;

    // The candidate node numbers of each tier.
    static inline const std::vector<int> mLevelEasy{1, 2};
    static inline const std::vector<int> mLevelNormal{3, 4, 5, 9, 10};
    static inline const std::vector<int> mLevelHard{6, 7, 8};
    static inline const std::vector<int> mLevelMax{6, 7, 8, 9, 10};

    static CollectDataManager& GetInstance();

    std::optional<Collect::CollectDataTable> m_scriptable;
    // World number -> its collectibles in node order.
    static inline std::map<int, std::vector<std::shared_ptr<CollectData>>> m_CollectDatas;

    // Loads the asset once and builds the map (the launcher, at start).
    void Init();
    // The map of an asset's worlds; a new activity number first resets every
    // world's stored value.
    std::map<int, std::vector<std::shared_ptr<CollectData>>> GetAllCollectData(
        const Collect::CollectDataTable* scripttable);
    // The three drawn collectibles of the world (the map's own objects);
    // empty for a world without any.
    std::vector<std::shared_ptr<CollectData>> GetCollectDatasByLevelNumber(int levelNumber);
    // The stored picked-up flags of the world.
    std::vector<bool> RecordEatCollect(int level) const;
    // Up to three distinct node numbers of the world, in pick order.
    std::vector<int> GetRandomThreeNumber(int level);
    // The world's stored value as a whole number; 0 when it is not one.
    int CollectPropNumber(int level) const;
    void AddCollectPropNumber(int level, int count);
    std::string GetActivityNumber() const;
    void UnLoadArchivingDatas();

    // The draw's generator; the clock seeds it unless a test sets a seed.
    static inline std::optional<unsigned> SeedForTests;

    static std::string LevelKey(int level) { return kLevelKey + std::to_string(level); }
    static void ResetForTests();

private:
    void LoadScriptable();
};

}  // namespace game
