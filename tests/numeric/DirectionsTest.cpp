/*
 * Checks the arithmetic on eight compass directions plus Null: turning, flipping, conversion to
 * and from indices, offsets and signs, and the descriptions. Indices run clockwise from Top at 0
 * to TopLeft at 7. Inputs a switch does not handle are expected to log an error and still give a
 * defined answer.
 */
#include <gtest/gtest.h>

#include "numeric/Directions.h"
#include "tests/support/LogGate.h"

using game::Direction;
namespace D = game::Directions;

// Turns add to the index modulo 8: Right is 2, and 2 + 10 = 12 wraps to 4, Bottom. A flip adds 4,
// and Null flips to Bottom just as Top would.
TEST(DirectionsTest, TurnsAndIndicesWrapAnyInt) {
    struct Case {
        Direction got, expected;
    } cases[] = {
        {D::GetClockwise(Direction::TopLeft), Direction::Top},
        {D::GetCounterClockwise(Direction::Top), Direction::TopLeft},
        {D::GetClockwise(Direction::Right, 10), Direction::Bottom},
        {D::GetFlipped(Direction::BottomLeft), Direction::TopRight},
        {D::GetCounterClockwise(Direction::Top, 8), Direction::Top},
        {D::GetClockwise(Direction::Top, -16), Direction::Top},
        {D::ToDirection(9), Direction::TopRight},
        {D::ToDirection(-1), Direction::TopLeft},
        {D::ToDirection(-8), Direction::Top},
        {D::GetFlipped(Direction::Null), Direction::Bottom},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(DirectionsTest, MirrorsAndOffsetsRoundTrip) {
    for (Direction d : D::AllDirections) {
        EXPECT_EQ(D::ToDirection(D::ToOffset(d)), d);
        EXPECT_EQ(D::GetFlippedX(D::GetFlippedX(d)), d);
        EXPECT_EQ(D::GetFlippedY(D::GetFlippedY(d)), d);
        EXPECT_EQ(D::IsCorner(d), D::ToInt(d) % 2 == 1);
    }
    EXPECT_EQ(D::GetFlippedHorizontal(Direction::TopRight), Direction::TopLeft);
    EXPECT_EQ(D::GetFlippedVertical(Direction::TopRight), Direction::BottomRight);
    EXPECT_EQ(D::ToOffset(Direction::TopLeft), game::MathUtils::IntPair(-1, 1));
    int x = 3, y = 5;
    // This overload adds the offset to the variables passed in, so x goes from 3 to 4 and y stays.
    D::ToOffset(Direction::Right, x, y);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 5);
    EXPECT_FALSE(D::IsCorner(Direction::Null));
    EXPECT_TRUE(D::IsNotCorner(Direction::Null));
    // The int form does not wrap: 9 is no corner here, although ToDirection(9) gives TopRight.
    EXPECT_FALSE(D::IsCorner(9));
}

TEST(DirectionsTest, SignsPickTheDirection) {
    EXPECT_EQ(D::ToDirection(3, 0), Direction::Right);
    EXPECT_EQ(D::ToDirection(0.2f, 0.0f), Direction::Right);
    EXPECT_EQ(D::ToDirection(game::MathUtils::IntPair(1, 0)), Direction::Right);
    // Signs alone decide, without rounding first: truncating -0.001 to 0 would give Top.
    EXPECT_EQ(D::ToDirection(-0.001f, 2.0f), Direction::TopLeft);
    EXPECT_EQ(D::ToDirection(0, 0), Direction::Null);
    EXPECT_EQ(D::ToDirection(engine::Vector3(0, -1, 9)), Direction::Bottom);
    EXPECT_EQ(D::ToDescription(Direction::Null), "Same");
    EXPECT_EQ(D::ToDescription(0, -5), "Lower");
}

TEST(DirectionsTest, UnhandledValuesLogAndKeepTheirAnswer) {
    test::OpenLog log;
    EXPECT_EQ(D::GetFlippedHorizontal(Direction::Null), Direction::Null);
    int x = 1, y = 2;
    // With no offset for Null, the coordinates must come back untouched.
    D::ToOffset(Direction::Null, x, y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(D::ToDescription(static_cast<Direction>(9)), "Error");
    EXPECT_TRUE(log.Contains(
        "DRTS: ERROR: Recieved unhandled Direction 'Null' in GetFlippedHorizontal's case statement"));
    EXPECT_TRUE(log.Contains(
        "DRTS: ERROR: Recieved unhandled Direction 'Null' in Directions.ToOffset()'s case statement. Recheck "
        "logic"));
    EXPECT_TRUE(
        log.Contains("DIRC: ERROR: recieved unhandled Direction input of '9' for ToDescription()'s case "
                     "statement.  Check logic"));
}
