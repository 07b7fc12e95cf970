#pragma once
// One row of a binary config table, and the primitive readers its fields are
// decoded with. A table file is big-endian: a signed 32-bit row count, then
// the rows back to back, each a signed 16-bit row length (kept, never used to
// find the next row) followed by the row's fields in the order of its type.
//
// Every read is bounds-checked: a field that runs past the end of the file,
// a string length below 2 or a date outside the years 1 to 9999 fails the
// row, and readFromBytes reports it instead of a position.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateTime.h"

namespace game {

class LocalBean;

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

    int32_t getLength() const { return messageLength; }
    static std::string toCommonString(std::string key) { return key; }
    const std::string& failure() const { return m_failure; }

protected:
    LocalBean() = default;

    // Reads the row's fields in order; false when one did not decode.
    virtual bool readImpl() = 0;

    bool readBytes(std::uint8_t* datas, int32_t buffLength);
    int16_t readShort();
    bool readBool();
    int32_t readInt();
    int64_t readLong();
    DateTime readDate();
    float readFloat();
    double readDouble();
    std::string readLocalString();
    std::string readCommonString() { return readLocalString(); }

    // The field readers of the row schemas.
    void ReadField(int32_t& field) { field = readInt(); }
    void ReadField(float& field) { field = readFloat(); }
    void ReadField(std::string& field) { field = readLocalString(); }

    bool failed() const { return !m_failure.empty(); }

private:
    uint64_t ReadBigEndian(int32_t width);
    void Fail(std::string why);

    int16_t messageLength = 0;
    int32_t position = 0;
    std::shared_ptr<const Bytes> raws;
    std::string m_failure;
};

}  // namespace game
