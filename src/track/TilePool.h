#pragma once
// The named parts of one pooled copy of a tile-bound template (an obstacle,
// pickup, bean or backward-query object), found once when the copy is made
// so that the animation set-up of a displayed tile need not search again.
// Kept in BufferManager::additionDic under the copy's root from its creation
// to its pool's reset. A part whose source is absent stays empty.

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"

namespace game {

class TilePool {
public:
    using TransformList = std::vector<engine::Ref<engine::Transform>>;

    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> m_gameobjectDic;
    engine::Ref<engine::Transform> RootTransform;
    engine::Ref<engine::Transform> GeoTransform;
    engine::Ref<engine::Transform> AdditionTransform;
    // The descendant named "anim", and every node whose name starts so.
    engine::Ref<engine::Transform> AnimTransform;
    TransformList AnimTransformArr;
    // The clip component of the object called "part1".
    engine::Ref<engine::Animation> newAnimTrasFromAnimation;
    engine::Ref<engine::Transform> AltAnimTransform;
    // Every node whose name starts with "part", as found and by the number
    // after "part".
    TransformList AnimPartTransforms;
    TransformList AnimPartTransformsSortByNum;
    engine::Ref<engine::Transform> ShadowTransform;
    engine::Ref<engine::Transform> ShadowAltTransform;
    engine::Ref<engine::Transform> SliderTransform;
    engine::Ref<engine::Transform> PickupTransform;
    engine::Ref<engine::AudioSource> AudioPlayer;
    engine::Ref<engine::AudioSource> AltAudioPlayer;
    // The emitters of the objects called "Particle" and "particles".
    engine::Ref<engine::ParticleEmitter> TileParticle;
    engine::Ref<engine::ParticleEmitter> AnimParticleSystem;
    // Every node whose name starts with "tx_shensuo", for the extending tiles
    // only.
    TransformList ParticeSystems;
};

}  // namespace game
