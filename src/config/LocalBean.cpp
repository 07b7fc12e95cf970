/*
 * Decodes one config row at a time from big-endian table bytes and words the reason when a row
 * fails. readFromBytes installs a TableFieldReader as the thread's current one, reads the row
 * length and runs the row type's readImpl, whose read helpers go through that reader. The first
 * failure sticks and numbers read after it are zero, so a readImpl need not test after each field.
 */
#include "config/LocalBean.h"

#include <cstring>
#include <utility>

namespace game {

const int64_t LocalBean::t19700101 = DateTime::FromParts(1970, 1, 1)->ticks;

std::string TableFieldReader::failure() const {
    switch (m_failure) {
        case Failure::None:
            return {};
        case Failure::PastEnd:
            return "a field of " + std::to_string(m_failValue) + " bytes at byte " +
                   std::to_string(m_failPosition) + " runs past the end of the file (" +
                   std::to_string(m_size) + " bytes)";
        // The position is that of the length prefix. An empty text has length 2, as the prefix
        // counts itself.
        case Failure::StringLength:
            return "a string length of " + std::to_string(m_failValue) + " at byte " +
                   std::to_string(m_failPosition) + " is below 2";
        case Failure::Date:
            return "the date " + std::to_string(m_failValue) + " ms from 1970 is outside the years 1 to 9999";
        case Failure::Refused:
            return "the row type refused the row";
    }
    return {};
}

// Null bytes become an empty span, on which the read of the row length already fails.
std::optional<int32_t> LocalBean::readFromBytes(std::shared_ptr<const Bytes> fileBytes, int32_t startPos) {
    return readFromBytes(
        fileBytes ? std::span<const std::uint8_t>(*fileBytes) : std::span<const std::uint8_t>(), startPos);
}

std::optional<int32_t> LocalBean::readFromBytes(std::span<const std::uint8_t> fileBytes, int32_t startPos,
                                                RowText text, Utf8Text::Batch* texts) {
    TableFieldReader reader(fileBytes, startPos, text, texts);
    // The reader of a row read inside another's readImpl is put back after.
    struct Current {
        TableFieldReader* outer;
        // Runs on every way out, exceptions included, so s_reader is not left pointing at a reader
        // that is gone.
        ~Current() { s_reader = outer; }
    } current{std::exchange(s_reader, &reader)};
    m_failure.reset();
    messageLength = readShort();
    if (reader.failed() || !readImpl() || reader.failed()) {
        Failed(reader);
        return std::nullopt;
    }
    return reader.position();
}

void LocalBean::Failed(TableFieldReader& reader) {
    reader.Refuse();  // when nothing failed first
    m_failure = std::make_unique<const std::string>(reader.failure());
}

const std::string& LocalBean::failure() const {
    static const std::string none;
    return m_failure ? *m_failure : none;
}

bool LocalBean::readBytes(std::uint8_t* datas, int32_t buffLength) {
    if (failed()) return false;
    const std::uint8_t* start = nullptr;
    if (!s_reader->Take(buffLength, start)) return false;
    if (buffLength > 0) std::memcpy(datas, start, static_cast<size_t>(buffLength));
    return true;
}

DateTime LocalBean::readDate() {
    const int64_t milliseconds = readLong();
    // A failed read gives 0, which would otherwise pass as 1 January 1970.
    if (failed()) return {};
    // Years 1 to 9999 only, checked before multiplying so nothing overflows.
    constexpr int64_t maxTicks = 3'155'378'975'999'999'999;
    // With 621355968000000000 ticks at 1970, the range is -62135596800000 to 253402300799999 ms.
    const int64_t lowest = -t19700101 / time_factor;
    const int64_t highest = (maxTicks - t19700101) / time_factor;
    if (milliseconds < lowest || milliseconds > highest) {
        s_reader->FailDate(milliseconds);
        return {};
    }
    return DateTime{t19700101 + time_factor * milliseconds};
}

// An empty result is either an empty text or a failed read; readFromBytes tells them apart by the
// reader's state.
std::string LocalBean::readLocalString() {
    const auto bytes = s_reader->ReadStringBytes();
    return bytes ? Utf8Text::ToValidUtf8(*bytes) : std::string();
}

}  // namespace game
