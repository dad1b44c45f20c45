#pragma once
#include "app/Equipment.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Tarvex {

// The gear shown on a humanoid body: one head gear, one back gear and the
// chest radio, each a hidden child of its parent named after its Equipment
// value. Setters only store the choice; UpdateCosmetics shows it. On a
// networked unit both go to every device by remote call (sent by the
// device that runs the unit); without a network view they apply here.
class CosmeticController : public Engine::Component {
    ENGINE_COMPONENT(CosmeticController)
public:
    void SetHeadGear(Equipment hat);
    void SetBackGear(Equipment back);
    void SetChestGear(Equipment chest);
    void UpdateCosmetics();

    void SetHeadGearInternal(int hat) { m_CosmeticHat = static_cast<Equipment>(hat); }
    void SetBackGearInternal(int back) { m_CosmeticBack = static_cast<Equipment>(back); }
    void SetChestGearInternal(int chest) { m_CosmeticChest = static_cast<Equipment>(chest); }
    void UpdateCosmeticsInternal();

    bool HasHeadGear() const { return m_CosmeticHat != Equipment::None; }
    Equipment CosmeticHat() const { return m_CosmeticHat; }
    Equipment CosmeticBack() const { return m_CosmeticBack; }
    Engine::GameObject* CosmeticHatObject() const { return m_CosmeticHatObject.Get(); }
    Engine::GameObject* CosmeticBackObject() const { return m_CosmeticBackObject.Get(); }
    Engine::GameObject* CosmeticChestObject() const { return m_CosmeticChestObject.Get(); }

    // Template data (a body rig sets them when left empty).
    Engine::Transform* m_HeadCosmeticsParent = nullptr;
    Engine::Transform* m_BackCosmeticsParent = nullptr;
    Engine::Transform* m_ChestCosmeticsParent = nullptr;

private:
    bool Networked() const;
    void Parents();
    static void Refresh(Engine::Transform* parent, Equipment value, int first, int last,
                        Engine::Handle<Engine::GameObject>& shown);

    Engine::Handle<Engine::GameObject> m_CosmeticHatObject, m_CosmeticBackObject, m_CosmeticChestObject;
    Equipment m_CosmeticHat = Equipment::None;
    Equipment m_CosmeticBack = Equipment::None;
    Equipment m_CosmeticChest = Equipment::None;
};

}  // namespace Tarvex
