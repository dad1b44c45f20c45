#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "profile/MultiplayerGameHistory.h"

namespace Tarvex {

// The device's history of recent online battles, oldest first.
struct DeviceLog {
    static constexpr std::size_t MaxHistory = 20;

    std::vector<Tarvex::MultiplayerGameHistory> MultiplayerGameHistory;

    std::string ToJsonText() const;
    // Throws std::invalid_argument when the text is not a JSON object.
    static DeviceLog FromJsonText(std::string_view text);

    template <class V, class Self>
    static void Visit(V& v, Self& r) {
        v("MultiplayerGameHistory", r.MultiplayerGameHistory);
    }
};

} // namespace Tarvex
