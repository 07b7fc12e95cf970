/*
 * Opens the experience rule screen and reads its labels by object name. The run count comes from a
 * static of GameManager that TearDown sets back to 0, and the texts come from the catalogue
 * fixture's language rows.
 */
#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "run/GameManager.h"
#include "screens/catalogue/ExperienceRuleViewModule.h"

namespace catalogue_test {

using game::ExperienceRuleViewModule;

class ExperienceRuleViewTest : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        views.RegisterViewModule(screen);
    }
    void TearDown() override {
        // A test may end with the screen open or closed, so it is asked first.
        if (views.IsOpened(screen->GetName())) views.CloseView(screen->GetName());
        game::GameManager::SetEnterLevelNum(0);
        CatalogueFixture::TearDown();
    }
    // The two marker strings tell a screen that is not open from a label that is not there. Of
    // several labels with the same name the first found is returned.
    std::string TextOf(std::string_view name) const {
        auto root = views.GetViewGameObject(screen->GetName());
        if (!root) return "<no screen>";
        for (const auto& label : root->GetComponentsInChildren<ui::Label>(true))
            if (label->gameObject()->name == name) return label->text();
        return "<none>";
    }

    std::shared_ptr<ExperienceRuleViewModule> screen = std::make_shared<ExperienceRuleViewModule>();
};

TEST_F(ExperienceRuleViewTest, TheRuleShowsTheDaysRunsAgainstSixAndIsBuiltAgainAtEveryOpening) {
    test::EventLog log({game::LocalMessageType::CC_HIDE_GIF});
    game::GameManager::SetEnterLevelNum(0);
    views.OpenView(screen->GetName());
    EXPECT_EQ(TextOf("label_play_num"), "0/6");
    EXPECT_EQ(TextOf("title"), "t389");
    // Text 390, "play {0}", is filled with the limit of 6, and text 391 follows on a new line.
    EXPECT_EQ(TextOf("explain"), "play 6\nt391");
    EXPECT_EQ(TextOf("label_know"), "t30");
    EXPECT_EQ(log.events, (std::vector{Raised(game::LocalMessageType::CC_HIDE_GIF)}));

    views.CloseView(screen->GetName());
    // Changed while the screen is closed, so a label kept from the first opening would still read
    // "0/6".
    game::GameManager::SetEnterLevelNum(4);
    views.OpenView(screen->GetName());
    EXPECT_EQ(TextOf("label_play_num"), "4/6");
}

}  // namespace catalogue_test
