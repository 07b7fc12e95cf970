// QvTest::showMaterialManager_ColorLogic (framework/QvTest.h) lists the
// material manager's colour sets, so it is defined here, above the themes.

#include "engine/core/Log.h"
#include "framework/QvTest.h"
#include "themes/MaterialManager.h"

namespace game {

void QvTest::showMaterialManager_ColorLogic() const {
    engine::Log::Error("MaterialManager.colorSets msg" + MaterialManager::getColorSetMsg());
}

}  // namespace game
