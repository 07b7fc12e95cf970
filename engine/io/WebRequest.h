#pragma once
// Web requests and downloads on libcurl's multi interface, stepped once per
// frame in the services stage on the main thread: every callback runs there.
//
//   auto request = WebRequest::Get("https://example.org/list.txt");
//   request->OnDone([](WebRequest& r) { if (r.result() == WebResult::Success) use(r.text()); });
//   request->Send();
//
// Schemes http, https and file (any case); others fail at once. TLS peer and
// host checks are always on; SetExtraCertificates adds trusted roots to the
// system's. Success is a 2xx status (or a readable file); other statuses are
// ProtocolError with the body kept. connectTimeout bounds connecting,
// idleTimeout ends a transfer that stays silent that long (TimedOut), and
// totalTimeout, when above 0, bounds the whole exchange. maxBytes, when
// above 0, is the longest body taken: a body that grows past it (or a
// length the server declares past it) ends the transfer at once as a
// ConnectionError with tooLarge() set, so an endless body can fill neither
// memory nor a file. Redirects are followed, kMaxRedirects of them at most,
// to http and https only and never from https to http; a request that
// carries credentials (a user in its address, an Authorization,
// Proxy-Authorization or Cookie header, or carriesCredentials set) is
// redirected only on its own host and port. A redirect refused ends the
// request as a ConnectionError that says why.
//
// A running request is kept alive by the poller until it ends, so a sent
// request may be dropped by its caller; Abort() ends it as Aborted at once
// and no callback of it runs after that.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class Texture2D;

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, TimedOut, Aborted, FileError };

std::string_view ToString(WebResult result);

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    static std::shared_ptr<WebRequest> Get(std::string url);
    // A form POST: the fields URL-encoded, in their order.
    static std::shared_ptr<WebRequest> PostForm(std::string url, const Fields& fields);
    // The body PostForm sends: "name=value" pairs joined by "&", each part
    // percent-encoded (everything but letters, digits and "-._~").
    static std::string FormEncode(const Fields& fields);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    void SetHeader(std::string name, std::string value);
    float connectTimeout = 10;
    float idleTimeout = 10;
    float totalTimeout = 0;
    int64_t maxBytes = 0;
    // The request names who is asking in a way the rules above do not see
    // (a header of the caller's own): it stays on its host.
    bool carriesCredentials = false;
    static constexpr int kMaxRedirects = 5;

    // Streams the body into the file (truncated at Send) instead of memory.
    void ToFile(std::string path);
    // Each received piece of the body, in order (also with ToFile).
    void OnChunk(std::function<void(std::span<const uint8_t>)> callback);
    // progress() whenever it changed during a frame.
    void OnProgress(std::function<void(float)> callback);
    void OnDone(std::function<void(WebRequest&)> callback);

    // Starts the transfer; a second Send does nothing. A routine waits for
    // the end with `co_await request->Send();` (or `co_await *request;`).
    WebRequest& Send();
    void Abort();

    const std::string& url() const { return m_url; }
    bool isDone() const { return m_result != WebResult::InProgress; }
    WebResult result() const { return m_result; }
    int status() const { return m_status; }               // HTTP status; 0 before a response and for files
    const std::string& error() const { return m_error; }  // empty on success
    // The body as UTF-8 text without a byte-order mark; empty with ToFile.
    std::string text() const;
    const std::vector<uint8_t>& bytes() const { return m_body; }
    // The body decoded as a PNG or JPEG picture (once; later calls give the
    // same texture); none and one error when it is not one.
    Asset<Texture2D> texture();
    std::string responseHeader(std::string_view name) const;  // any case; "" when absent
    int64_t receivedBytes() const { return m_received; }
    int64_t contentLength() const { return m_length; }  // -1 while unknown
    // The body outgrew maxBytes; what arrived before stays (at most maxBytes).
    bool tooLarge() const { return m_tooLarge; }
    float progress() const;  // received / length, 0 while the length is unknown, 1 on success

    // Trusted roots (PEM) added to the system's for every later request;
    // an empty path goes back to the system's alone.
    static void SetExtraCertificates(std::string pemPath);
    // Requests still running.
    static int activeCount();
    // Waits until a running transfer has news (data, its end, a timer of its
    // own), `seconds` of real time at most; the next poll delivers it. With
    // nothing running it returns at once. A frame loop that runs faster than
    // real time waits here, so that a transfer takes as many frames as it
    // would on a device.
    static void AwaitTransfers(double seconds);

private:
    struct Transfer;
    friend struct WebPoller;

    WebRequest(std::string method, std::string url);
    void Fail(WebResult result, std::string error);
    void Finish();

    std::string m_method, m_url, m_requestBody, m_contentType;
    Fields m_headers;
    std::string m_filePath;
    std::function<void(std::span<const uint8_t>)> m_onChunk;
    std::function<void(float)> m_onProgress;
    std::function<void(WebRequest&)> m_onDone;

    bool m_sent = false;
    bool m_notified = false;
    WebResult m_result = WebResult::InProgress;
    int m_status = 0;
    std::string m_error;
    std::vector<uint8_t> m_body;
    std::vector<std::pair<std::string, std::string>> m_responseHeaders;
    int64_t m_received = 0;
    bool m_tooLarge = false;
    int64_t m_length = -1;
    float m_reportedProgress = -1;
    std::vector<std::vector<uint8_t>> m_chunks;
    Asset<Texture2D> m_texture;  // received since the last frame, for OnChunk
    std::unique_ptr<Transfer> m_transfer;
};

}  // namespace engine
