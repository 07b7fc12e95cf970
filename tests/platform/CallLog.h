#pragma once
// Test support: the stand-in's call log since the last ClearCalls, one text
// per call: "Class.method(args)" with the arguments as the log shows them.

#include <string>
#include <vector>

#include "platform/Bridge.h"
#include "platform/Desktop.h"

namespace test {

inline std::vector<std::string> CallLog() {
    std::vector<std::string> calls;
    for (const auto& call : platform::Desktop::calls())
        calls.push_back(call.cls + "." + call.method + "(" + platform::Bridge::FormatArgs(call.args) + ")");
    return calls;
}

}  // namespace test
