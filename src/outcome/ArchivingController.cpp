/*
 * Follows a run through the checkpoints of its level and puts up a pooled wall for each. The
 * checkpoint list, its records and the walls share one order, and m_currentArchivingIndex points
 * into all three, with the next checkpoint at the index plus one. ReachBefore starts the line
 * animation of the next wall, then Reach fills that checkpoint's record from the state of the run
 * and moves the index on. CloseArchiving therefore acts on the wall that Reach has just passed.
 */
#include "outcome/ArchivingController.h"

#include <algorithm>
#include <cmath>

#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Tweens.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "level/LevelDesigner.h"
#include "outcome/ArchivingManager.h"
#include "outcome/CollectViewManager.h"
#include "outcome/FinishManager.h"
#include "persistence/UserSettings.h"
#include "run/GameManager.h"
#include "run/MusicPlayer.h"
#include "screen_registry/ViewTools.h"
#include "state/SideModeLevels.h"
#include "track/PoolManager.h"

namespace game {

namespace {

PoolItem* WallPool() {
    const auto pool = Singleton<PoolManager>::GetSingleton().GetPool(EPoolName::ArchiveWall);
    return pool.get();
}

// Visits a node before its children and doesn't stop at a match, so a later match replaces an
// earlier one.
void LastNamed(const engine::Transform& node, std::string_view name, engine::Ref<engine::GameObject>& found) {
    if (node.gameObject()->name == name) found = node.gameObject();
    for (int i = 0; i < node.childCount(); ++i) LastNamed(*node.GetChild(i), name, found);
}

// The part of that name of a wall, as the wall's table of parts by name has
// it (of two named alike, the last in the walk), without making the table:
// a wall is reached during the run. None, logged, when the wall has none.
engine::Ref<engine::GameObject> PartOf(const engine::Ref<engine::GameObject>& wall, std::string_view name) {
    engine::Ref<engine::GameObject> found;
    LastNamed(*wall->transform(), name, found);
    if (!found) ViewTools::detail::LogMissing(name, "is missing");
    return found;
}

}  // namespace

ArchivingController::ArchivingController(int levelNumber, const std::vector<int>& ignoreLevelNumbers)
    : shared::ArchivingController(levelNumber, ignoreLevelNumbers) {
    const bool ignored = std::find(ignoreLevelNumbers.begin(), ignoreLevelNumbers.end(), levelNumber) !=
                         ignoreLevelNumbers.end();
    // While climbing, on an ignored level or in Smashed mode the list stays empty. There is then
    // no next checkpoint, and IsArchiving is false for every position.
    if (!shared::ClimbingTowerDataModule::IsClimbing && !ignored &&
        GameManager::m_GameMode != GameMode::Smashed) {
        if (const auto* list = ArchivingManager::GetArchivingDatasByLevelNumber(levelNumber))
            m_archivingDatas = *list;
    }
    // The records are copies made up front, so that reaching a checkpoint needs no allocation
    // during the run. The list itself keeps the untouched values.
    m_records.reserve(m_archivingDatas.size());
    for (const ArchivingData& checkpoint : m_archivingDatas)
        m_records.push_back(std::make_shared<ArchivingData>(checkpoint));
    m_nextArchivingData = GetNextArchiving();
}

// Gives null past the last checkpoint: with two checkpoints and index 1, next is 2. Otherwise the
// record is first set back to the list's values, which drops what an earlier Reach wrote. A holder
// of the same pointer sees that change too.
std::shared_ptr<ArchivingData> ArchivingController::GetNextArchiving() const {
    const size_t next = static_cast<size_t>(m_currentArchivingIndex + 1);
    if (next >= m_archivingDatas.size()) return nullptr;
    if (next >= m_records.size() || !m_records[next])
        return std::make_shared<ArchivingData>(m_archivingDatas[next]);
    *m_records[next] = m_archivingDatas[next];
    return m_records[next];
}

// Sets both line tweens to their start and, with play, runs them from there. A wall lacking a line
// or its tween is skipped.
void ArchivingController::RewindLines(const engine::Ref<engine::GameObject>& wall, bool play) {
    if (!wall) return;
    for (const char* line : {"line (1)", "line (2)"}) {
        const auto object = PartOf(wall, line);
        if (!object) continue;
        const auto tween = object->GetComponent<ui::TweenScale>();
        if (!tween) continue;
        tween->ResetToBeginning();
        if (play) tween->PlayForward();
    }
}

// The list is emptied even without a pool, so no later call can touch a wall that was given back.
void ArchivingController::GiveWallsBack() {
    if (auto* pool = WallPool())
        for (const auto& wall : m_objects) pool->In(wall);
    m_objects.clear();
}

void ArchivingController::CreateArchivingObjects() {
    // Walls from an earlier call go back first, so calling this again doesn't leave them out of
    // the pool.
    GiveWallsBack();
    auto* pool = WallPool();
    if (!pool) return;
    for (const auto& checkpoint : m_archivingDatas) {
        const auto wall = pool->Out();
        if (!wall) {
            Debuger::LogError("ArchivingController: the checkpoint wall pool has no template");
            // The walls made so far stay, so m_objects can be shorter than the checkpoint list.
            // This is why other methods check the index against its size.
            return;
        }
        wall->transform()->SetPosition(engine::Vector3(2.5f, checkpoint.m_position.y + 1.0f, 0.0f));
        wall->transform()->SetLocalScale(engine::Vector3::one());
        // A reused wall may still show its lines as the last run left them.
        RewindLines(wall, false);
        m_objects.push_back(wall);
    }
}

void ArchivingController::DestroyArchivingObjects() {
    Debuger::Log("DestroyArchivingObjects");
    GiveWallsBack();
    CollectViewManager::GetInstance().UnloadResource();
}

void ArchivingController::CloseArchiving() {
    // An index below zero means that no checkpoint has been reached. The wall is only hidden here
    // and stays in m_objects until GiveWallsBack.
    if (m_currentArchivingIndex < 0 || m_currentArchivingIndex >= static_cast<int>(m_objects.size())) return;
    if (const auto& wall = m_objects[static_cast<size_t>(m_currentArchivingIndex)]) wall->SetActive(false);
}

bool ArchivingController::IsArchiving(engine::Vector3 position) const {
    // Only on the checkpoint's own row, not on every row past it.
    if (!m_nextArchivingData) return false;
    const float checkpoint = m_nextArchivingData->m_position.y;
    // The half row shifts the window: a checkpoint at 40 matches positions from 39.5 up to, but
    // not including, 40.5.
    const float y = position.y + 0.5f;
    return checkpoint <= y && y < checkpoint + 1;
}

// Must run before Reach for the same checkpoint, because Reach moves the index and this would then
// animate the following wall.
void ArchivingController::ReachBefore() {
    if (!m_nextArchivingData) return;
    Debuger::Log("ReachBefore");
    const size_t next = static_cast<size_t>(m_currentArchivingIndex + 1);
    if (next < m_objects.size()) RewindLines(m_objects[next], true);
}

void ArchivingController::Reach() {
    // Taken before the index moves, so it names the wall of the checkpoint being reached.
    const size_t next = static_cast<size_t>(m_currentArchivingIndex + 1);
    if (m_nextArchivingData) {
        auto& record = *m_nextArchivingData;
        record.m_time = MusicPlayer::mInstance ? MusicPlayer::mInstance->GetCurrentTime() : 0.0f;
        // The row is the floor of the checkpoint's own height, not the ball's: 40.7 gives row 40.
        record.m_rowNumber = engine::SaturateToInt(std::floor(record.m_position.y));
        record.m_progress = FinishManager::ProgressPercent;
        record.m_startingDistance = static_cast<float>(LevelDesigner::WorldLength());
        const auto& theme = LevelDesigner::CurrentWorldTheme();
        record.m_themeIndexCurrent = theme.themeIndexCurrent;
        record.m_themeIndexGenerating = theme.themeIndexGenerating;
        // The record is the next checkpoint's own, which the controller made
        // ahead; the next one after it is another.
        m_currentArchivingData = m_nextArchivingData;

        if (next < m_objects.size() && m_objects[next]) {
            const auto& wall = m_objects[next];
            if (const auto marker = PartOf(wall, "tx_chenkpoint_after")) {
                auto local = marker->transform()->localPosition();
                // Puts the marker on the ball's column in the wall's local space: a ball at x 3.7
                // gives 3 - 2 = 1. Truncation goes toward zero, so -0.5 gives -2.
                local.x = std::trunc(GameManager::BallPosition().x) - 2.0f;
                marker->transform()->SetLocalPosition(local);
            }
            if (const auto sparks = PartOf(wall, "lizi"))
                if (const auto particles = sparks->GetComponent<engine::ParticleSystem>()) particles->Play();
            if (UserSettings::IsSoundOn() && !GameManager::DisableSounds && GameManager::GameStarted)
                if (const auto sound = PartOf(wall, "sound"))
                    if (const auto source = sound->GetComponent<engine::AudioSource>()) source->Play();
        }
    }
    // The index must move before GetNextArchiving reads it. In the other order the call would
    // return the record just filled and overwrite its time, row and progress with the list's
    // values.
    ++m_currentArchivingIndex;
    m_nextArchivingData = GetNextArchiving();
}

}  // namespace game
