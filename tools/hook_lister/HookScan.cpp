#include "HookScan.h"

#include <cctype>
#include <map>
#include <set>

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

// The index after the slot type that starts the statement at `i`:
// std::function<...>, std::shared_ptr<IName>, IName* or a name the file
// made an alias of a std::function (`using Maker = std::function<...>;`);
// 0 when the statement does not start with one. A std::unique_ptr is an
// object the class owns, not a hook.
size_t AfterSlotType(const std::vector<Token>& s, size_t i, const std::set<std::string>& aliases) {
    if (i + 3 < s.size() && s[i].text == "std" && s[i + 1].text == "::") {
        if (s[i + 2].text == "function" && s[i + 3].text == "<") return AfterAngles(s, i + 3);
        if (s[i + 2].text == "shared_ptr" && s[i + 3].text == "<" && i + 5 < s.size() &&
            IsInterfaceName(s[i + 4].text) && s[i + 5].text == ">")
            return i + 6;
        return 0;
    }
    if (i + 1 < s.size() && IsInterfaceName(s[i].text) && s[i + 1].text == "*") return i + 2;
    if (i < s.size() && aliases.contains(s[i].text)) return i + 1;
    return 0;
}

// The statement's leading `static` and `inline`: the index after them.
size_t AfterSpecifiers(const std::vector<Token>& s, bool& isStatic, bool& isInline) {
    size_t i = 0;
    isStatic = isInline = false;
    for (; i < s.size() && (s[i].text == "static" || s[i].text == "inline"); ++i)
        (s[i].text == "static" ? isStatic : isInline) = true;
    return i;
}

// The member name when the statement so far declares a static hook slot:
// static [inline] <slot type> Name; null otherwise. `isInline` says whether
// it is defined here.
const Token* HookName(const std::vector<Token>& s, const std::set<std::string>& aliases, bool& isInline) {
    bool isStatic = false;
    const size_t i = AfterSpecifiers(s, isStatic, isInline);
    if (!isStatic) return nullptr;
    const size_t end = AfterSlotType(s, i, aliases);
    if (end == 0 || end + 1 != s.size() || !IsIdentifier(s[end].text)) return nullptr;
    return &s[end];
}

// The member name when the statement declares a slot of an answers struct:
// <slot type> Name, not static; null otherwise.
const Token* AnswerName(const std::vector<Token>& s, const std::set<std::string>& aliases) {
    const size_t end = AfterSlotType(s, 0, aliases);
    if (end == 0 || end + 1 != s.size() || !IsIdentifier(s[end].text)) return nullptr;
    return &s[end];
}

// The alias name when the statement is `using Name = std::function<...>`.
const Token* FunctionAliasName(const std::vector<Token>& s) {
    if (s.size() < 7 || s[0].text != "using" || !IsIdentifier(s[1].text) || s[2].text != "=") return nullptr;
    if (s[3].text != "std" || s[4].text != "::" || s[5].text != "function" || s[6].text != "<")
        return nullptr;
    return AfterAngles(s, 6) == s.size() ? &s[1] : nullptr;
}

// A struct whose name ends in "Answers" holds one installer's slots.
bool IsAnswersName(const std::string& text) {
    constexpr std::string_view suffix = "Answers";
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The member name and struct type when the statement declares
// static [inline] <Answers struct> name; null otherwise.
const Token* AnswersMemberName(const std::vector<Token>& s, bool& isInline, std::string& type) {
    bool isStatic = false;
    size_t i = AfterSpecifiers(s, isStatic, isInline);
    if (!isStatic) return nullptr;
    for (; i + 1 < s.size() && IsIdentifier(s[i].text) && s[i + 1].text == "::"; i += 2) {
    }
    if (i + 2 != s.size() || !IsAnswersName(s[i].text) || !IsIdentifier(s[i + 1].text)) return nullptr;
    type = s[i].text;
    return &s[i + 1];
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
    // Names this header made aliases of a std::function.
    std::set<std::string> aliases;
    // The slots of each answers struct, by its qualified name.
    std::map<std::string, std::vector<Hook>> answersFields;
    auto inAnswers = [&] { return inOpenClass() && IsAnswersName(scopes.back().name); };
    // The declarator ends at tokens[t].
    auto readDeclarator = [&](size_t t) {
        if (statementDone) return;
        // An alias is read whole, at its ';'.
        if (!statement.empty() && statement[0].text == "using") {
            if (tokens[t].text != ";") return;
            if (const Token* alias = FunctionAliasName(statement)) aliases.insert(alias->text);
        }
        if (!inOpenClass()) return;
        statementDone = true;
        if (inAnswers()) {
            if (const Token* field = AnswerName(statement, aliases))
                answersFields[Qualified(scopes, "")].push_back({field->text, header, field->line, true});
            return;
        }
        bool isInline = false;
        const std::string_view end = tokens[t].text;
        const bool noInitializer = end == ";" ||
                                   (end == "=" && next(t, 1) == "nullptr" && next(t, 2) == ";") ||
                                   (end == "{" && next(t, 1) == "}");
        if (const Token* name = HookName(statement, aliases, isInline)) {
            found.push_back({Qualified(scopes, name->text), header, name->line, isInline && noInitializer});
            return;
        }
        std::string type;
        if (const Token* member = AnswersMemberName(statement, isInline, type)) {
            // The struct named from this scope outwards.
            std::vector<Scope> outer = scopes;
            for (;;) {
                const auto fields = answersFields.find(Qualified(outer, type + "::"));
                if (fields != answersFields.end()) {
                    for (const Hook& field : fields->second)
                        found.push_back({Qualified(scopes, member->text) + "." + field.name, header,
                                         field.line, isInline && end == ";", true});
                    return;
                }
                if (outer.empty()) return;
                outer.pop_back();
            }
        }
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
        if (hook.emptyDefault && hook.inAnswers) {
            const size_t dot = hook.name.rfind('.');
            const std::string owner = hook.name.substr(0, dot);
            text += "         [] { " + hook.name + " = decltype(" + owner + "){}" + hook.name.substr(dot) +
                    "; }},\n";
        } else if (hook.emptyDefault)
            text += "         [] { " + hook.name + " = nullptr; }},\n";
        else
            text += "         nullptr},\n";
    }
    text += "    };\n    return slots;\n}\n\n}  // namespace " + nameSpace + "\n";
    return text;
}

}  // namespace hooks

namespace hooks {
namespace {

// Whether `written` (as the code names it) names `slot` (fully
// qualified): equal, or a tail of it that starts at a "::".
bool NamesSlot(const std::string& slot, const std::string& written) {
    if (written.size() > slot.size() ||
        slot.compare(slot.size() - written.size(), written.size(), written) != 0)
        return false;
    return written.size() == slot.size() || slot.compare(slot.size() - written.size() - 2, 2, "::") == 0;
}

}  // namespace

std::vector<Assignment> FindAssignments(std::string_view text, const std::string& file,
                                        const std::vector<std::string>& slots) {
    const std::vector<Token> tokens = Tokenize(text);
    // using Alias = a::b::C; names C by Alias in this file.
    std::map<std::string, std::string> aliases;
    for (size_t t = 0; t + 3 < tokens.size(); ++t) {
        if (tokens[t].text != "using" || !IsIdentifier(tokens[t + 1].text) || tokens[t + 2].text != "=")
            continue;
        std::string target;
        size_t n = t + 3;
        for (; n < tokens.size() && (IsIdentifier(tokens[n].text) || tokens[n].text == "::"); ++n)
            target += tokens[n].text;
        if (n < tokens.size() && tokens[n].text == ";" && !target.empty())
            aliases[tokens[t + 1].text] = target;
    }
    // The slot's owner: the struct member for a slot of an answers struct
    // (x::answers.Slot is owned by x::answers), else the slot itself.
    auto owner = [](const std::string& slot) { return slot.substr(0, slot.rfind('.')); };
    std::vector<Assignment> found;
    for (size_t t = 0; t < tokens.size(); ++t) {
        if (!IsIdentifier(tokens[t].text)) continue;
        // Only a statement's start: not a declaration's name, a member of
        // an object or a designated initialiser.
        if (t > 0) {
            const std::string& before = tokens[t - 1].text;
            if (before != ";" && before != "{" && before != "}" && before != ")" && before != "else" &&
                before != ":")
                continue;
        }
        std::string written = tokens[t].text;
        if (const auto alias = aliases.find(written); alias != aliases.end()) written = alias->second;
        size_t n = t + 1;
        for (; n + 1 < tokens.size() && tokens[n].text == "::" && IsIdentifier(tokens[n + 1].text); n += 2)
            written += "::" + tokens[n + 1].text;
        if (n + 1 < tokens.size() && tokens[n].text == "." && IsIdentifier(tokens[n + 1].text)) {
            written += "." + tokens[n + 1].text;
            n += 2;
        }
        if (n + 1 >= tokens.size() || tokens[n].text != "=" || tokens[n + 1].text == "=") continue;
        for (const std::string& slot : slots) {
            const bool whole = slot.find('.') != std::string::npos && NamesSlot(owner(slot), written);
            if (NamesSlot(slot, written) || whole) {
                found.push_back({whole ? owner(slot) : slot, file, tokens[t].line});
                break;
            }
        }
        t = n;
    }
    return found;
}

}  // namespace hooks
