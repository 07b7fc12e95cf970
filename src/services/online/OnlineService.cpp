/*
 * Sends form-encoded requests to the configured service and turns its replies into checked JSON.
 * Post wraps Send and passes the reply text through CheckReply, so a caller gets either the parsed
 * object or a Failure. RequestUserId builds on Post and gathers the callers that arrive during one
 * request in a process-wide waiting list, which FinishUserId empties. The OnlineJson readers give
 * nothing instead of throwing when a field is missing or of the wrong kind.
 */
#include "services/online/OnlineService.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <random>
#include <utility>
#include <vector>

#include "BuildSettings.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/io/WebRequest.h"
#include "framework/Debuger.h"
#include "numeric/Helpers.h"
#include "persistence/EncodeConfig.h"
#include "repository/WWWManager.h"
#include "services/bridge/BridgeChecks.h"
#include "services/online/OnlineRequestCodes.h"

namespace game {

using Json = nlohmann::json;

std::string OnlineService::m_baseAddress = std::string(BuildSettings::ONLINE_BASE_URL);

namespace {
constexpr size_t kMaxUserIdLength = 64;

// The one user id request that may be under way; started has a meaning only while inFlight is
// true.
struct UserIdRequest {
    bool inFlight = false;
    std::chrono::steady_clock::time_point started;
    std::vector<std::function<void(bool)>> waiting;
};
UserIdRequest& PendingUserId() {
    static UserIdRequest request;
    return request;
}

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The host of an http(s) address, lower case, without its port.
std::string HostOf(const std::string& address) {
    const size_t start = address.find("://");
    if (start == std::string::npos) return {};
    std::string rest = address.substr(start + 3);
    // The path, query and fragment go first, so a colon in them is not taken for the port's:
    // "Host:8443/a:b" gives "host".
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // An IPv6 host has colons of its own, so it ends at its bracket: "[::1]:80" gives "[::1]".
    // Without a closing bracket, npos + 1 is 0 and the host is empty.
    if (rest.starts_with('[')) return Lower(rest.substr(0, rest.find(']') + 1));
    return Lower(rest.substr(0, rest.find(':')));
}

bool IsHexId(std::string_view text) {
    return text.size() == 32 && std::ranges::all_of(text, [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) != 0;
           });
}

// A user id the service may give: printable ASCII without blanks.
bool IsUserId(std::string_view text) {
    return !text.empty() && text.size() <= kMaxUserIdLength &&
           std::ranges::all_of(text, [](char c) { return c > ' ' && c < 0x7f; });
}

std::string UserIdKey() {
    return EncodeConfig::KeyName(EncodeConfig::Key::KEY_USER_NET_ID);
}

// The flag is cleared and the list moved out before a callback runs, so a callback may call
// RequestUserId again: it joins a new list, not the one being walked.
void FinishUserId(bool ok) {
    auto& pending = PendingUserId();
    pending.inFlight = false;
    auto waiting = std::move(pending.waiting);
    // A moved-from vector is valid, but its contents are not specified.
    pending.waiting.clear();
    for (auto& done : waiting)
        if (done) done(ok);
}
}  // namespace

// ---- Address and identity

bool OnlineService::SetBaseAddress(std::string address) {
    // An empty address is a permitted choice and returns true; a refused one also clears the
    // stored address but returns false.
    if (address.empty()) {
        m_baseAddress.clear();
        return true;
    }
    const std::string scheme = Lower(address.substr(0, address.find("://")));
    const std::string host = HostOf(address);
    const bool local = host == "127.0.0.1" || host == "localhost" || host == "[::1]";
    if (!BridgeChecks::IsWebAddress(address) || !(scheme == "https" || (scheme == "http" && local))) {
        engine::Log::Error(
            "OnlineService: the service address is not an https address; the game stays offline");
        m_baseAddress.clear();
        return false;
    }
    while (address.ends_with('/')) address.pop_back();
    // Kept without trailing slashes because Send appends kPostPath with no separator of its own.
    m_baseAddress = std::move(address);
    return true;
}

bool OnlineService::IsOnline() {
    return IsConfigured() && Helpers::HasInternetConnection();
}

// A stored id of 32 hex digits is returned unchanged; anything else, also an empty store, is
// replaced by a new random id that is stored for the next call.
std::string OnlineService::DeviceId() {
    const std::string stored = EncodeConfig::GetConfigUnecode(kDeviceIdKey, "");
    if (IsHexId(stored)) return stored;
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    for (int i = 0; i < 32; ++i) id += "0123456789abcdef"[digit(device)];
    EncodeConfig::SetConfigUnecode(kDeviceIdKey, id);
    return id;
}

// An empty stored id counts as none, so RequestUserId asks for one again.
std::optional<std::string> OnlineService::UserId() {
    auto id = EncodeConfig::tryGetConfig(UserIdKey());
    if (!id || id->empty()) return std::nullopt;
    return id;
}

Json OnlineService::IdentityFields() {
    return Json{{"userid", UserId().value_or("")}, {"idType", kIdType}, {"deviceId", DeviceId()}};
}

// ---- Requests

std::string OnlineService::RequestBody(int protocolVer, const Json& data) {
    const Json request{{"protocol_ver", std::to_string(protocolVer)}, {"data", data}};
    // Replacement characters stand in for ill-formed UTF-8 of the player's
    // own texts rather than failing the request.
    return engine::WebRequest::FormEncode(
        {{"data", request.dump(-1, ' ', false, Json::error_handler_t::replace)}});
}

std::optional<Json> OnlineService::CheckReply(std::string_view text, int protocolVer) {
    const std::string request = std::to_string(protocolVer);
    std::string reason;
    Json reply = engine::jsontext::Parse(text, &reason);
    if (reply.is_discarded() || !reply.is_object()) {
        engine::Log::Error("OnlineService: the reply to request " + request + " is no JSON object");
        return std::nullopt;
    }
    const auto code = OnlineJson::Text(OnlineJson::Member(reply, "res_code"));
    // Text gives "0" for both the number 0 and the string "0". A missing res_code gives nullopt,
    // which differs from any string and so is refused as well.
    if (code != "0") {
        engine::Log::Warning("OnlineService: request " + request + " was refused (res_code " +
                             (code ? code->substr(0, 16) : std::string("missing")) + ")");
        return std::nullopt;
    }
    if (OnlineJson::Text(OnlineJson::Member(reply, "protocol_ver")) != request) {
        engine::Log::Error("OnlineService: the reply to request " + request + " answers another request");
        return std::nullopt;
    }
    return reply;
}

// Without a configured service onFailure runs before Send returns, so a caller must have its own
// state ready before the call.
void OnlineService::Send(int protocolVer, const Json& data, OnText onText, OnFailure onFailure) {
    if (!IsConfigured()) {
        Debuger::Log("OnlineService: no service configured; request " + std::to_string(protocolVer) +
                     " is not sent");
        if (onFailure) onFailure(Failure::Request);
        return;
    }
    const std::string body = RequestBody(protocolVer, data);
    const WWWManager::Headers headers{
        {"Content-Type", "application/x-www-form-urlencoded"},
        {"X-Device-Id", DeviceId()},
        {"X-App-Id", engine::Application::identifier()},
        {"X-App-Version", engine::Application::version()},
    };
    WWWRequestLimits limits;
    limits.connectTimeout = m_timeoutSeconds;
    limits.idleTimeout = m_timeoutSeconds;
    // At a time-out of 10 seconds the whole exchange may take 30, which stays below the 40 after
    // which RequestUserId gives a request up.
    limits.totalTimeout = 3 * m_timeoutSeconds;
    limits.maxBytes = kMaxReplyBytes;
    limits.privateAddress = true;
    limits.carriesCredentials = true;
    WWWManager::SendHeaders(
        m_baseAddress + std::string(kPostPath), std::vector<uint8_t>(body.begin(), body.end()), headers,
        [onText](const std::string&, const WWWManager::WWW& www) {
            if (onText) onText(www->text());
        },
        [protocolVer, onFailure](const std::string&) {
            engine::Log::Warning("OnlineService: request " + std::to_string(protocolVer) + " got no reply");
            if (onFailure) onFailure(Failure::Request);
        },
        0, limits);
}

void OnlineService::Post(int protocolVer, const Json& data, OnReply onReply, OnFailure onFailure) {
    Send(
        protocolVer, data,
        [protocolVer, onReply, onFailure](const std::string& text) {
            auto reply = CheckReply(text, protocolVer);
            if (!reply) {
                // Unreadable text, a refusal and an answer to another request all arrive as this
                // one value; only the log tells them apart.
                if (onFailure) onFailure(Failure::Reply);
                return;
            }
            if (onReply) onReply(*reply);
        },
        onFailure);
}

// With an id stored, done(true) runs at once. Otherwise callers share one request and its result:
// three calls in a row send one request. An empty done is allowed, as FinishUserId skips it.
void OnlineService::RequestUserId(std::function<void(bool)> done) {
    if (UserId()) {
        if (done) done(true);
        return;
    }
    auto& pending = PendingUserId();
    // A request that can no longer answer (its key was unloaded) would keep
    // every later caller waiting: past its time-outs it counts as failed.
    const auto stale = std::chrono::duration<float>(4 * m_timeoutSeconds);
    // This runs before the present caller is queued, so it is not failed along with the old
    // waiters.
    if (pending.inFlight && std::chrono::steady_clock::now() - pending.started > stale) FinishUserId(false);
    pending.waiting.push_back(std::move(done));
    if (pending.inFlight) return;
    // Set before Post, which may fail within the call: FinishUserId would then clear the flag
    // first, and setting it afterwards would leave later callers waiting on a request that is
    // already over.
    pending.inFlight = true;
    pending.started = std::chrono::steady_clock::now();
    Post(
        OnlineRequestCodes::USER_ID, Json{{"idType", kIdType}, {"deviceId", DeviceId()}},
        [](const Json& reply) {
            const auto id = OnlineJson::Text(OnlineJson::Member(OnlineJson::Member(reply, "data"), "userid"));
            if (!id || !IsUserId(*id)) {
                engine::Log::Error("OnlineService: the service gave no usable user id");
                FinishUserId(false);
                return;
            }
            EncodeConfig::setConfig(UserIdKey(), *id);
            // Success is judged by reading the id back, so waiters get true only when UserId finds
            // it.
            FinishUserId(UserId().has_value());
        },
        [](Failure) { FinishUserId(false); });
}

// Callbacks still waiting are dropped without being called.
void OnlineService::ResetForTests() {
    m_baseAddress = std::string(BuildSettings::ONLINE_BASE_URL);
    m_timeoutSeconds = 10;
    PendingUserId() = UserIdRequest{};
}

// ---- Reading replies

namespace OnlineJson {

// The unsigned check comes before the conversion because get would turn 9223372036854775808 into a
// negative number. Fractions, booleans and null give nothing, even 5.0.
std::optional<int64_t> Int64(const Json& value) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
            return std::nullopt;
        return value.get<int64_t>();
    }
    if (value.is_string()) return BridgeChecks::ParseDecimal64(value.get_ref<const std::string&>());
    return std::nullopt;
}

// A value outside 32 bits gives nothing instead of wrapping: 2147483648 passes Int64 but is
// refused here.
std::optional<int32_t> Int32(const Json& value) {
    const auto wide = Int64(value);
    if (!wide || *wide < INT32_MIN || *wide > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*wide);
}

std::optional<std::string> Text(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return value.dump();
    return std::nullopt;
}

// A missing member, or an object that is none, gives a shared null, so calls can be nested:
// without "data", looking up "userid" in the result is null again. A found member is a reference
// into object and lasts no longer than it.
const Json& Member(const Json& object, std::string_view name) {
    static const Json none;
    if (!object.is_object()) return none;
    auto found = object.find(std::string(name));
    return found == object.end() ? none : *found;
}

}  // namespace OnlineJson

}  // namespace game
