/*
 * Runs HTTP GET and form POST requests through libcurl's multi interface without blocking the
 * caller. A base address must be accepted first; requests then append encoded segments and a query
 * to it. Start queues a transfer and hands back a shared call object, and Poll, run in the network
 * phase of the frame, moves the transfers on, fills the response and marks the call done. All
 * functions share one State, which has no lock, so they belong on one thread.
 */
#include "engine/net/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {

// Held by unique_ptr because curl keeps raw pointers to this object and to its form text: the
// address must stay the same while the vector of transfers grows.
struct Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<WebCall> call;
    std::string form;
    bool overflow = false;
};

struct State {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
    std::string baseUrl;
    int phaseHandler = 0;
    long connectMs = 0, totalMs = 0;
    // Each easy handle leaves the multi handle before it is freed, and the multi handle goes last,
    // as libcurl requires.
    ~State() {
        for (auto& t : transfers) {
            curl_multi_remove_handle(multi, t->easy);
            curl_easy_cleanup(t->easy);
        }
        if (multi) curl_multi_cleanup(multi);
    }
};

State& S() {
    static State s;
    return s;
}

bool IsLoopback(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "::1" || host == "[::1]";
}

std::string Lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // above 127 become where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The limit is tested before appending, so the body does not grow past it. Returning 0 for a
// non-empty chunk makes curl fail the transfer, and the flag lets Poll name the real cause.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->call->response.body.size() + n > WebClient::MaxReplyBytes) {
        t->overflow = true;
        return 0;  // stops the transfer
    }
    t->call->response.body.append(data, n);
    return n;
}

// Curl passes one header line per call, without a terminating zero. "Content-Type: text/html" is
// stored as "content-type" with "text/html"; a repeated name keeps the last value. Returning
// anything but the full size would abort the transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    std::string line(data, n);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    if (line.empty()) return n;
    t->call->response.hasHeaders = true;
    // A new status line (after a 100 Continue) starts the headers again.
    if (line.rfind("HTTP/", 0) == 0) {
        t->call->response.headers.clear();
        return n;
    }
    const auto colon = line.find(':');
    if (colon == std::string::npos) return n;
    std::string value = line.substr(colon + 1);
    // For a value of blanks only, the search gives npos and erase clears the whole string.
    value.erase(0, value.find_first_not_of(" \t"));
    t->call->response.headers[Lower(line.substr(0, colon))] = value;
    return n;
}

void EnsurePolled() {
    State& s = S();
    if (!s.multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        s.multi = curl_multi_init();
    }
    // Checked at each start, so polling is registered again if the runtime no longer has the
    // handler.
    if (!Runtime::Get().HasPhaseHandler(s.phaseHandler))
        s.phaseHandler = Runtime::Get().AddPhaseHandler(FramePhase::Network, [] { WebClient::Poll(); });
}

std::shared_ptr<WebCall> Start(const std::string& url, const std::string* form) {
    auto call = std::make_shared<WebCall>();
    State& s = S();
    // Without a base address the call comes back already done, with its response untouched, so a
    // waiting caller does not hang.
    if (s.baseUrl.empty()) {
        call->done = true;
        return call;
    }
    EnsurePolled();
    auto t = std::make_unique<Transfer>();
    t->call = call;
    t->easy = curl_easy_init();
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https,http");
    // A redirect is returned to the caller as its 3xx reply, so the request does not move to a
    // host that SetBaseUrl has not checked.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // A zero override means the default, which is given in seconds while curl wants milliseconds.
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, s.connectMs ? s.connectMs : WebClient::ConnectTimeoutSeconds * 1000);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, s.totalMs ? s.totalMs : WebClient::TotalTimeoutSeconds * 1000);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Refuses a reply whose announced length is too large; OnBody covers replies that announce
    // none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(WebClient::MaxReplyBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    if (form) {
        // Curl does not copy POSTFIELDS. The caller's string is gone once PostForm returns, so the
        // transfer keeps its own copy.
        t->form = *form;
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->form.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(t->form.size()));
    }
    curl_multi_add_handle(s.multi, e);
    s.transfers.push_back(std::move(t));
    return call;
}

} // namespace

// A refused address leaves the earlier base in place. The pointers start as null so that the
// curl_free calls hold on each path, even when parsing failed.
bool WebClient::SetBaseUrl(const std::string& url) {
    CURLU* u = curl_url();
    const bool parsed = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    char* scheme = nullptr;
    char* host = nullptr;
    char* query = nullptr;
    bool ok = parsed && curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
              curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK;
    if (ok) {
        const std::string sch = Lower(scheme);
        ok = sch == "https" || (sch == "http" && IsLoopback(Lower(host)));
        // The calls add their own path and query; a base with a query or
        // fragment would change what they ask for.
        if (curl_url_get(u, CURLUPART_QUERY, &query, 0) == CURLUE_OK) ok = false;
        if (url.find('#') != std::string::npos) ok = false;
    }
    curl_free(scheme);
    curl_free(host);
    curl_free(query);
    curl_url_cleanup(u);
    if (!ok) {
        Log::Warning("The web service address is refused: it must be https (http only to this machine).");
        return false;
    }
    // BuildUrl puts a slash before each segment, so a base ending in "/api//" is stored ending in
    // "/api" to avoid doubled slashes.
    std::string base = url;
    while (!base.empty() && base.back() == '/') base.pop_back();
    S().baseUrl = base;
    return true;
}

const std::string& WebClient::BaseUrl() { return S().baseUrl; }
void WebClient::ClearBaseUrl() { S().baseUrl.clear(); }

// Works byte by byte: a slash (0x2F) becomes %2F, so a segment cannot add a path level, and a
// space becomes %20. A dot is escaped too, as %2E.
std::string WebClient::Encode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string WebClient::FormEncode(const WebFields& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        if (!out.empty()) out += '&';
        out += Encode(key) + "=" + Encode(value);
    }
    return out;
}

// Segments "a b" and "c" with the field k=1 give the base followed by "/a%20b/c?k=1".
std::string WebClient::BuildUrl(const std::vector<std::string>& segments, const WebFields& query) {
    std::string url = BaseUrl();
    for (const std::string& segment : segments) url += "/" + Encode(segment);
    if (!query.empty()) url += "?" + FormEncode(query);
    return url;
}

std::shared_ptr<WebCall> WebClient::Get(const std::vector<std::string>& segments, const WebFields& query) {
    return Start(BuildUrl(segments, query), nullptr);
}

std::shared_ptr<WebCall> WebClient::PostForm(const std::vector<std::string>& segments, const WebFields& form,
                                             const WebFields& query) {
    const std::string body = FormEncode(form);
    return Start(BuildUrl(segments, query), &body);
}

void WebClient::Poll() {
    State& s = S();
    if (!s.multi || s.transfers.empty()) return;
    int running = 0;
    curl_multi_perform(s.multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(s.transfers.begin(), s.transfers.end(),
                               [&](const auto& t) { return t->easy == msg->easy_handle; });
        if (it == s.transfers.end()) continue;
        Transfer& t = **it;
        WebResponse& r = t.call->response;
        // An HTTP error such as 404 still counts as a completed transfer and keeps its status and
        // body; only transport failures and oversized replies take the other branch.
        if (msg->data.result == CURLE_OK && !t.overflow) {
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
        } else {
            // Cut off, timed out or too large: no usable reply at all.
            Log::Info(std::string("Web request failed: ") + (t.overflow ? "reply too large" : curl_easy_strerror(msg->data.result)));
            r = WebResponse{};
        }
        // Set after the response is complete, since callers take it as the sign to read.
        t.call->done = true;
        // The message is invalid once its handle is removed, so the result is read above. Erasing
        // destroys the transfer, while the caller's shared call lives on.
        curl_multi_remove_handle(s.multi, t.easy);
        curl_easy_cleanup(t.easy);
        s.transfers.erase(it);
    }
}

std::size_t WebClient::InFlight() { return S().transfers.size(); }

// Blocks for at most the given milliseconds until a transfer has activity. It does not advance
// anything itself; Poll must follow.
void WebClient::WaitForActivity(int ms) {
    State& s = S();
    if (!s.multi || s.transfers.empty()) return;
    int events = 0;
    curl_multi_poll(s.multi, nullptr, 0, ms, &events);
}

void WebClient::SetTimeoutsForTests(long connectMs, long totalMs) {
    S().connectMs = connectMs;
    S().totalMs = totalMs;
}

// Ends the open transfers with blank, finished responses so that no caller waits on. The base
// address, timeouts and multi handle are kept.
void WebClient::Reset() {
    State& s = S();
    for (auto& t : s.transfers) {
        t->call->response = WebResponse{};
        t->call->done = true;
        curl_multi_remove_handle(s.multi, t->easy);
        curl_easy_cleanup(t->easy);
    }
    s.transfers.clear();
}

} // namespace Engine
