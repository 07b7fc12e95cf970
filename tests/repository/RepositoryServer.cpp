/*
 * Answers GET and POST requests from a map of files that the test fills, and records what arrived.
 * The handlers run on the server's threads while the test calls Put and the getters, so the files,
 * counts and last post are shared under one mutex. Both routes end in Answer, except for a post to
 * a path without a file, which is echoed.
 */
#include "RepositoryServer.h"

namespace test {

namespace {
constexpr size_t kEndlessBytes = size_t{32} << 20;
}  // namespace

RepositoryServer::RepositoryServer() {
    m_server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); });
    m_server.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
        bool put = false;
        {
            std::lock_guard lock(m_mutex);
            m_postBody = req.body;
            m_postPath = req.path;
            m_postHeaders = req.headers;
            // Answer counts the request itself, so a post is counted here only when it will not be
            // passed on; otherwise it would count twice.
            put = m_files.contains(req.path);
            if (!put) ++m_requests[req.path];
        }
        // The lock must be released by now, because Answer takes the same mutex and it is not
        // recursive.
        if (put) return Answer(req, res);
        res.set_content("posted " + req.body, "text/plain");
    });
    // Created after both routes are registered, so that no request can arrive before its handler
    // exists.
    m_runner = std::make_unique<ServerRunner>(m_server);
}

RepositoryServer::~RepositoryServer() = default;

std::string RepositoryServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_runner->port()) + path;
}

void RepositoryServer::Put(const std::string& path, std::string body, int status, Behaviour behaviour) {
    std::lock_guard lock(m_mutex);
    // Replaces an earlier file at the path but leaves the path's request count as it was.
    m_files[path] = File{std::move(body), status, behaviour};
}

int RepositoryServer::Requests(const std::string& path) const {
    std::lock_guard lock(m_mutex);
    auto found = m_requests.find(path);
    return found == m_requests.end() ? 0 : found->second;
}

std::string RepositoryServer::LastPostBody() const {
    std::lock_guard lock(m_mutex);
    return m_postBody;
}

std::string RepositoryServer::LastPostPath() const {
    std::lock_guard lock(m_mutex);
    return m_postPath;
}

std::string RepositoryServer::LastPostHeader(const std::string& name) const {
    std::lock_guard lock(m_mutex);
    auto found = m_postHeaders.find(name);
    return found == m_postHeaders.end() ? std::string() : found->second;
}

void RepositoryServer::Answer(const httplib::Request& request, httplib::Response& response) {
    File file;
    {
        std::lock_guard lock(m_mutex);
        ++m_requests[request.path];
        auto found = m_files.find(request.path);
        if (found == m_files.end()) {
            response.status = 404;
            response.set_content("no such file", "text/plain");
            return;
        }
        // Works on a copy from here on, so the reply is built without the lock and a later Put
        // cannot change it halfway.
        file = found->second;
    }
    response.status = file.status;
    // The content providers below run after this method has returned, so they share ownership of
    // the body instead of pointing at a local.
    auto body = std::make_shared<std::string>(std::move(file.body));
    switch (file.behaviour) {
        case Behaviour::Serve:
            response.set_content(*body, "application/octet-stream");
            break;
        case Behaviour::Truncate:
            // Promises the whole body, sends its first half, hangs up.
            response.set_content_provider(body->size(), "application/octet-stream",
                                          [body](size_t, size_t, httplib::DataSink& sink) {
                                              // A body of 1000 bytes is announced as 1000, but 500
                                              // are sent; returning false then breaks off the
                                              // connection.
                                              sink.write(body->data(), body->size() / 2);
                                              return false;
                                          });
            break;
        case Behaviour::Stall:
            response.set_chunked_content_provider(
                "application/octet-stream", [this, body](size_t offset, httplib::DataSink& sink) {
                    // The first call sends one byte. The second, at offset 1, waits up to 40 naps
                    // of 50 ms, about 2 s, and ends sooner when the server stops or the client has
                    // gone.
                    if (offset == 0) return sink.write(body->data(), 1);
                    for (int i = 0; i < 40 && !m_runner->stopping() && sink.is_writable(); ++i)
                        m_runner->Nap(50);
                    return false;
                });
            break;
        case Behaviour::Endless:
            // Ends after 32 MiB, far past any limit a test sets, so that a
            // client without a limit fails its test instead of filling the disk.
            response.set_chunked_content_provider(
                "application/octet-stream", [this, body](size_t offset, httplib::DataSink& sink) {
                    if (offset >= kEndlessBytes) {
                        sink.done();
                        return true;
                    }
                    // An empty body is refused here, since writing nothing would never move the
                    // offset towards the limit.
                    return !body->empty() && !m_runner->stopping() && sink.write(body->data(), body->size());
                });
            break;
        case Behaviour::Trickle:
            response.set_chunked_content_provider(
                "application/octet-stream", [this, body](size_t offset, httplib::DataSink& sink) {
                    if (offset > 0) m_runner->Nap(100);
                    // The emptiness test must come before the modulo, which would otherwise divide
                    // by zero. With the body "abc", offset 4 sends index 1, the "b".
                    return !body->empty() && !m_runner->stopping() &&
                           sink.write(body->data() + offset % body->size(), 1);
                });
            break;
    }
}

}  // namespace test
