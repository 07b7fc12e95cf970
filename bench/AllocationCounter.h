#pragma once
// Counts the heap allocations of a benchmark program: include this header in
// the program's one source file (it replaces the global operator new), set
// countingAllocations around the work to measure, and read allocationCount.
// With ROLLING_BENCH_ALLOC_TRACE set, each counted allocation also prints
// its call stack to the standard error (module and offset per line, for
// addr2line), to find where a frame allocates.

#include <execinfo.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {
inline bool countingAllocations = false;
inline long allocationCount = 0;

inline void TraceAllocation() {
    static const bool tracing = std::getenv("ROLLING_BENCH_ALLOC_TRACE") != nullptr;
    static bool inside = false;  // backtrace may allocate on its first call
    if (!tracing || inside) return;
    inside = true;
    void* frames[24];
    const int count = backtrace(frames, 24);
    static const char kMark[] = "-- allocation\n";
    (void)!write(2, kMark, sizeof kMark - 1);
    backtrace_symbols_fd(frames, count, 2);
    inside = false;
}
}  // namespace bench

// The replaced new takes its memory from malloc, so free is the matching
// release. They are kept out of line, as replaced allocation functions are
// elsewhere: inlined into a caller, the free() below would meet the pointer
// that operator new returned there, and GCC would take it for memory from
// new released with free.
__attribute__((noinline)) void* operator new(std::size_t size) {
    if (bench::countingAllocations) {
        ++bench::allocationCount;
        bench::TraceAllocation();
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
