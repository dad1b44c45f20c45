/*
 * Scans the list in place through string views, entry by entry, until one matches or the last has
 * been compared.
 */
#include "BanList.h"

#include <string_view>

namespace Tarvex::Rooms {

bool IsBanned(const std::string& serializedBanList, const std::string& deviceUid) {
    // An empty id must stop here: it would equal the empty second field of an entry such as
    // "Bob|".
    if (serializedBanList.empty() || deviceUid.empty()) return false;
    std::string_view rest(serializedBanList);
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view entry = rest.substr(0, comma);
        const std::size_t bar = entry.find('|');
        if (bar != std::string_view::npos) {
            std::string_view second = entry.substr(bar + 1);
            second = second.substr(0, second.find('|'));
            if (second == deviceUid) return true;
        }
        if (comma == std::string_view::npos) return false;
        rest.remove_prefix(comma + 1);
    }
}

}  // namespace Tarvex::Rooms
