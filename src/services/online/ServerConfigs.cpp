/*
 * Fetches a text file of tuning values, checks it line by line and keeps the accepted values as
 * text in the key-value store, where the typed getters read them. Refresh first runs the handler
 * on what is already stored, then starts the download; ApplyConfigText stores what differs, and
 * the handler runs again only if something did. Values are checked before they are stored and once
 * more when they are read. A failure leaves the stored value, or the caller's own, in place.
 */
#include "services/online/ServerConfigs.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <optional>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/WebRequest.h"
#include "framework/Debuger.h"
#include "persistence/PlayerPrefences.h"
#include "services/bridge/BridgeChecks.h"

namespace game {

std::string ServerConfigs::m_configAddress = std::string(BuildSettings::SERVER_CONFIG_URL);

namespace {
struct Line {
    std::string key;
    std::string value;
};

// Counting '\r' as a blank lets a file with CRLF line ends pass: the split at '\n' leaves the '\r'
// at the end of the line, where ParseLine would otherwise refuse it.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

void SkipBlanks(std::string_view text, size_t& at) {
    while (at < text.size() && IsBlank(text[at])) ++at;
}

// The text between the quote at `at` and the next one; `at` moves past it.
std::optional<std::string_view> Quoted(std::string_view text, size_t& at) {
    if (at >= text.size() || text[at] != '"') return std::nullopt;
    // There are no escapes: the next quote ends the text, so a key or value cannot contain one. An
    // empty pair of quotes gives an empty text, and `at` moves only on success.
    const size_t close = text.find('"', at + 1);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view inside = text.substr(at + 1, close - at - 1);
    at = close + 1;
    return inside;
}

// Two quoted texts, apart by blanks and at most one of ":=,", and at most a
// "," after them.
std::optional<Line> ParseLine(std::string_view text) {
    // With "LivesStarting" "15" the first pair of quotes spans 0 to 14 and leaves `at` at 15; the
    // blank moves it to 16, the second pair ends at 19, and `at` is 20, the length of the line.
    size_t at = 0;
    SkipBlanks(text, at);
    auto key = Quoted(text, at);
    if (!key) return std::nullopt;
    SkipBlanks(text, at);
    if (at < text.size() && (text[at] == ':' || text[at] == '=' || text[at] == ',')) ++at;
    SkipBlanks(text, at);
    auto value = Quoted(text, at);
    if (!value) return std::nullopt;
    SkipBlanks(text, at);
    if (at < text.size() && text[at] == ',') ++at;
    SkipBlanks(text, at);
    // Anything left over refuses the whole line, so a third quoted text or a trailing remark is
    // never dropped silently.
    if (at != text.size()) return std::nullopt;
    return Line{std::string(*key), std::string(*value)};
}

bool IsPrintableKey(std::string_view key) {
    if (key.empty() || key.size() > ServerConfigs::kMaxKeyLength) return false;
    // Blanks, control characters and bytes outside ASCII all fail here, whether char is signed
    // (such bytes are negative, so below ' ') or unsigned (above '~').
    for (char c : key)
        if (c <= ' ' || c > '~') return false;
    return true;
}

// The name must match exactly, case included. The pointer goes into the static table, so it stays
// valid.
const ServerConfigs::Key* FindKey(std::string_view name) {
    for (const auto& key : ServerConfigs::Keys)
        if (key.name == name) return &key;
    return nullptr;
}

// The result is an int, but only -32768 to 32767 passes: 32767 is returned, 32768 gives none
// instead of wrapping.
std::optional<int> ReadInt16(std::string_view text) {
    auto value = engine::text::ParseInt(text);
    if (!value || *value < std::numeric_limits<int16_t>::min() ||
        *value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return *value;
}

std::optional<float> ReadFloat(std::string_view text) {
    auto value = engine::text::ParseFloat(text);
    // An infinity or NaN gives none, so it never reaches the game's arithmetic.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return *value;
}

std::optional<bool> ReadBool(std::string_view text) {
    const std::string_view trimmed = engine::text::Trim(text);
    if (trimmed == "1") return true;
    if (trimmed == "0") return false;
    return engine::text::ParseBool(trimmed);
}

// A downloaded value is taken only in its plainest form: a 16-bit decimal,
// a finite float, or a bool.
bool ReadsAsKind(ServerConfigs::Kind kind, std::string_view value) {
    switch (kind) {
        case ServerConfigs::Kind::Int: {
            auto number = BridgeChecks::ParseDecimal(value);
            return number && *number >= std::numeric_limits<int16_t>::min() &&
                   *number <= std::numeric_limits<int16_t>::max();
        }
        case ServerConfigs::Kind::Float:
            return engine::text::Trim(value) == value && ReadFloat(value).has_value();
        case ServerConfigs::Kind::Bool:
            // ReadBool trims for itself, so without the comparison a value with blanks inside its
            // quotes, such as " 1", would be stored.
            return engine::text::Trim(value) == value && ReadBool(value).has_value();
    }
    return false;
}

// The prefix keeps these entries apart from other keys of the store: LivesStarting is kept under
// SC_LivesStarting.
std::string StoredKey(std::string_view key) {
    return std::string(ServerConfigs::StoredKeyPrefix) + std::string(key);
}

// The stored text of the key, or none (logged).
std::optional<std::string> Stored(std::string_view key) {
    const std::string stored = StoredKey(key);
    if (!PlayerPrefences::HasKey(stored)) {
        Debuger::Log("ServerConfigs: no server value of " + std::string(key) + "; the game's own stays");
        return std::nullopt;
    }
    return PlayerPrefences::GetString(stored);
}

// Returns `current` unchanged, so a getter can log and fall back in one statement; at most 40
// characters of the bad text are logged.
template <class T>
T Unreadable(std::string_view key, std::string_view text, T current) {
    engine::Log::Error("ServerConfigs: the stored server value of " + std::string(key) + " (\"" +
                       std::string(text.substr(0, 40)) + "\") does not read; the game's own stays");
    return current;
}

void RunHandler() {
    // Calling an empty std::function throws, so an unset handler is skipped.
    if (ServerConfigs::RefreshServerParametersHandler) ServerConfigs::RefreshServerParametersHandler();
}
}  // namespace

void ServerConfigs::Refresh() {
    if (m_refreshed) return;
    // Set before the handler runs, so a Refresh called from inside the handler returns at once
    // instead of recursing. It also means a failed download is not tried again in this process.
    m_refreshed = true;
    // Runs before the address is looked at, so values stored by an earlier run take effect without
    // waiting for the network, and also when there is no address.
    RunHandler();
    if (m_configAddress.empty()) return;
    if (!BridgeChecks::IsWebAddress(m_configAddress)) {
        engine::Log::Error(
            "ServerConfigs: the server configuration's address is no http(s) address; not fetched");
        return;
    }
    auto request = engine::WebRequest::Get(m_configAddress);
    // A file past the cap is cut off as it arrives; a trickle ends at the deadline.
    request->maxBytes = static_cast<int64_t>(kMaxFileBytes);
    request->totalTimeout = kDeadlineSeconds;
    request->OnDone([](engine::WebRequest& done) {
        // Tested before the result, so an oversized file gets its own message and its cut-off text
        // is never parsed.
        if (done.tooLarge()) {
            engine::Log::Error("ServerConfigs: the server configuration is larger than " +
                               std::to_string(kMaxFileBytes) + " bytes; the stored values stay");
            return;
        }
        if (done.result() != engine::WebResult::Success) {
            // The address is a setting that stays out of the log.
            engine::Log::Warning("ServerConfigs: the server configuration could not be fetched (" +
                                 std::string(engine::ToString(done.result())) + ", status " +
                                 std::to_string(done.status()) + "); the stored values stay");
            return;
        }
        // The new values are already in the store at this point, so the getters the handler calls
        // see them.
        if (ApplyConfigText(done.text())) RunHandler();
    });
    request->Send();
}

// Lines are taken independently: a bad line does not undo the ones before it, and a key the file
// does not mention keeps its stored value.
bool ServerConfigs::ApplyConfigText(std::string_view text) {
    bool changed = false;
    int lineNumber = 0;
    for (std::string_view raw : engine::text::Split(text, '\n')) {
        ++lineNumber;
        // Blank lines are skipped without a message but still counted, so the logged numbers match
        // the file.
        if (engine::text::Trim(raw).empty()) continue;
        auto where = [&] { return "ServerConfigs: config.txt line " + std::to_string(lineNumber); };
        auto line = ParseLine(raw);
        if (!line) {
            engine::Log::Error(where() + " is not a quoted key and value; skipped");
            continue;
        }
        // Comes before the messages that quote the key, so only a short, printable key is written
        // to the log.
        if (!IsPrintableKey(line->key)) {
            engine::Log::Error(where() + ": the key is not printable or longer than " +
                               std::to_string(kMaxKeyLength) + " characters; skipped");
            continue;
        }
        const Key* key = FindKey(line->key);
        if (!key) {
            engine::Log::Warning(where() + ": " + line->key + " is no server value of the game; skipped");
            continue;
        }
        if (!ReadsAsKind(key->kind, line->value)) {
            engine::Log::Error(where() + ": \"" + line->value.substr(0, 40) + "\" is no value of " +
                               line->key + "; skipped");
            continue;
        }
        const std::string stored = StoredKey(line->key);
        // Compares texts, not meanings: a stored "1" replaced by "true" counts as a change. When a
        // key is repeated, the later valid line wins.
        if (PlayerPrefences::HasKey(stored) && PlayerPrefences::GetString(stored) == line->value) continue;
        PlayerPrefences::SetString(stored, line->value);
        changed = true;
    }
    return changed;
}

// A value that is not stored and one that does not read both end in `current`, so the caller can
// assign the result straight back to its own variable.
int ServerConfigs::GetIntFromPlayerPrefs(int current, std::string_view key) {
    auto text = Stored(key);
    if (!text) return current;
    if (auto value = ReadInt16(*text)) return *value;
    return Unreadable(key, *text, current);
}

float ServerConfigs::GetFloatFromPlayerPrefs(float current, std::string_view key) {
    auto text = Stored(key);
    if (!text) return current;
    if (auto value = ReadFloat(*text)) return *value;
    return Unreadable(key, *text, current);
}

bool ServerConfigs::GetBoolFromPlayerPrefs(bool current, std::string_view key) {
    auto text = Stored(key);
    if (!text) return current;
    if (auto value = ReadBool(*text)) return *value;
    return Unreadable(key, *text, current);
}

void ServerConfigs::ResetForTests() {
    // Only the flag and the address go back; stored values and the installed handler stay.
    m_refreshed = false;
    m_configAddress = std::string(BuildSettings::SERVER_CONFIG_URL);
}

}  // namespace game
