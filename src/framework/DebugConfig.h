#pragma once
// The process-wide debug and cheat switches that the debug panel sets. Only
// the release flag and the perfect-results switch are here so far. A switch
// gated by the release flag acts only while IsRelease is false.

namespace game {

class DebugConfig {
public:
    // The launcher sets it from the configuration text asset; until then the
    // build counts as a release, so no gated switch acts.
    static inline bool IsRelease = true;

    // Every progress writer stores 100 percent, 100 gems and 3 crowns in
    // place of the run's values (outside release builds only).
    static bool DebugDeath100() { return debugDeath100; }
    static void SetDebugDeath100(bool value) { debugDeath100 = value; }

private:
    static inline bool debugDeath100 = false;
};

}  // namespace game
