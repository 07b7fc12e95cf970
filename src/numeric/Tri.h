#pragma once
// Flag values of MathUtils: Tri, a three-state flag (False, True, Special),
// and Quad, a four-state flag whose two bits are independent. Tiles keep their
// alternate-animation flag as a Tri; the collections keep per-entry flags in
// both.

#include <functional>
#include <string>

namespace game::MathUtils {

// States: False (false, false), True (true, false), Special (true, true).
// Every setter keeps `special` only with `boolean`; the two-flag constructor
// stores its arguments as given, and a set `special` reads as Special.
class Tri {
public:
    constexpr Tri() = default;
    constexpr explicit Tri(bool isTrue) : boolean(isTrue) {}
    constexpr Tri(bool isTrue, bool isSpecial) : boolean(isTrue), special(isSpecial) {}
    // 0 False, 1 True, 2 Special; any other code logs and gives True below 0,
    // False above.
    explicit Tri(int value);

    bool Value() const { return boolean; }
    void SetValue(bool v) { boolean = v, special = false; }
    bool IsTrue() const { return boolean; }
    void SetIsTrue(bool v) { SetValue(v); }
    bool Boolean() const { return boolean; }
    void SetBoolean(bool v) { SetValue(v); }
    bool IsFalse() const { return !boolean; }
    void SetIsFalse(bool v) { boolean = !v, special = false; }
    bool Special() const { return special; }
    void SetSpecial(bool v) { special = v, boolean = v; }
    bool IsSpecialTrue() const { return special; }
    void SetIsSpecialTrue(bool v) { SetSpecial(v); }
    bool IsNormal() const { return !special; }
    void SetIsNormal(bool v) { special = !v, boolean = !v; }
    bool IsNormalTrue() const { return boolean && !special; }
    // False here means Special, not False.
    void SetIsNormalTrue(bool v) { boolean = true, special = !v; }
    bool IsNotSpecialTrue() const { return !special; }
    bool IsNotNormalTrue() const { return !boolean || special; }

    std::string ToString() const;
    bool operator==(const Tri&) const = default;

private:
    friend struct std::hash<Tri>;
    bool boolean = false;
    bool special = false;
};

// States: False (false, false), True (true, false), Special True (true, true),
// Special False (false, true). Writing true to a compound property makes that
// state current; writing false gives the state with both flags the other way.
class Quad {
public:
    constexpr Quad() = default;
    constexpr explicit Quad(bool isTrue) : boolean(isTrue) {}
    constexpr Quad(bool isTrue, bool isSpecial) : boolean(isTrue), special(isSpecial) {}
    // 0 False, 1 True, 2 Special True, 3 Special False; any other code logs and
    // gives True below 0, False above.
    explicit Quad(int value);

    bool Value() const { return boolean; }
    void SetValue(bool v) { boolean = v; }
    bool IsTrue() const { return boolean; }
    void SetIsTrue(bool v) { boolean = v; }
    bool Boolean() const { return boolean; }
    void SetBoolean(bool v) { boolean = v; }
    bool IsFalse() const { return !boolean; }
    void SetIsFalse(bool v) { boolean = !v; }
    bool Special() const { return special; }
    void SetSpecial(bool v) { special = v; }
    bool IsSpecial() const { return special; }
    void SetIsSpecial(bool v) { special = v; }
    bool IsNormal() const { return !special; }
    void SetIsNormal(bool v) { special = !v; }
    bool IsNormalTrue() const { return boolean && !special; }
    void SetIsNormalTrue(bool v) { boolean = v, special = !v; }
    bool IsNormalFalse() const { return !boolean && !special; }
    void SetIsNormalFalse(bool v) { boolean = !v, special = !v; }
    bool IsSpecialTrue() const { return boolean && special; }
    void SetIsSpecialTrue(bool v) { boolean = v, special = v; }
    bool IsSpecialFalse() const { return !boolean && special; }
    void SetIsSpecialFalse(bool v) { boolean = !v, special = v; }
    bool HasTrue() const { return boolean || special; }
    bool HasFalse() const { return !boolean || !special; }

    std::string ToString() const;
    bool operator==(const Quad&) const = default;

private:
    friend struct std::hash<Quad>;
    bool boolean = false;
    bool special = false;
};

}  // namespace game::MathUtils

template <>
struct std::hash<game::MathUtils::Tri> {
    size_t operator()(const game::MathUtils::Tri& t) const noexcept {
        return (t.boolean ? 1u : 0u) | (t.special ? 2u : 0u);
    }
};
template <>
struct std::hash<game::MathUtils::Quad> {
    size_t operator()(const game::MathUtils::Quad& q) const noexcept {
        return (q.boolean ? 1u : 0u) | (q.special ? 2u : 0u);
    }
};
