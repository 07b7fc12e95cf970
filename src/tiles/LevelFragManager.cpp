#include "tiles/LevelFragManager.h"

#include <cmath>
#include <string>

#include "config/LocalModelManager.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Tweens.h"
#include "framework/Debuger.h"
#include "framework/EventSystem.h"
#include "framework/LocalMessageType.h"
#include "framework/QvLog.h"
#include "framework/Singleton.h"
#include "level/LevelDesigner.h"
#include "persistence/UserSettings.h"
#include "shell/registry/ViewTools.h"
#include "state/Ball.h"
#include "state/GameManager.h"
#include "track/PoolManager.h"

namespace game {

namespace {

// The walls stand across the track, on its centre line.
constexpr float kWallCentreX = 2.5f;

PoolItem* WallPool() {
    return Singleton<PoolManager>::GetSingleton().GetPool(EPoolName::LevelFragWall).get();
}

// Rewinds the scale tweens of the wall's two lines, and plays them forward.
void RewindLines(const engine::Ref<engine::GameObject>& wall, bool play) {
    if (!wall) return;
    const auto parts = ViewTools::CollectAllGameObjects(wall);
    for (const char* line : {"line (1)", "line (2)"}) {
        const auto tween = ViewTools::GetComponentOf<ui::TweenScale>(parts, line);
        if (!tween) continue;
        tween->ResetToBeginning();
        if (play) tween->PlayForward();
    }
}

bool Within(int index, size_t size) {
    return index >= 0 && static_cast<size_t>(index) < size;
}

}  // namespace

const std::map<int, std::vector<float>>& LevelFragManager::levelFragProgressData() {
    static const std::map<int, std::vector<float>> table = {
        {1, {0.4f, 0.8f}},      {2, {0.4f, 0.8f}},      {3, {0.4f, 0.8f}},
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

LevelFragManager::LevelFragManager(int level) : mLevel(level), mDifficult(DifficultyOf(level)) {
    if (const auto* progress = ProgressOf(mDifficult)) mProgress = *progress;
}

void LevelFragManager::CreateLevelFragWall() {
    pos.clear();
    const int difficulty = DifficultyOf(mLevel);
    const auto* progress = ProgressOf(difficulty);
    auto* pool = WallPool();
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
        RewindLines(wall, false);
        const float product = static_cast<float>(LevelDesigner::WorldLength()) * fraction;
        const float row = std::trunc(product) + 0.5f;
        wall->transform()->SetLocalPosition(engine::Vector3(kWallCentreX, row, 0));
        wall->transform()->SetLocalScale(engine::Vector3::one());
        wallGo.push_back(wall);
        pos.push_back(WallData{row, false});
    }
}

bool LevelFragManager::IsLevelWall(engine::Vector3 position) const {
    if (!Within(mProgressIndex, pos.size())) return false;
    const WallData& wall = pos[static_cast<size_t>(mProgressIndex)];
    const float y = position.y + 0.5f;
    return wall.pos <= y && y < wall.pos + 1 && !wall.isPass;
}

void LevelFragManager::ReachBefore() {
    if (!Within(mProgressIndex, mProgress.size())) return;
    Debuger::Log("ReachBefore");
    if (Within(mProgressIndex, wallGo.size())) RewindLines(wallGo[static_cast<size_t>(mProgressIndex)], true);
}

void LevelFragManager::Reach() {
    if (Within(mProgressIndex, wallGo.size())) {
        if (const auto& wall = wallGo[static_cast<size_t>(mProgressIndex)]) {
            Singleton<EventSystem>::GetSingleton().DispatchEvent(
                EventObject(LocalMessageType::CC_PASS_LEVEL_FRAG_WALL));
            if (Within(mProgressIndex, pos.size())) pos[static_cast<size_t>(mProgressIndex)].isPass = true;
            const auto parts = ViewTools::CollectAllGameObjects(wall);
            if (const auto marker = ViewTools::GetObjectOf(parts, "tx_chenkpoint_after"))
                marker->transform()->SetLocalPosition(
                    engine::Vector3(std::trunc(shared::Ball::Position.x) - 2.0f, 0, 0));
            if (const auto sparks = ViewTools::GetComponentOf<engine::ParticleSystem>(parts, "lizi")) sparks->Play();
            if (UserSettings::IsSoundOn() && !shared::GameManager::DisableSounds && shared::GameManager::GameStarted) {
                if (const auto sound = ViewTools::GetComponentOf<engine::AudioSource>(parts, "sound")) sound->Play();
                if (QvLog::LOG_SOUND) engine::Log::Error("播放声音");
            }
        }
    }
    if (mProgressIndex < static_cast<int>(mProgress.size()) - 1) ++mProgressIndex;
}

void LevelFragManager::HidePassWall() {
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
