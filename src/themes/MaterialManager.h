#pragma once
// The themes' shared master materials and everything around them. Every
// tile, obstacle, pickup, the ball, the scenery and the menu backdrop draw
// with one of the 24 materials of the registry Materials, so a theme's look
// is applied by changing properties of these materials: one write restyles
// every object that shares the material.
//
// One component exists for the whole process (m_materialManager); a copy in
// a later scene destroys its own object when enabled. It holds what the
// scene gives (materials, shaders, built-in textures, texture file lists);
// the rest of its state is class-wide:
//   - set-up (TrySetup): the registry, the native-loader decision, the
//     texture file lists and sizes, the texture sets per theme, the shader
//     level by device quality (MaterialManager.cpp);
//   - the colour sets, one per theme index (ColorSet.h, ColorSetTable.cpp);
//   - recolouring: at a scene's start, blended over a run's theme change,
//     and the menu's swipe with its texture cross-fade
//     (MaterialManagerRecolor.cpp), and the colour getters of the screens
//     (MaterialManagerColors.cpp);
//   - world textures: built-in texture sets, or two sets that the native
//     texture loader fills from the level repository's files, loading the
//     next theme while the current one plays (MaterialManagerTextures.cpp).
//
// Everything runs on the main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/Lists.h"
#include "collections/ReIndexedCollections.h"
#include "collections/SmartDict.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/media/Light.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "engine/media/Texture.h"
#include "numeric/Index.h"
#include "themes/ColorSet.h"
#include "themes/LumPathData.h"
#include "themes/MaterialName.h"
#include "themes/NativeTexturePlugin.h"
#include "themes/ShaderPair.h"

namespace game {

class MaterialManager : public engine::Behaviour {
public:
    using MaterialTable = ArrayUtils::SmartDict<MaterialName, engine::Asset<engine::Material>>;
    using TextureRef = engine::Asset<engine::Texture>;
    using TextureArray = std::vector<TextureRef>;
    using ColorSetTable = std::vector<std::shared_ptr<ColorSet>>;

    // The eight texture kinds; they index the per-kind lists.
    enum class TextureIdx {
        BallQuad = 0,
        General,
        Fragile,
        FragileActive,
        Mover,
        MoverAuto,
        Enemy,
        Background
    };
    static constexpr int TextureKindCount = 8;
    static constexpr int TexturedMaterialCount = 15;
    static constexpr int ColorSetCount = 116;
    static constexpr int WorldPictureCount = 94;

    // One theme's textures, one per slot of texturedMaterials. Each distinct
    // texture is stored once: slots given the same texture object share one
    // entry, so SetTexture on one of them changes them all (Fragile,
    // Pickup and Midground in every set built at set-up). Copies of a set
    // share the list.
    class TextureSet {
    public:
        TextureSet() = default;
        explicit TextureSet(const std::array<TextureRef, TexturedMaterialCount>& textures);

        // The texture of the name's slot; a name without a slot logs the
        // list's error and gives none.
        TextureRef operator[](MaterialName materialName) const;
        void SetTexture(MaterialName materialName, TextureRef texture);

        bool operator==(const TextureSet&) const = default;
        std::string ToString() const { return "MaterialManager+TextureSet"; }

        std::shared_ptr<ArrayUtils::GeniList<TextureRef>> Textures;
    };

    // ---- shader property names and constants ----
    static constexpr std::string_view colorName = "_Color";
    static constexpr std::string_view colorNameR = "_ColorR";
    static constexpr std::string_view colorNameF = "_ColorF";
    static constexpr std::string_view colorNameD = "_ColorD";
    static constexpr std::string_view colorNameS = "_ColorS";
    static constexpr std::string_view colorNameSa = "_ColorSa";
    static constexpr std::string_view colorNameE = "_ColorE";
    static constexpr std::string_view colorNameEAlt = "_ColorEAlt";
    static constexpr std::string_view ammountName = "_Ammount";
    static constexpr std::string_view specName = "_Specular";
    static constexpr std::string_view glossName = "_Gloss";
    static constexpr std::string_view alphaName = "_Alpha";
    static constexpr std::string_view mainTextureName = "_MainTex";
    static constexpr std::string_view altTextureName = "_AltTex";
    static constexpr float pickupGloss = 0.05f;
    static constexpr float ScoreBrightness = 0.65f;
    static constexpr std::string_view dllFileName = "Tarnisk";

    // ---- what the scene gives (read, never written, but the native-loader
    // mode's two texture sets) ----
    engine::Asset<engine::Material> generalMasterMaterial, fragileMasterMaterial, fragileActiveMasterMaterial,
        moverMasterMaterial, moverAutoMasterMaterial, enemyMasterMaterial, midgroundMaterial,
        backgroundMaterial, pickupMaterial, finishMaterial, laserMaterial, portalMaterial, particleMaterial,
        hudForegroundMaterial, hudBackgroundMaterial, inGameHudMaterial, menuOverlayMaterial,
        nextWorldRevealMaterial, ballMaterial, ballQuadMaterial, ballTrailMaterial, ballInnerMaterial,
        propMaterial, displayDefaultBallMaterial;
    // Set from the scene by shader name (ThemeShaders.h lists the names).
    engine::Asset<engine::Shader> unlitShader, unlitBallQuadShader, litBallGeoShader, litPickupShader,
        litEnemyShader, fullPickupShader, transparentShader, backgroundShaderNormal, backgroundShaderLerped,
        midgroundShaderNormal, midgroundShaderLerped, fullBallInnerShader, basicBallInnerShader;
    // Built-in world textures per kind, by texture-set index.
    TextureArray WorldBallQuadTextures, WorldGeneralTextures, WorldFragileTextures,
        WorldFragileActiveTextures, WorldMoverTextures, WorldMoverAutoTextures, WorldEnemyTextures,
        WorldBackgroundTextures;
    // The pictures of the menu's world cards, by world index.
    TextureArray WorldShowTextures, WorldThumbnailTextures;
    // Texture files per kind (by theme index) and world pictures (by world
    // index), each entry path|width|height relative to the repository folder.
    std::vector<std::string> strWorldBallQuads, strWorldGenerals, strWorldFragiles, strWorldFragileActives,
        strWorldMovers, strWorldMoverAutos, strWorldEnemys, strWorldBackgrounds, strWorldShowTextures,
        strWorldThumbnailTextures;

    // ---- class-wide state ----
    static inline engine::Ref<MaterialManager> m_materialManager;
    static inline bool isSetup = false;
    // The shared master materials by name; a name without a material logs a
    // warning and gives none. None until set-up.
    static inline std::shared_ptr<MaterialTable> Materials;
    // Declared for the material names' pairs of shaders and never created:
    // the backdrop and the scenery keep theirs in backgroundShader and
    // midgroundShader.
    static inline std::shared_ptr<ArrayUtils::SmartDict<MaterialName, ShaderPair>> Shaders;
    // The colour sets by theme index, built on first use.
    static const ColorSetTable& colorSets();
    // The set of a theme index; an index outside the table is logged and
    // reads as set 0.
    static const ColorSet& ColorSetAt(int index);
    // The 15 materials that carry a world texture, in slot order.
    static ArrayUtils::Array<MaterialName>& texturedMaterials();
    static inline std::shared_ptr<ArrayUtils::Array<TextureSet>> WorldTextures;
    static inline std::shared_ptr<ArrayUtils::Array<std::vector<std::string>>> textuenamelist;
    static inline std::shared_ptr<ArrayUtils::Array<int>> textuewidthlist, textueheightlist;
    static inline std::shared_ptr<ArrayUtils::Array<std::shared_ptr<LumPathData>>> m_worldShowLumPaths,
        m_worldThumbnailLumPaths;
    // Native-loader mode: world textures are filled at run time from files.
    static inline bool bWorkInSpecTexture = false;
    static inline bool usingLitShaders = false, usingGeoBall = false, usingFullShaders = false;
    static inline ShaderPair backgroundShader, midgroundShader;
    static inline engine::Ref<engine::TextMesh> score;
    static inline engine::Ref<engine::Light> mainLight;
    static inline int currentColorNum = 0;
    static inline int lastColorNum = 0;
    static inline bool transitioning = false;
    static inline std::optional<MathUtils::Index> worldNext;
    static inline int curText = -1;
    static inline int texSwitch = 1;
    static inline bool bIgnoreApplyTexture = false;
    static inline int currentBallIndex = 0;
    static inline engine::Color currentBallColor{0, 0, 0, 0};

    // Whether the native texture plug-in answers. Set-up asks it before it
    // turns the native-loader mode on; empty asks the plug-in itself (tests
    // set a stand-in).
    static inline std::function<bool()> NativePluginProbe;
    static bool NativePluginIsPresent();

    // ---- life cycle and set-up (MaterialManager.cpp) ----
    // Keeps the first manager; a later one destroys its own object.
    void OnEnable() override;
    // The one-time set-up; does nothing while isSetup holds.
    void TrySetup();
    // Reads the device quality again and reassigns the shaders.
    void ResetByQuality();
    // Starts the colours of a scene from a 1-based theme number; the score
    // text, when given, is tinted from then on.
    static void Initialize(int startingColorNum, engine::Ref<engine::Transform> scoreTextTransform);
    static void Initialize(int startingColorNum);

    static int GetCurrentBallIndex() { return currentBallIndex; }
    static engine::Color GetCurrentBallColor() { return currentBallColor; }
    static void SetBallIndex(int i);
    static void setBallColor(engine::Color c);
    static std::string getColorSetMsg();

    // The shared material of a name, or none with the registry's warning.
    static engine::Asset<engine::Material> MaterialOf(MaterialName name);

    // ---- recolouring (MaterialManagerRecolor.cpp) ----
    static int StartRecolorTo(int newColorNum);
    static int StartSmartRecolor(int currentkey, int key);
    static int StartSmartRecolor(bool toNext);
    static int StartRecolor() { return StartSmartRecolor(true); }
    static void Recolor(float transitionPercent);
    static void Recolor(float transitionPercent, bool inversePercent);
    static void EndRecolor(bool bStart = false);
    static void EnactRecolor(const ColorSet& colors, bool bStart);
    static void EnactPartialRecolor(float transitionPercent);
    static void MenuEndRecolor();
    static void StartSmartLerping(int firstWorldIndex, int secondWorldIndex, bool IsReversed);
    static void UpdateLerping(float lerpPercent);
    static void EndLerping(std::optional<int> endingTextureIndex = std::nullopt);

    // ---- colour getters (MaterialManagerColors.cpp) ----
    // Starting: the starting set of the 1-based world WorldNum. Current: the
    // set of the level designer's current theme. Next: the starting set of
    // the world after the current one.
    static engine::Color GetStartingPrimaryColor(int WorldNum);
    static engine::Color GetStartingSecondaryColor(int WorldNum);
    static engine::Color GetStartingGuiLightColor(int WorldNum);
    static engine::Color GetStartingGuiLightAltColor(int WorldNum);
    static engine::Color GetStartingGuiMidColor(int WorldNum);
    static engine::Color GetStartingGuiMidAltColor(int WorldNum);
    static engine::Color GetStartingGuiDarkColor(int WorldNum);
    static engine::Color GetStartingGuiButtonTextColor(int WorldNum);
    static engine::Color GetStartingGuiRevealColor(int WorldNum);
    static engine::Color GetStartingGuiOverlayColor(int WorldNum);
    static float GetStartingGuiOverlayAlpha(int WorldNum);
    static engine::Color GetStartingEnergyHighColor(int WorldNum);
    static engine::Color GetStartingEnergyMidHighColor(int WorldNum);
    static engine::Color GetStartingEnergyColor(int WorldNum);
    static engine::Color GetStartingEnergyMidLowColor(int WorldNum);
    static engine::Color GetStartingEnergyLowColor(int WorldNum);
    static const ColorSet::RampRef& GetStartingEnergyColors(int WorldNum);
    static const ColorSet::RampRef& GetStartingEnergyParticleColors(int WorldNum);
    static const ColorSet::RampRef& GetStartingPickupParticleColors(int WorldNum);

    static engine::Color GetCurrentPrimaryColor();
    static engine::Color GetCurrentSecondaryColor();
    static engine::Color GetCurrentGuiLightColor();
    static engine::Color GetGuiLightAltColor();
    static engine::Color GetCurrentGuiMidColor();
    static engine::Color GetCurrentGuiMidAltColor();
    static engine::Color GetCurrentGuiDarkColor();
    static engine::Color GetCurrentGuiButtonTextColor();
    static engine::Color GetCurrentGuiRevealColor();
    static engine::Color GetCurrentGuiOverlayColor();
    static float GetCurrentGuiOverlayAlpha();
    static engine::Color GetCurrentEnergyHighColor();
    static engine::Color GetCurrentEnergyMidHighColor();
    static engine::Color GetCurrentEnergyColor();
    static engine::Color GetCurrentEnergyMidLowColor();
    static engine::Color GetCurrentEnergyLowColor();
    static const ColorSet::RampRef& GetCurrentEnergyColors();
    static const ColorSet::RampRef& GetCurrentEnergyParticleColors();
    static const ColorSet::RampRef& GetCurrentPickupParticleColors();

    static engine::Color GetNextStartingPrimaryColor();
    static engine::Color GetNextStartingSecondaryColor();
    static engine::Color GetNextStartingGuiLightColor();
    static engine::Color GetNextStartingGuiLightAltColor();
    static engine::Color GetNextStartingGuiMidColor();
    static engine::Color GetNextStartingGuiMidAltColor();
    static engine::Color GetNextStartingGuiDarkColor();
    static engine::Color GetNextStartingGuiButtonTextColor();
    static engine::Color GetNextStartingGuiRevealColor();
    static engine::Color GetNextStartingGuiOverlayColor();
    static float GetNextStartingGuiOverlayAlpha();
    static engine::Color GetNextStartingEnergyHighColor();
    static engine::Color GetNextStartingEnergyMidHighColor();
    static engine::Color GetNextStartingEnergyColor();
    static engine::Color GetNextStartingEnergyMidLowColor();
    static engine::Color GetNextStartingEnergyLowColor();
    static const ColorSet::RampRef& GetNextStartingEnergyColors();
    static const ColorSet::RampRef& GetNextStartingEnergyParticleColors();
    static const ColorSet::RampRef& GetNextStartingPickupParticleColors();

    // ---- world textures (MaterialManagerTextures.cpp) ----
    static void ApplyTexture(int textureIndex);
    static void SwitchTexture(int pos);
    static void LoadAndApplyTexture(int textureIndex, int pos, bool isOnlyBackup);
    static void LoadTexturePre(int textureIndex, int pos);
    // The start-of-level load of the native-loader mode.
    static void LoadLevelTextures(int textureIndex);
    void SetinitialTextures(int index);
    static TextureRef GetTextureByLevelNumber(int levelNumber, MaterialName materialName);
    static void LoadGateStart(int WorldIndex);
    static void CopyData();
    // True when the scene gives no built-in world pictures (the first slot is
    // empty, or there is none), so pictures and track templates come from
    // the level repository.
    bool IsReadLum() const { return WorldShowTextures.empty() || !WorldShowTextures.front(); }

    // The native plug-in's functions, called by name on the device.
    static int SetTextureData(const uint8_t* pPathName, int32_t nTexId, int texLength, int texWidth,
                              int isSync);
    static int TexClear();
    static NativeTexturePlugin::RenderEventFunc GetRenderEventFunc();
    // Runs the plug-in's render callback with an event (2 fills the
    // synchronous loads).
    static void IssuePluginEvent(int eventId);

    // Puts every class-wide member back as it is when the class loads
    // (tests).
    static void ResetForTests();

private:
    // The shader level of the device quality and the shaders of every
    // material it concerns but the ball's; then the ball's.
    void ChooseShaderLevel();
    void AssignBallShader();
};

}  // namespace game
