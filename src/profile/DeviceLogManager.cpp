#include "profile/DeviceLogManager.h"

#include <system_error>

#include "app/PersistentManager.h"
#include "app/DependencyController.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/FileSystem.h"
#include "profile/EncipheredFile.h"

namespace Tarvex {

ENGINE_REGISTER(DeviceLogManager, Engine::Component) {}

DeviceLogManager* DeviceLogManager::m_Instance = nullptr;

namespace {
Tarvex::DeviceLog& TheLog() {
    static Tarvex::DeviceLog log;
    return log;
}
} // namespace

Tarvex::DeviceLog& DeviceLogManager::DeviceLog() { return TheLog(); }
void DeviceLogManager::SetDeviceLog(Tarvex::DeviceLog log) { TheLog() = std::move(log); }

std::filesystem::path DeviceLogManager::FilePath() { return Engine::FileSystem::DataDir() / "dlog"; }

bool DeviceLogManager::Save() { return EncipheredFile::Write(FilePath(), TheLog().ToJsonText()); }

bool DeviceLogManager::Load() {
    auto log = EncipheredFile::Load<Tarvex::DeviceLog>(FilePath(), "Device log", Tarvex::DeviceLog::FromJsonText);
    if (!log) return false;
    TheLog() = std::move(*log);
    return true;
}

bool DeviceLogManager::IsFileExists() { return Engine::FileSystem::Exists(FilePath()); }

bool DeviceLogManager::CreateNewSaveFile() {
    TheLog() = Tarvex::DeviceLog{};
    return Save();
}

void DeviceLogManager::RemoveSaveFile() {
    std::error_code ec;
    std::filesystem::remove(FilePath(), ec);
}

void DeviceLogManager::AddNewMultiplayerGameHistory(MultiplayerGameHistory history) {
    auto& list = TheLog().MultiplayerGameHistory;
    list.push_back(std::move(history));
    while (list.size() > Tarvex::DeviceLog::MaxHistory) list.erase(list.begin());
    Save();
}

void DeviceLogManager::Awake() {
    if (!BecomePersistentInstance(m_Instance, *this)) return;
    if (!IsFileExists()) {
        Engine::Log::Info("No Device Log Found. Create New One.");
        CreateNewSaveFile();
        Engine::Log::Info("New Device Log Created.");
    }
    if (!Load()) {
        Engine::Log::Warning("Starting a new device log.");
        CreateNewSaveFile();
    }
    DependencyController::SetLoaded(ClassName(), DependencyType::Global);
    Engine::Log::Info("Device Log Loaded from Disk.");
}

void DeviceLogManager::OnDestroy() {
    if (m_Instance == this) m_Instance = nullptr;
}

} // namespace Tarvex
