#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/net/NetworkStream.h"
#include "modes/warfare/WaveDefenseShop.h"

namespace Engine {
class Transform;
namespace UI {
class WorldText;
}
namespace Gfx {
class SpriteRenderer;
}
}  // namespace Engine

namespace Tarvex {

class BaseCharacterController;
class Health;

// A building site of the wave defence: buying at an empty site builds the
// construction, buying again upgrades it up to the construction maximum,
// and a living soldier standing at a damaged construction repairs it. A
// destroyed construction is rebuilt for the first price at the level it
// had. The buyer pays on its device; the host checks the price against the
// buyer's account, builds, upgrades, repairs and owns the construction,
// and streams the levels, the price and the repair to the other device.
class WaveDefenseConstructionShop : public WaveDefenseShopBase, public Engine::INetworkObserved {
    ENGINE_COMPONENT(WaveDefenseConstructionShop)
public:
    static constexpr int m_InitialCost = 50;
    static constexpr float m_RepairDistance = 1.5f;
    static constexpr float m_RepairTime = 0.5f;

    void Start() override;
    void Update() override;
    void Interact() override;
    bool CanInteract(std::string& reason) override;
    std::string GetShopText() override;
    void OnStreamWrite(Engine::NetworkStreamWriter& stream) override;
    void OnStreamRead(Engine::NetworkStreamReader& stream) override;

    // Remote calls: the buyer's request with the price paid (open: the host
    // checks it), and the host's word on the construction.
    void ConstructFromMaster(int paid);
    void SyncConstructed(int viewID);
    void SyncDestroyed();
    void SyncMeshTurned(bool turned);

    BaseCharacterController* Construction() const { return m_Construction.Get(); }
    int Level() const { return m_Level; }
    int PreviousLevel() const { return m_PreviousLevel; }
    bool Repairing() const { return m_IsReparing; }
    // Repair steps carried out (host).

protected:
    virtual BaseCharacterController* Spawn(WaveDefenseModeBase& mode, Engine::Vector3 at) = 0;
    virtual void Upgrade(WaveDefenseModeBase& mode) = 0;
    virtual std::string BuildText() const = 0;
    virtual std::string NameText() const = 0;
    // The construction a view id names, of this shop's kind.
    virtual BaseCharacterController* Find(Engine::GameObject& object) const = 0;
    virtual void OnBuilt(BaseCharacterController&) {}

    void HandleDestroyed();
    void Repair();
    void ShowBuilt(bool built);

    float m_RepairTimeCounter = 0;
    float m_RepairAmount = 60;
    Engine::Gfx::SpriteRenderer* m_ShopSpriteRenderer = nullptr;
    Engine::GameObject* m_RepairIcon = nullptr;
    Engine::UI::WorldText* m_LevelText = nullptr;
    Engine::Handle<BaseCharacterController> m_Construction;
    int m_Level = 1;
    int m_PreviousLevel = 0;
    bool m_IsReparing = false;
    int m_DeathListener = 0;
    Engine::Handle<Health> m_ListenedHealth;
    struct Streamed {
        bool repairing = false;
        int level = -1, previous = -1, cost = -1;
    } m_Streamed;
};

class WaveDefenseBarricadeShop : public WaveDefenseConstructionShop {
    ENGINE_COMPONENT(WaveDefenseBarricadeShop)
public:
    WaveDefenseBarricadeShop() { m_RepairAmount = 60; }
    bool LeftDirection() const { return m_LeftDirection; }
    void SetLeftDirection(bool left) { m_LeftDirection = left; }
    bool m_LeftDirection = false;

protected:
    BaseCharacterController* Spawn(WaveDefenseModeBase& mode, Engine::Vector3 at) override;
    void Upgrade(WaveDefenseModeBase& mode) override;
    std::string BuildText() const override;
    std::string NameText() const override;
    BaseCharacterController* Find(Engine::GameObject& object) const override;
    void OnBuilt(BaseCharacterController& barricade) override;
};

class WaveDefenseSentryGunShop : public WaveDefenseConstructionShop {
    ENGINE_COMPONENT(WaveDefenseSentryGunShop)
public:
    WaveDefenseSentryGunShop() { m_RepairAmount = 20; }

protected:
    BaseCharacterController* Spawn(WaveDefenseModeBase& mode, Engine::Vector3 at) override;
    void Upgrade(WaveDefenseModeBase& mode) override;
    std::string BuildText() const override;
    std::string NameText() const override;
    BaseCharacterController* Find(Engine::GameObject& object) const override;
};

// The scene markers of the sites: the host makes the shop here.
class WaveDefenseBarricadeShopCreator : public Engine::Component {
    ENGINE_COMPONENT(WaveDefenseBarricadeShopCreator)
public:
    void Start() override;
    bool LeftDirection = false;

private:
    Engine::Routine CoCreate();
};

class WaveDefenseSentryShopCreator : public Engine::Component {
    ENGINE_COMPONENT(WaveDefenseSentryShopCreator)
public:
    void Start() override;

private:
    Engine::Routine CoCreate();
};

}  // namespace Tarvex
