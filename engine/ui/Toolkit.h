#pragma once
// Makes the whole toolkit available to content: component types and their
// fields in the registry, enum names, and the Atlas and Font loaders. The
// libraries are static, so a component type only content names would
// otherwise be left out by the linker; the launcher calls this once at
// start (roots and event cameras call it too).

namespace ui {

void InstallToolkit();

namespace detail {
// One per source file with registrations: calling it links the file in.
void LinkWidget();
void LinkPanel();
void LinkSprite();
void LinkLabel();
void LinkButton();
void LinkTweens();
void LinkGrid();
void LinkScrollView();
void LinkInputField();
void LinkRoot();
void LinkEventCamera();
void LinkSpring();
void LinkFont();
void LinkScreenAnchor();
}  // namespace detail

}  // namespace ui
