#pragma once
// A local stand-in for the online service on 127.0.0.1: it takes the form
// posts to "/ov/b/p", records each request (its code, its "data" object and
// its headers) and answers by the request code with what the test scripted:
// a reply text (status 200 unless given), a stall, or, unscripted, the
// reply {"res_code":"0","protocol_ver":<code>,"data":{}}. It also serves
// files for plain GETs (the flag pack). It stops with the object and stops
// by itself after a while.

#include <httplib.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ServerRunner.h"

namespace test {

class OnlineServer {
public:
    struct Request {
        int code = 0;  // the protocol_ver, 0 when it could not be read
        nlohmann::json data;
        std::string rawBody;
        httplib::Headers headers;
    };
    enum class Behaviour { Serve, Stall };

    OnlineServer();
    ~OnlineServer();
    OnlineServer(const OnlineServer&) = delete;
    OnlineServer& operator=(const OnlineServer&) = delete;

    // "http://127.0.0.1:<port>".
    std::string Base() const;
    std::string Url(const std::string& path) const { return Base() + path; }

    // The answer to every later request of the code.
    void Reply(int code, std::string body, int status = 200, Behaviour behaviour = Behaviour::Serve);
    // An accepted reply of the code with the given "data".
    void ReplyData(int code, const nlohmann::json& data);
    // A file for GETs of the path.
    void PutFile(const std::string& path, std::string body, int status = 200);

    std::vector<Request> Requests() const;
    // The requests of one code.
    std::vector<Request> Requests(int code) const;
    int Gets(const std::string& path) const;

private:
    struct Answer {
        std::string body;
        int status = 200;
        Behaviour behaviour = Behaviour::Serve;
    };
    httplib::Server m_server;
    mutable std::mutex m_mutex;
    std::map<int, Answer> m_answers;
    std::map<std::string, Answer> m_files;
    std::map<std::string, int> m_gets;
    std::vector<Request> m_requests;
    std::unique_ptr<ServerRunner> m_runner;  // last: it stops the server first
};

}  // namespace test
