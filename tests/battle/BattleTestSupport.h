#pragma once
#include <cstdint>
#include <string>

#include "app/DependencyController.h"
#include "app/GameLayers.h"
#include "app/GlobalData.h"
#include "battle/InGameManager.h"
#include "battle/Net.h"
#include "battle/NetTesting.h"
#include "characters/Armor.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/EventSystem.h"
#include "profile/PlayerDataManager.h"
#include "support/RuntimeTest.h"
#include "weapons/WeaponHooks.h"

namespace BattleTestSupport {

// A fresh runtime, unconnected network (the battle goes offline by itself),
// battle parameters, empty profile, dependency table, game layers and
// physics settings per test. The interface's event system stays unhooked
// unless the test hooks it: a pointer over a widget is not the game's then.
class BattleTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        ResetSharedState();
        Tarvex::DefineGameLayers();
        Engine::Time::SetFixedDeltaTime(0.02f);
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        ResetSharedState();
    }
    // What one battle could leave to the next in the same process, put back
    // in this one place before and after every battle test: the network,
    // the battle's choices, the profile, the dependency table, physics
    // settings and layers, the time scale, the input's state, the war shop's
    // hook into the shot code, the shared
    // random source (to a fixed seed: a test that does not seed it plays the
    // same alone and after others) and the interface's hooks.
    static constexpr std::uint64_t SharedSeed = 1;
    static void ResetSharedState() {
        Tarvex::Net::Testing::Reset();
        Tarvex::GlobalData::Reset();
        Tarvex::PlayerDataManager::SetSavedData({});
        Tarvex::DependencyController::Clear();
        Engine::Physics2D::ResetSettings();
        Engine::Layers::Clear();
        Engine::Time::SetTimeScale(1);
        Engine::Input::Reset();
        Engine::Random::Seed(SharedSeed);
        // The war shop's hook into the shot code (a shop left by a battle).
        Tarvex::WarShopProtection::provider = nullptr;
        UnhookInterface();
    }
    static void UnhookInterface() {
        Engine::UI::EventSystem::Reset();
        Engine::UI::EventSystem::Detach();
    }

    // Makes `perk` the profile's record of its class and the active perk.
    static Tarvex::PerkData& ActivatePerk(const Tarvex::PerkData& perk) {
        auto& perks = Tarvex::PlayerDataManager::SavedData().perks;
        Tarvex::PerkData* record = nullptr;
        for (auto& p : perks)
            if (p.perkType == perk.perkType) record = &p;
        if (!record) record = &perks.emplace_back();
        *record = perk;
        // Adding may have moved the others: point at the record afresh.
        Tarvex::GlobalData::ActivePerk = record;
        return *record;
    }

    // An object with a Health (and an Armor taking `absorption` of each hit
    // when armor > 0).
    static Tarvex::Health* Unit(const std::string& name, float hp, float armor = 0, float absorption = 0.5f,
                                Engine::Vector3 position = {}) {
        Engine::GameObject* o = Engine::CreateObject(name);
        o->GetTransform().SetPosition(position);
        auto* h = o->AddComponent<Tarvex::Health>();
        h->Initialize(hp);
        if (armor > 0) {
            auto* a = o->AddComponent<Tarvex::Armor>();
            a->Initialize(armor);
            a->SetAbsorptionRate(absorption);
            h->m_Armor = a;
        }
        return h;
    }

    // Marks every name the battle controller waits for as loaded.
    static void RegisterControllerDependencies() {
        for (const std::string& name : Tarvex::InGameManager::StartDependencies())
            Tarvex::DependencyController::SetLoaded(name, Tarvex::DependencyType::Local);
        RegisterSoldierDependencies();
    }

    // Marks every name a soldier's start-up waits for as loaded.
    static void RegisterSoldierDependencies() {
        for (const std::string& name : Tarvex::PlayerController::StartDependencies())
            Tarvex::DependencyController::SetLoaded(name, Tarvex::DependencyType::Local);
    }

    // A battle controller that is ready (no profile: the soldier keeps its values).
    static Tarvex::InGameManager* Controller() {
        RegisterControllerDependencies();
        auto* manager = Engine::CreateObject("InGameManager")->AddComponent<Tarvex::InGameManager>();
        Step(1);
        return manager;
    }
};

}  // namespace BattleTestSupport
