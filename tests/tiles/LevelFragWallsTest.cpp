// The level-fragment walls: rows by length and difficulty, the wall met by
// the ball, passing it (event, marker, sparks, sound), the index stopping at
// the last wall, hiding and giving the walls back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/LocalModelManager.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Tweens.h"
#include "framework/Debuger.h"
#include "framework/LocalMessageType.h"
#include "framework/QvLog.h"
#include "framework/Singleton.h"
#include "level/LevelDesigner.h"
#include "persistence/UserSettings.h"
#include "state/BallShared.h"
#include "state/GameManagerShared.h"
#include "tests/config/ConfigTableFixture.h"
#include "tests/support/EventLog.h"
#include "tiles/LevelFragManager.h"
#include "track/PoolManager.h"

namespace {

using engine::Vector3;
using game::LevelFragManager;

// Sets up level rows, a track length and a pool of ready-made walls for LevelFragManager. The
// manager's walls and records are static, so they outlive any one manager and have to be cleared
// around every test.
class LevelFragWallsTest : public test::ConfigTableFixture {
protected:
    void SetUp() override {
        ConfigTableFixture::SetUp();
        game::Debuger::EnableLog = true;
        Forget();
        // Level 7 of difficulty 2, level 8 of 5, level 9 of a difficulty
        // the wall table lacks; level 3 has no row.
        PutRows(std::vector{Row(1, 7, 2), Row(2, 8, 5), Row(3, 9, 9), Row(4, 8, 1)});
        // The model manager is a singleton with its own loaded rows, so it has to load again
        // before it sees the ones just put. Level 8 has two rows, of difficulty 5 and then 1, to
        // show which one wins.
        game::Singleton<game::LocalModelManager>::GetSingleton().LoadAll();
        // The world data is shared, so its length is kept here and put back in TearDown().
        savedLength = game::LevelDesigner::CurrentWorldData().Length;
        game::LevelDesigner::CurrentWorldData().Length = 100;
    }
    void TearDown() override {
        game::LevelDesigner::CurrentWorldData().Length = savedLength;
        Forget();
        game::Debuger::EnableLog = false;
        ConfigTableFixture::TearDown();
        // Loads once more after the base fixture has finished, so the singleton does not carry
        // this test's rows into later tests.
        game::Singleton<game::LocalModelManager>::GetSingleton().LoadAll();
    }
    // Used at both ends of a test. It drops the pools as well as the walls, because walls from one
    // test's tree must not be handed out in the next.
    static void Forget() {
        LevelFragManager::wallGo.clear();
        LevelFragManager::pos.clear();
        game::Singleton<game::PoolManager>::GetSingleton().mPools.clear();
        game::shared::Ball::Position = Vector3();
        game::shared::GameManager::GameStarted = false;
        game::shared::GameManager::DisableSounds = false;
        game::UserSettings::SetSoundTo(true);
        game::QvLog::LOG_SOUND = false;
    }
    static game::Levels_LevelAttribute Row(int id, int level, int difficulty) {
        game::Levels_LevelAttribute row;
        row.id = id;
        row.level = level;
        row.LevelDifficulty = difficulty;
        return row;
    }
    // Walls given to the pool beforehand stand in for copies of its
    // template, with the parts the manager reaches by name.
    void GiveWalls(int count) {
        // Call it before CreateLevelFragWall(), with at least as many walls as the level places.
        auto pool =
            game::Singleton<game::PoolManager>::GetSingleton().GetPool(game::EPoolName::LevelFragWall);
        for (int i = 0; i < count; ++i) {
            const std::string wall = "Wall" + std::to_string(i);
            tree.Add<ui::TweenScale>(wall + "/line (1)");
            tree.Add<ui::TweenScale>(wall + "/line (2)");
            // Starts at y 3, so the tests can see that passing a wall moves the marker to y 0 as
            // well as to the ball's column.
            tree.Add(wall + "/tx_chenkpoint_after", {.position = Vector3(0, 3, 0)});
            tree.Add<engine::ParticleSystem>(wall + "/lizi");
            tree.Add<engine::AudioSource>(wall + "/sound")->clip = sound;
            // Goes in as a free wall, ready for the manager to take out.
            pool->In(tree[wall]);
        }
    }
    static std::vector<float> Rows() {
        std::vector<float> rows;
        for (const auto& wall : LevelFragManager::pos) rows.push_back(wall.pos);
        return rows;
    }
    // Expects the wall to exist and to have a child of that name, since the result of Find() is
    // used without a test.
    template <class T>
    static engine::Ref<T> PartOf(size_t wall, const char* name) {
        return LevelFragManager::wallGo[wall]->transform()->Find(name)->gameObject()->GetComponent<T>();
    }

    int savedLength = 0;
    engine::Asset<engine::AudioClip> sound = engine::MakeAsset<engine::AudioClip>("pass", 4410, 1, 44100);
    engine::test::TreeBuilder tree;
    engine::test::LogCapture log;
};

// A wall's row is the length times its fraction, cut to a whole number, plus 0.5. With length 7
// and fraction 0.3 that is 2.1, then 2, then 2.5. Difficulties 1 and 2 give the same two rows.
TEST_F(LevelFragWallsTest, WallsStandAtTheirFractionsOfTheLengthByDifficulty) {
    GiveWalls(3);
    const struct {
        int level, length, difficulty;
        std::vector<float> rows;
    } cases[] = {
        {7, 100, 2, {40.5f, 80.5f}},
        {8, 100, 5, {30.5f, 60.5f, 90.5f}},  // the first row of the level counts
        {3, 100, 1, {40.5f, 80.5f}},         // no row: difficulty 1
        {8, 7, 5, {2.5f, 4.5f, 6.5f}},       // 2.1, 4.2 and 6.3 truncated
        // The product in single precision: 10 x 0.9f is 9 there (a double
        // product would be just below 9).
        {8, 10, 5, {3.5f, 6.5f, 9.5f}},
    };
    for (const auto& c : cases) {
        // The length has to be set before the walls are created, since their rows are computed
        // from it.
        game::LevelDesigner::CurrentWorldData().Length = c.length;
        LevelFragManager manager(c.level);
        EXPECT_EQ(manager.mDifficult, c.difficulty) << c.level;
        EXPECT_EQ(manager.mProgressIndex, 0);
        manager.CreateLevelFragWall();
        // Exact comparison of floats is fine here, because a whole number plus 0.5 is represented
        // exactly at this size.
        EXPECT_EQ(Rows(), c.rows) << "level " << c.level << " of length " << c.length;
        // Stops the test on a wrong count, before the loop indexes past the end.
        ASSERT_EQ(LevelFragManager::wallGo.size(), c.rows.size());
        for (size_t i = 0; i < c.rows.size(); ++i) {
            const auto& wall = LevelFragManager::wallGo[i];
            EXPECT_EQ(wall->transform()->localPosition(), Vector3(2.5f, c.rows[i], 0));
            EXPECT_EQ(wall->transform()->localScale(), Vector3::one());
            EXPECT_TRUE(wall->activeSelf());
            EXPECT_FALSE(LevelFragManager::pos[i].isPass);
        }
    }
    // Each placing gave the walls before it back: three copies were enough.
    EXPECT_EQ(game::Singleton<game::PoolManager>::GetSingleton()
                  .GetPool(game::EPoolName::LevelFragWall)
                  ->mActiveList.size(),
              3u);
}

TEST_F(LevelFragWallsTest, ADifficultyWithoutWallsPlacesNoneAndSaysSo) {
    GiveWalls(2);
    // Places two walls first, so the empty lists below prove that the second manager cleared them
    // rather than that nothing was ever there.
    LevelFragManager earlier(7);
    earlier.CreateLevelFragWall();
    LevelFragManager manager(9);
    EXPECT_EQ(manager.mDifficult, 9);
    EXPECT_TRUE(manager.mProgress.empty());
    manager.CreateLevelFragWall();
    EXPECT_TRUE(LevelFragManager::wallGo.empty());  // the earlier walls are back in the pool
    EXPECT_TRUE(LevelFragManager::pos.empty());
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "level 9 has difficulty 9, which has no walls"), 1);
    EXPECT_FALSE(manager.IsLevelWall(Vector3(2, 40, 0)));
    // With no walls, both calls must do nothing instead of indexing an empty list, and the
    // progress index stays at 0.
    manager.ReachBefore();
    manager.Reach();
    EXPECT_EQ(manager.mProgressIndex, 0);
}

// Just the wall at the progress index is tested. A ball at y 80.2 is in the row of the second
// wall, but the index is still 0, so the answer is false.
TEST_F(LevelFragWallsTest, TheBallMeetsTheNextWallWithinItsRow) {
    GiveWalls(2);
    LevelFragManager manager(7);
    manager.CreateLevelFragWall();
    // y + 0.5 in [40.5, 41.5).
    const struct {
        float y;
        bool atWall;
    } rows[] = {{39.9f, false}, {40.0f, true}, {40.2f, true}, {40.99f, true}, {41.0f, false}, {80.2f, false}};
    for (const auto& row : rows) EXPECT_EQ(manager.IsLevelWall(Vector3(3, row.y, 0)), row.atWall) << row.y;
    // An index below zero must give false rather than read before the start of the list.
    manager.mProgressIndex = -1;
    EXPECT_FALSE(manager.IsLevelWall(Vector3(3, 40.2f, 0)));
}

TEST_F(LevelFragWallsTest, PassingAWallRaisesTheEventAndPlaysItsParts) {
    GiveWalls(2);
    test::EventLog events({game::LocalMessageType::CC_PASS_LEVEL_FRAG_WALL});
    LevelFragManager manager(7);
    manager.CreateLevelFragWall();
    // Switched off on both walls, so the checks show that ReachBefore() turns the tween on for the
    // current wall and leaves the next one alone.
    for (size_t wall : {0u, 1u}) PartOf<ui::TweenScale>(wall, "line (1)")->enabled = false;
    // Does not move the index: the Reach() below still acts on wall 0.
    manager.ReachBefore();
    EXPECT_TRUE(PartOf<ui::TweenScale>(0, "line (1)")->enabled);
    EXPECT_TRUE(PartOf<ui::TweenScale>(0, "line (2)")->enabled);
    EXPECT_FALSE(PartOf<ui::TweenScale>(1, "line (1)")->enabled);
    EXPECT_TRUE(log.Contains("ReachBefore"));

    // Before the run has started the wall is passed silently.
    game::shared::Ball::Position = Vector3(3.7f, 40.2f, -0.5f);
    manager.Reach();
    EXPECT_EQ(events.events,
              (std::vector{test::EventLog::Entry(game::LocalMessageType::CC_PASS_LEVEL_FRAG_WALL)}));
    EXPECT_TRUE(LevelFragManager::pos[0].isPass);
    EXPECT_EQ(LevelFragManager::wallGo[0]->transform()->Find("tx_chenkpoint_after")->localPosition(),
              Vector3(1, 0, 0));  // trunc(3.7) - 2
    EXPECT_TRUE(PartOf<engine::ParticleSystem>(0, "lizi")->isPlaying());
    // The sparks play although the run has not started; the sound is the part that waits for
    // GameStarted.
    EXPECT_FALSE(PartOf<engine::AudioSource>(0, "sound")->isPlaying());
    EXPECT_EQ(manager.mProgressIndex, 1);

    // The second (last) wall sounds in a started run, and the index stays on it.
    game::shared::GameManager::GameStarted = true;
    game::QvLog::LOG_SOUND = true;
    // The marker goes to trunc(0.5) - 2 = -2. The ball's y plus 0.5 is 80.7, which lies in the
    // second wall's row from 80.5 to 81.5.
    game::shared::Ball::Position = Vector3(0.5f, 80.2f, -0.5f);
    EXPECT_TRUE(manager.IsLevelWall(game::shared::Ball::Position));
    manager.Reach();
    EXPECT_EQ(events.events.size(), 2u);
    EXPECT_EQ(LevelFragManager::wallGo[1]->transform()->Find("tx_chenkpoint_after")->localPosition(),
              Vector3(-2, 0, 0));
    EXPECT_TRUE(PartOf<engine::AudioSource>(1, "sound")->isPlaying());
    // With LOG_SOUND on, playing the sound also writes one line at error severity.
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "播放声音"), 1);
    EXPECT_EQ(manager.mProgressIndex, 1);
    // The index and the ball are unchanged since the true answer above. What differs is that the
    // wall is now marked as passed, which keeps a last wall from being met twice.
    EXPECT_FALSE(manager.IsLevelWall(game::shared::Ball::Position));
    manager.Reach();  // passed again: the event again, but the index stays
    EXPECT_EQ(manager.mProgressIndex, 1);
}

TEST_F(LevelFragWallsTest, NoSoundWhileSoundsAreOffOrDisabled) {
    GiveWalls(2);
    game::shared::GameManager::GameStarted = true;
    // Each round has exactly one reason for silence: first the user's setting is off, then the
    // setting is on but DisableSounds is set.
    for (const bool settingOn : {false, true}) {
        game::UserSettings::SetSoundTo(settingOn);
        game::shared::GameManager::DisableSounds = settingOn;
        LevelFragManager manager(7);
        // Gives the walls of the previous round back before placing new ones, so two copies last
        // through every round.
        manager.CreateLevelFragWall();
        manager.Reach();
        EXPECT_FALSE(PartOf<engine::AudioSource>(0, "sound")->isPlaying()) << settingOn;
    }
    // The counter-check: with both switches allowing sound, the same steps do play it, so the
    // silence above was not caused by the setup.
    game::shared::GameManager::DisableSounds = false;
    LevelFragManager manager(7);
    manager.CreateLevelFragWall();
    manager.Reach();
    EXPECT_TRUE(PartOf<engine::AudioSource>(0, "sound")->isPlaying());
}

TEST_F(LevelFragWallsTest, PassedWallsHideOnAResumeAndAllGoBackToThePool) {
    GiveWalls(3);
    LevelFragManager manager(8);
    manager.CreateLevelFragWall();
    manager.Reach();
    // Own references to the walls, because Destroy() empties wallGo and the tests still need to
    // look at them.
    const auto first = LevelFragManager::wallGo[0];
    const auto second = LevelFragManager::wallGo[1];
    // Hides the wall that was passed and leaves the others standing, as when a run is resumed part
    // of the way along.
    manager.HidePassWall();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(LevelFragManager::pos.size(), 3u);  // records and objects stay

    // A missing wall object is skipped, but the index still moves on.
    LevelFragManager::wallGo[1] = {};
    manager.Reach();
    EXPECT_EQ(manager.mProgressIndex, 2);
    // The record keeps its false value because there was no wall object to pass, even though the
    // index moved from 1 to 2.
    EXPECT_FALSE(LevelFragManager::pos[1].isPass);
    // Put back so that Destroy() can return all three walls; the inactive count of 3 below depends
    // on it.
    LevelFragManager::wallGo[1] = second;

    manager.Destroy();
    EXPECT_TRUE(LevelFragManager::wallGo.empty());
    EXPECT_TRUE(LevelFragManager::pos.empty());
    const auto pool =
        game::Singleton<game::PoolManager>::GetSingleton().GetPool(game::EPoolName::LevelFragWall);
    EXPECT_TRUE(pool->mActiveList.empty());
    EXPECT_EQ(pool->mInactiveList.size(), 3u);
    EXPECT_FALSE(second->activeSelf());
    // Nothing is left to pass.
    manager.Reach();
    manager.HidePassWall();
}

}  // namespace
