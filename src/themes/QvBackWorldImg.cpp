/*
 * Supplies the replacement picture of level 94 and logs the target frame rate at start.
 */
#include "themes/QvBackWorldImg.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/io/ApplicationInfo.h"
#include "framework/Debuger.h"
#include "repository/ResourcesManager.h"

ENGINE_COMPONENT(game::QvBackWorldImg, "QvBackWorldImg") {
    type.Field("world94", &game::QvBackWorldImg::world94).Field("a", &game::QvBackWorldImg::a);
}

namespace game {

void QvBackWorldImg::Start() {
    Debuger::Log("默认帧率" + std::to_string(engine::Application::targetFrameRate()));
}

engine::Asset<engine::Texture> QvBackWorldImg::GetWorldOfLevel(int level) {
    // The picture is loaded by name and not taken from the member of that name, so this static
    // call needs no instance in the scene.
    if (level != 94) return {};
    return ResourcesManager::Load<engine::Texture>("world94");
}

}  // namespace game
