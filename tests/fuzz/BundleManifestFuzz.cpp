// Any manifest text ends in a manifest or a reason, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/BundleManifest.h"
#include "engine/assets/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto manifest =
        engine::ReadBundleManifest(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (manifest) {
        // What the reader lets through must be safe to use as entry names.
        for (const auto& asset : manifest->assets)
            if (!engine::Resources::IsValidPath(asset.entry) || !engine::Resources::FindKind(asset.type))
                __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();
    }
    return 0;
}
