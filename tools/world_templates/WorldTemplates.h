#pragma once
// The templates of the track's objects that the shipped pool lists of the
// content worlds (the common list 0 and each world's list, read from
// BufferInfo/geoBuffer<N>) and their layouts reach, each built
// from the shared meshes and materials, carrying the child names the game
// looks up (an obstacle's "anim", "altAnim", "part…", "shadow…", "state…",
// "sound"; a pickup's "pickup", a crown's "crownpart" and "boxpart"), and the
// template path file that tells the catalogue where each one is.

#include <optional>
#include <string>
#include <vector>

#include "TemplateNodes.h"
#include "track/PrefabName.h"

namespace tools::templates {

struct WorldTemplate {
    game::PrefabName name;
    std::string path;  // under its folder (TemplateFolder), without extension
    Node root;
};

// The folder the catalogue reads a template of that name from (the game
// reads no level repository of templates): the bundle folder, "Pack/World/",
// for the names of its bundle table, else the resources' "Base/World/".
std::string TemplateFolder(game::PrefabName name);

// A ground template's name and the outline of its mesh.
struct GroundShape {
    game::PrefabName name;
    const char* shape;  // the mesh's name: Base/World/Meshes/Ground<shape>
    GroundOutline outline;
};
const std::vector<GroundShape>& GroundShapes();

// Every template of the worlds' lists, one per path (names that share a path
// share it), in the order of the path file, then every other described
// template (the set pieces no list pools yet) at the catalogue's path of its
// name or under "Enemies/". A listed name without a description here is an
// error.
std::vector<WorldTemplate> WorldTemplates(const std::vector<int>& worlds);

// Whether a template of that name is described here (a name sharing another
// name's template counts): the world writer places only kinds whose
// templates are.
bool IsDescribed(game::PrefabName name);
// Whether a run copies the described template of that name from the build's
// own files: the catalogue reads the names of its bundle table from the
// level repository's bundles instead while the game has no world pictures of
// its own (MaterialManager::IsReadLum), so the world writer places only the
// others.
bool IsPlaceable(game::PrefabName name);

// The names whose templates are set pieces of a family
// (SetPieceTemplates.h), in the order of the game's list.
std::vector<game::PrefabName> SetPieceNames();

// The template described for a name, its root named as the name; none for
// a name without a description of its own.
std::optional<Node> DescribedTemplate(game::PrefabName name);

// "PrefabInfo/prefabNameToPath": one line "<name value>,<path>" per listed
// name, names sharing a path each with their own line. A name without a
// path of the catalogue's own goes under the folder of its pool kind.
std::string PathFileText(const std::vector<int>& worlds);

// A template that the game loads by its path (a named pool's).
struct PathTemplate {
    std::string path;  // the resource path, without extension
    Node root;
};
// The templates of the named pools that the content worlds use: the
// checkpoint wall.
std::vector<PathTemplate> NamedPoolTemplates();

// The role bodies that the Balls table's rows name: the plain ball's
// (its row's path), with the six body nodes a role binds, then the other
// roles' (RoleBodies.h).
inline constexpr const char* kDefaultBallBody = "Base/World/Roles/DefaultBall";
std::vector<PathTemplate> RoleTemplates();

// The clips the templates play (the portal's opening and idle).
std::vector<ClipFile> WorldClips();

// The names the path file lists, in its order: the pooled names of the
// lists, then the light pickup explosion.
std::vector<game::PrefabName> ListedNames(const std::vector<int>& worlds);

}  // namespace tools::templates
