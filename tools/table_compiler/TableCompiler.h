#pragma once
// The table compiler: readable table sources (JSON) to the binary config
// table files the game reads. A source is
//   {"format": "config-table", "version": 1, "table": "<row type>",
//    "rows": [{"<column>": <value>, ...}, ...]}
// Every row names every column of its row type and nothing else; ints must
// fit 32 bits, strings 32,765 UTF-8 bytes. Anything else is refused with an
// error naming the row and the column.

#include <optional>
#include <string>
#include <string_view>

#include "config/LocalBean.h"

namespace tools::TableCompiler {

inline constexpr std::string_view kFormat = "config-table";
inline constexpr int kVersion = 1;

struct Result {
    std::string table;  // the row type
    std::string file;   // its file name under "Base/ExcelData/"
    game::LocalBean::Bytes bytes;
};

// None, with the reason in `error`, when the source is refused.
std::optional<Result> Compile(std::string_view source, std::string& error);

}  // namespace tools::TableCompiler
