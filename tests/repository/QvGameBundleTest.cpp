/*
 * Tests the bundle cache's eviction and the running index. Both live outside the objects under
 * test, the cache in a static map and the index in the player preferences, so the fixture clears
 * them before and after each test.
 */
#include "repository/QvGameBundle.h"

#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/io/PlayerPrefs.h"

namespace {

class QvGameBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::DeleteAll();
        game::QvGameBundle::bundleMap.clear();
    }
    void TearDown() override {
        game::QvGameBundle::bundleMap.clear();
        engine::PlayerPrefs::DeleteAll();
    }
    // The keys in the map's own order, which the eviction test compares as well as the contents.
    static std::vector<std::string> Cached() {
        std::vector<std::string> names;
        for (const auto& record : game::QvGameBundle::bundleMap)
            names.push_back(record.getKey().value_or(""));
        return names;
    }
    engine::test::TreeBuilder tree;
};

TEST_F(QvGameBundleTest, TheCacheEvictsTheLeastUsedThreeOnceItHoldsMoreThanTen) {
    game::QvGameBundle bundles;
    for (int i = 0; i < 11; ++i) bundles.GetBundle("b" + std::to_string(i), "music");
    EXPECT_EQ(Cached().size(), 11u) << "the eleventh is added without eviction";
    // Uses: b0 and b2 twice, the rest once; a hit counts without a new record.
    bundles.GetBundle("b0", "music");
    bundles.GetBundle("b2", "music");
    EXPECT_EQ(Cached().size(), 11u);
    // This request finds 11 records, more than ten, so three records with a single use go before
    // the new one is added: 11 - 3 + 1 = 9.
    bundles.GetBundle("b11", "music");
    // The least used, earliest first: b1, b3 and b4 go.
    EXPECT_EQ(Cached(), (std::vector<std::string>{"b0", "b2", "b5", "b6", "b7", "b8", "b9", "b10", "b11"}));
    // b0 is still in front with its two uses, one from the loop and one from the later hit.
    EXPECT_EQ(game::QvGameBundle::bundleMap.front().getValueOfInt(), 2);
}

TEST_F(QvGameBundleTest, TheIndexCountsFromOneAndWrapsAfter49999) {
    EXPECT_EQ(game::QvGameBundle::getIndex(), 1);
    EXPECT_EQ(game::QvGameBundle::getIndex(), 2);
    engine::PlayerPrefs::SetInt("assetBundleIndex", 49999);
    // The step after 49999 gives 0, not 1, and the 0 is also what gets stored.
    EXPECT_EQ(game::QvGameBundle::getIndex(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("assetBundleIndex"), 0);
}

}  // namespace
