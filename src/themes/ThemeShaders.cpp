/*
 * Keeps one table of the theme shaders' names, render queues and default property values, and
 * registers the shaders with the engine from it. Register turns each entry whose name the engine
 * does not yet know into a property set and a registered shader. Names lists the same entries in
 * the same order, so the two cannot drift apart. The table is built by whichever of them is called
 * first and does not change afterwards.
 */
#include "themes/ThemeShaders.h"

#include <array>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/media/Material.h"

namespace game::ThemeShaders {

namespace {

// Lower queues are drawn first: the backdrop, then solid surfaces, then blended ones, which need
// what lies behind them already drawn. The gaps leave room for materials that set a queue in
// between.
constexpr int kBackgroundQueue = 1000;
constexpr int kOpaqueQueue = 2000;
constexpr int kTransparentQueue = 3000;

// The value's type follows from the initializer: kWhite makes a colour property, 0.0f a float one.
// Write float literals with the f, as the rows below do.
struct Property {
    std::string_view name;
    engine::MaterialValue value;
};

// The name is a view and owns no characters, so it must refer to text that lives as long as the
// program.
struct Entry {
    std::string_view name;
    int renderQueue;
    std::vector<Property> properties;
};

const engine::Color kWhite(1, 1, 1, 1);
const engine::Color kBlack(0, 0, 0, 1);

// The properties each program declares, with the defaults a material reads
// until it sets its own. "_MainTex" (and "_AltTex" of the cross-fades) read
// none until a texture is set.
const std::vector<Entry>& Entries() {
    // A function-local static is built once, on the first call, and later calls return the same
    // vector. Its row order is also the order of Names and of registration. For example, the
    // litBallGeoShader row gives queue 2000, with _ColorSa starting black, its other colours white
    // and _Ammount 0.
    static const std::vector<Entry> entries = {
        {unlitShader, kOpaqueQueue, {{"_Color", kWhite}}},
        {unlitBallQuadShader, kTransparentQueue, {{"_Color", kWhite}}},
        {litBallGeoShader,
         kOpaqueQueue,
         {{"_Color", kWhite},
          {"_ColorD", kWhite},
          {"_ColorS", kWhite},
          {"_ColorSa", kBlack},
          {"_ColorF", kWhite},
          {"_Ammount", 0.0f}}},
        {litPickupShader, kOpaqueQueue, {{"_Color", kWhite}, {"_Specular", 1.0f}, {"_Gloss", 2.0f}}},
        {litEnemyShader, kOpaqueQueue, {{"_Color", kWhite}, {"_Specular", 1.0f}, {"_Gloss", 2.0f}}},
        {fullPickupShader,
         kOpaqueQueue,
         {{"_ColorD", kWhite}, {"_ColorS", kWhite}, {"_ColorR", kWhite}, {"_Gloss", 2.0f}}},
        {transparentShader, kTransparentQueue, {{"_Color", kWhite}}},
        {backgroundShaderNormal, kBackgroundQueue, {{"_Color", kWhite}}},
        {backgroundShaderLerped, kBackgroundQueue, {{"_Color", kWhite}, {"_Ammount", 0.0f}}},
        {midgroundShaderNormal, kOpaqueQueue, {{"_Color", kWhite}, {"_ColorF", kWhite}}},
        {midgroundShaderLerped, kOpaqueQueue, {{"_Color", kWhite}, {"_ColorF", kWhite}, {"_Ammount", 0.0f}}},
        {fullBallInnerShader,
         kOpaqueQueue,
         {{"_Color", kWhite}, {"_ColorE", kWhite}, {"_ColorEAlt", kWhite}}},
        {basicBallInnerShader, kOpaqueQueue, {{"_Color", kWhite}}},
        {litDiffuseShader, kOpaqueQueue, {{"_Color", kWhite}}},
        {unlitTransparentShader, kTransparentQueue, {{"_Color", kWhite}, {"_Alpha", 1.0f}}},
        {additiveParticlesShader, kTransparentQueue, {{"_Color", kWhite}}},
        {fireworkShader, kTransparentQueue, {{"_Color", kWhite}, {"_Ammount", 0.0f}, {"_Alpha", 1.0f}}},
        {glowShader, kTransparentQueue, {{"_Color", kWhite}, {"_AllPower", 1.0f}}},
        {greenMonitorShader,
         kTransparentQueue,
         {{"_GreenIntensity", 0.5f},
          {"_BackgroundIntensity", 0.5f},
          {"_EffectIntensity", 1.0f},
          {"_MainColor", engine::Color(0.35f, 1, 0.45f, 1)}}},
        {colorMonitorShader,
         kTransparentQueue,
         {{"_GreenIntensity", 0.5f},
          {"_BackgroundIntensity", 0.5f},
          {"_EffectIntensity", 1.0f},
          {"_MainColor", engine::Color(0, 1, 0, 1)}}},
        {colorOffsetShader,
         kTransparentQueue,
         {{"_VertOffset", 0.05f}, {"_HoriOffset", 0.05f}, {"_ColorDistance", 0.01f}, {"_BlendEffect", 0.5f}}},
        {scanLinesShader,
         kTransparentQueue,
         {{"_LineColor", kWhite},
          {"_LineBlend", 0.2f},
          {"_LineVertFreq", 1000.0f},
          {"_VerticalOffset", 0.0f}}},
        {imageOverlayShader, kTransparentQueue, {{"_MaskBlend", 0.0f}, {"_MaskSize", 0.0f}}},
    };
    return entries;
}

}  // namespace

std::span<const std::string_view> Names() {
    // The span returned below points into this vector, which is static so that the span stays
    // valid after the call.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list;
        for (const Entry& entry : Entries()) list.push_back(entry.name);
        return list;
    }();
    return names;
}

void Register() {
    // Calling this again is harmless: names registered the first time are found and skipped. A
    // name registered elsewhere beforehand keeps its own queue and defaults, not those of the
    // table.
    for (const Entry& entry : Entries()) {
        // Materials already read hold the registered shader: keep it.
        if (engine::Shader::Lookup(entry.name)) continue;
        // Made anew for each entry, so one shader's defaults do not carry over into the next and
        // the set can be moved away below.
        engine::PropertySet defaults;
        for (const Property& property : entry.properties) defaults.Set(property.name, property.value);
        engine::Shader::Register(std::string(entry.name), entry.renderQueue, std::move(defaults));
    }
}

}  // namespace game::ThemeShaders
