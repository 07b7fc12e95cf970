// world_templates OUT WORLD...: writes the track objects' templates that the
// pool lists of the content worlds name (the common list and each world's,
// read from the resources), their shared meshes and the template path files
// into the resource folder OUT (the build's generated resources):
//   Base/World/<path>.tpl.json        one per template (WorldTemplates.h); under Pack/World/ for
//                                     the names the catalogue reads from its bundle folder
//   Base/World/Explosions/archivingGameobject.tpl.json  the checkpoint wall
//   Base/World/Roles/<Role>.tpl.json  the roles' bodies (their Balls rows' paths)
//   Base/World/Clips/Roles/<clip>.anim.json, Base/Materials/Roles/<name>.mat.json and
//   Base/Role/<skin>.png  the roles' clips, materials and skins (RoleBodies.h)
//   Base/Materials/Effects/<name>.mat.json, Base/World/Textures/Effects/<name>.png  the run's
//                                     effect materials and textures (EffectTemplates.h)
//   Base/World/Meshes/<shape>.mesh.json (and one per ground shape)
//   Base/World/Clips/<clip>.anim.json
//   Base/World/Textures/<kind>/<set>.png  the world textures of every theme
//   Base/Texture/Fragile1.png, Background1.png  the start-up textures of set 0
//   Icon/<name>.png                   the screens' pictures no art ships (ScreenIcons.h)
//   Prefab/Game/MaterialManager.tpl.json  the material manager the game scene includes
//   world94.png                       the new level card's picture (WorldCards.h)
//   Prefab/Game/GameScene.tpl.json    the game side: run manager, camera rig and the run's HUD
//   Base/World/Meshes/Hud/<plate>.mesh.json, Base/Materials/Hud/<name>.mat.json  the counters'
//                                     plates and materials (GameScene.h)
//   Prefab/MainGame/MoveIcons<k>.tpl.json  the HUD's flying icons
//   PrefabInfo/prefabNameToPath.txt   where the catalogue finds each name
//   PrefabInfo/prefabNameToPathNew.txt  the bundle table's names and paths (their templates go
//                                     into the level repository's bundles: tools/level_package)
// Exit status 1 when a list cannot be read or a file cannot be written, 2 on
// a bad command line.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "EffectTemplates.h"
#include "GameScene.h"
#include "RoleBodies.h"
#include "ScreenIcons.h"
#include "TemplateNodes.h"
#include "WorldCards.h"
#include "WorldLook.h"
#include "WorldTemplates.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"

namespace {

bool Write(const std::string& folder, const std::string& path, const std::string& text) {
    const std::string file = folder + "/" + path;
    const std::string parent = std::filesystem::path(file).parent_path().string();
    if (!engine::fs::MakeDirectories(parent) || !engine::fs::WriteText(file, text)) {
        std::fprintf(stderr, "world_templates: cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

bool WriteBytes(const std::string& folder, const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string file = folder + "/" + path;
    const std::string parent = std::filesystem::path(file).parent_path().string();
    if (!engine::fs::MakeDirectories(parent) || !engine::fs::WriteBytes(file, bytes)) {
        std::fprintf(stderr, "world_templates: cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> worlds;
    for (int i = 2; i < argc; ++i) {
        const auto world = engine::text::ParseInt(argv[i]);
        if (!world || *world < 1) {
            std::fprintf(stderr, "world_templates: '%s' is no world number\n", argv[i]);
            return 2;
        }
        worlds.push_back(*world);
    }
    if (worlds.empty()) {
        std::fprintf(stderr, "usage: world_templates OUT WORLD...\n");
        return 2;
    }
    const std::string out = argv[1];
    try {
        bool written = true;
        auto meshes = tools::templates::SharedMeshes();
        for (const auto& ground : tools::templates::GroundShapes())
            meshes.push_back(tools::templates::GroundMesh(ground.shape, ground.outline));
        for (const auto& mesh : meshes)
            written = written && Write(out, mesh.path + ".mesh.json", mesh.json.dump() + "\n");
        for (const auto& texture : tools::templates::ThemeTextures())
            written = written && WriteBytes(out, texture.path + ".png", texture.png);
        for (const auto& texture : tools::templates::StartupTextures())
            written = written && WriteBytes(out, texture.path + ".png", texture.png);
        written = written && WriteBytes(out, std::string(tools::templates::kNewLevelPicture) + ".png",
                                        tools::templates::WorldCardPicture(94, false));
        for (const auto& icon : tools::templates::ScreenIcons())
            written = written && WriteBytes(out, icon.path + ".png", icon.png);
        written =
            written && Write(out, std::string(tools::templates::kMaterialManagerTemplate) + ".tpl.json",
                             tools::templates::MaterialManagerTemplate(worlds).TemplateJson().dump(1) + "\n");
        written = written && Write(out, std::string(tools::templates::kGameSceneTemplate) + ".tpl.json",
                                   tools::templates::GameSceneTemplate().TemplateJson().dump(1) + "\n");
        for (const auto& mesh : tools::templates::HudMeshes())
            written = written && Write(out, mesh.path + ".mesh.json", mesh.json.dump() + "\n");
        for (const auto& material : tools::templates::HudMaterials())
            written = written && Write(out, material.path + ".mat.json", material.json.dump(1) + "\n");
        for (const auto& icon : tools::templates::MoveIconTemplates())
            written = written && Write(out, icon.path + ".tpl.json", icon.root.TemplateJson().dump(1) + "\n");
        for (const auto& clip : tools::templates::WorldClips())
            written = written && Write(out, clip.path + ".anim.json", clip.json.dump(1) + "\n");
        for (const auto& world : tools::templates::WorldTemplates(worlds))
            written =
                written && Write(out, tools::templates::TemplateFolder(world.name) + world.path + ".tpl.json",
                                 world.root.TemplateJson().dump(1) + "\n");
        for (const auto& role : tools::templates::RoleTemplates())
            written = written && Write(out, role.path + ".tpl.json", role.root.TemplateJson().dump(1) + "\n");
        for (const auto& clip : tools::templates::RoleClips())
            written = written && Write(out, clip.path + ".anim.json", clip.json.dump(1) + "\n");
        for (const auto& material : tools::templates::RoleMaterials())
            written = written && Write(out, material.path + ".mat.json", material.json.dump(1) + "\n");
        for (const auto& skin : tools::templates::RoleSkins())
            written = written && WriteBytes(out, skin.path + ".png", skin.png);
        for (const auto& material : tools::templates::EffectMaterials())
            written = written && Write(out, material.path + ".mat.json", material.json.dump(1) + "\n");
        for (const auto& texture : tools::templates::EffectTextures())
            written = written && WriteBytes(out, texture.path + ".png", texture.png);
        for (const auto& pooled : tools::templates::NamedPoolTemplates())
            written =
                written && Write(out, pooled.path + ".tpl.json", pooled.root.TemplateJson().dump(1) + "\n");
        written =
            written &&
            Write(out, "PrefabInfo/prefabNameToPath.txt", tools::templates::PathFileText(worlds)) &&
            Write(out, "PrefabInfo/prefabNameToPathNew.txt", tools::templates::BundlePathFileText(worlds));
        return written ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "world_templates: %s\n", e.what());
        return 1;
    }
}
