#pragma once
// Index operations of MathUtils: wrapping an index into a range (Indexed,
// ToWithin), reflecting it back into one (Rebounded), index tests, mirrored
// indexes, searches in arrays, the parameter grid ToParamsIndices and places
// in a grid of rows (ToGrid).
//
// Every index range wraps with both its ends included: Indexed(12, 3, 7) is 7.

#include <concepts>
#include <ranges>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"
#include "numeric/IntPair.h"

namespace game::MathUtils {

class Range;
class RangeInt;

// The non-negative remainder: -1 gives arrayLength - 1, an exact negative
// multiple 0. A length of 0 returns the value; a negative length wraps by its
// magnitude.
int Indexed(int value, int arrayLength);
// Over the number of characters of the text.
int Indexed(int value, std::string_view charactersString);
// Equal bounds give minIndex.
int Indexed(int value, int minIndex, int maxIndex);
// Between Min and Max of the range (an Index among them).
int Indexed(int value, const RangeInt& range);
// 0..max, both included: 2 * max gives 0, -max gives max.
float IndexedFloat(float value, float max);
float IndexedFloat(float value, float min, float max);
float IndexedFloat(float value, const Range& range);
// Orders the bounds and moves a non-zero minimum into valueShift; false (and
// nothing else changed) for equal bounds.
bool RangeShifted(float& min, float& max, float& valueShift, float& valueShiftFinal);
// Logs an arrayLength below 1 and gives 0.
int ToWithin(int index, int arrayLength);

// Reflects a value that left the range back into it, turning at each bound it
// meets; equal bounds give the minimum, and a value inside is returned as is.
int Rebounded(int value, int minIndex, int maxIndex);
int Rebounded(int value, int arrayLength);
int Rebounded(int value, const RangeInt& range);
float ReboundedFloat(float value, float min, float max);
float ReboundedFloat(float value, const Range& range);

bool IndexIsWithin(int index, int arrayLength);
bool IndexIsNotWithin(int index, int arrayLength);
template <std::ranges::sized_range Array>
bool IndexIsWithin(int index, const Array& array) {
    return IndexIsWithin(index, static_cast<int>(std::ranges::size(array)));
}
template <std::ranges::sized_range Array>
bool IndexIsNotWithin(int index, const Array& array) {
    return !IndexIsWithin(index, array);
}
// A missing array is neither within nor not within.
template <std::ranges::sized_range Array>
bool IndexIsWithin(int index, const Array* array) {
    return array && IndexIsWithin(index, *array);
}
template <std::ranges::sized_range Array>
bool IndexIsNotWithin(int index, const Array* array) {
    return array && IndexIsNotWithin(index, *array);
}

int Reversed(int index, int max);
std::vector<int> Flipped(std::span<const int> array);

// Over pairs: whether some pair's x is queryIValue; returnJValue is the y of
// the first such pair, or -1.
bool ArrayContains(std::span<const IntPair> array, int queryIValue);
bool ArrayContains(std::span<const IntPair> array, int queryIValue, int& returnJValue);
bool ArrayContainsNot(std::span<const IntPair> array, int queryIValue);
bool ArrayContainsNot(std::span<const IntPair> array, int queryIValue, int& returnJValue);
// Over any element type, by the element type's equality.
template <std::ranges::input_range Array, class T>
requires std::equality_comparable_with<std::ranges::range_value_t<Array>, T>
bool ArrayContains(const Array& array, const T& queryValue) {
    for (const auto& element : array)
        if (element == queryValue) return true;
    return false;
}
template <std::ranges::input_range Array, class T>
requires std::equality_comparable_with<std::ranges::range_value_t<Array>, T>
bool ArrayContainsNot(const Array& array, const T& queryValue) {
    return !ArrayContains(array, queryValue);
}
template <std::ranges::sized_range Array>
int GetLength(const Array& array) {
    return static_cast<int>(std::ranges::size(array));
}

// [entriesNeeded][partsPerEntry] indexes into a flat parameter list: the
// first parts read one parameter per entry from a block of their own, the
// remaining parts one parameter shared by all entries.
std::vector<std::vector<int>> ToParamsIndices(int paramsLength, int entriesNeeded, int partsPerEntry);

// `number`, counted from 1 in rows of rowWidth: rowPos its place in the row,
// colPos the row, both from 1 (from 0 with startAtZero). A rowWidth below 1
// logs and leaves the number in row 1.
void ToGrid(int number, int rowWidth, int& rowPos, int& colPos);
void ToGrid(int number, int rowWidth, bool startAtZero, int& rowPos, int& colPos);
void ToGrid(int number, int rowWidth, float& rowPos, float& colPos);
void ToGrid(int number, int rowWidth, bool startAtZero, float& rowPos, float& colPos);
void ToGrid(int number, int rowWidth, engine::Vector2& gridPos);
void ToGrid(int number, int rowWidth, bool startAtZero, engine::Vector2& gridPos);
IntPair ToGridPair(int number, int rowWidth);
IntPair ToGridPair(int number, int rowWidth, bool startAtZero);
engine::Vector2 ToGridVector(int number, int rowWidth);
engine::Vector2 ToGridVector(int number, int rowWidth, bool startAtZero);

}  // namespace game::MathUtils
