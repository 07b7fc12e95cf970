// The role base's shared behaviour: the body node for the quality, spin and
// heading, the clone ball, and the pieces of an exploding body.

#include "ball/BallBase.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ball/Ball.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/Material.h"
#include "screen_registry/ViewTools.h"
#include "themes/MaterialManager.h"

namespace game {

namespace {

// The role shaders: their materials can be made translucent (the clone ball,
// the ball's own materials).
constexpr std::array<std::string_view, 2> CloneShaders{
    "Orvanta/Role/Other_Role",
    "Hollowfen/Lit/Diffuse (with Ambient) Specular (with Gloss and Ambient), Custom Fog",
};
constexpr float CloneAlpha = 0.3f;
// The clone stands mirrored across the middle of the five-tile track.
constexpr float TrackWidth = 5.0f;
// The heading aims this far ahead of the ball.
constexpr float HeadingLead = 0.5f;

// An empty node gives an empty object, so callers can pass on a body node or parent that is not
// there without testing it first.
engine::Ref<engine::GameObject> ObjectOf(const engine::Ref<engine::Transform>& node) {
    return node ? node->gameObject() : engine::Ref<engine::GameObject>();
}

}  // namespace

// Compares the shader's full name, so a renamed shader drops out of the translucent set until
// CloneShaders is changed too. A renderer without material or shader answers false.
bool BallBase::UsesRoleShader(const engine::Ref<engine::Renderer>& renderer) {
    if (!renderer || !renderer->sharedMaterial || !renderer->sharedMaterial->shader) return false;
    const std::string_view shader = renderer->sharedMaterial->shader->name;
    return std::find(CloneShaders.begin(), CloneShaders.end(), shader) != CloneShaders.end();
}

// Answers false when there is no animation or it has no such clip, and otherwise what Play
// answers. Mode and speed are set before the clip starts.
bool BallBase::PlayClip(const engine::Ref<engine::Animation>& animation, std::string_view clip,
                        engine::WrapMode wrapMode, float speed) {
    if (!animation) return false;
    engine::AnimationState* state = (*animation)[clip];
    if (!state) return false;
    state->wrapMode = wrapMode;
    state->speed = speed;
    // A one-shot clip is rewound so that it can be played again from its beginning; for other
    // modes the clip's time is left alone.
    if (wrapMode == engine::WrapMode::Once) animation->Rewind(clip);
    return animation->Play(clip);
}

// ---- the pieces of an exploding body ----

BallBase::Fragment::Fragment(engine::Ref<engine::Renderer> renderer, MaterialName materialBall,
                             MaterialName materialInner)
    : transform(renderer ? renderer->transform() : engine::Ref<engine::Transform>()),
      moveVector(engine::Vector3(0, 0, 1) * ExplodeSpeed),
      m_materialBall(materialBall),
      m_materialInner(materialInner) {
    // Without a renderer the transform stays empty, and each other method of the piece then does
    // nothing.
    if (!renderer) return;
    transform->SetLocalPosition(engine::Vector3());
    renderer->sharedMaterial = MaterialManager::MaterialOf(m_materialBall);
}

// Moves the piece along its parent's z axis by speed times frame time, so the distance does not
// depend on the frame rate.
void BallBase::Fragment::UpdateExploding() {
    if (transform)
        transform->SetLocalPosition(transform->localPosition() + moveVector * engine::Time::smoothDelta());
}

void BallBase::Fragment::SetPos(float newPosZ) {
    if (!transform) return;
    engine::Vector3 p = transform->localPosition();
    p.z = newPosZ;
    transform->SetLocalPosition(p);
}

// Only the transform is kept, so the renderer is looked up again here. The inner material stays on
// until Reset puts the ball material back.
void BallBase::Fragment::Energize() {
    if (!transform) return;
    if (const auto renderer = transform->gameObject()->GetComponent<engine::Renderer>())
        renderer->sharedMaterial = MaterialManager::MaterialOf(m_materialInner);
}

// Clearing z alone is enough to undo UpdateExploding: the constructor puts the piece at the local
// origin and the motion has no x or y part.
void BallBase::Fragment::Reset() {
    SetPos(0);
    if (!transform) return;
    if (const auto renderer = transform->gameObject()->GetComponent<engine::Renderer>())
        renderer->sharedMaterial = MaterialManager::MaterialOf(m_materialBall);
}

// ---- the body node ----

engine::Ref<engine::GameObject> BallBase::Poly() {
    // The first node found is cached, so a later change of m_quality has no effect until Clear. An
    // empty result is not kept and is looked up again on the next call.
    if (m_poly || !m_ball) return m_poly;
    using Quality = DeviceQualityChecker::Quality;
    switch (m_quality) {
        case Quality::Pour:
            m_poly = ObjectOf(m_ball->GeoQuad);
            break;
        case Quality::Low:
            m_poly = ObjectOf(m_ball->GeoLowPoly);
            break;
        case Quality::High:
            m_poly = ObjectOf(m_ball->GeoHighPoly);
            break;
        default:
            break;
    }
    return m_poly;
}

engine::Ref<engine::GameObject> BallBase::PolyParent() {
    if (m_polyParent) return m_polyParent;
    // The parent is the node that turns to the heading, while the body below it spins; keeping
    // them apart stops one rotation from overwriting the other.
    if (const auto poly = Poly()) m_polyParent = ObjectOf(poly->transform()->parent());
    return m_polyParent;
}

// Both caches go together, since a parent kept from the old body would take the heading meant for
// the new one.
void BallBase::Clear() {
    m_poly = {};
    m_polyParent = {};
}

// Straightens the heading node, but only for a role that may rotate. It works on the cached
// parent, so Clear must come first if the body node has changed.
void BallBase::SwitchQuality() {
    if (!m_isCanRotation) return;
    if (const auto parent = PolyParent()) parent->transform()->SetRotation(engine::Quaternion::identity());
}

// Unlike SwitchQuality, straightens the heading even when rotation is being turned off. The body's
// own spin is left as it is.
void BallBase::ResetBallRotation(bool isCanRotation) {
    m_isCanRotation = isCanRotation;
    if (const auto parent = PolyParent()) parent->transform()->SetRotation(engine::Quaternion::identity());
}

// ---- spin and heading ----

void BallBase::OnBallRotationUpdate(engine::Vector3 ballPostion, engine::Vector3 ballVelocity) {
    const auto poly = Poly();
    const auto parent = PolyParent();
    if (!poly || !parent) return;
    if (m_isCanRotation) {
        const float sense = mIsForwardRotation ? -SpinPerUnit : SpinPerUnit;
        // No frame time enters here: the turn per call is proportional to ballVelocity.y, and a
        // ball that does not move forward does not spin.
        const float angle = sense * ballVelocity.y * m_rotationSpeed;
        const auto body = poly->transform();
        // The turn is added to the current local rotation, so the spin accumulates from call to
        // call; the clone copies the result and stays in step.
        body->SetLocalRotation(body->localRotation() *
                               engine::Quaternion::AngleAxis(angle, engine::Vector3::right()));
        if (m_CloneBall) m_CloneBall->transform()->SetLocalRotation(body->localRotation());
    }
    const auto heading = parent->transform();
    // The heading is aimed afresh on each call. With the ball and node at (2, 10) and a sideways
    // velocity of 0.5 the target is (2.5, 10.5), a lean of 45 degrees before the clamp.
    const engine::Vector3 target(ballPostion.x + ballVelocity.x, ballPostion.y + HeadingLead, 0);
    heading->SetRotation(MathRotation(heading, target));
    heading->SetRotation(ClampRotation(heading->rotation(), -MaxHeading, MaxHeading));
}

engine::Quaternion BallBase::MathRotation(const engine::Ref<engine::Transform>& objTransform,
                                          engine::Vector3 targetPosition) {
    if (!objTransform) return engine::Quaternion::identity();
    const engine::Vector3 node = objTransform->position();
    // A target behind the node is mirrored to the front, so the heading never turns backwards:
    // with the node at y 10, a target at 9.5 becomes 10.5.
    if (targetPosition.y < node.y) targetPosition.y = 2 * node.y - targetPosition.y;
    const engine::Vector3 d = targetPosition - node;
    // Only the angle about z is taken from the aim; the node's present x and y angles are kept.
    const float z = engine::Quaternion::LookRotation(engine::Vector3::forward(), d).eulerAngles().z;
    const engine::Vector3 current = objTransform->eulerAngles();
    return engine::Quaternion::Euler(current.x, current.y, z);
}

engine::Quaternion BallBase::ClampRotation(engine::Quaternion roation, float min, float max) {
    const engine::Vector3 e = roation.eulerAngles();
    // The side is read from the rotation built from these angles, so that
    // either sign of the same rotation gives the same answer.
    const bool positive = engine::Quaternion::Euler(e).w > 0;
    // Angles run from 0 to 360, so a negative lean sits just below 360. With limits -30 and 30, an
    // angle of 40 becomes 30, 320 becomes 330 and 350 stays. std::clamp needs ordered bounds, so
    // min must not be above 0 nor max below 0.
    const float z = positive ? std::clamp(e.z, 0.0f, max) : std::clamp(e.z, min + 360, 360.0f);
    return engine::Quaternion::Euler(e.x, e.y, z);
}

// ---- the clone ball ----

void BallBase::CloneBall(engine::Ref<engine::GameObject> superJumpObj,
                         engine::Ref<engine::GameObject> flyObj) {
    // The clone is built once and later calls just show it. If there is no body node nothing is
    // stored, so the next call tries again.
    if (!m_CloneBall) {
        const auto poly = Poly();
        if (!poly) {
            engine::Log::Warning("BallBase: no body node for this quality; the clone ball cannot be built");
            return;
        }
        const auto origin = engine::Vector3();
        const auto none = engine::Quaternion::identity();
        m_CloneBall = engine::Instantiate(poly, origin, none);
        m_CloneBall->name = "CloneBall";
        if (superJumpObj) {
            m_CloneBallSuperJump = engine::Instantiate(superJumpObj, origin, none);
            // As a child the effect follows the clone, so UpdateCloneBall has to move just one
            // object.
            m_CloneBallSuperJump->transform()->SetParent(m_CloneBall->transform());
        }
        if (flyObj) {
            m_CloneBallFly = engine::Instantiate(flyObj, origin, none);
            m_CloneBallFly->transform()->SetParent(m_CloneBall->transform());
        }
        for (const auto& [name, object] : ViewTools::CollectAllGameObjects(m_CloneBall)) {
            const auto renderer =
                object ? object->GetComponent<engine::Renderer>() : engine::Ref<engine::Renderer>();
            // Parts drawn with other shaders keep their look. The effects are attached before this
            // search, so their renderers can be reached by it too.
            if (!UsesRoleShader(renderer)) continue;
            const auto material = renderer->material();
            material->SetFloat("_Alpha", CloneAlpha);
            material->EnableKeyword("_ALPHAANIM_ON");
            material->SetFloat("_AinmSpeed", 1);
        }
    }
    ShowCloneBall(m_CloneBall);
}

void BallBase::UpdateCloneBall(engine::Vector3 ballPostion, shared::Ball::JumpState jumpState,
                               shared::Ball::State state) {
    if (!m_CloneBall) return;
    // Mirrors x across the track and keeps y and z: a ball at x 1.2 puts the clone at 3.8,
    // matching the column SetPositionTo stores in clone mode.
    m_CloneBall->transform()->SetLocalPosition(
        engine::Vector3(TrackWidth - ballPostion.x, ballPostion.y, ballPostion.z));
    // Set on every call from the current jump kind, so the effect goes off by itself when the jump
    // changes.
    if (m_CloneBallSuperJump)
        m_CloneBallSuperJump->SetActive(jumpState == shared::Ball::JumpState::SuperJump);
    if (m_CloneBallFly) {
        using State = shared::Ball::State;
        // The flight effect covers take-off and ending as well as the flight between them.
        m_CloneBallFly->SetActive(state == State::StartFlyBall || state == State::FlyBalling ||
                                  state == State::EndFlyBall);
    }
}

void BallBase::DestoryCloneBall() {
    // Closing comes first, while the references still point to the objects. They are emptied
    // afterwards so that the next CloneBall builds a new clone.
    CloseCloneBall();
    if (m_CloneBall) engine::Destroy(m_CloneBall);
    m_CloneBall = {};
    m_CloneBallSuperJump = {};
    m_CloneBallFly = {};
}

// The clone has its own reference and is destroyed separately from the role's object. Emptying the
// references makes a second call find nothing to destroy.
void BallBase::DestroyLocal() {
    if (m_ballObject) engine::Destroy(m_ballObject);
    m_ballObject = {};
    DestoryCloneBall();
}

}  // namespace game
