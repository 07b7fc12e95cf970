#pragma once
// The small-level tower's data module. Its colour-ball cap is its shared
// half, shared::SmallLevelDataModule (state/SmallLevelDataModule.h), so
// SmallLevelDataModule::mMaxCaiBall names it here.

#include "state/SmallLevelDataModule.h"

namespace game {

class SmallLevelDataModule : public shared::SmallLevelDataModule {
public:
    // The first module of the process sets the colour-ball cap from the
    // remote switch "key_small_tower_ballnum" (default 5); a later change of
    // the switch takes effect at the next start.
    SmallLevelDataModule();

    // The next module reads the switch again, as in a fresh process (tests).
    static void ResetForTests() { s_capRead = false; }

private:
    static inline bool s_capRead = false;
};

}  // namespace game
