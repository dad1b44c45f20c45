#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "battle/IPooledObject.h"
#include "battle/Interactable.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Tarvex {

class IStealthMode;
class SpawnPoint;

#define TARVEX_LOOT_TYPE_VALUES(X) \
    X(Weapon, 0) X(Drug, 1) X(BloodSample, 2) X(AmmoBox, 10) X(Medkit, 20) X(ArmorHelmet, 30) X(ArmorVest, 31) \
        X(Document, 100) X(Unknown, 255)
ENGINE_ENUM(LootType, std::uint8_t, TARVEX_LOOT_TYPE_VALUES)
#define TARVEX_TRANSITION_TYPE_VALUES(X) \
    X(Unknown, 0) X(Entrance, 100) X(Exit, 101) X(InDoor, 110) X(StairUp, 120) X(StairDown, 121) X(Rooftop, 200)
ENGINE_ENUM(TransitionType, std::uint8_t, TARVEX_TRANSITION_TYPE_VALUES)

// A place to hide from the guards of a stealth mission.
class Hidable : public Interactable {
    ENGINE_COMPONENT(Hidable)
public:
    void Start() override;
    std::string InteractMessage() const override;
    void ShowHideIndicator();
    void ShowExitIndicator();

    Engine::GameObject* m_HideIndicator = nullptr;
    Engine::GameObject* m_ExitIndicator = nullptr;
    Engine::Transform* m_CameraPosition = nullptr;

protected:
    void OnInteract() override;
};

// The switch that turns the security cameras off (the stealth mode listens).
class DisableCCTVsInteraction : public Interactable {
    ENGINE_COMPONENT(DisableCCTVsInteraction)
public:
    std::string InteractMessage() const override;
};

class Loot;
using LootEvent = Engine::Event<Loot&>;

// Something to collect; the host decides who took it.
class Loot : public Interactable, public IPooledObject {
    ENGINE_COMPONENT(Loot)
public:
    std::string InteractMessage() const override;
    Tarvex::LootType LootType() const { return m_LootType; }
    LootEvent& OnLooted() { return m_OnLooted; }
    bool Destroyed() const { return m_Destroyed; }
    // Remote call "TakeRootFromMaster", received by the host.
    void TakeRootFromMaster();
    void RemoveLoot();

    void OnPooledObjectInstantiated() override {}
    void OnPooledObjectBeforeActive() override {
        m_Destroyed = m_Looted = false;
        m_RequestedAt = -1;
    }
    void OnPooledObjectAfterActive() override {}
    void OnPooledObjectReturn() override { m_Destroyed = true; }

    Tarvex::LootType m_LootType = Tarvex::LootType::Unknown;
    // How far from the loot a soldier may take it.
    float m_LootDistance = 2;

protected:
    void OnInteract() override;

private:
    LootEvent m_OnLooted;
    bool m_Destroyed = false;
    // Set on the host once the loot was given out.
    bool m_Looted = false;
    // This device asked the host for it at that game time; a request the
    // host refused or never answered lapses after RequestLapse seconds.
    double m_RequestedAt = -1;

public:
    static constexpr double RequestLapse = 2;
    // A request of this device is under way.
    bool Requested() const;
};

class Transition;
using TransitionEvent = Engine::Event<Transition&>;

// A door, stair or entrance that leads elsewhere (the mode listens).
class Transition : public Interactable {
    ENGINE_COMPONENT(Transition)
public:
    std::string InteractMessage() const override;
    Engine::Vector3 Destination() const { return m_Destination ? m_Destination->Position() : GetTransform().Position(); }
    Tarvex::TransitionType TransitionType() const { return m_TransitionType; }
    void SetTransitionType(Tarvex::TransitionType type) { m_TransitionType = type; }

    Engine::Transform* m_Destination = nullptr;
    Tarvex::TransitionType m_TransitionType = Tarvex::TransitionType::Unknown;
};

class MapBase;

// A transition into a floor or room of a building.
class MapTransition : public Transition {
    ENGINE_COMPONENT(MapTransition)
public:
    MapBase* m_MapBase = nullptr;
};

// Where a loot of the named template appears.
class LootSpot : public Engine::Component {
    ENGINE_COMPONENT(LootSpot)
public:
    Loot* GenerateLoot();
    std::string m_LootName;
};

// A piece of a building the missions assemble at run time (a floor, a
// room, the rooftop): where players arrive, its enemies' spawn points, its
// loot spots and the stretch of the world it covers (the view keeps within
// it while the players are inside).
class MapBase : public Engine::Component {
    ENGINE_COMPONENT(MapBase)
public:
    Engine::Vector3 EntryPosition() const { return EntryPoint ? EntryPoint->Position() : GetTransform().Position(); }
    bool HasBounds() const { return Bounds.y > Bounds.x; }

    std::string Name;
    Engine::Transform* EntryPoint = nullptr;
    std::vector<SpawnPoint*> EnemySpawnPoints;
    std::vector<LootSpot*> LootSpots;
    // Left and right end of the piece (x); none when right <= left.
    Engine::Vector2 Bounds{};
    bool Initialized = false;
};
class MapRoom;
class MapFloor : public MapBase {
    ENGINE_COMPONENT(MapFloor)
public:
    MapTransition* NextTransition = nullptr;
    std::vector<MapTransition*> RoomTransitions;
    std::vector<MapRoom*> Rooms;
};
class MapRoom : public MapBase {
    ENGINE_COMPONENT(MapRoom)
public:
    MapTransition* FloorTransition = nullptr;
};

}  // namespace Tarvex
