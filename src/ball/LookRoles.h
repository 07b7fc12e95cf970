#pragma once
// The roles without passive powers: they change only the ball's look and the
// way it dies. DefaultBall (type 1) explodes into fragments; Basketball (3),
// Football (11) and ChidouBall (14) knock their body away; EyeBall (5) and
// SnowBall (7) vanish into a particle effect; MechanicsBall (6) plays its
// death clip. Every one but DefaultBall reports each death as a trial death
// (event 49 with its type) and sends an analytics row.
//
// Their set-up points the ball's six body nodes at the role's body (the
// objects named "QuadGroup", "GeoGroup", "FragmentsGroup", "BallQuad",
// "BallGeo_LowPoly" and "BallGeo_HighPoly"); a body without one of them
// leaves that node of the ball as it was.

#include <optional>
#include <string_view>
#include <vector>

#include "ball/BallBase.h"
#include "engine/media/Animation.h"
#include "engine/media/ParticleSystem.h"
#include "scene_helpers/FrameAnimFrame.h"
#include "screen_registry/ViewTools.h"

namespace game {

class LookRole : public BallBase {
public:
    // No passive power to arm or react with.
    void InitProp() override {}
    void ChangeProp() override {}
    void HandleProp(std::string_view /*name*/, PropState /*state*/) override {}
};

class DefaultBall : public LookRole {
public:
    // The pieces of the body's FragmentsGroup, and that group as one frame.
    std::vector<Fragment> m_fragmentParts;
    std::optional<FrameAnim::Frame> m_ballFragments;

    void Initialize() override;
    void OnDeathEnter(DeathType deathType) override;
    void OnDeathUpdate(DeathType deathType) override;
};

// A role whose body group flies off forward and out to the side of the track
// the ball is on when it explodes (5 units across, 10 forward, at 12 units per
// second of plain frame time).
class KnockAwayRole : public LookRole {
public:
    static constexpr float KnockAwaySide = 5.0f;
    static constexpr float KnockAwayForward = 10.0f;
    static constexpr float KnockAwaySpeed = 12.0f;

    // The node knocked away and its target in the node's parent space; zero
    // until the first death frame chooses it.
    engine::Ref<engine::Transform> mDeathObj;
    engine::Vector3 mBallVector3;

    void OnDeathEnter(DeathType deathType) override;
    void OnDeathUpdate(DeathType deathType) override;
    bool DeadToNotDrop() override { return true; }

protected:
    virtual BallType Type() const = 0;
    virtual int AnalyticsScene() const { return 3; }
};

class Basketball : public KnockAwayRole {
public:
    void Initialize() override;

protected:
    BallType Type() const override { return BallType::Basketball; }
};

class Football : public KnockAwayRole {
public:
    void Initialize() override;

protected:
    BallType Type() const override { return BallType::FootBall; }
};

// The weekly competition's role: it walks while the ball rolls, jumps with
// it and turns left when the ball smashes a tile.
class ChidouBall : public KnockAwayRole {
public:
    // The clip now playing.
    enum AnimIndex { None = 0, Walk = 1, Tiao = 2, Datiao = 3, Left = 4, LeftNearlyOver = 10 };

    engine::Ref<engine::Animation> show_ani;
    int m_AnimIndex = None;

    void Initialize() override;
    void OnRollingUpdate(engine::Vector3 ballPostion, shared::Ball::State ballState,
                         engine::Ref<shared::Tile> tile) override;
    void OnJumpEnter(engine::Ref<shared::Tile> tile, bool isSuperJump) override;
    // Plays "left" once, unless it is already the current clip.
    void PlayLeftAnimation();

protected:
    BallType Type() const override { return BallType::ChidouBall; }
};

// Hides its body and plays its death particles when it explodes; the eye
// also hides its trail while the ball is out of sight or a snowman.
class EyeBall : public LookRole {
public:
    engine::Ref<engine::ParticleSystem> mDeadObj;
    engine::Ref<engine::GameObject> mTailing;
    bool mIsPlayAnimation = false;

    void Initialize() override;
    void OnRollingUpdate(engine::Vector3 ballPostion, shared::Ball::State ballState,
                         engine::Ref<shared::Tile> tile) override;
    void OnDeathEnter(DeathType deathType) override;
    void OnDeathUpdate(DeathType deathType) override;
    bool DeadToNotDrop() override { return true; }
};

class SnowBall : public LookRole {
public:
    static constexpr float CloneScale = 0.75f;

    engine::Ref<engine::ParticleSystem> mDeadObj;
    bool mIsPlayAnimation = false;

    void Initialize() override;
    void OnDeathEnter(DeathType deathType) override;
    void OnDeathUpdate(DeathType deathType) override;
    bool DeadToNotDrop() override { return true; }
    void ShowCloneBall(engine::Ref<engine::GameObject> obj) override;
};

// The clockwork ball: clips "1" (rolling loop), "3" (super jump), "4" (jump)
// and "2" (death), played on its body and, in clone mode, on the clone's.
class MechanicsBall : public LookRole {
public:
    engine::Ref<engine::Animation> m_Animation;
    engine::Ref<engine::ParticleSystem> m_weiqi;
    int mAnimationNum = 0;
    engine::Ref<engine::Animation> mCloneAnimation;
    bool mIsPlayAnimation = false;

    void Initialize() override;
    void OnRollingUpdate(engine::Vector3 ballPostion, shared::Ball::State ballState,
                         engine::Ref<shared::Tile> tile) override;
    void OnJumpEnter(engine::Ref<shared::Tile> tile, bool isSuperJump) override;
    void OnDeathEnter(DeathType deathType) override;
    void OnDeathUpdate(DeathType deathType) override;
    bool DeadToNotDrop() override { return true; }
    void ShowCloneBall(engine::Ref<engine::GameObject> obj) override;
    void CloseCloneBall() override;

private:
    // The clip on the body and on the clone.
    void Play(std::string_view clip, engine::WrapMode wrapMode);
};

}  // namespace game
