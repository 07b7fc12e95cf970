#pragma once
// The checkpoint positions of every world, read once from the checkpoint
// asset "Base/ScriptableObject/ArchivingScriptable" (a JSON text asset of
// per-world nodes authored in a flipped row space) and converted to track
// positions.
//
// The asset: {"m_datas": [{"m_levelNumber": 12, "m_nodes":
// [{"m_archivingPosition": {"x": 2.5, "y": 1000, "z": 0}}, ...]}, ...]}; a
// node's missing position is (2.5, 0, 0).

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"
#include "state/ArchivingData.h"

namespace game {

// The asset's content.
struct ArchivingScriptable {
    struct Node {
        engine::Vector3 m_archivingPosition{2.5f, 0.0f, 0.0f};
    };
    struct ArchivingScriptableData {
        int m_levelNumber = 0;
        std::vector<Node> m_nodes;
    };
    std::vector<ArchivingScriptableData> m_datas;

    // None, with a logged error, for a text that is not such an asset.
    static std::optional<ArchivingScriptable> FromJson(std::string_view text);
};

class ArchivingManager {
public:
    using ArchivingList = std::vector<ArchivingData>;

    static constexpr std::string_view m_archivingScriptablePath = "Base/ScriptableObject/ArchivingScriptable";

    // The world's checkpoints in asset order; none for a world without any.
    static const ArchivingList* GetArchivingDatasByLevelNumber(int levelNumber);
    static void LoadArchivingDatas();
    static void UnLoadArchivingDatas();

    // The map of one asset's worlds.
    static std::map<int, ArchivingList> GetDatasByArchivingScriptable(const ArchivingScriptable& scriptable);
    // The length of a world's authoring grid minus one.
    static float AuthoringRows(int levelNumber);

    static inline std::optional<ArchivingScriptable> m_scriptable;
    static inline std::map<int, ArchivingList> m_archivingDatas;

    static void ResetForTests();

private:
    static void LoadScriptable();
};

}  // namespace game
