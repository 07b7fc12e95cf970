// A material file from arbitrary text, its textures asked for by name (and
// none found): a material or none, never a crash.

#include "FuzzInput.h"
#include "engine/media/Material.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    int asked = 0;
    auto material = engine::Material::FromJson(
        fuzz::Text(data, size), "Fuzz", [&asked](std::string_view, bool) -> engine::Asset<engine::Texture> {
            ++asked;
            return {};
        });
    (void)material;
    return 0;
}
