/*
 * Builds the matrices that carry a point from a transform's local space through world and view
 * space to clip space. Vectors are columns, so in a product the right-hand matrix applies first:
 * projection * view * model. Each builder starts from the identity and writes only the elements
 * that differ.
 */
#include "engine/backend/sdl/Matrix4.h"

#include "engine/core/Mathf.h"

namespace engine::sdl {

// Rotation columns scaled by s, then the translation: a point is scaled, turned and moved in that
// order. The quaternion must have unit length. A quarter turn about y has yy and wy at 0.5, which
// sends +z to +x.
Matrix4 Matrix4::TRS(Vector3 p, Quaternion q, Vector3 s) {
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4 r;
    r.at(0, 0) = (1 - 2 * (yy + zz)) * s.x;
    r.at(1, 0) = 2 * (xy + wz) * s.x;
    r.at(2, 0) = 2 * (xz - wy) * s.x;
    r.at(0, 1) = 2 * (xy - wz) * s.y;
    r.at(1, 1) = (1 - 2 * (xx + zz)) * s.y;
    r.at(2, 1) = 2 * (yz + wx) * s.y;
    r.at(0, 2) = 2 * (xz + wy) * s.z;
    r.at(1, 2) = 2 * (yz - wx) * s.z;
    r.at(2, 2) = (1 - 2 * (xx + yy)) * s.z;
    r.at(0, 3) = p.x;
    r.at(1, 3) = p.y;
    r.at(2, 3) = p.z;
    return r;
}

Matrix4 Matrix4::LocalToWorld(const Transform& transform) {
    Matrix4 local = TRS(transform.localPosition(), transform.localRotation(), transform.localScale());
    auto parent = transform.parent();
    return parent ? LocalToWorld(*parent) * local : local;
}

Matrix4 Matrix4::View(Vector3 position, Quaternion rotation) {
    Quaternion inverse = Quaternion::Inverse(rotation);
    Matrix4 r = TRS({0, 0, 0}, inverse, {1, 1, 1});
    // The inverse of turning and then moving: the position is turned back before it is negated. An
    // unturned camera at z -10 sees the world's origin at z +10.
    Vector3 t = inverse * position;
    r.at(0, 3) = -t.x;
    r.at(1, 3) = -t.y;
    r.at(2, 3) = -t.z;
    return r;
}

Matrix4 Matrix4::Perspective(float fovDegrees, float aspect, float n, float f) {
    float cot = 1.0f / Mathf::Tan(fovDegrees * 0.5f * Mathf::Deg2Rad);
    Matrix4 r;
    r.at(0, 0) = cot / (aspect > 0 ? aspect : 1.0f);
    r.at(1, 1) = cot;
    // View z runs forward, so w takes +z and the depth maps near..far to -1..1.
    r.at(2, 2) = (f + n) / (f - n);
    // With n 1 and f 3 the two terms are 2 and -3: z 1 gives -1 over w 1, and z 3 gives 3 over w
    // 3, so the depths are -1 and +1.
    r.at(2, 3) = -2 * f * n / (f - n);
    r.at(3, 2) = 1;
    r.at(3, 3) = 0;
    return r;
}

Matrix4 Matrix4::Orthographic(float size, float aspect, float n, float f) {
    Matrix4 r;
    float halfHeight = size != 0 ? size : 1.0f;
    // With size 5 and aspect 2, x from -10 to 10 maps to -1 to 1; w stays 1.
    r.at(0, 0) = 1.0f / (halfHeight * (aspect > 0 ? aspect : 1.0f));
    r.at(1, 1) = 1.0f / halfHeight;
    r.at(2, 2) = 2.0f / (f - n);
    r.at(2, 3) = -(f + n) / (f - n);
    return r;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, col);
            r.at(row, col) = sum;
        }
    return r;
}

Vector3 Matrix4::MultiplyPoint3x4(Vector3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vector3 Matrix4::MultiplyPoint(Vector3 p) const {
    Vector3 v = MultiplyPoint3x4(p);
    float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    // A point with w 0 has no finite image and comes back undivided.
    return w != 0 ? v / w : v;
}

}  // namespace engine::sdl
