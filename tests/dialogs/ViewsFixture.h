#pragma once
// The shared screens as the game builds them: the templates of resources/
// copied into a test resource folder with a language table of "t<id>" texts,
// a UI root on a 720 x 1280 screen (one design pixel per screen pixel), a
// view pool whose prebuilt roots come from the templates, and every shared
// screen registered. Routine slots, the run's flags and the hooks start
// fresh and are put back after each test.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "dialogs/DialogAllScreenTipsViewModule.h"
#include "dialogs/DialogViewModule.h"
#include "dialogs/DialogYesViewModule.h"
#include "dialogs/ProcessingViewModule.h"
#include "dialogs/PromptViewModule.h"
#include "dialogs/SmallTipViewModule.h"
#include "dialogs/ToastViewModule.h"
#include "dialogs/TopViewModule.h"
#include "dialogs/TutorialViewModule.h"
#include "engine/assets/Template.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Root.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "state/GameManagerShared.h"
#include "state/LoginDataModuleShared.h"
#include "state/LoginViewModuleShared.h"
#include "state/MusicPlayerShared.h"
#include "tests/config/ConfigTableFixture.h"
#include "tests/shell/ClosedViews.h"
#include "tests/support/Hooks.h"

namespace test {

class ViewsFixture : public ConfigTableFixture {
protected:
    test::HookReset hookReset;
    // Every text id the shared screens show.
    static constexpr int kTextIds[] = {27, 30, 58, 76, 233, 282, 285, 286, 293, 294, 359, 489, 490};

    void SetUp() override {
        ConfigTableFixture::SetUp();
        for (const char* part : {"Prefab", "Pack"})
            std::filesystem::copy(std::filesystem::path(ROLLING_RESOURCES_DIR) / part, folder / part,
                                  std::filesystem::copy_options::recursive);
        // The screens' atlases, which the build draws.
        std::filesystem::copy(std::filesystem::path(ROLLING_GENERATED_RESOURCES_DIR) / "UI", folder / "UI",
                              std::filesystem::copy_options::recursive);
        std::vector<game::Language_languagetable> rows;
        for (int id : kTextIds) {
            game::Language_languagetable row;
            row.id = id;
            row.chinesesimplified = "t" + std::to_string(id);
            rows.push_back(row);
        }
        PutRows(rows);
        ResetShared();
        engine::Screen::Reset();
        engine::InputFeed::Reset();
        uiRoot = ui::Root::Create();
        views.Clear();
        views.SetUIRoot(uiRoot->gameObject());
        auto poolObject = engine::GameObject::Create("ViewPool");
        pool = poolObject->AddComponent<game::ViewPool>();
        pool->m_Dialog = Prebuilt("DialogUI");
        pool->m_dialogYes = Prebuilt("DialogYesUI");
        pool->m_processView = Prebuilt("ProcessingUI");
        pool->m_topView = Prebuilt("TopUI");
        pool->m_prompt = Prebuilt("PromptUI");
        views.SetViewPool(pool);
        views.RegisterViewModule(dialog);
        views.RegisterViewModule(dialogYes);
        views.RegisterViewModule(toast);
        views.RegisterViewModule(processing);
        views.RegisterViewModule(top);
        views.RegisterViewModule(prompt);
        views.RegisterViewModule(smallTip);
        views.RegisterViewModule(tutorial);
        views.RegisterViewModule(allScreenTips);
    }
    void TearDown() override {
        views.Clear();
        ResetShared();
        engine::Screen::Reset();
        engine::InputFeed::Reset();
        ConfigTableFixture::TearDown();
    }

    static void ResetShared() {
        game::shared::GameManager::isDialogShow = false;
        game::shared::GameManager::m_GameMode = game::GameMode::Normal;
        game::shared::LoginViewModule::mIsOpenLoginView = false;
        game::shared::MusicPlayer::mAssetsLoadProcess = 0;
        engine::Time::setScale(1);
    }

    // A prebuilt screen root as the scene holds it: a copy of the template
    // under the UI root.
    engine::Ref<engine::GameObject> Prebuilt(const std::string& name) {
        auto copy = engine::Instantiate(engine::Resources::Load<engine::Template>("Prefab/UI/" + name),
                                        uiRoot->transform());
        EXPECT_TRUE(copy) << name;
        return copy;
    }

    // Runs frames of `step` seconds until `seconds` have passed.
    void Run(double seconds, double step = 1.0 / 60) {
        for (double t = 0; t < seconds - 1e-9; t += step) tree.Frame(step);
    }
    // A tap at a design position, released in the next frame.
    void TapAt(float x, float y) {
        engine::InputFeed::Tap(0, engine::Vector2(360 + x, 640 + y));
        tree.Frames(2);
    }
    static engine::Vector3 LocalPosition(const engine::Ref<engine::Component>& component) {
        return component->transform()->localPosition();
    }

    engine::test::TreeBuilder tree;
    engine::Ref<ui::Root> uiRoot;
    engine::Ref<game::ViewPool> pool;
    game::ViewModuleManager& views = game::Singleton<game::ViewModuleManager>::GetSingleton();
    std::shared_ptr<game::DialogViewModule> dialog = std::make_shared<game::DialogViewModule>();
    std::shared_ptr<game::DialogYesViewModule> dialogYes = std::make_shared<game::DialogYesViewModule>();
    std::shared_ptr<game::ToastViewModule> toast = std::make_shared<game::ToastViewModule>();
    std::shared_ptr<game::ProcessingViewModule> processing = std::make_shared<game::ProcessingViewModule>();
    std::shared_ptr<game::TopViewModule> top = std::make_shared<game::TopViewModule>();
    std::shared_ptr<game::PromptViewModule> prompt = std::make_shared<game::PromptViewModule>();
    std::shared_ptr<game::SmallTipViewModule> smallTip = std::make_shared<game::SmallTipViewModule>();
    std::shared_ptr<game::TutorialViewModule> tutorial = std::make_shared<game::TutorialViewModule>();
    std::shared_ptr<game::DialogAllScreenTipsViewModule> allScreenTips =
        std::make_shared<game::DialogAllScreenTipsViewModule>();
};

}  // namespace test
