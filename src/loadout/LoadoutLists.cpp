/*
 * Works out what the slots of a loadout can be filled with, and reads and writes the slots
 * themselves, using just the data passed in. A weapon slot takes two steps: GetShownWeaponTypes
 * gives the classes to show, then GetWeaponsForSlot gives the weapons of one class. The other
 * slots go through GetEquipments, which hands gadget slots on to GetGadgetOffer together with the
 * four gadgets now fitted. A chosen item goes back through WriteSlot. None of these lists looks at
 * what the player owns.
 */
#include "loadout/LoadoutLists.h"

#include <algorithm>

#include "profile/EquipmentCatalogue.h"
#include "profile/WeaponGadgetFit.h"

namespace Tarvex::View {

using M = EquipmentSelectMode;

// Relies on the four primary gadget modes standing next to each other, in order, in the enum. A
// mode inserted between them would count as a gadget slot too.
bool LoadoutLists::IsPrimaryGadgetSlot(M mode) {
    return mode >= M::PrimaryWeaponGadget1 && mode <= M::PrimaryWeaponGadget4;
}
bool LoadoutLists::IsSecondaryGadgetSlot(M mode) {
    return mode >= M::SecondaryWeaponGadget1 && mode <= M::SecondaryWeaponGadget4;
}

// The order matters, since GetShownWeaponTypes keeps these classes at the front. MachinePistol
// belongs to two perks. A perk without a case, such as Support or Technician, gets an empty list
// and so has no preferred class.
std::vector<WeaponType> LoadoutLists::GetPerkWeaponTypes(PerkType perk) {
    switch (perk) {
        case PerkType::Gunslinger: return {WeaponType::Pistol, WeaponType::Revolver, WeaponType::MachinePistol};
        case PerkType::Juggernaut: return {WeaponType::HeavyWeapon};
        case PerkType::Rifleman: return {WeaponType::AssaultRifle};
        case PerkType::Shotgunner: return {WeaponType::Shotgun};
        case PerkType::AssaultRecon: return {WeaponType::SMG, WeaponType::MachinePistol};
        case PerkType::MachineGunner: return {WeaponType::LMG};
        case PerkType::Demolition: return {WeaponType::GrenadeLauncher, WeaponType::RocketLauncher};
        case PerkType::Marksman: return {WeaponType::DMR};
        case PerkType::CombatSniper: return {WeaponType::SniperRifle};
        case PerkType::Pyromaniac: return {WeaponType::FlameWeapon};
        case PerkType::FieldMedic: return {WeaponType::HealingWeapon};
        default: return {};
    }
}

// Starts from the perk's own classes and appends each remaining class once. For AssaultRecon that
// gives SMG and MachinePistol first, then the others in the order of WeaponClasses.
std::vector<WeaponType> LoadoutLists::GetShownWeaponTypes(PerkType perk, M mode) {
    std::vector<WeaponType> types = GetPerkWeaponTypes(perk);
    for (WeaponType t : WeaponGadgetFit::WeaponClasses())
        if (std::find(types.begin(), types.end(), t) == types.end()) types.push_back(t);
    // Runs after the merge, because WeaponClasses may have added HeavyWeapon again. It also takes
    // the class from a Juggernaut who is filling the secondary slot.
    if (!(mode == M::PrimaryWeapon && perk == PerkType::Juggernaut))
        types.erase(std::remove(types.begin(), types.end(), WeaponType::HeavyWeapon), types.end());
    return types;
}

// With cheated set, the type is ignored, so every class asked for yields the same single weapon.
std::vector<Equipment> LoadoutLists::GetWeaponsForSlot(WeaponType type, M mode, const WeaponEquipment& w, bool cheated) {
    if (cheated) return {Equipment::Weapon_Glock17};
    const auto list = WeaponGadgetFit::GetWeaponEquipmentList(type);
    std::vector<Equipment> out(list.begin(), list.end());
    // Any mode but PrimaryWeapon is treated as the secondary slot here, so callers should pass one
    // of the two weapon modes.
    const Equipment other = mode == M::PrimaryWeapon ? w.secondaryWeapon : w.primaryWeapon;
    if (other != Equipment::Weapon_Glock17) out.erase(std::remove(out.begin(), out.end(), other), out.end());
    return out;
}

// The fitted array includes the slot being edited. Its current gadget, and others for the same
// position, are therefore not offered; to swap within a position, the player first has to choose
// None.
std::vector<Equipment> LoadoutLists::GetGadgetOffer(Equipment weapon, const Equipment (&fitted)[4]) {
    std::vector<Equipment> offer{Equipment::None};
    for (Equipment g : WeaponGadgetFit::GetWeaponGadgets(weapon)) {
        bool taken = false;
        for (Equipment f : fitted) {
            // Empty slots are skipped so that the position reported for None cannot block a real
            // gadget.
            if (f == Equipment::None) continue;
            if (f == g || WeaponGadgetFit::GetGadgetAttachmentPosition(f) == WeaponGadgetFit::GetGadgetAttachmentPosition(g))
                taken = true;
        }
        if (!taken) offer.push_back(g);
    }
    return offer;
}

void LoadoutLists::PrimaryGadgets(const WeaponEquipment& w, Equipment (&out)[4]) {
    out[0] = w.primaryWeaponGadget1;
    out[1] = w.primaryWeaponGadget2;
    out[2] = w.primaryWeaponGadget3;
    out[3] = w.primaryWeaponGadget4;
}

void LoadoutLists::SecondaryGadgets(const WeaponEquipment& w, Equipment (&out)[4]) {
    out[0] = w.secondaryWeaponGadget1;
    out[1] = w.secondaryWeaponGadget2;
    out[2] = w.secondaryWeaponGadget3;
    out[3] = w.secondaryWeaponGadget4;
}

// Gadget slots are answered first, as their offer depends on the weapon and on what is fitted. The
// remaining modes have lists that do not depend on the weapons, and perk matters for grenades
// alone. The two weapon modes end in the default case and return an empty list.
std::vector<Equipment> LoadoutLists::GetEquipments(M mode, PerkType perk, const WeaponEquipment& w) {
    using E = Equipment;
    Equipment fitted[4];
    if (IsPrimaryGadgetSlot(mode)) {
        PrimaryGadgets(w, fitted);
        return GetGadgetOffer(w.primaryWeapon, fitted);
    }
    if (IsSecondaryGadgetSlot(mode)) {
        SecondaryGadgets(w, fitted);
        return GetGadgetOffer(w.secondaryWeapon, fitted);
    }
    // Walks the enum's numeric values from first to last, both included, and skips numbers the
    // catalogue does not have. None always leads, so these slots can be emptied. The ends are enum
    // members, so an item numbered outside them is not offered.
    auto range = [](int first, int last, int step) {
        std::vector<E> out{E::None};
        for (int v = first; v <= last; v += step)
            if (EquipmentCatalogue::Has(static_cast<E>(v))) out.push_back(static_cast<E>(v));
        return out;
    };
    switch (mode) {
        case M::Armor: return {E::None, E::Armor_Helmet, E::Armor_BodyArmor};
        // This list has no None, so the med slot cannot be emptied through it.
        case M::Med: return {E::Med_Bandage, E::Med_FirstAidKitSmall, E::Med_FirstAidKit};
        case M::Grenade:
            if (perk == PerkType::FieldMedic) return {E::None, E::Grenade_NanoHealingGrenade};
            return {E::None, E::Grenade_Frag, E::Grenade_HE, E::Grenade_Claymore, E::Grenade_Flashbang,
                    E::Grenade_BouncingBetty, E::Grenade_BouncingBettyIncendiary, E::Grenade_AntiTankMine,
                    E::Grenade_MolotovCocktail, E::Grenade_Incendiary, E::Grenade_NanoHealingGrenade};
        case M::Hat: return range(static_cast<int>(E::Hat_Cowboy), static_cast<int>(E::Hat_TitaniumHelmet), 1);
        case M::Back: return range(static_cast<int>(E::Back_WinchesterRifle), static_cast<int>(E::Back_ArcticMilitaryBackpack), 1);
        case M::CharacterGadget1:
            // A step of 10 visits first, first + 10, first + 20 and so on, which keeps to one
            // variant of each gadget. The second slot does the same from its own first value, so
            // new gadgets must keep this spacing.
            return range(static_cast<int>(E::CharacterGadget_ExtraHealth1), static_cast<int>(E::CharacterGadget_MoreStoppingPower1), 10);
        case M::CharacterGadget2:
            return range(static_cast<int>(E::CharacterGadget_ExtraHealth2), static_cast<int>(E::CharacterGadget_MoreStoppingPower2), 10);
        default: return {};
    }
}

// None can mean an empty slot or a mode without a slot; the result of WriteSlot tells these two
// apart.
Equipment LoadoutLists::SlotItem(const PerkEquipment& l, M mode) {
    const WeaponEquipment& w = l.Equipment;
    switch (mode) {
        case M::PrimaryWeapon: return w.primaryWeapon;
        case M::PrimaryWeaponGadget1: return w.primaryWeaponGadget1;
        case M::PrimaryWeaponGadget2: return w.primaryWeaponGadget2;
        case M::PrimaryWeaponGadget3: return w.primaryWeaponGadget3;
        case M::PrimaryWeaponGadget4: return w.primaryWeaponGadget4;
        case M::SecondaryWeapon: return w.secondaryWeapon;
        case M::SecondaryWeaponGadget1: return w.secondaryWeaponGadget1;
        case M::SecondaryWeaponGadget2: return w.secondaryWeaponGadget2;
        case M::SecondaryWeaponGadget3: return w.secondaryWeaponGadget3;
        case M::SecondaryWeaponGadget4: return w.secondaryWeaponGadget4;
        case M::Armor: return l.Armor;
        case M::Med: return l.Med;
        case M::Grenade: return l.Grenade;
        case M::Hat: return l.Hat;
        case M::Back: return l.Back;
        case M::CharacterGadget1: return l.CharacterGadget1;
        case M::CharacterGadget2: return l.CharacterGadget2;
        default: return Equipment::None;
    }
}

// Stores the item as given: it does not check that the item suits the slot, so callers should pick
// from the lists above. On false the loadout is unchanged.
bool LoadoutLists::WriteSlot(PerkEquipment& l, M mode, Equipment item) {
    WeaponEquipment& w = l.Equipment;
    switch (mode) {
        case M::PrimaryWeapon:
            w.primaryWeapon = item;
            // Gadgets are offered per weapon, so those of the previous one must not stay behind.
            // Writing the same weapon again clears them as well.
            w.primaryWeaponGadget1 = w.primaryWeaponGadget2 = w.primaryWeaponGadget3 = w.primaryWeaponGadget4 = Equipment::None;
            return true;
        case M::PrimaryWeaponGadget1: w.primaryWeaponGadget1 = item; return true;
        case M::PrimaryWeaponGadget2: w.primaryWeaponGadget2 = item; return true;
        case M::PrimaryWeaponGadget3: w.primaryWeaponGadget3 = item; return true;
        case M::PrimaryWeaponGadget4: w.primaryWeaponGadget4 = item; return true;
        case M::SecondaryWeapon:
            w.secondaryWeapon = item;
            w.secondaryWeaponGadget1 = w.secondaryWeaponGadget2 = w.secondaryWeaponGadget3 = w.secondaryWeaponGadget4 =
                Equipment::None;
            return true;
        case M::SecondaryWeaponGadget1: w.secondaryWeaponGadget1 = item; return true;
        case M::SecondaryWeaponGadget2: w.secondaryWeaponGadget2 = item; return true;
        case M::SecondaryWeaponGadget3: w.secondaryWeaponGadget3 = item; return true;
        case M::SecondaryWeaponGadget4: w.secondaryWeaponGadget4 = item; return true;
        case M::Armor: l.Armor = item; return true;
        case M::Med: l.Med = item; return true;
        case M::Grenade: l.Grenade = item; return true;
        case M::Hat: l.Hat = item; return true;
        case M::Back: l.Back = item; return true;
        case M::CharacterGadget1: l.CharacterGadget1 = item; return true;
        case M::CharacterGadget2: l.CharacterGadget2 = item; return true;
        default: return false;
    }
}

} // namespace Tarvex::View
