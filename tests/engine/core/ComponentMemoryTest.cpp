/*
 * Checks the allocator behind components, first directly with raw blocks and then through
 * AddComponent. Reuse and adjacency are expected only where ComponentMemory pools its blocks, so
 * those checks depend on kPooled.
 */
#include "engine/core/ComponentMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/GameObject.h"

namespace {
using engine::detail::ComponentMemory;

constexpr bool kSanitized = !ComponentMemory::kPooled;

// The sizes sit on both sides of 16 and 512, where rounding or the choice of pool could go wrong.
// Release takes the size again, so it must be the one given to Allocate.
TEST(ComponentMemoryTest, BlocksOfEverySizeAreAlignedWritableAndReused) {
    for (std::size_t size : {1u, 16u, 17u, 96u, 500u, 512u, 513u, 4096u}) {
        SCOPED_TRACE(size);
        std::vector<void*> blocks;
        for (int i = 0; i < 50; ++i) {
            void* block = ComponentMemory::Allocate(size);
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
            std::memset(block, 0xA5, size);
            blocks.push_back(block);
        }
        void* last = blocks.back();
        ComponentMemory::Release(last, size);
        void* again = ComponentMemory::Allocate(size);
        if (!kSanitized && size <= ComponentMemory::kLargestPooled) {
            // The block released last is handed out first; above kLargestPooled no such promise is
            // checked.
            EXPECT_EQ(again, last);
        }
        blocks.back() = again;
        for (void* block : blocks) ComponentMemory::Release(block, size);
    }
}

TEST(ComponentMemoryTest, BehavioursMadeInARowLieSideBySide) {
    if (kSanitized) GTEST_SKIP() << "a sanitizer build takes components from the general heap";
    // A size no other component of the program has, so no block given back
    // by another test stands in the row.
    struct Small : engine::Behaviour {
        char payload[331] = {};
    };
    engine::test::TreeBuilder tree;
    std::vector<const char*> places;
    for (int i = 0; i < 8; ++i)
        places.push_back(
            reinterpret_cast<const char*>(engine::GameObject::Create("Row")->AddComponent<Small>().get()));
    int adjacent = 0;
    // The distance is taken without sign, so a row may grow up or down in memory. The step is the
    // size rounded up to 16: 344 bytes, for example, would give 352.
    for (size_t i = 1; i < places.size(); ++i)
        adjacent += std::abs(places[i] - places[i - 1]) ==
                    static_cast<std::ptrdiff_t>((sizeof(Small) + 15) / 16 * 16);
    // A slab boundary or a block given back earlier may break the row once.
    EXPECT_GE(adjacent, 5);
}
}  // namespace
