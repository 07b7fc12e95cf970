#pragma once
// Whole-number arithmetic of MathUtils: the system's one rounding rule and
// every floor, ceiling, half, division and multiplication built on it, the
// remainders and whole multiples, float remainders and powers.
//
// The rounding rule does not test for a zero fraction: rounding up always
// adds one to the whole part and rounding down a negative value always
// subtracts one, so Ceiled(3.0) is 4, Ceiled(0.0) is 1 and Floored(-3.0) is -4.
// Stored integrity strings and every caller's counts depend on these results;
// std::floor and std::ceil are not substitutes.
//
// In-place members take the variable's address, so they never clash with the
// members that return their result.

namespace game::MathUtils {

// The rule itself. `remainder` is the fraction of the magnitude, 0 <= r < 1,
// whichever way the value is rounded. Infinity and NaN give NaN (int 0).
float RoundedAsFloat(float value, bool roundDown);
float RoundedAsFloat(float value, bool roundDown, float& remainder);
int Rounded(float value, bool roundDown);
int RoundedToInt(float value, bool roundDown, float& remainder);
int Floored(float value);
int Floored(float value, float& remainder);
int Ceiled(float value);
int Ceiled(float value, float& remainder);
float FlooredAsFloat(float value);
float CeiledAsFloat(float value);

int HalfFloored(float value);
int HalfFloored(float value, float& remainder);
int HalfCeiled(float value);
int HalfCeiled(float value, float& difference);
int HalfCeiled(float value, bool roundDown, float& difference);
int HalfRounded(float value, bool roundDown);
float HalfFlooredAsFloat(float value);
float HalfCeiledAsFloat(float value);
float HalfCeiledAsFloat(float value, bool roundDown);
int HalfIntFloored(int value);
int HalfIntCeiled(int value);
int HalfIntRounded(int value, bool roundDown);

int FlooredDivision(float value, float divider);
int CeiledDivision(float value, float divider);
int RoundedDivision(float value, float divider, bool roundDown);
int FlooredMultiplication(float value, float multiplier);
int CeiledMultiplication(float value, float multiplier);
int RoundedMultiplication(float value, float multiplier, bool roundDown);
int FlooredIntDivision(int value, int divider);
int CeiledIntDivision(int value, int divider);
int RoundedIntDivision(int value, int divider, bool roundDown);
float IntDivision(int value, float divider);
float IntDivisionOf1(float divider);
float IntMultiplication(int value, float multiplier);
float IntMultiplication(int value, float multiplier, bool inversed);
int IntMultiplicationAsInt(int value, float multiplier);
int IntMultiplicationAsInt(int value, float multiplier, bool inversed);

// Truncated remainder (sign of `value`); a divider of 0 gives `value`. The
// quotient comes from the rounding rule, so for negative values the two do not
// recombine: (-7, 2) gives -1 and -4.
int RemainderInt(int value, int divider);
int RemainderInt(int value, int divider, int& resultSansRemainder);
int MultiplesInt(int smallerValue, int largerValue);
int MultiplesInt(int smallerValue, int largerValue, int& remainder);
float MultiplesIntAsFloat(int smallerValue, int largerValue);
float MultiplesIntAsFloat(int smallerValue, int largerValue, int& remainder);
float MultiplesIntAsFloat(int smallerValue, int largerValue, float& remainder);
float MultiplesAsFloat(float smallerValue, float largerValue);
float MultiplesAsFloat(float smallerValue, float largerValue, float& remainder);
int Multiples(float smallerValue, float largerValue);
int Multiples(float smallerValue, float largerValue, int& remainder);
bool HasEvenMultiples(float smallerValue, float largerValue);
bool HasEvenMultiples(float smallerValue, float largerValue, float& remainder);
bool HasOddMultiples(float smallerValue, float largerValue);
bool HasOddMultiples(float smallerValue, float largerValue, float& remainder);

// Float remainders of truncated division. The Abs forms take the magnitude of
// `value` first; `wasNegative` tells whether `value` was below 0 beforehand.
float CalculateModulus(float value, float modulator);
float CalculateModulus(float value, float modulator, bool& wasNegative);
void CalculateModulus(float* value, float modulator);
void CalculateModulus(float* value, float modulator, bool& wasNegative);
float CalculateModulusAbs(float value, float modulator);
float CalculateModulusAbs(float value, float modulator, bool& wasNegative);
void CalculateModulusAbs(float* value, float modulator);
void CalculateModulusAbs(float* value, float modulator, bool& wasNegative);
float Modulus(float value, float modulator);
float Modulus(float value, float modulator, bool& wasNegative);
void Modulus(float* value, float modulator);
void Modulus(float* value, float modulator, bool& wasNegative);
float ModulusAbs(float value, float modulator);
float ModulusAbs(float value, float modulator, bool& wasNegative);
void ModulusAbs(float* value, float modulator);
void ModulusAbs(float* value, float modulator, bool& wasNegative);
float Modulus1(float value);
float Modulus1(float value, bool& wasNegative);
void Modulus1(float* value);
void Modulus1(float* value, bool& wasNegative);
float Modulus1Abs(float value);
float Modulus1Abs(float value, bool& wasNegative);
void Modulus1Abs(float* value);
void Modulus1Abs(float* value, bool& wasNegative);

// Whole powers by repeated multiplication; PowerInt multiplies in 32-bit int
// arithmetic, wrapping on overflow.
float Power(float value, int power);
float PowerInt(int value, int power);
float Squared(float value);
float SquaredInt(int value);

}  // namespace game::MathUtils
