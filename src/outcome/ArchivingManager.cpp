/*
 * Turns the checkpoint asset into a map from world number to track positions. The first lookup
 * loads and parses the text, converts the authored rows and keeps both the parsed asset and the
 * map in static members. While the parsed asset is held, further lookups only read the map.
 */
#include "outcome/ArchivingManager.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "repository/ResourcesManager.h"
#include "services/bridge/CloudUtils.h"
#include "state/SmallLevelDataModuleShared.h"

namespace game {

namespace {

// A missing key or a value that is not a number gives the fallback, so a malformed coordinate
// cannot raise a type error from get.
float Number(const nlohmann::json& object, const char* key, float fallback) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<float>() : fallback;
}

}  // namespace

// The asset ships with the game: what is wrong with it is logged whatever
// the logging gate says, and the worlds it cannot give have no checkpoints.
std::optional<ArchivingScriptable> ArchivingScriptable::FromJson(std::string_view text) {
    // The false argument turns exceptions off: bad text gives a discarded value instead, which the
    // next check catches.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("m_datas") ||
        !json["m_datas"].is_array()) {
        engine::Log::Error("ArchivingManager: the checkpoint asset is not a list of worlds");
        return std::nullopt;
    }
    ArchivingScriptable scriptable;
    for (const auto& entry : json["m_datas"]) {
        if (!entry.is_object() || !entry.contains("m_levelNumber") ||
            !entry["m_levelNumber"].is_number_integer()) {
            engine::Log::Error("ArchivingManager: a checkpoint entry without its world is skipped");
            continue;
        }
        ArchivingScriptableData data;
        data.m_levelNumber = entry["m_levelNumber"].get<int>();
        if (entry.contains("m_nodes") && entry["m_nodes"].is_array()) {
            for (const auto& node : entry["m_nodes"]) {
                Node converted;
                if (node.is_object() && node.contains("m_archivingPosition") &&
                    node["m_archivingPosition"].is_object()) {
                    const auto& p = node["m_archivingPosition"];
                    converted.m_archivingPosition =
                        engine::Vector3(Number(p, "x", 2.5f), Number(p, "y", 0.0f), Number(p, "z", 0.0f));
                }
                // A node without a usable position is still added, with the default one, so the
                // list keeps one entry per node in asset order.
                data.m_nodes.push_back(converted);
            }
        }
        scriptable.m_datas.push_back(std::move(data));
    }
    return scriptable;
}

float ArchivingManager::AuthoringRows(int levelNumber) {
    switch (levelNumber) {
        case 46:
        case 47:
        case 48:
        case 58:
        case 62:
            return 1699.0f;
        case 57:
            return 1999.0f;
        case 60:
            return 1799.0f;
        default:
            return 1199.0f;
    }
}

std::map<int, ArchivingManager::ArchivingList> ArchivingManager::GetDatasByArchivingScriptable(
    const ArchivingScriptable& scriptable) {
    std::map<int, ArchivingList> worlds;
    // Worlds with small levels have no checkpoints while their continue
    // switch is on: the small levels have their own.
    const bool smallLevelsContinue = CloudUtils::Get_Cloud_Small_Level_Big_Resurrection() == "1";
    for (const auto& data : scriptable.m_datas) {
        const int world = data.m_levelNumber;
        if (smallLevelsContinue && (shared::SmallLevelDataModule::SmallLevelByBigLevel.contains(world) ||
                                    shared::SmallLevelDataModule::SmallLevelByTower.contains(world)))
            continue;
        const float rows = AuthoringRows(world);
        ArchivingList list;
        for (const auto& node : data.m_nodes) {
            ArchivingData record;
            // The row axis is flipped and the point shifted by half a unit on x and y. With 1199
            // rows, x 2.5 and y 1000 become x 2 and y 1199 - 1000 + 0.5 = 199.5. The asset's z is
            // not carried over.
            record.m_position = engine::Vector3(node.m_archivingPosition.x - 0.5f,
                                                rows - node.m_archivingPosition.y + 0.5f, 0.0f);
            list.push_back(record);
        }
        // Assigning lets a later entry for the same world replace an earlier one. A world listed
        // without nodes gets an empty list, so its lookup returns a pointer to that list and not
        // null.
        worlds[world] = std::move(list);
    }
    return worlds;
}

void ArchivingManager::LoadScriptable() {
    const auto asset = ResourcesManager::Load<engine::TextAsset>(m_archivingScriptablePath);
    if (!asset) {
        engine::Log::Error("ArchivingManager: no checkpoint asset at " +
                           std::string(m_archivingScriptablePath));
        // An empty asset still counts as loaded, so a failed load is not repeated at each lookup,
        // and callers can dereference m_scriptable straight after this method.
        m_scriptable = ArchivingScriptable{};
        return;
    }
    m_scriptable = ArchivingScriptable::FromJson(asset->text());
    if (!m_scriptable) m_scriptable = ArchivingScriptable{};
}

// The pointer leads into the static map, so it must not be kept past a call that clears or
// rebuilds that map.
const ArchivingManager::ArchivingList* ArchivingManager::GetArchivingDatasByLevelNumber(int levelNumber) {
    if (!m_scriptable) {
        LoadScriptable();
        m_archivingDatas = GetDatasByArchivingScriptable(*m_scriptable);
    }
    const auto found = m_archivingDatas.find(levelNumber);
    return found == m_archivingDatas.end() ? nullptr : &found->second;
}

void ArchivingManager::LoadArchivingDatas() {
    m_archivingDatas.clear();
    if (m_scriptable) return;
    LoadScriptable();
    m_archivingDatas = GetDatasByArchivingScriptable(*m_scriptable);
}

void ArchivingManager::UnLoadArchivingDatas() {
    m_archivingDatas.clear();
    ResourcesManager::Unload({std::string(m_archivingScriptablePath)});
    ResourcesManager::UnloadUnusedAssets();
}

// Dropping the parsed asset along with the map makes the next lookup load again.
void ArchivingManager::ResetForTests() {
    m_scriptable.reset();
    m_archivingDatas.clear();
}

}  // namespace game
