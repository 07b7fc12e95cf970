#pragma once
// The menu's scene in a window wider than the phone's shape. The menu's
// camera draws into the UI's column, as the interface does, so the planks
// and track pieces behind the menu's pages end at the column's edges and
// the scene looks as it does on a phone; a camera that draws no layer,
// behind it, fills the sides with the scene's background colour. It rides
// on the menu controller's object: when the menu goes, the main camera
// fills the window again for the run.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/media/Camera.h"

namespace game {

class MenuViewColumn : public engine::Behaviour {
public:
    // Holds the main camera to the column (the whole window when the UI's
    // column is all of it) and the side fill to the camera's colour.
    void LateUpdate() override;
    // The main camera back to the whole window, the side fill gone.
    void OnDestroy() override;

    // The camera that fills the sides, while the window is wider than the
    // column.
    engine::Ref<engine::Camera> sideFill() const { return m_fill; }

private:
    void DropFill();

    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::Camera> m_fill;
};

}  // namespace game
