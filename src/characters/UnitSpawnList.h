#pragma once
#include <map>
#include <string>
#include <vector>

#include "app/Equipment.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace Engine::Gfx {
class Camera;
}

namespace Tarvex {

// One unit a scene brings into the battle: the pool name, where, when
// (seconds after the battle started) and, for followers, the x offset from
// the player's soldier they keep; machines can come on a parachute.
struct UnitSpawnRecord {
    std::string unit;
    Engine::Vector3 position{};
    float delay = 0;
    float followOffset = 0;
    // Health and armour of this unit (0: the registry's default).
    float health = 0;
    float armor = 0;
    // Machines only: falls in on a parachute from where it spawns.
    bool airDrop = false;
    // The designs a mode makes of a kind (0, none or white: the template's).
    Equipment weapon = Equipment::None;
    float scale = 0;
    Engine::Color tint{1, 1, 1, 1};
    float moveSpeed = 0;
    float attackDistance = 0;
    float predelay = 0;
    int stumbleResistance = -1;
    // Damage of one shot of its weapon.
    float weaponDamage = 0;
};

inline void from_json(const Engine::Json& j, UnitSpawnRecord& r) {
    r.unit = j.value("unit", std::string{});
    if (j.contains("position")) j.at("position").get_to(r.position);
    r.delay = j.value("delay", 0.0f);
    r.followOffset = j.value("followOffset", 0.0f);
    r.health = j.value("health", 0.0f);
    r.armor = j.value("armor", 0.0f);
    r.airDrop = j.value("airDrop", false);
    if (j.contains("weapon")) j.at("weapon").get_to(r.weapon);
    r.scale = j.value("scale", 0.0f);
    if (j.contains("tint")) j.at("tint").get_to(r.tint);
    r.moveSpeed = j.value("moveSpeed", 0.0f);
    r.attackDistance = j.value("attackDistance", 0.0f);
    r.predelay = j.value("predelay", 0.0f);
    r.stumbleResistance = j.value("stumbleResistance", -1);
    r.weaponDamage = j.value("weaponDamage", 0.0f);
}

// A scene's list of computer-controlled units, spawned on the host through
// the unit registry once the battle has started; allies are the units whose
// name starts with "Ally", followers follow the local soldier.
class UnitSpawnList : public Engine::Component {
    ENGINE_COMPONENT(UnitSpawnList)
public:
    void Start() override;

    std::vector<UnitSpawnRecord> m_Units;
    // The records' health, armour, speed, range and wait scale with the
    // battle's difficulty, as a mode's do.
    bool m_ScaleByDifficulty = false;
    int Spawned() const { return m_Spawned; }
    // The farthest an enemy scaled by difficulty fires from: the camera's
    // half-width less a margin, so the shooter is in view.
    static constexpr float OnScreenMargin = 0.5f;
    static float OnScreenReach(const Engine::Gfx::Camera& camera);
    // Seconds from the first spawn until the last enemy of the list fell (-1: not yet).
    float ClearTime() const { return m_ClearTime; }

private:
    Engine::Routine CoSpawn();
    void SpawnRecord(const UnitSpawnRecord& record);
    static void ApplyDesign(const UnitSpawnRecord& record, Engine::GameObject& go);
    void ScaleByDifficulty(Engine::GameObject& go);
    // A pooled unit's own figures, so a reused one is not scaled twice.
    struct BaseFigures {
        float moveSpeed = 0, attackDistance = 0, predelay = 0;
    };
    std::map<const Engine::GameObject*, BaseFigures> m_BaseFigures;
    Engine::Routine CoWatchClear();
    int m_Spawned = 0;
    float m_ClearTime = -1;
    std::vector<Engine::Handle<Engine::GameObject>> m_Enemies;
};

}  // namespace Tarvex
