#pragma once
// The one UI root. Content is laid out in a 720 x 1280 portrait design space
// of virtual pixels, origin at the centre, y up. The root's scale maps
// activeHeight() virtual pixels onto the UI camera's view height of 2 world
// units, so a UI object's world position is its design position x 2/H.
//
// activeHeight() is 1280 on screens at least as wide as 9:16, else 720·H/W
// (narrow screens get more design height so the full 720 width shows).
// On a screen wider than 9:16 (a landscape window, a tablet) the UI keeps
// to one portrait column of the design's shape in the middle, its camera's
// viewport: every screen, bar and backdrop lies and takes taps in it, and
// the scene behind fills the sides.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/media/Camera.h"

namespace ui {

class EventCamera;

class Root : public engine::Behaviour {
public:
    static constexpr int kDesignWidth = 720;
    static constexpr int kDesignHeight = 1280;

    int manualWidth = kDesignWidth;
    int manualHeight = kDesignHeight;

    Root();
    ~Root() override;
    Root(const Root&) = delete;
    Root& operator=(const Root&) = delete;

    // Design pixels of the screen's height.
    int activeHeight() const;
    // Design pixels per screen pixel.
    float pixelSizeAdjustment() const;
    // The part of the screen the UI draws in, in viewport units (0-1): the
    // whole screen, or the centred column of the design's shape on a screen
    // wider than it.
    engine::Rect column() const;

    void Awake() override;
    void Update() override;
    // Applies the scale and the camera's column for the present screen size.
    void UpdateScale();

    // The first active root in tree order, or none. Asked by every anchored
    // object each frame: the live roots are listed, and the scene is walked
    // only while more than one is active.
    static engine::Ref<Root> Find();
    // A root named "UI Root" on layer "UI" with, as its first child, "Camera":
    // an orthographic camera of size 1 that draws the UI layer, carrying an
    // EventCamera.
    static engine::Ref<Root> Create(std::string name = "UI Root");
    // The camera under the root (first one in tree order).
    engine::Ref<engine::Camera> uiCamera() const;
};

// The visible screen in design pixels: the root's active height high, as
// wide as the UI's column (the design frame without a root).
engine::Vector2 VisibleDesignSize();

// Screen pixels (from the bottom-left) of a world point as the camera sees it.
engine::Vector3 WorldToScreen(const engine::Camera& camera, engine::Vector3 world);
// The world point of a screen pixel on the camera's UI plane (z of the camera
// for orthographic ones, the camera's z + near clip for others).
engine::Vector3 ScreenToWorld(const engine::Camera& camera, engine::Vector2 screen);
// The screen pixel in the transform's own space, through the camera that
// draws its layer (the UI camera when none does).
engine::Vector3 ScreenToLocal(const engine::Transform& transform, engine::Vector2 screen);
// The camera that draws the layer, UI cameras first.
engine::Ref<engine::Camera> CameraForLayer(int layer);

}  // namespace ui
