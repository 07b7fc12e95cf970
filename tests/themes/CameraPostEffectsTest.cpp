// The camera's post-effect switches by device quality and theme, and the
// image effects' steps.

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/media/Material.h"
#include "engine/media/Texture.h"
#include "level/LevelDesigner.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "themes/CameraPostEffectManager.h"
#include "themes/ImageEffects.h"

namespace {

using game::CameraPostEffectManager;
using Quality = game::DeviceQualityChecker::Quality;

// Puts one manager on a camera and fills each of its effect lists, so a test can call the
// manager's switches and then read the enabled flag of the entries. The colour monitor has its own
// member because its tint fields are read too.
class CameraPostEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        shader = engine::Shader::Register("Test/PostEffect", 3000);
        manager = tree.Add<CameraPostEffectManager>("Main Camera");
        // A GreenMonitor fills the film grain, retro and green lists alike. That is enough, as the
        // tests read nothing but the enabled flag of those entries.
        const auto effect = [this](const char* name) -> engine::Ref<engine::Behaviour> {
            auto made = tree.Add<game::GreenMonitor>(std::string("Main Camera/") + name);
            made->shader = shader;
            return made;
        };
        manager->HighEndPostEffectFilmGrainComponents = {effect("grainHigh")};
        // Two entries, so the check on this list shows whether the switch reaches past the first
        // one.
        manager->LowEndPostEffectFilmGrainComponents = {effect("grainLow1"), effect("grainLow2")};
        manager->HighEndPostEffectRetroComponents = {effect("retroHigh")};
        manager->LowEndPostEffectRetroComponents = {effect("retroLow")};
        manager->HighEndPostEffectGreenMonitorComponents = {effect("greenHigh")};
        manager->LowEndPostEffectGreenMonitorComponents = {effect("greenLow")};
        monitor = tree.Add<game::ColorMonitor>("Main Camera/monitor");
        monitor->shader = shader;
        manager->HighEndPostEffectColorMonitorComponents = {monitor};
        // Everything starts switched on, so an effect found off later was switched off by the
        // manager and did not merely start that way.
        for (auto* list : Lists())
            for (const auto& c : *list) c->enabled = true;
        monitor->enabled = true;
    }
    // AtTheme rewrites the design tables' themes of the current world.
    void TearDown() override {
        // The chosen quality and the theme tables are static state that outlives the fixture, so
        // both are put back here for the next test.
        game::DeviceQualityChecker::RefreshQuality();
        game::LevelDesigner::DropTables();
    }
    // Pointers into the manager, good only while it lives. The colour monitor's list is not among
    // them, so a test has to check monitor separately.
    std::vector<CameraPostEffectManager::Components*> Lists() {
        return {&manager->HighEndPostEffectFilmGrainComponents,
                &manager->LowEndPostEffectFilmGrainComponents,
                &manager->HighEndPostEffectRetroComponents,
                &manager->LowEndPostEffectRetroComponents,
                &manager->HighEndPostEffectGreenMonitorComponents,
                &manager->LowEndPostEffectGreenMonitorComponents};
    }
    // True when each entry's flag equals the wanted value. An empty list passes for both values.
    static bool AllOn(const CameraPostEffectManager::Components& list, bool on) {
        for (const auto& c : list)
            if (bool(c->enabled) != on) return false;
        return true;
    }
    // The current world's theme cursor on a stretch of a theme number.
    static void AtTheme(int themeNumber) {
        // Held by reference, so the writes below reach the designer's own table. The cursor goes
        // to 0 because the list now has a single entry.
        auto& theme = game::LevelDesigner::CurrentWorldTheme();
        theme.themes = {game::LevelDesigner::Theme(0, themeNumber, 0)};
        theme.themeIndexCurrent = 0;
    }

    engine::test::TreeBuilder tree;
    engine::Asset<engine::Shader> shader;
    engine::Ref<CameraPostEffectManager> manager;
    engine::Ref<game::ColorMonitor> monitor;
};

TEST_F(CameraPostEffectsTest, OnlyTheLowEndListsGoOnAndOnlyAbovePoorQuality) {
    for (const Quality quality : {Quality::Pour, Quality::Low, Quality::High}) {
        game::DeviceQualityChecker::SetQuality(quality);
        // Pour expects the low-end lists off, Low and High expect them on.
        const bool on = quality != Quality::Pour;
        // Clears what the previous quality left behind. Without it the High pass would start with
        // the lists that the Low pass had switched on.
        manager->TurnOff();
        manager->TurnOnFilmGrain();
        manager->TurnOnGreenMonitor();
        manager->TurnOnRetro();
        EXPECT_TRUE(AllOn(manager->HighEndPostEffectFilmGrainComponents, false));
        EXPECT_TRUE(AllOn(manager->LowEndPostEffectFilmGrainComponents, on)) << static_cast<int>(quality);
        EXPECT_TRUE(AllOn(manager->HighEndPostEffectGreenMonitorComponents, false));
        EXPECT_TRUE(AllOn(manager->LowEndPostEffectGreenMonitorComponents, on));
        EXPECT_TRUE(AllOn(manager->HighEndPostEffectRetroComponents, false)) << "retro is never shown";
        EXPECT_TRUE(AllOn(manager->LowEndPostEffectRetroComponents, false));
        // The flags record that an effect was asked for, not that it shows: at Pour all three are
        // true while every list is off.
        EXPECT_TRUE(manager->FilmGrain_On && manager->GreenMonitor_On && manager->Retro_On)
            << "flags set at every quality";
    }
    // The loop ended at High with film grain and green monitor showing, so this call has both
    // entries and flags to clear.
    manager->TurnOff();
    for (auto* list : Lists()) EXPECT_TRUE(AllOn(*list, false));
    EXPECT_FALSE(monitor->enabled);
    EXPECT_FALSE(manager->FilmGrain_On || manager->GreenMonitor_On || manager->Retro_On ||
                 manager->ColorMonitor_On);
}

TEST_F(CameraPostEffectsTest, TheColourMonitorTakesTheTintOfItsThemeAndKeepsItOtherwise) {
    game::DeviceQualityChecker::SetQuality(Quality::High);
    AtTheme(22);
    manager->TurnOnColorMonitor();
    EXPECT_TRUE(monitor->enabled);
    EXPECT_FLOAT_EQ(monitor->m_color.g, 207 / 255.0f);
    EXPECT_FLOAT_EQ(monitor->m_color.b, 122 / 255.0f);
    EXPECT_FLOAT_EQ(monitor->GreenIntensity, 0.5f);
    EXPECT_FLOAT_EQ(monitor->BackgroundIntensity, 0.054f);
    EXPECT_FLOAT_EQ(monitor->EffectIntensity, 0.5f);

    // No TurnOff comes in between, so the green of 207/255 can only be the one theme 22 left on
    // the monitor.
    AtTheme(18);
    manager->TurnOnColorMonitor();
    EXPECT_TRUE(monitor->enabled);
    EXPECT_FLOAT_EQ(monitor->m_color.g, 207 / 255.0f) << "theme 18 keeps the last tint";

    // The three arrays run in parallel: at i = 2 theme 19 expects a green of 142/255 and an effect
    // intensity of 0.679. The green intensity is 0.43 for all four.
    const int themes[] = {16, 17, 19, 20};
    const float effect[] = {0.679f, 0.679f, 0.679f, 0.75f};
    const float green[] = {189 / 255.0f, 0, 142 / 255.0f, 79 / 255.0f};
    for (int i = 0; i < 4; ++i) {
        AtTheme(themes[i]);
        manager->TurnOnColorMonitor();
        EXPECT_FLOAT_EQ(monitor->m_color.g, green[i]) << themes[i];
        EXPECT_FLOAT_EQ(monitor->EffectIntensity, effect[i]) << themes[i];
        EXPECT_FLOAT_EQ(monitor->GreenIntensity, 0.43f);
    }
    // The monitor is still on from the last theme, so this shows that poor quality switches it off
    // and does not just leave it alone. The flag is set all the same.
    game::DeviceQualityChecker::SetQuality(Quality::Pour);
    manager->TurnOnColorMonitor();
    EXPECT_FALSE(monitor->enabled);
    EXPECT_TRUE(manager->ColorMonitor_On);
}

TEST_F(CameraPostEffectsTest, AnEffectAtStrengthZeroCopiesThePictureAndSetsNothing) {
    engine::RenderTexture source(2, 2), destination(2, 2);
    // These effects stand outside the tree, so the test itself calls OnRenderImage on them.
    game::GreenMonitor green;
    green.shader = shader;
    green.EffectIntensity = 0;
    green.OnRenderImage(source, destination);
    // Has to be asked before the strength is raised, since the next pass writes this very
    // property.
    EXPECT_FALSE(green.material()->HasProperty("_EffectIntensity"));
    green.EffectIntensity = 0.25f;
    green.OnRenderImage(source, destination);
    EXPECT_FLOAT_EQ(green.material()->GetFloat("_EffectIntensity"), 0.25f);
    EXPECT_FLOAT_EQ(green.material()->GetFloat("_GreenIntensity"), 0.5f);

    game::ScanLines lines;
    lines.shader = shader;
    lines.LineBlend = 0;
    lines.OnRenderImage(source, destination);
    // The timer is still at 0 after a pass with LineBlend at 0, so the pass did not advance it.
    EXPECT_EQ(lines.timer, 0) << "the lines do not scroll while off";

    game::ColorOffset offset;
    offset.shader = shader;
    offset.OnRenderImage(source, destination);
    EXPECT_FLOAT_EQ(offset.material()->GetFloat("_VertOffset"), 0.05f) << "no jitter without AddJitter";
    EXPECT_FLOAT_EQ(offset.material()->GetFloat("_HoriOffset"), 0.05f);
    EXPECT_FLOAT_EQ(offset.material()->GetFloat("_BlendEffect"), 0.5f);
    offset.AddJitter();
    // AddJitter starts the timer at the full cooldown.
    EXPECT_FLOAT_EQ(offset.timer, offset.cooldown_time);
    // The squared length is compared with 1, which needs no square root: (0.6, 0.6) gives 0.72 and
    // passes, (1, 1) gives 2 and fails.
    EXPECT_LE(offset.color_jitter_dir.x * offset.color_jitter_dir.x +
                  offset.color_jitter_dir.y * offset.color_jitter_dir.y,
              1);
}

}  // namespace
