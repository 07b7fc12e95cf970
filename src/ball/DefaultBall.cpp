// The plain ball: spins by its row's factor and explodes into the pieces of
// its FragmentsGroup with the pickup particles.

#include "ball/Ball.h"
#include "ball/LookRoles.h"
#include "engine/media/Renderer.h"
#include "track/ParticleManager.h"
#include "track/PrefabName.h"

namespace game {

// Turns the children of the ball's FragmentsGroup into an explosion. Initialize binds the body,
// makes a Fragment of each direct child with a Renderer and hides the whole group as one frame. A
// COLLIDE death shows that frame, and OnDeathUpdate then advances the pieces; other death types
// leave them alone.
void DefaultBall::Initialize() {
    BindBody();
    m_rotationSpeed = m_data.m_ballData.rotationspeed;
    // Emptied before the early return, so a ball without a group keeps no pieces from an earlier
    // call.
    m_fragmentParts.clear();
    m_ballFragments.reset();
    const auto group = m_ball ? m_ball->FragmentsGroup : engine::Ref<engine::GameObject>();
    if (!group) return;
    const auto root = group->transform();
    for (int i = 0; i < root->childCount(); ++i)
        if (const auto renderer = root->GetChild(i)->gameObject()->GetComponent<engine::Renderer>())
            m_fragmentParts.emplace_back(renderer, MaterialName::Ball, MaterialName::BallInner);
    m_ballFragments.emplace(root);
    m_ballFragments->Hide();
}

void DefaultBall::OnDeathEnter(DeathType deathType) {
    if (deathType != DeathType::COLLIDE) return;
    ParticleManager::Detonate(PrefabName::Particles_PickupBig);
    if (m_ballFragments) m_ballFragments->Show();
}

void DefaultBall::OnDeathUpdate(DeathType deathType) {
    if (deathType != DeathType::COLLIDE) return;
    for (auto& fragment : m_fragmentParts) fragment.UpdateExploding();
}

}  // namespace game
