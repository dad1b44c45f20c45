#pragma once
#include <string>

#include "app/Equipment.h"
#include "battle/IPooledObject.h"
#include "engine/core/Component.h"

namespace Tarvex {

class PlayerController;

// A pickup of one device: taken only by this device's own soldier when it
// walks within reach. The kinds differ in what OnPickup does.
class ItemBase : public Engine::Component, public IPooledObject {
    ENGINE_COMPONENT(ItemBase)
public:
    void Update() override;

    const std::string& ItemName() const { return m_ItemName; }
    bool Destroyed() const { return m_Destroyed; }

    void OnPooledObjectInstantiated() override {}
    void OnPooledObjectBeforeActive() override;
    void OnPooledObjectAfterActive() override {}
    void OnPooledObjectReturn() override {}

    // Scene and template data.
    std::string m_ItemName;
    float m_PickupDistance = 1;
    bool m_AutoDestroy = false;
    float m_DestroyTime = 10;

    // The difficulty's share of a medikit or armour amount.
    static float DifficultyFactor();

protected:
    // True when the item was taken (it then goes back to its pool).
    virtual bool OnPickup(PlayerController& soldier);

private:
    bool m_Destroyed = false;
};

class ItemAmmo : public ItemBase {
    ENGINE_COMPONENT(ItemAmmo)
protected:
    bool OnPickup(PlayerController& soldier) override;
};

class ItemArmor : public ItemBase {
    ENGINE_COMPONENT(ItemArmor)
public:
    float m_Amount = 100;

protected:
    bool OnPickup(PlayerController& soldier) override;
};

class ItemCash : public ItemBase {
    ENGINE_COMPONENT(ItemCash)
protected:
    bool OnPickup(PlayerController& soldier) override;
};

class ItemFullMedikit : public ItemBase {
    ENGINE_COMPONENT(ItemFullMedikit)
protected:
    bool OnPickup(PlayerController& soldier) override;
};

class ItemGrenade : public ItemBase {
    ENGINE_COMPONENT(ItemGrenade)
public:
    Equipment m_GrenadeType = Equipment::Grenade_Frag;

protected:
    bool OnPickup(PlayerController& soldier) override;
};

class ItemMedikit : public ItemBase {
    ENGINE_COMPONENT(ItemMedikit)
public:
    float m_Amount = 25;

protected:
    bool OnPickup(PlayerController& soldier) override;
};

}  // namespace Tarvex
