#pragma once
// The rolling ball: the component of the one pooled ball object that moves
// during a run. The run takes it from the general pool and sets it up
// (Initialize); from then on the run calls UpdateBall once per frame,
// SetVelocity once per frame after all movement, and
// SetTargetHorizontalWorldXPos whenever the steering gives a target. What
// lower libraries read and write of it (where it is, its state, colour, role
// and the fields trigger tiles set) is its shared half, shared::Ball
// (state/BallShared.h), so Ball::Position names it here.
//
// The frame (BallMovement.cpp) integrates the motion per second over the
// run's smoothed frame time: forward at Velocity times the speed coefficient,
// sideways towards a target x at a speed fixed when the target is given.
// SetPositionTo (Ball.cpp) is the one writer of the position statics.
//
// The state machine (BallStates.cpp, BallMoveStates.cpp) shapes each
// frame's move by the state; jumps and landing are BallJump.cpp, the floor
// test and edge forgiveness BallFloor.cpp, death, the fall, the explosion
// and the world's ending BallDeath.cpp. Jumps and special moves are measured
// in rows travelled, never in time, so they cover the same stretch of track
// at any speed.

#include <optional>
#include <vector>

#include "ball/BallBase.h"
#include "ball/BallMoves.h"
#include "ball/SnowMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "numeric/Range.h"
#include "scene_helpers/Elastic.h"
#include "scene_helpers/FrameAnim.h"
#include "state/BallManagerShared.h"
#include "state/BallShared.h"
#include "state/TileShared.h"

namespace game {

// The obstacle kinds of the tiles (tiles/TileTypes.h).
enum class DangerType : int32_t;

class AnimationCurveForBall;

class Ball : public shared::Ball {
public:
    using BallManagerType = shared::BallManager::BallType;

    Ball();
    ~Ball() override;
    // ---- constants that the behaviour uses ----
    static constexpr float GroundHeight = -0.5f;
    static constexpr float SecondHeight = -6.5f;
    static constexpr float SlideSpeed = 4.0f;
    static constexpr float SlideMargin = 0.2f;
    static constexpr float GravityForce = 9.8f;
    static constexpr float ExplodeSpeed = 12.5f;
    static constexpr float ExplodeGravityForce = 25.0f;
    static constexpr float ExplodeTime = 5.0f;
    static constexpr float heatTime = 5.0f;
    static constexpr int ContinuousJumpDistance = 3;
    static constexpr int ContinuousJump04Distance = 4;
    // Rows the break-through window lasts.
    static constexpr int BreakThroughRows = 11;
    // Sideways stop margin on an incline, and the drift towards the
    // incline's side while no finger is held.
    static constexpr float InclineSlideMargin = 2.0f;
    static constexpr float InclineDrift = 1.5f;

    // ---- position and motion (class-wide; Ball.cpp) ----
    // Position zero, cell (0, 0), RowPercent, Distance and Velocity 0: before
    // a run's and a checkpoint revive's set-up.
    static void ResetStoredPosition();
    static int RowNum() { return TilePosition.y; }
    static int TileNum() { return TilePosition.x; }
    static float startingHeight() { return GroundHeight; }
    static engine::Vector3 MoveVector() { return ballMoveVector; }
    // Motion per second: x sideways, y forward, z vertical.
    static inline engine::Vector3 ballMoveVector;

    // The one writer of the position statics; also places the ball object.
    void SetPositionTo(engine::Vector3 newPosition);
    void SetVelocity(float velocity) { Velocity = velocity; }
    // Forward motion per second = Velocity.
    void UpdateVelocity() { ballMoveVector.y = Velocity; }
    // One step of the forward speed spring, copied into the forward motion.
    void UpdateBallSpeed();
    // From Waiting to Rolling, or SecondFloorWaiting to SecondFloorRolling,
    // showing the body at the device's detail level; in any other state it
    // does nothing.
    void StartRolling();
    // The position that drives the obstacle animation: newBallPos, or after
    // a death the coasting position.
    void AnimateWorldMethon(engine::Vector3 newBallPos);

    // ---- the frame (BallMovement.cpp) ----
    void UpdateBall();
    // The speed coefficient applied to a frame's displacement: all three
    // components scaled while it differs from 1, and its end row fixed on
    // its first frame.
    engine::Vector3 ChangeBallSpeed(engine::Vector3 normalSpeed);
    // One frame of the state machine for every state but the two waiting
    // ones: the new position from the displacement, then the tail that
    // places the ball and hands the position on.
    void UpdateBallState(engine::Vector3 newBallPos, engine::Vector3 ballVelocity);

    // ---- special moves (BallStates.cpp) ----
    // A side move two columns over: from the ball's x to the centre of the
    // column two to the side, arriving in the middle of the next row.
    void SetMoveMessage(bool right);
    // A wall ride's start: x from the ball's to x + 3.5 (right) or x - 2.5,
    // z from the ball's to y.
    void SetMoveMessageByLR(float x, float y, bool isRight);
    // The long wall ride: onto the wall at x 4.5 (right) or 0.5, z -2.5.
    void SetMoveMessageByLRWall(bool isRight);

    // ---- jumps and landing (BallJump.cpp) ----
    // Starts a jump from the tile (none: from where the ball is); forceJump
    // jumps from a tile already jumped from. smartJump has no effect.
    void Jump(engine::Ref<shared::Tile> tile, bool forceJump, bool smartJump);
    // The arc's height at the ball's y as a z offset (negative up); past the
    // arc's end the jump ends and 0 is returned.
    float CalculateJumpHeight(engine::Vector3 currentVelocity);
    // The arc's height, positive: H - 4H b^2 / L^2.
    float GetJumpParabola() const;
    float GetJumpProgress() const;
    void EndJump();
    // Lands on a solid tile: rolling on the ground at the ball's x and y.
    void Land(engine::Ref<shared::Tile> landedTile);
    void TryPickupScore(engine::Ref<shared::Tile> pickupTile);
    // True if the tile is already activated; otherwise activates it.
    bool AlreadyActivated(engine::Ref<shared::Tile> tile);
    bool NotAlreadyActivated(engine::Ref<shared::Tile> tile) { return !AlreadyActivated(tile); }
    // The arc's height of a jump kind.
    static float JumpHeightOf(JumpState kind);

    // ---- the floor (BallFloor.cpp) ----
    // The floor test with the tile under the ball (none over a hole): true
    // when the ball must fall.
    bool CanFall(engine::Ref<shared::Tile> tile);
    // Edge forgiveness: a ball near the edge of a hole, leaning towards a
    // solid neighbour, is held up by it.
    bool TryPreventFall();
    void RollOnTile(engine::Ref<shared::Tile> tile);
    void FragmentTiles(engine::Ref<shared::Tile> fragileTile);
    void MoveTiles(engine::Ref<shared::Tile> moveTile);
    // Writes the second-floor truth value to the log and returns it.
    bool TryHandleSecondFloor();

    // ---- death and the world's ending (BallDeath.cpp) ----
    // The explosion; ignored once the ball is destroyed.
    void Destroy(DangerType killingDangerType);
    // The fall off the track.
    void Fall();
    void OnDeath();
    // One frame of the death while Falling or Exploding.
    void UpdateDeath();
    // The obstacles go on around a virtual ball coasting at the speed of the
    // moment of death.
    void StartFakingWorldAnimations();
    // The run-out over the world's last worldEndLength rows.
    void StartWorldEnd(int worldEndLength);
    engine::Vector3 UpdateEnding(engine::Vector3 ballVelocity, engine::Vector3 newBallPos);
    void ApplyHeat(float newHeatPercent);
    void DisplayHeat() {}
    float GetVelocityPercent(float velocityTimeTotal, bool& timerExpired);
    static void RePitchGameMusic(float rePitchPercent);

    // One piece of the exploding body (made with the ball and inner
    // materials).
    using Fragment = BallBase::Fragment;
    std::vector<Fragment> fragmentParts;

    // ---- steering (BallMovement.cpp) ----
    // Sets the sideways target: towards it at |target - x| x slideSpeed
    // units per second, fixed until the next target; a target at the ball's
    // x stops the sideways motion.
    void SetTargetHorizontalWorldXPos(float worldPosXTarget);
    void SetMovingRight();
    void SetMovingLeft();
    void StopMovingLeftRight();
    void CalculateDestinationDistanceFactor();
    void setSlideSpeed(float s);

    // ---- set-up (BallSetup.cpp) ----
    // Prepares the ball for a run at (startingPosX, startingPosY) on the
    // ground (startingPosZ 0, Waiting) or at that height (the second floor,
    // SecondFloorWaiting), with every flag and move field at its start.
    void Initialize(float startingPosX, float startingPosY, float startingPosZ);

    // ---- the role and its body (BallBody.cpp) ----
    // Initialize again at the last start on the ground with the chosen role;
    // hidden again for a portal start.
    void ChangeBall();
    // The detail level from the device quality again, shown.
    void ResetByQuality();
    // The nine roles a role-switch tile picks from in worlds 75 and 76, made
    // in advance with their bodies hidden (in those worlds the set made for an
    // earlier run is dropped first); a set already made is kept.
    void CreateAllRandomBall();
    void ClearRandomBallArray();
    // Switches the body to prepared role number type (0 to 8); a number
    // outside the set, or no set, is logged and changes nothing.
    void ChangeBallForGame(int type);
    // The mirrored clone ball rolls beside the ball, or stops.
    void ShowCloneBall();
    void DestroyCloneBall();
    // The roles made in advance, in the order of PreparedRoleTypes, and their
    // body sequences.
    std::vector<engine::Ref<BallBase>> m_ballBaseArray;
    std::vector<FrameAnim::Sequence> m_ballGeoArray;
    static const std::vector<BallManagerType>& PreparedRoleTypes();

    // ---- display modes and squash animations (BallDisplayModes.cpp) ----
    HideState Hidestate() const { return m_Hidestate; }
    void SetHidestate(HideState hideState) { m_Hidestate = hideState; }
    void SetHideInfo();
    // One frame of shrinking (HideStart) or growing back (HideEnd).
    void StartBallHide();
    void EndBallHide();
    void SetRoleStateInfo();
    // Setting a colour records the ball's y as the colour's start.
    void SetColorState(ColorState colorState);
    // Ends the colour state ColorStateFinshY rows after it began.
    void CheckColor();
    void ResetColorState() { mColorState = ColorState::Null; }
    // One frame of the successive-jump squash and of the wall squash.
    void JumerAnimtorUpdate();
    void ZoAnimtorUpdate();
    // The frame's hide-mode and shape-mode steps.
    void UpdateDisplayModes();
    // The first materials of the ball's nodes drawn with the role shaders,
    // made translucent with an animated alpha; gathered once.
    const std::vector<engine::Asset<engine::Material>>& GetBallMat();
    // The rows the hide and shape modes and the colour state last.
    static constexpr float HideRows = 15;
    static constexpr float RoleStateRows = 15;
    float AinmTime = 0;
    float startHidePosY = 0, TempHidePosY = 0;
    float startRoleStatePosY = 0;
    float CurrColorStateY = 0;
    float ColorStateFinshY = 30;
    JumperAnimtorState jumper_state = JumperAnimtorState::Null;
    ZoomAndOutState zo_state = ZoomAndOutState::Null;
    engine::Vector3 v_down{1.2f, 1, 0.5f}, v_up{0.8f, 1, 1.2f}, v_zoom{1.2f, 0.5f, 1}, v_out{0.8f, 1.2f, 1};
    std::vector<engine::Asset<engine::Material>> _Ballmaterial;

    // ---- the gift figure of world themes 52 and 53 (BallGift.cpp) ----
    void initGift();
    // Sends the figure in (true) or away (false).
    void ShowGift(bool isShow);
    // One frame of the figure, with the ball's position after this frame's
    // move.
    void updateGift(engine::Vector3 ballVelocity);
    engine::Ref<engine::GameObject> m_08Gift;
    engine::Ref<engine::Animation> m_GiftAnimation;
    engine::Vector3 m_GiftPos, mGiftX, m_GiftVector3, m_GiftAngelVector3;
    int mGiftTileNum = -1;
    bool mIsGiftRever = false, mIsGetOutGift = false, mCanShowGift = false;
    float mGiftTemp = 0;

    // ---- body and effects (BallEffects.cpp) ----
    // Hides the body at every detail level, only for a DefaultBall role.
    void Hide();
    // The shield quad of the bought shield, activated and shown, or
    // deactivated and hidden.
    void ShowShield();
    void HideShield();
    // The invincibility glow of the first press after a revive and of the
    // revive cushion.
    void ShowInvincibleEffect(bool isShow);
    // The break-through aura and the shock wave, except on the poorest
    // device quality.
    void ShowCollapsingForce();
    void HideCollapsingForce();
    // The revive effect, its particles at "effect/path_01" played.
    void ShowReviveEffect(bool isShow);
    // The run items' looks (BallItemEffects.cpp): the levitate's effect and
    // its ending effect, the reversed-steering effect, and the strength of
    // the invincibility glow at a time of its breathing.
    void ShowFloating();
    void HideFloating();
    void ShowFloatingEnd();
    void HideFloatingEnd();
    void ShowXunYunEffects(bool isShow);
    void ShowInvincibleBreathe(float time);
    engine::Ref<engine::GameObject> FloatingGroup, FloatingEndGroup, XunYunGroup;
    // Played on a shield hit, a levitate's trigger and a levitate's use.
    engine::Ref<engine::AudioSource> ShieldSound, FloatingTriggerSound, FloatingUseingSound;
    // Played by the speed trigger tiles.
    engine::Ref<engine::AudioSource> AccelerateSound, DecelerationSound;
    // Shows or hides an effect group; a group the template lacks is skipped.
    static void ShowGroup(const engine::Ref<engine::GameObject>& group, bool show);
    // Spins an effect's root about the up axis.
    static void Spin(const engine::Ref<engine::Transform>& root, float degrees);
    // Plays one of the ball's sounds while sound is on and the run allows.
    static void PlaySound(const engine::Ref<engine::AudioSource>& sound);

    // The body nodes: set by the role when it is set up, to its own body.
    // GeoGroup (below) is the node that every scale effect acts on.
    engine::Ref<engine::Transform> GeoQuad, GeoLowPoly, GeoHighPoly, QuadGroup;
    // The parent of the role's body object.
    engine::Ref<engine::Transform> DisplayGroup;

    // Nodes of the ball's template.
    engine::Ref<engine::Transform> OffsetGroup;
    engine::Ref<engine::GameObject> ReviveGroup;
    engine::Ref<engine::Transform> ShieldQuad;
    engine::Ref<engine::GameObject> InvincibleGroup;
    // The glow's breathing curve and material, found on first use.
    engine::Ref<AnimationCurveForBall> m_curveInvincible;
    engine::Asset<engine::Material> m_matInvincible;
    // The body group (scaled by teleports), the effect groups of jumps and
    // flight with the roots their records spin, the power-up and
    // break-through records and the explosion's fragments record.
    engine::Ref<engine::Transform> GeoGroup;
    engine::Ref<engine::GameObject> SuperJumpPowerupGroup, ShootBallJumpPowerupGroup, SuccessiveJumpGroup,
        BallFlyGroup, PowerupGroup, BreakThroughGroup, FragmentsGroup;
    engine::Ref<engine::Transform> ballPowerupSuperJump, ballPowerupShootBallJump, ballSuccessiveJump,
        BallFlyRoot;
    engine::Ref<engine::AudioSource> ExplodeSound, SuperJumpSound, SuccessiveJumperSound;
    // The pickups' sounds: a crown and a crown slot's box (a gem's is the
    // shared half's PickupSound).
    engine::Ref<engine::AudioSource> CrownSound, BoxSound;
    // The shape and snowman modes of the ball.
    RoleChangeMode m_RoleChangeMode;
    SnowMode m_SnowMode;
    // The role as the role base; none until a role is set up.
    engine::Ref<BallBase> Role() const { return m_ballBase.As<BallBase>(); }

    // ---- properties ----
    bool IsRolling() const { return state == State::Rolling; }
    bool IsJumping() const;
    bool IsNotJumping() const { return !IsJumping(); }
    bool IsLanding() const { return state == State::Landing; }
    bool IsNotLanding() const { return !IsLanding(); }
    bool IsFalling() const { return state == State::Falling; }
    // In a side move or on its way onto or along a wall (not back off it).
    bool IsSideMoving() const;
    bool isMoving() const {
        return state == State::Rolling || state == State::Jumping || state == State::Landing;
    }
    bool IsNotRotating = false;
    bool IsRotating() const { return !IsNotRotating; }
    bool IsDead = false;
    bool IsAlive() const { return !IsDead; }
    bool IsDestroyed = false;
    bool IsNotDestroyed() const { return !IsDestroyed; }
    bool IsImmortal = false;
    bool IsNotImmortal() const { return !IsImmortal; }
    bool IsVelocityMaxed = false;
    bool IsVelocityNotMaxed() const { return !IsVelocityMaxed; }

    // ---- instance state ----
    engine::Ref<shared::Tile> currentTile;
    bool isEnding = false;
    // The effect records are built (once per ball object).
    bool isInitialized = false;

    // Steering.
    float slideSpeed = SlideSpeed;
    float slideMargin = SlideMargin;
    HorizMoveDir currentHorizMove = HorizMoveDir::Straight;
    float currentTargetXPos = 0;
    engine::Vector2 currentPosX;
    engine::Vector2 destinationPosX;
    float mInclineOffset = 2;

    // Forward speed smoothing.
    Elastic::Single ballSpeed{12, 0, 0, 0.01f};

    // Jumps.
    float jumpStartPos = 0, jumpMidPos = 0, jumpEndPos = 0;
    bool inSuccessiveJump = false;
    Elastic::Single ballWingAngle{12, 0, 0, 0.01f};

    // Special moves.
    engine::Vector3 m_tempBallPos;
    float mBackTileNumber = 0;
    float startPosX = 0, startPosY = 0, startPosZ = 0, endPosX = 0, endPosZ = 0;
    float EndPosYWall = 12;
    float MoveWallPosY = 2;
    bool isFlyRever = false;
    engine::Vector3 fly_ball_pos{0, 0, -2};
    engine::Vector3 second_floor_pos{0, 0, -6.5f};
    engine::Vector3 shunyi_up{0.1f, 0.1f, 0.1f};
    float mSecondJumpProcess = 0;
    engine::Vector3 mSecondJumpVector3;
    bool mIsNeedStopBall = false;

    // Continuous jump.
    float ContinuousJumpHeight = 1.5f;
    float mJump_1 = 1.5f, mJump_2 = 1.5f, mJump_3 = 1.5f, mJump_4 = 3;
    float mJump01Process = 0, mJump02Process = 0, mJump03Process = 0, mJump04Process = 0;
    float mJumpRollProcess = 0;
    float StartPosY = 0, CurrY = 0, RiseDis = 0, FallDis = 0, FallY = 0, LastCamY = 0;
    engine::Vector3 mLastPos;

    // The world's ending.
    float worldEndDistance = 0, worldDistanceLeft = 0;
    MathUtils::Range worldEndX{0, 2.5f};
    // How far below the ground the ball dips (shaken tiles) and the shake
    // of a fragile tile; the floor test clears both.
    float dipOffset = 0, shakeOffset = 0;
    float velocityTimer = 0;

    // Death.
    float explodeTimer = 0;
    bool heated = false;
    float heatTimer = 0, heatPercent = 0;
    // The ball's z after the previous frame, while the game is over.
    float fallDepth = 0;
    bool animateWithFakeBallPos = false;
    engine::Vector3 fakeBallPos;
    float fakeBallSpeed = 0;

    // Body and detail level: the quad without usingGeo (0), the high poly
    // with usingGeoHigh (2), the low poly otherwise (1). ballGeo is the
    // sequence over the role's three body nodes; none until a role gives
    // them.
    bool usingGeo = false, usingGeoHigh = false, usingFragments = false;
    int ballGeoNumber = 0;
    std::optional<FrameAnim::Sequence> ballGeo;

    // The squash animations of the body.
    bool isJumperAnimtorStart = false, isWallAnimtorStart = false;
    float m_startingPosx = 0, m_startingPosY = 0;

private:
    // The ball's answer to the trigger tiles, handed to its shared half.
    BallMoves m_triggerMoves;
    // The last set-up was hidden for a portal start (Hide), which a role
    // change keeps.
    bool m_hiddenForPortal = false;
    // The colour whose start row CurrColorStateY holds.
    ColorState m_colorStateRecorded = ColorState::Null;

    // The per-state steps of the state machine; each changes n, the move's
    // new position, and answers false when the frame must end without
    // placing the ball (Stopped).
    bool ApplyState(engine::Vector3 p0, engine::Vector3 d, engine::Vector3& n);
    void StepBridge(engine::Vector3& n);
    void StepTeleport(engine::Vector3& n);
    void StepBackJump(engine::Vector3 p0, engine::Vector3 d, engine::Vector3& n);
    void StepShootBall(engine::Vector3 p0, engine::Vector3 d, engine::Vector3& n);
    void StepFlight(engine::Vector3 d, engine::Vector3& n);
    void StepSecondFloor(engine::Vector3 d, engine::Vector3& n);
    void StepPassage(engine::Vector3 d, engine::Vector3& n);
    void StepSideMove(engine::Vector3& n);
    void StepContinuousJump(engine::Vector3& n);
    // The frame's end: log, place, the role's frame, the snowman, the
    // obstacle clock.
    void FinishStep(engine::Vector3 n, engine::Vector3 d);
    // The main camera's local pose, for the moves that set it.
    static engine::Ref<engine::Transform> MainCamera();
    void ApplyContinuousJumpCamera();
    // The role's body node that the little-man passage shrinks.
    engine::Ref<engine::Transform> RoleBody() const;

    // The break-through window's frame.
    void UpdateBreakThrough();
    // The detail level from the device quality.
    void ChooseDetailLevel();
    // The role's three detail levels as one sequence: quad, low, high poly.
    FrameAnim::Sequence BodyLevels() const;
    // The role's DestroyLocal, and the role object with it.
    static void DropRole(const engine::Ref<BallBase>& role);
    // The set-up steps that a role switch repeats: the effect groups, the
    // jump and speed fields, the clone and the colour.
    void ResetEffectGroups(bool withQuads);
    void ResetMoveFields(bool withHideState);
    // The incline the camera is on: +1 right, -1 left, 0 none.
    static int InclineSide();
};

}  // namespace game
