/*
 * Sorts the template's parts into rings and balls, then shows, hides and turns them. Initialize
 * has to come first: it fills the two lists that the other methods work on, and TakeBall and
 * UpdateHolder do nothing useful before it. A later Initialize keeps the lists and just refreshes
 * the balls shown and the ring rotations.
 */
#include "ball/BallHolder.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "framework/Debuger.h"
#include "scene_helpers/TransformUtilsFind.h"
#include "state/GameManagerShared.h"

ENGINE_COMPONENT(game::BallHolder, "BallHolder") {}

namespace game {

namespace {
constexpr int PartsPerRing = BallHolder::ballsPerRing + 1;
}

void BallHolder::Initialize(int ballsToShow) {
    if (!isInitialized) {
        rings.clear();
        balls.clear();
        const auto parts = TransformUtils::FindAll("part", transform(), false);
        if (parts) {
            for (size_t i = 0; i < parts->size(); ++i) {
                // Index 0 is a ring, 1 to 6 are its balls, and index 7 starts the next ring.
                if (i % PartsPerRing == 0)
                    rings.push_back((*parts)[i]);
                else
                    balls.push_back((*parts)[i]);
            }
        }
        isInitialized = true;
    }
    ShowBalls(ballsToShow);
    ballsShown = ballsToShow;
    for (const auto& ring : rings)
        if (ring) ring->SetLocalRotation(engine::Quaternion::identity());
}

void BallHolder::ShowBalls(int totalToShow) {
    for (int i = 0; i < static_cast<int>(balls.size()); ++i) {
        if (i < totalToShow)
            TransformUtils::Show(balls[i]);
        else
            TransformUtils::Hide(balls[i]);
    }
}

void BallHolder::TakeBall() {
    if (!isInitialized) {
        Debuger::LogError(
            "BLHD: ERROR: Attempt to TakeBall() from BallHolder BEFORE Initialize() was called");
        return;
    }
    if (balls.empty()) return;
    // The search starts from the first ball, so with none shown it is the
    // one hidden (again).
    const int count = std::min({ballsPerRing, ballsShown, static_cast<int>(balls.size())});
    engine::Ref<engine::Transform> lowest = balls[0];
    for (int i = 1; i < count; ++i)
        if (balls[i] && (!lowest || balls[i]->position().y < lowest->position().y)) lowest = balls[i];
    if (lowest) TransformUtils::Hide(lowest);
}

void BallHolder::UpdateHolder() {
    if (!isInitialized) return;
    const float dt = shared::GameManager::getSmoothDeltaTime();
    // The factor i + 1 makes each ring faster than the one before: 30 degrees per second, then 60,
    // then 90.
    for (size_t i = 0; i < rings.size(); ++i)
        if (rings[i]) rings[i]->Rotate(engine::Vector3::up(), RingTurn * static_cast<float>(i + 1) * dt);
}

}  // namespace game
