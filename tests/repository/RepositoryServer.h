#pragma once
// A local HTTP server on 127.0.0.1 for the repository's request tests: it
// serves a tree of files that the test puts in (a version list, version
// folders, archives), each with a behaviour of its own: a normal answer, an
// error status with a body, a body cut short, a stall after the first
// byte, a body repeated without end (well, for 32 MiB), or a trickle of one byte every 100 ms
// that never ends. Posts are answered with what they carried, or as a GET when the test
// put a file at their path. It runs in its own thread, stops with the
// object, and stops by itself after a while so a failing test never leaves
// it behind.

#include <httplib.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "tests/support/ServerRunner.h"

namespace test {

class RepositoryServer {
public:
    enum class Behaviour { Serve, Truncate, Stall, Endless, Trickle };

    RepositoryServer();
    ~RepositoryServer();
    RepositoryServer(const RepositoryServer&) = delete;
    RepositoryServer& operator=(const RepositoryServer&) = delete;

    // "http://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path) const;

    // The file at the path (starting with "/"): status 200 unless given.
    void Put(const std::string& path, std::string body, int status = 200,
             Behaviour behaviour = Behaviour::Serve);
    // How many requests reached the path.
    int Requests(const std::string& path) const;

    // The last post: its body and its headers.
    std::string LastPostBody() const;
    std::string LastPostHeader(const std::string& name) const;
    std::string LastPostPath() const;

private:
    struct File {
        std::string body;
        int status = 200;
        Behaviour behaviour = Behaviour::Serve;
    };
    void Answer(const httplib::Request& request, httplib::Response& response);

    httplib::Server m_server;
    mutable std::mutex m_mutex;
    std::map<std::string, File> m_files;
    std::map<std::string, int> m_requests;
    std::string m_postBody, m_postPath;
    httplib::Headers m_postHeaders;
    std::unique_ptr<ServerRunner> m_runner;  // last: it stops the server first
};

}  // namespace test
