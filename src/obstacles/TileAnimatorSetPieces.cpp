// The scripted set pieces of worlds 42, 44 and 57: the monocycle, the door,
// the clown, the goal net and the seesaw. Each pose is a function of the
// row's distance d to the ball (positive ahead); the entry's step counter
// makes each one-off step (showing, a clip start, the sound, finishing)
// happen once, in order.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/media/Animation.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Tweens.h"
#include "obstacles/ClipPlayerSteps.h"
#include "obstacles/RoutineSteps.h"
#include "obstacles/TileAnimator.h"
#include "scene_helpers/TransformUtilsFind.h"
#include "scene_helpers/TransformUtilsPosition.h"
#include "state/GameManagerShared.h"
#include "tiles/Tile.h"

namespace game {

using namespace ClipPlayerSteps;
using namespace RoutineSteps;

// Slides the part sideways as the ball nears, with the counter guarding the steps: 0 shows it and
// starts anim1, 1 starts anim2, 2 hides and finishes it. Count 1 comes from a frame in the outer
// half of the reach; without one, neither later step runs.
void TileAnimator::MoveLv42Monocycle(int32_t animRowNum, int32_t animTileNum, bool /*isMoveToLeft*/,
                                     int32_t moveNum) {
    constexpr float finishedBehind = -5;
    AnimatedRow& row = TakeRow(animRowNum);
    float distance = m_distanceCycle;
    AnimatedTile& entry = row[animTileNum];
    Tile& tile = BoardTile(animRowNum, animTileNum);
    float reach = shared::GameManager::WorldNum() == 42 ? 15.0f : 12.0f;
    auto clip = TakeClip(tile);
    if (distance > 0 && distance <= reach) {
        float share = distance / reach;
        if (share >= 0.5f && share < 1 && entry.GetRecordCount() == 0) {
            ShowAddition(tile, true);
            TransformUtils::SetX(clip, 0.0f, true);
            clip->Play("anim1");
            entry.RecordCount();
        }
        if (share < 0.5f && entry.GetRecordCount() == 1) {
            clip->Play("anim2");
            entry.RecordCount();
        }
        // With a reach of 15 and moveNum 2, x is 0 at 15 rows, -1 at 7.5 and close to -2 as the
        // ball arrives. It stays there until the finish puts it back to 0.
        TransformUtils::SetX(clip, -static_cast<float>(moveNum) * (1 - share), true);
    } else if (distance <= finishedBehind && entry.GetRecordCount() == 2) {
        TransformUtils::SetX(clip, 0.0f, true);
        ShowAddition(tile, false);
        Complete(animTileNum);
        entry.RecordCount();
    }
}

void TileAnimator::PlayLv42DoorAnimation(int32_t animRowNum, int32_t animTileNum) {
    constexpr float band = 15;
    constexpr float opensBeyond = 8;
    constexpr float hiddenBehind = -10;
    AnimatedRow& row = TakeRow(animRowNum);
    float distance = m_distanceCycle;
    if (distance > band || distance < -band) return;
    AnimatedTile& entry = row[animTileNum];
    Tile& tile = BoardTile(animRowNum, animTileNum);
    auto clip = TakeClip(tile);
    // The branches are exclusive, so a call takes one step at most: the clip starts no sooner than
    // the call after showing, and then only while the door is more than 8 rows ahead.
    if (entry.GetRecordCount() == 0) {
        Show(clip, true);
        // Shown with a fresh burst: what an earlier use left is cleared
        // first.
        engine::ParticleEmitter& particles = *tile.AnimParticleSystem;
        particles.emit = false;
        particles.ClearParticles();
        PlayParticles(particles);
        entry.RecordCount();
    } else if (distance > opensBeyond && entry.GetRecordCount() == 1) {
        clip->Play("anim1");
        // The tween's values come with the door's template.
        if (auto tween = tile.AnimParticleSystem->GetComponent<ui::TweenScale>()) tween->PlayForward();
        entry.RecordCount();
    } else if (entry.GetRecordCount() <= 2 && distance < hiddenBehind) {
        // Counts 1 and 2 both lead here, so a door whose clip did not start is hidden too. The
        // counter stays as it is, and the hiding repeats on each call until the band ends at -15.
        Show(clip, false);
    }
}

void TileAnimator::DownLv42Clown(int32_t animRowNum, int32_t animTileNum) {
    constexpr float descentFrom = 12;
    constexpr float descentTo = 2;
    constexpr float soundWithin = 6;
    // Equals the descent's own value at 12 rows, so the clown doesn't jump when the descent takes
    // over. Halfway, at 7 rows, that formula gives -2.
    constexpr float startDepth = -3.5f;
    constexpr float finishedBehind = -5;
    AnimatedRow& row = TakeRow(animRowNum);
    float distance = m_distanceCycle;
    AnimatedTile& entry = row[animTileNum];
    Tile& tile = BoardTile(animRowNum, animTileNum);
    // The descent returns before the setup further down, so a call beyond 12 rows has to show the
    // clown and bring the count to 1 before the sound can play.
    if (distance > descentTo && distance <= descentFrom) {
        if (distance <= soundWithin && entry.GetRecordCount() == 1) {
            tile.PlaySound();
            entry.RecordCount();
        }
        // -3.5 at 12 rows, rising to -0.5 at 2.
        TransformUtils::SetZ(TransformUtils::Subject(tile.AnimTransform),
                             (distance - descentTo) / -(descentFrom - descentTo) * 3 - 0.5f, true);
        return;
    }
    if (entry.GetRecordCount() == 0) {
        ShowAddition(tile, true);
        tile.AnimTransform->SetRotation(engine::Quaternion::Euler(90, 180, 0));
        TransformUtils::SetZ(TransformUtils::Subject(tile.AnimTransform), startDepth, true);
        entry.RecordCount();
    }
    // Count 2 is reached through the sound step. This test and the next aren't exclusive: a call
    // at -6 with count 2 starts the clip, moves to 3 and finishes the clown at once.
    if (distance <= descentTo && entry.GetRecordCount() == 2) {
        auto child = TransformUtils::Find("level_42_xiaochou02", tile.AnimTransform);
        child->GetComponent<engine::Animation>()->Play("anim1");
        entry.RecordCount();
    }
    if (distance <= finishedBehind && entry.GetRecordCount() == 3) {
        ShowAddition(tile, false);
        Complete(animTileNum);
        entry.RecordCount();
    }
}

void TileAnimator::AnimationLv44_Net(int32_t animRowNum, int32_t animTileNum) {
    constexpr float glowFrom = 10;
    constexpr float glowTo = -5;
    AnimatedRow& row = TakeRow(animRowNum);
    float distance = m_distanceCycle;
    if (distance < glowTo) return;
    AnimatedTile& entry = row[animTileNum];
    // Beyond 10 rows the glow is zeroed once; returning here spares later calls the lookup of the
    // part and its material.
    if (distance > glowFrom && entry.GetRecordCount() != 0) return;
    // The renderer's own copy of its material, so the other nets keep theirs.
    auto net = BoardTile(animRowNum, animTileNum).AdditionTransform()->Find("nani/part1/qiumen002");
    auto material = net->GetComponent<engine::Renderer>()->material();
    if (distance > glowFrom) {
        material->SetFloat("_InnerColorPower", 0);
        entry.RecordCount();
        return;
    }
    // Gives 0 at 10 rows, 1 when the distance is 0 and 1.5 at -5, after which the early return
    // leaves the last value in place.
    material->SetFloat("_InnerColorPower", 1 - distance / glowFrom);
}

void TileAnimator::RotateQiaoBan(int32_t animRowNum, int32_t animTileNum, bool leftalive) {
    constexpr float flatPlank = 0.17f;
    constexpr float hiddenBehind = -10;
    constexpr float pi = std::numbers::pi_v<float>;
    AnimatedRow& row = TakeRow(animRowNum);
    float distance = m_distanceCycle;
    AnimatedTile& entry = row[animTileNum];
    Tile& tile = BoardTile(animRowNum, animTileNum);
    engine::Transform& board = *tile.AdditionTransform();
    if (entry.GetRecordCount() == 0) {
        ShowAddition(tile, true);
        board.SetLocalPosition(engine::Vector3());
        board.SetRotation(engine::Quaternion::Euler(0, 180, 0));
        tile.AltAnimTransform->SetLocalScale(engine::Vector3(1, 1, flatPlank));
        entry.RecordCount();
    }
    // From the middle of the row.
    float middle = distance + 0.5f;
    if (middle > -5.5f && middle < 8) {
        if (middle <= 6) {
            // The plank unfolds from flat at 6 to full scale at 4: at 5, grown is 0.5 and the
            // scale 0.585. Nearer than 4 the value would pass 1, so it is capped.
            float grown = std::min(1 - 0.5f * (middle - 4), 1.0f);
            tile.AltAnimTransform->SetLocalScale(engine::Vector3(1, 1, flatPlank + (1 - flatPlank) * grown));
        }
        // Level at 8, tipped fully at 4, level at 0, tipped the other way at
        // -1.5 (a quarter swing of 1.5 rows where the others take 4) and level
        // again at -5.5.
        float phase;
        // The three pieces meet without a jump. The sine below takes twice the phase, so middle 4
        // gives a phase of pi/4 and a tilt of 45. At -1.5 this formula and the last one both lead
        // to -45, and at -5.5 the phase is pi/2 and the tilt 0.
        if (middle > -1.5f && middle < 0)
            phase = middle / 6 * pi;
        else if (middle >= 0)
            phase = middle * 0.0625f * pi;
        else
            phase = (middle + 1.5f + 12) * 0.0625f * pi;
        float tilt = 45 * std::sin(2 * phase);
        // Both variants turn around the resting angle of 180: a tilt of 45 puts the board at 225
        // or, mirrored, at 135.
        board.SetRotation(engine::Quaternion::Euler(0, leftalive ? 180 + tilt : 180 - tilt, 0));
    }
    // Middle -10 is a distance of -10.5. Moving the count to 2 keeps the hiding from repeating.
    if (middle < hiddenBehind && entry.GetRecordCount() == 1) {
        ShowAddition(tile, false);
        entry.RecordCount();
    }
}

}  // namespace game
