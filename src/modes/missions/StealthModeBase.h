#pragma once
#include <cstdint>
#include <vector>

#include "battle/StealthMode.h"
#include "engine/core/Color.h"
#include "engine/core/EnumTable.h"
#include "engine/net/NetworkStream.h"
#include "modes/missions/MissionModeBase.h"

namespace Engine {
namespace Audio {
class AudioSource;
}
namespace UI {
class Outline;
}
}  // namespace Engine

namespace Tarvex {

class DisableCCTVsInteraction;
class Hidable;
class Health;
class HumanoidStealthCharacter;
class StealthCCTV;
class StealthDetector;
struct UnitSpawnData;

#define TARVEX_DETECTED_STATUS_VALUES(X) X(Hidden, 0) X(Visible, 1) X(Detected, 2)
ENGINE_ENUM(DetectedStatus, std::uint8_t, TARVEX_DETECTED_STATUS_VALUES)

// Base of the stealth missions. Unnoticed (Stealth) until the first alarm
// turns it Loud for good; it drives the level's watchers (guards and
// cameras), the camera switch and the hiding spots, shows the visibility
// text whenever a watcher notices someone and streams that text to the
// other device on the mode's own view. The host decides everything that is
// shared: the switch, the alarm and the visibility.
class StealthModeBase : public MissionModeBase, public IStealthMode, public Engine::INetworkObserved {
    ENGINE_COMPONENT(StealthModeBase)
public:
    Tarvex::StealthStatus StealthStatus() const override { return m_StealthStatus; }
    const std::vector<StealthDetector*>& Watchers() const override { return m_StealthEnemies; }
    std::vector<StealthDetector*>& StealthEnemies() { return m_StealthEnemies; }
    // Host: watches one more detector (once; the visibility text follows it).
    void AddStealthEnemy(StealthDetector* detector);
    // Host: stops watching a detector (a dead guard's).
    void RemoveStealthEnemy(StealthDetector* detector);
    int StealthKilled() const { return m_StealthKilled; }
    // Host: a guard from the "StealthEnemy" template; health, armour and
    // speed scaled by the difficulty, range and wait those of the battle's
    // difficulty, the record's weapon, hat and back gear and a radio on the
    // chest; watched until it dies. Null when it could not be spawned.
    HumanoidStealthCharacter* SpawnStealthEnemy(const UnitSpawnData& data);
    // Remote call "SwitchStealthToLoud" (from the host).
    void SwitchStealthToLoud() override;
    int LoudCount() const { return m_LoudCount; }
    // The local soldier hides at the spot (not once the mission is loud)
    // and comes out there again.
    void Hide(Hidable& spot) override;
    void Unhide() override;
    bool Hiding() const override { return m_CurrentHidable != nullptr; }
    Hidable* HidingSpot() const { return m_CurrentHidable; }
    const std::vector<Hidable*>& Hidables() const { return m_Hidables; }

    // Remote call "SyncDisableCCTVInteraction": a device asks the host,
    // which switches the cameras off (once, while unnoticed, for a soldier
    // at the switch) and tells everyone.
    virtual void SyncDisableCCTVInteraction();
    bool CamerasSwitchedOff() const { return m_DisableCCTVTriggerHandled; }
    int CameraCountdown() const { return m_CameraCountdown; }
    const std::vector<StealthCCTV*>& CCTVs() const { return m_CCTVs; }
    DisableCCTVsInteraction* CameraSwitch() const { return m_DisableCCTVsInteraction; }
    void EnableCCTVs();
    void DisableCCTVs();
    // Seconds the switch keeps the cameras off (an error for a difficulty
    // outside Easy..Nightmare).
    static int GetCCTVDisableTime(Difficulty difficulty);
    static int GetStealthSpecialUnitSpawnChanceWithDifficultyFactor(Difficulty difficulty);
    int GetStealthSpecialUnitSpawnChanceWithDifficultyFactor() const;

    // The visibility text.
    virtual void ShowVisibilityText(Tarvex::DetectedStatus status);
    virtual void HideVisibilityText();
    bool VisibilityTextShown() const;
    Tarvex::DetectedStatus SyncDetectedStatus() const { return m_SyncDetectedStatus; }
    bool SyncDisplayVisibilityText() const { return m_SyncDisplayVisibilityText; }

    void OnStreamWrite(Engine::NetworkStreamWriter& stream) override;
    void OnStreamRead(Engine::NetworkStreamReader& stream) override;
    // What a receiving device does with one streamed update: a status
    // outside the table drops it (false).
    bool ApplyStreamedVisibility(bool display, std::int32_t status);

    // How near (units) a soldier must stand to the switch for the host to
    // turn the cameras off on its word.
    static constexpr float SwitchReach = 3;

    // Scene data.
    Engine::GameObject* m_VisibilityText = nullptr;
    Engine::GameObject* m_DisabledCameraTimeText = nullptr;
    Engine::Transform* m_HidingDestination = nullptr;
    Engine::Color m_HiddenColor{0x44 / 255.0f, 0x44 / 255.0f, 0x44 / 255.0f, 1};
    Engine::Color m_VisibleColor{0xE5 / 255.0f, 0x33 / 255.0f, 0, 1};
    Engine::Color m_DetectedColor{1, 0, 0, 1};

protected:
    void OnStart() override;
    void OnUpdate() override;
    // Runs once on every device right after the switch to loud.
    virtual void OnLoud() {}
    // A guard SpawnStealthEnemy put on the field died (once per life).
    virtual void OnStealthEnemyDead(HumanoidStealthCharacter& guard) { (void)guard; }
    // The soldier stands where a hiding partner was parked.
    bool AtHidingDestination(Engine::Vector3 p) const;
    Engine::Vector3 GetPlayerRespawnPoint(int playerID) override;

private:
    void AttachStealthEventListeners(StealthDetector& detector);
    void DetachStealthEventListeners(StealthDetector& detector);
    Engine::Routine CoHideVisibilityText();
    Engine::Routine CoDisableCCTVCountdown(int seconds);
    void RunCameraShutdown();

    Engine::UI::Outline* m_VisibilityTextOutline = nullptr;
    Tarvex::DetectedStatus m_PreviousDetectedStatus = DetectedStatus::Hidden;
    bool m_SyncDisplayVisibilityText = false;
    Tarvex::DetectedStatus m_SyncDetectedStatus = DetectedStatus::Hidden;
    Engine::RoutineHandle m_CoShowVisibilityText;
    Tarvex::StealthStatus m_StealthStatus = Tarvex::StealthStatus::Stealth;
    std::vector<StealthDetector*> m_StealthEnemies;
    std::vector<StealthCCTV*> m_CCTVs;
    DisableCCTVsInteraction* m_DisableCCTVsInteraction = nullptr;
    Engine::Audio::AudioSource* m_AlarmAudioSource = nullptr;
    std::vector<Hidable*> m_Hidables;
    Hidable* m_CurrentHidable = nullptr;
    int m_StealthKilled = 0;
    bool m_DisableCCTVTriggerHandled = false;
    int m_LoudCount = 0;
    int m_CameraCountdown = 0;
    struct Listening {
        StealthDetector* detector;
        int visible, lost, detected;
    };
    std::vector<Listening> m_Listening;
};

}  // namespace Tarvex
