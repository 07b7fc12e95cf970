#pragma once
// Addresses of device files for the web requests ("file://" + the path).
// A path is not an address: a blank, "#", "?" or "%" in a folder's name
// would cut the address or stand for another character, so every byte but
// letters, digits, "-._~" and the "/" between folders is percent-encoded.

#include <string>
#include <string_view>

namespace game {

// "file://" + the path, percent-encoded.
std::string FileUrl(std::string_view path);
// The path percent-encoded as a part of an address.
std::string EscapedUrlPath(std::string_view path);

}  // namespace game
