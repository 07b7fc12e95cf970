/*
 * Writes the record of given trial roles as JSON text and reads it back, telling an unusable text
 * apart from an empty record.
 */
#include "ball/BallWithLevel.h"

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace game {

std::string BallWithLevel::ToJson() const {
    // Starting as an object makes an empty map come out as {"ballDic":{}}, which FromJson accepts;
    // a null would be rejected.
    nlohmann::ordered_json dic = nlohmann::ordered_json::object();
    for (const auto& [type, given] : ballDic) dic[type] = given;
    nlohmann::ordered_json json;
    json["ballDic"] = dic;
    return json.dump();
}

std::optional<BallWithLevel> BallWithLevel::FromJson(std::string_view text) {
    // Empty text returns without an error in the log, unlike unreadable text.
    if (text.empty()) return std::nullopt;
    const nlohmann::json json = engine::jsontext::Parse(text);
    if (!json.is_object() || !json.contains("ballDic") || !json["ballDic"].is_object()) {
        engine::Log::Error("BallManager: the level trial roles record is not readable: " +
                           engine::jsontext::Excerpt(json));
        return std::nullopt;
    }
    BallWithLevel record;
    for (const auto& [type, given] : json["ballDic"].items())
        if (given.is_string()) record.ballDic[type] = given.get<std::string>();
    return record;
}

}  // namespace game
