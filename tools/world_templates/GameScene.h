#pragma once
// The game side of the one scene ("Prefab/Game/GameScene"): the run manager,
// the camera rig the follow camera moves (group, shaker, camera) and the
// run's own HUD, which rides in front of the camera as text meshes and scene
// nodes: the progress text, the weekly score, the pause button, the panel of
// items collected in the run (crowns, lives, shields, each an icon and a
// counter, faded by its InGameAchieve) and the gem panel; and the three
// icons that fly from the ball to their counters ("Prefab/MainGame/MoveIcons"
// followed by 0 crown, 1 life, 2 shield).

#include <vector>

#include "TemplateNodes.h"

namespace tools::templates {

inline constexpr const char* kGameSceneTemplate = "Prefab/Game/GameScene";
Node GameSceneTemplate();

// The flying icons, by resource path.
struct IconTemplate {
    std::string path;
    Node root;
};
std::vector<IconTemplate> MoveIconTemplates();

}  // namespace tools::templates
