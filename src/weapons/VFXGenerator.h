#pragma once
#include <string>
#include <vector>

#include "app/WeaponType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Tarvex {

// Parameters of a timed series of explosions.
struct ExplosionParameter {
    Engine::Vector3 Position{};
    Engine::Quaternion Rotation = Engine::Quaternion::Identity();
    int Count = 1;
    float Scale = 1;
    float RandomOffset = 0;
    float RepeatTime = 0.1f;
};

// The battle scene's spawner of pooled effects: blood splatter, explosions
// and explosion series, impacts, and the effects weapons show. Effects come
// from the scene's pools and go back after a fixed time; a scene without
// that pool shows nothing.
class VFXGenerator : public Engine::Component {
    ENGINE_COMPONENT(VFXGenerator)
public:
    void Awake() override;
    void OnDestroy() override;
    static VFXGenerator* Instance() { return m_Instance.Get(); }

    // The pooled object of that name at the pose, back to its pool after
    // `lifetime` seconds; null without such a pool.
    static Engine::GameObject* Spawn(const std::string& pool, Engine::Vector3 position, Engine::Quaternion rotation,
                                     float lifetime);
    static void CreateBloodSplatter(Engine::Vector3 position);
    // "Explosion" with the distance explosion sound.
    static void CreateExplosion(Engine::Vector3 position);
    // A pooled effect drawn at `scale`, back after `lifetime` seconds (no sound).
    // A blast ("Explosion", "FlameExplosion") also leaves its scorch on the
    // ground below it, for ScorchSeconds.
    static void SpawnEffect(const std::string& pool, Engine::Vector3 position, float scale, float lifetime);
    static void Scorch(Engine::Vector3 position, float scale);
    static constexpr float ScorchSeconds = 8;
    // A random walk of `Count` explosions `RepeatTime` apart, each with a sound, drawn at scale 2.
    static void CreateMultipleExplosion(const ExplosionParameter& parameter);
    // A dust puff on walls and ground, sparks on metal.
    static void CreateImpact(Engine::Vector3 position, bool spark);
    // An effect object that follows `target` (made once, not pooled).
    static Engine::GameObject* CreateFollowing(const std::string& templateName, Engine::Transform& target);
    // Floating texts over a point: the damage rounded down, a critical one
    // marked, a dodge (shown here and sent to the other devices), cash.
    static void CreateDamageText(float damage, Engine::Vector3 position);
    static void CreateCriticalDamageText(float damage, Engine::Vector3 position);
    void CreateDodgeText(Engine::Vector3 position);
    void CreateDodgeTextInternal(Engine::Vector3 position);
    static void CreateCashText(int amount, Engine::Vector3 position);
    static std::string DamageNumber(float damage);
    static float TracerThickness(WeaponType type);
    static std::vector<std::string> ClipsOfRole(const std::string& role);

private:
    static void FloatText(const std::string& pool, const std::string* text, Engine::Vector3 position, bool offScreenToo);
    Engine::Routine CoCreateMultipleExplosion(ExplosionParameter parameter);
    static Engine::Handle<VFXGenerator> m_Instance;
};

// A floating text rises and fades over its short life.
class FloatingText : public Engine::Component {
    ENGINE_COMPONENT(FloatingText)
public:
    void OnEnable() override;
    void Update() override;
    float m_RiseSpeed = 1.2f;
    float m_Lifetime = 0.7f;

private:
    float m_Age = 0;
};

}  // namespace Tarvex
