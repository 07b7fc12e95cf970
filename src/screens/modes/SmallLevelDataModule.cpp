#include "screens/modes/SmallLevelDataModule.h"

#include "engine/Text.h"
#include "services/bridge/CloudUtils.h"

namespace game {

SmallLevelDataModule::SmallLevelDataModule() {
    if (s_capRead) return;
    s_capRead = true;
    // The switch is a checked decimal count; its default covers the rest.
    mMaxCaiBall = engine::text::ParseInt(CloudUtils::Get_Cloud_Small_Tower_Ballnum()).value_or(5);
}

}  // namespace game
