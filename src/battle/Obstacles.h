#pragma once
#include <cstdint>
#include <string>

#include "battle/IPooledObject.h"
#include "engine/core/Component.h"

namespace Engine {
class Collider2D;
namespace Gfx {
class SpriteRenderer;
}
}  // namespace Engine

namespace Tarvex {

class Health;

// A networked, pooled battlefield object with hit points run by the host:
// cover that breaks, or a barrel that explodes. Which side can hit it is
// its physics layer.
class ObstacleBase : public Engine::Component, public IPooledObject {
    ENGINE_COMPONENT(ObstacleBase)
public:
    void Start() override;

    Tarvex::Health* Health();
    Engine::Gfx::SpriteRenderer* SpriteRenderer();
    Engine::Collider2D* Collider();
    // Host start-up: start bonuses and the death listener; once.
    void ForceInitialize();
    bool Initialized() const { return m_Initialized; }
    // Remote call "SetLayer" (from the host): one of the named layers.
    virtual void SetLayer(int newLayer);
    // Remote call "SyncDead" (from the host).
    virtual void SyncDead() {}

    void OnPooledObjectInstantiated() override {}
    void OnPooledObjectBeforeActive() override;
    void OnPooledObjectAfterActive() override {}
    void OnPooledObjectReturn() override { m_Reinitialized = true; }

    bool m_DestroyOnDead = false;

protected:
    virtual void OnStart() {}
    virtual void OnDead(int) {}
    virtual void OnReinitialize() {}
    void ListenDeath();

private:
    Engine::Routine CoStart();
    void HandleDead(int attackerViewID);

    Tarvex::Health* m_Health = nullptr;
    Engine::Gfx::SpriteRenderer* m_SpriteRenderer = nullptr;
    Engine::Collider2D* m_Collider = nullptr;
    bool m_Looked = false;
    float m_OriginalHealth = 0;
    bool m_Initialized = false;
    bool m_Reinitialized = false;
    int m_DeathListener = 0;
    void LookUp();
};

// Cover that breaks: sandbags, walls, crates. Its wreck lets shots and soldiers through.
class DestroyableObstacle : public ObstacleBase {
    ENGINE_COMPONENT(DestroyableObstacle)
public:
    void SyncDead() override;
    bool Wrecked() const { return m_Wrecked; }

    std::string m_OriginalSprite;
    std::string m_DestroyedSprite;

protected:
    void OnStart() override;
    void OnReinitialize() override;

private:
    void ListenWreck();
    bool m_Wrecked = false;
    int m_WreckListener = 0;
};

// A barrel that goes off when it dies and hurts everything around it.
class ExplosiveObstacle : public ObstacleBase {
    ENGINE_COMPONENT(ExplosiveObstacle)
public:
    float ExplosionRadius() const;
    void SetExplosionRadius(float r) { m_ExplosionRadius = r; }
    int AttackerViewID() const { return m_AttackerViewID; }
    int SourceWeaponViewID() const { return m_SourceWeaponViewID; }
    float Damage() const { return m_Damage; }
    void Explode(int attackerViewID);
    // Remote call "ExplodeVFX" (from the host).
    void ExplodeVFX();
    bool Exploded() const { return m_Exploded; }

    int m_SourceWeaponViewID = 0;
    float m_Damage = 500;
    float m_ExplosionRadius = 5;
    std::uint32_t m_HitMask = 0;

protected:
    void OnDead(int attackerViewID) override;
    void OnReinitialize() override;

private:
    int m_AttackerViewID = 0;
    bool m_Exploded = false;
};

// Scene marker: the host spawns the named obstacle here.
class ObstacleCreator : public Engine::Component {
    ENGINE_COMPONENT(ObstacleCreator)
public:
    void Start() override;

    std::string m_ObstacleName;
    bool m_OverrideHealth = false;
    float m_NewHealth = 0;

private:
    Engine::Routine CoStart();
};

// A steady regeneration of the health next to it.
class HealthRegenerator : public Engine::Component {
    ENGINE_COMPONENT(HealthRegenerator)
public:
    void Update() override;
    Tarvex::Health* Health();

    int m_Amount = 1;
    float m_RegenerationTime = 1;

private:
    Tarvex::Health* m_Health = nullptr;
    float m_Time = 0;
};

}  // namespace Tarvex
