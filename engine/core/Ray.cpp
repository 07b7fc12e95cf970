/*
 * Box and sphere tests built on corner comparisons and ray distances. Box edges count as inside,
 * and both ray tests return 0 when the origin is already within the shape.
 */
#include "engine/core/Ray.h"

namespace engine {

bool Bounds::Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

void Bounds::Encapsulate(Vector3 point) {
    // Both corners are taken before center and extents change, since min() and max() derive from
    // them.
    Vector3 lo = Vector3::Min(min(), point), hi = Vector3::Max(max(), point);
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.min());
    Encapsulate(other.max());
}

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
    // Slab test: the ray is inside the box between the largest entry and the
    // smallest exit over the three axes.
    Vector3 lo = min(), hi = max();
    float enter = 0.0f, exit = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        float o = ray.origin[axis], d = ray.direction[axis];
        // A ray parallel to this pair of faces never crosses them, so it misses unless its origin
        // lies between them; dividing by d would fail.
        if (d == 0.0f) {
            if (o < lo[axis] || o > hi[axis]) return std::nullopt;
            continue;
        }
        float t0 = (lo[axis] - o) / d, t1 = (hi[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = Mathf::Max(enter, t0);
        exit = Mathf::Min(exit, t1);
        if (enter > exit) return std::nullopt;
    }
    return enter;
}

std::optional<float> IntersectRaySphere(const Ray& ray, Vector3 center, float radius) {
    Vector3 m = ray.origin - center;
    float c = Vector3::Dot(m, m) - radius * radius;
    if (c <= 0.0f) return 0.0f;
    float b = Vector3::Dot(m, ray.direction);
    if (b > 0.0f) return std::nullopt;  // outside and pointing away
    // Solves t² + 2bt + c = 0, which relies on a unit direction. From 5 away, straight at a radius
    // of 1: b = -5, c = 24, disc = 1, distance 4.
    float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    return -b - Mathf::Sqrt(disc);
}

}  // namespace engine
