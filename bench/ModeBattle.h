#pragma once
// What the battle benchmarks share: a mode's scene loaded as the menus'
// play button would, with a fresh profile on Nightmare, and a count of the
// living units on the field by template.
#include <cstdio>
#include <map>
#include <string>

#include "app/GameLayers.h"
#include "app/GlobalData.h"
#include "battle/BattleLaunch.h"
#include "battle/RunManagers.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "profile/PlayerDataManager.h"

namespace ModeBattle {

// Loads `scene` for `mode` (any other GlobalData, such as the length, is
// set by the caller beforehand); false, with a line, when it does not load.
inline bool Load(Tarvex::GameMode mode, const char* scene) {
    Engine::Time::State().simulatedRealtime = true;
    Engine::Layers::Clear();
    Tarvex::DefineGameLayers();
    Engine::Time::SetFixedDeltaTime(0.02f);
    Engine::Random::Seed(7);
    for (const char* name : {"Start", "GameResult"})
        Engine::SceneManager::Register(name, Engine::Json::parse(R"({"objects": [{"name": "Screen"}]})"));
    Tarvex::PlayerDataManager::SetSavedData(Tarvex::PlayerDataManager::CreateNewPlayerData());
    Tarvex::GlobalData::ActivePerk = Tarvex::CurrentPerk();
    Tarvex::GlobalData::GameMode = mode;
    Tarvex::GlobalData::Difficulty = Tarvex::Difficulty::Nightmare;
    BattleTestSupport::RegisterRunManagers();
    if (Engine::SceneManager::LoadSceneNow(scene)) return true;
    std::fprintf(stderr, "the scene %s did not load\n", scene);
    return false;
}

// What is on the field and alive, by template.
inline std::map<std::string, int> Census() {
    std::map<std::string, int> out;
    for (Tarvex::BaseCharacterController* u : Engine::Runtime::Get().FindObjectsOfType<Tarvex::BaseCharacterController>()) {
        const Tarvex::Health* h = u->Health();
        if (!h || h->Dead()) continue;
        std::string name = u->GetGameObject().Name();
        if (const auto cut = name.find(" ("); cut != std::string::npos) name.resize(cut);
        ++out[name];
    }
    return out;
}

}  // namespace ModeBattle
