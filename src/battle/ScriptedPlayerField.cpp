// The scripted player's reading of the field and of its two guns, as a
// player learns them after a few battles: it keeps off the doors enemies
// come out of, and it draws its loaded second gun rather than reload a dry
// one in the middle of a fight.
#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/GameModeBase.h"
#include "battle/ItemBase.h"
#include "battle/ScriptedPlayer.h"
#include "characters/Armor.h"
#include "battle/Scenery.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HumanoidAIController.h"
#include "characters/HumanoidCharacterController.h"
#include "characters/PlayerController.h"
#include "characters/UnitInterfaces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

namespace {

// A swap locks the trigger about 0.3 s: a reload longer than this is worth
// a swap when the other gun is loaded.
constexpr float kSwapBeatsReload = 0.8f;

// Damage a gun puts out per second of fire.
float DamagePerSecond(const WeaponBase& weapon) {
    return weapon.GetDamage() / std::max(weapon.GetFireRate(), 0.03f);
}

}  // namespace

bool ScriptedPlayer::ReadsTheArena() const {
    if (m_ArenaTactics) return true;
    // The arena's soldier modes (not the zombies' gun game, whose play
    // against biters is its own).
    const GameModeBase* mode = GameModeBase::Instance();
    return mode && (mode->GameMode() == GameMode::Onslaught || mode->GameMode() == GameMode::GunGame);
}

float ScriptedPlayer::NearestEnemyDistance(Engine::Vector3 me) const {
    float best = std::numeric_limits<float>::max();
    for (BaseCharacterController* u : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>()) {
        if (u->UnitTeam() != UnitTeam::Enemy) continue;
        const Health* h = u->GetGameObject().GetComponent<Health>();
        if (!h || h->Dead()) continue;
        const Engine::Vector3 p = u->GetTransform().Position();
        if (std::fabs(p.y - me.y) > 2.5f) continue;
        best = std::min(best, std::fabs(p.x - me.x));
    }
    return best;
}

bool ScriptedPlayer::SwapsNow(const PlayerController& soldier) {
    const WeaponBase* current = soldier.CurrentWeapon();
    const WeaponBase* alt = soldier.AltWeapon();
    if (!current || !alt) return false;
    if (!ReadsTheArena()) return SwapsToHolstered(soldier);
    const float nearest = NearestEnemyDistance(soldier.GetTransform().Position());
    const bool fighting = nearest <= m_FireDistance + 2;
    // Its magazine is dry (or it has begun the long reload) in a fight and
    // the other gun is loaded: drawing that one is quicker than reloading.
    if (fighting && current->CurrentAmmoInClip() == 0 && alt->CurrentAmmoInClip() > 0 &&
        current->ReloadTime() > kSwapBeatsReload) {
        m_SwappedForClipAt = m_Clock;
        return true;
    }
    // Both dry in a fight: the better gun is the one reloaded (a swap costs
    // a moment, a weak sidearm costs the fight).
    if (fighting && current->CurrentAmmoInClip() == 0 && alt->CurrentAmmoInClip() == 0 && alt->CurrentAmmo() > 0 &&
        !current->Reloading() && DamagePerSecond(*alt) > 1.3f * DamagePerSecond(*current)) {
        m_SwappedForClipAt = m_Clock;
        return true;
    }
    // The holstered gun's magazine is dry: in a fight it stays holstered
    // (drawing it would mean reloading there); with nobody near it is drawn
    // and reloaded while that is safe.
    if (alt->CurrentAmmoInClip() == 0 && alt->CurrentAmmo() > 0) {
        if (fighting || current->Reloading()) return false;
        m_SwappedForClipAt = m_Clock;
        return true;
    }
    return SwapsToHolstered(soldier);
}

float ScriptedPlayer::ReachOf(const HumanoidAIController& enemy, Engine::Vector3 at) {
    const float reach = enemy.ActualAttackDistance() + HumanoidAIController::EngagedReachSlack;
    const WeaponBase* weapon = enemy.CurrentWeapon();
    if (!weapon) return reach;
    const Engine::Vector3 p = enemy.GetTransform().Position();
    const float toward = at.x < p.x ? -1.0f : 1.0f;
    for (BaseCharacterController* u : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>()) {
        if (u == &enemy || u->UnitTeam() != enemy.UnitTeam()) continue;
        const Health* h = u->GetGameObject().GetComponent<Health>();
        if (!h || h->Dead()) continue;
        const Engine::Vector3 q = u->GetTransform().Position();
        const float ahead = (q.x - p.x) * toward;
        if (ahead <= 0 || ahead > HumanoidCharacterController::BodyWidth + 0.3f || std::fabs(q.y - p.y) > 1.0f) continue;
        return std::max(reach, std::min(enemy.ActualAttackDistance() + HumanoidAIController::HeldBackReach,
                                        weapon->GetRange()));
    }
    return reach;
}

bool ScriptedPlayer::ReloadHoldsFire(const WeaponBase& weapon) const {
    if (!weapon.Reloading()) return false;
    return weapon.WeaponReloadType() != WeaponReloadType::Insert || weapon.CurrentAmmoInClip() < 1 || !ReadsTheArena();
}

bool ScriptedPlayer::JustSwapped() const { return m_Clock - m_SwappedForClipAt < 0.6f; }

float ScriptedPlayer::KeepsOffDoors(Engine::Vector3 me, float move) const {
    // Enemies come out of the spawn doors; a door lights up before one does.
    // It keeps away from a lit door, and out of the dead end between an end
    // door and the wall behind it.
    struct Door {
        float x, reach;
    };
    std::vector<Door> doors;
    if (!ReadsTheArena()) return move;
    float leftmost = std::numeric_limits<float>::max(), rightmost = -leftmost;
    for (EnemySpawnDoor* door : Engine::Runtime::Get().FindObjectsOfType<EnemySpawnDoor>()) {
        if (!door->GetGameObject().ActiveInHierarchy()) continue;
        const Engine::Vector3 p = door->GetTransform().Position();
        leftmost = std::min(leftmost, p.x);
        rightmost = std::max(rightmost, p.x);
        if (std::fabs(p.y - me.y) > 2.5f) continue;
        // A dark door is walked past; a lit one is kept away from.
        if (door->m_RedGlow && door->m_RedGlow->ActiveSelf()) doors.push_back({p.x, kLitDoorReach});
    }
    const bool ends = leftmost < rightmost;
    const auto inside = [&](float x) {
        if (ends && (x < leftmost + kDoorReach || x > rightmost - kDoorReach)) return true;
        return std::any_of(doors.begin(), doors.end(), [&](const Door& d) { return std::fabs(x - d.x) < d.reach; });
    };
    if (inside(me.x)) {
        // Out the way that leaves the doors behind: inward at an end, else
        // away from the nearest door.
        if (ends && me.x < leftmost + kDoorReach) return 1.0f;
        if (ends && me.x > rightmost - kDoorReach) return -1.0f;
        const Door* nearest = &doors.front();
        for (const Door& d : doors)
            if (std::fabs(d.x - me.x) < std::fabs(nearest->x - me.x)) nearest = &d;
        return me.x >= nearest->x ? 1.0f : -1.0f;
    }
    // No step into a door's reach.
    if (move != 0 && inside(me.x + move * 0.6f)) return 0.0f;
    return move;
}

bool ScriptedPlayer::GrabsInFight(const PlayerController& soldier, float enemyX, float fireDistance, float& x) const {
    // A medikit while hurt, body armour while its own is worn down, a grenade:
    // worth a few steps in a fight, where it lies behind the soldier or well
    // short of the enemy and outside the reach of those its gun outreaches.
    if (!ReadsTheArena()) return false;
    const Engine::Vector3 me = soldier.GetTransform().Position();
    const Health* health = soldier.GetGameObject().GetComponent<Health>();
    const Armor* armor = soldier.GetGameObject().GetComponent<Armor>();
    const bool hurt = health && health->Value() < health->MaxValue() - 15;
    const bool worn = armor && armor->Value() < 0.7f * armor->MaxValue();
    const float toward = enemyX > me.x ? 1.0f : -1.0f;
    const float enemyDistance = std::fabs(enemyX - me.x);
    bool found = false;
    float best = kGrabReach;
    for (ItemBase* item : Engine::Runtime::Get().FindObjectsOfType<ItemBase>()) {
        if (item->Destroyed() || !item->GetGameObject().ActiveInHierarchy()) continue;
        const bool wanted = (hurt && dynamic_cast<ItemMedikit*>(item)) || (worn && dynamic_cast<ItemArmor*>(item)) ||
                            dynamic_cast<ItemGrenade*>(item) || (hurt && dynamic_cast<ItemFullMedikit*>(item));
        if (!wanted) continue;
        const Engine::Vector3 p = item->GetTransform().Position();
        if (std::fabs(p.y - me.y) > item->m_PickupDistance + 0.4f) continue;  // on a ledge, or still falling
        const float dx = p.x - me.x, d = std::fabs(dx);
        if (d >= best) continue;
        if (dx * toward > 0 && d > enemyDistance - 4.0f) continue;  // at the enemy's feet
        if (ThreatPush(p, fireDistance, 0.3f) != 0) continue;      // inside an outreached enemy's reach
        best = d;
        x = p.x;
        found = true;
    }
    return found;
}

}  // namespace Tarvex
