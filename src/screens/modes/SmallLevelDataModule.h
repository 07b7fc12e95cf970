#pragma once
// The small-level tower's data module. Its colour-ball cap is its shared
// half, shared::SmallLevelDataModule (state/SmallLevelDataModule.h), so
// SmallLevelDataModule::mMaxCaiBall names it here.

#include "state/SmallLevelDataModule.h"

namespace game {

class SmallLevelDataModule : public shared::SmallLevelDataModule {};

}  // namespace game
