#pragma once
// The shared half of the touch steering: the mirrored-steering switch, which
// the ball's set-up, the mirrored-steering trigger tiles and the in-place
// revive's replay write below the run. The steering itself is
// game::GameInput (run/GameInput.h), which derives from this class.

#include <cstdint>
#include <functional>
#include <string_view>

#include "numeric/EnumTraits.h"

namespace game::shared {

class GameInput {
public:
    // The state of the steering touch.
    enum class InputState : int32_t { None = 0, FirstPress, Holding, Depressing, Depressed };

    // Mirrored steering: the finger's x is read from the screen's other side.
    static inline bool m_IsReverse = false;

    // A forced sideways move of the ball is under way: the tiles that move
    // the ball on their own (pipes, transfers) set it at the move's start and
    // clear it at its end; meanwhile no touch is read.
    static inline bool mInitiativeChangeX = false;

    // Set all at once by InstallRun() (run/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // Re-anchors the drag so that the finger's present place maps to the
        // ball's present x (the ball's side and wall moves ask it). The steering
        // sets it once it is installed; without steering there is no drag to
        // re-anchor.
        std::function<void()> MoveWithoutMouseHandler;
        // Switches the steering over to (true) or back from (false) a pipe or
        // little-man move across the track. The steering sets it once it is
        // installed; without steering there is nothing to switch.
        std::function<void(bool isChange)> ChangeMouseXPosHandler;
    };
    static inline Answers answers;
    static void ChangeMouseXPos(bool isChange) {
        if (answers.ChangeMouseXPosHandler) answers.ChangeMouseXPosHandler(isChange);
    }
    static void MoveWithoutMouse() {
        if (answers.MoveWithoutMouseHandler) answers.MoveWithoutMouseHandler();
    }
};

}  // namespace game::shared

template <>
struct game::EnumTraits<game::shared::GameInput::InputState> {
    static constexpr std::string_view Name = "InputState";
    using S = game::shared::GameInput::InputState;
    static constexpr game::EnumMember<S> Members[] = {{S::None, "None"},
                                                      {S::FirstPress, "FirstPress"},
                                                      {S::Holding, "Holding"},
                                                      {S::Depressing, "Depressing"},
                                                      {S::Depressed, "Depressed"}};
};
