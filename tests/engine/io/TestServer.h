#pragma once
// A local HTTP or HTTPS server on 127.0.0.1 for the web request tests. It
// listens on a free port in its own thread and stops when the object goes,
// or by itself after a few seconds, so a failing test never leaves it behind.

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace test {

class TestServer {
public:
    // Plain HTTP, or HTTPS with the test certificate for "localhost".
    explicit TestServer(bool tls = false);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int port() const { return m_port; }
    // "http://127.0.0.1:<port>" (or https://localhost:<port>) followed by the path.
    std::string Url(const std::string& path) const;
    std::string Url(const std::string& host, const std::string& path) const;
    // True once the server's handlers should give up waiting.
    bool stopping() const { return m_stopping; }
    // Sleeps up to `ms` milliseconds, less when the server stops.
    void Nap(int ms);

    httplib::Server& server() { return *m_server; }

    static std::string LargeBody(size_t size);
    static constexpr size_t kLargeSize = 3 * 1024 * 1024 + 123;

private:
    void AddRoutes();

    bool m_tls;
    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    std::thread m_thread, m_watchdog;
    std::atomic<bool> m_stopping{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
};

}  // namespace test
