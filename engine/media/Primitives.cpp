// Primitive objects: a mesh, a renderer with the default material, and a
// collider for ray casts (a box for every shape but the sphere; flat shapes
// get a box without depth).

#include <map>

#include "engine/core/GameObject.h"
#include "engine/media/Collider.h"
#include "engine/media/Mesh.h"
#include "engine/media/Renderer.h"

namespace engine {

// Builds a shape on first request and returns the same asset from then on, so an edit to that mesh
// shows on every primitive of the type.
Asset<Mesh> Mesh::Primitive(PrimitiveType type) {
    static std::map<PrimitiveType, Asset<Mesh>> cache;
    // Indexing adds an empty slot for a new type, which the switch fills through the reference.
    auto& slot = cache[type];
    if (slot) return slot;
    switch (type) {
        case PrimitiveType::Sphere:
            slot = MakeAsset<Mesh>(Sphere());
            break;
        case PrimitiveType::Capsule:
            slot = MakeAsset<Mesh>(Capsule());
            break;
        case PrimitiveType::Cylinder:
            slot = MakeAsset<Mesh>(Cylinder());
            break;
        case PrimitiveType::Cube:
            slot = MakeAsset<Mesh>(Cube());
            break;
        case PrimitiveType::Plane:
            slot = MakeAsset<Mesh>(Plane());
            break;
        case PrimitiveType::Quad:
            slot = MakeAsset<Mesh>(Quad());
            break;
    }
    return slot;
}

namespace {
Asset<Material> DefaultMaterial() {
    // Shared by all primitives: to recolour one alone, go through Renderer::material(), which
    // copies it first.
    static Asset<Material> material = [] {
        auto m = MakeAsset<Material>();
        m->name = "Default-Material";
        m->setColor(Color::white());
        return m;
    }();
    return material;
}
}  // namespace

Ref<GameObject> GameObject::CreatePrimitive(PrimitiveType type) {
    Asset<Mesh> mesh = Mesh::Primitive(type);
    // The mesh is dereferenced here, so a new PrimitiveType also needs its case in
    // Mesh::Primitive.
    Ref<GameObject> go = GameObject::Create(mesh->name);
    go->AddComponent<MeshFilter>()->sharedMesh = mesh;
    go->AddComponent<MeshRenderer>()->sharedMaterial = DefaultMaterial();
    if (type == PrimitiveType::Sphere) {
        go->AddComponent<SphereCollider>();
    } else {
        auto box = go->AddComponent<BoxCollider>();
        // Only the size is taken from the mesh; the box keeps its default centre, so the fit
        // relies on the mesh being centred there.
        box->size = mesh->bounds().size();
    }
    return go;
}

}  // namespace engine
