/*
 * Turns the loosely typed value that Desktop::Invoke answers into the type the caller asked for.
 * Each typed call first handles a missing value by quietly returning its default, then converts,
 * and falls back to Mismatch, which logs, when no conversion fits; CallString takes the text form
 * of whatever came. The braced-list overloads only wrap their arguments in a span and forward.
 * FormatArg and FormatArgs stand apart from this path and write arguments as text.
 */
#include "platform/Bridge.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Text.h"
#include "platform/ComputedValue.h"
#include "platform/Desktop.h"

namespace platform::Bridge {

namespace {
// An answer of another type is converted where the meaning is plain (a
// number for a bool, a numeric text for a number); anything else is a fault
// of the table: logged, and the type's default is answered.
template <class T>
T Mismatch(std::string_view cls, std::string_view method, const Value& value, std::string_view type,
           T fallback) {
    // The value is logged in its text form beside the call's name, so the faulty table entry can
    // be found.
    engine::Log::Warning("Platform: " + std::string(cls) + "." + std::string(method) + " answered \"" +
                         ComputedValue::TextOf(value) + "\", which is no " + std::string(type));
    return fallback;
}

// Gives nullopt only for a missing value or a text that parses as neither an integer nor a double.
// Floating values go through SaturateToInt64 because casting one that is out of range is undefined
// behaviour.
std::optional<int64_t> ToInt64(const Value& value) {
    if (const auto* v = std::get_if<bool>(&value)) return *v ? 1 : 0;
    if (const auto* v = std::get_if<int64_t>(&value)) return *v;
    if (const auto* v = std::get_if<float>(&value)) return engine::SaturateToInt64(static_cast<double>(*v));
    if (const auto* v = std::get_if<double>(&value)) return engine::SaturateToInt64(*v);
    if (const auto* v = std::get_if<std::string>(&value)) {
        // Integer parsing comes first because a double cannot hold every 64-bit integer:
        // 9007199254740993 would come back as 9007199254740992. The double attempt below is for
        // texts such as "2.5".
        if (auto parsed = engine::text::ParseInt64(*v)) return parsed;
        if (auto parsed = engine::text::ParseDouble(*v)) return engine::SaturateToInt64(*parsed);
    }
    return std::nullopt;
}

// Large int64 values may lose their last digits here, beyond 2^53, so CallLong and CallInt go
// through ToInt64 instead.
std::optional<double> ToDouble(const Value& value) {
    if (const auto* v = std::get_if<bool>(&value)) return *v ? 1.0 : 0.0;
    if (const auto* v = std::get_if<int64_t>(&value)) return static_cast<double>(*v);
    if (const auto* v = std::get_if<float>(&value)) return static_cast<double>(*v);
    if (const auto* v = std::get_if<double>(&value)) return *v;
    if (const auto* v = std::get_if<std::string>(&value)) return engine::text::ParseDouble(*v);
    return std::nullopt;
}
}  // namespace

void Call(std::string_view cls, std::string_view method, Args args) {
    (void)Desktop::Invoke(cls, method, args);
}

bool CallBool(std::string_view cls, std::string_view method, Args args) {
    Value value = Desktop::Invoke(cls, method, args);
    if (std::holds_alternative<std::monostate>(value)) return false;
    if (const auto* v = std::get_if<bool>(&value)) return *v;
    // Texts are judged by ParseBool alone; a text it refuses is a mismatch and is not tried as a
    // number.
    if (const auto* v = std::get_if<std::string>(&value)) {
        if (auto parsed = engine::text::ParseBool(*v)) return *parsed;
        return Mismatch(cls, method, value, "bool", false);
    }
    // Only the numeric alternatives are left here: zero is false and anything else true, so 0.5
    // answers true although it would truncate to 0.
    return ToDouble(value).value_or(0.0) != 0.0;
}

int32_t CallInt(std::string_view cls, std::string_view method, Args args) {
    Value value = Desktop::Invoke(cls, method, args);
    if (std::holds_alternative<std::monostate>(value)) return 0;
    // Converted at 64 bits first and narrowed last through SaturateToInt, so a long answer does
    // not wrap around as it could with a plain cast.
    if (auto number = ToInt64(value)) return engine::SaturateToInt(*number);
    return Mismatch(cls, method, value, "int", 0);
}

int64_t CallLong(std::string_view cls, std::string_view method, Args args) {
    Value value = Desktop::Invoke(cls, method, args);
    // No value answers -1 here, not 0. The mismatch path returns -1 too, so a caller can't tell
    // either case from a table entry that really answers -1; only the mismatch leaves a warning
    // here.
    if (std::holds_alternative<std::monostate>(value)) return -1;
    if (auto number = ToInt64(value)) return *number;
    return Mismatch<int64_t>(cls, method, value, "long", -1);
}

float CallFloat(std::string_view cls, std::string_view method, Args args) {
    Value value = Desktop::Invoke(cls, method, args);
    if (std::holds_alternative<std::monostate>(value)) return 0.0f;
    // A float answer is returned as it is; the other types pass through double and are narrowed,
    // which may round them.
    if (const auto* v = std::get_if<float>(&value)) return *v;
    if (auto number = ToDouble(value)) return static_cast<float>(*number);
    return Mismatch(cls, method, value, "float", 0.0f);
}

// Has no mismatch case, since TextOf is applied to the value whatever type it holds.
std::string CallString(std::string_view cls, std::string_view method, Args args) {
    return ComputedValue::TextOf(Desktop::Invoke(cls, method, args));
}

// Args is a view over the list's own array, which for a braced argument lives only until the
// caller's full expression ends. Code that receives it must copy whatever it needs later. Passing
// an Args picks the span overload, so this does not call itself.
void Call(std::string_view cls, std::string_view method, std::initializer_list<Arg> args) {
    Call(cls, method, Args(args.begin(), args.size()));
}
bool CallBool(std::string_view cls, std::string_view method, std::initializer_list<Arg> args) {
    return CallBool(cls, method, Args(args.begin(), args.size()));
}
int32_t CallInt(std::string_view cls, std::string_view method, std::initializer_list<Arg> args) {
    return CallInt(cls, method, Args(args.begin(), args.size()));
}
int64_t CallLong(std::string_view cls, std::string_view method, std::initializer_list<Arg> args) {
    return CallLong(cls, method, Args(args.begin(), args.size()));
}
float CallFloat(std::string_view cls, std::string_view method, std::initializer_list<Arg> args) {
    return CallFloat(cls, method, Args(args.begin(), args.size()));
}
std::string CallString(std::string_view cls, std::string_view method, std::initializer_list<Arg> args) {
    return CallString(cls, method, Args(args.begin(), args.size()));
}

// The suffix and the quotes keep types apart in the text: the int 5 gives 5, the long 5 gives 5L
// and the text 5 gives "5". A new alternative in Arg needs its own overload in the visitor, or the
// visit either fails to compile or converts the value to one of these types.
std::string FormatArg(const Arg& arg) {
    struct Visitor {
        std::string operator()(bool v) const { return engine::text::FormatBool(v); }
        std::string operator()(int32_t v) const { return std::to_string(v); }
        std::string operator()(int64_t v) const { return std::to_string(v) + "L"; }
        std::string operator()(float v) const { return engine::text::FormatFloat(v); }
        std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
    };
    return std::visit(Visitor{}, arg);
}

// An int 1, a long 2 and the text a give 1, 2L, "a"; an empty list gives an empty text.
std::string FormatArgs(Args args) {
    std::string text;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) text += ", ";
        text += FormatArg(args[i]);
    }
    return text;
}

}  // namespace platform::Bridge
