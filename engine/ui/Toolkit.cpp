/*
 * Calls one link function per registering source file, then installs the loaders; a new file with
 * registrations needs its own call here.
 */
#include "engine/ui/Toolkit.h"

#include "engine/ui/Font.h"

namespace ui {

void InstallToolkit() {
    detail::LinkWidget();
    detail::LinkPanel();
    detail::LinkSprite();
    detail::LinkLabel();
    detail::LinkButton();
    detail::LinkTweens();
    detail::LinkGrid();
    detail::LinkScrollView();
    detail::LinkInputField();
    detail::LinkRoot();
    detail::LinkEventCamera();
    detail::LinkSpring();
    detail::LinkFont();
    detail::LinkScreenAnchor();
    InstallLoaders();
}

}  // namespace ui
