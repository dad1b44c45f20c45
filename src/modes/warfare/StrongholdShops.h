#pragma once
#include <string>

#include "battle/Interactable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Collider2D;
class GameObject;
class Transform;
}

namespace Tarvex {

struct StrongholdShopFields;
class AutoHeal;
class BaseCharacterController;
class Health;
class Stronghold;
class StrongholdBase;

// A shop in the field that builds one defence at its place. The device
// whose soldier interacts checks the price and asks the host; the host
// checks the buyer, the shop and its own resources, pays its own price,
// builds and closes the shop on every device; the defence's destruction
// opens it again. A refusal goes back to the buyer alone.
class StrongholdUnitShopBase : public Interactable {
    ENGINE_COMPONENT(StrongholdUnitShopBase)
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The running mode (null in another battle).
    static Tarvex::Stronghold* Stronghold();
    int Cost() const { return m_Cost; }
    void SetCost(int cost) { m_Cost = cost; }
    bool Purchased() const { return m_Purchased; }
    bool Open() const { return !m_Character.Get() && m_Enabled; }
    BaseCharacterController* Character() const { return m_Character.Get(); }
    // How near a buyer's soldier must stand.
    static constexpr float PurchaseReach = 4;
    // Seconds a buyer waits for the host's answer.
    static constexpr float AnswerTimeout = 2;

    bool CanInteract() const override;

    // Remote calls: the purchase (anyone; checked on the host), and the
    // host's answers.
    void HandlePurchaseFromMaster();
    void DisableShop();
    void EnableShop();
    void RefusePurchase(int actor);
    void SyncCost(int cost);
    void SyncRepairIndicator(bool shown);

protected:
    void OnInteract() override;
    void OnLockedInteract() override {}
    void OnInteractFailure() override;
    virtual BaseCharacterController* CreateConcreteCharacter(Engine::Vector3 position) = 0;
    virtual const std::string& ConstructText() const = 0;
    std::string InteractMessage() const override;
    // The unit's death (host).
    void HandleUnitDead(Health& health);
    void HandleHealStarted();
    void HandleHealFinished();
    // The refusal the buyer shows (and the timeout's).
    void ClearPurchase();

    int m_Cost = 100;
    Engine::GameObject* m_RepairIndicator = nullptr;
    Engine::Handle<AutoHeal> m_AutoHeal;
    Engine::Handle<BaseCharacterController> m_Character;
    Engine::Collider2D* m_Collider = nullptr;
    Engine::GameObject* m_BuyIndicator = nullptr;
    bool m_Purchased = false;
    bool m_Enabled = true;
    float m_PurchaseSentAt = -1;
    int m_DeathListener = 0, m_HealStartedListener = 0, m_HealFinishedListener = 0;
    static Engine::Handle<Tarvex::Stronghold> m_Stronghold;

    friend class Tarvex::Stronghold;
    friend struct StrongholdShopFields;
};

class StrongholdBarricadeShop : public StrongholdUnitShopBase {
    ENGINE_COMPONENT(StrongholdBarricadeShop)
public:
    // Remote call (host): every device turns the barricade's "Mesh".
    void SyncBarricadeTurned(int barricadeViewID);

protected:
    BaseCharacterController* CreateConcreteCharacter(Engine::Vector3 position) override;
    const std::string& ConstructText() const override;
};

class StrongholdSentryShop : public StrongholdUnitShopBase {
    ENGINE_COMPONENT(StrongholdSentryShop)
protected:
    BaseCharacterController* CreateConcreteCharacter(Engine::Vector3 position) override;
    const std::string& ConstructText() const override;
};

class StrongholdRocketSentryShop : public StrongholdUnitShopBase {
    ENGINE_COMPONENT(StrongholdRocketSentryShop)
public:
    Engine::Transform* TurretPosition() const { return m_TurretPosition; }
    void SetTurretPosition(Engine::Transform* t) { m_TurretPosition = t; }
    void HandleSentryGrounded(BaseCharacterController& sentry);
    // The turret's landed listener while it falls (0: none).

    Engine::Transform* m_TurretPosition = nullptr;

protected:
    BaseCharacterController* CreateConcreteCharacter(Engine::Vector3 position) override;
    const std::string& ConstructText() const override;

private:
    void DropGroundedListener();
    int m_GroundedListener = 0;
    Engine::Handle<BaseCharacterController> m_Falling;
    friend class StrongholdUnitShopBase;
};

// The shop that unlocks one base: bought once, then removed. It stays
// locked until the base before it is unlocked, so the front moves only
// forward.
class StrongholdBaseUnlockShop : public Interactable {
    ENGINE_COMPONENT(StrongholdBaseUnlockShop)
public:
    void Start() override;
    void Update() override;

    static Tarvex::Stronghold* Stronghold();
    int Cost() const { return m_Cost; }
    void SetCost(int cost);
    bool Purchased() const { return m_Purchased; }
    void SetGroupIndex(int index) { m_GroupIndex = index; }
    Engine::Transform* NextEnemySpawnPoint() const { return m_NextEnemySpawnPoint; }
    Engine::Transform* NextAllyDefaultTarget() const { return m_NextAllyDefaultTarget; }
    Engine::GameObject* BaseIndicator() const { return m_BaseIndicator; }
    StrongholdBase* Base() const { return m_Base; }
    void SetBase(StrongholdBase* base) { m_Base = base; }
    void SetBaseIndicator(Engine::GameObject* indicator) { m_BaseIndicator = indicator; }
    void SetNextPoints(Engine::Transform* enemySpawn, Engine::Transform* allyTarget) {
        m_NextEnemySpawnPoint = enemySpawn, m_NextAllyDefaultTarget = allyTarget;
    }
    // The base before this one is in play.
    bool PreviousUnlocked() const;

    bool CanInteract() const override;

    void HandlePurchaseUnlockFromMaster();
    void SyncBaseUnlock();
    void RefusePurchase(int actor);

protected:
    void OnInteract() override;
    void OnLockedInteract() override;
    void OnInteractFailure() override;
    std::string InteractMessage() const override;

private:
    void WriteLabel();
    int m_Cost = 100;
    Engine::Transform* m_NextEnemySpawnPoint = nullptr;
    Engine::Transform* m_NextAllyDefaultTarget = nullptr;
    Engine::GameObject* m_BaseIndicator = nullptr;
    StrongholdBase* m_Base = nullptr;
    bool m_Purchased = false;
    bool m_Unlocked = false;
    int m_GroupIndex = 0;
    float m_PurchaseSentAt = -1;
    static Engine::Handle<Tarvex::Stronghold> m_Stronghold;
    friend struct StrongholdShopFields;
};

// Scene markers the host turns into shops at the start.
class StrongholdBarricadeShopCreator : public Engine::Component {
    ENGINE_COMPONENT(StrongholdBarricadeShopCreator)
public:
    void Start() override;
    StrongholdBarricadeShop* Generate();
    int Cost = 50;
};

class StrongholdSentryShopCreator : public Engine::Component {
    ENGINE_COMPONENT(StrongholdSentryShopCreator)
public:
    void Start() override;
    StrongholdSentryShop* Generate();
    int Cost = 50;
};

class StrongholdRocketSentryShopCreator : public Engine::Component {
    ENGINE_COMPONENT(StrongholdRocketSentryShopCreator)
public:
    void Start() override;
    StrongholdRocketSentryShop* Generate();
    Engine::Transform* TurretPosition = nullptr;
    int Cost = 50;
};

class StrongholdBaseUnlockShopCreator : public Engine::Component {
    ENGINE_COMPONENT(StrongholdBaseUnlockShopCreator)
public:
    StrongholdBaseUnlockShop* Generate();
    int Cost = 100;
    Engine::Transform* NextEnemySpawnPoint = nullptr;
    Engine::Transform* NextAllyDefaultTarget = nullptr;
    Engine::GameObject* BaseIndicator = nullptr;
};

}  // namespace Tarvex
