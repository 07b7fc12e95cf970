#include "platform/FormatFile.h"

#include <cstdint>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace platform::FormatFile {

std::optional<std::string> Read(const std::filesystem::path& path) {
    auto text = engine::fs::ReadText(path.string());
    if (text) return std::move(text).value();
    // A missing file is the usual case; a pipe or a folder in its place is said.
    if (text.error().kind != engine::fs::ErrorKind::NotFound)
        engine::Log::Error("Platform: " + text.error().message);
    return std::nullopt;
}

std::optional<nlohmann::json> Body(std::string_view text, std::string_view format, std::string_view member,
                                   std::string_view what, std::string_view source) {
    const std::string prefix = std::string(what) + ": " + std::string(source);
    nlohmann::json json = engine::jsontext::Parse(text);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error(prefix + " is not a JSON object; nothing loaded from it");
        return std::nullopt;
    }
    auto name = json.find("format");
    // The type is tested before get, which would throw on a format that is not a string, such as
    // {"format": 1}.
    if (name == json.end() || !name->is_string() || name->get<std::string>() != format) {
        engine::Log::Error(prefix + " is not of the format \"" + std::string(format) +
                           "\"; nothing loaded from it");
        return std::nullopt;
    }
    auto body = json.find(member);
    if (body == json.end() || !body->is_object()) {
        engine::Log::Error(prefix + " has no \"" + std::string(member) + "\" object; nothing loaded from it");
        return std::nullopt;
    }
    // The object belongs to the local json, so it is moved out instead of being returned by
    // reference.
    return std::move(*body);
}

std::optional<Value> ScalarValue(const nlohmann::json& json) {
    if (json.is_null()) return Value{};
    if (json.is_boolean()) return Value{json.get<bool>()};
    // Must come before the integer test, which also holds for unsigned numbers:
    // 9223372036854775808 is one above INT64_MAX and would not fit int64_t.
    if (json.is_number_unsigned() && json.get<uint64_t>() > uint64_t(INT64_MAX))
        return Value{json.get<double>()};
    if (json.is_number_integer()) return Value{json.get<int64_t>()};
    if (json.is_number_float()) return Value{json.get<double>()};
    if (json.is_string()) return Value{json.get<std::string>()};
    return std::nullopt;
}

}  // namespace platform::FormatFile
