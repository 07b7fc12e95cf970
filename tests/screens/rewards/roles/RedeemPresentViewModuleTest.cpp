// The present reveal: the reward form's title, the light, star, fade and
// close in the template's order, a level unlock's callback run once between
// the fade and the close, and the banner's return two seconds after the star
// only while the screen is still open.

#include <gtest/gtest.h>

#include "screens/rewards/RoleFragCollectDataModule.h"
#include "state/LevelCatalogueData.h"
#include "tests/screens/rewards/roles/RolesFixture.h"

namespace {

using roles_test::RolesFixture;
using Reveal = game::RedeemPresentViewModule;

class RedeemPresentTest : public RolesFixture {
protected:
    void Open() { views.OpenView("RedeemPresentViewModule"); }
    bool IsOpen() const { return views.IsOpened("RedeemPresentViewModule"); }
    // The star's tween ends at 1.2 s, the fade 0.5 s later.
    static constexpr double kStar = 1.2, kFade = 0.5;
};

TEST_F(RedeemPresentTest, TheRewardFormShowsItsTitleAndClosesAfterTheFade) {
    test::EventLog hidden({game::LocalMessageType::CC_HIDE_GIF});
    int calls = 0;
    Reveal::callBack = [&calls] { ++calls; };
    Open();
    ASSERT_TRUE(reveal->mLabelTitle);
    EXPECT_EQ(reveal->mLabelTitle->text(), "t451");
    EXPECT_FALSE(Shown(reveal->mGo, "sprite_role"));
    EXPECT_FALSE(Shown(reveal->mGo, "texture_role"));
    EXPECT_EQ(hidden.events.size(), 1u);

    Run(1.0);
    EXPECT_FALSE(Shown(reveal->mGo, "sprite_light")) << "hidden when its sweep ends";
    EXPECT_TRUE(Shown(reveal->mGo, "lihua")) << "the fireworks follow the banner";
    EXPECT_TRUE(IsOpen());
    Run(kStar + kFade - 1.0 + 0.1);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(reveal->mGo);
    EXPECT_EQ(calls, 0) << "only a level unlock runs the callback";
}

TEST_F(RedeemPresentTest, ALevelUnlockRunsItsCallbackOnceBetweenTheFadeAndTheClose) {
    int calls = 0;
    bool openDuringCall = false;
    Reveal::unlockLevel = true;
    Reveal::callBack = [&] {
        ++calls;
        openDuringCall = IsOpen();
    };
    Open();
    Run(kStar + 0.1);
    EXPECT_EQ(calls, 0) << "not before the fade ends";
    Run(kFade + 0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(openDuringCall);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(Reveal::unlockLevel);
    EXPECT_FALSE(Reveal::callBack);

    // A second opening without the level unlock runs nothing, whatever it holds.
    Reveal::callBack = [&calls] { ++calls; };
    Open();
    Run(kStar + kFade + 0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(IsOpen());
}

TEST_F(RedeemPresentTest, TheBannerReturnsTwoSecondsAfterTheStarOnlyWhileOpen) {
    Open();
    ASSERT_TRUE(reveal->mTABg && reveal->mTPBanner);
    reveal->mTABg->duration = 5;  // keeps the screen open past the banner's return
    const float in = reveal->mTPBanner->to.y;
    Run(kStar + Reveal::kBannerBackDelay - 0.1);
    EXPECT_FLOAT_EQ(reveal->mTPBanner->transform()->localPosition().y, in);
    Run(0.3);
    EXPECT_GT(reveal->mTPBanner->transform()->localPosition().y, in) << "sliding back out";
    views.CloseView("RedeemPresentViewModule");

    // Closed before the return: the waiting routine finds no screen.
    Open();
    Run(kStar + 0.1);
    views.CloseView("RedeemPresentViewModule");
    Run(Reveal::kBannerBackDelay + 0.2);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(reveal->mGo);
}

}  // namespace

namespace {

TEST_F(RedeemPresentTest, TheLevelFormShowsTheTrialLevelAndTheRoleFormTheCentredRole) {
    using Trials = game::shared::LevelInformationDataModule;
    Trials::currentLevel = 47;
    Trials::levelExperienceDic[47].redeemLevelIconPath = "Icon/none";
    Reveal::m_ShowType = Reveal::ShowType::Level;
    Reveal::unlockLevel = true;
    Open();
    EXPECT_EQ(reveal->mLabelTitle->text(), "got level 47");
    EXPECT_TRUE(Shown(reveal->mGo, "texture_role"));
    EXPECT_FALSE(Shown(reveal->mGo, "sprite_role"));
    views.CloseView("RedeemPresentViewModule");
    Trials::levelExperienceDic.clear();
    Trials::currentLevel = 0;

    auto data = std::make_shared<game::RoleFragCollectDataModule>();
    game::Singleton<game::DataModuleManager>::GetSingleton().RegisterDataModule(data);
    data->SetCenterType(6);
    Open();
    EXPECT_EQ(reveal->mLabelTitle->text(), "got role6");
    EXPECT_TRUE(Shown(reveal->mGo, "sprite_role"));
    EXPECT_EQ(reveal->mSpriteRole->spriteName, "role_6");
    EXPECT_FALSE(Shown(reveal->mGo, "texture_role"));
}

}  // namespace
