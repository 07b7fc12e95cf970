#pragma once
// Decoding every row of a table file: the one loop the loaded tables and
// the fuzz target share. Rows are appended as they decode into room made
// once: for the file's row count, but never for more rows than the rest of
// the file can hold, so a huge count costs nothing. The texts of many rows
// are checked as UTF-8 at once (a Utf8Text::Batch); when a batch fails,
// each text of its rows is checked again and the ill-formed ones mended.

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/LocalBean.h"

namespace game {

struct TableRowsResult {
    std::optional<int32_t> count;  // none when the file is shorter than it
    std::string failure;           // why the rows stopped early; empty when all were read
};

// The big-endian row count of the first four bytes; none for a shorter file.
inline std::optional<int32_t> ReadTableRowCount(std::span<const std::uint8_t> raws) {
    if (raws.size() < 4) return std::nullopt;
    return static_cast<int32_t>((uint32_t{raws[0]} << 24) | (uint32_t{raws[1]} << 16) |
                                (uint32_t{raws[2]} << 8) | uint32_t{raws[3]});
}

// The fewest bytes a row of T takes: its length, 4 bytes per number and
// 2 per text (an empty one).
template <class T>
size_t SmallestRowBytes() {
    size_t bytes = 2;
    T().VisitFields([&](std::string_view, const auto& field) {
        bytes += std::is_arithmetic_v<std::decay_t<decltype(field)>> ? sizeof(field) : 2;
    });
    return bytes;
}

// Checks the batch of texts of beans[first...] and mends those rows when it fails.
template <class T>
void CheckTableTexts(Utf8Text::Batch& texts, std::vector<T>& beans, size_t first) {
    if (texts.Valid()) return;
    for (size_t i = first; i < beans.size(); ++i) LocalBean::MendTexts(beans[i]);
}

// The rows' text fields hold their text as `text` says.
template <class T>
TableRowsResult ReadTableRows(std::span<const std::uint8_t> raws, std::vector<T>& beans, RowText text) {
    TableRowsResult result;
    result.count = ReadTableRowCount(raws);
    if (!result.count) {
        result.failure = "the file is shorter than its row count";
        return result;
    }
    static const size_t smallestRow = SmallestRowBytes<T>();
    const size_t fitting = (raws.size() - 4) / smallestRow;
    beans.reserve(beans.size() + std::min(static_cast<size_t>(std::max(*result.count, 0)), fitting));
    // A batch is checked once it has less room than a long row's texts
    // take, or than the row's runs of texts in place; a row whose texts do
    // not fit checks them itself.
    constexpr size_t kRoomForARow = 4096;
    Utf8Text::Batch texts;
    size_t unchecked = beans.size();  // the first row whose texts are in the batch
    int32_t position = 4;
    for (int32_t i = 0; i < *result.count; ++i) {
        if (texts.room() < kRoomForARow || texts.roomInPlace() < T::text_columns) {
            CheckTableTexts(texts, beans, unchecked);
            unchecked = beans.size();
        }
        T& row = beans.emplace_back();
        const auto next = LocalBean::ReadRow(row, raws, position, text, &texts);
        if (!next) {
            result.failure = row.failure();
            beans.pop_back();
            break;
        }
        position = *next;
    }
    CheckTableTexts(texts, beans, unchecked);
    return result;
}

}  // namespace game
