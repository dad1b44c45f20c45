#pragma once
#include <string>

namespace Tarvex::Menus {

// The addresses outside the game (store page, video channel, community
// page, share pages and texts), read from the settings file
// Settings/ExternalLinks; opened in the system browser, https only.
class ExternalLinks {
public:
    // The named entry ("MarketURL", "VideoChannelURL", ...), empty when missing.
    static std::string Get(const std::string& key);
    // Opens an https address in the browser; headless runs only log it.
    // Anything else is refused with a log line. True when handed on.
    static bool Open(const std::string& url);
    // The last address handed on (tests).
    static const std::string& LastOpened();
    // Percent-encodes every byte outside the unreserved set.
    static std::string Encode(const std::string& text);
};

} // namespace Tarvex::Menus
