/*
 * Registers the empty component under its scene name and defines its link hook.
 */
#include "devtools/QvOVGameTools.h"

#include "devtools/Install.h"
#include "engine/core/ComponentRegistry.h"

ENGINE_COMPONENT(game::QvOVGameTools, "QvOVGameTools") {}

namespace game {

void detail::LinkQvOVGameTools() {}

}  // namespace game
