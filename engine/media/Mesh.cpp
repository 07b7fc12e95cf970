/*
 * Builds meshes as parallel arrays of vertices, normals and uv that the triangle list indexes.
 * Flat faces go through AddQuad, round shapes through Revolve, and Plane lays out its own grid;
 * FromJson fills the same arrays from text and checks them before returning. Bounds are stored
 * rather than worked out when read, so each builder recalculates them after its last vertex, and
 * code that edits vertices later must do so too.
 */
#include "engine/media/Mesh.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        m_bounds = Bounds();
        return;
    }
    // Starts as a zero-size box on the first vertex, not at the origin, which would otherwise be
    // drawn in: vertices from x 2 to 4 give 2 to 4, not 0 to 4.
    Bounds b(vertices.front(), {0, 0, 0});
    for (const auto& v : vertices) b.Encapsulate(v);
    m_bounds = b;
}

namespace {

// Four corners of a face, counter-clockwise seen from outside, as two triangles.
void AddQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
    // Taken before the corners are added, so the indices point at this quad: the second one has
    // base 4 and gives 4, 5, 6 and 4, 6, 7. Faces share no vertices, since each needs its own
    // normal; a cube therefore has 24.
    int base = m.vertexCount();
    for (Vector3 v : {a, b, c, d}) {
        m.vertices.push_back(v);
        m.normals.push_back(normal);
    }
    // Matches the corner order a, b, c, d, so callers start at the texture's (0, 0) corner and go
    // to (0, 1) next.
    m.uv.insert(m.uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A surface of revolution about y: rings of (y, radius) from bottom to top.
Mesh Revolve(std::string name, const std::vector<std::pair<float, float>>& rings, int segments) {
    Mesh m;
    m.name = std::move(name);
    for (size_t r = 0; r < rings.size(); ++r) {
        // Runs one step past the last segment, repeating the first column with u = 1. Without it
        // the last strip would run its texture backwards from near 1 to 0.
        for (int s = 0; s <= segments; ++s) {
            float angle = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            Vector3 dir(Mathf::Cos(angle), 0, Mathf::Sin(angle));
            m.vertices.push_back({dir.x * rings[r].second, rings[r].first, dir.z * rings[r].second});
            // Points straight out from the axis, whatever the slope between rings. Sphere replaces
            // these afterwards.
            m.normals.push_back(dir);
            // v follows the ring's index, not its height. The division needs at least two rings.
            m.uv.push_back({static_cast<float>(s) / static_cast<float>(segments),
                            static_cast<float>(r) / static_cast<float>(rings.size() - 1)});
        }
    }
    int row = segments + 1;
    for (int r = 0; r + 1 < static_cast<int>(rings.size()); ++r)
        for (int s = 0; s < segments; ++s) {
            // a is on ring r and b is the same column one ring up. With 24 segments a row is 25,
            // so r = 1, s = 2 gives a = 27, b = 52 and the triangles 27, 52, 28 and 28, 52, 53.
            int a = r * row + s, b = a + row;
            m.triangles.insert(m.triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    m.RecalculateBounds();
    return m;
}

}  // namespace

Mesh Mesh::Cube() {
    Mesh m;
    m.name = "Cube";
    const float h = 0.5f;
    AddQuad(m, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});
    AddQuad(m, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});
    AddQuad(m, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});
    AddQuad(m, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
    AddQuad(m, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});
    AddQuad(m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});
    m.RecalculateBounds();
    return m;
}

Mesh Mesh::Sphere() {
    std::vector<std::pair<float, float>> rings;
    const int stacks = 12;
    for (int i = 0; i <= stacks; ++i) {
        // Runs from -90 to 90 degrees: i = 6 gives 0, the equator, with y 0 and radius 0.5.
        float phi = Mathf::PI * static_cast<float>(i) / static_cast<float>(stacks) - Mathf::PI * 0.5f;
        rings.push_back({0.5f * Mathf::Sin(phi), 0.5f * Mathf::Cos(phi)});
    }
    // Sets the poles exactly, as rounding in the cosine can leave a tiny radius there.
    rings.front() = {-0.5f, 0.0f};
    rings.back() = {0.5f, 0.0f};
    Mesh m = Revolve("Sphere", rings, 24);
    // On a sphere about the origin the normal is the vertex's own direction. Positions do not
    // change, so the bounds from Revolve still hold.
    for (size_t i = 0; i < m.vertices.size(); ++i) m.normals[i] = m.vertices[i].normalized();
    return m;
}

Mesh Mesh::Quad() {
    Mesh m;
    m.name = "Quad";
    AddQuad(m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1});
    m.RecalculateBounds();
    return m;
}

Mesh Mesh::Plane() {
    Mesh m;
    m.name = "Plane";
    const int cells = 10;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            // Eleven points each way make ten cells of one unit; subtracting 5 centres them.
            m.vertices.push_back({static_cast<float>(x) - 5.0f, 0, static_cast<float>(z) - 5.0f});
            m.normals.push_back({0, 1, 0});
            m.uv.push_back({static_cast<float>(x) / cells, static_cast<float>(z) / cells});
        }
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            int a = z * (cells + 1) + x, b = a + cells + 1;
            m.triangles.insert(m.triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    m.RecalculateBounds();
    return m;
}

Mesh Mesh::Cylinder() {
    // The rings of radius 0 lie on the axis and close both ends with flat discs.
    return Revolve("Cylinder", {{-1, 0}, {-1, 0.5f}, {1, 0.5f}, {1, 0}}, 24);
}

Mesh Mesh::Capsule() {
    std::vector<std::pair<float, float>> rings;
    const int cap = 6;
    for (int i = 0; i <= cap; ++i) {
        float phi = Mathf::PI * 0.5f * static_cast<float>(i) / cap;
        // Goes from the bottom pole (y -1, radius 0) to the rim (y -0.5, radius 0.5). The next
        // loop counts down from the matching upper rim, and the gap between the two rims becomes
        // the straight side.
        rings.push_back({-0.5f - 0.5f * Mathf::Cos(phi), 0.5f * Mathf::Sin(phi)});
    }
    for (int i = cap; i >= 0; --i) {
        float phi = Mathf::PI * 0.5f * static_cast<float>(i) / cap;
        rings.push_back({0.5f + 0.5f * Mathf::Cos(phi), 0.5f * Mathf::Sin(phi)});
    }
    return Revolve("Capsule", rings, 24);
}

std::optional<Mesh> Mesh::FromJson(std::string_view text, std::string_view fallbackName) {
    using nlohmann::json;
    std::string label(fallbackName);
    // Captures label by reference, so once the file's own name is read, errors carry that name
    // instead of the fallback.
    auto fail = [&](const std::string& why) -> std::optional<Mesh> {
        Log::Error("Mesh '" + label + "': " + why);
        return std::nullopt;
    };
    json doc = jsontext::Parse(text);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    if (!jsontext::HasFormat(doc, "mesh1")) return fail("unknown format (expected \"mesh1\")");
    Mesh m;
    try {
        m.name = doc.value("name", label);
        label = m.name;
        auto vec3 = [](const json& v) {
            if (!v.is_array() || v.size() != 3) throw std::invalid_argument("a vector is not [x, y, z]");
            return Vector3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
        };
        // at() throws when "vertices" is missing, so that key is required; the other arrays
        // default to empty. The throws end in the catch below and become one logged error.
        for (const auto& v : doc.at("vertices")) m.vertices.push_back(vec3(v));
        for (const auto& v : doc.value("normals", json::array())) m.normals.push_back(vec3(v));
        for (const auto& v : doc.value("uv", json::array())) {
            if (!v.is_array() || v.size() != 2) return fail("a uv is not [u, v]");
            m.uv.push_back({v[0].get<float>(), v[1].get<float>()});
        }
        for (const auto& t : doc.value("triangles", json::array())) {
            const auto index = jsontext::Int(t);
            if (!index) return fail("triangle index " + jsontext::Excerpt(t) + " is not a whole number");
            m.triangles.push_back(*index);
        }
    } catch (const std::exception& error) {
        return fail(std::string("malformed mesh: ") + error.what());
    }
    if (m.triangles.size() % 3 != 0) return fail("triangle indices are not a multiple of three");
    // Lets later code index the vertices without checking. A mesh with no vertices can have no
    // triangles.
    for (int index : m.triangles)
        if (index < 0 || index >= m.vertexCount())
            return fail("triangle index " + std::to_string(index) + " outside the vertices");
    if ((!m.normals.empty() && m.normals.size() != m.vertices.size()) ||
        (!m.uv.empty() && m.uv.size() != m.vertices.size()))
        return fail("normals or uv do not match the vertices");
    m.RecalculateBounds();
    return m;
}

}  // namespace engine
