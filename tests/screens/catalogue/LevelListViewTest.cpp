/*
 * Opens the level list and follows its rows and headers as events, taps and reopenings change
 * them. Headers are in m_starItem, one per group. Rows are reused: m_openItem holds those in use
 * and m_closeItem the spare ones, four together. The group expanded is currStar, with 0 for none.
 * The tests mostly act through the event bus, as other screens would, and then compare levels,
 * positions and label texts.
 */
#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "engine/core/Transform.h"
#include "engine/media/Texture.h"
#include "screens/catalogue/LevelListItem.h"
#include "screens/catalogue/LevelListTitileItem.h"
#include "screens/catalogue/LevelListViewModule.h"
#include "screens/menu/SelectView.h"
#include "state/MoveInfo.h"
#include "state/SelectViewShared.h"
#include "themes/MaterialManager.h"

namespace catalogue_test {

using game::LevelListViewModule;

// The level list opened over the fixture's six groups, with a world entry
// for every listed level; no level entered yet.
class LevelListViewTest : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        // Covers every level named in the six groups, and also 94, which is in none of them.
        for (int level : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 41, 94}) {
            auto world = std::make_shared<game::WorldNode>();
            world->m_levelNumber = level;
            world->m_LevelDifficulty = game::LevelDifficulty::THREE;
            world->m_skinFonts = std::make_shared<game::SkinFonts>();
            pool->m_worlds.push_back(world);
        }
        // This is static, so a level asked for in an earlier test would otherwise decide where the
        // list opens in this one.
        LevelListViewModule::m_loginLevelNumber = -1;
        views.RegisterViewModule(screen);
    }
    void TearDown() override {
        if (views.IsOpened(screen->GetName())) views.CloseView(screen->GetName());
        LevelListViewModule::m_loginLevelNumber = -1;
        CatalogueFixture::TearDown();
    }
    void Open() { views.OpenView(screen->GetName()); }
    // Closes first, so that the opening code runs again on the same module.
    void Reopen() {
        views.CloseView(screen->GetName());
        Open();
    }
    // The in-use rows as (level, position in group), in list order.
    std::vector<std::pair<int, int>> InUse() const {
        std::vector<std::pair<int, int>> rows;
        for (const auto& item : screen->m_openItem) rows.emplace_back(item->m_Level, item->m_index);
        return rows;
    }
    // An empty string stands for a label that has not been built.
    std::string Description() const { return screen->m_decLabel ? screen->m_decLabel->text() : ""; }

    std::shared_ptr<LevelListViewModule> screen = std::make_shared<LevelListViewModule>();
};

TEST_F(LevelListViewTest, WithNoLevelEnteredTheListOpensCollapsedOnTheFirstGroup) {
    Open();
    ASSERT_TRUE(screen->m_root) << "built from its template";
    EXPECT_EQ(screen->currStar, 0);
    // The first group is selected but not expanded, so no row is in use and all four are spare.
    EXPECT_EQ(screen->m_CurrSelection(), 1);
    EXPECT_EQ(Description(), "d60");
    EXPECT_TRUE(InUse().empty());
    EXPECT_EQ(screen->m_closeItem.size(), 4u);
    ASSERT_EQ(screen->m_starItem.size(), 6u);
    EXPECT_EQ(screen->m_starItem[5]->gameObject()->name, "Star_6");
    EXPECT_EQ(screen->m_closeItem[0]->gameObject()->name, "item_1");
    EXPECT_EQ(screen->m_closeItem[0]->transform()->localScale(), engine::Vector3(1.2f, 1.2f, 1));
    const float h = screen->m_scrollView->panel()->baseClipRegion.w;
    // Headers start 110 below the top of the view and follow 220 apart, so the third is a further
    // 2 x 220 = 440 down.
    EXPECT_FLOAT_EQ(screen->m_positions_star[2].y, h * 0.5f - 110 - 440);
    // The rows are kept by group number and the headers by index, so group 3 here goes with header
    // 2 above. Its first row lies 500 - 110 = 390 below that header.
    EXPECT_FLOAT_EQ(screen->m_positionsdic[3][0].y, h * 0.5f - 110 - 440 + 110 - 500);
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(game::EncodeConfig::Key::KEY_Show_Level_List, ""), "1");
}

TEST_F(LevelListViewTest, TheLevelOfEvent43IsShownOnceThenTheLastEnteredLevel) {
    // Sent before the opening, which then picks the level up. Level 10 is the second of group 4,
    // so that group is expanded with both its rows.
    Raise(game::LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, 10);
    Open();
    EXPECT_EQ(screen->currStar, 4);
    EXPECT_EQ(screen->m_CurrSelection(), 4);
    EXPECT_EQ(InUse(), (std::vector<std::pair<int, int>>{{9, 0}, {10, 1}}));
    EXPECT_EQ(Description(), "d5");
    // Group 5's header makes room for the expanded group: it is placed 55 - 220 - 220 = -385 from
    // the second and last row of group 4.
    EXPECT_EQ(screen->m_starItem[4]->transform()->localPosition(),
              screen->m_positionsdic[4][1] + engine::Vector3(0, 55 - 220 - 220, 0))
        << "the header after the group moves below its last row";

    // The requested level 10 was used up by the first opening, so this one takes the last entered
    // level.
    game::shared::SelectView::SetLast_Come_In_Level(99);
    Reopen();
    EXPECT_EQ(screen->currStar, 0) << "a level in no group";
    EXPECT_EQ(screen->m_CurrSelection(), 0);
    EXPECT_EQ(Description(), "d0.1");
    // With nothing expanded the header is back at its collapsed place.
    EXPECT_EQ(screen->m_starItem[4]->transform()->localPosition(), screen->m_positions_star[4]);

    // Level 53 is in no group either, but as a level of a set it selects group 1, where the
    // unknown 99 selected 0.
    game::shared::SelectView::SetLast_Come_In_Level(53);
    Reopen();
    EXPECT_EQ(screen->currStar, 0) << "a level of a set scrolls to the first group";
    EXPECT_EQ(screen->m_CurrSelection(), 1);
}

TEST_F(LevelListViewTest, HeadersToggleTheirGroupAndTheRowsFollowAWindowOfThree) {
    Open();
    // The payload is the number of the group whose header was tapped.
    Raise(game::LocalMessageType::CC_REFRESH_LEVELLISTITEM, 1);
    EXPECT_EQ(InUse(), (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {41, 2}, {3, 3}}))
        << "four rows for the first four of six positions";
    EXPECT_EQ(screen->m_openItem[3]->m_allCount, 6);
    EXPECT_EQ(screen->m_openItem[2]->transform()->localPosition(), screen->m_positionsdic[1][2]);

    // Centres the window on the fourth row, at position 3, which leaves positions 2 to 4 and makes
    // the row at 0 and 1 superfluous. One of the four goes back to the spares.
    screen->Load(screen->m_openItem[3]);
    EXPECT_EQ(InUse(), (std::vector<std::pair<int, int>>{{41, 2}, {3, 3}, {4, 4}}));
    EXPECT_EQ(screen->m_closeItem.size(), 1u);
    // A spare row is parked far to the side, out of view.
    EXPECT_EQ(screen->m_closeItem[0]->transform()->localPosition().x, 10000);

    // Expanding another group collapses the one before, so no row of group 1 may remain in use.
    Raise(game::LocalMessageType::CC_REFRESH_LEVELLISTITEM, 2);
    EXPECT_EQ(screen->currStar, 2);
    EXPECT_EQ(InUse(), (std::vector<std::pair<int, int>>{{6, 0}, {7, 1}, {2, 2}}));
    // Headers are indexed from 0, so index 1 is group 2, the expanded one, and index 2 is its
    // neighbour, which must not be lit.
    EXPECT_EQ(screen->m_starItem[2]->bglight->activeSelf(), false);
    EXPECT_EQ(screen->m_starItem[1]->bglight->activeSelf(), true);
    Raise(game::LocalMessageType::CC_REFRESH_LEVELLISTITEM, 2);
    EXPECT_EQ(screen->currStar, 0) << "the expanded group's header collapses it";
    EXPECT_TRUE(InUse().empty());

    // A star button scrolls to its group and acts as its header.
    screen->OnClicTopBtn(screen->m_star_arr[5]);
    EXPECT_EQ(screen->currStar, 6);
    // The arrow is turned upside down while its group is expanded.
    EXPECT_EQ(screen->m_starItem[5]->ArrowSpr1->transform()->localScale().y, -1);
    EXPECT_TRUE(screen->m_starA_arr[5]->activeSelf());
    EXPECT_FALSE(screen->m_starA_arr[0]->activeSelf());
}

TEST_F(LevelListViewTest, RowsAndHeadersShowTheRecords) {
    Progress(13, 100);
    // Index 12 is level 13. It gets 7 diamonds and 2 crowns against the 7 and 3 of the fixture's
    // table, so the row reads "7/7" and lights two crowns of three.
    game::ProgressManager::SetProgressFor(12, 7, 2);
    Raise(game::LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, 13);
    Open();
    ASSERT_EQ(InUse().size(), 2u);
    // Group 6 is 12-13, so the second row is level 13, labelled "2/2".
    const auto& row = screen->m_openItem[1];
    EXPECT_EQ(row->mProgress->text(), "100%");
    EXPECT_EQ(engine::Color32(row->mProgress->color), engine::Color32(127, 65, 215, 255));
    EXPECT_EQ(row->mDiamond->text(), "7/7");
    EXPECT_EQ(engine::Color32(row->mDiamond->color), engine::Color32(58, 62, 124, 255));
    EXPECT_TRUE(row->mCrownGroup->activeSelf());
    EXPECT_TRUE(row->mCrown2->activeSelf());
    EXPECT_FALSE(row->mCrown3->activeSelf());
    EXPECT_EQ(row->mProgress->transform()->localPosition(), engine::Vector3(197, -89, 0));
    EXPECT_EQ(row->m_indexLabel->text(), "2/2");
    // The worlds have difficulty THREE, so the stars at 0 to 2 are lit and the one at 3 is not.
    EXPECT_TRUE(row->mStart[2]->activeSelf());
    EXPECT_FALSE(row->mStart[3]->activeSelf());
    EXPECT_TRUE(row->mLock->activeSelf()) << "locked";

    const auto& last = screen->m_starItem[5];
    // A header names its own group and the next one, as group 2 does below with "2" and "3". The
    // last group has no next one and says "win".
    EXPECT_EQ(last->endLabel->text(), "win");
    EXPECT_EQ(last->endLabel->fontSize(), 22);
    // Of levels 12 and 13 only the second is finished.
    EXPECT_EQ(last->progressLabel->text(), "1 of 2");
    EXPECT_EQ(last->progressSpriteM->width(), 210);
    EXPECT_FALSE(last->progressSpriteR->gameObject()->activeSelf());
    EXPECT_EQ(screen->m_starItem[1]->startLabel->text(), "2");
    EXPECT_EQ(screen->m_starItem[1]->endLabel->text(), "3");
}

TEST_F(LevelListViewTest, ARowsPictureFillsItsWideSlotCroppedAboutItsMiddle) {
    // Square built-in pictures of the listed worlds.
    auto holder = engine::GameObject::Create("Materials");
    auto manager = holder->AddComponent<game::MaterialManager>();
    // The list finds its pictures through this static, so it is set before the list opens and
    // cleared again below.
    game::MaterialManager::m_materialManager = manager;
    for (int level = 1; level <= 13; ++level) {
        manager->WorldShowTextures.push_back(engine::MakeAsset<engine::Texture2D>(8, 8));
        manager->WorldThumbnailTextures.push_back(engine::MakeAsset<engine::Texture2D>(4, 4));
    }
    Raise(game::LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, 13);
    Open();
    ASSERT_FALSE(InUse().empty());
    const auto& icon = *screen->m_openItem[0]->mLevel_Icon;
    const auto picture = icon.mainTexture;
    // The static is cleared and the holder destroyed before the checks that follow, since a
    // failing ASSERT leaves the test at once and would keep the manager for later tests.
    game::MaterialManager::m_materialManager = {};
    engine::Destroy(holder);
    ASSERT_TRUE(picture);
    ASSERT_GT(icon.width(), icon.height()) << "a wide slot";
    // The picture is square, so the full width is used and the height is cut to the shape of the
    // slot. A slot of 200 x 100 would show 0.5 of the height, starting at (1 - 0.5) / 2 = 0.25.
    const float shown = static_cast<float>(icon.height()) / static_cast<float>(icon.width());
    EXPECT_FLOAT_EQ(icon.uvRect.width, 1);
    EXPECT_FLOAT_EQ(icon.uvRect.height, shown);
    EXPECT_FLOAT_EQ(icon.uvRect.y, (1 - shown) / 2);
    EXPECT_FLOAT_EQ(icon.uvRect.x, 0);
}

TEST_F(LevelListViewTest, ARowTapMovesTheMenuToTheLevelAndReportsIt) {
    Open();
    // Group 3 holds level 8 alone, so its one row is the row to tap.
    Raise(game::LocalMessageType::CC_REFRESH_LEVELLISTITEM, 3);
    ASSERT_EQ(InUse().size(), 1u);
    // Notes the ids in the order they arrive. The payload is looked at for event 1 alone, to tell
    // a smooth move from a jump.
    struct Recorder : game::EventObserver {
        std::vector<std::string> seen;
        void HandleEvent(const game::EventObject& event) override {
            std::string entry = std::to_string(event.m_eventId);
            if (event.m_eventId == 1)
                if (const auto* move = event.GetPayload<game::MoveInfo>())
                    entry += " smooth " + std::to_string(move->m_isSmooth);
            seen.push_back(entry);
        }
    } recorder;
    for (int id : {38, 1, 43}) test::EventLog::Bus().SubscribeEvent(id, &recorder);
    screen->m_openItem[0]->OnBtnClick();
    // The bus was given the address of a local object, so it has to be removed before the test
    // returns.
    for (int id : {38, 1, 43}) test::EventLog::Bus().UnSubscribeEvent(id, &recorder);
    // The move comes as event 1 with smooth off, between events 38 and 43.
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"38", "1 smooth 0", "43"}));
    EXPECT_EQ(LevelListViewModule::m_loginLevelNumber, 8) << "the list's own event 43";
    EXPECT_EQ(game::shared::LoginViewModule::m_openJumpToTabName, game::shared::LogoView::TabNames::Default);
    EXPECT_EQ(test::MonetisationFixture::Rows().back(), "orvanta_games_levellist action=1&level=8");
}

TEST_F(LevelListViewTest, EnteringAWorldFromTheSelectionDestroysTheRowsAndHeaders) {
    Open();
    Raise(game::LocalMessageType::CC_REFRESH_LEVELLISTITEM, 3);
    ASSERT_EQ(InUse().size(), 1u);
    // Copies of the references, because the lists they come from are emptied and could not show
    // whether the objects themselves are gone.
    const auto row = screen->m_openItem[0];
    const auto header = screen->m_starItem[0];
    ASSERT_TRUE(game::SelectView::DestroyAllLevelListItemsHandler) << "the catalogue's install sets it";
    game::SelectView::DestroyAllLevelListItemsHandler();
    EXPECT_TRUE(screen->m_openItem.empty() && screen->m_closeItem.empty() && screen->m_starItem.empty());
    // The lists are empty at once, while the objects are checked after a frame has run.
    tree.Frame();
    EXPECT_FALSE(row);
    EXPECT_FALSE(header);
}

// A table of fewer groups than the six star buttons gets one header per group,
// made at the first opening and kept: opening again adds none over them.
TEST_F(LevelListViewTest, EachGroupHasOneHeaderWhateverTheOpenings) {
    PutRows(std::vector<game::Levels_LevelList>{Group(1, "1-2"), Group(2, "3-4"), Group(3, "5")});
    // The tables read so far are let go before they are forgotten, so the
    // groups are read again from the rows just put.
    game::Singleton<game::LocalModelManager>::GetSingleton().ResetForTests();
    ForgetTables();
    // Rebuilds the groups before the opening, so the view finds three of them and not the
    // fixture's six.
    list->CreateDifficulty();
    Open();
    Reopen();
    Reopen();
    ASSERT_EQ(screen->m_starItem.size(), 3u);
    int headers = 0;
    // Counts the children themselves, so a header left in the tree but no longer in m_starItem
    // would be noticed. Three openings that each added their own would give nine.
    for (int i = 0; i < screen->m_group->transform()->childCount(); ++i)
        headers += screen->m_group->transform()->GetChild(i)->gameObject()->name.starts_with("Star_");
    EXPECT_EQ(headers, 3);
    EXPECT_EQ(screen->m_starItem[2]->transform()->localPosition(), screen->m_positions_star[2]);
}

}  // namespace catalogue_test
