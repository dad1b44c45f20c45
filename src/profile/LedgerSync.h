#pragma once
#include <cstdint>

#include "profile/AccountBook.h"

namespace Tarvex {

struct PlayerData;

// Keeps the account book in step with the profile across kills: each entry
// carries the number of the profile save that holds its change, and each
// profile save carries its own entries. At start-up the side that is ahead
// is trimmed to, or completed from, the other.
class LedgerSync {
public:
    LedgerSync() = delete;

    // The entries of the book stamped with this save.
    static AccountBook EntriesOf(const AccountBook& book, std::int64_t save);

    struct Outcome {
        int removed = 0;    // entries whose save the profile never got
        int completed = 0;  // entries of the profile's save the book had missed
    };
    static Outcome Reconcile(AccountBook& book, const PlayerData& profile);

    // Once both the profile (read from its file) and the book are loaded at
    // start-up: reconciles them, writes the book when it changed, and logs
    // the book's sums.
    static void ReconcileAtStart();
};

} // namespace Tarvex
