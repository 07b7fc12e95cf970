/*
 * Maps integers and floats back into a range by wrapping or reflecting, and splits flat numbers
 * into grid places or parameter indexes. The integer wrappers settle their special lengths and
 * bounds first and then share WrapInto, while both Rebounded families share Reflect and differ in
 * how they count whole spans. The float wrappers move the range to start at 0 through
 * RangeShifted, wrap, and move back. Every ToGrid form ends in GridPlace, which counts from 1, and
 * startAtZero is applied afterwards.
 */
#include "numeric/MathUtilsIndexing.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "framework/Debuger.h"
#include "numeric/Range.h"

namespace game::MathUtils {

namespace {
// value wrapped into lower..lower + length - 1 (length >= 1), in 64 bits so
// no int overflows on the way.
int WrapInto(int64_t value, int64_t lower, int64_t length) {
    // The % operator keeps the sign of its left side, so a value below lower leaves a negative
    // remainder that needs one more length. With lower 0 and length 5, -1 gives -1 and then 4.
    int64_t r = (value - lower) % length;
    if (r < 0) r += length;
    return static_cast<int>(lower + r);
}

// Leaving upward an even number of whole spans ends below hi, an odd number
// above lo; leaving downward the other way round.
template <class V, class Whole>
V Reflect(V value, V lower, V upper, Whole wholeSpans) {
    // Needs a value outside the bounds and a span above 0. For 12 in 3..7 the overshoot is 5 and
    // the span 4: one whole span, odd, with 1 left over, so the result is 3 + 1 = 4.
    bool upward = value > upper;
    V overshoot = upward ? value - upper : lower - value;
    V span = upper - lower;
    auto [oddSpans, r] = wholeSpans(overshoot, span);
    bool endsAtUpper = upward != oddSpans;
    return endsAtUpper ? upper - r : lower + r;
}

void GridPlace(int number, int rowWidth, int& place, int& row) {
    // Both outputs are set before the width check, so the error path also returns a usable place.
    place = number;
    row = 1;
    if (rowWidth < 1) {
        Debuger::LogError("MTUT: ERROR: ToGrid recieved a rowWidth of " + std::to_string(rowWidth) +
                          " - it needs at least 1, the number stays in the first row");
        return;
    }
    // Numbers up to rowWidth, 0 and negatives included, stay unchanged in row 1.
    if (place > rowWidth) {
        // The - 1 keeps the last number of a row in that row. With width 3, 6 gives 5 / 3 = 1 and
        // so place 3 of row 2, while 7 gives place 1 of row 3.
        int rows = (place - 1) / rowWidth;
        place -= rows * rowWidth;
        row += rows;
    }
}
}  // namespace

int Indexed(int value, int arrayLength) {
    // Returns early because a remainder by 0 is undefined.
    if (arrayLength == 0) return value;
    // Widened before the minus sign, since the lowest int has no positive counterpart in int.
    int64_t length = arrayLength < 0 ? -static_cast<int64_t>(arrayLength) : arrayLength;
    return WrapInto(value, 0, length);
}

int Indexed(int value, std::string_view charactersString) {
    int characters = 0;
    // Counts UTF-8 characters, not bytes: continuation bytes have the top bits 10 and are skipped,
    // so a two-byte letter counts once.
    for (char c : charactersString)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return Indexed(value, characters);
}

int Indexed(int value, int minIndex, int maxIndex) {
    if (minIndex == maxIndex) return minIndex;
    // The bounds may come in either order. The + 1 below makes both ends part of the cycle, so 2
    // in 3..7 wraps to 7.
    int64_t lower = minIndex < maxIndex ? minIndex : maxIndex;
    int64_t upper = minIndex < maxIndex ? maxIndex : minIndex;
    return WrapInto(value, lower, upper - lower + 1);
}

int Indexed(int value, const RangeInt& range) {
    return Indexed(value, range.Min(), range.Max());
}

// max should be above 0, as fmod by 0 gives NaN. With max 10, 12 gives 2 and -3 gives 7, while 10
// itself stays 10.
float IndexedFloat(float value, float max) {
    if (value >= 0.0f && value <= max) return value;
    if (value > max) return std::fmod(value, max);
    return max - std::fmod(-value, max);
}

float IndexedFloat(float value, float min, float max) {
    float shift, shiftFinal;
    if (!RangeShifted(min, max, shift, shiftFinal)) return min;
    // RangeShifted has turned max into the width. 12 in 3..7 becomes 9 over a width of 4, leaves 1
    // and ends at 4; the int version gives 7 because it counts five places.
    return IndexedFloat(value - shift, max) + shift + shiftFinal;
}

float IndexedFloat(float value, const Range& range) {
    return IndexedFloat(value, range.Min(), range.Max());
}

bool RangeShifted(float& min, float& max, float& valueShift, float& valueShiftFinal) {
    valueShift = 0.0f;
    valueShiftFinal = 0.0f;
    if (min == max) return false;
    // Swapping comes before the shift, so that the smaller bound becomes the shift and the width
    // is positive: 7 and 3 end as 0..4 with a shift of 3.
    if (min > max) std::swap(min, max);
    if (min != 0.0f) {
        valueShift = min;
        max = max - min;
        min = 0.0f;
    }
    return true;
}

// Unlike Indexed, a length of 0 gives 0 and not the index, and a negative length is not wrapped by
// its magnitude.
int ToWithin(int index, int arrayLength) {
    if (arrayLength < 1) {
        Debuger::Log("MTUT: ERROR: EXV: recieved unexpected value for 'arrayLength' of '" +
                     std::to_string(arrayLength) + "'");
        return 0;
    }
    // The same result as adding or subtracting the length until the index
    // lies inside, without the loop.
    return WrapInto(index, 0, arrayLength);
}

int Rebounded(int value, int minIndex, int maxIndex) {
    if (minIndex == maxIndex) return minIndex;
    int64_t lower = minIndex < maxIndex ? minIndex : maxIndex;
    int64_t upper = minIndex < maxIndex ? maxIndex : minIndex;
    if (value >= lower && value <= upper) return value;
    // span cannot be 0 here, because equal bounds have already returned.
    auto whole = [](int64_t overshoot, int64_t span) {
        return std::pair<bool, int64_t>((overshoot / span) % 2 != 0, overshoot % span);
    };
    return static_cast<int>(Reflect<int64_t>(value, lower, upper, whole));
}

// Reflects over 0..arrayLength - 1: with length 4, 5 overshoots 3 by 2 and gives 1. A length of 1
// gives 0 for any value.
int Rebounded(int value, int arrayLength) {
    return Rebounded(value, 0, arrayLength - 1);
}
int Rebounded(int value, const RangeInt& range) {
    return Rebounded(value, range.Min(), range.Max());
}

float ReboundedFloat(float value, float min, float max) {
    if (min == max) return min;
    float lower = min < max ? min : max;
    float upper = min < max ? max : min;
    if (value >= lower && value <= upper) return value;
    auto whole = [](float overshoot, float span) {
        float r = std::fmod(overshoot, span);
        // Taking off the remainder first leaves a near whole multiple of span, whose parity the
        // next fmod tests. 2.5 in 0..1 overshoots by 1.5: one span, odd, rest 0.5, result 0.5.
        float n = (overshoot - r) / span;
        return std::pair<bool, float>(std::fmod(n, 2.0f) != 0.0f, r);
    };
    return Reflect<float>(value, lower, upper, whole);
}

float ReboundedFloat(float value, const Range& range) {
    return ReboundedFloat(value, range.Min(), range.Max());
}

bool IndexIsWithin(int index, int arrayLength) {
    return index >= 0 && static_cast<int64_t>(index) <= static_cast<int64_t>(arrayLength) - 1;
}
bool IndexIsNotWithin(int index, int arrayLength) {
    return !IndexIsWithin(index, arrayLength);
}

// max is a count, not the last index: Reversed(0, 5) is 4. Applying it twice gives the index back.
int Reversed(int index, int max) {
    return max - 1 - index;
}

std::vector<int> Flipped(std::span<const int> array) {
    return std::vector<int>(array.rbegin(), array.rend());
}

bool ArrayContains(std::span<const IntPair> array, int queryIValue) {
    int returnJValue;
    return ArrayContains(array, queryIValue, returnJValue);
}

bool ArrayContains(std::span<const IntPair> array, int queryIValue, int& returnJValue) {
    for (const IntPair& pair : array)
        if (pair.x == queryIValue) {
            returnJValue = pair.y;
            return true;
        }
    // A matching pair may itself hold -1 as y, so the return value, not returnJValue, tells
    // whether there was a match.
    returnJValue = -1;
    return false;
}

bool ArrayContainsNot(std::span<const IntPair> array, int queryIValue) {
    return !ArrayContains(array, queryIValue);
}
bool ArrayContainsNot(std::span<const IntPair> array, int queryIValue, int& returnJValue) {
    return !ArrayContains(array, queryIValue, returnJValue);
}

std::vector<std::vector<int>> ToParamsIndices(int paramsLength, int entriesNeeded, int partsPerEntry) {
    int entries = entriesNeeded < 0 ? 0 : entriesNeeded;
    int parts = partsPerEntry < 0 ? 0 : partsPerEntry;
    int supplied = 0;
    if (static_cast<int64_t>(paramsLength) >= static_cast<int64_t>(entries) * parts)
        supplied = parts;
    else if (paramsLength > parts)
        supplied = (paramsLength - parts) / (entries - 1);
    std::vector<std::vector<int>> indices(static_cast<size_t>(entries),
                                          std::vector<int>(static_cast<size_t>(parts)));
    // running is the next unused parameter. For 7 parameters, 3 entries and 3 parts, supplied is
    // (7 - 3) / 2 = 2: the parts read 0 1 2, then 3 4 5, then 6 for all entries.
    int running = 0;
    for (int p = 0; p < parts; ++p) {
        for (int e = 0; e < entries; ++e)
            indices[static_cast<size_t>(e)][static_cast<size_t>(p)] = p < supplied ? running + e : running;
        running += p < supplied ? entries : 1;
    }
    return indices;
}

void ToGrid(int number, int rowWidth, int& rowPos, int& colPos) {
    ToGrid(number, rowWidth, false, rowPos, colPos);
}

void ToGrid(int number, int rowWidth, bool startAtZero, int& rowPos, int& colPos) {
    GridPlace(number, rowWidth, rowPos, colPos);
    // Shifts the results only; number still counts from 1. Number 7 in rows of 3 gives (0, 2).
    if (startAtZero) --rowPos, --colPos;
}

void ToGrid(int number, int rowWidth, float& rowPos, float& colPos) {
    ToGrid(number, rowWidth, false, rowPos, colPos);
}

void ToGrid(int number, int rowWidth, bool startAtZero, float& rowPos, float& colPos) {
    // Int locals select the int& overload, which does the work; passing the floats on would call
    // this overload again.
    int place, row;
    ToGrid(number, rowWidth, startAtZero, place, row);
    rowPos = static_cast<float>(place);
    colPos = static_cast<float>(row);
}

void ToGrid(int number, int rowWidth, engine::Vector2& gridPos) {
    ToGrid(number, rowWidth, false, gridPos);
}
void ToGrid(int number, int rowWidth, bool startAtZero, engine::Vector2& gridPos) {
    ToGrid(number, rowWidth, startAtZero, gridPos.x, gridPos.y);
}

IntPair ToGridPair(int number, int rowWidth) {
    return ToGridPair(number, rowWidth, false);
}
IntPair ToGridPair(int number, int rowWidth, bool startAtZero) {
    IntPair pair;
    ToGrid(number, rowWidth, startAtZero, pair.x, pair.y);
    return pair;
}

engine::Vector2 ToGridVector(int number, int rowWidth) {
    return ToGridVector(number, rowWidth, false);
}
engine::Vector2 ToGridVector(int number, int rowWidth, bool startAtZero) {
    engine::Vector2 position;
    ToGrid(number, rowWidth, startAtZero, position);
    return position;
}

}  // namespace game::MathUtils
