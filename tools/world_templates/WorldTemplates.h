#pragma once
// The templates of the track's objects that the first world's pool lists
// (the common list 0 and the world's list 1) and its layout reach, each built
// from the shared meshes and materials, carrying the child names the game
// looks up (an obstacle's "anim", "altAnim", "part…", "shadow…", "state…",
// "sound"; a pickup's "pickup", a crown's "crownpart" and "boxpart"), and the
// template path file that tells the catalogue where each one is.

#include <string>
#include <vector>

#include "TemplateNodes.h"
#include "track/PrefabName.h"

namespace tools::templates {

struct WorldTemplate {
    game::PrefabName name;
    std::string path;  // under Base/World/, without extension
    Node root;
};

// A ground template's name and the outline of its mesh.
struct GroundShape {
    game::PrefabName name;
    const char* shape;  // the mesh's name: Base/World/Meshes/Ground<shape>
    GroundOutline outline;
};
const std::vector<GroundShape>& GroundShapes();

// Every template, one per path (names that share a path share it), in the
// order of the path file.
std::vector<WorldTemplate> WorldTemplates();

// "PrefabInfo/prefabNameToPath": one line "<name value>,<path>" per name that
// has a template here, names sharing a path each with their own line.
std::string PathFileText();

// The names the path file lists, in its order.
std::vector<game::PrefabName> ListedNames();

}  // namespace tools::templates
