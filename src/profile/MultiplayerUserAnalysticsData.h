#pragma once

namespace Tarvex {

// The two money values sent with the blacklist lookup (not stored).
struct MultiplayerUserAnalysticsData {
    int cash = 0;
    int gold = 0;

    template <class V, class Self>
    static void Visit(V& v, Self& r) {
        v("cash", r.cash);
        v("gold", r.gold);
    }
};

} // namespace Tarvex
