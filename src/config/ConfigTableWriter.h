#pragma once
// Writes config table files in the format the tables are read from: the
// big-endian row count, then per row its 16-bit length (the byte length of
// its fields, which readers keep but never check) and its fields in schema
// order. The table compiler and the tests make their files with it.

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/LocalBean.h"

namespace game::ConfigTableWriter {

using Bytes = LocalBean::Bytes;

// The longest text a string field holds: its length counts its own 2 bytes.
inline constexpr size_t maxStringBytes = 32765;

inline void WriteBigEndian(Bytes& out, uint64_t value, int width) {
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}
inline void WriteShort(Bytes& out, int16_t value) {
    WriteBigEndian(out, static_cast<uint16_t>(value), 2);
}
inline void WriteInt(Bytes& out, int32_t value) {
    WriteBigEndian(out, static_cast<uint32_t>(value), 4);
}
inline void WriteFloat(Bytes& out, float value) {
    WriteBigEndian(out, std::bit_cast<uint32_t>(value), 4);
}
// False (and nothing written) for a text longer than a string field holds.
[[nodiscard]] inline bool WriteString(Bytes& out, std::string_view text) {
    if (text.size() > maxStringBytes) return false;
    WriteShort(out, static_cast<int16_t>(text.size() + 2));
    out.insert(out.end(), text.begin(), text.end());
    return true;
}

inline bool WriteField(Bytes& out, int32_t value) {
    WriteInt(out, value);
    return true;
}
inline bool WriteField(Bytes& out, float value) {
    WriteFloat(out, value);
    return true;
}
inline bool WriteField(Bytes& out, std::string_view value) {
    return WriteString(out, value);
}

// One row: its length, then its fields. False when a field does not fit.
template <class Row>
[[nodiscard]] bool WriteRow(Bytes& out, const Row& row) {
    Bytes fields;
    bool ok = true;
    row.VisitFields([&](std::string_view, const auto& field) { ok = WriteField(fields, field) && ok; });
    if (!ok) return false;
    WriteShort(out, static_cast<int16_t>(fields.size() > 32767 ? 32767 : fields.size()));
    out.insert(out.end(), fields.begin(), fields.end());
    return true;
}

// A whole file; none when a row does not fit the format.
template <class Row>
[[nodiscard]] std::optional<Bytes> WriteTable(const std::vector<Row>& rows) {
    Bytes out;
    WriteInt(out, static_cast<int32_t>(rows.size()));
    for (const Row& row : rows)
        if (!WriteRow(out, row)) return std::nullopt;
    return out;
}

}  // namespace game::ConfigTableWriter
