// The roles that vanish into their death particles when they explode: the
// eye (with its trail) and the snow ball.

#include "ball/Ball.h"
#include "ball/LookRoles.h"

namespace game {

namespace {
constexpr float BallSpin = 2.0f;

engine::Ref<engine::ParticleSystem> HiddenParticles(const ViewTools::GameObjectsByName& objects,
                                                    std::string_view name) {
    // The object is switched off at set-up so that its particles stay out of sight until Vanish
    // switches it on. It stays hidden even if it carries no particle system.
    const auto object = LookRole::Named(objects, name);
    if (!object) return {};
    object->SetActive(false);
    return object->GetComponent<engine::ParticleSystem>();
}

void Vanish(const engine::Ref<engine::GameObject>& body,
            const engine::Ref<engine::ParticleSystem>& particles) {
    // The body goes even when there are no particles to take its place.
    if (body) body->SetActive(false);
    if (!particles) return;
    // HiddenParticles left this object inactive, so it has to be switched on before the system is
    // played.
    particles->gameObject()->SetActive(true);
    particles->Play();
}

// The states in which the ball is out of sight: teleports and pipes.
bool OutOfSight(shared::Ball::State state) {
    using State = shared::Ball::State;
    return state == State::TeleportingStart || state == State::Teleportinging ||
           state == State::TeleportingEnd || state == State::ChangeXPos || state == State::ChangeSecondXPos;
}
}  // namespace

void EyeBall::Initialize() {
    const auto objects = BindBody();
    m_rotationSpeed = BallSpin;
    mDeadObj = HiddenParticles(objects, "dead");
    mTailing = Named(objects, "Trail");
    // A collision in an earlier run leaves the trail switched off, so it is switched on again
    // here.
    if (mTailing) mTailing->SetActive(true);
    ScaleParticlesWithHierarchy();
}

void EyeBall::OnRollingUpdate(engine::Vector3 /*ballPostion*/, shared::Ball::State ballState,
                              engine::Ref<shared::Tile> /*tile*/) {
    if (!mTailing) return;
    const bool snowman = m_ball && m_ball->m_SnowMode.m_ChangeMode == SnowMode::ChangeMode::SnowManMode;
    // The trail is worked out anew on every update, so it comes back by itself after a teleport or
    // once the snowman is gone.
    mTailing->SetActive(!OutOfSight(ballState) && !snowman);
}

void EyeBall::OnDeathEnter(DeathType /*deathType*/) {
    ReportDeath(BallType::EyeBall, 5);
}

void EyeBall::OnDeathUpdate(DeathType deathType) {
    // Only a collision makes the role vanish, and mIsPlayAnimation limits that to the first death
    // frame, so the particles are not restarted on each one.
    if (deathType != DeathType::COLLIDE || mIsPlayAnimation) return;
    mIsPlayAnimation = true;
    if (mTailing) mTailing->SetActive(false);
    Vanish(Poly(), mDeadObj);
}

void SnowBall::Initialize() {
    const auto objects = BindBody();
    m_rotationSpeed = BallSpin;
    mDeadObj = HiddenParticles(objects, "Tx_Dead");
    ScaleParticlesWithHierarchy();
}

void SnowBall::OnDeathEnter(DeathType /*deathType*/) {
    ReportDeath(BallType::SnowBall, 3);
}

void SnowBall::OnDeathUpdate(DeathType deathType) {
    if (deathType != DeathType::COLLIDE || mIsPlayAnimation) return;
    mIsPlayAnimation = true;
    Vanish(Poly(), mDeadObj);
}

void SnowBall::ShowCloneBall(engine::Ref<engine::GameObject> obj) {
    BallBase::ShowCloneBall(obj);
    // The scale is set after the base class has handled the clone, so this size is the one that
    // stays.
    if (obj) obj->transform()->SetLocalScale(engine::Vector3(CloneScale, CloneScale, CloneScale));
}

}  // namespace game
