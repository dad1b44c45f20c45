// The effective statistics of a weapon: the local player's weapon gets the
// player's progression, every other weapon its template values, weakened on
// the two lowest difficulties. Nothing here writes the weapon.
#include <algorithm>
#include <cmath>

#include "app/Chance.h"
#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "battle/InGameManager.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/ClassRegistry.h"
#include "profile/PerkData.h"
#include "profile/PlayerDataManager.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponStance.h"

namespace Tarvex {

using GS = GameSettings;
using A = WeaponAttachmentType;

namespace {

// Null when no perk is active. The helpers below turn that into neutral values, so most callers
// need no test of their own.
const PerkData* Perk() { return GlobalData::ActivePerk; }
// Without a perk the class reads as Gunslinger, but the level is then 0, which brings every
// per-level bonus to nothing, and Privilege is false.
PerkType PerkClass() { return Perk() ? Perk()->perkType : PerkType::Gunslinger; }
float PerkLevel() { return Perk() ? static_cast<float>(Perk()->level) : 0.0f; }
bool Privilege(PerkType type) { return Perk() && Perk()->perkType == type && Perk()->HasPrivilege(); }
InGameManager* Manager() { return InGameManager::Instance(); }
// Takes the getter as a member pointer, so the null test for the manager stands in one place.
// Without a manager each skill counts as level 0.
int SkillOf(int (InGameManager::*level)() const) {
    InGameManager* m = Manager();
    return m ? (m->*level)() : 0;
}
bool Gadget(bool (InGameManager::*flag)() const) {
    InGameManager* m = Manager();
    return m && (m->*flag)();
}

void Up(float& v, float bonus) { v += v * bonus; }
void Down(float& v, float bonus) { v -= v * bonus; }

bool Easy() { return GlobalData::Difficulty == Difficulty::Easy; }
bool Normal() { return GlobalData::Difficulty == Difficulty::Normal; }

}  // namespace

// Finds the classes by name in the registry and accepts types derived from them. A name that is
// not registered is skipped. Renaming one of these classes without changing its string here would
// silently drop it from the list.
bool KeepsWeaponPenetration(const BaseCharacterController& unit) {
    static const char* const kinds[] = {"VehicleCharacterController", "AerialVehicleCharacterController",
                                        "StationaryVehicleCharacterController", "HumanoidStationaryCharacterController"};
    for (const char* kind : kinds)
        if (const Engine::ClassInfo* info = Engine::ClassRegistry::Find(kind); info && unit.GetClass().IsA(*info))
            return true;
    return false;
}

// Decides whether the active perk's bonuses apply to this weapon. Most perks go by weapon type,
// while Demolition, Pyromaniac and Infiltrator also look at what is attached.
bool WeaponBase::IsPerkWeapon() const {
    const Tarvex::WeaponType t = m_WeaponType;
    const bool flame = IsAttached(A::AmmoFlame);
    switch (PerkClass()) {
        case PerkType::Gunslinger: return t == WeaponType::Pistol || t == WeaponType::Revolver || t == WeaponType::MachinePistol;
        case PerkType::Juggernaut: return t == WeaponType::HeavyWeapon;
        case PerkType::Rifleman: return t == WeaponType::AssaultRifle;
        case PerkType::Shotgunner: return t == WeaponType::Shotgun;
        case PerkType::AssaultRecon: return t == WeaponType::MachinePistol || t == WeaponType::SMG;
        case PerkType::MachineGunner: return t == WeaponType::LMG;
        // Every weapon type counts for the Specialist.
        case PerkType::Specialist: return true;
        case PerkType::Demolition:
            // Explosive ammunition makes any weapon a Demolition weapon unless flame ammunition is
            // attached too, which leaves it to the Pyromaniac.
            return t == WeaponType::GrenadeLauncher || t == WeaponType::RocketLauncher ||
                   (!flame && IsAttached(A::AmmoExplosive));
        case PerkType::Marksman: return t == WeaponType::DMR;
        case PerkType::CombatSniper: return t == WeaponType::SniperRifle;
        case PerkType::Pyromaniac: return flame || t == WeaponType::FlameWeapon;
        case PerkType::Infiltrator: return m_IntegratedSuppressor || IsAttached(A::Silencer);
        case PerkType::FieldMedic: return t == WeaponType::HealingWeapon;
        // These perks have no weapon of their own, so no weapon gets perk bonuses under them.
        case PerkType::Technician:
        case PerkType::Support: return false;
    }
    return false;
}

namespace {

// Damage bonus per perk level, as a fraction. The Shotgunner falls to the default 0 because
// GetDamage handles its formula itself; perks without a damage bonus land there as well.
float PerkDamageConstant(PerkType p) {
    switch (p) {
        case PerkType::Gunslinger: return GS::PerkGunslingerDamageBonusValue;
        case PerkType::Juggernaut: return GS::PerkJuggernautHeavyWeaponDamageBonusValue;
        case PerkType::Rifleman: return GS::PerkRiflemanDamageBonusValue;
        case PerkType::AssaultRecon: return GS::PerkAssaultReconDamageBonusValue;
        case PerkType::MachineGunner: return GS::PerkMachineGunnerDamageBonusValue;
        case PerkType::Specialist: return GS::PerkSpecialistDamageBonusValue;
        case PerkType::Demolition: return GS::PerkDemolitionDamageBonusValue;
        case PerkType::Marksman: return GS::PerkMarksmanDamageBonusValue;
        case PerkType::CombatSniper: return GS::PerkCombatSniperDamageBonusValue;
        case PerkType::Pyromaniac: return GS::PerkPyromaniacDamageBonusValue;
        case PerkType::Infiltrator: return GS::PerkInfiltratorDamageBonusValue;
        case PerkType::FieldMedic: return GS::PerkFieldMedicExtraHealingBonusValue;
        default: return 0;
    }
}

// Fraction of the reload time saved per perk level; 0 for perks that do not speed up reloading.
float PerkReloadConstant(PerkType p) {
    switch (p) {
        case PerkType::Gunslinger: return GS::PerkGunslingerReloadBonusValue;
        case PerkType::Juggernaut: return GS::PerkJuggernautHeavyWeaponReloadBonusValue;
        case PerkType::Rifleman: return GS::PerkRiflemanReloadBonusValue;
        case PerkType::Shotgunner: return GS::PerkShotgunnerReloadBonusValue;
        case PerkType::MachineGunner: return GS::PerkMachineGunnerReloadBonusValue;
        case PerkType::Specialist: return GS::PerkSpecialistReloadBonusValue;
        case PerkType::Demolition: return GS::PerkDemolitionReloadBonusValue;
        case PerkType::Marksman: return GS::PerkMarksmanReloadBonusValue;
        case PerkType::CombatSniper: return GS::PerkCombatSniperReloadBonusValue;
        case PerkType::Pyromaniac: return GS::PerkPyromaniacReloadBonusValue;
        case PerkType::Infiltrator: return GS::PerkInfiltratorReloadBonusValue;
        default: return 0;
    }
}

// Extra targets per perk level. The values may be fractions, as GetPenetrationCount multiplies by
// the level before it truncates.
float PerkPenetrationConstant(PerkType p) {
    switch (p) {
        case PerkType::Gunslinger: return GS::PerkGunslingerPenetrationBonusValue;
        case PerkType::Shotgunner: return GS::PerkShotgunnerPenetrationBonusValue;
        case PerkType::AssaultRecon: return GS::PerkAssaultReconPenetrationBonusValue;
        case PerkType::Demolition: return GS::PerkDemolitionPenetrationBonusValue;
        case PerkType::CombatSniper: return GS::PerkCombatSniperPenetrationBonusValue;
        case PerkType::Pyromaniac: return GS::PerkPyromaniacPenetrationBonusValue;
        default: return 0;
    }
}

// Added to the penetration damage bonus per level. The perks listed here differ from those with
// extra penetration: Marksman and Infiltrator appear only here.
float PerkPenetrationDamageConstant(PerkType p) {
    switch (p) {
        case PerkType::Gunslinger: return GS::PerkGunslingerPenetrationDamageBonusValue;
        case PerkType::Demolition: return GS::PerkDemolitionPenetrationDamageBonusValue;
        case PerkType::Marksman: return GS::PerkMarksmanPenetrationDamageBonusValue;
        case PerkType::CombatSniper: return GS::PerkCombatSniperPenetrationDamageBonusValue;
        case PerkType::Infiltrator: return GS::PerkInfiltratorPenetrationDamageBonusValue;
        default: return 0;
    }
}

// These two groups set how far GetDamage cuts a weapon the local player does not own. The strong
// group loses more, and types in neither group, such as melee or flame weapons, keep their full
// damage.
bool WeakGroup(WeaponType t) {
    return t == WeaponType::Pistol || t == WeaponType::MachinePistol || t == WeaponType::SMG ||
           t == WeaponType::AssaultRifle || t == WeaponType::LMG;
}
bool StrongGroup(WeaponType t) {
    return t == WeaponType::Revolver || t == WeaponType::Shotgun || t == WeaponType::DMR ||
           t == WeaponType::SniperRifle || t == WeaponType::GrenadeLauncher || t == WeaponType::RocketLauncher;
}

}  // namespace

// Two separate paths: weapons not owned by the local player get only the difficulty cut, while the
// local player's weapon gets upgrades, gadgets, attachments, perk and skills.
float WeaponBase::GetDamage() const {
    if (!IsOwnedByLocalPlayer()) {
        float d = m_Damage;
        // A damage of 40 becomes 30 in the weak group and 10 in the strong group on Easy, and 32
        // and 20 on Normal.
        if (Easy()) {
            if (WeakGroup(m_WeaponType)) Down(d, 0.25f);
            else if (StrongGroup(m_WeaponType)) Down(d, 0.75f);
        } else if (Normal()) {
            if (WeakGroup(m_WeaponType)) Down(d, 0.2f);
            else if (StrongGroup(m_WeaponType)) Down(d, 0.5f);
        }
        return d;
    }
    // The upgrade is a flat amount added first, so every percentage below applies to it too: 20
    // plus 5 raised by 10 percent is 27.5.
    float d = m_Damage + m_DamageUpgradeAmount;
    if (Gadget(&InGameManager::HasExtraDamageGadget1)) Up(d, GS::CharacterGadgetExtraDamageBonusValue);
    if (Gadget(&InGameManager::HasExtraDamageGadget2)) Up(d, GS::CharacterGadgetExtraDamageBonusValue);
    if (IsAttached(A::Silencer)) Up(d, GS::GadgetSilencerDamageBonusValue);
    if (IsAttached(A::LaserSightIR)) Up(d, GS::GadgetLaserSightIRDamageBonusValue);
    if (IsAttached(A::Muzzlebrake)) Up(d, GS::GadgetMuzzlebrakeDamageBonusValue);
    if (IsAttached(A::DotSight)) Up(d, GS::GadgetDotSightDamageBonusValue);
    if (IsAttached(A::ReflexSight)) Up(d, GS::GadgetReflexSightDamageBonusValue);
    if (IsAttached(A::AngledGrip)) Up(d, GS::GadgetAngledGripDamageBonusValue);
    // Bipods help damage only while the soldier crouches without moving, so the result can change
    // from one frame to the next.
    if (LocalStance::CrouchedAndStill()) {
        if (IsAttached(A::BipodLMG)) Up(d, GS::GadgetBipodLMGDamageBonusValue);
        if (IsAttached(A::BipodSniperRifle)) Up(d, GS::GadgetBipodSniperRifleDamageBonusValue);
        if (IsAttached(A::BipodDMR)) Up(d, GS::GadgetBipodDMRDamageBonusValue);
    }
    if (IsAttached(A::AmmoBuckShot)) Up(d, GS::GadgetAmmoBuckShotDamageBonusValue);
    if (IsAttached(A::AmmoFlechette)) Down(d, GS::GadgetAmmoFlechetteDamagePenaltyValue);
    if (IsAttached(A::AmmoExplosive)) Down(d, GS::GadgetAmmoShotgunExplosiveDamagePenaltyValue);
    if (IsAttached(A::AmmoHP)) Up(d, GS::GadgetAmmoHPDamageBonusValue);
    if (IsAttached(A::AmmoJHP)) Up(d, GS::GadgetAmmoJHPDamageBonusValue);
    if (IsAttached(A::AmmoFMJ)) Down(d, GS::GadgetAmmoFMJDamagePenaltyValue);
    if (IsAttached(A::AmmoMFAHealingDarts)) Down(d, GS::GadgetAmmoMFAHealingDartsDamagePenaltyValue);
    if (IsAttached(A::AmmoHE)) Down(d, GS::GadgetAmmoHEDamagePenaltyValue);
    if (IsAttached(A::AmmoAP)) Down(d, GS::GadgetAmmoAPDamagePenaltyValue);
    if (IsAttached(A::AmmoHEAP)) Down(d, GS::GadgetAmmoHEAPDamagePenaltyValue);
    if (IsPerkWeapon()) {
        const PerkType p = PerkClass();
        // The flat extra and the level part are summed before one Up. With 0.1 extra and 0.02 per
        // level, level 5 gives a single raise of 0.2 instead of two compounded ones.
        if (p == PerkType::Shotgunner)
            Up(d, GS::PerkShotgunnerExtraDamageBonusValue + GS::PerkShotgunnerDamageBonusValue * PerkLevel());
        else
            Up(d, PerkLevel() * PerkDamageConstant(p));
        // Needs tier 3 or higher; the amount a healing weapon restores is left out of it.
        if (m_WeaponType != WeaponType::HealingWeapon && Perk() && Perk()->tier > 2) Up(d, GS::Tier3DamageBonus);
        if (Privilege(PerkType::Gunslinger)) Up(d, GS::PrivilegeGunslingerDamageBonus);
        else if (Privilege(PerkType::Specialist)) Up(d, GS::PrivilegeSpecialistDamageBonus);
    }
    // Healing weapons stop here, so the two combat skills below do not change the amount healed.
    if (m_WeaponType == WeaponType::HealingWeapon) return d;
    Up(d, 0.03f * static_cast<float>(SkillOf(&InGameManager::SkillLevelHardBullet)));
    // Works only while the player is at or below a quarter of full health: with a maximum of 200
    // it starts at 50, and level 4 then adds 12 percent.
    const int frenzy = SkillOf(&InGameManager::SkillLevelFrenzy);
    if (frenzy > 0)
        if (PlayerController* p = PlayerController::Instance())
            if (Health* h = p->Health(); h && h->Value() <= 0.25f * h->MaxValue()) Up(d, 0.03f * static_cast<float>(frenzy));
    return d;
}

// The value is the time between shots, so Up makes a weapon slower and Down makes it faster. A
// computer's pistol at 0.2 fires every 0.35 seconds on Easy and every 0.27 on Normal.
float WeaponBase::GetFireRate() const {
    float r = m_FireRate;
    if (!IsOwnedByLocalPlayer()) {
        const bool slowGroup =
            m_WeaponType == WeaponType::Revolver || m_WeaponType == WeaponType::Shotgun || m_WeaponType == WeaponType::DMR;
        if (Easy()) {
            if (m_WeaponType == WeaponType::Pistol) Up(r, 0.75f);
            else if (slowGroup) Up(r, 0.8f);
        } else if (Normal()) {
            if (m_WeaponType == WeaponType::Pistol) Up(r, 0.35f);
            else if (slowGroup) Up(r, 0.6f);
        }
        return r;
    }
    if (!IsPerkWeapon()) return r;
    switch (PerkClass()) {
        case PerkType::CombatSniper: Down(r, PerkLevel() * GS::PerkCombatSniperFireRateBonusValue); break;
        case PerkType::Shotgunner: Down(r, PerkLevel() * GS::PerkShotgunnerFireRateBonusValue); break;
        case PerkType::Gunslinger:
            // Machine pistols count as Gunslinger weapons in IsPerkWeapon but get no faster fire
            // here.
            if (m_WeaponType != WeaponType::MachinePistol) Down(r, PerkLevel() * GS::PerkGunslingerFireRateBonusValue);
            break;
        default: break;
    }
    // Compounds with the per-level cut from the switch above, since Privilege is true only for
    // that same perk.
    if (Privilege(PerkType::CombatSniper)) Down(r, GS::PrivilegeCombatSniperFireRateBonus);
    return r;
}

// How many targets a round can pass through. For owners other than the local player it is 0 unless
// the weapon fires projectiles, is a sniper rifle or sits on one of the kinds in
// KeepsWeaponPenetration.
int WeaponBase::GetPenetrationCount() const {
    if (!IsOwnedByLocalPlayer()) {
        if (m_WeaponHitDetectionType == WeaponHitDetectionType::Projectile || m_WeaponType == WeaponType::SniperRifle)
            return m_PenetrationCount;
        if (BaseCharacterController* c = OwnerController(); c && KeepsWeaponPenetration(*c)) return m_PenetrationCount;
        return 0;
    }
    int p = m_PenetrationCount + m_PenetrationUpgradeAmount;
    if (IsPerkWeapon()) {
        // Truncated after the multiplication: 0.3 per level gives 1 at level 5 and nothing up to
        // level 3.
        p += static_cast<int>(PerkPenetrationConstant(PerkClass()) * PerkLevel());
        if (Privilege(PerkType::Gunslinger)) p += GS::PrivilegeGunslingerPenetrationBonus;
        else if (Privilege(PerkType::Specialist)) p += GS::PrivilegeSpecialistPenetrationBonus;
        else if (Privilege(PerkType::Demolition)) p += GS::PrivilegeDemolitionPenetrationBonus;
    }
    if (IsAttached(A::AmmoFlechette)) p += GS::GadgetAmmoFlechettePenetrationBonusValue;
    if (IsAttached(A::AmmoExplosive)) p += GS::GadgetAmmoShotgunExplosivePenetrationBonusValue;
    if (IsAttached(A::AmmoHP)) p -= GS::GadgetAmmoHPPenetrationPenaltyValue;
    if (IsAttached(A::AmmoJHP)) p -= GS::GadgetAmmoJHPPenetrationPenaltyValue;
    if (IsAttached(A::AmmoFMJ)) p += GS::GadgetAmmoFMJPenetrationBonusValue;
    if (IsAttached(A::AmmoMFAHealingDarts)) p += GS::GadgetAmmoMFAHealingDartsPenetrationBonusValue;
    if (IsAttached(A::AmmoAP)) p += GS::GadgetAmmoAPPenetrationBonusValue;
    if (IsAttached(A::AmmoHEAP)) p += GS::GadgetAmmoHEAPPenetrationBonusValue;
    // The hollow-point penalties can outweigh a small base count, and a negative count would have
    // no meaning.
    return std::max(p, 0);
}

// The local player's upgrade is subtracted from the falloff, while the lower difficulties raise it
// for everyone else: 0.2 becomes 0.4 on Easy and 0.3 on Normal.
float WeaponBase::GetPenetrationDamageFallOff() const {
    if (IsOwnedByLocalPlayer()) return m_PenetrationDamageFalloff - m_PenetrationDamageFallOffUpgradeAmount;
    if (Easy()) return m_PenetrationDamageFalloff * 2;
    if (Normal()) return m_PenetrationDamageFalloff * 1.5f;
    return m_PenetrationDamageFalloff;
}

// A sum of fractions starting from 0, not a scaled base value. It can turn negative when an
// ammunition penalty exceeds the bonuses, so callers must be ready for that.
float WeaponBase::GetPenetrationDamageBonus() const {
    if (!IsOwnedByLocalPlayer()) return 0;
    float b = 0;
    if (IsPerkWeapon()) {
        b += PerkLevel() * PerkPenetrationDamageConstant(PerkClass());
        if (Privilege(PerkType::Gunslinger)) b += GS::PrivilegeGunslingerPenetrationDamageBonus;
        else if (Privilege(PerkType::AssaultRecon)) b += GS::PrivilegeAssaultReconDamageBonus;
        else if (Privilege(PerkType::Specialist)) b += GS::PrivilegeSpecialistPenetrationDamageBonus;
        else if (Privilege(PerkType::Demolition)) b += GS::PrivilegeDemolitionPenetrationDamageBonus;
    }
    if (IsAttached(A::AmmoHP)) b -= GS::GadgetAmmoHPPenetrationDamagePenaltyValue;
    if (IsAttached(A::AmmoJHP)) b -= GS::GadgetAmmoJHPPenetrationDamagePenaltyValue;
    if (IsAttached(A::AmmoFMJ)) b += GS::GadgetAmmoFMJPenetrationDamageBonusValue;
    if (IsAttached(A::AmmoAP)) b += GS::GadgetAmmoAPPenetrationDamageBonusValue;
    if (IsAttached(A::AmmoHEAP)) b += GS::GadgetAmmoHEAPPenetrationDamageBonusValue;
    return b;
}

// Only the local player's ammunition widens the radius; with both kinds attached the two raises
// would compound.
float WeaponBase::GetExplosionRadius() const {
    float r = m_ExplosionRadius;
    if (!IsOwnedByLocalPlayer()) return r;
    if (IsAttached(A::AmmoHE)) Up(r, GS::GadgetAmmoHEExplosionRadiusBonusValue);
    if (IsAttached(A::AmmoHEAP)) Up(r, GS::GadgetAmmoHEAPExplosionRadiusBonusValue);
    return r;
}

// The value is a spread, so a smaller number is more accurate and every bonus uses Down.
float WeaponBase::GetAccuracy() const {
    if (!IsOwnedByLocalPlayer()) {
        // On the easy difficulties a computer's aim loosens with every shot,
        // from the template's spread up to the widest; the weapon starts
        // again from the template when it is initialised or pooled.
        float a = WidenedAccuracy();
        if (Easy()) a *= 1.25f;
        else if (Normal()) a *= 1.15f;
        a = std::clamp(a, GS::MinimumAccuracy, GS::MaximumAccuracy);
        // Reading the value has an effect here: each call on an enemy's weapon stores the widened
        // spread for the next one. On Easy a spread of 2 gives 2.5, then 3.125, until the maximum
        // stops it. Call it once per shot, not for display. Allies get the same factor, but it
        // does not build up.
        if ((Easy() || Normal()) && !IsOwnerAlly()) m_WidenedAccuracy = a;
        return a;
    }
    float a = m_Accuracy - m_AccuracyUpgradeAmount;
    if (Gadget(&InGameManager::HasExtraAccuracyGadget1)) Down(a, GS::CharacterGadgetExtraAccuracyBonusValue);
    if (Gadget(&InGameManager::HasExtraAccuracyGadget2)) Down(a, GS::CharacterGadgetExtraAccuracyBonusValue);
    if (IsAttached(A::HologramSight)) Down(a, GS::GadgetHologramSightAccuracyBonusValue);
    if (IsAttached(A::VerticalGrip)) Down(a, GS::GadgetVerticalGripAccuracyBonusValue);
    if (IsAttached(A::AngledGrip)) Down(a, GS::GadgetAngledGripAccuracyBonusValue);
    // Same stance rule as in GetDamage: the bipod has to be planted, crouched and without
    // movement.
    if (LocalStance::CrouchedAndStill()) {
        if (IsAttached(A::BipodLMG)) Down(a, GS::GadgetBipodLMGAccuracyBonusValue);
        if (IsAttached(A::BipodSniperRifle)) Down(a, GS::GadgetBipodSniperRifleAccuracyBonusValue);
        if (IsAttached(A::BipodDMR)) Down(a, GS::GadgetBipodDMRAccuracyBonusValue);
    }
    if (IsAttached(A::LaserSight)) Down(a, GS::GadgetLaserSightAccuracyBonusValue);
    if (IsAttached(A::LaserSightIR)) Down(a, GS::GadgetLaserSightIRAccuracyBonusValue);
    if (IsAttached(A::HybridSight)) Down(a, GS::GadgetHybridSightAccuracyBonusValue);
    if (IsAttached(A::Muzzlebrake)) Down(a, GS::GadgetMuzzlebrakeAccuracyBonusValue);
    if (IsAttached(A::TightChoke)) Down(a, GS::GadgetTightChokeAccuracyBonusValue);
    if (IsAttached(A::DotSight)) Down(a, GS::GadgetDotSightAccuracyBonusValue);
    if (IsAttached(A::AmmoSlug)) Down(a, GS::GadgetAmmoSlugAccuracyBonusValue);
    if (IsPerkWeapon() && PerkClass() == PerkType::MachineGunner)
        Down(a, PerkLevel() * GS::PerkMachineGunnerAccuracyBonusValue);
    Down(a, 0.03f * static_cast<float>(SkillOf(&InGameManager::SkillLevelHawkEye)));
    // Compounds with the skill above while the soldier stands still; crouching is not needed.
    if (LocalStance::Still()) Down(a, 0.03f * static_cast<float>(SkillOf(&InGameManager::SkillLevelMarksmanship)));
    // Stacked bonuses can push the spread very low, and the clamp keeps it within the limits that
    // also hold for computers.
    return std::clamp(a, GS::MinimumAccuracy, GS::MaximumAccuracy);
}

float WeaponBase::GetRange() const {
    if (!IsOwnedByLocalPlayer()) return std::clamp(m_Range, 0.0f, GS::MaxRange);
    // As with damage, the flat upgrade comes first and is then scaled by the attachments, perk and
    // skill.
    float r = m_Range + m_RangeUpgradeAmount;
    if (IsAttached(A::TelescopicScope)) Up(r, GS::GadgetTelescopicScopeRangeBonusValue);
    if (IsAttached(A::HybridSight)) Up(r, GS::GadgetHybridSightRangeBonusValue);
    if (IsAttached(A::ReflexSight)) Down(r, GS::GadgetReflexSightRangePenaltyValue);
    if (IsAttached(A::AmmoBuckShot)) Down(r, GS::GadgetAmmoBuckShotRangePenaltyValue);
    if (IsAttached(A::AmmoFlechette)) Up(r, GS::GadgetAmmoFlechetteRangeBonusValue);
    if (IsPerkWeapon() && PerkClass() == PerkType::CombatSniper) Up(r, PerkLevel() * GS::PerkCombatSniperRangeBonusValue);
    // Three percent per level: level 5 multiplies the range by 1.15.
    Up(r, 0.03f * static_cast<float>(SkillOf(&InGameManager::SkillLevelTargetingPractice)));
    return r;
}

// Bonuses are whole points added to the base, not percentages, and the total for the local player
// stops at 100: a base of 90 with 15 points of bonus gives 100.
int WeaponBase::GetStoppingPower() const {
    if (!IsOwnedByLocalPlayer()) return m_StoppingPower;
    int s = m_StoppingPower;
    if (Gadget(&InGameManager::HasMoreStoppingPowerGadget1)) s += static_cast<int>(GS::CharacterGadgetMoreStoppingPowerBonusValue);
    if (Gadget(&InGameManager::HasMoreStoppingPowerGadget2)) s += static_cast<int>(GS::CharacterGadgetMoreStoppingPowerBonusValue);
    if (IsPerkWeapon() && PerkClass() == PerkType::Gunslinger) s += static_cast<int>(GS::PerkGunslingerStoppingPowerBonusValue);
    return std::min(s, 100);
}

// Explosive ammunition overrides the weapon's own type, and ProcessDamage passes the result on to
// Health with each hit.
Weapon::DamageType WeaponBase::GetDamageType() const {
    return IsAttached(A::AmmoExplosive) ? Weapon::DamageType::Explosive : m_DamageType;
}

// Starts from a shared constant, so it does not depend on the weapon's damage. The raise needs the
// Pyromaniac perk but does not ask whether this is a perk weapon.
float WeaponBase::GetBurningDamage() const {
    float b = GS::BurningDamage;
    if (IsOwnedByLocalPlayer() && PerkClass() == PerkType::Pyromaniac && Perk())
        Up(b, GS::PerkPyromaniacBurningDamageBonusValue * PerkLevel());
    return b;
}

// Time in seconds, so Down is a bonus: 2 seconds cut twice by 10 percent is 1.62. The reload
// routines wait this long, once for a whole clip or once for each inserted round.
float WeaponBase::GetReloadTime() const {
    if (!IsOwnedByLocalPlayer()) return m_ReloadTime;
    float t = m_ReloadTime - m_ReloadSpeedUpgradeAmount;
    if (IsPerkWeapon()) {
        Down(t, PerkLevel() * PerkReloadConstant(PerkClass()));
        if (Perk() && Perk()->tier >= 4) Down(t, GS::Tier4ReloadBonus);
        if (Privilege(PerkType::Demolition)) Down(t, GS::PrivilegeDemolitionReloadSpeedBonus);
    }
    Down(t, 0.025f * static_cast<float>(SkillOf(&InGameManager::SkillLevelFastReload)));
    // Depends on the movement at the moment of the call. A whole-clip reload reads it once at its
    // start; an insert reload reads it again for each round.
    if (LocalStance::Still()) Down(t, 0.01f * static_cast<float>(SkillOf(&InGameManager::SkillLevelTacticalReload)));
    // The bipod slows reloading in any stance, while its damage and accuracy bonuses need the
    // crouch.
    if (IsAttached(A::BipodLMG)) Up(t, GS::GadgetBipodLMGReloadPeneltyValue);
    if (IsAttached(A::BipodSniperRifle)) Up(t, GS::GadgetBipodSniperRifleReloadPeneltyValue);
    if (IsAttached(A::BipodDMR)) Up(t, GS::GadgetBipodDMRReloadPeneltyValue);
    if (IsAttached(A::Magpull)) Down(t, GS::GadgetMagpullReloadBonusValue);
    if (IsAttached(A::LowCapacityFuelTank)) Down(t, GS::GadgetLowCapacityFuelTankReloadBonusValue);
    if (IsAttached(A::HighCapacityFuelTank)) Up(t, GS::GadgetHighCapacityFuelTankReloadPenaltyValue);
    if (Perk()) {
        // These two gadgets are read from the saved loadout of the active perk, not from the
        // manager, so they count without one. Each slot is compared with its own gadget, and both
        // cuts can apply.
        const PerkEquipment& loadout = PlayerDataManager::SavedData().GetPerkEquipment(Perk()->perkType);
        if (loadout.CharacterGadget1 == Equipment::CharacterGadget_ReloadBoost1) Down(t, GS::CharacterGadgetReloadBoostBonusValue);
        if (loadout.CharacterGadget2 == Equipment::CharacterGadget_ReloadBoost2) Down(t, GS::CharacterGadgetReloadBoostBonusValue);
    }
    // The upgrade is subtracted and could take the time to zero or below; the floor keeps the wait
    // in the reload routines positive.
    return std::max(t, 0.1f);
}

// Rolls the chance anew on each call, so two calls for the same shot can differ; take the result
// once and keep it. MaxTargetsPerShot and MaxDamagePerTarget allow for the one extra pellet.
int WeaponBase::GetPellets() const {
    int n = m_Pellets;
    if (IsPerkWeapon() && Privilege(PerkType::Rifleman) && Chance::Simulate(static_cast<int>(GS::PrivilegeRiflemanDuplexChance)))
        ++n;
    return n;
}

// Applies to every owner. The changed part is truncated to whole rounds: a clip of 50 with a
// penalty of 0.25 loses 12 and holds 38. The low-capacity tank is tested first and wins if both
// are attached. Reloading and SyncCurrentAmmo take their upper limit from here.
int WeaponBase::GetClipSize() const {
    if (IsAttached(A::LowCapacityFuelTank))
        return m_ClipSize - static_cast<int>(GS::GadgetLowCapacityFuelTankCapacityPenaltyValue * static_cast<float>(m_ClipSize));
    if (IsAttached(A::HighCapacityFuelTank))
        return m_ClipSize + static_cast<int>(GS::GadgetHighCapacityFuelTankCapacityBonusValue * static_cast<float>(m_ClipSize));
    return m_ClipSize;
}

}  // namespace Tarvex
