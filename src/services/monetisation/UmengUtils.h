#pragma once
// The secondary analytics wrapper. It keeps its calls for a usage-statistics
// service that this game does not use, so every call sends nothing.

#include <string>
#include <string_view>

namespace game {

// The wrapper's event names.
enum class GAEventType { INSTANCE, NOBALL, CLICKBUY };

class UmengUtils {
public:
    // The prefix of the level names the wrapper is given, before the world
    // number.
    static inline const std::string m_levelBaseName = "Level";

    static void StartLevel(std::string_view /*levelName*/) {}
    static void FinishLevel(std::string_view /*levelName*/) {}
    static void FailLevel(std::string_view /*levelName*/) {}
    static void SendMessageByID(GAEventType /*eventId*/) {}
};

}  // namespace game
