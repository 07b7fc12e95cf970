#include "WorldLook.h"

#include <functional>
#include <string_view>

#include "WorldCards.h"
#include "engine/media/Texture.h"
#include "themes/MaterialManager.h"
#include "themes/ThemeShaders.h"

namespace tools::templates {

namespace {

using game::ColorSet;
using game::MaterialManager;

constexpr int kTextureSize = 8;

// A kind's field of the manager and its look from a set: the colour at the
// top and at the bottom of the texture.
struct Kind {
    const char* name;   // folder under Base/World/Textures
    const char* field;  // the manager's built-in texture array
    std::function<std::pair<engine::Color, engine::Color>(const ColorSet&)> look;
};

engine::Color Lighter(engine::Color c, float amount) {
    return engine::Color::Lerp(c, engine::Color::white(), amount);
}

// A colour lit from above: lighter at the top of every face.
std::pair<engine::Color, engine::Color> Shaded(engine::Color c) {
    return {Lighter(c, 0.15f), engine::Color::Lerp(c, engine::Color::black(), 0.12f)};
}

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"BallQuad", "WorldBallQuadTextures",
         [](const ColorSet&) {
             return std::pair{engine::Color::white(), engine::Color::white()};
         }},
        {"General", "WorldGeneralTextures", [](const ColorSet& s) { return Shaded(s.Primary()->color); }},
        {"Fragile", "WorldFragileTextures", [](const ColorSet& s) { return Shaded(s.Secondary()->color); }},
        {"FragileActive", "WorldFragileActiveTextures",
         [](const ColorSet& s) { return Shaded(Lighter(s.Secondary()->color, 0.4f)); }},
        {"Mover", "WorldMoverTextures", [](const ColorSet& s) { return Shaded(s.GuiLight()->color); }},
        {"MoverAuto", "WorldMoverAutoTextures",
         [](const ColorSet& s) { return Shaded(s.GuiLightAlt()->color); }},
        // The obstacles take their theme colour from the material; the
        // texture only shades them.
        {"Enemy", "WorldEnemyTextures",
         [](const ColorSet&) { return Shaded(engine::Color(0.85f, 0.85f, 0.85f, 1)); }},
        {"Background", "WorldBackgroundTextures",
         [](const ColorSet& s) {
             return std::pair{s.Camera()->color, s.BackgroundFog()->color};
         }},
    };
    return kinds;
}

std::string TexturePath(const Kind& kind, int set) {
    return std::string("Base/World/Textures/") + kind.name + "/" + std::to_string(set);
}

std::vector<uint8_t> Gradient(engine::Color top, engine::Color bottom) {
    engine::Texture2D texture(kTextureSize, kTextureSize, engine::TextureFormat::RGBA32);
    for (int y = 0; y < kTextureSize; ++y) {
        // Texture rows run upward: y = 0 is the bottom.
        const float t = static_cast<float>(y) / static_cast<float>(kTextureSize - 1);
        engine::Color c = engine::Color::Lerp(bottom, top, t);
        c.a = 1;
        for (int x = 0; x < kTextureSize; ++x) texture.SetPixel(x, y, c);
    }
    texture.Apply(false);
    return texture.EncodeToPNG();
}

}  // namespace

std::vector<TextureFile> ThemeTextures() {
    std::vector<TextureFile> files;
    for (int set = 0; set < MaterialManager::ColorSetCount; ++set) {
        const ColorSet& colors = MaterialManager::ColorSetAt(set);
        for (const Kind& kind : Kinds()) {
            const auto [top, bottom] = kind.look(colors);
            files.push_back({TexturePath(kind, set), Gradient(top, bottom)});
        }
    }
    return files;
}

std::vector<TextureFile> StartupTextures() {
    const ColorSet& colors = MaterialManager::ColorSetAt(0);
    std::vector<TextureFile> files;
    for (const Kind& kind : Kinds()) {
        const std::string_view name = kind.name;
        if (name != "Fragile" && name != "Background") continue;
        const auto [top, bottom] = kind.look(colors);
        files.push_back({std::string("Base/Texture/") + kind.name + "1", Gradient(top, bottom)});
    }
    return files;
}

Node MaterialManagerTemplate(const std::vector<int>& worlds) {
    Json fields = Json::object();
    const std::pair<const char*, const char*> materials[] = {
        {"generalMasterMaterial", "General"},
        {"fragileMasterMaterial", "Fragile"},
        {"fragileActiveMasterMaterial", "FragileActive"},
        {"moverMasterMaterial", "Mover"},
        {"moverAutoMasterMaterial", "MoverAuto"},
        {"enemyMasterMaterial", "Enemy"},
        {"midgroundMaterial", "Midground"},
        {"backgroundMaterial", "Background"},
        {"pickupMaterial", "Pickup"},
        {"finishMaterial", "Finish"},
        {"laserMaterial", "Laser"},
        {"portalMaterial", "Portal"},
        {"particleMaterial", "Particle"},
        {"hudForegroundMaterial", "HudForeground"},
        {"hudBackgroundMaterial", "HudBackground"},
        {"inGameHudMaterial", "InGameHud"},
        {"menuOverlayMaterial", "MenuOverlay"},
        {"nextWorldRevealMaterial", "NextWorldReveal"},
        {"ballMaterial", "Ball"},
        {"ballQuadMaterial", "BallQuad"},
        {"ballTrailMaterial", "BallTrail"},
        {"ballInnerMaterial", "BallInner"},
        {"propMaterial", "Props"},
        {"displayDefaultBallMaterial", "DisplayDefaultBall"},
    };
    for (const auto& [field, material] : materials)
        fields[field] = Node::Asset(std::string("Base/Materials/") + material);
    namespace S = game::ThemeShaders;
    const std::pair<const char*, std::string_view> shaders[] = {
        {"unlitShader", S::unlitShader},
        {"unlitBallQuadShader", S::unlitBallQuadShader},
        {"litBallGeoShader", S::litBallGeoShader},
        {"litPickupShader", S::litPickupShader},
        {"litEnemyShader", S::litEnemyShader},
        {"fullPickupShader", S::fullPickupShader},
        {"transparentShader", S::transparentShader},
        {"backgroundShaderNormal", S::backgroundShaderNormal},
        {"backgroundShaderLerped", S::backgroundShaderLerped},
        {"midgroundShaderNormal", S::midgroundShaderNormal},
        {"midgroundShaderLerped", S::midgroundShaderLerped},
        {"fullBallInnerShader", S::fullBallInnerShader},
        {"basicBallInnerShader", S::basicBallInnerShader},
    };
    for (const auto& [field, shader] : shaders) fields[field] = std::string(shader);
    // The built-in textures; the texture file lists stay empty (the
    // repository's texture files are the native loader's, which the desktop
    // has not). The world pictures are files of the repository: the built-in
    // picture arrays stay empty, as they must for the game to read worlds
    // from the repository.
    for (const Kind& kind : Kinds()) {
        Json list = Json::array();
        for (int set = 0; set < MaterialManager::ColorSetCount; ++set)
            list.push_back(Node::Asset(TexturePath(kind, set)));
        fields[kind.field] = std::move(list);
    }
    fields["strWorldShowTextures"] = WorldCardEntries(worlds, false);
    fields["strWorldThumbnailTextures"] = WorldCardEntries(worlds, true);
    return std::move(Node("MaterialManager").With("MaterialManager", std::move(fields)));
}

}  // namespace tools::templates
