// The shape and snowman modes.

#include "ball/SnowMode.h"

#include <string>

#include "ball/BallBase.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/media/ParticleSystem.h"
#include "level/LevelDesigner.h"
#include "repository/ResourcesManager.h"
#include "services/bridge/NativeUtils.h"
#include "state/PropManagerShared.h"

namespace game {

namespace {

using RoleState = shared::Ball::RoleState;
constexpr std::string_view SnowManShield = "PropSnowManShield";

// The template at the path instantiated under the role's heading node at
// local position zero; none without either.
engine::Ref<engine::GameObject> LoadUnderHeading(const engine::Ref<BallBase>& role, std::string_view path) {
    const auto heading = role ? role->PolyParent() : engine::Ref<engine::GameObject>();
    const auto source = ResourcesManager::Load<engine::Template>(path);
    if (!heading || !source) return {};
    const auto instance = engine::Instantiate(source, heading->transform());
    instance->transform()->SetLocalPosition(engine::Vector3());
    return instance;
}

// The path is looked up relative to the root. A missing root or node gives an empty reference, so
// callers can store the result unchecked and Swap later skips it.
engine::Ref<engine::GameObject> Hidden(const engine::Ref<engine::GameObject>& root, std::string_view path) {
    const auto node = root ? root->transform()->Find(path) : engine::Ref<engine::Transform>();
    if (!node) return {};
    node->gameObject()->SetActive(false);
    return node->gameObject();
}

// A missing root, node or particle component makes this a no-op, which lets both modes ask for the
// effect in themes where they loaded nothing.
void PlayChangeEffect(const engine::Ref<engine::GameObject>& root) {
    const auto node = root ? root->transform()->Find("Tx_BallChange") : engine::Ref<engine::Transform>();
    if (!node) return;
    if (const auto particles = node->gameObject()->GetComponent<engine::ParticleSystem>()) particles->Play();
}

// Shows the substitute body and hides the role's body node, or back.
void Swap(const engine::Ref<engine::GameObject>& substitute, const engine::Ref<BallBase>& role, bool show) {
    // Leaving before the role's body is touched matters: without a substitute, hiding that body
    // would leave the ball with nothing to show.
    if (!substitute) return;
    substitute->SetActive(show);
    if (const auto poly = role ? role->Poly() : engine::Ref<engine::GameObject>()) poly->SetActive(!show);
}

// The reference is taken by address and emptied at the end, so a second call returns at once and
// the path is unloaded once per instance.
void DropInstance(engine::Ref<engine::GameObject>& instance, std::string_view path) {
    if (!instance) return;
    ResourcesManager::Unload({std::string(path)});
    engine::Destroy(instance);
    instance = {};
}

}  // namespace

// ---- the shape mode ----

void RoleChangeMode::init(shared::Ball& ball) {
    m_ball = engine::Ref<shared::Ball>(&ball);
    // The role must be stored before LoadResource runs, because the shape object is hung under
    // this role's heading node.
    m_ballBase = ball.m_ballBase.As<BallBase>();
    const int theme = LevelDesigner::CurrentWorldThemeNumber();
    if (theme == 105 || theme == 106) m_ChangeModeObj = LoadResource();
}

engine::Ref<engine::GameObject> RoleChangeMode::LoadResource() {
    const auto instance = LoadUnderHeading(m_ballBase, Role_MAN_PATH);
    obj01 = Hidden(instance, "role/level_83_zhengfang");
    obj02 = Hidden(instance, "role/level_83_sanjiao");
    obj03 = Hidden(instance, "role/level_83_wubian");
    return instance;
}

// The default case hands back the body shown last. After a square, a state of Null still yields
// obj01, so ChangeRoleMode(false) can hide the square and bring the role's own body back even
// though the shape was already reset.
engine::Ref<engine::GameObject> RoleChangeMode::BodyOf(RoleState state) const {
    switch (state) {
        case RoleState::Square:
            return obj01;
        case RoleState::Triangle:
            return obj02;
        case RoleState::Pentagon:
            return obj03;
        default:
            return m_ChildBall;
    }
}

void RoleChangeMode::SetRoleStateMode(RoleState state) {
    // The state goes into the ball first because ChangeRoleMode takes no shape and reads it back
    // from there.
    if (m_ball) m_ball->Rolestate = state;
    ChangeRoleMode(true);
}

void RoleChangeMode::ChangeRoleMode(bool isChange) {
    const RoleState state = m_ball ? m_ball->Rolestate : RoleState::Null;
    // The current body is chosen before the check for the shape object, and Swap below works on
    // that choice.
    LoadChildResource(state);
    if (!m_ChangeModeObj) return;
    RoleChangeAnimation(state);
    Swap(m_ChildBall, m_ballBase, isChange);
}

void RoleChangeMode::RoleChangeAnimation(RoleState /*roleMode*/) {
    PlayChangeEffect(m_ChangeModeObj);
}

void RoleChangeMode::LoadChildResource(RoleState state) {
    m_ChildBall = BodyOf(state);
}

void RoleChangeMode::Destory() {
    if (m_ball) m_ball->Rolestate = RoleState::Null;
    DropInstance(m_ChangeModeObj, Role_MAN_PATH);
    // These references point into the instance just destroyed, so they are emptied together with
    // it.
    obj01 = obj02 = obj03 = m_ChildBall = {};
}

// ---- the snowman mode ----

void SnowMode::init(shared::Ball& ball) {
    m_ball = engine::Ref<shared::Ball>(&ball);
    m_ballBase = ball.m_ballBase.As<BallBase>();
    const int theme = LevelDesigner::CurrentWorldThemeNumber();
    // LoadResource needs m_ballBase from above and also fills m_ChildBall, the body that
    // ChangeSnowMode swaps in.
    if (theme == 52 || theme == 53) m_ChangeModeObj = LoadResource(ChangeMode::SnowManMode);
}

engine::Ref<engine::GameObject> SnowMode::LoadResource(ChangeMode changeMode) {
    if (changeMode != ChangeMode::SnowManMode) return {};
    const auto instance = LoadUnderHeading(m_ballBase, SNOW_MAN_PATH);
    m_ChildBall = Hidden(instance, "role/level_33_xueren");
    return instance;
}

void SnowMode::GetSnowMode() {
    m_ChangeMode = ChangeMode::SnowManMode;
    // Any shield item still held is removed before the new one is added, so entering the mode
    // again while it is on replaces the item.
    shared::PropManager::RemoveProp(SnowManShield);
    shared::PropManager::AddProp(SnowManShield, SnowManShieldDuration);
    // The body is made active before its animation is fetched and started.
    ChangeSnowMode(true);
    m_SnowManAnim =
        m_ChildBall ? m_ChildBall->GetComponent<engine::Animation>() : engine::Ref<engine::Animation>();
    // The number becomes 1 only if the clip started. Otherwise Update finds a number other than 1
    // on a rolling frame and tries the walk again, provided there is an animation.
    if (BallBase::PlayClip(m_SnowManAnim, "anim1", engine::WrapMode::Loop, 1)) m_AnimationNumber = 1;
}

void SnowMode::HitBall() {
    // From here on jump returns at its first check, so no more jump clips are started for the
    // snowman.
    m_ChangeMode = ChangeMode::DefultMode;
    NativeUtils::Call("shakePhone");
    ChangeSnowMode(false);
}

void SnowMode::ChangeSnowMode(bool isSnowMode) {
    // The argument is fixed, not derived from isSnowMode, so the effect plays both when the
    // snowman appears and when it is knocked off.
    PlayChangeAnimation(ChangeMode::SnowManMode);
    Swap(m_ChildBall, m_ballBase, isSnowMode);
}

void SnowMode::PlayChangeAnimation(ChangeMode changeMode) {
    if (changeMode == ChangeMode::SnowManMode) PlayChangeEffect(m_ChangeModeObj);
}

// Jump kinds other than these two leave the present clip running. The recorded number is what
// later tells Update to return to the walk.
void SnowMode::jump(shared::Ball::JumpState jumpState) {
    if (m_ChangeMode != ChangeMode::SnowManMode || !m_SnowManAnim) return;
    if (jumpState == shared::Ball::JumpState::Normal) {
        BallBase::PlayClip(m_SnowManAnim, "anim2", engine::WrapMode::Once, 1);
        m_AnimationNumber = 2;
    } else if (jumpState == shared::Ball::JumpState::SuperJump) {
        BallBase::PlayClip(m_SnowManAnim, "anim3", engine::WrapMode::Once, 1);
        m_AnimationNumber = 3;
    }
}

void SnowMode::Update(shared::Ball::State state) {
    // mIsEnd lets this happen once per set-up, and Destory clears it for the next one.
    if (state == shared::Ball::State::Ended && m_ChangeModeObj && !mIsEnd) {
        m_ChangeModeObj->SetActive(false);
        mIsEnd = true;
    }
    // After a normal jump the number is 2. Frames in other states leave it so, and the first
    // rolling frame sees 2, loops "anim1" and sets 1, so later rolling frames do not restart the
    // clip.
    if (state == shared::Ball::State::Rolling && m_AnimationNumber != 1 && m_SnowManAnim) {
        BallBase::PlayClip(m_SnowManAnim, "anim1", engine::WrapMode::Loop, 1);
        m_AnimationNumber = 1;
    }
}

void SnowMode::Destory() {
    m_ChangeMode = ChangeMode::DefultMode;
    mIsEnd = false;
    DropInstance(m_ChangeModeObj, SNOW_MAN_PATH);
    m_ChildBall = {};
    m_SnowManAnim = {};
}

}  // namespace game
