// Every upward hook of the game's libraries is set once the game has started
// as the launcher starts it, or is listed here with the reason its default is
// right. The hooks come from the build's scan of the headers under src/
// (HookSlots.h), so a new hook is checked without anyone listing it.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/TreeBuilder.h"
#include "framework/Singleton.h"
#include "launcher/GameApp.h"
#include "screen_registry/DataModuleManager.h"
#include "tests/launcher/HookSlots.h"
#include "tests/support/LogGate.h"

namespace {

// The hooks that stay at their default after the start, each with why.
const std::map<std::string_view, std::string_view> kLeftAtDefault = {
    // Set for one use by whatever opens the screen, and cleared after it.
    {"game::BuyDiamondDataModule::PlayNowCall",
     "the purchase success screen's close action: set by the purchase that opens the screen"},
    {"game::shared::RedeemPresentViewModule::callBack",
     "the end of one level unlock's reveal: set by the unlock that opens the screen"},
    // Set by an object of a run once it exists.
    {"game::shared::CameraControl::ActivatePostEffectHandler",
     "set by the run's camera once it has found the post-effect manager; before that there is no effect"},
    // The default is the real answer; tests set stand-ins.
    {"game::DeviceQualityChecker::SystemMemorySource", "empty reads the engine's system memory"},
    {"game::MaterialManager::NativePluginProbe", "empty asks the native texture plug-in itself"},
    {"game::TileAnimator::LayoutDrawSource",
     "empty draws each set piece's layout from a clock-seeded generator"},
    {"game::ProgressManager::DiamondsByWorldSource", "empty reads the world's gem cap from the level table"},
    {"game::shared::RecommendLevelDataModule::CanShowLevelRecommendItemSource",
     "empty answers from the recommended level's own records"},
    // The desktop launcher's, not the game's.
    {"game::ViewModuleManager::OpenedListener",
     "the desktop launcher lists the screens a headless run opens"},
    // What the hook would reach does not exist.
    {"game::LoginViewModule::ClearPlovinWindowHandler",
     "the loading controller keeps no promotion-window flag to clear"},
    {"game::MenuController::LoginIsCheatSource", "the main menu has no cheat switch: false"},
};

TEST(HookInstallTest, EveryHookIsSetAtStartOrLeftAtItsDefaultForAReason) {
    test::LogGate gate;
    engine::test::TreeBuilder tree;
    // A clean start: no hook set by an earlier test, nothing registered.
    for (const auto& slot : test::HookSlots())
        if (slot.reset) slot.reset();
    game::Singleton<game::DataModuleManager>::GetSingleton().Clear();
    game::GameApp::ResetForTests();
    // What the launcher's scene and its first frame do, in this order.
    game::GameApp::InstallLibraries();
    game::GameApp::Starup();

    ASSERT_FALSE(test::HookSlots().empty());
    std::map<std::string_view, bool> found;
    for (const auto& slot : test::HookSlots()) {
        const bool listed = kLeftAtDefault.contains(slot.name);
        found[slot.name] = true;
        if (!slot.isSet() && !listed)
            ADD_FAILURE()
                << slot.name << " (" << slot.where
                << ") is empty after the start: set it in its library's Install function, or list it "
                   "here with the reason its default is right";
        if (slot.isSet() && listed)
            ADD_FAILURE() << slot.name << " (" << slot.where
                          << ") is set at the start now: take it off the list";
    }
    for (const auto& [name, reason] : kLeftAtDefault)
        EXPECT_TRUE(found.contains(name)) << "the list names " << name << ", which no header declares";
}

}  // namespace
