/*
 * Converts points between world, view, viewport (0..1) and screen pixel coordinates, and tests
 * boxes against the view volume. A world point is first turned into the camera's own axes, then
 * divided by the half extents of the view; the way back undoes these steps in reverse. The aspect
 * ratio comes from the current target texture or screen on each call, so nothing has to be
 * refreshed after a resize. Constructing a camera also lists it and installs the drawing hooks.
 */
#include "engine/Camera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/ImageEffect.h"
#include "engine/InstanceList.h"
#include "engine/MediaComponents.h"
#include "engine/Screen.h"
#include "engine/Transform.h"

namespace engine {

Camera::Camera() {
    InstanceList<Camera>::Add(this);
    Graphics::Install();
    RegisterMediaComponents();
}
Camera::~Camera() {
    InstanceList<Camera>::Remove(this);
}

// The first match in creation order wins; depth plays no part.
Ref<Camera> Camera::main() {
    for (Camera* c : InstanceList<Camera>::Items())
        if (c->alive() && c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera"))
            return Ref<Camera>(c);
    return {};
}

std::vector<Ref<Camera>> Camera::allCameras() {
    std::vector<Camera*> live;
    for (Camera* c : InstanceList<Camera>::Items())
        if (c->alive() && c->isActiveAndEnabled()) live.push_back(c);
    // Lower depth comes first and is drawn first; the stable sort keeps creation order among equal
    // depths.
    std::stable_sort(live.begin(), live.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return {live.begin(), live.end()};
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(targetTexture ? targetTexture->width() : Screen::width());
    float h = static_cast<float>(targetTexture ? targetTexture->height() : Screen::height());
    // The edges are clamped, not the size: x = -0.5 with width 1 spans 0..0.5, which is 400 pixels
    // of an 800 pixel target.
    float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    float x1 = Mathf::Clamp01(rect.xMax()), y1 = Mathf::Clamp01(rect.yMax());
    return Rect(x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h);
}

int Camera::pixelWidth() const {
    return Mathf::RoundToInt(pixelRect().width);
}
int Camera::pixelHeight() const {
    return Mathf::RoundToInt(pixelRect().height);
}
float Camera::aspect() const {
    Rect r = pixelRect();
    // A rectangle without height gives 1 instead of a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector3 Camera::ToView(Vector3 world) const {
    const Transform& t = *transform();
    return Quaternion::Inverse(t.rotation()) * (world - t.position());
}

Vector3 Camera::FromView(Vector3 view) const {
    const Transform& t = *transform();
    return t.position() + t.rotation() * view;
}

// Half the view's width and height: in world units when orthographic, otherwise at depth 1, so
// callers multiply by the depth. A 90 degree field of view with aspect 2 gives (2, 1).
Vector2 Camera::HalfView() const {
    if (orthographic) return {orthographicSize * aspect(), orthographicSize};
    float tanHalf = Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {tanHalf * aspect(), tanHalf};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 v = ToView(world);
    Vector2 half = HalfView();
    float scale = orthographic ? 1.0f : v.z;
    // A point in the camera's own plane has no projection; the tiny divisor avoids 0/0 and throws
    // off-axis points far outside the viewport.
    if (scale == 0.0f) scale = 1e-20f;
    return {(v.x / (half.x * scale) + 1.0f) * 0.5f, (v.y / (half.y * scale) + 1.0f) * 0.5f, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    Vector2 half = HalfView();
    // vp.z is the depth along the view axis. With 90 degrees and aspect 1, (1, 0.5, 10) becomes
    // (10, 0, 10) in view space.
    float scale = orthographic ? 1.0f : vp.z;
    Vector3 view((vp.x * 2.0f - 1.0f) * half.x * scale, (vp.y * 2.0f - 1.0f) * half.y * scale, vp.z);
    return FromView(view);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 vp) const {
    Rect r = pixelRect();
    return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector2 vp) const {
    Vector3 nearPoint = ViewportToWorldPoint({vp.x, vp.y, nearClipPlane});
    if (orthographic) return Ray(nearPoint, transform()->forward());
    // The ray starts on the near plane, not at the camera, and runs along the line from the camera
    // through that point.
    return Ray(nearPoint, nearPoint - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    Vector3 vp = ScreenToViewportPoint({screen.x, screen.y, 0});
    return ViewportPointToRay({vp.x, vp.y});
}

bool Camera::SeesBounds(const Bounds& world) const {
    // The box's corners in view space; it is hidden when all of them lie
    // beyond one face of the view volume.
    Vector3 lo = world.min(), hi = world.max();
    Vector3 corners[8];
    // The bits of i choose the corner: i = 5 takes hi.x, lo.y and hi.z.
    for (int i = 0; i < 8; ++i)
        corners[i] = ToView({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
    Vector2 half = HalfView();
    auto allOutside = [&](auto outside) {
        for (const Vector3& c : corners)
            if (!outside(c)) return false;
        return true;
    };
    if (allOutside([&](Vector3 c) { return c.z < nearClipPlane; })) return false;
    if (allOutside([&](Vector3 c) { return c.z > farClipPlane; })) return false;
    // In perspective the side faces spread with depth, so each corner is held against the width at
    // its own z.
    auto extent = [&](Vector3 c, float h) { return orthographic ? h : h * c.z; };
    if (allOutside([&](Vector3 c) { return c.x > extent(c, half.x); })) return false;
    if (allOutside([&](Vector3 c) { return c.x < -extent(c, half.x); })) return false;
    if (allOutside([&](Vector3 c) { return c.y > extent(c, half.y); })) return false;
    if (allOutside([&](Vector3 c) { return c.y < -extent(c, half.y); })) return false;
    // A box outside the volume but not wholly beyond any single face also ends here, so the answer
    // errs towards drawing.
    return true;
}

// Built on the first call that finds a shader and then kept, so a later change of shader does not
// replace it. Without a shader the result is empty.
Asset<Material> ImageEffect::material() {
    if (!m_material && shader) {
        m_material = MakeAsset<Material>(shader);
        m_material->name = shader->name;
    }
    return m_material;
}

}  // namespace engine
