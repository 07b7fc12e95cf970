/*
 * Moves what the scene gives one component into class-wide state, once. OnEnable claims the place
 * of the single manager and runs TrySetup, which fills the material table, builds the texture sets
 * and only then chooses shaders, because MaterialOf finds no material until the table exists. In
 * native-loader mode blank textures are first written into the scene's arrays, and the sets are
 * built from those arrays either way. Initialize starts a scene's colours and expects set-up to be
 * done; ResetByQuality repeats only the choice of shaders.
 */
#include "themes/MaterialManager.h"

#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/media/Camera.h"
#include "framework/Debuger.h"
#include "framework/StringBuffer.h"
#include "numeric/EnumUtils.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "themes/SharedMaterialWrites.h"

namespace {

using game::MaterialManager;
using ShaderField = engine::Asset<engine::Shader> MaterialManager::*;

// Shaders are named in the scene; the registry gives the program.
void ShaderByName(engine::ComponentTypeBuilder<MaterialManager>& type, std::string name, ShaderField field) {
    // The member holds a shader, but content sees a string, so both directions need a function:
    // reading gives the shader's name, or an empty string when none is set, and writing looks the
    // name up. The look-up happens during the write, so the shaders must be registered before a
    // scene's fields are set. An empty name clears the member without asking the registry.
    type.Field<std::string>(
        std::move(name),
        [field](const MaterialManager& manager) {
            return manager.*field ? (manager.*field)->name : std::string();
        },
        [field](MaterialManager& manager, std::string shaderName) {
            manager.*field =
                shaderName.empty() ? engine::Asset<engine::Shader>() : engine::Shader::Find(shaderName);
        });
}

}  // namespace

ENGINE_COMPONENT(game::MaterialManager, "MaterialManager") {
    using M = game::MaterialManager;
    // The strings are the names under which content sets these members, so renaming one cuts
    // existing scenes off from its member.
    type.Field("generalMasterMaterial", &M::generalMasterMaterial)
        .Field("fragileMasterMaterial", &M::fragileMasterMaterial)
        .Field("fragileActiveMasterMaterial", &M::fragileActiveMasterMaterial)
        .Field("moverMasterMaterial", &M::moverMasterMaterial)
        .Field("moverAutoMasterMaterial", &M::moverAutoMasterMaterial)
        .Field("enemyMasterMaterial", &M::enemyMasterMaterial)
        .Field("midgroundMaterial", &M::midgroundMaterial)
        .Field("backgroundMaterial", &M::backgroundMaterial)
        .Field("pickupMaterial", &M::pickupMaterial)
        .Field("finishMaterial", &M::finishMaterial)
        .Field("laserMaterial", &M::laserMaterial)
        .Field("portalMaterial", &M::portalMaterial)
        .Field("particleMaterial", &M::particleMaterial)
        .Field("hudForegroundMaterial", &M::hudForegroundMaterial)
        .Field("hudBackgroundMaterial", &M::hudBackgroundMaterial)
        .Field("inGameHudMaterial", &M::inGameHudMaterial)
        .Field("menuOverlayMaterial", &M::menuOverlayMaterial)
        .Field("nextWorldRevealMaterial", &M::nextWorldRevealMaterial)
        .Field("ballMaterial", &M::ballMaterial)
        .Field("ballQuadMaterial", &M::ballQuadMaterial)
        .Field("ballTrailMaterial", &M::ballTrailMaterial)
        .Field("ballInnerMaterial", &M::ballInnerMaterial)
        .Field("propMaterial", &M::propMaterial)
        .Field("displayDefaultBallMaterial", &M::displayDefaultBallMaterial);
    ShaderByName(type, "unlitShader", &M::unlitShader);
    ShaderByName(type, "unlitBallQuadShader", &M::unlitBallQuadShader);
    ShaderByName(type, "litBallGeoShader", &M::litBallGeoShader);
    ShaderByName(type, "litPickupShader", &M::litPickupShader);
    ShaderByName(type, "litEnemyShader", &M::litEnemyShader);
    ShaderByName(type, "fullPickupShader", &M::fullPickupShader);
    ShaderByName(type, "transparentShader", &M::transparentShader);
    ShaderByName(type, "backgroundShaderNormal", &M::backgroundShaderNormal);
    ShaderByName(type, "backgroundShaderLerped", &M::backgroundShaderLerped);
    ShaderByName(type, "midgroundShaderNormal", &M::midgroundShaderNormal);
    ShaderByName(type, "midgroundShaderLerped", &M::midgroundShaderLerped);
    ShaderByName(type, "fullBallInnerShader", &M::fullBallInnerShader);
    ShaderByName(type, "basicBallInnerShader", &M::basicBallInnerShader);
    type.Field("WorldBallQuadTextures", &M::WorldBallQuadTextures)
        .Field("WorldGeneralTextures", &M::WorldGeneralTextures)
        .Field("WorldFragileTextures", &M::WorldFragileTextures)
        .Field("WorldFragileActiveTextures", &M::WorldFragileActiveTextures)
        .Field("WorldMoverTextures", &M::WorldMoverTextures)
        .Field("WorldMoverAutoTextures", &M::WorldMoverAutoTextures)
        .Field("WorldEnemyTextures", &M::WorldEnemyTextures)
        .Field("WorldBackgroundTextures", &M::WorldBackgroundTextures)
        .Field("WorldShowTextures", &M::WorldShowTextures)
        .Field("WorldThumbnailTextures", &M::WorldThumbnailTextures)
        .Field("strWorldBallQuads", &M::strWorldBallQuads)
        .Field("strWorldGenerals", &M::strWorldGenerals)
        .Field("strWorldFragiles", &M::strWorldFragiles)
        .Field("strWorldFragileActives", &M::strWorldFragileActives)
        .Field("strWorldMovers", &M::strWorldMovers)
        .Field("strWorldMoverAutos", &M::strWorldMoverAutos)
        .Field("strWorldEnemys", &M::strWorldEnemys)
        .Field("strWorldBackgrounds", &M::strWorldBackgrounds)
        .Field("strWorldShowTextures", &M::strWorldShowTextures)
        .Field("strWorldThumbnailTextures", &M::strWorldThumbnailTextures);
}

namespace game {

namespace {

using TextureIdx = MaterialManager::TextureIdx;
using Quality = DeviceQualityChecker::Quality;

// A scene array's entry; an index past its end is a broken scene value,
// logged, and reads as none.
MaterialManager::TextureRef EntryOf(const MaterialManager::TextureArray& array, size_t index,
                                    std::string_view arrayName) {
    // With three entries, index 2 is returned, while index 3 is logged and gives an empty
    // reference. Set-up therefore goes on with a gap instead of stopping.
    if (index < array.size()) return array[index];
    engine::Log::Error("MTMN: ERROR: " + std::string(arrayName) + " has no entry " + std::to_string(index) +
                       " (it holds " + std::to_string(array.size()) + ")");
    return {};
}

// Replaces an entry but never grows the array: its length comes from the scene. A texture meant
// for a place past the end is logged and dropped.
void PutEntry(MaterialManager::TextureArray& array, size_t index, MaterialManager::TextureRef texture,
              std::string_view arrayName) {
    if (index < array.size()) {
        array[index] = std::move(texture);
        return;
    }
    engine::Log::Error("MTMN: ERROR: " + std::string(arrayName) + " has no entry " + std::to_string(index) +
                       " to hold a native texture (it holds " + std::to_string(array.size()) + ")");
}

// Ties a texture kind to the two scene members that serve it. They are member pointers, so one
// loop can handle all kinds through this->*; the name is there for error messages.
struct KindArrays {
    TextureIdx kind;
    MaterialManager::TextureArray MaterialManager::*textures;
    std::vector<std::string> MaterialManager::*files;
    std::string_view name;
};

// The kinds in TextureIdx order, with their scene arrays and file lists.
constexpr KindArrays kKinds[] = {
    {TextureIdx::BallQuad, &MaterialManager::WorldBallQuadTextures, &MaterialManager::strWorldBallQuads,
     "WorldBallQuadTextures"},
    {TextureIdx::General, &MaterialManager::WorldGeneralTextures, &MaterialManager::strWorldGenerals,
     "WorldGeneralTextures"},
    {TextureIdx::Fragile, &MaterialManager::WorldFragileTextures, &MaterialManager::strWorldFragiles,
     "WorldFragileTextures"},
    {TextureIdx::FragileActive, &MaterialManager::WorldFragileActiveTextures,
     &MaterialManager::strWorldFragileActives, "WorldFragileActiveTextures"},
    {TextureIdx::Mover, &MaterialManager::WorldMoverTextures, &MaterialManager::strWorldMovers,
     "WorldMoverTextures"},
    {TextureIdx::MoverAuto, &MaterialManager::WorldMoverAutoTextures, &MaterialManager::strWorldMoverAutos,
     "WorldMoverAutoTextures"},
    {TextureIdx::Enemy, &MaterialManager::WorldEnemyTextures, &MaterialManager::strWorldEnemys,
     "WorldEnemyTextures"},
    {TextureIdx::Background, &MaterialManager::WorldBackgroundTextures, &MaterialManager::strWorldBackgrounds,
     "WorldBackgroundTextures"},
};

using SharedMaterialWrites::SetShader;

}  // namespace

// ---- texture sets ----

MaterialManager::TextureSet::TextureSet(const std::array<TextureRef, TexturedMaterialCount>& textures)
    : Textures(std::make_shared<ArrayUtils::GeniList<TextureRef>>()) {
    // The position in the given array is the slot: the n-th texture belongs to the n-th name of
    // texturedMaterials.
    for (const TextureRef& texture : textures) Textures->Add(texture);
}

MaterialManager::TextureRef MaterialManager::TextureSet::operator[](MaterialName materialName) const {
    // A default-made set has no list and gives none silently, unlike a name without a slot, which
    // is logged.
    if (!Textures) return {};
    int32_t slot = texturedMaterials().IndexOf(materialName);
    if (slot < 0) {
        // The list's own error for the missing slot; the lookup gives none.
        (void)Textures->Item(slot);
        return {};
    }
    return Textures->Item(slot);
}

void MaterialManager::TextureSet::SetTexture(MaterialName materialName, TextureRef texture) {
    if (!Textures) return;
    Textures->SetItem(texturedMaterials().IndexOf(materialName), texture);
}

ArrayUtils::Array<MaterialName>& MaterialManager::texturedMaterials() {
    // A name's position here is its slot in every TextureSet, and TrySetup lists its textures in
    // the same order; General, for example, is slot 3 in both. A change of order or number must be
    // made in both places and in TexturedMaterialCount, or materials get another kind's texture.
    // The list is built at the first call and handed out by reference, so a write to it would be
    // seen by all callers.
    static ArrayUtils::Array<MaterialName> slots(std::vector<MaterialName>{
        MaterialName::BallQuad, MaterialName::BallTrail, MaterialName::Pickup, MaterialName::General,
        MaterialName::Fragile, MaterialName::FragileActive, MaterialName::Mover, MaterialName::MoverAuto,
        MaterialName::Enemy, MaterialName::Laser, MaterialName::Portal, MaterialName::Particle,
        MaterialName::Finish, MaterialName::Midground, MaterialName::Background});
    return slots;
}

// ---- life cycle ----

void MaterialManager::OnEnable() {
    // A copy must return here, before it can replace the manager or run set-up. When the same
    // manager is enabled again it passes this test, and TrySetup then stops at isSetup.
    if (m_materialManager && m_materialManager.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    m_materialManager = this;
    // Set-up runs once for the process, so the object that holds the scene's lists has to outlive
    // the scene it came from.
    engine::DontDestroyOnLoad(gameObject());
    TrySetup();
}

bool MaterialManager::NativePluginIsPresent() {
    // A probe replaces the question entirely; without one, a missing render callback means that
    // the plug-in is absent.
    if (NativePluginProbe) return NativePluginProbe();
    return GetRenderEventFunc() != nullptr;
}

engine::Asset<engine::Material> MaterialManager::MaterialOf(MaterialName name) {
    // The table exists only from TrySetup on. Callers have to test the result, as SetBallIndex and
    // setBallColor do, since an early call gives none.
    if (Materials) return (*Materials)[name];
    Debuger::LogWarning("MTMN: WARNING: no shared material " + std::string(EnumUtils::ToString(name, false)) +
                        " before the material manager is set up");
    return {};
}

void MaterialManager::TrySetup() {
    if (isSetup) return;

    Materials = std::make_shared<MaterialTable>(false);
    // The table takes the fields as they are now; assigning another material to one of them later
    // does not reach it.
    const std::pair<MaterialName, engine::Asset<engine::Material>> registry[] = {
        {MaterialName::General, generalMasterMaterial},
        {MaterialName::Fragile, fragileMasterMaterial},
        {MaterialName::FragileActive, fragileActiveMasterMaterial},
        {MaterialName::Mover, moverMasterMaterial},
        {MaterialName::MoverAuto, moverAutoMasterMaterial},
        {MaterialName::Enemy, enemyMasterMaterial},
        {MaterialName::Midground, midgroundMaterial},
        {MaterialName::Background, backgroundMaterial},
        {MaterialName::Pickup, pickupMaterial},
        {MaterialName::Finish, finishMaterial},
        {MaterialName::Laser, laserMaterial},
        {MaterialName::Portal, portalMaterial},
        {MaterialName::Particle, particleMaterial},
        {MaterialName::HudForeground, hudForegroundMaterial},
        {MaterialName::HudBackground, hudBackgroundMaterial},
        {MaterialName::InGameHud, inGameHudMaterial},
        {MaterialName::MenuOverlay, menuOverlayMaterial},
        {MaterialName::NextWorldReveal, nextWorldRevealMaterial},
        {MaterialName::Ball, ballMaterial},
        {MaterialName::BallQuad, ballQuadMaterial},
        {MaterialName::BallTrail, ballTrailMaterial},
        {MaterialName::BallInner, ballInnerMaterial},
        {MaterialName::Props, propMaterial},
        {MaterialName::DisplayDefaultBall, displayDefaultBallMaterial},
    };
    for (const auto& [name, material] : registry) Materials->Add(name, material);

    // Never cleared here: a second set-up keeps what the first decided. The
    // plug-in is asked first, so a device without it keeps the built-in
    // textures instead of failing every load.
    if (strWorldBackgrounds.size() == WorldBackgroundTextures.size()) {
        // Only the background file list and array are compared, and the answer counts for all
        // eight kinds. Two empty lists are equal too.
        if (NativePluginIsPresent())
            bWorkInSpecTexture = true;
        else
            engine::Log::Error("MTMN: ERROR: the native texture plug-in " + std::string(dllFileName) +
                               " is missing; the built-in world textures stay in use");
    }
    Debuger::Log("bWorkInSpecTexture = " + engine::text::FormatBool(bWorkInSpecTexture));

    // These three arrays share the TextureIdx value as their index, so a kind's file names, width
    // and height are found at the same place.
    textuenamelist = std::make_shared<ArrayUtils::Array<std::vector<std::string>>>(TextureKindCount);
    textuewidthlist = std::make_shared<ArrayUtils::Array<int>>(TextureKindCount);
    textueheightlist = std::make_shared<ArrayUtils::Array<int>>(TextureKindCount);
    m_worldShowLumPaths =
        std::make_shared<ArrayUtils::Array<std::shared_ptr<LumPathData>>>(WorldPictureCount);
    m_worldThumbnailLumPaths =
        std::make_shared<ArrayUtils::Array<std::shared_ptr<LumPathData>>>(WorldPictureCount);

    // The last entry's size wins: all textures of one kind have one size.
    for (const KindArrays& kind : kKinds) {
        const std::vector<std::string>& list = this->*kind.files;
        std::vector<std::string> names(list.size());
        const int k = static_cast<int>(kind.kind);
        for (size_t i = 0; i < list.size(); ++i) {
            TextureEntry entry = ReadTextureEntry(list[i]);
            names[i] = std::move(entry.path);
            // A size that cannot be read leaves the one from an earlier entry: "a|64|64" followed
            // by "b|128" ends with width 128 and height 64.
            if (entry.width) textuewidthlist->SetItem(k, *entry.width);
            if (entry.height) textueheightlist->SetItem(k, *entry.height);
        }
        // Each entry keeps its position, malformed or not, so a theme index still finds its own
        // file name.
        textuenamelist->SetItem(k, std::move(names));
    }

    // The show list sets the number of worlds; thumbnails beyond its end are not read.
    for (size_t i = 0; i < strWorldShowTextures.size(); ++i) {
        const int world = static_cast<int>(i);
        m_worldShowLumPaths->SetItem(world, std::make_shared<LumPathData>(strWorldShowTextures[i]));
        if (i < strWorldThumbnailTextures.size()) {
            m_worldThumbnailLumPaths->SetItem(world,
                                              std::make_shared<LumPathData>(strWorldThumbnailTextures[i]));
        } else {
            engine::Log::Error("MTMN: ERROR: strWorldThumbnailTextures has no entry " + std::to_string(i));
            // An empty record instead of a null one: its save path is empty, so LumManager's
            // Exists answers false and Load gives none.
            m_worldThumbnailLumPaths->SetItem(world, std::make_shared<LumPathData>());
        }
    }

    // The general kind decides how many sets there are. The other arrays should be at least as
    // long, since each place they lack becomes a logged gap in a set.
    const size_t setCount = WorldGeneralTextures.size();
    WorldTextures = std::make_shared<ArrayUtils::Array<TextureSet>>(static_cast<int32_t>(setCount));
    for (size_t i = 0; i < setCount; ++i) {
        if (bWorkInSpecTexture) {
            // Two real sets, which the plug-in fills in turn; every higher
            // set shares set 1's textures.
            for (const KindArrays& kind : kKinds) {
                TextureArray& array = this->*kind.textures;
                TextureRef texture;
                if (i < 2) {
                    const int k = static_cast<int>(kind.kind);
                    // The texture starts without a picture; its size is the one read from the
                    // kind's file list above, which is why the lists are parsed before the sets
                    // are built.
                    texture = engine::MakeAsset<engine::Texture2D>(textuewidthlist->Item(k),
                                                                   textueheightlist->Item(k),
                                                                   engine::TextureFormat::RGBA32, false);
                } else {
                    // Entry 1 was replaced in the pass for i = 1, so the loop has to count
                    // upwards; otherwise the scene's own texture would be copied. With four sets,
                    // sets 1, 2 and 3 end up with the same texture object per kind.
                    texture = EntryOf(array, 1, kind.name);
                }
                // Writing into the scene's array is what brings the new texture into the set,
                // because the set below reads the arrays in both modes.
                PutEntry(array, i, texture, kind.name);
            }
        }
        // Eight kinds fill fifteen slots, in the order of texturedMaterials. The enemy texture
        // also serves BallTrail, Laser, Portal and Particle; the fragile one also Pickup and
        // Midground; the active fragile one also Finish.
        WorldTextures->SetItem(
            static_cast<int32_t>(i),
            TextureSet({EntryOf(WorldBallQuadTextures, i, "WorldBallQuadTextures"),
                        EntryOf(WorldEnemyTextures, i, "WorldEnemyTextures"),
                        EntryOf(WorldFragileTextures, i, "WorldFragileTextures"),
                        EntryOf(WorldGeneralTextures, i, "WorldGeneralTextures"),
                        EntryOf(WorldFragileTextures, i, "WorldFragileTextures"),
                        EntryOf(WorldFragileActiveTextures, i, "WorldFragileActiveTextures"),
                        EntryOf(WorldMoverTextures, i, "WorldMoverTextures"),
                        EntryOf(WorldMoverAutoTextures, i, "WorldMoverAutoTextures"),
                        EntryOf(WorldEnemyTextures, i, "WorldEnemyTextures"),
                        EntryOf(WorldEnemyTextures, i, "WorldEnemyTextures"),
                        EntryOf(WorldEnemyTextures, i, "WorldEnemyTextures"),
                        EntryOf(WorldEnemyTextures, i, "WorldEnemyTextures"),
                        EntryOf(WorldFragileActiveTextures, i, "WorldFragileActiveTextures"),
                        EntryOf(WorldFragileTextures, i, "WorldFragileTextures"),
                        EntryOf(WorldBackgroundTextures, i, "WorldBackgroundTextures")}));
    }

    // This has to follow the material table, which the shader choice works on, and to precede
    // AssignBallShader, which reads the usingGeoBall flag decided here.
    ChooseShaderLevel();
    StringBuffer sb;
    sb.append("shader设置")
        .append("usingLitShaders ")
        .append(usingLitShaders)
        .append(" : usingFullShaders =  ")
        .append(usingFullShaders);
    engine::Log::Developer(engine::LogSeverity::Error, sb.getMessage());
    AssignBallShader();

    // These pairs do not depend on the device quality, so ResetByQuality leaves them alone.
    backgroundShader = ShaderPair(backgroundShaderNormal, backgroundShaderLerped);
    midgroundShader = ShaderPair(midgroundShaderNormal, midgroundShaderLerped);

    currentBallIndex = 0;
    // Set last, so the flag stands for a finished set-up; from here on TrySetup returns at once
    // until ResetForTests clears it.
    isSetup = true;
}

// ---- shader level ----

void MaterialManager::ChooseShaderLevel() {
    // The quality gives three levels. Pour turns all three flags off, High turns them all on, and
    // any other value gives lit shaders and the ball model without the full shaders.
    const Quality quality = DeviceQualityChecker::GetDeviceQuality();
    usingLitShaders = quality != Quality::Pour;
    usingGeoBall = quality != Quality::Pour;
    usingFullShaders = quality == Quality::High;

    SetShader(MaterialName::Enemy, usingLitShaders ? litEnemyShader : unlitShader);
    if (usingLitShaders && usingFullShaders) {
        SetShader(MaterialName::Pickup, fullPickupShader);
        // Gloss is written only beside the full pickup shader. A later drop in quality changes the
        // shader but leaves this value on the material.
        if (auto pickup = MaterialOf(MaterialName::Pickup)) pickup->SetFloat(glossName, pickupGloss);
    } else {
        SetShader(MaterialName::Pickup, usingLitShaders ? litPickupShader : unlitShader);
    }
    SetShader(MaterialName::Fragile, usingLitShaders ? transparentShader : unlitShader);
    SetShader(MaterialName::FragileActive, unlitShader);
    SetShader(MaterialName::Finish, usingLitShaders ? transparentShader : unlitShader);
    // The inner ball knows two levels only: everything below High shares the basic shader.
    SetShader(MaterialName::BallInner,
              usingLitShaders && usingFullShaders ? fullBallInnerShader : basicBallInnerShader);
}

// Which ball body is shown follows the same flag: a lit model, or a
// textured quad on the poorest devices.
void MaterialManager::AssignBallShader() {
    // Only the material of the body in use is written; the other one keeps the shader it has. The
    // flag must be up to date, so ChooseShaderLevel runs first.
    if (usingGeoBall)
        SetShader(MaterialName::Ball, litBallGeoShader);
    else
        SetShader(MaterialName::BallQuad, unlitBallQuadShader);
}

void MaterialManager::ResetByQuality() {
    // The materials are shared, so objects that already draw with them change as well. Texture
    // sets, colours and the material table are not rebuilt.
    ChooseShaderLevel();
    AssignBallShader();
    StringBuffer sb;
    sb.append("ResetByQuality ")
        .append("设置pickupShader")
        .append("usingLitShaders ")
        .append(usingLitShaders)
        .append(" : ")
        .append(usingFullShaders);
    engine::Log::Error(sb.getMessage());
}

// ---- a scene's colours ----

void MaterialManager::Initialize(int startingColorNum, engine::Ref<engine::Transform> scoreTextTransform) {
    // An early call is only reported; the rest of the method still runs.
    if (!isSetup)
        Debuger::LogWarning(
            "MTMN: ERROR: Attempt to Initialize() MaterialManager BEFORE it was setup in this scene");
    // Theme numbers count from 1 and colour sets from 0, so theme 1 gives index 0 and theme 116
    // gives 115, the last index below ColorSetCount.
    currentColorNum = startingColorNum - 1;
    // Replaces the index left by an earlier scene, so the sequence starts again from this scene's
    // theme.
    worldNext.emplace(ColorSetCount, currentColorNum);
    if (scoreTextTransform) score = scoreTextTransform->gameObject()->GetComponent<engine::TextMesh>();
    // Cleared first, so a scene without a main camera does not go on using the light of the scene
    // before.
    mainLight = {};
    if (auto camera = engine::Camera::main())
        mainLight = camera->gameObject()->GetComponentInChildren<engine::Light>();
    EndRecolor(true);
    if (auto ball = MaterialOf(MaterialName::Ball)) ball->SetFloat(ammountName, 0);
}

void MaterialManager::Initialize(int startingColorNum) {
    Initialize(startingColorNum, {});
}

// ---- the ball's look, restored after the item flashes ----

void MaterialManager::SetBallIndex(int i) {
    // Here i is the index of a texture set. Before set-up there is neither material nor set, and
    // the call does nothing. Only the material's picture changes: currentBallIndex stays, so
    // GetCurrentBallIndex does not report i.
    auto ballQuad = MaterialOf(MaterialName::BallQuad);
    if (!ballQuad || !WorldTextures) return;
    ballQuad->setMainTexture(WorldTextures->Item(i)[MaterialName::BallQuad]);
}

void MaterialManager::setBallColor(engine::Color c) {
    // As with SetBallIndex, only the material is written; currentBallColor keeps the remembered
    // colour, which can therefore be put back after a flash.
    if (auto ball = MaterialOf(MaterialName::Ball)) ball->SetColor(colorNameD, c);
}

std::string MaterialManager::getColorSetMsg() {
    StringBuffer sb;
    sb.SetAddChangeLine(false);
    sb.append("colorSetLen = ").append(static_cast<int>(colorSets().size()));
    return sb.getMessage();
}

const ColorSet& MaterialManager::ColorSetAt(int index) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. For n sets, 0 to n - 1 are valid; -1 and n are logged and give set 0. That fallback
    // needs a table with at least one set, and the result refers to a set the table owns, not to a
    // copy.
    const ColorSetTable& sets = colorSets();
    if (index >= 0 && index < static_cast<int>(sets.size())) return *sets[static_cast<size_t>(index)];
    engine::Log::Error("MTMN: ERROR: no colour set " + std::to_string(index) + " (0 to " +
                       std::to_string(sets.size() - 1) + "); colour set 0 is used");
    return *sets.front();
}

// ---- tests ----

void MaterialManager::ResetForTests() {
    // With no manager remembered and isSetup false, the next component enabled becomes the manager
    // and runs the whole set-up again. The values repeat the initialisers in the class by hand, so
    // a changed initialiser or a new class-wide member has to be followed here, or one test's
    // state reaches the next.
    m_materialManager = {};
    isSetup = false;
    Materials.reset();
    Shaders.reset();
    WorldTextures.reset();
    textuenamelist.reset();
    textuewidthlist.reset();
    textueheightlist.reset();
    m_worldShowLumPaths.reset();
    m_worldThumbnailLumPaths.reset();
    bWorkInSpecTexture = false;
    usingLitShaders = usingGeoBall = usingFullShaders = false;
    backgroundShader = midgroundShader = ShaderPair();
    score = {};
    mainLight = {};
    currentColorNum = lastColorNum = 0;
    transitioning = false;
    worldNext.reset();
    curText = -1;
    texSwitch = 1;
    bIgnoreApplyTexture = false;
    currentBallIndex = 0;
    currentBallColor = engine::Color(0, 0, 0, 0);
}

}  // namespace game
