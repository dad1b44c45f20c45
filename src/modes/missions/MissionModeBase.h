#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "battle/GameModeBase.h"
#include "engine/core/Math.h"

namespace Tarvex {

class PlayerController;
namespace UI {
class ColliderTrigger;
}

// The frame every mission shares: the kill count behind its rewards, the
// opening of its start routine (ammunition bonus, black screen lifted,
// objective, mission banner), the loss watch, the players it spawns
// relative to, and the rule that the host acts on a trigger's remote call
// only for a player whose soldier stands at that trigger.
class MissionModeBase : public GameModeBase {
    ENGINE_COMPONENT(MissionModeBase)
public:
    int Kills() const override { return m_Killed; }
    // A mission drops one to four boxes at a time (plus the base's two).
    int MaxSupplyDrop() const override { return MaxMissionSupplyDrop; }
    static constexpr int MaxMissionSupplyDrop = 4;

    // How near (units) a soldier must stand to a trigger's area for the
    // host to act on that soldier's trigger call.
    static constexpr float TriggerReach = 5;

    // The area a trigger covers in the world (kept after the trigger's
    // object is gone).
    struct Area {
        Engine::Vector2 min{}, max{};
        bool valid = false;
        bool Near(Engine::Vector3 p, float reach) const;
    };
    static Area AreaOf(const UI::ColliderTrigger* trigger);

    // The soldier of the device whose remote call runs now (the local one
    // outside a remote call); null when that player has none.
    static PlayerController* SenderSoldier();
    // The sender's soldier lives and stands within reach of the area.
    static bool SenderAt(const Area& area);

    // The living soldier furthest right (front) or left (rear); the host's
    // own soldier when none lives. False when there is no soldier at all.
    static bool ReferencePlayer(bool front, Engine::Vector3& out);

    // A point on the ground below x (within the camera's bounds), so that
    // a unit placed relative to a player in the air or on a slope stands.
    static Engine::Vector3 OnGround(Engine::Vector3 p);

protected:
    // The first text under a trigger shows `text`.
    static void LabelTrigger(UI::ColliderTrigger* trigger, const std::string& text);
    // The start opening on this device: the ammunition bonus on both
    // weapons with the ammunition text, the black screen lifted, the
    // objective (forwarded to everyone when `forward` and this is the
    // host) and the mission's banner on black for 2 s.
    void RunOpening(int objective, bool forward, const std::string& missionText);
    // Sets the objective line (on every device when `forward`).
    static void SetObjective(int objective, bool forward);
    // Shows the mission's banner on black for 2 s.
    static void ShowBanner(const std::string& text, float seconds = 2);

    int m_Killed = 0;
};

}  // namespace Tarvex
