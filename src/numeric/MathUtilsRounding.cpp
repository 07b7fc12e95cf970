/*
 * Rounds floats to whole numbers in a chosen direction and builds halving, division,
 * multiplication, multiples, modulus and integer powers around that. The Floored, Ceiled and
 * Rounded functions lead to RoundedAsFloat, which works on the magnitude and then restores the
 * sign. Multiples and remainders come from fmod or 64-bit division instead, because their counts
 * are already whole and must not be stepped again. The functions keep no state; extra results
 * leave through references or the pointed-to value.
 */
#include "numeric/MathUtilsRounding.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Mathf.h"

namespace game::MathUtils {

namespace {
// Casting a float outside the int range is undefined in C++, so rounded results are narrowed here
// and not by a plain cast.
int ToInt(float value) {
    return engine::SaturateToInt(value);
}

// |value| without the overflow of negating INT_MIN.
int64_t Magnitude(int value) {
    // The cast must come before the minus: INT_MIN then becomes 2147483648, which an int cannot
    // hold.
    return value < 0 ? -static_cast<int64_t>(value) : value;
}

// Repeated multiplication in floats. It stops once further factors cannot
// change the result (zero, infinity, NaN, or a factor of magnitude 1); the
// sign then follows the parity of the remaining factors.
float RepeatedProduct(float value, int64_t power) {
    // Powers of -1 alternate between -1 and 1 and would never meet the stop test in the loop, so a
    // large power would run every step. Here -1 to the 3rd is -1 and to the 4th is 1.
    if (std::fabs(value) == 1.0f) return (value < 0.0f && power % 2 != 0) ? -1.0f : 1.0f;
    float result = value;
    // value itself is the first factor, so power 3 takes two multiplications. Callers deal with
    // powers of 0 and below before coming here.
    for (int64_t i = 1; i < power; ++i) {
        float next = result * value;
        if (next == 0.0f || !std::isfinite(next) || next == result) {
            if (std::isnan(next)) return next;
            // The loop may stop at a factor whose sign is not the final one, so the sign comes
            // from the full power. For -10 to the 51st the product overflows at the 39th factor,
            // and the odd power gives negative infinity.
            bool negative = value < 0.0f && power % 2 != 0;
            float magnitude = std::fabs(next);
            return negative ? -magnitude : magnitude;
        }
        result = next;
    }
    return result;
}

// Int power modulo 2^32, which is what repeated 32-bit multiplication gives.
int32_t WrappedIntPower(int value, int power) {
    // Squares the base once per bit of the power, so at most 32 rounds are needed: 3 to the 5th
    // (binary 101) multiplies 3 by 81. Unsigned arithmetic is required because signed overflow is
    // undefined. The power must not be negative, as the cast would read it as a huge one.
    uint32_t base = static_cast<uint32_t>(value), product = 1;
    for (uint32_t e = static_cast<uint32_t>(power); e != 0; e >>= 1) {
        if (e & 1u) product *= base;
        base *= base;
    }
    return static_cast<int32_t>(product);
}
}  // namespace

float RoundedAsFloat(float value, bool roundDown) {
    float remainder;
    return RoundedAsFloat(value, roundDown, remainder);
}

// remainder is the fraction of |value| and so not negative, whatever the direction: -2.25 gives
// 0.25 whether the result is -3 or -2. An infinite value makes fmod return NaN, and the result is
// then NaN too.
float RoundedAsFloat(float value, bool roundDown, float& remainder) {
    float magnitude = std::fabs(value);
    remainder = std::fmod(magnitude, 1.0f);
    float whole = magnitude - remainder;
    // The step of one does not depend on the remainder, so whole values take it as well: 2 rounds
    // up to 3 and 0 up to 1, while 2 rounds down to 2.
    if (value >= 0.0f) return roundDown ? whole : whole + 1.0f;
    // Below zero the step belongs to rounding down: -2.25 and -2 both go down to -3, and both go
    // up to -2. The -51 for a fraction of -0.5 follows from this.
    return roundDown ? -(whole + 1.0f) : -whole;
}

// roundDown fixes the direction outright; nothing rounds to the nearest. 2.9 with true gives 2,
// and 2.1 with false gives 3.
int Rounded(float value, bool roundDown) {
    return ToInt(RoundedAsFloat(value, roundDown));
}
int RoundedToInt(float value, bool roundDown, float& remainder) {
    return ToInt(RoundedAsFloat(value, roundDown, remainder));
}
int Floored(float value) {
    return Rounded(value, true);
}
// Result plus remainder gives value back only from zero upwards: 2.25 splits into 2 and 0.25, but
// -2.25 into -3 and 0.25.
int Floored(float value, float& remainder) {
    return RoundedToInt(value, true, remainder);
}
int Ceiled(float value) {
    return Rounded(value, false);
}
int Ceiled(float value, float& remainder) {
    return RoundedToInt(value, false, remainder);
}
// Passing through int confines the result to the int range, which RoundedAsFloat does not do.
float FlooredAsFloat(float value) {
    return static_cast<float>(Floored(value));
}
float CeiledAsFloat(float value) {
    return static_cast<float>(Ceiled(value));
}

int HalfFloored(float value) {
    return Floored(value * 0.5f);
}
int HalfFloored(float value, float& remainder) {
    return Floored(value * 0.5f, remainder);
}
int HalfCeiled(float value) {
    return Ceiled(value * 0.5f);
}
// difference is the fraction of the halved magnitude, not the distance to the result: 4.5 halves
// to 2.25, which returns 3 with a difference of 0.25.
int HalfCeiled(float value, float& difference) {
    return Ceiled(value * 0.5f, difference);
}
// The direction comes from roundDown, so 5 with true gives 2 and with false gives 3.
int HalfCeiled(float value, bool roundDown, float& difference) {
    return RoundedToInt(value * 0.5f, roundDown, difference);
}
int HalfRounded(float value, bool roundDown) {
    return Rounded(value * 0.5f, roundDown);
}
float HalfFlooredAsFloat(float value) {
    return static_cast<float>(HalfFloored(value));
}
float HalfCeiledAsFloat(float value) {
    return static_cast<float>(HalfCeiled(value));
}
float HalfCeiledAsFloat(float value, bool roundDown) {
    return static_cast<float>(HalfRounded(value, roundDown));
}
int HalfIntFloored(int value) {
    return HalfRounded(static_cast<float>(value), true);
}
int HalfIntCeiled(int value) {
    return HalfRounded(static_cast<float>(value), false);
}
int HalfIntRounded(int value, bool roundDown) {
    // Even values are halved exactly and skip the rounding step, so 6 gives 3 in both directions,
    // whereas HalfIntCeiled(6) gives 4. Odd values end in .5 and do need a direction.
    if ((value & 1) == 0) return value / 2;
    return Rounded(static_cast<float>(value) * 0.5f, roundDown);
}

// A zero divider does not trap as in int division: the quotient is infinite or NaN, and
// RoundedAsFloat hands NaN on to ToInt.
int FlooredDivision(float value, float divider) {
    return Floored(value / divider);
}
int CeiledDivision(float value, float divider) {
    return Ceiled(value / divider);
}
int RoundedDivision(float value, float divider, bool roundDown) {
    return Rounded(value / divider, roundDown);
}
int FlooredMultiplication(float value, float multiplier) {
    return Floored(value * multiplier);
}
int CeiledMultiplication(float value, float multiplier) {
    return Ceiled(value * multiplier);
}
int RoundedMultiplication(float value, float multiplier, bool roundDown) {
    return Rounded(value * multiplier, roundDown);
}
// The division runs in floats, so operands beyond 16777216 may lose their last digits before
// dividing. 7 by 2 gives 3, and -7 by 2 gives -4.
int FlooredIntDivision(int value, int divider) {
    return FlooredDivision(static_cast<float>(value), static_cast<float>(divider));
}
int CeiledIntDivision(int value, int divider) {
    return CeiledDivision(static_cast<float>(value), static_cast<float>(divider));
}
int RoundedIntDivision(int value, int divider, bool roundDown) {
    return RoundedDivision(static_cast<float>(value), static_cast<float>(divider), roundDown);
}
float IntDivision(int value, float divider) {
    return static_cast<float>(value) / divider;
}
float IntDivisionOf1(float divider) {
    return 1.0f / divider;
}
float IntMultiplication(int value, float multiplier) {
    return static_cast<float>(value) * multiplier;
}
// `inversed` multiplies by the rest of the fraction: 10 with 0.25 gives 2.5, or 7.5 when inversed.
float IntMultiplication(int value, float multiplier, bool inversed) {
    return inversed ? static_cast<float>(value) * (1.0f - multiplier)
                    : static_cast<float>(value) * multiplier;
}
// The product goes straight to ToInt without RoundedAsFloat, so the step for whole values does not
// apply here.
int IntMultiplicationAsInt(int value, float multiplier) {
    return ToInt(IntMultiplication(value, multiplier));
}
int IntMultiplicationAsInt(int value, float multiplier, bool inversed) {
    return ToInt(IntMultiplication(value, multiplier, inversed));
}

// The result takes the sign of value, as % does: -7 by 3 gives -1. A zero divider, undefined for
// %, returns value unchanged.
int RemainderInt(int value, int divider) {
    if (divider == 0) return value;
    // INT_MIN % -1 overflows; every int is a whole multiple of -1.
    if (divider == -1) return 0;
    return value % divider;
}

int RemainderInt(int value, int divider, int& resultSansRemainder) {
    // The quotient comes from floored float division and the returned remainder from int %,
    // computed separately: 7 by 3 gives 2 here and returns 1.
    resultSansRemainder = FlooredDivision(static_cast<float>(value), static_cast<float>(divider));
    return RemainderInt(value, divider);
}

int MultiplesInt(int smallerValue, int largerValue) {
    int remainder;
    return MultiplesInt(smallerValue, largerValue, remainder);
}

// Counts how often smallerValue fits into largerValue. Both work as magnitudes and the sign goes
// only on the count: 3 into -10 gives -3 with remainder 1.
int MultiplesInt(int smallerValue, int largerValue, int& remainder) {
    if (smallerValue == 0) {
        remainder = 0;
        return 0;
    }
    int64_t smaller = Magnitude(smallerValue), larger = Magnitude(largerValue);
    int64_t count = larger / smaller;
    remainder = engine::SaturateToInt(larger - count * smaller);
    bool negative = (smallerValue < 0) != (largerValue < 0);
    // The count can pass the int range by one: -1 into INT_MIN is 2147483648. The remainder always
    // fits, being less than the smaller magnitude.
    return engine::SaturateToInt(negative ? -count : count);
}

float MultiplesIntAsFloat(int smallerValue, int largerValue) {
    return static_cast<float>(MultiplesInt(smallerValue, largerValue));
}
float MultiplesIntAsFloat(int smallerValue, int largerValue, int& remainder) {
    return static_cast<float>(MultiplesInt(smallerValue, largerValue, remainder));
}
float MultiplesIntAsFloat(int smallerValue, int largerValue, float& remainder) {
    // An int& cannot bind to the caller's float, so the remainder is taken in a local int and
    // converted.
    int wholeRemainder;
    float count = static_cast<float>(MultiplesInt(smallerValue, largerValue, wholeRemainder));
    remainder = static_cast<float>(wholeRemainder);
    return count;
}

float MultiplesAsFloat(float smallerValue, float largerValue) {
    float remainder;
    return MultiplesAsFloat(smallerValue, largerValue, remainder);
}

float MultiplesAsFloat(float smallerValue, float largerValue, float& remainder) {
    if (smallerValue == 0.0f) {
        remainder = 0.0f;
        return 0.0f;
    }
    float smaller = std::fabs(smallerValue), larger = std::fabs(largerValue);
    // Taking the remainder off first leaves a multiple of the smaller magnitude to divide: 3 into
    // 10 leaves 1, and (10 - 1) / 3 is 3.
    remainder = std::fmod(larger, smaller);
    float count = (larger - remainder) / smaller;
    return (smallerValue < 0.0f) != (largerValue < 0.0f) ? -count : count;
}

// The count is already whole, so ToInt is enough. Floored would step a negative one, turning -3
// into -4.
int Multiples(float smallerValue, float largerValue) {
    return ToInt(MultiplesAsFloat(smallerValue, largerValue));
}
int Multiples(float smallerValue, float largerValue, int& remainder) {
    float floatRemainder;
    int count = ToInt(MultiplesAsFloat(smallerValue, largerValue, floatRemainder));
    remainder = ToInt(floatRemainder);
    return count;
}

bool HasEvenMultiples(float smallerValue, float largerValue) {
    float remainder;
    return HasEvenMultiples(smallerValue, largerValue, remainder);
}
bool HasEvenMultiples(float smallerValue, float largerValue, float& remainder) {
    // Comparing with 0 works for both signs, as fmod gives 1 or -1 for an odd count. A count of 0
    // is even, so 5 into 3 returns true, and so does a zero smallerValue.
    return std::fmod(MultiplesAsFloat(smallerValue, largerValue, remainder), 2.0f) == 0.0f;
}
bool HasOddMultiples(float smallerValue, float largerValue) {
    return !HasEvenMultiples(smallerValue, largerValue);
}
bool HasOddMultiples(float smallerValue, float largerValue, float& remainder) {
    return !HasEvenMultiples(smallerValue, largerValue, remainder);
}

// fmod keeps the sign of value and does not wrap it into the positive range: -7.5 by 2 gives -1.5.
// A zero modulator gives NaN.
float CalculateModulus(float value, float modulator) {
    return std::fmod(value, modulator);
}
float CalculateModulus(float value, float modulator, bool& wasNegative) {
    wasNegative = value < 0.0f;
    return std::fmod(value, modulator);
}
// The pointer forms overwrite the caller's value in place; the pointer is dereferenced without a
// check, so it must not be null.
void CalculateModulus(float* value, float modulator) {
    *value = CalculateModulus(*value, modulator);
}
void CalculateModulus(float* value, float modulator, bool& wasNegative) {
    *value = CalculateModulus(*value, modulator, wasNegative);
}
// The sign is dropped before the modulus, so -7.5 by 2 gives 1.5, the mirror of the positive case
// and not a wrapped 0.5.
float CalculateModulusAbs(float value, float modulator) {
    return std::fmod(std::fabs(value), modulator);
}
float CalculateModulusAbs(float value, float modulator, bool& wasNegative) {
    // Reads the sign before fabs discards it, so a caller can still put it back on the result.
    wasNegative = value < 0.0f;
    return std::fmod(std::fabs(value), modulator);
}
void CalculateModulusAbs(float* value, float modulator) {
    *value = CalculateModulusAbs(*value, modulator);
}
void CalculateModulusAbs(float* value, float modulator, bool& wasNegative) {
    *value = CalculateModulusAbs(*value, modulator, wasNegative);
}

float Modulus(float value, float modulator) {
    return CalculateModulus(value, modulator);
}
float Modulus(float value, float modulator, bool& wasNegative) {
    return CalculateModulus(value, modulator, wasNegative);
}
void Modulus(float* value, float modulator) {
    CalculateModulus(value, modulator);
}
void Modulus(float* value, float modulator, bool& wasNegative) {
    CalculateModulus(value, modulator, wasNegative);
}
float ModulusAbs(float value, float modulator) {
    return CalculateModulusAbs(value, modulator);
}
float ModulusAbs(float value, float modulator, bool& wasNegative) {
    return CalculateModulusAbs(value, modulator, wasNegative);
}
void ModulusAbs(float* value, float modulator) {
    CalculateModulusAbs(value, modulator);
}
void ModulusAbs(float* value, float modulator, bool& wasNegative) {
    CalculateModulusAbs(value, modulator, wasNegative);
}
// Leaves the fraction with its sign: -2.25 gives -0.25, where Modulus1Abs gives 0.25.
float Modulus1(float value) {
    return CalculateModulus(value, 1.0f);
}
float Modulus1(float value, bool& wasNegative) {
    return CalculateModulus(value, 1.0f, wasNegative);
}
void Modulus1(float* value) {
    CalculateModulus(value, 1.0f);
}
void Modulus1(float* value, bool& wasNegative) {
    CalculateModulus(value, 1.0f, wasNegative);
}
float Modulus1Abs(float value) {
    return CalculateModulusAbs(value, 1.0f);
}
float Modulus1Abs(float value, bool& wasNegative) {
    return CalculateModulusAbs(value, 1.0f, wasNegative);
}
void Modulus1Abs(float* value) {
    CalculateModulusAbs(value, 1.0f);
}
void Modulus1Abs(float* value, bool& wasNegative) {
    CalculateModulusAbs(value, 1.0f, wasNegative);
}

float Power(float value, int power) {
    if (power == 0) return 1.0f;
    // The power is widened before negation because -INT_MIN does not fit in an int. 2 to the -3rd
    // is 1 / 8, and 0 to a negative power gives infinity.
    if (power < 0) return 1.0f / RepeatedProduct(value, -static_cast<int64_t>(power));
    return RepeatedProduct(value, power);
}

float PowerInt(int value, int power) {
    if (power == 0) return 1.0f;
    if (power == 1) return static_cast<float>(value);
    if (power < 0) return 1.0f / RepeatedProduct(static_cast<float>(value), -static_cast<int64_t>(power));
    // Powers above 1 wrap at 32 bits before becoming a float, unlike Power: 10 to the 10th gives
    // 1410065408. Negative powers go through floats and do not wrap.
    return static_cast<float>(WrappedIntPower(value, power));
}

float Squared(float value) {
    return value * value;
}
// Wraps like PowerInt with power 2: 50000 gives -1794967296 and 65536 gives 0. The unsigned casts
// keep that overflow defined.
float SquaredInt(int value) {
    return static_cast<float>(
        static_cast<int32_t>(static_cast<uint32_t>(value) * static_cast<uint32_t>(value)));
}

}  // namespace game::MathUtils
