#include "profile/LedgerSync.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "profile/AccountBookManager.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex {

namespace {

std::vector<Transaction> Stamped(const std::vector<Transaction>& list, std::int64_t save) {
    // The entries of one save are the last ones with its number.
    auto first = list.end();
    while (first != list.begin() && std::prev(first)->s == save) --first;
    return {first, list.end()};
}

void Reconcile(std::vector<Transaction>& list, const std::vector<Transaction>& tail, std::int64_t save,
               LedgerSync::Outcome& outcome) {
    // Only the save after the profile's can be missing from it: its entries
    // are the last ones. Higher numbers further back are the history of a
    // profile that came before this one (started afresh), and stay.
    while (!list.empty() && list.back().s == save + 1) {
        list.pop_back();
        ++outcome.removed;
    }
    if (save <= 0) return;
    std::size_t have = 0;
    for (auto it = list.rbegin(); it != list.rend() && it->s == save; ++it) ++have;
    std::size_t wanted = 0;
    for (const auto& t : tail)
        if (t.s == save) ++wanted;
    if (have >= wanted) return;
    // The profile's save went through, the book's write after it did not.
    std::vector<Transaction> own;
    for (const auto& t : tail)
        if (t.s == save) own.push_back(t);
    list.insert(list.end(), own.begin() + static_cast<std::ptrdiff_t>(have), own.end());
    outcome.completed += static_cast<int>(wanted - have);
}

long long Sum(const std::vector<Transaction>& list) {
    long long sum = 0;
    for (const auto& t : list) sum += t.a;
    return sum;
}

} // namespace

AccountBook LedgerSync::EntriesOf(const AccountBook& book, std::int64_t save) {
    AccountBook tail;
    tail.c = Stamped(book.c, save);
    tail.g = Stamped(book.g, save);
    return tail;
}

LedgerSync::Outcome LedgerSync::Reconcile(AccountBook& book, const PlayerData& profile) {
    Outcome outcome;
    Tarvex::Reconcile(book.c, profile.ledgerTail.c, profile.saveSeq, outcome);
    Tarvex::Reconcile(book.g, profile.ledgerTail.g, profile.saveSeq, outcome);
    return outcome;
}

void LedgerSync::ReconcileAtStart() {
    static bool done = false;
    if (!PlayerDataManager::Instance() || !AccountBookManager::Instance()) {
        done = false;
        return;
    }
    if (done) return;
    done = true;
    AccountBook& book = AccountBookManager::AccountBook();
    PlayerData& profile = PlayerDataManager::SavedData();
    // A stand-in profile (its file could not be read or opened) says nothing
    // about the book, which still holds the history of the real one.
    if (PlayerDataManager::LoadedFromFile()) {
        const Outcome outcome = Reconcile(book, profile);
        // After a profile started afresh the book may hold higher numbers:
        // the count goes on above them, so that no old entry is taken for a
        // new save's.
        std::int64_t highest = 0;
        for (const auto* list : {&book.c, &book.g})
            for (const auto& t : *list) highest = std::max(highest, t.s);
        if (highest > profile.saveSeq) PlayerDataManager::SavedData().saveSeq = highest;
        if (outcome.removed > 0 || outcome.completed > 0) {
            Engine::Log::Warning(Engine::Str("Account book brought in step with the profile: ", outcome.removed,
                                             " entries the profile never got removed, ", outcome.completed,
                                             " entries of its last save added."));
            if (!AccountBookManager::Save()) Engine::Log::Error("The account book could not be written.");
        }
    }
    Engine::Log::Debug(Engine::Str("Account book at start-up: cash sum ", Sum(book.c), " last ",
                                   book.c.empty() ? 0 : book.c.back().b, " of ", book.c.size(), "; gold sum ",
                                   Sum(book.g), " last ", book.g.empty() ? 0 : book.g.back().b, " of ", book.g.size(),
                                   "; profile cash ", profile.cash, " gold ", profile.gold, "."));
    PlayerDataManager::SaveRepairIfPending();
}

} // namespace Tarvex
