#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/Difficulty.h"
#include "app/GameLength.h"
#include "app/GameMode.h"
#include "app/GameSpawnSpeed.h"
#include "engine/core/Component.h"

namespace Tarvex {

struct PerkData;

// What the battle setup hands to a battle.
struct BattleChoice {
    GameMode mode = GameMode::Bodycount;
    Difficulty difficulty = Difficulty::Normal;
    GameLength length = GameLength::Standard;
    GameSpawnSpeed spawnSpeed = GameSpawnSpeed::Normal;
};

// The battle the flags --battle, --difficulty, --length and --spawn-speed
// name; nothing without --battle, and an error for a mode without a scene
// (the error names the missing scene).
std::optional<BattleChoice> BattleChoiceFromCommandLine(std::string& error);

// The setup's play button: the choice into GlobalData (with the profile's
// current perk), an offline room for the local player, and the mode's scene
// through the loading scene. False (and nothing changed) when the mode's
// scene does not exist.
bool LaunchOfflineBattle(const BattleChoice& choice);

// Runs `choice` once, as soon as the start-up has opened the menus, and
// reports the battle: one JSON line on standard output at its end, and the
// program quits once the result (or the main menu) is reached. Without
// --seed the shared random source is seeded here, so that every line names
// the seed that repeats its battle.
void ArmCommandLineBattle(const BattleChoice& choice);
// At the end of the run: the line of a battle that did not end in time
// ("unfinished"), and the program's exit status given the loop's.
int FinishCommandLineBattle(int loopStatus);

// Test hook --test-kit armoured: the profile's rifleman in body armour with
// a first-aid kit and frag grenades becomes the active perk (the kit the
// battle tests win with).
void ApplyTestKit();

// With --autopilot (played to win) and no --test-kit: the perk the
// scripted player takes on the loadout screen for `mode`, which --battle
// skips, becomes the active perk and the stored choice, as that screen
// makes it. Nothing changes for a mode where it keeps the profile's.
void ApplyScriptedPlayerPerk(GameMode mode);

// The profile's record of the current perk class (added when missing).
PerkData* CurrentPerk();

// The fields of the battle's line.
struct BattleReport {
    GameMode mode = GameMode::Bodycount;
    // "clear", "fail" or "unfinished".
    std::string outcome = "unfinished";
    // The failure's name on a loss ("PlayerDead" for the lone soldier's death).
    std::string failure;
    int kills = 0;
    int score = 0;
    int extraCash = 0;
    int extraEXP = 0;
    double playSeconds = 0;
    long long frames = 0;
    std::uint64_t seed = 0;
    // False when the profile could not be written.
    bool saved = true;
    // The wave reached, in a mode that counts waves.
    std::optional<int> wave;
};
// The JSON line of a battle.
std::string BattleReportLine(const BattleReport& report);

// Lives across scenes while a command-line battle runs.
class CommandLineBattle : public Engine::Component {
    ENGINE_COMPONENT(CommandLineBattle)
public:
    void Update() override;

    static CommandLineBattle* Instance();
    // The battle's line so far (its outcome still "unfinished" before the end).
    BattleReport Snapshot() const;
    bool Reported() const { return m_Reported; }
    // The exit status the run has earned so far.
    int Status() const { return m_Status; }
    void Fail(const std::string& error);

    GameMode m_Mode = GameMode::Bodycount;
    std::uint64_t m_Seed = 0;

private:
    void Report();

    bool m_InBattle = false;
    bool m_Ended = false;
    bool m_Reported = false;
    double m_PlaySeconds = 0;
    double m_ResultSeconds = 0;  // on the result screen so far
    int m_Status = 0;
    BattleReport m_Final;
};

}  // namespace Tarvex
