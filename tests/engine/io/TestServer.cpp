#include "TestServer.h"

#include <chrono>
#include <string>

namespace test {

TestServer::TestServer(bool tls) : m_tls(tls) {
    if (tls)
        m_server =
            std::make_unique<httplib::SSLServer>(TEST_CERTS_DIR "/server.pem", TEST_CERTS_DIR "/server.key");
    else
        m_server = std::make_unique<httplib::Server>();
    AddRoutes();
    // One request per connection: a kept-alive idle connection would hold
    // the server up when it stops.
    m_server->set_keep_alive_max_count(1);
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    m_watchdog = std::thread([this] {
        std::unique_lock lock(m_mutex);
        m_wake.wait_for(lock, std::chrono::seconds(20), [this] { return m_stopping.load(); });
        m_stopping = true;
        m_server->stop();
    });
}

TestServer::~TestServer() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_watchdog.join();
    m_thread.join();
}

std::string TestServer::Url(const std::string& path) const {
    return Url(m_tls ? "localhost" : "127.0.0.1", path);
}

std::string TestServer::Url(const std::string& host, const std::string& path) const {
    return std::string(m_tls ? "https://" : "http://") + host + ":" + std::to_string(m_port) + path;
}

void TestServer::Nap(int ms) {
    std::unique_lock lock(m_mutex);
    m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stopping.load(); });
}

std::string TestServer::LargeBody(size_t size) {
    std::string body(size, '\0');
    for (size_t i = 0; i < size; ++i) body[i] = static_cast<char>('a' + (i * 7 + i / 4096) % 26);
    return body;
}

void TestServer::AddRoutes() {
    auto& s = *m_server;
    s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("X-Answer", "42");
        res.set_content("\xEF\xBB\xBFhello", "text/plain");
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("not here", "text/plain");
    });
    s.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("oops", "text/plain");
    });
    s.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    // /hops/N redirects N times, then answers "hello".
    s.Get(R"(/hops/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        const int left = std::stoi(req.matches[1]);
        if (left > 0)
            res.set_redirect("/hops/" + std::to_string(left - 1));
        else
            res.set_content("hello", "text/plain");
    });
    // Redirects to the address given as ?to=.
    s.Get("/to", [](const httplib::Request& req, httplib::Response& res) {
        res.set_redirect(req.get_param_value("to"));
    });
    s.Get("/to-local-file",
          [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
    // Promises 100 bytes, sends 10, hangs up.
    s.Get("/truncated", [](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(100, "application/octet-stream",
                                 [](size_t, size_t, httplib::DataSink& sink) {
                                     sink.write("0123456789", 10);
                                     return false;
                                 });
    });
    // Answers after a fifth of a second.
    s.Get("/late", [this](const httplib::Request&, httplib::Response& res) {
        Nap(200);
        res.set_content("late", "text/plain");
    });
    // Sends one byte, then nothing until the client gives up or the server stops.
    s.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [this](size_t offset, httplib::DataSink& sink) {
            if (offset == 0) return sink.write("a", 1);
            for (int i = 0; i < 40 && !stopping() && sink.is_writable(); ++i) Nap(50);
            return false;
        });
    });
    s.Get("/large", [](const httplib::Request&, httplib::Response& res) {
        auto body = std::make_shared<std::string>(LargeBody(kLargeSize));
        res.set_content_provider(body->size(), "application/octet-stream",
                                 [body](size_t offset, size_t length, httplib::DataSink& sink) {
                                     size_t n = std::min<size_t>(length, 64 * 1024);
                                     return sink.write(body->data() + offset, n);
                                 });
    });
    // A body without a declared length, in 64 KiB pieces, for 32 MiB: far
    // past any limit a test sets, short of filling a client without one.
    s.Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/octet-stream",
                                         [this](size_t offset, httplib::DataSink& sink) {
                                             static const std::string piece(64 * 1024, 'e');
                                             if (offset >= (size_t{32} << 20)) {
                                                 sink.done();
                                                 return true;
                                             }
                                             return !stopping() && sink.write(piece.data(), piece.size());
                                         });
    });
    s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(
            req.get_header_value("Content-Type") + "|" + req.get_header_value("X-Test") + "|" + req.body,
            "text/plain");
    });
}

}  // namespace test
