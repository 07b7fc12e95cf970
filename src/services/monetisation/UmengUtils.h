#pragma once
// The secondary analytics wrapper. It keeps its calls for a usage-statistics
// service that this game does not use, so every call sends nothing.

#include <string>
#include <string_view>

namespace game {

// The wrapper's event names.
enum class GAEventType { INSTANCE, NOBALL, CLICKBUY, SHOWFREEBUTTON, CLICKGETTHEBALL };

class UmengUtils {
public:
    // The text of the level being reported.
    static inline std::string m_builder;
    // The prefix of the level names the wrapper is given, before the world
    // number.
    static inline const std::string m_levelBaseName = "Level";

    static void StartLevel(std::string_view /*levelName*/) {}
    static void FinishLevel(std::string_view /*levelName*/) {}
    static void FailLevel(std::string_view /*levelName*/) {}
    static void SendMessageByID(GAEventType /*eventId*/) {}
    // An event named by the caller ("HOMEPAGESHOWNUMBER", ...).
    static void SendMessageByID(std::string_view /*eventId*/) {}
};

}  // namespace game
