/*
 * Times one theme blend frame through MaterialManager and, beside it, the same kind of writes made
 * straight to materials. The first benchmark fills the manager's static table and flags, then
 * calls EnactPartialRecolor once per iteration; the second looks nothing up by name. Both step the
 * blend percentage alike, so the gap between their times is what the manager adds.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "engine/media/Material.h"
#include "engine/media/RenderSettings.h"
#include "themes/MaterialManager.h"

// One frame of a theme blend: every shared material property, the fog and
// the camera blended between two colour sets, at the full shader level. The
// materials are found by name in the registry each frame.
static void BM_PartialRecolor(benchmark::State& state) {
    using game::MaterialManager;
    // The table and flags are static and the library may call this function several times while
    // choosing an iteration count, so each call starts from a reset and ends with one.
    MaterialManager::ResetForTests();
    MaterialManager::Materials = std::make_shared<MaterialManager::MaterialTable>(false);
    // Walks the enum's values from 0 through DisplayDefaultBall inclusive, giving each its own
    // material; LaserSafe alone gets no entry.
    for (int name = 0; name <= static_cast<int>(game::MaterialName::DisplayDefaultBall); ++name)
        if (name != static_cast<int>(game::MaterialName::LaserSafe))
            MaterialManager::Materials->Add(static_cast<game::MaterialName>(name),
                                            engine::MakeAsset<engine::Material>());
    MaterialManager::usingLitShaders = MaterialManager::usingGeoBall = MaterialManager::usingFullShaders =
        true;
    MaterialManager::lastColorNum = 3;
    MaterialManager::currentColorNum = 28;
    float percent = 0;
    for (auto _ : state) {
        MaterialManager::EnactPartialRecolor(percent);
        // The test comes before the step, so a value at or just past 1 is used once before the
        // sweep restarts at 0.
        percent = percent >= 1 ? 0 : percent + 0.01f;
    }
    MaterialManager::ResetForTests();
}
BENCHMARK(BM_PartialRecolor);

// The reference: the same property writes with the same blends, on
// materials held directly.
static void BM_PartialRecolorReference(benchmark::State& state) {
    std::array<engine::Asset<engine::Material>, 9> materials;
    for (auto& material : materials) material = engine::MakeAsset<engine::Material>();
    const engine::Color a(0.1f, 0.2f, 0.3f, 1), b(0.9f, 0.8f, 0.7f, 1);
    float percent = 0;
    for (auto _ : state) {
        const engine::Color c = engine::Color::Lerp(a, b, percent);
        // The scalar twin of the colour blend: at percent 0.5 it gives 0.1 + 0.8 * 0.5 = 0.5.
        const float f = a.r + (b.r - a.r) * percent;
        materials[0]->SetColor("_ColorD", c);
        materials[0]->SetColor("_ColorS", c);
        materials[0]->SetColor("_ColorR", c);
        materials[1]->SetColor("_ColorE", c);
        materials[1]->SetColor("_ColorEAlt", c);
        materials[2]->SetColor("_ColorD", c);
        materials[2]->SetColor("_ColorS", c);
        materials[2]->SetColor("_ColorSa", c);
        materials[3]->SetColor("_Color", c);
        materials[3]->SetFloat("_Specular", f);
        materials[3]->SetFloat("_Gloss", f);
        materials[4]->SetColor("_ColorF", c);
        materials[1]->SetColor("_Color", c);
        materials[2]->SetColor("_ColorF", c);
        engine::RenderSettings::fogColor = c;
        engine::RenderSettings::fogStart = f;
        engine::RenderSettings::fogEnd = f;
        materials[5]->SetColor("_Color", c);
        materials[6]->SetColor("_Color", c);
        materials[7]->SetColor("_Color", c);
        materials[7]->SetFloat("_Alpha", f);
        // Makes the compiler treat the writes above as observed, so it cannot drop or merge them
        // across iterations.
        benchmark::ClobberMemory();
        percent = percent >= 1 ? 0 : percent + 0.01f;
    }
}
BENCHMARK(BM_PartialRecolorReference);
