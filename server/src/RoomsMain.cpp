// tarvex-rooms: the room server of one region.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "RoomServer.h"
#include "ServerLimits.h"
#include "engine/wire/Protocol.h"

namespace {

// A handler may portably do little more than write a volatile sig_atomic_t, so the signal only
// raises this flag and the main loop does the shutdown.
volatile std::sig_atomic_t g_Stop = 0;

void OnSignal(int) { g_Stop = 1; }

int Usage(const char* why) {
    if (why) std::fprintf(stderr, "tarvex-rooms: %s\n", why);
    std::fprintf(stderr,
                 "usage: tarvex-rooms [--bind ADDR] [--port N] [--peers-per-address N]\n"
                 "  --bind ADDR              address to listen on (default 127.0.0.1)\n"
                 "  --port N                 UDP port, 1-65535 (default %u)\n"
                 "  --peers-per-address N    connections one address may hold, 1-4000 (default %zu;\n"
                 "                           raise it where many players share an address)\n",
                 static_cast<unsigned>(Engine::Wire::kDefaultPort), Tarvex::Rooms::ServerLimits{}.peersPerAddress);
    return 2;
}

// Accepts digits only, so strtol never meets a sign or a space, and at most five of them, so the
// value fits any long. "65536" passes the text test and fails the range test. On false, port keeps
// its old value.
bool ParsePort(const std::string& text, std::uint16_t& port) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value < 1 || value > 65535) return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

}  // namespace

int TarvexRoomsMain(int argc, char** argv) {
    std::string bind = "127.0.0.1";
    std::uint16_t port = Engine::Wire::kDefaultPort;
    Tarvex::Rooms::ServerLimits limits;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // Tested before the value check so that help works as the last argument. The comma
        // operator drops Usage's 2 and returns 0, as asking for help is no error.
        if (flag == "--help" || flag == "-h") return Usage(nullptr), 0;
        if (i + 1 >= argc) return Usage(("missing value after " + flag).c_str());
        // Steps i past the value, and the loop's own increment then reaches the next flag. A flag
        // given twice keeps its last value.
        const std::string value = argv[++i];
        if (flag == "--bind") {
            if (value.empty()) return Usage("empty --bind");
            bind = value;
        } else if (flag == "--port") {
            if (!ParsePort(value, port)) return Usage(("bad port \"" + value + "\"").c_str());
        } else if (flag == "--peers-per-address") {
            // Borrows the port parser for its 1-65535 range: "0" fails there and "4001" fails the
            // second test.
            std::uint16_t n = 0;
            if (!ParsePort(value, n) || n > 4000) return Usage(("bad --peers-per-address \"" + value + "\"").c_str());
            limits.peersPerAddress = n;
        } else {
            return Usage(("unknown flag " + flag).c_str());
        }
    }
    Tarvex::Rooms::RoomServer server(limits);
    std::string error;
    if (!server.Start(bind, port, &error)) {
        std::fprintf(stderr, "tarvex-rooms: %s\n", error.c_str());
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!g_Stop) server.Service(50);
    // Reached once a signal has set the flag and the Service call then running has returned, so
    // the server is stopped on this thread and not inside the handler.
    server.Stop();
    return 0;
}
