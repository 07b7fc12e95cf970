/*
 * Stores float bounds that may be missing, keeps their length in step, and forwards the operations
 * of a rectangle to one Range per axis. The RangeNullable constructors pass through Initialize,
 * which orders the bounds; setters and shifts write the bounds and then call Recompute. Tests and
 * Clamped hand the optionals on to the MathUtils functions, so a missing bound is dealt with
 * there. Percent, random, average and distance results need both bounds and are -1 without them.
 * RangePair does no arithmetic of its own: it splits its arguments by axis and formats or joins
 * what the two Ranges return.
 */
#include "numeric/RangeNullable.h"

#include <cmath>
#include <utility>

#include "engine/core/Text.h"
#include "numeric/MathUtilsBounds.h"
#include "numeric/MathUtilsPercent.h"
#include "numeric/Randomizer.h"

namespace game::MathUtils {

namespace {
// Keeps a missing bound missing instead of turning it into 0. Ints beyond 16777216 may round, as a
// float is exact for whole numbers only up to there: 16777217 becomes 16777216.
std::optional<float> ToFloat(std::optional<int> value) {
    return value ? std::optional<float>(static_cast<float>(*value)) : std::nullopt;
}
std::string BoundText(std::optional<float> bound) {
    return bound ? engine::text::FormatFloat(*bound) : std::string("Null");
}
}  // namespace

RangeNullable::RangeNullable(std::optional<int> min, std::optional<int> max) {
    Initialize(ToFloat(min), ToFloat(max));
}
RangeNullable::RangeNullable(std::optional<float> min, std::optional<float> max) {
    Initialize(min, max);
}

// Swaps the optionals only when there is a pair to compare: 8 and 3 become 3 and 8, while 8 and a
// missing max stay on their sides. The negated test also swaps equal bounds, which changes
// nothing.
void RangeNullable::Initialize(std::optional<float> min, std::optional<float> max) {
    if (min && max && !(*min < *max)) std::swap(min, max);
    m_min = min;
    m_max = max;
    Recompute();
}

// Has to follow each write to m_min or m_max, or Length would report the previous interval. fabs
// keeps the length positive when a setter or shift has left Min above Max: 8 to 3 gives 5.
void RangeNullable::Recompute() {
    m_length = HasValues() ? std::optional<float>(std::fabs(*m_max - *m_min)) : std::nullopt;
}

std::string RangeNullable::ToString(bool includeLength) const {
    // Past this check at least one bound is present, so the text below names a single missing side
    // as "Null" and keeps the other number.
    if (HasNoValues()) return "Null";
    std::string text = BoundText(m_min) + " to " + BoundText(m_max);
    if (HasValues() && includeLength) text += ", length: " + engine::text::FormatFloat(*m_length);
    return text;
}

bool RangeNullable::Contains(float value) const {
    return HasWithin(value);
}
bool RangeNullable::Contains(float value, bool& wasBelow) const {
    return HasWithin(value, wasBelow);
}
bool RangeNullable::Contains(float value, float& overshoot) const {
    return HasWithin(value, overshoot);
}
bool RangeNullable::ContainsNot(float value) const {
    return HasNotWithin(value);
}
bool RangeNullable::ContainsNot(float value, bool& wasBelow) const {
    return HasNotWithin(value, wasBelow);
}
bool RangeNullable::ContainsNot(float value, float& overshoot) const {
    return HasNotWithin(value, overshoot);
}
bool RangeNullable::HasWithin(float value) const {
    return IsWithin(value, m_min, m_max);
}
bool RangeNullable::HasWithin(float value, bool& wasBelow) const {
    return IsWithin(value, m_min, m_max, wasBelow);
}
bool RangeNullable::HasWithin(float value, float& overshoot) const {
    return IsWithin(value, m_min, m_max, overshoot);
}
// Asks IsNotWithin directly and does not negate HasWithin, so a derived type that overrides one
// has to override the other to keep them opposite. HasNotBetween relates to HasBetween in the same
// way.
bool RangeNullable::HasNotWithin(float value) const {
    return IsNotWithin(value, m_min, m_max);
}
bool RangeNullable::HasNotWithin(float value, bool& wasBelow) const {
    return IsNotWithin(value, m_min, m_max, wasBelow);
}
bool RangeNullable::HasNotWithin(float value, float& overshoot) const {
    return IsNotWithin(value, m_min, m_max, overshoot);
}
bool RangeNullable::HasBetween(float value) const {
    return IsBetween(value, m_min, m_max);
}
bool RangeNullable::HasBetween(float value, bool& wasBelow) const {
    return IsBetween(value, m_min, m_max, wasBelow);
}
bool RangeNullable::HasBetween(float value, float& overshoot) const {
    return IsBetween(value, m_min, m_max, overshoot);
}
bool RangeNullable::HasNotBetween(float value) const {
    return IsNotBetween(value, m_min, m_max);
}
bool RangeNullable::HasNotBetween(float value, bool& wasBelow) const {
    return IsNotBetween(value, m_min, m_max, wasBelow);
}
bool RangeNullable::HasNotBetween(float value, float& overshoot) const {
    return IsNotBetween(value, m_min, m_max, overshoot);
}
bool RangeNullable::DoesBorder(float value) const {
    // The qualifier is needed: inside the class the plain name finds the member functions and
    // hides the namespace one. ToPercent below needs it for the same reason.
    return MathUtils::DoesBorder(value, m_min, m_max);
}
// Negates the virtual member, so overriding DoesBorder is enough to change both answers.
bool RangeNullable::DoesNotBorder(float value) const {
    return !DoesBorder(value);
}
float RangeNullable::Clamped(float value) const {
    return Clamp(value, m_min, m_max);
}

void RangeNullable::SetMin(std::optional<float> newMin) {
    m_min = newMin;
    Recompute();
}
void RangeNullable::SetMax(std::optional<float> newMax) {
    m_max = newMax;
    Recompute();
}
void RangeNullable::Set(std::optional<float> newMin, std::optional<float> newMax) {
    m_min = newMin;
    m_max = newMax;
    Recompute();
}

// sign applies to a present bound only. With ammount 2 and sign -1, a bound of 5 becomes 3, while
// a missing one becomes 2 with shiftNull. The length is left alone, so callers finish with
// Recompute.
void RangeNullable::Move(std::optional<float>& bound, float ammount, float sign, bool shiftNull) {
    if (bound)
        *bound += sign * ammount;
    else if (shiftNull)
        bound = ammount;
}

void RangeNullable::ShiftMin(float ammount, bool shiftNull) {
    Move(m_min, ammount, 1.0f, shiftNull);
    Recompute();
}
void RangeNullable::ShiftMax(float ammount, bool shiftNull) {
    Move(m_max, ammount, 1.0f, shiftNull);
    Recompute();
}
// Calls the virtual two-amount form, so an override of that one takes effect here too; the short
// Compress and Expand do the same.
void RangeNullable::Shift(float ammount, bool shiftNull) {
    Shift(ammount, ammount, shiftNull);
}
void RangeNullable::Compress(float ammount, bool shiftNull) {
    Compress(ammount, ammount, shiftNull);
}
void RangeNullable::Expand(float ammount, bool shiftNull) {
    Expand(ammount, ammount, shiftNull);
}
// Unequal amounts change the length: 0 to 10 shifted by 1 and 4 becomes 1 to 14, length 13.
void RangeNullable::Shift(float minsAmmount, float maxsAmmount, bool shiftNull) {
    Move(m_min, minsAmmount, 1.0f, shiftNull);
    Move(m_max, maxsAmmount, 1.0f, shiftNull);
    Recompute();
}
// Bounds that cross stay crossed: 0 to 10 compressed by 2 and 3 becomes 2 to 7, but by 6 and 6 it
// becomes 6 to 4, with length 2.
void RangeNullable::Compress(float minsAmmount, float maxsAmmount, bool shiftNull) {
    Move(m_min, minsAmmount, 1.0f, shiftNull);
    Move(m_max, maxsAmmount, -1.0f, shiftNull);
    Recompute();
}
void RangeNullable::Expand(float minsAmmount, float maxsAmmount, bool shiftNull) {
    Move(m_min, minsAmmount, -1.0f, shiftNull);
    Move(m_max, maxsAmmount, 1.0f, shiftNull);
    Recompute();
}

float RangeNullable::ToPercent(float value) const {
    return HasValues() ? MathUtils::ToPercent(value, *m_min, *m_max) : -1.0f;
}
float RangeNullable::ToPercent(float value, bool inverse) const {
    return HasValues() ? MathUtils::ToPercent(value, *m_min, *m_max, inverse) : -1.0f;
}
float RangeNullable::FromPercent(float percent) const {
    return FromPercent(percent, false);
}
// Interpolates from Min and does not limit percent: on 10 to 20, 0.25 gives 12.5, or 17.5 with
// inverse, and 1.5 gives 25. A real position can also be -1, as 0.5 on -2 to 0 is, so check
// HasValues first where the difference matters.
float RangeNullable::FromPercent(float percent, bool inverse) const {
    if (!HasValues()) return -1.0f;
    return *m_min + (inverse ? 1.0f - percent : percent) * (*m_max - *m_min);
}
// Takes no draw when a bound is missing, so the call does not advance the random sequence then.
float RangeNullable::Random() const {
    return HasValues() ? Randomizer::GetRandom(*m_min, *m_max) : -1.0f;
}
float RangeNullable::Average() const {
    return HasValues() ? (*m_min + *m_max) * 0.5f : -1.0f;
}
// Worked out from the bounds, not read from m_length. A present pair never gives a negative
// result, so -1 here can only mean a missing bound.
float RangeNullable::Distance() const {
    return HasValues() ? std::fabs(*m_min - *m_max) : -1.0f;
}

RangePair::RangePair(float maxX, float maxY) : rangeX(maxX), rangeY(maxY) {}
RangePair::RangePair(float minX, float maxX, float minY, float maxY)
    : rangeX(minX, maxX), rangeY(minY, maxY) {}

std::string RangePair::ToString(bool bracket, bool includeLengths) const {
    using engine::text::FormatFloat;
    std::string x = "X " + FormatFloat(MinX()) + " to " + FormatFloat(MaxX());
    std::string y = "Y " + FormatFloat(MinY()) + " to " + FormatFloat(MaxY());
    if (includeLengths) {
        x += ", length: " + FormatFloat(rangeX.Length());
        y += ", length: " + FormatFloat(rangeY.Length());
    }
    // The semicolon appears only with both flags set, where commas already precede the lengths:
    // "(RangePair: X .., length: ..; Y .., length: ..)". Without brackets the axes are parted by a
    // comma even when lengths are shown.
    std::string separator = includeLengths && bracket ? "; " : ", ";
    std::string text = "RangePair: " + x + separator + y;
    return bracket ? "(" + text + ")" : text;
}

void RangePair::SetMinX(float newMinX) {
    rangeX.SetMin(newMinX);
}
void RangePair::SetMaxX(float newMaxX) {
    rangeX.SetMax(newMaxX);
}
void RangePair::SetMinY(float newMinY) {
    rangeY.SetMin(newMinY);
}
void RangePair::SetMaxY(float newMaxY) {
    rangeY.SetMax(newMaxY);
}
void RangePair::SetX(float newMinX, float newMaxX) {
    rangeX.Set(newMinX, newMaxX);
}
void RangePair::SetY(float newMinY, float newMaxY) {
    rangeY.Set(newMinY, newMaxY);
}
void RangePair::ShiftMinX(float by) {
    rangeX.ShiftMin(by);
}
void RangePair::ShiftMaxX(float by) {
    rangeX.ShiftMax(by);
}
void RangePair::ShiftMinY(float by) {
    rangeY.ShiftMin(by);
}
void RangePair::ShiftMaxY(float by) {
    rangeY.ShiftMax(by);
}
void RangePair::ShiftMax(engine::Vector2 by) {
    ShiftMax(by.x, by.y);
}
// Works on the Ranges directly, not through ShiftMaxX and ShiftMaxY, so overriding those leaves
// this form as it is. Shift stands in the same relation to ShiftX and ShiftY.
void RangePair::ShiftMax(float byX, float byY) {
    rangeX.ShiftMax(byX);
    rangeY.ShiftMax(byY);
}
void RangePair::ShiftMax(float by) {
    ShiftMax(by, by);
}
void RangePair::Shift(engine::Vector2 by) {
    Shift(by.x, by.y);
}
void RangePair::Shift(float byX, float byY) {
    rangeX.Shift(byX);
    rangeY.Shift(byY);
}
void RangePair::Shift(float by) {
    Shift(by, by);
}
void RangePair::ShiftX(float by) {
    rangeX.Shift(by);
}
void RangePair::ShiftY(float by) {
    rangeY.Shift(by);
}

engine::Vector2 RangePair::Random() const {
    // Separate statements fix the order of the draws; exchanging them would give other points for
    // the same random sequence.
    float x = RandomX();
    float y = RandomY();
    return {x, y};
}

}  // namespace game::MathUtils
