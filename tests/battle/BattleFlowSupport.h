#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "app/GlobalData.h"
#include "battle/BattleTestSupport.h"
#include "battle/InGamePoolManager.h"
#include "battle/InGameUIManager.h"
#include "characters/Armor.h"
#include "characters/PlayerController.h"
#include "engine/core/Templates.h"
#include "engine/net/NetworkView.h"
#include "scenes/modes/TestBattleMode.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Prefs.h"
#include "profile/PerkData.h"

namespace BattleTestSupport {

// A test mode whose kind and rewards a test chooses.
class FlowMode : public Tarvex::TestBattleMode {
    ENGINE_COMPONENT(FlowMode)
public:
    Tarvex::GameMode GameMode() const override { return m_Mode; }
    int Kills() const override { return m_Kills; }
    Tarvex::GameMode m_Mode = Tarvex::GameMode::Bodycount;
    int m_Kills = 0;
};

// A battle scene's managers with a data folder of its own, so the end of a
// battle can save the profile, and the scenes it goes to.
class FlowTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        static std::atomic<int> counter{0};
        m_Root = std::filesystem::temp_directory_path() /
                 ("tarvex-flow-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(m_Root);
        Engine::FileSystem::SetDataDir(m_Root / "data");
        Engine::Prefs::Reload();
        for (const char* name : {"Start", "GameResult"})
            Engine::SceneManager::Register(name, Engine::Json::parse(R"({"objects": [{"name": "Screen"}]})"));
        Engine::SceneManager::Register(
            "Loading", Engine::Json::parse(R"({"objects": [{"name": "Loader", "components": [{"type": "SceneLoader"}]}]})"));
    }
    void TearDown() override {
        BattleTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }

    // The mode, the controller and the HUD of a battle, started.
    FlowMode* Battle(Tarvex::PerkData perk = {}) {
        ActivatePerk(perk);
        for (const std::string& n : Tarvex::GameModeBase::StartDependencies())
            Tarvex::DependencyController::SetLoaded(n, Tarvex::DependencyType::Local);
        auto* mode = Engine::CreateObject("Mode")->AddComponent<FlowMode>();
        mode->m_EnemyCount = 0;
        m_UI = Engine::CreateObject("HUD")->AddComponent<Tarvex::InGameUIManager>();
        m_Manager = Controller();
        return mode;
    }
    // Kills of one hit by an attacker without a soldier.
    void Kill(int n, int attacker = 0) {
        std::vector<int> victims;
        for (int i = 0; i < n; ++i) victims.push_back(1000 + i);
        m_Manager->OnKilledEnemy().Invoke(attacker, 0, Tarvex::WeaponType::AssaultRifle, victims);
    }

    // A template of one object with these components (a network view first when networked).
    static void Template(const std::string& name, Engine::Json components, bool networked = false) {
        if (networked) components.insert(components.begin(), Engine::Json{{"type", "NetworkView"}});
        Engine::Templates::Register(name, {{"name", name}, {"components", components}});
    }
    // Pools of these names, each from the template of the same name.
    Tarvex::InGamePoolManager* Pools(const std::vector<std::string>& names) {
        auto* p = Engine::CreateObject("Pools")->AddComponent<Tarvex::InGamePoolManager>();
        p->m_CreateWeaponPools = false;
        for (const std::string& n : names) p->m_PoolGroups.push_back(Tarvex::PoolGroup{n, n, 2, 2, {}});
        Step(1);
        return p;
    }
    // A soldier of `owner` (this device's by default) at a position, with
    // health and armour; registered with the controller when it starts.
    Tarvex::PlayerController* Soldier(Engine::Vector3 at = {}, int owner = 0, float armorMax = 500) {
        auto* go = Engine::CreateObject("Soldier");
        go->GetTransform().SetPosition(at);
        go->AddComponent<Engine::NetworkView>();
        auto* h = go->AddComponent<Tarvex::Health>();
        h->m_ControlByMaster = false;
        h->Initialize(50, 100);
        auto* a = go->AddComponent<Tarvex::Armor>();
        a->m_ControlByMaster = false;
        a->Initialize(0, armorMax);
        auto* soldier = go->AddComponent<Tarvex::PlayerController>();
        if (owner) Tarvex::Net::Testing::SetOwner(*go, owner);
        Step(1);
        return soldier;
    }

    Tarvex::InGameManager* m_Manager = nullptr;
    Tarvex::InGameUIManager* m_UI = nullptr;
    std::filesystem::path m_Root;
};

}  // namespace BattleTestSupport
