/*
 * Runs a battle in which one shared value, m_CurrentWeapon, arms the players and the enemies
 * alike. OnAwake fills the pools and draws the whole phase table before the base class wakes,
 * since CreatePhases only hands out that stored draw. At each phase after the first, OnPhaseStart
 * sends the phase's weapon to every device, where SyncWeapon stores it and re-arms a living
 * soldier. The enemy plans read the same stored value, so they follow the change without a table
 * lookup of their own.
 */
#include "modes/arena/GunGame.h"

#include <algorithm>

#include "app/ColorUtil.h"
#include "app/i18n/LanguageManager.h"
#include "battle/InGamePoolManager.h"
#include "battle/Net.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

// The registered name has to match the string that OnPhaseStart passes to Net::Call.
ENGINE_REGISTER(GunGame, ArenaModeBase) {
    c.Remote("SyncWeapon", &GunGame::SyncWeapon, Engine::CallPolicy::HostOnly);
}

// Each pool must hold at least as many weapons as GunGamePhases draws from it. The tightest is
// CheapRevolvers, with 3 weapons for 2 draws. No weapon stands in two pools, and the fixed first
// weapon is in none, which keeps all 14 phases distinct.
GunGameWeaponPools GunGameWeaponPools::Initial() {
    using E = Equipment;
    GunGameWeaponPools p;
    p.pools[CheapPistols] = {E::Weapon_Beretta92, E::Weapon_USP, E::Weapon_M45A1, E::Weapon_CZ75};
    p.pools[CheapRevolvers] = {E::Weapon_MP412, E::Weapon_Unica6, E::Weapon_Rhino};
    p.pools[SMGs] = {E::Weapon_MP5, E::Weapon_MP7, E::Weapon_MX4, E::Weapon_Mac10, E::Weapon_Glock18C, E::Weapon_Beretta93R};
    p.pools[HandCannons] = {E::Weapon_DesertEagle357, E::Weapon_DesertEagle, E::Weapon_M500, E::Weapon_RagingBull,
                            E::Weapon_AF2011};
    p.pools[Shotguns] = {E::Weapon_Spas12, E::Weapon_BeneliM4, E::Weapon_USAS12, E::Weapon_MCS, E::Weapon_AA12};
    p.pools[AssaultRifles] = {E::Weapon_MK18, E::Weapon_AK47, E::Weapon_HoneyBadger, E::Weapon_AUG, E::Weapon_AK74,
                              E::Weapon_Famas};
    return p;
}

Equipment GunGameWeaponPools::Draw(Pool pool) {
    std::vector<Equipment>& list = pools.at(pool);
    // Drawing more often than a pool has weapons throws instead of indexing an empty list.
    if (list.empty()) throw std::out_of_range("GunGame: drew from an empty weapon pool");
    const Equipment weapon = list[Engine::Random::Range(0, static_cast<int>(list.size()))];
    list.erase(std::find(list.begin(), list.end(), weapon));
    return weapon;
}

std::string GunGame::MissionText() const { return I18N::LanguageManager::Data().game.gunGameMission; }

std::vector<GameDifficultyPhase> GunGame::GunGamePhases(GunGameWeaponPools& pools) {
    using P = GunGameWeaponPools;
    // Each phase has 20 enemies before scaling, an armour chance of 100 and exactly one weapon,
    // which OnPhaseStart reads as weapons[0].
    auto phase = [](Equipment weapon, float ap, float speed, float respawn, int maxSpawn) {
        return GameDifficultyPhase{{}, {weapon}, 20, 100, ap, 100, speed, respawn, maxSpawn, 1};
    };
    std::vector<GameDifficultyPhase> phases;
    // This weapon has to equal the initial value of m_CurrentWeapon, because OnPhaseStart sends no
    // weapon for phase 0.
    phases.push_back(phase(Equipment::Weapon_Glock17, 0, 0.2f, 10, 10));
    phases.push_back(phase(pools.Draw(P::CheapPistols), 5, 0.21f, 10, 10));
    phases.push_back(phase(pools.Draw(P::CheapRevolvers), 10, 0.22f, 10, 15));
    phases.push_back(phase(pools.Draw(P::CheapRevolvers), 15, 0.23f, 10, 15));
    phases.push_back(phase(pools.Draw(P::SMGs), 20, 0.24f, 7.5f, 20));
    phases.push_back(phase(pools.Draw(P::SMGs), 25, 0.25f, 7.5f, 20));
    phases.push_back(phase(pools.Draw(P::SMGs), 30, 0.26f, 7.5f, 20));
    phases.push_back(phase(pools.Draw(P::HandCannons), 35, 0.27f, 7, 30));
    phases.push_back(phase(pools.Draw(P::HandCannons), 40, 0.28f, 7, 30));
    phases.push_back(phase(pools.Draw(P::HandCannons), 45, 0.29f, 7, 30));
    phases.push_back(phase(pools.Draw(P::Shotguns), 50, 0.3f, 6, 30));
    phases.push_back(phase(pools.Draw(P::Shotguns), 55, 0.3f, 6, 30));
    phases.push_back(phase(pools.Draw(P::AssaultRifles), 60, 0.3f, 5, 30));
    phases.push_back(phase(pools.Draw(P::AssaultRifles), 65, 0.3f, 5, 30));
    return phases;
}

// Armour, speed and weapons are left unset because PlanSpecialUnit takes them from the running
// phase and the shared weapon.
std::vector<PhaseSpecialUnitDesign> GunGame::GunGameSpecialUnits() {
    PhaseSpecialUnitDesign champion;
    champion.Name = "Champion";
    champion.HP = 200;
    champion.UnitColor = ColorUtil::HexToColor("#0071FF");
    champion.HeadGear = Equipment::Hat_RiotHelmet;
    champion.BackGear = Equipment::Back_BallisticShield;
    champion.SpawnPhase = 0;
    return {champion};
}

// The 3 extra boxes are added after the scaling, so the game's length does not change them.
// Indices 0 and 1 both give the scaled count of 1 plus 3; index 2 gives the scaled count of 2 with
// no extra.
int GunGame::AmmoCountOfPhase(int p, GameLength length) {
    return ScaleSupplyCount(std::max(1, p), length) + (p <= 1 ? 3 : 0);
}

void GunGame::OnAwake() {
    m_Pools = GunGameWeaponPools::Initial();
    m_DrawnPhases = DrawPhases(m_Pools);
    ArenaModeBase::OnAwake();
}

void GunGame::SyncWeapon(int equipment) {
    const auto value = static_cast<Equipment>(equipment);
    InGamePoolManager* pools = InGamePoolManager::Instance();
    // The pool manager is tested for null before its lookup, and the refusal leaves the previous
    // weapon in place.
    if (!Engine::IsDefinedEnum(value) || value == Equipment::None || !pools || pools->GetWeaponPoolName(value).empty()) {
        Engine::Log::Warning(Engine::Str("SyncWeapon: refused weapon ", equipment, ", which has no weapon template."));
        return;
    }
    // The value is stored even while the soldier is dead, so both weapon getters return the new
    // weapon from here on.
    m_CurrentWeapon = value;
    if (PlayerController* soldier = PlayerController::Instance(); soldier && !soldier->Dead()) SetupWeapons();
}

void GunGame::OnBeforeSetupWeapons() {
    // The old pair goes before the new one is handed out.
    PlayerController* soldier = PlayerController::Instance();
    if (!soldier) return;
    // The soldier lets go of the weapon before it is destroyed, so no pointer to a dead object
    // stays behind.
    if (WeaponBase* alt = soldier->AltWeapon()) {
        soldier->SetAltWeapon(nullptr);
        alt->DestroyImmediate();
    }
}

void GunGame::OnPrimaryWeaponCreated(WeaponBase* weapon) {
    if (!weapon) return;
    weapon->SetRandomAttachments();
    weapon->SyncAttachments();
}

void GunGame::OnSecondaryWeaponCreated(WeaponBase* weapon) { OnPrimaryWeaponCreated(weapon); }

void GunGame::OnPhaseStart(int p) {
    // The first phase gets no banner and no weapon call, only the ammunition below.
    if (p >= 1) {
        Net::Call(*this, "SyncNextPhase", Net::Target::All);
        Net::Call(*this, "SyncWeapon", Net::Target::All, {std::int32_t{static_cast<std::int32_t>(m_Phases[p].weapons[0])}});
    }
    DropAmmunition(PhaseAmmunition(p), true);
}

ArenaModeBase::UnitPlan GunGame::PlanEnemy(const GameDifficultyPhase& phase) const {
    UnitPlan plan = ArenaModeBase::PlanEnemy(phase);
    plan.armor = ArmorSetting::UpToHundred;
    plan.armorValue = GetAPWithDifficultyFactor(phase.enemyAP);
    // The weapon comes from the shared value and not from the phase's list.
    plan.weapons = {m_CurrentWeapon};
    plan.destroyDroppedWeapon = true;
    return plan;
}

ArenaModeBase::UnitPlan GunGame::PlanSpecialUnit(int designIndex, const GameDifficultyPhase& phase) const {
    UnitPlan plan = ArenaModeBase::PlanSpecialUnit(designIndex, phase);
    // These three lines replace what the base plan took from the design; its other values stay.
    plan.armorValue = GetAPWithDifficultyFactor(phase.enemyAP);
    plan.speed = GetSpeedWithDifficultyFactor(phase.enemySpeed);
    plan.weapons = {m_CurrentWeapon};
    return plan;
}

}  // namespace Tarvex
