#include "tiles/GemsManager.h"

#include "framework/Debuger.h"

namespace game {

void GemsManager::AddGem() {
    static bool said = false;
    if (said || !Debuger::EnableLog) return;
    said = true;
    Debuger::Log("GEMS: AddGem stores nothing yet; the run's gem count still grows");
}

}  // namespace game
