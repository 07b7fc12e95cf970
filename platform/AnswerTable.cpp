/*
 * Parses JSON answer entries into per-layer maps and looks them up by class and method. Loading
 * clears the layer first, then hands the "classes" object to AddClasses, which parses entries one
 * by one so that a bad one costs only itself. Parsing is strict: the helpers return nullopt at the
 * first unknown field or wrong type, and AddClasses does the logging. Find walks the layers from
 * Scripted down to Defaults and stops at the first hit.
 */
#include "platform/AnswerTable.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "platform/ComputedValue.h"
#include "platform/FormatFile.h"

namespace platform {

namespace {
using Json = nlohmann::json;

constexpr std::string_view kAnswersFormat = "answers1";

// Logs every computed-value name in `text` that does not exist: a typo in
// the table would otherwise pass through as literal text.
void CheckTokens(const std::string& text, const std::string& where) {
    for (const auto& token : ComputedValue::UnknownTokens(text))
        engine::Log::Error("Platform answers: " + where + " uses the unknown value \"" + token + "\"");
}

std::optional<Message> ParseMessage(const Json& json, const std::string& where) {
    if (!json.is_object()) return std::nullopt;
    Message message;
    for (const auto& [key, value] : json.items()) {
        if (key == "target" && value.is_string())
            message.target = value.get<std::string>();
        else if (key == "method" && value.is_string())
            message.method = value.get<std::string>();
        else if (key == "text" && value.is_string())
            message.text = value.get<std::string>();
        else if (key == "afterFrames" && value.is_number_integer() && value.get<int64_t>() >= 0 &&
                 value.get<int64_t>() <= 1000000)
            message.afterFrames = value.get<int>();
        else
            return std::nullopt;
    }
    // Both parts of the address are required. Text may be missing and stays empty; a missing
    // afterFrames keeps the default of 1.
    if (message.target.empty() || message.method.empty()) return std::nullopt;
    CheckTokens(message.text, where);
    return message;
}

// An empty object is valid and yields an answer with no value, no messages and no effect. One bad
// message refuses the entry as a whole, so a half-read answer never reaches the table.
std::optional<Answer> ParseAnswer(const Json& json, const std::string& where) {
    if (!json.is_object()) return std::nullopt;
    Answer answer;
    for (const auto& [key, value] : json.items()) {
        if (key == "returns") {
            auto parsed = FormatFile::ScalarValue(value);
            if (!parsed) return std::nullopt;
            answer.returns = *parsed;
            if (auto* text = std::get_if<std::string>(&answer.returns)) CheckTokens(*text, where);
        } else if (key == "messages" && value.is_array()) {
            for (const auto& item : value) {
                auto message = ParseMessage(item, where);
                if (!message) return std::nullopt;
                answer.messages.push_back(std::move(*message));
            }
        } else if (key == "effect" && value.is_string()) {
            answer.effect = value.get<std::string>();
        } else if (key == "redact" && value.is_boolean()) {
            answer.redact = value.get<bool>();
        } else {
            // Known keys land here too when their value has the wrong type, such as "messages"
            // given as an object.
            return std::nullopt;
        }
    }
    return answer;
}
}  // namespace

// The newline keeps the two names apart: without it "ab" + "c" and "a" + "bc" would share one key.
std::string AnswerTable::Key(std::string_view cls, std::string_view method) {
    std::string key(cls);
    key += '\n';
    key += method;
    return key;
}

bool AnswerTable::LoadFile(Layer layer, const std::filesystem::path& path, bool missingIsError) {
    // Cleared before reading, so a failed load leaves the layer empty and the old entries do not
    // linger.
    ClearLayer(layer);
    auto text = FormatFile::Read(path);
    if (!text) {
        if (missingIsError) engine::Log::Error("Platform answers: cannot read " + path.string());
        return false;
    }
    return LoadText(layer, *text, path.string());
}

bool AnswerTable::LoadText(Layer layer, std::string_view text, std::string_view source) {
    ClearLayer(layer);
    auto classes = FormatFile::Body(text, kAnswersFormat, "classes", "Platform answers", source);
    // The layer is already empty at this point and stays so.
    if (!classes) return false;
    AddClasses(layer, *classes, source);
    return true;
}

// Does not clear the layer, so several sources can be laid over each other; an entry with the same
// class and method replaces the earlier one whole.
void AnswerTable::AddClasses(Layer layer, const nlohmann::json& classes, std::string_view source) {
    const std::string name(source);
    auto& entries = Entries(layer);
    for (const auto& [cls, methods] : classes.items()) {
        if (!methods.is_object()) {
            engine::Log::Error("Platform answers: " + name + ": class " + cls + " is not an object; skipped");
            continue;
        }
        for (const auto& [method, entry] : methods.items()) {
            const std::string where = name + ": " + cls + "." + method;
            auto answer = ParseAnswer(entry, where);
            if (!answer) {
                engine::Log::Error("Platform answers: " + where + " is not a valid entry; skipped");
                continue;
            }
            entries[Key(cls, method)] = std::move(*answer);
        }
    }
}

void AnswerTable::Set(Layer layer, std::string_view cls, std::string_view method, Answer answer) {
    Entries(layer)[Key(cls, method)] = std::move(answer);
}

void AnswerTable::ClearLayer(Layer layer) {
    Entries(layer).clear();
}

// The pointer refers into the layer's map. Adding other entries leaves it valid, but clearing or
// reloading that layer makes it dangle, and setting the same key changes the answer behind it.
const Answer* AnswerTable::Find(std::string_view cls, std::string_view method) const {
    // Highest priority first, the reverse of the enum's order. A new layer needs a place in this
    // list as well as a slot in m_layers.
    for (Layer layer : {Layer::Scripted, Layer::Local, Layer::Mode, Layer::Defaults})
        if (const Answer* answer = FindIn(layer, cls, method)) return answer;
    return nullptr;
}

const Answer* AnswerTable::FindIn(Layer layer, std::string_view cls, std::string_view method) const {
    const auto& entries = Entries(layer);
    auto it = entries.find(Key(cls, method));
    return it == entries.end() ? nullptr : &it->second;
}

}  // namespace platform
