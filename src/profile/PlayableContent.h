/*
 * Holds one flag for each gated difficulty, mode and spawn speed, and passes them by name to a
 * visitor. The flags are independent: nothing here derives one from another, so code that opens a
 * tier has to set each flag it means to open. The initial values describe what a fresh profile may
 * play.
 */
#pragma once

namespace Tarvex {

// Unlocked difficulties, modes and spawn speeds. Easy and the normal spawn
// speed are always open; modes without a flag here are not gated.
struct PlayableContent {
    bool NormalDifficulty = false;
    bool HardDifficulty = false;
    bool ExtremeDifficulty = false;
    bool NightmareDifficulty = false;
    bool GameModeGunGame = false;
    bool GameModeOnslaught = false;
    bool GameModeTermination = false;
    bool GameModeTotallyRandomMess = false;
    // One of three modes open from the start, with FrontLine and ZombieInvasion; the other flags
    // begin closed.
    bool GameModeTrainAssault = true;
    bool GameModeWaveDefense = false;
    bool GameModePilotRescue = false;
    bool GameModeSiege = false;
    bool GameModeFrontLine = true;
    bool GameModeArmoredStrike = false;
    bool GameModeStronghold = false;
    bool GameModeZombieInvasion = true;
    bool GameModeZombieGunGame = false;
    bool GameModeTrainAssaultZ = false;
    bool GameModeWaveDefenseZ = false;
    bool GameModeFrontLineZ = false;
    bool GameModePilotRescueZ = false;
    bool GameModeSiegeZ = false;
    bool GameSpawnSpeedFast = false;
    bool GameSpawnSpeedSuperFast = false;

    // Self may be const or not, so one list can serve both reading and writing. A new flag needs a
    // line here too, or the visitor never sees it. Since every field is a bool, a name paired with
    // the wrong field would still compile and would open the wrong content.
    template <class V, class Self>
    static void Visit(V& v, Self& r) {
        v("NormalDifficulty", r.NormalDifficulty);
        v("HardDifficulty", r.HardDifficulty);
        v("ExtremeDifficulty", r.ExtremeDifficulty);
        v("NightmareDifficulty", r.NightmareDifficulty);
        v("GameModeGunGame", r.GameModeGunGame);
        v("GameModeOnslaught", r.GameModeOnslaught);
        v("GameModeTermination", r.GameModeTermination);
        v("GameModeTotallyRandomMess", r.GameModeTotallyRandomMess);
        v("GameModeTrainAssault", r.GameModeTrainAssault);
        v("GameModeWaveDefense", r.GameModeWaveDefense);
        v("GameModePilotRescue", r.GameModePilotRescue);
        v("GameModeSiege", r.GameModeSiege);
        v("GameModeFrontLine", r.GameModeFrontLine);
        v("GameModeArmoredStrike", r.GameModeArmoredStrike);
        v("GameModeStronghold", r.GameModeStronghold);
        v("GameModeZombieInvasion", r.GameModeZombieInvasion);
        v("GameModeZombieGunGame", r.GameModeZombieGunGame);
        v("GameModeTrainAssaultZ", r.GameModeTrainAssaultZ);
        v("GameModeWaveDefenseZ", r.GameModeWaveDefenseZ);
        v("GameModeFrontLineZ", r.GameModeFrontLineZ);
        v("GameModePilotRescueZ", r.GameModePilotRescueZ);
        v("GameModeSiegeZ", r.GameModeSiegeZ);
        v("GameSpawnSpeedFast", r.GameSpawnSpeedFast);
        v("GameSpawnSpeedSuperFast", r.GameSpawnSpeedSuperFast);
    }
};

} // namespace Tarvex
