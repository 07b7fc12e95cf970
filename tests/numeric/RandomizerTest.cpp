/*
 * Pins how the shared Randomizer turns engine draws into ints, floats, signs, entries and enums,
 * including how many draws each call takes and in which order. Two tests run on the engine's own
 * generator, and the rest use a scripted source that records draws and seeds. Whether seeding has
 * happened is remembered for the whole program, so the tests on the real generator call
 * ResetForTests when they finish. Changing the number or order of draws in a helper breaks seeded
 * sequences, which is why the counts are checked.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "ScriptedRandom.h"
#include "TestEnums.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "numeric/Randomizer.h"
#include "tests/support/LogGate.h"

using game::Randomizer;

using numeric_test::ScriptedRandomTest;
using numeric_test::ScriptedSource;
using RandomizerTest = ScriptedRandomTest;

TEST(RandomizerSeedTest, FirstDrawSeedsWith35AndSeedingIsKept) {
    Randomizer::ResetForTests();
    // Puts the engine in a state other than seed 35, so the match below proves that the first draw
    // did the seeding.
    engine::Random::Seed(1);
    float first = Randomizer::GetRandom();
    engine::Random::Seed(35);
    EXPECT_EQ(first, engine::Random::value());
    // No second seeding: the next draw continues the engine's sequence.
    engine::Random::Seed(35);
    engine::Random::value();
    float second = engine::Random::value();
    // Leaves the engine one draw in, just where the first GetRandom left it. A second seeding
    // would return the first value again instead of the second.
    engine::Random::Seed(35);
    engine::Random::value();
    EXPECT_EQ(Randomizer::GetRandom(), second);
    Randomizer::ResetForTests();
}

TEST(RandomizerSeedTest, RunsSeededWith35RepeatTheirDraws) {
    // Each run seeds itself, then mixes int, signed and coin draws, so any state kept outside the
    // seed would make the two lists differ.
    auto run = [] {
        Randomizer::SeedRandom(35);
        std::vector<float> draws;
        for (int i = 0; i < 5; ++i) draws.push_back(static_cast<float>(Randomizer::GetRandomInt(0, 9)));
        draws.push_back(Randomizer::GetRandomSigned(2.0f, 3.0f));
        draws.push_back(Randomizer::FlipACoin() ? 1.0f : 0.0f);
        return draws;
    };
    EXPECT_EQ(run(), run());
    Randomizer::SeedRandom(35);
    // Ties the result to the generator itself: a different one would still repeat its runs but
    // fail here.
    EXPECT_FLOAT_EQ(Randomizer::GetRandom(), 0.45805493f);
    Randomizer::ResetForTests();
}

TEST_F(RandomizerTest, NoSeedingAfterSeedRandom) {
    Randomizer::ResetForTests();
    Randomizer::SeedRandom(7);
    Randomizer::GetRandom();
    // An explicit seed counts as seeding, so the draw above must not add 35. After the reset, only
    // the first of two draws seeds.
    EXPECT_EQ(source.seeds, std::vector<int>{7});
    Randomizer::ResetForTests();
    Randomizer::GetRandom();
    Randomizer::GetRandom();
    EXPECT_EQ(source.seeds, (std::vector<int>{7, 35}));
}

TEST_F(RandomizerTest, WeightedIntDraw) {
    struct Case {
        int min, max;
        float r;
        int expected;
    };
    // The rows fit min + r * (max - min + 0.4), cut toward zero. In 0..2, r = 0.41 gives 0.984 and
    // so 0, while 0.42 gives 1.008 and so 1. The top value gets only 0.4 of the 2.4, a smaller
    // share than the others. Below zero the cut goes upward, so -3 comes up at r = 0 but no longer
    // at 0.01.
    const Case cases[] = {
        {5, 5, 0.0f, 5},  {5, 5, 1.0f, 5},  {0, 2, 0.41f, 0},  {0, 2, 0.42f, 1},   {0, 2, 0.83f, 1},
        {0, 2, 0.84f, 2}, {0, 2, 1.0f, 2},  {-3, 0, 0.0f, -3}, {-3, 0, 0.01f, -2}, {-3, 0, 0.58f, -1},
        {-3, 0, 0.6f, 0}, {-3, 0, 1.0f, 0}, {4, 1, 0.0f, 4},   {4, 1, 1.0f, 1},
    };
    for (const Case& c : cases) {
        Script({c.r});
        EXPECT_EQ(Randomizer::GetRandomInt(c.min, c.max), c.expected)
            << c.min << ".." << c.max << " r=" << c.r;
    }
    // The float overload has no such extra: 0.999 * 3 is cut to 2, and it takes a draw of 1 to
    // reach 3.
    Script({0.999f, 1.0f, 0.99f, 1.0f});
    EXPECT_EQ(Randomizer::GetRandomInt(0.0f, 3.0f), 2);
    EXPECT_EQ(Randomizer::GetRandomInt(0.0f, 3.0f), 3);
    EXPECT_EQ(Randomizer::GetRandomIndex(5, 2), 4);
    EXPECT_EQ(Randomizer::GetRandomIndex(1), 0);
    // One draw per call, even where only one value is possible, as in 5..5 or an index of length
    // 1.
    EXPECT_EQ(source.draws, static_cast<int>(std::size(cases)) + 4);
}

TEST_F(RandomizerTest, FloatShapesAndTheirDrawCounts) {
    Script({0.25f});
    EXPECT_FLOAT_EQ(Randomizer::GetRandom(2.0f, 6.0f), 3.0f);
    // A draw of 0.25 maps to 2 * 0.25 - 1 = -0.5, which the next form multiplies by its argument.
    Script({0.25f});
    EXPECT_FLOAT_EQ(Randomizer::GetRandomSigned(), -0.5f);
    Script({0.25f});
    EXPECT_FLOAT_EQ(Randomizer::GetRandomSigned(4.0f), -2.0f);
    Script({0.5f, 0.75f});
    EXPECT_FLOAT_EQ(Randomizer::GetRandomSigned(2.0f, 3.0f), -2.5f);  // magnitude first, then the sign
    Script({0.5f, 0.5f});
    EXPECT_FLOAT_EQ(Randomizer::GetRandomSigned(2.0f, 3.0f), 2.5f);
    // The comparisons include equality: 0.5 still wins the coin, and a draw of 0 wins against a
    // chance of 0.
    Script({0.5f, 0.0f, 1.0f});
    EXPECT_TRUE(Randomizer::FlipACoin());
    EXPECT_TRUE(Randomizer::RollAgainst(0.0f));
    EXPECT_TRUE(Randomizer::RollAgainst(1.0f));
    // The axes draw in the order x, y, z, each scaled by its own limit.
    Script({0.25f, 0.5f, 1.0f});
    engine::Vector3 v = Randomizer::GetRandomVector3(2.0f, 4.0f, 6.0f, true);
    EXPECT_FLOAT_EQ(v.x, -1.0f);
    EXPECT_FLOAT_EQ(v.y, 0.0f);
    EXPECT_FLOAT_EQ(v.z, 6.0f);
    EXPECT_EQ(source.draws, 13);
}

TEST_F(RandomizerTest, EntriesDrawOnceOrNotAtAll) {
    std::vector<int> empty;
    EXPECT_EQ(Randomizer::RandomEntry(empty), 0);
    EXPECT_EQ(source.draws, 0);

    std::vector<int> ten{10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    Script({1.0f});
    // The second argument is the highest index allowed, and 50 is held to the last entry. For
    // GetRandomEntry below, it is the lowest index instead.
    EXPECT_EQ(Randomizer::RandomEntry(ten, 3), 13);
    Script({1.0f});
    EXPECT_EQ(Randomizer::RandomEntry(ten, 50), 19);
    Script({0.0f});
    EXPECT_EQ(Randomizer::GetRandomEntry(ten, 2), 12);

    test::OpenLog log;
    int drawsBefore = source.draws;
    EXPECT_EQ(Randomizer::GetRandomEntry(empty), 0);
    // Unlike RandomEntry, this call takes its draw even for an empty list, so the two aren't
    // interchangeable in a seeded sequence.
    EXPECT_EQ(source.draws, drawsBefore + 1);
    Script({1.0f});
    // A negative limit returns a default 0, not an entry of the list, and logs the second of the
    // two errors.
    EXPECT_EQ(Randomizer::RandomEntry(ten, -2), 0);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "MTUT: ERROR:"), 2);
}

TEST_F(RandomizerTest, EnumDrawLogsNonMembers) {
    Script({1.0f});
    EXPECT_EQ(Randomizer::GetRandomEnum<testenums::Segment>(0, 2), testenums::Segment::Level);
    test::OpenLog log;
    // The draw gives 3, which is no member, so the default Start comes back. The message says
    // SegmentType, not the C++ name Segment.
    Script({1.0f});
    EXPECT_EQ(Randomizer::GetRandomEnum<testenums::Segment>(0, 3), testenums::Segment::Start);
    EXPECT_TRUE(
        log.Contains("MTUT: ERROR: Unable to convert random integer 3 to a SegmentType enum - returning "
                     "default SegmentType of "
                     "Start instead"));
}

TEST_F(RandomizerTest, GetRandomOneAlternatesAndSurvivesSeeding) {
    EXPECT_EQ(Randomizer::GetRandomOne(), -1);
    EXPECT_EQ(Randomizer::GetRandomOne(), 1);
    Randomizer::SeedRandom(35);
    EXPECT_EQ(Randomizer::GetRandomOne(), -1);
    // The sign alternates instead of being drawn, so it costs nothing from the sequence.
    EXPECT_EQ(source.draws, 0);
}

TEST_F(RandomizerTest, AppetiteAndTrustShapes) {
    EXPECT_FLOAT_EQ(Randomizer::GetMinimumAppetite(0.5f, 0.1f, 0.3f), 0.2f);
    EXPECT_FLOAT_EQ(Randomizer::GetMinimumAppetite(0.5f, 0.4f, 0.3f), 0.0f);
    EXPECT_FLOAT_EQ(Randomizer::GetMinimumAppetite(0.5f, 0.1f, 0.75f), 0.2f);
    EXPECT_FLOAT_EQ(Randomizer::GetMinimumAppetite(0.5f, 0.1f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Randomizer::GetTrustReward(0.5f, 1.0f), 0.5f);
    // 1.1f and 1.3f are not exact, so these results are compared with a tolerance.
    EXPECT_NEAR(Randomizer::GetTrustReward(1.1f, 1.0f), 0.5f, 1e-5f);
    EXPECT_NEAR(Randomizer::GetTrustReward(1.3f, 1.0f), -0.5f, 1e-5f);
    EXPECT_EQ(source.draws, 0);
    // The first draw sets the size, halfway between the minimum of 0.2 found above and 0.3; the
    // second makes it negative.
    Script({0.5f, 0.75f});
    EXPECT_FLOAT_EQ(Randomizer::GetRandomSignedAppetite(0.5f, 0.1f, 0.3f), -0.25f);
    Script({0.5f});
    EXPECT_FLOAT_EQ(Randomizer::GetRandomWeight(0.5f, 2.0f), 2.0f);
}
