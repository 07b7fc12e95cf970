#include "scene_helpers/QvFollowItem.h"

#include <cstring>

#include "engine/core/ComponentRegistry.h"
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
constexpr int carriedDepth = 4;
const char* const carrierName = "rotateNodeTilePos";

// The same floats, bit for bit (a zero's sign included).
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

engine::Vector3 QvFollowItem::getBall() const {
    return shared::Ball::Position;
}

void QvFollowItem::Update() {
    if (!runUpdate) return;
    check();
    runUpdate = autoRunUpdate;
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
    SteadyPlaces places;
    const bool steady = steadyPlaces(pivot, carrier, TransformOf(*markerObject, moveNodeSrcPos, m_marker),
                                     *geometry, p, places);
    if (!steady) {
        pivot.SetPosition(p);
        pivot.SetLocalRotation(engine::Quaternion::identity());
        setMoveNodeSrc();
    }
    const float d = steady ? places.pivot.y : pivot.localPosition().y;
    float angle = 0;
    if (d < distanceValue) {
        angle = (d - distanceValue) * angle_value * scaleAngle;
        if (angle < max_angle_valule) angle = max_angle_valule;
    }
    if (!m_tilt.kept || !SameBits(m_tilt.angle, angle))
        m_tilt = {angle, engine::Quaternion::Euler(engine::Vector3(angle, 0, 0)), true};
    if (steady) pivot.SetLocalPosition(places.pivot);
    pivot.SetLocalRotation(m_tilt.turn);
    if (steady) carrier.SetLocalPosition(places.carrier);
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

bool QvFollowItem::steadyPlaces(const engine::Transform& pivot, const engine::Transform& carrier,
                                const engine::Transform& marker, engine::Transform& geometry,
                                engine::Vector3 ball, SteadyPlaces& places) {
    if (!m_level.kept) return false;
    // The chain as the last step left it, and a marker beside the pivot, so
    // that its place does not hang on the pivot's.
    if (!geometry.ParentIs(carrier) || !carrier.ParentIs(pivot) || &marker == &pivot ||
        !marker.SiblingOf(pivot))
        return false;
    // The carrier's world turn once the pivot stands unturned.
    const engine::Quaternion carrierTurn =
        pivot.RotationAt(engine::Quaternion::identity()) * carrier.localRotation();
    const engine::Quaternion local = geometry.localRotation();
    if (!SameBits(m_level.carrier, carrierTurn) || !SameBits(m_level.local, local)) return false;
    places.pivot = pivot.LocalPositionFor(ball);
    places.carrier =
        pivot.InverseTransformPointAt(marker.position(), places.pivot, engine::Quaternion::identity());
    if (!SameBits(local, m_level.levelled)) geometry.SetLocalRotation(m_level.levelled);
    return true;
}

void QvFollowItem::setMoveNodeSrc() {
    if (!moveNodeSrc || !rotateNodeTilePos || !moveNodeSrcPos) return;
    const auto carrier = rotateNodeTilePos->transform();
    if (moveNodeSrc->parent() != carrier) {
        moveNodeSrc->SetParent(carrier, true);
        carrier->SetPosition(moveNodeSrcPos->transform()->position());
        moveNodeSrc->SetLocalPosition(engine::Vector3());
    } else {
        carrier->SetPosition(moveNodeSrcPos->transform()->position());
    }
    // The pivot's tilt is then the geometry's only turn about x. The levelled
    // local turn follows from the carrier's world turn and the local turn
    // alone, so the pair of the last step gives that step's answer again.
    const engine::Quaternion carrierTurn = carrier->rotation();
    const engine::Quaternion local = moveNodeSrc->localRotation();
    if (m_level.kept && SameBits(m_level.carrier, carrierTurn) && SameBits(m_level.local, local)) {
        if (!SameBits(local, m_level.levelled)) moveNodeSrc->SetLocalRotation(m_level.levelled);
        return;
    }
    const engine::Vector3 euler = moveNodeSrc->eulerAngles();
    moveNodeSrc->SetEulerAngles(engine::Vector3(0, euler.y, euler.z));
    m_level = {carrierTurn, local, moveNodeSrc->localRotation(), true};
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
    runUpdate = false;
}

void QvFollowItem::ReleaseOfFirstHasTile(const engine::Ref<engine::Transform>& tf) {
    if (!tf) {
        engine::Log::Error("tf = null");
        return;
    }
    engine::Ref<engine::Transform> root = tf->parent();
    if (!root) return;
    if (root->gameObject()->name.find(carrierName) != std::string::npos) {
        root = tf;
        for (int i = 0; i < carriedDepth && root; ++i) root = root->parent();
        if (!root) return;
    }
    const auto tile = root->gameObject()->GetComponent<shared::Tile>();
    if (tile && tile->followItem) tile->followItem->stopLogic();
}

}  // namespace game
