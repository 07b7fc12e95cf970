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

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace game {

class QvFollowItem : public engine::Behaviour {
public:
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

    void startRun() { runUpdate = true; }
    // Gives the geometry back to the tile's root and stops the step.
    void stopLogic();
    // One step of the follow effect; nothing while a node of the chain or the
    // geometry is missing.
    void check();
    engine::Vector3 getBall() const;
    // Hangs the geometry under the rotating node at the marker's place.
    void setMoveNodeSrc();
    // Stops the follow item of the tile that holds the geometry tf.
    static void ReleaseOfFirstHasTile(const engine::Ref<engine::Transform>& tf);

    void Update() override;

private:
    // The turns of the last step, worked out again only when what they are
    // made from changes: most tiles keep their tilt and their geometry's turn
    // from frame to frame.
    struct KeptTilt {
        float angle = 0;
        engine::Quaternion turn;
        bool kept = false;
    };
    struct KeptLevel {
        engine::Quaternion carrier, local, levelled;  // the carrier's world turn, the geometry's local turn
        bool kept = false;
    };
    KeptTilt m_tilt;
    KeptLevel m_level;

    // The local positions a step gives the pivot and the carrier.
    struct SteadyPlaces {
        engine::Vector3 pivot, carrier;
    };
    // A step whose levelled turn of the geometry is the last step's, with the
    // chain in place: the pivot's and the carrier's places are worked out from
    // the pivot's coming pose (the same floats as placing them one after the
    // other), so the step then sets them together and the tile's nodes take
    // one change stamp instead of one per write. False for any other step,
    // which places them in turn.
    bool steadyPlaces(const engine::Transform& pivot, const engine::Transform& carrier,
                      const engine::Transform& marker, engine::Transform& geometry, engine::Vector3 ball,
                      SteadyPlaces& places);

    // The transform of a node of the chain, kept with the key of the object's
    // handle it was found through: a step reaches it without the object. An
    // object's transform is its own for life, and a key names one object for
    // good, so the transform is live while that object is.
    struct NodeTransform {
        std::uint64_t key = 0;
        engine::Transform* transform = nullptr;
    };
    NodeTransform m_pivot, m_carrier, m_marker;
    // The transform of the live object the handle names.
    static engine::Transform& TransformOf(const engine::GameObject& object,
                                          const engine::Ref<engine::GameObject>& handle, NodeTransform& node);
};

}  // namespace game
