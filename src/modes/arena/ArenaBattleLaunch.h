#pragma once
#include <optional>
#include <string>

#include "app/Difficulty.h"
#include "app/GameLength.h"
#include "app/GameMode.h"
#include "app/GameSpawnSpeed.h"
#include "engine/core/Component.h"

namespace Tarvex {
struct PerkData;
}

namespace Tarvex::Arena {

// What the battle setup hands to a battle.
struct BattleChoice {
    GameMode mode = GameMode::Bodycount;
    Difficulty difficulty = Difficulty::Normal;
    GameLength length = GameLength::Standard;
    GameSpawnSpeed spawnSpeed = GameSpawnSpeed::Normal;
};

// The battle the flags --battle, --difficulty, --length and --spawn-speed
// name; nothing without --battle, and an error for a mode without a scene.
std::optional<BattleChoice> BattleChoiceFromCommandLine(std::string& error);

// The setup's play button: the choice into GlobalData (with the profile's
// current perk), an offline room for the local player, and the mode's scene
// through the loading scene.
void LaunchOfflineBattle(const BattleChoice& choice);

// Runs `choice` as soon as the start-up has opened the menus, and reports
// the battle: one JSON line on standard output at its end, and the program
// quits once the result (or the main menu) is reached.
void ArmCommandLineBattle(const BattleChoice& choice);

// The profile's record of the current perk class (added when missing).
PerkData* CurrentPerk();

// The JSON line of a finished battle.
std::string BattleReportLine(GameMode mode, bool clear, int kills, int score, double playSeconds, long long frames);

// Lives across scenes while a command-line battle runs.
class CommandLineBattle : public Engine::Component {
    ENGINE_COMPONENT(CommandLineBattle)
public:
    void Update() override;

    GameMode m_Mode = GameMode::Bodycount;

private:
    bool m_InBattle = false;
    bool m_Reported = false;
    double m_PlaySeconds = 0;
    int m_GameOverListener = 0;
};

}  // namespace Tarvex::Arena
