/*
 * Creates ledger entries, appends them to the cash or gold list with an immediate save, and turns
 * the whole book into JSON text and back.
 */
#include "profile/AccountBook.h"

#include "profile/AccountBookManager.h"
#include "profile/PlayerDataManager.h"
#include "profile/ProfileClock.h"
#include "profile/RecordJson.h"

namespace Tarvex {

Transaction AccountBook::CreateTransaction(TransactionType type, int amount, int balance) {
    // Stamped with the next save of the current profile, the one that will hold the change.
    return Transaction{ProfileClock::Now().ToString(), type, amount, balance, PlayerDataManager::SavedData().saveSeq + 1};
}

void AccountBook::CreateCashTransaction(TransactionType type, int amount, int balance) {
    // Appended before the save so that the file includes it. The result of the save is not looked
    // at: the entry stays in memory even when nothing was written.
    c.push_back(CreateTransaction(type, amount, balance));
    AccountBookManager::Save();
}

void AccountBook::CreateGoldTransaction(TransactionType type, int amount, int balance) {
    g.push_back(CreateTransaction(type, amount, balance));
    AccountBookManager::Save();
}

std::string AccountBook::ToJsonText() const { return RecordJson::Dump(RecordJson::Write(*this)); }

AccountBook AccountBook::FromJsonText(std::string_view text) {
    // Throws before a book exists, so a caller never gets a half-filled one from text that is no
    // object.
    const Engine::Json json = RecordJson::ParseObject(text, "Account book");
    AccountBook book;
    RecordJson::Reader reader;
    reader.ReadObject(json, book);
    return book;
}

} // namespace Tarvex
