#include "services/online/ResumeProgressViewModule.h"

#include <gtest/gtest.h>

#include <memory>

#include "ServiceFixture.h"

namespace {

using ResumeProgressViewModuleTest = test::ServiceFixture;

TEST_F(ResumeProgressViewModuleTest, TheScreenOpensFromItsTemplateAndItsButtonClosesIt) {
    auto screen = std::make_shared<game::ResumeProgressViewModule>();
    views.RegisterViewModule(screen);
    views.OpenView(game::ViewsName::ResumeProgressViewModule);
    ASSERT_TRUE(views.IsOpened(game::ViewsName::ResumeProgressViewModule));
    ASSERT_TRUE(screen->mBtnClose);
    engine::Ref<engine::GameObject> root = screen->mGo;

    ui::Listener::Get(screen->mBtnClose)->onClick();
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ResumeProgressViewModule));
    EXPECT_FALSE(root) << "the root lives only while the screen is open";

    // It builds again on the next opening.
    views.OpenView(game::ViewsName::ResumeProgressViewModule);
    EXPECT_TRUE(screen->mGo);
    views.CloseView(game::ViewsName::ResumeProgressViewModule);
}

}  // namespace
