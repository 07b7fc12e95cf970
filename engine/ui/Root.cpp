/*
 * Fits the UI to the screen by giving the root a scale and its camera a viewport, both worked out
 * from the screen size on waking and again each frame. The active height drives the scale, the
 * visible design size and the pixel ratio, so they agree with each other. Live roots sit in an
 * instance list from construction to destruction, which lets the lookup avoid a scene walk. The
 * conversions between screen and world go through a camera picked by layer.
 */
#include "engine/ui/Root.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/InstanceList.h"
#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventCamera.h"

#include "engine/ui/Toolkit.h"

namespace ui {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;

ENGINE_COMPONENT(ui::Root, "ui::Root") {
    type.Field("manualWidth", &Root::manualWidth);
    type.Field("manualHeight", &Root::manualHeight);
}

int Root::activeHeight() const {
    // Sizes are raised to at least 1, so a window reporting zero can't cause a division by zero.
    // The products are 64-bit so that large sizes don't overflow. A 1080 x 2400 screen compares
    // 1382400 with 1728000, is narrower than the design, and gets 720 * 2400 / 1080 = 1600.
    int w = std::max(1, engine::Screen::width()), h = std::max(1, engine::Screen::height());
    // Narrower than the design's aspect: keep the full design width visible.
    if (int64_t(w) * manualHeight >= int64_t(h) * manualWidth) return manualHeight;
    return engine::Mathf::RoundToInt(float(manualWidth) * float(h) / float(w));
}

float Root::pixelSizeAdjustment() const {
    return float(activeHeight()) / float(std::max(1, engine::Screen::height()));
}

engine::Rect Root::column() const {
    const int64_t w = std::max(1, engine::Screen::width()), h = std::max(1, engine::Screen::height());
    // Not wider than the design's shape: all of it.
    if (w * manualHeight <= h * manualWidth) return {0, 0, 1, 1};
    // On a 1920 x 1080 screen the share is 777600 / 2457600, about 0.316, and the column starts at
    // about 0.342 from the left.
    const float share = float(h * manualWidth) / float(w * manualHeight);
    return {(1 - share) * 0.5f, 0, share, 1};
}

void Root::Awake() {
    UpdateScale();
}
void Root::Update() {
    UpdateScale();
}

void Root::UpdateScale() {
    auto t = transform();
    if (!t) return;
    // An active height of 1280 gives a scale of 2 / 1280 = 0.0015625.
    float s = 2.0f / float(std::max(1, activeHeight()));
    // Set only when it changes: a write marks everything under the root
    // changed, and the anchors then place their objects again.
    const Vector3 now = t->localScale();
    if (now.x != s || now.y != s || now.z != s) t->SetLocalScale({s, s, s});
    if (auto camera = uiCamera(); camera && !(camera->rect == column())) camera->rect = column();
}

Root::Root() {
    engine::InstanceList<Root>::Add(this);
}

Root::~Root() {
    engine::InstanceList<Root>::Remove(this);
}

Ref<Root> Root::Find() {
    Root* active = nullptr;
    for (Root* root : engine::InstanceList<Root>::Items()) {
        // Roots are listed for their whole lifetime, so destroyed and inactive ones must be passed
        // over here.
        if (!root->alive() || !root->gameObject()->activeInHierarchy()) continue;
        // With a second active root the list can't tell which comes first in the tree, so the full
        // search decides.
        if (active) return engine::FindFirstOfType<Root>();
        active = root;
    }
    return Ref<Root>(active);
}

Ref<Root> Root::Create(std::string name) {
    InstallToolkit();
    // A negative layer number becomes 0, which keeps the culling mask's shift below valid.
    int layer = std::max(0, engine::LayerByName("UI"));
    auto go = engine::GameObject::Create(std::move(name));
    go->layer = layer;
    auto root = go->AddComponent<Root>();
    auto cameraObject = engine::GameObject::Create("Camera", go->transform());
    cameraObject->layer = layer;
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // Half the view height: the 2 world units that UpdateScale divides by the active height.
    camera->orthographicSize = 1;
    camera->nearClipPlane = -10;
    camera->farClipPlane = 10;
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->cullingMask = 1u << layer;
    camera->depth = 1;
    cameraObject->AddComponent<EventCamera>();
    return root;
}

namespace {
// The first camera on the object or below it, in the order
// GetComponentInChildren lists them, found without the list: the root asks
// for its camera every frame, and its children hold the whole UI.
Ref<engine::Camera> FirstCameraAtOrBelow(const engine::GameObject& object) {
    if (auto camera = object.GetComponent<engine::Camera>()) return camera;
    const auto t = object.transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto camera = FirstCameraAtOrBelow(*t->GetChild(i)->gameObject())) return camera;
    return {};
}
}  // namespace

Ref<engine::Camera> Root::uiCamera() const {
    auto go = gameObject();
    return go ? FirstCameraAtOrBelow(*go) : Ref<engine::Camera>();
}

Vector2 VisibleDesignSize() {
    auto root = Root::Find();
    if (!root) return {float(Root::kDesignWidth), float(Root::kDesignHeight)};
    const float h = float(root->activeHeight());
    // Height times the column's own aspect. At 1920 x 1080 that is 1280 * 0.316 * 1.778, which
    // brings the width back to 720.
    return {h * root->column().width * float(engine::Screen::width()) /
                float(std::max(1, engine::Screen::height())),
            h};
}

Vector3 WorldToScreen(const engine::Camera& camera, Vector3 world) {
    return camera.WorldToScreenPoint(world);
}

Vector3 ScreenToWorld(const engine::Camera& camera, Vector2 screen) {
    return camera.ScreenToWorldPoint({screen.x, screen.y, camera.orthographic ? 0.0f : camera.nearClipPlane});
}

Ref<engine::Camera> CameraForLayer(int layer) {
    auto cameras = engine::Camera::allCameras();
    // Front-most first: UI cameras (those with an EventCamera), then the rest.
    for (int pass = 0; pass < 2; ++pass)
        for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
            bool isUi = bool((*it)->gameObject()->GetComponent<EventCamera>());
            if ((pass == 0) == isUi && (*it)->SeesLayer(layer)) return *it;
        }
    // No camera draws the layer, so the root's camera stands in; the result is empty only when
    // that is missing too.
    if (auto root = Root::Find()) return root->uiCamera();
    return {};
}

Vector3 ScreenToLocal(const engine::Transform& transform, Vector2 screen) {
    auto go = transform.gameObject();
    auto camera = CameraForLayer(go ? go->layer : 0);
    // Without a camera the pixel is taken as a world point as it stands.
    if (!camera) return transform.InverseTransformPoint({screen.x, screen.y, 0});
    return transform.InverseTransformPoint(ScreenToWorld(*camera, screen));
}

// A reference to this empty function is enough to make a linker take this object file out of a
// static library, and the component registration above with it.
void detail::LinkRoot() {}

}  // namespace ui
