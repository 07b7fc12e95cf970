#pragma once
// The small levels' screens on a UI root: the item rows with the colour
// balls, the screens' texts ("t" + id), their templates, the small-level
// module, the tower screen registered and the clock fixed at noon (local
// time equal to UTC). Every test of this program puts the same rows, since
// the config registry reads each table once per program.

#include <gtest/gtest.h>

#include "run/ScoreManager.h"
#include "screens/modes/SmallLevelTowerViewModule.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/CoroutineManager.h"
#include "framework/DateTimeTool.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerDataModule.h"
#include "platform/Desktop.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/modes/Install.h"
#include "screens/modes/SmallLevelDataModule.h"
#include "state/PropUtil.h"
#include "tests/state/StateFixture.h"
#include "tests/support/Hooks.h"
#include "tests/support/ReportedRows.h"

namespace test {

class TowerFixture : public test::StateFixture {
protected:
    test::HookReset hookReset;
    // The run's score counters live in the run's library, above the state.
    void ResetProcessState() override {
        StateFixture::ResetProcessState();
        game::ScoreManager::ResetForTests();
    }

    void SetUp() override {
        StateFixture::SetUp();
        auto items = ItemRows();
        items.push_back(ItemRow(game::PropUtil::ID_INFINITE_CAIBALL, "prop_infinite_color_ball", 0));
        PutRows(items);
        auto texts = TextRows();
        for (int id : {76, 162, 470, 483, 484, 485, 486, 492, 493}) {
            game::Language_languagetable row;
            row.id = id;
            row.chinesesimplified = "t" + std::to_string(id);
            texts.push_back(row);
        }
        PutRows(texts);
        std::filesystem::create_directories(folder / "Prefab/UI");
        std::filesystem::create_directories(folder / "Icon");
        for (const char* name :
             {"SmallLevelTowerUI", "SmallTowerItem", "SmallLevelNode", "AddBallTimeUI", "AddColoursBallUI",
              "BuyColorBallUI", "SmallResurrectionUI", "ResultSmallLevel", "SmallLevelUI", "SmalllevelItem",
              "rewardItem", "ToastUI"})
            std::filesystem::copy_file(std::filesystem::path(ROLLING_RESOURCES_DIR) / "Prefab/UI" /
                                           (std::string(name) + ".tpl.json"),
                                       folder / "Prefab/UI" / (std::string(name) + ".tpl.json"));
        for (const char* name : {"red_box_open", "red_box_close"})
            std::filesystem::copy_file(
                std::filesystem::path(ROLLING_RESOURCES_DIR) / "Icon" / (std::string(name) + ".png"),
                folder / "Icon" / (std::string(name) + ".png"));
        ClearGroups();
        module = std::make_unique<game::SmallLevelDataModule>();
        // The module answers the run's questions once the side modes are installed.
        game::InstallScreensModes();
        uiRoot = tree.Add("UIRoot");
        Views().SetUIRoot(uiRoot);
        screen = std::make_shared<game::SmallLevelTowerViewModule>();
        Views().RegisterViewModule(screen);
        game::SystemClock::SetFixedNowForTests(kUtcNow);
    }
    void TearDown() override {
        Views().CloseAllView();
        Views().UnRegisterViewModule(*screen);
        game::CoroutineManager::DestroyAllCoroutine();
        game::SystemClock::SetFixedNowForTests(std::nullopt);
        module.reset();
        ClearGroups();
        game::SmallLevelDataModule::ResetForTests();
        StateFixture::TearDown();
    }
    static void ClearGroups() {
        using Small = game::SmallLevelDataModule;
        Small::SmallLevelByTower.clear();
        Small::SmallLevelByBigLevel.clear();
        Small::SmallLevelByActivity.clear();
    }
    static game::ViewModuleManager& Views() {
        return game::Singleton<game::ViewModuleManager>::GetSingleton();
    }
    static bool IsOpened(std::string_view name) { return Views().IsOpened(std::string(name)); }
    // The colour balls ran out `minutes` ago.
    static void RanOut(int minutes) {
        game::PlayerDataModule().SetTowerLevelBall(0);
        const game::DateTime local =
            *game::DateTime::FromParts(2024, 5, 1, 12, 0) - game::TimeSpan::FromSeconds(60 * minutes);
        game::EncodeConfig::SetConfigUnecode(
            game::EncodeConfig::Key::KEY_END_COLORBBALL_TIME,
            std::to_string(game::DateTimeTool::GetGreenSpaneTotalMilliseconds(local)));
    }
    void Open() { Views().OpenView(std::string(game::ViewsName::SmallLevelTowerViewModule)); }
    engine::Ref<engine::GameObject> Find(const std::string& path) const {
        auto found = screen->mGo ? screen->mGo->transform()->Find(path) : engine::Ref<engine::Transform>();
        return found ? found->gameObject() : engine::Ref<engine::GameObject>();
    }
    std::string TimeText() const { return Find("TimeLabel")->GetComponent<ui::Label>()->text(); }
    float Alpha(const std::string& path) const { return Find(path)->GetComponent<ui::Sprite>()->color.a; }
    static void PassUpTo(int world, int upTo) {
        for (int n = 1; n <= upTo; ++n) game::SmallLevelDataModule::SaveSmallLevelConfigUnecode(world, n);
    }
    // A tap on the object: its button's list, then its listener's slot.
    static void Tap(const engine::Ref<engine::GameObject>& object) {
        ASSERT_TRUE(object);
        auto button = object->GetComponent<ui::Button>();
        auto listener = object->GetComponent<ui::Listener>();
        if (button) button->OnClick();
        // The click may close the screen and destroy the object.
        if (listener && object) listener->OnClick();
    }
    // The object at the path under the root of the named screen.
    engine::Ref<engine::GameObject> ScreenObject(const std::string& screenName,
                                                 const std::string& path) const {
        auto root = uiRoot->transform()->Find(screenName);
        auto found = root ? (path.empty() ? root : root->Find(path)) : engine::Ref<engine::Transform>();
        return found ? found->gameObject() : engine::Ref<engine::GameObject>();
    }
    // The analytics rows sent so far that hold the text.
    static size_t Rows(const std::string& row) { return test::ReportedRows(row); }

    // Noon local time with the device's zone equal to UTC.
    inline static const game::DateTime kUtcNow = *game::DateTime::FromParts(2024, 5, 1, 12, 0);
    engine::test::TreeBuilder tree;
    engine::Ref<engine::GameObject> uiRoot;
    std::unique_ptr<game::SmallLevelDataModule> module;
    std::shared_ptr<game::SmallLevelTowerViewModule> screen;
};

}  // namespace test
