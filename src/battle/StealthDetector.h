/*
 * Declares the interface of a stealth watcher, the networked component that implements it, the
 * camera built on it and the scene markers for cameras and guards. A watcher reports through four
 * events: target visible, target lost, target detected and state changed. StealthCCTV finds the
 * detector on its own game object and listens to the last of these. Timing and state are worked
 * out on the host, while the two m_Synchronized fields travel in the stream.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "app/Equipment.h"
#include "engine/core/Component.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/net/NetworkStream.h"

namespace Tarvex {

// A new watcher starts at None. The detector itself only ever moves to Detected; the other values
// come in through SetAIState.
#define TARVEX_AI_STATE_VALUES(X) X(None, 0) X(Idle, 1) X(Patrol, 2) X(Detected, 3)
ENGINE_ENUM(AIState, std::uint8_t, TARVEX_AI_STATE_VALUES)
#define TARVEX_STEALTH_DETECTOR_ICON_TYPE_VALUES(X) X(Look, 0) X(Found, 1)
ENGINE_ENUM(StealthDetectorIconType, std::uint8_t, TARVEX_STEALTH_DETECTOR_ICON_TYPE_VALUES)

class IDetectable;
using StealthEvent = Engine::Event<IDetectable&>;
using AIStateEvent = Engine::Event<Engine::GameObject&, AIState>;

// A watcher of the stealth missions.
class IDetectable {
public:
    virtual ~IDetectable() = default;
    virtual bool Enabled() const = 0;
    virtual bool FacingLeft() const = 0;
    virtual bool CanBeNoticedByBothDirection() const = 0;
    virtual StealthEvent& OnTargetVisible() = 0;
    virtual StealthEvent& OnTargetLost() = 0;
    virtual StealthEvent& OnTargetDetected() = 0;
    virtual Tarvex::AIState AIState() const = 0;
    virtual AIStateEvent& OnAIStateChanged() = 0;
    virtual void SetAIState(Tarvex::AIState newState) = 0;
    // A notification step that does not store the state: the detector's SetAIState and Detect
    // store it first and then call this.
    virtual void OnAIStateChange(Tarvex::AIState oldState, Tarvex::AIState newState) = 0;
    virtual void Detect() = 0;
};

// The watcher on a guard or a camera. The host decides what it sees and
// hears; the other devices show the icon the host streams.
class StealthDetector : public Engine::Component, public IDetectable, public Engine::INetworkObserved {
    ENGINE_COMPONENT(StealthDetector)
public:
    void Start() override;
    void Update() override;

    // The Component:: prefix matters: without it the call would resolve to this override and
    // recurse without end.
    bool Enabled() const override { return Component::Enabled(); }
    bool FacingLeft() const override { return m_FacingLeft; }
    // For a camera, call this before StealthCCTV::Start, which turns the sprite by it.
    void SetFacingLeft(bool left) { m_FacingLeft = left; }
    bool CanBeNoticedByBothDirection() const override { return m_CanBeNoticedByBothDirection; }
    StealthEvent& OnTargetVisible() override { return m_OnTargetVisible; }
    StealthEvent& OnTargetLost() override { return m_OnTargetLost; }
    StealthEvent& OnTargetDetected() override { return m_OnTargetDetected; }
    Tarvex::AIState AIState() const override { return m_AIState; }
    AIStateEvent& OnAIStateChanged() override { return m_OnAIStateChanged; }
    void SetAIState(Tarvex::AIState newState) override;
    void OnAIStateChange(Tarvex::AIState oldState, Tarvex::AIState newState) override;
    void Detect() override;

    void ShowStealthStatusIcon(StealthDetectorIconType type);
    void HideStealthStatusIcon();
    float GetDetectTime() const;
    // Seconds of sight gathered so far. Only the host's Update changes it, so it stays 0 on other
    // devices.
    float TargetVisibleTime() const { return m_TargetVisibleTime; }
    bool IsTargetVisible() const { return m_IsTargetVisible; }
    bool IconVisible() const { return m_SynchronizedStatusIconVisible; }
    StealthDetectorIconType IconType() const { return m_SynchronizedStealthDetectorIconType; }
    // True while at least one kind of sound is still awaited; it turns false once both have been
    // heard.
    bool Listening() const { return m_GunShotListener || m_ExplosionListener; }

    void OnStreamWrite(Engine::NetworkStreamWriter& stream) override;
    void OnStreamRead(Engine::NetworkStreamReader& stream) override;

    // Template data.
    float m_DetectDistance = 15;
    // Seconds in view before detection, before difficulty and bonuses are applied; read it through
    // GetDetectTime.
    float m_DetectTime = 1.5f;
    bool m_FacingLeft = true;
    // May be null: nothing is drawn then, but the icon state is still kept and streamed.
    Engine::GameObject* m_StealthStatusIcon = nullptr;
    bool m_CanBeNoticedByBothDirection = true;

private:
    Engine::Routine CoStart();
    void RefreshIcon();
    void Hear(bool gunshot);

    // Update brings it back to 0 when the drain would take it below.
    float m_TargetVisibleTime = 0;
    bool m_IsTargetVisible = false;
    Tarvex::AIState m_AIState = Tarvex::AIState::None;
    StealthEvent m_OnTargetVisible, m_OnTargetLost, m_OnTargetDetected;
    AIStateEvent m_OnAIStateChanged;
    // This flag and the two below are filled late in CoStart, after its wait, and stay false
    // without an active perk.
    bool m_IsInfiltrator = false;
    bool m_HasLessVisibility1 = false, m_HasLessVisibility2 = false;
    // This and the icon kind are written by the host's Update and replaced by OnStreamRead
    // elsewhere, so a local change on another device lasts until the next update.
    bool m_SynchronizedStatusIconVisible = false;
    StealthDetectorIconType m_SynchronizedStealthDetectorIconType = StealthDetectorIconType::Look;
    // Listener ids, where 0 means not subscribed.
    int m_GunShotListener = 0, m_ExplosionListener = 0;
    bool m_Started = false;
};

// A security camera: a watcher whose detection turns the mission loud 5 s later.
class StealthCCTV : public Engine::Component {
    ENGINE_COMPONENT(StealthCCTV)
public:
    void Start() override;
    StealthDetector* Detector();
    // Remote calls "EnableActiveLight" and "DisableActiveLight" (from the host).
    void EnableActiveLight();
    void DisableActiveLight();
    // Safe to call repeatedly: later calls return without starting a second countdown.
    void TriggerAlarm();
    // Reads the routine handle, while TriggerAlarm guards itself with m_AlarmStarted.
    bool AlarmStarted() const { return static_cast<bool>(m_CoTriggerAlarm); }

    Engine::GameObject* m_Sprite = nullptr;
    Engine::GameObject* m_ActiveLight = nullptr;

private:
    Engine::Routine CoTriggerAlarm();
    // Cache filled by Detector(), so use that method rather than the field.
    StealthDetector* m_StealthDetector = nullptr;
    Engine::RoutineHandle m_CoTriggerAlarm;
    bool m_AlarmStarted = false;
};

// Scene marker of a camera; the host spawns "StealthCCTV" there.
class StealthCCTVCreator : public Engine::Component {
    ENGINE_COMPONENT(StealthCCTVCreator)
public:
    void Start() override;
    StealthCCTV* Create();
    // Create hands this to the detector of the spawned camera.
    bool FacingLeft = false;
};

// Scene marker of a guard.
class StealthEnemySpawnPoint : public Engine::Component {
    ENGINE_COMPONENT(StealthEnemySpawnPoint)
public:
    bool LookingLeft() const { return m_LookingLeft; }
    Equipment Weapon() const { return m_Weapon; }
    // The children of the child "PatrolPoints", found at the first read.
    const std::vector<Engine::Transform*>& PatrolPoints();

    bool m_LookingLeft = true;
    Equipment m_Weapon = Equipment::Weapon_Glock17;

private:
    // Borrowed from the scene, in the order of the route's children; children added after the
    // first read are not picked up.
    std::vector<Engine::Transform*> m_PatrolPoints;
    bool m_PatrolPointsFound = false;
};

}  // namespace Tarvex
