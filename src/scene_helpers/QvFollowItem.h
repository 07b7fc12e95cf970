#pragma once
// Bends the track ahead of the ball: while its tile lies more than
// -distanceValue units ahead of the ball, the tile's geometry is tilted
// about x (down to max_angle_valule degrees) around a pivot that travels
// with the ball; nearer, it lies flat.
//
// The objects form a chain the release relies on: the tile's root holds the
// follow item; below it the pivot (targetTile); below the pivot the rotating
// node (rotateNodeTilePos), under which the carried geometry hangs, so the
// tile's root is the geometry's fourth ancestor.
//
// The pivot stands unturned at the follow item's origin; the rotating node
// takes the whole bend, the turn about the ball's place and the tilt, in one
// write. The frame steps every follow item that is on in one pass over a flat
// list (StepAll, at the start of the animation stage), reading the ball once,
// and the tilt is worked out once per row: the tiles of a row share their
// distance to the ball.
//
// What a step checks of the chain holds until a node of it changes: once a
// step finds the chain steady, the item listens to its nodes and its tile's
// levels, and the steps after it only place the rotating node, until one of
// them changes, its handles name other objects or the track it stands on
// moves. A flat tile is placed once and left alone while it stays flat: one
// that the ball cannot bend again while it rolls on (within the flat reach or
// behind the ball) rests out of the pass, costing nothing, until its chain
// changes, the ball goes back along the track, the track moves or it is
// started or stopped again. A resting item takes changes of its settings and
// handles when it wakes.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlacedList.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace game {

class QvFollowItem : public engine::Behaviour, private engine::TransformListener {
public:
    // Each item made keeps a place ready in the list of those that are on.
    QvFollowItem();
    ~QvFollowItem() override;

    float max_angle_valule = -45;
    float angle_value = 90;
    float scaleAngle = 0.3f;
    float distanceValue = -5;
    engine::Ref<engine::GameObject> targetTile;
    engine::Ref<engine::GameObject> rotateNodeTilePos;
    engine::Ref<engine::GameObject> moveNodeSrcPos;
    engine::Ref<engine::Transform> moveNodeSrc;
    bool runUpdate = false;
    bool autoRunUpdate = true;

    void startRun();
    // Gives the geometry back to the tile's root and stops the step.
    void stopLogic();
    // One step of the follow effect; nothing while a node of the chain or the
    // geometry is missing.
    void check();
    engine::Vector3 getBall() const;
    // Hangs the geometry under the rotating node at the marker's place, the
    // chain standing unbent.
    void setMoveNodeSrc();
    // Stops the follow item of the tile that holds the geometry tf.
    static void ReleaseOfFirstHasTile(const engine::Ref<engine::Transform>& tf);

    // The frame's step of every follow item that is on and running: each
    // steps once, and one that steps once per start stops running.
    static void StepAll();

    void OnEnable() override;
    void OnDisable() override;

private:
    // The follow items that are on and step, in no order: each step is its
    // own tile's; and those that are on and rest.
    engine::ListPlace m_onPlace, m_restPlace;
    using OnList = engine::PlacedList<QvFollowItem, &QvFollowItem::m_onPlace>;
    using RestList = engine::PlacedList<QvFollowItem, &QvFollowItem::m_restPlace>;
    static OnList& On();
    static RestList& Resting();
    bool m_resting = false;

    // What a pass reads once: the ball, and per track the ball in its space
    // and whether the track moved since the last pass.
    struct Pass;
    struct TrackView {
        engine::Transform* track = nullptr;
        engine::Vector3 ball;
        bool still = true;
    };
    static const TrackView& ViewOf(Pass& pass, engine::Transform* track);
    // The step of an item whose chain is known steady, as check() would make
    // it; false when the chain must be checked again first.
    bool StepKnown(Pass& pass);
    // After a step: takes the chain as known when it is steady and its tile's
    // levels are plain moves, listening to its nodes.
    void KnowChain();
    void ForgetChain();
    void TransformChanged() override;
    static void LogStep(engine::Vector3 ball, float distance);
    // Places the rotating node for the tilt: at the marker's place `at`
    // unturned when flat (written only when that changed), else that place
    // turned about the ball's.
    void Bend(engine::Transform& carrier, engine::Vector3 ball, float angle, engine::Vector3 at);
    // Out of the pass, or back in it.
    void LieDown();
    void Wake();

    // The chain as a step found it steady, with what the steps after it read
    // of it: the handles' keys it was found through, the track, the local
    // places of the tile's root and of this item, and the marker's.
    struct KnownChain {
        bool known = false;
        std::uint64_t pivot = 0, carrier = 0, marker = 0, geometry = 0;
        engine::Transform* track = nullptr;
        engine::Vector3 rootAt, selfAt, markerAt;
    };
    KnownChain m_known;
    // The transforms listened to while the chain is known.
    engine::Transform* m_listened[6] = {};

    // The tilt of the row last stepped: the tiles of a row follow one another
    // in the list more often than not, and share the distance it comes from.
    struct RowTilt {
        float angle = 0;
        engine::Quaternion turn;
        bool kept = false;
    };
    static RowTilt s_row;
    float TiltFor(float distance) const;
    static const engine::Quaternion& TurnFor(float angle);

    // The geometry's level turn as the last unbent placing left it, with the
    // follow item's world turn and the geometry's local turn it came from.
    struct KeptLevel {
        engine::Quaternion base, local, levelled;
        bool kept = false;
    };
    KeptLevel m_level;
    // The follow item's world turn at the last unbent placing.
    engine::Quaternion m_base;
    // The marker's place the rotating node was last left flat at, if it was.
    engine::Vector3 m_flatAt;
    bool m_flat = false;

    // The chain as the last unbent placing left it: the geometry under the
    // rotating node, that under the pivot at rest, the marker beside it, and
    // the geometry's level turn untouched since.
    bool ChainSteady(const engine::Transform& pivot, const engine::Transform& carrier,
                     const engine::Transform& marker, const engine::Transform& geometry) const;
    // Stands the pivot and the rotating node unbent and hangs the geometry.
    void PlaceUnbent(engine::Transform& pivot);
    // The ball in the space the pivot rests in. A tile's root and follow item
    // are plain moves: the point is then taken through them by subtraction.
    engine::Vector3 BallFor(const engine::Transform& pivot, engine::Vector3 ball);

    // The transform of a node of the chain, kept with the key of the object's
    // handle it was found through: a step reaches it without the object. An
    // object's transform is its own for life, and a key names one object for
    // good, so the transform is live while that object is.
    struct NodeTransform {
        std::uint64_t key = 0;
        engine::Transform* transform = nullptr;
    };
    NodeTransform m_pivot, m_carrier, m_marker;
    // This item's transform, its parent (the tile's root) and the root's
    // parent, as last found.
    engine::Transform* m_self = nullptr;
    engine::Transform* m_root = nullptr;
    engine::Transform* m_track = nullptr;
    // The transform of the live object the handle names.
    static engine::Transform& TransformOf(const engine::GameObject& object,
                                          const engine::Ref<engine::GameObject>& handle, NodeTransform& node);
};

}  // namespace game
