#pragma once
// A template name paired with a resource path. Nothing makes or reads one
// yet; it sits with the template names because the record library below
// cannot name them.

#include <string>

#include "track/PrefabName.h"

namespace game {

struct Kv {
    PrefabName pn = PrefabName::TileX;
    std::string path;
};

}  // namespace game
