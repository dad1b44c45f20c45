#pragma once
#include <map>
#include <string>
#include <vector>

#include "battle/IPooledObject.h"
#include "battle/InGameUnitManager.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/physics/ContactListener2D.h"

namespace Engine {
class Rigidbody2D;
}

namespace Tarvex {

// A plain marker where the modes place units of a kind.
class SpawnPoint : public Engine::Component {
    ENGINE_COMPONENT(SpawnPoint)
public:
    Tarvex::UnitType UnitType() const { return m_UnitType; }
    Tarvex::UnitType m_UnitType = Tarvex::UnitType::DefaultUnit;
};

// Shows a door open or shut: the child "Open" or the child "Closed".
class DoorLook {
public:
    static void Show(Engine::GameObject& door, bool open);
    static void Open(Engine::GameObject& door) { Show(door, true); }
    static bool IsOpen(const Engine::GameObject& door);
};

// A door enemies come out of; a red glow warns first.
class EnemySpawnDoor : public Engine::Component {
    ENGINE_COMPONENT(EnemySpawnDoor)
public:
    void Start() override;
    void PlayOpenAnimation();
    void ShowRedGlow();
    void HideRedGlow();
    int Opened() const { return m_Opened; }
    bool ShowsOpen() const;
    // Seconds a door stands open for the enemies coming out of it.
    static constexpr float OpenSeconds = 2.5f;

    Engine::GameObject* m_RedGlow = nullptr;

private:
    Engine::Routine CoCloseLater();
    int m_Opened = 0;
    Engine::RoutineHandle m_Closing{};
};

// One of a pair of doors that carries the local soldier to the other.
class TeleportDoor : public Engine::Component {
    ENGINE_COMPONENT(TeleportDoor)
public:
    void Update() override;
    // Brings the local soldier to this door.
    void TeleportPlayer();
    void PlayOpenAnimation();
    bool Blocked() const { return m_BlockUntilMoveAway; }

    TeleportDoor* m_DestinationDoor = nullptr;
    float m_ActiveDistance = 1;
    float m_ReactiveDistance = 1;
    bool m_BlockUntilMoveAway = false;
};

// A zone on the host that carries computer-controlled units to its destination.
class AITeleporter : public Engine::Component, public Engine::ContactListener2D {
    ENGINE_COMPONENT(AITeleporter)
public:
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void OnTriggerExit2D(Engine::Collider2D* other) override;
    bool IsLocked(const Engine::Rigidbody2D* body) const;

    AITeleporter* m_Destination = nullptr;

private:
    static std::map<const AITeleporter*, std::vector<const Engine::Rigidbody2D*>>& LockTable();
};

// One scenery object of the moving background and how often it comes.
struct ScenarySpawnData {
    std::string name;
    float duration = 1;
};
inline void from_json(const Engine::Json& j, ScenarySpawnData& d) {
    d.name = j.value("name", std::string{});
    d.duration = j.value("duration", 1.0f);
}
inline void to_json(Engine::Json& j, const ScenarySpawnData& d) { j = {{"name", d.name}, {"duration", d.duration}}; }

// Sends scenery past on a timer, as seen from a moving train.
class MovingScenaryGenerator : public Engine::Component {
    ENGINE_COMPONENT(MovingScenaryGenerator)
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    static MovingScenaryGenerator* Instance() { return m_Instance.Get(); }
    bool Working() const { return m_Work; }

    Engine::Transform* m_ScenaryCreatePoint = nullptr;
    Engine::Transform* m_ScenaryDestroyPoint = nullptr;
    std::vector<ScenarySpawnData> m_ScenarySpawnData;

private:
    Engine::Routine CoStart();
    std::vector<float> m_ScenarySpawnTime;
    bool m_Work = false;
    static Engine::Handle<MovingScenaryGenerator> m_Instance;
};

// A pooled piece of passing scenery.
class TrainScenaryObject : public Engine::Component, public IPooledObject {
    ENGINE_COMPONENT(TrainScenaryObject)
public:
    void Update() override;
    void SetScenaryDestroyPoint(Engine::Transform* t) { m_ScenaryDestroyPoint = t; }
    void SetWork(bool work) { m_Work = work; }

    void OnPooledObjectInstantiated() override {}
    void OnPooledObjectBeforeActive() override {}
    void OnPooledObjectAfterActive() override {}
    void OnPooledObjectReturn() override { m_Work = false; }

    Engine::Vector3 m_Velocity{-10, 0, 0};

private:
    Engine::Transform* m_ScenaryDestroyPoint = nullptr;
    bool m_Work = false;
};

// A charge whose light blinks: 0.1 s on, 0.9 s off.
class ScenaryC4 : public Engine::Component {
    ENGINE_COMPONENT(ScenaryC4)
public:
    void Start() override;
    Engine::GameObject* m_GlowObject = nullptr;

private:
    Engine::Routine CoBlink();
};

}  // namespace Tarvex
