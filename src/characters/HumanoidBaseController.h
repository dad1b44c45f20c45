#pragma once
#include <string>
#include <vector>

#include "characters/BaseCharacterController.h"
#include "engine/core/Event.h"

namespace Engine {
class Collider2D;
namespace Gfx {
class SpriteRenderer;
}
}  // namespace Engine

namespace Tarvex {

class CharacterMovementController;
class CosmeticController;
class HumanoidAnimationController;
class HumanoidBaseController;
class HumanoidRig;
class SyncTransform;

// One cuttable part of a body: the bone (its object's name identifies the
// map), the limb sprite hidden when it is cut, the pooled loose part that
// flies off (empty: none), or the bone of the map that stands for it.
struct AmputateMap {
    std::string redirect;
    Engine::Transform* skinnedSprite = nullptr;
    Engine::Transform* bone = nullptr;
    std::string bodyPartName;
};

using HumanoidBodyHitEvent = Engine::Event<HumanoidBaseController&, Engine::Collider2D*, Engine::Vector3>;
using BodyAmputationEvent = Engine::Event<const std::string&>;

// Base of every unit with a human body: the mesh root turned to face left
// or right, the humanoid's components, the last body part hit, and the
// death every device plays (a fall with the last hit limb cut, or a close
// explosion bursting the body into gore).
class HumanoidBaseController : public BaseCharacterController {
    ENGINE_COMPONENT(HumanoidBaseController)
public:
    static const std::vector<std::string>& AllowedAmputateBodyParts();
    static const std::vector<std::string>& ExplodedGorePartNames();

    void Awake() override;
    void LateUpdate() override { OnLateUpdate(); }

    Engine::Transform* MeshRoot() const { return m_MeshRoot; }
    CharacterMovementController* CharacterController();
    Tarvex::HumanoidAnimationController* HumanoidAnimationController();
    Tarvex::CosmeticController* CosmeticController();
    Tarvex::SyncTransform* SyncTransform();
    HumanoidRig* Rig();
    HumanoidBodyHitEvent& OnBodyBit() { return m_OnBodyHit; }
    BodyAmputationEvent& OnBodyAmputated() { return m_OnBodyAmputated; }
    Engine::Collider2D* LastHitCollider() const { return m_LastHitCollider.Get(); }
    Engine::Vector3 LastHitDirection() const { return m_LastHitDirection; }
    std::vector<AmputateMap>& AmputatedMaps() { return m_AmputatedMaps; }
    bool ShownDead() const { return m_ShownDead; }
    bool FacesLeft() const;

    // The map a part name leads to after its redirects; null when none (an
    // unknown name, a redirect to no map, or redirects that loop).
    const AmputateMap* FindAmputateMap(std::string& name) const;
    Engine::GameObject* GenerateAmputatedBodyPart(const std::string& partName, Engine::Vector3 position,
                                                  Engine::Quaternion rotation, Engine::Vector3 force);
    virtual void Teleport(Engine::Vector3 destination);

    // Remote call "SyncDead" from the device in control at death.
    virtual void SyncDead(bool carnage, std::string amputatedPartName);

    // Template data.
    Engine::Transform* m_MeshRoot = nullptr;
    Engine::Transform* m_ExplosionPoint = nullptr;

protected:
    void Flip();
    void Unflip();
    virtual void OnLateUpdate() {}
    void OnStart() override;
    void OnReinitialize() override;
    void OnAfterReinitialize() override;
    void OnWeaponPickUp(WeaponBase* weapon) override;
    void OnDead(Weapon::DamageType damageType, float damageGiverDistance) override;
    void PlayDead(const std::string& amputatedPartName);
    void ExplodeBody();

private:
    void SubscribeBodyHit();
    void HandleBodyHit(Engine::Collider2D* hitPart, Engine::Vector3 hitDirection);

    CharacterMovementController* m_CharacterController = nullptr;
    Tarvex::HumanoidAnimationController* m_HumanoidAnimationController = nullptr;
    std::vector<AmputateMap> m_AmputatedMaps;
    Engine::Handle<Engine::Collider2D> m_LastHitCollider;
    Engine::Vector3 m_LastHitDirection{};
    std::vector<Engine::Gfx::SpriteRenderer*> m_AmputatedSkinnedSpriteRenderers;
    Tarvex::CosmeticController* m_CosmeticController = nullptr;
    Tarvex::SyncTransform* m_SyncTransform = nullptr;
    HumanoidRig* m_Rig = nullptr;
    HumanoidBodyHitEvent m_OnBodyHit;
    BodyAmputationEvent m_OnBodyAmputated;
    bool m_ShownDead = false;
};

}  // namespace Tarvex
