#pragma once
// The bodies of the roles after the plain ball (the Balls table's rows 2 to
// 14 name them by path): each with the six body nodes a role binds, the
// role's own objects under the body node of every detail level (its clip
// players, effects, sounds and curves, by the names its role and its
// showcase model look up), the clips those players hold, the roles' own
// materials, and the skins the sound and balloon roles put on.

#include <string>
#include <vector>

#include "TemplateNodes.h"
#include "WorldLook.h"

namespace tools::templates {

struct RoleBody {
    std::string path;  // the Balls row's path, without extension
    Node root;
};
// One per role type from 2 to 14, in type order, then the shape mode's
// bodies (Prefab/Balls/RoleMan) and the snowman (Prefab/Balls/SnowMan).
std::vector<RoleBody> RoleBodies();

// Base/World/Clips/Roles/<Role>_<clip>: every clip the bodies name.
std::vector<ClipFile> RoleClips();

// Base/Materials/Roles/<name>: the materials the bodies are drawn with.
struct MaterialFile {
    std::string path;  // without extension (a .mat.json)
    Json json;
};
std::vector<MaterialFile> RoleMaterials();

// The skins the sound role wears in world themes 55 to 57 and the balloon
// role in themes 58 and 59 (Base/Role/...).
std::vector<TextureFile> RoleSkins();

}  // namespace tools::templates
