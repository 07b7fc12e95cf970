/*
 * Runs http, https and file requests through one curl multi handle, stepped from the services
 * hook. Send hands a request to WebPoller, where Start either refuses it or gives it a Transfer
 * with its own curl handle. Poll lets curl work, and the curl callbacks record headers, bytes and
 * chunks on the request; Complete then turns curl's outcome into a WebResult, and Deliver calls
 * the user's callbacks. A request refused in Start leaves by the same way, in a later Poll. The
 * poller, its active list and the extra roots are shared and hold no lock, so calls belong on the
 * thread that runs the hook.
 */
#include "engine/io/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/media/Texture.h"

namespace engine {

namespace {
using Clock = std::chrono::steady_clock;
// The most a body's announced length reserves ahead of its arrival.
constexpr curl_off_t kMaxReservedBody = curl_off_t{64} << 20;

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 are where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string SchemeOf(std::string_view url) {
    auto colon = url.find("://");
    return colon == std::string_view::npos ? std::string() : Lower(url.substr(0, colon));
}

// The result is a view into the caller's text, so it must not outlive it; text of nothing but
// spaces gives an empty view.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Rounds to the nearest millisecond: 2.5 s becomes 2500.5 and is cut to 2500. Zero, negative
// values and anything under half a millisecond give 0, which curl takes as no limit for the whole
// transfer and as its own default for connecting.
long Milliseconds(float seconds) {
    return seconds > 0 ? static_cast<long>(seconds * 1000.0f + 0.5f) : 0;
}

// System roots followed by the extra ones; empty means the system's alone.
std::string& TrustedRoots() {
    static std::string pem;
    return pem;
}

// The local path a file:// address names, decoded; none when it is no
// such address.
std::optional<std::string> LocalPath(const std::string& url) {
    std::optional<std::string> path;
    CURLU* parsed = curl_url();
    char* part = nullptr;
    if (parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_PATH, &part, CURLU_URLDECODE) == CURLUE_OK) {
        path = part;
        curl_free(part);
    }
    curl_url_cleanup(parsed);
    return path;
}

// An address as a redirect sees it: whole, and its scheme, host and port
// (the scheme's own when none is given), in lower case, and whether it
// names a user. `base` resolves a relative address; none when it does not
// read.
struct Address {
    std::string url, scheme, host, port;
    bool user = false;
    bool SameHost(const Address& other) const {
        return scheme == other.scheme && host == other.host && port == other.port;
    }
};

std::optional<Address> AddressOf(const std::string& url, const std::string& base = {}) {
    CURLU* parsed = curl_url();
    // Copies one part out of curl's memory and frees it. A part the address lacks is an error code
    // from curl and becomes nullopt, which is also how the presence of a user is told.
    const auto part = [&](CURLUPart which, unsigned flags) -> std::optional<std::string> {
        char* text = nullptr;
        if (curl_url_get(parsed, which, &text, flags) != CURLUE_OK) return std::nullopt;
        std::string value = text;
        curl_free(text);
        return value;
    };
    std::optional<Address> address;
    if (parsed && (base.empty() || curl_url_set(parsed, CURLUPART_URL, base.c_str(), 0) == CURLUE_OK) &&
        curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_URLENCODE | CURLU_ALLOW_SPACE) == CURLUE_OK) {
        auto whole = part(CURLUPART_URL, 0);
        auto scheme = part(CURLUPART_SCHEME, 0);
        if (whole && scheme)
            address = Address{*whole, Lower(*scheme), Lower(part(CURLUPART_HOST, 0).value_or("")),
                              part(CURLUPART_PORT, CURLU_DEFAULT_PORT).value_or(""),
                              part(CURLUPART_USER, 0).has_value()};
    }
    curl_url_cleanup(parsed);
    return address;
}

// Headers that hold who is asking: a redirect must not carry them to
// another host.
bool IsCredentialHeader(std::string_view name) {
    const std::string lower = Lower(name);
    return lower == "authorization" || lower == "proxy-authorization" || lower == "cookie";
}

std::string SystemRootsFile() {
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    // cainfo is the bundle path built into curl; it may be null or name a file this machine does
    // not have, hence the common Linux path as the fallback.
    if (info && info->cainfo && fs::IsFile(info->cainfo)) return info->cainfo;
    return "/etc/ssl/certs/ca-certificates.crt";
}
}  // namespace

std::string_view ToString(WebResult result) {
    // There is no default case, so a compiler can warn when a new result is not handled here; a
    // value outside the list falls through to the last return.
    switch (result) {
        case WebResult::InProgress:
            return "InProgress";
        case WebResult::Success:
            return "Success";
        case WebResult::ConnectionError:
            return "ConnectionError";
        case WebResult::ProtocolError:
            return "ProtocolError";
        case WebResult::TimedOut:
            return "TimedOut";
        case WebResult::Aborted:
            return "Aborted";
        case WebResult::FileError:
            return "FileError";
    }
    return "InProgress";
}

// What only a running transfer has: the curl handle and the file it streams into.
struct WebRequest::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // -1 means no open file: OnBody then gathers the body in memory, and the destructor has
    // nothing to close.
    int fd = -1;
    int fileErrno = 0;
    bool http = false;
    // For the redirects: whether the request carries credentials and its
    // own address, then the address of the response being read, its status,
    // whether its target was checked, and why one was refused.
    bool credentials = false;
    // own stays fixed for the whole transfer, while hop moves on with each redirect that is
    // accepted. Credentials are judged against own, relative targets and the step from https to
    // http against hop.
    Address own;
    std::string hop;
    int hopStatus = 0;
    bool hopChecked = false;
    std::string refusedRedirect;
    Clock::time_point lastActivity = Clock::now();
    curl_off_t uploaded = 0;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The handle goes first, since it still refers to the header list and to errorText,
        // neither of which curl copies.
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
        if (fd >= 0) ::close(fd);
    }
};

// The one multi handle and the requests it runs, stepped by the services
// hook. Nothing user-supplied runs inside a curl callback: those only record,
// and the hook delivers afterwards, so a callback may abort or start requests.
struct WebPoller {
    CURLM* multi = nullptr;
    // Holding a shared_ptr here keeps a sent request alive until its end has been delivered, even
    // when the caller has dropped its own.
    std::vector<std::shared_ptr<WebRequest>> active;

    static WebPoller& Get() {
        static WebPoller poller;
        return poller;
    }
    // Made by the first request: nothing else starts the web layer.
    inline static bool made = false;

    WebPoller() {
        made = true;
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        // The hook reaches the poller through Get, so it must not run before this constructor has
        // returned: entering a static's initialization again is undefined.
        FrameHooks::Add(FrameStage::Services, "WebRequest", [] { Get().Poll(); });
    }

    ~WebPoller() {
        // Each easy handle must leave the multi handle before that is cleaned up. It also empties
        // m_transfer, so a request destroyed by the clear below does not call Get on a poller that
        // is being destroyed.
        for (auto& request : active) Detach(*request);
        active.clear();
        curl_multi_cleanup(multi);
    }

    // --- curl callbacks: record only ---

    // Room for the whole body when its length is known (a file's always is),
    // so that a large body is not copied again each time it outgrows its
    // room; a length past maxBytes or kMaxReservedBody takes none ahead.
    static void ReserveBody(WebRequest& request, CURL* easy) {
        curl_off_t length = -1;
        // curl gives -1 for a length the server did not announce; the body then grows as it
        // arrives.
        if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK || length <= 0)
            return;
        if (length > kMaxReservedBody || (request.maxBytes > 0 && length > request.maxBytes)) return;
        request.m_body.reserve(static_cast<size_t>(length));
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto& request = *static_cast<WebRequest*>(user);
        auto& t = *request.m_transfer;
        size_t n = size * count;
        auto* bytes = reinterpret_cast<const uint8_t*>(data);
        t.lastActivity = Clock::now();
        // Checked before anything is stored, so the body does not pass the cap. With maxBytes 100
        // and 90 received, 10 more bytes pass and 20 more (110) are refused; a cap of 0 means
        // none.
        if (request.maxBytes > 0 && request.m_received + static_cast<int64_t>(n) > request.maxBytes) {
            request.m_tooLarge = true;
            return 0;  // curl ends the transfer with a write error
        }
        if (t.fd >= 0) {
            size_t left = n;
            while (left > 0) {
                // write may take less than it was given. Of 10 bytes with 6 written, left becomes
                // 4 and the next call starts at byte 6.
                ssize_t written = ::write(t.fd, bytes + (n - left), left);
                if (written < 0 && errno == EINTR) continue;
                if (written < 0) {
                    t.fileErrno = errno;
                    return 0;  // curl ends the transfer with a write error
                }
                left -= static_cast<size_t>(written);
            }
        } else {
            // An empty body marks the first piece, the one moment when reserving the announced
            // length spares every later copy.
            if (request.m_body.empty()) ReserveBody(request, t.easy);
            request.m_body.insert(request.m_body.end(), bytes, bytes + n);
        }
        request.m_received += static_cast<int64_t>(n);
        // Copied, because curl's buffer is valid only during this call while the chunk waits for
        // Deliver. Pieces that arrive with no callback set are not queued.
        if (request.m_onChunk) request.m_chunks.emplace_back(bytes, bytes + n);
        return n;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto& request = *static_cast<WebRequest*>(user);
        size_t n = size * count;
        request.m_transfer->lastActivity = Clock::now();
        std::string_view line(data, n);
        auto& t = *request.m_transfer;
        if (line.starts_with("HTTP/")) {
            // Only the headers of the last response are kept, so those of a redirect do not mix
            // with those of the final answer.
            request.m_responseHeaders.clear();  // a new response (after a redirect)
            t.hopStatus = 0;
            // Reads the number after the first space: "HTTP/1.1 302 Found" gives 302. A line that
            // does not parse leaves 0, so its location is not treated as a redirect.
            if (const size_t space = line.find(' '); space != std::string_view::npos)
                std::from_chars(line.data() + space + 1, line.data() + line.size(), t.hopStatus);
            t.hopChecked = false;
        } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
            // Names are stored in lower case, which responseHeader relies on when it compares.
            // Trimming the value also removes the line's CR and LF.
            std::string name = Lower(Trimmed(line.substr(0, colon)));
            std::string value(Trimmed(line.substr(colon + 1)));
            // curl follows the first location of a 3xx answer: it goes
            // nowhere this request may not go.
            if (name == "location" && t.hopStatus >= 300 && t.hopStatus < 400 && !t.hopChecked) {
                t.hopChecked = true;
                if (!CheckRedirect(request, value)) return 0;  // curl ends the transfer with a write error
            }
            request.m_responseHeaders.emplace_back(std::move(name), std::move(value));
        }
        return n;
    }

    // A redirect is followed to http or https (curl refuses the rest), never
    // from https to http, and, for a request that carries credentials, only
    // on its own host and port. Records why when it is not.
    static bool CheckRedirect(WebRequest& request, const std::string& location) {
        auto& t = *request.m_transfer;
        // Both ends are read again from text, so a relative location such as "/x" is judged by the
        // scheme and host it really leads to.
        const std::optional<Address> from = AddressOf(t.hop);
        const std::optional<Address> to = AddressOf(location, t.hop);
        if (!from || !to)
            t.refusedRedirect = "a redirect to an address that does not read: " + Log::Excerpt(location);
        else if (to->scheme != "http" && to->scheme != "https")
            t.refusedRedirect = "a redirect to " + to->scheme + " is not followed";
        else if (from->scheme == "https" && to->scheme == "http")
            t.refusedRedirect = "a redirect from https to http is not followed";
        else if (t.credentials && !to->SameHost(t.own))
            t.refusedRedirect = "a request with credentials is not redirected to another host";
        if (!t.refusedRedirect.empty()) return false;
        // Moves on only after every check has passed. In a chain http, https, http the last step
        // is therefore compared with the https address and refused.
        t.hop = to->url;
        return true;
    }

    static int OnTransferInfo(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
        auto& t = *static_cast<WebRequest*>(user)->m_transfer;
        // curl calls this regularly even when nothing moves, so the time is renewed only when the
        // uploaded count changes; otherwise idleTimeout could not run out. Downloads renew it in
        // OnHeader and OnBody.
        if (uploaded != t.uploaded) {
            t.uploaded = uploaded;
            t.lastActivity = Clock::now();
        }
        return 0;
    }

    // --- the request's life ---

    void Start(const std::shared_ptr<WebRequest>& request) {
        // Added before any check, so that a refused request is still found by Poll and its OnDone
        // is called.
        active.push_back(request);
        std::string scheme = SchemeOf(request->m_url);
        if (scheme != "http" && scheme != "https" && scheme != "file") {
            request->m_result = WebResult::ConnectionError;
            request->m_error = "unsupported address " + request->m_url;
            return;
        }
        // Success for file:// means a readable regular file: a directory
        // would read as an empty success, a device or pipe might never end.
        if (scheme == "file") {
            std::optional<std::string> path = LocalPath(request->m_url);
            if (!path || !fs::IsFile(*path)) {
                request->m_result = WebResult::ConnectionError;
                request->m_error = "not a readable file: " + request->m_url;
                return;
            }
        }
        auto t = std::make_unique<WebRequest::Transfer>();
        t->http = scheme != "file";
        t->hop = request->m_url;
        t->own = AddressOf(request->m_url).value_or(Address{});
        // Credentials may come from the caller's flag, a user in the address or one of the
        // credential headers; any of them ties redirects to the request's own host.
        t->credentials = request->carriesCredentials || t->own.user ||
                         std::ranges::any_of(request->m_headers, [](const auto& header) {
                             return IsCredentialHeader(header.first);
                         });
        if (!request->m_filePath.empty()) {
            // The file is emptied here, before a byte has arrived, and a request that fails later
            // leaves what was written up to then.
            t->fd = ::open(request->m_filePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (t->fd < 0) {
                request->m_result = WebResult::FileError;
                request->m_error = "cannot write " + request->m_filePath + ": " + std::strerror(errno);
                return;
            }
        }
        t->easy = curl_easy_init();
        CURL* e = t->easy;
        WebRequest* self = request.get();
        curl_easy_setopt(e, CURLOPT_URL, request->m_url.c_str());
        curl_easy_setopt(e, CURLOPT_PRIVATE, self);
        // curl keeps this pointer. It stays valid when t is moved into the request below, because
        // only the unique_ptr moves, not the Transfer.
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // A server must not send us to a local file.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(WebRequest::kMaxRedirects));
        curl_easy_setopt(e, CURLOPT_USERAGENT, ("rollingbeat/" + Application::version()).c_str());
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request->connectTimeout));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(request->totalTimeout));
        // A declared length past the cap is refused before any of the body.
        if (request->maxBytes > 0)
            curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request->maxBytes));
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        // These roots replace curl's default bundle rather than add to it. The handle takes its
        // own copy, so a later SetExtraCertificates does not disturb a running transfer.
        if (const std::string& roots = TrustedRoots(); !roots.empty()) {
            curl_blob blob{const_cast<char*>(roots.data()), roots.size(), CURL_BLOB_COPY};
            curl_easy_setopt(e, CURLOPT_CAINFO_BLOB, &blob);
        }
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WebPoller::OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, self);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &WebPoller::OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, self);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &WebPoller::OnTransferInfo);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, self);
        // Without this curl does not call OnTransferInfo, and a long upload would look idle.
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        for (const auto& [name, value] : request->m_headers)
            t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
        if (request->m_method == "POST") {
            // The size must be set before COPYPOSTFIELDS: curl then copies exactly that many
            // bytes, and a body with zero bytes in it is not cut short.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request->m_requestBody.size()));
            curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request->m_requestBody.c_str());
            t->headers = curl_slist_append(t->headers, ("Content-Type: " + request->m_contentType).c_str());
            // Ask for the answer at once rather than after a "100 Continue".
            t->headers = curl_slist_append(t->headers, "Expect:");
        }
        // curl does not copy the list, so the Transfer owns it until the handle is gone.
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        // Must come before the handle is added, as the curl callbacks reach their state through
        // m_transfer.
        request->m_transfer = std::move(t);
        curl_multi_add_handle(multi, e);
    }

    void Detach(WebRequest& request) {
        if (!request.m_transfer) return;
        // Leaves the multi handle first, then destroys the Transfer, which cleans up the easy
        // handle. Any reference to the Transfer dangles afterwards.
        curl_multi_remove_handle(multi, request.m_transfer->easy);
        request.m_transfer.reset();
    }

    void Complete(WebRequest& request, CURLcode code) {
        auto& t = *request.m_transfer;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        request.m_status = t.http ? static_cast<int>(status) : 0;
        curl_off_t length = -1;
        curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length >= 0) request.m_length = length;
        int fileErrno = t.fileErrno;
        // close can be the first to report a failed write, such as a full disk, so its error
        // counts unless an earlier one is known. Setting fd to -1 keeps the destructor from
        // closing it a second time.
        if (t.fd >= 0 && ::close(t.fd) != 0 && !fileErrno) fileErrno = errno;
        t.fd = -1;

        // A refused redirect, a body over the cap and a failed file write all reach curl as the
        // same write error, so the recorded reasons are tested before the code.
        if (!t.refusedRedirect.empty()) {
            request.m_result = WebResult::ConnectionError;
            request.m_error = t.refusedRedirect;
        } else if (request.m_tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            request.m_tooLarge = true;
            request.m_result = WebResult::ConnectionError;
            request.m_error = "the body is larger than " + std::to_string(request.maxBytes) + " bytes";
        } else if (fileErrno) {
            request.m_result = WebResult::FileError;
            request.m_error = fileErrno == ENOSPC || fileErrno == EDQUOT
                                  ? "Disk full. Path " + request.m_filePath
                                  : "cannot write " + request.m_filePath + ": " + std::strerror(fileErrno);
        } else if (code == CURLE_OK) {
            // A file has no status, so curl's OK is enough. Over http 204 is a success, while 404
            // is a ProtocolError whose headers and body stay readable.
            bool ok = !t.http || (request.m_status >= 200 && request.m_status < 300);
            request.m_result = ok ? WebResult::Success : WebResult::ProtocolError;
            if (!ok) request.m_error = "HTTP " + std::to_string(request.m_status);
        } else {
            request.m_result =
                code == CURLE_OPERATION_TIMEDOUT ? WebResult::TimedOut : WebResult::ConnectionError;
            request.m_error =
                t.errorText[0] ? std::string(t.errorText) : std::string(curl_easy_strerror(code));
        }
        // Last, because t and its errorText, read above, end here.
        Detach(request);
    }

    void Poll() {
        if (active.empty()) return;
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            WebRequest* request = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
            // The result is passed by value, since the message is no longer valid once Complete
            // has removed its handle.
            if (request && request->m_transfer) Complete(*request, message->data.result);
        }
        auto now = Clock::now();
        // Callbacks may start or abort requests, which changes active. The copy keeps the loop
        // valid and each request alive through its own delivery; one started in a callback waits
        // for the next Poll.
        auto snapshot = active;
        for (auto& request : snapshot) Deliver(*request, now);
        std::erase_if(active, [](const auto& request) { return request->m_notified; });
    }

    // Chunks, then progress, then the end, each at most once per frame.
    void Deliver(WebRequest& request, Clock::time_point now) {
        if (auto* t = request.m_transfer.get()) {
            if (request.m_length < 0) {
                curl_off_t length = -1;
                curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
                if (length >= 0) request.m_length = length;
            }
            // Counted from the creation of the Transfer until something arrives, so time spent
            // connecting is included.
            std::chrono::duration<double> silent = now - t->lastActivity;
            if (request.idleTimeout > 0 && silent.count() > request.idleTimeout)
                request.Fail(WebResult::TimedOut, "no data for " + std::to_string(silent.count()) + " s");
        }
        // Taken out first, as a callback may call Abort, which clears the queue. Abort also
        // empties m_onChunk, and the loop then stops.
        auto chunks = std::move(request.m_chunks);
        request.m_chunks.clear();
        for (const auto& chunk : chunks) {
            if (!request.m_onChunk) break;
            Guard("OnChunk", request, [&] { request.m_onChunk(chunk); });
        }
        float progress = request.progress();
        // Called only when the value has changed. While the length is unknown progress stays 0
        // until success makes it 1.
        if (request.m_onProgress && request.m_received > 0 && progress != request.m_reportedProgress) {
            request.m_reportedProgress = progress;
            Guard("OnProgress", request, [&] { request.m_onProgress(progress); });
        }
        if (request.isDone() && !request.m_notified) {
            // Set before the callback runs, so the end is reported once even if OnDone throws.
            // Moving the callback into a local and clearing the others frees what they captured,
            // which may be a pointer to this very request.
            request.m_notified = true;
            auto done = std::move(request.m_onDone);
            request.m_onDone = nullptr;
            request.m_onChunk = nullptr;
            request.m_onProgress = nullptr;
            if (done) Guard("OnDone", request, [&] { done(request); });
        }
    }

    template <class Fn>
    static void Guard(const char* what, WebRequest& request, Fn&& fn) {
        // An exception from one callback is logged and the other requests still get theirs. Types
        // not derived from std::exception pass through.
        try {
            fn();
        } catch (const std::exception& error) {
            Log::Exception(error, LogContext(std::string("WebRequest ") + what + " " + request.m_url));
        }
    }
};

WebRequest::WebRequest(std::string method, std::string url)
    : m_method(std::move(method)), m_url(std::move(url)) {}

WebRequest::~WebRequest() {
    // The curl handle holds a raw pointer to this request, so it must be gone before the request
    // is.
    if (m_transfer) WebPoller::Get().Detach(*this);
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    // Made as a shared_ptr because Send calls shared_from_this, which needs one to exist.
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url)));
}

std::string WebRequest::FormEncode(const Fields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Any earlier field has left at least "=", so a non-empty body means a separator is due.
        // The field "a b" with value "c&d" gives "a%20b=c%26d".
        if (!body.empty()) body += '&';
        char* n = curl_easy_escape(nullptr, name.data(), static_cast<int>(name.size()));
        char* v = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
        body += n ? n : "";
        body += '=';
        body += v ? v : "";
        curl_free(n);
        curl_free(v);
    }
    return body;
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const Fields& fields) {
    return Post(std::move(url), FormEncode(fields), "application/x-www-form-urlencoded");
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto request = std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url)));
    request->m_requestBody = std::move(body);
    request->m_contentType = std::move(contentType);
    return request;
}

void WebRequest::SetHeader(std::string name, std::string value) {
    for (auto& header : m_headers)
        if (Lower(header.first) == Lower(name)) {
            header.second = std::move(value);
            return;
        }
    m_headers.emplace_back(std::move(name), std::move(value));
}

// Takes effect if set before Send, since Start opens the file. The body then goes there, and text
// and texture find nothing in memory.
void WebRequest::ToFile(std::string path) {
    m_filePath = std::move(path);
}
void WebRequest::OnChunk(std::function<void(std::span<const uint8_t>)> callback) {
    m_onChunk = std::move(callback);
}
void WebRequest::OnProgress(std::function<void(float)> callback) {
    m_onProgress = std::move(callback);
}
void WebRequest::OnDone(std::function<void(WebRequest&)> callback) {
    m_onDone = std::move(callback);
}

WebRequest& WebRequest::Send() {
    // A request runs once; further calls do nothing. Failures found in Start are not thrown but
    // arrive through OnDone.
    if (!m_sent) {
        m_sent = true;
        WebPoller::Get().Start(shared_from_this());
    }
    return *this;
}

void WebRequest::Fail(WebResult result, std::string error) {
    // Detached first, so that no curl callback can touch the request after its result is set.
    WebPoller::Get().Detach(*this);
    m_result = result;
    m_error = std::move(error);
}

void WebRequest::Abort() {
    if (isDone()) return;
    m_onChunk = nullptr;
    m_onProgress = nullptr;
    m_onDone = nullptr;
    m_chunks.clear();
    Fail(WebResult::Aborted, "aborted");
    // Marks the end as delivered: if Abort is called from a callback, the Deliver still in
    // progress does not go on to OnDone.
    m_notified = true;
    // Must stay the last statement, as dropping the list's pointer may destroy this request.
    std::erase_if(WebPoller::Get().active, [this](const auto& request) { return request.get() == this; });
}

// An empty body gives an empty string, and a leading byte order mark is left out.
std::string WebRequest::text() const {
    return std::string(
        fs::StripBom(std::string_view(reinterpret_cast<const char*>(m_body.data()), m_body.size())));
}

Asset<Texture2D> WebRequest::texture() {
    if (m_texture) return m_texture;
    if (m_body.empty()) {
        Log::Error("WebRequest: " + m_url + " gave no picture");
        return {};
    }
    auto texture = std::make_unique<Texture2D>(2, 2);
    texture->name = m_url.substr(m_url.rfind('/') + 1);
    if (!texture->LoadImage(m_body)) return {};  // it says why
    // Kept, so later calls return the same texture; a failed decode is not kept and is tried again
    // on the next call.
    m_texture = Asset<Texture2D>::Adopt(std::move(texture));
    return m_texture;
}

// Gives the first header of that name. A missing header and an empty one both give an empty
// string.
std::string WebRequest::responseHeader(std::string_view name) const {
    std::string wanted = Lower(name);
    for (const auto& [key, value] : m_responseHeaders)
        if (key == wanted) return value;
    return {};
}

float WebRequest::progress() const {
    if (m_result == WebResult::Success) return 1.0f;
    // An unknown or zero length gives 0, which also avoids dividing by zero. With 25 of 100 bytes
    // the result is 0.25, and it does not pass 1.
    if (m_length <= 0) return 0.0f;
    return std::min(1.0f,
                    static_cast<float>(static_cast<double>(m_received) / static_cast<double>(m_length)));
}

void WebRequest::SetExtraCertificates(std::string pemPath) {
    // Cleared first, so an empty path or an unreadable file brings back curl's own default roots.
    TrustedRoots().clear();
    if (pemPath.empty()) return;
    auto extra = fs::ReadText(pemPath);
    if (!extra) {
        Log::Error("WebRequest: cannot read the extra certificates: " + extra.error().message);
        return;
    }
    auto system = fs::ReadText(SystemRootsFile());
    // The system's roots are included because the blob set in Start replaces them. The line break
    // keeps the last line of one file from running into the first line of the next.
    TrustedRoots() = (system ? *system + "\n" : std::string()) + *extra;
}

int WebRequest::activeCount() {
    int count = 0;
    // Counts requests with a live transfer; those refused or finished but not yet delivered are
    // left out.
    for (const auto& request : WebPoller::Get().active) count += request->m_transfer != nullptr;
    return count;
}

void WebRequest::AwaitTransfers(double seconds) {
    if (!WebPoller::made || seconds <= 0 || activeCount() == 0) return;
    // Waits at most a minute: 0.25 s gives 250 ms and 90 s gives 60000 ms. The wait ends early
    // when a connection has something to do, but moves no data itself; that is left to the next
    // Poll.
    const int ms = static_cast<int>(std::min(seconds, 60.0) * 1000);
    curl_multi_poll(WebPoller::Get().multi, nullptr, 0, ms, nullptr);
}

}  // namespace engine
