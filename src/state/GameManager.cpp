/*
 * Picks the next world, records the world's end, smooths the frame time and prepares a run's debug
 * and random state. The functions work on the class's shared state; SetWorldNum feeds WorldNum,
 * from which GetNextWorldIndex counts on when no source answers.
 */
#include "state/GameManager.h"

#include <string_view>

#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "framework/Debuger.h"
#include "framework/QvTest.h"
#include "numeric/Randomizer.h"
#include "services/bridge/QvAndroid.h"

namespace game::shared {

namespace {
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kWorldCount = 95;
}  // namespace

std::string GameManager::IntToChar(int integer) {
    if (integer < 0) return "MIN";
    if (integer >= static_cast<int>(kLetters.size())) return "MAX";
    // Past both checks the index is 0 to 25: 0 gives "A", 25 gives "Z".
    return std::string(1, kLetters[static_cast<size_t>(integer)]);
}

int GameManager::GetNextWorldIndex() {
    if (NextWorldIndexSource) return NextWorldIndexSource();
    // The remainder is already the next world's zero-based index: world 1 gives 1, world 95 wraps
    // to 0.
    return WorldNum() % kWorldCount;
}

void GameManager::SetWorldEnd(int worldEndLength, int worldLength) {
    WorldEndLength = worldEndLength;
    CreatePortal(true, worldLength - 1);
}

float GameManager::getSmoothDeltaTime() {
    const auto test = QvTest::Instance();
    if (test && test->useIOSTime) return engine::Time::smoothDelta();
    return InGameSmoothDeltaTime.GetAverage();
}

void GameManager::SetWorldNum(int worldNum) {
    worldNumStored = worldNum;
    // With no source installed the small level is dropped for every world.
    if (!HasSmallLevelSource || !HasSmallLevelSource(worldNum)) WorldSmallNum = -1;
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
