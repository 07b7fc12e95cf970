#pragma once
// Triangle meshes: the primitive shapes and meshes read from ".mesh.json"
// files. Bounds are what ray casts, visibility and colliders use headless.
//
// Primitives (local space): cube 1 x 1 x 1; sphere of diameter 1; quad 1 x 1
// in x-y facing -z; plane 10 x 10 in x-z facing +y; cylinder and capsule 2
// high and 1 wide along y. All centred on the origin.
//
// Mesh files: { "format": "mesh1", "name": "Tile", "vertices": [[x, y, z], ...],
//   "normals": [[x, y, z], ...], "uv": [[u, v], ...], "triangles": [0, 1, 2, ...] }

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector.h"

namespace engine {

enum class PrimitiveType;

class Mesh : public AssetObject {
public:
    static constexpr const char* kResourceKind = "Mesh";

    std::string name;
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;  // three vertex indices per triangle

    const Bounds& bounds() const { return m_bounds; }
    void RecalculateBounds();
    int vertexCount() const { return static_cast<int>(vertices.size()); }

    static Mesh Cube();
    static Mesh Sphere();
    static Mesh Quad();
    static Mesh Plane();
    static Mesh Cylinder();
    static Mesh Capsule();
    // The shared mesh of a primitive type, made once.
    static Asset<Mesh> Primitive(PrimitiveType type);

    // A triangle index outside the vertices, or a count not a multiple of
    // three, gives none and one error, as does a malformed file.
    static std::optional<Mesh> FromJson(std::string_view text, std::string_view name);

private:
    Bounds m_bounds;
};

}  // namespace engine
