#pragma once
// The files the command line names (steering files, road scripts): regular
// files only, read whole but never more than kInputFileLimit bytes, so that a
// wrong path (a pipe, a device that never ends, a huge file) is refused at
// once instead of hanging the game or filling the memory.

#include <cstddef>
#include <optional>
#include <string>

namespace app {

inline constexpr size_t kInputFileLimit = size_t{1} << 20;

// The file's text (a leading UTF-8 byte-order mark dropped); none, with
// `error` set to a line naming `what` (the kind of file) and the path, when
// it cannot be read, is no regular file or holds more than `limit` bytes. At most limit + 1
// bytes are read.
std::optional<std::string> ReadInputFile(const std::string& path, const std::string& what, std::string* error,
                                         size_t limit = kInputFileLimit);

}  // namespace app
