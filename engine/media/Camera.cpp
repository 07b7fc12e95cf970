/*
 * Turns points between world, view, viewport and screen space, lists the live cameras in drawing
 * order, and tells whether a world box may be seen. Every conversion rests on pixelRect, whose
 * shape gives the aspect and so the half view; nothing is cached, so a changed setting shows in
 * the next call. A ViewVolume instead copies the camera's state once and answers many boxes from
 * it, first by six faces in world space and then, for close cases, by the box's corners.
 */
#include "engine/media/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/media/Graphics.h"
#include "engine/media/ImageEffect.h"
#include "engine/media/MediaComponents.h"

namespace engine {

Camera::Camera() {
    OnList::Made(this);
    ListenToSwitches([](Behaviour& b, bool on) { OnList::Switch(static_cast<Camera*>(&b), on); });
    Graphics::Install();
    RegisterMediaComponents();
}
Camera::~Camera() {
    OnList::Gone(this);
}

Ref<Camera> Camera::main() {
    for (Camera* c : AllOn())
        if (c && c->alive() && c->gameObject()->CompareTag("MainCamera")) return Ref<Camera>(c);
    return {};
}

// Replaces what `out` held, so a caller can reuse one vector; the pointers are raw and hold only
// while the cameras live.
void detail::CollectCameras(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : Camera::AllOn())
        if (c && c->alive()) out.push_back(c);
    // Insertion keeps equal depths in creation order; there are few cameras.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j) std::swap(out[j], out[j - 1]);
}

std::vector<Ref<Camera>> Camera::allCameras() {
    std::vector<Camera*> live;
    detail::CollectCameras(live);
    return {live.begin(), live.end()};
}

// The edges are clamped, not the width: a rect at x -0.25 of width 1 on an 800 pixel target covers
// 0 to 600, not 0 to 800.
Rect Camera::pixelRect() const {
    float w = static_cast<float>(targetTexture ? targetTexture->width() : Screen::width());
    float h = static_cast<float>(targetTexture ? targetTexture->height() : Screen::height());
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

// At 60 degrees the half height is tan 30, about 0.577 per unit of distance; an orthographic size
// of 5 gives 5 at any distance.
Vector2 Camera::HalfView() const {
    if (orthographic) return {orthographicSize * aspect(), orthographicSize};
    float tanHalf = Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {tanHalf * aspect(), tanHalf};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 v = ToView(world);
    Vector2 half = HalfView();
    float scale = orthographic ? 1.0f : v.z;
    if (scale == 0.0f) scale = 1e-20f;
    return {(v.x / (half.x * scale) + 1.0f) * 0.5f, (v.y / (half.y * scale) + 1.0f) * 0.5f, v.z};
}

// Undoes WorldToViewportPoint, with z as the distance along the view. In perspective a z of 0
// gives the camera's position whatever x and y are.
Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    Vector2 half = HalfView();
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
    // The eye, the near point and the target lie on one line, so the difference is the direction;
    // it needs a near plane other than 0.
    return Ray(nearPoint, nearPoint - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    Vector3 vp = ScreenToViewportPoint({screen.x, screen.y, 0});
    return ViewportPointToRay({vp.x, vp.y});
}

// Builds a whole volume for one box; for many boxes keep one ViewVolume.
bool Camera::SeesBounds(const Bounds& world) const {
    return ViewVolume(*this).Sees(world);
}

namespace {
// How far a face test may be off by rounding, per unit of the distances in
// it: float steps and slightly unnormalised rotations give well under this.
constexpr float kFaceTolerance = 1e-3f;

float AbsSum(Vector3 v) {
    return Mathf::Abs(v.x) + Mathf::Abs(v.y) + Mathf::Abs(v.z);
}
}  // namespace

ViewVolume::ViewVolume(const Camera& camera) {
    const Transform& t = *camera.transform();
    Quaternion rotation = t.rotation();
    m_toView = Quaternion::Inverse(rotation);
    m_position = t.position();
    m_half = camera.HalfView();
    m_near = camera.nearClipPlane;
    m_far = camera.farClipPlane;
    m_orthographic = camera.orthographic;
    // Beyond near: z < near; beyond far: z > far; beyond a side: the
    // coordinate past the half view (times z in perspective).
    float hx = m_half.x, hy = m_half.y;
    // In perspective the right face reads x - hx * z > 0, in orthographic x - hx > 0, so one
    // linear form serves both.
    float side = m_orthographic ? 0.0f : 1.0f;
    float sideBiasX = m_orthographic ? -hx : 0.0f, sideBiasY = m_orthographic ? -hy : 0.0f;
    const std::pair<Vector3, float> faces[6] = {
        {{0, 0, -1}, m_near},
        {{0, 0, 1}, -m_far},
        {{1, 0, -hx * side}, sideBiasX},
        {{-1, 0, -hx * side}, sideBiasX},
        {{0, 1, -hy * side}, sideBiasY},
        {{0, -1, -hy * side}, sideBiasY},
    };
    for (int i = 0; i < 6; ++i) {
        auto [along, bias] = faces[i];
        Face& face = m_faces[i];
        // Rotating the face once leaves its dot products unchanged, so each box needs only its
        // offset from the camera and no rotation.
        face.normal = rotation * along;
        face.bias = bias;
        face.reach = AbsSum(along);
    }
}

bool ViewVolume::Sees(const Bounds& world) const {
    Vector3 extents{Mathf::Abs(world.extents.x), Mathf::Abs(world.extents.y), Mathf::Abs(world.extents.z)};
    Vector3 centre = world.center - m_position;
    // The added 1 keeps the tolerance above zero even for a tiny box at the camera.
    float distances = AbsSum(centre) + AbsSum(extents) + 1.0f;
    bool plain = true;
    for (const Face& face : m_faces) {
        // The side of the face the box's nearest corner is on.
        float nearest = Vector3::Dot(face.normal, centre) + face.bias -
                        (Mathf::Abs(face.normal.x) * extents.x + Mathf::Abs(face.normal.y) * extents.y +
                         Mathf::Abs(face.normal.z) * extents.z);
        // The margin grows with the numbers in the test: a box 20 ahead with extents of 1 has
        // distances of 24, so a near plane at 0.3 gives about 0.024.
        float tolerance = kFaceTolerance * (face.reach * distances + Mathf::Abs(face.bias));
        if (nearest > tolerance) return false;
        // Written as a negation so that a NaN also goes to the corner test.
        if (!(nearest < -tolerance)) plain = false;
    }
    return plain || SeesCorners(world);
}

// Errs towards seen: a box outside the volume but not wholly beyond any single face still counts.
bool ViewVolume::SeesCorners(const Bounds& world) const {
    // The box's corners in view space; it is hidden when all of them lie
    // beyond one face of the view volume.
    Vector3 lo = world.min(), hi = world.max();
    Vector3 corners[8];
    // The bits of i pick the corner: 5 takes high x, low y and high z.
    for (int i = 0; i < 8; ++i)
        corners[i] =
            m_toView * (Vector3{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z} - m_position);
    auto allOutside = [&](auto outside) {
        for (const Vector3& c : corners)
            if (!outside(c)) return false;
        return true;
    };
    if (allOutside([&](Vector3 c) { return c.z < m_near; })) return false;
    if (allOutside([&](Vector3 c) { return c.z > m_far; })) return false;
    auto extent = [&](Vector3 c, float h) { return m_orthographic ? h : h * c.z; };
    if (allOutside([&](Vector3 c) { return c.x > extent(c, m_half.x); })) return false;
    if (allOutside([&](Vector3 c) { return c.x < -extent(c, m_half.x); })) return false;
    if (allOutside([&](Vector3 c) { return c.y > extent(c, m_half.y); })) return false;
    if (allOutside([&](Vector3 c) { return c.y < -extent(c, m_half.y); })) return false;
    return true;
}

// Made on first use and then kept, so a later change of shader does not reach it; without a shader
// it stays empty.
Asset<Material> ImageEffect::material() {
    if (!m_material && shader) {
        m_material = MakeAsset<Material>(shader);
        m_material->name = shader->name;
    }
    return m_material;
}

}  // namespace engine
