#pragma once
// The pieces the world's templates are built from: template nodes (an object
// with its place, components and children) and the shared meshes and
// materials they name, written as the engine's template ("tpl1") and mesh
// ("mesh1") files.
//
// Track space: x across the track (a tile spans -0.5 to 0.5 around its
// centre), y forward along it, z down (the ground's top is z = 0, a smaller z
// is higher). The parts that the game turns upright (an obstacle's "anim", a
// pickup) are modelled with y up and z forward instead.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace tools::templates {

using Json = nlohmann::ordered_json;

// The shared meshes, written once to Base/World/Meshes/.
enum class Shape {
    Slab,      // a ground tile: 1 x 1, 0.3 deep, its top at z = 0
    Cube,      // 1 x 1 x 1 around its centre
    Sphere,    // diameter 1
    Cylinder,  // 2 high along y, 1 wide
    Quad,      // 1 x 1 in x-y, facing -z (up in track space)
    Gem,       // an octahedron 1 high along y, 0.7 wide
    Beam,      // a bar 0.1 x 0.1 from z = 0 to z = 1, drawn out by its z scale
};

struct MeshFile {
    std::string path;  // resource path, without extension
    Json json;
};
std::vector<MeshFile> SharedMeshes();

// Which sides and corners of a ground tile join its neighbours, as the
// segment builder decides its shape (Top is forward, +y; Right is +x). A
// side that joins none is drawn set in, a corner that joins none notched,
// so the track's outline shows.
struct GroundOutline {
    bool top, right, bottom, left;
    bool topRight, bottomRight, bottomLeft, topLeft;
};
// A ground tile's mesh, as Base/World/Meshes/Ground<name>: a slab like
// Shape::Slab with the outline cut.
MeshFile GroundMesh(const std::string& name, const GroundOutline& outline);
// A flat plate in x-y (facing -z, as Shape::Quad), `width` by `height`
// around its centre, its corners rounded by `radius`.
MeshFile RoundedPlateMesh(const std::string& path, float width, float height, float radius);
std::string GroundMeshPath(const std::string& name);

// A clip ("anim1"): curves of parts' properties, each a list of
// [time, value] keys, interpolated linearly.
struct ClipCurve {
    std::string path;      // from the animated object, "" for itself
    std::string property;  // "localScale.x", "localEuler.y", ...
    std::vector<std::pair<float, float>> keys;
};
struct ClipFile {
    std::string path;  // resource path, without extension
    Json json;
};
ClipFile Clip(std::string path, std::string name, float length, std::string wrap,
              const std::vector<ClipCurve>& curves);

// One object of a template. Ids are given when the template is written.
class Node {
public:
    explicit Node(std::string name) : m_name(std::move(name)) {}

    Node& At(engine::Vector3 position);
    Node& Turned(engine::Vector3 euler);
    Node& Scaled(engine::Vector3 scale);
    Node& Inactive();
    // Puts the node and every child it holds now on a layer (0 to 31), which
    // cameras pick what they draw by.
    Node& OnLayer(int layer);
    // A mesh drawn with one of the shared materials (Base/Materials/<name>).
    Node& Drawn(Shape shape, std::string_view material);
    Node& Drawn(const std::string& meshPath, std::string_view material);
    Node& With(std::string type, Json fields = Json::object());
    Node& Child(Node child);

    // A field that refers to another node of the same template, by name.
    static Json RefTo(std::string_view name);
    static Json RefTo(std::string_view name, std::string_view component);
    static Json Asset(std::string_view path);

    const std::string& name() const { return m_name; }

    // The template text: ids in tree order, references by name resolved.
    Json TemplateJson() const;

private:
    Json ToJson(int& nextId, std::vector<std::pair<std::string, int>>& ids) const;

    std::string m_name;
    Json m_transform = Json::object();
    bool m_active = true;
    int m_layer = 0;
    Json m_components = Json::array();
    std::vector<Node> m_children;
};

}  // namespace tools::templates
