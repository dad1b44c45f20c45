#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "app/DependencyController.h"
#include "app/GlobalData.h"
#include "engine/core/DateTime.h"
#include "engine/input/Input.h"
#include "engine/net/Network.h"
#include "engine/services/AdvertService.h"
#include "engine/services/GamesService.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "profile/AccountBookManager.h"
#include "profile/CloudDataManager.h"
#include "profile/DeviceLogManager.h"
#include "profile/PlayerDataManager.h"
#include "profile/ProfileClock.h"
#include "profile/social/SocialManager.h"
#include "support/RuntimeTest.h"

namespace TestSupport {

// A fresh data folder, cloud folder, key-value store, profile and ledgers
// per test, the wall clock standing at a chosen local time, and every log
// line kept for inspection.
class ProfileTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // Offline, with no connection an earlier test made.
        Engine::Network::Reset();
        static std::atomic<int> counter{0};
        m_Root = std::filesystem::temp_directory_path() /
                 ("tarvex-profile-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(m_Root);
        Engine::FileSystem::SetDataDir(m_Root / "data");
        Engine::Prefs::Reload();
        Engine::GamesService::Reset();
        Engine::GamesService::Configure({m_Root / "cloud", true});
        Engine::AdvertService::Reset();
        Engine::AdvertService::Configure({});
        Tarvex::SocialManager::ResetForTests();
        Tarvex::DependencyController::Clear();
        Tarvex::GlobalData::Reset();
        Tarvex::AccountBookManager::SetAccountBook({});
        Tarvex::DeviceLogManager::SetDeviceLog({});
        Tarvex::PlayerDataManager::ResetLoadState();
        Tarvex::PlayerDataManager::SetSavedData({});
        Tarvex::CloudDataManager::ResetState();
        Tarvex::PlayerDataManager::RestartPlayTimeAccounting();
        SetNow(Engine::DateTime(2024, 3, 10, 15, 30, 0, Engine::DateTimeKind::Local));
        m_AllSink = Engine::Log::AddSink([this](Engine::LogLevel, std::string_view text) { m_Lines.emplace_back(text); });
    }
    void TearDown() override {
        Engine::Log::RemoveSink(m_AllSink);
        Tarvex::ProfileClock::Set({});
        Engine::GamesService::Reset();
        Engine::AdvertService::Reset();
        Engine::Network::Reset();
        RuntimeTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }
    // Injected keys and pointers reach the interface from here on.
    static void AttachInput() {
        Engine::Input::Reset();
        Engine::Input::Attach();
        Engine::UI::EventSystem::Attach();
        Engine::UI::EventSystem::Reset();
    }

    void SetNow(Engine::DateTime now) {
        m_Now = now;
        Tarvex::ProfileClock::Set([this] { return m_Now; });
    }
    // Any log line (any level) containing the text.
    bool Said(const std::string& part) const {
        for (auto& l : m_Lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    int CountSaid(const std::string& part) const {
        int n = 0;
        for (auto& l : m_Lines)
            if (l.find(part) != std::string::npos) ++n;
        return n;
    }
    std::string AllLog() const {
        std::string all;
        for (auto& l : m_Lines) all += l + "\n";
        return all;
    }
    // Files in the data folder whose name starts with the prefix.
    std::vector<std::filesystem::path> DataFiles(const std::string& prefix) const {
        std::vector<std::filesystem::path> out;
        if (!std::filesystem::exists(m_Root / "data")) return out;
        for (auto& e : std::filesystem::directory_iterator(m_Root / "data"))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
        return out;
    }
    // Signs the local games-service account in (answers on the next frame).
    void SignIn() {
        Engine::GamesService::SignInInteractively({});
        Step();
        ASSERT_TRUE(Engine::GamesService::IsAuthenticated());
    }
    // Steps until no service answer is pending (bounded).
    void Settle(int frames = 10) { Step(frames); }

    std::filesystem::path m_Root;
    Engine::DateTime m_Now;
    std::vector<std::string> m_Lines;

private:
    int m_AllSink = 0;
};

} // namespace TestSupport
