// The ticket battle's units on the host: the kinds with their losses, the
// garrisons, the streams, the gunship and the waves that answer a capture.
#include <algorithm>

#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/InvalidEnum.h"
#include "battle/InGameManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "battle/Scenery.h"
#include "characters/AerialVehicleCharacterController.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HumanoidStationaryCharacterController.h"
#include "characters/PlayerController.h"
#include "characters/VehicleCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "modes/warfare/ArmoredStrike.h"
#include "modes/warfare/WarfareField.h"
#include "modes/warfare/WarfareModeBase.h"
#include "weapons/HitVFX.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

namespace {

using E = Equipment;

// Row index for m_AliveArmour and m_ArmourSpawned: the enemy takes row 1, and a team of any other
// value falls into row 0 with our side.
constexpr int Side(UnitTeam team) { return team == UnitTeam::Enemy ? 1 : 0; }
// The enumerator's own value is the index, so HMGV is 0, IFV 1 and MBT 2. ArmourCap, both armour
// counters and the cost, score and type tables in HandleArmourDead rely on that order; reordering
// the enum means reordering them all.
constexpr int KindIndex(ArmoredStrike::Armour kind) { return static_cast<int>(kind); }

const char* KindName(ArmoredStrike::Armour kind) {
    switch (kind) {
        case ArmoredStrike::Armour::HMGV: return "HMGV";
        case ArmoredStrike::Armour::IFV: return "IFV";
        case ArmoredStrike::Armour::MBT: return "MBT";
    }
    // Reached just for a value outside the enum, which is then treated as an HMGV; FiguresOf falls
    // back the same way, so name and figures still agree.
    return "HMGV";
}

// Hit points, reach and ticket cost of an armour class.
struct ArmourFigures {
    float hitPoints;
    // The base attack distance; SpawnArmour puts it through the difficulty factor before the
    // vehicle gets it.
    float range;
};
// Both figures rise with the class, from 2500 hit points and a reach of 10 for an HMGV to 7500 and
// 17 for an MBT.
ArmourFigures FiguresOf(ArmoredStrike::Armour kind) {
    switch (kind) {
        case ArmoredStrike::Armour::HMGV: return {2500, 10};
        case ArmoredStrike::Armour::IFV: return {4000, 13};
        case ArmoredStrike::Armour::MBT: return {7500, 17};
    }
    return {2500, 10};
}

// The one of five by difficulty.
Equipment ByDifficulty(Difficulty difficulty, const std::array<Equipment, 5>& list) {
    // The difficulty's numeric value picks the entry, so this relies on Easy to Nightmare being 0
    // to 4 in that order. None has no entry and ends in the throw below rather than in an index.
    switch (difficulty) {
        case Difficulty::Easy:
        case Difficulty::Normal:
        case Difficulty::Hard:
        case Difficulty::Extreme:
        case Difficulty::Nightmare: return list[static_cast<std::size_t>(difficulty)];
        case Difficulty::None: break;
    }
    throw InvalidEnum("Difficulty", difficulty);
}

}  // namespace

// ---- the tables ----

const std::vector<Equipment>& ArmoredStrike::UnitWeaponsOf(Difficulty difficulty) {
    // The three lists are built once, on the first call, and live until the program ends, so the
    // reference handed out stays valid for whoever keeps it.
    static const std::vector<Equipment> light{
        E::Weapon_Glock17, E::Weapon_Beretta92, E::Weapon_MP412, E::Weapon_VZ61,     E::Weapon_MP5, E::Weapon_SuperShorty,
        E::Weapon_Spas12,  E::Weapon_RPK,       E::Weapon_HK21,  E::Weapon_K1,       E::Weapon_AKS74U, E::Weapon_AUG,
        E::Weapon_Mini14,  E::Weapon_RFB,       E::Weapon_M79,   E::Weapon_3GL,      E::Weapon_M72, E::Weapon_RPG7};
    static const std::vector<Equipment> hard{
        E::Weapon_M45A1, E::Weapon_Jericho941, E::Weapon_ColtPython, E::Weapon_DesertEagle, E::Weapon_MP7,
        E::Weapon_P90,   E::Weapon_Spas15,     E::Weapon_USAS12,     E::Weapon_M249,        E::Weapon_MG4,
        E::Weapon_MK18,  E::Weapon_SA80,       E::Weapon_AK47,       E::Weapon_G2SASS,      E::Weapon_HK69,
        E::Weapon_GM94,  E::Weapon_AT4,        E::Weapon_RPG16};
    static const std::vector<Equipment> heavy{
        E::Weapon_Beretta93R, E::Weapon_USP,   E::Weapon_Glock18C, E::Weapon_RagingBull, E::Weapon_M500,
        E::Weapon_Vityaz,     E::Weapon_UMP45, E::Weapon_M870,     E::Weapon_AA12,       E::Weapon_Negev,
        E::Weapon_MG3,        E::Weapon_Famas, E::Weapon_HK416,    E::Weapon_AN94,       E::Weapon_MK14,
        E::Weapon_SPX,        E::Weapon_MK13,  E::Weapon_M32,      E::Weapon_PZF3,       E::Weapon_MK153};
    // Five difficulties share three lists: Easy and Normal the first, Hard the second, Extreme and
    // Nightmare the third. None throws, so a difficulty has to be chosen before the first soldier
    // is equipped.
    switch (difficulty) {
        case Difficulty::Easy:
        case Difficulty::Normal: return light;
        case Difficulty::Hard: return hard;
        case Difficulty::Extreme:
        case Difficulty::Nightmare: return heavy;
        case Difficulty::None: break;
    }
    throw InvalidEnum("Difficulty", difficulty);
}

Equipment ArmoredStrike::ATWeaponOf(Difficulty difficulty) {
    return ByDifficulty(difficulty, {E::Weapon_M72, E::Weapon_M72, E::Weapon_RPG7, E::Weapon_AT4, E::Weapon_AT4});
}

Equipment ArmoredStrike::FlameThrowerWeaponOf(Difficulty difficulty) {
    return ByDifficulty(difficulty, {E::Weapon_XM17FlameSideArm, E::Weapon_XM17FlameSideArm, E::Weapon_FA1Flamer,
                                     E::Weapon_XM3Flamethrower, E::Weapon_XM3Flamethrower});
}

Equipment ArmoredStrike::GrenadierWeaponOf(Difficulty difficulty) {
    return ByDifficulty(difficulty, {E::Weapon_M79, E::Weapon_M79, E::Weapon_ChinaLake, E::Weapon_M32, E::Weapon_M32});
}

// Picks a fixed plan by how many points we hold, in steps of two up to eight. With 3 held it
// returns two waves: an ally IFV drop with an enemy HMGV at the rear and an IFV at the front, then
// a lone enemy IFV at the rear. The inner lists are the waves, and their order is the order in
// which they arrive.
const std::vector<ArmoredStrike::Wave>& ArmoredStrike::ReinforcementWaves(int allyHeld) {
    constexpr UnitTeam A = UnitTeam::Ally, X = UnitTeam::Enemy;
    constexpr Armour H = Armour::HMGV, I = Armour::IFV, M = Armour::MBT;
    constexpr Spot D = Spot::Drop, F = Spot::Front, R = Spot::Rear;
    static const std::vector<Wave> few{{{A, H, D}, {X, H, F}, {X, H, R}}};
    static const std::vector<Wave> some{{{A, I, D}, {X, H, R}, {X, I, F}}, {{X, I, R}}};
    static const std::vector<Wave> half{{{A, I, D}, {X, H, R}, {X, I, F}}, {{X, I, R}, {X, H, F}}};
    static const std::vector<Wave> most{
        {{A, H, D}, {X, H, R}, {X, M, F}}, {{A, I, D}, {X, I, F}, {X, M, R}}, {{X, I, F}, {X, M, R}}};
    static const std::vector<Wave> all{
        {{A, M, D}, {X, I, R}, {X, M, F}}, {{X, I, F}, {X, M, R}}, {{X, I, R}, {X, M, F}}, {{X, M, R}}};
    static const std::vector<Wave> none{};
    // With nothing held the plan is empty, so the caller's wave loop does not run at all.
    if (allyHeld <= 0) return none;
    if (allyHeld <= 2) return few;
    if (allyHeld <= 4) return some;
    if (allyHeld <= 6) return half;
    if (allyHeld <= 8) return most;
    return all;
}

// Keeps a copy of the list for the current difficulty. SpawnUnit uses this copy once it is filled,
// so a later change of difficulty reaches the soldiers' weapons only through another call.
void ArmoredStrike::InitializeUnitWeapons() { m_UnitWeapons = UnitWeaponsOf(GlobalData::Difficulty); }

// Throws on any team but the two. SpawnUnit and SpawnGunner first reduce the team to Ally or
// Enemy, so their calls stay clear of the throw.
Engine::Color ArmoredStrike::GetUnitColor(UnitTeam team) const {
    switch (team) {
        case UnitTeam::Ally: return m_AllyUnitColor;
        case UnitTeam::Enemy: return m_EnemyUnitColor;
    }
    throw InvalidEnum("Unit Team", team);
}

int ArmoredStrike::AliveArmour(UnitTeam team, Armour kind) const { return m_AliveArmour[Side(team)][KindIndex(kind)]; }
int ArmoredStrike::ArmourSpawned(UnitTeam team, Armour kind) const { return m_ArmourSpawned[Side(team)][KindIndex(kind)]; }

// ---- the kinds ----

Engine::GameObject* ArmoredStrike::SpawnPlanned(const UnitPlan& plan, Engine::Vector3 position,
                                                std::function<void(UnitTeam)> onDead) {
    // A failed spawn gives null and attaches no listener, so it can cost no tickets and count no
    // kill.
    Engine::GameObject* unit = SpawnFromPlan(plan, position, false);
    if (!unit) return nullptr;
    if (Health* health = unit->GetComponent<Health>()) {
        // The plan belongs to the caller and is gone long before the unit dies, so the team is
        // copied for the listener to keep.
        const UnitTeam team = plan.team;
        ListenToDeath(*health, [this, team, onDead = std::move(onDead)](Health& h) {
            StopListening(h);
            // Every enemy the host sees die.
            if (team == UnitTeam::Enemy) ++m_Killed;
            // The kill is counted before the handler runs, so a handler that reads the count
            // already finds this death in it.
            if (onDead) onDead(team);
        });
    }
    return unit;
}

// Builds a foot soldier whose health, armour, speed and attack delay all scale with the
// difficulty. It neither checks nor raises the alive counts: the two infantry functions below do
// that, so a soldier spawned by a direct call does not use up a place under the unit limit.
BaseCharacterController* ArmoredStrike::SpawnUnit(UnitTeam team, Engine::Vector3 position) {
    UnitPlan plan;
    plan.team = team == UnitTeam::Enemy ? UnitTeam::Enemy : UnitTeam::Ally;
    plan.templateName = plan.team == UnitTeam::Enemy ? "Enemy" : "Ally";
    plan.hp = GetHPWithDifficultyFactor(100);
    plan.armor = ArmorSetting::Exact;
    plan.armorValue = GetAPWithDifficultyFactor(100);
    plan.color = GetUnitColor(plan.team);
    plan.speed = GetSpeedWithDifficultyFactor(0.3f);
    plan.predelayToAttack = GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack);
    // Falls back to the table when InitializeUnitWeapons has not filled the cached list, so a
    // soldier has a choice of weapons either way.
    plan.weapons = m_UnitWeapons.empty() ? UnitWeaponsOf(GlobalData::Difficulty) : m_UnitWeapons;
    plan.destroyDroppedWeapon = true;
    plan.headGear = Equipment::Hat_MilitaryHelmet;
    plan.backGear = Equipment::Back_MilitaryBackpack;
    Engine::GameObject* unit = SpawnPlanned(plan, position, [this](UnitTeam t) { HandleUnitDead(t); });
    return unit ? unit->GetComponent<BaseCharacterController>() : nullptr;
}

// The common path of the four gunner kinds. They differ in hit points, weapon, reach, gear and the
// death handler, which SpawnPlanned calls with the gunner's side.
HumanoidStationaryCharacterController* ArmoredStrike::SpawnGunner(UnitTeam team, Engine::Vector3 position, float hitPoints, Equipment weapon,
                                                                  float range, bool syncAttachments, Equipment headGear,
                                                                  Equipment backGear,
                                                                  std::function<void(UnitTeam)> onDead) {
    const UnitTeam side = team == UnitTeam::Enemy ? UnitTeam::Enemy : UnitTeam::Ally;
    const UnitPlan plan =
        WarfareModeBase::GunnerPlan(side, hitPoints, weapon, GetUnitColor(side), syncAttachments, headGear, backGear);
    Engine::GameObject* unit = SpawnPlanned(plan, position, std::move(onDead));
    auto* gunner = unit ? unit->GetComponent<HumanoidStationaryCharacterController>() : nullptr;
    // Callers get null both when nothing was spawned and when the unit lacks the stationary
    // controller.
    if (!gunner) return nullptr;
    gunner->SetAttackDistance(GetAttackDistanceWithDifficultyFactor(range));
    // Attachments on every gunner's weapon; only the machine gunner's are told to the others.
    if (!syncAttachments)
        if (WeaponBase* w = gunner->CurrentWeapon()) {
            // Runs just when syncAttachments is false; for the machine gunner that flag goes into
            // the plan instead, and this step is skipped.
            w->ForceInitialize();
            w->SetRandomAttachments();
        }
    return gunner;
}

// The one gunner whose weapon does not depend on the difficulty, and the one with synced
// attachments.
HumanoidStationaryCharacterController* ArmoredStrike::SpawnStationaryMGUnit(UnitTeam team, Engine::Vector3 position) {
    return SpawnGunner(team, position, 1000, Equipment::Weapon_M249, GameSettings::AIMGAttackDistance, true,
                       Equipment::Hat_MilitaryHelmet, Equipment::Back_MilitaryBackpack,
                       [this](UnitTeam t) { HandleMGGunnerDead(t); });
}

// Weaker in body than the machine gunner, 750 hit points against 1000. The weapon comes from the
// difficulty table, so a difficulty of None throws here before anything is spawned.
HumanoidStationaryCharacterController* ArmoredStrike::SpawnStationaryATUnit(UnitTeam team, Engine::Vector3 position) {
    return SpawnGunner(team, position, 750, ATWeaponOf(GlobalData::Difficulty), GameSettings::AIATAttackDistance, false,
                       Equipment::Hat_MilitaryHelmet, Equipment::Back_MilitaryBackpack,
                       [this](UnitTeam t) { HandleATGunnerDead(t); });
}

HumanoidStationaryCharacterController* ArmoredStrike::SpawnStationaryFlameThrowerUnit(UnitTeam team,
                                                                                      Engine::Vector3 position) {
    // Uses the machine gunner's attack distance setting, as the grenadier does, so changing that
    // setting moves three kinds of gunner at once.
    return SpawnGunner(team, position, 1000, FlameThrowerWeaponOf(GlobalData::Difficulty), GameSettings::AIMGAttackDistance, false,
                       Equipment::Hat_GasMask, Equipment::Back_FlamethrowerCanister,
                       [this](UnitTeam t) { HandleFlameThrowerGunnerDead(t); });
}

HumanoidStationaryCharacterController* ArmoredStrike::SpawnStationaryGrenadeUnit(UnitTeam team, Engine::Vector3 position) {
    return SpawnGunner(team, position, 750, GrenadierWeaponOf(GlobalData::Difficulty), GameSettings::AIMGAttackDistance, false,
                       Equipment::Hat_Cap, Equipment::Back_GrenadeBelt, [this](UnitTeam t) { HandleGrenadierDead(t); });
}

// Every armoured vehicle spawned in these functions comes through here: the starting ones, the
// streams, the air drops and the capture waves. They therefore share one cap per side and class,
// and null is an ordinary result that callers must expect.
VehicleCharacterController* ArmoredStrike::SpawnArmour(Armour kind, UnitTeam team, Engine::Vector3 position) {
    const UnitTeam side = team == UnitTeam::Enemy ? UnitTeam::Enemy : UnitTeam::Ally;
    // A side at its cap of the kind gets none more until one falls.
    int& alive = m_AliveArmour[Side(side)][KindIndex(kind)];
    // The test comes before the spawn, so a refused vehicle never appears. With caps of 6, 4 and
    // 3, a side with three MBTs alive is refused a fourth; the request is dropped, not queued, and
    // the next one after a loss succeeds.
    if (alive >= ArmourCap[KindIndex(kind)]) return nullptr;
    const ArmourFigures figures = FiguresOf(kind);
    const UnitPlan plan = WarfareModeBase::VehiclePlan(side, KindName(kind), figures.hitPoints);
    Engine::GameObject* unit = SpawnPlanned(plan, position, [this, kind](UnitTeam t) {
        // The place under the cap is freed before the loss is handled, so the handler already sees
        // the lower count. The floor at zero keeps a count from going negative and letting more
        // than the cap onto the field.
        int& count = m_AliveArmour[Side(t)][KindIndex(kind)];
        count = std::max(0, count - 1);
        HandleArmourDead(kind, t);
    });
    auto* vehicle = unit ? unit->GetComponent<VehicleCharacterController>() : nullptr;
    if (!vehicle) return nullptr;
    // Both counts rise only once the vehicle is known to exist, so failed and refused spawns leave
    // them alone. A death lowers the first; the second is a running total and stays.
    ++alive;
    ++m_ArmourSpawned[Side(side)][KindIndex(kind)];
    vehicle->SetAttackDistance(GetAttackDistanceWithDifficultyFactor(figures.range));
    // A vehicle that already has a weapon keeps it; a second one is not generated on top.
    if (!vehicle->CurrentWeapon()) vehicle->GenerateEmbeddedWeapon();
    return vehicle;
}

// Without a soldier on the field the mode's own position stands in, so drops and starting vehicles
// still have a place to appear.
Engine::Vector3 ArmoredStrike::HostSoldierPosition() const {
    const PlayerController* soldier = PlayerController::Instance();
    return soldier ? soldier->GetTransform().Position() : GetTransform().Position();
}

VehicleCharacterController* ArmoredStrike::SpawnAllyArmourByAirDrop(Armour kind) {
    // Enters 20 units above the soldier and counts against the ally cap like any other vehicle. At
    // the cap there is no vehicle, which is why the air drop is set only on a result that is not
    // null.
    VehicleCharacterController* v = SpawnArmour(kind, UnitTeam::Ally, HostSoldierPosition() + Engine::Vector3{0, 20, 0});
    if (v) v->SetAirDrop();
    return v;
}

// Does not go through SpawnPlanned: the gunship has its own way of leaving, so it sets its figures
// and listeners here. It does not touch m_LightGunshipDeployed on failure; the routine that calls
// it clears the flag.
AerialVehicleCharacterController* ArmoredStrike::SpawnAllyLightGunship() {
    InGameUnitManager* units = InGameUnitManager::Instance();
    Engine::GameObject* go = units ? units->SpawnAlly("AllyLightGunship", HostSoldierPosition() + Engine::Vector3{0, 20, 0})
                                   : nullptr;
    auto* gunship = go ? go->GetComponent<AerialVehicleCharacterController>() : nullptr;
    if (!gunship) return nullptr;
    // One flight ends once: shot down, or flown off (which first drops the
    // death listeners; a gunship back from the pool starts with no left listener).
    auto ended = std::make_shared<bool>(false);
    if (Health* health = go->GetComponent<Health>()) {
        health->Initialize(GetHPWithDifficultyFactor(1000));
        ListenToDeath(*health, [this, ended](Health& h) {
            StopListening(h);
            // Both listeners share this flag, and the first to run sets it. A gunship that is shot
            // down and then also reported as left costs its 5 tickets once, not 10.
            if (*ended) return;
            *ended = true;
            HandleLightGunshipGone();
        });
    }
    if (auto* vfx = go->GetComponent<HitVFX>()) vfx->SetOriginalSpriteColor(Engine::Color{1, 1, 1, 1});
    gunship->SetMoveSpeed(GetVehicleSpeedWithDifficultyFactor(0.3f));
    gunship->SetAttackDistance(GetAttackDistanceWithDifficultyFactor(15));
    gunship->SetPredelayTimeToAttack(GetPredelayTimeToAttackWithDifficultyFactor(0.5f));
    gunship->GenerateEmbeddedWeapon();
    gunship->OnLeft().AddListener(*this, [this, ended] {
        if (*ended) return;
        *ended = true;
        HandleLightGunshipGone();
    });
    return gunship;
}

// ---- the losses ----

void ArmoredStrike::HandleUnitDead(UnitTeam team) {
    // The loss of one soldier, a single ticket. The gunner handlers call this first and then add
    // their own cost.
    if (team == UnitTeam::Enemy) ReduceEnemyTickets(RequiredTicket::Infantry);
    else ReduceAllyTickets(RequiredTicket::Infantry);
}

// The cost adds up to three tickets for either side: one through HandleUnitDead and two for the
// stationary weapon. Our own loss returns early, so the kill counter and the score move just for
// an enemy gunner.
void ArmoredStrike::HandleMGGunnerDead(UnitTeam team) {
    HandleUnitDead(team);
    if (team != UnitTeam::Enemy) return ReduceAllyTickets(RequiredTicket::Stationary);
    ++m_EnemyMGKilled;
    AddScore(GotScoreType::KilledMGGunner, 25);
    ReduceEnemyTickets(RequiredTicket::Stationary);
}

// Costs three tickets in all like the machine gunner, but an enemy one is worth 50 points rather
// than 25.
void ArmoredStrike::HandleATGunnerDead(UnitTeam team) {
    HandleUnitDead(team);
    if (team != UnitTeam::Enemy) return ReduceAllyTickets(RequiredTicket::Stationary);
    ++m_EnemyATKilled;
    AddScore(GotScoreType::KilledATGunner, 50);
    ReduceEnemyTickets(RequiredTicket::Stationary);
}

void ArmoredStrike::HandleFlameThrowerGunnerDead(UnitTeam team) {
    HandleUnitDead(team);
    if (team != UnitTeam::Enemy) return ReduceAllyTickets(RequiredTicket::Stationary);
    ++m_EnemyFlameThrowerKilled;
    AddScore(GotScoreType::KilledFlameThrower, 25);
    ReduceEnemyTickets(RequiredTicket::Stationary);
}

void ArmoredStrike::HandleGrenadierDead(UnitTeam team) {
    HandleUnitDead(team);
    if (team != UnitTeam::Enemy) return ReduceAllyTickets(RequiredTicket::Stationary);
    ++m_EnemyGrenadierKilled;
    AddScore(GotScoreType::KilledGrenadier, 50);
    ReduceEnemyTickets(RequiredTicket::Stationary);
}

// Armour does not pass through HandleUnitDead, so the table holds the whole cost: an MBT takes
// exactly 5 tickets from its side, and an enemy one brings a score of 400. The three tables must
// stay in the order of the Armour enum.
void ArmoredStrike::HandleArmourDead(Armour kind, UnitTeam team) {
    static constexpr int cost[] = {RequiredTicket::HMGV, RequiredTicket::IFV, RequiredTicket::MBT};
    static constexpr int score[] = {100, 200, 400};
    static constexpr GotScoreType type[] = {GotScoreType::KilledHMGV, GotScoreType::KilledIFV, GotScoreType::KilledMBT};
    const int k = KindIndex(kind);
    if (team != UnitTeam::Enemy) return ReduceAllyTickets(cost[k]);
    // The conditional yields the member itself, not a copy of its value, so the increment lands on
    // the counter of the class that was lost.
    ++(kind == Armour::HMGV ? m_EnemyHMGVKilled : kind == Armour::IFV ? m_EnemyIFVKilled : m_EnemyMBTKilled);
    AddScore(type[k], score[k]);
    ReduceEnemyTickets(cost[k]);
}

// Runs when the gunship flies off as well as when it is shot down, so either end costs us 5
// tickets. Clearing the flag lets the gunship routine send the next one at its next check.
void ArmoredStrike::HandleLightGunshipGone() {
    m_LightGunshipDeployed = false;
    ReduceAllyTickets(RequiredTicket::LightGunship);
}

// ---- the garrisons ----

void ArmoredStrike::SpawnStartingUnits() {
    for (CapturePoint* point : m_CapturePoints) {
        if (!point) continue;
        // The side is read from the point's state at this moment, so the capture states have to be
        // set before the garrisons are spawned.
        const UnitTeam team = WarfareField::GetUnitTeamByCaptureState(point->CaptureState());
        for (SpawnPoint* marker : point->SpawnPoints()) {
            // The try stands inside the inner loop so that one bad marker does not end the whole
            // pass.
            try {
                SpawnStartingUnit(team, marker->m_UnitType, marker->GetTransform().Position());
            } catch (const std::invalid_argument& e) {
                // A marker of another kind leaves its place empty; the rest still stand.
                if (!m_MarkerLogged)
                    Engine::Log::Warning(Engine::Str("ArmoredStrike: skipped a garrison marker: ", e.what()));
                // A member rather than a local, so a row with many such markers logs one warning
                // for the battle and not one for each marker.
                m_MarkerLogged = true;
            }
        }
    }
}

// Maps a marker to its gunner. DefaultUnit is accepted but spawns nothing; a kind not listed
// throws, which SpawnStartingUnits turns into a skipped marker.
void ArmoredStrike::SpawnStartingUnit(UnitTeam team, UnitType type, Engine::Vector3 position) {
    switch (type) {
        case UnitType::StationaryMG: SpawnStationaryMGUnit(team, position); return;
        case UnitType::StationaryAT: SpawnStationaryATUnit(team, position); return;
        case UnitType::StationaryFlameThrower: SpawnStationaryFlameThrowerUnit(team, position); return;
        case UnitType::StationaryGrenade: SpawnStationaryGrenadeUnit(team, position); return;
        case UnitType::DefaultUnit: return;
        default: throw InvalidEnum("Unit Type", type);
    }
}

// ---- the streams ----

Engine::Vector3 ArmoredStrike::GetEnemySpawnPosition() {
    return WarfareField::EnemySpawnPosition(m_EnemySpawnPoint, GetTransform().Position(), m_NoAllyLogged);
}

// Has no wait in it: both vehicles are asked for in the same step, the HMGV on the ground at the
// soldier's position and the IFV from above. The co_return is what makes the function a routine.
Engine::Routine ArmoredStrike::CoSpawnStartingAllyVehicles() {
    SpawnArmour(Armour::HMGV, UnitTeam::Ally, HostSoldierPosition());
    SpawnAllyArmourByAirDrop(Armour::IFV);
    co_return;
}

Engine::Routine ArmoredStrike::CoSpawnStartingEnemyVehicles() {
    SpawnArmour(Armour::IFV, UnitTeam::Enemy, GetEnemySpawnPosition());
    co_await Engine::WaitForSeconds(5);
    // The battle can end during the five seconds, so it is checked again before the second
    // vehicle.
    if (Running()) SpawnArmour(Armour::HMGV, UnitTeam::Enemy, GetEnemySpawnPosition());
}

void ArmoredStrike::SpawnAllyInfantryUnit() {
    // Checked before spawning, so the limit is never passed by this stream; without a spawn point
    // our side gets no infantry from it.
    if (m_AliveAllyUnits >= m_AllyUnitLimit || !m_AllySpawnPoint) return;
    // A spawn that failed counts nothing.
    BaseCharacterController* u = SpawnUnit(UnitTeam::Ally, m_AllySpawnPoint->Position());
    Health* h = u ? u->GetGameObject().GetComponent<Health>() : nullptr;
    // A soldier without health could never report a death, and counting him would hold a place
    // under the limit for good.
    if (!h) return;
    ++m_AliveAllyUnits;
    // This listener just frees the place. The ticket cost comes from the separate listener that
    // SpawnPlanned attached, so the two must not be merged carelessly or a death would count
    // twice.
    h->OnDead().AddListener(*u, [this](Health&, int, Weapon::DamageType, float) { --m_AliveAllyUnits; });
}

void ArmoredStrike::SpawnEnemyInfantryUnit() {
    if (m_AliveEnemyUnits >= m_EnemyUnitLimit) return;
    BaseCharacterController* u = SpawnUnit(UnitTeam::Enemy, GetEnemySpawnPosition());
    Health* h = u ? u->GetGameObject().GetComponent<Health>() : nullptr;
    if (!h) return;
    ++m_AliveEnemyUnits;
    h->OnDead().AddListener(*u, [this](Health&, int, Weapon::DamageType, float) { --m_AliveEnemyUnits; });
}

Engine::Routine ArmoredStrike::CoSpawnInfantryUnits() {
    while (Running()) {
        SpawnAllyInfantryUnit();
        SpawnEnemyInfantryUnit();
        // The interval is read anew on each pass, so an escalation shortens it from 2.5 to 2
        // seconds once the wait in progress is over.
        co_await Engine::WaitForSeconds(m_Production.infantry);
    }
}

// One stream per class, each opening the next. At the default intervals HMGV pairs come at 0, 30
// and 60 seconds; the wait after the third ends at 90 and starts the IFV stream, whose first pair
// comes at 95. IFV pairs at 95, 155 and 215 then lead to the first MBTs at 280.
Engine::Routine ArmoredStrike::CoSpawnArmourUnits(Armour kind) {
    if (kind != Armour::HMGV) co_await Engine::WaitForSeconds(5);
    int spawned = 0;
    while (Running()) {
        if (m_AllySpawnPoint) SpawnArmour(kind, UnitTeam::Ally, m_AllySpawnPoint->Position());
        SpawnArmour(kind, UnitTeam::Enemy, GetEnemySpawnPosition());
        // Counts passes, not vehicles: a pass in which the cap refused both sides still brings the
        // next class closer.
        ++spawned;
        const float wait = kind == Armour::HMGV ? m_Production.hmgv : kind == Armour::IFV ? m_Production.ifv : m_Production.mbt;
        co_await Engine::WaitForSeconds(wait);
        // The third pair of a class opens the next class's stream.
        if (spawned == 3 && kind != Armour::MBT && Running())
            StartRoutine(CoSpawnArmourUnits(kind == Armour::HMGV ? Armour::IFV : Armour::MBT));
    }
}

Engine::Routine ArmoredStrike::CoSpawnAllyLightGunship() {
    while (Running()) {
        if (!m_LightGunshipDeployed) {
            m_LightGunshipDeployed = true;
            // A gunship that could not come frees the slot for the next try.
            if (!SpawnAllyLightGunship()) m_LightGunshipDeployed = false;
        }
        // The slot is polled rather than signalled, so a replacement is tried within about five
        // seconds of a loss, and a failed try is repeated at the same pace.
        co_await Engine::WaitForSeconds(5);
    }
}

void ArmoredStrike::RunWaveOrder(const Order& order) {
    // A drop is for our side whatever team the order names; the team is used only for the two
    // ground spots.
    if (order.at == Spot::Drop) {
        SpawnAllyArmourByAirDrop(order.kind);
        return;
    }
    // Rear needs the scene's spawn point; without one the order falls back to the same position as
    // Front.
    const Engine::Vector3 at = order.at == Spot::Rear && m_EnemySpawnPoint ? m_EnemySpawnPoint->Position() : GetEnemySpawnPosition();
    SpawnArmour(order.kind, order.team, at);
}

Engine::Routine ArmoredStrike::CoSpawnAllyAndEnemyVehiclesAfterCaptured() {
    // The plan is chosen once, from the points held when the routine starts, and a capture during
    // the waits does not alter it. The tables are static, so the reference holds across the waits.
    const std::vector<Wave>& waves = ReinforcementWaves(CountAllyCP());
    for (std::size_t i = 0; i < waves.size(); ++i) {
        // The first wave comes at once and each later one 3 seconds after the one before: with
        // nine points held the four waves come at 0, 3, 6 and 9 seconds.
        if (i > 0) co_await Engine::WaitForSeconds(3);
        if (!Running()) co_return;
        for (const Order& order : waves[i]) RunWaveOrder(order);
    }
    // Once the row is at least half ours, the enemy answers harder, once.
    if (!m_Escalated && EscalatesAt(CountEnemyCP(), static_cast<int>(m_CapturePoints.size()))) Escalate();
}

// Called after the last wave when the enemy holds no more than half the row: of 8 points, 4 are
// few enough and 5 are not. The flag is never cleared here, and it keeps a later capture from
// starting a second routine of extra vehicles.
void ArmoredStrike::Escalate() {
    m_Escalated = true;
    m_Production = EscalatedProduction;
    StartRoutine(CoSpawnAdditionalEnemyVehicleUnits());
}

Engine::Routine ArmoredStrike::CoSpawnAdditionalEnemyVehicleUnits() {
    co_await Engine::WaitForSeconds(10);
    while (Running()) {
        // Kept in a local across the wait, so the IFV comes in where the HMGV did, even when the
        // position is the fallback and the front has moved since.
        const Engine::Vector3 rear = m_EnemySpawnPoint ? m_EnemySpawnPoint->Position() : GetEnemySpawnPosition();
        SpawnArmour(Armour::HMGV, UnitTeam::Enemy, rear);
        co_await Engine::WaitForSeconds(10);
        if (!Running()) co_return;
        // The extra vehicles obey the same caps as the streams, so at the cap this step passes
        // without a spawn.
        SpawnArmour(Armour::IFV, UnitTeam::Enemy, rear);
    }
}

}  // namespace Tarvex
