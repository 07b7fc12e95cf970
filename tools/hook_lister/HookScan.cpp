#include "HookScan.h"

#include <cctype>

namespace hooks {
namespace {

struct Token {
    std::string text;
    int line = 0;
};

bool IsIdentifierStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsIdentifierPart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Identifiers, numbers, "::" and single punctuation characters; comments,
// string and character literals and preprocessor lines are dropped.
std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    int line = 1;
    bool lineStart = true;
    size_t i = 0;
    auto skipTo = [&](size_t end) {
        for (; i < end && i < text.size(); ++i)
            if (text[i] == '\n') ++line;
    };
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            ++i;
            lineStart = true;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (c == '#' && lineStart) {
            // To the end of the line, and of the lines its backslashes join.
            while (i < text.size() && text[i] != '\n') {
                if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\n') {
                    ++line;
                    ++i;
                }
                ++i;
            }
            continue;
        }
        lineStart = false;
        if (text.substr(i, 2) == "//") {
            const size_t end = text.find('\n', i);
            i = end == std::string_view::npos ? text.size() : end;
            continue;
        }
        if (text.substr(i, 2) == "/*") {
            const size_t end = text.find("*/", i + 2);
            skipTo(end == std::string_view::npos ? text.size() : end + 2);
            continue;
        }
        if (c == 'R' && text.substr(i, 2) == "R\"") {
            const size_t open = text.find('(', i + 2);
            if (open != std::string_view::npos) {
                const std::string close = ")" + std::string(text.substr(i + 2, open - i - 2)) + "\"";
                const size_t end = text.find(close, open);
                skipTo(end == std::string_view::npos ? text.size() : end + close.size());
                continue;
            }
        }
        if (IsIdentifierStart(c) || std::isdigit(static_cast<unsigned char>(c))) {
            size_t end = i;
            const bool number = std::isdigit(static_cast<unsigned char>(c));
            while (end < text.size() && (IsIdentifierPart(text[end]) || (number && text[end] == '\''))) ++end;
            // A prefixed literal (u8"...") is a literal, not a name.
            if (!number && end < text.size() && text[end] == '"' && end - i <= 2) {
                i = end;
                continue;
            }
            tokens.push_back({std::string(text.substr(i, end - i)), line});
            i = end;
            continue;
        }
        if (c == '"' || c == '\'') {
            size_t end = i + 1;
            while (end < text.size() && text[end] != c && text[end] != '\n') end += text[end] == '\\' ? 2 : 1;
            i = end + 1;
            continue;
        }
        if (text.substr(i, 2) == "::") {
            tokens.push_back({"::", line});
            i += 2;
            continue;
        }
        tokens.push_back({std::string(1, c), line});
        ++i;
    }
    return tokens;
}

bool IsIdentifier(const std::string& text) {
    return !text.empty() && IsIdentifierStart(text[0]);
}

// A class named I<Name>: an interface.
bool IsInterfaceName(const std::string& text) {
    return text.size() > 1 && text[0] == 'I' && std::isupper(static_cast<unsigned char>(text[1]));
}

struct Scope {
    enum class Kind { Namespace, Class, Other } kind;
    std::string name;  // the qualified prefix this scope adds ("game::shared", "GameManager")
    bool open = true;  // its members can be named from another file
    bool isPublic = true;
};

// The index after the '>' that closes the '<' at `open`, or 0.
size_t AfterAngles(const std::vector<Token>& s, size_t open) {
    int depth = 0;
    for (size_t i = open; i < s.size(); ++i) {
        if (s[i].text == "<") ++depth;
        if (s[i].text == ">" && --depth == 0) return i + 1;
    }
    return 0;
}

// The member name when the statement so far declares a static hook slot:
// static [inline] std::function<...> Name, static [inline]
// std::shared_ptr<IName> Name or static [inline] IName* Name; null
// otherwise. A std::unique_ptr is an object the class owns, not a hook. `isInline` says whether it is defined
// here.
const Token* HookName(const std::vector<Token>& s, bool& isInline) {
    size_t i = 0;
    bool isStatic = false;
    isInline = false;
    for (; i < s.size() && (s[i].text == "static" || s[i].text == "inline"); ++i)
        (s[i].text == "static" ? isStatic : isInline) = true;
    if (!isStatic) return nullptr;
    size_t end = 0;
    if (i + 3 < s.size() && s[i].text == "std" && s[i + 1].text == "::") {
        if (s[i + 2].text == "function" && s[i + 3].text == "<")
            end = AfterAngles(s, i + 3);
        else if (s[i + 2].text == "shared_ptr" && s[i + 3].text == "<" && i + 5 < s.size() &&
                 IsInterfaceName(s[i + 4].text) && s[i + 5].text == ">")
            end = i + 6;
    } else if (i + 1 < s.size() && IsInterfaceName(s[i].text) && s[i + 1].text == "*") {
        end = i + 2;
    }
    if (end == 0 || end + 1 != s.size() || !IsIdentifier(s[end].text)) return nullptr;
    return &s[end];
}

std::string Qualified(const std::vector<Scope>& scopes, const std::string& name) {
    std::string qualified;
    for (const Scope& scope : scopes)
        if (!scope.name.empty()) qualified += scope.name + "::";
    return qualified + name;
}

}  // namespace

std::vector<Hook> ScanHeader(std::string_view text, const std::string& header) {
    const std::vector<Token> tokens = Tokenize(text);
    std::vector<Hook> found;
    std::vector<Scope> scopes;
    std::vector<Token> statement;
    // Set once a statement's declarator has been read (at its '=', its brace
    // or its ';'), until the statement ends.
    bool statementDone = false;
    auto inOpenClass = [&] {
        return !scopes.empty() && scopes.back().kind == Scope::Kind::Class && scopes.back().open &&
               scopes.back().isPublic;
    };
    auto next = [&](size_t t, size_t ahead) -> std::string_view {
        return t + ahead < tokens.size() ? std::string_view(tokens[t + ahead].text) : std::string_view();
    };
    // The declarator ends at tokens[t].
    auto readDeclarator = [&](size_t t) {
        if (statementDone || !inOpenClass()) return;
        statementDone = true;
        bool isInline = false;
        const Token* name = HookName(statement, isInline);
        if (!name) return;
        const std::string_view end = tokens[t].text;
        const bool noInitializer = end == ";" ||
                                   (end == "=" && next(t, 1) == "nullptr" && next(t, 2) == ";") ||
                                   (end == "{" && next(t, 1) == "}");
        found.push_back({Qualified(scopes, name->text), header, name->line, isInline && noInitializer});
    };
    auto endStatement = [&] {
        statement.clear();
        statementDone = false;
    };
    for (size_t t = 0; t < tokens.size(); ++t) {
        const std::string& word = tokens[t].text;
        const bool inOther = !scopes.empty() && scopes.back().kind == Scope::Kind::Other;
        if (word == "{") {
            Scope scope{Scope::Kind::Other, "", false, false};
            if (!inOther && !statementDone) {
                const std::vector<Token>& s = statement;
                size_t i = 0;
                if (i < s.size() && s[i].text == "inline") ++i;
                bool templated = false;
                if (i + 1 < s.size() && s[i].text == "template" && s[i + 1].text == "<") {
                    i = AfterAngles(s, i + 1);
                    templated = true;
                }
                // A member of a class is reached from outside only through
                // a public section.
                const bool reachable =
                    scopes.empty() || (scopes.back().open &&
                                       (scopes.back().kind != Scope::Kind::Class || scopes.back().isPublic));
                if (i < s.size() && s[i].text == "namespace") {
                    scope.kind = Scope::Kind::Namespace;
                    for (size_t n = i + 1; n < s.size(); ++n)
                        if (s[n].text != "::" && s[n].text != "inline")
                            scope.name += (scope.name.empty() ? "" : "::") + s[n].text;
                    // An unnamed namespace is its file's own.
                    scope.open = reachable && !scope.name.empty();
                } else if (i + 1 < s.size() &&
                           (s[i].text == "class" || s[i].text == "struct" || s[i].text == "union") &&
                           IsIdentifier(s[i + 1].text) &&
                           (i + 2 == s.size() || s[i + 2].text == ":" || s[i + 2].text == "final")) {
                    scope.kind = Scope::Kind::Class;
                    scope.name = s[i + 1].text;
                    scope.open = reachable && !templated;
                    scope.isPublic = s[i].text != "class";
                } else {
                    readDeclarator(t);
                }
            }
            scopes.push_back(scope);
            endStatement();
            continue;
        }
        if (word == "}") {
            if (!scopes.empty()) scopes.pop_back();
            endStatement();
            continue;
        }
        if (inOther) continue;
        if (word == ";") {
            readDeclarator(t);
            endStatement();
            continue;
        }
        if (!scopes.empty() && scopes.back().kind == Scope::Kind::Class && statement.empty() &&
            (word == "public" || word == "private" || word == "protected") && next(t, 1) == ":") {
            scopes.back().isPublic = word == "public";
            ++t;
            continue;
        }
        if (word == "=") readDeclarator(t);
        if (!statementDone) statement.push_back(tokens[t]);
    }
    return found;
}

std::string WriteTable(const std::vector<Hook>& hooks, const std::string& tableHeader,
                       const std::string& nameSpace) {
    std::string text =
        "// Written by hook_lister from the headers under src/ at build time; a header's\n"
        "// change writes it again. Edit the headers, not this file.\n\n";
    text += "#include \"" + tableHeader + "\"\n\n";
    std::vector<std::string> headers;
    for (const Hook& hook : hooks)
        if (headers.empty() || headers.back() != hook.header) headers.push_back(hook.header);
    for (const std::string& header : headers) text += "#include \"" + header + "\"\n";
    text += "\nnamespace " + nameSpace + " {\n\n";
    text += "const std::vector<HookSlot>& HookSlots() {\n";
    text += "    static const std::vector<HookSlot> slots = {\n";
    for (const Hook& hook : hooks) {
        text +=
            "        {\"" + hook.name + "\", \"" + hook.header + ":" + std::to_string(hook.line) + "\",\n";
        text += "         [] { return static_cast<bool>(" + hook.name + "); },\n";
        if (hook.emptyDefault)
            text += "         [] { " + hook.name + " = nullptr; }},\n";
        else
            text += "         nullptr},\n";
    }
    text += "    };\n    return slots;\n}\n\n}  // namespace " + nameSpace + "\n";
    return text;
}

}  // namespace hooks
