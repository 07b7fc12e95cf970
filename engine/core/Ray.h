#pragma once
// Rays and axis-aligned boxes, and the intersection tests that ray casts and
// visibility build on. Distances are along the ray's normalised direction.

#include <optional>

#include "engine/core/Vector.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};  // normalised by the constructor
    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Bounds {
    Vector3 center, extents;  // extents = half the size
    Bounds() = default;
    Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}
    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(Vector3 point) const;
    // Grows to hold the point or the other box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    bool Intersects(const Bounds& other) const;
    // Distance along the ray to the first point inside the box (0 when the
    // origin is inside); none when the ray misses.
    std::optional<float> IntersectRay(const Ray& ray) const;
};

// Distance along the ray to the sphere's surface (0 when the origin is
// inside); none when it misses.
std::optional<float> IntersectRaySphere(const Ray& ray, Vector3 center, float radius);

}  // namespace engine
