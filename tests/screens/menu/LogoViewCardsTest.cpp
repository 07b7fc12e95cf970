/*
 * Checks the home page's three level cards and the featured block below the logo. The fixture
 * opens the menu and takes the logo view from it; the tests then replace the answers of the data
 * modules, trigger a refresh and read the cards or the named objects under the logo. Taps call the
 * click handlers directly, and their effect is read from events, shared state and report rows. The
 * featured block refreshes itself in a coroutine, so its test has to let time pass.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/ui/Button.h"
#include "framework/CoroutineManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/LevelLogoGridItem.h"
#include "screens/menu/LogoView.h"
#include "state/SelectViewShared.h"

namespace {

using M = game::LocalMessageType;
using CardType = game::LevelLogoGridItem::CardType;

// Starts each test with the menu already open, so the cards and the refresh coroutine exist before
// the test's first line.
class LevelCardsTest : public test::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        views.OpenView(game::ViewsName::LoginViewModule);
        // A plain pointer to the view the menu owns; it must not be used once the menu has dropped
        // that view.
        logo = menu->m_logoView.get();
    }
    // Collects the objects anew on every call, so the lookup follows the current tree. Names must
    // match exactly, including the odd spellings.
    engine::Ref<engine::GameObject> Body(const std::string& name) const {
        return game::ViewTools::CollectAllGameObjects(pool->m_logoForMove)[name];
    }
    // Each card's level, type and last-level mark.
    std::vector<std::tuple<int, CardType, bool>> Cards() const {
        std::vector<std::tuple<int, CardType, bool>> cards;
        for (const auto& card : logo->m_levelCards)
            cards.emplace_back(card->m_CurrentLevelNumber, card->mType, card->mIsLastLevel);
        return cards;
    }

    game::LogoView* logo = nullptr;
};

TEST_F(LevelCardsTest, TheCardsSuggestUnfinishedLevelsAndTheLastLevelPlayed) {
    // suggested is what the level list offers, last the level played last. With last 6 and
    // suggestions 5, 6, 7, level 6 goes to the right card only and the others show 5 and 7. With
    // only 6 and 7 offered, a single level is left for two cards, so both turn into set cards with
    // level -1. A last level of 0, or one that may not be shown, is replaced by 36.
    struct Case {
        int last;
        std::vector<int> suggested;
        bool canShowLast;
        std::vector<std::tuple<int, CardType, bool>> cards;
    };
    const Case cases[] = {
        {0,
         {5, 6, 7},
         true,
         {{5, CardType::Left, false}, {6, CardType::Center, false}, {36, CardType::Right, true}}},
        {6,
         {5, 6, 7},
         true,
         {{5, CardType::Left, false}, {7, CardType::Center, false}, {6, CardType::Right, true}}},
        {6,
         {6, 7},
         true,
         {{-1, CardType::IPMusic, false}, {-1, CardType::Christmas, false}, {6, CardType::Right, true}}},
        {47,
         {5, 6},
         false,
         {{5, CardType::Left, false}, {6, CardType::Center, false}, {36, CardType::Right, true}}},
    };
    for (const Case& c : cases) {
        game::shared::SelectView::SetLast_Come_In_Level(c.last);
        game::shared::LevelListDataModule::answers.getNotPassOneSource = [&](int count) {
            // Three are requested for two cards, because one of them may be the last level and
            // drop out.
            EXPECT_EQ(count, 3);
            return c.suggested;
        };
        game::shared::LevelSetDataModule::answers.isCanShowIPLevelSource = [&](int) { return c.canShowLast; };
        // Switching the colliders on also refreshes the cards, which is how each case's answers
        // reach them.
        logo->EnableAllColliders(true);
        EXPECT_EQ(Cards(), c.cards) << c.last;
    }
    EXPECT_EQ(Body("LevelGrid")->transform()->localPosition(), (engine::Vector3{-215, -935, 0}));
    EXPECT_EQ(Body("LogeSpritebcakground")->transform()->localPosition(), (engine::Vector3{0, -398, 0}));
    EXPECT_EQ(Body("Label_last_level")->GetComponent<ui::Label>()->text(), "t368")
        << "the last card's caption";
    EXPECT_FALSE(Body("Label_lock_text")->activeSelf()) << "a card shows no lock";
}

TEST_F(LevelCardsTest, ACardKeepsItsPictureForTheSameLevelAndTypeAndATapGoesToItsLevelOrSet) {
    auto& card = *logo->m_levelCards[0];
    card.SetWorldLevelNumber(-1, CardType::Christmas, false);
    auto christmas = card.Texture_World->mainTexture;
    ASSERT_TRUE(christmas);
    // Cleared by hand so that a reload would be visible: if the picture stays empty after the same
    // call, nothing was loaded.
    card.Texture_World->mainTexture = {};
    card.SetWorldLevelNumber(-1, CardType::Christmas, false);
    EXPECT_FALSE(card.Texture_World->mainTexture) << "not loaded again for the same type";
    // The level is -1 as before and only the type differs, so the type has to take part in the
    // decision to load.
    card.SetWorldLevelNumber(-1, CardType::IPMusic, false);
    EXPECT_TRUE(card.Texture_World->mainTexture);
    EXPECT_NE(card.Texture_World->mainTexture, christmas);

    test::Recorder tabs({M::CC_REFRESH_TABNAME, M::CC_REFRESH_LEVELLISTVIEWNUMBER});
    card.OnBtnClick();
    EXPECT_EQ(game::shared::LevelSetDataModule::SpecialLevelIndex, 200) << "the tie-in set";
    card.SetWorldLevelNumber(-1, CardType::Christmas, false);
    card.OnBtnClick();
    EXPECT_EQ(game::shared::LevelSetDataModule::SpecialLevelIndex, 100) << "the Christmas set";
    // A card with a real level opens the level list instead of a set, and reports a product number
    // of its own, 1001.
    card.SetWorldLevelNumber(5, CardType::Left, false);
    card.OnBtnClick();
    EXPECT_EQ(*tabs.events.back().GetPayload<game::LogoView::TabNames>(),
              game::LogoView::TabNames::LevelList);
    EXPECT_EQ(
        Rows("orvanta_games_mailbox"),
        (std::vector<std::string>{"proid=1004&aciton=2", "proid=1005&aciton=2", "proid=1001&aciton=2"}));

    // Called by hand because the press listener is expected to be in place from here on; the
    // effect is then on only while the card is held.
    card.Start();
    auto press = ui::Listener::Get(card.gameObject());
    press->onPress(true);
    EXPECT_TRUE(card.buttoneffect->activeSelf());
    press->onPress(false);
    EXPECT_FALSE(card.buttoneffect->activeSelf());
}

TEST_F(LevelCardsTest, TheFeaturedBlockKeepsOnlyThePlayButtonEveryFiveSeconds) {
    EXPECT_EQ(Body("btn_unlock")->transform()->localPosition(), (engine::Vector3{0, -291, 0}));
    EXPECT_TRUE(game::CoroutineManager::ContainsCoroutine(
        game::CoroutineManagerType::WAIT_FOR_REFRESH_AD_IN_LOGIN_UI));
    // Set before the next refresh, which reads it to choose the caption and to disable the video
    // button.
    platform::Desktop::SetAnswer("Ads", "isRewardVideoReady", platform::Answer{.returns = false});
    // Both buttons are switched on by hand, so finding them off later is the work of the periodic
    // refresh.
    Body("btn_try")->SetActive(true);
    Body("btn_unlock")->SetActive(true);
    // Just past one five-second period, in small steps so that the coroutine is resumed many
    // times.
    Run(5.1, 0.05);
    EXPECT_TRUE(Body("btn_play")->activeSelf());
    EXPECT_FALSE(Body("btn_try")->activeSelf());
    EXPECT_FALSE(Body("btn_unlock")->activeSelf());
    EXPECT_TRUE(Body("label_without_video")->activeSelf()) << "no video to show";
    EXPECT_FALSE(Body("btn_try")->GetComponent<ui::Button>()->isEnabled());

    test::Recorder list({M::CC_REFRESH_LEVELLISTVIEWNUMBER});
    // Play does not start a level directly but asks the level list to show number 94.
    Body("btn_play")->GetComponent<ui::Button>()->OnClick();
    ASSERT_EQ(list.events.size(), 1u);
    EXPECT_EQ(*list.events[0].GetPayload<int>(), 94);
    EXPECT_EQ(Rows("orvanta_games_ads"), (std::vector<std::string>{"scenes=50&action=4&source=0"}));

    // Without a product the purchase fails at once.
    Body("btn_unlock")->GetComponent<ui::Button>()->OnClick();
    // Both rows are there without any Run in between: action 2 for the attempt, then action 4 for
    // its failure.
    EXPECT_EQ(Rows("orvanta_games_neigou"),
              (std::vector<std::string>{"scenes=97&action=2&purchaseTime=0&purchasetoken=0&signature=0",
                                        "scenes=97&action=4&purchaseTime=0&purchasetoken=0&signature=0"}));

    // The coroutine would otherwise go on refreshing a home page that is closed, so closing has to
    // end it.
    menu->OnClose();
    EXPECT_FALSE(game::CoroutineManager::ContainsCoroutine(
        game::CoroutineManagerType::WAIT_FOR_REFRESH_AD_IN_LOGIN_UI));
}

}  // namespace
