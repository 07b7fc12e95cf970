#pragma once
// The ring of spare balls that stands at a portal start and shows one ball
// per life left. Its template's nodes named "part..." form groups of seven in
// tree order: a ring, then its six balls.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

class BallHolder : public engine::Behaviour {
public:
    static constexpr int ballsPerRing = 6;
    // Degrees per second that ring i (from 1) turns, times i.
    static constexpr float RingTurn = 30.0f;

    std::vector<engine::Ref<engine::Transform>> rings;
    std::vector<engine::Ref<engine::Transform>> balls;
    int ballsShown = 0;
    bool isInitialized = false;

    // Splits the parts once, shows that many balls and squares the rings.
    void Initialize(int ballsToShow);
    // The first totalToShow balls shown, the rest hidden.
    void ShowBalls(int totalToShow);
    // Hides the lowest of the balls shown (the first found of a tie).
    void TakeBall();
    // Turns the rings by the smoothed frame time.
    void UpdateHolder();
};

}  // namespace game
