#include "scene_helpers/QvFollowItem.h"

#include <algorithm>
#include <cstring>
#include <vector>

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

QvFollowItem::RestList& QvFollowItem::Resting() {
    static auto* resting = new RestList;
    return *resting;
}

namespace {
// The resting items' track, the ball's place along it at the last pass and
// the reading taken after that pass: the ball going back or the track moving
// wakes them all.
struct RestState {
    bool any = false;
    engine::Transform* track = nullptr;
    float along = 0;
};
RestState& RestingState() {
    static RestState state;
    return state;
}
// The items to lay to rest after a pass, with room for every item made.
struct ToRestList {
    std::vector<QvFollowItem*> items;
    std::size_t made = 0;
};
ToRestList& ToRest() {
    static auto* list = new ToRestList;
    return *list;
}
// The reading taken at the end of the last pass.
std::uint64_t& LastPass() {
    static std::uint64_t reading = 0;
    return reading;
}
}  // namespace

QvFollowItem::QvFollowItem() {
    On().MakeRoom();
    Resting().MakeRoom();
    ToRestList& toRest = ToRest();
    if (toRest.items.capacity() < ++toRest.made)
        toRest.items.reserve(std::max(toRest.made, 2 * toRest.items.capacity()));
}
QvFollowItem::~QvFollowItem() {
    ForgetChain();
    On().GiveBackRoom();
    Resting().GiveBackRoom();
    if (ToRest().made > 0) --ToRest().made;
}

void QvFollowItem::OnEnable() {
    FollowInstallStep();
    On().Add(this);
}

void QvFollowItem::OnDisable() {
    ForgetChain();
    On().Remove(this);
    Resting().Remove(this);
    m_resting = false;
}

void QvFollowItem::startRun() {
    runUpdate = true;
    ForgetChain();
}

struct QvFollowItem::Pass {
    engine::Vector3 ball;
    // Tiles stand on one track or very few.
    TrackView views[4];
    int count = 0;
};

const QvFollowItem::TrackView& QvFollowItem::ViewOf(Pass& pass, engine::Transform* track) {
    for (int i = 0; i < pass.count; ++i)
        if (pass.views[i].track == track) return pass.views[i];
    TrackView view{track, track ? track->InverseTransformPoint(pass.ball) : pass.ball,
                   !track || track->UnchangedSince(LastPass())};
    if (pass.count == 4) {
        // More tracks than kept: the last place is taken in turn.
        pass.views[3] = view;
        return pass.views[3];
    }
    pass.views[pass.count] = view;
    return pass.views[pass.count++];
}

void QvFollowItem::StepAll() {
    Pass pass;
    pass.ball = shared::Ball::Position;
    // The pivot does not follow a falling ball deeper than this.
    if (pass.ball.z > 1) pass.ball.z = 1;
    RestState& rest = RestingState();
    if (Resting().items().empty()) {
        rest.any = false;
    } else {
        // A resting tile stays flat while the ball rolls on along the track
        // it stands on and that track stays where it is.
        const TrackView& view = ViewOf(pass, rest.track);
        if (!view.still || view.ball.y < rest.along) {
            while (!Resting().items().empty()) Resting().items().back()->Wake();
            rest.any = false;
        }
        rest.along = view.ball.y;
    }
    // A step changes no list membership: it calls nothing that switches
    // objects, and items lie down to rest after the pass.
    auto& toRest = ToRest().items;
    toRest.clear();
    for (QvFollowItem* item : On().items()) {
        if (!item->runUpdate || !item->alive()) continue;
        const bool known = item->m_known.known && item->StepKnown(pass);
        if (!known) {
            item->check();
            item->KnowChain();
        }
        item->runUpdate = item->autoRunUpdate;
        // Flat where the ball rolling on leaves it flat: nothing of it can
        // change until something it reads does.
        if (item->runUpdate && item->m_known.known && item->m_flat && !QvLog::LOG_QV_FOLLOW_EFFECT &&
            (!rest.any || rest.track == item->m_known.track)) {
            const TrackView& view = ViewOf(pass, item->m_known.track);
            if (!(((view.ball - item->m_known.rootAt) - item->m_known.selfAt).y < item->distanceValue)) {
                rest = {true, item->m_known.track, view.ball.y};
                toRest.push_back(item);
            }
        }
    }
    for (QvFollowItem* item : toRest)
        if (item->m_known.known) item->LieDown();
    LastPass() = engine::Transform::TakeReading();
}

void QvFollowItem::LieDown() {
    On().Remove(this);
    Resting().Add(this);
    m_resting = true;
}

void QvFollowItem::Wake() {
    if (!m_resting) return;
    m_resting = false;
    Resting().Remove(this);
    On().Add(this);
}

bool QvFollowItem::StepKnown(Pass& pass) {
    const KnownChain& known = m_known;
    // Handles that name other objects than the chain was found through.
    if (targetTile.key() != known.pivot || rotateNodeTilePos.key() != known.carrier ||
        moveNodeSrcPos.key() != known.marker || moveNodeSrc.key() != known.geometry)
        return false;
    const TrackView& view = ViewOf(pass, known.track);
    // A moved track may have turned the item: its chain is checked again.
    if (!view.still) return false;
    // The ball in the space the pivot rests in, as BallFor takes it through
    // the tile's plain levels.
    const engine::Vector3 ball = (view.ball - known.rootAt) - known.selfAt;
    const float d = ball.y;
    const float angle = TiltFor(d);
    const engine::Vector3 at = known.markerAt;
    engine::Transform& carrier = *m_carrier.transform;
    // The item's own writes are no change to what it knows.
    carrier.StopListening(this);
    Bend(carrier, ball, angle, at);
    carrier.Listen(this);
    if (QvLog::LOG_QV_FOLLOW_EFFECT) LogStep(pass.ball, d);
    return true;
}

void QvFollowItem::KnowChain() {
    ForgetChain();
    const engine::GameObject* carrierObject = rotateNodeTilePos.get();
    engine::Transform* geometry = moveNodeSrc.get();
    const engine::GameObject* pivotObject = targetTile.get();
    const engine::GameObject* markerObject = moveNodeSrcPos.get();
    if (!carrierObject || !geometry || !pivotObject || !markerObject) return;
    engine::Transform& pivot = TransformOf(*pivotObject, targetTile, m_pivot);
    engine::Transform& carrier = TransformOf(*carrierObject, rotateNodeTilePos, m_carrier);
    engine::Transform& marker = TransformOf(*markerObject, moveNodeSrcPos, m_marker);
    if (!ChainSteady(pivot, carrier, marker, *geometry)) return;
    // The plain levels BallFor takes the ball through by subtraction.
    if (!m_self) m_self = transform().get();
    if (!pivot.ParentIs(*m_self) || !m_root || !m_self->ParentIs(*m_root)) return;
    const auto plainMove = [](const engine::Transform& t) {
        return FollowSameBits(t.localRotation(), engine::Quaternion::identity()) &&
               FollowSameBits(t.localScale(), engine::Vector3::one());
    };
    if (!plainMove(*m_self) || !plainMove(*m_root)) return;
    if (m_track != m_root->parent().get()) return;
    engine::Transform* const nodes[6] = {geometry, &carrier, &pivot, &marker, m_self, m_root};
    for (int i = 0; i < 6; ++i) {
        if (!nodes[i]->Listen(this)) {
            ForgetChain();
            return;
        }
        m_listened[i] = nodes[i];
    }
    m_known = {.known = true,
               .pivot = targetTile.key(),
               .carrier = rotateNodeTilePos.key(),
               .marker = moveNodeSrcPos.key(),
               .geometry = moveNodeSrc.key(),
               .track = m_track,
               .rootAt = m_root->localPosition(),
               .selfAt = m_self->localPosition(),
               .markerAt = marker.localPosition()};
}

void QvFollowItem::ForgetChain() {
    m_known.known = false;
    for (engine::Transform*& node : m_listened) {
        if (node) node->StopListening(this);
        node = nullptr;
    }
}

void QvFollowItem::TransformChanged() {
    ForgetChain();
    Wake();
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
    Bend(carrier, ball, angle, at);
    if (QvLog::LOG_QV_FOLLOW_EFFECT) LogStep(p, d);
}

void QvFollowItem::Bend(engine::Transform& carrier, engine::Vector3 ball, float angle, engine::Vector3 at) {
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
}

void QvFollowItem::LogStep(engine::Vector3 ball, float distance) {
    StringBuffer sb;
    sb.append("ballpos = " + ball.ToString());
    sb.append("距离" + engine::text::FormatFloat(distance));
    engine::Log::Error(sb.getMessage());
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
    ForgetChain();
    Wake();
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
