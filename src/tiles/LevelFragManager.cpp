/*
 * Places walls across the track at set fractions of the world's length and follows which one the
 * ball meets next. CreateLevelFragWall fills wallGo and pos in step, so one mProgressIndex
 * addresses the object and its row alike. IsLevelWall, ReachBefore and Reach all work on that
 * index, and only Reach moves it. The two lists are shared by all managers while the index belongs
 * to one.
 */
#include "tiles/LevelFragManager.h"

#include <cmath>
#include <string>

#include "config/LocalModelManager.h"
#include "framework/Debuger.h"
#include "framework/EventSystem.h"
#include "framework/LocalMessageType.h"
#include "framework/Singleton.h"
#include "level/LevelDesigner.h"
#include "tiles/PercentageWall.h"
#include "track/PoolManager.h"

namespace game {

namespace {

// The result can be null, so callers test it before use.
PoolItem* WallPool() {
    return Singleton<PoolManager>::GetSingleton().GetPool(EPoolName::LevelFragWall).get();
}

bool Within(int index, size_t size) {
    return index >= 0 && static_cast<size_t>(index) < size;
}

}  // namespace

const std::map<int, std::vector<float>>& LevelFragManager::levelFragProgressData() {
    // Built on the first call and kept until the program ends, so the pointers ProgressOf hands
    // out stay valid.
    static const std::map<int, std::vector<float>> table = {
        {1, {0.4f, 0.8f}},       {2, {0.4f, 0.8f}},       {3, {0.4f, 0.8f}},
        {4, {0.3f, 0.6f, 0.9f}}, {5, {0.3f, 0.6f, 0.9f}}, {6, {0.3f, 0.6f, 0.9f}},
    };
    return table;
}

const std::vector<float>* LevelFragManager::ProgressOf(int difficulty) {
    const auto& table = levelFragProgressData();
    const auto found = table.find(difficulty);
    return found != table.end() ? &found->second : nullptr;
}

int LevelFragManager::DifficultyOf(int level) {
    const auto& rows =
        Singleton<LocalModelManager>::GetSingleton().GetLevels_LevelAttributeModelInstance().GetAllElements();
    for (const auto& row : rows)
        if (row.level == level) return row.LevelDifficulty;
    return 1;
}

// An unknown difficulty leaves mProgress empty; ReachBefore then returns at once and Reach never
// moves the index.
LevelFragManager::LevelFragManager(int level) : mLevel(level), mDifficult(DifficultyOf(level)) {
    if (const auto* progress = ProgressOf(mDifficult)) mProgress = *progress;
}

void LevelFragManager::CreateLevelFragWall() {
    pos.clear();
    const int difficulty = DifficultyOf(mLevel);
    const auto* progress = ProgressOf(difficulty);
    auto* pool = WallPool();
    // The old walls go back before new ones are taken, so the pool can hand them out again. This
    // also precedes the difficulty test, so a level without walls still clears the previous set.
    if (pool)
        for (const auto& wall : wallGo) pool->In(wall);
    wallGo.clear();
    if (!progress) {
        Debuger::LogError("LevelFragManager: level " + std::to_string(mLevel) + " has difficulty " +
                          std::to_string(difficulty) + ", which has no walls");
        return;
    }
    if (!pool) return;
    for (const float fraction : *progress) {
        const auto wall = pool->Out();
        if (!wall) return;  // the pool has said why
        // A pooled wall may have played its lines in an earlier use.
        PercentageWall::RewindLines(wall, false);
        const float product = static_cast<float>(LevelDesigner::WorldLength()) * fraction;
        // The fraction is cut to a whole row and the wall set in its middle: length 203 at 0.4 is
        // 81.2, so row 81 and position 81.5.
        const float row = std::trunc(product) + 0.5f;
        wall->transform()->SetLocalPosition(engine::Vector3(PercentageWall::kCentreX, row, 0));
        wall->transform()->SetLocalScale(engine::Vector3::one());
        wallGo.push_back(wall);
        pos.push_back(WallData{row, false});
    }
}

bool LevelFragManager::IsLevelWall(engine::Vector3 position) const {
    if (!Within(mProgressIndex, pos.size())) return false;
    const WallData& wall = pos[static_cast<size_t>(mProgressIndex)];
    // A wall at 81.5 answers for ball positions from 81.0 up to, but not including, 82.0. isPass
    // keeps the last wall from answering again, since the index stays on it.
    const float y = position.y + 0.5f;
    return wall.pos <= y && y < wall.pos + 1 && !wall.isPass;
}

void LevelFragManager::ReachBefore() {
    if (!Within(mProgressIndex, mProgress.size())) return;
    Debuger::Log("ReachBefore");
    // wallGo can be shorter than mProgress when the pool ran out while placing.
    if (Within(mProgressIndex, wallGo.size()))
        PercentageWall::RewindLines(wallGo[static_cast<size_t>(mProgressIndex)], true);
}

void LevelFragManager::Reach() {
    if (Within(mProgressIndex, wallGo.size())) {
        if (const auto& wall = wallGo[static_cast<size_t>(mProgressIndex)]) {
            Singleton<EventSystem>::GetSingleton().DispatchEvent(
                EventObject(LocalMessageType::CC_PASS_LEVEL_FRAG_WALL));
            if (Within(mProgressIndex, pos.size())) pos[static_cast<size_t>(mProgressIndex)].isPass = true;
            PercentageWall::PlayPass(wall);
        }
    }
    // The index advances even when no wall stands there. With three fractions it goes 0, 1, 2 and
    // stays at 2.
    if (mProgressIndex < static_cast<int>(mProgress.size()) - 1) ++mProgressIndex;
}

void LevelFragManager::HidePassWall() {
    // Hidden walls stay in wallGo, so Destroy still returns them to the pool.
    for (size_t i = 0; i < pos.size() && i < wallGo.size(); ++i)
        if (pos[i].isPass && wallGo[i]) wallGo[i]->SetActive(false);
}

void LevelFragManager::Destroy() {
    auto* pool = WallPool();
    for (auto& wall : wallGo) {
        if (pool) pool->In(wall);
        wall = {};
    }
    wallGo.clear();
    pos.clear();
}

}  // namespace game
