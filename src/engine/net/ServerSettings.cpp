/*
 * Builds the table of region endpoints from JSON text and looks servers up in it. Load tries its
 * sources in order and returns the first that parses; files go through FromFile and Parse, while
 * the asset default arrives as JSON and enters at ParseJson. Both routes share the same entry
 * checks and fill the table through Set.
 */
#include "engine/net/ServerSettings.h"

#include <charconv>

#include "engine/core/CommandLine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Resources.h"

namespace Engine {

namespace {

// Splits at the last colon, so a host may contain colons itself: "::1:27960" gives host "::1" and
// port 27960. The host is written before the port is checked, so use the outputs only after true.
bool ParseAddress(const std::string& text, std::string& host, std::uint16_t& port) {
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return false;
    host = text.substr(0, colon);
    unsigned value = 0;
    const char* first = text.data() + colon + 1;
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Stopping short of the end refuses "80x"; the range test refuses 0 and 70000 before the cast
    // could cut them to 16 bits.
    if (ec != std::errc{} || ptr != last || value == 0 || value > 65535) return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

std::optional<ServerSettings> ParseJson(const Json& j, std::string& error) {
    if (!j.is_object()) {
        error = "the server settings must be an object of region codes";
        return std::nullopt;
    }
    ServerSettings settings;
    for (auto it = j.begin(); it != j.end(); ++it) {
        std::string host;
        std::uint16_t port = 0;
        if (!it.value().is_string() || !ParseAddress(it.value().get<std::string>(), host, port)) {
            error = Str("region \"", it.key(), "\" needs an address \"host:port\"");
            return std::nullopt;
        }
        settings.Set(it.key(), host, port);
    }
    return settings;
}

std::optional<ServerSettings> FromFile(const std::filesystem::path& path) {
    auto text = FileSystem::Read(path);
    // A file that cannot be read yields nothing without a log line; only a parse failure is
    // logged.
    if (!text) return std::nullopt;
    std::string error;
    auto settings = ServerSettings::Parse(*text, error);
    if (!settings) Log::Error(Str("Server settings ", path.string(), " ignored: ", error));
    return settings;
}

} // namespace

std::optional<ServerSettings> ServerSettings::Parse(const std::string& text, std::string& error) {
    // The false turns exceptions off: malformed text comes back as a discarded value instead.
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    return ParseJson(j, error);
}

ServerSettings ServerSettings::Load() {
    if (auto flag = CommandLine::Value("--servers")) {
        if (!FileSystem::Exists(*flag)) Log::Error(Str("Server settings file not found: ", *flag));
        else if (auto s = FromFile(*flag)) return *s;
    }
    if (auto s = FromFile(FileSystem::DataDir() / "servers.json")) return *s;
    if (auto j = Resources::LoadJson("Network/Servers")) {
        std::string error;
        if (auto s = ParseJson(*j, error)) return *s;
        Log::Error(Str("Default server settings ignored: ", error));
    }
    // With no usable source the settings are empty, and Find returns null for any region.
    return {};
}

void ServerSettings::Set(const std::string& region, const std::string& host, std::uint16_t port) {
    // Keeps one endpoint per region: a known region is overwritten in place and holds its
    // position.
    for (auto& e : m_Endpoints)
        if (e.Region == region) {
            e.Host = host;
            e.Port = port;
            return;
        }
    m_Endpoints.push_back({region, host, port});
}

// The pointer refers into the vector, so a later Set that adds a region can leave it dangling.
const ServerEndpoint* ServerSettings::Find(const std::string& region) const {
    for (auto& e : m_Endpoints)
        if (e.Region == region) return &e;
    return nullptr;
}

} // namespace Engine
