#pragma once
// Where components live: every component (and so every behaviour and
// transform) comes from size-class slabs rather than the general heap, so
// those made one after another lie side by side and a frame pass that walks
// them in creation order reads memory in a stream. Freed blocks are reused
// by the next component of their size class; slabs are never handed back.
// Larger components, and every component in a sanitizer build (so that its
// checks see each block), go to the general heap.

#include <cstddef>

namespace engine::detail {

struct ComponentMemory {
    static void* Allocate(std::size_t size);
    static void Release(void* block, std::size_t size) noexcept;
    // The largest size served from the slabs.
    static constexpr std::size_t kLargestPooled = 512;
    // Whether the slabs serve components: not under AddressSanitizer.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr bool kPooled = false;
#else
    static constexpr bool kPooled = true;
#endif
#else
    static constexpr bool kPooled = true;
#endif
};

}  // namespace engine::detail
