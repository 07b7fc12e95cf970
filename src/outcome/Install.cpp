/*
 * Fills the answer structs and source hooks through which other libraries reach the outcome code
 * by way of its shared halves. The lambdas capture nothing and look up their target when called,
 * so installing creates no item manager and reads no record. A hook answers from here only once
 * InstallOutcome has run. Requests then pass straight through to the managers, while the hooks for
 * the board and the last run gather several queries into one struct.
 */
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

// Fetched anew by the handlers below at the time of the call, so nothing here holds on to the
// manager.
PropManager& Props() {
    return Singleton<PropManager>::GetSingleton();
}

void InstallItems() {
    // Assigning a whole struct replaces whatever was installed before. The designated initializers
    // have to follow the order in which the struct declares its members, so a new handler goes in
    // at its declared place.
    shared::PropManager::answers = {
        .GetStateSource = [](std::string_view name) -> std::optional<PropState> {
            const auto prop = Props().GetProp(name);
            // An empty optional tells the asker that the item doesn't exist, which no PropState
            // value could say.
            if (!prop) return std::nullopt;
            return prop->m_state;
        },
        .SetStateHandler = [](std::string_view name,
                              PropState state) { Props().SwitchPropState(name, state); },
        .IsArmedSource =
            [](std::string_view name) {
                const auto prop = Props().GetProp(name);
                // A floating item can exist without being armed, so its own flag decides; other
                // items count as armed as long as they exist. A missing item makes the cast yield
                // null and ends in false.
                if (const auto floating = std::dynamic_pointer_cast<PropFloating>(prop))
                    return floating->mIsUseSheild;
                return prop != nullptr;
            },
        .AddPropHandler =
            [](std::string_view name, float duration) {
                // AddProp needs its class at compile time, so the names are matched one by one. A
                // new passive item needs its own branch here, otherwise its name is logged as an
                // error and nothing is added.
                if (name == PropNames::PropPassiveShield)
                    Props().AddProp<PropPassiveShield>(duration);
                else if (name == PropNames::PropPassiveFloating)
                    Props().AddProp<PropPassiveFloating>(duration);
                else if (name == PropNames::PropSnowManShield)
                    Props().AddProp<PropSnowManShield>(duration);
                else
                    engine::Log::Error("PropManager: no passive item named " + std::string(name));
            },
        .RemovePropHandler = [](std::string_view name) { Props().RemoveProp(name); },
        .RemovePropsHandler =
            [](bool keepFloating) {
                // True spares the floating item; false removes that one too.
                if (keepFloating)
                    Props().RemovePropsExceptFloat();
                else
                    Props().RemoveProps();
            },
        .OnUpdateHandler = [] { Props().OnUpdate(); },
    };

    shared::PropsShield::answers = {
        .IsUseingShieldSource = [] { return PropsShield::IsUseingShield(); },
        .ShieldLeftSource = [] { return PropsShield::ShieldLeft(); },
        .TriggerShieldHandler = [] { PropsShield::TriggerShield(); },
        .UseShieldFreeHandler = [] { PropsShield::UseShieldFree(); },
        .ResetShieldHandler = [] { PropsShield::resetShield(); },
        .UpdatePropsHandler = [] { PropsShield::UpdateProps(); },
    };

    // The adverts side grants its rewards through these, so it needs no knowledge of the item
    // classes.
    ADUtils::answers = {
        .LevitateVideoCallbackHandler = [](bool earned) { PropLevitate::LevitateVideoCallback(earned); },
        .AddLevitateHandler = [](int numToAdd) { PropLevitate::AddLevitate(numToAdd); },
        .AddShieldHandler = [](int numToAdd) { PropsShield::AddShield(numToAdd); },
    };
}

void InstallCheckpoints() {
    shared::ArchivingController::answers = {
        .CreateHandler = [](int levelNumber, const std::vector<int>& ignoreLevelNumbers)
            -> std::unique_ptr<shared::ArchivingController> {
            // Makes a new controller on each request; the caller owns it through the base type, as
            // with the cushion below.
            return std::make_unique<ArchivingController>(levelNumber, ignoreLevelNumbers);
        },
    };
    shared::ArchivingCushion::answers = {
        .CreateHandler = []() -> std::unique_ptr<shared::ArchivingCushion> {
            return std::make_unique<ArchivingCushion>();
        },
    };
    shared::ArchivingInSituData::answers = {
        .EatBeanHandler =
            [](shared::ArchivingInSituData::EBallState except) { ArchivingInSituData::EatBean(except); },
    };
}

// The collectible hooks go to the CollectViewManager instance, and the revive heart's countdown
// stop goes to the object that PropFuHuo returns.
void InstallCollectibles() {
    shared::CollectViewManager::answers = {
        .CreateCollectObjectHandler =
            [](int levelNumber) { CollectViewManager::GetInstance().CreateCollectObject(levelNumber); },
        .UnloadResourceHandler = [] { CollectViewManager::GetInstance().UnloadResource(); },
        .IsEatCollectSource =
            [](engine::Vector3 position) { return CollectViewManager::GetInstance().IsEatCollect(position); },
        .EatCollectHandler = [](int index) { CollectViewManager::GetInstance().EatCollect(index); },
    };
    shared::PropReviveHeart::answers = {
        .StopPropCountDownHandler = [](int world) { PropReviveHeart::PropFuHuo().StopPropCountDown(world); },
    };
}

}  // namespace

void InstallOutcome() {
    // The three helpers fill different structs, so their order among themselves doesn't matter.
    InstallItems();
    InstallCheckpoints();
    InstallCollectibles();
    shared::EndGameTools::answers = {
        .EndGameHandler = [] { EndGameTools::EndGame(); },
    };
    shared::GameHud::outcomeAnswers = {
        .LastRunPercentSource = [] { return EndGameBase::LastRunPercent(); },
    };
    shared::PropFloating::answers = {
        .ResetFloatingHandler = [] { PropFloating::ResetFloating(); },
    };
    // The two progress sources read the statics at the time of the call, so the asker sees the
    // value of the latest UpdateGoals rather than the one at install time.
    shared::FinishManager::answers = {
        .ShowFinishAtHandler = [](int tileDistance) { FinishManager::ShowFinishAt(tileDistance); },
        .InitializeHandler = [](float worldCenterX) { FinishManager::Initialize(worldCenterX); },
        .ClearHandler = [] { FinishManager::Clear(); },
        .UpdateGoalsHandler = [] { FinishManager::UpdateGoals(); },
        .ProgressPercentSource = [] { return FinishManager::ProgressPercent; },
        .ProgressPercentageSource = [] { return FinishManager::ProgressPercentage; },
        .SetStartingDistanceHandler = [](float distance) { FinishManager::StartingDistance = distance; },
        .SaveProgressHandler = [](bool isProgress,
                                  bool record) { FinishManager::SaveProgress(isProgress, record); },
        .OnDeathHandler = [] { FinishManager::OnDeath(); },
    };
    LeaderboardDataManager::LevelValuesSource = [](int level) {
        LeaderboardDataManager::LevelValues values;
        // Levels count from 1 and world indices from 0, while the streak is kept by level: level 5
        // reads record 4 but streak 5.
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
        // WorldSmallNum is -1 when no small level is being played. Asking anyway would look up a
        // position that doesn't exist and log an error, so the two small fields keep their
        // defaults.
        if (GameManager::WorldSmallNum != -1) {
            record.smallProgress = ProgressManager::GetLastSmallProgress();
            record.smallGems = ProgressManager::GetLastSmallGems();
        }
        return record;
    };
    // A restored backup goes through the ordinary setter, so it updates the pass streak as well as
    // the record, and an unknown world index is logged and dropped.
    SynchronizeDataManager::SetProgressForHandler = [](int worldIndex, int percent, int gems, int crowns,
                                                       bool IsRecord) {
        ProgressManager::SetProgressFor(worldIndex, percent, gems, crowns, IsRecord);
    };
}

}  // namespace game
