// The plain-object form of the next-world reveal.

#include "screens/hud/PastLevelView.h"

#include <gtest/gtest.h>

#include "tests/screens/hud/ResultScreensFixture.h"

namespace {

using PastLevelViewTest = test::ResultScreensFixture;

TEST_F(PastLevelViewTest, ItRevealsTheMenusNextWorldWithoutTheFourTowerChainAndClearsOnClosing) {
    // The current world 83 is put inside the chain on purpose. Its successor there would be 84,
    // while the menu's source answers key + 100, so the 101 expected below can only come from
    // asking the menu for key 1.
    game::shared::ClimbingTowerFourDataModule::m_LevelList = {80, 81, 82, 83, 84, 85};
    game::shared::LoginViewModule::answers.LevelNumberByKeySource = [](int key) { return key + 100; };
    game::GameManager::SetWorldNum(83);  // in the chain, whose successor would be 84
    const auto root = engine::Instantiate(
        engine::Resources::Load<engine::Template>("Prefab/UI/ResultLevelUI"), uiRoot->transform());
    // A scale other than one makes two effects visible: OnOpen sets the root to one, and the
    // original (2, 2, 2) becomes the tween's target.
    root->transform()->SetLocalScale(engine::Vector3(2, 2, 2));
    game::PastLevelView view(root);
    ASSERT_TRUE(view.m_displayGrid);
    ASSERT_TRUE(view.m_tweenScale);
    view.OnOpen();
    EXPECT_EQ(root->transform()->localScale(), engine::Vector3::one());

    view.Refresh();
    EXPECT_EQ(view.m_displayGrid->m_name->spriteName, "WorldTitle1");
    view.m_displayGrid->Play();
    Seconds(1.7 + 0.85);
    ASSERT_TRUE(IsOpen(game::ViewsName::TopViewModule));
    EXPECT_EQ(top->mComeInLevel, 101);
    EXPECT_EQ(view.m_tweenScale->to, engine::Vector3(2, 2, 2));

    // The tween and the texture are switched on by hand, so that OnClose has something to undo and
    // the final checks cannot pass by default.
    view.m_tweenScale->enabled = true;
    view.m_displayGrid->SetTexture(engine::Asset<engine::Texture>(engine::MakeAsset<engine::Texture2D>(1, 1)),
                                   0);
    ASSERT_TRUE(view.m_displayGrid->m_material->mainTexture());
    view.OnClose();
    EXPECT_FALSE(view.m_tweenScale->enabled);
    EXPECT_FALSE(view.m_displayGrid->m_material->mainTexture());
}

}  // namespace
