/*
 * Runs an httplib server on a thread of its own and answers GET and POST requests from a table of
 * scripted replies. The constructor binds, starts that thread and returns once the server is
 * running, so a test can use BaseUrl at once. Handlers run on the server's threads while the test
 * calls Script and Requests from its own; one mutex guards both the replies and the recorded
 * requests.
 */
#include "support/HttpStandIn.h"

#include <httplib.h>

#include <chrono>

namespace TestSupport {

HttpStandIn::HttpStandIn() : m_Server(std::make_unique<httplib::Server>()) {
    auto handler = [this](const httplib::Request& req, httplib::Response& res, const std::string& body) {
        Reply reply;
        bool scripted = false;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            // The raw target keeps the encoding the client chose.
            std::string target = req.target;
            // Without a query find gives npos and the whole target is kept; "/a?b=1" is looked up
            // as "/a".
            std::string path = target.substr(0, target.find('?'));
            m_Requests.push_back({req.method, path, target, body, req.get_header_value("Content-Type")});
            auto it = m_Replies.find(req.method + " " + path);
            if (it != m_Replies.end()) {
                // Copied out under the lock, so the wait below holds up neither Script nor
                // Requests. The request is already recorded by then, even if the client gives up
                // during the delay.
                reply = it->second;
                scripted = true;
            }
        }
        if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
        if (!scripted) {
            res.status = 404;
            return;
        }
        res.status = reply.status;
        for (const auto& [k, v] : reply.headers) res.set_header(k, v);
        res.set_content(reply.body, "application/json");
    };
    // One request per connection, so stopping never waits on an idle one.
    m_Server->set_keep_alive_max_count(1);
    m_Server->Get(".*", [handler](const httplib::Request& req, httplib::Response& res) { handler(req, res, req.body); });
    // Posts read their body themselves: the library turns away url-encoded
    // forms over 8 KB (413), and the game posts whole profiles as forms.
    m_Server->Post(".*", [handler](const httplib::Request& req, httplib::Response& res,
                                   const httplib::ContentReader& content) {
        std::string body;
        content([&body](const char* data, size_t length) {
            body.append(data, length);
            return true;
        });
        handler(req, res, body);
    });
    // Bound before the thread starts, so m_Port is set by the time BaseUrl can be called.
    m_Port = m_Server->bind_to_any_port("127.0.0.1");
    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    while (!m_Server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpStandIn::~HttpStandIn() { Stop(); }

void HttpStandIn::Stop() {
    if (m_Server) m_Server->stop();
    // After the first join the thread is no longer joinable, so the destructor can follow an
    // explicit Stop.
    if (m_Thread.joinable()) m_Thread.join();
}

std::string HttpStandIn::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_Port); }

void HttpStandIn::Script(const std::string& methodAndPath, Reply reply) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Replies[methodAndPath] = std::move(reply);
}

std::vector<HttpStandIn::Request> HttpStandIn::Requests() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Requests;
}

} // namespace TestSupport
