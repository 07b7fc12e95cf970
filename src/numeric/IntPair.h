/*
 * Defines the records together with the hashing that lets them act as keys. Most members are
 * inline one-liners: static comparisons forward to the member ones, and the null queries derive
 * from whether each component is present. Comparison by fewer arguments than fields looks at the
 * leading fields only, unlike operator==. The std::hash specialisations at the end combine the
 * same fields that operator== compares, so a field added to a record with a hash must be added
 * there too.
 */
#pragma once
// Small integer records of MathUtils: the two-part index, grid offset or pair
// of dimension sizes (IntPair), the three-part tile address (segment, row,
// tile) of the track board (IntTrio), their forms with components that may be
// missing, an int tagged with a float, and a list that keeps insertion numbers
// ordered by their floats.
//
// The records are values: equality and hashing cover every field, so they
// serve as dictionary keys. Float inputs go through the rounding rule
// (Floored), so -3.0 becomes -4.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace game::MathUtils {

struct IntPair {
    int x = 0;
    int y = 0;

    constexpr IntPair() = default;
    // The missing y stays 0; explicit keeps a bare int from silently becoming a pair.
    constexpr explicit IntPair(int x_) : x(x_) {}
    constexpr IntPair(int x_, int y_) : x(x_), y(y_) {}
    IntPair(float x_, float y_);
    explicit IntPair(engine::Vector2 vector);
    // The vector's z is ignored.
    explicit IntPair(engine::Vector3 vector);

    engine::Vector2 ToVector() const;
    // Multiplied as unsigned because signed overflow is undefined; the result wraps instead, so
    // 65536 by 65536 gives 0.
    int Product() const { return static_cast<int>(static_cast<unsigned>(x) * static_cast<unsigned>(y)); }
    std::vector<int> ToArray() const { return {x, y}; }

    bool Equals(IntPair other) const { return x == other.x && y == other.y; }
    // Tests x alone: the pair (5, 7) equals 5 whatever its y.
    bool Equals(int x_) const { return x == x_; }
    bool Equals(int x_, int y_) const { return x == x_ && y == y_; }
    bool Equals(engine::Vector2 vector) const;

    // The static forms hold no rule of their own, so a change to a comparison belongs in the
    // member overload.
    static bool Equals(IntPair pair, IntPair other) { return pair.Equals(other); }
    static bool Equals(IntPair pair, int x_) { return pair.Equals(x_); }
    static bool Equals(IntPair pair, int x_, int y_) { return pair.Equals(x_, y_); }
    static bool Equals(IntPair pair, engine::Vector2 vector) { return pair.Equals(vector); }
    // Compares x and y only.
    static bool Equals(IntPair pair, engine::Vector3 vector);
    static bool AreEqual(IntPair first, IntPair second) { return first.Equals(second); }
    static bool AreNotEqual(IntPair first, IntPair second) { return !first.Equals(second); }

    static constexpr IntPair Zero() { return {0, 0}; }
    static constexpr IntPair One() { return {1, 1}; }

    std::string ToString() const;
    bool operator==(const IntPair&) const = default;
};

// Constructors with fewer ints leave the trailing components at 0, so IntTrio(4) is (4, 0, 0).
struct IntTrio {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr IntTrio() = default;
    constexpr explicit IntTrio(int x_) : x(x_) {}
    constexpr IntTrio(int x_, int y_) : x(x_), y(y_) {}
    constexpr IntTrio(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
    // Elements 0, 1 and 2; a shorter array logs and fills the rest with 0.
    explicit IntTrio(std::span<const int> xyz);
    IntTrio(float x_, float y_, float z_);
    explicit IntTrio(engine::Vector3 vector);

    engine::Vector3 ToVector() const;
    // Wraps like the pair's product: 1024 * 1024 * 2048 is 2 to the 31st and comes out as the
    // lowest int.
    int Product() const {
        return static_cast<int>(static_cast<unsigned>(x) * static_cast<unsigned>(y) *
                                static_cast<unsigned>(z));
    }
    std::vector<int> ToArray() const { return {x, y, z}; }

    bool Equals(IntTrio other) const { return x == other.x && y == other.y && z == other.z; }
    bool Equals(int x_) const { return x == x_; }
    // Leaves z out: (1, 2, 9) equals 1, 2. Use the three-argument form when z matters.
    bool Equals(int x_, int y_) const { return x == x_ && y == y_; }
    bool Equals(int x_, int y_, int z_) const { return x == x_ && y == y_ && z == z_; }
    // Compares x and y only.
    bool Equals(engine::Vector2 vector) const;
    bool Equals(engine::Vector3 vector) const;

    static bool Equals(IntTrio trio, IntTrio other) { return trio.Equals(other); }
    static bool Equals(IntTrio trio, int x_) { return trio.Equals(x_); }
    static bool Equals(IntTrio trio, int x_, int y_) { return trio.Equals(x_, y_); }
    static bool Equals(IntTrio trio, int x_, int y_, int z_) { return trio.Equals(x_, y_, z_); }
    static bool Equals(IntTrio trio, engine::Vector2 vector) { return trio.Equals(vector); }
    static bool Equals(IntTrio trio, engine::Vector3 vector) { return trio.Equals(vector); }
    static bool AreEqual(IntTrio first, IntTrio second) { return first.Equals(second); }
    static bool AreNotEqual(IntTrio first, IntTrio second) { return !first.Equals(second); }

    static constexpr IntTrio Zero() { return {0, 0, 0}; }
    static constexpr IntTrio One() { return {1, 1, 1}; }

    std::string ToString() const;
    bool operator==(const IntTrio&) const = default;
};

// A pair whose components may be missing; a missing one reads as 0.
class IntPairNullable {
public:
    IntPairNullable() = default;
    explicit IntPairNullable(int x_) : m_x(x_) {}
    IntPairNullable(int x_, int y_) : m_x(x_), m_y(y_) {}
    // Lets a possibly missing value be passed on as it is; a plain int prefers the int overload.
    explicit IntPairNullable(std::optional<int> x_) : m_x(x_) {}
    IntPairNullable(std::optional<int> x_, std::optional<int> y_) : m_x(x_), m_y(y_) {}

    // A stored 0 and a missing component look the same here; HasValueX tells them apart.
    int x() const { return m_x.value_or(0); }
    int y() const { return m_y.value_or(0); }
    // Setting always makes the component present. To make it missing again, assign a new record.
    void SetX(int value) { m_x = value; }
    void SetY(int value) { m_y = value; }

    bool HasValueX() const { return m_x.has_value(); }
    bool HasValueY() const { return m_y.has_value(); }
    bool IsNotNullX() const { return HasValueX(); }
    bool IsNotNullY() const { return HasValueY(); }
    bool IsNullX() const { return !HasValueX(); }
    bool IsNullY() const { return !HasValueY(); }
    bool HasNotValueX() const { return IsNullX(); }
    bool HasNotValueY() const { return IsNullY(); }
    // The whole-record queries differ when exactly one component is present. For x = 1 and no y,
    // HasAValue, HasOneValue and HasNull are true, while HasValues is false.
    bool HasAValue() const { return HasValueX() || HasValueY(); }
    bool HasValues() const { return HasValueX() && HasValueY(); }
    // Stricter than the negation of IsNull: a pair with just one component is neither null nor not
    // null.
    bool IsNotNull() const { return HasValues(); }
    // Comparing the two flags with != is an exclusive or, so both present and both missing give
    // false.
    bool HasOneValue() const { return HasValueX() != HasValueY(); }
    bool OneNull() const { return HasOneValue(); }
    bool IsNull() const { return !HasAValue(); }
    bool HasNoValues() const { return IsNull(); }
    bool HasNull() const { return !HasValues(); }

    std::string ToString() const;
    // A missing component differs from a present 0, although x() and y() return 0 for both.
    bool operator==(const IntPairNullable&) const = default;

private:
    // The hash needs the optionals themselves, since the public getters would merge missing with
    // 0.
    friend struct std::hash<IntPairNullable>;
    std::optional<int> m_x;
    std::optional<int> m_y;
};

// The three-part counterpart, with components that read as 0 when missing. Its constructors take
// ints only and fill from the front, so a gap such as x and z without y is made with the setters.
class NIntTrio {
public:
    NIntTrio() = default;
    explicit NIntTrio(int x_) : m_x(x_) {}
    NIntTrio(int x_, int y_) : m_x(x_), m_y(y_) {}
    NIntTrio(int x_, int y_, int z_) : m_x(x_), m_y(y_), m_z(z_) {}

    int x() const { return m_x.value_or(0); }
    int y() const { return m_y.value_or(0); }
    int z() const { return m_z.value_or(0); }
    void SetX(int value) { m_x = value; }
    void SetY(int value) { m_y = value; }
    void SetZ(int value) { m_z = value; }

    bool IsNullX() const { return !m_x.has_value(); }
    bool IsNullY() const { return !m_y.has_value(); }
    bool IsNullZ() const { return !m_z.has_value(); }
    // True only when all three are missing, whereas HasNull needs just one; with x alone set,
    // IsNull is false and HasNull is true.
    bool IsNull() const { return IsNullX() && IsNullY() && IsNullZ(); }
    bool HasNull() const { return IsNullX() || IsNullY() || IsNullZ(); }

    std::string ToString() const;
    bool operator==(const NIntTrio&) const = default;

private:
    friend struct std::hash<NIntTrio>;
    std::optional<int> m_x;
    std::optional<int> m_y;
    std::optional<int> m_z;
};

// Equality follows float rules: 0 equals -0, and a record holding a NaN does not equal even
// itself.
struct IntFloat {
    int intValue = 0;
    float floatValue = 0.0f;

    constexpr IntFloat() = default;
    constexpr explicit IntFloat(int intValue_) : intValue(intValue_) {}
    constexpr IntFloat(int intValue_, float floatValue_) : intValue(intValue_), floatValue(floatValue_) {}

    std::string ToString() const;
    bool operator==(const IntFloat&) const = default;
};

// Insertion numbers kept in ascending order of their floats; equal floats keep
// their insertion order.
class IntFloatSort {
public:
    explicit IntFloatSort(int length);
    explicit IntFloatSort(std::span<const float> orderedFloatValues);

    // This is the capacity, not the number of values held, which is LastIndex() + 1.
    int Length() const { return m_length; }
    int LastIndex() const { return m_lastIndex; }
    // Add and Clear keep this flag in step with m_lastIndex, and ToString relies on it, so callers
    // should only read it.
    bool IsEmpty = true;

    // Adding to a full list logs and leaves it unchanged.
    void Add(float nextFloat);
    // Insertion number at sorted position `index`; -1 outside 0..LastIndex.
    int operator[](int index) const;
    // Copies the insertion numbers in sorted order, without unused slots; an empty list gives an
    // empty vector.
    std::vector<int> GetAsArray() const;
    void Clear();
    std::string ToString(std::string_view elementSpacer) const;
    std::string ToString() const { return ToString(", "); }

private:
    // Must stay declared before sortedArray: members are initialised in declaration order, and the
    // array takes its size from this one.
    int m_length;
    // Slots 0 to this index are in use and sorted; -1 means none.
    int m_lastIndex = -1;
    // Sized once to full capacity, so Add writes into existing slots and never grows it.
    std::vector<IntFloat> sortedArray;
};

}  // namespace game::MathUtils

namespace game::detail {
// The shifted seed makes the order of the fields count. A plain xor would give (1, 2) and (2, 1)
// the same hash and turn every pair of equal parts into 0.
inline size_t CombineHash(size_t seed, size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}
}  // namespace game::detail

template <>
struct std::hash<game::MathUtils::IntPair> {
    size_t operator()(const game::MathUtils::IntPair& p) const noexcept {
        return game::detail::CombineHash(std::hash<int>{}(p.x), std::hash<int>{}(p.y));
    }
};
template <>
struct std::hash<game::MathUtils::IntTrio> {
    size_t operator()(const game::MathUtils::IntTrio& t) const noexcept {
        // Folds in x and y first and then z, so each field affects the final value.
        size_t h = game::detail::CombineHash(std::hash<int>{}(t.x), std::hash<int>{}(t.y));
        return game::detail::CombineHash(h, std::hash<int>{}(t.z));
    }
};
template <>
struct std::hash<game::MathUtils::IntPairNullable> {
    // Hashes the optionals rather than x() and y(), matching an equality that separates missing
    // from 0.
    size_t operator()(const game::MathUtils::IntPairNullable& p) const noexcept {
        return game::detail::CombineHash(std::hash<std::optional<int>>{}(p.m_x),
                                         std::hash<std::optional<int>>{}(p.m_y));
    }
};
template <>
struct std::hash<game::MathUtils::NIntTrio> {
    size_t operator()(const game::MathUtils::NIntTrio& t) const noexcept {
        // One hasher serves all three components, combined in the same x, y, z order as in
        // IntTrio.
        std::hash<std::optional<int>> h;
        return game::detail::CombineHash(game::detail::CombineHash(h(t.m_x), h(t.m_y)), h(t.m_z));
    }
};
template <>
struct std::hash<game::MathUtils::IntFloat> {
    size_t operator()(const game::MathUtils::IntFloat& v) const noexcept {
        // 0 and -0 are equal, so they must hash alike.
        float f = v.floatValue == 0.0f ? 0.0f : v.floatValue;
        // A NaN goes through unchanged; as it equals nothing, a key holding one cannot be found
        // again by lookup.
        return game::detail::CombineHash(std::hash<int>{}(v.intValue), std::hash<float>{}(f));
    }
};
