/*
 * Looks up outside addresses by name in a JSON settings file, hands https ones to the browser
 * through SDL, and percent-encodes text for use in them. Open also remembers the last address that
 * passed its https test.
 */
#include "menus/ExternalLinks.h"

#include <SDL.h>

#include "app/ProgramOptions.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace Tarvex::Menus {

namespace {
std::string g_LastOpened;
} // namespace

std::string ExternalLinks::Get(const std::string& key) {
    const auto json = Engine::Resources::LoadJson("Settings/ExternalLinks");
    // The key is tested before it is indexed, and a value that is not a string counts as missing.
    if (!json || !json->is_object() || !json->contains(key) || !(*json)[key].is_string()) {
        Engine::Log::Warning("External link missing from the settings: " + key);
        return {};
    }
    return (*json)[key].get<std::string>();
}

bool ExternalLinks::Open(const std::string& url) {
    if (url.rfind("https://", 0) != 0) {
        Engine::Log::Warning("Refused to open an address that is not https.");
        return false;
    }
    // Stored before the browser is tried, so it stays set even when SDL_OpenURL fails.
    g_LastOpened = url;
    if (ProgramOptions::Headless()) {
        Engine::Log::Info("Browser (headless): " + url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Engine::Log::Warning(std::string("Could not open the browser: ") + SDL_GetError());
        return false;
    }
    return true;
}

const std::string& ExternalLinks::LastOpened() { return g_LastOpened; }

std::string ExternalLinks::Encode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned bytes keep both hex indexes within 0 to 15: a space is 32, which gives 2 and 0,
    // written %20.
    for (unsigned char ch : text) {
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '_' ||
            ch == '~') {
            out += static_cast<char>(ch);
        } else {
            out += '%';
            out += hex[ch >> 4];
            out += hex[ch & 15];
        }
    }
    return out;
}

} // namespace Tarvex::Menus
