#pragma once
// The snowman mode of world themes 52 and 53: a trigger tile swaps the ball's
// body for a snowman that absorbs one deadly hit. So far the mode the run's
// death handling asks and the calls of the ball's frame and jumps are here;
// loading the snowman, its change animation and its frame join this class
// with the shape and snowman modes. Until then the mode never turns on.

#include "state/Ball.h"

namespace game {

class SnowMode {
public:
    enum class ChangeMode { DefultMode = 0, SnowManMode = 1 };

    // The mode now.
    ChangeMode m_ChangeMode = ChangeMode::DefultMode;

    // One frame of the mode with the ball's state.
    void Update(shared::Ball::State /*state*/) {}
    // A jump of that kind starts.
    void jump(shared::Ball::JumpState /*jumpState*/) {}
    // A deadly hit knocks the snowman off: the ball rolls on in its own body.
    void HitBall() { m_ChangeMode = ChangeMode::DefultMode; }
};

}  // namespace game
