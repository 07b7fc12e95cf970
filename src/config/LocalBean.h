#pragma once
// One row of a binary config table, and the primitive readers its fields are
// decoded with. A table file is big-endian: a signed 32-bit row count, then
// the rows back to back, each a signed 16-bit row length (kept, never used to
// find the next row) followed by the row's fields in the order of its type.
//
// Every read is bounds-checked: a field that runs past the end of the file,
// a string length below 2 or a date outside the years 1 to 9999 fails the
// row, and readFromBytes reports it instead of a position. Texts are valid
// UTF-8: ill-formed bytes are mended as Utf8Text does.
//
// A row reads its file only while readFromBytes runs. Its text fields
// (TableText) are copies, or views of the file when the reader asks for them.

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "config/TableText.h"
#include "framework/DateTime.h"
#include "persistence/Utf8Text.h"

namespace game {

class LocalBean;

// How the text fields of a row hold what they read: copies of their own,
// or views of the file's bytes, which the caller then keeps, unchanged, as
// long as the row (a loaded table keeps its file).
enum class RowText : uint8_t { Copies, ViewsOfFile };

class BeanBuilder {
public:
    virtual ~BeanBuilder() = default;
    // A new, empty row of the implementing row type.
    virtual std::unique_ptr<LocalBean> createBean() const = 0;
    // The table's file name under "Base/ExcelData/".
    virtual std::string GetFilename() const = 0;
};

// The reading position in a table file while a row decodes it. Every read
// is bounds-checked; the first that does not fit fails the reader, and every
// read after that reads nothing and gives zero. Failing only stores why
// (failure() words it), so that a copy of the reader in a row's decoding
// loop stays in registers.
class TableFieldReader {
public:
    TableFieldReader() = default;
    TableFieldReader(std::span<const std::uint8_t> file, int32_t position, RowText text)
        : m_file(file.data()),
          m_size(static_cast<int64_t>(file.size())),
          m_position(position),
          m_text(text) {}

    int32_t position() const { return m_position; }
    bool failed() const { return m_failure != Failure::None; }
    // Why the reader failed; empty while it has not.
    std::string failure() const;

    // Moves past `length` bytes that are there (start: the first of them);
    // false, and the reader failed, when they are not.
    bool Take(int32_t length, const std::uint8_t*& start) {
        if (failed()) return false;
        if (length < 0 || m_position < 0 || length > m_size - m_position) {
            Fail(Failure::PastEnd, length, m_position);
            return false;
        }
        start = m_file + m_position;
        m_position += length;
        return true;
    }
    template <int Width>
    uint64_t ReadBigEndian() {
        const std::uint8_t* bytes = nullptr;
        if (!Take(Width, bytes)) return 0;
        uint64_t value = 0;
        for (int i = 0; i < Width; ++i) value = (value << 8) | bytes[i];
        return value;
    }
    int16_t ReadShort() { return static_cast<int16_t>(ReadBigEndian<2>()); }
    int32_t ReadInt() { return static_cast<int32_t>(ReadBigEndian<4>()); }
    // The bytes of a length-prefixed string (its length counts its own two
    // bytes), or none (the reader has failed).
    std::optional<std::span<const std::uint8_t>> ReadStringBytes() {
        const int32_t length = ReadShort();
        if (failed()) return std::nullopt;
        if (length < 2) {
            Fail(Failure::StringLength, length, m_position - 2);
            return std::nullopt;
        }
        const std::uint8_t* start = nullptr;
        if (!Take(length - 2, start)) return std::nullopt;
        return std::span(start, static_cast<size_t>(length - 2));
    }

    // The fields of the row schemas. A text is read as a view of the file,
    // not yet checked (LocalBean::ReadFields checks the texts of a row at
    // once); nothing when the field does not fit.
    void Read(int32_t& field) { field = ReadInt(); }
    void Read(float& field) { field = std::bit_cast<float>(static_cast<uint32_t>(ReadBigEndian<4>())); }
    void ReadUnchecked(TableText& field) {
        const auto bytes = ReadStringBytes();
        field = bytes ? TableText::ViewOf(
                            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))
                      : TableText();
    }

    std::span<const std::uint8_t> file() const { return {m_file, static_cast<size_t>(m_size)}; }
    RowText text() const { return m_text; }

    void FailDate(int64_t milliseconds) { Fail(Failure::Date, milliseconds, m_position - 8); }
    void Refuse() { Fail(Failure::Refused, 0, m_position); }

private:
    enum class Failure : uint8_t { None, PastEnd, StringLength, Date, Refused };
    void Fail(Failure why, int64_t value, int32_t at) {
        if (failed()) return;
        m_failure = why;
        m_failValue = value;
        m_failPosition = at;
    }

    const std::uint8_t* m_file = nullptr;
    int64_t m_size = 0;
    int32_t m_position = 0;
    RowText m_text = RowText::Copies;
    Failure m_failure = Failure::None;
    int32_t m_failPosition = 0;
    int64_t m_failValue = 0;  // the length or date that did not fit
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
                                                       int32_t startPos, RowText text = RowText::Copies);

    int32_t getLength() const { return messageLength; }
    static std::string toCommonString(std::string key) { return key; }
    // Why the last read failed; empty after a good one.
    const std::string& failure() const;

protected:
    LocalBean() = default;

    // Reads the row's fields in order; false when one did not decode. Runs
    // only inside readFromBytes, as do the readers below.
    virtual bool readImpl() = 0;

    bool readBytes(std::uint8_t* datas, int32_t buffLength);
    int16_t readShort() { return m_reader->ReadShort(); }
    bool readBool() { return readShort() == 1; }
    int32_t readInt() { return m_reader->ReadInt(); }
    int64_t readLong() { return static_cast<int64_t>(m_reader->ReadBigEndian<8>()); }
    DateTime readDate();
    float readFloat() { return std::bit_cast<float>(static_cast<uint32_t>(m_reader->ReadBigEndian<4>())); }
    double readDouble() { return std::bit_cast<double>(m_reader->ReadBigEndian<8>()); }
    std::string readLocalString();
    std::string readCommonString() { return readLocalString(); }

    // Reads every field of a schema row in order (row.VisitFields) through
    // a local copy of the reader, which the compiler keeps in registers
    // where the row's own members would be reloaded after every field. The
    // row's texts are then checked at once: valid text stays a view of the
    // file or becomes a copy, as the reader was asked; ill-formed text is
    // mended (a copy). A row that fails keeps the texts read before.
    template <class Row>
    __attribute__((flatten)) bool ReadFields(Row& row) {  // flatten: one loop, nothing called per field
        TableFieldReader reader = *m_reader;
        std::array<std::string_view, Row::text_columns> texts;
        size_t next = 0;
        row.VisitFields([&](std::string_view, auto& field) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, TableText>) {
                reader.ReadUnchecked(field);
                texts[next++] = field.view();
            } else {
                reader.Read(field);
            }
        });
        *m_reader = reader;
        if constexpr (Row::text_columns > 0) {
            const bool valid = Utf8Text::AreValidUtf8Within(reader.file(), texts);
            if (!valid || reader.text() == RowText::Copies) FinishTexts(row, valid);
        }
        return !reader.failed();
    }

    // True when the read in progress has failed.
    bool failed() const { return m_reader && m_reader->failed(); }

private:
    // The texts of a row read as unchecked views: ill-formed ones mended,
    // and every one copied when the reader was asked for copies.
    template <class Row>
    __attribute__((noinline)) void FinishTexts(Row& row, bool valid) {
        const bool copies = m_reader->text() == RowText::Copies;
        row.VisitFields([&](std::string_view, auto& field) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, TableText>) {
                const std::span bytes(reinterpret_cast<const std::uint8_t*>(field.data()), field.size());
                if (!valid && !Utf8Text::IsValidUtf8(bytes))
                    field = TableText(Utf8Text::ToValidUtf8(bytes));
                else if (copies && !field.owned())
                    field = TableText(field.view());
            }
        });
    }

    int16_t messageLength = 0;
    TableFieldReader* m_reader = nullptr;          // while readFromBytes runs
    std::shared_ptr<const std::string> m_failure;  // none while the row reads well
};

}  // namespace game
