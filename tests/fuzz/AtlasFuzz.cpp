// A sprite atlas file from arbitrary text (its texture missing): an atlas
// whose sprites are found by name, or none, never a crash.

#include "FuzzInput.h"
#include "engine/ui/Atlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    auto atlas = ui::Atlas::Parse("Fuzz", fuzz::Text(data, size));
    if (atlas)
        for (const auto& sprite : atlas->sprites)
            if (!atlas->GetSprite(sprite.name)) __builtin_trap();
    return 0;
}
