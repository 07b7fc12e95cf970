#pragma once
// The shared half of the rolling ball: what the tiles and helpers below the
// ball read and write of it. Position is class-wide; the rest belongs to the
// run's ball, reached as shared::GameManager::theBall. The ball itself is
// game::Ball (ball/Ball.h), which derives from this class.
//
// Only the states, colours and roles that lower code names are listed yet;
// the ball gives the others their names.

#include <cstdint>

#include "engine/AudioSource.h"
#include "engine/Behaviour.h"
#include "engine/Vector.h"
#include "state/BallBase.h"

namespace game::shared {

class Ball : public engine::Behaviour {
public:
    // What the ball is doing; the values are fixed, names follow the ball.
    enum class State : int32_t {
        Rolling = 1,
        Jumping = 2,
        BrideUp = 14,
        BrideDown = 16,
        TeleportingStart = 17,
        Teleportinging = 18,
        TeleportingEnd = 19,
        ShangPoLeft = 20,
        ShangPoLefting = 21,
        ShangPoRight = 23,
        ShangPoRighting = 24,
        BackJump = 26,
        ShootBall = 27,
        StartFlyBall = 29,
        SecondFloorRolling = 32,
        SecondFloorJumping = 33,
        SecondFloorFallDown = 34,
        ChangeXPos = 36,
        ChangeSecondXPos = 37,
        ChangToLittleManMode = 38,
        SecondJumping = 39,
        MoveRight = 40,
        MoveLeft = 41,
        Jump_01 = 42,
        Jump_02 = 43,
        Jump_03 = 44,
        Jump_04 = 45,
        MoveRightWall = 47,
        MoveLeftWall = 48,
        MoveRightWallS = 49,
        MoveLeftWallS = 50,
    };
    // The ball's colour, against which the coloured blocks test it (the
    // colourless value is Null: NULL is the language's own name).
    enum class ColorState : int32_t { Null = 0, Red, Blue, Yellow };
    // The ball's shape, against which the shape gates test it.
    enum class RoleState : int32_t { Null = 0, Square, Triangle, Pentagon };

    // The ball's world position, set every time it moves: x across the
    // track, y along it in rows, z the height (smaller is higher: a rolling
    // ball rests at -0.5 on the ground and at -6.5 on the second floor).
    static inline engine::Vector3 Position;
    // While set, destroyable obstacles do not kill; the ball clears it.
    static inline bool breakEnable = false;

    State state{};
    ColorState mColorState = ColorState::Null;
    RoleState Rolestate = RoleState::Null;
    // Forward position that a move driven by the game takes the ball to.
    float mChangeBallYPostion = 0;
    // Played when the ball enters and leaves a teleport.
    engine::Ref<engine::AudioSource> TeleportingSound;
    // The role base the ball was set up with; none until a role is set up.
    engine::Ref<BallBase> m_ballBase;
};

}  // namespace game::shared
