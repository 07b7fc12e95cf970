#pragma once
// The player's lasting gem counter. So far only the gem a pickup adds is
// here, and it is not stored yet: the stored, integrity-guarded count joins
// this class with the track-side objects.

namespace game {

class GemsManager {
public:
    // Adds one gem to the stored count; says once that nothing is stored.
    static void AddGem();
};

}  // namespace game
