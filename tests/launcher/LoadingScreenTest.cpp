// The loading screen built from its template: the bar, the language's texts
// and the root that goes with the screen.

#include <gtest/gtest.h>

#include <filesystem>

#include "BuildPaths.h"
#include "config/LanguageDataModule.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/ui/Root.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "launcher/LoadingViewModule.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "tests/config/ConfigTableFixture.h"

namespace {

using game::LoadingViewModule;

class LoadingScreenTest : public test::ConfigTableFixture {
protected:
    void SetUp() override {
        ConfigTableFixture::SetUp();
        // The screen is built from the real template and icons, copied into the fixture's folder.
        // No overwrite option is given, so the copy throws if a target file already exists.
        for (const char* part : {"Prefab", "Icon"})
            std::filesystem::copy(std::filesystem::path(ROLLING_RESOURCES_DIR) / part, folder / part,
                                  std::filesystem::copy_options::recursive);
        modules.Clear();
        // The language module is registered before any test opens the screen, because the screen
        // picks its texts by language.
        modules.RegisterDataModule(language);
        views.Clear();
        views.SetUIRoot(ui::Root::Create()->gameObject());
        views.RegisterViewModule(screen);
    }
    // Taken down in reverse: the screens go first, while the data modules are still registered,
    // and the table fixture goes last.
    void TearDown() override {
        views.Clear();
        modules.Clear();
        ConfigTableFixture::TearDown();
    }
    // Drives the bar through the shared event system rather than by calling the screen, so the
    // screen's subscription is tested too. The payload must be a float.
    void Amount(float value) {
        game::Singleton<game::EventSystem>::GetSingleton().DispatchEvent(
            game::EventObject(game::LocalMessageType::CC_LOADING_AMMOUNT, value));
    }
    // Looks a named part up under the open screen's root. A closed screen, a missing child or a
    // missing component all give an empty Ref, so callers check it before use.
    template <class T>
    engine::Ref<T> Part(const char* name) {
        auto root = views.GetViewGameObject(game::ViewsName::LoadingViewModule);
        auto found = root ? root->transform()->Find(name) : engine::Ref<engine::Transform>();
        return found ? found->gameObject()->GetComponent<T>() : engine::Ref<T>();
    }
    engine::test::TreeBuilder tree;
    game::DataModuleManager& modules = game::Singleton<game::DataModuleManager>::GetSingleton();
    game::ViewModuleManager& views = game::Singleton<game::ViewModuleManager>::GetSingleton();
    std::shared_ptr<game::LanguageDataModule> language = std::make_shared<game::LanguageDataModule>();
    std::shared_ptr<LoadingViewModule> screen = std::make_shared<LoadingViewModule>();
};

TEST_F(LoadingScreenTest, TheBarFollowsEvent15UpToAFullBar) {
    views.OpenView(game::ViewsName::LoadingViewModule);
    auto bar = Part<ui::Sprite>("process");
    ASSERT_TRUE(bar);
    // The bar is drawn by its horizontal scale, and it starts empty before any amount arrives.
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 0);
    Amount(0.25f);
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 0.25f);
    // 7/6 is what LoadingController::BarProgress gives once no time is left with an interval of
    // 1/7, so overshooting is normal and the screen has to stop the scale at 1.
    Amount(7.0f / 6);
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 1);
    // Only the width follows the amount; the height keeps its scale.
    EXPECT_FLOAT_EQ(bar->transform()->localScale().y, 1);
}

// The interface's texts are simplified Chinese in every language so far
// (LanguageDataModule::CurrentLanguage), so the Chinese award line shows, and
// the notice when the build sets one: a build without one shows no line.
TEST_F(LoadingScreenTest, TheAwardLineAndTheBuildsNoticeOfSimplifiedChinese) {
    // The notice is a static shared by the whole test program, so its value is put back at the
    // end.
    const std::string kept = LoadingViewModule::m_noticeText;
    for (const std::string notice : {"著作权人：甲\n出版单位：乙", ""}) {
        SCOPED_TRACE(notice);
        // Set before the screen opens, so that the opening finds it.
        LoadingViewModule::m_noticeText = notice;
        views.OpenView(game::ViewsName::LoadingViewModule);
        EXPECT_TRUE(Part<ui::TextureWidget>("IconSprite_EN")->mainTexture);
        EXPECT_EQ(Part<ui::Label>("Label_prize")->text(), LoadingViewModule::kPrizeTextChinese);
        auto label = Part<ui::Label>("CNWarning");
        // With an empty notice the label still exists but its object is inactive, so the check is
        // on activeSelf and not on a missing part.
        EXPECT_EQ(label->gameObject()->activeSelf(), !notice.empty());
        if (!notice.empty()) {
            EXPECT_EQ(label->text(), notice);
            EXPECT_EQ(label->fontSize(), LoadingViewModule::kNoticeFontSize);
        }
        // Closing destroys the root, so the next round builds a new one with the other notice
        // instead of finding the screen already open.
        views.CloseView(game::ViewsName::LoadingViewModule);
    }
    LoadingViewModule::m_noticeText = kept;
}

TEST_F(LoadingScreenTest, ClosingDestroysTheRootAndTheNextOpeningBuildsAnother) {
    views.OpenView(game::ViewsName::LoadingViewModule);
    auto first = views.GetViewGameObject(game::ViewsName::LoadingViewModule);
    ASSERT_TRUE(first);
    views.CloseView(game::ViewsName::LoadingViewModule);
    // The variable was not touched: a Ref turns false by itself once its object is destroyed.
    EXPECT_FALSE(first);
    views.OpenView(game::ViewsName::LoadingViewModule);
    auto second = views.GetViewGameObject(game::ViewsName::LoadingViewModule);
    EXPECT_TRUE(second);
    // A screen that hid its root and showed it again would fail here, as the second root must be a
    // different object.
    EXPECT_NE(second, first);
}

}  // namespace
