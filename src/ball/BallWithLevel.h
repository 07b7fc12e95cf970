#pragma once
// Which roles were already given as the trial role of one of their levels:
// role type (decimal text) -> "1" once given ("0" or no entry: not yet).
// Stored enciphered under KEY_BALL_TAG as {"ballDic":{"5":"1",...}}.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class BallWithLevel {
public:
    std::map<std::string, std::string> ballDic;

    BallWithLevel() = default;
    explicit BallWithLevel(std::map<std::string, std::string> dic) : ballDic(std::move(dic)) {}

    // The stored form.
    std::string ToJson() const;
    // None for a text that is not an object with a "ballDic" object; entries
    // whose value is not a text are skipped.
    static std::optional<BallWithLevel> FromJson(std::string_view text);
};

}  // namespace game
