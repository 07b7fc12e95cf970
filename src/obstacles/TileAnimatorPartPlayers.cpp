// The players of the clip family that drive something other than a clip
// start: a particle burst by the entry's step counter, an addition switched
// on and off, a clip part shown without playing, and the slide of a mirrored
// section back into place.

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/media/Animation.h"
#include "engine/media/ParticleSystem.h"
#include "obstacles/ClipPlayerSteps.h"
#include "obstacles/RoutineSteps.h"
#include "obstacles/TileAnimator.h"
#include "tiles/Tile.h"

namespace game {

using namespace ClipPlayerSteps;
using RoutineSteps::ShowAddition;

namespace {

// One burst, of the emitter's mean emission.
void Burst(engine::ParticleEmitter& emitter) {
    emitter.Emit(engine::Mathf::RoundToInt((emitter.minEmission + emitter.maxEmission) / 2));
}

void ShowParticles(Tile& tile, bool isShown) {
    tile.AnimParticleSystem->gameObject()->SetActive(isShown);
}

// The mirrored tiles of the current section (nSouYinIndex), in list order,
// that stand on the board and are not hidden, each with its tile.
template <class Visit>
void ForEachSectionTile(Visit visit) {
    for (const TileTypes::MirrorItem& item : Tile::statics.listMirrorItems) {
        if (item.nMirrorSuoYin != TileAnimator::nSouYinIndex) continue;
        TileAnimator::newIndexForMirror =
            MathUtils::IntTrio(item.nMirrorSegment, item.nMirrorRowNum, item.nMirrorTileNum);
        Tile* tile = TileAnimator::TileAt(TileAnimator::newIndexForMirror);
        if (tile && !tile->IsHidden) visit(*tile);
    }
}

}  // namespace

void TileAnimator::AnimatorPlayParticle2(int32_t animRowNum, int32_t animTileNum, float dis1, float /*dis2*/,
                                         float /*dis3*/, float dis4, std::string_view animName) {
    TakeRow(animRowNum);
    float distance = m_distanceCycle;
    AnimatedTile& entry = Row(animRowNum)[animTileNum];
    int32_t stage = entry.GetRecordCount();
    if (distance > dis1) {
        if (stage != 0) return;
        Tile& tile = BoardTile(animRowNum, animTileNum);
        Show(TakeClip(tile), true);
        ShowParticles(tile, true);
        entry.RecordCount();
    } else if (distance >= dis4) {
        // A tile first met inside the range plays on two frames running
        // (stages 0 and 1); one met beyond it plays once.
        if (stage > 1) return;
        Tile& tile = BoardTile(animRowNum, animTileNum);
        auto animation = TakeClip(tile);
        Show(animation, true);
        ShowParticles(tile, true);
        Burst(*tile.AnimParticleSystem);
        if (!animName.empty()) animation->Play(animName);
        entry.RecordCount();
    } else if (stage == 2) {
        Tile& tile = BoardTile(animRowNum, animTileNum);
        Show(TakeClip(tile), false);
        ShowParticles(tile, false);
        entry.RecordCount();
    }
}

void TileAnimator::AnimatorPlayParticle(int32_t animRowNum, int32_t animTileNum) {
    // Its distances are its own; the stages run 0 (unseen), 1 (shown), 2
    // (burst), 3 (hidden), so a tile first met within 15 rows never acts.
    constexpr float showDistance = 15;
    constexpr float hideDistance = -15;
    TakeRow(animRowNum);
    float distance = m_distanceCycle;
    AnimatedTile& entry = Row(animRowNum)[animTileNum];
    int32_t stage = entry.GetRecordCount();
    if (distance > showDistance) {
        if (stage != 0) return;
        ShowParticles(BoardTile(animRowNum, animTileNum), true);
        entry.RecordCount();
    } else if (distance < hideDistance) {
        if (stage != 2) return;
        ShowParticles(BoardTile(animRowNum, animTileNum), false);
        entry.RecordCount();
    } else if (stage == 1) {
        Burst(*BoardTile(animRowNum, animTileNum).AnimParticleSystem);
        entry.RecordCount();
    }
}

void TileAnimator::NoAnimation(int32_t animRowNum, int32_t animTileNum, float showAnimMaxDist,
                               float showAnimMinDis, float resetAnimDis) {
    AnimatedRow& row = TakeRow(animRowNum);
    float distance = m_distanceCycle;
    if (distance >= showAnimMaxDist) return;
    if (distance > showAnimMinDis) {
        if (row.FirstCheck(animTileNum)) ShowAddition(BoardTile(animRowNum, animTileNum), true);
    } else if (distance < resetAnimDis) {
        Tile& tile = BoardTile(animRowNum, animTileNum);
        if (tile.gameObject()->activeSelf()) ShowAddition(tile, false);
    }
}

void TileAnimator::NotPlayAnimation(int32_t animRowNum, int32_t animTileNum, float showAnimMaxDist,
                                    float showAnimMinDis, float resetAnimDis) {
    TakeRow(animRowNum);
    float distance = m_distanceCycle;
    if (distance >= showAnimMaxDist) return;
    if (distance > showAnimMinDis)
        Show(TakeClip(BoardTile(animRowNum, animTileNum)), true);
    else if (distance < resetAnimDis)
        ResetAnimation(TakeClip(BoardTile(animRowNum, animTileNum)), AnimType::Riser);
}

void TileAnimator::NoAnimationForMirror(int32_t animRowNum, int32_t animTileNum, float showAnimMaxDist,
                                        float showAnimMinDis, float resetAnimDis) {
    AnimatedRow& row = TakeRow(animRowNum);
    float distance = m_distanceCycle;
    if (!(showAnimMinDis < distance && distance < showAnimMaxDist)) return;
    Tile* tile = TileAt(row[animTileNum].index);
    if (!tile || !tile->bIsHasTouch1071) return;

    if (row.FirstCheck(animTileNum)) {
        // The trigger frame: another entry of the trigger row stands down
        // (only the first drives the slide), else the section's targets are
        // gathered and nothing moves yet.
        if (CurrentMirrorRowNum >= 1 && CurrentMirrorRowNum == animRowNum) {
            tile->bIsHasTouch1071 = false;
            return;
        }
        CurrentMirrorRowNum = animRowNum;
        targetPos.clear();
        ShowAddition(*tile, true);
        for (const TileTypes::MirrorItem& item : Tile::statics.listMirrorItems)
            if (item.nMirrorSegment >= tile->SegmentIndex() && item.nMirrorRowNum >= tile->RowIndex()) {
                nSouYinIndex = item.nMirrorSuoYin;
                break;
            }
        ForEachSectionTile([](Tile& sectionTile) {
            engine::Vector3 place = sectionTile.RootTransform->position();
            tempVector = engine::Vector3(5 - place.x, place.y, place.z);
            targetPos.push_back(tempVector);
        });
        return;
    }

    if (distance < resetAnimDis && tile->gameObject()->activeSelf()) ShowAddition(*tile, false);
    if (targetPos.empty()) return;
    // Each frame closes 12 fixed steps' worth of the remaining way; tiles
    // beyond the targets gathered stay where they are.
    float share = 12 * engine::Time::fixedStep();
    size_t k = 0;
    ForEachSectionTile([&](Tile& sectionTile) {
        if (k >= targetPos.size()) return;
        const engine::Ref<engine::Transform>& root = sectionTile.RootTransform;
        root->SetPosition(engine::Vector3::Slerp(root->position(), targetPos[k], share));
        ++k;
    });
}

}  // namespace game
