#pragma once
// A battle scene of any mode loaded as the game loads it, with a test profile
// whose loadout can win, stand-ins for the menus' scenes and the scripted
// player, stepped in simulated time to the result.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "app/DependencyController.h"
#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/audio/GameSounds.h"
#include "battle/BattleTestSupport.h"
#include "battle/RunManagers.h"
#include "battle/InGameInputManager.h"
#include "battle/InGameManager.h"
#include "battle/ScriptedPlayer.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "modes/arena/ArenaModeBase.h"
#include "profile/PlayerDataManager.h"

namespace ArenaTest {

// How a battle went.
struct Outcome {
    std::string scene;    // where it ended: "GameResult" when the result came
    bool clear = false;
    int kills = 0;        // the mode's count
    int totalToClear = 0;
    int phase = -1;       // the last phase index begun
    int phasesStarted = 0;
    int frames = 0;
};

class ArenaBattle : public BattleTestSupport::BattleTest {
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
        // A fresh profile: its rifleman, in body armour with a first-aid kit
        // and grenades, wins an easy battle.
        Tarvex::PlayerDataManager::SetSavedData(Tarvex::PlayerDataManager::CreateNewPlayerData());
        ActivatePerk(Tarvex::PlayerDataManager::CreatePerkData(Tarvex::PerkType::Rifleman));
        auto& data = Tarvex::PlayerDataManager::SavedData();
        if (data.HasPerkEquipment(Tarvex::PerkType::Rifleman)) {
            Tarvex::PerkEquipment& kit = data.GetPerkEquipment(Tarvex::PerkType::Rifleman);
            kit.Armor = Tarvex::Equipment::Armor_BodyArmor;
            kit.Med = Tarvex::Equipment::Med_FirstAidKit;
            kit.Grenade = Tarvex::Equipment::Grenade_Frag;
        }
        Tarvex::GlobalData::Difficulty = Tarvex::Difficulty::Easy;
        Tarvex::GlobalData::GameLength = Tarvex::GameLength::VeryShort;
        Tarvex::GlobalData::GameSpawnSpeed = Tarvex::GameSpawnSpeed::SuperFast;
    }
    // A seasoned juggernaut (the toughest soldier) with a machine gun, a
    // shotgun and extra ammunition: the scripted player's shooting decides
    // the battle, not one unlucky burst.
    static void Toughen() {
        auto& data = Tarvex::PlayerDataManager::SavedData();
        Tarvex::PerkData perk = Tarvex::PlayerDataManager::CreatePerkData(Tarvex::PerkType::Juggernaut);
        perk.level = Tarvex::GameSettings::MaxPerkLevel;
        Tarvex::PerkEquipment kit = data.GetPerkEquipment(Tarvex::PerkType::Rifleman);
        kit.PerkType = Tarvex::PerkType::Juggernaut;
        kit.Equipment.primaryWeapon = Tarvex::Equipment::Weapon_M249;
        kit.Equipment.secondaryWeapon = Tarvex::Equipment::Weapon_Spas12;
        kit.CharacterGadget1 = Tarvex::Equipment::CharacterGadget_ExtraAmmo1;
        kit.CharacterGadget2 = Tarvex::Equipment::CharacterGadget_ExtraAmmo2;
        if (data.HasPerkEquipment(Tarvex::PerkType::Juggernaut))
            data.GetPerkEquipment(Tarvex::PerkType::Juggernaut) = kit;
        else
            data.perkEquipment.push_back(kit);
        ActivatePerk(perk);
    }
    void TearDown() override {
        Engine::Input::Reset();
        BattleTest::TearDown();
    }
    // Loads the mode's scene and returns its mode object.
    template <class Mode>
    Mode* Load(Tarvex::GameMode mode) {
        Tarvex::GlobalData::GameMode = mode;
        BattleTestSupport::RegisterRunManagers();
        EXPECT_TRUE(Engine::SceneManager::LoadSceneNow(Tarvex::GlobalData::GetSceneNameByGameMode(mode)));
        Step(2);
        return Engine::Runtime::Get().FindObjectOfType<Mode>();
    }
    // The scripted player, on keys and mouse as on a desktop.
    Tarvex::ScriptedPlayer* AddScriptedPlayer() {
        if (auto* input = Engine::Runtime::Get().FindObjectOfType<Tarvex::InGameInputManager>())
            input->SetEmulatePCInput(true);
        return Engine::CreateObject("Player")->AddComponent<Tarvex::ScriptedPlayer>();
    }
    // Steps 30 frames a second until the result or the menu is reached
    // (or the cap); `each` runs before every frame while the mode lives.
    // Any mode: the phase figures are an arena mode's.
    Outcome Play(Engine::Handle<Tarvex::GameModeBase> mode, int maxSeconds,
                 const std::function<void(Tarvex::GameModeBase&)>& each = {}) {
        Outcome out;
        for (int frame = 0; frame < 30 * maxSeconds; ++frame) {
            const std::string& scene = Engine::SceneManager::ActiveSceneName();
            if (scene == "GameResult" || scene == "Start") break;
            if (Tarvex::GameModeBase* m = mode.Get()) {
                out.kills = m->Kills();
                out.clear = m->Clear();
                if (auto* arena = dynamic_cast<Tarvex::ArenaModeBase*>(m)) {
                    out.totalToClear = arena->TotalKillToClear();
                    out.phase = arena->CurrentPhase();
                    out.phasesStarted = arena->PhasesStarted();
                }
                if (each) each(*m);
            }
            Step(1, 1.0f / 30.0f);
            out.frames = frame + 1;
        }
        out.scene = Engine::SceneManager::ActiveSceneName();
        return out;
    }
    // The same with a look at an arena mode's own figures every frame.
    Outcome Play(Engine::Handle<Tarvex::GameModeBase> mode, int maxSeconds,
                 const std::function<void(Tarvex::ArenaModeBase&)>& each) {
        const std::function<void(Tarvex::GameModeBase&)> any = [&each](Tarvex::GameModeBase& m) {
            if (auto* arena = dynamic_cast<Tarvex::ArenaModeBase*>(&m)) each(*arena);
        };
        return Play(mode, maxSeconds, any);
    }
    // The loss: the scripted player plays to lose (it fights until its
    // first kill, then stands in the open until the enemies have killed it).
    Outcome PlayToLoss(Engine::Handle<Tarvex::GameModeBase> mode, int maxSeconds) {
        AddScriptedPlayer()->m_Goal = Tarvex::ScriptedPlayer::Goal::Lose;
        return Play(mode, maxSeconds);
    }
    static std::string Describe(const Outcome& o) {
        return o.scene + " kills " + std::to_string(o.kills) + "/" + std::to_string(o.totalToClear) + " phase " +
               std::to_string(o.phase) + " clear " + std::to_string(o.clear) + " frames " + std::to_string(o.frames);
    }
    // The result scene was reached with the battle's record.
    static void ExpectResult(const Outcome& o, Tarvex::GameMode mode, bool clear) {
        ASSERT_EQ(o.scene, "GameResult") << Describe(o);
        EXPECT_EQ(o.clear, clear) << Describe(o);
        ASSERT_NE(Tarvex::GlobalData::GameResultData, nullptr);
        EXPECT_EQ(Tarvex::GlobalData::GameResultData->gameMode, mode);
        // The players' own kills; the mode may count more (a boss's fall
        // takes the field with it).
        EXPECT_GE(Tarvex::GlobalData::GameResultData->kills, 1);
        EXPECT_LE(Tarvex::GlobalData::GameResultData->kills, o.kills);
    }
};

}  // namespace ArenaTest
