#pragma once
#include <functional>
#include <optional>

#include "app/Difficulty.h"
#include "app/GameLength.h"
#include "app/GameMode.h"
#include "profile/PerkData.h"

namespace Tarvex {

struct PlayerData;

// The battle's parameters as the set-up screens hand them over (mode,
// difficulty, length, active perk) and the profile the battle reads and
// saves. The battle code reads them only here, so the hand-over record and
// the profile manager plug in at this one place.
struct BattleSetup {
    static inline GameMode Mode = GameMode::None;
    static inline Tarvex::Difficulty Difficulty = Tarvex::Difficulty::Normal;
    static inline Tarvex::GameLength GameLength = Tarvex::GameLength::Standard;
    // Empty when the scene was opened without the battle set-up.
    static inline std::optional<PerkData> ActivePerk;
    // The profile; null when none is loaded.
    static inline PlayerData* Profile = nullptr;
    // Saves the profile locally and to the cloud.
    static inline std::function<void()> SaveProfile;

    static void Reset() {
        Mode = GameMode::None;
        Difficulty = Tarvex::Difficulty::Normal;
        GameLength = Tarvex::GameLength::Standard;
        ActivePerk.reset();
        Profile = nullptr;
        SaveProfile = nullptr;
    }
};

}  // namespace Tarvex
