/*
 * Ties an object's trigger zone to the local soldier, who is told when it comes into reach or
 * leaves it; other colliders are ignored. Interact then settles on one of three outcomes: locked,
 * used or refused.
 */
#include "battle/Interactable.h"

#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tarvex {

ENGINE_REGISTER(Interactable, Engine::Component) { c.Field("m_Locked", &Interactable::m_Locked); }

namespace {

// The local soldier, when the collider is (on the body of) it.
PlayerController* LocalSoldierOf(Engine::Collider2D* other) {
    PlayerController* local = PlayerController::Instance();
    if (!local || !other) return nullptr;
    // A collider can sit on a child object, so the owner of its rigidbody is compared when there
    // is one.
    Engine::GameObject* body = other->AttachedRigidbody() ? &other->AttachedRigidbody()->GetGameObject()
                                                          : &other->GetGameObject();
    return body == &local->GetGameObject() ? local : nullptr;
}

}  // namespace

void Interactable::Interact() {
    // The lock comes first: a locked object never asks CanInteract.
    if (m_Locked) {
        OnLockedInteract();
        m_OnLockedInteracted.Invoke(*this);
    } else if (CanInteract()) {
        OnInteract();
        m_OnInteracted.Invoke(*this);
    } else {
        OnInteractFailure();
    }
}

void Interactable::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (PlayerController* soldier = LocalSoldierOf(other)) soldier->AddInteractable(this);
}

void Interactable::OnTriggerExit2D(Engine::Collider2D* other) {
    if (PlayerController* soldier = LocalSoldierOf(other)) soldier->RemoveInteractable(this);
}

void Interactable::OnDisable() {
    // Drops the object without waiting for a zone exit.
    if (PlayerController* soldier = PlayerController::Instance()) soldier->RemoveInteractable(this);
}

}  // namespace Tarvex
