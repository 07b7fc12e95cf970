/*
 * Checks a single world card: how it lays out its gem and crown rows, steps through speed modes,
 * builds sub-level nodes and shows its music and recommendation buttons. The fixture instantiates
 * the card from its prefab, outside the menu's own cards, and the tests call its methods directly.
 * What a world offers comes from static data and answers, set before the card method that reads
 * them. Results are read from the card's own widgets: text, position, colour and whether an object
 * is active.
 */
#include "screens/menu/WorldNodeScript.h"

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/assets/Template.h"
#include "engine/media/Collider.h"
#include "persistence/UserSettings.h"

namespace {

using game::WorldNodeScript;
using Speed = game::shared::SpeedModeDataModule;
using Mode = Speed::ESpeedMode;

class WorldCardTest : public test::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // A fresh card per test, so positions, modes and nodes from one test do not reach another.
        auto object = engine::Instantiate(engine::Resources::Load<engine::Template>("Prefab/UI/worldNode2"),
                                          uiRoot->transform());
        ASSERT_TRUE(object);
        card = object->GetComponent<WorldNodeScript>();
        ASSERT_TRUE(card);
    }
    // A missing object counts as not shown, so an expectation that something is hidden also passes
    // when the reference is empty.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    template <class C>
    static bool Shown(const engine::Ref<C>& component) {
        // Looks at the component's object, not at whether the component itself is enabled; the
        // arrows are checked for both separately.
        return component && component->gameObject()->activeSelf();
    }
    // The speed world 54 with its unlocked and last played modes.
    void SpeedWorld(Mode unlocked, Mode last, bool normalIsMax = false) {
        Speed::SpeedLevels = {54, 55, 56};
        // Assigned in both cases, so a world marked as ending at Normal by one call is released by
        // the next.
        Speed::NormalIsMaxLevels = normalIsMax ? std::vector<int>{54} : std::vector<int>{};
        Speed::answers.UnlockSpeedStateSource = [unlocked](int) { return unlocked; };
        Speed::answers.LastPlaySpeedStateSource = [last](int) { return last; };
        // Comes after the answers, because the selector takes its shown mode and its arrows from
        // them during this call.
        card->SetSpeedMode(54);
        card->mLevelNumber = 54;
    }
    engine::Ref<WorldNodeScript> card;
};

TEST_F(WorldCardTest, TheGemRowIsLaidOutByItsWidthsAndTheGap) {
    // The widths are fixed by hand, so the expected positions do not depend on a font.
    card->m_diamondSprite->SetWidth(40);
    card->m_diamond->SetWidth(30);
    card->m_diamondMax->SetWidth(50);
    card->SetDiamond("2", "3");
    EXPECT_EQ(card->m_diamond->text(), "2");
    EXPECT_EQ(card->m_diamondMax->text(), "/3");
    // The row runs from left to right. The icon starts at -75; 40 for its width and a gap of 10
    // put the count at -25; its width of 30 puts the maximum at 5, with no second gap.
    EXPECT_FLOAT_EQ(card->m_diamondSprite->transform()->localPosition().x, -75);
    EXPECT_FLOAT_EQ(card->m_diamond->transform()->localPosition().x, -25);
    EXPECT_FLOAT_EQ(card->m_diamondMax->transform()->localPosition().x, 5);
    card->SetScore(73);
    EXPECT_EQ(card->m_score->text(), "73%");
    card->SetLevelPageLabel(3, 40);
    EXPECT_EQ(card->m_levelPageLabel->text(), "3/40");
}

TEST_F(WorldCardTest, TheCrownRowAndTheLayoutFollowTheWorldsCrowns) {
    // Two crowns light the first two marks and leave the third off. A world with crowns also uses
    // the smaller picture, 600 instead of 640, to make room for the row.
    card->SetCrownNum(2, 3);
    EXPECT_TRUE(Shown(card->ClownContainer));
    EXPECT_TRUE(Shown(card->Clowns[0]));
    EXPECT_TRUE(Shown(card->Clowns[1]));
    EXPECT_FALSE(Shown(card->Clowns[2]));
    EXPECT_EQ(card->m_textureRenderer->transform()->localScale(), engine::Vector3(600, 600, -600));
    EXPECT_EQ(card->m_Reward_Icon->transform()->localPosition(), engine::Vector3(-187, 360, 0));
    // With crowns the time display gets its place as the end value of TimeShowPos; without them
    // TimeShowObj is placed directly.
    EXPECT_EQ(card->TimeShowPos->to, engine::Vector3(0, -210, 0));
    // No crowns to win hides the whole row and brings back the large layout on the same card.
    card->SetCrownNum(0, 0);
    EXPECT_FALSE(Shown(card->ClownContainer));
    EXPECT_EQ(card->m_textureRenderer->transform()->localScale(), engine::Vector3(640, 640, -640));
    EXPECT_EQ(card->m_textureRenderer->transform()->localPosition(), engine::Vector3(0, 10, 100));
    EXPECT_EQ(card->TimeShowObj->transform()->position(), engine::Vector3(0, -200, 0));
    card->SetCrownColorByWorld(34);
    // The colour is given in parts of 255, the opacity included.
    EXPECT_EQ(card->ClownBacks[0]->color, engine::Color(69 / 255.0f, 73 / 255.0f, 81 / 255.0f, 56 / 255.0f));
}

TEST_F(WorldCardTest, TheSpeedSelectorShowsTheModesAndItsArrowsFollowTheRules) {
    // With nothing above Easy unlocked there is no choice, so the selector is hidden and the mode
    // stays Easy.
    SpeedWorld(Mode::Easy, Mode::Easy);
    EXPECT_FALSE(Shown(card->mGameObjSpeedMode));
    EXPECT_EQ(card->mSpeedMode, Mode::Easy);

    SpeedWorld(Mode::Normal, Mode::Normal);
    EXPECT_TRUE(Shown(card->mGameObjSpeedMode));
    EXPECT_EQ(card->mLabelSpeedMode->text(), "t432");
    // An arrow has two ways to refuse. It stays visible but disabled when the next mode exists and
    // is still locked, and it is hidden when there is no next mode.
    EXPECT_TRUE(Shown(card->mBtnRight));
    EXPECT_FALSE(card->mBtnRight->isEnabled()) << "nothing beyond Normal is unlocked";

    SpeedWorld(Mode::Normal, Mode::Normal, true);
    EXPECT_FALSE(Shown(card->mBtnRight)) << "Normal is this world's top mode";

    // Everything is unlocked but Easy was played last, so the card starts at the lowest mode,
    // without a left arrow.
    SpeedWorld(Mode::Hard, Mode::Easy);
    EXPECT_FALSE(Shown(card->mBtnLeft));
    card->OnClickSpeedRight(card->mBtnRight->gameObject());
    EXPECT_EQ(card->mSpeedMode, Mode::Normal);
    EXPECT_TRUE(Shown(card->mBtnLeft));
    EXPECT_TRUE(card->mBtnRight->isEnabled());
    card->OnClickSpeedRight(card->mBtnRight->gameObject());
    EXPECT_EQ(card->mLabelSpeedMode->text(), "t433");
    EXPECT_FALSE(Shown(card->mBtnRight));
    // The handler is called although its arrow is hidden: at Hard a further step changes nothing.
    card->OnClickSpeedRight(card->mBtnRight->gameObject());
    EXPECT_EQ(card->mSpeedMode, Mode::Hard);
    card->OnClickSpeedLeft(card->mBtnLeft->gameObject());
    EXPECT_EQ(card->mSpeedMode, Mode::Normal);
    EXPECT_TRUE(Shown(card->mBtnRight));
    EXPECT_TRUE(card->mBtnRight->isEnabled());

    // One step from Easy reaches Normal, the highest unlocked mode, and the right arrow is
    // disabled as if the card had started there.
    SpeedWorld(Mode::Normal, Mode::Easy);
    card->OnClickSpeedRight(card->mBtnRight->gameObject());
    EXPECT_EQ(card->mSpeedMode, Mode::Normal);
    EXPECT_FALSE(card->mBtnRight->isEnabled()) << "from Easy the Normal rule applies again";
}

TEST_F(WorldCardTest, SubLevelNodesShowWhatIsPassedAndTheCurrentOne) {
    game::shared::SmallLevelDataModule::SmallLevelByBigLevel[8] = {1, 2, 3, 4};
    // Sub-levels 1 and 2 of world 8 are passed, which makes 3 the current one and leaves 4 closed.
    game::shared::SmallLevelDataModule::answers.SmallLevelConfigSource = [](int world, int small) {
        return world == 8 && small <= 2 ? std::string("1") : std::string("0");
    };
    card->mLevelNumber = 8;
    card->InitSmallLevel(8);
    // Stops the test before the list is indexed if the number of nodes is wrong.
    ASSERT_EQ(card->SmallList.size(), 4u);
    EXPECT_EQ(card->mSmallLevelObj->transform()->localPosition(), engine::Vector3(0, -357, 0))
        << "world 8 has crowns";
    // Sub-levels count from 1 and the list from 0. The name is the world followed by the
    // sub-level, such as item_83, the form that ReadSmallLevelName takes apart.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(card->SmallList[i - 1]->name, "item_8" + std::to_string(i));
    auto collider = [&](int i) {
        return static_cast<bool>(card->SmallList[i - 1]->GetComponent<engine::Collider>()->enabled);
    };
    auto label = [&](int i) {
        return card->SmallList[i - 1]
            ->transform()
            ->Find("smallLabel")
            ->gameObject()
            ->GetComponent<ui::Label>();
    };
    // Passed nodes and the current one can be tapped; the one beyond it cannot.
    EXPECT_TRUE(collider(1));
    EXPECT_TRUE(collider(2));
    EXPECT_TRUE(collider(3));
    EXPECT_FALSE(collider(4));
    // The current sub-level is marked by its own label colour, and the closed one hides its label.
    EXPECT_EQ(label(3)->color, *engine::Color::FromHex("4E78B1FF"));
    EXPECT_TRUE(label(3)->gameObject()->activeSelf());
    EXPECT_FALSE(label(4)->gameObject()->activeSelf());
    EXPECT_EQ(label(2)->text(), "2");
    // A second call for the same world must keep the four nodes and not append four more.
    card->InitSmallLevel(8);
    EXPECT_EQ(card->SmallList.size(), 4u) << "the nodes are made once per card";
}

TEST_F(WorldCardTest, ASubLevelNodesNameCarriesItsWorldAndSubLevel) {
    struct Case {
        const char* name;
        bool read;
        int world, small;
    };
    // The last digit is the sub-level and the digits before it the world: 83 gives 8 and 3, 1005
    // gives 100 and 5. A sub-level of 0, a letter among the digits and an empty name are refused.
    const Case cases[] = {{"item_83", true, 8, 3},
                          {"item_1005", true, 100, 5},
                          {"item_80", false, 0, 0},
                          {"item_8x", false, 0, 0},
                          {"", false, 0, 0}};
    for (const Case& c : cases) {
        int world = 0, small = 0;
        EXPECT_EQ(WorldNodeScript::ReadSmallLevelName(c.name, world, small), c.read) << c.name;
        // The two outputs count only after a successful read; what a refused name leaves in them
        // is not checked.
        if (c.read) {
            EXPECT_EQ(std::pair(world, small), std::pair(c.world, c.small)) << c.name;
        }
    }
}

TEST_F(WorldCardTest, ThePreviewPlaysOnlyWithMusicOnAndARecommendationKeepsItsColour) {
    // The preview uses this index both for the track it plays and for the level in its row, while
    // mLevelNumber is not set yet.
    card->musicPlayIndex = 12;
    game::UserSettings::SetMusicTo(false);
    card->OnMusicPlayNotRecommendBtnClick({});
    // With music off the tap has no effect at all: no track and no row.
    EXPECT_TRUE(music->tryTracks.empty());
    EXPECT_TRUE(Rows("orvanta_games_bgmuse").empty());
    game::UserSettings::SetMusicTo(true);
    card->OnMusicPlayNotRecommendBtnClick({});
    EXPECT_EQ(music->tryTracks, (std::vector<int>{12}));
    EXPECT_EQ(Rows("orvanta_games_bgmuse"), (std::vector<std::string>{"level=12&action=1"}));

    // The card receives a pointer to this local item, which stays alive until the test ends.
    game::YouTubeRecommendItem item(7, "watch", "https://video.example/7", 1);
    item.SetColor(engine::Color(1, 0, 0, 1));
    card->SetRecommendInfo(&item);
    // Recolours the card's name, but the recommendation's label must keep the red that came with
    // its item.
    card->SetLevelNameColor(engine::Color(0, 0, 1, 1), engine::Color::black());
    EXPECT_EQ(card->m_youTubeRecommendLabel->color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(card->m_youTubeRecommendLabel->text(), "watch");
    card->mLevelNumber = 7;
    card->OnRecommendBtnClick({});
    EXPECT_EQ(Rows("orvanta_games_bgmuse").back(), "level=7&action=2");
    // A null item is accepted and leaves the address from the previous one in place.
    card->SetRecommendInfo(nullptr);
    EXPECT_EQ(card->urlRecommend, "https://video.example/7");
}

// The music and recommendation buttons can be tapped only where their banner
// shows: a card with neither a preview nor a recommendation has none.
TEST_F(WorldCardTest, OnlyTheMusicAndRecommendationButtonsOfTheLayoutCanBeTapped) {
    using Try = WorldNodeScript::TryMusicType;
    using Recommend = WorldNodeScript::RecommendYoutubeType;
    struct Case {
        Try tryMusic;
        Recommend recommend;
        bool preview, previewWithRecommendation, recommendation, recommendationAlone;
    };
    // A card with both a preview and a recommendation uses two other buttons than a card with just
    // one of them, so the last row turns on the middle two columns and leaves the outer two off.
    const Case cases[] = {
        {Try::NotTry, Recommend::NotRecommend, false, false, false, false},
        {Try::Try, Recommend::NotRecommend, true, false, false, false},
        {Try::NotTry, Recommend::Recommend, false, false, false, true},
        {Try::Try, Recommend::Recommend, false, true, true, false},
    };
    auto tappable = [](const engine::Ref<engine::GameObject>& button) {
        // Looks at the whole chain of parents, since a button that is active itself cannot be
        // tapped under a hidden banner.
        return button && button->activeInHierarchy();
    };
    for (const Case& c : cases) {
        // The same card goes through all four layouts, so each call must also switch off what the
        // previous one showed: the preview button of the second case has to be gone in the third.
        card->UpdateUITransform(c.tryMusic, c.recommend);
        const auto name = std::to_string(static_cast<int>(c.tryMusic)) + "/" +
                          std::to_string(static_cast<int>(c.recommend));
        EXPECT_EQ(tappable(card->m_musicNotRecommendBtn), c.preview) << name;
        EXPECT_EQ(tappable(card->m_musicRecommendBtn), c.previewWithRecommendation) << name;
        EXPECT_EQ(tappable(card->m_youTubeRecommendBtn), c.recommendation) << name;
        EXPECT_EQ(tappable(card->m_youTubeNoMusicRecommendBtn), c.recommendationAlone) << name;
    }
}

}  // namespace
