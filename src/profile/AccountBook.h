#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "profile/Transaction.h"

namespace Tarvex {

// The local ledger of every cash and gold change, oldest first.
struct AccountBook {
    std::vector<Transaction> c;  // cash
    std::vector<Transaction> g;  // gold

    std::vector<Transaction>& CashTransactions() { return c; }
    const std::vector<Transaction>& CashTransactions() const { return c; }

    // A new entry stamped with the current local time.
    static Transaction CreateTransaction(TransactionType type, int amount, int balance);
    // Append an entry and save the account book file at once.
    void CreateCashTransaction(TransactionType type, int amount, int balance);
    void CreateGoldTransaction(TransactionType type, int amount, int balance);

    std::string ToJsonText() const;
    // Throws std::invalid_argument when the text is not a JSON object.
    static AccountBook FromJsonText(std::string_view text);

    template <class V, class Self>
    static void Visit(V& v, Self& r) {
        v("c", r.c);
        v("g", r.g);
    }
};

} // namespace Tarvex
