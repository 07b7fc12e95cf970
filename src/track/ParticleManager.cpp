/*
 * Plays an effect by taking a pooled copy, placing it and switching its particle parts on. The
 * Detonate forms only settle the target and then lead to DetonateExplosion, which does the checks
 * and the work. It takes a copy from BufferManager only after the checks have passed, so a refused
 * call uses up no pool step. Initialize must have run, and the templates must be loaded, before an
 * effect can play.
 */
#include "track/ParticleManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/media/ParticleSystem.h"
#include "framework/Debuger.h"
#include "framework/ErrorStrings.h"
#include "framework/QvLog.h"
#include "numeric/EnumUtils.h"
#include "scene_helpers/TransformUtilsAlign.h"
#include "themes/MaterialManager.h"
#include "track/BufferManager.h"
#include "track/Firework.h"
#include "track/ParticleRecycler.h"

namespace game {

namespace {
// An unset object becomes an empty transform, so a missing default target is reported by
// DetonateExplosion and not dereferenced here.
engine::Ref<engine::Transform> TransformOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->transform() : engine::Ref<engine::Transform>{};
}
}  // namespace

void ParticleManager::Detonate(PrefabName explosionType) {
    DetonateExplosion(explosionType, TransformOf(defaultTarget));
}

void ParticleManager::Detonate(PrefabName explosionType, engine::Color /*color*/) {
    Detonate(explosionType);
}

void ParticleManager::Detonate(PrefabName explosionType, const engine::Ref<engine::Transform>& target) {
    DetonateExplosion(explosionType, target);
}

void ParticleManager::Detonate(PrefabName explosionType, const engine::Ref<engine::Transform>& target,
                               engine::Color /*color*/) {
    DetonateExplosion(explosionType, target);
}

void ParticleManager::Detonate(PrefabName explosionType, const engine::Ref<engine::GameObject>& target) {
    // A missing object ends the call silently, unlike an empty transform, which DetonateExplosion
    // logs as an error.
    if (!target) return;
    DetonateExplosion(explosionType, target->transform());
}

void ParticleManager::Detonate(PrefabName explosionType, const engine::Ref<engine::GameObject>& target,
                               engine::Color /*color*/) {
    Detonate(explosionType, target);
}

bool ParticleManager::ExplosionIsValid(PrefabName explosionType) {
    // The kind is looked up before it is indexed below, so the index is used only for a kind that
    // is present.
    if (!BufferManager::Prefabs || !BufferManager::Prefabs->contains(PrefabType::Particles)) return false;
    return (*BufferManager::Prefabs)[PrefabType::Particles].contains(explosionType);
}

void ParticleManager::DetonateExplosion(PrefabName explosionType,
                                        const engine::Ref<engine::Transform>& target) {
    // The type's name goes only into log texts: it is made for them alone.
    const auto name = [explosionType] { return EnumUtils::ToString(explosionType, false); };
    // Written before the checks, so with LOG_EFFECT on, refused effects show up in the log too.
    if (QvLog::LOG_EFFECT) engine::Log::Error("播放特效 explosionType =" + name());
    if (!initialized) {
        Debuger::LogError(ErrorStrings::FunctionNotInitialized("Detonate", "ParticleManager"));
        return;
    }
    if (!ExplosionIsValid(explosionType)) {
        std::string text = "Error DTN_UFE - attempt to detonate undefined explosion type: " + name();
        if (target) text += " at " + target->gameObject()->name;
        Debuger::LogError(text);
        return;
    }
    // The default target is the ball; before the run has set one there is
    // nowhere to put the effect.
    if (!target) {
        Debuger::LogError("PTMN: ERROR: No target to detonate " + name() + " at");
        return;
    }
    auto effect = BufferManager::GetGeo(PrefabType::Particles, explosionType);
    if (!effect) return;
    TransformUtils::Align(effect, target, engine::Vector3::zero(), 0, false);

    // A pooled copy keeps its recycler between plays, so one is added only when none is found.
    // Initialize runs on every play, as the same copy may be used many times.
    auto recycler = effect->gameObject()->GetComponent<ParticleRecycler>();
    if (!recycler) recycler = effect->gameObject()->AddComponent<ParticleRecycler>();
    recycler->Initialize(explosionType);

    if (!explosionsParent) {
        explosionsParent = engine::GameObject::Create(std::string(explosionsParentName));
        // Room for the effects that can be live at once.
        explosionsParent->transform()->ReserveChildren(64);
    }
    effect->SetParent(explosionsParent->transform(), true);

    const auto object = effect->gameObject();
    // Parking switches emission off, so a copy has to be switched on again for each play.
    object->ForEachComponentInChildren<engine::ParticleEmitter>([](auto& emitter) { emitter.emit = true; });
    object->ForEachComponentInChildren<Firework>([](Firework& firework) { firework.set_emit(true); });

    // PickupBig names the pickup's own template, not the pickup burst
    // (Particles_PickupBig), so no burst takes the pickup colours; kept so.
    const auto& colors = explosionType == PrefabName::PickupBig
                             ? MaterialManager::GetCurrentPickupParticleColors()
                             : MaterialManager::GetCurrentEnergyParticleColors();
    // Without theme colours the animators keep what they have, which on a reused copy can be the
    // colours of an earlier play.
    if (colors)
        object->ForEachComponentInChildren<engine::ParticleAnimator>(
            [&](auto& animator) { animator.colorAnimation = *colors; });

    // Only this type has its ParticleSystem parts started by a call; the others rely on the emit
    // switches above.
    if (explosionType == PrefabName::newplay_Particle)
        object->ForEachComponentInChildren<engine::ParticleSystem>([](auto& system) { system.Play(false); });
}

}  // namespace game
