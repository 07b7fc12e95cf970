// Built as the fuzz targets are: a signed overflow must stop the program
// with UndefinedBehaviorSanitizer's report, so that the fuzzer counts such a
// finding as a crash rather than reading on past it.

#include <climits>
#include <cstdio>

int main(int argc, char**) {
    volatile int largest = INT_MAX;
    const int sum = largest + argc;
    std::printf("read on past the overflow: %d\n", sum);
    return 0;
}
