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
#include <iterator>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "numeric/EnumTraits.h"
#include "numeric/IntPair.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "state/BallBaseShared.h"

namespace game::shared {
class BallTriggerMoves;
}

// The ball's states in value order, 0 to 51: one list for the enum and its
// names (EnumTraits), which the diagnostic lines print.
// clang-format off
#define GAME_BALL_STATES(X) \
    X(Waiting) X(Rolling) X(Jumping) X(Landing) X(Stopped) X(Falling) X(Flying) X(Crushed) \
    X(Sliding) X(Exploding) X(Exploded) X(Ending) X(EndingJumping) X(Ended) X(BrideUp) \
    X(BrideRolling) X(BrideDown) X(TeleportingStart) X(Teleportinging) X(TeleportingEnd) \
    X(ShangPoLeft) X(ShangPoLefting) X(ShangPoLeftEnd) X(ShangPoRight) X(ShangPoRighting) \
    X(ShangPoRightEnd) X(BackJump) X(ShootBall) X(ClownShoot) X(StartFlyBall) X(FlyBalling) \
    X(EndFlyBall) X(SecondFloorRolling) X(SecondFloorJumping) X(SecondFloorFallDown) X(SecondFloorWaiting) \
    X(ChangeXPos) X(ChangeSecondXPos) X(ChangToLittleManMode) X(SecondJumping) X(MoveRight) \
    X(MoveLeft) X(Jump_01) X(Jump_02) X(Jump_03) X(Jump_04) X(Jump_Rolling) X(MoveRightWall) \
    X(MoveLeftWall) X(MoveRightWallS) X(MoveLeftWallS) X(MoveWallEnd)
// clang-format on

namespace game::shared {

class Ball : public engine::Behaviour {
public:
    // What the ball is doing; the state machine gives each its frame.
#define GAME_BALL_STATE_MEMBER(name) name,
    enum class State : int32_t { GAME_BALL_STATES(GAME_BALL_STATE_MEMBER) };
#undef GAME_BALL_STATE_MEMBER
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
    static bool IsTrackable() {
        return !IsNotTrackable;
    }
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
    // Played when a picked-up key reaches the ball; none on a ball object
    // without one.
    engine::Ref<engine::AudioSource> PickupSound;
    // The role base the ball was set up with; none until a role is set up.
    engine::Ref<BallBase> m_ballBase;
    // The shock wave of the ball object's template, played when the ball
    // smashes an obstacle; none on a ball object without one.
    engine::Ref<engine::ParticleSystem> ShockWave;

    // The ball's jump states: Jumping, the flight, the second-floor and
    // second jumps, and the four jumps of a jump-tile chain.
    bool IsJumping() const {
        return state == State::Jumping || state == State::StartFlyBall || state == State::FlyBalling ||
               state == State::EndFlyBall || state == State::SecondFloorJumping ||
               state == State::SecondJumping || state == State::Jump_01 || state == State::Jump_02 ||
               state == State::Jump_03 || state == State::Jump_04;
    }
    // The moves and effects trigger tiles start on the run's ball
    // (state/BallTriggerMoves.h); the ball sets it once it is set up, and
    // without it those moves do nothing.
    static inline BallTriggerMoves* triggerMoves = nullptr;

    // Plays the shock wave, except on the poorest device quality.
    void ShowShockWave() {
        if (ShockWave && DeviceQualityChecker::QualityIsNotPour()) ShockWave->Play();
    }
};

}  // namespace game::shared

template <>
struct game::EnumTraits<game::shared::Ball::State> {
    static constexpr std::string_view Name = "State";
#define GAME_BALL_STATE_NAME(name) {game::shared::Ball::State::name, #name},
    static constexpr game::EnumMember<game::shared::Ball::State> Members[] = {
        GAME_BALL_STATES(GAME_BALL_STATE_NAME)};
#undef GAME_BALL_STATE_NAME
};
static_assert(std::size(game::EnumTraits<game::shared::Ball::State>::Members) == 52);
static_assert(static_cast<int>(game::shared::Ball::State::SecondFloorRolling) == 32);
static_assert(static_cast<int>(game::shared::Ball::State::MoveWallEnd) == 51);
