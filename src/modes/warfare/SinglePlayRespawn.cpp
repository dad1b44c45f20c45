/*
 * Brings the local soldier back after a death in single play. Listen hooks the soldier's health,
 * HandleDead reacts once and starts the timed routine on the mode, and CoRespawnPlayer restores
 * the soldier and calls Listen again, closing the loop. m_Waiting keeps one death from starting a
 * second wait.
 */
#include "modes/warfare/SinglePlayRespawn.h"

#include "battle/GameModeBase.h"
#include "battle/InGameUIManager.h"
#include "battle/PlayerCameraController.h"
#include "characters/Armor.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "online/SyncTransform.h"

namespace Tarvex {

SinglePlayRespawn::SinglePlayRespawn(GameModeBase& mode, float wait, PlaceProvider place)
    : m_Mode(mode), m_Wait(wait), m_Place(std::move(place)) {}

void SinglePlayRespawn::Listen() {
    PlayerController* soldier = PlayerController::Instance();
    Health* health = soldier ? soldier->Health() : nullptr;
    if (!health) {
        Engine::Log::Warning("SinglePlayRespawn: no soldier to bring back.");
        return;
    }
    // Dropping the earlier listener first is what makes repeated calls harmless; otherwise one
    // death would be handled twice.
    if (m_Listened && m_Listener) m_Listened->OnDead().RemoveListener(m_Listener);
    m_Listened = health;
    m_Listener = health->OnDead().AddListener(m_Mode, [this](Health& h, int, Weapon::DamageType, float) { HandleDead(h); });
}

void SinglePlayRespawn::HandleDead(Health& health) {
    // The death clears the health's listeners; this one is heard again after the rise.
    health.OnDead().RemoveListener(m_Listener);
    // Zero means no listener is held, so the next Listen does not try to remove this one again.
    m_Listener = 0;
    if (m_Waiting || m_Mode.IsGameOver()) return;
    m_Waiting = true;
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->ShowRespawnIndicator(m_Wait);
    m_Mode.StartRoutine(CoRespawnPlayer());
}

Engine::Routine SinglePlayRespawn::CoRespawnPlayer() {
    co_await Engine::WaitForSeconds(m_Wait);
    m_Waiting = false;
    PlayerController* soldier = PlayerController::Instance();
    // Checked again because the battle may have ended, or the soldier gone, during the wait.
    if (!soldier || m_Mode.IsGameOver()) co_return;
    if (Engine::Transform* mesh = soldier->MeshRoot()) mesh->GetGameObject().SetActive(true);
    Engine::Rigidbody2D* body = soldier->Rigidbody();
    // Physics is off while the soldier is moved, and the velocity is zeroed before it comes back
    // on, so no motion from before the death carries over to the new place.
    if (body) body->SetSimulated(false);
    const Engine::Vector3 at = m_Place ? m_Place() : soldier->GetTransform().Position();
    soldier->GetTransform().SetPosition(at);
    if (Tarvex::SyncTransform* sync = soldier->SyncTransform()) sync->Teleport(at);
    if (body) {
        body->SetVelocity({0, 0});
        body->SetSimulated(true);
    }
    if (Health* h = soldier->Health()) h->Initialize(h->MaxValue());
    if (Armor* a = soldier->Armor()) a->Initialize(a->MaxValue());
    soldier->SetControllable();
    soldier->HandlePlayerRespawn();
    if (PlayerCameraController* camera = PlayerCameraController::Instance())
        if (Engine::GameObject* follow = soldier->GetGameObject().Find("CameraFollowTarget"))
            camera->SetTarget(&follow->GetTransform());
    m_Mode.ForceSetupWeapons();
    soldier->SetInvulerable(InvulnerableTime);
    ++m_Respawns;
    // Hooked again only after m_Waiting is cleared and the health is refilled, so the next death
    // starts a fresh wait.
    Listen();
    if (m_OnRespawned) m_OnRespawned(*soldier);
}

}  // namespace Tarvex
