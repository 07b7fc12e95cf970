// A road script from arbitrary text: its steps, or none with the line and
// the reason, never a crash; every step read is of a known command.

#include <string>

#include "FuzzInput.h"
#include "RoadScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto steps = app::ParseRoadScript(std::string(fuzz::Text(data, size)), &error);
    if (!steps) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    for (const auto& step : *steps)
        if (!app::CommandName(step.kind) || step.line <= 0) __builtin_trap();
    return 0;
}
