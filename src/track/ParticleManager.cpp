#include "track/ParticleManager.h"

#include "framework/Debuger.h"

namespace game {

void ParticleManager::Detonate(PrefabName /*explosionType*/) {
    static bool said = false;
    if (said) return;
    said = true;
    Debuger::Log("PTMN: Detonate does nothing yet; no particle effect plays");
}

}  // namespace game
