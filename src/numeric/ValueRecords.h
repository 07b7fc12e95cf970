#pragma once
// Small value records: five and six floats for the spring-smoothed value
// sets, a (row, tile) pair with a null code for the segment construction's
// neighbour look-ups, and up to three floats with a flag, kept per riser tile
// by the obstacle animation. A component equal to the null code is empty.

#include <functional>

namespace game {

struct Vector5 {
    float x = 0, y = 0, z = 0, w = 0, v = 0;

    constexpr Vector5() = default;
    constexpr explicit Vector5(float sharedStartingValue)
        : x(sharedStartingValue),
          y(sharedStartingValue),
          z(sharedStartingValue),
          w(sharedStartingValue),
          v(sharedStartingValue) {}
    constexpr Vector5(float startingValueX, float startingValueY, float startingValueZ, float startingValueW,
                      float startingValueV)
        : x(startingValueX), y(startingValueY), z(startingValueZ), w(startingValueW), v(startingValueV) {}
    static constexpr Vector5 Zero() { return Vector5(0.0f); }
    static constexpr Vector5 One() { return Vector5(1.0f); }
    bool operator==(const Vector5&) const = default;
};

struct Vector6 {
    float x = 0, y = 0, z = 0, w = 0, v = 0, u = 0;

    constexpr Vector6() = default;
    constexpr explicit Vector6(float sharedStartingValue)
        : x(sharedStartingValue),
          y(sharedStartingValue),
          z(sharedStartingValue),
          w(sharedStartingValue),
          v(sharedStartingValue),
          u(sharedStartingValue) {}
    constexpr Vector6(float startingValueX, float startingValueY, float startingValueZ, float startingValueW,
                      float startingValueV, float startingValueU)
        : x(startingValueX),
          y(startingValueY),
          z(startingValueZ),
          w(startingValueW),
          v(startingValueV),
          u(startingValueU) {}
    static constexpr Vector6 Zero() { return Vector6(0.0f); }
    static constexpr Vector6 One() { return Vector6(1.0f); }
    bool operator==(const Vector6&) const = default;
};

// Floats truncate toward zero (saturating): (2.9, -2.9) is (2, -2).
struct intPair {
    static constexpr int nullCode = -1;
    int i = nullCode;
    int j = nullCode;

    constexpr intPair() = default;
    constexpr explicit intPair(int i_) : i(i_) {}
    constexpr intPair(int i_, int j_) : i(i_), j(j_) {}
    explicit intPair(float i_);
    intPair(float i_, float j_);

    bool isNull() const { return i == nullCode && j == nullCode; }
    bool hasNull() const { return i == nullCode || j == nullCode; }
    bool operator==(const intPair&) const = default;
};

struct floatTriBool {
    static constexpr float nullCode = -1.0f;
    float i = nullCode;
    float j = nullCode;
    float k = nullCode;
    bool boolean = false;

    floatTriBool(float i_, bool boolean_) : i(i_), boolean(boolean_) {}
    floatTriBool(float i_, float j_, bool boolean_) : i(i_), j(j_), boolean(boolean_) {}
    floatTriBool(float i_, float j_, float k_, bool boolean_) : i(i_), j(j_), k(k_), boolean(boolean_) {}

    // Indexes 0, 1 and 2 are i, j and k; any other logs the range error
    // (Set changes nothing, Get gives -1, NotNull true).
    void Set(int index, float value);
    float Get(int index) const;
    bool NotNull(int index) const;
    // Empties the three floats; the flag stays.
    void Nullify() { i = j = k = nullCode; }
    bool isNull() const { return i == nullCode && j == nullCode && k == nullCode; }
    bool hasNull() const { return i == nullCode || j == nullCode || k == nullCode; }
    static void PrintRangeError(int index);
    bool operator==(const floatTriBool&) const = default;
};

}  // namespace game

template <>
struct std::hash<game::intPair> {
    size_t operator()(const game::intPair& p) const noexcept {
        return std::hash<long long>{}((static_cast<long long>(p.i) << 32) ^ static_cast<unsigned>(p.j));
    }
};
