#pragma once
// The shared halves of the level catalogue's data modules: what the run asks
// of them. The data modules themselves belong to the catalogue screens,
// above the run, which answer through these hooks once they are installed.

#include <functional>

namespace game::shared {

class LevelInformationDataModule {
public:
    // The level-fragment walls are never shown.
    static bool CanShowFragWall() { return false; }
    static inline bool showWall = false;
};

class LevelPrivilegeDataModule {
public:
    // The level belongs to the tie-in level set and is unlocked. Without the
    // module no level has a privilege.
    static inline std::function<bool(int level)> HasPrivilegeSource;
    static bool HasPrivilege(int level) { return HasPrivilegeSource && HasPrivilegeSource(level); }
};

class LevelSetDataModule {
public:
    // The world belongs to the Halloween level set. Without the module no
    // world does.
    static inline std::function<bool(int level)> IsHalloweenLevelSource;
    static bool IsHalloweenLevel(int level) { return IsHalloweenLevelSource && IsHalloweenLevelSource(level); }
};

}  // namespace game::shared
