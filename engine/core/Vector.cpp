/*
 * Holds the longer operations of the vector and colour types: tolerant comparison, normalising,
 * blending, angles, and conversion to text and bytes. The clamped blends limit t and hand over to
 * their unclamped twins. Both hex conversions pass through Color32, so bytes and float channels
 * are converted in one place. No state is kept between calls.
 */
#include "engine/core/Vector.h"

#include "engine/core/Text.h"

namespace engine {

namespace {
// Compared with squared lengths: values less than 1e-5 apart are equal.
constexpr float kEqualSqr = 1e-10f;
// A plain length, not a squared one; vectors this short count as having no direction.
constexpr float kNormaliseMin = 1e-5f;
}  // namespace

bool Vector2::operator==(Vector2 o) const {
    return (*this - o).sqrMagnitude() < kEqualSqr;
}
Vector2 Vector2::normalized() const {
    float m = magnitude();
    return m > kNormaliseMin ? *this / m : zero();
}
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
std::string Vector2::ToString() const {
    return "(" + text::FormatFixed(x, 1) + ", " + text::FormatFixed(y, 1) + ")";
}

bool Vector3::operator==(Vector3 o) const {
    return (*this - o).sqrMagnitude() < kEqualSqr;
}
Vector3 Vector3::normalized() const {
    float m = magnitude();
    return m > kNormaliseMin ? *this / m : zero();
}
float Vector3::Angle(Vector3 from, Vector3 to) {
    // One root of the product gives both lengths multiplied: for (1,0,0) and (0,2,0) it is sqrt(1
    // * 4) = 2, and the dot of 0 then yields 90 degrees.
    float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where the arc cosine is undefined.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(dot) * Mathf::Rad2Deg;
}
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    float la = a.magnitude(), lb = b.magnitude();
    // Without two usable directions there is no arc to follow, so the blend is straight.
    if (la < kNormaliseMin || lb < kNormaliseMin) return LerpUnclamped(a, b, t);
    Vector3 na = a / la, nb = b / lb;
    float dot = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
    float theta = Mathf::Acos(dot) * t;
    // The part of nb perpendicular to na. With na it spans the plane of the turn; it becomes zero
    // when the two are nearly parallel or opposite.
    Vector3 relative = (nb - na * dot).normalized();
    // The squared length here is either 0 or about 1, so 0.5 tells the cases apart. The axis
    // crossed with na below is chosen to be well away from it, which keeps the product from
    // vanishing.
    if (relative.sqrMagnitude() < 0.5f) {
        // Parallel or opposite: turn about any axis perpendicular to a.
        relative = Cross(na, Mathf::Abs(na.x) < 0.9f ? right() : up()).normalized();
        // Same direction: only the length is left to blend.
        if (dot > 0) return na * Mathf::LerpUnclamped(la, lb, t);
    }
    Vector3 direction = na * Mathf::Cos(theta) + relative * Mathf::Sin(theta);
    return direction * Mathf::LerpUnclamped(la, lb, t);
}
Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    Vector3 d = target - current;
    float distance = d.magnitude();
    // Returning the target itself avoids overshoot and rounding drift. The zero test matters for a
    // negative maxDistance, which otherwise moves away from the target.
    if (distance <= maxDistance || distance == 0) return target;
    return current + d / distance * maxDistance;
}
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    Vector3 out;
    // Each axis is damped alone with its own velocity component, so maxSpeed applies per axis and
    // not to the vector's length.
    for (int i = 0; i < 3; ++i)
        out[i] = Mathf::SmoothDamp(current[i], target[i], velocity[i], smoothTime, deltaTime, maxSpeed);
    return out;
}
std::string Vector3::ToString() const {
    return "(" + text::FormatFixed(x, 1) + ", " + text::FormatFixed(y, 1) + ", " + text::FormatFixed(z, 1) +
           ")";
}

bool Vector4::operator==(Vector4 o) const {
    Vector4 d = *this - o;
    return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w < kEqualSqr;
}
std::string Vector4::ToString() const {
    return "(" + text::FormatFixed(x, 1) + ", " + text::FormatFixed(y, 1) + ", " + text::FormatFixed(z, 1) +
           ", " + text::FormatFixed(w, 1) + ")";
}

Color Color::Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Color Color::LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
std::string Color::ToString() const {
    return "RGBA(" + text::FormatFixed(r, 3) + ", " + text::FormatFixed(g, 3) + ", " +
           text::FormatFixed(b, 3) + ", " + text::FormatFixed(a, 3) + ")";
}

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    // Checked after the '#' is dropped. An even length also keeps hex[i + 1] inside the text.
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Alpha stays 255 when only six digits are given: "#FF8000" becomes 255, 128, 0, 255.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = digit(hex[i]), lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color(Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
}

std::string Color::ToHexRGB() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    // Clamps and rounds the channels first: 0.2 becomes 51, whose halves 3 and 3 print as "33".
    // Alpha is dropped.
    Color32 c(*this);
    std::string out;
    for (uint8_t v : {c.r, c.g, c.b}) {
        out += digits[v >> 4];
        out += digits[v & 15];
    }
    return out;
}

Color32::Color32(Color c) {
    auto channel = [](float v) {
        // Clamping comes before the cast, since a value outside 0..255 would wrap round in a byte.
        return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f));
    };
    r = channel(c.r);
    g = channel(c.g);
    b = channel(c.b);
    a = channel(c.a);
}

}  // namespace engine
