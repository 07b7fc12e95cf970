#pragma once
// Column-major 4x4 matrices as OpenGL takes them: the model, view and
// projection of the engine's left-handed space (+z into the screen) mapped to
// GL's clip space, where near is -1 and far +1.

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace engine::sdl {

struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // m[column * 4 + row]

    float& at(int row, int column) { return m[column * 4 + row]; }
    float at(int row, int column) const { return m[column * 4 + row]; }

    static Matrix4 Identity() { return {}; }
    static Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // The transform's local-to-world matrix, composed up its parents.
    static Matrix4 LocalToWorld(const Transform& transform);
    // World to view for a camera at `position` turned by `rotation` (scale ignored).
    static Matrix4 View(Vector3 position, Quaternion rotation);
    // Vertical field of view in degrees; view space looks along +z.
    static Matrix4 Perspective(float fovDegrees, float aspect, float nearClip, float farClip);
    // `size` is half the view's height.
    static Matrix4 Orthographic(float size, float aspect, float nearClip, float farClip);

    Matrix4 operator*(const Matrix4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;  // with the perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const;
};

}  // namespace engine::sdl
