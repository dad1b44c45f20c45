#include "profile/AccountBookManager.h"

#include <system_error>

#include "app/PersistentManager.h"
#include "app/DependencyController.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/FileSystem.h"
#include "profile/EncipheredFile.h"

namespace Tarvex {

ENGINE_REGISTER(AccountBookManager, Engine::Component) {}

AccountBookManager* AccountBookManager::m_Instance = nullptr;

namespace {
Tarvex::AccountBook& Book() {
    static Tarvex::AccountBook book;
    return book;
}
} // namespace

Tarvex::AccountBook& AccountBookManager::AccountBook() { return Book(); }
void AccountBookManager::SetAccountBook(Tarvex::AccountBook book) { Book() = std::move(book); }

std::filesystem::path AccountBookManager::FilePath() { return Engine::FileSystem::DataDir() / "ab"; }

bool AccountBookManager::Save() { return EncipheredFile::Write(FilePath(), Book().ToJsonText()); }

bool AccountBookManager::Load() {
    auto book = EncipheredFile::Load<Tarvex::AccountBook>(FilePath(), "Account book", Tarvex::AccountBook::FromJsonText);
    if (!book) return false;
    Book() = std::move(*book);
    return true;
}

bool AccountBookManager::IsFileExists() { return Engine::FileSystem::Exists(FilePath()); }

bool AccountBookManager::CreateNewSaveFile() {
    Book() = Tarvex::AccountBook{};
    return Save();
}

void AccountBookManager::RemoveSaveFile() {
    std::error_code ec;
    std::filesystem::remove(FilePath(), ec);
}

void AccountBookManager::Awake() {
    if (!BecomePersistentInstance(m_Instance, *this)) return;
    if (!IsFileExists()) {
        Engine::Log::Info("No Account Book Found. Create New One.");
        CreateNewSaveFile();
        Engine::Log::Info("New Account Book Created.");
    }
    if (!Load()) {
        Engine::Log::Warning("Starting a new account book.");
        CreateNewSaveFile();
    }
    DependencyController::SetLoaded(ClassName(), DependencyType::Global);
    Engine::Log::Info(Engine::Str("Account Book Loaded from Disk. (", Book().c.size(), " cash and ", Book().g.size(),
                                  " gold entries)"));
}

void AccountBookManager::OnDestroy() {
    if (m_Instance == this) m_Instance = nullptr;
}

} // namespace Tarvex
