#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Tarvex {

class GameModeBase;
class Health;
class PlayerController;

// The lone soldier's comeback in single play, for modes where a death costs
// the side something but does not end the battle. Each death of the local
// soldier shows the HUD's respawn indicator for `wait` seconds; then the
// soldier rises at the place the mode names at that moment, whole, armed
// again from the loadout and invulnerable for a few seconds, and the next
// death is heard again (a death clears every listener of its health). Once
// the battle is over nobody rises. The wait runs on the mode, so it ends
// with the mode's scene.
class SinglePlayRespawn {
public:
    using PlaceProvider = std::function<Engine::Vector3()>;
    static constexpr float InvulnerableTime = 5;

    SinglePlayRespawn(GameModeBase& mode, float wait, PlaceProvider place);

    // Starts listening to the local soldier's death (once the soldier is
    // spawned); a second call does not add a second listener.
    void Listen();
    // Called after every rise, once the soldier is armed again.
    void SetOnRespawned(std::function<void(PlayerController&)> onRespawned) { m_OnRespawned = std::move(onRespawned); }
    void SetWait(float wait) { m_Wait = wait; }
    float Wait() const { return m_Wait; }
    // The soldier is down and waiting to rise.
    bool Waiting() const { return m_Waiting; }
    int Respawns() const { return m_Respawns; }

private:
    void HandleDead(Health& health);
    Engine::Routine CoRespawnPlayer();

    GameModeBase& m_Mode;
    float m_Wait;
    PlaceProvider m_Place;
    std::function<void(PlayerController&)> m_OnRespawned;
    Health* m_Listened = nullptr;
    int m_Listener = 0;
    bool m_Waiting = false;
    int m_Respawns = 0;
};

}  // namespace Tarvex
