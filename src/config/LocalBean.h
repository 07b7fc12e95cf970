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

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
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
// loop stays in registers. The position always lies within the file: a
// failed reader, or one started outside the file, stands at its end, where
// every read of a byte or more fails.
class TableFieldReader {
public:
    TableFieldReader() = default;
    // `texts`, when given, is where the texts read are checked as UTF-8:
    // its owner checks it and mends the rows of a batch that fails.
    TableFieldReader(std::span<const std::uint8_t> file, int32_t position, RowText text,
                     Utf8Text::Batch* texts = nullptr)
        : m_file(file.data()),
          // Positions are 32-bit: a larger file is read as far as they reach.
          m_size(static_cast<int64_t>(std::min<size_t>(file.size(), INT32_MAX))),
          m_texts(texts),
          m_position(position),
          m_text(text) {
        if (position < 0 || position > m_size) {
            m_outsideAt = position;
            m_position = static_cast<int32_t>(m_size);
        }
    }

    int32_t position() const { return m_position; }
    bool failed() const { return m_failure != Failure::None; }
    // Why the reader failed; empty while it has not.
    std::string failure() const;

    // Moves past `length` bytes that are there (start: the first of them);
    // false, and the reader failed, when they are not.
    bool Take(int32_t length, const std::uint8_t*& start) {
        // One unsigned compare: a negative length fails too.
        if (static_cast<uint64_t>(static_cast<int64_t>(length)) > static_cast<uint64_t>(m_size - m_position))
            [[unlikely]] {
            FailPastEnd(length);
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
        return BigEndianAt<Width>(bytes);
    }
    int16_t ReadShort() { return static_cast<int16_t>(ReadBigEndian<2>()); }
    int32_t ReadInt() { return static_cast<int32_t>(ReadBigEndian<4>()); }
    // The bytes of a length-prefixed string (its length counts its own two
    // bytes), or none (the reader has failed).
    std::optional<std::span<const std::uint8_t>> ReadStringBytes() {
        const std::uint8_t* prefix = nullptr;
        if (!Take(2, prefix)) return std::nullopt;
        const int32_t length = static_cast<int16_t>(BigEndianAt<2>(prefix));
        if (length < 2) [[unlikely]] {
            Fail(Failure::StringLength, length, m_position - 2);
            return std::nullopt;
        }
        const std::uint8_t* start = nullptr;
        if (!Take(length - 2, start)) return std::nullopt;
        return std::span(start, static_cast<size_t>(length - 2));
    }

    // The fields of the row schemas. A text is read as a view of the file,
    // not yet checked (LocalBean::ReadFields hands it to the reader's batch
    // or checks it); nothing when the field does not fit.
    void Read(int32_t& field) { field = ReadInt(); }
    void Read(float& field) { field = std::bit_cast<float>(static_cast<uint32_t>(ReadBigEndian<4>())); }
    // The text read (empty when the field does not fit) is returned too.
    std::string_view ReadUnchecked(TableText& field) {
        const auto bytes = ReadStringBytes();
        if (!bytes) {
            field.SetViewOfField(nullptr);
            return {};
        }
        const auto* text = reinterpret_cast<const char*>(bytes->data());
        field.SetViewOfField(text - 2);
        return {text, bytes->size()};
    }
    // How many bytes of the file are left after the position.
    size_t remaining() const { return static_cast<size_t>(m_size - m_position); }

    std::span<const std::uint8_t> file() const { return {m_file, static_cast<size_t>(m_size)}; }
    RowText text() const { return m_text; }
    Utf8Text::Batch* texts() const { return m_texts; }

    void FailDate(int64_t milliseconds) { Fail(Failure::Date, milliseconds, m_position - 8); }
    void Refuse() { Fail(Failure::Refused, 0, m_position); }

private:
    enum class Failure : uint8_t { None, PastEnd, StringLength, Date, Refused };

    // The big-endian number of `Width` bytes at `bytes`.
    template <int Width>
    static uint64_t BigEndianAt(const std::uint8_t* bytes) {
        if constexpr (std::endian::native == std::endian::little &&
                      (Width == 2 || Width == 4 || Width == 8)) {
            if constexpr (Width == 2) {
                std::uint16_t value;
                std::memcpy(&value, bytes, 2);
                return __builtin_bswap16(value);
            } else if constexpr (Width == 4) {
                std::uint32_t value;
                std::memcpy(&value, bytes, 4);
                return __builtin_bswap32(value);
            } else {
                std::uint64_t value;
                std::memcpy(&value, bytes, 8);
                return __builtin_bswap64(value);
            }
        } else {
            uint64_t value = 0;
            for (int i = 0; i < Width; ++i) value = (value << 8) | bytes[i];
            return value;
        }
    }
    void FailPastEnd(int32_t length) {
        if (failed()) return;  // reading on at the end of a failed reader
        Fail(Failure::PastEnd, length, m_outsideAt.value_or(m_position));
    }
    void Fail(Failure why, int64_t value, int32_t at) {
        if (failed()) return;
        m_failure = why;
        m_failValue = value;
        m_failPosition = at;
        m_position = static_cast<int32_t>(m_size);
    }

    const std::uint8_t* m_file = nullptr;
    int64_t m_size = 0;
    Utf8Text::Batch* m_texts = nullptr;
    int32_t m_position = 0;
    RowText m_text = RowText::Copies;
    Failure m_failure = Failure::None;
    int32_t m_failPosition = 0;
    int64_t m_failValue = 0;             // the length or date that did not fit
    std::optional<int32_t> m_outsideAt;  // the start, when it was outside the file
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
    // With `texts`, the row's texts are checked there, later, by its owner
    // (who mends the row through MendTexts when the batch fails); without,
    // they are checked before this returns.
    [[nodiscard]] std::optional<int32_t> readFromBytes(std::span<const std::uint8_t> fileBytes,
                                                       int32_t startPos, RowText text = RowText::Copies,
                                                       Utf8Text::Batch* texts = nullptr);

    int32_t getLength() const { return messageLength; }
    static std::string toCommonString(std::string key) { return key; }
    // Why the last read failed; empty after a good one.
    const std::string& failure() const;

protected:
    LocalBean() = default;
    // A copy keeps its own failure text, if any.
    LocalBean(const LocalBean& other)
        : BeanBuilder(other),
          m_failure(other.m_failure ? std::make_unique<const std::string>(*other.m_failure) : nullptr),
          messageLength(other.messageLength) {}
    LocalBean& operator=(const LocalBean& other) {
        if (this != &other) {
            m_failure = other.m_failure ? std::make_unique<const std::string>(*other.m_failure) : nullptr;
            messageLength = other.messageLength;
        }
        return *this;
    }
    LocalBean(LocalBean&&) noexcept = default;
    LocalBean& operator=(LocalBean&&) noexcept = default;

    // Reads the row's fields in order; false when one did not decode. Runs
    // only inside readFromBytes, as do the readers below.
    virtual bool readImpl() = 0;

    bool readBytes(std::uint8_t* datas, int32_t buffLength);
    int16_t readShort() { return s_reader->ReadShort(); }
    bool readBool() { return readShort() == 1; }
    int32_t readInt() { return s_reader->ReadInt(); }
    int64_t readLong() { return static_cast<int64_t>(s_reader->ReadBigEndian<8>()); }
    DateTime readDate();
    float readFloat() { return std::bit_cast<float>(static_cast<uint32_t>(s_reader->ReadBigEndian<4>())); }
    double readDouble() { return std::bit_cast<double>(s_reader->ReadBigEndian<8>()); }
    std::string readLocalString();
    std::string readCommonString() { return readLocalString(); }

    // Reads every field of a schema row in order (row.VisitFields) through
    // a local copy of the reader, which the compiler keeps in registers
    // where the row's own members would be reloaded after every field. The
    // texts are read as views of the file and handed to the reader's batch:
    // each run of texts next to each other in the file is added in place as
    // one text when the length fields between them are ASCII (lengths below
    // 128, which short texts have), and otherwise every text of the row is
    // added as a copy. A text the batch has no room for, or every text when
    // there is no batch, is checked here (MendTexts). Texts are copied when
    // the reader was asked for copies. A row that fails keeps the texts read
    // before.
    template <class Row>
    __attribute__((flatten)) bool ReadFields(Row& row) {  // flatten: one loop, nothing called per field
        TableFieldReader reader = *s_reader;
        const bool read = ReadFields(row, reader);
        *s_reader = reader;
        return read;
    }
    // The same on a reader of the caller's, which must be a local whose
    // address the caller never hands out (so that it stays in registers).
    template <class Row>
    __attribute__((always_inline)) static bool ReadFields(Row& row, TableFieldReader& reader) {
        Utf8Text::Batch* const batch = reader.texts();
        bool inPlace = batch != nullptr;  // every run so far was added in place
        // The run of texts being read: from the first one's start to the
        // last one's end, and whether a length field in it is 128 or more.
        const char* runStart = nullptr;
        const char* runEnd = nullptr;
        size_t wide = 0;
        const auto endRun = [&] {
            if (runStart && inPlace && !reader.failed())
                inPlace = wide == 0 &&
                          batch->AddInPlace({runStart, static_cast<size_t>(runEnd - runStart)},
                                            static_cast<size_t>(runEnd - runStart) + reader.remaining());
            runStart = nullptr;
        };
        row.VisitFields([&](std::string_view, auto& field) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, TableText>) {
                const std::string_view text = reader.ReadUnchecked(field);
                if (!runStart) {
                    runStart = text.data();
                    wide = 0;
                }
                runEnd = text.data() + text.size();
                wide |= (text.size() + 2) >> 7;
            } else {
                endRun();
                reader.Read(field);
            }
        });
        if constexpr (Row::text_columns > 0) {
            endRun();
            const bool added = batch && ((inPlace && !reader.failed()) || AddTexts(row, *batch));
            if (!added) MendTexts(row);
            if (reader.text() == RowText::Copies) CopyTexts(row);
        }
        return !reader.failed();
    }

    // True when the read in progress has failed.
    bool failed() const { return s_reader && s_reader->failed(); }

public:
    // Reads a schema row as readFromBytes does, with the row type known, so
    // that the whole row decodes in the caller's loop.
    template <class Row>
    [[nodiscard]] static std::optional<int32_t> ReadRow(Row& row, std::span<const std::uint8_t> fileBytes,
                                                        int32_t startPos, RowText text,
                                                        Utf8Text::Batch* texts) {
        const int32_t next = ReadRowEnd(row, fileBytes, startPos, text, texts);
        if (next < 0) return std::nullopt;
        return next;
    }

    // Checks each text of a schema row as UTF-8 and mends the ill-formed
    // ones (a copy each): for the rows of a batch of texts that failed.
    template <class Row>
    __attribute__((noinline)) static void MendTexts(Row& row) {
        row.VisitFields([&](std::string_view, auto& field) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, TableText>) {
                const std::span bytes(reinterpret_cast<const std::uint8_t*>(field.data()), field.size());
                if (!Utf8Text::IsValidUtf8(bytes)) field = TableText(Utf8Text::ToValidUtf8(bytes));
            }
        });
    }

private:
    // ReadRow's work: the offset after the row, or -1. A plain number: an
    // optional returned from here was stored in two parts and read back
    // whole, which stalled every row.
    template <class Row>
    [[nodiscard]] __attribute__((flatten, noinline)) static int32_t ReadRowEnd(
        Row& row, std::span<const std::uint8_t> fileBytes, int32_t startPos, RowText text,
        Utf8Text::Batch* texts) {
        LocalBean& bean = row;
        TableFieldReader reader(fileBytes, startPos, text, texts);
        bean.m_failure.reset();
        bean.messageLength = reader.ReadShort();
        if (!reader.failed() && ReadFields(row, reader) && !reader.failed()) return reader.position();
        TableFieldReader failed = reader;  // handed out instead of `reader`
        bean.Failed(failed);
        return -1;
    }

    // Adds a copy of each text of the row that views the file to the batch;
    // false when one does not fit.
    template <class Row>
    __attribute__((noinline)) static bool AddTexts(Row& row, Utf8Text::Batch& batch) {
        bool added = true;
        row.VisitFields([&](std::string_view, auto& field) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, TableText>)
                if (added && !field.owned() && !field.empty()) added = batch.Add(field.view());
        });
        return added;
    }

    // Every text that is a view becomes a copy of its own.
    template <class Row>
    __attribute__((noinline)) static void CopyTexts(Row& row) {
        row.VisitFields([&](std::string_view, auto& field) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, TableText>)
                if (!field.owned()) field = TableText(field.view());
        });
    }

    // Keeps why the read failed (the reader has failed or refuses the row).
    void Failed(TableFieldReader& reader);

    // The reader of the row that readFromBytes is reading on this thread,
    // for the readers above (a row holds no pointer to it: a loaded table
    // holds thousands of rows).
    static inline thread_local TableFieldReader* s_reader = nullptr;

    std::unique_ptr<const std::string> m_failure;  // none while the row reads well
    int16_t messageLength = 0;                     // last: a row's first field fits in the bytes after it
};

}  // namespace game
