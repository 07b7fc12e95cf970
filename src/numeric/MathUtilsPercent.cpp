/*
 * Converts values to their fraction of a range and back, for floats, ints and array indexes, with
 * optional inversion and clamping. ToPercent and FromPercent hold the float formulas, and the
 * Through functions chain the two to carry a value from one range to another. The int forms
 * convert to float first, and the index forms use 0 or minIndex up to arrayLength - 1 as the
 * range. Variants with 01 clamp the fraction, and the clamping To variants can report through
 * optional flags on which side the value lay. Forms returning an int from a percent pass their
 * float result to a rounding helper as the last step.
 */
#include "numeric/MathUtilsPercent.h"

#include <string>

#include "engine/core/Mathf.h"
#include "framework/Debuger.h"
#include "numeric/MathUtilsBounds.h"
#include "numeric/MathUtilsRounding.h"

namespace game::MathUtils {

namespace {
// Floats hold whole numbers exactly up to 2^24; larger ints may be rounded here.
float F(int value) {
    return static_cast<float>(value);
}

// Lets the cores serve overloads with and without flags, as a null pointer means the caller did
// not ask.
void SetFlag(bool* flag, bool value) {
    if (flag) *flag = value;
}

// The flags describe the fraction before inversion and clamping, so inverse does not change them:
// 12 in 0..10 sets wasAbove1 with or without it.
float ToPercent01Core(float value, float minimum, float maximum, bool inverse, bool* wasWithin01,
                      bool* wasBelow0, bool* wasAbove1) {
    float uninverted = (value - minimum) / (maximum - minimum);
    bool below = uninverted<0.0f, above = uninverted> 1.0f;
    SetFlag(wasBelow0, below);
    SetFlag(wasAbove1, above);
    SetFlag(wasWithin01, !below && !above);
    float lower = minimum, upper = maximum;
    // With the bounds given high to low they are swapped and inverse is flipped, which cancels
    // out. For 8 from 10 to 0, 1 - 8 / 10 is 0.2, the same as (8 - 10) / (0 - 10).
    if (maximum < minimum) {
        lower = maximum;
        upper = minimum;
        inverse = !inverse;
    }
    // Values outside return exactly 0 or 1 without a division. With equal bounds these two tests
    // still answer for any value off the bound, while a value on it reaches 0 / 0 and gives NaN.
    if (value < lower) return inverse ? 1.0f : 0.0f;
    if (value > upper) return inverse ? 0.0f : 1.0f;
    return ToPercent(value, lower, upper, inverse);
}

// Here inversion comes before Clamp01, so the flags describe the inverted fraction, unlike in the
// float core. 12 in 0..10 with inverse is 1 - 1.2 = -0.2, which lies below 0, although the value
// is above its maximum.
float ToPercentInt01Core(int value, int minimum, int maximum, bool inverse, bool* wasWithin01,
                         bool* wasBelow0, bool* wasAbove1) {
    bool below, above;
    float percent = Clamp01(ToPercentInt(value, minimum, maximum, inverse), below, above);
    SetFlag(wasBelow0, below);
    SetFlag(wasAbove1, above);
    SetFlag(wasWithin01, !below && !above);
    return percent;
}

// Both indexes are checked before either element is read, so a bad one logs and gives 0 instead of
// reading outside the span. An empty span fails for any index. The element type picks the int or
// the float Lerp.
template <class T>
T LerpOfArray(std::span<const T> array, int firstIndex, int secondIndex, float weight) {
    int length = static_cast<int>(array.size());
    if (firstIndex < 0 || firstIndex >= length || secondIndex < 0 || secondIndex >= length) {
        Debuger::LogError("MTUT: ERROR: Lerp recieved the indexes " + std::to_string(firstIndex) + " and " +
                          std::to_string(secondIndex) + " for an array of length " + std::to_string(length) +
                          " - returning 0 instead");
        return T{};
    }
    return Lerp(array[static_cast<size_t>(firstIndex)], array[static_cast<size_t>(secondIndex)], weight);
}
}  // namespace

// Not clamped: in 10..20, 15 gives 0.5 and 25 gives 1.5. Bounds from high to low also work, since
// both differences change sign, but equal bounds divide by 0.
float ToPercent(float value, float minimum, float maximum) {
    return (value - minimum) / (maximum - minimum);
}
float ToPercent(float value, float minimum, float maximum, bool inverse) {
    float percent = ToPercent(value, minimum, maximum);
    // Mirrors the fraction around one half, so 0.3 becomes 0.7 and 1.5 becomes -0.5.
    return inverse ? 1.0f - percent : percent;
}
float ToPercent01(float value, float minimum, float maximum) {
    return ToPercent01Core(value, minimum, maximum, false, nullptr, nullptr, nullptr);
}
float ToPercent01(float value, float minimum, float maximum, bool inverse) {
    return ToPercent01Core(value, minimum, maximum, inverse, nullptr, nullptr, nullptr);
}
// The address of a bool selects this overload as an exact match, while a plain bool in the same
// place selects the one with inverse.
float ToPercent01(float value, float minimum, float maximum, bool* wasWithin01) {
    return ToPercent01Core(value, minimum, maximum, false, wasWithin01, nullptr, nullptr);
}
float ToPercent01(float value, float minimum, float maximum, bool inverse, bool* wasWithin01) {
    return ToPercent01Core(value, minimum, maximum, inverse, wasWithin01, nullptr, nullptr);
}
// The two flags are told apart from the inverse and wasWithin01 pair by their types alone, so both
// have to be passed as pointers.
float ToPercent01(float value, float minimum, float maximum, bool* wasBelow0, bool* wasAbove1) {
    return ToPercent01Core(value, minimum, maximum, false, nullptr, wasBelow0, wasAbove1);
}
float ToPercent01(float value, float minimum, float maximum, bool inverse, bool* wasBelow0, bool* wasAbove1) {
    return ToPercent01Core(value, minimum, maximum, inverse, nullptr, wasBelow0, wasAbove1);
}
// Undoes ToPercent for the same bounds: 0.25 in 10..30 gives 20 * 0.25 + 10 = 15. A percent
// outside 0..1 gives a value outside the bounds.
float FromPercent(float percent, float minimum, float maximum) {
    return (maximum - minimum) * percent + minimum;
}
// Inverts the percent and leaves the bounds alone, so an inverted 0 gives maximum.
float FromPercent(float percent, float minimum, float maximum, bool inverse) {
    return FromPercent(inverse ? 1.0f - percent : percent, minimum, maximum);
}
float FromPercent01(float percent, float minimum, float maximum) {
    return FromPercent(Clamp01(percent), minimum, maximum);
}
// Clamps before inverting: 1.4 becomes 1, then 0, and gives minimum.
float FromPercent01(float percent, float minimum, float maximum, bool inverse) {
    return FromPercent(Clamp01(percent), minimum, maximum, inverse);
}
float ThroughPercent(float value, float minValue, float maxValue, float minResult, float maxResult) {
    return ThroughPercent(value, minValue, maxValue, minResult, maxResult, false, false);
}
float ThroughPercent(float value, float minValue, float maxValue, float minResult, float maxResult,
                     bool inverse) {
    return ThroughPercent(value, minValue, maxValue, minResult, maxResult, inverse, false);
}
// The other ThroughPercent forms end here. inverse acts on the fraction between the two ranges: 2
// in 0..10 onto 100..200 is 0.2, inverted 0.8, and gives 180. Without clamp01 a value outside the
// first range lands outside the second by the same proportion.
float ThroughPercent(float value, float minValue, float maxValue, float minResult, float maxResult,
                     bool inverse, bool clamp01) {
    float percent = ToPercent(value, minValue, maxValue, inverse);
    if (clamp01) percent = Clamp01(percent);
    return FromPercent(percent, minResult, maxResult);
}
// With clamping, 12 in 0..10 onto 100..200 stops at 200 instead of reaching 220.
float ThroughPercent01(float value, float minValue, float maxValue, float minResult, float maxResult) {
    return ThroughPercent(value, minValue, maxValue, minResult, maxResult, false, true);
}
float ThroughPercent01(float value, float minValue, float maxValue, float minResult, float maxResult,
                       bool inverse) {
    return ThroughPercent(value, minValue, maxValue, minResult, maxResult, inverse, true);
}
// Converting before the arithmetic avoids both integer division and int overflow in the
// differences: 3 in 0..4 gives 0.75, not 0.
float ToPercentInt(int value, int minimum, int maximum) {
    return ToPercent(F(value), F(minimum), F(maximum));
}
float ToPercentInt(int value, int minimum, int maximum, bool inverse) {
    return ToPercent(F(value), F(minimum), F(maximum), inverse);
}
float ToPercentInt01(int value, int minimum, int maximum) {
    return ToPercentInt01Core(value, minimum, maximum, false, nullptr, nullptr, nullptr);
}
float ToPercentInt01(int value, int minimum, int maximum, bool inverse) {
    return ToPercentInt01Core(value, minimum, maximum, inverse, nullptr, nullptr, nullptr);
}
// For ints the flag comes from the int core, so it is true when the fraction needed no clamping at
// either end.
float ToPercentInt01(int value, int minimum, int maximum, bool* wasWithin01) {
    return ToPercentInt01Core(value, minimum, maximum, false, wasWithin01, nullptr, nullptr);
}
float ToPercentInt01(int value, int minimum, int maximum, bool inverse, bool* wasWithin01) {
    return ToPercentInt01Core(value, minimum, maximum, inverse, wasWithin01, nullptr, nullptr);
}
float ToPercentInt01(int value, int minimum, int maximum, bool* wasBelow0, bool* wasAbove1) {
    return ToPercentInt01Core(value, minimum, maximum, false, nullptr, wasBelow0, wasAbove1);
}
// With inverse the two flags trade places compared with the float version, because the int core
// inverts first.
float ToPercentInt01(int value, int minimum, int maximum, bool inverse, bool* wasBelow0, bool* wasAbove1) {
    return ToPercentInt01Core(value, minimum, maximum, inverse, nullptr, wasBelow0, wasAbove1);
}
// Returns the unrounded float, so 0.5 in 0..5 gives 2.5; the Floored, Ceiled and Rounded forms
// build on this value. The bounds are subtracted as floats, so a wide range cannot overflow an
// int.
float FromPercentInt(float percent, int minimum, int maximum) {
    return F(minimum) + (F(maximum) - F(minimum)) * percent;
}
float FromPercentInt(float percent, int minimum, int maximum, bool inverse) {
    return FromPercentInt(inverse ? 1.0f - percent : percent, minimum, maximum);
}
float FromPercentInt01(float percent, int minimum, int maximum) {
    return FromPercentInt(Clamp01(percent), minimum, maximum);
}
float FromPercentInt01(float percent, int minimum, int maximum, bool inverse) {
    return FromPercentInt(Clamp01(percent), minimum, maximum, inverse);
}
// A percent just below 1 does not reach maximum yet: 0.99 in 0..4 is 3.96 before it is floored.
int FromPercentIntFloored(float percent, int minimum, int maximum) {
    return Floored(FromPercentInt(percent, minimum, maximum));
}
int FromPercentIntFloored(float percent, int minimum, int maximum, bool inverse) {
    return Floored(FromPercentInt(percent, minimum, maximum, inverse));
}
int FromPercentInt01Floored(float percent, int minimum, int maximum) {
    return Floored(FromPercentInt01(percent, minimum, maximum));
}
int FromPercentInt01Floored(float percent, int minimum, int maximum, bool inverse) {
    return Floored(FromPercentInt01(percent, minimum, maximum, inverse));
}
// The counterpart that rounds up: 0.01 in 0..4 is 0.04 before Ceiled, so a percent slightly above
// 0 already leaves minimum.
int FromPercentIntCeiled(float percent, int minimum, int maximum) {
    return Ceiled(FromPercentInt(percent, minimum, maximum));
}
int FromPercentIntCeiled(float percent, int minimum, int maximum, bool inverse) {
    return Ceiled(FromPercentInt(percent, minimum, maximum, inverse));
}
int FromPercentInt01Ceiled(float percent, int minimum, int maximum) {
    return Ceiled(FromPercentInt01(percent, minimum, maximum));
}
int FromPercentInt01Ceiled(float percent, int minimum, int maximum, bool inverse) {
    return Ceiled(FromPercentInt01(percent, minimum, maximum, inverse));
}
// The single bool here is roundDown, whereas in the Floored and Ceiled forms a single bool is
// inverse. To invert, use the overload with two bools, inverse first.
int FromPercentIntRounded(float percent, int minimum, int maximum, bool roundDown) {
    return Rounded(FromPercentInt(percent, minimum, maximum), roundDown);
}
int FromPercentIntRounded(float percent, int minimum, int maximum, bool inverse, bool roundDown) {
    return Rounded(FromPercentInt(percent, minimum, maximum, inverse), roundDown);
}
int FromPercentInt01Rounded(float percent, int minimum, int maximum, bool roundDown) {
    return Rounded(FromPercentInt01(percent, minimum, maximum), roundDown);
}
// The steps run in a fixed order: clamp, invert, scale to the bounds, round.
int FromPercentInt01Rounded(float percent, int minimum, int maximum, bool inverse, bool roundDown) {
    return Rounded(FromPercentInt01(percent, minimum, maximum, inverse), roundDown);
}
// The result stays a float with its fraction: 1 in 0..4 onto 0..10 gives 2.5. The index versions
// below floor it.
float ThroughPercentInt(int value, int minValue, int maxValue, int minResult, int maxResult) {
    return ThroughPercent(F(value), F(minValue), F(maxValue), F(minResult), F(maxResult));
}
float ThroughPercentInt(int value, int minValue, int maxValue, int minResult, int maxResult, bool inverse) {
    return ThroughPercent(F(value), F(minValue), F(maxValue), F(minResult), F(maxResult), inverse);
}
float ThroughPercentInt(int value, int minValue, int maxValue, int minResult, int maxResult, bool inverse,
                        bool clamp01) {
    return ThroughPercent(F(value), F(minValue), F(maxValue), F(minResult), F(maxResult), inverse, clamp01);
}
float ThroughPercentInt01(int value, int minValue, int maxValue, int minResult, int maxResult) {
    return ThroughPercent01(F(value), F(minValue), F(maxValue), F(minResult), F(maxResult));
}
float ThroughPercentInt01(int value, int minValue, int maxValue, int minResult, int maxResult, bool inverse) {
    return ThroughPercent01(F(value), F(minValue), F(maxValue), F(minResult), F(maxResult), inverse);
}
// The last index gives 1: with length 5, index 1 gives 1 / 4 = 0.25. It takes at least two
// elements, because with a length of 1 both bounds are 0 and index 0 gives NaN.
float ToPercentIndex(int index, int arrayLength) {
    return ToPercentInt(index, 0, arrayLength - 1);
}
float ToPercentIndex(int index, int arrayLength, bool inverse) {
    return ToPercentInt(index, 0, arrayLength - 1, inverse);
}
// Calls the int core directly, so its rule for the flags holds for all the ToPercentIndex01 forms.
float ToPercentIndex01(int index, int arrayLength) {
    return ToPercentInt01Core(index, 0, arrayLength - 1, false, nullptr, nullptr, nullptr);
}
float ToPercentIndex01(int index, int arrayLength, bool inverse) {
    return ToPercentInt01Core(index, 0, arrayLength - 1, inverse, nullptr, nullptr, nullptr);
}
float ToPercentIndex01(int index, int arrayLength, bool* wasWithin01) {
    return ToPercentInt01Core(index, 0, arrayLength - 1, false, wasWithin01, nullptr, nullptr);
}
float ToPercentIndex01(int index, int arrayLength, bool inverse, bool* wasWithin01) {
    return ToPercentInt01Core(index, 0, arrayLength - 1, inverse, wasWithin01, nullptr, nullptr);
}
float ToPercentIndex01(int index, int arrayLength, bool* wasBelow0, bool* wasAbove1) {
    return ToPercentInt01Core(index, 0, arrayLength - 1, false, nullptr, wasBelow0, wasAbove1);
}
// With inverse, an index past the end sets wasBelow0 and a negative index sets wasAbove1, for
// lengths of 2 and more.
float ToPercentIndex01(int index, int arrayLength, bool inverse, bool* wasBelow0, bool* wasAbove1) {
    return ToPercentInt01Core(index, 0, arrayLength - 1, inverse, nullptr, wasBelow0, wasAbove1);
}
// Keeps the place between two elements: 0.5 over length 4 gives 1.5, which can serve to blend
// neighbours.
float FromPercentIndexAsFloat(float percent, int arrayLength) {
    return FromPercentInt(percent, 0, arrayLength - 1);
}
float FromPercentIndexAsFloat(float percent, int arrayLength, bool inverse) {
    return FromPercentInt(percent, 0, arrayLength - 1, inverse);
}
float FromPercentIndex01AsFloat(float percent, int arrayLength) {
    return FromPercentInt01(percent, 0, arrayLength - 1);
}
float FromPercentIndex01AsFloat(float percent, int arrayLength, bool inverse) {
    return FromPercentInt01(percent, 0, arrayLength - 1, inverse);
}
// Gives the same result as FromPercentIndexFloored; flooring is the default for a percent turned
// into an index.
int FromPercentIndex(float percent, int arrayLength) {
    return FromPercentIntFloored(percent, 0, arrayLength - 1);
}
int FromPercentIndex(float percent, int arrayLength, bool inverse) {
    return FromPercentIntFloored(percent, 0, arrayLength - 1, inverse);
}
int FromPercentIndexFloored(float percent, int arrayLength) {
    return FromPercentIntFloored(percent, 0, arrayLength - 1);
}
int FromPercentIndexFloored(float percent, int arrayLength, bool inverse) {
    return FromPercentIntFloored(percent, 0, arrayLength - 1, inverse);
}
// Clamping keeps the result within 0..arrayLength - 1 for a length of at least 1, while the form
// without 01 can leave the array when percent lies outside 0..1. The last index needs a percent of
// 1 or more.
int FromPercentIndex01(float percent, int arrayLength) {
    return FromPercentInt01Floored(percent, 0, arrayLength - 1);
}
int FromPercentIndex01(float percent, int arrayLength, bool inverse) {
    return FromPercentInt01Floored(percent, 0, arrayLength - 1, inverse);
}
int FromPercentIndex01Floored(float percent, int arrayLength) {
    return FromPercentInt01Floored(percent, 0, arrayLength - 1);
}
int FromPercentIndex01Floored(float percent, int arrayLength, bool inverse) {
    return FromPercentInt01Floored(percent, 0, arrayLength - 1, inverse);
}
// Rounding up makes index 0 the rare one: with length 5, 0.01 gives 0.04 before Ceiled.
int FromPercentIndexCeiled(float percent, int arrayLength) {
    return FromPercentIntCeiled(percent, 0, arrayLength - 1);
}
int FromPercentIndexCeiled(float percent, int arrayLength, bool inverse) {
    return FromPercentIntCeiled(percent, 0, arrayLength - 1, inverse);
}
int FromPercentIndex01Ceiled(float percent, int arrayLength) {
    return FromPercentInt01Ceiled(percent, 0, arrayLength - 1);
}
int FromPercentIndex01Ceiled(float percent, int arrayLength, bool inverse) {
    return FromPercentInt01Ceiled(percent, 0, arrayLength - 1, inverse);
}
// As in FromPercentIntRounded, a lone bool means roundDown and not inverse.
int FromPercentIndexRounded(float percent, int arrayLength, bool roundDown) {
    return FromPercentIntRounded(percent, 0, arrayLength - 1, roundDown);
}
int FromPercentIndexRounded(float percent, int arrayLength, bool inverse, bool roundDown) {
    return FromPercentIntRounded(percent, 0, arrayLength - 1, inverse, roundDown);
}
int FromPercentIndex01Rounded(float percent, int arrayLength, bool roundDown) {
    return FromPercentInt01Rounded(percent, 0, arrayLength - 1, roundDown);
}
int FromPercentIndex01Rounded(float percent, int arrayLength, bool inverse, bool roundDown) {
    return FromPercentInt01Rounded(percent, 0, arrayLength - 1, inverse, roundDown);
}
// Finds the matching place in an array of another length: index 2 of 5 is 0.5, and in an array of
// 9 that gives index 4. Both ends map onto each other, so the first array needs at least two
// elements.
int ThroughPercentIndex(int index, int arrayLength, int arrayLengthResult) {
    return Floored(ThroughPercentInt(index, 0, arrayLength - 1, 0, arrayLengthResult - 1));
}
int ThroughPercentIndex(int index, int arrayLength, int arrayLengthResult, bool inverse) {
    return Floored(ThroughPercentInt(index, 0, arrayLength - 1, 0, arrayLengthResult - 1, inverse));
}
// clamp01 limits the fraction before it is scaled, so an index outside the first array ends at an
// end of the second.
int ThroughPercentIndex(int index, int arrayLength, int arrayLengthResult, bool inverse, bool clamp01) {
    return Floored(ThroughPercentInt(index, 0, arrayLength - 1, 0, arrayLengthResult - 1, inverse, clamp01));
}
int ThroughPercentIndex01(int index, int arrayLength, int arrayLengthResult) {
    return Floored(ThroughPercentInt01(index, 0, arrayLength - 1, 0, arrayLengthResult - 1));
}
int ThroughPercentIndex01(int index, int arrayLength, int arrayLengthResult, bool inverse) {
    return Floored(ThroughPercentInt01(index, 0, arrayLength - 1, 0, arrayLengthResult - 1, inverse));
}
// minIndex moves only the lower bound; the upper one stays arrayLength - 1, so arrayLength is the
// full length and not the count from minIndex. Index 3 with length 6 and minIndex 1 gives (3 - 1)
// / (5 - 1) = 0.5. The type of the third argument decides between this form and the one with
// inverse: an int is minIndex, a bool is inverse.
float ToPercentIndex(int index, int arrayLength, int minIndex) {
    return ToPercentInt(index, minIndex, arrayLength - 1);
}
float ToPercentIndex(int index, int arrayLength, int minIndex, bool inverse) {
    return ToPercentInt(index, minIndex, arrayLength - 1, inverse);
}
// An index below minIndex counts as below the range and gives 0, even if it is a valid place in
// the array. minIndex has to differ from arrayLength - 1.
float ToPercentIndex01(int index, int arrayLength, int minIndex) {
    return ToPercentInt01Core(index, minIndex, arrayLength - 1, false, nullptr, nullptr, nullptr);
}
float ToPercentIndex01(int index, int arrayLength, int minIndex, bool inverse) {
    return ToPercentInt01Core(index, minIndex, arrayLength - 1, inverse, nullptr, nullptr, nullptr);
}
float ToPercentIndex01(int index, int arrayLength, int minIndex, bool* wasWithin01) {
    return ToPercentInt01Core(index, minIndex, arrayLength - 1, false, wasWithin01, nullptr, nullptr);
}
float ToPercentIndex01(int index, int arrayLength, int minIndex, bool inverse, bool* wasWithin01) {
    return ToPercentInt01Core(index, minIndex, arrayLength - 1, inverse, wasWithin01, nullptr, nullptr);
}
float ToPercentIndex01(int index, int arrayLength, int minIndex, bool* wasBelow0, bool* wasAbove1) {
    return ToPercentInt01Core(index, minIndex, arrayLength - 1, false, nullptr, wasBelow0, wasAbove1);
}
float ToPercentIndex01(int index, int arrayLength, int minIndex, bool inverse, bool* wasBelow0,
                       bool* wasAbove1) {
    return ToPercentInt01Core(index, minIndex, arrayLength - 1, inverse, nullptr, wasBelow0, wasAbove1);
}
// 0.5 with length 6 and minIndex 1 gives 1 + 4 * 0.5 = 3, undoing ToPercentIndex for the same
// arguments.
float FromPercentIndexAsFloat(float percent, int arrayLength, int minIndex) {
    return FromPercentInt(percent, minIndex, arrayLength - 1);
}
float FromPercentIndexAsFloat(float percent, int arrayLength, int minIndex, bool inverse) {
    return FromPercentInt(percent, minIndex, arrayLength - 1, inverse);
}
float FromPercentIndex01AsFloat(float percent, int arrayLength, int minIndex) {
    return FromPercentInt01(percent, minIndex, arrayLength - 1);
}
float FromPercentIndex01AsFloat(float percent, int arrayLength, int minIndex, bool inverse) {
    return FromPercentInt01(percent, minIndex, arrayLength - 1, inverse);
}
// Percent 0 gives minIndex and not 0, so the elements before it are reached only by a percent
// below 0.
int FromPercentIndex(float percent, int arrayLength, int minIndex) {
    return FromPercentIntFloored(percent, minIndex, arrayLength - 1);
}
int FromPercentIndex(float percent, int arrayLength, int minIndex, bool inverse) {
    return FromPercentIntFloored(percent, minIndex, arrayLength - 1, inverse);
}
int FromPercentIndexFloored(float percent, int arrayLength, int minIndex) {
    return FromPercentIntFloored(percent, minIndex, arrayLength - 1);
}
int FromPercentIndexFloored(float percent, int arrayLength, int minIndex, bool inverse) {
    return FromPercentIntFloored(percent, minIndex, arrayLength - 1, inverse);
}
// With minIndex inside the array, the clamped percent keeps the result within
// minIndex..arrayLength - 1.
int FromPercentIndex01(float percent, int arrayLength, int minIndex) {
    return FromPercentInt01Floored(percent, minIndex, arrayLength - 1);
}
int FromPercentIndex01(float percent, int arrayLength, int minIndex, bool inverse) {
    return FromPercentInt01Floored(percent, minIndex, arrayLength - 1, inverse);
}
int FromPercentIndex01Floored(float percent, int arrayLength, int minIndex) {
    return FromPercentInt01Floored(percent, minIndex, arrayLength - 1);
}
int FromPercentIndex01Floored(float percent, int arrayLength, int minIndex, bool inverse) {
    return FromPercentInt01Floored(percent, minIndex, arrayLength - 1, inverse);
}
int FromPercentIndexCeiled(float percent, int arrayLength, int minIndex) {
    return FromPercentIntCeiled(percent, minIndex, arrayLength - 1);
}
int FromPercentIndexCeiled(float percent, int arrayLength, int minIndex, bool inverse) {
    return FromPercentIntCeiled(percent, minIndex, arrayLength - 1, inverse);
}
int FromPercentIndex01Ceiled(float percent, int arrayLength, int minIndex) {
    return FromPercentInt01Ceiled(percent, minIndex, arrayLength - 1);
}
int FromPercentIndex01Ceiled(float percent, int arrayLength, int minIndex, bool inverse) {
    return FromPercentInt01Ceiled(percent, minIndex, arrayLength - 1, inverse);
}
// An int as third argument makes the bool after it roundDown; a bool in third place would select
// the overload with inverse and roundDown over the whole array.
int FromPercentIndexRounded(float percent, int arrayLength, int minIndex, bool roundDown) {
    return FromPercentIntRounded(percent, minIndex, arrayLength - 1, roundDown);
}
int FromPercentIndexRounded(float percent, int arrayLength, int minIndex, bool inverse, bool roundDown) {
    return FromPercentIntRounded(percent, minIndex, arrayLength - 1, inverse, roundDown);
}
int FromPercentIndex01Rounded(float percent, int arrayLength, int minIndex, bool roundDown) {
    return FromPercentInt01Rounded(percent, minIndex, arrayLength - 1, roundDown);
}
int FromPercentIndex01Rounded(float percent, int arrayLength, int minIndex, bool inverse, bool roundDown) {
    return FromPercentInt01Rounded(percent, minIndex, arrayLength - 1, inverse, roundDown);
}
// Here each length stands before its minimum, while ThroughPercentInt takes the minimum first, so
// the arguments change places in the call. Index 3 of length 6 from 1 is 0.5, and length 11 from 2
// gives 2 + 8 * 0.5 = 6.
int ThroughPercentIndex(int index, int arrayLength, int minIndex, int arrayLengthResult, int minIndexResult) {
    return Floored(
        ThroughPercentInt(index, minIndex, arrayLength - 1, minIndexResult, arrayLengthResult - 1));
}
int ThroughPercentIndex(int index, int arrayLength, int minIndex, int arrayLengthResult, int minIndexResult,
                        bool inverse) {
    return Floored(
        ThroughPercentInt(index, minIndex, arrayLength - 1, minIndexResult, arrayLengthResult - 1, inverse));
}
int ThroughPercentIndex(int index, int arrayLength, int minIndex, int arrayLengthResult, int minIndexResult,
                        bool inverse, bool clamp01) {
    return Floored(ThroughPercentInt(index, minIndex, arrayLength - 1, minIndexResult, arrayLengthResult - 1,
                                     inverse, clamp01));
}
// With the fraction clamped, an index below minIndex gives minIndexResult and one past the end
// gives arrayLengthResult - 1.
int ThroughPercentIndex01(int index, int arrayLength, int minIndex, int arrayLengthResult,
                          int minIndexResult) {
    return Floored(
        ThroughPercentInt01(index, minIndex, arrayLength - 1, minIndexResult, arrayLengthResult - 1));
}
int ThroughPercentIndex01(int index, int arrayLength, int minIndex, int arrayLengthResult, int minIndexResult,
                          bool inverse) {
    return Floored(ThroughPercentInt01(index, minIndex, arrayLength - 1, minIndexResult,
                                       arrayLengthResult - 1, inverse));
}

// The whole percentage drops the fraction, so going back through FromPercentageInt may give a
// slightly smaller percent: 0.257 becomes 25 and then 0.25.
int ToPercentageInt(float percent) {
    return FlooredMultiplication(percent, 100.0f);
}
float FromPercentageInt(int percentage) {
    // Dividing by a float keeps the fraction; with ints, 25 / 100 would be 0.
    return F(percentage) / 100.0f;
}
// Unlike FromPercent, the weight is clamped, so the result does not leave the two ends. Weighting
// both sides, instead of adding a scaled difference, returns exactly first at 0 and exactly second
// at 1 for finite inputs. Lerp(10, 20, 0.25) is 5 + 7.5 = 12.5.
float Lerp(float first, float second, float weight) {
    float w = Clamp01(weight);
    return w * second + (1.0f - w) * first;
}
// Blends as floats and converts once at the end, so ints above 2^24 may come back slightly changed
// even at weight 0 or 1.
int Lerp(int first, int second, float weight) {
    return engine::SaturateToInt(Lerp(F(first), F(second), weight));
}
// The indexes need not be neighbours or in order; weight 0 gives the element at firstIndex.
int Lerp(std::span<const int> array, int firstIndex, int secondIndex, float weight) {
    return LerpOfArray(array, firstIndex, secondIndex, weight);
}
float Lerp(std::span<const float> array, int firstIndex, int secondIndex, float weight) {
    return LerpOfArray(array, firstIndex, secondIndex, weight);
}
// The sign tells the side of median. Dividing by the absolute distance keeps that sign whether
// minOrMax is the lower or the upper bound: with median 5 and bound 10, 8 gives 0.6 and 2 gives
// -0.6. When normalized, minOrMax must differ from median.
float ToDeviation(float value, float minOrMax, float median, bool normalized) {
    float deviation = value - median;
    return normalized ? deviation / Abs(median - minOrMax) : deviation;
}

}  // namespace game::MathUtils
