/*
 * Checks how levels are grouped into the tie-in, Christmas and HalloWeen sets and how a level
 * moves from locked or waiting to open. The tests steer the module through the lock table, the
 * stored settings, the level progress and a fixed clock, then trigger it by an event or a refresh
 * call. The tie-in set is computed from locks and dates when the model is built, so changes to
 * these show up only after a rebuild, while the other two sets keep a fixed order. Lock and set
 * state are separate values, and several tests check both.
 */
#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "state/LevelCatalogueData.h"
#include "state/LevelIDData.h"

namespace catalogue_test {

using Key = game::EncodeConfig::Key;

class LevelSetDataTest : public CatalogueFixture {};

TEST_F(LevelSetDataTest, TheSetsHoldTheirLevelsInSetOrderAndALevelOutsideThemReadsAsHalloWeen) {
    EXPECT_EQ(Levels(Name::Christmas), (std::vector<int>{56, 55, 35, 34, 82, 81, 15}));
    EXPECT_EQ(Levels(Name::HalloWeen), (std::vector<int>{53, 31, 78, 12, 77, 52, 11, 30}));
    ASSERT_EQ(sets->LevelSets().size(), 3u);
    EXPECT_EQ(sets->LevelSets()[0].first, Name::IP);
    EXPECT_EQ(sets->LevelSets()[1].first, Name::Christmas);
    const auto all = sets->GetLevelList();
    // The 15 levels are 0 of the tie-in set, 7 of Christmas and 8 of HalloWeen, joined in set
    // order.
    ASSERT_EQ(all.size(), 15u) << "the tie-in set is empty: all locked, the dates past";
    EXPECT_EQ(all.front().level, 56);
    EXPECT_EQ(all.back().level, 30);
    EXPECT_EQ(sets->Set(Name::HalloWeen)[2].productID, 22);

    EXPECT_EQ(sets->GetLevelState(34), Name::Christmas);
    EXPECT_EQ(sets->GetLevelIndex(34), 3);
    // Level 5 is in no set, so set and index are fallbacks. Index 0 is also what the real first
    // level, 53, has; the pair alone does not prove membership.
    EXPECT_EQ(sets->GetLevelState(5), Name::HalloWeen);
    EXPECT_EQ(sets->GetLevelIndex(5), 0);
    EXPECT_EQ(sets->GetState(5, Name::HalloWeen), State::Can_Enable);
    EXPECT_EQ(sets->GetState(53, Name::HalloWeen), State::Enable);

    EXPECT_FALSE(LevelSetDataModule::IsShowIP());
    // The answer is false for a tie-in candidate that is not in the set now, and true for a level
    // such as 5 that the tie-in rule does not concern.
    EXPECT_FALSE(sets->isCanShowIPLevel(46));
    EXPECT_TRUE(sets->isCanShowIPLevel(5));
    EXPECT_FALSE(game::shared::LevelSetDataModule::isCanShowIPLevel(46))
        << "answered through the shared half";
    // The shared half's list has 3 entries, as many as there are sets, whereas the module's own
    // method of the same name returned 15 levels.
    EXPECT_EQ(game::shared::LevelSetDataModule::GetLevelList().size(), 3u);
}

TEST_F(LevelSetDataTest, TheTieInSetTakesUnlockedCandidatesAndTheDatedOnesBeforeTheirDay) {
    // The locks are changed before Register so that the set is built with them. Level 60 is
    // unlocked first, yet 48 leads: the order is that of the candidates, not of unlocking.
    locks[60] = Lock::UNLOCK;
    locks[48] = Lock::UNLOCK;
    Register();
    ASSERT_EQ(Levels(Name::IP), (std::vector<int>{48, 60}));
    EXPECT_EQ(sets->Set(Name::IP)[1].index, 1);
    EXPECT_EQ(sets->Set(Name::IP)[1].productID, 17);
    EXPECT_TRUE(LevelSetDataModule::IsShowIP());
    EXPECT_TRUE(sets->isCanShowIPLevel(60));
    EXPECT_FALSE(sets->isCanShowIPLevel(46));

    // An item that belongs to a dated tie-in level refreshes the set.
    locks[47] = Lock::UNLOCK;
    // Unlocking 47 does not change the set by itself; a refresh event for a matching item has to
    // follow. Item 300 brings 47 in between 48 and 60, item 301 does not.
    Raise(game::LocalMessageType::CC_PROP_REFRESH, 301);
    EXPECT_EQ(Levels(Name::IP), (std::vector<int>{48, 60})) << "no level-experience row for the item";
    Raise(game::LocalMessageType::CC_PROP_REFRESH, 300);
    EXPECT_EQ(Levels(Name::IP), (std::vector<int>{48, 47, 60}));

    // Until midnight at the start of its date a dated level is offered even locked.
    game::SystemClock::SetFixedNowForTests(game::DateTime::FromParts(2019, 7, 26));
    EXPECT_FALSE(LevelSetDataModule::CheckLevelTime(46));
    EXPECT_TRUE(LevelSetDataModule::CheckLevelTime(47));
    EXPECT_TRUE(LevelSetDataModule::CheckLevelTime(49));
    // Moving the clock does not rebuild the set, so InitModel is called. Level 49 enters while
    // locked because its date is still ahead; 46 stays out, being locked with its date reached.
    sets->InitModel();
    EXPECT_EQ(Levels(Name::IP), (std::vector<int>{48, 47, 49, 60}));
}

TEST_F(LevelSetDataTest, ThePrivilegeIsAnUnlockedLevelOfTheTieInSet) {
    locks[48] = Lock::UNLOCK;
    locks[12] = Lock::UNLOCK;
    game::SystemClock::SetFixedNowForTests(game::DateTime::FromParts(2019, 7, 1));
    Register();
    // On this day the dated levels 46, 47 and 49 are offered though locked, and 48 is there by its
    // lock state. Level 60 has neither reason and is left out.
    ASSERT_EQ(Levels(Name::IP), (std::vector<int>{46, 48, 47, 49}));
    EXPECT_TRUE(game::shared::LevelPrivilegeDataModule::HasPrivilege(48));
    EXPECT_FALSE(privilege->HasPrivilege(46)) << "in the set but locked";
    EXPECT_FALSE(privilege->HasPrivilege(12)) << "unlocked outside the set";
    // The set is not rebuilt here, so the refusal comes from the lock state at the time of the
    // call: a temporary video unlock is not enough.
    locks[48] = Lock::VIDEO_TEMPORARY_UNLOCK;
    EXPECT_FALSE(privilege->HasPrivilege(48));
}

TEST_F(LevelSetDataTest, EnteringALevelOfASetRecordsItsSetAndIndex) {
    EXPECT_EQ(LevelSetDataModule::LastComeInName(), "IP");
    EXPECT_EQ(LevelSetDataModule::LastComeInIndex(), 0);
    // Level 12 is the fourth of 53, 31, 78, 12, so the stored text is the set's name and index 3.
    test::EventLog::Bus().DispatchEvent(
        game::EventObject(game::LocalMessageType::CC_REFRESH_COMEONWORLD, game::LevelIDData(12, -1)));
    EXPECT_EQ(Stored(Key::KEY_LEVEL_SET_LAST_COME_IN_INFO), "HalloWeen_3");
    // The fallback lookup would give HalloWeen and 0 for level 5; the index still being 3 shows
    // that the record was not overwritten.
    test::EventLog::Bus().DispatchEvent(
        game::EventObject(game::LocalMessageType::CC_REFRESH_COMEONWORLD, game::LevelIDData(5, -1)));
    EXPECT_EQ(LevelSetDataModule::LastComeInName(), "HalloWeen") << "a level in no set changes nothing";
    EXPECT_EQ(LevelSetDataModule::LastComeInIndex(), 3);
    // Despite its name the method takes a level number: 81 stands at index 5 of Christmas.
    game::shared::LevelSetDataModule::SetLastComeInIndex(81);
    EXPECT_EQ(Stored(Key::KEY_LEVEL_SET_LAST_COME_IN_INFO), "Christmas_5");
}

TEST_F(LevelSetDataTest, ATokenPurchaseOpensTheLevelsItNames) {
    // A level counts as opened when both its lock and its set state say so. Reading locks with []
    // adds entries for absent levels, so the map must be cleared before it is compared as a whole.
    const auto opened = [&](Name set) {
        std::vector<int> levels;
        for (const auto& entry : sets->Set(set))
            if (locks[entry.level] == Lock::UNLOCK && sets->GetState(entry.level, set) == State::Enable)
                levels.push_back(entry.level);
        return levels;
    };
    for (int level : {53, 31}) LevelSetDataModule::SetState(level, State::Time_1min);
    // Product 3 belongs to level 31 alone, product 7 to the whole HalloWeen set. Level 31 also
    // leaves its one-minute wait for Enable.
    Raise(game::LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, 3);
    EXPECT_EQ(opened(Name::HalloWeen), (std::vector<int>{31}));
    Raise(game::LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, 7);
    EXPECT_EQ(opened(Name::HalloWeen).size(), 8u);
    EXPECT_TRUE(opened(Name::Christmas).empty());
    Raise(game::LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, 24);
    EXPECT_EQ(opened(Name::Christmas), (std::vector<int>{82}));

    locks.clear();
    Raise(game::LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, 14);
    EXPECT_TRUE(locks.empty()) << "a tie-in product opens nothing here";
    // Product 20 opens level 75, which is in neither the Christmas nor the HalloWeen set.
    Raise(game::LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, 20);
    EXPECT_EQ(locks, (std::map<int, Lock>{{75, Lock::UNLOCK}}));

    // A level's unlimited offer raises the event with the level number,
    // which names no token product.
    locks.clear();
    game::PropUtil::Set_Diamond(500);
    game::Singleton<game::DiamondManager>::GetSingleton().BuyLevelWithDiamond(12, 100, nullptr, nullptr);
    EXPECT_TRUE(locks.empty()) << "the Christmas level of product 12 stays locked";
    game::Singleton<game::DiamondManager>::GetSingleton().BuyGoodsWithDiamond(12, nullptr, nullptr);
    EXPECT_EQ(locks, (std::map<int, Lock>{{56, Lock::UNLOCK}}));
}

TEST_F(LevelSetDataTest, TheWaitingLevelOpensAfterAMinuteAndTheClockSetBackRestartsIt) {
    LevelSetDataModule::SetState(31, State::Time_1min);
    LevelSetDataModule::SetState(12, State::Pre_Level_Percent10);
    // Both 31 and 12 have a condition, but 31 comes first in the set and is the one waiting; the
    // refresh stores its number and the start time.
    sets->RefreshLevelStateInSet(Name::HalloWeen);
    EXPECT_EQ(Stored(Key::KEY_LATEST_TIME_UNLOCK_LEVEL), "31");
    EXPECT_EQ(Stored(Key::KEY_LEVEL_SET_UNLOCK_TIME), "2024-05-01 12:00:00");
    EXPECT_EQ(sets->GetState(31, Name::HalloWeen), State::Time_1min);

    // The stored start, 12:00:00, now lies ahead of the clock, so the minute begins again at
    // 11:59:30.
    game::SystemClock::SetFixedNowForTests(kNow - game::TimeSpan::FromSeconds(30));
    sets->RefreshLevelStateInSet(Name::HalloWeen);
    EXPECT_EQ(Stored(Key::KEY_LEVEL_SET_UNLOCK_TIME), "2024-05-01 11:59:30") << "restarted from the new time";
    game::SystemClock::SetFixedNowForTests(kNow + game::TimeSpan::FromSeconds(25));
    sets->RefreshLevelStateInSet(Name::HalloWeen);
    EXPECT_EQ(sets->GetState(31, Name::HalloWeen), State::Time_1min) << "55 s into the minute";
    EXPECT_TRUE(Rows().empty());

    // This is 61 s after the restart but 31 s after the first start, so the level opens by the
    // restarted time.
    game::SystemClock::SetFixedNowForTests(kNow + game::TimeSpan::FromSeconds(31));
    // Level 78 stands just before 12 in the set. Once 31 opens, 12 becomes the waiting level and
    // is tested in the same refresh, which gives the order of the two rows.
    Progress(78, 10);
    sets->RefreshLevelStateInSet(Name::HalloWeen);
    EXPECT_EQ(sets->GetState(31, Name::HalloWeen), State::Can_Enable);
    EXPECT_EQ(sets->GetState(12, Name::HalloWeen), State::Can_Enable)
        << "the next waiting level, whose previous level reached 10 percent";
    EXPECT_EQ(Rows(), (std::vector<std::string>{"orvanta_games_unlock level=31&action=13",
                                                "orvanta_games_unlock level=12&action=13"}));
}

TEST_F(LevelSetDataTest, RefreshingOpensUnlockedAndCompleteLevelsAndLeavesOnlyTheWaitingOneToItsCondition) {
    LevelSetDataModule::SetState(56, State::Pre_Level_Percent30);
    LevelSetDataModule::SetState(55, State::Time_1min);
    // The level before 35 is 55, whose 50 percent would satisfy this condition; it still stays
    // closed because 56 is ahead of it in waiting.
    LevelSetDataModule::SetState(35, State::Pre_Level_Percent20);
    locks[34] = Lock::UNLOCK;
    LevelSetDataModule::SetState(34, State::Time_1min);
    // Full progress opens a level without a purchase: 82 becomes Enable and its lock is set to
    // UNLOCK too.
    Progress(82, 100);
    Progress(55, 50);
    sets->RefreshLevelStateInSet(Name::Christmas);
    EXPECT_EQ(sets->GetState(56, Name::Christmas), State::Pre_Level_Percent30)
        << "the first level has none before it";
    EXPECT_EQ(sets->GetState(35, Name::Christmas), State::Pre_Level_Percent20) << "not the waiting level";
    EXPECT_EQ(sets->GetState(34, Name::Christmas), State::Enable);
    EXPECT_EQ(sets->GetState(82, Name::Christmas), State::Enable);
    EXPECT_EQ(locks[82], Lock::UNLOCK);
    EXPECT_EQ(Stored(Key::KEY_LATEST_TIME_UNLOCK_LEVEL), "") << "55 is not the waiting level";
    EXPECT_EQ(sets->CurrentChristmasLevelInCondition(), 56);
    EXPECT_EQ(sets->CurrentLevelInCondition(), -1);
}

TEST_F(LevelSetDataTest, TheRestOfASetCostsThePricesOfItsLockedLevels) {
    // A level costs ten times its product number, here 10 * 64 = 640. With only level 30 left,
    // product 6, it is 60.
    EXPECT_EQ(sets->UnlockAllNeedNum(), 10 * (1 + 3 + 22 + 4 + 21 + 2 + 5 + 6));
    for (int level : {53, 31, 78, 12, 77, 52, 11}) locks[level] = Lock::UNLOCK;
    EXPECT_EQ(sets->UnlockAllNeedNum(), 60);
    EXPECT_EQ(sets->GetUnlockLevelNum(Name::HalloWeen), 7);
    // LatestUnlock gives a level that is still locked, and nothing once the set is fully open.
    EXPECT_EQ(sets->LatestUnlock()->level, 30);
    locks[30] = Lock::UNLOCK;
    EXPECT_EQ(sets->UnlockAllNeedNum(), 0);
    EXPECT_TRUE(sets->UnlockAll(Name::HalloWeen));
    EXPECT_FALSE(sets->UnlockAll(Name::Christmas));
    EXPECT_TRUE(sets->UnlockAll(Name::IP)) << "an empty set";
    EXPECT_FALSE(sets->LatestUnlock());
}

TEST_F(LevelSetDataTest, AnUnreadableStoredStateReadsAsTheStartingState) {
    // The value 9 is no known state, so level 53 falls back to Enable, its state when nothing is
    // stored.
    game::EncodeConfig::SetConfigUnecode("KEY_LEVEL_IN_SET_STATE_53", "9");
    EXPECT_EQ(sets->GetState(53, Name::HalloWeen), State::Enable);
    game::EncodeConfig::SetConfigUnecode(Key::KEY_LEVEL_SET_LAST_COME_IN_INFO, "Christmas_x");
    EXPECT_EQ(LevelSetDataModule::LastComeInIndex(), 0);
}

}  // namespace catalogue_test
