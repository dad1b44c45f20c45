// A fresh runtime booted into the menus, for the benchmarks that measure the
// menu screens: its own data and cloud folders, the language chosen, the
// scene "Start" up and its screens open.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/DependencyController.h"
#include "app/GlobalData.h"
#include "app/StartScene.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/services/AdvertService.h"
#include "engine/services/GamesService.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Prefs.h"
#include "profile/PlayerDataManager.h"
#include "profile/social/SocialManager.h"

namespace MenuBoot {

inline bool Started() {
    auto* start = Engine::Runtime::Get().FindObjectOfType<Tarvex::StartScene>();
    return Engine::SceneManager::ActiveSceneName() == "Start" && start && start->GameStarted();
}

// Frames until the start scene has started, then the half second its black
// cover takes to go.
inline void RunUntilStarted() {
    for (int i = 0; i < 2000 && !Started(); ++i) Engine::Runtime::Get().Frame(0.05f);
    for (int i = 0; i < 12; ++i) Engine::Runtime::Get().Frame(0.05f);
}

// folderPrefix names the temporary folder (one per process) that holds the
// data and cloud folders.
inline void BootMenus(const std::string& folderPrefix) {
    using namespace Tarvex;
    Engine::Log::SetConsole(false);
    const auto dir = std::filesystem::temp_directory_path() / (folderPrefix + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Engine::Runtime::Get().Reset();
    Engine::SceneManager::Reset();
    Engine::Templates::ClearCache();
    Engine::Time::Reset();
    Engine::Time::State().simulatedRealtime = true;
    Engine::Network::Reset();
    Engine::FileSystem::SetDataDir(dir / "data");
    Engine::Prefs::Reload();
    Engine::Prefs::SetInt("LanguageSelected", 1);
    Engine::GamesService::Reset();
    Engine::GamesService::Configure({dir / "cloud", true});
    Engine::AdvertService::Reset();
    Engine::AdvertService::Configure({});
    SocialManager::ResetForTests();
    DependencyController::Clear();
    GlobalData::Reset();
    PlayerDataManager::SetSavedData({});
    Engine::SceneManager::LoadSceneNow("Boot");
    RunUntilStarted();
}

} // namespace MenuBoot
