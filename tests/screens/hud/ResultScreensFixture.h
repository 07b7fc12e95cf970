#pragma once
// The screens that follow a result (the out-of-lives screen, the next-world
// transition) over the HUD's fixture: the level-entry overlay as the
// launcher builds it, the result data module registered, the menu's level
// list 1 to 20, the templates' materials in the resource folder, and no
// track pools for the end of a run to reclaim. The menu's hooks and the
// four-tower list are put back after each test.

#include <filesystem>
#include <memory>
#include <numeric>
#include <vector>

#include "BuildPaths.h"
#include "dialogs/TopViewModule.h"
#include "screen_registry/DataModuleManager.h"
#include "screens/hud/ResultDataModule.h"
#include "state/LoginDataModuleShared.h"
#include "state/LoginViewModuleShared.h"
#include "state/MusicPlayerShared.h"
#include "tests/screens/hud/HudFixture.h"
#include "tests/support/Hooks.h"
#include "track/BufferManager.h"

namespace test {

class ResultScreensFixture : public HudFixture {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        HudFixture::SetUp();
        const std::filesystem::path resources(ROLLING_RESOURCES_DIR);
        std::filesystem::copy(resources / "Base" / "Materials", folder / "Base" / "Materials",
                              std::filesystem::copy_options::recursive);
        // No pools for the end of a run to reclaim.
        game::BufferManager::ResetForTests();
        game::BufferManager::SetGeoBuffers({});
        pool->m_topView = engine::Instantiate(engine::Resources::Load<engine::Template>("Prefab/UI/TopUI"),
                                              uiRoot->transform());
        views.RegisterViewModule(top);
        modules.Clear();
        modules.RegisterDataModule(data);
        game::shared::LoginDataModule::answers.LevelNumbersByConditionSource = [](int) {
            std::vector<int> levels(20);
            std::iota(levels.begin(), levels.end(), 1);
            return levels;
        };
    }
    void TearDown() override {
        modules.Clear();
        game::BufferManager::ResetForTests();
        game::shared::ClimbingTowerFourDataModule::m_LevelList.clear();
        game::shared::MusicPlayer::mAssetsLoadProcess = 0;
        HudFixture::TearDown();
    }

    bool IsOpen(const std::string& name) const { return views.IsOpened(name); }

    game::DataModuleManager& modules = game::Singleton<game::DataModuleManager>::GetSingleton();
    std::shared_ptr<game::ResultDataModule> data = std::make_shared<game::ResultDataModule>();
    std::shared_ptr<game::TopViewModule> top = std::make_shared<game::TopViewModule>();
};

}  // namespace test
