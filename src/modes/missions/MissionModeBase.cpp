/*
 * Gives the missions their common helpers for triggers, players, spawn positions and the start of
 * a battle. AreaOf turns a trigger into a plain box that outlives it, and SenderAt combines that
 * box with SenderSoldier and Area::Near to decide whether a remote call counts. ReferencePlayer
 * and OnGround serve placement: one picks the player to measure from, the other brings a point
 * down to the ground. RunOpening chains the start steps through SetObjective and ShowBanner, which
 * do nothing on a device without the in-game UI.
 */
#include "modes/missions/MissionModeBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/ui/ColliderTrigger.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/Net.h"
#include "battle/PlayerCameraController.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/gfx/text/WorldText.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"

namespace Tarvex {

ENGINE_REGISTER(MissionModeBase, GameModeBase) {}

// Measures from p to the nearest point of the box, so any point inside is at distance 0. For a box
// ending at x = 14 and starting at y = 0, the point (17, -4) gives 3 and 4, exactly 5 units.
// Positions that aren't finite are refused, as is an area never filled in.
bool MissionModeBase::Area::Near(Engine::Vector3 p, float reach) const {
    if (!valid || !std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    const float dx = std::max({min.x - p.x, 0.0f, p.x - max.x});
    const float dy = std::max({min.y - p.y, 0.0f, p.y - max.y});
    return dx * dx + dy * dy <= reach * reach;
}

void MissionModeBase::LabelTrigger(UI::ColliderTrigger* trigger, const std::string& text) {
    if (!trigger) return;
    for (auto* t : trigger->GetGameObject().GetComponentsInChildren<Engine::UI::WorldText>(true)) {
        t->SetText(text);
        return;
    }
}

MissionModeBase::Area MissionModeBase::AreaOf(const UI::ColliderTrigger* trigger) {
    Area area;
    if (!trigger) return area;
    const Engine::GameObject& go = trigger->GetGameObject();
    const Engine::Vector3 at = go.GetTransform().Position();
    // Without a box collider the area stays this single point, still valid, so Near measures from
    // the trigger's position.
    area.min = area.max = {at.x, at.y};
    area.valid = true;
    if (const auto* box = go.GetComponent<Engine::BoxCollider2D>()) {
        const Engine::Vector3 scale = go.GetTransform().LossyScale();
        const Engine::Vector2 c{at.x + box->Offset().x * scale.x, at.y + box->Offset().y * scale.y};
        // The size takes the absolute scale, so a mirrored object keeps min below max, while the
        // offset above keeps its sign. At x = 10 with offset 1, size 4 and scale -2 the area runs
        // from 4 to 12.
        const Engine::Vector2 half{0.5f * box->Size().x * std::fabs(scale.x), 0.5f * box->Size().y * std::fabs(scale.y)};
        area.min = {c.x - half.x, c.y - half.y};
        area.max = {c.x + half.x, c.y + half.y};
    }
    return area;
}

PlayerController* MissionModeBase::SenderSoldier() {
    const int sender = Net::RemoteSender();
    if (sender == 0 || sender == Net::LocalActor()) return PlayerController::Instance();
    InGameManager* manager = InGameManager::Instance();
    return manager ? manager->GetPlayerByActor(sender) : nullptr;
}

// A missing or dead soldier fails the test, and so does an invalid area.
bool MissionModeBase::SenderAt(const Area& area) {
    const PlayerController* soldier = SenderSoldier();
    return soldier && !soldier->Dead() && area.Near(soldier->GetTransform().Position(), TriggerReach);
}

bool MissionModeBase::ReferencePlayer(bool front, Engine::Vector3& out) {
    const PlayerController* own = PlayerController::Instance();
    if (!own) return false;
    out = own->GetTransform().Position();
    // Starting from the far extreme lets the first living player win. With living players at 12
    // and 20 and a dead one at 30, front gives 20 and rear gives 12.
    float best = front ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    bool found = false;
    if (const InGameManager* manager = InGameManager::Instance())
        for (const PlayerController* p : manager->Players()) {
            if (!p || p->Dead()) continue;
            const Engine::Vector3 at = p->GetTransform().Position();
            if (front ? at.x > best : at.x < best) best = at.x, out = at, found = true;
        }
    if (!found && !own->Dead()) out = own->GetTransform().Position();
    return true;
}

Engine::Vector3 MissionModeBase::OnGround(Engine::Vector3 p) {
    if (const PlayerCameraController* camera = PlayerCameraController::Instance(); camera && camera->HasBounds()) {
        const Engine::Vector2 b = camera->m_HorizontalBounds;
        // Keeps 1 unit inside either edge; the bounds must lie at least 2 apart, or the clamp's
        // limits would cross.
        p.x = std::clamp(p.x, b.x + 1, b.y - 1);
    }
    static const std::uint32_t ground = Engine::Layers::GetMask({"Ground"});
    // The ray starts 40 above p and runs 120 down, so for y = 0 it finds ground between 40 and
    // -80. On a miss p keeps its own height. The 0.1 added below places the point just above the
    // surface.
    const Engine::RaycastHit2D hit = Engine::Physics2D::Raycast({p.x, p.y + 40}, {0, -1}, 120, ground);
    if (hit) p.y = hit.point.y + 0.1f;
    p.z = 0;
    return p;
}

void MissionModeBase::SetObjective(int objective, bool forward) {
    InGameUIManager* ui = InGameUIManager::Instance();
    if (!ui) return;
    if (forward)
        ui->SetObjectiveText({objective, 0});
    else
        ui->SetObjectiveTextLocal({objective, 0});
}

void MissionModeBase::ShowBanner(const std::string& text, float seconds) {
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->ShowNotifier("000000", text, seconds, false);
}

void MissionModeBase::RunOpening(int objective, bool forward, const std::string& missionText) {
    ApplyOpeningAmmoBonus();
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->BlackscreenFadeOut();
    SetObjective(objective, forward);
    ShowBanner(missionText);
}

}  // namespace Tarvex
