#pragma once
// Runs a local cpp-httplib server for a test: bound to a free port on
// 127.0.0.1, listening in its own thread once the constructor returns, and
// stopped when the runner goes, or after 20 s so that a failing test never
// leaves it behind. Handlers that stall wait with Nap, which wakes when the
// server stops.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace test {

class ServerRunner {
public:
    explicit ServerRunner(httplib::Server& server) : m_server(server) {
        // One request per connection: an idle kept-alive connection would
        // hold the server up when it stops.
        m_server.set_keep_alive_max_count(1);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // A stop before the server runs would be lost and leave it listening.
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_watchdog = std::thread([this] {
            std::unique_lock lock(m_mutex);
            m_wake.wait_for(lock, std::chrono::seconds(20), [this] { return m_stopping.load(); });
            m_stopping = true;
            m_server.stop();
        });
    }
    ~ServerRunner() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_watchdog.join();
        m_thread.join();
    }
    ServerRunner(const ServerRunner&) = delete;
    ServerRunner& operator=(const ServerRunner&) = delete;

    int port() const { return m_port; }
    bool stopping() const { return m_stopping; }
    void Nap(int ms) {
        std::unique_lock lock(m_mutex);
        m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stopping.load(); });
    }

private:
    httplib::Server& m_server;
    int m_port = 0;
    std::thread m_thread, m_watchdog;
    std::atomic<bool> m_stopping{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
};

}  // namespace test
