#pragma once
// The analytics rows handed to the phone's side so far that hold a text.

#include <cstddef>
#include <string>

#include "platform/Desktop.h"

namespace test {

inline size_t ReportedRows(const std::string& row) {
    size_t rows = 0;
    for (const auto& call : platform::Desktop::calls())
        if (call.method == "reportTabrel" &&
            platform::Bridge::FormatArgs(call.args).find(row) != std::string::npos)
            ++rows;
    return rows;
}

}  // namespace test
