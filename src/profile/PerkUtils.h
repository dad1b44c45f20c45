#pragma once
#include <array>

#include "app/PerkType.h"

namespace Tarvex {

class PerkUtils {
public:
    PerkUtils() = delete;

    // Every perk class, in ascending order. The profile migration walks this list to
    // give a profile a progress record for each class it lacks.
    static constexpr std::array<PerkType, 15> AllPerks{
        PerkType::Gunslinger,   PerkType::Juggernaut,    PerkType::Rifleman,   PerkType::Shotgunner,
        PerkType::AssaultRecon, PerkType::MachineGunner, PerkType::Specialist, PerkType::Demolition,
        PerkType::Marksman,     PerkType::CombatSniper,  PerkType::Pyromaniac, PerkType::Technician,
        PerkType::Infiltrator,  PerkType::FieldMedic,    PerkType::Support,
    };
};

} // namespace Tarvex
