#pragma once
// The themes' materials and shaders, held by the material manager component
// of the scene. So far only what the track asks is here: the registry of
// shared master materials (none until the manager is set up), the manager
// itself once it is enabled, and whether world pictures come from the
// native texture loader (IsReadLum), which also decides that track templates
// come from asset bundles. The shader dictionary is declared but nothing
// creates it yet (the theme code keeps its background and midground pairs in
// fields of their own).

#include <memory>
#include <vector>

#include "collections/SmartDict.h"
#include "engine/Asset.h"
#include "engine/Behaviour.h"
#include "engine/Material.h"
#include "engine/Texture.h"
#include "themes/MaterialName.h"
#include "themes/ShaderPair.h"

namespace game {

class MaterialManager : public engine::Behaviour {
public:
    using MaterialTable = ArrayUtils::SmartDict<MaterialName, engine::Asset<engine::Material>>;

    static inline std::shared_ptr<ArrayUtils::SmartDict<MaterialName, ShaderPair>> Shaders;
    // The shared master materials by name; a name without a material logs a
    // warning and gives none.
    static inline std::shared_ptr<MaterialTable> Materials;
    // The manager of the scene, set when it is enabled; none before.
    static inline engine::Ref<MaterialManager> m_materialManager;

    // The built-in world pictures the scene gives, one per world.
    std::vector<engine::Asset<engine::Texture>> WorldShowTextures;

    // True when the scene gives no built-in world pictures (the first slot is
    // empty, or there is no slot), so pictures and track templates come from
    // the level repository.
    bool IsReadLum() const { return WorldShowTextures.empty() || !WorldShowTextures.front(); }
};

}  // namespace game
