#pragma once
// Position, rotation and scale of a GameObject, and its place in the tree.
// Local values are stored (rotation as a float quaternion, sanitised on
// assignment); world values are the parent's world transform × T·R·S of the
// local ones, in float, in a fixed order. Setting a world value solves for the
// local one. Rotations follow the one convention of engine/core/Quaternion.h.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

enum class Space { Self, World };

// Told once of a transform's next change: a local value set, a new parent,
// its object destroyed (at once) or the transform freed. For answers kept
// across frames that only such a change can spoil, without reading the
// transform again each frame.
class TransformListener {
public:
    virtual void TransformChanged() = 0;

protected:
    ~TransformListener() = default;
};

class Transform final : public Component {
public:
    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p) {
        m_localPosition = p;
        Touch();
    }
    Quaternion localRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion q) {
        m_localRotation = q.Sanitised();
        Touch();
    }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s) {
        m_localScale = s;
        Touch();
    }
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // The world scale, approximate under rotated non-uniform scale.
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    Ref<Transform> parent() const;
    Ref<Transform> root() const;
    // worldStays keeps the world position, rotation and scale per axis;
    // otherwise the local values stay. A parent inside this subtree, or a
    // destroyed one, is refused with an error.
    void SetParent(Ref<Transform> parent, bool worldStays = true);
    bool IsChildOf(Ref<Transform> ancestor) const;  // itself included

    int childCount() const;
    // Makes room for `count` children ahead: a parent that will hold many
    // (a track's tiles) then takes them without growing during play.
    void ReserveChildren(int count) { m_children.reserve(static_cast<size_t>(count < 0 ? 0 : count)); }
    Ref<Transform> GetChild(int index) const;  // none (and an error) out of range
    // Walks direct children by exact name, "a/b/c", first match per step,
    // inactive children included.
    Ref<Transform> Find(std::string_view path) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 TransformPoint(Vector3 p) const;
    // TransformPoint of each point in place, the same to the bit, walking
    // the parents once for them all.
    void TransformPoints(std::span<Vector3> points) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    // What SetPosition(p) would store as the local position.
    Vector3 LocalPositionFor(Vector3 p) const { return m_parent ? m_parent->InverseTransformPoint(p) : p; }
    // InverseTransformPoint(p) and rotation() as they would be once the local
    // position and rotation were these (the scale staying), worked out without
    // setting them: a caller that places a child from its parent's coming pose
    // then sets the parent once.
    Vector3 InverseTransformPointAt(Vector3 p, Vector3 localPosition, Quaternion localRotation) const;
    Quaternion RotationAt(Quaternion localRotation) const;
    bool ParentIs(const Transform& t) const { return m_parent == &t; }
    // The same parent, or both roots.
    bool SiblingOf(const Transform& t) const { return m_parent == t.m_parent; }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    // Scale and rotation, no position.
    Vector3 TransformVector(Vector3 v) const;

    void Translate(Vector3 v, Space space = Space::Self);
    void Rotate(Vector3 euler, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    // Turns +z to the target; a zero direction changes nothing; a direction
    // parallel to up uses (0,0,1) as up, and (1,0,0) if that is parallel too.
    void LookAt(Vector3 target, Vector3 up = Vector3::up());
    void LookAt(Ref<Transform> target, Vector3 up = Vector3::up());

    // Change stamps, for world values kept across frames. A value worked out
    // after TakeReading() holds while UnchangedSince(that reading) is true: no
    // local value or parent of this transform or of an ancestor changed since.
    // The transform keeps its own world position and rotation, and the last
    // two points it took back into local space, that way.
    static std::uint64_t TakeReading() { return s_changeClock; }
    bool UnchangedSince(std::uint64_t reading) const { return NewestChange() <= reading; }

    // Tells the listener of this transform's next change, once; then it is
    // forgotten. One listener a transform: false (and nothing set) while
    // another waits. Changes of ancestors are not told.
    bool Listen(TransformListener* listener) {
        if (m_listener && m_listener != listener) return false;
        m_listener = listener;
        return true;
    }
    // Forgets the listener, if it is this one.
    void StopListening(const TransformListener* listener) {
        if (m_listener == listener) m_listener = nullptr;
    }

    ~Transform() override;

private:
    friend class GameObject;
    friend struct SceneGraph;
    Transform() = default;
    void Turn(Quaternion turn, Space space);
    // A change here stamps this transform alone, in constant time; what lies
    // below learns of it when read (NewestChange walks up the chain).
    void Touch() {
        m_stamp = ++s_changeClock;
        if (m_listener) [[unlikely]]
            Tell();
    }
    void Tell() {
        TransformListener* listener = m_listener;
        m_listener = nullptr;
        listener->TransformChanged();
    }
    // The newest stamp of this transform and its ancestors. Each transform
    // keeps the answer it worked out until the clock moves (any change
    // anywhere), so reads between changes cost one comparison.
    std::uint64_t NewestChange() const {
        return m_newestCheckedAt == s_changeClock ? m_newest : WorkOutNewestChange();
    }
    std::uint64_t WorkOutNewestChange() const;
    bool Kept(std::uint64_t reading) const { return NewestChange() <= reading; }

    // A world point taken into this transform's local space, kept.
    struct LocalPoint {
        Vector3 world, local;
        std::uint64_t reading = 0;
    };

    inline static std::uint64_t s_changeClock = 1;

    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::one();
    Transform* m_parent = nullptr;
    TransformListener* m_listener = nullptr;
    std::vector<Transform*> m_children;       // live children in sibling order
    std::uint64_t m_stamp = ++s_changeClock;  // this transform's own newest change
    // NewestChange() as worked out when the clock read m_newestCheckedAt.
    mutable std::uint64_t m_newest = 0, m_newestCheckedAt = 0;
    // World values kept while Kept(their reading); a reading of 0 keeps none.
    mutable Vector3 m_worldPosition;
    mutable Quaternion m_worldRotation;
    mutable std::uint64_t m_positionReading = 0, m_rotationReading = 0;
    mutable LocalPoint m_localPoints[2];
    mutable unsigned char m_newestPoint = 0;
};

}  // namespace engine
