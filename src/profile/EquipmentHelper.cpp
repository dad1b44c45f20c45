/*
 * Sorts equipment into carried weapons and perk class pools. IsWeapon tests the number against a
 * table of ranges, while each pool is a list written out by name. The two are independent, so a
 * weapon added to a range joins no pool by itself, and one added to a pool is not thereby a
 * carried weapon.
 */
#include "profile/EquipmentHelper.h"

#include <cstdint>

namespace Tarvex {

namespace {

// A closed interval of equipment numbers: First and Last both belong to it.
struct Range {
    std::int32_t First;
    std::int32_t Last;
};

// Carried weapons, both ends included.
constexpr Range CarriedWeaponRanges[] = {
    {1, 99},       // pistol class, submachine guns, assault rifles, shotguns, machine guns
    {1000, 1029},  // marksman rifles
    {1100, 1130},  // pistol class
    {1200, 1224},  // sniper rifles (1225 is a sub-weapon)
    {1300, 1317},  // grenade launchers
    {1400, 1413},  // rocket launchers
    {1500, 1528},  // assault rifles
    {1600, 1614},  // submachine guns
    {1900, 1909},  // shotguns (1910 is a sub-weapon)
    {2000, 2009},  // heavy weapons
    {2100, 2103},  // flame weapons
    {2200, 2205},  // machine guns
    {2300, 2304},  // healing weapons
};

using E = Equipment;

} // namespace

// Walks the table and stops at the first range that holds the number. For example, 1224 lies in
// 1200 to 1224 and passes, while 1225 falls in the gap before 1300 and fails, as does 0, which
// lies below the first range.
bool EquipmentHelper::IsWeapon(Equipment equipment) {
    const auto value = static_cast<std::int32_t>(equipment);
    // The ranges do not overlap, so their order does not affect the answer. The heavy and healing
    // rows repeat the bounds tested in EquipmentCatalogue, so a change to those numbers has to be
    // made in both places.
    for (const Range& range : CarriedWeaponRanges) {
        if (value >= range.First && value <= range.Last) return true;
    }
    return false;
}

// Variants are values of their own and do not follow their base weapon: Weapon_M14 is listed here,
// but Weapon_M14Arctic is in the marksman pool.
std::vector<Equipment> EquipmentHelper::GetRiflemanWeapons() {
    return {E::Weapon_MK18,         E::Weapon_AK47,         E::Weapon_SCARL,       E::Weapon_AN94,
            E::Weapon_AUG,          E::Weapon_G36C,         E::Weapon_TAR21,       E::Weapon_K1,
            E::Weapon_K2,           E::Weapon_G3,           E::Weapon_AKS74U,      E::Weapon_Famas,
            E::Weapon_SA80,         E::Weapon_HK416,        E::Weapon_STG44,       E::Weapon_M16A1,
            E::Weapon_M14,          E::Weapon_M1918,        E::Weapon_Ribeyrolles, E::Weapon_AK12,
            E::Weapon_M16A4Desert,  E::Weapon_M4A1Desert,   E::Weapon_FG42,        E::Weapon_Huot,
            E::Weapon_SCARHArctic,  E::Weapon_M4A1Arctic};
}

// A variant has to be named to be included, as Weapon_BeneliM4Desert is next to Weapon_BeneliM4.
std::vector<Equipment> EquipmentHelper::GetShotgunnerWeapons() {
    return {E::Weapon_Spas12,       E::Weapon_BeneliM4,    E::Weapon_SuperShorty, E::Weapon_DBLShotgun,
            E::Weapon_Judge,        E::Weapon_M870,        E::Weapon_CoachGun,    E::Weapon_ArmselStriker,
            E::Weapon_Spas15,       E::Weapon_Auto5,       E::Weapon_WinchesterM1887,
            E::Weapon_BeneliM4Desert, E::Weapon_M1897};
}

std::vector<Equipment> EquipmentHelper::GetAssaultReconWeapons() {
    return {E::Weapon_MP5,  E::Weapon_Colt9mmSMG, E::Weapon_MPX,   E::Weapon_Vityaz, E::Weapon_Mac10,
            E::Weapon_PX4,  E::Weapon_MP7,        E::Weapon_P90,   E::Weapon_M1Thompson,
            E::Weapon_PPSh41, E::Weapon_MP40,     E::Weapon_MP18,  E::Weapon_MP5SD,  E::Weapon_M3GreaseGun};
}

// Weapon_M240Desert stands here without a plain counterpart, so a variant does not imply that its
// base weapon is in the pool.
std::vector<Equipment> EquipmentHelper::GetMachineGunnerWeapons() {
    return {E::Weapon_RPK,  E::Weapon_M249, E::Weapon_Ultimax,    E::Weapon_Negev, E::Weapon_HK21,
            E::Weapon_M60,  E::Weapon_RPD,  E::Weapon_PKP,        E::Weapon_M240Desert,
            E::Weapon_Bren, E::Weapon_MG34, E::Weapon_Chauchat,   E::Weapon_LewisGun};
}

std::vector<Equipment> EquipmentHelper::GetDemolitionWeapons() {
    return {E::Weapon_M79,  E::Weapon_HK69, E::Weapon_M320, E::Weapon_M72,
            E::Weapon_RPG7, E::Weapon_STKGW, E::Weapon_PIAT};
}

std::vector<Equipment> EquipmentHelper::GetMarksmanWeapons() {
    return {E::Weapon_Mini14,       E::Weapon_RFB,             E::Weapon_MK14,     E::Weapon_SVD,
            E::Weapon_SVU,          E::Weapon_SL8,             E::Weapon_PSG1,     E::Weapon_M1Garand,
            E::Weapon_M21,          E::Weapon_SelbstladerM1916, E::Weapon_WinchesterM1873,
            E::Weapon_MartiniHenry, E::Weapon_SCARSSR,         E::Weapon_OBR,      E::Weapon_MK14Desert,
            E::Weapon_M1Carbine,    E::Weapon_PedersenDevice,  E::Weapon_AeroPrecisionArctic,
            E::Weapon_M14Arctic};
}

// The Desert and Arctic weapons here are separate values as well; Weapon_M24 and Weapon_M24Desert
// count as two entries.
std::vector<Equipment> EquipmentHelper::GetCombatSniperWeapons() {
    return {E::Weapon_M24,          E::Weapon_AWM,      E::Weapon_Crossbow,   E::Weapon_SharpsRifle,
            E::Weapon_ElephantGun,  E::Weapon_TacticalCrossbow, E::Weapon_M24Desert,
            E::Weapon_SavageM110Arctic};
}

// The pools differ in length, and this one has just two entries, so an index into a pool must be
// bounded by the size of the returned vector.
std::vector<Equipment> EquipmentHelper::GetPyromaniacWeapons() {
    return {E::Weapon_XM17FlameSideArm, E::Weapon_FA1Flamer};
}

} // namespace Tarvex
