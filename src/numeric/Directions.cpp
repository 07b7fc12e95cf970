/*
 * Turns, mirrors and names the eight tile directions by table lookup, with the enum value as the
 * index. The conversions from a pair of numbers reduce it to two signs and search the offset
 * table, so they undo ToOffset for the eight unit steps. Turning wraps its index, while the
 * mirrors, offsets and descriptions test theirs and log a value they have no entry for.
 */
#include "numeric/Directions.h"

#include "framework/Debuger.h"
#include "numeric/EnumUtils.h"
#include "numeric/MathUtilsIndexing.h"

namespace game::Directions {

namespace {
// Indexed by Direction value, with y growing upward: BottomRight, 3, is {1, -1}. The order must
// match AllDirections, because FromSigns finds an index here and returns the direction at the same
// index there.
constexpr MathUtils::IntPair kOffsets[] = {{0, 1},  {1, 1},   {1, 0},  {1, -1},
                                           {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
// Swaps left and right, which equals (8 - d) % 8: TopRight, 1, becomes TopLeft, 7, while Top and
// Bottom map to themselves.
constexpr Direction kFlippedHorizontal[] = {Direction::Top,        Direction::TopLeft, Direction::Left,
                                            Direction::BottomLeft, Direction::Bottom,  Direction::BottomRight,
                                            Direction::Right,      Direction::TopRight};
// Swaps top and bottom, which equals (12 - d) % 8: TopRight, 1, becomes BottomRight, 3, while Left
// and Right map to themselves.
constexpr Direction kFlippedVertical[] = {Direction::Bottom,   Direction::BottomRight, Direction::Right,
                                          Direction::TopRight, Direction::Top,         Direction::TopLeft,
                                          Direction::Left,     Direction::BottomLeft};
// One entry more than the other tables: Null, 8, reads as "Same", the text for a zero offset.
constexpr const char* kDescriptions[] = {"Upper",      "Upper Right", "Right",      "Lower Right", "Lower",
                                         "Lower Left", "Left",        "Upper Left", "Same"};

// Guards the eight-entry tables; Null is 8 and fails.
bool IsSide(Direction d) {
    return ToInt(d) >= 0 && ToInt(d) <= 7;
}
// The member's name in the error texts ("Null"); a value that is no member
// by its number.
std::string Value(Direction d) {
    return EnumUtils::ToString(d, false);
}

template <class T>
Direction FromSigns(T x, T y) {
    // Distance is dropped, so (5, -2) becomes (1, -1) and gives BottomRight; a straight direction
    // needs the other coordinate to be exactly zero.
    const int sx = x > 0 ? 1 : (x < 0 ? -1 : 0);
    const int sy = y > 0 ? 1 : (y < 0 ? -1 : 0);
    if (sx == 0 && sy == 0) return Direction::Null;
    for (int i = 0; i < totalDirections; ++i)
        if (kOffsets[i].x == sx && kOffsets[i].y == sy) return AllDirections[i];
    // The table holds every sign pair except (0, 0), which has already returned, so this only
    // completes the function.
    return Direction::Null;
}
}  // namespace

Direction GetClockwise(Direction inputDirection, int rotations) {
    // TopLeft, 7, turned by 2 gives 9, which wraps to 1, TopRight. Counter-clockwise turns arrive
    // here as negative rotations and rely on the same wrap.
    return AllDirections[MathUtils::Indexed(ToInt(inputDirection) + rotations, totalDirections)];
}

Direction GetCounterClockwise(Direction inputDirection, int rotations) {
    return GetClockwise(inputDirection, -rotations);
}

Direction GetFlippedHorizontal(Direction inputDirection) {
    if (IsSide(inputDirection)) return kFlippedHorizontal[ToInt(inputDirection)];
    Debuger::LogError("DRTS: ERROR: Recieved unhandled Direction '" + Value(inputDirection) +
                      "' in GetFlippedHorizontal's case statement");
    return inputDirection;
}

Direction GetFlippedVertical(Direction direction) {
    if (IsSide(direction)) return kFlippedVertical[ToInt(direction)];
    Debuger::LogError("DRTS: ERROR: Recieved unhandled Direction '" + Value(direction) +
                      "' in GetFlippedVertical's case statement. Recheck logic");
    return direction;
}

bool IsCorner(int directionIndex) {
    return directionIndex == 1 || directionIndex == 3 || directionIndex == 5 || directionIndex == 7;
}

MathUtils::IntPair ToOffset(Direction direction) {
    int x = 0, y = 0;
    // The called overload adds to its arguments, so x and y must start at 0; for Null they stay
    // there and the result is {0, 0}.
    ToOffset(direction, x, y);
    return {x, y};
}

void ToOffset(Direction direction, int& xOffset, int& yOffset) {
    if (!IsSide(direction)) {
        Debuger::LogError("DRTS: ERROR: Recieved unhandled Direction '" + Value(direction) +
                          "' in Directions.ToOffset()'s case statement. Recheck logic");
        return;
    }
    xOffset += kOffsets[ToInt(direction)].x;
    yOffset += kOffsets[ToInt(direction)].y;
}

Direction ToDirection(int directionIndex) {
    return AllDirections[MathUtils::Indexed(directionIndex, totalDirections)];
}

Direction ToDirection(int x, int y) {
    return FromSigns(x, y);
}
Direction ToDirection(float x, float y) {
    return FromSigns(x, y);
}

std::string ToDescription(Direction direction) {
    const int value = ToInt(direction);
    // The bound is 8 rather than IsSide's 7 because Null has a description too.
    if (value >= 0 && value <= 8) return kDescriptions[value];
    Debuger::LogError("DIRC: ERROR: recieved unhandled Direction input of '" + Value(direction) +
                      "' for ToDescription()'s case statement.  Check logic");
    return "Error";
}

std::string ToDescription(int x, int y) {
    return ToDescription(ToDirection(x, y));
}
std::string ToDescription(float x, float y) {
    return ToDescription(ToDirection(x, y));
}
std::string ToDescription(MathUtils::IntPair xy) {
    return ToDescription(ToDirection(xy));
}
std::string ToDescription(engine::Vector2 xy) {
    return ToDescription(ToDirection(xy));
}
std::string ToDescription(MathUtils::IntTrio xyz) {
    return ToDescription(ToDirection(xyz));
}
std::string ToDescription(engine::Vector3 xyz) {
    return ToDescription(ToDirection(xyz));
}

}  // namespace game::Directions
