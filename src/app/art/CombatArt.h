#pragma once

namespace Tarvex::Art {

// What flies, lies and drops in a fight: launcher shells ("Combat/Grenade40mm",
// "Combat/Rocket", "Combat/HealingGrenade", "Combat/Missile"), the strike
// aircraft ("Combat/A10"), casings ("Combat/PistolCase", "Combat/RifleCase",
// "Combat/ShotgunCase", "Combat/GrenadeCase", "Combat/AmmoLinker"), and the
// thrown kinds without an icon ("Grenade/NanoHealing", "Grenade/Claymore",
// "Grenade/BouncingBetty", "Grenade/BouncingBettyIncendiary", "Grenade/AntiTankMine"),
// and the scorch a blast leaves on the ground ("Combat/Scorch", centred).
class CombatArt {
public:
    static void Generate();
};

} // namespace Tarvex::Art
