/*
 * Opens a screen once for each of its two buttons and checks that a tap on either one closes it
 * and releases its root object.
 */
#include "services/online/ResumeProgressViewModule.h"

#include <gtest/gtest.h>

#include <memory>

#include "ServiceFixture.h"

namespace {

using ResumeProgressViewModuleTest = test::ServiceFixture;

TEST_F(ResumeProgressViewModuleTest, TheScreenOpensFromItsTemplateAndEachOfItsButtonsClosesIt) {
    auto screen = std::make_shared<game::ResumeProgressViewModule>();
    views.RegisterViewModule(screen);
    for (auto button :
         {&game::ResumeProgressViewModule::mBtnClose, &game::ResumeProgressViewModule::mBtnOk}) {
        views.OpenView(game::ViewsName::ResumeProgressViewModule);
        ASSERT_TRUE(views.IsOpened(game::ViewsName::ResumeProgressViewModule));
        ASSERT_TRUE((*screen).*button);
        // Taken while the screen is open, because the check after the tap needs a reference of its
        // own to show that the root is gone.
        engine::Ref<engine::GameObject> root = screen->mGo;

        ui::Listener::Get((*screen).*button)->onClick();
        EXPECT_FALSE(views.IsOpened(game::ViewsName::ResumeProgressViewModule));
        EXPECT_FALSE(root) << "the root lives only while the screen is open";
    }
}

}  // namespace
