// The scripted player's judgement in a fight, as an average player plays:
// when to reload, when a grenade is worth it, when to fall back.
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
#include "characters/MachineCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

bool ScriptedPlayer::ReloadsNow(const WeaponBase& weapon, float enemyDistance, bool sheltered) const {
    if (weapon.Reloading() || weapon.CurrentAmmo() <= 0) return false;
    const int clip = weapon.CurrentAmmoInClip();
    if (clip == 0) return true;
    // A magazine under a third is topped up while nobody is close, or from
    // behind cover.
    const int full = weapon.GetClipSize();
    if (full <= 1 || clip * 3 > full) return false;
    return sheltered || enemyDistance > m_FireDistance + 2;
}

int ScriptedPlayer::EnemiesNear(Engine::Vector3 at, float radius, bool& machine) const {
    int n = 0;
    machine = false;
    for (BaseCharacterController* u : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>()) {
        if (u->UnitTeam() != UnitTeam::Enemy) continue;
        const Health* h = u->GetGameObject().GetComponent<Health>();
        if (!h || h->Dead()) continue;
        const Engine::Vector3 p = u->GetTransform().Position();
        if (std::fabs(p.x - at.x) > radius || std::fabs(p.y - at.y) > 2.5f) continue;
        ++n;
        if (dynamic_cast<const MachineCharacterController*>(u)) machine = true;
    }
    return n;
}

bool ScriptedPlayer::GrenadeWorthIt(Engine::Vector3 target) const {
    // A group of two or more, or a machine, within a blast's width.
    bool machine = false;
    const int n = EnemiesNear(target, 3.0f, machine);
    return n >= 2 || machine;
}

bool ScriptedPlayer::FallsBack(float health, float maxHealth, bool hasHealItems, float enemyDistance) const {
    // Low and with nothing left to heal: keeps its distance while it fights.
    return !hasHealItems && health < 0.35f * maxHealth && enemyDistance < m_KeepDistance + 2;
}

bool ScriptedPlayer::TakesLyingWeapon(const PlayerController& soldier) const {
    // A lying weapon in place of one with no rounds left at all, or a long
    // gun in place of a handgun; never one it threw away itself (it would
    // trade the same empty guns back and forth instead of reloading).
    const WeaponBase* current = soldier.CurrentWeapon();
    if (!current) return true;
    const auto& lying = soldier.WeaponsInRange();
    const WeaponBase* next = lying.empty() ? nullptr : lying.back().Get();
    if (!next) return false;
    for (const Engine::Handle<WeaponBase>& h : m_Dropped)
        if (h.Get() == next) return false;
    const auto handgun = [](const WeaponBase& w) { return static_cast<int>(w.WeaponType()) <= 2; };
    return current->IsAmmoOut() || (handgun(*current) && !handgun(*next));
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
    Engine::Log::Debug(Engine::Str("autopilot t ", m_Clock, " x ", soldier.GetTransform().Position().x, " health ",
                                   health ? health->Value() : 0, " armour ", armor ? armor->Value() : 0, " weapon ",
                                   weapon ? weapon->m_WeaponName : "-", " ", weapon ? weapon->CurrentAmmoInClip() : 0, "/",
                                   weapon ? weapon->CurrentAmmo() : 0, " alt ", alt ? alt->CurrentAmmo() : 0, " heals ",
                                   soldier.HealItems().size(), " grenades ", soldier.Grenades().size(), " nearest ",
                                   enemy ? enemy->GetGameObject().Name() : "-", " at ", e.x, ",", e.y, " health ",
                                   enemy && enemy->GetGameObject().GetComponent<Health>() ? enemy->GetGameObject().GetComponent<Health>()->Value() : 0, " within 12: ", near, " shots ", m_Shots, " kills ",
                                   InGameManager::Instance() ? InGameManager::Instance()->Bodycount() : 0));
}

}  // namespace Tarvex
