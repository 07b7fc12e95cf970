#include "engine/core/Transform.h"

#include <algorithm>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/SceneGraph.h"

namespace engine {

namespace {
float DivideOrZero(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

Vector3 DivideOrZero(Vector3 a, Vector3 b) {
    return {DivideOrZero(a.x, b.x), DivideOrZero(a.y, b.y), DivideOrZero(a.z, b.z)};
}

// The quaternion products and inverse of engine/core/Quaternion.h, the same
// operations in the same order (so the same floats), written here so that
// the walks up the tree below inline them.
inline Vector3 Rotated(const Quaternion& q, Vector3 v) {
    const Vector3 axis{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(axis, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(axis, t);
}

inline Quaternion Times(const Quaternion& a, const Quaternion& o) {
    return {a.w * o.x + a.x * o.w + a.y * o.z - a.z * o.y, a.w * o.y - a.x * o.z + a.y * o.w + a.z * o.x,
            a.w * o.z + a.x * o.y - a.y * o.x + a.z * o.w, a.w * o.w - a.x * o.x - a.y * o.y - a.z * o.z};
}

inline Quaternion Inverted(const Quaternion& q) {
    const float n = Quaternion::Dot(q, q);
    if (n == 0.0f) return Quaternion::identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

// Ancestors held on the stack for a walk from the root down; a deeper tree
// takes the rest by recursion.
constexpr int kWalkDepth = 32;

inline bool IsOne(const Vector3& v) {
    return v.x == 1.0f && v.y == 1.0f && v.z == 1.0f;
}

// A point of the parent's space in the space of a level with these local
// values: translation, rotation and scale undone.
inline Vector3 IntoLevel(Vector3 outer, const Vector3& position, const Quaternion& rotation,
                         const Vector3& scale) {
    const Vector3 turned = Rotated(Inverted(rotation), outer - position);
    // A division by one is the value itself: most transforms are not scaled.
    return IsOne(scale) ? turned : DivideOrZero(turned, scale);
}

// The same floats, bit for bit: a point of -0 or NaN is its own.
inline bool SameFloats(const Vector3& a, const Vector3& b) {
    return std::memcmp(&a, &b, sizeof(Vector3)) == 0;
}
}  // namespace

Transform::~Transform() {
    if (m_listener) Tell();
}

Vector3 Transform::position() const {
    if (Kept(m_positionReading)) return m_worldPosition;
    m_worldPosition = m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
    m_positionReading = TakeReading();
    return m_worldPosition;
}

void Transform::SetPosition(Vector3 p) {
    m_localPosition = LocalPositionFor(p);
    Touch();
}

Quaternion Transform::rotation() const {
    // The parent's world rotation times the local one at every level, from
    // the root down; each level keeps its own, so the walk starts below the
    // nearest ancestor whose rotation is kept.
    if (Kept(m_rotationReading)) return m_worldRotation;
    const Transform* chain[kWalkDepth];
    int depth = 0;
    const Transform* top = this;
    for (; top && !top->Kept(top->m_rotationReading) && depth < kWalkDepth; top = top->m_parent)
        chain[depth++] = top;
    const std::uint64_t reading = TakeReading();
    Quaternion world;
    if (top) {
        world = top->rotation();
    } else {
        const Transform* root = chain[--depth];
        world = root->m_localRotation;
        root->m_worldRotation = world;
        root->m_rotationReading = reading;
    }
    while (depth > 0) {
        const Transform* t = chain[--depth];
        world = Times(world, t->m_localRotation);
        t->m_worldRotation = world;
        t->m_rotationReading = reading;
    }
    return world;
}

void Transform::SetRotation(Quaternion q) {
    q = q.Sanitised();
    m_localRotation = m_parent ? Times(Inverted(m_parent->rotation()), q).Sanitised() : q;
    Touch();
}

Vector3 Transform::lossyScale() const {
    return m_parent ? Vector3::Scale(m_parent->lossyScale(), m_localScale) : m_localScale;
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    // Each level applies scale, then rotation, then translation, innermost first.
    for (const Transform* t = this; t; t = t->m_parent)
        p = t->m_localPosition + Rotated(t->m_localRotation, Vector3::Scale(t->m_localScale, p));
    return p;
}

void Transform::TransformPoints(std::span<Vector3> points) const {
    for (const Transform* t = this; t; t = t->m_parent)
        for (Vector3& p : points)
            p = t->m_localPosition + Rotated(t->m_localRotation, Vector3::Scale(t->m_localScale, p));
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    // Each level undoes translation, rotation and scale, outermost first,
    // and keeps its last two answers: the tiles under one parent take the
    // same point through it, and a transform takes the same points frame
    // after frame.
    for (unsigned char i = 0; i < 2; ++i) {
        const LocalPoint& kept = m_localPoints[i];
        if (Kept(kept.reading) && SameFloats(kept.world, p)) {
            m_newestPoint = i;
            return kept.local;
        }
    }
    const Vector3 local = IntoLevel(LocalPositionFor(p), m_localPosition, m_localRotation, m_localScale);
    m_newestPoint ^= 1;
    m_localPoints[m_newestPoint] = {p, local, TakeReading()};
    return local;
}

Vector3 Transform::InverseTransformPointAt(Vector3 p, Vector3 localPosition, Quaternion localRotation) const {
    return IntoLevel(LocalPositionFor(p), localPosition, localRotation.Sanitised(), m_localScale);
}

Quaternion Transform::RotationAt(Quaternion localRotation) const {
    // The walk of rotation() with this level's turn replaced.
    localRotation = localRotation.Sanitised();
    return m_parent ? Times(m_parent->rotation(), localRotation) : localRotation;
}

Vector3 Transform::TransformVector(Vector3 v) const {
    for (const Transform* t = this; t; t = t->m_parent)
        v = Rotated(t->m_localRotation, Vector3::Scale(t->m_localScale, v));
    return v;
}

std::uint64_t Transform::WorkOutNewestChange() const {
    // Up to the nearest ancestor whose answer holds (or the root), then down
    // again, each level keeping its own: the siblings under one parent then
    // stop at the parent.
    const Transform* chain[kWalkDepth];
    int depth = 0;
    const Transform* top = this;
    for (; top && top->m_newestCheckedAt != s_changeClock && depth < kWalkDepth; top = top->m_parent)
        chain[depth++] = top;
    // A deeper tree than the walk holds takes the rest by recursion.
    std::uint64_t newest = top ? top->NewestChange() : 0;
    while (depth > 0) {
        const Transform* t = chain[--depth];
        newest = std::max(newest, t->m_stamp);
        t->m_newest = newest;
        t->m_newestCheckedAt = s_changeClock;
    }
    return newest;
}

Ref<Transform> Transform::parent() const {
    return Ref<Transform>(m_parent);
}

Ref<Transform> Transform::root() const {
    const Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return Ref<Transform>(const_cast<Transform*>(t));
}

bool Transform::IsChildOf(Ref<Transform> ancestor) const {
    const Transform* target = ancestor.get();
    if (!target) return false;
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == target) return true;
    return false;
}

void Transform::SetParent(Ref<Transform> parentRef, bool worldStays) {
    if (!alive()) return;
    Transform* next = parentRef.get();
    if (next == m_parent) return;
    if (next && next->IsChildOf(Ref<Transform>(this))) {
        Log::Error("SetParent: the new parent is inside this object's subtree", LogContext(gameObjectName()));
        return;
    }
    Vector3 worldPosition = position(), worldScale = lossyScale();
    Quaternion worldRotation = rotation();
    SceneGraph::Unlink(this);
    m_parent = next;
    Touch();
    if (next)
        next->m_children.push_back(this);
    else
        SceneGraph::AddRoot(this);
    if (worldStays) {
        SetRotation(worldRotation);
        SetPosition(worldPosition);
        m_localScale = DivideOrZero(worldScale, next ? next->lossyScale() : Vector3::one());
        Touch();
    }
    SceneGraph::PropagateActive(m_gameObject);
}

int Transform::childCount() const {
    return static_cast<int>(m_children.size());
}

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("GetChild: index " + std::to_string(index) + " out of range",
                   LogContext(gameObjectName()));
        return {};
    }
    return Ref<Transform>(m_children[index]);
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const Transform* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view step = path.substr(start, slash - start);
        start = slash + 1;
        if (step.empty()) continue;
        const Transform* next = nullptr;
        for (const Transform* child : at->m_children)
            if (child->gameObjectName() == step) {
                next = child;
                break;
            }
        at = next;
    }
    return Ref<Transform>(const_cast<Transform*>(at));
}

int Transform::siblingIndex() const {
    const auto& list = (m_parent ? m_parent->m_children : SceneGraph::state().roots);
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!alive()) return;
    auto& list = (m_parent ? m_parent->m_children : SceneGraph::state().roots);
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>((m_parent ? m_parent->m_children : SceneGraph::state().roots).size()));
}

void Transform::Translate(Vector3 v, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(v) : v));
}

void Transform::Rotate(Vector3 euler, Space space) {
    Turn(Quaternion::Euler(euler), space);
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    Turn(Quaternion::AngleAxis(degrees, axis), space);
}

// Self space turns about the local axes (after the present rotation), world
// space about the world's (before it).
void Transform::Turn(Quaternion turn, Space space) {
    if (space == Space::Self)
        SetLocalRotation(m_localRotation * turn);
    else
        SetRotation(turn * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    Vector3 direction = target - position();
    if (direction == Vector3::zero()) return;
    SetRotation(Quaternion::LookRotation(direction, up));
}

void Transform::LookAt(Ref<Transform> target, Vector3 up) {
    if (target) LookAt(target->position(), up);
}

}  // namespace engine
