/*
 * Answers range questions about ints and floats: whether a value lies in a range or on its bounds,
 * how far it misses, and what it becomes when clamped. The many range tests are thin forwards to
 * three templates: Plain takes the bounds as given, Ordered sorts them for its test and fills the
 * out-parameters, and Optional treats a missing bound as no limit. The IsNot forms negate the
 * returned answer but leave the out-parameters alone. Most clamps end in ClampCore. Nothing is
 * stored between calls, so their order does not matter.
 */
#include "numeric/MathUtilsBounds.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/core/Mathf.h"
#include "numeric/Range.h"

namespace game::MathUtils {

namespace {
// Within includes the bounds and Between excludes them: 5 against 5..9 passes the first and fails
// the second.
enum class Test { Within, Between };

// Expects lower <= upper; with the bounds reversed nothing passes. A NaN fails both tests, since
// every comparison with it is false.
template <class V>
bool Passes(Test test, V value, V lower, V upper) {
    return test == Test::Within ? lower <= value && value <= upper : lower < value && value < upper;
}

// The strictness mirrors Passes: under Between a value equal to the lower bound has failed on the
// low side, so it counts as below. A NaN is not below.
template <class V>
bool Below(Test test, V value, V lower) {
    return test == Test::Within ? value < lower : value <= lower;
}

// a - b, wrapping for ints as 32-bit arithmetic does.
inline int Difference(int a, int b) {
    // Unsigned subtraction avoids undefined signed overflow; 2147483647 - (-1) wraps to the lowest
    // int.
    return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// Does not sort: 7 against minimum 9 and maximum 5 fails here, while Ordered accepts it. The
// overloads without out-parameters and with both bounds present come here.
template <class V>
bool Plain(Test test, V value, V minimum, V maximum) {
    return Passes(test, value, minimum, maximum);
}

// Writes both out-parameters on every call, so callers may pass uninitialised variables. For 3
// within 5..9 it returns false with wasBelow true and outsideBy 2; for 12 it gives false and 3.
template <class V>
bool Ordered(Test test, V value, V minimum, V maximum, bool& wasBelow, V& outsideBy) {
    // Sorting first lets the test accept the bounds in either order.
    V lower = maximum < minimum ? maximum : minimum;
    V upper = maximum < minimum ? minimum : maximum;
    bool result = Passes(test, value, lower, upper);
    // Must be set before the next line, which uses it to choose the side to measure from.
    wasBelow = Below(test, value, lower);
    outsideBy = GetOutsideBy(value, minimum, maximum, result, wasBelow);
    return result;
}

// Each side is tested on its own and the bounds are not sorted. With both missing, every value
// passes, even a NaN.
template <class V>
bool Optional(Test test, V value, std::optional<V> minimum, std::optional<V> maximum, bool& wasBelow,
              V& outsideBy) {
    // The check for a missing bound comes first, so an empty optional is never dereferenced.
    bool aboveMinimum = !minimum || (test == Test::Within ? *minimum <= value : *minimum < value);
    bool belowMaximum = !maximum || (test == Test::Within ? value <= *maximum : value < *maximum);
    bool result = aboveMinimum && belowMaximum;
    // Stays false without a minimum. If reversed bounds make both sides fail, the low side wins: 7
    // with minimum 9 and maximum 5 is reported as below by 2.
    wasBelow = minimum && Below(test, value, *minimum);
    outsideBy = GetOutsideBy(value, minimum, maximum, result, wasBelow);
    return result;
}

// The maximum is tested first, which decides the outcome for reversed bounds: with min 9 and max
// 5, a 7 becomes 5 and a 3 becomes 9. A NaN fails both tests and is returned unchanged.
template <class V>
V ClampCore(V value, V min, V max) {
    if (value > max) return max;
    if (value < min) return min;
    return value;
}

float ClampFlags(float value, float min, float max, bool& wasBelow, bool& wasAbove) {
    // Tests in the same order as ClampCore, so the flag that is set names the bound that is
    // returned. At most one is set, and a value equal to a bound sets neither.
    wasAbove = value > max;
    wasBelow = !wasAbove && value < min;
    return ClampCore(value, min, max);
}
}  // namespace

// If either argument is a NaN the comparison is false and the second one is returned, so the
// argument order matters then.
float Min(float firstFloat, float secondFloat) {
    return firstFloat < secondFloat ? firstFloat : secondFloat;
}
// Falls back to the second argument in the same way as Min, for ties and for a NaN.
float Max(float firstFloat, float secondFloat) {
    return firstFloat > secondFloat ? firstFloat : secondFloat;
}
int MinInt(int firstInt, int secondInt) {
    return firstInt < secondInt ? firstInt : secondInt;
}
int MaxInt(int firstInt, int secondInt) {
    return firstInt > secondInt ? firstInt : secondInt;
}
float Abs(float value) {
    return std::fabs(value);
}
int AbsInt(int value) {
    // Negated in 32-bit arithmetic, so the lowest int stays itself.
    return value < 0 ? static_cast<int>(0u - static_cast<uint32_t>(value)) : value;
}
// The sign is dropped before conversion, so -2.7 and 2.7 give the same int.
int AbsAsInt(float value) {
    return engine::SaturateToInt(std::fabs(value));
}
float Average(float firstFloat, float secondFloat) {
    return (firstFloat + secondFloat) * 0.5f;
}
int AverageAsInt(float firstFloat, float secondFloat) {
    return engine::SaturateToInt(Average(firstFloat, secondFloat));
}
// Going through floats keeps the sum from overflowing an int, but ints beyond 16777216 in size may
// lose their low digits.
int AverageInt(int firstInt, int secondInt) {
    return AverageAsInt(static_cast<float>(firstInt), static_cast<float>(secondInt));
}

// Compares distance from zero, not order on the number line: -1 is smaller than -5, and -5 is not
// smaller than 2.
bool IsSmaller(float queryFloat, float testAgainstFloat) {
    return std::fabs(queryFloat) < std::fabs(testAgainstFloat);
}
bool IsLarger(float queryFloat, float testAgainstFloat) {
    return std::fabs(queryFloat) > std::fabs(testAgainstFloat);
}
// Widened to 64 bits because the magnitude of the lowest int does not fit in an int.
bool IsSmallerInt(int queryInt, int testAgainstInt) {
    return std::llabs(static_cast<int64_t>(queryInt)) < std::llabs(static_cast<int64_t>(testAgainstInt));
}
bool IsLargerInt(int queryInt, int testAgainstInt) {
    return std::llabs(static_cast<int64_t>(queryInt)) > std::llabs(static_cast<int64_t>(testAgainstInt));
}
// Chooses by magnitude but returns the value with its sign: for -5 and 2 it gives 2, where Min
// gives -5. On equal magnitudes the second wins, so 3 and -3 give -3.
float Smallest(float firstFloat, float secondFloat) {
    return IsSmaller(firstFloat, secondFloat) ? firstFloat : secondFloat;
}
// For -5 and 2 this gives -5, where Max gives 2. Ties go to the second argument here as well.
float Largest(float firstFloat, float secondFloat) {
    return IsLarger(firstFloat, secondFloat) ? firstFloat : secondFloat;
}
int SmallestInt(int firstInt, int secondInt) {
    return IsSmallerInt(firstInt, secondInt) ? firstInt : secondInt;
}
// Uses the widened comparison, so the lowest int counts as larger in magnitude than the highest.
int LargestInt(int firstInt, int secondInt) {
    return IsLargerInt(firstInt, secondInt) ? firstInt : secondInt;
}

// Zero is neither positive nor negative in these tests, yet it is both not positive and not
// negative.
bool IsPositive(int value) {
    return value > 0;
}
bool IsPositive(float value) {
    return value > 0.0f;
}
bool IsNegative(int value) {
    return value < 0;
}
bool IsNegative(float value) {
    return value < 0.0f;
}
bool IsNotPositive(int value) {
    return value <= 0;
}
// Written as its own comparison, not as a negated IsPositive, so a NaN gives false in both.
bool IsNotPositive(float value) {
    return value <= 0.0f;
}
bool IsNotNegative(int value) {
    return value >= 0;
}
bool IsNotNegative(float value) {
    return value >= 0.0f;
}
// The low bit also works for negative ints, as does the matching test in IsOdd; -3 % 2 would be
// -1, and comparing that with 1 would miss it.
bool IsEven(int value) {
    return (value & 1) == 0;
}
// A fraction is not even: 2.5 leaves 0.5.
bool IsEven(float value) {
    return std::fmod(value, 2.0f) == 0.0f;
}
bool IsOdd(int value) {
    return (value & 1) == 1;
}
// The exact opposite of IsEven for floats, so 2.5 counts as odd. Infinities and NaN do too,
// because fmod gives a NaN, which is unequal to 0.
bool IsOdd(float value) {
    return std::fmod(value, 2.0f) != 0.0f;
}
bool IsFractional(float value) {
    return std::fmod(value, 1.0f) != 0.0f;
}
bool IsntFractional(float value) {
    return std::fmod(value, 1.0f) == 0.0f;
}
// True for magnitudes strictly under 1, including 0 and negatives such as -0.5; 1 itself is
// excluded.
bool IsFractionOf1(float value) {
    return std::fabs(value) < 1.0f;
}
// Not a plain negation of IsFractionOf1: a NaN gives false in both.
bool IsntFractionOf1(float value) {
    return std::fabs(value) >= 1.0f;
}

// The complement to 1, not the reciprocal: 0.25 becomes 0.75. Values outside 0..1 are accepted, so
// 1.5 becomes -0.5.
float Inverse(float value) {
    return 1.0f - value;
}
// Changes the value in place; the pointer is dereferenced without a check, so it must not be null.
void Inverse(float* value) {
    *value = 1.0f - *value;
}
// Clamping before the subtraction keeps the result in 0..1: 1.5 becomes 1 and then 0, and -2
// becomes 0 and then 1.
float InverseClamped(float value) {
    return 1.0f - Clamp01(value);
}
// Passing the dereferenced float selects the by-value overload, so this does not call itself.
void InverseClamped(float* value) {
    *value = InverseClamped(*value);
}
void Switch(float& firstFloat, float& secondFloat) {
    // The first value has to be saved before it is overwritten.
    float first = firstFloat;
    firstFloat = secondFloat;
    secondFloat = first;
}
void SwitchInt(int& firstInt, int& secondInt) {
    int first = firstInt;
    firstInt = secondInt;
    secondInt = first;
}

int BoolTo01Int(bool boolValue) {
    return boolValue ? 1 : 0;
}
// False becomes -1 rather than 0, so the result can serve as a sign factor.
int BoolTo11Int(bool boolValue) {
    return boolValue ? 1 : -1;
}
float BoolTo01(bool boolValue) {
    return boolValue ? 1.0f : 0.0f;
}
float BoolTo11(bool boolValue) {
    return boolValue ? 1.0f : -1.0f;
}

// Reads x as the minimum and y as the maximum, without sorting them.
bool IsWithin(int value, IntPair range) {
    return Plain(Test::Within, value, int(range.x), int(range.y));
}
// Goes through Ordered, so here the pair's parts may come in either order for the test; the
// distance is computed but dropped.
bool IsWithin(int value, IntPair range, bool& wasBelow) {
    int outsideBy;
    return Ordered(Test::Within, value, int(range.x), int(range.y), wasBelow, outsideBy);
}
// Takes whatever the range reports as Min and Max, both bounds included.
bool IsWithin(int value, const RangeInt& range) {
    return Plain(Test::Within, value, range.Min(), range.Max());
}
bool IsWithin(int value, const RangeInt& range, bool& wasBelow) {
    int outsideBy;
    return Ordered(Test::Within, value, range.Min(), range.Max(), wasBelow, outsideBy);
}
// For ints this comes down to being 0 or 1.
bool IsWithin01(int value) {
    return Plain(Test::Within, value, int(0), int(1));
}
bool IsWithin01(int value, bool& wasBelow) {
    int outsideBy;
    return Ordered(Test::Within, value, int(0), int(1), wasBelow, outsideBy);
}
// Accepts just -1, 0 and 1.
bool IsWithin11(int value) {
    return Plain(Test::Within, value, int(-1), int(1));
}
bool IsWithin11(int value, bool& wasBelow) {
    int outsideBy;
    return Ordered(Test::Within, value, int(-1), int(1), wasBelow, outsideBy);
}
// With one bound given the range starts at 0, so a negative maximum admits nothing.
bool IsWithin(int value, int maximum) {
    return Plain(Test::Within, value, int(0), maximum);
}
bool IsWithin(int value, int minimum, int maximum) {
    return Plain(Test::Within, value, minimum, maximum);
}
bool IsWithin(int value, int minimum, int maximum, bool& wasBelow) {
    int outsideBy;
    return Ordered(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
// The distance is 0 when the value is inside, and the side is dropped; use the overload with both
// out-parameters to learn the direction.
bool IsWithin(int value, int minimum, int maximum, int& outsideBy) {
    bool wasBelow;
    return Ordered(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsWithin(int value, int minimum, int maximum, bool& wasBelow, int& outsideBy) {
    return Ordered(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
// For ranges that may be open on a side: with minimum 3 and no maximum, any int from 3 up passes.
bool IsWithin(int value, std::optional<int> minimum, std::optional<int> maximum) {
    bool wasBelow;
    int outsideBy;
    return Optional(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsWithin(int value, std::optional<int> minimum, std::optional<int> maximum, bool& wasBelow) {
    int outsideBy;
    return Optional(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
// Measures only against a bound that was failed, so a missing side adds no distance.
bool IsWithin(int value, std::optional<int> minimum, std::optional<int> maximum, int& outsideBy) {
    bool wasBelow;
    return Optional(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsWithin(int value, std::optional<int> minimum, std::optional<int> maximum, bool& wasBelow,
              int& outsideBy) {
    return Optional(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
// The vector is used as a pair of numbers, x for the minimum and y for the maximum.
bool IsWithin(float value, engine::Vector2 range) {
    return Plain(Test::Within, value, float(range.x), float(range.y));
}
bool IsWithin(float value, engine::Vector2 range, bool& wasBelow) {
    float outsideBy;
    return Ordered(Test::Within, value, float(range.x), float(range.y), wasBelow, outsideBy);
}
bool IsWithin(float value, const Range& range) {
    return Plain(Test::Within, value, range.Min(), range.Max());
}
bool IsWithin(float value, const Range& range, bool& wasBelow) {
    float outsideBy;
    return Ordered(Test::Within, value, range.Min(), range.Max(), wasBelow, outsideBy);
}
// Both ends count, so exactly 0 and exactly 1 pass; a NaN does not.
bool IsWithin01(float value) {
    return Plain(Test::Within, value, float(0), float(1));
}
// On a false result, wasBelow being false means the value was above 1 or was a NaN.
bool IsWithin01(float value, bool& wasBelow) {
    float outsideBy;
    return Ordered(Test::Within, value, float(0), float(1), wasBelow, outsideBy);
}
bool IsWithin11(float value) {
    return Plain(Test::Within, value, float(-1), float(1));
}
bool IsWithin11(float value, bool& wasBelow) {
    float outsideBy;
    return Ordered(Test::Within, value, float(-1), float(1), wasBelow, outsideBy);
}
bool IsWithin(float value, float maximum) {
    return Plain(Test::Within, value, float(0), maximum);
}
bool IsWithin(float value, float minimum, float maximum) {
    return Plain(Test::Within, value, minimum, maximum);
}
bool IsWithin(float value, float minimum, float maximum, bool& wasBelow) {
    float outsideBy;
    return Ordered(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
// The distance is in the value's own units: 1.5 against 0..1 gives 0.5.
bool IsWithin(float value, float minimum, float maximum, float& outsideBy) {
    bool wasBelow;
    return Ordered(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsWithin(float value, float minimum, float maximum, bool& wasBelow, float& outsideBy) {
    return Ordered(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
// Without any bound this is true for every float; with one present, a NaN fails.
bool IsWithin(float value, std::optional<float> minimum, std::optional<float> maximum) {
    bool wasBelow;
    float outsideBy;
    return Optional(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsWithin(float value, std::optional<float> minimum, std::optional<float> maximum, bool& wasBelow) {
    float outsideBy;
    return Optional(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsWithin(float value, std::optional<float> minimum, std::optional<float> maximum, float& outsideBy) {
    bool wasBelow;
    return Optional(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsWithin(float value, std::optional<float> minimum, std::optional<float> maximum, bool& wasBelow,
              float& outsideBy) {
    return Optional(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
// Both ends are excluded, so a pair of neighbours such as (5, 6) admits no int.
bool IsBetween(int value, IntPair range) {
    return Plain(Test::Between, value, int(range.x), int(range.y));
}
bool IsBetween(int value, IntPair range, bool& wasBelow) {
    int outsideBy;
    return Ordered(Test::Between, value, int(range.x), int(range.y), wasBelow, outsideBy);
}
bool IsBetween(int value, const RangeInt& range) {
    return Plain(Test::Between, value, range.Min(), range.Max());
}
bool IsBetween(int value, const RangeInt& range, bool& wasBelow) {
    int outsideBy;
    return Ordered(Test::Between, value, range.Min(), range.Max(), wasBelow, outsideBy);
}
// No int lies strictly between 0 and 1, so this is false for every input.
bool IsBetween01(int value) {
    return Plain(Test::Between, value, int(0), int(1));
}
// The answer is false for every int, but the side still varies: 0 and less count as below, 1 and
// more do not.
bool IsBetween01(int value, bool& wasBelow) {
    int outsideBy;
    return Ordered(Test::Between, value, int(0), int(1), wasBelow, outsideBy);
}
// Only 0 lies strictly between -1 and 1.
bool IsBetween11(int value) {
    return Plain(Test::Between, value, int(-1), int(1));
}
bool IsBetween11(int value, bool& wasBelow) {
    int outsideBy;
    return Ordered(Test::Between, value, int(-1), int(1), wasBelow, outsideBy);
}
// The implied minimum of 0 is itself excluded, so with maximum 3 only 1 and 2 pass.
bool IsBetween(int value, int maximum) {
    return Plain(Test::Between, value, int(0), maximum);
}
bool IsBetween(int value, int minimum, int maximum) {
    return Plain(Test::Between, value, minimum, maximum);
}
bool IsBetween(int value, int minimum, int maximum, bool& wasBelow) {
    int outsideBy;
    return Ordered(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
// A value on a bound fails with a distance of 0, so outsideBy alone does not tell whether the test
// passed.
bool IsBetween(int value, int minimum, int maximum, int& outsideBy) {
    bool wasBelow;
    return Ordered(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsBetween(int value, int minimum, int maximum, bool& wasBelow, int& outsideBy) {
    return Ordered(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
// A bound that is present is strict: minimum 3 without a maximum passes from 4 up.
bool IsBetween(int value, std::optional<int> minimum, std::optional<int> maximum) {
    bool wasBelow;
    int outsideBy;
    return Optional(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsBetween(int value, std::optional<int> minimum, std::optional<int> maximum, bool& wasBelow) {
    int outsideBy;
    return Optional(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsBetween(int value, std::optional<int> minimum, std::optional<int> maximum, int& outsideBy) {
    bool wasBelow;
    return Optional(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsBetween(int value, std::optional<int> minimum, std::optional<int> maximum, bool& wasBelow,
               int& outsideBy) {
    return Optional(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
// Strict against x and y taken in that order; with x equal to y nothing passes.
bool IsBetween(float value, engine::Vector2 range) {
    return Plain(Test::Between, value, float(range.x), float(range.y));
}
bool IsBetween(float value, engine::Vector2 range, bool& wasBelow) {
    float outsideBy;
    return Ordered(Test::Between, value, float(range.x), float(range.y), wasBelow, outsideBy);
}
bool IsBetween(float value, const Range& range) {
    return Plain(Test::Between, value, range.Min(), range.Max());
}
bool IsBetween(float value, const Range& range, bool& wasBelow) {
    float outsideBy;
    return Ordered(Test::Between, value, range.Min(), range.Max(), wasBelow, outsideBy);
}
// Exactly 0 and exactly 1 fail here, in contrast to IsWithin01.
bool IsBetween01(float value) {
    return Plain(Test::Between, value, float(0), float(1));
}
// A value of exactly 0 fails as below, while exactly 1 fails with wasBelow false.
bool IsBetween01(float value, bool& wasBelow) {
    float outsideBy;
    return Ordered(Test::Between, value, float(0), float(1), wasBelow, outsideBy);
}
bool IsBetween11(float value) {
    return Plain(Test::Between, value, float(-1), float(1));
}
bool IsBetween11(float value, bool& wasBelow) {
    float outsideBy;
    return Ordered(Test::Between, value, float(-1), float(1), wasBelow, outsideBy);
}
bool IsBetween(float value, float maximum) {
    return Plain(Test::Between, value, float(0), maximum);
}
bool IsBetween(float value, float minimum, float maximum) {
    return Plain(Test::Between, value, minimum, maximum);
}
bool IsBetween(float value, float minimum, float maximum, bool& wasBelow) {
    float outsideBy;
    return Ordered(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
// For floats too, a value equal to a bound fails with distance 0.
bool IsBetween(float value, float minimum, float maximum, float& outsideBy) {
    bool wasBelow;
    return Ordered(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsBetween(float value, float minimum, float maximum, bool& wasBelow, float& outsideBy) {
    return Ordered(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
// Each present bound excludes its own value; a missing one excludes nothing.
bool IsBetween(float value, std::optional<float> minimum, std::optional<float> maximum) {
    bool wasBelow;
    float outsideBy;
    return Optional(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsBetween(float value, std::optional<float> minimum, std::optional<float> maximum, bool& wasBelow) {
    float outsideBy;
    return Optional(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsBetween(float value, std::optional<float> minimum, std::optional<float> maximum, float& outsideBy) {
    bool wasBelow;
    return Optional(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsBetween(float value, std::optional<float> minimum, std::optional<float> maximum, bool& wasBelow,
               float& outsideBy) {
    return Optional(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
// Being the negated Plain test, this is true for every value when x is greater than y.
bool IsNotWithin(int value, IntPair range) {
    return !Plain(Test::Within, value, int(range.x), int(range.y));
}
// wasBelow still describes the value's side and is not negated: 3 against 5..9 gives true with
// wasBelow true.
bool IsNotWithin(int value, IntPair range, bool& wasBelow) {
    int outsideBy;
    return !Ordered(Test::Within, value, int(range.x), int(range.y), wasBelow, outsideBy);
}
bool IsNotWithin(int value, const RangeInt& range) {
    return !Plain(Test::Within, value, range.Min(), range.Max());
}
bool IsNotWithin(int value, const RangeInt& range, bool& wasBelow) {
    int outsideBy;
    return !Ordered(Test::Within, value, range.Min(), range.Max(), wasBelow, outsideBy);
}
// True for every int except 0 and 1.
bool IsNotWithin01(int value) {
    return !Plain(Test::Within, value, int(0), int(1));
}
bool IsNotWithin01(int value, bool& wasBelow) {
    int outsideBy;
    return !Ordered(Test::Within, value, int(0), int(1), wasBelow, outsideBy);
}
bool IsNotWithin11(int value) {
    return !Plain(Test::Within, value, int(-1), int(1));
}
bool IsNotWithin11(int value, bool& wasBelow) {
    int outsideBy;
    return !Ordered(Test::Within, value, int(-1), int(1), wasBelow, outsideBy);
}
// Every negative value is outside, because the range starts at 0.
bool IsNotWithin(int value, int maximum) {
    return !Plain(Test::Within, value, int(0), maximum);
}
bool IsNotWithin(int value, int minimum, int maximum) {
    return !Plain(Test::Within, value, minimum, maximum);
}
bool IsNotWithin(int value, int minimum, int maximum, bool& wasBelow) {
    int outsideBy;
    return !Ordered(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
// A false return means the value is inside, and outsideBy is then 0.
bool IsNotWithin(int value, int minimum, int maximum, int& outsideBy) {
    bool wasBelow;
    return !Ordered(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsNotWithin(int value, int minimum, int maximum, bool& wasBelow, int& outsideBy) {
    return !Ordered(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
// With no bound at all nothing can be outside, so the result is false.
bool IsNotWithin(int value, std::optional<int> minimum, std::optional<int> maximum) {
    bool wasBelow;
    int outsideBy;
    return !Optional(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsNotWithin(int value, std::optional<int> minimum, std::optional<int> maximum, bool& wasBelow) {
    int outsideBy;
    return !Optional(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsNotWithin(int value, std::optional<int> minimum, std::optional<int> maximum, int& outsideBy) {
    bool wasBelow;
    return !Optional(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsNotWithin(int value, std::optional<int> minimum, std::optional<int> maximum, bool& wasBelow,
                 int& outsideBy) {
    return !Optional(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
// A NaN counts as not within, as the negation turns its failed test into true.
bool IsNotWithin(float value, engine::Vector2 range) {
    return !Plain(Test::Within, value, float(range.x), float(range.y));
}
bool IsNotWithin(float value, engine::Vector2 range, bool& wasBelow) {
    float outsideBy;
    return !Ordered(Test::Within, value, float(range.x), float(range.y), wasBelow, outsideBy);
}
bool IsNotWithin(float value, const Range& range) {
    return !Plain(Test::Within, value, range.Min(), range.Max());
}
bool IsNotWithin(float value, const Range& range, bool& wasBelow) {
    float outsideBy;
    return !Ordered(Test::Within, value, range.Min(), range.Max(), wasBelow, outsideBy);
}
bool IsNotWithin01(float value) {
    return !Plain(Test::Within, value, float(0), float(1));
}
bool IsNotWithin01(float value, bool& wasBelow) {
    float outsideBy;
    return !Ordered(Test::Within, value, float(0), float(1), wasBelow, outsideBy);
}
// The ends -1 and 1 are inside, so they give false.
bool IsNotWithin11(float value) {
    return !Plain(Test::Within, value, float(-1), float(1));
}
bool IsNotWithin11(float value, bool& wasBelow) {
    float outsideBy;
    return !Ordered(Test::Within, value, float(-1), float(1), wasBelow, outsideBy);
}
bool IsNotWithin(float value, float maximum) {
    return !Plain(Test::Within, value, float(0), maximum);
}
bool IsNotWithin(float value, float minimum, float maximum) {
    return !Plain(Test::Within, value, minimum, maximum);
}
bool IsNotWithin(float value, float minimum, float maximum, bool& wasBelow) {
    float outsideBy;
    return !Ordered(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
// An answer of true comes with the distance past the failed bound: 1.25 against 0..1 gives 0.25.
bool IsNotWithin(float value, float minimum, float maximum, float& outsideBy) {
    bool wasBelow;
    return !Ordered(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsNotWithin(float value, float minimum, float maximum, bool& wasBelow, float& outsideBy) {
    return !Ordered(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
// A NaN gives true as soon as one bound is present and false when both are missing.
bool IsNotWithin(float value, std::optional<float> minimum, std::optional<float> maximum) {
    bool wasBelow;
    float outsideBy;
    return !Optional(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsNotWithin(float value, std::optional<float> minimum, std::optional<float> maximum, bool& wasBelow) {
    float outsideBy;
    return !Optional(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsNotWithin(float value, std::optional<float> minimum, std::optional<float> maximum, float& outsideBy) {
    bool wasBelow;
    return !Optional(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsNotWithin(float value, std::optional<float> minimum, std::optional<float> maximum, bool& wasBelow,
                 float& outsideBy) {
    return !Optional(Test::Within, value, minimum, maximum, wasBelow, outsideBy);
}
// Also true on the bounds themselves: 5 against (5, 9) is not between, though it is within.
bool IsNotBetween(int value, IntPair range) {
    return !Plain(Test::Between, value, int(range.x), int(range.y));
}
bool IsNotBetween(int value, IntPair range, bool& wasBelow) {
    int outsideBy;
    return !Ordered(Test::Between, value, int(range.x), int(range.y), wasBelow, outsideBy);
}
bool IsNotBetween(int value, const RangeInt& range) {
    return !Plain(Test::Between, value, range.Min(), range.Max());
}
bool IsNotBetween(int value, const RangeInt& range, bool& wasBelow) {
    int outsideBy;
    return !Ordered(Test::Between, value, range.Min(), range.Max(), wasBelow, outsideBy);
}
// True for every int, since none lies strictly between 0 and 1.
bool IsNotBetween01(int value) {
    return !Plain(Test::Between, value, int(0), int(1));
}
bool IsNotBetween01(int value, bool& wasBelow) {
    int outsideBy;
    return !Ordered(Test::Between, value, int(0), int(1), wasBelow, outsideBy);
}
// True for every int except 0.
bool IsNotBetween11(int value) {
    return !Plain(Test::Between, value, int(-1), int(1));
}
bool IsNotBetween11(int value, bool& wasBelow) {
    int outsideBy;
    return !Ordered(Test::Between, value, int(-1), int(1), wasBelow, outsideBy);
}
bool IsNotBetween(int value, int maximum) {
    return !Plain(Test::Between, value, int(0), maximum);
}
bool IsNotBetween(int value, int minimum, int maximum) {
    return !Plain(Test::Between, value, minimum, maximum);
}
bool IsNotBetween(int value, int minimum, int maximum, bool& wasBelow) {
    int outsideBy;
    return !Ordered(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
// A true answer can come with distance 0, namely when the value sits exactly on a bound.
bool IsNotBetween(int value, int minimum, int maximum, int& outsideBy) {
    bool wasBelow;
    return !Ordered(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsNotBetween(int value, int minimum, int maximum, bool& wasBelow, int& outsideBy) {
    return !Ordered(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
// With a single bound this is true for that bound's value and everything beyond it.
bool IsNotBetween(int value, std::optional<int> minimum, std::optional<int> maximum) {
    bool wasBelow;
    int outsideBy;
    return !Optional(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsNotBetween(int value, std::optional<int> minimum, std::optional<int> maximum, bool& wasBelow) {
    int outsideBy;
    return !Optional(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsNotBetween(int value, std::optional<int> minimum, std::optional<int> maximum, int& outsideBy) {
    bool wasBelow;
    return !Optional(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsNotBetween(int value, std::optional<int> minimum, std::optional<int> maximum, bool& wasBelow,
                  int& outsideBy) {
    return !Optional(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsNotBetween(float value, engine::Vector2 range) {
    return !Plain(Test::Between, value, float(range.x), float(range.y));
}
bool IsNotBetween(float value, engine::Vector2 range, bool& wasBelow) {
    float outsideBy;
    return !Ordered(Test::Between, value, float(range.x), float(range.y), wasBelow, outsideBy);
}
bool IsNotBetween(float value, const Range& range) {
    return !Plain(Test::Between, value, range.Min(), range.Max());
}
bool IsNotBetween(float value, const Range& range, bool& wasBelow) {
    float outsideBy;
    return !Ordered(Test::Between, value, range.Min(), range.Max(), wasBelow, outsideBy);
}
// Exactly 0 and exactly 1 give true, as the open range leaves them out.
bool IsNotBetween01(float value) {
    return !Plain(Test::Between, value, float(0), float(1));
}
bool IsNotBetween01(float value, bool& wasBelow) {
    float outsideBy;
    return !Ordered(Test::Between, value, float(0), float(1), wasBelow, outsideBy);
}
bool IsNotBetween11(float value) {
    return !Plain(Test::Between, value, float(-1), float(1));
}
bool IsNotBetween11(float value, bool& wasBelow) {
    float outsideBy;
    return !Ordered(Test::Between, value, float(-1), float(1), wasBelow, outsideBy);
}
bool IsNotBetween(float value, float maximum) {
    return !Plain(Test::Between, value, float(0), maximum);
}
bool IsNotBetween(float value, float minimum, float maximum) {
    return !Plain(Test::Between, value, minimum, maximum);
}
bool IsNotBetween(float value, float minimum, float maximum, bool& wasBelow) {
    float outsideBy;
    return !Ordered(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsNotBetween(float value, float minimum, float maximum, float& outsideBy) {
    bool wasBelow;
    return !Ordered(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
// Separates the three ways to fail: below, above, or on a bound, where the distance is 0 and
// wasBelow tells which end.
bool IsNotBetween(float value, float minimum, float maximum, bool& wasBelow, float& outsideBy) {
    return !Ordered(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
// Both bounds missing gives false for every float, since nothing limits the value.
bool IsNotBetween(float value, std::optional<float> minimum, std::optional<float> maximum) {
    bool wasBelow;
    float outsideBy;
    return !Optional(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsNotBetween(float value, std::optional<float> minimum, std::optional<float> maximum, bool& wasBelow) {
    float outsideBy;
    return !Optional(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsNotBetween(float value, std::optional<float> minimum, std::optional<float> maximum, float& outsideBy) {
    bool wasBelow;
    return !Optional(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}
bool IsNotBetween(float value, std::optional<float> minimum, std::optional<float> maximum, bool& wasBelow,
                  float& outsideBy) {
    return !Optional(Test::Between, value, minimum, maximum, wasBelow, outsideBy);
}

// Relies on the outcome the caller has already worked out: result must come from the same test,
// and wasBelow picks the bound to subtract from. For 12 against 5..9, not below, it gives 12 - 9 =
// 3.
int GetOutsideBy(int value, int minimum, int maximum, bool result, bool wasBelow) {
    if (result) return 0;
    return wasBelow ? Difference(minimum, value) : Difference(value, maximum);
}
// A NaN that failed its test gives a NaN distance, not 0.
float GetOutsideBy(float value, float minimum, float maximum, bool result, bool wasBelow) {
    if (result) return 0.0f;
    return wasBelow ? minimum - value : value - maximum;
}
// A caller asks only for a bound that is present; an absent one measures 0.
int GetOutsideBy(int value, std::optional<int> minimum, std::optional<int> maximum, bool result,
                 bool wasBelow) {
    // Substituting the value itself for a missing bound makes that difference 0. With plain ints
    // as arguments the call selects the overload above rather than this one.
    return GetOutsideBy(value, minimum.value_or(value), maximum.value_or(value), result, wasBelow);
}
float GetOutsideBy(float value, std::optional<float> minimum, std::optional<float> maximum, bool result,
                   bool wasBelow) {
    return GetOutsideBy(value, minimum.value_or(value), maximum.value_or(value), result, wasBelow);
}

// Only equality with a bound counts, so the order of the bounds is irrelevant and values inside or
// outside both give false.
bool DoesBorder(int value, int minimum, int maximum) {
    return value == minimum || value == maximum;
}
bool DoesBorder(int value, IntPair range) {
    return DoesBorder(value, range.x, range.y);
}
bool DoesBorder(int value, const RangeInt& range) {
    return DoesBorder(value, range.Min(), range.Max());
}
// Gives the same answer as IsWithin01 for ints, since 0 and 1 are the whole range.
bool DoesBorder01(int value) {
    return DoesBorder(value, 0, 1);
}
// Unlike IsWithin11 this leaves out 0, which lies inside and touches neither end.
bool DoesBorder11(int value) {
    return DoesBorder(value, -1, 1);
}
// A missing bound matches nothing, so with both missing the answer is false. Each presence check
// guards the dereference after it.
bool DoesBorder(int value, std::optional<int> minimum, std::optional<int> maximum) {
    return (minimum && value == *minimum) || (maximum && value == *maximum);
}
// Exact float equality with no tolerance: a computed value that misses the bound by a rounding
// error does not border it.
bool DoesBorder(float value, std::optional<float> minimum, std::optional<float> maximum) {
    return (minimum && value == *minimum) || (maximum && value == *maximum);
}
// Says nothing about being in range: for 5..9, both 7 and 20 give true.
bool DoesNotBorder(int value, int minimum, int maximum) {
    return !DoesBorder(value, minimum, maximum);
}
bool DoesNotBorder(int value, IntPair range) {
    return !DoesBorder(value, range);
}
bool DoesNotBorder(int value, const RangeInt& range) {
    return !DoesBorder(value, range);
}
bool DoesNotBorder01(int value) {
    return !DoesBorder01(value);
}
bool DoesNotBorder11(int value) {
    return !DoesBorder11(value);
}
// True for every value when both bounds are missing.
bool DoesNotBorder(int value, std::optional<int> minimum, std::optional<int> maximum) {
    return !DoesBorder(value, minimum, maximum);
}
bool DoesNotBorder(float value, std::optional<float> minimum, std::optional<float> maximum) {
    return !DoesBorder(value, minimum, maximum);
}

// Expects min <= max; the bounds are not sorted first.
int Clamp(int value, int min, int max) {
    return ClampCore(value, min, max);
}
float Clamp(float value, float min, float max) {
    return ClampCore(value, min, max);
}
// Works in place through a pointer that must not be null.
void Clamp(int* value, int min, int max) {
    *value = ClampCore(*value, min, max);
}
void Clamp(float* value, float min, float max) {
    *value = ClampCore(*value, min, max);
}
// Keeps ClampCore's order, maximum first, and leaves a side without a bound open; with both
// missing the value comes back unchanged.
float Clamp(float value, std::optional<float> min, std::optional<float> max) {
    if (max && value > *max) return *max;
    if (min && value < *min) return *min;
    return value;
}
float Clamp(float value, float min, float max, bool& wasWithin) {
    bool wasBelow, wasAbove;
    float result = ClampFlags(value, min, max, wasBelow, wasAbove);
    // A value equal to a bound counts as within. So does a NaN, which sets neither flag, although
    // IsWithin rejects it.
    wasWithin = !wasBelow && !wasAbove;
    return result;
}
// At most one flag comes back true, and both are written on every call.
float Clamp(float value, float min, float max, bool& wasBelowMin, bool& wasAboveMax) {
    return ClampFlags(value, min, max, wasBelowMin, wasAboveMax);
}
// Limits each component separately, not the length, so the direction can change: (3, 0.5) clamped
// to 0..1 becomes (1, 0.5).
engine::Vector2 Clamp(engine::Vector2 value, float min, float max) {
    return {Clamp(value.x, min, max), Clamp(value.y, min, max)};
}
engine::Vector3 Clamp(engine::Vector3 value, float min, float max) {
    return {Clamp(value.x, min, max), Clamp(value.y, min, max), Clamp(value.z, min, max)};
}
engine::Vector4 Clamp(engine::Vector4 value, float min, float max) {
    return {Clamp(value.x, min, max), Clamp(value.y, min, max), Clamp(value.z, min, max),
            Clamp(value.w, min, max)};
}
// Every positive int becomes 1 and everything else 0.
int Clamp01(int value) {
    return Clamp(value, 0, 1);
}
float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
// Passing the pointer on selects the in-place overload, which writes the result back.
void Clamp01(int* value) {
    Clamp(value, 0, 1);
}
void Clamp01(float* value) {
    Clamp(value, 0.0f, 1.0f);
}
// The flag tells whether the input was already in 0..1, information the returned value alone does
// not carry: 1 may come from 1 or from 5.
float Clamp01(float value, bool& wasWithin) {
    return Clamp(value, 0.0f, 1.0f, wasWithin);
}
float Clamp01(float value, bool& wasBelow, bool& wasAbove) {
    return Clamp(value, 0.0f, 1.0f, wasBelow, wasAbove);
}
engine::Vector2 Clamp01(engine::Vector2 value) {
    return Clamp(value, 0.0f, 1.0f);
}
engine::Vector3 Clamp01(engine::Vector3 value) {
    return Clamp(value, 0.0f, 1.0f);
}
engine::Vector4 Clamp01(engine::Vector4 value) {
    return Clamp(value, 0.0f, 1.0f);
}
// For ints this is the sign: 7 gives 1, -3 gives -1 and 0 stays 0.
int Clamp11(int value) {
    return Clamp(value, -1, 1);
}
float Clamp11(float value) {
    return Clamp(value, -1.0f, 1.0f);
}
void Clamp11(int* value) {
    Clamp(value, -1, 1);
}
void Clamp11(float* value) {
    Clamp(value, -1.0f, 1.0f);
}
float Clamp11(float value, bool& wasWithin) {
    return Clamp(value, -1.0f, 1.0f, wasWithin);
}
// The flags come in the order below, above; both are bool references, so swapped arguments would
// still compile.
float Clamp11(float value, bool& wasBelow, bool& wasAbove) {
    return Clamp(value, -1.0f, 1.0f, wasBelow, wasAbove);
}
// Works per component, so the result may still be longer than 1: (2, 2) becomes (1, 1).
engine::Vector2 Clamp11(engine::Vector2 value) {
    return Clamp(value, -1.0f, 1.0f);
}
engine::Vector3 Clamp11(engine::Vector3 value) {
    return Clamp(value, -1.0f, 1.0f);
}
engine::Vector4 Clamp11(engine::Vector4 value) {
    return Clamp(value, -1.0f, 1.0f);
}

}  // namespace game::MathUtils
