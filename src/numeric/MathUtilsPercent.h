/*
 * Turns a value into its fraction of a range (the To functions), a fraction into a position in a
 * range (the From functions), and a value in one range into the matching position in another (the
 * Through functions). A Through call amounts to a To step on the first range followed by a From
 * step on the second. Overloads differ by argument count and by float, int, bool or bool*
 * parameters, so the exact type of an argument can change which parameter it fills. Percentage,
 * blend and deviation helpers close the set.
 */
#pragma once
// Fractions of ranges in MathUtils: a value's fraction of a range (0 at the
// minimum, 1 at the maximum) and back, the same for int ranges and for array
// index ranges, whole percentages, blends and the deviation from a median.
// `inverse` turns a fraction p into 1 - p; `clamp01` clamps it to 0..1.
//
// The 01 families clamp the fraction. For floats (ToPercent01) reversed
// bounds are exchanged with `inverse` flipped, and the flags describe the
// uninverted fraction of the bounds as passed; the int and index forms invert
// first and clamp afterwards, so their flags describe the inverted fraction.
// Their out flags are passed by address: the flag `inverse` is a bool too, and
// by-reference outs would make the short forms ambiguous.

#include <span>

namespace game::MathUtils {

// Floats.
float ToPercent(float value, float minimum, float maximum);
// Without clamping, a value outside the range gives a fraction outside 0 to 1: 25 in 10 to 20 is
// 1.5, and inverted it is -0.5.
float ToPercent(float value, float minimum, float maximum, bool inverse);
float ToPercent01(float value, float minimum, float maximum);
// Exchanging reversed bounds does not alter the answer: 12 in 20 to 10 becomes 12 in 10 to 20,
// which is 0.2, and the flipped inversion makes it 0.8, the same as (12 - 20) / (10 - 20).
float ToPercent01(float value, float minimum, float maximum, bool inverse);
// A bool* matches this form exactly. A plain bool in the same place selects the `inverse` form
// instead, and no flag is written.
float ToPercent01(float value, float minimum, float maximum, bool* wasWithin01);
float ToPercent01(float value, float minimum, float maximum, bool inverse, bool* wasWithin01);
float ToPercent01(float value, float minimum, float maximum, bool* wasBelow0, bool* wasAbove1);
// Inversion does not move the flags: 25 in 10 to 20 with `inverse` returns 0 yet reports
// wasAbove1, because the fraction before inversion is 1.5.
float ToPercent01(float value, float minimum, float maximum, bool inverse, bool* wasBelow0, bool* wasAbove1);
float FromPercent(float percent, float minimum, float maximum);
// 0.25 of 10 to 20 is 12.5; inverted, the fraction becomes 0.75 and the result 17.5.
float FromPercent(float percent, float minimum, float maximum, bool inverse);
float FromPercent01(float percent, float minimum, float maximum);
// A fraction of 1.5 is held at 1, which is 20 in the range 10 to 20, or 10 when inverted. The
// order of clamping and inverting cannot change this number, since 1 - p maps 0..1 onto itself.
float FromPercent01(float percent, float minimum, float maximum, bool inverse);
// 15 in 10 to 20 is the fraction 0.5, which lands at 50 in a result range of 0 to 100.
float ThroughPercent(float value, float minValue, float maxValue, float minResult, float maxResult);
float ThroughPercent(float value, float minValue, float maxValue, float minResult, float maxResult,
                     bool inverse);
// `clamp01` lets the caller choose at run time: without inversion, 25 in 10 to 20 mapped to 0 to
// 100 gives 150 unclamped and 100 clamped.
float ThroughPercent(float value, float minValue, float maxValue, float minResult, float maxResult,
                     bool inverse, bool clamp01);
float ThroughPercent01(float value, float minValue, float maxValue, float minResult, float maxResult);
float ThroughPercent01(float value, float minValue, float maxValue, float minResult, float maxResult,
                       bool inverse);

// Int ranges, computed in floats.
float ToPercentInt(int value, int minimum, int maximum);
// A float cannot hold every int beyond 16777216, so neighbouring large values may give the same
// fraction.
float ToPercentInt(int value, int minimum, int maximum, bool inverse);
float ToPercentInt01(int value, int minimum, int maximum);
float ToPercentInt01(int value, int minimum, int maximum, bool inverse);
float ToPercentInt01(int value, int minimum, int maximum, bool* wasWithin01);
float ToPercentInt01(int value, int minimum, int maximum, bool inverse, bool* wasWithin01);
float ToPercentInt01(int value, int minimum, int maximum, bool* wasBelow0, bool* wasAbove1);
// Unlike the float form, the flags follow the inversion: 25 in 10 to 20 inverted is 1 - 1.5 =
// -0.5, so the result is 0 and wasBelow0 is set, not wasAbove1.
float ToPercentInt01(int value, int minimum, int maximum, bool inverse, bool* wasBelow0, bool* wasAbove1);
// The float result keeps a position between two ints: 0.25 of 0 to 10 is 2.5.
float FromPercentInt(float percent, int minimum, int maximum);
float FromPercentInt(float percent, int minimum, int maximum, bool inverse);
float FromPercentInt01(float percent, int minimum, int maximum);
float FromPercentInt01(float percent, int minimum, int maximum, bool inverse);
int FromPercentIntFloored(float percent, int minimum, int maximum);
int FromPercentIntFloored(float percent, int minimum, int maximum, bool inverse);
int FromPercentInt01Floored(float percent, int minimum, int maximum);
int FromPercentInt01Floored(float percent, int minimum, int maximum, bool inverse);
int FromPercentIntCeiled(float percent, int minimum, int maximum);
int FromPercentIntCeiled(float percent, int minimum, int maximum, bool inverse);
int FromPercentInt01Ceiled(float percent, int minimum, int maximum);
int FromPercentInt01Ceiled(float percent, int minimum, int maximum, bool inverse);
// The fourth argument is roundDown here, while in the Floored and Ceiled forms it is `inverse`.
// Changing a call from one family to the other still compiles but gives that bool a new meaning.
int FromPercentIntRounded(float percent, int minimum, int maximum, bool roundDown);
int FromPercentIntRounded(float percent, int minimum, int maximum, bool inverse, bool roundDown);
int FromPercentInt01Rounded(float percent, int minimum, int maximum, bool roundDown);
int FromPercentInt01Rounded(float percent, int minimum, int maximum, bool inverse, bool roundDown);
float ThroughPercentInt(int value, int minValue, int maxValue, int minResult, int maxResult);
// The ranges are ints but the result is not rounded to one: 1 in 0 to 4 mapped to 0 to 10 gives
// 2.5, or 7.5 inverted.
float ThroughPercentInt(int value, int minValue, int maxValue, int minResult, int maxResult, bool inverse);
float ThroughPercentInt(int value, int minValue, int maxValue, int minResult, int maxResult, bool inverse,
                        bool clamp01);
float ThroughPercentInt01(int value, int minValue, int maxValue, int minResult, int maxResult);
float ThroughPercentInt01(int value, int minValue, int maxValue, int minResult, int maxResult, bool inverse);

// Index ranges: minIndex (or 0) to arrayLength - 1.
float ToPercentIndex(int index, int arrayLength);
float ToPercentIndex(int index, int arrayLength, bool inverse);
float ToPercentIndex01(int index, int arrayLength);
float ToPercentIndex01(int index, int arrayLength, bool inverse);
float ToPercentIndex01(int index, int arrayLength, bool* wasWithin01);
float ToPercentIndex01(int index, int arrayLength, bool inverse, bool* wasWithin01);
float ToPercentIndex01(int index, int arrayLength, bool* wasBelow0, bool* wasAbove1);
float ToPercentIndex01(int index, int arrayLength, bool inverse, bool* wasBelow0, bool* wasAbove1);
// 0.5 of an array of length 4 is 1.5, halfway between the two middle indexes.
float FromPercentIndexAsFloat(float percent, int arrayLength);
float FromPercentIndexAsFloat(float percent, int arrayLength, bool inverse);
float FromPercentIndex01AsFloat(float percent, int arrayLength);
float FromPercentIndex01AsFloat(float percent, int arrayLength, bool inverse);
int FromPercentIndex(float percent, int arrayLength);
int FromPercentIndex(float percent, int arrayLength, bool inverse);
int FromPercentIndexFloored(float percent, int arrayLength);
int FromPercentIndexFloored(float percent, int arrayLength, bool inverse);
int FromPercentIndex01(float percent, int arrayLength);
int FromPercentIndex01(float percent, int arrayLength, bool inverse);
int FromPercentIndex01Floored(float percent, int arrayLength);
int FromPercentIndex01Floored(float percent, int arrayLength, bool inverse);
int FromPercentIndexCeiled(float percent, int arrayLength);
int FromPercentIndexCeiled(float percent, int arrayLength, bool inverse);
int FromPercentIndex01Ceiled(float percent, int arrayLength);
int FromPercentIndex01Ceiled(float percent, int arrayLength, bool inverse);
int FromPercentIndexRounded(float percent, int arrayLength, bool roundDown);
// The type of the third argument decides the form: a bool is `inverse`, an int is minIndex, and
// roundDown comes last in both.
int FromPercentIndexRounded(float percent, int arrayLength, bool inverse, bool roundDown);
int FromPercentIndex01Rounded(float percent, int arrayLength, bool roundDown);
int FromPercentIndex01Rounded(float percent, int arrayLength, bool inverse, bool roundDown);
// Index 2 of length 5 is the fraction 0.5, which becomes index 4 in a result array of length 9.
int ThroughPercentIndex(int index, int arrayLength, int arrayLengthResult);
// No form takes exactly four ints, so an int in fourth place converts to `inverse`, and a nonzero
// one inverts. To give a minimum index, pass both minIndex and minIndexResult.
int ThroughPercentIndex(int index, int arrayLength, int arrayLengthResult, bool inverse);
int ThroughPercentIndex(int index, int arrayLength, int arrayLengthResult, bool inverse, bool clamp01);
int ThroughPercentIndex01(int index, int arrayLength, int arrayLengthResult);
int ThroughPercentIndex01(int index, int arrayLength, int arrayLengthResult, bool inverse);
// minIndex moves the start of the range: index 2 of length 5 is 0.5 from index 0, but (2 - 1) / (4
// - 1), a third, with minIndex 1.
float ToPercentIndex(int index, int arrayLength, int minIndex);
float ToPercentIndex(int index, int arrayLength, int minIndex, bool inverse);
float ToPercentIndex01(int index, int arrayLength, int minIndex);
float ToPercentIndex01(int index, int arrayLength, int minIndex, bool inverse);
float ToPercentIndex01(int index, int arrayLength, int minIndex, bool* wasWithin01);
float ToPercentIndex01(int index, int arrayLength, int minIndex, bool inverse, bool* wasWithin01);
float ToPercentIndex01(int index, int arrayLength, int minIndex, bool* wasBelow0, bool* wasAbove1);
float ToPercentIndex01(int index, int arrayLength, int minIndex, bool inverse, bool* wasBelow0,
                       bool* wasAbove1);
// Fraction 0 stands for minIndex and 1 for arrayLength - 1, so 0.5 with length 5 and minIndex 1 is
// 2.5.
float FromPercentIndexAsFloat(float percent, int arrayLength, int minIndex);
float FromPercentIndexAsFloat(float percent, int arrayLength, int minIndex, bool inverse);
float FromPercentIndex01AsFloat(float percent, int arrayLength, int minIndex);
float FromPercentIndex01AsFloat(float percent, int arrayLength, int minIndex, bool inverse);
int FromPercentIndex(float percent, int arrayLength, int minIndex);
int FromPercentIndex(float percent, int arrayLength, int minIndex, bool inverse);
int FromPercentIndexFloored(float percent, int arrayLength, int minIndex);
int FromPercentIndexFloored(float percent, int arrayLength, int minIndex, bool inverse);
int FromPercentIndex01(float percent, int arrayLength, int minIndex);
int FromPercentIndex01(float percent, int arrayLength, int minIndex, bool inverse);
int FromPercentIndex01Floored(float percent, int arrayLength, int minIndex);
int FromPercentIndex01Floored(float percent, int arrayLength, int minIndex, bool inverse);
int FromPercentIndexCeiled(float percent, int arrayLength, int minIndex);
int FromPercentIndexCeiled(float percent, int arrayLength, int minIndex, bool inverse);
int FromPercentIndex01Ceiled(float percent, int arrayLength, int minIndex);
int FromPercentIndex01Ceiled(float percent, int arrayLength, int minIndex, bool inverse);
int FromPercentIndexRounded(float percent, int arrayLength, int minIndex, bool roundDown);
int FromPercentIndexRounded(float percent, int arrayLength, int minIndex, bool inverse, bool roundDown);
int FromPercentIndex01Rounded(float percent, int arrayLength, int minIndex, bool roundDown);
int FromPercentIndex01Rounded(float percent, int arrayLength, int minIndex, bool inverse, bool roundDown);
// Each length is followed by its own minimum index, source pair first. Index 2 in 1 to 3 (length
// 4, minimum 1) is 0.5, which is index 4 in 2 to 6 (length 7, minimum 2).
int ThroughPercentIndex(int index, int arrayLength, int minIndex, int arrayLengthResult, int minIndexResult);
int ThroughPercentIndex(int index, int arrayLength, int minIndex, int arrayLengthResult, int minIndexResult,
                        bool inverse);
int ThroughPercentIndex(int index, int arrayLength, int minIndex, int arrayLengthResult, int minIndexResult,
                        bool inverse, bool clamp01);
int ThroughPercentIndex01(int index, int arrayLength, int minIndex, int arrayLengthResult,
                          int minIndexResult);
int ThroughPercentIndex01(int index, int arrayLength, int minIndex, int arrayLengthResult, int minIndexResult,
                          bool inverse);

// A whole percentage: 100 is the fraction 1. ToPercentageInt(-0.5) is -51
// (the floor rule).
int ToPercentageInt(float percent);
// Going to a percentage and back need not return the start: -0.5 becomes -51 by the floor rule,
// and -51 stands for -0.51.
float FromPercentageInt(int percentage);
// weight is clamped to 0..1.
float Lerp(float first, float second, float weight);
// Two int ends select this form, and its int result cannot hold the 1.5 that lies halfway between
// 1 and 2. Mixing an int end with a float end is ambiguous and does not compile.
int Lerp(int first, int second, float weight);
// Indexes outside the array log and give 0.
int Lerp(std::span<const int> array, int firstIndex, int secondIndex, float weight);
// An empty span has no index inside it, so it falls under the rule above as well.
float Lerp(std::span<const float> array, int firstIndex, int secondIndex, float weight);
// value - median, divided by |median - minOrMax| when normalized.
float ToDeviation(float value, float minOrMax, float median, bool normalized);

}  // namespace game::MathUtils
