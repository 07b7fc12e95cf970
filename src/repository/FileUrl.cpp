/*
 * Builds file addresses by escaping a path byte by byte, so a multi-byte character becomes several
 * escapes.
 */
#include "repository/FileUrl.h"

namespace game {

std::string EscapedUrlPath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(path.size());
    for (const char c : path) {
        // A plain char may be negative, which would index kHex wrongly; as unsigned, 0xC3 gives 12
        // and 3, hence "%C3".
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~' ||
                           c == '/';
        if (plain) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        }
    }
    return escaped;
}

std::string FileUrl(std::string_view path) {
    return "file://" + EscapedUrlPath(path);
}

}  // namespace game
