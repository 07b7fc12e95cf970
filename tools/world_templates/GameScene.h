#pragma once
// The game side of the one scene ("Prefab/Game/GameScene"): the run manager,
// the camera rig the follow camera moves (group, shaker, camera) and the
// run's own HUD, which rides in front of the camera as text meshes and scene
// nodes: the progress text, the weekly score, the pause button, the panel of
// items collected in the run (crowns, lives, shields, each an icon and a
// counter, faded by its InGameAchieve) and the gem panel; and the three
// icons that fly from the ball to their counters ("Prefab/MainGame/MoveIcons"
// followed by 0 crown, 1 life, 2 shield).
//
// The counters (percentage, weekly score, crowns, lives, shields, gems) are
// drawn by a HUD camera of their own over the run's camera, each on a
// rounded dark see-through plate.

#include <vector>

#include "RoleBodies.h"
#include "TemplateNodes.h"

namespace tools::templates {

inline constexpr const char* kGameSceneTemplate = "Prefab/Game/GameScene";
Node GameSceneTemplate();

// The layer of the HUD's counters and plates: the run's camera leaves it out,
// the HUD camera draws it alone.
inline constexpr int kHudLayer = 8;
// The counters' plate (under Base/Materials/) and its colour: near black,
// three quarters opaque.
inline constexpr const char* kHudPlateMaterial = "Hud/Plate";
inline constexpr float kHudPlateColor[4] = {0.04f, 0.05f, 0.08f, 0.75f};
// The percentage's material: white, so that the text mesh's own colour (the
// theme's score colour, which the recolour writes) shows as it is.
inline constexpr const char* kHudTextMaterial = "Hud/Text";
// The plates' meshes and the two HUD materials.
std::vector<MeshFile> HudMeshes();
std::vector<MaterialFile> HudMaterials();

// The flying icons, by resource path.
struct IconTemplate {
    std::string path;
    Node root;
};
std::vector<IconTemplate> MoveIconTemplates();

}  // namespace tools::templates
