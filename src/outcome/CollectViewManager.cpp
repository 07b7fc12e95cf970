/*
 * Places a world's drawn collectibles in the scene, marks them as the ball picks them up and
 * stores the result. CreateCollectObject fills two parallel lists, the data and the scene copies,
 * so an index found by IsEatCollect fits both in EatCollect, and SaveCollectData writes the flags
 * in that same order. The data objects are shared with CollectDataManager's map, so a pickup is
 * visible there as well.
 */
#include "outcome/CollectViewManager.h"

#include "ball/Ball.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "repository/ResourcesManager.h"
#include "run/GameManager.h"
#include "state/PresentGiftDataModuleShared.h"
#include "track/ParticleManager.h"

namespace game {

CollectViewManager& CollectViewManager::GetInstance() {
    static CollectViewManager instance;
    return instance;
}

void CollectViewManager::CreateCollectObject(int levelNumber) {
    if (!shared::PresentGiftDataModule::IsInActivity()) return;
    mLevelCollectData = CollectDataManager::GetInstance().GetCollectDatasByLevelNumber(levelNumber);
    // Marks that a draw was made, which SaveCollectData requires; a draw that came back empty
    // counts too.
    mHasLevelCollectData = true;
    if (!mParentCollectObject) mParentCollectObject = engine::GameObject::Create("ParentCollectObject");
    if (!mCollectObject) mCollectObject = ResourcesManager::Load<engine::Template>(m_CollectObjectPath);
    // The copies of an earlier call go before new ones are made, while the parent and the template
    // are kept for reuse.
    for (auto& copy : mAllCollectObjects) engine::Destroy(copy);
    mAllCollectObjects.clear();
    for (const auto& data : mLevelCollectData) {
        engine::Ref<engine::GameObject> copy;
        if (mCollectObject) {
            copy = engine::Instantiate(mCollectObject, mParentCollectObject->transform());
        } else {
            // Without the template the spot still counts; nothing shows there.
            copy = engine::GameObject::Create("CollectGameobject", mParentCollectObject->transform());
        }
        if (data->mIsEat) {
            copy->transform()->SetPosition(kOutOfView);
        } else {
            copy->transform()->SetPosition(data->m_position);
            copy->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        }
        // A spot already picked up gets a copy too, placed out of view, which keeps the copies in
        // step with the data.
        mAllCollectObjects.push_back(copy);
    }
}

// Gives the first spot in draw order within reach, the limit included, or -1. Spots already picked
// up match as well; EatCollect turns those away.
int CollectViewManager::IsEatCollect(engine::Vector3 pos) const {
    for (size_t i = 0; i < mLevelCollectData.size(); ++i)
        if (engine::Vector3::Distance(mLevelCollectData[i]->m_position, pos) <= kReach)
            return static_cast<int>(i);
    return -1;
}

void CollectViewManager::EatCollect(int index) {
    if (mLevelCollectData.empty() || mAllCollectObjects.empty()) return;
    if (index < 0 || index >= static_cast<int>(mAllCollectObjects.size()) ||
        index >= static_cast<int>(mLevelCollectData.size()))
        return;
    auto& data = *mLevelCollectData[index];
    if (data.mIsEat) return;
    const auto ball = GameManager::TheBall();
    if (!ball) return;
    // The flag is set only after the ball check, so a call made without a ball leaves the spot
    // available.
    data.mIsEat = true;
    ParticleManager::Detonate(PrefabName::Particles_PickupCrown);
    Ball::PlaySound(ball->CrownSound);
    if (mAllCollectObjects[index]) mAllCollectObjects[index]->SetActive(false);
}

void CollectViewManager::SaveCollectData(int level) {
    if (!shared::PresentGiftDataModule::IsInActivity() || !mHasLevelCollectData) return;
    // Three spots with the first and third picked up give the text "1,0,1" and an event count of
    // 2.
    std::string text;
    int count = 0;
    for (const auto& data : mLevelCollectData) {
        if (!text.empty()) text += ",";
        text += data->mIsEat ? "1" : "0";
        if (data->mIsEat) ++count;
    }
    EncodeConfig::setConfig(CollectDataManager::LevelKey(level), text);
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_COLLECT_DATA, count));
}

void CollectViewManager::UnloadResource() {
    for (auto& copy : mAllCollectObjects) engine::Destroy(copy);
    mAllCollectObjects.clear();
    mLevelCollectData.clear();
    mHasLevelCollectData = false;
    ResourcesManager::Unload({kArchivingObjectPath});
    ResourcesManager::UnloadUnusedAssets();
}

void CollectViewManager::ResetForTests() {
    auto& self = GetInstance();
    for (auto& copy : self.mAllCollectObjects) engine::Destroy(copy);
    self.mAllCollectObjects.clear();
    self.mLevelCollectData.clear();
    self.mHasLevelCollectData = false;
    // Releasing both handles makes the next CreateCollectObject build the parent and load the
    // template anew.
    self.mParentCollectObject = {};
    self.mCollectObject = {};
}

}  // namespace game
