#include "platform/ComputedValue.h"

#include <cctype>
#include <filesystem>
#include <optional>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/io/ApplicationInfo.h"

namespace platform {

namespace {
enum class TokenKind {
    Arg,
    FreeBytes,
    ScreenWidth,
    ScreenHeight,
    Language,
    Version,
    DeveloperNode,
    RemoteValue
};

struct Token {
    TokenKind kind;
    size_t arg = 0;
    size_t length = 0;  // characters from the "$" on
};

std::optional<size_t> ArgIndex(std::string_view name) {
    if (name.size() <= 3 || name.substr(0, 3) != "arg" || name.size() > 6) return std::nullopt;
    size_t index = 0;
    for (char c : name.substr(3)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        index = index * 10 + static_cast<size_t>(c - '0');
    }
    return index;
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// The name after the "$" at `text[0]`: letters and digits, and for
// freeBytes its parenthesised argument.
std::string_view NameAt(std::string_view text) {
    size_t end = 1;
    while (end < text.size() && IsNameChar(text[end])) ++end;
    if (text.substr(1, end - 1) == "freeBytes" && end < text.size() && text[end] == '(') {
        size_t close = text.find(')', end);
        if (close != std::string_view::npos) end = close + 1;
    }
    return text.substr(1, end - 1);
}

std::optional<Token> ParseToken(std::string_view name) {
    Token token{TokenKind::Arg, 0, name.size() + 1};
    if (auto index = ArgIndex(name)) {
        token.arg = *index;
        return token;
    }
    constexpr std::string_view freeBytes = "freeBytes(";
    if (name.size() > freeBytes.size() && name.substr(0, freeBytes.size()) == freeBytes &&
        name.back() == ')') {
        auto index = ArgIndex(name.substr(freeBytes.size(), name.size() - freeBytes.size() - 1));
        if (!index) return std::nullopt;
        token.kind = TokenKind::FreeBytes;
        token.arg = *index;
        return token;
    }
    struct Named {
        std::string_view name;
        TokenKind kind;
    };
    static constexpr Named kNamed[] = {
        {"screenWidth", TokenKind::ScreenWidth},     {"screenHeight", TokenKind::ScreenHeight},
        {"language", TokenKind::Language},           {"version", TokenKind::Version},
        {"developerNode", TokenKind::DeveloperNode}, {"remoteValue", TokenKind::RemoteValue}};
    for (const auto& named : kNamed) {
        if (name == named.name) {
            token.kind = named.kind;
            return token;
        }
    }
    return std::nullopt;
}

// A remote-configuration read (slot, section, key, default): the value the
// remote configuration holds, else the default argument as passed.
Value RemoteValueOf(Bridge::Args args, const DeviceFacts& facts) {
    if (args.size() < 4) {
        engine::Log::Error(
            "Platform answers: $remoteValue needs the slot, section, key and default arguments");
        return Value{};
    }
    if (facts.remoteValues) {
        const auto slot = ComputedValue::ValueOf(args[0]);
        const auto* number = std::get_if<int64_t>(&slot);
        const auto* section = std::get_if<std::string>(&args[1]);
        const auto* key = std::get_if<std::string>(&args[2]);
        if (number && section && key)
            if (const Value* value = facts.remoteValues->Find(*number, *section, *key)) return *value;
    }
    return ComputedValue::ValueOf(args[3]);
}

Value Compute(const Token& token, Bridge::Args args, const DeviceFacts& facts) {
    switch (token.kind) {
        case TokenKind::Arg:
        case TokenKind::FreeBytes: {
            if (token.arg >= args.size()) {
                engine::Log::Error("Platform answers: the call has no argument " + std::to_string(token.arg));
                return Value{};
            }
            if (token.kind == TokenKind::Arg) return ComputedValue::ValueOf(args[token.arg]);
            return Value{
                ComputedValue::FreeBytes(ComputedValue::TextOf(ComputedValue::ValueOf(args[token.arg])))};
        }
        case TokenKind::ScreenWidth:
            return Value{int64_t{facts.screenWidth}};
        case TokenKind::ScreenHeight:
            return Value{int64_t{facts.screenHeight}};
        case TokenKind::Language:
            return Value{facts.language};
        case TokenKind::Version:
            return Value{facts.version};
        case TokenKind::DeveloperNode:
            return Value{facts.developerNode};
        case TokenKind::RemoteValue:
            return RemoteValueOf(args, facts);
    }
    return Value{};
}

}  // namespace

DeviceFacts DeviceFacts::FromSystem() {
    DeviceFacts facts;
    facts.screenWidth = engine::Screen::width();
    facts.screenHeight = engine::Screen::height();
    facts.language = ComputedValue::LanguageCode(engine::Application::systemLanguage());
    facts.version = engine::Application::version();
    return facts;
}

namespace ComputedValue {

Value Evaluate(std::string_view text, Bridge::Args args, const DeviceFacts& facts) {
    if (!text.empty() && text[0] == '$') {
        std::string_view name = NameAt(text);
        if (name.size() + 1 == text.size())
            if (auto token = ParseToken(name)) return Compute(*token, args, facts);
    }
    return Value{Expand(text, args, facts)};
}

std::string Expand(std::string_view text, Bridge::Args args, const DeviceFacts& facts) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '$') {
            std::string_view name = NameAt(text.substr(i));
            if (auto token = ParseToken(name)) {
                out += TextOf(Compute(*token, args, facts));
                i += token->length;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

std::vector<std::string> UnknownTokens(std::string_view text) {
    std::vector<std::string> unknown;
    for (size_t i = text.find('$'); i != std::string_view::npos; i = text.find('$', i + 1)) {
        std::string_view name = NameAt(text.substr(i));
        if (!name.empty() && !ParseToken(name)) unknown.emplace_back(name);
    }
    return unknown;
}

int64_t FreeBytes(const std::string& folder) {
    // Relative folders are measured from the working folder: climbing a
    // relative path that does not exist yet would end at nothing.
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(folder), error);
    auto free = engine::fs::FreeBytes(error ? folder : path.string());
    if (!free) {
        engine::Log::Error("Platform: cannot measure the free space of \"" + folder +
                           "\": " + free.error().message);
        return -1;
    }
    return *free;
}

std::string LanguageCode(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    switch (language) {
        case SystemLanguage::Arabic:
            return "ar";
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return "cn";
        case SystemLanguage::ChineseTraditional:
            return "tw";
        case SystemLanguage::Dutch:
            return "nl";
        case SystemLanguage::French:
            return "fr";
        case SystemLanguage::German:
            return "de";
        case SystemLanguage::Italian:
            return "it";
        case SystemLanguage::Japanese:
            return "ja";
        case SystemLanguage::Korean:
            return "ko";
        case SystemLanguage::Portuguese:
            return "pt";
        case SystemLanguage::Russian:
            return "ru";
        case SystemLanguage::Spanish:
            return "es";
        case SystemLanguage::Thai:
            return "th";
        case SystemLanguage::Turkish:
            return "tr";
        case SystemLanguage::Vietnamese:
            return "vi";
        case SystemLanguage::English:
        case SystemLanguage::Unknown:
            return "en";
    }
    return "en";
}

std::string TextOf(const Value& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool v) const { return engine::text::FormatBool(v); }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return engine::text::FormatFloat(v); }
        std::string operator()(double v) const { return engine::text::FormatDouble(v); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, value);
}

Value ValueOf(const Bridge::Arg& arg) {
    struct Visitor {
        Value operator()(bool v) const { return Value{v}; }
        Value operator()(int32_t v) const { return Value{int64_t{v}}; }
        Value operator()(int64_t v) const { return Value{v}; }
        Value operator()(float v) const { return Value{v}; }
        Value operator()(const std::string& v) const { return Value{v}; }
    };
    return std::visit(Visitor{}, arg);
}

}  // namespace ComputedValue

}  // namespace platform
