// World textures: the built-in texture sets of the scene, or the two sets
// that the native texture plug-in fills from the level repository's files.
// In the native-loader mode one set is shown while the next theme's files
// load into the other; a theme change swaps them.

#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "framework/Debuger.h"
#include "level/LevelDesigner.h"
#include "repository/PathManager.h"
#include "repository/ResourcesManager.h"
#include "services/bridge/NativeUtils.h"
#include "themes/LumManager.h"
#include "themes/MaterialManager.h"
#include "themes/SharedMaterialWrites.h"

namespace game {

namespace {

using TextureIdx = MaterialManager::TextureIdx;

// The kind whose file a slot loads; the other slots share one of these
// textures (Pickup and Fragile that of the scenery, the Enemy atlas the
// trail's, Finish that of FragileActive).
constexpr std::optional<TextureIdx> kSlotFiles[MaterialManager::TexturedMaterialCount] = {
    TextureIdx::BallQuad, TextureIdx::Enemy,     std::nullopt,
    TextureIdx::General,  std::nullopt,          TextureIdx::FragileActive,
    TextureIdx::Mover,    TextureIdx::MoverAuto, std::nullopt,
    std::nullopt,         std::nullopt,          std::nullopt,
    std::nullopt,         TextureIdx::Fragile,   TextureIdx::Background};
// The slots a backdrop-only load fetches: the scenery and the backdrop.
constexpr int kMidgroundSlot = 13;
constexpr int kBackgroundSlot = 14;

bool FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

int64_t NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Entry `index` of a kind's file list; a theme past the list's end is a
// broken scene value, logged, and names no file.
std::string FileOf(TextureIdx kind, int index) {
    if (!MaterialManager::textuenamelist) return {};
    const std::vector<std::string> files = MaterialManager::textuenamelist->Item(static_cast<int>(kind));
    if (index >= 0 && index < static_cast<int>(files.size())) return files[static_cast<size_t>(index)];
    engine::Log::Error("MTMN: ERROR: no texture file " + std::to_string(index) + " of kind " +
                       std::to_string(static_cast<int>(kind)) + " (" + std::to_string(files.size()) +
                       " listed)");
    return {};
}

MaterialManager::TextureSet SetAt(int pos) {
    return MaterialManager::WorldTextures ? MaterialManager::WorldTextures->Item(pos)
                                          : MaterialManager::TextureSet();
}

MaterialManager::TextureRef SlotTexture(const MaterialManager::TextureSet& set, int slot) {
    return set.Textures ? set.Textures->Item(slot) : MaterialManager::TextureRef();
}

// One walk over the slots, shared by the synchronous load (which shows the
// set) and the background one (which does not). A missing file restarts the
// whole walk once with theme 0; a file of theme 0 missing too ends it there.
void LoadSlots(int textureIndex, int pos, bool isOnlyBackup, bool isSync) {
    const MaterialManager::TextureSet set = SetAt(pos);
    for (int slot = 0; slot < MaterialManager::TexturedMaterialCount; ++slot) {
        const bool fetch =
            kSlotFiles[slot] && (!isOnlyBackup || slot == kMidgroundSlot || slot == kBackgroundSlot);
        if (fetch) {
            const std::string path = PathManager::m_localBasePath() + FileOf(*kSlotFiles[slot], textureIndex);
            if (!FileExists(path)) {
                engine::Log::Error("MTMN: ERROR: no texture file at " + path + " for theme " +
                                   std::to_string(textureIndex));
                if (textureIndex != 0) LoadSlots(0, pos, isOnlyBackup, isSync);
                return;
            }
            const MaterialManager::TextureRef texture = SlotTexture(set, slot);
            if (texture) {
                const auto encoded = NativeTexturePlugin::EncodePath(path);
                MaterialManager::SetTextureData(encoded.data(), texture->nativeHandle(), texture->height(),
                                                texture->width(), isSync ? 1 : 0);
                if (isSync) MaterialManager::IssuePluginEvent(NativeTexturePlugin::FillEvent);
            } else {
                engine::Log::Error("MTMN: ERROR: texture set " + std::to_string(pos) +
                                   " has no texture in slot " + std::to_string(slot) + " to load " + path +
                                   " into");
            }
        }
        if (isSync)
            SharedMaterialWrites::SetMainTexture(MaterialManager::texturedMaterials().Item(slot),
                                                 SlotTexture(set, slot));
    }
}

}  // namespace

// ---- the plug-in ----

int MaterialManager::SetTextureData(const uint8_t* pPathName, int32_t nTexId, int texLength, int texWidth,
                                    int isSync) {
    return NativeTexturePlugin::SetTextureData(pPathName, nTexId, texLength, texWidth, isSync);
}

int MaterialManager::TexClear() {
    return NativeTexturePlugin::TexClear();
}

NativeTexturePlugin::RenderEventFunc MaterialManager::GetRenderEventFunc() {
    return NativeTexturePlugin::GetRenderEventFunc();
}

void MaterialManager::IssuePluginEvent(int eventId) {
    NativeTexturePlugin::IssuePluginEvent(eventId);
}

// ---- showing and loading sets ----

void MaterialManager::SwitchTexture(int pos) {
    const TextureSet set = SetAt(pos);
    for (int slot = 0; slot < TexturedMaterialCount; ++slot)
        SharedMaterialWrites::SetMainTexture(texturedMaterials().Item(slot), SlotTexture(set, slot));
}

void MaterialManager::ApplyTexture(int textureIndex) {
    if (!bWorkInSpecTexture) {
        SwitchTexture(textureIndex);
        currentBallIndex = textureIndex;
        return;
    }
    // Nothing loaded yet: nothing to show.
    if (curText == -1) return;
    const int64_t started = NowMilliseconds();
    // The theme after the one now shown: the level designer has already
    // moved on. The set switched in holds what was loaded into it last, so
    // textureIndex itself chooses nothing here.
    const int next = LevelDesigner::NextWorldThemeIndex();
    if (texSwitch == 1) {
        SwitchTexture(0);
        LoadTexturePre(next, 1);
        texSwitch = 0;
    } else {
        SwitchTexture(1);
        LoadTexturePre(next, 0);
        texSwitch = 1;
    }
    Debuger::Log("ApplyTexture textureIndex " + std::to_string(textureIndex) + " curText " +
                 std::to_string(curText) + " next " + std::to_string(next) + " texSwitch " +
                 std::to_string(texSwitch) + " in " + std::to_string(NowMilliseconds() - started) + " ms");
    curText = next;
    currentBallIndex = textureIndex;
}

void MaterialManager::LoadAndApplyTexture(int textureIndex, int pos, bool isOnlyBackup) {
    LoadSlots(textureIndex, pos, isOnlyBackup, true);
}

void MaterialManager::LoadTexturePre(int textureIndex, int pos) {
    LoadSlots(textureIndex, pos, false, false);
}

// The start of a level: set 0 gets the next theme, set 1 the current one,
// which is shown.
void MaterialManager::LoadLevelTextures(int textureIndex) {
    TexClear();
    const int next = LevelDesigner::NextWorldThemeIndex();
    if (bIgnoreApplyTexture) {
        bIgnoreApplyTexture = false;
    } else {
        LoadAndApplyTexture(next, 0, false);
        LoadAndApplyTexture(textureIndex, 1, false);
    }
    texSwitch = 1;
    curText = textureIndex;
}

void MaterialManager::LoadGateStart(int WorldIndex) {
    const int theme = LevelDesigner::GetStartingThemeIndexFor(WorldIndex);
    LoadAndApplyTexture(theme, 1, false);
    texSwitch = 1;
    curText = theme;
}

// The built-in start-up textures replace the Fragile texture (and with it
// the Pickup and Midground slots that share it) and the Background one.
void MaterialManager::SetinitialTextures(int index) {
    if (!WorldTextures) {
        engine::Log::Error("MTMN: ERROR: SetinitialTextures before the material manager was set up");
        return;
    }
    TextureSet set = WorldTextures->Item(index);
    auto fragile = ResourcesManager::Load<engine::Texture>("Base/Texture/Fragile1");
    set.SetTexture(MaterialName::Fragile, fragile);
    SharedMaterialWrites::SetMainTexture(MaterialName::Fragile, fragile);
    auto background = ResourcesManager::Load<engine::Texture>("Base/Texture/Background1");
    set.SetTexture(MaterialName::Background, background);
    SharedMaterialWrites::SetTexture(MaterialName::Background, mainTextureName, background);
    SharedMaterialWrites::SetTexture(MaterialName::Background, altTextureName, background);
}

// ---- world pictures and level textures for the screens ----

MaterialManager::TextureRef MaterialManager::GetTextureByLevelNumber(int levelNumber,
                                                                     MaterialName materialName) {
    const int theme = LevelDesigner::GetStartingThemeNumberFor(levelNumber) - 1;
    if (!(m_materialManager && m_materialManager->IsReadLum())) {
        return SetAt(theme)[materialName];
    }
    MaterialManager& manager = *m_materialManager;
    const std::vector<std::string>* list = nullptr;
    switch (materialName) {
        case MaterialName::General:
            list = &manager.strWorldGenerals;
            break;
        case MaterialName::Fragile:
        case MaterialName::Midground:
            list = &manager.strWorldFragiles;
            break;
        case MaterialName::FragileActive:
        case MaterialName::Finish:
            list = &manager.strWorldFragileActives;
            break;
        case MaterialName::Mover:
            list = &manager.strWorldMovers;
            break;
        case MaterialName::MoverAuto:
            list = &manager.strWorldMoverAutos;
            break;
        case MaterialName::Enemy:
        case MaterialName::BallTrail:
        case MaterialName::Pickup:
        case MaterialName::Laser:
        case MaterialName::Portal:
        case MaterialName::Particle:
            list = &manager.strWorldEnemys;
            break;
        case MaterialName::Ball:
            list = &manager.strWorldBallQuads;
            break;
        case MaterialName::Background:
            list = &manager.strWorldBackgrounds;
            break;
        default:
            return {};
    }
    if (theme < 0 || theme >= static_cast<int>(list->size())) {
        engine::Log::Error("MTMN: ERROR: no texture file of theme " + std::to_string(theme) + " for level " +
                           std::to_string(levelNumber));
        return {};
    }
    return LumManager::Load(std::make_shared<LumPathData>((*list)[static_cast<size_t>(theme)]));
}

void MaterialManager::CopyData() {
    if (!textuenamelist) return;
    for (int kind = 0; kind < TextureKindCount; ++kind)
        for (const std::string& name : textuenamelist->Item(kind))
            NativeUtils::CallSpec("copyFileFromPack", {name, PathManager::m_localBasePath() + name});
}

}  // namespace game
