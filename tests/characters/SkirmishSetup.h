/*
 * Gives battle tests a common start on the skirmish scene: PrepareSkirmish registers the scene's
 * JSON from the source tree and sets the profile, perk, difficulty and random seed. It does not
 * load the scene; the test does that afterwards with LoadSceneNow("Skirmish").
 */
#pragma once
// A battle test on the skirmish scene.
#include "SourceDir.h"
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/DependencyController.h"
#include "app/GlobalData.h"
#include "battle/BattleTestSupport.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "profile/PlayerDataManager.h"

namespace Testing {

class SkirmishBattleTest : public BattleTestSupport::BattleTest {
protected:
    // The scene registered and a fresh Normal-difficulty profile with a
    // rifleman perk, the shared random source seeded.
    static void PrepareSkirmish(unsigned seed) {
        using namespace Tarvex;
        std::ifstream file(std::string(TARVEX_SOURCE_DIR) + "/tests/scenes/Skirmish.json");
        // A fatal assertion returns from this function only, so the caller runs on after a missing
        // scene file.
        ASSERT_TRUE(file.good());
        std::stringstream text;
        text << file.rdbuf();
        Engine::SceneManager::Register("Skirmish", Engine::Json::parse(text.str()));
        for (const char* name : {"AudioManager", "SpriteManager", "PlayerDataManager", "LanguageManager",
                                 "GameSettingManager", "ViewManager"})
            DependencyController::SetLoaded(name, DependencyType::Global);
        PlayerDataManager::SetSavedData(PlayerDataManager::CreateNewPlayerData());
        ActivatePerk(PerkData{PerkType::Rifleman, 10, 0, 1});
        GlobalData::Difficulty = Difficulty::Normal;
        PlayerDataManager::RemoveSaveFile();
        // Seeded last, so that numbers drawn by the steps above cannot shift the sequence the
        // battle starts from.
        Engine::Random::Seed(seed);
    }
};

}  // namespace Testing
