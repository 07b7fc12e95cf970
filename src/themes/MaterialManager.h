#pragma once
// The themes' materials and shaders. Only the shader dictionary's
// declaration is here so far; nothing creates it (the theme code keeps its
// background and midground pairs in fields of their own).

#include <memory>

#include "collections/SmartDict.h"
#include "themes/MaterialName.h"
#include "themes/ShaderPair.h"

namespace game {

class MaterialManager {
public:
    static inline std::shared_ptr<ArrayUtils::SmartDict<MaterialName, ShaderPair>> Shaders;
};

}  // namespace game
