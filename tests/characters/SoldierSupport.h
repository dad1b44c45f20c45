/*
 * Puts one armed soldier on flat ground for tests that drive it with injected key events. SetUp
 * builds the ground, the input manager, the soldier and the rifle in that order, stepping frames
 * in between, and leaves pointers to the last three for the test. A derived fixture that overrides
 * SetUp or TearDown has to call these as well.
 */
#pragma once
#include <string>

#include "battle/BattleTestSupport.h"
#include "battle/InGameInputManager.h"
#include "battle/InGameUIManager.h"
#include "characters/PlayerController.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "weapons/WeaponBase.h"

namespace SoldierSupport {

// The local soldier from its game template on flat ground, with a battle
// controller, the input manager in keyboard mode and an assault rifle in
// its hands; input goes in only through the engine's input injection.
class SoldierTest : public BattleTestSupport::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Engine::Input::Reset();
        Engine::Input::Attach();
        ActivatePerk(Tarvex::PerkData{Tarvex::PerkType::Rifleman, 1});
        Tarvex::GlobalData::Difficulty = Tarvex::Difficulty::Hard;
        Engine::GameObject* ground = Engine::CreateObject("Ground");
        ground->SetLayer(Engine::Layers::NameToLayer("Ground"));
        // The box is 1 high and centred at y = -0.5, so its top lies at y = 0, just under the
        // soldier's start at 0.05.
        ground->GetTransform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<Engine::BoxCollider2D>()->SetSize({400, 1});
        input = Engine::CreateObject("Input")->AddComponent<Tarvex::InGameInputManager>();
        RegisterSoldierDependencies();
        Engine::GameObject* o = Engine::Templates::Instantiate("battle/Player", {{0, 0.05f, 0}});
        soldier = o->GetComponent<Tarvex::PlayerController>();
        Controller();
        Step(3);
        input->SetEmulatePCInput(true);
        Engine::GameObject* w = Engine::Templates::Instantiate("weapons/WeaponAK47");
        weapon = w ? w->GetComponent<Tarvex::WeaponBase>() : nullptr;
        // Without the template or its component the pointer stays null and SetUp still succeeds,
        // so a test that needs the rifle asserts it first.
        if (weapon) {
            weapon->ForceInitialize();
            soldier->PickupWeapon(weapon);
        }
        Step(2);
    }
    void TearDown() override {
        Engine::Input::Reset();
        BattleTest::TearDown();
    }
    static void Down(const std::string& key) { Engine::Input::InjectKeyDown(key); }
    static void Up(const std::string& key) { Engine::Input::InjectKeyUp(key); }
    // Both events go in before a frame runs; the caller has to Step afterwards for the game to act
    // on them.
    static void Tap(const std::string& key) {
        Down(key);
        Up(key);
    }
    float X() const { return soldier->GetTransform().Position().x; }

    Tarvex::PlayerController* soldier = nullptr;
    Tarvex::InGameInputManager* input = nullptr;
    Tarvex::WeaponBase* weapon = nullptr;
};

}  // namespace SoldierSupport
