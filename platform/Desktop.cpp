#include "platform/Desktop.h"

#include <exception>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>

#include "BuildPaths.h"
#include "engine/core/AppendFile.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/ApplicationInfo.h"
#include "platform/AndroidClass.h"
#include "platform/AnswerTable.h"
#include "platform/ComputedValue.h"
#include "platform/MessageQueue.h"
#include "platform/RemoteValues.h"
#include "platform/StandInSettings.h"

namespace platform::Desktop {

namespace {
constexpr bool kReleaseBuild = ROLLING_RELEASE != 0;
constexpr std::string_view kDeveloperNodeMethod = "isShowQvNode";
constexpr std::string_view kDeveloperNodeValue = "$developerNode";
constexpr std::string_view kOpenUrlEffect = "openUrl";
constexpr std::string_view kAnalyticsLogEffect = "analyticsLog";
constexpr std::string_view kQuitEffect = "quit";
constexpr std::string_view kAnalyticsLogFile = "analytics.log";
// As the game's own log: past this the file becomes analytics.log.1,
// replacing the one before, and a new one starts.
constexpr uintmax_t kAnalyticsLogLimit = uintmax_t{1} << 20;
// The call log keeps the latest calls only, so a long session does not grow
// without bound; tests read far fewer.
constexpr size_t kMaxRecords = 10000;
constexpr size_t kRecordsDroppedAtOnce = 1000;

std::filesystem::path ShippedDefaults() {
    return std::filesystem::path(ROLLING_RESOURCES_DIR) / "Platform/answers.json";
}

std::filesystem::path ShippedSettings() {
    return std::filesystem::path(ROLLING_RESOURCES_DIR) / "Platform/settings.json";
}

struct State {
    AnswerTable table;
    bool loaded = false;
    std::filesystem::path defaultsFile = ShippedDefaults();
    // Unset: answers.local.json in the player's data folder.
    std::optional<std::filesystem::path> localFile;
    // Unset: remote_values.local.json in the player's data folder.
    std::optional<std::filesystem::path> remoteFile;
    RemoteValues remoteValues;
    std::filesystem::path settingsFile = ShippedSettings();
    StandInSettings settings;
    std::vector<CallRecord> calls;
    MessageQueue queue;
    std::set<std::string> reportedUnknown;
    std::map<std::string, EffectHandler> effects;
    bool developerNode = false;
    // An analytics log that cannot be written is said once.
    bool analyticsFailureTold = false;
    engine::FrameHooks::HookId hook = 0;
};

State& Raw() {
    static State state;
    return state;
}

// Only the switch and the local file may say yes: an entry of the shipped
// defaults that answers anything else for the developer node is refused.
void PinDeveloperNode(AnswerTable& table) {
    const Answer* entry =
        table.FindIn(AnswerTable::Layer::Defaults, AndroidClass::Studio, kDeveloperNodeMethod);
    Answer pinned;
    pinned.returns = std::string(kDeveloperNodeValue);
    if (!entry) {
        table.Set(AnswerTable::Layer::Defaults, AndroidClass::Studio, kDeveloperNodeMethod, pinned);
        return;
    }
    const auto* text = std::get_if<std::string>(&entry->returns);
    const auto* flag = std::get_if<bool>(&entry->returns);
    if ((text && *text == kDeveloperNodeValue) || (flag && !*flag)) return;
    engine::Log::Error(
        "Platform answers: the shipped defaults may not turn the developer node on; it stays off");
    pinned.messages = entry->messages;
    table.Set(AnswerTable::Layer::Defaults, AndroidClass::Studio, kDeveloperNodeMethod, pinned);
}

// Remote values, like the local answers, exist on developers' machines only.
void LoadRemoteValues(State& state) {
    state.remoteValues.Clear();
    if (kReleaseBuild) return;
    std::filesystem::path remote =
        state.remoteFile
            ? *state.remoteFile
            : std::filesystem::path(engine::Application::persistentDataPath()) / "remote_values.local.json";
    if (!remote.empty()) state.remoteValues.LoadFile(remote);
}

void LoadFiles(State& state) {
    state.loaded = true;
    state.table.LoadFile(AnswerTable::Layer::Defaults, state.defaultsFile);
    PinDeveloperNode(state.table);
    state.settings.LoadFile(state.settingsFile);
    state.settings.Apply(state.table);
    state.table.ClearLayer(AnswerTable::Layer::Local);
    if (kReleaseBuild) return;
    std::filesystem::path local =
        state.localFile
            ? *state.localFile
            : std::filesystem::path(engine::Application::persistentDataPath()) / "answers.local.json";
    if (!local.empty()) state.table.LoadFile(AnswerTable::Layer::Local, local, false);
    LoadRemoteValues(state);
}

State& Ready() {
    State& state = Raw();
    if (!state.loaded) LoadFiles(state);
    if (state.hook == 0)
        state.hook = engine::FrameHooks::Add(engine::FrameStage::Services, "platform answers",
                                             [] { DeliverDue(engine::Time::frame()); });
    return state;
}

void SendToScene(const Message& message) {
    auto target = engine::GameObject::Find(message.target);
    if (!target) {
        engine::Log::Error("Platform: no active scene object \"" + message.target + "\" takes the answer " +
                           message.method + "(\"" + message.text + "\")");
        return;
    }
    target->SendMessage(message.method, message.text);
}

void SendNow(const Message& message) {
    try {
        SendToScene(message);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, engine::LogContext(message.target));
    }
}

void Record(State& state, std::string_view cls, std::string_view method, Bridge::Args args) {
    if (state.calls.size() >= kMaxRecords)
        state.calls.erase(state.calls.begin(), state.calls.begin() + kRecordsDroppedAtOnce);
    state.calls.push_back({std::string(cls), std::string(method),
                           std::vector<Bridge::Arg>(args.begin(), args.end()), engine::Time::frame()});
}

std::string CallText(std::string_view cls, std::string_view method, Bridge::Args args, bool redact) {
    std::string text = "Bridge ";
    text += cls;
    text += '.';
    text += method;
    text += '(';
    if (redact && !args.empty())
        text += "<" + std::to_string(args.size()) + " redacted>";
    else
        text += Bridge::FormatArgs(args);
    text += ')';
    return text;
}

// An analytics row as the reporting service would receive it: one JSON line
// {"t": epoch milliseconds, "table", "row", "force"} appended to
// analytics.log in the player's data folder, which is kept to a size and
// opened afresh for each row (the file may be moved or removed between
// rows), never through a link.
void AppendAnalyticsRow(Bridge::Args args) {
    if (args.size() < 3) {
        engine::Log::Error("Platform: an analytics row needs the table, the row and the force flag");
        return;
    }
    nlohmann::ordered_json line;
    line["t"] = engine::Clock::EpochMs();
    line["table"] = ComputedValue::TextOf(ComputedValue::ValueOf(args[0]));
    line["row"] = ComputedValue::TextOf(ComputedValue::ValueOf(args[1]));
    const auto* force = std::get_if<bool>(&args[2]);
    line["force"] = force && *force;
    const std::filesystem::path folder = engine::Application::persistentDataPath();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    engine::AppendFile file;
    const bool opened =
        file.Open(folder / kAnalyticsLogFile, kAnalyticsLogLimit, [](const std::string& reason) {
            if (std::exchange(Raw().analyticsFailureTold, true)) return;
            engine::Log::Error("Platform: the analytics rows cannot be written (" + reason +
                               "); they are dropped while it lasts");
        });
    if (!file.linkMovedTo().empty())
        engine::Log::Warning("Platform: a link stood in the place of " + file.path().string() +
                             " and was moved to " + file.linkMovedTo() + "; the rows go to a fresh file");
    if (opened) file.Append(line.dump() + "\n");
}

// The handler registered for the effect, else the stand-in's own where it
// has one: addresses go to the system's opener, which takes http and https
// only (headless runs record them); analytics rows go to the analytics log;
// a quit quits the application.
EffectHandler EffectFor(const State& state, const std::string& effect) {
    if (effect.empty()) return {};
    auto handler = state.effects.find(effect);
    if (handler != state.effects.end()) return handler->second;
    if (effect == kOpenUrlEffect)
        return [](Bridge::Args args) {
            if (!args.empty())
                engine::Application::OpenURL(ComputedValue::TextOf(ComputedValue::ValueOf(args[0])));
        };
    if (effect == kAnalyticsLogEffect) return AppendAnalyticsRow;
    // The phone's side ends the app once the game says it is leaving; the
    // desktop quits as its window's close button does.
    if (effect == kQuitEffect) return [](Bridge::Args) { engine::Application::Quit(); };
    return {};
}

DeviceFacts FactsFor(const State& state) {
    DeviceFacts facts = DeviceFacts::FromSystem();
    facts.developerNode = !kReleaseBuild && state.developerNode;
    facts.remoteValues = &state.remoteValues;
    return facts;
}
}  // namespace

Value Invoke(std::string_view cls, std::string_view method, Bridge::Args args) {
    State& state = Ready();
    Record(state, cls, method, args);
    const Answer* entry = state.table.Find(cls, method);
    if (!entry) {
        engine::Log::Developer(engine::LogSeverity::Info, CallText(cls, method, args, false));
        std::string key = std::string(cls) + "." + std::string(method);
        if (state.reportedUnknown.insert(key).second)
            engine::Log::Warning("Platform: no desktop answer for " + key +
                                 "; it answers its type's default");
        return Value{};
    }
    // A copy: the effect or a receiver may script the table while this runs.
    const Answer answer = *entry;
    engine::Log::Developer(engine::LogSeverity::Info, CallText(cls, method, args, answer.redact));
    const DeviceFacts facts = FactsFor(state);

    if (EffectHandler run = EffectFor(state, answer.effect)) {
        try {
            run(args);
        } catch (const std::exception& error) {
            engine::Log::Exception(error, engine::LogContext(answer.effect));
        }
    }
    for (const auto& message : answer.messages) {
        Message expanded = message;
        expanded.text = ComputedValue::Expand(message.text, args, facts);
        if (expanded.afterFrames == 0)
            SendNow(expanded);
        else
            state.queue.Push(std::move(expanded), engine::Time::frame());
    }
    if (const auto* text = std::get_if<std::string>(&answer.returns))
        return ComputedValue::Evaluate(*text, args, facts);
    return answer.returns;
}

void SetAnswer(std::string_view cls, std::string_view method, Answer answer) {
    Ready().table.Set(AnswerTable::Layer::Scripted, cls, method, std::move(answer));
}

void QueueMessage(std::string target, std::string method, std::string text, int afterFrames) {
    State& state = Ready();
    Message message{std::move(target), std::move(method), std::move(text), afterFrames};
    if (afterFrames <= 0)
        SendNow(message);
    else
        state.queue.Push(std::move(message), engine::Time::frame());
}

std::span<const CallRecord> calls() {
    return Raw().calls;
}

void ClearCalls() {
    Raw().calls.clear();
}

void SetDeveloperNode(bool on) {
    if (kReleaseBuild) {
        if (on)
            engine::Log::Warning("Platform: a release build has no developer node; the switch is ignored");
        return;
    }
    Raw().developerNode = on;
}

void SetLocalAnswersFile(const std::filesystem::path& path) {
    State& state = Raw();
    if (kReleaseBuild) {
        if (!path.empty()) engine::Log::Warning("Platform: a release build reads no local answer file");
        return;
    }
    state.localFile = path;
    LoadFiles(state);
}

void SetRemoteValuesFile(const std::filesystem::path& path) {
    State& state = Raw();
    if (kReleaseBuild) {
        if (!path.empty()) engine::Log::Warning("Platform: a release build reads no local remote values");
        return;
    }
    state.remoteFile = path;
    if (state.loaded)
        LoadRemoteValues(state);
    else
        LoadFiles(state);
}

void SetRemoteValue(int64_t slot, std::string_view section, std::string_view key, Value value) {
    Ready().remoteValues.Set(slot, section, key, std::move(value));
}

void SetDefaultAnswersFile(const std::filesystem::path& path) {
    State& state = Raw();
    state.defaultsFile = path;
    LoadFiles(state);
}

bool SetSetting(std::string_view name, std::string_view value) {
    State& state = Ready();
    if (!state.settings.Choose(name, value)) return false;
    state.settings.Apply(state.table);
    return true;
}

std::string Setting(std::string_view name) {
    return Ready().settings.Chosen(name);
}

void SetSettingsFile(const std::filesystem::path& path) {
    State& state = Raw();
    state.settingsFile = path;
    LoadFiles(state);
}

void SetEffectHandler(const std::string& effect, EffectHandler handler) {
    Raw().effects[effect] = std::move(handler);
}

void DeliverDue(int frame) {
    Ready().queue.Deliver(frame, SendNow);
}

size_t pendingMessages() {
    return Raw().queue.size();
}

void Reset() {
    State& state = Raw();
    engine::FrameHooks::HookId hook = state.hook;
    state = State{};
    state.hook = hook;
}

}  // namespace platform::Desktop
