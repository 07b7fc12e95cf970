/*
 * Builds, blends and reads back rotations, mostly working in double and rounding to float at the
 * end. Angles enter through SinCosDegrees, FromToRotation reduces its two vectors to an AngleAxis
 * call, and LookRotation builds three perpendicular axes that FromAxes turns into a quaternion.
 * Slerp and RotateTowards only choose a t for SlerpUnclamped. A zero axis, zero direction or zero
 * quaternion gives identity instead of dividing by zero.
 */
#include "engine/core/Quaternion.h"

#include <cmath>

#include "engine/core/Text.h"

namespace engine {

namespace {
constexpr double kPi = 3.14159265358979323846;

// sin and cos of an angle in degrees, exact at multiples of 90. At the odd
// multiples of 45 (the half angles of quarter turns) both are the one
// double nearest to the square root of 1/2, with their signs: products of
// them then cancel exactly where the rotation has a zero component, so
// quarter turns make exact quaternions and read back exactly.
void SinCosDegrees(double degrees, double& s, double& c) {
    static const double half = std::sqrt(0.5);
    double r = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input, so -45 stays -45 and becomes 315 here, where the exact
    // cases below can match it.
    if (r < 0) r += 360.0;
    if (r == 45) {
        s = half, c = half;
    } else if (r == 135) {
        s = half, c = -half;
    } else if (r == 225) {
        s = -half, c = -half;
    } else if (r == 315) {
        s = -half, c = half;
    } else if (r == 0) {
        s = 0, c = 1;
    } else if (r == 90) {
        s = 1, c = 0;
    } else if (r == 180) {
        s = 0, c = -1;
    } else if (r == 270) {
        s = -1, c = 0;
    } else {
        s = std::sin(r * kPi / 180.0);
        c = std::cos(r * kPi / 180.0);
    }
}

struct DQuat {
    double x, y, z, w;
};

// Hamilton product: the result turns by b first, then by a.
DQuat Mul(DQuat a, DQuat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quaternion ToFloat(DQuat q) {
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z),
            static_cast<float>(q.w)};
}

// Radians to degrees in [0, 360) as float; -0 and 360 read as 0.
float Degrees360(double radians) {
    double d = radians * (180.0 / kPi);
    if (d < 0) d += 360.0;
    float f = static_cast<float>(d);
    // Tested after the cast because rounding can reach 360: -1e-9 degrees becomes 359.999999999,
    // whose nearest float is 360.
    if (f >= 360.0f || f == 0.0f) f = 0.0f;
    return f;
}

// Rotation matrix columns (right, up, forward) to a quaternion.
Quaternion FromAxes(const double r[3], const double u[3], const double f[3]) {
    double m00 = r[0], m10 = r[1], m20 = r[2];
    double m01 = u[0], m11 = u[1], m21 = u[2];
    double m02 = f[0], m12 = f[1], m22 = f[2];
    double trace = m00 + m11 + m22;
    DQuat q;
    // Each branch divides by four times a component known to be large enough, so s stays well away
    // from zero. A half turn about y has diagonal (-1, 1, -1) and trace -1, takes the m11 branch
    // with s = 4 and gives y = 1.
    if (trace > 0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
    }
    return ToFloat(q).Sanitised();
}

void Cross(const double a[3], const double b[3], double out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

// Returns false and leaves v untouched when it is too short to have a direction; callers then fall
// back.
bool Normalise(double v[3]) {
    double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length < 1e-12) return false;
    v[0] /= length, v[1] /= length, v[2] /= length;
    return true;
}
}  // namespace

// No normalising is needed, as the factors are unit length. Euler(90, 90, 90) shows the exact
// cancelling: y and z come out as 0, leaving about (0.7071, 0, 0, 0.7071).
Quaternion Quaternion::Euler(Vector3 degrees) {
    double sx, cx, sy, cy, sz, cz;
    SinCosDegrees(degrees.x * 0.5, sx, cx);
    SinCosDegrees(degrees.y * 0.5, sy, cy);
    SinCosDegrees(degrees.z * 0.5, sz, cz);
    DQuat qx{sx, 0, 0, cx}, qy{0, sy, 0, cy}, qz{0, 0, sz, cz};
    return ToFloat(Mul(Mul(qy, qx), qz));
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    double a[3] = {axis.x, axis.y, axis.z};
    if (!Normalise(a)) return identity();
    double s, c;
    SinCosDegrees(degrees * 0.5, s, c);
    return ToFloat({a[0] * s, a[1] * s, a[2] * s, c});
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    double f[3] = {forward.x, forward.y, forward.z};
    if (!Normalise(f)) return identity();
    // Crossing with forward fails when the candidate is parallel to it, so +z and then +x stand in
    // for `up`. Looking along +y with up +y takes +z, giving right = -x and up = +z.
    const double fallbacks[3][3] = {{up.x, up.y, up.z}, {0, 0, 1}, {1, 0, 0}};
    double r[3] = {0, 0, 0};
    for (const auto& candidate : fallbacks) {
        Cross(candidate, f, r);
        if (Normalise(r)) break;
    }
    double u[3];
    Cross(f, r, u);
    return FromAxes(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    Vector3 axis = Vector3::Cross(a, b);
    float angle = Vector3::Angle(a, b);
    // The cross product vanishes for parallel and for opposite vectors. Opposite ones need a half
    // turn about some perpendicular axis, so a is crossed with +x, or with +y when a itself lies
    // close to x.
    if (axis.sqrMagnitude() < 1e-12f) {
        if (Vector3::Dot(a, b) > 0) return identity();
        axis = Vector3::Cross(a, Mathf::Abs(a.x) < 0.9f ? Vector3::right() : Vector3::up());
    }
    return AngleAxis(angle, axis);
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    double dot = static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y +
                 static_cast<double>(a.z) * b.z + static_cast<double>(a.w) * b.w;
    double sign = 1;
    // q and -q are the same rotation; flipping b's weight takes the shorter way round.
    if (dot < 0) dot = -dot, sign = -1;
    double wa, wb;
    // Near-equal inputs would divide by a sine close to zero, so they blend linearly. This also
    // keeps acos away from a dot that rounding has pushed above 1.
    if (dot > 0.9995) {
        wa = 1.0 - t, wb = t;
    } else {
        double theta = std::acos(dot);
        double s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    wb *= sign;
    DQuat q{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w};
    return ToFloat(q).normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Blends the components and renormalises: cheaper than Slerp, but the turning speed varies along
// the way.
Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    float u = 1.0f - t, v = t * sign;
    return Quaternion{a.x * u + b.x * v, a.y * u + b.y * v, a.z * u + b.z * v, a.w * u + b.w * v}
        .normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    // Avoids dividing by zero, and snaps to the target once Angle treats the two as equal.
    // Otherwise t is the share of the angle allowed: 30 of 90 degrees gives 1/3, capped at 1 so as
    // not to overshoot.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::Inverse(Quaternion q) {
    float n = Dot(q, q);
    if (n == 0.0f) return identity();
    // Dividing by the squared length makes this the true inverse even when q is off unit length.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    double dot = std::fabs(static_cast<double>(Dot(a, b)));
    // Float noise near 1 would read as a small angle, so anything under about 0.16 degrees counts
    // as none; acos also never sees a value above 1.
    if (dot > 1.0 - 1e-6) return 0.0f;
    return static_cast<float>(2.0 * std::acos(dot) * 180.0 / kPi);
}

Vector3 Quaternion::eulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    // The homogeneous form: exact for a float quaternion that is off unit
    // length, so quarter turns read back exactly.
    double n = qw * qw + qx * qx + qy * qy + qz * qz;
    // These matrix elements are all scaled by n; atan2 cancels the scale, but the pole test below
    // must divide by it.
    double m00 = qw * qw + qx * qx - qy * qy - qz * qz;
    double m11 = qw * qw - qx * qx + qy * qy - qz * qz;
    double m22 = qw * qw - qx * qx - qy * qy + qz * qz;
    double m02 = 2.0 * (qx * qz + qw * qy);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m20 = 2.0 * (qx * qz - qw * qy);
    if (n == 0) return {};
    // asin(-m12) written as an atan2 against cos x, which is well conditioned
    // near the poles.
    double cosX = std::hypot(m10, m11);
    double ax = std::atan2(-m12, cosX);
    double ay, az;
    // With x at +90 or -90, y and z turn about the same axis and only their combination is known.
    // All of it goes to y: Euler(90, 30, 10) reads about (90, 20, 0).
    if (cosX / n < 1e-6) {
        az = 0;
        ay = std::atan2(-m20, m00);
    } else {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    }
    return {Degrees360(ax), Degrees360(ay), Degrees360(az)};
}

Quaternion Quaternion::normalized() const {
    double n = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y +
                         static_cast<double>(z) * z + static_cast<double>(w) * w);
    // Written as !(n > 0) so that NaN is caught along with zero.
    if (!(n > 0) || !std::isfinite(n)) return identity();
    return ToFloat({x / n, y / n, z / n, w / n});
}

bool Quaternion::operator==(Quaternion o) const {
    // Expects unit quaternions. The tolerance makes equality non-transitive, so it does not suit
    // hashing or ordering.
    return Mathf::Abs(Dot(*this, o)) > 1.0f - 1e-6f;
}

std::string Quaternion::ToString() const {
    std::string out = "(";
    for (float v : {x, y, z, w}) {
        if (out.size() > 1) out += ", ";
        out += text::FormatFixed(v, 5);
    }
    out += ")";
    return out;
}

}  // namespace engine
