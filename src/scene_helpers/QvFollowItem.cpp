#include "scene_helpers/QvFollowItem.h"

#include <cstring>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/QvLog.h"
#include "framework/StringBuffer.h"
#include "state/BallShared.h"
#include "state/TileShared.h"

ENGINE_COMPONENT(game::QvFollowItem, "QvFollowItem") {
    type.Field("max_angle_valule", &game::QvFollowItem::max_angle_valule);
    type.Field("angle_value", &game::QvFollowItem::angle_value);
    type.Field("scaleAngle", &game::QvFollowItem::scaleAngle);
    type.Field("distanceValue", &game::QvFollowItem::distanceValue);
    type.Field("targetTile", &game::QvFollowItem::targetTile);
    type.Field("rotateNodeTilePos", &game::QvFollowItem::rotateNodeTilePos);
    type.Field("moveNodeSrcPos", &game::QvFollowItem::moveNodeSrcPos);
    type.Field("autoRunUpdate", &game::QvFollowItem::autoRunUpdate);
}

namespace game {

namespace {
// How far above the geometry the tile's root hangs once the rotating node
// carries it: rotating node, pivot, follow item, root.
constexpr int followCarriedDepth = 4;
const char* const followCarrierName = "rotateNodeTilePos";

// The same floats, bit for bit (a zero's sign included).
template <class T>
bool FollowSameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

void FollowInstallStep() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::FrameHooks::Add(engine::FrameStage::Animation, "QvFollowItem", [] { QvFollowItem::StepAll(); });
}
}  // namespace

QvFollowItem::RowTilt QvFollowItem::s_row;

QvFollowItem::OnList& QvFollowItem::On() {
    // Never destroyed, as the scene's state: items may still switch at exit.
    static auto* on = new OnList;
    return *on;
}

QvFollowItem::QvFollowItem() {
    On().MakeRoom();
}
QvFollowItem::~QvFollowItem() {
    On().GiveBackRoom();
}

void QvFollowItem::OnEnable() {
    FollowInstallStep();
    On().Add(this);
}

void QvFollowItem::OnDisable() {
    On().Remove(this);
}

void QvFollowItem::StepAll() {
    // A step changes no list membership: it calls nothing that switches
    // objects.
    for (QvFollowItem* item : On().items()) {
        if (!item->runUpdate || !item->alive()) continue;
        item->check();
        item->runUpdate = item->autoRunUpdate;
    }
}

engine::Vector3 QvFollowItem::getBall() const {
    return shared::Ball::Position;
}

float QvFollowItem::TiltFor(float distance) const {
    if (!(distance < distanceValue)) return 0;
    const float angle = (distance - distanceValue) * angle_value * scaleAngle;
    return angle < max_angle_valule ? max_angle_valule : angle;
}

const engine::Quaternion& QvFollowItem::TurnFor(float angle) {
    if (!s_row.kept || !FollowSameBits(s_row.angle, angle))
        s_row = {angle, engine::Quaternion::Euler(engine::Vector3(angle, 0, 0)), true};
    return s_row.turn;
}

void QvFollowItem::check() {
    engine::Vector3 p = getBall();
    // Each handle is looked up once a step.
    const engine::GameObject* carrierObject = rotateNodeTilePos.get();
    engine::Transform* geometry = moveNodeSrc.get();
    const engine::GameObject* pivotObject = targetTile.get();
    const engine::GameObject* markerObject = moveNodeSrcPos.get();
    if (!carrierObject || !geometry || !pivotObject || !markerObject) return;
    // The pivot does not follow a falling ball deeper than this.
    if (p.z > 1) p.z = 1;
    engine::Transform& pivot = TransformOf(*pivotObject, targetTile, m_pivot);
    engine::Transform& carrier = TransformOf(*carrierObject, rotateNodeTilePos, m_carrier);
    const engine::Transform& marker = TransformOf(*markerObject, moveNodeSrcPos, m_marker);
    if (!ChainSteady(pivot, carrier, marker, *geometry)) {
        PlaceUnbent(pivot);
        // Nodes that are not the template's chain are left unbent.
        if (!ChainSteady(pivot, carrier, marker, *geometry)) return;
    }
    // The ball in the space the pivot rests in: the follow item's.
    const engine::Vector3 ball = BallFor(pivot, p);
    const float d = ball.y;
    const float angle = TiltFor(d);
    const engine::Vector3 at = marker.localPosition();
    if (angle == 0) {
        // The rotating node at the marker, unturned: the pose with no bend.
        if (!m_flat || !FollowSameBits(m_flatAt, at)) {
            // The second write finds the subtree marked changed already.
            carrier.SetLocalPosition(at);
            carrier.SetLocalRotation(engine::Quaternion::identity());
            m_flat = true;
            m_flatAt = at;
        }
    } else {
        // The marker's place turned about the ball's, and the tilt.
        const engine::Quaternion& turn = TurnFor(angle);
        carrier.SetLocalPosition(ball + turn * (at - ball));
        carrier.SetLocalRotation(turn);
        m_flat = false;
    }
    if (QvLog::LOG_QV_FOLLOW_EFFECT) {
        StringBuffer sb;
        sb.append("ballpos = " + p.ToString());
        sb.append("距离" + engine::text::FormatFloat(d));
        engine::Log::Error(sb.getMessage());
    }
}

engine::Transform& QvFollowItem::TransformOf(const engine::GameObject& object,
                                             const engine::Ref<engine::GameObject>& handle,
                                             NodeTransform& node) {
    if (node.key != handle.key() || !node.transform) node = {handle.key(), object.transform().get()};
    return *node.transform;
}

bool QvFollowItem::ChainSteady(const engine::Transform& pivot, const engine::Transform& carrier,
                               const engine::Transform& marker, const engine::Transform& geometry) const {
    if (!m_level.kept) return false;
    if (!geometry.ParentIs(carrier) || !carrier.ParentIs(pivot) || &marker == &pivot ||
        !marker.SiblingOf(pivot))
        return false;
    if (!FollowSameBits(pivot.localPosition(), engine::Vector3()) ||
        !FollowSameBits(pivot.localRotation(), engine::Quaternion::identity()))
        return false;
    // Turned by someone else since, or the follow item itself turned: the
    // geometry is levelled again.
    return FollowSameBits(geometry.localRotation(), m_level.levelled) &&
           FollowSameBits(pivot.RotationAt(engine::Quaternion::identity()), m_base);
}

engine::Vector3 QvFollowItem::BallFor(const engine::Transform& pivot, engine::Vector3 ball) {
    if (!m_self) m_self = transform().get();
    if (!pivot.ParentIs(*m_self)) return pivot.LocalPositionFor(ball);
    if (!m_root || !m_self->ParentIs(*m_root)) m_root = m_self->parent().get();
    if (!m_root) return pivot.LocalPositionFor(ball);
    // Unturned and unscaled: undoing such a level is a subtraction (the same
    // floats but for the sign of a zero).
    const auto plainMove = [](const engine::Transform& t) {
        return FollowSameBits(t.localRotation(), engine::Quaternion::identity()) &&
               FollowSameBits(t.localScale(), engine::Vector3::one());
    };
    if (!plainMove(*m_self) || !plainMove(*m_root)) return pivot.LocalPositionFor(ball);
    if (!m_track || !m_root->ParentIs(*m_track)) m_track = m_root->parent().get();
    // The tiles share the track's answer, which it keeps for the frame.
    const engine::Vector3 onTrack = m_track ? m_track->InverseTransformPoint(ball) : ball;
    return (onTrack - m_root->localPosition()) - m_self->localPosition();
}

void QvFollowItem::PlaceUnbent(engine::Transform& pivot) {
    pivot.SetLocalPosition(engine::Vector3());
    pivot.SetLocalRotation(engine::Quaternion::identity());
    setMoveNodeSrc();
    m_base = pivot.RotationAt(engine::Quaternion::identity());
}

void QvFollowItem::setMoveNodeSrc() {
    if (!moveNodeSrc || !rotateNodeTilePos || !moveNodeSrcPos) return;
    const auto carrier = rotateNodeTilePos->transform();
    const auto marker = moveNodeSrcPos->transform();
    carrier->SetLocalRotation(engine::Quaternion::identity());
    carrier->SetPosition(marker->position());
    m_flat = false;
    if (moveNodeSrc->parent() != carrier) {
        moveNodeSrc->SetParent(carrier, true);
        moveNodeSrc->SetLocalPosition(engine::Vector3());
    }
    // The tilt is then the geometry's only turn about x. The levelled local
    // turn follows from the carrier's world turn and the local turn alone, so
    // the pair of the last placing gives that placing's answer again.
    const engine::Quaternion base = carrier->rotation();
    const engine::Quaternion local = moveNodeSrc->localRotation();
    if (m_level.kept && FollowSameBits(m_level.base, base) && FollowSameBits(m_level.local, local)) {
        if (!FollowSameBits(local, m_level.levelled)) moveNodeSrc->SetLocalRotation(m_level.levelled);
        return;
    }
    const engine::Vector3 euler = moveNodeSrc->eulerAngles();
    moveNodeSrc->SetEulerAngles(engine::Vector3(0, euler.y, euler.z));
    m_level = {base, local, moveNodeSrc->localRotation(), true};
}

void QvFollowItem::stopLogic() {
    if (moveNodeSrc) {
        moveNodeSrc->SetParent(transform()->parent(), true);
        if (moveNodeSrcPos) {
            moveNodeSrc->SetPosition(moveNodeSrcPos->transform()->position());
            moveNodeSrc->SetLocalRotation(engine::Quaternion::identity());
        }
    }
    moveNodeSrc = {};
    m_flat = false;
    runUpdate = false;
}

void QvFollowItem::ReleaseOfFirstHasTile(const engine::Ref<engine::Transform>& tf) {
    if (!tf) {
        engine::Log::Error("tf = null");
        return;
    }
    engine::Ref<engine::Transform> root = tf->parent();
    if (!root) return;
    if (root->gameObject()->name.find(followCarrierName) != std::string::npos) {
        root = tf;
        for (int i = 0; i < followCarriedDepth && root; ++i) root = root->parent();
        if (!root) return;
    }
    const auto tile = root->gameObject()->GetComponent<shared::Tile>();
    if (tile && tile->followItem) tile->followItem->stopLogic();
}

}  // namespace game
