#pragma once
// A UI panel whose taps can close the screen it belongs to. A tap on the
// panel's collider (four times its view size, so it also catches taps around
// the drawn area) runs the operation set for taps inside the drawn area or
// for those outside it. The panel does not know its screen by itself:
// ViewModuleManager tells it the screen's name at every opening, and lists
// the screen as a tip screen when the panel is marked as a tip. A tip closes
// its screen on any tap.

#include <string>

#include "engine/core/Ray.h"
#include "engine/core/Vector.h"
#include "engine/media/Camera.h"
#include "engine/ui/EventCamera.h"
#include "engine/ui/Panel.h"

namespace game {

enum class PanelClickedOperation {
    PCO_None = 0,
    PCO_PassTouchEvent = 1,
    PCO_CloseView = 2,
    PCO_CloseViewAndPassTouchEvent = 3,
};

class XTSPanel : public ui::Panel, public ui::PointerHandler {
public:
    PanelClickedOperation m_insidePanelClickedOperation = PanelClickedOperation::PCO_None;
    PanelClickedOperation m_outOfPanelClickedOperation = PanelClickedOperation::PCO_None;
    bool m_isTip = false;
    // The screen the panel belongs to; empty until the screen first opens.
    std::string m_viewName;
    // The drawn area in screen coordinates, as last computed.
    engine::Bounds m_aabb;
    // The camera that draws the panel's layer, as last found.
    engine::Ref<engine::Camera> m_camera;

    void setViewModuleName(std::string viewName) { m_viewName = std::move(viewName); }
    // Computes the drawn area: the world box of every draw call of the panel,
    // seen through the camera of its layer. A panel with no draw call keeps
    // the box it had and converts it again.
    engine::Bounds getAABB();
    // The first touch when a finger is down, else the mouse (z 0).
    static engine::Vector3 getTouchPosition();
    // Whether the drawn area holds the position, all three coordinates compared.
    bool isTouchInsidePanel(engine::Vector3 position) const;
    // True for the operations that keep the touch (none, close) and for any
    // value outside the enumeration.
    static bool isInterruptTouchEvent(PanelClickedOperation operation);
    // The same for the operation that the current touch position selects.
    bool isInterruptTouchEvent();
    // Hands the current tap to what lies beneath the panel: with the panel's
    // collider off, the front-most object under the touch gets the press, the
    // release and the click.
    void passTouchEvent();
    // Closes the panel's screen for the two closing operations.
    void handleClickedOperation(PanelClickedOperation operation);

    void Start() override;
    void OnClick() override;

private:
    PanelClickedOperation OperationAt(engine::Vector3 position);
    engine::Bounds m_worldBox;
};

}  // namespace game
