/*
 * Paints each theme colour set into PNG textures and builds the material manager's node that
 * refers to them by path. The table in Kinds() drives both halves: ThemeTextures writes a file for
 * each kind and set, and MaterialManagerTemplate lists the same paths, both through TexturePath,
 * so a written file and its reference can't drift apart. StartupTextures paints two of the kinds
 * again from set 0, under a different folder. Nothing is written to disk here; callers get the
 * bytes and the node.
 */
#include "WorldLook.h"

#include <string_view>

#include "TexturePainter.h"
#include "WorldCards.h"
#include "engine/media/Texture.h"
#include "themes/MaterialManager.h"
#include "themes/ThemeShaders.h"

namespace tools::templates {

namespace {

using game::ColorSet;
using game::MaterialManager;

// A kind's folder under Base/World/Textures and the manager's built-in
// texture array that names its textures.
struct Kind {
    const char* name;
    // Used as the key in the template's fields, so it has to be spelled exactly like the manager's
    // own field.
    const char* field;
    // Picks the look PaintTexture paints; it must stay paired with the folder name in the same
    // row.
    TextureKind kind;
};

const std::vector<Kind>& Kinds() {
    // Built once, on the first call. A row added here reaches both the painted files and the
    // manager's arrays.
    static const std::vector<Kind> kinds = {
        {"BallQuad", "WorldBallQuadTextures", TextureKind::BallQuad},
        {"General", "WorldGeneralTextures", TextureKind::General},
        {"Fragile", "WorldFragileTextures", TextureKind::Fragile},
        {"FragileActive", "WorldFragileActiveTextures", TextureKind::FragileActive},
        {"Mover", "WorldMoverTextures", TextureKind::Mover},
        {"MoverAuto", "WorldMoverAutoTextures", TextureKind::MoverAuto},
        {"Enemy", "WorldEnemyTextures", TextureKind::Enemy},
        {"Background", "WorldBackgroundTextures", TextureKind::Background},
    };
    return kinds;
}

// Mover with set 3 gives "Base/World/Textures/Mover/3"; the extension is left off because asset
// references carry none.
std::string TexturePath(const Kind& kind, int set) {
    return std::string("Base/World/Textures/") + kind.name + "/" + std::to_string(set);
}

std::vector<uint8_t> Png(const Picture& picture) {
    engine::Texture2D texture(picture.width, picture.height, engine::TextureFormat::RGBA32);
    // The pixels go in and are applied before encoding, since EncodeToPNG reads the texture's own
    // content.
    texture.SetPixels(picture.pixels);
    texture.Apply(false);
    return texture.EncodeToPNG();
}

}  // namespace

std::vector<TextureFile> ThemeTextures() {
    std::vector<TextureFile> files;
    // Goes set by set, so the result holds the eight kinds of set 0 first, then those of set 1,
    // and so on.
    for (int set = 0; set < MaterialManager::ColorSetCount; ++set) {
        const ColorSet& colors = MaterialManager::ColorSetAt(set);
        for (const Kind& kind : Kinds())
            files.push_back({TexturePath(kind, set), Png(PaintTexture(kind.kind, colors))});
    }
    return files;
}

std::vector<TextureFile> StartupTextures() {
    const ColorSet& colors = MaterialManager::ColorSetAt(0);
    std::vector<TextureFile> files;
    for (const Kind& kind : Kinds()) {
        // A string_view makes the tests below compare text; on the bare char pointers they would
        // compare addresses.
        const std::string_view name = kind.name;
        // Whole names are matched, so FragileActive is skipped although it begins with Fragile.
        if (name != "Fragile" && name != "Background") continue;
        // The suffix is a fixed 1 although the colours are those of set 0: Fragile1 is painted
        // from the same input as Fragile/0.
        files.push_back(
            {std::string("Base/Texture/") + kind.name + "1", Png(PaintTexture(kind.kind, colors))});
    }
    return files;
}

Node MaterialManagerTemplate(const std::vector<int>& worlds) {
    Json fields = Json::object();
    // Field and asset names don't always correspond: propMaterial takes the asset "Props", so
    // neither can be derived from the other.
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
    // Shaders are stored as plain name strings, unlike the materials above, which are asset
    // references.
    for (const auto& [field, shader] : shaders) fields[field] = std::string(shader);
    // The built-in textures; the texture file lists stay empty (the
    // repository's texture files are the native loader's, which the desktop
    // has not). The world pictures are files of the repository: the built-in
    // picture arrays stay empty, as they must for the game to read worlds
    // from the repository.
    for (const Kind& kind : Kinds()) {
        // Filled in ascending set order, so an array index is the texture set's number: element 3
        // refers to set 3.
        Json list = Json::array();
        for (int set = 0; set < MaterialManager::ColorSetCount; ++set)
            list.push_back(Node::Asset(TexturePath(kind, set)));
        fields[kind.field] = std::move(list);
    }
    // These two lists are the only part of the node that depends on the given worlds.
    fields["strWorldShowTextures"] = WorldCardEntries(worlds, false);
    fields["strWorldThumbnailTextures"] = WorldCardEntries(worlds, true);
    // With hands back a reference to the temporary node, so the move lets the result take over its
    // content instead of copying it.
    return std::move(Node("MaterialManager").With("MaterialManager", std::move(fields)));
}

}  // namespace tools::templates
