#pragma once
#include <cstdint>
#include <vector>

#include "battle/GameModeBase.h"
#include "engine/core/EnumTable.h"

namespace Tarvex {

class Hidable;
class HumanoidStealthCharacter;
class StealthDetector;
struct UnitSpawnData;

#define TARVEX_STEALTH_STATUS_VALUES(X) \
    X(Stealth, 0)                       \
    X(Loud, 1)
ENGINE_ENUM(StealthStatus, std::uint8_t, TARVEX_STEALTH_STATUS_VALUES)

// Base of the stealth missions: the watchers of the level and whether the
// mission is still quiet. Turning loud makes every watcher detect.
class StealthModeBase : public GameModeBase {
    ENGINE_COMPONENT(StealthModeBase)
public:
    Tarvex::StealthStatus StealthStatus() const { return m_StealthStatus; }
    std::vector<StealthDetector*>& StealthEnemies() { return m_StealthEnemies; }
    void AddStealthEnemy(StealthDetector* detector) { m_StealthEnemies.push_back(detector); }
    // Host: a guard from the "StealthEnemy" template with the record's
    // health, armour, colour, speed, range, wait, weapon, hat and back gear, watched like
    // every other detector. Null when it could not be spawned.
    HumanoidStealthCharacter* SpawnStealthEnemy(const UnitSpawnData& data);
    // Remote call "SwitchStealthToLoud" (from the host).
    virtual void SwitchStealthToLoud();
    int LoudCount() const { return m_LoudCount; }
    // The local soldier hides at the spot (not once the mission is loud).
    virtual void Hide(Hidable& spot);
    Hidable* HidingSpot() const { return m_HidingSpot; }

protected:
    virtual void OnLoud() {}

private:
    Tarvex::StealthStatus m_StealthStatus = Tarvex::StealthStatus::Stealth;
    std::vector<StealthDetector*> m_StealthEnemies;
    int m_LoudCount = 0;
    Hidable* m_HidingSpot = nullptr;
};

}  // namespace Tarvex
