#pragma once
// One entry of the desktop answer table: what a (class, method) call returns
// and which one-string messages it sends back, and when.
//
// Texts (a returned text and every message text) may hold computed values:
//   $argN              the call's argument N (0-based)
//   $freeBytes(argN)   free bytes of the storage holding the folder in argument N
//   $screenWidth, $screenHeight, $language, $version, $developerNode
//   $remoteValue       the remote configuration's value of (slot arg0, section arg1,
//                      key arg2), else argument 3 (RemoteValues.h)
// A text that is exactly one of them returns it with its own type ("$arg3"
// returns the int passed as argument 3); anything else is expanded as text.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// A float stays a float (an argument passed on): its text form is the float one.
using Value = std::variant<std::monostate, bool, int64_t, float, double, std::string>;

struct Message {
    std::string target{};  // the scene object's name (or path)
    std::string method{};  // a handler registered with RegisterMessage
    std::string text{};
    int afterFrames = 1;  // 0 delivers inside the call, before it returns
};

struct Answer {
    Value returns{};  // none: the type's default
    std::vector<Message> messages{};
    std::string effect{};  // a desktop effect ("dialog", "openUrl", "toast"); none when empty
    bool redact = false;   // the call log shows no argument values
};

}  // namespace platform
