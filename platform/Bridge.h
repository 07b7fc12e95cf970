#pragma once
// Calls into the phone's side of the app: static methods addressed by class
// and method name, with text, int, long, float and bool arguments, answering
// nothing, a bool, an int, a long, a float or a text. On the desktop every
// call is answered by platform::Desktop from its answer table; an unknown
// class or method answers the type's default (false, 0, -1 for a long, 0.0,
// the empty text) and is logged once.
//
// Answers that the phone's side sends back later arrive as one-string
// messages to named scene objects (see Desktop.h).

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

namespace Bridge {
using Arg = std::variant<bool, int32_t, int64_t, float, std::string>;
using Args = std::span<const Arg>;

void Call(std::string_view cls, std::string_view method, Args args = {});
[[nodiscard]] bool CallBool(std::string_view cls, std::string_view method, Args args = {});
[[nodiscard]] int32_t CallInt(std::string_view cls, std::string_view method, Args args = {});
[[nodiscard]] int64_t CallLong(std::string_view cls, std::string_view method, Args args = {});
[[nodiscard]] float CallFloat(std::string_view cls, std::string_view method, Args args = {});
[[nodiscard]] std::string CallString(std::string_view cls, std::string_view method, Args args = {});

// Braced argument lists: Bridge::CallLong(cls, "getPathMemory", {path}).
void Call(std::string_view cls, std::string_view method, std::initializer_list<Arg> args);
[[nodiscard]] bool CallBool(std::string_view cls, std::string_view method, std::initializer_list<Arg> args);
[[nodiscard]] int32_t CallInt(std::string_view cls, std::string_view method, std::initializer_list<Arg> args);
[[nodiscard]] int64_t CallLong(std::string_view cls, std::string_view method,
                               std::initializer_list<Arg> args);
[[nodiscard]] float CallFloat(std::string_view cls, std::string_view method, std::initializer_list<Arg> args);
[[nodiscard]] std::string CallString(std::string_view cls, std::string_view method,
                                     std::initializer_list<Arg> args);

// The text form of one argument and of a list, as the call log shows them:
// texts quoted, longs with an L, floats in the engine's float form.
std::string FormatArg(const Arg& arg);
std::string FormatArgs(Args args);
}  // namespace Bridge

}  // namespace platform
