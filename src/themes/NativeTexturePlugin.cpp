/*
 * Adapts the plug-in's C-style calls, with raw byte buffers and zero-terminated text, to the
 * string types of the platform's texture loader.
 */
#include "themes/NativeTexturePlugin.h"

#include <algorithm>
#include <string>

#include "engine/ui/Font.h"
#include "platform/NativeTexture.h"

namespace game::NativeTexturePlugin {

std::vector<uint8_t> EncodePath(std::string_view path) {
    std::vector<uint8_t> encoded;
    for (char32_t character : ui::DecodeUtf8(path))
        encoded.push_back(character <= 0xFF ? static_cast<uint8_t>(character) : static_cast<uint8_t>('?'));
    // SetTextureData finds the path's end at the first zero byte, so this padding must stay. A
    // path of 20 characters gives 30 bytes.
    encoded.resize(encoded.size() + 10, 0);
    return encoded;
}

int SetTextureData(const uint8_t* pPathName, int32_t nTexId, int texLength, int texWidth, int isSync) {
    // A null pointer becomes an empty path, since a string_view may not be built from null.
    std::string_view path = pPathName ? reinterpret_cast<const char*>(pPathName) : "";
    return platform::NativeTexture::SetTextureData(path, nTexId, texLength, texWidth, isSync);
}

int TexClear() {
    return platform::NativeTexture::TexClear();
}

int EndMission(char* buffer, int capacity) {
    std::string info;
    const int result = platform::NativeTexture::EndMission(info);
    if (buffer && capacity > 0) {
        // One byte is kept for the terminator: a capacity of 8 takes at most 7 characters, and a
        // capacity of 1 just the terminator.
        const size_t length = std::min(info.size(), static_cast<size_t>(capacity - 1));
        info.copy(buffer, length);
        buffer[length] = '\0';
    }
    return result;
}

RenderEventFunc GetRenderEventFunc() {
    return platform::NativeTexture::GetRenderEventFunc();
}

void IssuePluginEvent(int eventId) {
    if (RenderEventFunc callback = GetRenderEventFunc()) callback(eventId);
}

}  // namespace game::NativeTexturePlugin
