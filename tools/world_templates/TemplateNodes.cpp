/*
 * Turns meshes, ground outlines, animation curves and trees of nodes into the JSON of the engine's
 * file formats, and hands each back to the caller, the meshes and clips paired with their resource
 * path. The mesh builders fill an engine::Mesh and end in MeshJson. A Node is filled by chained
 * calls that return the same node, and it holds its children by value, so a child should be
 * complete before Child takes it. TemplateJson then works in two passes: ToJson numbers the tree
 * and notes each name, and a second walk swaps names for ids, so a reference may point to a node
 * that comes later in the tree.
 */
#include "TemplateNodes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/media/Mesh.h"

namespace tools::templates {

namespace {

Json Vec(engine::Vector3 v) {
    return Json::array({v.x, v.y, v.z});
}

// A mesh moved and scaled in its own space.
engine::Mesh Placed(engine::Mesh mesh, engine::Vector3 scale, engine::Vector3 offset) {
    // Normals stay as they were. That holds for a box with axis-aligned faces under positive
    // scales; a round or sloped mesh would need new normals unless its scale is uniform.
    for (auto& v : mesh.vertices)
        v = {v.x * scale.x + offset.x, v.y * scale.y + offset.y, v.z * scale.z + offset.z};
    return mesh;
}

// Each of the eight faces gets three vertices of its own, 24 in all, because faces sharing a
// corner need different normals there to look flat.
engine::Mesh Octahedron() {
    engine::Mesh m;
    m.name = "Gem";
    const engine::Vector3 top(0, 0.5f, 0), bottom(0, -0.5f, 0);
    const engine::Vector3 ring[] = {{0.35f, 0, 0}, {0, 0, 0.35f}, {-0.35f, 0, 0}, {0, 0, -0.35f}};
    for (int i = 0; i < 4; ++i) {
        const engine::Vector3 a = ring[i], b = ring[(i + 1) % 4];
        for (const auto& [tip, up] : {std::pair{top, true}, std::pair{bottom, false}}) {
            // The sum of two neighbouring ring corners points out through the middle of their
            // edge; the first upper face gets (0.35, 0.7, 0.35) before it is normalised.
            const engine::Vector3 n = engine::Vector3(a.x + b.x, up ? 0.7f : -0.7f, a.z + b.z).normalized();
            const int base = m.vertexCount();
            // The lower half mirrors the upper, which would reverse the winding; swapping a and b
            // keeps all faces wound alike as seen from outside.
            for (engine::Vector3 v : {tip, up ? b : a, up ? a : b}) {
                m.vertices.push_back(v);
                m.normals.push_back(n);
                m.uv.push_back({0.5f, up ? 1.0f : 0.0f});
            }
            m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2});
        }
    }
    return m;
}

Json MeshJson(const engine::Mesh& mesh) {
    Json json{{"format", "mesh1"}, {"name", mesh.name}};
    Json vertices = Json::array(), normals = Json::array(), uv = Json::array();
    for (const auto& v : mesh.vertices) vertices.push_back(Vec(v));
    for (const auto& n : mesh.normals) normals.push_back(Vec(n));
    for (const auto& t : mesh.uv) uv.push_back(Json::array({t.x, t.y}));
    json["vertices"] = std::move(vertices);
    json["normals"] = std::move(normals);
    json["uv"] = std::move(uv);
    json["triangles"] = mesh.triangles;
    return json;
}

const char* ShapeName(Shape shape) {
    switch (shape) {
        case Shape::Slab:
            return "Slab";
        case Shape::Cube:
            return "Cube";
        case Shape::Sphere:
            return "Sphere";
        case Shape::Cylinder:
            return "Cylinder";
        case Shape::Quad:
            return "Quad";
        case Shape::Gem:
            return "Gem";
        case Shape::Beam:
            return "Beam";
    }
    return "Cube";
}

std::string MeshPath(Shape shape) {
    return std::string("Base/World/Meshes/") + ShapeName(shape);
}

}  // namespace

std::vector<MeshFile> SharedMeshes() {
    // The cube is centred, so after squeezing it to 0.3 it is moved by half of that, to span z = 0
    // to 0.3.
    engine::Mesh slab = Placed(engine::Mesh::Cube(), {1, 1, 0.3f}, {0, 0, 0.15f});
    slab.name = "Slab";
    // With one end at z = 0, a node's z scale lengthens the bar away from its origin and leaves
    // that end in place.
    const engine::Mesh beam = Placed(engine::Mesh::Cube(), {0.1f, 0.1f, 1}, {0, 0, 0.5f});
    std::vector<MeshFile> files;
    for (const auto& [shape, mesh] :
         {std::pair{Shape::Slab, slab}, std::pair{Shape::Cube, engine::Mesh::Cube()},
          std::pair{Shape::Sphere, engine::Mesh::Sphere()},
          std::pair{Shape::Cylinder, engine::Mesh::Cylinder()}, std::pair{Shape::Quad, engine::Mesh::Quad()},
          std::pair{Shape::Gem, Octahedron()}, std::pair{Shape::Beam, beam}}) {
        // The elements of the braced list are const, so the mesh is copied before it takes its
        // shape's name.
        engine::Mesh named = mesh;
        named.name = ShapeName(shape);
        files.push_back({MeshPath(shape), MeshJson(named)});
    }
    return files;
}

ClipFile Clip(std::string path, std::string name, float length, std::string wrap,
              const std::vector<ClipCurve>& curves) {
    Json json{{"format", "anim1"}, {"name", std::move(name)}, {"length", length}, {"wrap", std::move(wrap)}};
    Json list = Json::array();
    for (const ClipCurve& curve : curves) {
        Json keys = Json::array();
        for (const auto& [time, value] : curve.keys) keys.push_back(Json::array({time, value}));
        list.push_back({{"path", curve.path},
                        {"property", curve.property},
                        {"interpolation", "linear"},
                        {"keys", keys}});
    }
    json["curves"] = std::move(list);
    return {std::move(path), std::move(json)};
}

std::string GroundMeshPath(const std::string& name) {
    return "Base/World/Meshes/Ground" + name;
}

MeshFile GroundMesh(const std::string& name, const GroundOutline& o) {
    // The tile in three by three cells: the middle always, a side's cell
    // when the side joins, a corner's when it and both its sides join.
    constexpr float kCut = 0.06f;
    // The cuts fall at -0.44 and 0.44, so a tile that joins nothing is a single block 0.88 wide.
    const float edges[] = {-0.5f, -0.5f + kCut, 0.5f - kCut, 0.5f};
    // [column][row], column 0 left, row 0 bottom.
    const bool kept[3][3] = {{o.bottomLeft && o.bottom && o.left, o.left, o.topLeft && o.top && o.left},
                             {o.bottom, true, o.top},
                             {o.bottomRight && o.bottom && o.right, o.right, o.topRight && o.top && o.right}};
    engine::Mesh mesh;
    mesh.name = "Ground" + name;
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) {
            // A tile with top and right joined but not topRight loses only cell [2][2], which
            // leaves a 0.06 notch in that corner.
            if (!kept[column][row]) continue;
            const float x0 = edges[column], x1 = edges[column + 1], y0 = edges[row], y1 = edges[row + 1];
            const engine::Mesh cell = Placed(engine::Mesh::Cube(), {x1 - x0, y1 - y0, 0.3f},
                                             {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, 0.15f});
            const int base = mesh.vertexCount();
            mesh.vertices.insert(mesh.vertices.end(), cell.vertices.begin(), cell.vertices.end());
            mesh.normals.insert(mesh.normals.end(), cell.normals.begin(), cell.normals.end());
            // The whole tile's face takes the texture once, whatever cell a
            // point lies in, so that its rim runs round the tile's edge; the
            // sides take it by their length and the slab's depth.
            for (size_t i = 0; i < cell.vertices.size(); ++i) {
                const engine::Vector3 p = cell.vertices[i];
                const engine::Vector3 n =
                    i < cell.normals.size() ? cell.normals[i] : engine::Vector3(0, 0, 1);
                // The normal's largest axis tells which face a vertex belongs to. On the top and
                // bottom, x = -0.44 gives u = 0.06, the same in whichever cell it lies; on the
                // sides, z from 0 to 0.3 becomes v from 0 to 1.
                if (std::abs(n.z) > 0.5f)
                    mesh.uv.push_back({p.x + 0.5f, p.y + 0.5f});
                else if (std::abs(n.x) > 0.5f)
                    mesh.uv.push_back({p.y + 0.5f, p.z / 0.3f});
                else
                    mesh.uv.push_back({p.x + 0.5f, p.z / 0.3f});
            }
            // A cell's indices count from its own first vertex, so they are shifted past the cells
            // already added.
            for (int index : cell.triangles) mesh.triangles.push_back(base + index);
        }
    return {GroundMeshPath(name), MeshJson(mesh)};
}

MeshFile RoundedPlateMesh(const std::string& path, float width, float height, float radius) {
    // A fan from the centre round the outline: each corner a quarter circle.
    constexpr int kCornerSteps = 6;
    constexpr float kHalfPi = 1.5707964f;
    // A radius over half the shorter side would push the corner centres past each other. A plate 1
    // by 0.4 with radius 0.3 gets 0.2, and its short ends become half circles.
    radius = std::min(radius, std::min(width, height) * 0.5f);
    const float hx = width * 0.5f - radius, hy = height * 0.5f - radius;
    const engine::Vector3 centres[] = {{hx, hy, 0}, {-hx, hy, 0}, {-hx, -hy, 0}, {hx, -hy, 0}};
    engine::Mesh mesh;
    // Without a slash, find_last_of gives npos, and adding 1 wraps to 0, so the whole path is the
    // name.
    mesh.name = path.substr(path.find_last_of('/') + 1);
    // The texture spans the plate's full width and height once, so both must be above zero.
    const auto add = [&](engine::Vector3 v) {
        mesh.vertices.push_back(v);
        mesh.normals.push_back({0, 0, -1});
        mesh.uv.push_back({v.x / width + 0.5f, v.y / height + 0.5f});
    };
    add({0, 0, 0});
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= kCornerSteps; ++step) {
            // Corner 1 at step 3 gives 1.5 quarter turns, 135 degrees. A corner ends at the angle
            // where the next begins, but round another centre, and the gap between those two
            // points is the straight side.
            const float angle =
                kHalfPi * (static_cast<float>(corner) + static_cast<float>(step) / kCornerSteps);
            add(centres[corner] + engine::Vector3(std::cos(angle), std::sin(angle), 0) * radius);
        }
    const int ring = mesh.vertexCount() - 1;
    // The ring has 4 x 7 = 28 points after the centre at index 0. The modulo closes the fan: the
    // last triangle is 0, 28, 1.
    for (int i = 0; i < ring; ++i)
        mesh.triangles.insert(mesh.triangles.end(), {0, 1 + i, 1 + (i + 1) % ring});
    return {path, MeshJson(mesh)};
}

Node& Node::At(engine::Vector3 position) {
    m_transform["p"] = Vec(position);
    return *this;
}

Node& Node::Turned(engine::Vector3 euler) {
    m_transform["r"] = Vec(euler);
    return *this;
}

Node& Node::Scaled(engine::Vector3 scale) {
    m_transform["s"] = Vec(scale);
    return *this;
}

Node& Node::Inactive() {
    m_active = false;
    return *this;
}

Node& Node::OnLayer(int layer) {
    // This replaces layers the children were given earlier, so a child meant for another layer has
    // to be attached after this call.
    m_layer = layer;
    for (Node& child : m_children) child.OnLayer(layer);
    return *this;
}

Node& Node::Drawn(Shape shape, std::string_view material) {
    return Drawn(MeshPath(shape), material);
}

// Adds a filter and renderer pair on every call without looking for an earlier one, so a node
// should be drawn once.
Node& Node::Drawn(const std::string& meshPath, std::string_view material) {
    With("MeshFilter", {{"sharedMesh", Asset(meshPath)}});
    return With("MeshRenderer", {{"sharedMaterial", Asset("Base/Materials/" + std::string(material))}});
}

Node& Node::With(std::string type, Json fields) {
    Json component{{"type", std::move(type)}};
    if (!fields.empty()) component["fields"] = std::move(fields);
    m_components.push_back(std::move(component));
    return *this;
}

Node& Node::Child(Node child) {
    m_children.push_back(std::move(child));
    return *this;
}

// The name is only a placeholder until TemplateJson resolves it; a misspelt one goes unnoticed
// until then.
Json Node::RefTo(std::string_view name) {
    return Json{{"$refName", std::string(name)}};
}

// Only "$refName" is replaced later, so "component" stays in the written reference beside the id.
Json Node::RefTo(std::string_view name, std::string_view component) {
    return Json{{"$refName", std::string(name)}, {"component", std::string(component)}};
}

Json Node::Asset(std::string_view path) {
    return Json{{"$asset", std::string(path)}};
}

// The counter and the name list are shared by the whole recursion. A node takes its id before its
// children do: the root is 1, its first child 2, that child's child 3, the root's second child 4.
Json Node::ToJson(int& nextId, std::vector<std::pair<std::string, int>>& ids) const {
    const int id = nextId++;
    ids.emplace_back(m_name, id);
    Json json{{"id", id}, {"name", m_name}};
    // Values at their defaults are left out: an active node, layer 0, and an empty transform,
    // component list or child list write no key.
    if (!m_active) json["active"] = false;
    if (m_layer != 0) json["layer"] = m_layer;
    if (!m_transform.empty()) json["transform"] = m_transform;
    if (!m_components.empty()) json["components"] = m_components;
    if (!m_children.empty()) {
        Json children = Json::array();
        for (const Node& child : m_children) children.push_back(child.ToJson(nextId, ids));
        json["children"] = std::move(children);
    }
    return json;
}

Json Node::TemplateJson() const {
    int nextId = 1;
    std::vector<std::pair<std::string, int>> ids;
    Json root = ToJson(nextId, ids);
    // References were written by name: each becomes the id of the first
    // node of that name in tree order.
    std::function<void(Json&)> resolve = [&](Json& json) {
        if (json.is_object() && json.contains("$refName")) {
            // The name is copied out first, since erasing the key destroys the string it came
            // from.
            const std::string name = json["$refName"];
            json.erase("$refName");
            // The list is in id order, so when two nodes share a name the one with the lower id is
            // taken, and the other cannot be reached by name.
            for (const auto& [named, id] : ids)
                if (named == name) {
                    json["$ref"] = id;
                    return;
                }
            // An unknown name stops the whole template, so no placeholder reaches the result.
            throw std::runtime_error("a reference to no node named " + name + " in " + m_name);
        }
        // Fields may nest references at any depth, so arrays and objects are both searched; plain
        // values end the walk.
        if (json.is_structured())
            for (auto& item : json) resolve(item);
    };
    resolve(root);
    return Json{{"format", "tpl1"}, {"root", std::move(root)}};
}

}  // namespace tools::templates
