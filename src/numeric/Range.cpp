/*
 * Models a float interval and an int interval, with containment tests, clamping, percent
 * conversion and random draws. Simple comparisons are done in place, while the forms with out
 * parameters and the conversions pass the stored bounds to free functions. Every change of a bound
 * also recomputes the stored length, and the int type drops the cached float copy of that bound.
 * Bounds are kept as given and are not sorted.
 */
#include "numeric/Range.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Mathf.h"
#include "engine/core/Text.h"
#include "numeric/MathUtilsBounds.h"
#include "numeric/MathUtilsIndexing.h"
#include "numeric/MathUtilsPercent.h"
#include "numeric/Randomizer.h"

namespace game::MathUtils {

Range::Range(float max) {
    Initialize(0.0f, max);
}
Range::Range(float min, float max) {
    Initialize(min, max);
}

// The one place that writes the three fields, so the length cannot lag behind the bounds. A
// reversed pair such as 5 and 2 gets length 3 but keeps its order, and HasWithin is then false for
// every value.
void Range::Initialize(float min, float max) {
    m_min = min;
    m_max = max;
    m_length = std::fabs(max - min);
}

std::string Range::ToString(bool includeLength) const {
    std::string text =
        "Range: " + engine::text::FormatFloat(m_min) + " to " + engine::text::FormatFloat(m_max);
    if (includeLength) text += ", length: " + engine::text::FormatFloat(m_length);
    return text;
}

// The Contains forms are other names for HasWithin and so include both ends; the ContainsNot forms
// match HasNotWithin in the same way.
bool Range::Contains(float value) const {
    return HasWithin(value);
}
bool Range::Contains(float value, bool& wasBelow) const {
    return HasWithin(value, wasBelow);
}
bool Range::Contains(float value, float& overshoot) const {
    return HasWithin(value, overshoot);
}
bool Range::Contains(float value, bool& wasBelow, float& overshoot) const {
    return HasWithin(value, wasBelow, overshoot);
}
bool Range::ContainsNot(float value) const {
    return HasNotWithin(value);
}
bool Range::ContainsNot(float value, bool& wasBelow) const {
    return HasNotWithin(value, wasBelow);
}
bool Range::ContainsNot(float value, float& overshoot) const {
    return HasNotWithin(value, overshoot);
}
bool Range::ContainsNot(float value, bool& wasBelow, float& overshoot) const {
    return HasNotWithin(value, wasBelow, overshoot);
}
bool Range::HasWithin(float value) const {
    return m_min <= value && value <= m_max;
}
// The forms with out parameters leave both the test and the filling of those parameters to the
// free functions.
bool Range::HasWithin(float value, bool& wasBelow) const {
    return IsWithin(value, m_min, m_max, wasBelow);
}
bool Range::HasWithin(float value, float& overshoot) const {
    return IsWithin(value, m_min, m_max, overshoot);
}
bool Range::HasWithin(float value, bool& wasBelow, float& overshoot) const {
    return IsWithin(value, m_min, m_max, wasBelow, overshoot);
}
// For ordinary numbers this is the opposite of HasWithin. A NaN makes both return false, since
// every comparison with it fails.
bool Range::HasNotWithin(float value) const {
    return value > m_max || value < m_min;
}
bool Range::HasNotWithin(float value, bool& wasBelow) const {
    return IsNotWithin(value, m_min, m_max, wasBelow);
}
bool Range::HasNotWithin(float value, float& overshoot) const {
    return IsNotWithin(value, m_min, m_max, overshoot);
}
bool Range::HasNotWithin(float value, bool& wasBelow, float& overshoot) const {
    return IsNotWithin(value, m_min, m_max, wasBelow, overshoot);
}
// Excludes both ends: for 0 to 1, HasWithin accepts 0 and 1 while this accepts only values
// strictly inside.
bool Range::HasBetween(float value) const {
    return m_min < value && value < m_max;
}
bool Range::HasBetween(float value, bool& wasBelow) const {
    return IsBetween(value, m_min, m_max, wasBelow);
}
bool Range::HasBetween(float value, float& overshoot) const {
    return IsBetween(value, m_min, m_max, overshoot);
}
bool Range::HasBetween(float value, bool& wasBelow, float& overshoot) const {
    return IsBetween(value, m_min, m_max, wasBelow, overshoot);
}
// A value equal to either end counts as not between, so it can be within the range and not between
// at once.
bool Range::HasNotBetween(float value) const {
    return value >= m_max || value <= m_min;
}
bool Range::HasNotBetween(float value, bool& wasBelow) const {
    return IsNotBetween(value, m_min, m_max, wasBelow);
}
bool Range::HasNotBetween(float value, float& overshoot) const {
    return IsNotBetween(value, m_min, m_max, overshoot);
}
bool Range::HasNotBetween(float value, bool& wasBelow, float& overshoot) const {
    return IsNotBetween(value, m_min, m_max, wasBelow, overshoot);
}
// Compares floats exactly, so a computed value that is off by a rounding step does not border.
bool Range::DoesBorder(float value) const {
    return value == m_min || value == m_max;
}
bool Range::DoesNotBorder(float value) const {
    return !DoesBorder(value);
}
float Range::Clamped(float value) const {
    // The upper end is tested first, which decides the result for reversed bounds: with 5 to 2,
    // the value 3 gives 2. A NaN passes through unchanged.
    if (value > m_max) return m_max;
    if (value < m_min) return m_min;
    return value;
}
float Range::Indexed(float value) const {
    return IndexedFloat(value, m_min, m_max);
}
float Range::Rebounded(float value) const {
    return ReboundedFloat(value, m_min, m_max);
}
void Range::SetMin(float newMin) {
    Initialize(newMin, m_max);
}
void Range::SetMax(float newMax) {
    Initialize(m_min, newMax);
}
void Range::Set(float newMin, float newMax) {
    Initialize(newMin, newMax);
}
// A positive amount narrows the range from below: 2 to 6 shifted by 1 becomes 3 to 6, and the
// length drops from 4 to 3.
void Range::ShiftMin(float by) {
    Initialize(m_min + by, m_max);
}
void Range::ShiftMax(float by) {
    Initialize(m_min, m_max + by);
}
// Moves both ends by the same amount. The length is measured again from the moved bounds, so float
// rounding can change it slightly for large values.
void Range::Shift(float by) {
    Initialize(m_min + by, m_max + by);
}

float Range::ToPercent(float value) const {
    // The qualifier is required: inside the class the member of the same name hides the free
    // function, and the call with bounds would not compile. The same holds for the other percent
    // methods here.
    return MathUtils::ToPercent(value, m_min, m_max);
}
float Range::ToPercent(float value, bool inverse) const {
    return MathUtils::ToPercent(value, m_min, m_max, inverse);
}
float Range::ToPercent01(float value) const {
    return MathUtils::ToPercent01(value, m_min, m_max);
}
float Range::ToPercent01(float value, bool inverse) const {
    return MathUtils::ToPercent01(value, m_min, m_max, inverse);
}
float Range::FromPercent(float percent) const {
    return MathUtils::FromPercent(percent, m_min, m_max);
}
float Range::FromPercent(float percent, bool inverse) const {
    return MathUtils::FromPercent(percent, m_min, m_max, inverse);
}
float Range::FromPercent01(float percent) const {
    return MathUtils::FromPercent01(percent, m_min, m_max);
}
float Range::FromPercent01(float percent, bool inverse) const {
    return MathUtils::FromPercent01(percent, m_min, m_max, inverse);
}
// Takes one draw from the shared sequence, so a call added or removed shifts every later draw.
// Draws of 0 and 1 give the two ends.
float Range::Random() const {
    return Randomizer::GetRandom(m_min, m_max);
}
float Range::Average() const {
    return (m_min + m_max) * 0.5f;
}
// Gives the same number as the stored length, but works it out from the bounds on each call.
float Range::Distance() const {
    return std::fabs(m_min - m_max);
}

RangeInt::RangeInt(int max) {
    Initialize(0, max, false);
}
RangeInt::RangeInt(int min, int max) {
    Initialize(min, max, false);
}
// The type of the second argument picks the constructor: RangeInt(5, true) is 0 to 5 in index
// mode, while RangeInt(5, 1) runs from 5 to 1.
RangeInt::RangeInt(int max, bool indexMode_) {
    Initialize(0, max, indexMode_);
}
RangeInt::RangeInt(int min, int max, bool indexMode_) {
    Initialize(min, max, indexMode_);
}

void RangeInt::Initialize(int min, int max, bool indexMode_) {
    m_min = min;
    m_max = max;
    // Must be set before RecomputeLength, which reads it.
    indexMode = indexMode_;
    minFloat.reset();
    maxFloat.reset();
    RecomputeLength();
}

void RangeInt::RecomputeLength() {
    // Index mode counts entries and the plain mode measures distance: 0 to 4 has length 5 in the
    // first and 4 in the second. The subtraction is done in 64 bits because bounds near opposite
    // ends of int would overflow it.
    int64_t length = std::llabs(static_cast<int64_t>(m_max) - m_min) + (indexMode ? 1 : 0);
    m_length = engine::SaturateToInt(length);
}

// Converted on first use and kept until the bound changes. Magnitudes above 16777216 may not be
// exact as a float.
float RangeInt::MinAsFloat() const {
    if (!minFloat) minFloat = static_cast<float>(m_min);
    return *minFloat;
}
float RangeInt::MaxAsFloat() const {
    if (!maxFloat) maxFloat = static_cast<float>(m_max);
    return *maxFloat;
}

// The length is part of the text in every case, unlike in Range. RandomNext::ToString embeds this
// text.
std::string RangeInt::ToString() const {
    return "Range: " + std::to_string(m_min) + " to " + std::to_string(m_max) +
           ", length: " + std::to_string(m_length);
}

bool RangeInt::Contains(int value) const {
    return HasWithin(value);
}
bool RangeInt::Contains(int value, bool& wasBelow) const {
    return HasWithin(value, wasBelow);
}
bool RangeInt::Contains(int value, int& overshoot) const {
    return HasWithin(value, overshoot);
}
bool RangeInt::ContainsNot(int value) const {
    return HasNotWithin(value);
}
bool RangeInt::ContainsNot(int value, bool& wasBelow) const {
    return HasNotWithin(value, wasBelow);
}
bool RangeInt::ContainsNot(int value, int& overshoot) const {
    return HasNotWithin(value, overshoot);
}
// The upper bound is included in index mode as well, so it must be the last valid index and not
// the element count. RandomNext passes max - 1 for this reason.
bool RangeInt::HasWithin(int value) const {
    return m_min <= value && value <= m_max;
}
bool RangeInt::HasWithin(int value, bool& wasBelow) const {
    return IsWithin(value, m_min, m_max, wasBelow);
}
bool RangeInt::HasWithin(int value, int& overshoot) const {
    return IsWithin(value, m_min, m_max, overshoot);
}
bool RangeInt::HasNotWithin(int value) const {
    return value > m_max || value < m_min;
}
bool RangeInt::HasNotWithin(int value, bool& wasBelow) const {
    return IsNotWithin(value, m_min, m_max, wasBelow);
}
bool RangeInt::HasNotWithin(int value, int& overshoot) const {
    return IsNotWithin(value, m_min, m_max, overshoot);
}
// Excludes both ends: 2 to 5 holds only 3 and 4, and two neighbouring bounds hold nothing.
bool RangeInt::HasBetween(int value) const {
    return m_min < value && value < m_max;
}
bool RangeInt::HasBetween(int value, bool& wasBelow) const {
    return IsBetween(value, m_min, m_max, wasBelow);
}
bool RangeInt::HasBetween(int value, int& overshoot) const {
    return IsBetween(value, m_min, m_max, overshoot);
}
bool RangeInt::HasNotBetween(int value) const {
    return value >= m_max || value <= m_min;
}
bool RangeInt::HasNotBetween(int value, bool& wasBelow) const {
    return IsNotBetween(value, m_min, m_max, wasBelow);
}
bool RangeInt::HasNotBetween(int value, int& overshoot) const {
    return IsNotBetween(value, m_min, m_max, overshoot);
}
bool RangeInt::DoesBorder(int value) const {
    return value == m_min || value == m_max;
}
bool RangeInt::DoesNotBorder(int value) const {
    return !DoesBorder(value);
}
int RangeInt::Clamped(int value) const {
    if (value > m_max) return m_max;
    if (value < m_min) return m_min;
    return value;
}
int RangeInt::Indexed(int value) const {
    // Qualified because the member of the same name hides the free function.
    return MathUtils::Indexed(value, m_min, m_max);
}
int RangeInt::Rebounded(int value) const {
    return MathUtils::Rebounded(value, m_min, m_max);
}
// Drops only the cached float of this bound; the other one is still valid. A new setter has to do
// the same, or the float percent methods would go on using the old bound.
void RangeInt::SetMin(int newMin) {
    m_min = newMin;
    minFloat.reset();
    RecomputeLength();
}
void RangeInt::SetMax(int newMax) {
    m_max = newMax;
    maxFloat.reset();
    RecomputeLength();
}
// After the first call the length is briefly measured against the old upper bound, and the second
// call corrects it. The index mode is kept, which RandomNext depends on when it reconfigures an
// existing range.
void RangeInt::SetMinMax(int newMin, int newMax) {
    SetMin(newMin);
    SetMax(newMax);
}
void RangeInt::ShiftMin(int by) {
    SetMin(m_min + by);
}
void RangeInt::ShiftMax(int by) {
    SetMax(m_max + by);
}
void RangeInt::ShiftMinMax(int by) {
    // Both new bounds are computed as arguments before either is stored.
    SetMinMax(m_min + by, m_max + by);
}

// Steps up by one and hands a result outside the range to Indexed. In 0 to 4, 2 gives 3 directly,
// while 4 steps to 5 and wraps to 0; RandomNext uses this to walk past remembered values.
int RangeInt::GetAppendedWithin(int value) const {
    int next = value + 1;
    return HasWithin(next) ? next : Indexed(next);
}
// The downward counterpart: in 0 to 4, 3 gives 2 directly, while 0 steps to -1 and goes through
// Indexed.
int RangeInt::GetDescendedWithin(int value) const {
    int previous = value - 1;
    return HasWithin(previous) ? previous : Indexed(previous);
}
int RangeInt::GetAppendedBetween(int value) const {
    int next = value + 1;
    return HasBetween(next) ? next : Indexed(next);
}
int RangeInt::GetDescendedBetween(int value) const {
    int previous = value - 1;
    return HasBetween(previous) ? previous : Indexed(previous);
}

// The argument type selects the path: a float uses the cached float bounds, an int goes to
// ToPercentInt with the int bounds. A double argument is ambiguous between the two and needs a
// cast.
float RangeInt::ToPercent(float value) const {
    return MathUtils::ToPercent(value, MinAsFloat(), MaxAsFloat());
}
float RangeInt::ToPercent(float value, bool inverse) const {
    return MathUtils::ToPercent(value, MinAsFloat(), MaxAsFloat(), inverse);
}
float RangeInt::ToPercent(int value) const {
    return ToPercentInt(value, m_min, m_max);
}
float RangeInt::ToPercent(int value, bool inverse) const {
    return ToPercentInt(value, m_min, m_max, inverse);
}
float RangeInt::FromPercent(float percent) const {
    return FromPercentInt(percent, m_min, m_max);
}
float RangeInt::FromPercent(float percent, bool inverse) const {
    return FromPercentInt(percent, m_min, m_max, inverse);
}
// One draw, in which the upper bound comes up less often than the values below it because
// GetRandomInt adds only 0.4 to it.
int RangeInt::Random() const {
    return Randomizer::GetRandomInt(m_min, m_max);
}
// The same draw under another name. RandomNext calls it for its second draw, so that case advances
// the sequence by two.
int RangeInt::GetRandomWithin() const {
    return Random();
}

}  // namespace game::MathUtils
