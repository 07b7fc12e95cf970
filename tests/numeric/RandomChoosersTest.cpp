/*
 * Drives the choosers that avoid recent picks with scripted draws, so each result can be worked
 * out by hand. Script queues the values the next draws return, and source.draws counts how many
 * were taken. A chooser that draws a remembered value moves upward to a free one and wraps at the
 * top; once its attempts run out, it clears its memory and draws again.
 */
#include <gtest/gtest.h>

#include "ScriptedRandom.h"
#include "numeric/RandomChoosers.h"
#include "tests/support/LogGate.h"

using game::Randomizer;
using ChooserTest = numeric_test::ScriptedRandomTest;

TEST_F(ChooserTest, SingleValueChoosersDrawNothing) {
    Randomizer::RandomNext zero(0), four(4, 4);
    Randomizer::RandomIndex one(1);
    EXPECT_EQ(zero.GetNext(), 0);
    EXPECT_EQ(four.GetNext(), 4);
    EXPECT_EQ(one.GetNext(), 0);
    EXPECT_EQ(four.GetValue(), 4);
    // A chooser with one possible value must not use up a draw, or it would shift the results of
    // later draws.
    EXPECT_EQ(source.draws, 0);
    EXPECT_EQ(zero.ToString(), "Rand choice: [empty]");
}

TEST_F(ChooserTest, RememberedPicksMoveUpwardAndWrap) {
    Randomizer::RandomIndex index(4);  // 0..3, remembers HalfCeiled(4) = 3 entries
    Script({0.99f});
    EXPECT_EQ(index.GetNext(), 3);  // confirmed: 3 enters twice
    Script({0.99f});
    EXPECT_EQ(index.GetNext(), 0);  // 3 is remembered, wraps to 0
    // The newest entries stand last. The picks entered as 3, 3, 0, 0, and the buffer of three
    // dropped the oldest. The leading 0 is the current value.
    EXPECT_EQ(index.ToString(), "Rand choice: [0Range: 0 to 3, length: 4IntBuffer: [3, 0, 0]]");
    EXPECT_EQ(source.draws, 2);
    EXPECT_TRUE(index.Contains(3));
    EXPECT_FALSE(index.Contains(4));
    EXPECT_EQ(index.GetValue(), 0);
}

TEST_F(ChooserTest, ExhaustionDrawsAgainLogsAndClears) {
    // A plain 0..1 chooser has Length 1: one test only, so a remembered draw
    // exhausts it.
    Randomizer::RandomNext pair(0, 1);
    Script({0.0f});
    EXPECT_EQ(pair.GetNext(), 0);
    test::OpenLog log;
    // The first value draws 0 again, which is remembered, and the single attempt fails. The second
    // is the fresh draw made after clearing, which gives 1.
    Script({0.0f, 1.0f});
    EXPECT_EQ(pair.GetNext(), 1);
    EXPECT_EQ(source.draws, 3);
    // The message lists the buffer as it was before clearing, so the text has to be built first.
    EXPECT_TRUE(
        log.Contains("MTUT: ERROR: UCC: randNext class was unable to choose a new next choice after 1 "
                     "attempts - clearing buffer "
                     "of previous choices(IntBuffer: [0])and choosing 1 instead"));
}

TEST_F(ChooserTest, ConfirmationsAndForcedValues) {
    Randomizer::RandomNextConfirmed chooser(0, 9);  // remembers 5
    Script({0.0f});
    EXPECT_EQ(chooser.GetNextUnconfirmed(), 0);
    chooser.ConfirmLastChoice();
    test::OpenLog log;
    // Nothing is pending after the first confirmation, so this one only warns.
    chooser.ConfirmLastChoice();
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning,
                        "RNNT: Attempt to confirm choice when no choice has been confirmed"),
              1);
    // Forcing is not limited to the chooser's range: 20 is accepted by a 0..9 chooser.
    EXPECT_EQ(chooser.ForceTo(20), 20);
    EXPECT_EQ(chooser.ForceTo(7), 7);
    EXPECT_EQ(chooser.GetValue(), 7);
    Script({0.0f});
    EXPECT_EQ(chooser.GetNext(), 1);  // 0 is remembered twice

    Randomizer::RandomIndexConfirmed started(0, 5, 2);
    EXPECT_EQ(started.GetValue(), 2);
    started.Reconfigure(3, 4, true);  // index mode: positions 3..3
    EXPECT_EQ(started.GetNext(), 3);
    started.Reconfigure(0, 10, false);
    // The upper argument is a length here, so 10 itself is outside.
    EXPECT_TRUE(started.Contains(9));
    EXPECT_FALSE(started.Contains(10));
}

TEST_F(ChooserTest, RollerChance) {
    test::OpenLog log;
    Randomizer::RandomRoller roller(1.5f);
    EXPECT_EQ(
        log.Count(
            engine::LogSeverity::Info,
            "MTUT: ERROR: OOR: recieved a 'chance' with a value of 1.5 out the expected range of 0 to 1"),
        1);
    // The chance of 1.5 acts as 0.5 after the message. A draw equal to the chance still wins, and
    // 0.51 loses.
    Script({0.5f, 0.51f});
    EXPECT_TRUE(roller.Roll());
    EXPECT_FALSE(roller.Roll());
    EXPECT_TRUE(Randomizer::RandomRoller(0.0f).Roll() == false);
}
