#pragma once
#include <cstdint>
#include <vector>

#include "battle/GameModeBase.h"
#include "battle/StealthMode.h"

namespace Tarvex {

class Hidable;
class HumanoidStealthCharacter;
class StealthDetector;
struct UnitSpawnData;

// Base of the stealth missions: the watchers of the level and whether the
// mission is still quiet. Turning loud makes every watcher detect.
class StealthModeBase : public GameModeBase, public IStealthMode {
    ENGINE_COMPONENT(StealthModeBase)
public:
    Tarvex::StealthStatus StealthStatus() const override { return m_StealthStatus; }
    const std::vector<StealthDetector*>& Watchers() const override { return m_StealthEnemies; }
    std::vector<StealthDetector*>& StealthEnemies() { return m_StealthEnemies; }
    void AddStealthEnemy(StealthDetector* detector) { m_StealthEnemies.push_back(detector); }
    // Host: a guard from the "StealthEnemy" template with the record's
    // health, armour, colour, speed, range, wait, weapon, hat and back gear, watched like
    // every other detector. Null when it could not be spawned.
    HumanoidStealthCharacter* SpawnStealthEnemy(const UnitSpawnData& data);
    // Remote call "SwitchStealthToLoud" (from the host).
    void SwitchStealthToLoud() override;
    int LoudCount() const { return m_LoudCount; }
    // The local soldier hides at the spot (not once the mission is loud).
    void Hide(Hidable& spot) override;
    void Unhide() override;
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
