#pragma once
// The desktop stand-in's own JSON files (answer tables, remote values):
// {"format": "<name>", "<member>": {...}}. A file of another format, or one
// that does not parse, gives nothing, with one error line.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Answer.h"

namespace platform::FormatFile {

// The file's text (a byte-order mark dropped), or none when it cannot be
// read; a file that is there but cannot be read (a pipe, a folder) is said.
std::optional<std::string> Read(const std::filesystem::path& path);

// The object under `member`, or none after an error line that begins with
// `what` (the reader's log prefix) and names `source`.
std::optional<nlohmann::json> Body(std::string_view text, std::string_view format, std::string_view member,
                                   std::string_view what, std::string_view source);

// A JSON null, bool, number or text as an answer value (integers beyond
// the 64-bit range as doubles); none for an object or array.
std::optional<Value> ScalarValue(const nlohmann::json& json);

}  // namespace platform::FormatFile
