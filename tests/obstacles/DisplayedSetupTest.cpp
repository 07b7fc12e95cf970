// The set-up behind the tile's display: a tile shown from the pools is set
// up from its pooled copy and registered, once the obstacles are installed.

#include "obstacles/Install.h"
#include "obstacles/TileAnimator.h"
#include "state/TileAnimatorShared.h"
#include "tests/support/Hooks.h"
#include "tests/tiles/DisplayFixture.h"

namespace {

class DisplayedSetupTest : public tiles_test::DisplayFixture {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        DisplayFixture::SetUp();
        game::TileAnimator::ResetForTests();
        game::InstallObstacles();
    }
    void TearDown() override {
        game::TileAnimator::ResetForTests();
        DisplayFixture::TearDown();
    }
};

TEST_F(DisplayedSetupTest, ADisplayedObstacleIsSetUpFromItsPooledCopyAndRegistered) {
    auto tile = NewTile();
    Add(*tile, PrefabType::Enemy, PrefabName::Riser);
    tile->animType = Tile::AnimType::EnemyLv26Door;
    tile->Display();
    ASSERT_TRUE(tile->AdditionTransform());
    const auto entry = BufferManager::additionDic.find(tile->AdditionTransform());
    ASSERT_NE(entry, BufferManager::additionDic.end());
    EXPECT_EQ(tile->m_tilePool, entry->second);
    EXPECT_TRUE(tile->AdditionTransform()->rotation() == engine::Quaternion::identity());
    EXPECT_TRUE(tile->IsAnimated);
    ASSERT_EQ(game::TileAnimator::animatedRows.Length(), 1);
    EXPECT_EQ(game::TileAnimator::Row(0)[0].animType, Tile::AnimType::EnemyLv26Door);

    // A riser finds its parts under the copy it was given.
    auto riser = NewTile();
    Add(*riser, PrefabType::Enemy, PrefabName::Riser);
    riser->animType = Tile::AnimType::Riser;
    riser->Display();
    ASSERT_TRUE(riser->AnimTransform);
    EXPECT_TRUE(riser->AnimTransform->IsChildOf(riser->AdditionTransform()));
    EXPECT_TRUE(riser->IsAnimated);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "TILE"), 0);
}

}  // namespace
