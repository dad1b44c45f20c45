#pragma once
#include <filesystem>

#include "engine/core/Component.h"
#include "profile/AccountBook.h"

namespace Tarvex {

// Owner of the account book and its file "ab" in the data folder.
class AccountBookManager : public Engine::Component {
    ENGINE_COMPONENT(AccountBookManager)
public:
    void Awake() override;
    void OnDestroy() override;

    static AccountBookManager* Instance() { return m_Instance; }
    static Tarvex::AccountBook& AccountBook();
    static void SetAccountBook(Tarvex::AccountBook book);

    static std::filesystem::path FilePath();
    static bool Save();
    // False when the file is missing or unreadable (an unreadable one is
    // kept aside); the book in memory is then unchanged.
    static bool Load();
    static bool IsFileExists();
    static void RemoveSaveFile();

private:
    static AccountBookManager* m_Instance;
};

} // namespace Tarvex
