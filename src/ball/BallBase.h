#pragma once
// The role the ball wears: its body, its death effect and, for some roles, a
// passive power. Every role derives from BallBase. The role registry
// (BallManager) makes the role, instantiates its body and hands it its
// BallData; the ball then calls Initialize, InitProp and SwitchQuality, and
// from then on the hooks below at fixed moments of its life. A hook a role
// does not override does nothing.
//
// The base also carries what every role shares: the body node for the
// device quality (Poly) and its parent (PolyParent), the body's spin with the
// forward motion and its heading towards the direction of travel
// (OnBallRotationUpdate), and the translucent mirrored clone ball of the
// clone mode (CloneBall, UpdateCloneBall, DestoryCloneBall). The role's
// quality, which the obstacles' set-up reads, is its shared half
// (state/BallBaseShared.h).

#include <string_view>

#include "config/ConfigTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/media/Animation.h"
#include "engine/media/Renderer.h"
#include "screen_registry/ViewTools.h"
#include "state/BallBaseShared.h"
#include "state/BallManagerShared.h"
#include "state/BallShared.h"
#include "state/PropManagerShared.h"
#include "state/TileShared.h"
#include "themes/MaterialName.h"

namespace game {

class Ball;

// A role's type and its row of the Balls table; the role reads the row's
// rotationspeed, probability, duration and testkey.
class BallData {
public:
    shared::BallManager::BallType m_type = shared::BallManager::BallType::DefaultBall;
    Balls_ballsTable m_ballData;
};

class BallBase : public shared::BallBase {
public:
    // How the ball died.
    enum class DeathType { COLLIDE = 0, FALLING = 1 };

    // Flight speed of an exploding body's pieces, units per second.
    static constexpr float ExplodeSpeed = 12.5f;
    // Largest heading either way, degrees.
    static constexpr float MaxHeading = 60.0f;
    // Spin per unit of forward motion, degrees.
    static constexpr float SpinPerUnit = 50.0f;

    // One piece of an exploding body: it flies along its local forward axis
    // and shows the ball material, or the inner one once energised.
    struct Fragment {
        engine::Ref<engine::Transform> transform;
        engine::Vector3 moveVector;
        MaterialName m_materialBall = MaterialName::Ball;
        MaterialName m_materialInner = MaterialName::BallInner;
        Fragment(engine::Ref<engine::Renderer> renderer, MaterialName materialBall,
                 MaterialName materialInner);
        void UpdateExploding();
        void SetPos(float newPosZ);
        void Energize();
        void Reset();
    };

    BallData m_data;
    // The ball that owns the role.
    engine::Ref<Ball> m_ball;
    // The root of the role's body, under the ball's DisplayGroup; none until
    // the role builds it.
    engine::Ref<engine::GameObject> m_ballObject;
    bool m_isCanRotation = true;
    bool mIsForwardRotation = false;
    float m_rotationSpeed = 1;
    // The clone ball's body and its copies of the ball's super-jump and fly
    // effect groups; none outside the clone mode.
    engine::Ref<engine::GameObject> m_CloneBall, m_CloneBallSuperJump, m_CloneBallFly;
    bool mIsCloneModle = false;

    // ---- the hooks, in the order the ball knows them ----
    // Sets the role's body up: builds it and points the ball's body nodes
    // at it.
    virtual void Initialize() = 0;
    // Arms the role's passive power for the run.
    virtual void InitProp() = 0;
    // Re-arms the passive power after a role switch during a run.
    virtual void ChangeProp() = 0;
    virtual void OnRollingEnter() {}
    // Every frame while the ball waits, before its position is set.
    virtual void OnRollingWating() {}
    // Every frame after the ball's position is set.
    virtual void OnRollingUpdate(engine::Vector3 /*ballPostion*/, shared::Ball::State /*ballState*/,
                                 engine::Ref<shared::Tile> /*tile*/) {}
    virtual void OnDeathEnter(DeathType /*deathType*/) {}
    virtual void OnDeathUpdate(DeathType /*deathType*/) {}
    virtual void OnJumpEnter(engine::Ref<shared::Tile> /*tile*/, bool /*isSuperJump*/) {}
    virtual void OnJumpUpdate(engine::Ref<shared::Tile> /*tile*/) {}
    virtual void OnJumpExit(engine::Ref<shared::Tile> /*tile*/) {}
    // Drops the role's body and its clone ball.
    virtual void DestroyLocal();
    // The role's passive shield is armed for this run: a deadly hit is
    // absorbed by "PropPassiveShield".
    virtual bool IsCanKillBall() { return false; }
    // The role shows its own death effect and keeps the exploding ball where
    // it exploded.
    virtual bool DeadToNotDrop() { return false; }
    // The role's passive float is armed for this run: a fall is absorbed by
    // "PropPassiveFloating".
    virtual bool IsCanFallBall() { return false; }
    virtual void PauseGame() {}
    virtual void UnPauseGame() {}
    // Every state change of a run item, and every frame one stays triggered.
    virtual void HandleProp(std::string_view name, PropState state) = 0;
    virtual void ShowCloneBall(engine::Ref<engine::GameObject> /*obj*/) { mIsCloneModle = true; }
    virtual void CloseCloneBall() { mIsCloneModle = false; }

    // ---- shared behaviour ----
    // The body node for m_quality among the ball's body nodes (GeoQuad,
    // GeoLowPoly, GeoHighPoly), found on first use and kept; none for a
    // quality outside the three or a body without that node.
    engine::Ref<engine::GameObject> Poly();
    // The parent of Poly, found on first use and kept.
    engine::Ref<engine::GameObject> PolyParent();
    // Forgets Poly and PolyParent so that both are found again.
    void Clear();
    // Straightens the heading of a spinning body.
    void SwitchQuality();
    // The frame's spin (50 degrees per unit forward, times the role's speed)
    // and heading (towards half a unit ahead, shifted by the sideways step,
    // at most 60 degrees either way).
    void OnBallRotationUpdate(engine::Vector3 ballPostion, engine::Vector3 ballVelocity);
    // The node's rotation turned about the vertical so that it faces the
    // target; a target behind the node is mirrored in front of it.
    static engine::Quaternion MathRotation(const engine::Ref<engine::Transform>& objTransform,
                                           engine::Vector3 targetPosition);
    // The rotation with its heading clamped to min..max degrees.
    static engine::Quaternion ClampRotation(engine::Quaternion roation, float min, float max);
    void ResetBallRotation(bool isCanRotation);
    // Builds the clone ball once per clone mode (a translucent copy of Poly
    // with copies of the two effect groups), then shows it.
    void CloneBall(engine::Ref<engine::GameObject> superJumpObj, engine::Ref<engine::GameObject> flyObj);
    // The clone mirrored across the middle of the track, with its effect
    // copies shown in a super jump and in flight.
    void UpdateCloneBall(engine::Vector3 ballPostion, shared::Ball::JumpState jumpState,
                         shared::Ball::State state);
    void DestoryCloneBall();
    // Whether the renderer's shared material uses one of the role shaders,
    // whose alpha can animate.
    static bool UsesRoleShader(const engine::Ref<engine::Renderer>& renderer);
    // Plays a clip of the animation with that wrap mode and speed; a clip
    // played once starts from its beginning. False without the animation or
    // the clip.
    static bool PlayClip(const engine::Ref<engine::Animation>& animation, std::string_view clip,
                         engine::WrapMode wrapMode, float speed);

    using BallType = shared::BallManager::BallType;
    // The object of that name among the collected ones; none when absent.
    static engine::Ref<engine::GameObject> Named(const ViewTools::GameObjectsByName& objects,
                                                 std::string_view name);

protected:
    // Collects the body's objects by name and gives the ball its six body
    // nodes ("QuadGroup", "GeoGroup", "FragmentsGroup", "BallQuad",
    // "BallGeo_LowPoly", "BallGeo_HighPoly"); a missing one leaves the
    // ball's node as it was.
    ViewTools::GameObjectsByName BindBody();
    // In worlds 79 and 80 every particle system of the body, active or not,
    // scales with the nodes above it.
    void ScaleParticlesWithHierarchy();
    // Event 49 with the role's type: one trial death of the role.
    static void RaiseTrialDeath(BallType type);
    // The row "scenes=<n>&sheild_use=<world>" of the shield-use analytics.
    static void ReportShieldUse(int analyticsScene);
    static void ReportDeath(BallType type, int analyticsScene) {
        RaiseTrialDeath(type);
        ReportShieldUse(analyticsScene);
    }

private:
    engine::Ref<engine::GameObject> m_poly;
    engine::Ref<engine::GameObject> m_polyParent;
};

}  // namespace game
