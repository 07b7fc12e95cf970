/*
 * Runs an HTTP server inside the test process that answers posts and file requests from tables the
 * test fills. A post is decoded, recorded and matched by its code, and a GET is counted and
 * matched by its path. The handlers run on the server's threads while the test scripts answers and
 * reads records, so the tables and records they share are used under m_mutex.
 */
#include "OnlineServer.h"

namespace test {

OnlineServer::OnlineServer() {
    m_server.Post("/ov/b/p", [this](const httplib::Request& req, httplib::Response& res) {
        Request request;
        request.rawBody = req.body;
        request.headers = req.headers;
        // Without exceptions, bad JSON gives a discarded value that is no object. Such a post is
        // still recorded, with code 0 and null data.
        const auto outer = nlohmann::json::parse(req.get_param_value("data"), nullptr, false);
        if (outer.is_object()) {
            if (outer.contains("protocol_ver") && outer["protocol_ver"].is_string())
                request.code = std::stoi(outer["protocol_ver"].get<std::string>());
            if (outer.contains("data")) request.data = outer["data"];
        }
        Answer answer{R"({"res_code":"0","protocol_ver":")" + std::to_string(request.code) +
                      R"(","data":{}})"};
        {
            // The answer is copied out, so the lock is free again before a stall begins.
            std::lock_guard lock(m_mutex);
            m_requests.push_back(request);
            if (auto found = m_answers.find(request.code); found != m_answers.end()) answer = found->second;
        }
        res.status = answer.status;
        if (answer.behaviour == Behaviour::Stall) {
            // Sends "{" and then nothing more, so the client holds an unfinished body. The naps
            // end early when the runner stops or the client leaves, and returning false breaks off
            // the reply.
            res.set_chunked_content_provider(
                "application/json", [this](size_t offset, httplib::DataSink& sink) {
                    if (offset == 0) return sink.write("{", 1);
                    for (int i = 0; i < 40 && !m_runner->stopping() && sink.is_writable(); ++i)
                        m_runner->Nap(50);
                    return false;
                });
            return;
        }
        res.set_content(answer.body, "application/json");
    });
    m_server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(m_mutex);
        // Counted before the lookup, so a GET of an unknown path counts too.
        ++m_gets[req.path];
        auto found = m_files.find(req.path);
        if (found == m_files.end()) {
            res.status = 404;
            return;
        }
        res.status = found->second.status;
        res.set_content(found->second.body, "application/octet-stream");
    });
    // Comes after both handlers are registered, since the stalling one also uses m_runner.
    m_runner = std::make_unique<ServerRunner>(m_server);
}

OnlineServer::~OnlineServer() = default;

std::string OnlineServer::Base() const {
    return "http://127.0.0.1:" + std::to_string(m_runner->port());
}

void OnlineServer::Reply(int code, std::string body, int status, Behaviour behaviour) {
    std::lock_guard lock(m_mutex);
    m_answers[code] = Answer{std::move(body), status, behaviour};
}

void OnlineServer::ReplyData(int code, const nlohmann::json& data) {
    Reply(code,
          nlohmann::json{{"res_code", "0"}, {"protocol_ver", std::to_string(code)}, {"data", data}}.dump());
}

void OnlineServer::PutFile(const std::string& path, std::string body, int status) {
    std::lock_guard lock(m_mutex);
    m_files[path] = Answer{std::move(body), status};
}

std::vector<OnlineServer::Request> OnlineServer::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<OnlineServer::Request> OnlineServer::Requests(int code) const {
    std::vector<Request> matching;
    // Works on the copy from the other overload, which takes the lock. Locking here as well would
    // deadlock, as std::mutex is not recursive.
    for (auto& request : Requests())
        if (request.code == code) matching.push_back(request);
    return matching;
}

int OnlineServer::Gets(const std::string& path) const {
    std::lock_guard lock(m_mutex);
    auto found = m_gets.find(path);
    return found == m_gets.end() ? 0 : found->second;
}

}  // namespace test
