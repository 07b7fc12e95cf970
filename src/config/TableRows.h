#pragma once
// Decoding every row of a table file: the one loop the loaded tables and
// the fuzz target share. Rows are appended as they decode; the file's row
// count is never trusted for allocation, so a huge count costs nothing
// until its rows are really there.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/LocalBean.h"

namespace game {

struct TableRowsResult {
    std::optional<int32_t> count;  // none when the file is shorter than it
    std::string failure;           // why the rows stopped early; empty when all were read
};

// The big-endian row count of the first four bytes; none for a shorter file.
inline std::optional<int32_t> ReadTableRowCount(const LocalBean::Bytes& raws) {
    if (raws.size() < 4) return std::nullopt;
    return static_cast<int32_t>((uint32_t{raws[0]} << 24) | (uint32_t{raws[1]} << 16) |
                                (uint32_t{raws[2]} << 8) | uint32_t{raws[3]});
}

template <class T>
TableRowsResult ReadTableRows(const std::shared_ptr<const LocalBean::Bytes>& raws, std::vector<T>& beans) {
    TableRowsResult result;
    result.count = ReadTableRowCount(*raws);
    if (!result.count) {
        result.failure = "the file is shorter than its row count";
        return result;
    }
    int32_t position = 4;
    for (int32_t i = 0; i < *result.count; ++i) {
        T row;
        const auto next = row.readFromBytes(raws, position);
        if (!next) {
            result.failure = row.failure();
            return result;
        }
        position = *next;
        beans.push_back(std::move(row));
    }
    return result;
}

}  // namespace game
