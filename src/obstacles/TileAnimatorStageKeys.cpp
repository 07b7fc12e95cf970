// The key and its gate (world 93's test pieces): the key lying on the track
// spins; once the ball picks it up (the tile's pickup sets a key slot of the
// stage and re-types the entry) it flies into the ball. The gate further on
// decides once, when the ball first comes within its start distance: with a
// key it opens, without one its own tile turns deadly and it closes.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/StringBuffer.h"
#include "obstacles/ClipPlayerSteps.h"
#include "obstacles/PickupSteps.h"
#include "obstacles/RoutineSteps.h"
#include "obstacles/TileAnimator.h"
#include "state/BallShared.h"
#include "state/GameManagerShared.h"
#include "state/QvGameStageKey.h"
#include "tiles/Tile.h"
#include "track/BufferManager.h"
#include "track/ParticleManager.h"

namespace game {

using namespace ClipPlayerSteps;
using namespace PickupSteps;

namespace {

// " 0.2 : 0.375": the gap and the catch distance, as the flight's traces
// give them.
std::string GapText(float gap) {
    return engine::text::FormatFloat(gap) + " : " + engine::text::FormatFloat(catchDistance);
}

}  // namespace

void TileAnimator::testKeyPickup(int32_t animRowNum, int32_t animTileNum) {
    // The lying key spins as a gem does, at any distance, until it is picked
    // up or its tile goes.
    SpinPickup(animRowNum, animTileNum);
}

void TileAnimator::testKeyPickupCollider(int32_t animRowNum, int32_t animTileNum) {
    engine::Log::Error("进入钥匙的碰撞逻辑");
    AnimatedRow& row = Row(animRowNum);
    Tile& tile = BoardTile(animRowNum, animTileNum);
    if (!tile.PickupTransform) {
        // The key was taken when the ball touched it; without a part to fly
        // it is put away and finished at once, so the warning is said once.
        if (tile.AdditionTransform()) BufferManager::HoldGeo(tile.AdditionTransform(), true);
        RoutineSteps::Complete(animTileNum);
        SayPickupMissing("collect", "tile type", tile, row[animTileNum]);
        return;
    }
    engine::Transform& key = *tile.PickupTransform;
    float gap = GapToBall(key);
    if (gap <= catchDistance) {
        engine::Log::Error(StringBuffer::GetColorStringOfGreen("产生碰撞钥匙 准备播放声音" + GapText(gap)));
        if (auto ball = shared::GameManager::theBall; ball && ball->PickupSound) ball->PickupSound->Play();
        BufferManager::HoldGeo(tile.AdditionTransform(), true);
        RoutineSteps::Complete(animTileNum);
        ParticleManager::Detonate(PrefabName::Particles_PickupBig);
        return;
    }
    engine::Log::Error("没有碰撞" + GapText(gap));
    FlyTowardBall(key, row.RowPosMid);
}

void TileAnimator::AnimatorPlayOfMechanism(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2,
                                           float dis3, float dis4, std::string_view animName, bool sound,
                                           AnimType animType) {
    PlayerFrame(
        animRowNum, animTileNum, dis1, dis2, dis3, dis4, animName, animType,
        [&](AnimatedRow& row, Tile& gate, engine::Animation& animation) {
            auto stageKey = QvGameStageKey::Instance();
            engine::Log::Error("播放机关动画 " + (stageKey ? stageKey->getMessage() : std::string()));
            if (stageKey && stageKey->hasValue()) {
                // Opened: the row is not marked played, so another tile of
                // it may still start in this frame.
                animation.Play("open");
                engine::Log::Error("有得到钥匙不播放关门");
                return false;
            }
            engine::Log::Error("未得到钥匙 设置碰撞");
            gate.changeSetAppointTileDanger(gate.Index.y, gate.Index.z, TileTypes::DangerType::Danger);
            if (sound) gate.PlaySound();
            if (!animName.empty()) animation.Play(animName);
            row.IsPlayed = true;
            return true;
        },
        [](Tile&) {});
}

}  // namespace game
