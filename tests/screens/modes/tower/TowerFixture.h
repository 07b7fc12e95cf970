#pragma once
// The small tower's screens on a UI root: the item rows with the colour
// balls, the screens' templates, the small-level module, the tower screen
// registered and the clock fixed at noon (local time equal to UTC).

#include <gtest/gtest.h>

#include "screens/modes/SmallLevelTowerViewModule.h"

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Transform.h"
#include "engine/TreeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/CoroutineManager.h"
#include "framework/DateTimeTool.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerDataModule.h"
#include "screens/modes/SmallLevelDataModule.h"
#include "shell/registry/ViewModuleManager.h"
#include "shell/registry/ViewsName.h"
#include "state/PropUtil.h"
#include "tests/state/StateFixture.h"

namespace test {

using namespace game;

class TowerFixture : public test::StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        auto items = ItemRows();
        items.push_back(ItemRow(14, "prop_infinite_color_ball", 0));
        PutRows(items);
        std::filesystem::create_directories(folder / "Prefab/UI");
        for (const char* name : {"SmallLevelTowerUI", "SmallTowerItem", "SmallLevelNode", "AddBallTimeUI",
                                 "AddColoursBallUI", "BuyColorBallUI"})
            std::filesystem::copy_file(std::filesystem::path(ROLLING_RESOURCES_DIR) / "Prefab/UI" /
                                           (std::string(name) + ".tpl.json"),
                                       folder / "Prefab/UI" / (std::string(name) + ".tpl.json"));
        ClearGroups();
        module = std::make_unique<SmallLevelDataModule>();
        uiRoot = tree.Add("UIRoot");
        Views().SetUIRoot(uiRoot);
        screen = std::make_shared<SmallLevelTowerViewModule>();
        Views().RegisterViewModule(screen);
        SystemClock::SetFixedNowForTests(kUtcNow);
    }
    void TearDown() override {
        Views().CloseAllView();
        Views().UnRegisterViewModule(*screen);
        CoroutineManager::DestroyAllCoroutine();
        SystemClock::SetFixedNowForTests(std::nullopt);
        module.reset();
        ClearGroups();
        SmallLevelDataModule::ResetForTests();
        StateFixture::TearDown();
    }
    static void ClearGroups() {
        SmallLevelDataModule::SmallLevelByTower.clear();
        SmallLevelDataModule::SmallLevelByBigLevel.clear();
        SmallLevelDataModule::IsAllPassSource = nullptr;
        SmallLevelDataModule::SmallLevelConfigSource = nullptr;
        SmallLevelDataModule::SaveSmallLevelConfigUnecodeHandler = nullptr;
    }
    static ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }
    // The colour balls ran out `minutes` ago.
    static void RanOut(int minutes) {
        PlayerDataModule().SetTowerLevelBall(0);
        const DateTime local = *DateTime::FromParts(2024, 5, 1, 12, 0) - TimeSpan::FromSeconds(60 * minutes);
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_END_COLORBBALL_TIME,
                                       std::to_string(DateTimeTool::GetGreenSpaneTotalMilliseconds(local)));
    }
    void Open() { Views().OpenView(std::string(ViewsName::SmallLevelTowerViewModule)); }
    engine::Ref<engine::GameObject> Find(const std::string& path) const {
        auto found = screen->mGo ? screen->mGo->transform()->Find(path) : engine::Ref<engine::Transform>();
        return found ? found->gameObject() : engine::Ref<engine::GameObject>();
    }
    std::string TimeText() const { return Find("TimeLabel")->GetComponent<ui::Label>()->text(); }
    float Alpha(const std::string& path) const { return Find(path)->GetComponent<ui::Sprite>()->color.a; }
    static void PassUpTo(int world, int upTo) {
        for (int n = 1; n <= upTo; ++n) SmallLevelDataModule::SaveSmallLevelConfigUnecode(world, n);
    }

    // Noon local time with the device's zone equal to UTC.
    inline static const game::DateTime kUtcNow = *DateTime::FromParts(2024, 5, 1, 12, 0);
    engine::test::TreeBuilder tree;
    engine::Ref<engine::GameObject> uiRoot;
    std::unique_ptr<SmallLevelDataModule> module;
    std::shared_ptr<SmallLevelTowerViewModule> screen;
};

}  // namespace test
