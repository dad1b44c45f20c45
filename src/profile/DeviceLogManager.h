#pragma once
#include <filesystem>

#include "engine/core/Component.h"
#include "profile/DeviceLog.h"

namespace Tarvex {

// Owner of the device log and its file "dlog" in the data folder.
class DeviceLogManager : public Engine::Component {
    ENGINE_COMPONENT(DeviceLogManager)
public:
    void Awake() override;
    void OnDestroy() override;

    static DeviceLogManager* Instance() { return m_Instance; }
    static Tarvex::DeviceLog& DeviceLog();
    static void SetDeviceLog(Tarvex::DeviceLog log);

    static std::filesystem::path FilePath();
    static bool Save();
    // False when the file is missing or unreadable (an unreadable one is
    // kept aside); the log in memory is then unchanged.
    static bool Load();
    static bool IsFileExists();
    static void RemoveSaveFile();
    // Appends, drops the oldest beyond MaxHistory, saves.
    static void AddNewMultiplayerGameHistory(MultiplayerGameHistory history);

private:
    static DeviceLogManager* m_Instance;
};

} // namespace Tarvex
