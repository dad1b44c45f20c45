#pragma once
#include <vector>

#include "app/Equipment.h"

namespace Tarvex {

// Small helpers over the Equipment numbering.
class EquipmentHelper {
public:
    EquipmentHelper() = delete;

    // True for the numbers a player can carry as a primary or secondary weapon. The test
    // is by range only: sub-weapons, turret, vehicle and zombie weapons and under-barrel
    // weapons are not carried weapons, and an unassigned number inside a weapon range
    // also counts.
    static bool IsWeapon(Equipment equipment);

    // The fixed weapon pool of a perk class, built afresh on every call.
    static std::vector<Equipment> GetRiflemanWeapons();
    static std::vector<Equipment> GetShotgunnerWeapons();
    static std::vector<Equipment> GetAssaultReconWeapons();
    static std::vector<Equipment> GetMachineGunnerWeapons();
    static std::vector<Equipment> GetDemolitionWeapons();
    static std::vector<Equipment> GetMarksmanWeapons();
    static std::vector<Equipment> GetCombatSniperWeapons();
    static std::vector<Equipment> GetPyromaniacWeapons();
};

} // namespace Tarvex
