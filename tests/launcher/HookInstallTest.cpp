// Every upward hook of the game's libraries is set once the game has started
// as the launcher starts it, or is listed here with the reason its default is
// right; and no code but its installer sets it. The hooks come from the
// build's scan of the headers under src/ (HookSlots.h), so a new hook is
// checked without anyone listing it.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "HookScan.h"
#include "engine/core/Files.h"

#include "BuildPaths.h"
#include "engine/assets/TreeBuilder.h"
#include "framework/Singleton.h"
#include "launcher/GameApp.h"
#include "screen_registry/DataModuleManager.h"
#include "tests/support/HookSlots.h"
#include "tests/support/Hooks.h"
#include "tests/support/LogGate.h"

namespace {

// The hooks that stay at their default after the start, each with why.
const std::map<std::string_view, std::string_view> kLeftAtDefault = {
    // Set for one use by whatever opens the screen, and cleared after it.
    {"game::BuyDiamondDataModule::PlayNowCall",
     "the purchase success screen's close action: set by the purchase that opens the screen"},
    {"game::shared::RedeemPresentViewModule::callBack",
     "the end of one level unlock's reveal: set by the unlock that opens the screen"},
    {"game::TopViewModule::OnSuccessResult",
     "the level entry's call once one level is ready: set by the entry"},
    // Set by an object of a run once it exists.
    {"game::shared::CameraControl::ActivatePostEffectHandler",
     "set by the run's camera once it has found the post-effect manager; before that there is no effect"},
    // The default is the real answer; tests set stand-ins.
    {"game::DeviceQualityChecker::SystemMemorySource", "empty reads the engine's system memory"},
    {"game::MaterialManager::NativePluginProbe", "empty asks the native texture plug-in itself"},
    {"game::TileAnimator::LayoutDrawSource",
     "empty draws each set piece's layout from a clock-seeded generator"},
    {"game::ProgressManager::DiamondsByWorldSource", "empty reads the world's gem cap from the level table"},
    {"game::ResultSmallLevelViewModule::EnterLevelInGame", "empty enters the level through GameTools"},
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
    test::HookReset hooks;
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

// The hooks set by the code that uses them, not by an installer, each with
// why. Every other hook is set only in an installer: an Install*.cpp of a
// library, the launcher's GameApp.cpp or the desktop launcher's main.cpp.
const std::map<std::string_view, std::string_view> kSetInPlace = {
    {"game::BuyDiamondDataModule::PlayNowCall",
     "the purchase success screen's close action: set by the purchase that opens the screen"},
    {"game::shared::RedeemPresentViewModule::callBack",
     "the end of one level unlock's reveal: set by the unlock that opens the screen"},
    {"game::shared::CameraControl::ActivatePostEffectHandler",
     "set by the run's camera once it has found the post-effect manager"},
    {"game::TopViewModule::OnSuccessResult", "the level entry's own call for one level being made ready"},
};

bool IsInstaller(const std::string& file) {
    const std::string name = std::filesystem::path(file).filename().string();
    return (name.starts_with("Install") && name.ends_with(".cpp")) || file == "src/launcher/GameApp.cpp" ||
           file == "app/main.cpp";
}

TEST(HookInstallTest, NoHookIsSetOutsideItsInstaller) {
    std::vector<std::string> slots;
    for (const auto& slot : test::HookSlots()) slots.emplace_back(slot.name);
    ASSERT_FALSE(slots.empty());
    const std::filesystem::path root = ROLLING_SOURCE_DIR;
    int files = 0;
    for (const char* folder : {"src", "app"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
            const std::string file = std::filesystem::relative(entry.path(), root).generic_string();
            if (IsInstaller(file)) continue;
            const auto text = engine::fs::ReadText(entry.path().string());
            ASSERT_TRUE(text) << file;
            ++files;
            for (const auto& set : hooks::FindAssignments(*text, file, slots))
                if (!kSetInPlace.contains(set.slot))
                    ADD_FAILURE() << set.file << ":" << set.line << " sets " << set.slot
                                  << " outside an installer: set it in its library's Install function";
        }
    }
    EXPECT_GT(files, 100);
}

}  // namespace
