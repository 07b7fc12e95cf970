#pragma once
// The named object pools of the objects that stand beside the track rather
// than on a tile: the checkpoint walls, the level-fragment walls and the
// tower-climb walls. Each pool is a PoolItem on a scene object of its own
// ("ArchiveWallPool", ...) that loads one object template and hands out and
// takes back copies of it; the copies live under the pool's object. These
// pools are apart from the track's geometry ring pools.

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

enum class EPoolName : int { ArchiveWall = 0, LevelFragWall, ClimbTowerWall };

class PoolItem : public engine::Behaviour {
public:
    // Reads its pool's name from its object's name and loads the template.
    void Awake() override;

    // A copy to use, shown: the one given back longest ago, else a new one
    // (none, with an error, when the template did not load).
    engine::Ref<engine::GameObject> Out();
    // Takes a copy back under the pool's object, hidden (one the pool never
    // handed out too). A copy already given back stays listed once.
    void In(const engine::Ref<engine::GameObject>& gameObj);

    // The template of a pool's name.
    static std::string TemplatePath(EPoolName poolName);

    std::vector<engine::Ref<engine::GameObject>> mActiveList;
    std::vector<engine::Ref<engine::GameObject>> mInactiveList;
    EPoolName poolName = EPoolName::ArchiveWall;
    engine::Asset<engine::Template> prefab;
};

class PoolManager {
public:
    // The pool of that name, made on first use and again once its scene
    // object is gone.
    engine::Ref<PoolItem> GetPool(EPoolName poolName);

    std::map<EPoolName, engine::Ref<PoolItem>> mPools;
};

}  // namespace game
