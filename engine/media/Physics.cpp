/*
 * Answers ray casts by trying every listed collider in turn, so the cost grows with their number.
 * Colliders enter the list when built and leave it when destroyed, and its order settles ties in
 * Raycast and the order of RaycastAll. A box is tested in its own local space and the result
 * carried back, a sphere directly in world space; both answer with a world point, normal and
 * distance.
 */
#include "engine/media/Physics.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceList.h"
#include "engine/core/Transform.h"
#include "engine/media/Collider.h"
#include "engine/media/MediaComponents.h"

namespace engine {

Collider::Collider() {
    InstanceList<Collider>::Add(this);
    RegisterMediaComponents();
}
Collider::~Collider() {
    InstanceList<Collider>::Remove(this);
}

namespace {

// The ray in the transform's local space; distances there are not world ones.
Ray ToLocal(const Transform& t, const Ray& ray) {
    Vector3 origin = t.InverseTransformPoint(ray.origin);
    // Subtracting two converted points cancels the translation, so the direction takes on only the
    // inverse rotation and scale.
    return Ray(origin, t.InverseTransformPoint(ray.origin + ray.direction) - origin);
}

float MaxAbs(Vector3 v) {
    return Mathf::Max(Mathf::Abs(v.x), Mathf::Max(Mathf::Abs(v.y), Mathf::Abs(v.z)));
}

}  // namespace

Bounds WorldBoundsOf(const Transform& t, const Bounds& local) {
    Vector3 lo = local.min(), hi = local.max();
    Vector3 corners[8];
    // The bits of i choose the corner: 5 (binary 101) gives hi.x, lo.y, hi.z. All eight are
    // needed, since under rotation any of them may be the outermost.
    for (int i = 0; i < 8; ++i) corners[i] = {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
    t.TransformPoints(corners);
    Bounds out(corners[0], {0, 0, 0});
    for (int i = 1; i < 8; ++i) out.Encapsulate(corners[i]);
    return out;
}

std::optional<ColliderHit> BoxCollider::Intersect(const Ray& ray) const {
    const Transform& t = *transform();
    Ray local = ToLocal(t, ray);
    // A collapsed axis (scale 0) leaves no finite local ray: nothing to hit.
    auto finite = [](Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    if (!finite(local.origin) || !finite(local.direction) || local.direction == Vector3::zero())
        return std::nullopt;
    Bounds box(center, size);
    auto d = box.IntersectRay(local);
    if (!d || !std::isfinite(*d)) return std::nullopt;
    Vector3 localPoint = local.GetPoint(*d);
    // The face hit is the axis where the point sits furthest out, relative to the box.
    Vector3 rel = localPoint - center, ext = box.extents;
    int axis = 0;
    float best = -1;
    for (int i = 0; i < 3; ++i) {
        // With extents (1, 2, 3) and rel (1, 0.5, 1.5) the shares are 1, 0.25 and 0.5, so x is the
        // face. A flat axis counts as infinite, which gives a box without depth the normal of its
        // flat side and avoids dividing by zero.
        float share = ext[i] > 0 ? Mathf::Abs(rel[i]) / ext[i] : Mathf::Infinity;
        if (share > best) {
            best = share;
            axis = i;
        }
    }
    Vector3 normal;
    normal[axis] = rel[axis] >= 0 ? 1.0f : -1.0f;
    Vector3 point = t.TransformPoint(localPoint);
    // The distance is measured again in world space because scale stretches the local one.
    return ColliderHit{Vector3::Distance(ray.origin, point), point,
                       t.TransformDirection(normal).normalized()};
}

Bounds BoxCollider::bounds() const {
    return WorldBoundsOf(*transform(), Bounds(center, size));
}

std::optional<ColliderHit> SphereCollider::Intersect(const Ray& ray) const {
    const Transform& t = *transform();
    Vector3 c = t.TransformPoint(center);
    // A sphere stays round under uneven scale: radius 0.5 with scale (1, 2, 1) becomes 1. bounds()
    // must use the same radius to enclose what can be hit.
    float r = radius * MaxAbs(t.lossyScale());
    auto d = IntersectRaySphere(ray, c, r);
    if (!d) return std::nullopt;
    Vector3 point = ray.GetPoint(*d);
    return ColliderHit{*d, point, (point - c).normalized()};
}

Bounds SphereCollider::bounds() const {
    const Transform& t = *transform();
    float r = radius * MaxAbs(t.lossyScale());
    return Bounds(t.TransformPoint(center), {2 * r, 2 * r, 2 * r});
}

namespace Physics {

namespace {
bool Hittable(const Collider& c, uint32_t mask) {
    if (!c.alive() || !c.isActiveAndEnabled()) return false;
    int layer = c.gameObject()->layer;
    // The range test comes first because shifting a 32-bit value by 32 or more, or by a negative
    // count, is undefined. Layer 3 needs mask bit 8.
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
}

RaycastHit MakeHit(Collider* c, const ColliderHit& h) {
    return {h.point, h.normal, h.distance, Ref<Collider>(c), c->transform()};
}
}  // namespace

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    bool found = false;
    for (Collider* c : InstanceList<Collider>::Items()) {
        if (!Hittable(*c, layerMask)) continue;
        auto h = c->Intersect(ray);
        if (!h || h->distance > maxDistance) continue;
        // The strict comparison keeps the earlier collider on a tie. `found` is tested first
        // because hit may hold the caller's old values; it is left as it was when nothing is hit.
        if (!found || h->distance < hit.distance) {
            hit = MakeHit(c, *h);
            found = true;
        }
    }
    return found;
}

bool Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    for (Collider* c : InstanceList<Collider>::Items()) {
        if (!Hittable(*c, layerMask)) continue;
        if (auto h = c->Intersect(ray); h && h->distance <= maxDistance) hits.push_back(MakeHit(c, *h));
    }
    return hits;
}

}  // namespace Physics

}  // namespace engine
