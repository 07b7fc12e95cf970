// The collectibles of the collection gift activity: the draw by tier, the
// pick-up reach, the stored flags and the reset on a new activity number.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ball/Ball.h"
#include "engine/assets/TreeBuilder.h"
#include "outcome/CollectDataManager.h"
#include "outcome/CollectViewManager.h"
#include "outcome/Install.h"
#include "persistence/EncodeConfig.h"
#include "run/GameManager.h"
#include "state/CollectViewManagerShared.h"
#include "state/PresentGiftDataModuleShared.h"
#include "tests/outcome/OutcomeFixture.h"
#include "tests/support/Hooks.h"

using game::CollectDataManager;
using game::CollectViewManager;
using game::LocalMessageType;

namespace {

// Fixture that puts the collection gift activity in a known state for each test. World 7 has ten
// spots, enough for every tier's candidate set, while world 8 has four, so that part of those sets
// has no spot behind it there.
class CollectiblesTest : public test::OutcomeFixture {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        OutcomeFixture::SetUp();
        // The two managers are singletons and outlive a test, so they are cleared here as well as
        // in TearDown. Otherwise a draw, an activity number or placed copies left by an earlier
        // test would leak in.
        Forget();
        game::InstallOutcome();
        // Set after InstallOutcome so that this answer is the one in force, whatever the
        // installation registers. With the activity off, creating, picking up and saving all do
        // nothing.
        game::shared::PresentGiftDataModule::answers.IsInActivitySource = [] { return true; };
    }
    void TearDown() override {
        Forget();
        game::shared::GameManager::theBall = {};
        OutcomeFixture::TearDown();
    }
    static void Forget() {
        CollectDataManager::ResetForTests();
        CollectViewManager::ResetForTests();
    }
    static CollectDataManager& Data() { return CollectDataManager::GetInstance(); }
    static CollectViewManager& View() { return CollectViewManager::GetInstance(); }

    // World 7 with ten spots at authoring (i, 100 + i), world 8 with four,
    // of activity number `number`.
    static void UseAsset(const std::string& number = "5") {
        // Builds the asset as JSON text so that it passes through the real parser. Spots count
        // from 1, matching the numbers that GetRandomThreeNumber returns, while the parsed list is
        // indexed from 0.
        std::string worlds;
        auto world = [](int level, int nodes) {
            std::string text = R"({"m_levelNumber": )" + std::to_string(level) + R"(, "m_nodes": [)";
            for (int i = 1; i <= nodes; ++i) {
                if (i > 1) text += ",";
                text += R"({"m_CollectPosition": {"x": )" + std::to_string(i) + R"(, "y": )" +
                        std::to_string(100 + i) + "}}";
            }
            return text + "]}";
        };
        auto asset = game::Collect::CollectDataTable::FromJson(
            R"({"m_Number": ")" + number + R"(", "m_datas": [)" + world(7, 10) + "," + world(8, 4) + "]}");
        // A fatal assertion leaves only this helper, not the calling test, so after a failed parse
        // the test carries on with the table it had before.
        ASSERT_TRUE(asset);
        Data().m_scriptable = asset;
        // Building the table has side effects the tests rely on: it resets the stored values when
        // the activity number differs, and it reads the stored flags into the spots. Values meant
        // to survive must therefore be stored after the first UseAsset call.
        CollectDataManager::m_CollectDatas = Data().GetAllCollectData(&*asset);
    }
    static void Store(int level, const std::string& text) {
        game::EncodeConfig::setConfig(CollectDataManager::LevelKey(level), text);
    }
    // The fallback text "missing" tells a key that was never written apart from one that holds
    // "0".
    static std::string Stored(int level) {
        return game::EncodeConfig::getConfig(CollectDataManager::LevelKey(level), "missing");
    }

    engine::test::TreeBuilder tree;
};

// Worlds 1 and 94 are not in the asset, yet both go back to "0". The reset thus covers worlds
// beyond those that have spots.
TEST_F(CollectiblesTest, SpotsTurnIntoTrackPositionsAndANewActivityResetsEveryWorld) {
    Store(1, "1,1,1");
    Store(94, "200");
    UseAsset("5");
    EXPECT_EQ(Stored(1), "0");
    EXPECT_EQ(Stored(94), "0");
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(game::EncodeConfig::Key::KEY_COLLECT_DATA_NUMBER, ""),
              "5");
    EXPECT_EQ(Data().GetActivityNumber(), "5");
    const auto& world7 = CollectDataManager::m_CollectDatas[7];
    ASSERT_EQ(world7.size(), 10u);
    // Spot 1 is authored at (1, 101). Its x drops by 0.5 to 0.5, its y rises by 996.5 to 1097.5
    // for world 7, and z is -0.5.
    EXPECT_EQ(world7[0]->m_position, engine::Vector3(0.5f, 1097.5f, -0.5f));

    // The same number keeps what is stored.
    Store(8, "1,0,0,1");
    // World 8 has four spots and four stored flags, so "1,0,0,1" marks the first spot as picked up
    // and leaves the second free.
    UseAsset("5");
    EXPECT_EQ(Stored(8), "1,0,0,1");
    EXPECT_TRUE(CollectDataManager::m_CollectDatas[8][0]->mIsEat);  // as many flags as spots
    EXPECT_FALSE(CollectDataManager::m_CollectDatas[8][1]->mIsEat);

    // The top level must be an object; an array gives an empty result instead of a table.
    EXPECT_FALSE(game::Collect::CollectDataTable::FromJson("[1, 2]"));
}

// Each case lists the allowed numbers for the first, second and third pick. The values 150 and 151
// sit on either side of the boundary to the last tier.
TEST_F(CollectiblesTest, TheTierOfTheStoredValueChoosesTheCandidates) {
    UseAsset();
    const std::set<int> normal{3, 4, 5, 9, 10}, easy{1, 2}, hard{6, 7, 8}, max{6, 7, 8, 9, 10};
    struct Case {
        std::string stored;
        std::vector<std::set<int>> sets;
    };
    // A saved list does not read as a number: tier 0.
    for (const Case& c :
         {Case{"0", {{1}, {2}, normal}}, Case{"1,0,1", {{1}, {2}, normal}}, Case{"50", {easy, normal, hard}},
          Case{"150", {normal, normal, hard}}, Case{"151", {max, max, max}}}) {
        Store(7, c.stored);
        for (unsigned seed = 1; seed <= 20; ++seed) {
            // The draw is random, so twenty fixed seeds exercise it repeatably. The checks name
            // only the allowed sets, never one exact outcome.
            CollectDataManager::SeedForTests = seed;
            const auto numbers = Data().GetRandomThreeNumber(7);
            // Fatal on purpose, because the loop below indexes three entries.
            ASSERT_EQ(numbers.size(), 3u) << c.stored;
            // Distinctness needs its own check because candidate sets can repeat within a tier. At
            // 150 the first two picks share one set, and at 151 all three do.
            EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 3u) << c.stored;
            for (size_t i = 0; i < 3; ++i)
                EXPECT_TRUE(c.sets[i].contains(numbers[i])) << c.stored << " " << i;
        }
    }
}

// A stored 50 asks for one easy, one normal and one hard spot, but the hard numbers 6 to 8 do not
// exist in a world of four. The draw must still give three different numbers from 1 to 4.
TEST_F(CollectiblesTest, AWorldWithFewerSpotsDrawsOnlyAmongThoseItHas) {
    UseAsset();
    Store(8, "50");
    for (unsigned seed = 1; seed <= 20; ++seed) {
        CollectDataManager::SeedForTests = seed;
        const auto numbers = Data().GetRandomThreeNumber(8);
        ASSERT_EQ(numbers.size(), 3u);
        EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 3u);
        for (const int number : numbers) EXPECT_TRUE(number >= 1 && number <= 4) << number;
        EXPECT_EQ(Data().GetCollectDatasByLevelNumber(8).size(), 3u);
    }
    // A world without an entry in the asset gives an empty list.
    EXPECT_TRUE(Data().GetCollectDatasByLevelNumber(9).empty());
}

TEST_F(CollectiblesTest, ARunPicksUpWithinReachAndTheResultStoresTheFlags) {
    UseAsset();
    // Tier 0 fixes the first two picks as spots 1 and 2, so index 0 below is spot 1 whatever the
    // seed.
    Store(7, "0");
    auto ball = tree.Add<game::Ball>("Ball");
    game::shared::GameManager::theBall = ball;
    game::shared::CollectViewManager::CreateCollectObject(7);
    ASSERT_EQ(View().mLevelCollectData.size(), 3u);
    ASSERT_EQ(View().mAllCollectObjects.size(), 3u);
    EXPECT_TRUE(engine::GameObject::Find("ParentCollectObject"));

    // Spot 1 is at (0.5, 1097.5, -0.5).
    const engine::Vector3 first = View().mLevelCollectData[0]->m_position;
    // An offset of 0.81 along x is out of reach and gives -1, while 0.75 along y is within reach.
    // A hit returns the index of the copy, not the spot number.
    EXPECT_EQ(game::shared::CollectViewManager::IsEatCollect(first + engine::Vector3(0.81f, 0, 0)), -1);
    EXPECT_EQ(game::shared::CollectViewManager::IsEatCollect(first + engine::Vector3(0, 0.75f, 0)), 0);
    game::shared::CollectViewManager::EatCollect(0);
    game::shared::CollectViewManager::EatCollect(2);
    game::shared::CollectViewManager::EatCollect(2);  // already picked up
    game::shared::CollectViewManager::EatCollect(5);  // no such copy
    EXPECT_FALSE(View().mAllCollectObjects[0]->activeSelf());

    // The log must exist before the save in order to catch its event. The event carries the number
    // picked up, here 2 for the copies 0 and 2.
    EventLog log({LocalMessageType::CC_COLLECT_DATA});
    View().SaveCollectData(7);
    EXPECT_EQ(Stored(7), "1,0,1");
    EXPECT_EQ(log.events,
              (std::vector<std::pair<int, int>>{EventLog::Entry(LocalMessageType::CC_COLLECT_DATA, 2)}));
    EXPECT_EQ(Data().CollectPropNumber(7), 0);

    // The next run keeps the picked-up flag on the shared objects: a picked-up
    // one waits out of view.
    CollectDataManager::SeedForTests = 3;
    // The stored "1,0,1" counts as tier 0, so index 0 is spot 1 again, the one picked up before.
    // It still gets a copy, which keeps the indexes in line with the three drawn spots.
    View().CreateCollectObject(7);
    EXPECT_EQ(View().mAllCollectObjects.size(), 3u);
    EXPECT_EQ(View().mAllCollectObjects[0]->transform()->position(), CollectViewManager::kOutOfView);
    View().UnloadResource();
    EXPECT_TRUE(View().mAllCollectObjects.empty());
    EXPECT_EQ(View().IsEatCollect(first), -1);
}

TEST_F(CollectiblesTest, WithoutTheActivityNothingIsPlacedPickedOrStored) {
    UseAsset();
    Store(7, "0");
    // Takes back the answer given in SetUp, so the default one applies, under which the activity
    // is off.
    test::RestoreDefault(game::shared::PresentGiftDataModule::answers,
                         &game::shared::PresentGiftDataModule::Answers::IsInActivitySource);
    game::shared::CollectViewManager::CreateCollectObject(7);
    EXPECT_TRUE(View().mAllCollectObjects.empty());
    // The position comes straight from the table because no copies were placed. Even standing
    // exactly on a spot gives -1.
    EXPECT_EQ(
        game::shared::CollectViewManager::IsEatCollect(CollectDataManager::m_CollectDatas[7][0]->m_position),
        -1);
    EventLog log({LocalMessageType::CC_COLLECT_DATA});
    View().SaveCollectData(7);
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(Stored(7), "0");
}

}  // namespace
