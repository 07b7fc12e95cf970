/*
 * Hands out component memory from 64 KiB slabs, split by size class under one lock. Allocate tries
 * the class's free list first, then the untouched rest of its newest slab, then a new slab;
 * Release pushes the block onto that free list. Both must take the same branch for a given size,
 * or a block would go back to the wrong allocator.
 */
#include "engine/core/ComponentMemory.h"

#include <array>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace engine::detail {
namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kClasses = ComponentMemory::kLargestPooled / kGrain;
constexpr std::size_t kSlabBytes = 64 * 1024;

// The link is written into the freed block itself, so the free list needs no memory of its own.
struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    char* next = nullptr;  // the untouched rest of the newest slab
    char* end = nullptr;
};

struct Slabs {
    std::mutex lock;  // loaders on worker threads make objects too
    std::array<SizeClass, kClasses> classes{};
    std::vector<std::unique_ptr<char[]>> owned;
};

Slabs& slabs() {
    // Never destroyed: components of objects that outlive the program's
    // statics give their memory back after this would have gone.
    static Slabs* all = new Slabs();
    return *all;
}

std::size_t ClassOf(std::size_t size) {
    // Rounds up to whole grains, counting from 0: with a grain of 16, size 40 gives 55 / 16 - 1 =
    // 2, whose blocks are 48 bytes. Size 0 would wrap around, so callers exclude it.
    return (size + kGrain - 1) / kGrain - 1;
}

}  // namespace

void* ComponentMemory::Allocate(std::size_t size) {
    if (!kPooled || size == 0 || size > kLargestPooled) return ::operator new(size);
    const std::size_t index = ClassOf(size);
    const std::size_t block = (index + 1) * kGrain;
    Slabs& all = slabs();
    std::lock_guard hold(all.lock);
    SizeClass& sizeClass = all.classes[index];
    if (FreeBlock* reused = sizeClass.free) {
        sizeClass.free = reused->next;
        return reused;
    }
    // True for a class's first block too; a tail too short for one more block is left unused.
    if (sizeClass.next == nullptr || sizeClass.end - sizeClass.next < static_cast<std::ptrdiff_t>(block)) {
        all.owned.push_back(std::unique_ptr<char[]>(new char[kSlabBytes]));
        sizeClass.next = all.owned.back().get();
        sizeClass.end = sizeClass.next + kSlabBytes;
    }
    void* fresh = sizeClass.next;
    sizeClass.next += block;
    return fresh;
}

void ComponentMemory::Release(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (!kPooled || size == 0 || size > kLargestPooled) {
        ::operator delete(block);
        return;
    }
    Slabs& all = slabs();
    std::lock_guard hold(all.lock);
    SizeClass& sizeClass = all.classes[ClassOf(size)];
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = sizeClass.free;
    sizeClass.free = freed;
}

}  // namespace engine::detail
