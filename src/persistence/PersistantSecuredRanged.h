/*
 * Holds whole-number and floating-point values with a minimum and a maximum, and answers how far
 * along that range they stand. Constructors with a key pass their arguments to one configure
 * method, which must run before a default-constructed value is of use. A write enters through
 * SetInsecured, which clamps it before the base class takes it. A read starts from Get, and the
 * range turns the result into a fraction that the shared percent tests compare with a limit. The
 * fixed 0 to 100 and 0 to 1 kinds skip that conversion, as their value already is the answer.
 */
#pragma once
// Integrity-guarded values kept inside a range: writes are clamped into it,
// and the start value defaults to the minimum (a given start is not
// clamped). Percent readers go through the guarded Get.

#include <optional>

#include "numeric/MathUtilsPercent.h"
#include "numeric/Range.h"
#include "persistence/PersistantSecured.h"

namespace game {

namespace detail {
// The percent comparisons both ranged values offer, over the value's own
// GetAsPercent and GetAsPercentageInt (which the percentage kinds replace).
template <class Self>
class RangedPercentTests {
public:
    // Takes a fraction, not a whole percentage: half way is 0.5f, not 50. The test is strict, so a
    // value standing at exactly 0.5 is not below 0.5.
    bool IsBelowPercent(float percent) { return self().GetAsPercent() < percent; }
    // The flag decides only the case of equality: at exactly 0.5, a limit of 0.5f gives false when
    // exclusive and true when not.
    bool IsBelowPercent(float percent, bool exclusive) {
        return exclusive ? self().GetAsPercent() < percent : self().GetAsPercent() <= percent;
    }
    bool IsAbovePercent(float percent) { return self().GetAsPercent() > percent; }
    bool IsAbovePercent(float percent, bool exclusive) {
        return exclusive ? self().GetAsPercent() > percent : self().GetAsPercent() >= percent;
    }
    // Strict unless exclusive is false.
    bool IsBelowPercentageInt(int32_t percentage, bool exclusive = true) {
        // Compares whole percentages, so the limit here is 50 for half way. The getter is reached
        // through Self, and where it is virtual a derived kind's override answers.
        return exclusive ? self().GetAsPercentageInt() < percentage
                         : self().GetAsPercentageInt() <= percentage;
    }
    bool IsAbovePercentageInt(int32_t percentage, bool exclusive = true) {
        return exclusive ? self().GetAsPercentageInt() > percentage
                         : self().GetAsPercentageInt() >= percentage;
    }

private:
    // The cast holds only because each ranged class names itself as Self when it inherits this
    // template; naming another class would make it undefined behaviour. It is not const because
    // the getters it leads to are not const either.
    Self& self() { return static_cast<Self&>(*this); }
};
}  // namespace detail

// Joins the stored integer with the percent tests. The tests are bound to IntRanged itself, so a
// further derived kind can change their answers only by overriding a virtual getter.
class PersistantSecured::IntRanged : public PersistantSecured::Int,
                                     public detail::RangedPercentTests<PersistantSecured::IntRanged> {
public:
    // Leaves the value without a key and with the range 0 to 0, for owners that call
    // ConfigureIntRangedSecured later.
    IntRanged() = default;
    // An absent start is passed as nullopt rather than as a number, because every number could be
    // a real start: with a range of -10 to 10, a start of 0 means 0, while no start means -10.
    IntRanged(std::string_view key, int32_t minimum, int32_t maximum) {
        ConfigureIntRangedSecured(key, minimum, maximum, {}, {}, std::nullopt);
    }
    IntRanged(std::string_view key, int32_t minimum, int32_t maximum, std::string_view variableName) {
        ConfigureIntRangedSecured(key, minimum, maximum, variableName, {}, std::nullopt);
    }
    IntRanged(std::string_view key, int32_t minimum, int32_t maximum, std::string_view variableName,
              std::string_view ownerName) {
        ConfigureIntRangedSecured(key, minimum, maximum, variableName, ownerName, std::nullopt);
    }
    IntRanged(std::string_view key, int32_t minimum, int32_t maximum, int32_t start) {
        ConfigureIntRangedSecured(key, minimum, maximum, {}, {}, start);
    }
    IntRanged(std::string_view key, int32_t minimum, int32_t maximum, std::string_view variableName,
              int32_t start) {
        ConfigureIntRangedSecured(key, minimum, maximum, variableName, {}, start);
    }
    IntRanged(std::string_view key, int32_t minimum, int32_t maximum, std::string_view variableName,
              std::string_view ownerName, int32_t start) {
        ConfigureIntRangedSecured(key, minimum, maximum, variableName, ownerName, start);
    }

    // When a constructor calls this, the object is still only an IntRanged, so virtual calls made
    // from it do not reach the overrides of a derived kind.
    void ConfigureIntRangedSecured(std::string_view key, int32_t minimum, int32_t maximum,
                                   std::string_view variableName, std::string_view ownerName,
                                   std::optional<int32_t> start);

    // Overrides the base write, so a caller that holds the value as a plain Int is clamped as
    // well. With a range of 0 to 100, writing 130 hands 100 to the base and writing -5 hands it 0.
    void SetInsecured(const int32_t& newValue) override { Int::SetInsecured(range.Clamped(newValue)); }
    void SetToMin() { Set(range.Min()); }
    void SetToMax() { Set(range.Max()); }

    // 0 at the minimum, 1 at the maximum.
    float GetAsPercent() { return range.ToPercent(Get()); }
    // Virtual so that a value which already is a percentage can answer directly, without going
    // through a fraction and back.
    virtual int32_t GetAsPercentageInt() { return MathUtils::ToPercentageInt(GetAsPercent()); }

    // Exact comparison is enough, since a write beyond a bound lands on the bound itself. When
    // both bounds are equal, a value on them is minimum and maximum at once.
    bool IsMinimum() { return Get() == range.Min(); }
    bool IsMaximum() { return Get() == range.Max(); }
    bool IsNotMinimum() { return !IsMinimum(); }
    bool IsNotMaximum() { return !IsMaximum(); }

    // Refers to the live member, so the reference must not outlive this value.
    const MathUtils::RangeInt& GetRange() const { return range; }

protected:
    // Until the value is configured both bounds are 0, and a write is therefore clamped to 0.
    MathUtils::RangeInt range{0, 0};
};

// A whole percentage from 0 to 100, which is its own percentage.
class PersistantSecured::IntPercentage : public PersistantSecured::IntRanged {
public:
    static constexpr int32_t minimum = 0;
    static constexpr int32_t maximum = 100;

    IntPercentage() = default;
    // Explicit because the key alone is enough to call it, which would otherwise let a string_view
    // turn silently into a stored value.
    explicit IntPercentage(std::string_view key, std::string_view variableName = {},
                           std::string_view ownerName = {})
        : IntRanged(key, minimum, maximum, variableName, ownerName) {}
    IntPercentage(std::string_view key, int32_t start) : IntRanged(key, minimum, maximum, {}, {}, start) {}
    IntPercentage(std::string_view key, std::string_view variableName, int32_t start)
        : IntRanged(key, minimum, maximum, variableName, {}, start) {}
    IntPercentage(std::string_view key, std::string_view variableName, std::string_view ownerName,
                  int32_t start)
        : IntRanged(key, minimum, maximum, variableName, ownerName, start) {}

    // A stored 37 answers 37. GetAsPercent is not replaced and still gives the fraction, so the
    // two families of percent tests keep their different units.
    int32_t GetAsPercentageInt() override { return Get(); }
};

// Mirrors the integer kind, but here the fraction getter is the virtual one: the whole percentage
// is derived from it, so one override changes both.
class PersistantSecured::FloatRanged : public PersistantSecured::Float,
                                       public detail::RangedPercentTests<PersistantSecured::FloatRanged> {
public:
    FloatRanged() = default;
    FloatRanged(std::string_view key, float minimum, float maximum) {
        ConfigureFloatRangedSecured(key, minimum, maximum, {}, {}, std::nullopt);
    }
    FloatRanged(std::string_view key, float minimum, float maximum, std::string_view variableName) {
        ConfigureFloatRangedSecured(key, minimum, maximum, variableName, {}, std::nullopt);
    }
    FloatRanged(std::string_view key, float minimum, float maximum, std::string_view variableName,
                std::string_view ownerName) {
        ConfigureFloatRangedSecured(key, minimum, maximum, variableName, ownerName, std::nullopt);
    }
    FloatRanged(std::string_view key, float minimum, float maximum, float start) {
        ConfigureFloatRangedSecured(key, minimum, maximum, {}, {}, start);
    }
    FloatRanged(std::string_view key, float minimum, float maximum, std::string_view variableName,
                float start) {
        ConfigureFloatRangedSecured(key, minimum, maximum, variableName, {}, start);
    }
    FloatRanged(std::string_view key, float minimum, float maximum, std::string_view variableName,
                std::string_view ownerName, float start) {
        ConfigureFloatRangedSecured(key, minimum, maximum, variableName, ownerName, start);
    }

    void ConfigureFloatRangedSecured(std::string_view key, float minimum, float maximum,
                                     std::string_view variableName, std::string_view ownerName,
                                     std::optional<float> start);

    // Clamps before the base sees the number: with a range of 0 to 1, writing 1.2 passes on 1.
    void SetInsecured(const float& newValue) override { Float::SetInsecured(range.Clamped(newValue)); }

    // Percent tests and GetAsPercentageInt both start from this result, so an override must keep
    // to the scale of a fraction.
    virtual float GetAsPercent() { return range.ToPercent(Get()); }
    int32_t GetAsPercentageInt() { return MathUtils::ToPercentageInt(GetAsPercent()); }

    // Compares floats exactly. This suits values clamped onto a bound, but one that comes close by
    // arithmetic, such as 0.999 with a maximum of 1, does not count as the maximum.
    bool IsMinimum() { return Get() == range.Min(); }
    bool IsMaximum() { return Get() == range.Max(); }

    const MathUtils::Range& GetRange() const { return range; }

protected:
    MathUtils::Range range{0.0f, 0.0f};
};

// A fraction from 0 to 1, which is its own percent; steps of 0.01.
class PersistantSecured::Float01 : public PersistantSecured::FloatRanged {
public:
    static constexpr float minimum = 0.0f;
    static constexpr float maximum = 1.0f;
    static constexpr float oneValue = 0.01f;

    Float01() = default;
    explicit Float01(std::string_view key, std::string_view variableName = {},
                     std::string_view ownerName = {})
        : FloatRanged(key, minimum, maximum, variableName, ownerName) {}
    Float01(std::string_view key, float start) : FloatRanged(key, minimum, maximum, {}, {}, start) {}
    Float01(std::string_view key, std::string_view variableName, float start)
        : FloatRanged(key, minimum, maximum, variableName, {}, start) {}
    Float01(std::string_view key, std::string_view variableName, std::string_view ownerName, float start)
        : FloatRanged(key, minimum, maximum, variableName, ownerName, start) {}

    // With bounds of 0 and 1 the value equals its own fraction, so a stored 0.25 is returned as it
    // is.
    float GetAsPercent() override { return Get(); }

protected:
    // Takes effect once construction of the FloatRanged part is over; a virtual call during that
    // part still gets the base's step.
    float GetOneValue() const override { return oneValue; }
};

// A value from -1 to 1; steps of 0.01.
class PersistantSecured::Float11 : public PersistantSecured::FloatRanged {
public:
    // As the value can be negative it is not its own fraction, so this kind keeps the inherited
    // GetAsPercent, which maps it through the range.
    static constexpr float minimum = -1.0f;
    static constexpr float maximum = 1.0f;
    static constexpr float oneValue = 0.01f;

    Float11() = default;
    explicit Float11(std::string_view key, std::string_view variableName = {},
                     std::string_view ownerName = {})
        : FloatRanged(key, minimum, maximum, variableName, ownerName) {}
    Float11(std::string_view key, float start) : FloatRanged(key, minimum, maximum, {}, {}, start) {}
    Float11(std::string_view key, std::string_view variableName, float start)
        : FloatRanged(key, minimum, maximum, variableName, {}, start) {}
    Float11(std::string_view key, std::string_view variableName, std::string_view ownerName, float start)
        : FloatRanged(key, minimum, maximum, variableName, ownerName, start) {}

protected:
    float GetOneValue() const override { return oneValue; }
};

}  // namespace game
