#pragma once
// Colliders for ray casts: boxes and spheres in their transform's space.
// Enabled colliders on objects active in hierarchy can be hit.

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector.h"

namespace engine {

class Transform;

// The world box around a local box carried by the transform.
Bounds WorldBoundsOf(const Transform& transform, const Bounds& local);

struct ColliderHit {
    float distance;
    Vector3 point, normal;
};

class Collider : public Behaviour {
public:
    ~Collider() override;
    bool isTrigger = false;
    // The world hit nearest the ray's origin, if any (within no length limit).
    virtual std::optional<ColliderHit> Intersect(const Ray& ray) const = 0;
    // World-space box around the collider.
    virtual Bounds bounds() const = 0;

protected:
    Collider();
};

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::one();
    std::optional<ColliderHit> Intersect(const Ray& ray) const override;
    Bounds bounds() const override;
};

class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    std::optional<ColliderHit> Intersect(const Ray& ray) const override;
    Bounds bounds() const override;
};

}  // namespace engine
