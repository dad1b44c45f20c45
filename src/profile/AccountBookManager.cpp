#include "profile/AccountBookManager.h"

#include "app/PersistentManager.h"
#include "app/DependencyController.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "profile/EncipheredRecordFile.h"
#include "profile/LedgerSync.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex {

ENGINE_REGISTER(AccountBookManager, Engine::Component) {}

AccountBookManager* AccountBookManager::m_Instance = nullptr;

namespace {
EncipheredRecordFile<Tarvex::AccountBook>& File() {
    static EncipheredRecordFile<Tarvex::AccountBook> file("ab", "Account book");
    return file;
}
Tarvex::AccountBook& Book() { return File().Record(); }
} // namespace

Tarvex::AccountBook& AccountBookManager::AccountBook() { return Book(); }
void AccountBookManager::SetAccountBook(Tarvex::AccountBook book) { Book() = std::move(book); }

std::filesystem::path AccountBookManager::FilePath() { return File().Path(); }
bool AccountBookManager::Save() {
    // While the profile's file could not be opened and is left alone, the
    // run plays a stand-in profile that is never saved: its money changes
    // stay in memory too, or the book would run ahead of the real profile.
    if (PlayerDataManager::IsFileLeftAlone()) return false;
    return File().Save();
}
bool AccountBookManager::Load() { return File().Load(); }
bool AccountBookManager::IsFileExists() { return File().Exists(); }
void AccountBookManager::RemoveSaveFile() { File().Remove(); }

void AccountBookManager::Awake() {
    if (!BecomePersistentInstance(m_Instance, *this)) return;
    File().OpenOrCreate("Account Book");
    DependencyController::SetLoaded(ClassName(), DependencyType::Global);
    Engine::Log::Info(Engine::Str("Account Book Loaded from Disk. (", Book().c.size(), " cash and ", Book().g.size(),
                                  " gold entries)"));
    LedgerSync::ReconcileAtStart();
}

void AccountBookManager::OnDestroy() { ForgetPersistentInstance(m_Instance, *this); }

} // namespace Tarvex
