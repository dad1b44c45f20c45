#pragma once

namespace Tarvex::Art {

// Pickups and supply boxes, standing on their pivot: "Pickup/Health",
// "Pickup/Ammo", "Pickup/Armor", "Pickup/Grenade", "Pickup/Cash",
// "Pickup/Gold", "Pickup/SupplyBox", "Pickup/WeaponBox".
class PickupArt {
public:
    static void Generate();
};

} // namespace Tarvex::Art
