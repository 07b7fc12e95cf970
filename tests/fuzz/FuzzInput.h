#pragma once
// What the fuzz targets share: the input as text, the engine quiet and its
// resources pointed away from the real ones, so that a target reads only
// what the fuzzer gives it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline std::span<const uint8_t> Bytes(const uint8_t* data, size_t size) {
    return {data, size};
}

// Once per process: no log on stderr, no resource folder.
inline void QuietEngine() {
    static const bool done = (engine::Log::SetQuiet(true), engine::Resources::SetRoot("/nonexistent"), true);
    (void)done;
}

}  // namespace fuzz
