/*
 * Keeps the one device log of the process in memory and in its file. The static methods all go
 * through File(), so they share one record whether or not a component instance exists. Awake loads
 * that record before it reports the manager as loaded.
 */
#include "profile/DeviceLogManager.h"

#include "app/PersistentManager.h"
#include "app/DependencyController.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "profile/EncipheredRecordFile.h"

namespace Tarvex {

ENGINE_REGISTER(DeviceLogManager, Engine::Component) {}

DeviceLogManager* DeviceLogManager::m_Instance = nullptr;

namespace {
// Built on the first call, so no use can come before its construction.
EncipheredRecordFile<Tarvex::DeviceLog>& File() {
    static EncipheredRecordFile<Tarvex::DeviceLog> file("dlog", "Device log");
    return file;
}
Tarvex::DeviceLog& TheLog() { return File().Record(); }
} // namespace

Tarvex::DeviceLog& DeviceLogManager::DeviceLog() { return TheLog(); }
// Changes the log in memory only; the file keeps the old one until Save is called.
void DeviceLogManager::SetDeviceLog(Tarvex::DeviceLog log) { TheLog() = std::move(log); }

std::filesystem::path DeviceLogManager::FilePath() { return File().Path(); }
bool DeviceLogManager::Save() { return File().Save(); }
bool DeviceLogManager::Load() { return File().Load(); }
bool DeviceLogManager::IsFileExists() { return File().Exists(); }
void DeviceLogManager::RemoveSaveFile() { File().Remove(); }

void DeviceLogManager::AddNewMultiplayerGameHistory(MultiplayerGameHistory history) {
    auto& list = TheLog().MultiplayerGameHistory;
    // With 20 entries stored, this makes 21 and the loop drops the one at the front. The order
    // oldest first must hold for that to be the right one.
    list.push_back(std::move(history));
    while (list.size() > Tarvex::DeviceLog::MaxHistory) list.erase(list.begin());
    Save();
}

void DeviceLogManager::Awake() {
    // An instance that is not accepted leaves here, before the shared record could be loaded again
    // over newer entries.
    if (!BecomePersistentInstance(m_Instance, *this)) return;
    File().OpenOrCreate("Device Log");
    DependencyController::SetLoaded(ClassName(), DependencyType::Global);
    Engine::Log::Info("Device Log Loaded from Disk.");
}

void DeviceLogManager::OnDestroy() { ForgetPersistentInstance(m_Instance, *this); }

} // namespace Tarvex
