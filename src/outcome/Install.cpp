#include "outcome/Install.h"

#include "engine/core/Log.h"
#include "framework/Singleton.h"
#include "outcome/ArchivingController.h"
#include "outcome/ArchivingCushion.h"
#include "outcome/ArchivingInSituData.h"
#include "outcome/CollectViewManager.h"
#include "outcome/EndGameBase.h"
#include "outcome/EndGameTools.h"
#include "outcome/FinishManager.h"
#include "outcome/ProgressManager.h"
#include "outcome/ProgressPassStreak.h"
#include "outcome/PropItems.h"
#include "outcome/PropLevitate.h"
#include "outcome/PropManager.h"
#include "outcome/PropReviveHeart.h"
#include "outcome/PropsShield.h"
#include "run/GameManager.h"
#include "services/monetisation/ADUtils.h"
#include "services/online/LeaderboardDataManager.h"
#include "services/online/SynchronizeDataManager.h"
#include "state/GameHudShared.h"
#include "state/PropFloating.h"
#include "state/PropReviveHeartShared.h"

namespace game {

namespace {

PropManager& Props() {
    return Singleton<PropManager>::GetSingleton();
}

void InstallItems() {
    shared::PropManager::GetStateSource = [](std::string_view name) -> std::optional<PropState> {
        const auto prop = Props().GetProp(name);
        if (!prop) return std::nullopt;
        return prop->m_state;
    };
    shared::PropManager::SetStateHandler = [](std::string_view name, PropState state) {
        Props().SwitchPropState(name, state);
    };
    shared::PropManager::IsArmedSource = [](std::string_view name) {
        const auto prop = Props().GetProp(name);
        if (const auto floating = std::dynamic_pointer_cast<PropFloating>(prop))
            return floating->mIsUseSheild;
        return prop != nullptr;
    };
    shared::PropManager::OnUpdateHandler = [] { Props().OnUpdate(); };
    shared::PropManager::AddPropHandler = [](std::string_view name, float duration) {
        if (name == PropNames::PropPassiveShield)
            Props().AddProp<PropPassiveShield>(duration);
        else if (name == PropNames::PropPassiveFloating)
            Props().AddProp<PropPassiveFloating>(duration);
        else if (name == PropNames::PropSnowManShield)
            Props().AddProp<PropSnowManShield>(duration);
        else
            engine::Log::Error("PropManager: no passive item named " + std::string(name));
    };
    shared::PropManager::RemovePropHandler = [](std::string_view name) { Props().RemoveProp(name); };
    shared::PropManager::RemovePropsHandler = [](bool keepFloating) {
        if (keepFloating)
            Props().RemovePropsExceptFloat();
        else
            Props().RemoveProps();
    };

    shared::PropsShield::IsUseingShieldSource = [] { return PropsShield::IsUseingShield(); };
    shared::PropsShield::ShieldLeftSource = [] { return PropsShield::ShieldLeft(); };
    shared::PropsShield::TriggerShieldHandler = [] { PropsShield::TriggerShield(); };
    shared::PropsShield::UseShieldFreeHandler = [] { PropsShield::UseShieldFree(); };
    shared::PropsShield::ResetShieldHandler = [] { PropsShield::resetShield(); };
    shared::PropsShield::UpdatePropsHandler = [] { PropsShield::UpdateProps(); };

    ADUtils::AddShieldHandler = [](int numToAdd) { PropsShield::AddShield(numToAdd); };
    ADUtils::LevitateVideoCallbackHandler = [](bool earned) { PropLevitate::LevitateVideoCallback(earned); };
    ADUtils::AddLevitateHandler = [](int numToAdd) { PropLevitate::AddLevitate(numToAdd); };
}

void InstallCheckpoints() {
    shared::ArchivingController::CreateHandler =
        [](int levelNumber,
           const std::vector<int>& ignoreLevelNumbers) -> std::unique_ptr<shared::ArchivingController> {
        return std::make_unique<ArchivingController>(levelNumber, ignoreLevelNumbers);
    };
    shared::ArchivingCushion::CreateHandler = []() -> std::unique_ptr<shared::ArchivingCushion> {
        return std::make_unique<ArchivingCushion>();
    };
    shared::ArchivingInSituData::EatBeanHandler = [](shared::ArchivingInSituData::EBallState except) {
        ArchivingInSituData::EatBean(except);
    };
}

void InstallCollectibles() {
    shared::CollectViewManager::CreateCollectObjectHandler = [](int levelNumber) {
        CollectViewManager::GetInstance().CreateCollectObject(levelNumber);
    };
    shared::CollectViewManager::IsEatCollectSource = [](engine::Vector3 position) {
        return CollectViewManager::GetInstance().IsEatCollect(position);
    };
    shared::CollectViewManager::EatCollectHandler = [](int index) {
        CollectViewManager::GetInstance().EatCollect(index);
    };
    shared::CollectViewManager::UnloadResourceHandler = [] {
        CollectViewManager::GetInstance().UnloadResource();
    };
    shared::PropReviveHeart::StopPropCountDownHandler = [](int world) {
        PropReviveHeart::PropFuHuo().StopPropCountDown(world);
    };
}

}  // namespace

void InstallOutcome() {
    InstallItems();
    InstallCheckpoints();
    InstallCollectibles();
    shared::EndGameTools::EndGameHandler = [] { EndGameTools::EndGame(); };
    shared::GameHud::LastRunPercentSource = [] { return EndGameBase::LastRunPercent(); };
    shared::PropFloating::ResetFloatingHandler = [] { PropFloating::ResetFloating(); };
    shared::FinishManager::InitializeHandler = [](float worldCenterX) {
        FinishManager::Initialize(worldCenterX);
    };
    shared::FinishManager::ShowFinishAtHandler = [](int tileDistance) {
        FinishManager::ShowFinishAt(tileDistance);
    };
    shared::FinishManager::UpdateGoalsHandler = [] { FinishManager::UpdateGoals(); };
    shared::FinishManager::ClearHandler = [] { FinishManager::Clear(); };
    shared::FinishManager::OnDeathHandler = [] { FinishManager::OnDeath(); };
    shared::FinishManager::ProgressPercentSource = [] { return FinishManager::ProgressPercent; };
    shared::FinishManager::ProgressPercentageSource = [] { return FinishManager::ProgressPercentage; };
    shared::FinishManager::SetStartingDistanceHandler = [](float distance) {
        FinishManager::StartingDistance = distance;
    };
    shared::FinishManager::SaveProgressHandler = [](bool isProgress, bool record) {
        FinishManager::SaveProgress(isProgress, record);
    };
    LeaderboardDataManager::LevelValuesSource = [](int level) {
        LeaderboardDataManager::LevelValues values;
        values.score = ProgressManager::GetProgress(level - 1);
        values.diamonds = ProgressManager::GetGems(level - 1);
        values.crown = ProgressManager::GetCrowns(level - 1);
        values.multikill = ProgressPassStreak::Read(level).best;
        return values;
    };
    GameManager::LastRunRecordSource = [] {
        GameManager::LastRunRecord record;
        record.progress = ProgressManager::GetLastProgress();
        record.gems = ProgressManager::GetLastGems();
        record.crowns = ProgressManager::GetLastCrowns();
        record.score = ProgressManager::GetLastScore();
        record.weekGems = ProgressManager::GetLastWeekGems();
        record.weekCrowns = ProgressManager::GetLastWeekCrowns();
        if (GameManager::WorldSmallNum != -1) {
            record.smallProgress = ProgressManager::GetLastSmallProgress();
            record.smallGems = ProgressManager::GetLastSmallGems();
        }
        return record;
    };
    SynchronizeDataManager::SetProgressForHandler = [](int worldIndex, int percent, int gems, int crowns,
                                                       bool IsRecord) {
        ProgressManager::SetProgressFor(worldIndex, percent, gems, crowns, IsRecord);
    };
}

}  // namespace game
