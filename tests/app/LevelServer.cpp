// level_server FOLDER PORT_FILE SECONDS: a local HTTP server on 127.0.0.1
// for the launcher's tests, serving the files under FOLDER (the build's
// level_server/, the level repository's package) under /ov/, where a
// resource server keeps them, on a free port, which it writes to PORT_FILE
// once it listens. It prints one line per request
// ("GET /path 200") and stops on SIGTERM or SIGINT, or after SECONDS so that
// a failed test never leaves it behind.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {
std::atomic<bool> stopAsked{false};

void AskStop(int) {
    stopAsked = true;
}
}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc == 4 ? std::atoi(argv[3]) : 0;
    if (seconds <= 0 || !std::filesystem::is_directory(argv[1])) {
        std::fprintf(stderr, "usage: level_server FOLDER PORT_FILE SECONDS\n");
        return 2;
    }
    httplib::Server server;
    if (!server.set_mount_point("/ov", argv[1])) return 1;
    server.set_keep_alive_max_count(1);
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        std::printf("%s %s %d\n", request.method.c_str(), request.path.c_str(), response.status);
        std::fflush(stdout);
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        std::fprintf(stderr, "level_server: cannot bind a port on 127.0.0.1\n");
        return 1;
    }
    std::thread listener([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    {
        // Written whole before it appears, so a reader never sees half a number.
        const std::string partial = std::string(argv[2]) + ".partial";
        std::ofstream(partial) << port << "\n";
        std::filesystem::rename(partial, argv[2]);
    }
    std::signal(SIGTERM, AskStop);
    std::signal(SIGINT, AskStop);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!stopAsked && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server.stop();
    listener.join();
    return 0;
}
