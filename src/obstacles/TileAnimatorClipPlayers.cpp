// The clip players: when an obstacle's authored clip part is shown, started
// and put back, by the distance of its row to the ball. Once started, a clip
// runs on the engine's time at its own speed; only the creation-reset
// players touch its time (the rewind and the freeze).

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/media/Animation.h"
#include "engine/media/ParticleSystem.h"
#include "obstacles/ClipPlayerSteps.h"
#include "obstacles/TileAnimator.h"
#include "state/ArchivingInSituDataShared.h"
#include "state/GameManagerShared.h"
#include "tiles/Tile.h"

namespace game {

namespace ClipPlayerSteps {

// The row and its distance also go into the statics m_animatedRow and m_distanceCycle. The players
// in this file read the distance back from m_distanceCycle, so they have to call this first;
// otherwise they would act on the distance of whichever row was taken last.
TileAnimator::AnimatedRow& TakeRow(int32_t animRowNum) {
    TileAnimator::AnimatedRow& row = TileAnimator::Row(animRowNum);
    TileAnimator::m_animatedRow = TileAnimator::animatedRows.Item(animRowNum);
    TileAnimator::m_distanceCycle = row.Distance();
    return row;
}

// Tests IsPlayed but does not set it: the caller sets it once it has started the clip, and until
// then another tile of the row can still pass. The bound is strict: with dis3 at 8, a distance of
// 8 is refused and 7.9 passes.
bool Starts(TileAnimator::AnimatedRow& row, int32_t animTileNum, float distance, float dis3) {
    // The latch is consulted last: asked while another tile of the row has
    // started (or before the start distance) it would be spent for nothing.
    return distance < dis3 && !row.IsPlayed && row.FirstCheck(animTileNum);
}

// The window includes restoreAnimDistance and leaves out dis3: with -2 and 8, say, -2 and 7.9 pass
// while -2.1 and 8 do not. No latch is spent, so the answer stays true on every frame inside the
// window for as long as restoreAnimInSitu is set.
bool Restores(float distance, float dis3, std::string_view animName) {
    return shared::GameManager::restoreAnimInSitu && distance < dis3 &&
           distance >= static_cast<float>(shared::ArchivingInSituData::restoreAnimDistance) &&
           !animName.empty();
}

// The result is null for a tile without a clip component, and Show dereferences it untested, so a
// caller that may meet such a tile has to test it first.
engine::Ref<engine::Animation> TakeClip(Tile& tile) {
    TileAnimator::m_animation = tile.newAnimTrasFromAnimation;
    return TileAnimator::m_animation;
}

void Show(const engine::Ref<engine::Animation>& animation, bool isShown) {
    animation->gameObject()->SetActive(isShown);
}

// A clip name the component does not know ends in an exception that names the object and the clip,
// so callers can use the returned state without a test.
engine::AnimationState& ClipState(engine::Animation& animation, std::string_view animName) {
    engine::AnimationState* state = animation[animName];
    if (!state)
        throw std::runtime_error("TLAN: the clip component of " + animation.gameObject()->name +
                                 " has no clip \"" + std::string(animName) + "\"");
    return *state;
}

// The board is asked again only when the earlier look-up gave null, so a caller can put this off
// until it really needs a tile.
Tile& Need(Tile* tile, int32_t animRowNum, int32_t animTileNum) {
    return tile ? *tile : TileAnimator::BoardTile(animRowNum, animTileNum);
}

// Sample applies the first pose at once instead of leaving it to the engine's next animation
// update. The component is left playing, which is why each caller stops it straight afterwards.
void Rewind(engine::Animation& animation, std::string_view animName) {
    animation.Play();
    ClipState(animation, animName).setNormalizedTime(0);
    animation.Sample();
}

}  // namespace ClipPlayerSteps

using namespace ClipPlayerSteps;

namespace {

// AnimatorPlay, and with hidesParticles AnimatorPlay3.
void PlayClip(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2, float dis3, float dis4,
              std::string_view animName, bool sound, TileAnimator::AnimType animType, bool hidesParticles) {
    PlayerFrame(
        animRowNum, animTileNum, dis1, dis2, dis3, dis4, animName, animType,
        [&](TileAnimator::AnimatedRow& row, Tile& tile, engine::Animation& animation) {
            if (sound) tile.PlaySound();
            if (!animName.empty()) animation.Play(animName);
            // Marks the whole row, not just this tile: from here on Starts refuses the row's other
            // tiles before it touches their latches.
            row.IsPlayed = true;
            return true;
        },
        [&](Tile& tile) {
            // The particle system is dereferenced only with the flag set, so tiles played through
            // AnimatorPlay need not have one.
            if (hidesParticles) tile.AnimParticleSystem->gameObject()->SetActive(false);
        });
}

// The creation-reset players, with or without the freeze at the ball.
void PlayCreatReset(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2, float dis3, float dis4,
                    std::string_view animName, bool sound, bool freezesAtBall) {
    // With dis1 20, dis2 -5, dis3 8 and dis4 -8, for example, the part is rewound at 20 and
    // beyond, shown but still at 12, started on the first frame below 8, frozen at 0 or just past
    // it if asked, left alone from -5 down to -8, and put back below -8.
    TileAnimator::AnimatedRow& row = TakeRow(animRowNum);
    float distance = TileAnimator::m_distanceCycle;
    Tile& tile = TileAnimator::BoardTile(animRowNum, animTileNum);
    if (distance >= dis1) {
        // A part that a run left mid-clip is back at its first pose before
        // it comes into view.
        auto animation = TakeClip(tile);
        // The time test keeps a part already at its first pose from being rewound again on every
        // distant frame. A missing clip component is tolerated in this band only; the nearer ones
        // dereference it.
        if (animation && ClipState(*animation, animName).normalizedTime() != 0) {
            Rewind(*animation, animName);
            animation->Stop();
        }
        return;
    }
    if (distance > dis2) {
        auto animation = TakeClip(tile);
        Show(animation, true);
        if (Starts(row, animTileNum, distance, dis3)) {
            if (sound) tile.PlaySound();
            if (!animName.empty()) {
                Rewind(*animation, animName);
                animation->Stop();
                // The freeze leaves the clip state's speed at 0, and that outlasts a stop. Without
                // this line a part frozen earlier would start again and stand still.
                ClipState(*animation, animName).speed = 1;
                animation->Play(animName);
            }
            row.IsPlayed = true;
        } else if (freezesAtBall && distance <= 0 && row.SecondCheck(animTileNum)) {
            ClipState(*animation, animName).speed = 0;
        }
        return;
    }
    if (distance < dis4) {
        auto animation = TakeClip(tile);
        Rewind(*animation, animName);
        animation->Stop();
        TileAnimator::ResetAnimation(animation, TileAnimator::AnimType::Riser);
    }
}

}  // namespace

void TileAnimator::AnimatorPlay(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2, float dis3,
                                float dis4, std::string_view animName, bool sound, AnimType animType) {
    PlayClip(animRowNum, animTileNum, dis1, dis2, dis3, dis4, animName, sound, animType, false);
}

void TileAnimator::AnimatorPlay2(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2, float dis3,
                                 float dis4, std::string_view animName, bool sound, AnimType /*animType*/) {
    // Looked up before TakeRow, so a hidden tile returns without changing the shared row and
    // distance. A null tile is not taken for hidden and goes on.
    Tile* tile = TileAt(Row(animRowNum)[animTileNum].index);
    if (tile && tile->IsHidden) return;
    AnimatedRow& row = TakeRow(animRowNum);
    float distance = m_distanceCycle;
    if (distance >= dis1) return;
    // Unlike the other players, this one shows the part only on the frame that starts the clip, so
    // a part hidden before then stays hidden until dis3 is passed.
    if (distance > dis2) {
        if (!Starts(row, animTileNum, distance, dis3)) return;
        Tile& boardTile = Need(tile, animRowNum, animTileNum);
        auto animation = TakeClip(boardTile);
        Show(animation, true);
        if (sound) boardTile.PlaySound();
        if (!animName.empty()) animation->Play(animName);
        row.IsPlayed = true;
    } else if (distance < dis4) {
        // Hidden where the clip left it.
        Show(TakeClip(Need(tile, animRowNum, animTileNum)), false);
    }
}

void TileAnimator::AnimatorPlay3(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2, float dis3,
                                 float dis4, std::string_view animName, bool sound, AnimType animType) {
    PlayClip(animRowNum, animTileNum, dis1, dis2, dis3, dis4, animName, sound, animType, true);
}

void TileAnimator::AnimatorPlayShakeCamerastatic(int32_t animRowNum, int32_t animTileNum, float dis1,
                                                 float dis2, float dis3, float dis4,
                                                 std::string_view animName, bool sound, AnimType animType) {
    AnimatedRow& row = TakeRow(animRowNum);
    float distance = m_distanceCycle;
    if (distance >= dis1) return;
    if (distance > dis2) {
        Tile& tile = BoardTile(animRowNum, animTileNum);
        auto animation = TakeClip(tile);
        Show(animation, true);
        // The clip starts only inside its three-row window. A row first met
        // nearer never starts it and never shakes either: the shake's check
        // meets a start latch that never fired, and closes it.
        float shakeDistance = dis3 - 3;
        // With dis3 at 8 the clip can start between 5 and 8, and the shake comes on the first
        // frame below 5. At exactly 5 neither happens.
        if (distance > shakeDistance && Starts(row, animTileNum, distance, dis3)) {
            if (sound) tile.PlaySound();
            if (!animName.empty()) animation->Play(animName);
            row.IsPlayed = true;
        } else if (distance < shakeDistance && row.SecondCheck(animTileNum)) {
            ShakeCamera(0.8f, std::nullopt, true);
        }
    } else if (distance < dis4) {
        ResetAnimation(TakeClip(BoardTile(animRowNum, animTileNum)), animType);
    }
}

void TileAnimator::AnimatorPlayByZhuzi(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2,
                                       float dis3, float dis4, std::string_view animName, bool sound,
                                       AnimType animType) {
    Tile* tile = TileAt(Row(animRowNum)[animTileNum].index);
    if (tile && tile->IsHidden) return;
    AnimatedRow& row = TakeRow(animRowNum);
    float distance = m_distanceCycle;
    if (distance >= dis1) return;
    Tile& boardTile = Need(tile, animRowNum, animTileNum);
    // The search walks the tile's whole hierarchy, so IsFinded limits it to one run per row until
    // the flag is cleared. It stands before the distance bands because both the showing and the
    // putting back work on the list.
    if (!row.IsFinded) {
        // Emptied first: the list holds this search's parts only, never those
        // of tiles met before.
        m_animlist.clear();
        // One tile may hold several parts of this name, and all of them are driven together. A
        // part without a clip component is left out, so the loops below need no null test.
        for (const auto& part :
             boardTile.RootTransform->gameObject()->GetComponentsInChildren<engine::Transform>())
            if (part->gameObject()->name == "part1")
                if (auto animation = part->gameObject()->GetComponent<engine::Animation>())
                    m_animlist.push_back(animation);
        row.IsFinded = true;
    }
    if (distance > dis2) {
        for (const auto& animation : m_animlist) Show(animation, true);
        if (Starts(row, animTileNum, distance, dis3)) {
            if (sound) boardTile.PlaySound();
            if (!animName.empty())
                for (const auto& animation : m_animlist) animation->Play(animName);
            row.IsPlayed = true;
        }
        // Independent of the start above: a tile whose first latch is already spent can still have
        // its clips played again. Each is stopped first so that Play begins it anew instead of
        // letting a running clip carry on.
        if (Restores(distance, dis3, animName))
            for (const auto& animation : m_animlist) {
                animation->Stop();
                animation->Play(animName);
            }
    } else if (distance < dis4) {
        for (const auto& animation : m_animlist) ResetAnimation(animation, animType);
    }
}

void TileAnimator::AnimatorPlayCreatReset(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2,
                                          float dis3, float dis4, std::string_view animName, bool sound) {
    PlayCreatReset(animRowNum, animTileNum, dis1, dis2, dis3, dis4, animName, sound, true);
}

void TileAnimator::AnimatorPlayCreatResetByDikuai(int32_t animRowNum, int32_t animTileNum, float dis1,
                                                  float dis2, float dis3, float dis4,
                                                  std::string_view animName, bool sound) {
    // Without the freeze the second latch is never asked, and the clip runs on as the ball passes.
    PlayCreatReset(animRowNum, animTileNum, dis1, dis2, dis3, dis4, animName, sound, false);
}

}  // namespace game
