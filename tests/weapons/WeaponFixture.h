/*
 * Gives weapon tests a running battle with a controller, a local soldier and helpers that make
 * weapons and targets. Weapon and Target note each object they make, and ResetScene destroys those
 * and the soldier but keeps the controller. After a reset, pointers from the earlier scene must
 * not be used. Targets are placed by moving their transforms, so a test calls Sync before it
 * fires.
 */
#pragma once
#include <string>
#include <vector>

#include "battle/BattleTestSupport.h"
#include "characters/PlayerController.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "weapons/WeaponTestSupport.h"

namespace WeaponTestSupport {

// Turns a layer's index into its mask bit, so index 3 gives 8. The name must belong to a real
// layer, as the shift is only defined for 0 to 31.
inline std::uint32_t LayerBit(const char* name) { return 1u << Engine::Layers::NameToLayer(name); }

// A battle controller, the local soldier at the origin facing right, and
// helpers for weapons and shootable targets along the x axis.
class WeaponFixture : public BattleTestSupport::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        manager = Controller();
        // The masks are filled in before the soldier is made and started. Each fire mask leaves
        // out the shooter's own side, and the heal masks name just that side.
        manager->m_PlayerMask = LayerBit("Enemy") | LayerBit("Obstacle") | LayerBit("Vehicle");
        manager->m_AllyMask = manager->m_PlayerMask;
        manager->m_EnemyMask = LayerBit("Player") | LayerBit("Ally") | LayerBit("Obstacle");
        manager->m_AllyHealMask = LayerBit("Player") | LayerBit("Ally");
        manager->m_EnemyHealMask = LayerBit("Enemy");
        MakeSoldier();
    }

    void MakeSoldier() {
        Engine::GameObject* go = Engine::CreateObject("soldier");
        go->SetLayer(Engine::Layers::NameToLayer("Player"));
        // Health is in place before the controller is added, and the frame below then starts both.
        go->AddComponent<Tarvex::Health>()->Initialize(100);
        soldier = go->AddComponent<Tarvex::PlayerController>();
        Step(1);
    }

    // Everything but the battle controller goes; a fresh soldier comes.
    void ResetScene() {
        // A handle whose object is already gone tests false, so things a test destroyed itself are
        // skipped.
        for (auto& o : m_Made)
            if (o) Engine::Destroy(o.Get());
        m_Made.clear();
        if (soldier) Engine::Destroy(&soldier->GetGameObject());
        // One frame for the old objects to go before the new soldier appears.
        Step(1);
        MakeSoldier();
    }

    // Made inactive and switched on only when its fields are set, so it starts with these values.
    // Zero accuracy means no spread, and 0.1 is the time in seconds between shots.
    Tarvex::WeaponBase* Weapon(Tarvex::WeaponType type, float damage) {
        Tarvex::WeaponBase* w = AddWeapon("weapon", false);
        w->m_WeaponName = "TestWeapon";
        w->m_WeaponType = type;
        w->m_Damage = damage;
        w->m_Accuracy = 0;
        w->m_Range = 20;
        w->m_FireRate = 0.1f;
        w->GetGameObject().SetActive(true);
        m_Made.push_back(&w->GetGameObject());
        return w;
    }
    Tarvex::WeaponBase* Rifle(float damage) { return Weapon(Tarvex::WeaponType::AssaultRifle, damage); }
    Tarvex::WeaponBase* Pistol(float damage) {
        Tarvex::WeaponBase* w = Weapon(Tarvex::WeaponType::Pistol, damage);
        w->m_ReloadTime = 1;
        return w;
    }
    Tarvex::WeaponBase* Shotgun(float damage, int pellets) {
        Tarvex::WeaponBase* w = Weapon(Tarvex::WeaponType::Shotgun, damage);
        w->m_Pellets = pellets;
        w->m_Accuracy = 0.05f;
        return w;
    }
    // Returns its argument so that making a weapon and picking it up fit on one line.
    Tarvex::WeaponBase* Hold(Tarvex::WeaponBase* w) {
        soldier->PickupWeapon(w);
        return w;
    }

    // A shootable unit (or obstacle) centred on (x, 0).
    Tarvex::Health* Target(const std::string& name, float x, float hp, bool obstacle = false) {
        Engine::GameObject* go = Engine::CreateObject(name);
        go->GetTransform().SetPosition({x, 0, 0});
        go->SetTag("Shootable");
        go->SetLayer(Engine::Layers::NameToLayer(obstacle ? "Obstacle" : "Enemy"));
        // Half a unit wide, so a target at x = 5 is met at 4.75.
        go->AddComponent<Engine::BoxCollider2D>()->SetSize({0.5f, 2});
        auto* h = go->AddComponent<Tarvex::Health>();
        h->Initialize(hp);
        if (obstacle) h->m_HealthType = Tarvex::HealthType::Obstacle;
        m_Made.push_back(go);
        return h;
    }
    static void Sync() { Engine::Physics2D::SyncTransforms(); }

    Tarvex::InGameManager* manager = nullptr;
    Tarvex::PlayerController* soldier = nullptr;

private:
    // Handles and not raw pointers, because an object may be destroyed before the reset reaches
    // it.
    std::vector<Engine::Handle<Engine::GameObject>> m_Made;
};

}  // namespace WeaponTestSupport
