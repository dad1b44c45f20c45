#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/net/NetworkStream.h"
#include "engine/core/Routine.h"
#include "modes/warfare/StrongholdTypes.h"

namespace Engine {
class GameObject;
class Transform;
}

namespace Tarvex {

class Health;
class HumanoidStationaryCharacterController;
class Stronghold;
class StrongholdBase;
class StrongholdBaseUnlockShop;

using StrongholdBaseEvent = Engine::Event<StrongholdBase&>;

// One defended point of the stronghold: the HQ or a base. The host watches
// it every frame (Engaging when an enemy is near, Breached once one has
// passed it towards the HQ) and streams the status; a reinforcement
// helicopter brings it a stationary machine gunner.
class StrongholdBase : public Engine::Component, public Engine::INetworkObserved {
    ENGINE_COMPONENT(StrongholdBase)
public:
    void Start() override;
    void Update() override;

    // The running mode; throws when the battle is another mode's.
    static Tarvex::Stronghold& Stronghold();

    StrongholdBaseEvent& OnBreach() { return m_OnBreach; }
    StrongholdBaseStatus Status() const { return m_Status; }
    bool Locked() const { return m_Locked; }
    bool MachineGunnerDeployed() const { return m_MachineGunnerDeployed; }
    HumanoidStationaryCharacterController* MachineGunner() const { return m_MachineGunner.Get(); }

    void Unlock() { m_Locked = false; }
    void Reset() { m_Status = StrongholdBaseStatus::Idle; }
    void CheckRedeployment();
    // Remote call (host only): marks the gunner deployed and plays the flight.
    void SpawnReinforcementHelo();
    void HandleMGGunnerDead();

    void OnStreamWrite(Engine::NetworkStreamWriter& stream) override;
    void OnStreamRead(Engine::NetworkStreamReader& stream) override;

    // Scene data.
    float m_EngagingDistance = 20;
    Engine::GameObject* m_ReinforcementHelo = nullptr;
    Engine::Transform* m_MGGunnerSpawnPoint = nullptr;

private:
    Engine::Routine CoReinforcementHelo();
    void PlayHelo(const char* state);

    StrongholdBaseStatus m_Status = StrongholdBaseStatus::Idle;
    bool m_MachineGunnerDeployed = false;
    bool m_Locked = true;
    bool m_HeloRunning = false;
    StrongholdBaseEvent m_OnBreach;
    Engine::Handle<HumanoidStationaryCharacterController> m_MachineGunner;
    static Engine::Handle<Tarvex::Stronghold> m_Stronghold;
};

// What ties one point to its shop and its HUD entry (entry 0: the HQ).
struct StrongholdBaseGroup {
    StrongholdBaseUnlockShop* BaseShop = nullptr;
    StrongholdBase* Base = nullptr;
    Engine::GameObject* BaseIcon = nullptr;
    Engine::GameObject* BaseText = nullptr;
    Engine::GameObject* BaseAnimator = nullptr;
    bool Unlocked = false;
};

}  // namespace Tarvex
