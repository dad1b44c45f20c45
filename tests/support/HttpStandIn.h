#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace TestSupport {

// A local HTTP server on 127.0.0.1 that plays the maker's web service:
// scripted replies per method and path, every request recorded as it came.
class HttpStandIn {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        int delayMs = 0;  // wait before answering
    };
    struct Request {
        std::string method;
        std::string path;     // as sent, still encoded
        std::string target;   // path and query as sent
        std::string body;
        std::string contentType;
    };

    HttpStandIn();
    ~HttpStandIn();

    std::string BaseUrl() const;
    // Replies for "GET /blacklist/public" and the like; unscripted paths get 404.
    void Script(const std::string& methodAndPath, Reply reply);
    std::vector<Request> Requests() const;
    void Stop();

private:
    std::unique_ptr<httplib::Server> m_Server;
    std::thread m_Thread;
    int m_Port = 0;
    mutable std::mutex m_Mutex;
    std::map<std::string, Reply> m_Replies;
    std::vector<Request> m_Requests;
};

} // namespace TestSupport
