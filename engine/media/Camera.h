#pragma once
// Cameras look along their local +z with local +y up. Screen points are
// pixels from the bottom-left corner; a screen point's z is the distance
// along the view direction. Cameras draw by depth (ties: creation order)
// into their target texture, or the screen, within `rect` (viewport units),
// and then run their post effects in order.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"
#include "engine/core/SwitchedList.h"
#include "engine/media/Material.h"
#include "engine/media/Texture.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// One full-screen pass: source to destination through the material (none
// copies).
struct PostEffect {
    std::string name;
    Asset<Material> material;
    bool enabled = true;
};

class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    // The cameras that are on, in making order (SwitchedList).
    static const std::vector<Camera*>& AllOn() { return OnList::Items(); }

    float fieldOfView = 60;      // vertical, degrees
    float orthographicSize = 5;  // half the view's height
    float nearClipPlane = 0.3f, farClipPlane = 1000;
    float depth = 0;
    bool orthographic = false;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color(0.19215687f, 0.3019608f, 0.4745098f, 0);
    uint32_t cullingMask = ~0u;
    Rect rect{0, 0, 1, 1};
    Asset<RenderTexture> targetTexture;
    std::vector<PostEffect> postEffects;

    // The first enabled camera tagged "MainCamera" (creation order).
    static Ref<Camera> main();
    // Enabled cameras on active objects, by depth then creation order.
    static std::vector<Ref<Camera>> allCameras();

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ViewportPointToRay(Vector2 viewport) const;

    // Whether the world box lies at least partly inside the view volume.
    bool SeesBounds(const Bounds& world) const;
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u); }

private:
    friend class ViewVolume;
    SwitchedPlace m_onPlace;
    using OnList = SwitchedList<Camera, &Camera::m_onPlace>;
    Vector3 ToView(Vector3 world) const;
    Vector3 FromView(Vector3 view) const;
    // Half extents of the view at distance 1 (perspective) or absolute (orthographic).
    Vector2 HalfView() const;
};

// A camera's view volume as it stands, for testing many boxes in one go:
// answers as Camera::SeesBounds does while the camera and its settings stay
// the same. Boxes plainly inside or plainly outside are told from their
// centres and extents against the volume's faces in world space; only a box
// within rounding of a face is tested corner by corner as SeesBounds does.
class ViewVolume {
public:
    explicit ViewVolume(const Camera& camera);
    bool Sees(const Bounds& world) const;

private:
    // A face: view points v with Dot(along, v) + bias > 0 lie beyond it;
    // normal is `along` turned into world space, reach the size of `along`.
    struct Face {
        Vector3 normal;
        float bias = 0, reach = 0;
    };
    bool SeesCorners(const Bounds& world) const;

    Quaternion m_toView;
    Vector3 m_position;
    Vector2 m_half;
    float m_near = 0, m_far = 0;
    bool m_orthographic = false;
    Face m_faces[6];
};

namespace detail {
// The enabled cameras on active objects, by depth then creation order.
void CollectCameras(std::vector<Camera*>& out);
}  // namespace detail

}  // namespace engine
