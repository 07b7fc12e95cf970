#pragma once
// The first world's shipped content made ready as a run's object set is: the
// track's shared materials as the material manager holds them, and every
// pool of the world's pool lists filled from its templates (but the ball,
// whose template the world does not ship).

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/media/Material.h"
#include "numeric/EnumUtils.h"
#include "themes/MaterialManager.h"
#include "track/BufferManager.h"
#include "track/GeoBuffer.h"

namespace content_test {

inline void SharedMaterials() {
    using game::MaterialName;
    game::MaterialManager::Materials = std::make_shared<game::MaterialManager::MaterialTable>(false);
    for (MaterialName name :
         {MaterialName::General, MaterialName::Fragile, MaterialName::FragileActive, MaterialName::Mover,
          MaterialName::MoverAuto, MaterialName::Enemy, MaterialName::Ball, MaterialName::BallInner})
        game::MaterialManager::Materials->Add(
            name, engine::Resources::Load<engine::Material>("Base/Materials/" +
                                                            game::EnumUtils::ToString(name, false)));
}

// The catalogue's set-up and the world's merge, then every pool filled.
inline void FillWorldPools() {
    using game::BufferManager;
    BufferManager::LoadPrefabPathsOnLoad();
    BufferManager::LoadPrefabByLevel(0);
    BufferManager::mergeBuffers();
    for (const auto& [name, pool] : BufferManager::geoBuffers()) pool->Fill();
}

}  // namespace content_test
