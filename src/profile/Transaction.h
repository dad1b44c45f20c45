#pragma once
#include <cstdint>
#include <string>

#include "app/TransactionType.h"

namespace Tarvex {

// One cash or gold change in the account book.
struct Transaction {
    std::string t;                            // local time, default text form
    Tarvex::TransactionType y = Tarvex::TransactionType::Unknown;  // the reason
    int a = 0;                                // signed change (a forced value: the value)
    int b = 0;                                // balance after the change
    // The profile save that holds the change (0: written before saves were
    // counted). Checked against the profile at start-up.
    std::int64_t s = 0;

    Tarvex::TransactionType TransactionType() const { return y; }
    int Amount() const { return a; }
    int Balance() const { return b; }

    template <class V, class Self>
    static void Visit(V& v, Self& r) {
        v("t", r.t);
        v("y", r.y);
        v("a", r.a);
        v("b", r.b);
        v("s", r.s);
    }
};

} // namespace Tarvex
