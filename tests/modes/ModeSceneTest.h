#pragma once
#include "engine/ui/EventSystem.h"
#include <set>
#include <string>

#include "app/DependencyController.h"
#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/audio/GameSounds.h"
#include "battle/BattleTestSupport.h"
#include "battle/RunManagers.h"
#include "battle/GameModeBase.h"
#include "battle/InGameInputManager.h"
#include "battle/InGameManager.h"
#include "battle/ScriptedPlayer.h"
#include "characters/PlayerController.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "profile/PlayerDataManager.h"

namespace ModeTestSupport {

// An authored battle scene loaded as the game loads it, with a fresh
// profile (its rifleman's loadout wins an easy battle), stand-ins for the
// menus' scenes and the run-long managers counted as started.
class ModeSceneTest : public BattleTestSupport::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Engine::Input::Reset();
        Engine::Input::Attach();
        // The game's sounds, as the boot scene registers them: whether a
        // hit picks an impact sound changes the random draws that follow.
        Tarvex::Audio::RegisterGameSounds();
        for (const char* name : {"Start", "GameResult"})
            Engine::SceneManager::Register(name, Engine::Json::parse(R"({"objects": [{"name": "Screen"}]})"));
        Tarvex::PlayerDataManager::SetSavedData(Tarvex::PlayerDataManager::CreateNewPlayerData());
        ActivatePerk(Tarvex::PlayerDataManager::CreatePerkData(Tarvex::PerkType::Rifleman));
        Tarvex::GlobalData::Difficulty = Tarvex::Difficulty::Easy;
        Tarvex::GlobalData::GameLength = Tarvex::GameLength::VeryShort;
        Tarvex::GlobalData::GameSpawnSpeed = Tarvex::GameSpawnSpeed::SuperFast;
        Engine::Random::Seed(7);
    }
    void TearDown() override {
        Engine::Input::Reset();
        // Pointers the screens captured (StepWithScreens) are let go.
        Engine::UI::EventSystem::Reset();
        BattleTest::TearDown();
    }
    // Loads the scene and steps until its mode has started.
    template <class Mode>
    Mode* Load(const std::string& scene, Tarvex::GameMode mode) {
        Tarvex::GlobalData::GameMode = mode;
        BattleTestSupport::RegisterRunManagers();
        EXPECT_TRUE(Engine::SceneManager::LoadSceneNow(scene));
        Mode* found = nullptr;
        for (int i = 0; i < 120; ++i) {
            Step(1, 1.0f / 30.0f);
            found = Engine::Runtime::Get().FindObjectOfType<Mode>();
            if (found && found->Started() && Tarvex::PlayerController::Instance()) break;
        }
        return found;
    }
    // The scripted player, on keys and mouse as on a desktop.
    static Tarvex::ScriptedPlayer* AddScriptedPlayer() {
        if (auto* input = Engine::Runtime::Get().FindObjectOfType<Tarvex::InGameInputManager>()) input->SetEmulatePCInput(true);
        return Engine::CreateObject("Player")->AddComponent<Tarvex::ScriptedPlayer>();
    }
    // A veteran's profile for long battles: a light machine gun, body
    // armour, a first-aid kit, frag grenades and the health and armour
    // gadgets on the active rifleman, and the character upgrades maxed.
    static void UseHeavyLoadout() {
        Tarvex::PlayerData& profile = Tarvex::PlayerDataManager::SavedData();
        for (auto type : {Tarvex::CharacterUpgradeType::EnhanceHealth, Tarvex::CharacterUpgradeType::EnhanceArmor,
                          Tarvex::CharacterUpgradeType::GlobalDamageResistance})
            if (profile.HasCharacterUpgrade(type))
                profile.GetCharacterUpgrade(type).Level = Tarvex::GameSettings::MaxCharacterUpgradeLevel;
            else
                profile.characterUpgrades.push_back({type, Tarvex::GameSettings::MaxCharacterUpgradeLevel});
        Tarvex::PerkEquipment& e = profile.GetPerkEquipment(Tarvex::PerkType::Rifleman);
        e.CharacterGadget1 = Tarvex::Equipment::CharacterGadget_ExtraHealth1;
        e.CharacterGadget2 = Tarvex::Equipment::CharacterGadget_ExtraArmor2;
        e.Equipment.primaryWeapon = Tarvex::Equipment::Weapon_M249;
        e.Armor = Tarvex::Equipment::Armor_BodyArmor;
        e.Med = Tarvex::Equipment::Med_FirstAidKit;
        e.Grenade = Tarvex::Equipment::Grenade_Frag;
    }
    // The same kit on a seasoned juggernaut, whose armour caps what one hit
    // takes: a battle under falling missiles turns on the shooting.
    static void UseHeavyJuggernautLoadout() {
        UseHeavyLoadout();
        Tarvex::PlayerData& profile = Tarvex::PlayerDataManager::SavedData();
        Tarvex::PerkEquipment kit = profile.GetPerkEquipment(Tarvex::PerkType::Rifleman);
        kit.PerkType = Tarvex::PerkType::Juggernaut;
        if (profile.HasPerkEquipment(Tarvex::PerkType::Juggernaut))
            profile.GetPerkEquipment(Tarvex::PerkType::Juggernaut) = kit;
        else
            profile.perkEquipment.push_back(kit);
        Tarvex::PerkData perk = Tarvex::PlayerDataManager::CreatePerkData(Tarvex::PerkType::Juggernaut);
        perk.level = Tarvex::GameSettings::MaxPerkLevel;
        ActivatePerk(perk);
    }
    // One frame in which the screens take the pointer too, as they do in
    // the game's window (a scripted player clicks buttons through it).
    void StepWithScreens() {
        Step(1, 1.0f / 30.0f);
        Engine::UI::EventSystem::Process();
    }
    static bool AtResultOrMenu() {
        const std::string& scene = Engine::SceneManager::ActiveSceneName();
        return scene == "GameResult" || scene == "Start";
    }
};

}  // namespace ModeTestSupport
