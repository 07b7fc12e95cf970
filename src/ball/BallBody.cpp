// The ball's role and body during a run: a role change from a role screen,
// the detail level, the nine roles prepared for the role-switch tiles of
// worlds 75 and 76, and the clone ball.

#include <string>

#include "ball/Ball.h"
#include "ball/BallManager.h"
#include "ball/LookRoles.h"
#include "ball/PassiveRoles.h"
#include "engine/core/Log.h"
#include "state/GameManagerShared.h"

namespace game {

namespace {
using BallType = shared::BallManager::BallType;

bool PreparesRoles(int world) {
    return world == 75 || world == 76;
}
}  // namespace

Ball::Ball() : m_triggerMoves(*this) {}

// The shared pointer is cleared only while it still points at this ball's own member. Without that
// it would dangle after the ball is gone, and a pointer another ball has since put there stays
// untouched.
Ball::~Ball() {
    if (shared::Ball::triggerMoves == &m_triggerMoves) shared::Ball::triggerMoves = nullptr;
}

// The order is a contract: a type's place here is its index in m_ballBaseArray and m_ballGeoArray,
// and the number ChangeBallForGame takes. Number 3, for example, is SnowBall.
const std::vector<Ball::BallManagerType>& Ball::PreparedRoleTypes() {
    // Types 4 to 13 but the football: numbers 0 to 8 of the role-switch tile.
    static const std::vector<BallManagerType> types = {
        BallType::MummyBall, BallType::EyeBall,    BallType::MechanicsBall,
        BallType::SnowBall,  BallType::SoundBall,  BallType::FloatBall,
        BallType::ClownBall, BallType::WystraBall, BallType::NanguaBall,
    };
    return types;
}

// Captures the three body nodes as they stand now, so it has to run after a role's Initialize has
// pointed them at that role's body.
FrameAnim::Sequence Ball::BodyLevels() const {
    return FrameAnim::Sequence(
        std::vector<engine::Ref<engine::Transform>>{QuadGroup, GeoLowPoly, GeoHighPoly});
}

void Ball::DropRole(const engine::Ref<BallBase>& role) {
    if (!role) return;
    role->DestroyLocal();
    engine::Destroy(role);
}

void Ball::ChangeBall() {
    // Read before Initialize sets the ball up again, so that a ball hidden beforehand is hidden
    // again with its new role.
    const bool portalStart = m_hiddenForPortal;
    Initialize(m_startingPosx, m_startingPosY, 0);
    if (portalStart) Hide();
}

void Ball::ResetByQuality() {
    ChooseDetailLevel();
    if (ballGeo) ballGeo->Show(ballGeoNumber);
}

void Ball::ClearRandomBallArray() {
    for (const auto& role : m_ballBaseArray) DropRole(role);
    for (auto& levels : m_ballGeoArray) levels.Clear();
    m_ballBaseArray.clear();
    m_ballGeoArray.clear();
}

void Ball::CreateAllRandomBall() {
    // Worlds 75 and 76 rebuild the set on each call; any other world keeps a set that already
    // exists.
    if (PreparesRoles(shared::GameManager::WorldNum())) ClearRandomBallArray();
    if (!m_ballBaseArray.empty()) return;
    const engine::Ref<Ball> self(this);
    for (const BallManagerType type : PreparedRoleTypes()) {
        ChooseDetailLevel();
        const auto role = BallManager::CreateBall(type, DeviceQualityChecker::GetDeviceQuality(), self);
        if (role) {
            role->Initialize();
            role->SwitchQuality();
            role->OnRollingEnter();
            if (role->m_ballObject) role->m_ballObject->SetActive(false);
        }
        // A type that gave no role still takes its slot, so the later numbers do not shift. The
        // body levels are stored in the same pass, because the next role's Initialize points the
        // shared nodes elsewhere.
        m_ballBaseArray.push_back(role);
        m_ballGeoArray.push_back(BodyLevels());
    }
}

void Ball::ChangeBallForGame(int type) {
    if (type < 0 || type >= static_cast<int>(m_ballBaseArray.size()) || !m_ballBaseArray[type]) {
        engine::Log::Error("Ball: no prepared role number " + std::to_string(type) + " to switch to");
        return;
    }
    if (const auto present = Role()) {
        // The default ball is not among the prepared roles, so it is destroyed for good. Another
        // role is only switched off, which lets a later switch tile bring it back.
        if (present.As<DefaultBall>())
            DropRole(present);
        else if (present->m_ballObject)
            present->m_ballObject->SetActive(false);
    }
    const auto role = m_ballBaseArray[type];
    m_ballBase = role;
    if (role->m_ballObject) role->m_ballObject->SetActive(true);
    role->ChangeProp();
    if (const auto sound = role.As<SoundBall>()) {
        sound->OnRollingEnter();
        sound->SetAnimaionNumber();
    }
    // The levels saved under the same number replace ballGeo, since showing and hiding a detail
    // level goes through it and must reach the new body.
    ballGeo = m_ballGeoArray[type];
    usingFragments = true;

    ResetEffectGroups(false);
    ResetMoveFields(false);
    IsChangeBall = false;
}

void Ball::ShowCloneBall() {
    m_IsCloneMode = true;
    // The run finds the clone's tile on its next row; until then it has none.
    if (const auto role = Role()) role->CloneBall(SuperJumpPowerupGroup, BallFlyGroup);
}

void Ball::DestroyCloneBall() {
    m_IsCloneMode = false;
    if (const auto role = Role()) role->DestoryCloneBall();
}

}  // namespace game
