// The reward-level guide: it opens on event 26 only for a level with a guide
// picture (opened by its name alone it closes), writes its stored values at
// every opening, and its button moves the menu strip to the level's card (the
// home page without one).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BuildPaths.h"
#include "persistence/EncodeConfig.h"
#include "screens/catalogue/RewardLevelGuideViewModule.h"
#include "state/MoveInfo.h"
#include "tests/services/monetisation/MonetisationFixture.h"

namespace {

using Key = game::EncodeConfig::Key;

// The guide is driven as in the game: Raise sends the opening event over the bus and the
// registered view answers it. The moves observer records what the button asks of the menu strip.
class RewardLevelGuideTest : public test::MonetisationFixture {
protected:
    void SetUp() override {
        MonetisationFixture::SetUp();
        std::vector<game::Language_languagetable> texts = TextRows();
        for (int id : {145, 146, 147, 149, 10110}) {
            game::Language_languagetable text;
            text.id = id;
            text.chinesesimplified = "t" + std::to_string(id);
            texts.push_back(text);
        }
        PutRows(texts);
        // The file name carries the level number, and this is the one picture the fixture makes,
        // so 110 has a guide and 111 has none.
        const auto picture = folder / "Pack/Texture/RewardLevelGuide/RewardGuide110.png";
        // Needed first, as copy_file does not create missing folders.
        std::filesystem::create_directories(picture.parent_path());
        std::filesystem::copy_file(std::filesystem::path(ROLLING_RESOURCES_DIR) / "Icon/dj.png", picture);
        views.RegisterViewModule(guide);
        // The bus is handed a plain pointer to a member of this fixture, so TearDown has to take
        // it off again before the fixture is destroyed.
        test::EventLog::Bus().SubscribeEvent(game::LocalMessageType::CC_REFRESH_LOGINKEY, &moves);
    }
    void TearDown() override {
        test::EventLog::Bus().UnSubscribeEvent(game::LocalMessageType::CC_REFRESH_LOGINKEY, &moves);
        MonetisationFixture::TearDown();
    }
    static void Raise(int level) {
        test::EventLog::Bus().DispatchEvent(
            game::EventObject(game::LocalMessageType::CC_OPEN_REWARD_LEVEL_GUIDE, level));
    }
    // Each level has a stored value of its own: the key's name with the number added at the end.
    static std::string GuideKey(int level) {
        return game::EncodeConfig::KeyName(Key::KEY_REWARD_GUIDE) + std::to_string(level);
    }

    struct Moves : game::EventObserver {
        std::vector<game::MoveInfo> seen;
        void HandleEvent(const game::EventObject& event) override {
            // An event that carries no MoveInfo is skipped; otherwise a copy is kept, so it can be
            // read after the event is gone.
            if (auto info = event.GetPayload<game::MoveInfo>()) seen.push_back(*info);
        }
    } moves;
    std::shared_ptr<game::RewardLevelGuideViewModule> guide =
        std::make_shared<game::RewardLevelGuideViewModule>();
};

// The refused openings come first, while there are no report rows yet, so an empty list proves
// that neither of them reported or stored anything.
TEST_F(RewardLevelGuideTest, OnlyALevelWithAGuidePictureOpensIt) {
    // Opened by its name alone, without the event's world: it closes.
    EXPECT_NO_THROW(views.OpenView(guide->GetName()));
    EXPECT_FALSE(views.IsOpened(guide->GetName()));
    EXPECT_TRUE(Rows().empty());
    // With no event before it the level would still read 0, so the key ending in 0 is the one a
    // wrong opening would write.
    EXPECT_EQ(game::EncodeConfig::getConfig(GuideKey(0), ""), "");

    Raise(111);
    EXPECT_FALSE(views.IsOpened(guide->GetName()));
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(game::EncodeConfig::getConfig(GuideKey(111), ""), "");

    Raise(110);
    ASSERT_TRUE(views.IsOpened(guide->GetName()));
    ASSERT_TRUE(guide->bgTexture);
    EXPECT_TRUE(guide->bgTexture->mainTexture);
    // One opening writes two rows, actions 1 and 3 in this order; the second event below therefore
    // brings the total to four.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"orvanta_games_prizelevel level=110&action=1",
                                                "orvanta_games_prizelevel level=110&action=3"}));
    // getConfig deciphers the value and GetConfigUnecode returns it as it is stored, so the two
    // reads of the same key must differ.
    EXPECT_EQ(game::EncodeConfig::getConfig(GuideKey(110), ""), "OpenOver");
    EXPECT_NE(game::EncodeConfig::GetConfigUnecode(GuideKey(110), ""), "OpenOver") << "stored enciphered";
    EXPECT_FALSE(game::EncodeConfig::GetConfigUnecode(Key::KEY_XIAO_KAIPING_TIME, "").empty());
    ASSERT_TRUE(guide->Label_info && guide->mLevelName);
    EXPECT_EQ(guide->Label_info->text(), "t146\nt147") << "the two lines of the level that leads to it";
    EXPECT_EQ(guide->mLevelName->text(), "t10110");

    // A second event while open runs the opening again.
    Raise(110);
    EXPECT_EQ(Rows().size(), 4u);
}

TEST_F(RewardLevelGuideTest, TheButtonJumpsToTheHomePageWhenTheLevelHasNoCard) {
    Raise(110);
    ASSERT_TRUE(guide->Button_guide);
    guide->guideHandler();
    // Exactly one move is expected, and with no card for level 110 it names key 0, without the
    // smooth scroll.
    ASSERT_EQ(moves.seen.size(), 1u);
    EXPECT_EQ(moves.seen[0].m_key, 0);
    EXPECT_FALSE(moves.seen[0].m_isSmooth);
    EXPECT_EQ(Rows().back(), "orvanta_games_prizelevel level=110&action=4");
    EXPECT_FALSE(views.IsOpened(guide->GetName()));
    EXPECT_FALSE(guide->m_gameobject) << "the root goes with the closing";
}

}  // namespace
