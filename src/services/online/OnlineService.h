#pragma once
// The client of the online service, shared by the leaderboards and the save
// backup. Every request is a form POST of one field, "data", holding the
// JSON {"protocol_ver": "<request code>", "data": {...}} to the service's
// base address + "/ov/b/p", with headers naming the installation; it goes
// through WWWManager under key 0, so unloading that key stops it.
//
// The base address is a build setting (ONLINE_BASE_URL) unless the launcher
// or a test sets another; empty means offline: nothing is sent and every
// request fails at once, so each caller takes its offline path.
//
// A reply is outside input. It is taken only when it arrived whole with a 2xx
// status, within kMaxReplyBytes and the time-outs, is a JSON object, carries
// "res_code" "0" and the request's own "protocol_ver"; anything else fails
// the request. The address, the user id and the reply texts never reach the
// log.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

class OnlineService {
public:
    static constexpr std::string_view kPostPath = "/ov/b/p";
    static constexpr int64_t kMaxReplyBytes = 256 * 1024;
    // "idType": the kind of identity the user id stands for; this game's
    // players are known by their installation only.
    static constexpr int kIdType = 0;
    // The stored installation id (plain: it is random and names no one).
    static constexpr std::string_view kDeviceIdKey = "KEY_ONLINE_DEVICE_ID";

    static const std::string& BaseAddress() { return m_baseAddress; }
    // An https address, or an http one on this machine (a local test
    // service); anything else is refused, logged without the address, and
    // leaves the service offline. Empty: offline.
    static bool SetBaseAddress(std::string address);
    static bool IsConfigured() { return !m_baseAddress.empty(); }
    // Configured, and the device reports a network.
    static bool IsOnline();

    // A random installation id (32 hexadecimal digits), made and stored on
    // first use; never a hardware id.
    static std::string DeviceId();
    // The stored server user id (kept enciphered); none when none is stored
    // or it does not decipher.
    static std::optional<std::string> UserId();
    // "userid" (empty without one), "idType" and "deviceId".
    static nlohmann::json IdentityFields();

    // Why a request failed: it got no reply (offline, refused, timed out,
    // an error status, too long), or the reply was not an accepted one.
    enum class Failure { Request, Reply };
    using OnReply = std::function<void(const nlohmann::json& reply)>;
    using OnFailure = std::function<void(Failure failure)>;

    // Posts the request; exactly one of the callbacks runs, on a later frame
    // (at once when offline).
    static void Post(int protocolVer, const nlohmann::json& data, OnReply onReply, OnFailure onFailure);
    // The same for a caller that judges the reply itself (CheckReply): the
    // text of a reply that arrived whole, or onFailure(Failure::Request).
    using OnText = std::function<void(const std::string& text)>;
    static void Send(int protocolVer, const nlohmann::json& data, OnText onText, OnFailure onFailure);
    // The reply when the text is an accepted reply to the request; none
    // otherwise (logged).
    static std::optional<nlohmann::json> CheckReply(std::string_view text, int protocolVer);
    // The request's form body: "data=" + the URL-encoded JSON.
    static std::string RequestBody(int protocolVer, const nlohmann::json& data);

    // Makes sure a server user id is stored: done(true) at once when one is,
    // else after asking the service for one and storing it. One request at a
    // time: callers during it wait for its outcome.
    static void RequestUserId(std::function<void(bool)> done);

    // Seconds of connecting or silence before a request fails; the whole
    // exchange is bounded by three times as much.
    static inline float m_timeoutSeconds = 10;

    // The build setting's address again, no user-id request running, the
    // default time-out (tests).
    static void ResetForTests();

private:
    static std::string m_baseAddress;
};

// Reading the fields of a reply, which may give a number as a JSON number or
// as decimal text.
namespace OnlineJson {
// A JSON integer, or a text of decimal digits (an optional "-") inside the
// int64 range.
std::optional<int64_t> Int64(const nlohmann::json& value);
std::optional<int32_t> Int32(const nlohmann::json& value);
// A JSON text, or an integer as its decimal text.
std::optional<std::string> Text(const nlohmann::json& value);
// The member of an object; null when there is none or it is no object.
const nlohmann::json& Member(const nlohmann::json& object, std::string_view name);
}  // namespace OnlineJson

}  // namespace game
