/*
 * Tests and adjusts single numbers through free functions: a caller passes values and bounds,
 * reads the return value, and gets further results through reference parameters or, in the
 * in-place forms, through a pointer to its own variable. The range tests, border tests and clamps
 * share a few bound shapes (loose numbers, a pair or range object, fixed 01 and 11 bounds,
 * optional bounds), though not every family offers each shape. Argument types and count pick the
 * overload at compile time, so they also decide whether int or float rules apply. GetOutsideBy
 * takes a test's outcome as input, so the test comes first.
 */
#pragma once
// Comparison and bounding operations of MathUtils: minimum and maximum,
// magnitudes and averages, sign and parity tests, the range-test families
// IsWithin, IsBetween, IsNotWithin and IsNotBetween, border tests, clamps and
// the number forms of a bool.
//
// Conventions of every MathUtils operation: values, then flags, then out
// results; a name ending in Int takes ints, AsInt returns an int from floats,
// AsFloat returns as a float a result computed as an int; 01 and 11 use the
// bounds 0..1 and -1..1. Float-to-int conversion truncates toward zero and
// saturates (NaN gives 0). Nothing logs or throws. In-place members take the
// variable's address.
//
// Range tests: the members without out results and those with optional bounds
// compare with the bounds as passed (reversed bounds contain nothing); the
// other members with out results order the bounds first. `wasBelow` uses < for
// the Within families and <= for the Between families; `outsideBy` is measured
// from the bounds as passed.

#include <optional>

#include "engine/core/Vector.h"
#include "numeric/IntPair.h"

namespace game::MathUtils {

// Forward declarations are enough because the signatures below use both classes only as const
// references. Code that constructs one or reads its members needs the full definition.
class Range;
class RangeInt;

// This is the float closest to pi and lies slightly above it, so a sine of Pi is tiny but not
// zero. TwoPi and HalfPi are its exact double and half, so `HalfPi * 2 == Pi` holds without
// rounding.
inline constexpr float Pi = 3.14159274f;
inline constexpr float TwoPi = 6.28318548f;
inline constexpr float HalfPi = 1.57079637f;

// Ints passed here convert to float, which cannot hold every int above 16777216: 16777217 arrives
// as 16777216. The Int versions have their own names instead of being overloads, so the caller has
// to choose them explicitly.
float Min(float firstFloat, float secondFloat);
float Max(float firstFloat, float secondFloat);
// Float arguments are truncated by the implicit conversion before the comparison, so 2.9f takes
// part as 2.
int MinInt(int firstInt, int secondInt);
int MaxInt(int firstInt, int secondInt);
float Abs(float value);
// The lowest int stays itself (its magnitude has no int).
int AbsInt(int value);
// The fraction is dropped, not rounded: -2.7 gives 2. A magnitude beyond the int range, such as
// 3e9, saturates to 2147483647.
int AbsAsInt(float value);
float Average(float firstFloat, float secondFloat);
// Truncation applies to the result, so 1 and 4 average to 2.5 and return 2.
int AverageAsInt(float firstFloat, float secondFloat);
int AverageInt(int firstInt, int secondInt);

// By magnitude (the true magnitude, the lowest int included); on a tie the
// second argument wins.
bool IsSmaller(float queryFloat, float testAgainstFloat);
// Signs are ignored, so -5 is larger than 3 here although -5 > 3 is false. Use Min and Max when
// the sign should count.
bool IsLarger(float queryFloat, float testAgainstFloat);
bool IsSmallerInt(int queryInt, int testAgainstInt);
bool IsLargerInt(int queryInt, int testAgainstInt);
// Argument order matters when magnitudes are equal: (-2, 2) gives 2, while (2, -2) gives -2.
float Smallest(float firstFloat, float secondFloat);
float Largest(float firstFloat, float secondFloat);
int SmallestInt(int firstInt, int secondInt);
// With true magnitudes the lowest int, at 2147483648, beats the highest int, at 2147483647.
// Comparing AbsInt results instead would get this pair wrong, because AbsInt leaves the lowest int
// negative.
int LargestInt(int firstInt, int secondInt);

// The sign and parity tests come in int and float overloads, and a double converts equally well to
// both. A literal such as 2.5 is therefore ambiguous and must be written 2.5f.
bool IsPositive(int value);
bool IsPositive(float value);
bool IsNegative(int value);
bool IsNegative(float value);
bool IsNotPositive(int value);
bool IsNotPositive(float value);
bool IsNotNegative(int value);
bool IsNotNegative(float value);
// Floats by their truncated remainder: 2.5 is odd and not even.
bool IsEven(int value);
bool IsEven(float value);
bool IsOdd(int value);
bool IsOdd(float value);
bool IsFractional(float value);
bool IsntFractional(float value);
bool IsFractionOf1(float value);
bool IsntFractionOf1(float value);

float Inverse(float value);
// Passing an address selects the overload that writes the result back into the variable. The
// by-value overload leaves the caller's variable alone, so its return value has to be used.
void Inverse(float* value);
float InverseClamped(float value);
void InverseClamped(float* value);
// Both arguments must be float variables, since a non-const reference binds neither to a literal
// nor to an int. SwitchInt is the counterpart for ints.
void Switch(float& firstFloat, float& secondFloat);
void SwitchInt(int& firstInt, int& secondInt);

int BoolTo01Int(bool boolValue);
// False maps to -1 and true to 1, whereas the 01 forms map false to 0. A number passed as the
// argument first becomes a bool, so 5 acts as true.
int BoolTo11Int(bool boolValue);
float BoolTo01(bool boolValue);
float BoolTo11(bool boolValue);

bool IsWithin(int value, IntPair range);
// The pair, range, 01 and 11 forms report `wasBelow` at most. A caller that also needs the
// distance must pass the bounds as separate numbers.
bool IsWithin(int value, IntPair range, bool& wasBelow);
bool IsWithin(int value, const RangeInt& range);
bool IsWithin(int value, const RangeInt& range, bool& wasBelow);
bool IsWithin01(int value);
bool IsWithin01(int value, bool& wasBelow);
bool IsWithin11(int value);
bool IsWithin11(int value, bool& wasBelow);
// There is no form with a lone maximum and a flag. A bool given as third argument can convert to
// int and be taken as the maximum, with the second argument becoming the minimum.
bool IsWithin(int value, int maximum);
// All three arguments should have the same type: an int value with float bounds, or the reverse,
// fits the int and float overloads equally well and does not compile.
bool IsWithin(int value, int minimum, int maximum);
// Adding the flag can change the answer for reversed bounds. For value 5 with bounds 10 and 1, the
// form without out results returns false, while this one orders them to 1 and 10 and returns true.
bool IsWithin(int value, int minimum, int maximum, bool& wasBelow);
// The type of the fourth argument chooses the overload: a bool variable receives `wasBelow`, an
// int variable receives `outsideBy`.
bool IsWithin(int value, int minimum, int maximum, int& outsideBy);
bool IsWithin(int value, int minimum, int maximum, bool& wasBelow, int& outsideBy);
// Plain ints prefer the overload above, because wrapping them in an optional is a user-defined
// conversion. Passing std::nullopt for a bound selects this one.
bool IsWithin(int value, std::optional<int> minimum, std::optional<int> maximum);
// Unlike the plain-number form with a flag, this one does not reorder, so 5 against optional
// bounds 10 and 1 is outside.
bool IsWithin(int value, std::optional<int> minimum, std::optional<int> maximum, bool& wasBelow);
bool IsWithin(int value, std::optional<int> minimum, std::optional<int> maximum, int& outsideBy);
bool IsWithin(int value, std::optional<int> minimum, std::optional<int> maximum, bool& wasBelow,
              int& outsideBy);
bool IsWithin(float value, engine::Vector2 range);
bool IsWithin(float value, engine::Vector2 range, bool& wasBelow);
bool IsWithin(float value, const Range& range);
bool IsWithin(float value, const Range& range, bool& wasBelow);
bool IsWithin01(float value);
bool IsWithin01(float value, bool& wasBelow);
bool IsWithin11(float value);
bool IsWithin11(float value, bool& wasBelow);
bool IsWithin(float value, float maximum);
bool IsWithin(float value, float minimum, float maximum);
bool IsWithin(float value, float minimum, float maximum, bool& wasBelow);
// The out variable must be a float, as a float reference cannot bind to an int variable.
bool IsWithin(float value, float minimum, float maximum, float& outsideBy);
bool IsWithin(float value, float minimum, float maximum, bool& wasBelow, float& outsideBy);
bool IsWithin(float value, std::optional<float> minimum, std::optional<float> maximum);
bool IsWithin(float value, std::optional<float> minimum, std::optional<float> maximum, bool& wasBelow);
bool IsWithin(float value, std::optional<float> minimum, std::optional<float> maximum, float& outsideBy);
bool IsWithin(float value, std::optional<float> minimum, std::optional<float> maximum, bool& wasBelow,
              float& outsideBy);

bool IsBetween(int value, IntPair range);
bool IsBetween(int value, IntPair range, bool& wasBelow);
bool IsBetween(int value, const RangeInt& range);
bool IsBetween(int value, const RangeInt& range, bool& wasBelow);
bool IsBetween01(int value);
// A value of 0 sets `wasBelow` here because 0 <= 0, while IsWithin01 leaves it false for the same
// value.
bool IsBetween01(int value, bool& wasBelow);
bool IsBetween11(int value);
bool IsBetween11(int value, bool& wasBelow);
bool IsBetween(int value, int maximum);
bool IsBetween(int value, int minimum, int maximum);
// With bounds 3 and 7, a value of 3 sets `wasBelow` to true. The matching IsWithin call sets it to
// false, so the two families cannot be swapped without checking values on the border.
bool IsBetween(int value, int minimum, int maximum, bool& wasBelow);
bool IsBetween(int value, int minimum, int maximum, int& outsideBy);
bool IsBetween(int value, int minimum, int maximum, bool& wasBelow, int& outsideBy);
bool IsBetween(int value, std::optional<int> minimum, std::optional<int> maximum);
bool IsBetween(int value, std::optional<int> minimum, std::optional<int> maximum, bool& wasBelow);
bool IsBetween(int value, std::optional<int> minimum, std::optional<int> maximum, int& outsideBy);
bool IsBetween(int value, std::optional<int> minimum, std::optional<int> maximum, bool& wasBelow,
               int& outsideBy);
bool IsBetween(float value, engine::Vector2 range);
bool IsBetween(float value, engine::Vector2 range, bool& wasBelow);
bool IsBetween(float value, const Range& range);
bool IsBetween(float value, const Range& range, bool& wasBelow);
bool IsBetween01(float value);
bool IsBetween01(float value, bool& wasBelow);
bool IsBetween11(float value);
bool IsBetween11(float value, bool& wasBelow);
bool IsBetween(float value, float maximum);
bool IsBetween(float value, float minimum, float maximum);
bool IsBetween(float value, float minimum, float maximum, bool& wasBelow);
bool IsBetween(float value, float minimum, float maximum, float& outsideBy);
bool IsBetween(float value, float minimum, float maximum, bool& wasBelow, float& outsideBy);
bool IsBetween(float value, std::optional<float> minimum, std::optional<float> maximum);
bool IsBetween(float value, std::optional<float> minimum, std::optional<float> maximum, bool& wasBelow);
bool IsBetween(float value, std::optional<float> minimum, std::optional<float> maximum, float& outsideBy);
bool IsBetween(float value, std::optional<float> minimum, std::optional<float> maximum, bool& wasBelow,
               float& outsideBy);

bool IsNotWithin(int value, IntPair range);
bool IsNotWithin(int value, IntPair range, bool& wasBelow);
bool IsNotWithin(int value, const RangeInt& range);
bool IsNotWithin(int value, const RangeInt& range, bool& wasBelow);
bool IsNotWithin01(int value);
bool IsNotWithin01(int value, bool& wasBelow);
bool IsNotWithin11(int value);
bool IsNotWithin11(int value, bool& wasBelow);
bool IsNotWithin(int value, int maximum);
// Reversed bounds contain nothing, so this returns true for every value when minimum exceeds
// maximum.
bool IsNotWithin(int value, int minimum, int maximum);
// Because the bounds are ordered first, 5 with bounds 10 and 1 returns false here, although the
// form without out results returns true.
bool IsNotWithin(int value, int minimum, int maximum, bool& wasBelow);
bool IsNotWithin(int value, int minimum, int maximum, int& outsideBy);
bool IsNotWithin(int value, int minimum, int maximum, bool& wasBelow, int& outsideBy);
bool IsNotWithin(int value, std::optional<int> minimum, std::optional<int> maximum);
bool IsNotWithin(int value, std::optional<int> minimum, std::optional<int> maximum, bool& wasBelow);
bool IsNotWithin(int value, std::optional<int> minimum, std::optional<int> maximum, int& outsideBy);
bool IsNotWithin(int value, std::optional<int> minimum, std::optional<int> maximum, bool& wasBelow,
                 int& outsideBy);
bool IsNotWithin(float value, engine::Vector2 range);
bool IsNotWithin(float value, engine::Vector2 range, bool& wasBelow);
bool IsNotWithin(float value, const Range& range);
bool IsNotWithin(float value, const Range& range, bool& wasBelow);
bool IsNotWithin01(float value);
bool IsNotWithin01(float value, bool& wasBelow);
bool IsNotWithin11(float value);
bool IsNotWithin11(float value, bool& wasBelow);
bool IsNotWithin(float value, float maximum);
bool IsNotWithin(float value, float minimum, float maximum);
bool IsNotWithin(float value, float minimum, float maximum, bool& wasBelow);
bool IsNotWithin(float value, float minimum, float maximum, float& outsideBy);
// Pass the bounds in ascending order when using both out results: the flag follows the ordered
// bounds but the distance follows the bounds as passed.
bool IsNotWithin(float value, float minimum, float maximum, bool& wasBelow, float& outsideBy);
bool IsNotWithin(float value, std::optional<float> minimum, std::optional<float> maximum);
bool IsNotWithin(float value, std::optional<float> minimum, std::optional<float> maximum, bool& wasBelow);
bool IsNotWithin(float value, std::optional<float> minimum, std::optional<float> maximum, float& outsideBy);
bool IsNotWithin(float value, std::optional<float> minimum, std::optional<float> maximum, bool& wasBelow,
                 float& outsideBy);

bool IsNotBetween(int value, IntPair range);
bool IsNotBetween(int value, IntPair range, bool& wasBelow);
bool IsNotBetween(int value, const RangeInt& range);
bool IsNotBetween(int value, const RangeInt& range, bool& wasBelow);
bool IsNotBetween01(int value);
bool IsNotBetween01(int value, bool& wasBelow);
bool IsNotBetween11(int value);
bool IsNotBetween11(int value, bool& wasBelow);
bool IsNotBetween(int value, int maximum);
bool IsNotBetween(int value, int minimum, int maximum);
bool IsNotBetween(int value, int minimum, int maximum, bool& wasBelow);
bool IsNotBetween(int value, int minimum, int maximum, int& outsideBy);
bool IsNotBetween(int value, int minimum, int maximum, bool& wasBelow, int& outsideBy);
bool IsNotBetween(int value, std::optional<int> minimum, std::optional<int> maximum);
// `wasBelow` includes equality with the minimum, so a value of 3 with minimum 3 sets it.
bool IsNotBetween(int value, std::optional<int> minimum, std::optional<int> maximum, bool& wasBelow);
bool IsNotBetween(int value, std::optional<int> minimum, std::optional<int> maximum, int& outsideBy);
bool IsNotBetween(int value, std::optional<int> minimum, std::optional<int> maximum, bool& wasBelow,
                  int& outsideBy);
bool IsNotBetween(float value, engine::Vector2 range);
bool IsNotBetween(float value, engine::Vector2 range, bool& wasBelow);
bool IsNotBetween(float value, const Range& range);
bool IsNotBetween(float value, const Range& range, bool& wasBelow);
bool IsNotBetween01(float value);
bool IsNotBetween01(float value, bool& wasBelow);
bool IsNotBetween11(float value);
bool IsNotBetween11(float value, bool& wasBelow);
bool IsNotBetween(float value, float maximum);
bool IsNotBetween(float value, float minimum, float maximum);
bool IsNotBetween(float value, float minimum, float maximum, bool& wasBelow);
bool IsNotBetween(float value, float minimum, float maximum, float& outsideBy);
bool IsNotBetween(float value, float minimum, float maximum, bool& wasBelow, float& outsideBy);
bool IsNotBetween(float value, std::optional<float> minimum, std::optional<float> maximum);
bool IsNotBetween(float value, std::optional<float> minimum, std::optional<float> maximum, bool& wasBelow);
bool IsNotBetween(float value, std::optional<float> minimum, std::optional<float> maximum, float& outsideBy);
bool IsNotBetween(float value, std::optional<float> minimum, std::optional<float> maximum, bool& wasBelow,
                  float& outsideBy);

// `result` and `wasBelow` are taken as given, so they should come from a range test on the same
// value and bounds. Mixing in flags from another call would describe a different situation.
int GetOutsideBy(int value, int minimum, int maximum, bool result, bool wasBelow);
float GetOutsideBy(float value, float minimum, float maximum, bool result, bool wasBelow);
int GetOutsideBy(int value, std::optional<int> minimum, std::optional<int> maximum, bool result,
                 bool wasBelow);
float GetOutsideBy(float value, std::optional<float> minimum, std::optional<float> maximum, bool result,
                   bool wasBelow);

// Exact equality with either bound; an absent bound never matches.
bool DoesBorder(int value, int minimum, int maximum);
bool DoesBorder(int value, IntPair range);
bool DoesBorder(int value, const RangeInt& range);
// Only an int form exists, so a float argument is truncated on the way in: 0.5f arrives as 0 and
// matches the lower bound.
bool DoesBorder01(int value);
bool DoesBorder11(int value);
bool DoesBorder(int value, std::optional<int> minimum, std::optional<int> maximum);
// Three plain floats are ambiguous between this overload and the int one, so pass the bounds as
// std::optional<float>. As equality is exact, a computed value one rounding step off the bound
// does not match.
bool DoesBorder(float value, std::optional<float> minimum, std::optional<float> maximum);
bool DoesNotBorder(int value, int minimum, int maximum);
bool DoesNotBorder(int value, IntPair range);
bool DoesNotBorder(int value, const RangeInt& range);
bool DoesNotBorder01(int value);
bool DoesNotBorder11(int value);
bool DoesNotBorder(int value, std::optional<int> minimum, std::optional<int> maximum);
bool DoesNotBorder(float value, std::optional<float> minimum, std::optional<float> maximum);

// The maximum is tested first: with min above max, a value above max gives
// max and every other value min.
int Clamp(int value, int min, int max);
// Traced with min 10 and max 1: a value of 5 is above 1 and gives 1, while a value of 0 is not
// above 1 and gives 10.
float Clamp(float value, float min, float max);
void Clamp(int* value, int min, int max);
void Clamp(float* value, float min, float max);
// Ints have no optional form, so an int passed with std::nullopt is converted to float and a float
// comes back, which can lose precision for large values.
float Clamp(float value, std::optional<float> min, std::optional<float> max);
float Clamp(float value, float min, float max, bool& wasWithin);
// Both flags have the same type, so swapping them still compiles; keep the below flag first.
float Clamp(float value, float min, float max, bool& wasBelowMin, bool& wasAboveMax);
// The vector is passed by value and one min and max serve the whole vector. The result is only in
// the return value, as vectors have no in-place form.
engine::Vector2 Clamp(engine::Vector2 value, float min, float max);
engine::Vector3 Clamp(engine::Vector3 value, float min, float max);
engine::Vector4 Clamp(engine::Vector4 value, float min, float max);
// The result is either 0 or 1: -3 gives 0 and 7 gives 1.
int Clamp01(int value);
float Clamp01(float value);
void Clamp01(int* value);
void Clamp01(float* value);
// An int argument also lands here when a flag is passed, since the flag forms exist for float
// only; the result is then a float.
float Clamp01(float value, bool& wasWithin);
float Clamp01(float value, bool& wasBelow, bool& wasAbove);
engine::Vector2 Clamp01(engine::Vector2 value);
engine::Vector3 Clamp01(engine::Vector3 value);
engine::Vector4 Clamp01(engine::Vector4 value);
// The int result is -1, 0 or 1: -3 gives -1, 0 stays 0 and 7 gives 1.
int Clamp11(int value);
float Clamp11(float value);
void Clamp11(int* value);
void Clamp11(float* value);
float Clamp11(float value, bool& wasWithin);
float Clamp11(float value, bool& wasBelow, bool& wasAbove);
engine::Vector2 Clamp11(engine::Vector2 value);
engine::Vector3 Clamp11(engine::Vector3 value);
engine::Vector4 Clamp11(engine::Vector4 value);

}  // namespace game::MathUtils
