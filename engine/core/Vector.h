/*
 * Defines the small value types that the engine code passes by copy: float vectors of two to four
 * components, a float colour and its byte form. Short arithmetic is inline here, while blending,
 * normalising and text conversion are in Vector.cpp. Vector2 widens to Vector3 implicitly, and
 * Color and Color32 convert to each other implicitly, so mixed calls compile without casts.
 * Vectors compare with a tolerance, colours exactly.
 */
#pragma once
// Plain value vectors and colours. Every expression is written out in float
// in a fixed order so results are the same bit for bit on every build.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Mathf.h"

namespace engine {

struct Vector2 {
    // The defaults make a default-constructed vector zero, so fields of this type need no
    // initialiser.
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }

    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Divides each component as it stands; a zero divisor gives infinities or NaN. Code that may
    // meet a zero length tests it first, as normalized() does.
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    // The compound forms go through the binary operators, so a += b and a = a + b give the same
    // floats.
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Equal when the squared distance is below 1e-10.
    bool operator==(Vector2 o) const;
    // Needs no square root, which suits comparisons; the limit compared with must then be squared
    // too.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    // Gives zero for a vector of length 1e-5 or less, so the result has length 1 or 0 and callers
    // must allow for both.
    Vector2 normalized() const;
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    std::string ToString() const;
};
inline Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    // z may be left out, so a flat point can be written with two numbers.
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, since widening loses nothing: a Vector2 can be passed wherever a Vector3 is taken,
    // at z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    // Explicit because z is lost.
    explicit constexpr operator Vector2() const { return {x, y}; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    // Forward is +z, the axis that Transform::forward() rotates and LookAt turns to its target.
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    // The same tolerance as for Vector2, with two effects: equality does not chain (a == b and b
    // == c do not give a == c), and a direction shorter than 1e-5 equals zero(), which is how
    // Transform::LookAt skips it.
    bool operator==(Vector3 o) const;
    // Any index but 0 and 1 reads z, with no range check, so callers keep to 0..2.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    // Returns a reference, which lets SmoothDamp fill its result and pass on the velocity axis by
    // axis.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    Vector3 normalized() const;
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of arguments matters, as swapping them flips the sign: right() x up() = (0, 0, 1 *
    // 1 - 0 * 0), which is forward().
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Multiplies component by component. It has a name because operator* takes only a float
    // factor, so a product of two vectors must say which kind is meant.
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static float Angle(Vector3 from, Vector3 to);  // degrees, 0..180
    // t is clamped to 0..1; use LerpUnclamped to run past either end.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    // Blends direction and length.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    // Moves at most maxDistance and stops on the target: from 0 to 10 along x with a step of 3
    // gives 3, and from 8 it gives 10.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float deltaTime, float maxSpeed = Mathf::Infinity);
    // Taken per component, so the result may be neither input: (1, 5, 0) and (3, 2, 0) give (1, 2,
    // 0). Min and Max of a set of points are thus the corners of their bounding box.
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // "(1.0, 2.0, 3.0)": one decimal per component.
    std::string ToString() const;
};
inline Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    bool operator==(Vector4 o) const;
    std::string ToString() const;
};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Not pure 1, 1, 0: the green and blue values are the bytes 235 and 4 divided by 255.
    static constexpr Color yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color grey() { return gray(); }
    // Alpha takes part in the arithmetic like any other channel: the difference of two opaque
    // colours has alpha 0.
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Tints one colour by another; white leaves the other operand unchanged.
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Exact, unlike the vectors: colours that differ by one rounding step are unequal.
    bool operator==(Color o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    static Color Lerp(Color a, Color b, float t);
    static Color LerpUnclamped(Color a, Color b, float t);
    // "RGBA(1.000, 0.000, 0.000, 1.000)"
    std::string ToString() const;
    // "[#]RRGGBB[AA]" (either case); none for anything else.
    static std::optional<Color> FromHex(std::string_view hex);
    // "RRGGBB", upper case, each channel rounded to a byte.
    std::string ToHexRGB() const;
};

// 8-bit colour, as stored in textures and colour tables.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Lossy: channels are clamped to 0..1 and rounded to the nearest of 256 steps.
    Color32(Color c);
    // Dividing by 255 maps 255 to exactly 1. A byte taken to Color and back keeps its value: 51
    // becomes 0.2, and 0.2 * 255 rounds to 51.
    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

}  // namespace engine
