#pragma once
// The desktop's stand-in for the phone's side of the bridge. Every call is
// recorded and answered from the answer table (AnswerTable.h): the shipped
// defaults in resources/Platform/answers.json, overlaid by a developer's
// local file (non-release builds only), then by test scripting.
//
// Answers that come back as messages are sent with
// GameObject::Find(target)->SendMessage(method, text) at the platform stage
// of a later frame (the frame loop's Services hooks), in the order they were
// produced; an entry's message with afterFrames 0 is sent inside the call.
//
// Settings of the stand-in choose how whole services answer (the advert and
// pay modes, StandInSettings.h): resources/Platform/settings.json gives each
// setting's values and default, the launcher's options or a test choose.
//
// Analytics rows ("reportTabrel") are appended to analytics.log in the
// player's data folder, one JSON line each; at 1 MiB it becomes
// analytics.log.1, replacing the one before, and a new one starts. A link
// in its place is moved aside; a file that cannot be written is said once.
//
// The developer node is "no" unless the local file or SetDeveloperNode (the
// launcher's switch) says yes in a non-release build; nothing downloaded or
// shipped can turn it on.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Answer.h"
#include "platform/Bridge.h"

namespace platform {

struct CallRecord {
    std::string cls;
    std::string method;
    std::vector<Bridge::Arg> args;
    int frame;  // engine::Time::frame() when the call was made
};

namespace Desktop {
// Runs a desktop effect named by an entry ("dialog": title, message, button;
// "openUrl": address; "toast": text; "quit"). The window backend fills these
// in; without a handler an effect is only recorded with its call, but for
// "openUrl", which goes to engine::Application::OpenURL, and "quit", which
// quits the application at the end of the frame.
using EffectHandler = std::function<void(Bridge::Args args)>;

// Test scripting: the entry that (cls, method) answers from now on.
void SetAnswer(std::string_view cls, std::string_view method, Answer answer);
// A message as if the phone's side had sent it, `afterFrames` frames from the
// present one (0: sent now).
void QueueMessage(std::string target, std::string method, std::string text, int afterFrames = 1);

std::span<const CallRecord> calls();
void ClearCalls();

// The developer-node switch of non-release builds (ignored, with a warning,
// in a release build).
void SetDeveloperNode(bool on);
// The developer's local answer file, read at once (non-release builds only;
// a missing file is no error; an empty path reads none). Unless set, it is
// answers.local.json in the player's data folder.
void SetLocalAnswersFile(const std::filesystem::path& path);
// The developer's local remote-configuration file (RemoteValues.h), read at
// once (non-release builds only; a missing file is no error; an empty path
// reads none). Unless set, it is remote_values.local.json in the player's
// data folder.
void SetRemoteValuesFile(const std::filesystem::path& path);
// Test scripting: the remote value of (slot, section, key) from now on.
void SetRemoteValue(int64_t slot, std::string_view section, std::string_view key, Value value);
// Where the shipped defaults are read from (default:
// resources/Platform/answers.json); read again at once.
void SetDefaultAnswersFile(const std::filesystem::path& path);

// Chooses a value of a stand-in setting ("ads.mode", "pay.mode") for the rest
// of the process (until Reset). An unknown name or value, or a value a
// release build does not take, is logged and changes nothing (false).
bool SetSetting(std::string_view name, std::string_view value);
// The chosen value; empty for an unknown setting.
std::string Setting(std::string_view name);
// Where the settings are read from (default: resources/Platform/settings.json);
// read again at once, every setting at its default.
void SetSettingsFile(const std::filesystem::path& path);

void SetEffectHandler(const std::string& effect, EffectHandler handler);

// Sends the messages due in `frame` or earlier; the frame loop's Services
// hook calls it with the present frame.
void DeliverDue(int frame);
size_t pendingMessages();

// Back to the files' answers (the local files at their usual places): no
// scripting, no records, no pending messages, no effect handlers, switch off,
// every setting at its default (tests).
void Reset();

// The bridge's entry point: records, logs and answers one call (none when the
// table has no entry for it).
Value Invoke(std::string_view cls, std::string_view method, Bridge::Args args);
}  // namespace Desktop

}  // namespace platform
