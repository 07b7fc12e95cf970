#pragma once
// Ray casts against the colliders of the scene. Raycast gives the nearest hit
// (ties: the collider created first); RaycastAll gives every hit in collider
// creation order, not by distance: callers rely on the engine's order.

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ray.h"

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
    Vector3 point, normal;
    float distance = 0;
    Ref<Collider> collider;
    Ref<Transform> transform;  // the collider's own transform
};

namespace Physics {
inline constexpr uint32_t AllLayers = ~0u;
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
             uint32_t layerMask = AllLayers);
bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, uint32_t layerMask = AllLayers);
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                   uint32_t layerMask = AllLayers);
}  // namespace Physics

}  // namespace engine
