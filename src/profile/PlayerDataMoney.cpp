/*
 * Changes the cash and gold of a profile and enters each change made in the account book. The
 * public methods check the amount, then pass the fields of their currency to a helper shared by
 * both currencies. Nothing is saved here; that is left to the caller.
 */
#include <cstdint>

#include "app/SaturateToInt.h"
#include "engine/core/Log.h"
#include "profile/AccountBookManager.h"
#include "profile/PlayerData.h"

namespace Tarvex {

namespace {

// Returns false every time, so that a caller can log and refuse in one statement.
bool RefuseAmount(const char* operation, int amount) {
    Engine::Log::Error(Engine::Str("Invalid Amount of ", operation, ": ", amount));
    return false;
}

enum class Currency { Cash, Gold };

void Record(Currency currency, TransactionType txType, int amount, int balance) {
    auto& book = AccountBookManager::AccountBook();
    if (currency == Currency::Cash)
        book.CreateCashTransaction(txType, amount, balance);
    else
        book.CreateGoldTransaction(txType, amount, balance);
}

// balance += amount (amount > 0); records the change actually made.
bool Add(Currency currency, int& balance, TransactionType txType, int amount) {
    const int before = balance;
    // Widened before adding, as int overflow is undefined. At the limit the book gets the real
    // change: 2147483000 plus 1000 stops at 2147483647, and 647 is recorded.
    balance = SaturateToInt(std::int64_t{balance} + amount);
    Record(currency, txType, balance - before, balance);
    return true;
}

// Spending 75 of 200 leaves 125, raises spent by 75 and records -75. Whether the balance covers
// the amount is for the caller to check.
bool Spend(Currency currency, int& balance, int& spent, TransactionType txType, int amount) {
    const int before = balance;
    balance = SaturateToInt(std::int64_t{balance} - amount);
    spent = SaturateToInt(std::int64_t{spent} + amount);
    Record(currency, txType, balance - before, balance);
    return true;
}

bool Refund(Currency currency, int& balance, int& spent, TransactionType txType, int amount) {
    const int before = balance;
    balance = SaturateToInt(std::int64_t{balance} + amount);
    // Lowers the spent total as well, which Add leaves alone, so a refund undoes a spend.
    spent = SaturateToInt(std::int64_t{spent} - amount);
    Record(currency, txType, balance - before, balance);
    return true;
}

bool Force(Currency currency, int& balance, TransactionType txType, int amount) {
    balance = amount;
    // The amount recorded is the new balance, not the difference.
    Record(currency, txType, amount, amount);
    return true;
}

} // namespace

bool PlayerData::AddCash(TransactionType txType, int amount) {
    if (amount <= 0) return RefuseAmount("AddCash", amount);
    // A profile marked as cheated earns nothing more, and this refusal is not logged; spending and
    // refunds still work.
    if (Cheated) return false;
    return Add(Currency::Cash, cash, txType, amount);
}

bool PlayerData::SpendCash(TransactionType txType, int amount) {
    if (amount <= 0) return RefuseAmount("SpendCash", amount);
    return Spend(Currency::Cash, cash, spentCash, txType, amount);
}

bool PlayerData::RefundSpentCash(TransactionType txType, int amount) {
    if (amount <= 0) return RefuseAmount("RefundSpentCash", amount);
    return Refund(Currency::Cash, cash, spentCash, txType, amount);
}

bool PlayerData::ForceSetCash(TransactionType txType, int amount) {
    // Zero is allowed here, unlike in the other methods: ApplyCheat empties the balance this way.
    if (amount < 0) return RefuseAmount("ForceSetCash", amount);
    return Force(Currency::Cash, cash, txType, amount);
}

bool PlayerData::AddGold(TransactionType txType, int amount) {
    if (amount <= 0) return RefuseAmount("AddGold", amount);
    if (Cheated) return false;
    return Add(Currency::Gold, gold, txType, amount);
}

bool PlayerData::SpendGold(TransactionType txType, int amount) {
    if (amount <= 0) return RefuseAmount("SpendGold", amount);
    return Spend(Currency::Gold, gold, spentGold, txType, amount);
}

bool PlayerData::RefundSpentGold(TransactionType txType, int amount) {
    if (amount <= 0) return RefuseAmount("RefundSpentGold", amount);
    return Refund(Currency::Gold, gold, spentGold, txType, amount);
}

bool PlayerData::ForceSetGold(TransactionType txType, int amount) {
    if (amount < 0) return RefuseAmount("ForceSetGold", amount);
    return Force(Currency::Gold, gold, txType, amount);
}

} // namespace Tarvex
