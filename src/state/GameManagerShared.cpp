/*
 * Chooses the level that follows the current world, records the world's end, smooths the frame
 * time and resets debug and random state before a build. The next level comes from the login
 * module's list, searched for WorldNum, so SetWorldNum has to store the world first. Calls that
 * need the run, such as placing the portal, go through the installed answers and do nothing
 * without them.
 */
#include "state/GameManagerShared.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/ParticleSystem.h"
#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "framework/QvTest.h"
#include "numeric/Randomizer.h"
#include "services/bridge/QvAndroid.h"
#include "state/LoginDataModuleShared.h"

namespace game::shared {

namespace {
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
}  // namespace

std::string GameManager::IntToChar(int integer) {
    if (integer < 0) return "MIN";
    if (integer >= static_cast<int>(kLetters.size())) return "MAX";
    return std::string(1, kLetters[static_cast<size_t>(integer)]);
}

int GameManager::GetNextWorldNum() {
    const std::vector<int> levels = LoginDataModule::GetLevelNumbersByCondition(0);
    const int world = WorldNum();
    const bool log = QvLog::LOG_BTN_NEXT_LEVEL;
    if (log)
        Debuger::Log("GMAN: next level: " + std::to_string(levels.size()) + " levels, world " +
                     std::to_string(world));
    if (levels.empty()) {
        // No level to go on to: the world is played again.
        engine::Log::Error("GMAN: ERROR: the menu's level list is empty; the next level is world " +
                           std::to_string(world));
        return world;
    }
    // Stays 0 when the search finds no match, which sends an unlisted world to the first entry.
    size_t index = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (log)
            Debuger::Log("GMAN: next level: " + std::to_string(levels[i]) + " == " + std::to_string(world));
        // Only the first match counts, as the loop then breaks. With levels 3, 7, 9, world 7 gives
        // index 2 and so level 9, while world 9 gives index 0 and so level 3.
        if (levels[i] != world) continue;
        // After the last entry, the first.
        index = i + 1 < levels.size() ? i + 1 : 0;
        break;
    }
    if (log) Debuger::Log("GMAN: next level: index " + std::to_string(index));
    return levels[index];
}

int GameManager::GetNextWorldIndex() {
    // With an empty list this is the current world's own index.
    return GetNextWorldNum() - 1;
}

void GameManager::SetWorldEnd(int worldEndLength, int worldLength) {
    WorldEndLength = worldEndLength;
    // Rows count from 0, so a length of 40 puts the portal on row 39.
    CreatePortal(true, worldLength - 1);
}

float GameManager::getSmoothDeltaTime() {
    const auto test = QvTest::Instance();
    // The instance may be null; the stored average is used then too.
    if (test && test->useIOSTime) return engine::Time::smoothDelta();
    return InGameSmoothDeltaTime.GetAverage();
}

void GameManager::SetWorldNum(int worldNum) {
    worldNumStored = worldNum;
    if (!answers.HasSmallLevelSource || !answers.HasSmallLevelSource(worldNum)) WorldSmallNum = -1;
}

void GameManager::PreStart() {
    if (!QvAndroid::isEditor()) {
        DebugWorldNum.reset();
        DebugSegmentType.reset();
        DebugDifficulty.reset();
        DebugSegmentNum.reset();
        DebugQuality.reset();
    }
    Randomizer::SeedRandom(RandomSeed);
}

void GameManager::ShowDapaoWu(bool isShow) {
    if (!mDapaoWuTx) {
        Debuger::LogError("GameManager: the scene has no smoke effect (mDapaoWuTx) to show or hide");
        return;
    }
    mDapaoWuTx->gameObject()->SetActive(isShow);
    if (isShow) mDapaoWuTx->Play();
}

}  // namespace game::shared
