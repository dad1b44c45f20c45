#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// The reply of one web request. No headers at all means no reply reached us
// (refused, timed out, cut off, or larger than the cap).
struct WebResponse {
    bool hasHeaders = false;
    long status = 0;  // from the response code only
    std::string body;
    std::map<std::string, std::string> headers;  // names in lower case
};

// One request in flight; done once the reply (or its failure) is in.
struct WebCall {
    bool done = false;
    WebResponse response;
};

using WebFields = std::vector<std::pair<std::string, std::string>>;

// A small HTTP client on libcurl's multi interface, driven once a frame in
// the network phase (no threads of its own). Addresses are a base address
// (https, or http to this machine only) followed by percent-encoded path
// segments and query values. Redirects are not followed; connecting may
// take 10 s, a whole request 30 s, and a reply may hold 1 MiB.
class WebClient {
public:
    static constexpr long ConnectTimeoutSeconds = 10;
    static constexpr long TotalTimeoutSeconds = 30;
    static constexpr std::size_t MaxReplyBytes = 1 << 20;

    // False (and nothing set) for an address that is not https, or http
    // to a host other than the loopback, or that carries a query.
    static bool SetBaseUrl(const std::string& url);
    static const std::string& BaseUrl();
    static bool Configured() { return !BaseUrl().empty(); }
    static void ClearBaseUrl();

    // Every byte outside letters, digits, "-", "_" and "~" as %XX (dots too).
    static std::string Encode(std::string_view text);
    // key=value pairs joined with "&", both sides encoded.
    static std::string FormEncode(const WebFields& fields);
    // The base address, each segment encoded and joined with "/", then the query.
    static std::string BuildUrl(const std::vector<std::string>& segments, const WebFields& query = {});

    // Starts a request; without a base address the call ends at once with no headers.
    static std::shared_ptr<WebCall> Get(const std::vector<std::string>& segments, const WebFields& query = {});
    static std::shared_ptr<WebCall> PostForm(const std::vector<std::string>& segments, const WebFields& form,
                                             const WebFields& query = {});

    // Moves the transfers on; registered with the frame's network phase.
    static void Poll();
    static std::size_t InFlight();
    // Waits up to ms for socket activity (tests, which have no frame pacing).
    static void WaitForActivity(int ms);
    // Shorter limits for tests, in milliseconds; 0 puts the standard ones back.
    static void SetTimeoutsForTests(long connectMs, long totalMs);
    // Drops every request (their calls end with no headers).
    static void Reset();
};

} // namespace Engine
