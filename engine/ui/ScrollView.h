#pragma once
// Scroll views move their content by moving their own object: a move of d
// in local position shifts the panel's clipOffset by −d, so the clip region
// stays on screen while the content slides under it. Dragging (from the
// view's collider or any DragScrollView below it) moves it along the
// allowed axes; at release it keeps its momentum, damped over real time,
// and, restricted within the panel, springs back so the content covers the
// view (content smaller than the view aligns to its top-left). Without a
// spring effect it snaps back at once. onStoppedMoving runs once when a
// motion (drag, momentum, spring) has ended.

#include "engine/core/Behaviour.h"
#include "engine/core/Ray.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/EventCamera.h"
#include "engine/ui/Panel.h"

namespace ui {

class CenterOnChild;

enum class Movement { Horizontal, Vertical, Unrestricted };
enum class DragEffect { None, Momentum, MomentumAndSpring };

class ScrollView : public engine::Behaviour, public PointerHandler {
public:
    static constexpr float kSpringStrength = 13;

    Movement movement = Movement::Vertical;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    float momentumAmount = 35;
    float dampenStrength = 9;
    Callbacks onDragStarted, onDragFinished, onStoppedMoving;

    engine::Ref<Panel> panel() const;
    // The content's box in the panel's space.
    engine::Bounds bounds() const;
    // Whether the content exceeds the view along an allowed axis.
    bool shouldMove() const;
    bool isDragging() const { return m_dragging; }
    bool isMoving() const { return m_moving; }

    // Puts the content's top-left (along the allowed axes) at the view's.
    void ResetPosition();
    void MoveRelative(engine::Vector3 relative);
    // A move given in world units (the view's own space sets its size).
    void MoveAbsolute(engine::Vector3 worldDelta);
    void DisableSpring();
    // No scroll bars are drawn; kept for callers that refresh after layout.
    void UpdateScrollbars() {}
    // The move that brings the content back within the view (zero when in).
    engine::Vector3 ConstrainOffset() const;
    // Moves back within the view, at once or by spring; false when already in.
    bool RestrictWithinBounds(bool instant);

    void Press(bool pressed);
    void Drag(engine::Vector2 screenDelta);

    void OnPress(bool pressed) override { Press(pressed); }
    void OnDrag(engine::Vector2 delta) override { Drag(delta); }
    void LateUpdate() override;
    void OnDisable() override;

private:
    friend class CenterOnChild;
    engine::Vector3 AllowedAxes(engine::Vector3 v) const;
    void SpringTo(engine::Vector3 localPosition);
    void Stopped();

    bool m_pressed = false, m_dragging = false, m_moving = false, m_springing = false;
    bool m_draggedThisFrame = false;
    engine::Vector3 m_velocity;  // parent units per second
};

// Forwards presses and drags on its object to the scroll view above it.
class DragScrollView : public engine::Behaviour, public PointerHandler {
public:
    engine::Ref<ScrollView> scrollView;
    void OnPress(bool pressed) override;
    void OnDrag(engine::Vector2 delta) override;

private:
    engine::Ref<ScrollView> Find();
};

// On a scroll view's content (or the view itself): at release, springs the
// nearest active child of its object to the view's centre.
class CenterOnChild : public engine::Behaviour {
public:
    float springStrength = 8;
    Callbacks onFinished;

    engine::Ref<engine::GameObject> centeredObject() const { return m_centered; }
    void Recenter();
    void CenterOn(engine::Ref<engine::Transform> child);

private:
    engine::Ref<engine::GameObject> m_centered;
};

}  // namespace ui
