/*
 * Checks the run's counters and the two values that outlast it, the highscore and the currency.
 * Gems add up to lives, and fractions of score add up to whole points, each of which also earns
 * currency. The counters are statics backed by stored preferences, so Initialize has to run before
 * stored values show, and every test starts and ends with both cleared.
 */
#include "run/ScoreManager.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/QvLog.h"
#include "persistence/PersistantSecured.h"

using game::ScoreManager;

namespace {
class ScoreManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::DeleteAll();
        ScoreManager::ResetForTests();
    }
    void TearDown() override {
        engine::PlayerPrefs::DeleteAll();
        ScoreManager::ResetForTests();
        game::QvLog::LOG_SCORE = false;
    }
    // A stored value as an earlier run would have left it, integrity text included.
    static void Store(const char* key, int value) {
        // Written through the secured type, because a bare preference would lack the text that
        // goes with the value.
        game::PersistantSecured::Int stored(key, 0);
        stored.Set(value);
    }
};
}  // namespace

TEST_F(ScoreManagerTest, VitaBuysALifeAtEveryFiveGems) {
    ScoreManager::Initialize();
    for (int gem = 0; gem < 5; ++gem) ScoreManager::AddVita(1);
    EXPECT_FLOAT_EQ(ScoreManager::Vita, 5);
    EXPECT_FLOAT_EQ(ScoreManager::Lives, 1);
    EXPECT_EQ(ScoreManager::LivesAsInt, 1);
    // Five gems count as one life, yet it cannot be used until there are more than five; the sixth
    // gem makes HasLife true.
    EXPECT_FALSE(ScoreManager::HasLife());
    ScoreManager::AddVita(1);
    EXPECT_TRUE(ScoreManager::HasLife());

    ScoreManager::SetVita(7);
    // A life costs five gems: 7 leaves 2, which is 2 / 5 = 0.4 of a life and 0 as a whole number.
    ScoreManager::TakeLife();
    EXPECT_FLOAT_EQ(ScoreManager::Vita, 2);
    EXPECT_FLOAT_EQ(ScoreManager::Lives, 0.4f);
    EXPECT_EQ(ScoreManager::LivesAsInt, 0);
    EXPECT_EQ(ScoreManager::VitaAsInt, 2);
    EXPECT_FLOAT_EQ(ScoreManager::LivesUsed, 1);
    EXPECT_EQ(ScoreManager::LivesUsedAsInt, 1);
}

TEST_F(ScoreManagerTest, SetVitaWritesItsLineOnlyUnderTheScoreSwitch) {
    engine::test::LogCapture log;
    ScoreManager::SetVita(3);
    EXPECT_FALSE(log.Contains("SetVita"));
    game::QvLog::LOG_SCORE = true;
    ScoreManager::SetVita(3.5f);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "设置分数SetVita 3.5"), 1);
}

TEST_F(ScoreManagerTest, FractionsBecomePointsAndPointsBecomeCurrency) {
    ScoreManager::Initialize();
    // 0.4 + 0.4 = 0.8 gives no point yet; the third call reaches 1.2 and gives one.
    ScoreManager::AddScore(0.4f);
    ScoreManager::AddScore(0.4f);
    EXPECT_EQ(ScoreManager::Score, 0);
    ScoreManager::AddScore(0.4f);
    EXPECT_EQ(ScoreManager::Score, 1);
    // 0.2 stays pending: two more fifths make the next point.
    ScoreManager::AddScore(0.4f);
    ScoreManager::AddScore(0.4f);
    EXPECT_EQ(ScoreManager::Score, 2);
    ScoreManager::AddScore(3);
    EXPECT_EQ(ScoreManager::Score, 5);
    EXPECT_EQ(ScoreManager::ScoreAsString, "5");
    EXPECT_EQ(ScoreManager::Currency, 5);
    // Initialize drops the pending fraction.
    ScoreManager::AddScore(0.9f);
    ScoreManager::Initialize();
    // Had the 0.9 survived, 0.9 + 0.5 = 1.4 would give a point here.
    ScoreManager::AddScore(0.5f);
    EXPECT_EQ(ScoreManager::Score, 0);
}

TEST_F(ScoreManagerTest, HighscoreAndCurrencyLastAcrossRestarts) {
    // The first key holds the highscore and the second the currency, whatever their names suggest.
    Store("MUS_VOL", 10);
    Store("SFX_VOL", 20);
    ScoreManager::Initialize();
    EXPECT_EQ(ScoreManager::Highscore, 10);
    EXPECT_EQ(ScoreManager::Currency, 20);

    ScoreManager::SetScore(12);
    EXPECT_EQ(ScoreManager::Highscore, 12);
    EXPECT_TRUE(ScoreManager::HighscoreThisGame);
    // Cleared by hand so that the next call can show that equalling the highscore does not set it
    // again; only beating it does.
    ScoreManager::HighscoreThisGame = false;
    ScoreManager::SetScore(12);
    EXPECT_FALSE(ScoreManager::HighscoreThisGame);
    // The fraction is cut off, not rounded, and a lower score leaves the highscore alone.
    ScoreManager::SetScore(7.9f);
    EXPECT_EQ(ScoreManager::Score, 7);
    EXPECT_EQ(ScoreManager::Highscore, 12);

    // Taking more than there is stops at 0 instead of going negative. The calls below then add 1,
    // the default, and 4.
    ScoreManager::TakeCurrency(50);
    EXPECT_EQ(ScoreManager::Currency, 0);
    ScoreManager::AddCurrency();
    ScoreManager::AddCurrency(4);

    // A restart: the run values are 0, the lasting ones come back.
    ScoreManager::ResetForTests();
    // Set before Initialize so that the zero below is its doing.
    ScoreManager::SetVita(9);
    ScoreManager::Initialize();
    EXPECT_EQ(ScoreManager::Score, 0);
    EXPECT_FLOAT_EQ(ScoreManager::Vita, 0);
    EXPECT_EQ(ScoreManager::VitaAsInt, 0);
    EXPECT_EQ(ScoreManager::Highscore, 12);
    EXPECT_EQ(ScoreManager::Currency, 5);
}

TEST_F(ScoreManagerTest, CurrencyArithmeticStartsFromTheStoredValue) {
    Store("SFX_VOL", 30);
    ScoreManager::Initialize();
    // The copy is only a field; writing it changes nothing stored.
    ScoreManager::Currency = 1000;
    // The sum is 30 + 5, from the stored value, not 1000 + 5 from the field.
    ScoreManager::AddCurrency(5);
    EXPECT_EQ(ScoreManager::Currency, 35);
    EXPECT_EQ(ScoreManager::CurrencyAsString, "35");
    // Sums are held at the int range rather than wrapping.
    ScoreManager::AddCurrency(INT_MAX);
    EXPECT_EQ(ScoreManager::Currency, INT_MAX);
    // Taking a negative amount adds. INT_MIN has no positive int counterpart, so this also covers
    // the overflow of negating it.
    ScoreManager::TakeCurrency(INT_MIN);
    EXPECT_EQ(ScoreManager::Currency, INT_MAX);
}
