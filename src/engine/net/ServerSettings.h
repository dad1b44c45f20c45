#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct ServerEndpoint {
    std::string Region;
    std::string Host;
    std::uint16_t Port = 0;
};

// Which server serves which region. The settings file is a JSON object
// mapping each region code to "host:port":
//   { "us": "127.0.0.1:27960", "eu": "rooms.example.org:27960" }
class ServerSettings {
public:
    // Nothing (and the reason in `error`) for a broken file; a bad entry
    // refuses the whole file.
    static std::optional<ServerSettings> Parse(const std::string& text, std::string& error);
    // The file of "--servers", else servers.json in the data folder, else
    // the default of the assets (Network/Servers); a broken file is logged
    // and the next source is used.
    static ServerSettings Load();

    void Set(const std::string& region, const std::string& host, std::uint16_t port);
    const ServerEndpoint* Find(const std::string& region) const;
    // In file order.
    const std::vector<ServerEndpoint>& Endpoints() const { return m_Endpoints; }
    bool Empty() const { return m_Endpoints.empty(); }

private:
    std::vector<ServerEndpoint> m_Endpoints;
};

} // namespace Engine
