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

// The folder a template of that name is written under: the bundle folder,
// "Pack/World/", for the names of the catalogue's bundle table (the level
// package packs each into its bundle of the same path; a game without the
// level repository reads it there), else the resources' "Base/World/".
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
// Whether a run can show the template of that name: a described template
// reaches a run from the build's own files or, for the names of the
// catalogue's bundle table, from the level repository's bundle the package
// makes of it (tools/level_package), so the world writer may place it.
bool IsPlaceable(game::PrefabName name);

// The names whose templates are set pieces of a family
// (SetPieceTemplates.h), in the order of the game's list.
std::vector<game::PrefabName> SetPieceNames();

// The template described for a name, its root named as the name; none for
// a name without a description of its own.
std::optional<Node> DescribedTemplate(game::PrefabName name);

// "PrefabInfo/prefabNameToPath": one line "<name value>,<path>" per listed
// name outside the catalogue's bundle table, names sharing a path each with
// their own line. A name without a path of the catalogue's own goes under
// the folder of its pool kind.
std::string PathFileText(const std::vector<int>& worlds);
// "PrefabInfo/prefabNameToPathNew": the same line for every described name
// of the bundle table, whether a list pools it or not: the catalogue loads
// it from the bundle Pack/World/<path> and the level package packs that
// bundle from the template written at the same path.
std::string BundlePathFileText(const std::vector<int>& worlds);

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
