// The stronghold's waves: four phases of waves that grow with the wave,
// the phase and the difficulty, each ended by its last kill, with the
// count-downs every device shows.
#include <climits>

#include "app/Chance.h"
#include "app/GameLength.h"
#include "app/GlobalData.h"
#include "app/InvalidEnum.h"
#include "app/TextFormat.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "battle/InGameUIManager.h"
#include "battle/Net.h"
#include "battle/InGameUnitManager.h"
#include "engine/core/Time.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "characters/HealthTypes.h"
#include "characters/Health.h"
#include "characters/VehicleCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "modes/warfare/Stronghold.h"

namespace Tarvex {

namespace {

const I18N::LanguageSchemeGame& GameTexts() { return I18N::LanguageManager::Data().game; }

// Takes the clip getter as a member pointer, so it is called just when an AudioManager exists;
// without one the sound is skipped.
void PlayOneShot(const AudioManager::ClipPtr& (AudioManager::*clip)() const) {
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot((audio->*clip)());
}

void Play(const AudioManager::ClipPtr& (AudioManager::*clip)() const) {
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound((audio->*clip)());
}

void Eta(const std::string& text) {
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->ShowETAText(text);
}

}  // namespace

// With four phases this makes 4 waves on Easy and Normal, 8 on Hard, 12 on Extreme and 16 on
// Nightmare. None is refused with an exception, as it has no wave count.
int Stronghold::GetWavePerPhase(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
        case Difficulty::Normal: return 1;
        case Difficulty::Hard: return 2;
        case Difficulty::Extreme: return 3;
        case Difficulty::Nightmare: return 4;
        case Difficulty::None: break;
    }
    throw InvalidEnum("Difficulty", difficulty);
}

// Chances out of 100, rolled separately for a soldier at the moment it spawns; vehicles have no
// elite form.
int Stronghold::EliteSpawnChanceOf(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return 0;
        case Difficulty::Normal: return 5;
        case Difficulty::Hard: return 10;
        case Difficulty::Extreme: return 25;
        case Difficulty::Nightmare: return 50;
        case Difficulty::None: break;
    }
    throw InvalidEnum("Difficulty", difficulty);
}

int Stronghold::GetEliteSpawnChance() const { return EliteSpawnChanceOf(GlobalData::Difficulty); }

// Drives the match: a countdown, the spawners, a wait for the last kill, then the reward and a
// pause. For the shared countdowns it tells the other devices to start theirs and then awaits the
// same routine itself, which sets the pace of the waves.
Engine::Routine Stronghold::CoRunWaves() {
    m_InfiniteMode = GlobalData::GameLength == GameLength::Infinite;
    const int wavesPerPhase = GetWavePerPhase(GlobalData::Difficulty);
    const int maxPhase = m_InfiniteMode ? INT_MAX : static_cast<int>(m_Phases.size());
    const int totalWaves = m_InfiniteMode ? INT_MAX : maxPhase * wavesPerPhase;
    co_await Engine::WaitForSeconds(5);
    const Difficulty difficulty = GlobalData::Difficulty;
    for (int phaseIndex = 0; phaseIndex < maxPhase; ++phaseIndex) {
        // Endless play runs past the table, so the last phase is repeated: with four phases, a
        // phaseIndex of 6 uses index 3.
        const int index = std::min(phaseIndex, static_cast<int>(m_Phases.size()) - 1);
        const GameDifficultyPhase phase = m_Phases[index];
        for (int w = 0; w < wavesPerPhase; ++w) {
            // The wave number goes up before the countdown, because the countdown text and the
            // counts below read m_Wave.
            SetWave(m_Wave + 1);
            Engine::Log::Info(Engine::Str("Stronghold: wave ", m_Wave, m_InfiniteMode ? " (endless)" : "", " reached."));
            for (StrongholdBaseGroup& group : m_BaseGroups)
                if (group.Unlocked && group.Base) group.Base->CheckRedeployment();
            Net::Call(*this, "SyncWaveStartCounter", Net::Target::Others);
            co_await CoStartWaveStartCounter();
            // The game may have ended during the countdown; no enemies are to be spawned then.
            if (IsGameOver()) co_return;
            m_WaveInProgress = true;
            const StrongholdWaveCounts counts = StrongholdWaveCountsOf(phase, index, m_Wave, difficulty);
            // Set before the spawners start, because they lower it for a failed spawn and the
            // death handlers lower it for a kill. Setting it later would overwrite those steps.
            m_RemainKillForClear = counts.Total();
            m_RespawnTime = GetRespawnTimeWithDifficultyFactor(phase.respawnTime);
            // The four spawners run side by side and are not awaited; the loop below follows the
            // kills instead.
            StartRoutine(CoSpawnEnemyInfantryUnits(counts.infantry, phase));
            StartRoutine(CoSpawnEnemyVehicles(counts.hmgv, 0));
            StartRoutine(CoSpawnEnemyVehicles(counts.ifv, 1));
            StartRoutine(CoSpawnEnemyVehicles(counts.mbt, 2));
            float report = 0;
            while (m_RemainKillForClear > 0) {
                if (IsGameOver()) co_return;
                co_await Engine::NextFrame{};
                // Logs the enemies' positions about every 30 seconds, to show where a wave that
                // does not end is held up.
                if ((report += Engine::Time::DeltaTime()) > 30) {
                    report = 0;
                    std::string where;
                    if (InGameUnitManager* units = InGameUnitManager::Instance())
                        for (BaseCharacterController* e : units->SpawnedEnemies())
                            if (e) where += Engine::Str(" ", e->GetGameObject().Name(), "@", static_cast<int>(e->GetTransform().Position().x), ",", static_cast<int>(e->GetTransform().Position().y));
                    const Health* hq = m_HQ.Get() ? m_HQ.Get()->Health() : nullptr;
                    Engine::Log::Debug(Engine::Str("Stronghold: ", m_RemainKillForClear, " kills to go, HQ ",
                                                   hq ? static_cast<int>(hq->Value()) : 0, ", resources ", m_Resources, ":", where));
                }
            }
            m_WaveInProgress = false;
            // The final wave goes straight to the clear, without the completion reward or another
            // countdown. In endless play totalWaves is INT_MAX.
            if (m_Wave >= totalWaves) goto cleared;
            for (StrongholdBaseGroup& group : m_BaseGroups)
                if (group.Base) group.Base->Reset();
            Net::Call(*this, "SyncWaveComplete", Net::Target::Others, {totalWaves});
            co_await CoWaveComplete(totalWaves);
            // Gunners get their armour back between waves, though not their health. A copy is
            // walked because deaths erase from the list.
            for (BaseCharacterController* gunner : std::vector(m_AllyMachineGunners))
                if (Armor* a = gunner->Armor())
                    a->Repair(Net::ViewId(gunner->GetGameObject()), 10000,
                              static_cast<std::uint8_t>(ArmorRepairType::Regeneration));
            Net::Call(*this, "SyncPrepareNextWave", Net::Target::Others);
            co_await CoPrepareNextWave();
        }
    }
cleared:
    SetObjective(0);
    GameClear();
}

void Stronghold::SyncWaveStartCounter() { StartRoutine(CoStartWaveStartCounter()); }
void Stronghold::SyncWaveComplete(int totalWaves) {
    // The total arrives over the network, so one below 1 is logged and dropped. The INT_MAX of
    // endless play passes.
    if (totalWaves < 1) {
        Engine::Log::Warning(Engine::Str("Stronghold: refused a wave end of ", totalWaves, " waves."));
        return;
    }
    StartRoutine(CoWaveComplete(totalWaves));
}
void Stronghold::SyncPrepareNextWave() { StartRoutine(CoPrepareNextWave()); }

// Counts from 10 down to 1, then holds the fight text for 3 seconds, so the awaiting wave loop
// goes on after about 13 seconds.
Engine::Routine Stronghold::CoStartWaveStartCounter() {
    const auto& t = GameTexts();
    for (int remaining = 10; remaining > 0; --remaining) {
        PlayOneShot(&AudioManager::ClickSound);
        Eta(TextFormat::Format(t.waveInbound, {m_Wave, remaining}, "game.waveInbound"));
        co_await Engine::WaitForSeconds(1);
    }
    Eta(t.fight);
    Play(&AudioManager::WaveStartSound);
    co_await Engine::WaitForSeconds(3);
    // Started without being awaited, so the wave begins while the text stays for 2 more seconds.
    StartRoutine(CoHideFightText());
}

Engine::Routine Stronghold::CoHideFightText() {
    co_await Engine::WaitForSeconds(2);
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->HideETAText();
}

Engine::Routine Stronghold::CoWaveComplete(int totalWaves) {
    Play(&AudioManager::WaveCompleteSound);
    Eta(TextFormat::Format(GameTexts().waveCompleted, {m_Wave}, "game.waveCompleted"));
    // The reward grows with the wave: wave 1 gives 30 and wave 3 gives 90.
    SetResources(m_Resources + 30 * m_Wave);
    co_await Engine::WaitForSeconds(5);
    // Endless play has no count of waves left to give: the wave line shows
    // the wave reached instead of a count near the largest int.
    if (Net::IsHost() && totalWaves != INT_MAX) SetObjective(totalWaves - m_Wave);
}

Engine::Routine Stronghold::CoPrepareNextWave() {
    for (int remaining = 10; remaining > 0; --remaining) {
        PlayOneShot(&AudioManager::ClickSound);
        Eta(TextFormat::Format(GameTexts().prepareNextFight, {remaining}, "game.prepareNextFight"));
        co_await Engine::WaitForSeconds(1);
    }
}

// The phase is taken by value because this routine runs on its own and must not depend on the
// caller's local.
Engine::Routine Stronghold::CoSpawnEnemyInfantryUnits(int numberToSpawn, GameDifficultyPhase phase) {
    if (numberToSpawn <= 0) co_return;
    int spawned = 0;
    while (!IsGameOver()) {
        // A full field or a missing spawn point does not use up a soldier; the loop tries again
        // after the respawn time.
        if (m_AliveEnemyInfantry < m_MaxAliveEnemyInfantryLimit && m_EnemySpawnPoint) {
            const Engine::Vector3 at = m_EnemySpawnPoint->Position();
            BaseCharacterController* unit = Chance::Simulate(0, 100, GetEliteSpawnChance())
                                                ? SpawnEliteEnemy(at, phase, m_Wave - 1)
                                                : SpawnEnemy(at, phase, m_Wave - 1);
            // A spawn that failed counts nothing: the wave would wait for it for ever.
            if (unit) {
                // Balanced by the decrement in HandleEnemyDead, which frees the place again.
                ++m_AliveEnemyInfantry;
            } else {
                Engine::Log::Warning("Stronghold: an enemy soldier could not be spawned; the wave needs one kill less.");
                --m_RemainKillForClear;
            }
            // Failed attempts count as well, so the routine ends: of 5 soldiers with one failure,
            // 4 kills clear the wave.
            if (++spawned >= numberToSpawn) co_return;
        }
        co_await Engine::WaitForSeconds(m_RespawnTime);
    }
}

Engine::Routine Stronghold::CoSpawnEnemyVehicles(int numberToSpawn, int kind) {
    if (numberToSpawn <= 0) co_return;
    int spawned = 0;
    // Pointers to the members, so the increment below changes the same counters that
    // HandleVehicleDead lowers. The caps are copied once at the start, while the infantry routine
    // reads its limit on each pass.
    int* alive[] = {&m_AliveEnemyHMGV, &m_AliveEnemyIFV, &m_AliveEnemyMBT};
    const int caps[] = {m_MaxAliveEnemyHMGVLimit, m_MaxAliveEnemyIFVLimit, m_MaxAliveEnemyMBTLimit};
    while (!IsGameOver()) {
        if (*alive[kind] < caps[kind] && m_EnemySpawnPoint) {
            const Engine::Vector3 at = m_EnemySpawnPoint->Position();
            BaseCharacterController* unit = kind == 0   ? static_cast<BaseCharacterController*>(SpawnHMGV(UnitTeam::Enemy, at))
                                            : kind == 1 ? static_cast<BaseCharacterController*>(SpawnIFV(UnitTeam::Enemy, at))
                                                        : static_cast<BaseCharacterController*>(SpawnMBT(UnitTeam::Enemy, at));
            if (unit) {
                ++*alive[kind];
            } else {
                Engine::Log::Warning("Stronghold: an enemy vehicle could not be spawned; the wave needs one kill less.");
                --m_RemainKillForClear;
            }
            if (++spawned >= numberToSpawn) co_return;
        }
        // Waits after a spawn and after a full field alike, so one routine adds at most one
        // vehicle per respawn time.
        co_await Engine::WaitForSeconds(m_RespawnTime);
    }
}

}  // namespace Tarvex
