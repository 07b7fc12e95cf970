// A steering file from arbitrary text: steps in rising time with columns 0
// to 4, or none with the reason, never a crash.

#include <string>

#include "FuzzInput.h"
#include "SteerPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto steps = app::ParseSteering(std::string(fuzz::Text(data, size)), &error);
    if (!steps) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    float last = -1e30f;
    for (const auto& step : *steps) {
        if (step.column < 0 || step.column > 4 || step.seconds < last) __builtin_trap();
        last = step.seconds;
    }
    return 0;
}
