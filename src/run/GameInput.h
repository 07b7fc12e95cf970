#pragma once
// The touch steering: turns the finger's drag into the ball's sideways target
// and hands the run its presses. Its state is class-wide. The mirrored
// steering switch is its shared half, shared::GameInput (state/GameInput.h).
//
// So far only the listening switch and the set-up's part of it are here; the
// reading of touches, the drag anchor, the sensitivity and the hold rule join
// this class with the touch steering.

#include "state/GameInput.h"

namespace game {

class GameInput : public shared::GameInput {
public:
    // Touches are read at all.
    static inline bool m_isListen = true;
    static inline InputState inputState = InputState::None;

    // A level's or a checkpoint run's set-up; the run then closes the input
    // until the pre-run opens it.
    static void Initialize() {
        m_isListen = true;
        inputState = InputState::None;
    }
};

}  // namespace game
