#pragma once
// The game's call object for the phone's side: calls by method name on the
// publisher's utility class, answered by the platform bridge, and the
// attribution events. While the bridge is disabled every call answers the
// type's default and no event is sent.

#include <string>
#include <string_view>

#include "platform/AndroidClass.h"
#include "platform/Bridge.h"

namespace game {

class NativeUtils {
public:
    static inline bool m_IsEnable = true;

    template <class T>
    static T Call(std::string_view methonName, std::initializer_list<platform::Bridge::Arg> args = {}) {
        if (!m_IsEnable) return T{};
        if constexpr (std::is_same_v<T, bool>)
            return platform::Bridge::CallBool(platform::AndroidClass::Publisher, methonName, args);
        else if constexpr (std::is_same_v<T, std::string>)
            return platform::Bridge::CallString(platform::AndroidClass::Publisher, methonName, args);
        else
            return static_cast<T>(
                platform::Bridge::CallInt(platform::AndroidClass::Publisher, methonName, args));
    }

    // An attribution event with its JSON body, through the analytics side.
    static void reportAppsflyer(std::string_view eventName, std::string_view json) {
        if (!m_IsEnable) return;
        platform::Bridge::Call(platform::AndroidClass::Analytics, "appsflyerTrackEvent",
                               {std::string(eventName), std::string(json)});
    }
};

}  // namespace game
