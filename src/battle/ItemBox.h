#pragma once
#include <string>
#include <vector>

#include "battle/IPooledObject.h"
#include "battle/ItemDropInfo.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {
class Rigidbody2D;
}

namespace Tarvex {

class PlayerController;

// The scene object of the pickup a box produced.
using ItemDropEvent = Engine::Event<Engine::GameObject&>;

// A closed supply box of one device: opens into one pickup of its drop
// table when this device's soldier (alive or not) comes within reach.
class ItemBox : public Engine::Component, public IPooledObject {
    ENGINE_COMPONENT(ItemBox)
public:
    void Update() override;
    void GenerateItem();

    const std::vector<ItemDropInfo>& ItemDropInfoList() const { return m_ItemDropInfoList; }
    void SetItemDropInfoList(std::vector<ItemDropInfo> list) { m_ItemDropInfoList = std::move(list); }
    ItemDropEvent& OnItemDropped() { return m_OnItemDropped; }
    bool ItemGenerated() const { return m_ItemGenerated; }

    void OnPooledObjectInstantiated() override {}
    // A box from the pool drops for its new owner only: the listeners of its last use go.
    void OnPooledObjectBeforeActive() override {
        m_ItemGenerated = false;
        m_OnItemDropped.RemoveAllListeners();
    }
    void OnPooledObjectAfterActive() override {}
    void OnPooledObjectReturn() override {}

    // Template data.
    std::vector<ItemDropInfo> m_ItemDropInfoList;
    float m_DestroyDistance = 1;
    std::string m_OpeningSound;

private:
    ItemDropEvent m_OnItemDropped;
    bool m_ItemGenerated = false;
};

// A networked box the host opens for whichever player comes close first.
class MasterControlledItemBox : public Engine::Component, public IPooledObject {
    ENGINE_COMPONENT(MasterControlledItemBox)
public:
    void Update() override;
    void GenerateItem();

    Engine::Rigidbody2D* Rigidbody();
    const std::vector<ItemDropInfo>& ItemDropInfoList() const { return m_ItemDropInfoList; }
    void SetItemDropInfoList(std::vector<ItemDropInfo> list) { m_ItemDropInfoList = std::move(list); }
    ItemDropEvent& OnItemDropped() { return m_OnItemDropped; }
    bool ItemGenerated() const { return m_ItemGenerated; }

    void OnPooledObjectInstantiated() override {}
    void OnPooledObjectBeforeActive() override;
    void OnPooledObjectAfterActive() override {}
    void OnPooledObjectReturn() override {}

    std::vector<ItemDropInfo> m_ItemDropInfoList;
    float m_DestroyDistance = 1;
    std::string m_OpeningSound;

private:
    Engine::Rigidbody2D* m_Rigidbody = nullptr;
    bool m_RigidbodyLooked = false;
    ItemDropEvent m_OnItemDropped;
    bool m_ItemGenerated = false;
};

// A networked pickup whose taking the host decides for every player.
class MasterControlledItemBase : public Engine::Component, public IPooledObject {
    ENGINE_COMPONENT(MasterControlledItemBase)
public:
    void Update() override;

    void OnPooledObjectInstantiated() override {}
    void OnPooledObjectBeforeActive() override;
    void OnPooledObjectAfterActive() override {}
    void OnPooledObjectReturn() override {}

    float m_PickupDistance = 1;
    bool m_AutoDestroy = false;
    float m_DestroyTime = 10;

protected:
    // On the host: the effect on one player's soldier; true when taken.
    virtual bool OnPickup(int actorNumber, PlayerController& soldier);
};

// The Support perk's ammunition box: refills the first soldier that reaches
// it once it has lain for half a second.
class SupportAmmoBox : public MasterControlledItemBase {
    ENGINE_COMPONENT(SupportAmmoBox)
public:
    void OnPooledObjectBeforeActive() override;
    void EnableToPickup() { m_CanPickup = true; }
    bool CanPickup() const { return m_CanPickup; }
    void SetDeployerViewID(int id) { m_DeployerViewID = id; }

protected:
    bool OnPickup(int actorNumber, PlayerController& soldier) override;

private:
    bool m_CanPickup = false;
    int m_DeployerViewID = 0;
};

}  // namespace Tarvex
