#pragma once
// One row of a binary config table, and the primitive readers its fields are
// decoded with. A table file is big-endian: a signed 32-bit row count, then
// the rows back to back, each a signed 16-bit row length (kept, never used to
// find the next row) followed by the row's fields in the order of its type.
//
// Every read is bounds-checked: a field that runs past the end of the file,
// a string length below 2 or a date outside the years 1 to 9999 fails the
// row, and readFromBytes reports it instead of a position.
//
// A row reads its file only while readFromBytes runs and keeps nothing of it.
// Its text fields (TableText) take their memory from the resource the row was
// made with: a loaded table gives all its rows one block sized from its file.

#include <bit>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateTime.h"

namespace game {

class LocalBean;

// A text field of a config table row: a UTF-8 string whose memory comes
// from its table's one text block when it was read into a table, and from
// the heap otherwise (a copy of a row always owns its text). It reads as a
// std::string wherever one is asked for.
class TableText : public std::pmr::string {
public:
    using std::pmr::string::basic_string;
    using std::pmr::string::operator=;
    TableText() = default;

    operator std::string() const { return std::string(data(), size()); }
    friend bool operator==(const TableText& text, std::string_view other) {
        return std::string_view(text) == other;
    }
};

class BeanBuilder {
public:
    virtual ~BeanBuilder() = default;
    // A new, empty row of the implementing row type.
    virtual std::unique_ptr<LocalBean> createBean() const = 0;
    // The table's file name under "Base/ExcelData/".
    virtual std::string GetFilename() const = 0;
};

class LocalBean : public BeanBuilder {
public:
    using Bytes = std::vector<std::uint8_t>;

    // Ticks (100 ns) from 0001-01-01 00:00:00 to 1970-01-01 00:00:00, and
    // ticks per millisecond: a stored date is milliseconds since 1970.
    static const int64_t t19700101;
    static constexpr int32_t time_factor = 10000;

    // Decodes one row at startPos of the file bytes. The offset after the
    // row, or none when the row does not decode (failure() says why).
    [[nodiscard]] std::optional<int32_t> readFromBytes(std::shared_ptr<const Bytes> fileBytes,
                                                       int32_t startPos);
    [[nodiscard]] std::optional<int32_t> readFromBytes(std::span<const std::uint8_t> fileBytes,
                                                       int32_t startPos);

    int32_t getLength() const { return messageLength; }
    static std::string toCommonString(std::string key) { return key; }
    // Why the last read failed; empty after a good one.
    const std::string& failure() const;

protected:
    // Text fields are made from `text` (the heap by default).
    explicit LocalBean(std::pmr::memory_resource* text = std::pmr::get_default_resource()) : m_text(text) {}
    // What the text fields of a new row are made from (read only while the
    // row is made: the fields keep their own).
    std::pmr::memory_resource* textResource() const { return m_text; }

    // Reads the row's fields in order; false when one did not decode.
    virtual bool readImpl() = 0;

    bool readBytes(std::uint8_t* datas, int32_t buffLength);
    int16_t readShort() { return static_cast<int16_t>(ReadBigEndian(2)); }
    bool readBool() { return readShort() == 1; }
    int32_t readInt() { return static_cast<int32_t>(ReadBigEndian(4)); }
    int64_t readLong() { return static_cast<int64_t>(ReadBigEndian(8)); }
    DateTime readDate();
    float readFloat() { return std::bit_cast<float>(static_cast<uint32_t>(ReadBigEndian(4))); }
    double readDouble() { return std::bit_cast<double>(ReadBigEndian(8)); }
    std::string readLocalString();
    std::string readCommonString() { return readLocalString(); }

    // The field readers of the row schemas.
    void ReadField(int32_t& field) { field = readInt(); }
    void ReadField(float& field) { field = readFloat(); }
    void ReadField(TableText& field);

    bool failed() const { return m_failure != nullptr; }

private:
    // Moves past `length` bytes that are there (start: the first of them);
    // false, and the row failed, when they are not.
    bool Take(int32_t length, const std::uint8_t*& start) {
        if (failed() || length < 0 || position < 0 || length > static_cast<int64_t>(raws.size()) - position) {
            FailPastEnd(length);
            return false;
        }
        start = raws.data() + position;
        position += length;
        return true;
    }
    uint64_t ReadBigEndian(int32_t width) {
        const std::uint8_t* bytes = nullptr;
        if (!Take(width, bytes)) return 0;
        uint64_t value = 0;
        for (int32_t i = 0; i < width; ++i) value = (value << 8) | bytes[i];
        return value;
    }
    // The bytes of a length-prefixed string, or none (the row has failed).
    std::optional<std::span<const std::uint8_t>> ReadStringBytes();
    void FailPastEnd(int32_t length);
    void Fail(std::string why);

    int16_t messageLength = 0;
    int32_t position = 0;
    std::span<const std::uint8_t> raws;            // the file, while readFromBytes runs
    std::shared_ptr<const std::string> m_failure;  // none while the row reads well
    std::pmr::memory_resource* m_text;
};

}  // namespace game
