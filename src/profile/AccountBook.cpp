#include "profile/AccountBook.h"

#include <stdexcept>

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
    Engine::Json json;
    try {
        json = Engine::Json::parse(text);
    } catch (const Engine::Json::parse_error& e) {
        throw std::invalid_argument("Account book text is not JSON (error at byte " + std::to_string(e.byte) + ")");
    }
    if (!json.is_object()) throw std::invalid_argument("Account book text is not a JSON object.");
    AccountBook book;
    RecordJson::Reader reader;
    reader.ReadObject(json, book);
    return book;
}

} // namespace Tarvex
