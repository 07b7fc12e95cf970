#include "config/LocalBean.h"

#include <bit>
#include <cstring>

#include "persistence/Utf8Text.h"

namespace game {

const int64_t LocalBean::t19700101 = DateTime::FromParts(1970, 1, 1)->ticks;

std::optional<int32_t> LocalBean::readFromBytes(std::shared_ptr<const Bytes> fileBytes, int32_t startPos) {
    raws = std::move(fileBytes);
    position = startPos;
    m_failure.clear();
    messageLength = readShort();
    if (failed() || !readImpl() || failed()) {
        if (m_failure.empty()) Fail("the row type refused the row");
        return std::nullopt;
    }
    return position;
}

bool LocalBean::readBytes(std::uint8_t* datas, int32_t buffLength) {
    if (failed()) return false;
    const int64_t available = raws ? static_cast<int64_t>(raws->size()) - position : 0;
    if (buffLength < 0 || position < 0 || buffLength > available) {
        Fail("a field of " + std::to_string(buffLength) + " bytes at byte " + std::to_string(position) +
             " runs past the end of the file (" + std::to_string(raws ? raws->size() : 0) + " bytes)");
        return false;
    }
    if (buffLength > 0) std::memcpy(datas, raws->data() + position, static_cast<size_t>(buffLength));
    position += buffLength;
    return true;
}

uint64_t LocalBean::ReadBigEndian(int32_t width) {
    std::uint8_t bytes[8] = {};
    if (!readBytes(bytes, width)) return 0;
    uint64_t value = 0;
    for (int32_t i = 0; i < width; ++i) value = (value << 8) | bytes[i];
    return value;
}

int16_t LocalBean::readShort() {
    return static_cast<int16_t>(ReadBigEndian(2));
}
bool LocalBean::readBool() {
    return readShort() == 1;
}
int32_t LocalBean::readInt() {
    return static_cast<int32_t>(ReadBigEndian(4));
}
int64_t LocalBean::readLong() {
    return static_cast<int64_t>(ReadBigEndian(8));
}
float LocalBean::readFloat() {
    return std::bit_cast<float>(static_cast<uint32_t>(ReadBigEndian(4)));
}
double LocalBean::readDouble() {
    return std::bit_cast<double>(ReadBigEndian(8));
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

std::string LocalBean::readLocalString() {
    const int32_t length = readShort();
    if (failed()) return {};
    if (length < 2) {
        Fail("a string length of " + std::to_string(length) + " at byte " + std::to_string(position - 2) +
             " is below 2");
        return {};
    }
    Bytes text(static_cast<size_t>(length - 2));
    if (!readBytes(text.data(), length - 2)) return {};
    return Utf8Text::ToValidUtf8(text);
}

void LocalBean::Fail(std::string why) {
    if (m_failure.empty()) m_failure = std::move(why);
}

}  // namespace game
