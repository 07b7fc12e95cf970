#pragma once
// The collectibles on the track while the collection gift activity runs:
// the three drawn for the run, each a copy of the template
// "Base/World/Explosions/CollectGameobject" under "ParentCollectObject"
// (one picked up in an earlier run waits far out of view), picked up by
// a ball within 0.8 of one, and stored when the result screen opens (event
// 58 with the number picked up). Its shared half (state/CollectViewManagerShared.h)
// is how the run reaches it.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "outcome/CollectDataManager.h"
#include "state/CollectViewManagerShared.h"

namespace game {

class CollectViewManager : public shared::CollectViewManager {
public:
    static inline const std::string m_CollectObjectPath = "Base/World/Explosions/CollectGameobject";
    // The checkpoint walls' template, which the run's teardown lets go of.
    static inline const std::string kArchivingObjectPath = "Base/World/Explosions/archivingGameobject";
    static constexpr float kReach = 0.8f;
    // Where a collectible picked up before waits.
    static inline const engine::Vector3 kOutOfView{100000, 0, 0};

    static CollectViewManager& GetInstance();

    engine::Ref<engine::GameObject> mParentCollectObject;
    engine::Asset<engine::Template> mCollectObject;
    std::vector<engine::Ref<engine::GameObject>> mAllCollectObjects;
    std::vector<std::shared_ptr<CollectData>> mLevelCollectData;
    // Whether a drawn list exists (none before the first run of the
    // activity and after UnloadResource).
    bool mHasLevelCollectData = false;

    void CreateCollectObject(int levelNumber);
    int IsEatCollect(engine::Vector3 pos) const;
    void EatCollect(int index);
    void SaveCollectData(int level);
    void UnloadResource();

    static void ResetForTests();
};

}  // namespace game
