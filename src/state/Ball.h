#pragma once
// The shared half of the rolling ball: what the tiles, obstacles, helpers and
// items below the ball read and write of it. Where the ball is lives in
// class-wide fields (there is one ball), written only by the ball's
// SetPositionTo and ResetStoredPosition; the rest belongs to the run's ball,
// reached as shared::GameManager::theBall. The ball itself, with its frame,
// steering and set-up, is game::Ball (ball/Ball.h), which derives from this
// class.
//
// Coordinates: one tile is one unit square. x runs across the five columns
// (column c covers [c, c + 1), the track's centre is 2.5), y runs forward one
// unit per row, and z is the height with negative values up: the ball rolls
// on the ground at -0.5 and on the raised second floor at -6.5.

#include <cstdint>

#include "engine/AudioSource.h"
#include "engine/Behaviour.h"
#include "engine/Vector.h"
#include "numeric/IntPair.h"
#include "state/BallBase.h"

namespace game::shared {

class Ball : public engine::Behaviour {
public:
    // What the ball is doing; the state machine gives each its frame.
    enum class State : int32_t {
        Waiting = 0,
        Rolling = 1,
        Jumping = 2,
        Landing = 3,
        Stopped = 4,
        Falling = 5,
        Flying = 6,
        Crushed = 7,
        Sliding = 8,
        Exploding = 9,
        Exploded = 10,
        Ending = 11,
        EndingJumping = 12,
        Ended = 13,
        BrideUp = 14,
        BrideRolling = 15,
        BrideDown = 16,
        TeleportingStart = 17,
        Teleportinging = 18,
        TeleportingEnd = 19,
        ShangPoLeft = 20,
        ShangPoLefting = 21,
        ShangPoLeftEnd = 22,
        ShangPoRight = 23,
        ShangPoRighting = 24,
        ShangPoRightEnd = 25,
        BackJump = 26,
        ShootBall = 27,
        ClownShoot = 28,
        StartFlyBall = 29,
        FlyBalling = 30,
        EndFlyBall = 31,
        SecondFloorRolling = 32,
        SecondFloorJumping = 33,
        SecondFloorFallDown = 34,
        SecondFloorWaiting = 35,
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
        Jump_Rolling = 46,
        MoveRightWall = 47,
        MoveLeftWall = 48,
        MoveRightWallS = 49,
        MoveLeftWallS = 50,
        MoveWallEnd = 51,
    };
    // The kind of the jump under way.
    enum class JumpState : int32_t {
        Normal = 0,
        SmartJump,
        TripleJump,
        SuperJump,
        SuperJumperFictitious,
        ShootBasketball,
        BackJump,
        Jump10Tile,
        Clown6Tile,
        FLY,
    };
    enum class HorizMoveDir : int32_t { MoveLeft = 0, MoveRight, Straight };
    enum class HideState : int32_t { Null = 0, HideStart, HideEnd };
    // The ball's shape, against which the shape gates test it.
    enum class RoleState : int32_t { Null = 0, Square, Triangle, Pentagon };
    // The ball's colour, against which the coloured blocks test it (the
    // colourless value is Null: NULL is the language's own name).
    enum class ColorState : int32_t { Null = 0, Red, Blue, Yellow };
    enum class JumperAnimtorState : int32_t { Null = 0, DOWN, DOWNEND, UP, UPEND };
    enum class ZoomAndOutState : int32_t { Null = 0, Zoom, Out, End };

    // The ball's world position.
    static inline engine::Vector3 Position;
    // The cell under the ball: floor of x in x, floor of y in y, the row held
    // at the board's final row once that is known.
    static inline MathUtils::IntPair TilePosition;
    // The cell of the mirrored clone ball: column floor(5 - x) while the
    // clone mode is on, else floor(x); row floor(y), never held.
    static inline MathUtils::IntPair CloneTilePosition;
    // How far into its row the ball is: y modulo 1.
    static inline float RowPercent = 0;
    // The forward position y; the final row once the ball is past it.
    static inline float Distance = 0;
    // Forward speed in rows per second, set by the run every frame.
    static inline float Velocity = 0;
    // The follow camera stops following the ball while set.
    static inline bool IsNotTrackable = false;
    static bool IsTrackable() { return !IsNotTrackable; }
    // The hidden-track mode, switched by trigger tiles.
    static inline bool IsLv4OHiddenMode = false;
    // The break-through window: while breakEnable is set, destroyable
    // obstacles do not kill; it ends at row breakNum (-1 before it is fixed).
    static inline bool breakEnable = false;
    static inline int breakNum = -1;
    // Position in the successive-jump chain.
    static inline int successiveJumpIndex = 0;
    // The row at which the present speed coefficient ends; -1 while none is
    // fixed.
    static inline int coefficientNum = 0;
    // Set by the role-switch trigger tile, cleared when the body switches.
    static inline bool IsChangeBall = false;

    State state = State::Waiting;
    JumpState mJumpState = JumpState::Normal;
    bool inSuperJump = false;
    // The mirrored clone ball rolls beside the ball.
    bool m_IsCloneMode = false;
    ColorState mColorState = ColorState::Null;
    RoleState Rolestate = RoleState::Null;
    HideState m_Hidestate = HideState::Null;
    // The temporary speed multiplier that trigger tiles set (0.5, 1.5, 1.6 or
    // 2); 1 means none.
    float mBallSpeedcoefficient = 1;
    // What trigger tiles hand a special move before they switch state; the
    // set-up gives each its starting value.
    float mChangeBallXPostion = 0;
    float mChangeBallYPostion = 0;
    float mChangeBallZPostion = 0;
    float mTempTime = 0;
    int mBackTileRow = 0;
    bool mIsBackJumping = false;
    int mRevserBallNumber = 0;
    // Flags of the slope trigger tiles; nothing of the ball reads them.
    bool mPauseBall = false;
    bool mShangPoLeftScaleBall = false;
    bool mShangPoRightScaleBall = false;
    // Played when the ball enters and leaves a teleport.
    engine::Ref<engine::AudioSource> TeleportingSound;
    // The role base the ball was set up with; none until a role is set up.
    engine::Ref<BallBase> m_ballBase;
};

}  // namespace game::shared
