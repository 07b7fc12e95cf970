/*
 * Keeps pools of copies, each pool made from one template. PoolManager::GetPool names a new scene
 * object after the pool, and PoolItem::Awake reads that name back through the same table to find
 * its template. Out and In then move copies between the active and the inactive list.
 */
#include "track/PoolManager.h"

#include <algorithm>
#include <string_view>

#include "framework/Debuger.h"
#include "repository/ResourcesManager.h"

namespace game {

namespace {

struct PoolRow {
    EPoolName name;
    std::string_view valueName;
    std::string_view templatePath;
};

constexpr PoolRow kPools[] = {
    {EPoolName::ArchiveWall, "ArchiveWall", "Base/World/Explosions/archivingGameobject"},
    {EPoolName::LevelFragWall, "LevelFragWall", "Base/World/Explosions/suipian0001"},
    {EPoolName::ClimbTowerWall, "ClimbTowerWall", "Base/World/Explosions/PercentageWall"},
};

const PoolRow* RowOf(EPoolName name) {
    for (const auto& row : kPools)
        if (row.name == name) return &row;
    return nullptr;
}

// The scene object's name without every "Pool" in it.
std::string WithoutPool(std::string name) {
    // The search starts again from the front after each cut, so a "Pool" formed by the joined ends
    // goes too: "PoPoolol" becomes "Pool" and then an empty string.
    for (size_t at = name.find("Pool"); at != std::string::npos; at = name.find("Pool")) name.erase(at, 4);
    return name;
}

}  // namespace

std::string PoolItem::TemplatePath(EPoolName name) {
    const auto* row = RowOf(name);
    return row ? std::string(row->templatePath) : std::string();
}

void PoolItem::Awake() {
    mActiveList.clear();
    mInactiveList.clear();
    const std::string valueName = WithoutPool(gameObject()->name);
    const auto found = std::find_if(std::begin(kPools), std::end(kPools),
                                    [&](const PoolRow& row) { return row.valueName == valueName; });
    // Without a row prefab stays as it was, so on a new pool each Out logs its own error and
    // returns none.
    if (found == std::end(kPools)) {
        Debuger::LogError("PoolItem: \"" + gameObject()->name + "\" names no pool");
        return;
    }
    poolName = found->name;
    prefab = ResourcesManager::Load<engine::Template>(found->templatePath);
}

engine::Ref<engine::GameObject> PoolItem::Out() {
    engine::Ref<engine::GameObject> copy;
    if (mInactiveList.empty()) {
        if (!prefab) {
            Debuger::LogError("PoolItem: \"" + gameObject()->name + "\" has no template to copy");
            return {};
        }
        copy = engine::Instantiate(prefab);
        copy->transform()->SetParent(transform(), true);
    } else {
        // In appends at the back and this takes the front, so the list works as a queue.
        copy = mInactiveList.front();
        mInactiveList.erase(mInactiveList.begin());
        copy->SetActive(true);
    }
    mActiveList.push_back(copy);
    return copy;
}

void PoolItem::In(const engine::Ref<engine::GameObject>& gameObj) {
    if (!gameObj) return;
    // A copy this pool never handed out is not found here and is still taken in below.
    const auto active = std::find(mActiveList.begin(), mActiveList.end(), gameObj);
    if (active != mActiveList.end()) mActiveList.erase(active);
    gameObj->transform()->SetParent(transform(), true);
    gameObj->SetActive(false);
    // A copy given back twice is listed once, so two later Out calls never
    // hand out the same copy.
    if (std::find(mInactiveList.begin(), mInactiveList.end(), gameObj) == mInactiveList.end())
        mInactiveList.push_back(gameObj);
}

engine::Ref<PoolItem> PoolManager::GetPool(EPoolName poolName) {
    const auto found = mPools.find(poolName);
    // An entry whose pool is gone fails the second test and is overwritten below.
    if (found != mPools.end() && found->second) return found->second;
    const auto* row = RowOf(poolName);
    // The name carries the choice of template: "ArchiveWallPool" is cut to "ArchiveWall" in Awake,
    // so valueName must stay free of "Pool".
    auto object = engine::GameObject::Create(std::string(row ? row->valueName : "") + "Pool");
    auto pool = object->AddComponent<PoolItem>();
    mPools[poolName] = pool;
    return pool;
}

}  // namespace game
