#pragma once
// The eight compass directions of the tile grid, clockwise from the top, and
// Null. Turns and ToDirection(int) wrap any int onto the eight (so Null, 8,
// turns like any other 8); the mirrors and offsets log a value outside 0..7.

#include <string>
#include <string_view>

#include "engine/core/Vector.h"
#include "numeric/EnumTraits.h"
#include "numeric/IntPair.h"

namespace game {

enum class Direction {
    Top = 0,
    TopRight = 1,
    Right = 2,
    BottomRight = 3,
    Bottom = 4,
    BottomLeft = 5,
    Left = 6,
    TopLeft = 7,
    Null = 8
};

template <>
struct EnumTraits<Direction> {
    static constexpr std::string_view Name = "Direction";
    static constexpr EnumMember<Direction> Members[] = {
        {Direction::Top, "Top"},       {Direction::TopRight, "TopRight"},
        {Direction::Right, "Right"},   {Direction::BottomRight, "BottomRight"},
        {Direction::Bottom, "Bottom"}, {Direction::BottomLeft, "BottomLeft"},
        {Direction::Left, "Left"},     {Direction::TopLeft, "TopLeft"},
        {Direction::Null, "Null"}};
};

namespace Directions {
inline constexpr Direction MainDirections[] = {Direction::Top, Direction::Right, Direction::Bottom,
                                               Direction::Left};
inline constexpr Direction AllDirections[] = {
    Direction::Top,    Direction::TopRight,   Direction::Right, Direction::BottomRight,
    Direction::Bottom, Direction::BottomLeft, Direction::Left,  Direction::TopLeft};
inline constexpr Direction LeftOrRight[] = {Direction::Left, Direction::Right};
inline constexpr int totalDirections = 8;

inline int ToInt(Direction direction) {
    return static_cast<int>(direction);
}
inline float ToFloat(Direction direction) {
    return static_cast<float>(ToInt(direction));
}
// Any int wraps onto the eight directions.
Direction ToDirection(int directionIndex);

Direction GetClockwise(Direction inputDirection, int rotations = 1);
Direction GetCounterClockwise(Direction inputDirection, int rotations = 1);
inline Direction GetFlipped(Direction inputDirection) {
    return GetClockwise(inputDirection, 4);
}
Direction GetFlippedHorizontal(Direction inputDirection);
inline Direction GetFlippedX(Direction inputDirection) {
    return GetFlippedHorizontal(inputDirection);
}
Direction GetFlippedVertical(Direction direction);
inline Direction GetFlippedY(Direction direction) {
    return GetFlippedVertical(direction);
}

bool IsCorner(int directionIndex);
inline bool IsCorner(Direction direction) {
    return IsCorner(ToInt(direction));
}
inline bool IsNotCorner(int directionIndex) {
    return !IsCorner(directionIndex);
}
inline bool IsNotCorner(Direction direction) {
    return !IsCorner(direction);
}

MathUtils::IntPair ToOffset(Direction direction);
// Adds the offset to the two ints (a caller steps from a position).
void ToOffset(Direction direction, int& xOffset, int& yOffset);
inline MathUtils::IntPair ToOffset(int directionIndex) {
    return ToOffset(ToDirection(directionIndex));
}
inline void ToOffset(int directionIndex, int& xOffset, int& yOffset) {
    ToOffset(ToDirection(directionIndex), xOffset, yOffset);
}

// From the signs of x and y (exact zero is its own case); z is ignored.
Direction ToDirection(int x, int y);
Direction ToDirection(float x, float y);
inline Direction ToDirection(MathUtils::IntPair xy) {
    return ToDirection(xy.x, xy.y);
}
inline Direction ToDirection(engine::Vector2 xy) {
    return ToDirection(xy.x, xy.y);
}
inline Direction ToDirection(MathUtils::IntTrio xyz) {
    return ToDirection(xyz.x, xyz.y);
}
inline Direction ToDirection(engine::Vector3 xyz) {
    return ToDirection(xyz.x, xyz.y);
}

std::string ToDescription(Direction direction);
std::string ToDescription(int x, int y);
std::string ToDescription(float x, float y);
std::string ToDescription(MathUtils::IntPair xy);
std::string ToDescription(engine::Vector2 xy);
std::string ToDescription(MathUtils::IntTrio xyz);
std::string ToDescription(engine::Vector3 xyz);
}  // namespace Directions

}  // namespace game
