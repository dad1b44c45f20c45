// The scripted player's judgement in a fight, as an average player plays:
// when to reload, when a grenade is worth it, when to fall back.
#include <algorithm>
#include <cmath>

#include "battle/InGameManager.h"
#include "battle/ItemBase.h"
#include "battle/ItemBox.h"
#include "battle/ScriptedPlayer.h"
#include "characters/Armor.h"
#include "characters/PlayerController.h"
#include "engine/core/Log.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HumanoidAIController.h"
#include "characters/MachineCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

namespace {

// How fast an enemy soldier closes in (m/s), and a reload too long to top
// up a magazine that is still more than a third full.
constexpr float kEnemyPace = 2.0f;
constexpr float kLongReload = 3.0f;
// A gun of this reach fires from beyond where riflemen stop to fire.
constexpr float kOutreach = 10.0f;
// Where gunmen fight the soldier from, and how much more a lying gun must
// be worth there to be taken.
constexpr float kGunfightDistance = 7.0f;
constexpr float kBetterGunfight = 1.15f;
// How much more the holstered gun must be worth to be drawn again.
constexpr float kStrongerHolstered = 1.05f;
// A heavy hit is kept in mind this long (s), and a kit is used while the
// health left is no more than this many times such a hit.
constexpr float kHeavyHitMemory = 20.0f;
constexpr float kHeavyHitMargin = 1.35f;
// ... but not above this share of full health (a kit would be half wasted).
constexpr float kHeavyHitCeiling = 0.75f;
// How far a round may pass above or below the line of fire and still meet a body.
constexpr float kHeadRoom = 0.5f;
constexpr float kLegRoom = 1.3f;

}  // namespace

float ScriptedPlayer::RefillTime(const WeaponBase& w) {
    // A gun fed shell by shell takes its reload time for every shell.
    const float shells = w.m_WeaponReloadType == WeaponReloadType::Insert ? static_cast<float>(std::max(w.m_ClipSize, 1)) : 1.0f;
    return shells * w.m_ReloadTime;
}

float ScriptedPlayer::HarmPerSecond(const WeaponBase& w, float distance, float bodies, float reloadWeight) {
    // Harm per second over a magazine and its reload, for the share of
    // rounds that meet a body `distance` off (a wide gun's fly over the
    // head or under the feet), from the gun's own figures, as its
    // description gives them (a gun on the ground reads as nobody's).
    const float clip = static_cast<float>(std::max(w.m_ClipSize, 1));
    const float rise = std::max(w.m_Accuracy, 0.01f) * distance;
    const float share = (std::min(kHeadRoom, rise) + std::min(kLegRoom, rise)) / (2 * rise);
    return share * bodies * w.m_Damage * static_cast<float>(std::max(w.Pellets(), 1)) * clip /
           (clip * std::max(w.m_FireRate, 0.01f) + reloadWeight * RefillTime(w));
}

float ScriptedPlayer::GunfightWorth(const WeaponBase& w) {
    // The reload counts twice: under fire it is time spent taking hits
    // without answering, so a belt-fed gun's long change weighs against its
    // big box.
    return HarmPerSecond(w, kGunfightDistance, 1, 2);
}

bool ScriptedPlayer::ReloadsNow(const WeaponBase& weapon, float enemyDistance, bool sheltered) const {
    if (weapon.Reloading() || weapon.CurrentAmmo() <= 0) return false;
    const int clip = weapon.CurrentAmmoInClip();
    if (clip == 0) return true;
    const int full = weapon.GetClipSize();
    if (full <= 1) return false;
    // Elsewhere: a magazine under a third while nobody is close, or from cover.
    if (!ReadsTheArena()) return clip * 3 <= full && (sheltered || enemyDistance > m_FireDistance + 2);
    // A gun fed shell by shell is filled whenever nobody is in reach: its
    // next shot ends the reload.
    if (weapon.WeaponReloadType() == WeaponReloadType::Insert)
        return clip < full && (sheltered || enemyDistance > m_FireDistance + 2);
    // A magazine is topped up from behind cover, or when the nearest enemy
    // (either way) is too far to come within reach before the new one is in:
    // under two thirds for a quick change, under a third for a long one (a
    // belt-fed gun's five seconds are not spent on a few rounds).
    const PlayerController* soldier = PlayerController::Instance();
    const float nearest = soldier ? std::min(enemyDistance, NearestEnemyDistance(soldier->GetTransform().Position()))
                                  : enemyDistance;
    const float time = weapon.ReloadTime();  // the gun's own, before skills
    if (!sheltered && nearest <= m_FireDistance + 2 + time * kEnemyPace) return false;
    return time >= kLongReload ? clip * 3 <= full : clip * 3 < full * 2;
}

int ScriptedPlayer::EnemiesNear(Engine::Vector3 at, float radius, bool& machine, float* toughest) const {
    int n = 0;
    machine = false;
    if (toughest) *toughest = 0;
    for (BaseCharacterController* u : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>()) {
        if (u->UnitTeam() != UnitTeam::Enemy) continue;
        const Health* h = u->GetGameObject().GetComponent<Health>();
        if (!h || h->Dead()) continue;
        const Engine::Vector3 p = u->GetTransform().Position();
        if (std::fabs(p.x - at.x) > radius || std::fabs(p.y - at.y) > 2.5f) continue;
        ++n;
        if (dynamic_cast<const MachineCharacterController*>(u)) machine = true;
        if (toughest) *toughest = std::max(*toughest, h->Value());
    }
    return n;
}

float ScriptedPlayer::ThreatPush(Engine::Vector3 at, float fireDistance, float margin) const {
    // Enemies on about this level whose own reach (where they stop to fire
    // or bite, and keep firing a step beyond) is shorter than the soldier's
    // fire distance: a player fights those from just outside it, where they
    // never fire. Standing inside reaches, it goes away from the side that
    // weighs more (deeper in, tougher enemies), when there is room that way.
    float left = 0, right = 0;  // how deep it stands in reaches on each side, weighed by the enemy's toughness
    float roomLeft = 1e9f, roomRight = 1e9f;  // distance to the nearest enemy on each side
    for (BaseCharacterController* u : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>()) {
        if (u->UnitTeam() != UnitTeam::Enemy) continue;
        const Health* h = u->GetGameObject().GetComponent<Health>();
        if (!h || h->Dead()) continue;
        const Engine::Vector3 p = u->GetTransform().Position();
        if (std::fabs(p.y - at.y) > 2.5f) continue;
        const float dx = p.x - at.x;
        if (dx < 0) roomLeft = std::min(roomLeft, -dx);
        else roomRight = std::min(roomRight, dx);
        const auto* ai = dynamic_cast<const HumanoidAIController*>(u);
        if (!ai) continue;
        const float reach =
            ReadsTheArena() ? ReachOf(*ai, at) : ai->ActualAttackDistance() + HumanoidAIController::EngagedReachSlack;
        if (reach + 1.0f >= fireDistance) continue;  // it outreaches the soldier: nothing to keep out of
        const float depth = reach + margin - std::fabs(dx);
        if (depth <= 0) continue;
        // A boss or a heavy counts for more than a rifleman.
        const float weight = 1.0f + std::max(h->MaxValue() / 150.0f - 1.0f, 0.0f);
        (dx < 0 ? left : right) += depth * weight;
    }
    if (left == 0 && right == 0) return 0;
    // Away from the side that weighs more, when there is room to go.
    const float way = left > right ? 1.0f : -1.0f;
    if (std::fabs(left - right) < 0.25f * std::max(left, right)) return 0;  // held evenly from both sides
    return (way > 0 ? roomRight : roomLeft) > 3.0f ? way : 0.0f;
}

bool ScriptedPlayer::GrenadeWorthIt(Engine::Vector3 target) const {
    // A group of two or more, or a machine, within a blast's width.
    bool machine = false;
    const int n = EnemiesNear(target, 3.0f, machine);
    return n >= 2 || machine || GrenadeAtBoss(target);
}

bool ScriptedPlayer::HealsNow(float health, float maxHealth) const {
    if (health < 0.5f * maxHealth) return true;
    return m_Clock - m_HeavyHitAt < kHeavyHitMemory &&
           health <= std::min(kHeavyHitMargin * m_HeavyHit, kHeavyHitCeiling * maxHealth);
}

void ScriptedPlayer::NoteHit(float harm) {
    // A hit of the last while, or the heaviest one since.
    if (m_Clock - m_HeavyHitAt >= kHeavyHitMemory || harm >= m_HeavyHit) {
        m_HeavyHit = harm;
        m_HeavyHitAt = m_Clock;
    }
}

bool ScriptedPlayer::FallsBack(float health, float maxHealth, bool hasHealItems, float enemyDistance) const {
    // Low and with nothing left to heal: keeps its distance while it fights.
    return !hasHealItems && health < 0.35f * maxHealth && enemyDistance < m_KeepDistance + 2;
}

const WeaponBase* ScriptedPlayer::LyingWeaponInReach(const PlayerController& soldier) const {
    const auto& lying = soldier.WeaponsInRange();
    const WeaponBase* next = lying.empty() ? nullptr : lying.back().Get();
    if (!next) return nullptr;
    // Never one it threw away itself.
    for (const Engine::Handle<WeaponBase>& h : m_Dropped)
        if (h.Get() == next) return nullptr;
    return next;
}

const WeaponBase* ScriptedPlayer::NearestLyingWeapon(Engine::Vector3 me, float reach, float rise,
                                                     const std::function<bool(const WeaponBase&)>& wanted) const {
    const WeaponBase* nearest = nullptr;
    float best = reach;
    for (const WeaponBase* w : Engine::Runtime::Get().FindObjectsOfType<WeaponBase>()) {
        if (w->Owner() || w->ParentWeapon() || w->Embedded() || !w->CanPickup() || !w->GetGameObject().ActiveInHierarchy())
            continue;
        const Engine::Vector3 p = w->GetTransform().Position();
        const float d = std::fabs(p.x - me.x);
        if (std::fabs(p.y - me.y) > rise || d >= best) continue;
        if (std::any_of(m_Dropped.begin(), m_Dropped.end(), [w](const Engine::Handle<WeaponBase>& h) { return h.Get() == w; }))
            continue;
        if (!wanted(*w)) continue;
        best = d;
        nearest = w;
    }
    return nearest;
}

bool ScriptedPlayer::TakesLyingWeapon(const PlayerController& soldier) const {
    // A lying weapon in place of one with no rounds left at all, or one
    // clearly worth more in a gunfight; never one it threw away itself (it
    // would trade the same empty guns back and forth instead of reloading).
    const WeaponBase* current = soldier.CurrentWeapon();
    if (!current) return true;
    const WeaponBase* next = LyingWeaponInReach(soldier);
    if (!next) return false;
    if (next->IsAmmoOut() || next->WeaponType() == WeaponType::HeavyWeapon) return current->IsAmmoOut();
    if (const std::optional<bool> boss = BossWeaponChoice(*current, *next)) return *boss;
    if (current->IsAmmoOut()) return true;
    // Reach first: a gun that must come inside where riflemen stop to fire
    // is no gain for one that fires from beyond it (a shotgun for a machine
    // pistol). Then the harm that meets a body: a rifle for a sub-machine
    // gun, but not a belt-fed gun for a rifle.
    if (next->GetRange() < std::min(current->GetRange(), kOutreach)) return false;
    return GunfightWorth(*next) > kBetterGunfight * GunfightWorth(*current);
}

bool ScriptedPlayer::SwapsToHolstered(const PlayerController& soldier) const {
    // Back to the long gun when a handgun is in hand and the long gun has rounds.
    const WeaponBase* current = soldier.CurrentWeapon();
    const WeaponBase* alt = soldier.AltWeapon();
    if (!current || !alt || current->Reloading() || alt->IsAmmoOut()) return false;
    const auto handgun = [](const WeaponBase& w) { return static_cast<int>(w.WeaponType()) <= 2; };
    if (handgun(*current) && !handgun(*alt)) return true;
    // An empty weapon in hand while the other has rounds.
    return current->IsAmmoOut();
}

bool ScriptedPlayer::SwapsBackToStronger(const PlayerController& soldier) const {
    const WeaponBase* current = soldier.CurrentWeapon();
    const WeaponBase* alt = soldier.AltWeapon();
    if (!current || !alt || current->Reloading() || alt->IsAmmoOut()) return false;
    if (GunfightWorth(*alt) < kStrongerHolstered * GunfightWorth(*current)) return false;
    if (alt->CurrentAmmoInClip() > 0) return true;
    // Drawn dry it must be reloaded first: instead of the reload the gun in
    // hand needs anyway, or while that costs nothing.
    return current->CurrentAmmoInClip() == 0 || NearestEnemyDistance(soldier.GetTransform().Position()) > m_FireDistance + 2;
}

bool ScriptedPlayer::PickupInReach(Engine::Vector3 me, float reach, float& x) const {
    // The nearest pickup or supply box it can take by walking to it. The
    // soldier does not climb: one lying on a ledge or on cover above it
    // stays out of its reach however close it stands, and so does one
    // still falling.
    bool found = false;
    float best = reach;
    auto consider = [&](const Engine::Component& c, float takeDistance) {
        if (!c.GetGameObject().ActiveInHierarchy()) return;
        const Engine::Vector3 p = c.GetTransform().Position();
        if (std::fabs(p.y - me.y) > takeDistance - 0.1f) return;
        const float d = std::fabs(p.x - me.x);
        if (d >= best) return;
        best = d;
        x = p.x;
        found = true;
    };
    for (ItemBase* item : Engine::Runtime::Get().FindObjectsOfType<ItemBase>())
        if (!item->Destroyed()) consider(*item, item->m_PickupDistance);
    for (ItemBox* box : Engine::Runtime::Get().FindObjectsOfType<ItemBox>())
        if (!box->ItemGenerated()) consider(*box, box->m_DestroyDistance);
    for (MasterControlledItemBox* box : Engine::Runtime::Get().FindObjectsOfType<MasterControlledItemBox>())
        if (!box->ItemGenerated()) consider(*box, box->m_DestroyDistance);
    return found;
}

void ScriptedPlayer::Report(PlayerController& soldier, const BaseCharacterController* enemy) const {
    // With --verbose: how the fight stands every few seconds.
    const Health* health = soldier.GetGameObject().GetComponent<Health>();
    const Armor* armor = soldier.GetGameObject().GetComponent<Armor>();
    const WeaponBase* weapon = soldier.CurrentWeapon();
    const WeaponBase* alt = soldier.AltWeapon();
    bool machine = false;
    const Engine::Vector3 me = soldier.GetTransform().Position();
    const int near = EnemiesNear(me, 12, machine);
    const Engine::Vector3 e = enemy ? enemy->GetTransform().Position() : Engine::Vector3{};
    int inReach = 0;
    float targetReach = -1;
    for (BaseCharacterController* u : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>()) {
        if (u->UnitTeam() != UnitTeam::Enemy) continue;
        const Health* h = u->GetGameObject().GetComponent<Health>();
        if (!h || h->Dead()) continue;
        const auto* ai = dynamic_cast<const HumanoidAIController*>(u);
        if (!ai) continue;
        const float r = ai->ActualAttackDistance() + 0.5f;
        if (u == enemy) targetReach = r;
        if (std::fabs(u->GetTransform().Position().x - me.x) <= r) ++inReach;
    }
    Engine::Log::Debug(Engine::Str("autopilot t ", m_Clock, " x ", me.x, ",", me.y, " health ",
                                   health ? health->Value() : 0, " armour ", armor ? armor->Value() : 0, " weapon ",
                                   weapon ? weapon->m_WeaponName : "-", " ", weapon ? weapon->CurrentAmmoInClip() : 0, "/",
                                   weapon ? weapon->CurrentAmmo() : 0, " alt ", alt ? alt->CurrentAmmo() : 0, " heals ",
                                   soldier.HealItems().size(), " grenades ", soldier.Grenades().size(), " nearest ",
                                   enemy ? enemy->GetGameObject().Name() : "-", " at ", e.x, ",", e.y, " health ",
                                   enemy && enemy->GetGameObject().GetComponent<Health>() ? enemy->GetGameObject().GetComponent<Health>()->Value() : 0, " within 12: ", near, " in reach ", inReach, " its reach ", targetReach, " shots ", m_Shots, " kills ",
                                   InGameManager::Instance() ? InGameManager::Instance()->Bodycount() : 0,
                                   RoundReading()));
}

}  // namespace Tarvex
