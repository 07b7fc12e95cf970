#include "config/LocalBean.h"

#include <bit>
#include <cstring>

#include "persistence/Utf8Text.h"

namespace game {

const int64_t LocalBean::t19700101 = DateTime::FromParts(1970, 1, 1)->ticks;

std::optional<int32_t> LocalBean::readFromBytes(std::shared_ptr<const Bytes> fileBytes, int32_t startPos) {
    return readFromBytes(
        fileBytes ? std::span<const std::uint8_t>(*fileBytes) : std::span<const std::uint8_t>(), startPos);
}

std::optional<int32_t> LocalBean::readFromBytes(std::span<const std::uint8_t> fileBytes, int32_t startPos) {
    raws = fileBytes;
    position = startPos;
    m_failure.reset();
    messageLength = readShort();
    const bool read = !failed() && readImpl() && !failed();
    raws = {};
    if (!read) {
        if (!failed()) Fail("the row type refused the row");
        return std::nullopt;
    }
    return position;
}

void LocalBean::FailPastEnd(int32_t length) {
    if (failed()) return;
    Fail("a field of " + std::to_string(length) + " bytes at byte " + std::to_string(position) +
         " runs past the end of the file (" + std::to_string(raws.size()) + " bytes)");
}

const std::string& LocalBean::failure() const {
    static const std::string none;
    return m_failure ? *m_failure : none;
}

bool LocalBean::readBytes(std::uint8_t* datas, int32_t buffLength) {
    const std::uint8_t* start = nullptr;
    if (!Take(buffLength, start)) return false;
    if (buffLength > 0) std::memcpy(datas, start, static_cast<size_t>(buffLength));
    return true;
}

DateTime LocalBean::readDate() {
    const int64_t milliseconds = readLong();
    if (failed()) return {};
    // Years 1 to 9999 only, checked before multiplying so nothing overflows.
    constexpr int64_t maxTicks = 3'155'378'975'999'999'999;
    const int64_t lowest = -t19700101 / time_factor;
    const int64_t highest = (maxTicks - t19700101) / time_factor;
    if (milliseconds < lowest || milliseconds > highest) {
        Fail("the date " + std::to_string(milliseconds) + " ms from 1970 is outside the years 1 to 9999");
        return {};
    }
    return DateTime{t19700101 + time_factor * milliseconds};
}

std::optional<std::span<const std::uint8_t>> LocalBean::ReadStringBytes() {
    const int32_t length = readShort();
    if (failed()) return std::nullopt;
    if (length < 2) {
        Fail("a string length of " + std::to_string(length) + " at byte " + std::to_string(position - 2) +
             " is below 2");
        return std::nullopt;
    }
    const std::uint8_t* start = nullptr;
    if (!Take(length - 2, start)) return std::nullopt;
    return std::span(start, static_cast<size_t>(length - 2));
}

std::string LocalBean::readLocalString() {
    const auto bytes = ReadStringBytes();
    return bytes ? Utf8Text::ToValidUtf8(*bytes) : std::string();
}

void LocalBean::ReadField(TableText& field) {
    const auto bytes = ReadStringBytes();
    if (!bytes)
        field.clear();
    else if (Utf8Text::IsValidUtf8(*bytes))
        field = TableText(reinterpret_cast<const char*>(bytes->data()), bytes->size(), field.get_allocator());
    else
        field = Utf8Text::ToValidUtf8(*bytes);
}

void LocalBean::Fail(std::string why) {
    if (!failed()) m_failure = std::make_shared<const std::string>(std::move(why));
}

}  // namespace game
