#pragma once
// The obstacle animation's statics, the segment offsets, the camera shake
// and the run switches it reads, back at their start values around every
// test, with the game's log gate open and the log recorded.

#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "level/SegmentTracker.h"
#include "obstacles/AnimDispatch.h"
#include "obstacles/TileAnimator.h"
#include "state/CameraControlShared.h"
#include "state/GameManagerShared.h"
#include "tests/support/Hooks.h"
#include "tests/support/LogGate.h"

namespace test {

class AnimatorFixture : public ::testing::Test {
protected:
    test::HookReset hookReset;
    using TileAnimator = game::TileAnimator;
    using AnimType = game::TileAnimator::AnimType;
    using IntTrio = game::MathUtils::IntTrio;
    using Tri = game::MathUtils::Tri;
    using Direction = game::Direction;

    OpenLog log;
    engine::test::TreeBuilder tree;

    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }

    static void ResetAll() {
        TileAnimator::ResetForTests();
        game::AnimDispatch::UseTableForTests(nullptr);
        game::SegmentTracker::Reset();
        game::shared::GameManager::SetWorldNum(1);
        game::shared::GameManager::restoreAnimInSitu = false;
        game::shared::GameManager::theBall = {};
        game::shared::CameraControl::isShaking = false;
        game::shared::CameraControl::shakePercent = 0;
        game::shared::CameraControl::shakePercentStarting = 0;
        game::shared::CameraControl::shakeTimer = 0;
        game::shared::CameraControl::shakeTimerStarting = 0;
    }

    // Segments 0.. laid end to end with the given offsets along the track.
    static void SetSegmentOffsets(std::initializer_list<float> offsets) {
        int number = 0;
        for (float offset : offsets)
            game::SegmentTracker::AddSegment(number++, game::SegmentType::Start, 0, 0, 10, offset, 1, false);
    }

    static TileAnimator::AnimatedRow& RowAt(int animRowNum) { return TileAnimator::Row(animRowNum); }
};

}  // namespace test
