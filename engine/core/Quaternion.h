#pragma once
// Rotations. The one convention of the engine: left-handed, +x right, +y up,
// +z forward (into the screen). Euler angles (x, y, z) in degrees mean
// R = Ry(y)·Rx(x)·Rz(z): about z first, then x, then y, all about the parent's
// fixed axes; as quaternions Euler(v) = qy·qx·qz. So +90 about y takes +z to
// +x, +90 about x takes +z to -y and +90 about z takes +x to +y.

#include <cmath>
#include <string>

#include "engine/core/Vector.h"

namespace engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    // Half-angle sines in double, exact at quarter turns.
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Turns +z to `forward` with +y as close to `up` as it can; a zero forward
    // gives identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    static Quaternion Inverse(Quaternion q);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);  // degrees between the two rotations

    // Each angle in [0, 360), read from the rotation matrix formed in double
    // (exact at quarter turns: -90 reads 270, -180 reads 180). Aliases are
    // normal: Euler(180, 0, 0) reads (0, 180, 180).
    Vector3 eulerAngles() const;
    Quaternion normalized() const;
    // The form rotations are stored in: normalised when |q|² is off 1 by more
    // than 1e-5, identity when zero or not finite.
    Quaternion Sanitised() const;

    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    // Same rotation (q and -q included), within float noise.
    bool operator==(Quaternion o) const;
    std::string ToString() const;
};

// The products and the stored form are inline: every transform step takes
// them, and the build contracts no float operation, so the floats are the
// same wherever they are worked out.
inline Quaternion Quaternion::Sanitised() const {
    double n2 = static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z +
                static_cast<double>(w) * w;
    if (!std::isfinite(n2) || n2 == 0) return identity();
    if (std::fabs(n2 - 1.0) > 1e-5) return normalized();
    return *this;
}

inline Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

inline Vector3 Quaternion::operator*(Vector3 v) const {
    // v + w·t + q×t with t = 2·(q×v), in this order.
    Vector3 q{x, y, z};
    Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
}

}  // namespace engine
