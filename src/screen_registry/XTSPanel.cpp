/*
 * Decides what a tap on the panel means by comparing its screen position with the area the panel
 * currently draws. OnClick reads the touch, OperationAt refreshes the area and picks the inside or
 * outside operation, and handleClickedOperation closes the screen named in m_viewName if the
 * operation asks for it. getAABB also stores the layer's camera, which passTouchEvent relies on,
 * so some call that computes the area has to come before it.
 */
#include "screen_registry/XTSPanel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/media/Collider.h"
#include "engine/ui/Registration.h"
#include "engine/ui/Root.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"

ENGINE_COMPONENT(game::XTSPanel, "XTSPanel") {
    using game::XTSPanel;
    ui::detail::RegisterPanelFields(type);
    type.Field("m_insidePanelClickedOperation", &XTSPanel::m_insidePanelClickedOperation);
    type.Field("m_outOfPanelClickedOperation", &XTSPanel::m_outOfPanelClickedOperation);
    type.Field("m_isTip", &XTSPanel::m_isTip);
}

namespace game {

namespace {
// Only the side effect counts: initialising this constant registers the operations' names during
// static initialisation.
[[maybe_unused]] const bool kOperationNames = [] {
    engine::EnumNames::Register<PanelClickedOperation>(
        {{"PCO_None", PanelClickedOperation::PCO_None},
         {"PCO_PassTouchEvent", PanelClickedOperation::PCO_PassTouchEvent},
         {"PCO_CloseView", PanelClickedOperation::PCO_CloseView},
         {"PCO_CloseViewAndPassTouchEvent", PanelClickedOperation::PCO_CloseViewAndPassTouchEvent}});
    return true;
}();

// Unity-style min/max box: the centre between the two points, half their
// difference as extents (negative when max lies below min).
engine::Bounds MinMax(engine::Vector3 min, engine::Vector3 max) {
    engine::Bounds box;
    box.center = (min + max) * 0.5f;
    box.extents = (max - min) * 0.5f;
    return box;
}
}  // namespace

void XTSPanel::Start() {
    ui::Panel::Start();
    // A tip overrides whatever operations were set on it. The choice is made here once, so m_isTip
    // has to be set before Start runs. With these values isInterruptTouchEvent is true for a tap
    // inside the drawn area and false for one outside.
    if (m_isTip) {
        m_insidePanelClickedOperation = PanelClickedOperation::PCO_CloseView;
        m_outOfPanelClickedOperation = PanelClickedOperation::PCO_CloseViewAndPassTouchEvent;
    }
    auto box = gameObject()->GetComponent<engine::BoxCollider>();
    if (!box) box = gameObject()->AddComponent<engine::BoxCollider>();
    engine::Vector2 view = viewSize();
    // An existing collider is resized as well: a view of 100 by 50 gives 400 by 200.
    box->size = engine::Vector3(4 * view.x, 4 * view.y, 0);
}

engine::Bounds XTSPanel::getAABB() {
    auto calls = drawCalls();
    if (!calls.empty()) {
        // Starts as a zero-size box on a real corner; starting at the origin would stretch the
        // area to include it.
        engine::Bounds world(calls.front().corners[0], engine::Vector3::zero());
        for (const auto& call : calls)
            for (const auto& corner : call.corners) world.Encapsulate(corner);
        m_worldBox = world;
    }
    m_camera = ui::CameraForLayer(gameObject()->layer);
    // Without a camera for the layer, the previous screen box stays in use.
    if (m_camera)
        m_aabb = MinMax(ui::WorldToScreen(*m_camera, m_worldBox.min()),
                        ui::WorldToScreen(*m_camera, m_worldBox.max()));
    return m_aabb;
}

engine::Vector3 XTSPanel::getTouchPosition() {
    if (engine::Input::touchCount() > 0) {
        engine::Vector2 touch = engine::Input::GetTouch(0).position;
        return engine::Vector3(touch.x, touch.y, 0);
    }
    engine::Vector2 mouse = engine::Input::mousePosition();
    return engine::Vector3(mouse.x, mouse.y, 0);
}

bool XTSPanel::isTouchInsidePanel(engine::Vector3 position) const {
    return m_aabb.Contains(position);
}

bool XTSPanel::isInterruptTouchEvent(PanelClickedOperation operation) {
    switch (operation) {
        case PanelClickedOperation::PCO_PassTouchEvent:
        case PanelClickedOperation::PCO_CloseViewAndPassTouchEvent:
            return false;
        default:
            return true;
    }
}

bool XTSPanel::isInterruptTouchEvent() {
    return isInterruptTouchEvent(OperationAt(getTouchPosition()));
}

PanelClickedOperation XTSPanel::OperationAt(engine::Vector3 position) {
    // The panel may have moved or been redrawn since the last tap, so the area is recomputed
    // before the test.
    getAABB();
    return isTouchInsidePanel(position) ? m_insidePanelClickedOperation : m_outOfPanelClickedOperation;
}

void XTSPanel::passTouchEvent() {
    if (!m_camera || !m_camera->gameObject()->GetComponent<ui::EventCamera>()) return;
    auto box = gameObject()->GetComponent<engine::BoxCollider>();
    // Otherwise the ray could hit this panel's own oversized collider. The target is looked up
    // once, so press, release and click go to the same object.
    if (box) box->enabled = false;
    engine::Vector3 touch = getTouchPosition();
    auto beneath = ui::EventCamera::Raycast(engine::Vector2(touch.x, touch.y));
    ui::EventCamera::Notify(beneath, [](ui::PointerHandler& handler) { handler.OnPress(true); });
    ui::EventCamera::Notify(beneath, [](ui::PointerHandler& handler) { handler.OnPress(false); });
    ui::EventCamera::Notify(beneath, [](ui::PointerHandler& handler) { handler.OnClick(); });
    if (box) box->enabled = true;
}

void XTSPanel::handleClickedOperation(PanelClickedOperation operation) {
    if (operation == PanelClickedOperation::PCO_CloseView ||
        operation == PanelClickedOperation::PCO_CloseViewAndPassTouchEvent)
        Singleton<ViewModuleManager>::GetSingleton().CloseView(m_viewName);
}

void XTSPanel::OnClick() {
    handleClickedOperation(OperationAt(getTouchPosition()));
}

}  // namespace game
