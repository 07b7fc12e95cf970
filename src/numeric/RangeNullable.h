/*
 * Answers containment, border, clamping, percent and random queries for one float axis with
 * optional bounds, or for x and y together. RangeNullable derives its length from the bounds and
 * refreshes it on each change, so reading it costs nothing. Its Contains forms go through the
 * virtual HasWithin forms, which are therefore the place to change containment in a derived type.
 * RangePair unpacks a vector into x and y, asks the Range of each axis and combines the two
 * answers; its query members are inline and, apart from ToString, not virtual.
 */
#pragma once
// Two further intervals of MathUtils: RangeNullable, a float interval whose
// bounds may each be missing (a missing bound sets no limit on its side), and
// RangePair, a rectangle of two Ranges, x and y, with per-axis and two-axis
// forms of the range operations.

#include <optional>
#include <string>

#include "engine/core/Vector.h"
#include "numeric/Range.h"

namespace game::MathUtils {

// Length is present exactly when both bounds are, and is their absolute difference. Min <= Max is
// assured by construction only, so code that depends on the order after a setter or shift has to
// check it.
class RangeNullable {
public:
    // Present bounds are put in order (Min <= Max); a missing one stays missing.
    RangeNullable(std::optional<int> min, std::optional<int> max);
    // At least one argument should already be a std::optional of the wanted type. Two plain
    // numbers, or two std::nullopt, convert equally well to this constructor and the int one, and
    // the call is then ambiguous.
    RangeNullable(std::optional<float> min, std::optional<float> max);
    virtual ~RangeNullable() = default;

    std::optional<float> Min() const { return m_min; }
    std::optional<float> Max() const { return m_max; }
    // Tests presence, not value: a bound of 0 counts as present. Dereferencing both bounds is
    // valid only after this returns true.
    bool HasValues() const { return m_min && m_max; }
    bool HasAValue() const { return m_min || m_max; }
    // Not the same as HasNoValues: with Min missing and Max 5, HasNotValues is true and
    // HasNoValues is false.
    bool HasNotValues() const { return !HasValues(); }
    bool HasNoValues() const { return !HasAValue(); }
    std::optional<float> Length() const { return m_length; }

    // A derived type that overrides this form hides the bool overload for callers using that type,
    // unless it adds a using-declaration.
    virtual std::string ToString() const { return ToString(false); }
    std::string ToString(bool includeLength) const;

    virtual bool Contains(float value) const;
    virtual bool Contains(float value, bool& wasBelow) const;
    virtual bool Contains(float value, float& overshoot) const;
    virtual bool ContainsNot(float value) const;
    virtual bool ContainsNot(float value, bool& wasBelow) const;
    virtual bool ContainsNot(float value, float& overshoot) const;
    // Overloads are forwarded one to one: Contains with wasBelow calls HasWithin with wasBelow,
    // and so on. Overriding only this form leaves the out-parameter forms with the base behaviour.
    virtual bool HasWithin(float value) const;
    virtual bool HasWithin(float value, bool& wasBelow) const;
    virtual bool HasWithin(float value, float& overshoot) const;
    virtual bool HasNotWithin(float value) const;
    virtual bool HasNotWithin(float value, bool& wasBelow) const;
    virtual bool HasNotWithin(float value, float& overshoot) const;
    virtual bool HasBetween(float value) const;
    virtual bool HasBetween(float value, bool& wasBelow) const;
    virtual bool HasBetween(float value, float& overshoot) const;
    virtual bool HasNotBetween(float value) const;
    virtual bool HasNotBetween(float value, bool& wasBelow) const;
    virtual bool HasNotBetween(float value, float& overshoot) const;
    virtual bool DoesBorder(float value) const;
    virtual bool DoesNotBorder(float value) const;
    virtual float Clamped(float value) const;
    // The setters store what they are given and never reorder.
    virtual void SetMin(std::optional<float> newMin);
    virtual void SetMax(std::optional<float> newMax);
    // Replaces both bounds with a single length update. std::nullopt removes the bound on that
    // side, and Length becomes empty with it.
    virtual void Set(std::optional<float> newMin, std::optional<float> newMax);
    // A missing bound stays missing, or with shiftNull becomes the amount
    // itself (also where the bound would move down).
    virtual void ShiftMin(float ammount, bool shiftNull);
    virtual void ShiftMax(float ammount, bool shiftNull);
    // Keeps the length of a present pair: 2 to 5 shifted by 3 becomes 5 to 8. With shiftNull and
    // both bounds missing, the same call gives 3 to 3, length 0.
    virtual void Shift(float ammount, bool shiftNull);
    // A positive amount raises Min and lowers Max; a negative one widens the interval, as Expand
    // does with a positive amount.
    virtual void Compress(float ammount, bool shiftNull);
    virtual void Expand(float ammount, bool shiftNull);
    virtual void Shift(float minsAmmount, float maxsAmmount, bool shiftNull);
    virtual void Compress(float minsAmmount, float maxsAmmount, bool shiftNull);
    // The sign of minsAmmount is turned for a present Min only. With Min missing and Max 5,
    // Expand(2, 2, true) gives 2 to 7.
    virtual void Expand(float minsAmmount, float maxsAmmount, bool shiftNull);

    // -1 unless both bounds are present.
    float ToPercent(float value) const;
    float ToPercent(float value, bool inverse) const;
    float FromPercent(float percent) const;
    // inverse counts from Max, so 0.25 acts as 0.75. The scale is a fraction, with 1 for the whole
    // interval.
    float FromPercent(float percent, bool inverse) const;
    float Random() const;
    float Average() const;
    float Distance() const;

protected:
    // Unlike Set, puts a present pair in order, so a derived type can use it to replace both
    // bounds and have Min <= Max again.
    void Initialize(std::optional<float> min, std::optional<float> max);

private:
    void Recompute();
    // Moves one bound: present + amount, or missing -> amount with shiftNull.
    static void Move(std::optional<float>& bound, float ammount, float sign, bool shiftNull);

    std::optional<float> m_min;
    std::optional<float> m_max;
    // Written by Recompute alone and read by Length and ToString; a new method that changes a
    // bound has to call Recompute too.
    std::optional<float> m_length;
};

// Holds no state besides its two Ranges, so order and length of the bounds follow the rules of
// Range on each axis. The axes are independent: a change to x leaves y as it was.
class RangePair {
public:
    RangePair(float maxX, float maxY);
    // Arguments run axis by axis, not corner by corner. As all four are floats, a call in the
    // order minX, minY, maxX, maxY compiles but builds another rectangle.
    RangePair(float minX, float maxX, float minY, float maxY);
    virtual ~RangePair() = default;

    float MinX() const { return rangeX.Min(); }
    float MaxX() const { return rangeX.Max(); }
    float MinY() const { return rangeY.Min(); }
    float MaxY() const { return rangeY.Max(); }

    virtual std::string ToString() const { return ToString(true, false); }
    // The single flag means brackets here, while in Range, RangeNullable, ToStringX and ToStringY
    // it means the length. Brackets are on when no flag is given.
    std::string ToString(bool bracket) const { return ToString(bracket, false); }
    std::string ToString(bool bracket, bool includeLengths) const;
    std::string ToStringX() const { return rangeX.ToString(); }
    std::string ToStringX(bool includeLength) const { return rangeX.ToString(includeLength); }
    std::string ToStringY() const { return rangeY.ToString(); }
    std::string ToStringY(bool includeLength) const { return rangeY.ToString(includeLength); }

    virtual void SetMinX(float newMinX);
    virtual void SetMaxX(float newMaxX);
    virtual void SetMinY(float newMinY);
    virtual void SetMaxY(float newMaxY);
    virtual void SetX(float newMinX, float newMaxX);
    virtual void SetY(float newMinY, float newMaxY);
    virtual void ShiftMinX(float by);
    virtual void ShiftMaxX(float by);
    virtual void ShiftMinY(float by);
    virtual void ShiftMaxY(float by);
    virtual void ShiftMax(engine::Vector2 by);
    // The vector and single-amount forms both end in this one, so overriding it covers all three;
    // the two-float Shift plays the same part for Shift.
    virtual void ShiftMax(float byX, float byY);
    virtual void ShiftMax(float by);
    virtual void Shift(engine::Vector2 by);
    virtual void Shift(float byX, float byY);
    virtual void Shift(float by);
    virtual void ShiftX(float by);
    virtual void ShiftY(float by);

    // y is tested only when x passes.
    bool Contains(engine::Vector2 values) const { return Contains(values.x, values.y); }
    bool Contains(float x, float y) const { return ContainsX(x) && ContainsY(y); }
    bool ContainsX(float x) const { return rangeX.Contains(x); }
    bool ContainsY(float y) const { return rangeY.Contains(y); }
    // True only when both axes are outside.
    bool ContainsNot(engine::Vector2 values) const { return ContainsNot(values.x, values.y); }
    // Not the negation of Contains: with 0 to 10 on both axes, the point (5, 20) is outside on y
    // only, so both Contains and ContainsNot return false.
    bool ContainsNot(float x, float y) const { return ContainsNotX(x) && ContainsNotY(y); }
    bool ContainsNotX(float x) const { return rangeX.ContainsNot(x); }
    bool ContainsNotY(float y) const { return rangeY.ContainsNot(y); }
    engine::Vector2 Clamp(engine::Vector2 values) const { return Clamp(values.x, values.y); }
    // Limits each axis on its own: with 0 to 10 on both, (12, -3) becomes (10, 0), and a
    // coordinate already inside keeps its value.
    engine::Vector2 Clamp(float x, float y) const { return {ClampX(x), ClampY(y)}; }
    float ClampX(float x) const { return rangeX.Clamped(x); }
    float ClampY(float y) const { return rangeY.Clamped(y); }
    engine::Vector2 ToPercent(engine::Vector2 values) const { return ToPercent(values.x, values.y, false); }
    engine::Vector2 ToPercent(engine::Vector2 values, bool inverse) const {
        return ToPercent(values.x, values.y, inverse);
    }
    engine::Vector2 ToPercent(float x, float y) const { return ToPercent(x, y, false); }
    // The other two-axis forms end here, with inverse false where they take none. One inverse flag
    // serves both axes; to turn a single axis, call ToPercentX and ToPercentY separately.
    engine::Vector2 ToPercent(float x, float y, bool inverse) const {
        return {ToPercentX(x, inverse), ToPercentY(y, inverse)};
    }
    float ToPercentX(float x) const { return rangeX.ToPercent(x); }
    float ToPercentX(float x, bool inverse) const { return rangeX.ToPercent(x, inverse); }
    float ToPercentY(float y) const { return rangeY.ToPercent(y); }
    float ToPercentY(float y, bool inverse) const { return rangeY.ToPercent(y, inverse); }
    engine::Vector2 FromPercent(engine::Vector2 percents) const {
        return FromPercent(percents.x, percents.y, false);
    }
    engine::Vector2 FromPercent(engine::Vector2 percents, bool inverse) const {
        return FromPercent(percents.x, percents.y, inverse);
    }
    engine::Vector2 FromPercent(float x, float y) const { return FromPercent(x, y, false); }
    // Each component is a share of its own axis, so x and y may differ: (0, 1) asks for the start
    // of x and the end of y.
    engine::Vector2 FromPercent(float x, float y, bool inverse) const {
        return {FromPercentX(x, inverse), FromPercentY(y, inverse)};
    }
    float FromPercentX(float x) const { return rangeX.FromPercent(x); }
    float FromPercentX(float x, bool inverse) const { return rangeX.FromPercent(x, inverse); }
    float FromPercentY(float y) const { return rangeY.FromPercent(y); }
    float FromPercentY(float y, bool inverse) const { return rangeY.FromPercent(y, inverse); }
    // Both axes on a bound with requireBoth, else either.
    bool DoesBorder(engine::Vector2 values, bool requireBoth) const {
        return DoesBorder(values.x, values.y, requireBoth);
    }
    // Without requireBoth the other axis is not looked at for containment: with 0 to 10 on both,
    // (0, 50) borders through x although y lies outside. With requireBoth only the corner points
    // pass.
    bool DoesBorder(float x, float y, bool requireBoth) const {
        return requireBoth ? DoesBorderX(x) && DoesBorderY(y) : DoesBorderX(x) || DoesBorderY(y);
    }
    bool DoesBorderX(float x) const { return rangeX.DoesBorder(x); }
    bool DoesBorderY(float y) const { return rangeY.DoesBorder(y); }
    // Two draws, x first.
    engine::Vector2 Random() const;
    float RandomX() const { return rangeX.Random(); }
    float RandomY() const { return rangeY.Random(); }
    engine::Vector2 Average() const { return {AverageX(), AverageY()}; }
    float AverageX() const { return rangeX.Average(); }
    float AverageY() const { return rangeY.Average(); }
    // Returns the two axis distances side by side and does not combine them into a diagonal.
    engine::Vector2 Distance() const { return {DistanceX(), DistanceY()}; }
    float DistanceX() const { return rangeX.Distance(); }
    float DistanceY() const { return rangeY.Distance(); }

private:
    // Held by value as plain Range, so the virtual calls above run Range's own versions; a derived
    // range cannot be put in its place without changing the member type.
    Range rangeX;
    Range rangeY;
};

}  // namespace game::MathUtils
