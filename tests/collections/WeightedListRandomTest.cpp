#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CollectionTestSupport.h"
#include "collections/WeightedListRandom.h"
#include "engine/core/Random.h"
#include "numeric/Randomizer.h"

using namespace game::ArrayUtils;
using collections_test::GateOpen;
using game::Randomizer;

namespace {

// How many values of the shared source were drawn since seeding with `seed`:
// a private generator with the same seed is stepped until it meets the
// shared source's next value (which this draws).
int DrawsSinceSeed(int seed) {
    engine::Rng mirror(seed);
    float next = engine::Random::value();
    for (int draws = 0; draws < 1000; ++draws)
        if (mirror.value() == next) return draws;
    return -1;
}

// Hands out the given values in turn and counts them.
class ScriptedSource : public Randomizer::Source {
public:
    explicit ScriptedSource(std::vector<float> values_) : values(std::move(values_)) {
        Randomizer::SetSource(this);
        Randomizer::SeedRandom(35);
    }
    ~ScriptedSource() override { Randomizer::SetSource(nullptr); }
    void Seed(int) override {}
    float Value() override { return drawn < values.size() ? values[drawn++] : 0.0f; }

    std::vector<float> values;
    size_t drawn = 0;
};

WeightedListRandom<std::string> ListOf(const std::vector<std::string>& values, int32_t previousSize) {
    WeightedListRandom<std::string> list(static_cast<int32_t>(values.size()), previousSize);
    for (const auto& value : values) list.Add(value, 1);
    return list;
}

}  // namespace

// With seed 35 the shared source gives 0.458, 0.450, 0.308, 0.677, 0.231,
// 0.246, 0.277, 0.028, 0.817, 0.696, ... For three values of weight 1 a draw
// r picks visible index (2.4 * r) truncated.
TEST(WeightedListRandomTest, SequenceAndDrawCountsAreFixedBySeed) {
    auto list = ListOf({"x", "y", "z"}, 1);
    Randomizer::SeedRandom(35);
    std::string picks;
    for (int call = 0; call < 6; ++call) picks += list.GetRandomNext();
    // y (1 draw); y again, then x (2); y (1); x (1); x three times, then
    // the probe from 0 reaches y (3); y twice, then x (3).
    EXPECT_EQ(picks, "yxyxyx");
    EXPECT_EQ(DrawsSinceSeed(35), 11);

    Randomizer::SeedRandom(35);
    list.ClearPrevious();
    std::string again;
    for (int call = 0; call < 6; ++call) again += list.GetRandomNext();
    EXPECT_EQ(again, picks) << "reseeding and forgetting restarts the same sequence";
}

TEST(WeightedListRandomTest, RandomThenProbeThenAccept) {
    auto list = ListOf({"x", "y", "z"}, 1);
    ScriptedSource source({0.5f, 0.45f, 0.95f, 0.9f, 0.99f, 0.85f});
    std::vector<std::string> picks;
    std::vector<size_t> drawsPerCall;
    for (int call = 0; call < 3; ++call) {
        size_t before = source.drawn;
        picks.push_back(list.GetRandomNext());
        drawsPerCall.push_back(source.drawn - before);
    }
    // 1.2 gives y; 1.08 meets y, 2.28 gives z; 2.16, 2.376 and 2.04 all meet
    // z, and the probe from 2 wraps to 0: x.
    EXPECT_EQ(picks, (std::vector<std::string>{"y", "z", "x"}));
    EXPECT_EQ(drawsPerCall, (std::vector<size_t>{1, 2, 3}));
}

TEST(WeightedListRandomTest, PlainDrawsLeaveTheMemoryAlone) {
    auto list = ListOf({"x", "y", "z"}, 1);
    Randomizer::SeedRandom(35);
    EXPECT_EQ(list.GetRandomNext(), "y");
    int32_t index = -2;
    EXPECT_EQ(list.GetRandom(index), "y");
    EXPECT_EQ(index, 1);
    EXPECT_EQ(list.GetRandomIndex(), 0);
    // The memory still holds y: 0.677 draws y again, 0.231 draws x.
    EXPECT_EQ(list.GetRandomNext(), "x");
    EXPECT_EQ(DrawsSinceSeed(35), 5);
}

TEST_F(GateOpen, WeightedListRandomWithNothingFreshFallsBack) {
    auto list = ListOf({"x"}, 1);
    Randomizer::SeedRandom(35);
    EXPECT_EQ(list.GetRandomNext(), "x");
    EXPECT_EQ(Warnings(), 0);
    EXPECT_EQ(list.GetRandomNext(), "x");
    EXPECT_EQ(DrawsSinceSeed(35), 3) << "one draw, then one per remembered call plus the fallback's";
    EXPECT_EQ(LastText(),
              "ARUT.WTRN: ERROR: Unable to GetRandomNext() entry for WeightedListRandom, as there are "
              "apparently NO "
              "available entries that have not recently been returned\n  Total entries: 1\n  Total previous "
              "tracked indexes: 1\n  Entries: x\n  Previously tracked indexes: 0");
    EXPECT_EQ(log.entries().back().severity, engine::LogSeverity::Warning);
}

TEST_F(GateOpen, WeightedListRandomEmptyDrawsNothing) {
    WeightedListRandom<int32_t> list;
    Randomizer::SeedRandom(35);
    EXPECT_EQ(list.GetRandomNext(), 0);
    EXPECT_EQ(list.GetRandomIndex(), -1);
    int32_t index = 5;
    EXPECT_EQ(list.GetRandom(index), 0);
    EXPECT_EQ(index, -1);
    list.ClearPrevious();
    EXPECT_EQ(DrawsSinceSeed(35), 0);
    EXPECT_EQ(
        Errors("ARUT.WTRN: ERROR: Attempt to GetRandomNext() from WeightedListRandom BEFORE any entries were "
               "added.  Returning default int value of '0' instead"),
        1);
    EXPECT_EQ(Errors("Returning index of -1 instead"), 1);
    EXPECT_EQ(Errors("Attempt to GetRandom() from"), 1);
}

TEST(WeightedListRandomTest, MemoryHoldsStorageIndexesAndOutlivesClears) {
    // Memory of 2 over two values: after both came up, each call falls back.
    auto pair = ListOf({"a", "b"}, 2);
    Randomizer::SeedRandom(35);
    std::string picks;
    for (int call = 0; call < 4; ++call) picks += pair.GetRandomNext();
    // a (0.458); a twice, then the probe gives b (0.450, 0.308); then every
    // value is remembered: two draws and the fallback's (0.246 gives a,
    // 0.817 gives b).
    EXPECT_EQ(picks, "abab");
    EXPECT_EQ(DrawsSinceSeed(35), 9);

    // Equal values stored apart are different entries to the memory.
    WeightedListRandom<std::string> twins(2, 1);
    twins.Add("t", 1);
    twins.Add("t", 1);
    Randomizer::SeedRandom(35);
    EXPECT_EQ(twins.GetRandomNext(), "t");
    EXPECT_EQ(twins.GetRandomNext(), "t");
    EXPECT_EQ(DrawsSinceSeed(35), 3)
        << "the second call's first draw meets the remembered twin, the second not";
}

// Draws run over the total weight: a value of weight 2 owns two visible
// indexes of three, so r picks visible index (2.4 * r) truncated.
TEST(WeightedListRandomTest, DrawsRunOverTheTotalWeight) {
    WeightedListRandom<std::string> list(2, 1);
    list.Add("x", 2);
    list.Add("y", 1);
    {
        ScriptedSource source({0.9f, 0.4f});
        EXPECT_EQ(list.GetRandom(), "y") << "2.16 is the last visible index";
        int32_t index = -2;
        EXPECT_EQ(list.GetRandom(index), "x");
        EXPECT_EQ(index, 0);
    }
    {
        // After x the memory holds x: three draws meet it, then the probe
        // from visible index 0 passes x's second index and reaches y.
        ScriptedSource source({0.1f, 0.1f, 0.3f, 0.2f});
        EXPECT_EQ(list.GetRandomNext(), "x");
        EXPECT_EQ(list.GetRandomNext(), "y");
        EXPECT_EQ(source.drawn, 4u);
    }

    // Repetitions raise the weight; the value added last still comes up.
    WeightedListRandom<std::string> repeated(std::vector<std::string>{"A", "B", "A", "C"});
    ScriptedSource source({0.99f});
    EXPECT_EQ(repeated.GetRandom(), "C");
}

TEST(WeightedListRandomTest, WeightsSetTheShares) {
    WeightedListRandom<std::string> list(2, 1);
    list.Add("x", 2);
    list.Add("y", 1);
    Randomizer::SeedRandom(35);
    int ys = 0;
    const int draws = 6000;
    for (int i = 0; i < draws; ++i) ys += list.GetRandom() == "y";
    // The last unit of weight has 0.4 of a share: y comes up 0.4 / 2.4.
    EXPECT_NEAR(static_cast<double>(ys) / draws, 1.0 / 6.0, 0.02);
}
