#pragma once
// Float and int intervals of MathUtils. Neither orders its bounds: Min may lie
// above Max. The tests without out results compare with the bounds as
// stored; the out forms, the percent mappings and the wrap and reflect
// operations take their results from the MathUtils statics.
//
// The tests, the wraps and the setters are virtual so that derived ranges
// (the wrapping Index, the optional-bound ranges) can replace them; Contains,
// ContainsNot, DoesNotBorder and the stepping members go through the
// overridable forms.

#include <optional>
#include <string>

namespace game::MathUtils {

class Range {
public:
    explicit Range(float max);
    Range(float min, float max);
    virtual ~Range() = default;

    float Min() const { return m_min; }
    float Max() const { return m_max; }
    float Length() const { return m_length; }

    virtual std::string ToString() const { return ToString(false); }
    std::string ToString(bool includeLength) const;

    virtual bool Contains(float value) const;
    virtual bool Contains(float value, bool& wasBelow) const;
    virtual bool Contains(float value, float& overshoot) const;
    virtual bool Contains(float value, bool& wasBelow, float& overshoot) const;
    virtual bool ContainsNot(float value) const;
    virtual bool ContainsNot(float value, bool& wasBelow) const;
    virtual bool ContainsNot(float value, float& overshoot) const;
    virtual bool ContainsNot(float value, bool& wasBelow, float& overshoot) const;
    virtual bool HasWithin(float value) const;
    virtual bool HasWithin(float value, bool& wasBelow) const;
    virtual bool HasWithin(float value, float& overshoot) const;
    virtual bool HasWithin(float value, bool& wasBelow, float& overshoot) const;
    virtual bool HasNotWithin(float value) const;
    virtual bool HasNotWithin(float value, bool& wasBelow) const;
    virtual bool HasNotWithin(float value, float& overshoot) const;
    virtual bool HasNotWithin(float value, bool& wasBelow, float& overshoot) const;
    virtual bool HasBetween(float value) const;
    virtual bool HasBetween(float value, bool& wasBelow) const;
    virtual bool HasBetween(float value, float& overshoot) const;
    virtual bool HasBetween(float value, bool& wasBelow, float& overshoot) const;
    virtual bool HasNotBetween(float value) const;
    virtual bool HasNotBetween(float value, bool& wasBelow) const;
    virtual bool HasNotBetween(float value, float& overshoot) const;
    virtual bool HasNotBetween(float value, bool& wasBelow, float& overshoot) const;
    virtual bool DoesBorder(float value) const;
    virtual bool DoesNotBorder(float value) const;
    // Max when above Max, else Min when below Min.
    virtual float Clamped(float value) const;
    virtual float Indexed(float value) const;
    virtual float Rebounded(float value) const;
    virtual void SetMin(float newMin);
    virtual void SetMax(float newMax);
    virtual void Set(float newMin, float newMax);
    virtual void ShiftMin(float by);
    virtual void ShiftMax(float by);
    virtual void Shift(float by);

    float ToPercent(float value) const;
    float ToPercent(float value, bool inverse) const;
    float ToPercent01(float value) const;
    float ToPercent01(float value, bool inverse) const;
    float FromPercent(float percent) const;
    float FromPercent(float percent, bool inverse) const;
    float FromPercent01(float percent) const;
    float FromPercent01(float percent, bool inverse) const;
    // One draw of the shared random source.
    float Random() const;
    float Average() const;
    float Distance() const;

protected:
    void Initialize(float min, float max);

private:
    float m_min = 0.0f;
    float m_max = 0.0f;
    float m_length = 0.0f;
};

// In index mode the interval counts its positions: 0 to 4 has Length 5.
class RangeInt {
public:
    explicit RangeInt(int max);
    RangeInt(int min, int max);
    RangeInt(int max, bool indexMode);
    RangeInt(int min, int max, bool indexMode);
    virtual ~RangeInt() = default;

    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int Length() const { return m_length; }
    // Cached on first read; each setter empties the cache of its bound.
    float MinAsFloat() const;
    float MaxAsFloat() const;

    virtual std::string ToString() const;

    virtual bool Contains(int value) const;
    virtual bool Contains(int value, bool& wasBelow) const;
    virtual bool Contains(int value, int& overshoot) const;
    virtual bool ContainsNot(int value) const;
    virtual bool ContainsNot(int value, bool& wasBelow) const;
    virtual bool ContainsNot(int value, int& overshoot) const;
    virtual bool HasWithin(int value) const;
    virtual bool HasWithin(int value, bool& wasBelow) const;
    virtual bool HasWithin(int value, int& overshoot) const;
    virtual bool HasNotWithin(int value) const;
    virtual bool HasNotWithin(int value, bool& wasBelow) const;
    virtual bool HasNotWithin(int value, int& overshoot) const;
    virtual bool HasBetween(int value) const;
    virtual bool HasBetween(int value, bool& wasBelow) const;
    virtual bool HasBetween(int value, int& overshoot) const;
    virtual bool HasNotBetween(int value) const;
    virtual bool HasNotBetween(int value, bool& wasBelow) const;
    virtual bool HasNotBetween(int value, int& overshoot) const;
    virtual bool DoesBorder(int value) const;
    virtual bool DoesNotBorder(int value) const;
    virtual int Clamped(int value) const;
    virtual int Indexed(int value) const;
    virtual int Rebounded(int value) const;
    virtual void SetMin(int newMin);
    virtual void SetMax(int newMax);
    virtual void SetMinMax(int newMin, int newMax);
    virtual void ShiftMin(int by);
    virtual void ShiftMax(int by);
    virtual void ShiftMinMax(int by);
    // value + 1 (value - 1) when inside, else wrapped into the positions.
    virtual int GetAppendedWithin(int value) const;
    virtual int GetDescendedWithin(int value) const;
    virtual int GetAppendedBetween(int value) const;
    virtual int GetDescendedBetween(int value) const;

    float ToPercent(float value) const;
    float ToPercent(float value, bool inverse) const;
    float ToPercent(int value) const;
    float ToPercent(int value, bool inverse) const;
    float FromPercent(float percent) const;
    float FromPercent(float percent, bool inverse) const;
    // One draw of the shared random source, weighted as GetRandomInt.
    int Random() const;
    int GetRandomWithin() const;

protected:
    // For derived types, which set the fields themselves.
    RangeInt() = default;
    void Initialize(int min, int max, bool indexMode);
    void SetMinField(int min) { m_min = min; }
    void SetMaxField(int max) { m_max = max; }
    void SetLengthField(int length) { m_length = length; }
    void SetMinFloatCache(std::optional<float> value) const { minFloat = value; }
    void SetMaxFloatCache(std::optional<float> value) const { maxFloat = value; }
    bool IndexMode() const { return indexMode; }

private:
    void RecomputeLength();

    int m_min = 0;
    int m_max = 0;
    mutable std::optional<float> minFloat;
    mutable std::optional<float> maxFloat;
    int m_length = 0;
    bool indexMode = false;
};

}  // namespace game::MathUtils
