#pragma once
// Counts the heap allocations of a benchmark program: include this header in
// the program's one source file (it replaces the global operator new), set
// countingAllocations around the work to measure, and read allocationCount.

#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {
inline bool countingAllocations = false;
inline long allocationCount = 0;
}  // namespace bench

void* operator new(std::size_t size) {
    if (bench::countingAllocations) ++bench::allocationCount;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The replaced new takes its memory from malloc, so free is the matching
// release. GCC, once it inlines a new-expression next to these, sees free
// called on the result of operator new and warns of a mismatch that is not
// one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
