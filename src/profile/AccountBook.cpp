#include "profile/AccountBook.h"

#include "profile/AccountBookManager.h"
#include "profile/ProfileClock.h"
#include "profile/RecordJson.h"

namespace Tarvex {

Transaction AccountBook::CreateTransaction(TransactionType type, int amount, int balance) {
    return Transaction{ProfileClock::Now().ToString(), type, amount, balance};
}

void AccountBook::CreateCashTransaction(TransactionType type, int amount, int balance) {
    c.push_back(CreateTransaction(type, amount, balance));
    AccountBookManager::Save();
}

void AccountBook::CreateGoldTransaction(TransactionType type, int amount, int balance) {
    g.push_back(CreateTransaction(type, amount, balance));
    AccountBookManager::Save();
}

std::string AccountBook::ToJsonText() const { return RecordJson::Dump(RecordJson::Write(*this)); }

AccountBook AccountBook::FromJsonText(std::string_view text) {
    const Engine::Json json = RecordJson::ParseObject(text, "Account book");
    AccountBook book;
    RecordJson::Reader reader;
    reader.ReadObject(json, book);
    return book;
}

} // namespace Tarvex
