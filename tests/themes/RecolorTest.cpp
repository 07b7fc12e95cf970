/*
 * Checks how the material manager moves the scene's look from one colour set to another, and how
 * it fades textures between two worlds. Most tests share one course: Enable() runs the manager's
 * set-up, Initialize() applies a first set, a Start call picks source and target, and Recolor() or
 * UpdateLerping() is then fed a fraction, as a frame would do. Results are read back from the
 * camera, the fog settings and the materials and compared with the colour sets themselves. The
 * manager's state is static, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "ThemeFixture.h"
#include "engine/core/Mathf.h"

namespace {

using game::LevelDesigner;
using game::MaterialManager;
using MaterialName = game::MaterialName;
namespace S = game::ThemeShaders;

// Adds a main camera to the themed scene. It is created while the manager is still inactive, so it
// is in place before a test calls Enable() and starts to recolour.
class Recolor : public test::ThemeFixture {
protected:
    engine::Ref<engine::Camera> camera;

    void SetUp() override {
        ThemeFixture::SetUp();
        camera = MainCamera();
    }

    // The expected colour at fraction t between two sets' entries: 0.25 lies a quarter of the way
    // from a to b.
    static engine::Color Blend(const game::ColorSet::ColorRef& a, const game::ColorSet::ColorRef& b,
                               float t) {
        return engine::Color::Lerp(a->color, b->color, t);
    }
};

TEST_F(Recolor, APercentOfZeroShowsTheSourceAndOneEndsAtTheTarget) {
    Enable();
    // Initialize() counts from one, while StartRecolorTo() and Set() count from zero: 4 here means
    // Set(3), but 28 below means Set(28).
    MaterialManager::Initialize(4);  // theme index 3
    MaterialManager::StartRecolorTo(28);
    EXPECT_TRUE(MaterialManager::transitioning);
    EXPECT_EQ(camera->backgroundColor, Set(3).Camera()->color) << "nothing changes before the first frame";

    // The argument is a fraction, not a number up to a hundred. Zero counts as a frame of a
    // running blend, so the flag stays set.
    MaterialManager::Recolor(0);
    EXPECT_EQ(camera->backgroundColor, Set(3).Camera()->color);
    EXPECT_EQ(ColorOf(MaterialName::Pickup, "_ColorD"), Set(3).PickupDiff()->color);
    EXPECT_TRUE(MaterialManager::transitioning);

    MaterialManager::Recolor(0.25f);
    EXPECT_EQ(ColorOf(MaterialName::Enemy, "_Color"), Blend(Set(3).EnemySpec(), Set(28).EnemySpec(), 0.25f));
    EXPECT_FLOAT_EQ(Material(MaterialName::Enemy)->GetFloat("_Gloss"),
                    engine::Mathf::Lerp(Set(3).EnemyGloss(), Set(28).EnemyGloss(), 0.25f));
    EXPECT_EQ(MaterialManager::GetCurrentBallColor(), Blend(Set(3).BallDiff(), Set(28).BallDiff(), 0.25f));
    // Colours and gloss are already a quarter of the way to set 28 here, yet the texture is still
    // the one of set 3.
    EXPECT_EQ(Material(MaterialName::General)->mainTexture()->name, "General 3")
        << "textures switch at the end";

    // A frame can carry the fraction past one. The blend then stops on the target's own values
    // instead of running beyond them, and the same call clears the flag, records 28 and swaps the
    // textures.
    MaterialManager::Recolor(1.5f);
    EXPECT_FALSE(MaterialManager::transitioning);
    EXPECT_EQ(MaterialManager::lastColorNum, 28);
    EXPECT_EQ(camera->backgroundColor, Set(28).Camera()->color);
    EXPECT_EQ(Material(MaterialName::General)->mainTexture()->name, "General 28");
}

TEST_F(Recolor, ANewStartDuringABlendStartsFromThePreviousTarget) {
    Enable();
    MaterialManager::Initialize(1);
    MaterialManager::StartRecolorTo(5);
    MaterialManager::Recolor(0.5f);
    // The first blend is cut off halfway between sets 0 and 5. The new start returns its own
    // target, 9, and takes 5 as its source, so the half-blended colour is dropped and the next
    // frame at 0 shows plain set 5.
    EXPECT_EQ(MaterialManager::StartRecolorTo(9), 9);
    EXPECT_EQ(MaterialManager::lastColorNum, 5);
    MaterialManager::Recolor(0);
    EXPECT_EQ(camera->backgroundColor, Set(5).Camera()->color);
}

// The fog distances blend on whole numbers, truncated toward zero.
TEST_F(Recolor, FogDistancesAreTruncated) {
    Enable();
    MaterialManager::Initialize(4);      // fog 5 to 45
    MaterialManager::StartRecolorTo(4);  // fog 10 to 25
    // At 0.96 the distances come to 9.8 and 25.8 and are written as 9 and 25, where rounding would
    // give 10 and 26. The last step goes back to 0.1, giving 5.5 and 43, so each frame must be
    // worked out from the two sets and not from the frame before.
    for (auto [percent, start, end] :
         {std::tuple{0.5f, 7.0f, 35.0f}, {0.96f, 9.0f, 25.0f}, {0.1f, 5.0f, 43.0f}}) {
        MaterialManager::Recolor(percent);
        EXPECT_EQ(engine::RenderSettings::fogStart, start) << percent;
        EXPECT_EQ(engine::RenderSettings::fogEnd, end) << percent;
    }
}

TEST_F(Recolor, UnlitRecoloursTouchNoPickupEnemyOrMidgroundProperty) {
    // Replaces the High that SetUp chose. It comes before Enable() so that the set-up already runs
    // at this quality.
    game::DeviceQualityChecker::SetQuality(Quality::Pour);
    Enable();
    // Red serves as a marker: a recolour that wrote _ColorF on the midground would replace it.
    for (MaterialName name : {MaterialName::Pickup, MaterialName::Enemy, MaterialName::Midground})
        Material(name)->SetColor("_ColorF", engine::Color::red());
    MaterialManager::Initialize(1);
    MaterialManager::StartRecolorTo(40);
    MaterialManager::Recolor(0.5f);
    for (MaterialName name : {MaterialName::Pickup, MaterialName::Enemy, MaterialName::Midground}) {
        EXPECT_FALSE(Material(name)->values().Find("_Color")) << game::EnumUtils::ToString(name, false);
        EXPECT_FALSE(Material(name)->values().Find("_Gloss"));
        EXPECT_FALSE(Material(name)->values().Find("_ColorD"));
    }
    EXPECT_EQ(ColorOf(MaterialName::Midground, "_ColorF"), engine::Color::red());
    // The ball materials do blend at this quality, so the absent properties above are not the
    // result of a recolour that did nothing.
    EXPECT_EQ(ColorOf(MaterialName::Ball, "_ColorD"), Blend(Set(0).BallDiff(), Set(40).BallDiff(), 0.5f));
    EXPECT_EQ(ColorOf(MaterialName::BallInner, "_Color"), Blend(Set(0).Energy(), Set(40).Energy(), 0.5f));
}

TEST_F(Recolor, LitWithoutTheModelBallRemembersWhite) {
    Enable();
    // Switched off after the set-up and before Initialize(), which then reports white as the ball
    // colour instead of set 0's. The enemy still gets its specular colour.
    MaterialManager::usingGeoBall = false;
    MaterialManager::Initialize(1);
    EXPECT_EQ(MaterialManager::GetCurrentBallColor(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(ColorOf(MaterialName::Enemy, "_Color"), Set(0).EnemySpec()->color);
}

TEST_F(Recolor, TheFullLevelWritesThePickupAndEnergyColours) {
    Enable();
    auto score = tree.Add<engine::TextMesh>("Score");
    // Passing the score's transform lets the text mesh on it take the score colour along with the
    // HUD material. Initialize() alone writes everything checked below; no Recolor() is needed.
    MaterialManager::Initialize(116, score->transform());
    const game::ColorSet& set = Set(115);
    EXPECT_EQ(ColorOf(MaterialName::Pickup, "_ColorR"), set.PickupRefl()->color);
    EXPECT_EQ(ColorOf(MaterialName::Pickup, "_ColorS"), set.PickupSpec()->color);
    EXPECT_EQ(ColorOf(MaterialName::BallInner, "_ColorEAlt"), set.EnergyLow()->color);
    EXPECT_EQ(ColorOf(MaterialName::Ball, "_ColorF"), set.BackgroundFog()->color);
    EXPECT_EQ(ColorOf(MaterialName::InGameHud, "_Color"), set.Score()->color);
    EXPECT_EQ(score->color, set.Score()->color);
    EXPECT_EQ(ColorOf(MaterialName::MenuOverlay, "_Color"), set.GuiOverlay()->color);
    EXPECT_FLOAT_EQ(Material(MaterialName::MenuOverlay)->GetFloat("_Alpha"), 0.35f);
    EXPECT_EQ(engine::RenderSettings::fogColor, set.ForegroundFog()->color);
}

// The menu's swipe: a world index on both sides, each taken to its world's
// starting theme.
TEST_F(Recolor, TheMenuSwipeBlendsBetweenTheTwoWorldsStartingThemes) {
    Enable();
    MaterialManager::Initialize(1);
    const int from = LevelDesigner::GetStartingThemeIndexFor(60);
    const int to = LevelDesigner::GetStartingThemeIndexFor(61);
    EXPECT_EQ(MaterialManager::StartSmartRecolor(60, 61), to);
    EXPECT_EQ(MaterialManager::lastColorNum, from) << "the source is world 60's theme, not colour set 60";
    MaterialManager::Recolor(0);
    EXPECT_EQ(camera->backgroundColor, Set(from).Camera()->color);

    // The menu ends at the target without touching the run's materials.
    Material(MaterialName::Pickup)->SetColor("_ColorD", engine::Color::red());
    // The red marker goes in after the last Recolor(), so this is the one manager call that could
    // overwrite it. The camera, midground and fog jump to the target although the blend was still
    // at 0.
    MaterialManager::MenuEndRecolor();
    EXPECT_FALSE(MaterialManager::transitioning);
    EXPECT_EQ(camera->backgroundColor, Set(to).Camera()->color);
    EXPECT_EQ(ColorOf(MaterialName::Midground, "_ColorF"), Set(to).BackgroundFog()->color);
    EXPECT_EQ(ColorOf(MaterialName::Pickup, "_ColorD"), engine::Color::red());
    EXPECT_EQ(engine::RenderSettings::fogStart, static_cast<float>(Set(to).FogStart()));
}

TEST_F(Recolor, StepsThroughWorldsWithTheWrappingCursor) {
    Enable();
    MaterialManager::Initialize(1);
    EXPECT_EQ(MaterialManager::StartRecolor(), LevelDesigner::GetStartingThemeIndexFor(1));
    EXPECT_EQ(MaterialManager::worldNext->Value(), 1);
    // False steps the cursor backwards: from 1 to 0, then from 0 round to 115.
    MaterialManager::StartSmartRecolor(false);
    MaterialManager::StartSmartRecolor(false);
    EXPECT_EQ(MaterialManager::worldNext->Value(), 115);
    // One line for each start: one forward and two back.
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "New Color:"), 3);
}

// Built-in sets: the fade runs from the first world's set to the second's,
// with the fixed substitutions keyed on the world swiped to.
TEST_F(Recolor, TheCrossFadeSwapsInTheAlternateShadersAndTheTwoWorldsTextures) {
    Enable();
    struct Case {
        int firstWorld, secondWorld, fromSet, toSet;
    };
    const int start33 = LevelDesigner::GetStartingThemeIndexFor(33);  // 51, shown as 52
    const int start61 = LevelDesigner::GetStartingThemeIndexFor(61);  // 82, shown as 83
    const int start80 = LevelDesigner::GetStartingThemeIndexFor(80);  // 102, shown as 103
    const int start81 = LevelDesigner::GetStartingThemeIndexFor(81);  // 103, shown as 102
    // The expected substitutions depend on these theme numbers. If the level tables change, the
    // test stops here instead of failing later on puzzling texture names.
    ASSERT_EQ(start33, 51);
    ASSERT_EQ(start61, 82);
    ASSERT_EQ(start80, 102);
    ASSERT_EQ(start81, 103);
    // World 80 starts at theme 102. Swiping to 80 turns 102 into 103 on both sides, but swiping to
    // 81 leaves the source at 102 and turns the target's 103 into 102.
    const Case cases[] = {
        {32, 33, LevelDesigner::GetStartingThemeIndexFor(32), 52},
        {60, 61, LevelDesigner::GetStartingThemeIndexFor(60), 83},
        {80, 80, 103, 103},
        {80, 81, 102, 102},
        {1, 2, LevelDesigner::GetStartingThemeIndexFor(1), LevelDesigner::GetStartingThemeIndexFor(2)},
    };
    for (const Case& c : cases) {
        // No EndLerping() runs between cases, so each start has to replace the textures of the
        // fade before it.
        MaterialManager::StartSmartLerping(c.firstWorld, c.secondWorld, false);
        const std::string at = std::to_string(c.firstWorld) + " to " + std::to_string(c.secondWorld);
        auto background = Material(MaterialName::Background);
        auto midground = Material(MaterialName::Midground);
        EXPECT_EQ(background->shader->name, S::backgroundShaderLerped) << at;
        EXPECT_EQ(midground->shader->name, S::midgroundShaderLerped) << at;
        EXPECT_EQ(background->GetFloat("_Ammount"), 0.0f) << at;
        EXPECT_EQ(background->GetTexture("_MainTex")->name, "Background " + std::to_string(c.fromSet)) << at;
        EXPECT_EQ(background->GetTexture("_AltTex")->name, "Background " + std::to_string(c.toSet)) << at;
        // The midground takes its pictures from the Fragile textures; there is no texture kind of
        // its own.
        EXPECT_EQ(midground->GetTexture("_AltTex")->name, "Fragile " + std::to_string(c.toSet)) << at;
    }
    MaterialManager::UpdateLerping(0.4f);
    EXPECT_FLOAT_EQ(Material(MaterialName::Midground)->GetFloat("_Ammount"), 0.4f);

    // Without an argument only the normal shader comes back, and the source texture of the last
    // case stays. With a set number, as in the call after it, both materials also take that set's
    // textures.
    MaterialManager::EndLerping();
    EXPECT_EQ(ShaderOf(MaterialName::Background), S::backgroundShaderNormal);
    EXPECT_EQ(Material(MaterialName::Background)->mainTexture()->name, "Background 1") << "left as it was";
    MaterialManager::EndLerping(9);
    EXPECT_EQ(ShaderOf(MaterialName::Midground), S::midgroundShaderNormal);
    EXPECT_EQ(Material(MaterialName::Background)->mainTexture()->name, "Background 9");
    EXPECT_EQ(Material(MaterialName::Midground)->mainTexture()->name, "Fragile 9");
}

TEST_F(Recolor, ColourGettersReadTheStartingCurrentAndNextWorldsSets) {
    game::shared::GameManager::SetWorldNum(34);
    // World numbers count from one and the level designer's indexes from zero, so world 34 is
    // looked up as 33.
    const int start34 = LevelDesigner::GetStartingThemeIndexFor(33);
    EXPECT_EQ(MaterialManager::GetStartingGuiDarkColor(34), Set(start34).GuiDark()->color);
    EXPECT_EQ(MaterialManager::GetStartingGuiDarkColor(1),
              Set(LevelDesigner::GetStartingThemeIndexFor(0)).GuiDark()->color);
    EXPECT_EQ(MaterialManager::GetStartingGuiOverlayAlpha(34), Set(start34).GuiOverlayAlpha());
    // Compares addresses, not contents: the getter must hand out the very object the set holds.
    EXPECT_EQ(MaterialManager::GetStartingPickupParticleColors(34).get(),
              Set(start34).PickupParticles().get())
        << "ramps are the set's own";

    // Sets the world's theme position by hand, so the getters for the current world are compared
    // with the theme in play and not with the starting theme used above.
    LevelDesigner::CurrentWorldTheme().themeIndexCurrent = 1;
    const int current = LevelDesigner::CurrentWorldThemeIndex();
    EXPECT_EQ(MaterialManager::GetGuiLightAltColor(), Set(current).GuiLightAlt()->color);
    EXPECT_EQ(MaterialManager::GetCurrentEnergyParticleColors().get(), Set(current).EnergyColors().get());

    const int next = LevelDesigner::GetStartingThemeIndexFor(game::shared::GameManager::GetNextWorldIndex());
    EXPECT_EQ(MaterialManager::GetNextStartingEnergyMidLowColor(), Set(next).EnergyMidLow()->color);

    // A world outside the table: the level designer's error, theme 0.
    EXPECT_EQ(MaterialManager::GetStartingPrimaryColor(500), Set(0).Primary()->color);
    EXPECT_GE(log.Errors("GetStartingThemeIndexFor"), 1);
}

}  // namespace
