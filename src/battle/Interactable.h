#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/ContactListener2D.h"

namespace Tarvex {

class Interactable;
using InteractableEvent = Engine::Event<Interactable&>;

// An object the soldier uses with the interact button. Its trigger zone
// tells the local soldier when it is in reach; Interact runs the use on the
// device of the soldier who pressed.
class Interactable : public Engine::Component, public Engine::ContactListener2D {
    ENGINE_COMPONENT(Interactable)
public:
    bool Locked() const { return m_Locked; }
    void SetLocked(bool locked) { m_Locked = locked; }
    InteractableEvent& OnInteracted() { return m_OnInteracted; }
    InteractableEvent& OnLockedInteracted() { return m_OnLockedInteracted; }

    virtual bool CanInteract() const { return true; }
    virtual std::string InteractMessage() const { return {}; }
    void Interact();

    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void OnTriggerExit2D(Engine::Collider2D* other) override;
    void OnDisable() override;

    bool m_Locked = false;

protected:
    virtual void OnInteract() {}
    virtual void OnLockedInteract() {}
    virtual void OnInteractFailure() {}

private:
    InteractableEvent m_OnInteracted, m_OnLockedInteracted;
};

}  // namespace Tarvex
