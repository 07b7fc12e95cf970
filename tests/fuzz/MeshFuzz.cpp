// A mesh file from arbitrary text: a mesh whose triangles index its own
// vertices, or none, never a crash.

#include "FuzzInput.h"
#include "engine/media/Mesh.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    auto mesh = engine::Mesh::FromJson(fuzz::Text(data, size), "Fuzz");
    if (mesh)
        for (int index : mesh->triangles)
            if (index < 0 || static_cast<size_t>(index) >= mesh->vertices.size()) __builtin_trap();
    return 0;
}
