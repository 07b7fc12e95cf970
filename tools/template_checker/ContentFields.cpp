/*
 * Gathers from the content's JSON which component types occur and which of their fields are set,
 * then holds that against the registered types and the list of fields left unset. `Walk` fills one
 * `Seen` across all folders and files, so a field set in a single file counts for its type
 * everywhere. The comparison can start only after the last file, because any of them may still set
 * a field. Problems are gathered rather than stopping the check.
 */
#include "ContentFields.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <sstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Files.h"

namespace tools::checker {

namespace {

using json = nlohmann::json;

// Fields of other kinds are left out of the check.
bool IsReference(engine::FieldKind kind) {
    using K = engine::FieldKind;
    return kind == K::Ref || kind == K::RefList || kind == K::Asset || kind == K::AssetList;
}

// Null and an empty string, array or object count as unset; a number or a boolean counts as set,
// even 0 or false.
bool IsSet(const json& value) {
    if (value.is_null()) return false;
    if (value.is_array() || value.is_object() || value.is_string()) return !value.empty();
    return true;
}

// The types met and, by type, the fields some content sets.
struct Seen {
    std::map<std::string, std::set<std::string>> setFields;
};

void Walk(const json& node, Seen& seen) {
    if (node.is_object()) {
        if (auto type = node.find("type"); type != node.end() && type->is_string()) {
            // Indexing creates the type's entry even when no field is set, so a type that sets
            // nothing is still checked.
            auto& fields = seen.setFields[type->get<std::string>()];
            if (auto values = node.find("fields"); values != node.end() && values->is_object())
                for (const auto& [name, value] : values->items())
                    if (IsSet(value)) fields.insert(name);
        }
        // Goes on into every value, "fields" included, so components nested at any depth are met.
        for (const auto& [key, value] : node.items()) Walk(value, seen);
    } else if (node.is_array()) {
        for (const auto& item : node) Walk(item, seen);
    }
}

}  // namespace

std::vector<std::string> CheckContentFields(const std::vector<std::string>& folders,
                                            const std::string& listText) {
    std::vector<std::string> problems;
    Seen seen;
    for (const std::string& folder : folders)
        for (const char* pattern : {"*.tpl.json", "*.scene.json"}) {
            auto files = engine::fs::List(folder, pattern, true);
            if (!files) continue;
            for (const std::string& file : *files) {
                auto text = engine::fs::ReadText(file);
                if (!text) continue;
                json doc = json::parse(*text, nullptr, false);
                if (doc.is_discarded()) {
                    problems.push_back(file + ": not JSON");
                    continue;
                }
                Walk(doc, seen);
            }
        }

    std::map<std::string, bool> listed;  // "Type.field" -> seen set in content
    std::istringstream lines(listText);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.front() == '#') continue;
        // For "Door.sound  not made yet" the entry is "Door.sound". Without a space or tab the
        // entry is the whole line, which the size test below takes as a missing reason; a line
        // that starts with a space gives an empty entry and is refused for having no dot.
        const std::string entry = line.substr(0, line.find_first_of(" \t"));
        if (entry.find('.') == std::string::npos || entry.size() == line.size()) {
            problems.push_back("the list's line \"" + line + "\" is not \"Type.field  reason\"");
            continue;
        }
        // False until the comparison below meets the field; a repeated line shares one entry.
        listed[entry] = false;
    }

    for (const auto& [typeName, setFields] : seen.setFields) {
        const engine::ComponentType* type = engine::ComponentRegistry::Find(typeName);
        if (!type) continue;  // the template check reports unknown types
        for (const engine::FieldInfo& field : type->fields) {
            if (!IsReference(field.kind)) continue;
            const std::string entry = typeName + "." + field.name;
            const bool isSet = setFields.contains(field.name);
            // A listed field is reported if content sets it, an unlisted one if none does. Either
            // way a listed field is marked as met, so it is not reported a second time at the end.
            if (auto it = listed.find(entry); it != listed.end()) {
                if (isSet) problems.push_back(entry + " is listed as left unset, but content sets it");
                it->second = true;
            } else if (!isSet) {
                problems.push_back(entry + " is set by no template or scene");
            }
        }
    }
    for (const auto& [entry, met] : listed)
        if (!met) problems.push_back(entry + " is listed, but no content carries a component of that type");
    return problems;
}

}  // namespace tools::checker
