#include "CheckpointAsset.h"

#include <nlohmann/json.hpp>

#include "outcome/ArchivingManager.h"

namespace tools::layout {

namespace {
// The middle tile's centre in the asset's x, which the game reads 0.5 less.
constexpr float kMiddleX = 3.0f;
}  // namespace

std::vector<int> CheckpointRows(const Layout& layout) {
    std::vector<int> rows;
    for (const PlayedRow& row : InPlayOrder(layout.level))
        if (row.row->checkpoint) rows.push_back(row.number);
    return rows;
}

std::string CheckpointAssetText(const std::vector<Layout>& layouts) {
    auto datas = nlohmann::ordered_json::array();
    for (const Layout& layout : layouts) {
        // The game reads a node's y as (authoring rows - y + 0.5): the
        // middle of the row.
        const float authoringRows = game::ArchivingManager::AuthoringRows(layout.world);
        auto nodes = nlohmann::ordered_json::array();
        for (int row : CheckpointRows(layout))
            nodes.push_back({{"m_archivingPosition",
                              {{"x", kMiddleX}, {"y", authoringRows - static_cast<float>(row)}, {"z", 0}}}});
        datas.push_back({{"m_levelNumber", layout.world}, {"m_nodes", nodes}});
    }
    return nlohmann::ordered_json{{"m_datas", datas}}.dump(1) + "\n";
}

}  // namespace tools::layout
