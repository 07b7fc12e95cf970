#pragma once
// The run's short effects and what they are drawn with:
//   - the explosions the particle manager plays on the ball or a pickup
//     (Base/World/Explosions/): one-shot emitters of the older particle kind,
//     whose animators the manager gives the theme's energy colours as each
//     effect starts, and the world end's fireworks (Firework parts beside
//     their sparks);
//   - bursts of the newer kind, which their owners play (the checkpoint's
//     sparks, the roles' effects, the ball's revive and shock wave);
//   - the effect materials (Base/Materials/Effects/) and the textures they
//     and the camera's film grain are drawn with
//     (Base/World/Textures/Effects/), painted here.

#include <string>
#include <string_view>
#include <vector>

#include "RoleBodies.h"
#include "TemplateParts.h"
#include "WorldLook.h"

namespace tools::templates {

// A burst of the newer kind: `count` particles leave at once when it is
// played, `rate` more a second while it runs (`duration`, or looping); they
// fly out every way at `speed`, `size` wide, and fade out over the last part
// of their `lifetime`.
struct BurstLook {
    std::string_view color;  // #RRGGBBAA at birth
    int count = 24;
    float speed = 2, size = 0.12f, lifetime = 0.6f;
    float rate = 0;
    float duration = 0.4f;
    bool loop = false;
    // Plays as soon as its object is shown (a trail, a glow's sparkle).
    bool playOnAwake = false;
};
Node BurstNode(std::string name, const BurstLook& look);

// The explosions by name, for the world's template table.
std::vector<TemplateEntry> ExplosionEntries();

// "Effects/<name>": a material of EffectMaterials(), as Node::Drawn names it.
std::string EffectMaterial(std::string_view name);
std::vector<MaterialFile> EffectMaterials();
std::vector<TextureFile> EffectTextures();
// The film grain's texture: grey noise around its middle.
inline constexpr const char* kGrainTexture = "Base/World/Textures/Effects/Grain";

}  // namespace tools::templates
