/*
 * Registers shaders first, then makes a call that serves linking alone.
 */
#include "themes/Install.h"

#include "themes/ThemeShaders.h"

namespace game {

void InstallThemes() {
    ThemeShaders::Register();
    detail::LinkRenderQueueModifier();
}

}  // namespace game
