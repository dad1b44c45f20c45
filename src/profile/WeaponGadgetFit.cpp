/*
 * Answers loadout questions about weapons and gadgets from constant tables, so no set-up call is
 * needed and readers share nothing that changes. A question about a weapon goes through FindRow to
 * its row, whose pointer and count become a span over one gadget list; Fits then searches that
 * span. Class questions use a second set of lists, and attachment positions a third table, so a
 * weapon or gadget has entries in several places that must agree by hand. Unknown input gives
 * callers an empty span, false or a marker value rather than an error.
 */
#include "profile/WeaponGadgetFit.h"

// Which gadgets each carried weapon takes, the attachment position of every gadget,
// and the weapons of each class in display order.

namespace Tarvex {

namespace {

using E = Equipment;
using P = WeaponAttachmentPosition;

// Attachment position of 53 gadgets, in an array of an unnamed struct, so loops reach the entries
// with auto. By position there are 6 sights, 2 gadgets for the hand guard, 5 for the muzzle, 12
// for the grip, 1 magazine, 1 for the stock and 26 kinds of ammunition. Each gadget stands here
// once, so the first match is the only one. A gadget put in a weapon list but left out of this
// table would still pass Fits, yet its position would come back as Invalid.
constexpr struct { Equipment Gadget; WeaponAttachmentPosition Position; } Positions[] = {
    {E::WeaponGadget_HologramSight, P::Sight},
    {E::WeaponGadget_HologramSightPistol, P::Sight},
    {E::WeaponGadget_TelescopicScope, P::Sight},
    {E::WeaponGadget_HybridSight, P::Sight},
    {E::WeaponGadget_DotSight, P::Sight},
    {E::WeaponGadget_ReflexSight, P::Sight},
    {E::WeaponGadget_LaserSight, P::HandGuard},
    {E::WeaponGadget_LaserSightIR, P::HandGuard},
    {E::WeaponGadget_Silencer, P::Muzzle},
    {E::WeaponGadget_Muzzlebrake, P::Muzzle},
    {E::WeaponGadget_MuzzlebrakePistol, P::Muzzle},
    {E::WeaponGadget_MuzzlebrakeShotgun, P::Muzzle},
    {E::WeaponGadget_TightChoke, P::Muzzle},
    {E::WeaponGadget_VerticalGrip, P::Grip},
    {E::WeaponGadget_AngledGrip, P::Grip},
    {E::WeaponGadget_BipodLMG, P::Grip},
    {E::WeaponGadget_BipodSniperRifle, P::Grip},
    {E::WeaponGadget_BipodDMR, P::Grip},
    {E::WeaponGadget_UnderBarrelGrenadeLauncher, P::Grip},
    {E::WeaponGadget_UnderBarrelGrenadeLauncherHE, P::Grip},
    {E::WeaponGadget_UnderBarrelGrenadeLauncherAP, P::Grip},
    {E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, P::Grip},
    {E::WeaponGadget_UnderBarrelShotgun, P::Grip},
    {E::WeaponGadget_UnderBarrelSix12, P::Grip},
    {E::WeaponGadget_UnderBarrelHealingGrenadeLauncher, P::Grip},
    {E::WeaponGadget_Magpull, P::Magazine},
    {E::WeaponGadget_ShellCarrier, P::Stock},
    {E::WeaponGadget_AmmoBoltFlame, P::Ammo},
    {E::WeaponGadget_AmmoBoltExplosive, P::Ammo},
    {E::WeaponGadget_LowCapacityFuelTank, P::Ammo},
    {E::WeaponGadget_HighCapacityFuelTank, P::Ammo},
    {E::WeaponGadget_AmmoMFAHealingDarts, P::Ammo},
    {E::WeaponGadget_AmmoShotgunExplosive, P::Ammo},
    {E::WeaponGadget_AmmoPistolJHP, P::Ammo},
    {E::WeaponGadget_AmmoRifleFMJ, P::Ammo},
    {E::WeaponGadget_AmmoGrenadeHEAP, P::Ammo},
    {E::WeaponGadget_AmmoGrenadeHE, P::Ammo},
    {E::WeaponGadget_AmmoShotgunFlame, P::Ammo},
    {E::WeaponGadget_AmmoRocketHEAP, P::Ammo},
    {E::WeaponGadget_AmmoBuckShot, P::Ammo},
    {E::WeaponGadget_AmmoRocketHE, P::Ammo},
    {E::WeaponGadget_AmmoSlug, P::Ammo},
    {E::WeaponGadget_AmmoRifleJHP, P::Ammo},
    {E::WeaponGadget_AmmoGrenadeFlame, P::Ammo},
    {E::WeaponGadget_AmmoRifleFlame, P::Ammo},
    {E::WeaponGadget_AmmoRifleHP, P::Ammo},
    {E::WeaponGadget_AmmoRocketAP, P::Ammo},
    {E::WeaponGadget_AmmoPistolFMJ, P::Ammo},
    {E::WeaponGadget_AmmoPistolHP, P::Ammo},
    {E::WeaponGadget_AmmoFlechette, P::Ammo},
    {E::WeaponGadget_AmmoGrenadeAP, P::Ammo},
    {E::WeaponGadget_AmmoPistolFlame, P::Ammo},
    {E::WeaponGadget_AmmoRocketFlame, P::Ammo},
};

// Gadget lists start here, one per weapon, each tied by hand to a row in Rows that repeats its
// length. This one has one sight, one laser, two muzzle parts and four pistol rounds: 1 + 1 + 2 +
// 4 = 8, the count in its row. Adding a gadget without raising that 8 leaves the last entry out of
// every answer; removing one without lowering it lets readers run past the array.
constexpr Equipment G_Glock18C[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Repeats the pistol set of the list above, entry for entry. Each weapon has an array of its own
// even where the contents match, so a change made here reaches this weapon alone, and a change
// meant for all pistols has to be made in each list.
constexpr Equipment G_M45A1[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// The eight entries cover four positions: sight, hand guard, muzzle and ammunition.
// WeaponEquipment keeps four gadgets per weapon, so one gadget from each position just fills its
// slots. The list sets no limit on how many gadgets are picked from the same position.
constexpr Equipment G_DesertEagle[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// The brake here is MuzzlebrakePistol, a different enumerator from Muzzlebrake and
// MuzzlebrakeShotgun, while Silencer is the same one that rifles list. All four map to the Muzzle
// position, but fit is decided by exact value, so a rifle's brake is refused for this weapon.
constexpr Equipment G_Glock17[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Entry order is visible to callers, since GetWeaponGadgets hands out this very array: the sight
// comes first, then the laser, the muzzle parts and the ammunition. Fits gives the same answer in
// any order.
constexpr Equipment G_Beretta92[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Carries the plain pistol set although its weapon stands in C_MachinePistol and not in C_Pistol.
// Gadgets and classes come from unrelated tables, so moving a weapon to another class leaves its
// gadgets as they are.
constexpr Equipment G_Beretta93R[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// The sight is HologramSightPistol, not HologramSight. They are separate gadgets with the same
// position, so Fits(Weapon_USP, WeaponGadget_HologramSight) is false even though both would go on
// the Sight position.
constexpr Equipment G_USP[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_M1911[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// LaserSight is listed and LaserSightIR is not, which is true of all 37 lists with this pistol
// set. Both map to HandGuard, so a shared position alone does not make a gadget fit.
constexpr Equipment G_LugerP08[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Weapon_M1911_VWAR is an enumerator of its own with its own row, separate from Weapon_M1911.
// Nothing falls back from one weapon to a similarly named one: without its row this weapon would
// count as not carried instead of borrowing the other list.
constexpr Equipment G_M1911_VWAR[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_TT33[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_Jericho941[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_P99[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_MP443[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_C93[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_PX4[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// One of four machine pistols with the same eight entries as the pistols, along with G_Glock18C,
// G_Beretta93R and G_FABGlock18. The other two members of C_MachinePistol differ: G_VZ61 has no
// sight and G_KG9 has no muzzle part.
constexpr Equipment G_Stechkin[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_CZ75[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_FiveSeven[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_PPK[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_SWMP40[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_P30[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_P250[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_M9Desert[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Weapon_C96 is a pistol, while Weapon_C96Carbine is a separate weapon in C_DMR with rifle
// ammunition, a scope and a bipod. Their two lists have only LaserSight and Silencer in common.
constexpr Equipment G_C96[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_FABGlock18[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_MK23[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_PL14[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_AF2011[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_P2000[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_CZ95[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_P38[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_BlackMambaArctic[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Holds what G_DesertEagle holds, for a separate weapon. Swapping the two names in Rows would
// compile and give the same answers until one of the lists changes, so check the pairing when
// editing either.
constexpr Equipment G_DesertEagle357[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_K5[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_SAR9[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Last of the 37 lists with the full pistol set; 33 of them belong to weapons in C_Pistol and four
// to C_MachinePistol. The lists that follow drop muzzle parts, so copying one of those for a new
// pistol also changes the count, from 8 to 7 or 6.
constexpr Equipment G_TP9[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Revolver set: the pistol set without Silencer, 8 - 1 = 7. If the row still said 8, a loop would
// read one element beyond the array, since a span trusts the count it is given.
constexpr Equipment G_ColtPython[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Weapon_M500 is a revolver and Weapon_XM500 a sniper rifle. Only one letter separates G_M500 from
// G_XM500, and a mix-up in Rows would still compile because every list has the same element type.
constexpr Equipment G_M500[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_MP412[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_Webley[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// The number 1873 appears in two unrelated lists. This revolver takes pistol ammunition, while
// G_WinchesterM1873 belongs to the DMR class and has rifle ammunition, a scope and a bipod.
constexpr Equipment G_ColtM1873[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_Unica6[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_Rhino[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_RagingBull[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Despite the word Carbine in the name, this list has the revolver set with HologramSightPistol,
// MuzzlebrakePistol and pistol rounds. Its weapon is in C_Revolver too, so neither long-gun sights
// nor grips fit it.
constexpr Equipment G_MagnumRevolverCarbine[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_MuzzlebrakePistol, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Has no muzzle part, neither silencer nor brake, which leaves one sight, one laser and four
// rounds: 1 + 1 + 4 = 6. The other nine weapons in C_Revolver take MuzzlebrakePistol as a seventh
// gadget.
constexpr Equipment G_Derringer[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// A pistol by class, but with the short set of six. In C_Pistol 33 weapons take eight gadgets, and
// this one and Weapon_Maxim9 take six, so gadgets have to be asked for by weapon and cannot be
// inferred from the class.
constexpr Equipment G_VP9[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_Maxim9[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Its six gadgets cover only three positions: sight, hand guard and ammunition. With one gadget
// per position, one of the four gadget slots in WeaponEquipment stays None for this machine
// pistol.
constexpr Equipment G_KG9[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Full SMG set: five sights, two lasers, two muzzle parts, two grips, one magazine and four pistol
// rounds, 5 + 2 + 2 + 2 + 1 + 4 = 16. That makes six positions against four gadget slots in
// WeaponEquipment, so they cannot all be filled at once. The sights are spread over the list, so a
// caller that wants them grouped has to ask GetGadgetAttachmentPosition for each entry.
constexpr Equipment G_MP5[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// The ammunition entries are the AmmoPistol ones that pistols use. This holds for all 34 weapons
// in C_SMG, so Fits refuses a rifle round for each of them.
constexpr Equipment G_Colt9mmSMG[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_UMP45[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_MX4[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_EVO[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Same sixteen entries as G_UMP45. The two weapons also take the same four ammunition gadgets, as
// the tables do not tell calibres apart within the AmmoPistol family.
constexpr Equipment G_UMP9[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_Uzi[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Takes the long-gun parts HologramSight and Muzzlebrake, not the pistol versions, and its weapon
// is in C_SMG. A gadget chosen for a pistol therefore carries over only if it is LaserSight,
// Silencer or one of the pistol rounds.
constexpr Equipment G_RoniKit[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_X95SMG[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Matches G_EVO entry for entry, for a separate weapon. A gadget meant for both has to be added to
// both lists and to both counts in Rows.
constexpr Equipment G_EVOArctic[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Last of eleven lists with the full SMG set of sixteen. From here on the SMG lists leave entries
// out, so take one of these eleven as the model for a weapon that should accept everything.
constexpr Equipment G_TWS9mm[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Leaves AngledGrip out of the set of sixteen and keeps VerticalGrip, so the Grip position has a
// single choice and the count is 15. The next five lists, down to G_SRUM11, make the same cut.
constexpr Equipment G_MPX[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_MP7[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_KrissVector[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_PP2000[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_MP9[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_SRUM11[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Has no sight and no grip: two muzzle parts, two lasers, the magazine and four rounds give 2 + 2
// + 1 + 4 = 9. The first entry is Silencer, so code that takes element 0 for a sight would go
// wrong here.
constexpr Equipment G_Mac10[] = {E::WeaponGadget_Silencer, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Takes neither a grip nor Magpull, so two positions drop out of the full SMG set: 16 - 2 - 1 =
// 13. All five sights stay.
constexpr Equipment G_P90[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Against the full SMG set, HybridSight and AngledGrip are missing, 16 - 2 = 14. VerticalGrip and
// four sights remain, so no position is lost. G_MPL holds the same entries.
constexpr Equipment G_Vityaz[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_MPL[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// One sight fewer than G_MPL, as TelescopicScope is gone, which makes 13. G_P90, G_PM12, G_MP18
// and G_K7 also have 13 entries with other contents, so an equal count does not show that two
// lists are equal.
constexpr Equipment G_M1Thompson[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Like G_M1Thompson but without VerticalGrip, so no gadget here maps to Grip and the count falls
// to 12. G_M3GreaseGun repeats this list.
constexpr Equipment G_MP40[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
constexpr Equipment G_M3GreaseGun[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Offers nothing for the muzzle, grip or magazine. Three sights, two lasers and four rounds make 3
// + 2 + 4 = 9. Silencer is absent as well, so Fits refuses it although the list has the same
// length as G_Mac10, which starts with it.
constexpr Equipment G_PPSh41[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Lists LaserSight without LaserSightIR, unlike the other SMG lists that take a laser. With five
// sights, one laser, two muzzle parts, the magazine and four rounds the total is 13; no grip fits.
constexpr Equipment G_PM12[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Takes Muzzlebrake but not Silencer, so the two muzzle parts cannot be assumed to come as a pair.
// Magpull and AngledGrip are missing too, which gives 16 - 3 = 13.
constexpr Equipment G_MP18[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_VerticalGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Has no laser, so nothing here maps to HandGuard. DotSight and ReflexSight, two muzzle parts, the
// magazine and four rounds make 2 + 2 + 1 + 4 = 9.
constexpr Equipment G_PM9[] = {E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_Silencer, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Lacks HybridSight, both grips and Magpull: 16 - 4 = 12. The grip and magazine positions have no
// gadget, while four sights remain.
constexpr Equipment G_PP19[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_TelescopicScope, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// No sight fits this weapon. Two lasers, two muzzle parts, VerticalGrip, Magpull and four rounds
// make 2 + 2 + 1 + 1 + 4 = 10, so a loadout screen that groups by position must cope with an empty
// sight group.
constexpr Equipment G_FMG[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// G_MP5 without its two muzzle parts, Silencer and Muzzlebrake: 16 - 2 = 14. Weapon_MP5SD has a
// row of its own, so gadgets accepted for Weapon_MP5 must be checked again when the weapon changes
// to this one.
constexpr Equipment G_MP5SD[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Takes no grip, 16 - 2 = 14. G_AUG, the list of an assault rifle, lacks the same two grips, but
// it has rifle rounds and under-barrel gadgets, which do map to Grip.
constexpr Equipment G_AUGPara[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// A machine pistol by class that takes long-gun parts: Muzzlebrake in place of MuzzlebrakePistol,
// and Magpull. It has no sight. One laser, two muzzle parts, the magazine and four rounds make 8,
// the same count as the pistol set, though two of the entries differ.
constexpr Equipment G_VZ61[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Magpull, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Keeps AngledGrip and drops VerticalGrip, the reverse of G_MPX, and has no muzzle part. Five
// sights, two lasers, one grip, the magazine and four rounds make 13.
constexpr Equipment G_K7[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Not a copy of G_Uzi in spite of the name: HologramSight, TelescopicScope, HybridSight and both
// grips are missing, 16 - 5 = 11. The sights come first and the lasers after the muzzle parts.
constexpr Equipment G_MicroUzi[] = {E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_Silencer, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_AmmoPistolHP, E::WeaponGadget_AmmoPistolJHP, E::WeaponGadget_AmmoPistolFMJ, E::WeaponGadget_AmmoPistolFlame};
// Full assault rifle set: five sights, two lasers, two muzzle parts, two plain grips, Magpull,
// four rifle rounds and seven under-barrel gadgets, 5 + 2 + 2 + 2 + 1 + 4 + 7 = 23. The seven map
// to Grip like the plain grips, so nine gadgets compete for one position. Fits accepts each of
// them on its own and does not look at what is already mounted, so a caller that allows one gadget
// per position has to check that itself.
constexpr Equipment G_MK18[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// The under-barrel gadgets stand last, after the ammunition. A count of 22 in the row would drop
// UnderBarrelHealingGrenadeLauncher from this rifle without a compile error, because Rows stores a
// bare pointer and a number.
constexpr Equipment G_SCARL[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_G36C[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_K1[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// Similar names are spread over several classes: Weapon_K1 and Weapon_K2 are assault rifles,
// Weapon_K5 is a pistol, Weapon_K7 an SMG and Weapon_K12 an LMG. Take the class from
// GetWeaponClass and not from the name.
constexpr Equipment G_K2[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// The name is the prefix G_ followed by the weapon name G3. The prefix also makes names such as
// 9A91 and 3GL usable here, since an identifier may not begin with a digit.
constexpr Equipment G_G3[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_SA80[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_HK416[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// Takes the full set of 23, as G_AKAlfa does, while G_AK47, G_AK74 and G_AKS74U stop at 19. A
// common start of the name does not mean a common gadget set.
constexpr Equipment G_AK12[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_Type20[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_M4A1Desert[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// Equal to G_M16A4 entry for entry, while G_M16A1 is a shorter list without sights. Weapons with
// Desert or Arctic in their names are full weapons with their own rows, and nothing links them to
// a base weapon.
constexpr Equipment G_M16A4Desert[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_OTs14[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_SCARH[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// Same contents as G_G36C, under a separate weapon. Weapon_MG36 is a third one, in the LMG class,
// whose list has a bipod in place of the under-barrel gadgets.
constexpr Equipment G_G36[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_FNC[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_SIG550[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_MK47[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// Equal to G_SCARH, which has a separate row. G_SCARL matches both, but G_SCARSSR belongs to a DMR
// and replaces the seven under-barrel gadgets with BipodDMR.
constexpr Equipment G_SCARHArctic[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_M4A1Arctic[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_AKAlfa[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_CZ805[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// Last of 23 lists in a row with the full assault rifle set; G_Type89 further down has the same
// gadgets in another order. The remaining assault rifle lists each leave something out.
constexpr Equipment G_M16A4[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// Lacks AngledGrip, HybridSight, DotSight and ReflexSight, 23 - 4 = 19, which leaves HologramSight
// and TelescopicScope as the sights. The next five lists, down to G_Galil, hold the same entries.
constexpr Equipment G_AK47[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_AKS74U[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_9A91[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_AEK971[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_AK74[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_Galil[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// Takes no muzzle part, and its sights are down to HologramSight and TelescopicScope. Two sights,
// two lasers, two plain grips, the magazine, four rounds and seven under-barrel gadgets make 18.
// G_FNFAL is the same.
constexpr Equipment G_AN94[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_Magpull, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_FNFAL[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_Magpull, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// VerticalGrip and AngledGrip are missing, 23 - 2 = 21, yet the Grip position is not empty: the
// seven under-barrel gadgets still map to it. Testing for a plain grip therefore does not tell
// whether a weapon uses that position.
constexpr Equipment G_AUG[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// The full set without its five sights, 23 - 5 = 18, so the first entry is a laser. G_XM8 holds
// the same eighteen gadgets in a slightly different order.
constexpr Equipment G_M16A1[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// Weapon_M14 is an assault rifle here, while Weapon_M14Arctic stands in C_DMR with a bipod and no
// under-barrel gadgets. This list is the full set without AngledGrip, TelescopicScope and
// HybridSight, 23 - 3 = 20.
constexpr Equipment G_M14[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_STG44[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_M1918[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// Last of four equal lists that began with G_M14. G_F2000 and G_Huot also have 20 entries but
// other gaps, so a correct count in Rows does not prove that the row points at the right list.
constexpr Equipment G_Ribeyrolles[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// Only AngledGrip is missing from the full set, giving 22; G_Famas and G_QBZ95 repeat this. G_FG42
// has 22 entries as well, but there Magpull is the one left out.
constexpr Equipment G_TAR21[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_Famas[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
constexpr Equipment G_QBZ95[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// Without muzzle parts, AngledGrip and HybridSight the count is 23 - 4 = 19, as in G_AK47, which
// lacks other gadgets. Silencer and Muzzlebrake are both refused, so the Muzzle position has no
// choice.
constexpr Equipment G_ASVAL[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_TelescopicScope, E::WeaponGadget_Magpull, E::WeaponGadget_VerticalGrip, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// Equal to G_ASVAL, and both weapons are assault rifles by class. Weapon_VSSK, one letter longer,
// is a sniper rifle whose list has a bipod and no lasers other than LaserSight.
constexpr Equipment G_VSS[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_TelescopicScope, E::WeaponGadget_Magpull, E::WeaponGadget_VerticalGrip, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// Shortest assault rifle list: two lasers, AngledGrip, four rounds and seven under-barrel gadgets,
// 2 + 1 + 4 + 7 = 14. Sight, muzzle and magazine have no gadget, which leaves three usable
// positions for the four slots.
constexpr Equipment G_G11K2[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_AngledGrip, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// Holds the same gadgets as G_M16A1, but AngledGrip stands after Muzzlebrake. Fits answers alike
// for both weapons; only a caller that walks the span sees a difference.
constexpr Equipment G_XM8[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_AngledGrip, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// Starts with the lasers and muzzle parts and puts the sights after Magpull. HybridSight and the
// two plain grips are missing, 23 - 3 = 20, so the Grip position is left to the under-barrel
// gadgets.
constexpr Equipment G_F2000[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_TelescopicScope, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// The full set without Silencer and Muzzlebrake, 23 - 2 = 21. G_AUG also counts 21 but gives up
// its plain grips and keeps the muzzle parts.
constexpr Equipment G_HoneyBadger[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// Contains the full set of 23 in another order, with Silencer and Muzzlebrake after the sights.
// Comparing it with G_MK18 element by element would report a difference although the two accept
// the same gadgets.
constexpr Equipment G_Type89[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// Magpull is the one gadget missing from the full set, 23 - 1 = 22, so the Magazine position has
// no choice for this rifle.
constexpr Equipment G_FG42[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// Combines two gaps found separately above: no muzzle parts, as in G_HoneyBadger, and no Magpull,
// as in G_FG42. That gives 23 - 2 - 1 = 20.
constexpr Equipment G_Huot[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame, E::WeaponGadget_UnderBarrelGrenadeLauncher, E::WeaponGadget_UnderBarrelGrenadeLauncherHE, E::WeaponGadget_UnderBarrelGrenadeLauncherAP, E::WeaponGadget_UnderBarrelGrenadeLauncherFlame, E::WeaponGadget_UnderBarrelShotgun, E::WeaponGadget_UnderBarrelSix12, E::WeaponGadget_UnderBarrelHealingGrenadeLauncher};
// Common shotgun set: three sights, two lasers, ShellCarrier, two muzzle parts and five kinds of
// shells, 3 + 2 + 1 + 2 + 5 = 13. ShellCarrier is the one gadget on the Stock position and occurs
// in shotgun lists only. Three of the shells, AmmoBuckShot, AmmoFlechette and AmmoSlug, do not
// have Shotgun in their names, so gadgets should not be sorted by name.
constexpr Equipment G_BeneliM4[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_ShellCarrier, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
constexpr Equipment G_Spas12[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_ShellCarrier, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
constexpr Equipment G_SuperShorty[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_ShellCarrier, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
// The muzzle choices are MuzzlebrakeShotgun and TightChoke. No list in the shotgun class has
// Silencer, so a loadout that moves from a rifle to a shotgun loses it.
constexpr Equipment G_M870[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_ShellCarrier, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
constexpr Equipment G_Auto5[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_ShellCarrier, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
constexpr Equipment G_SAT8[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_ShellCarrier, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
constexpr Equipment G_MCS[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_ShellCarrier, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
// Equal to G_BeneliM4, for a separate weapon. Both lists and both counts have to be edited if a
// shell or sight is added for the pair.
constexpr Equipment G_BeneliM4Desert[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_ShellCarrier, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
constexpr Equipment G_DP12[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_ShellCarrier, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
// Last of ten lists with the common shotgun set of 13. The lists below add HybridSight or a grip,
// or drop sights, muzzle parts or ShellCarrier.
constexpr Equipment G_Nova[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_ShellCarrier, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
// Adds HybridSight to the common shotgun set, 13 + 1 = 14. G_SG12 and G_Origin12 repeat it, and
// G_NS2000 has the same gadgets in another order.
constexpr Equipment G_AA12[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_HybridSight, E::WeaponGadget_ShellCarrier, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
constexpr Equipment G_SG12[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_HybridSight, E::WeaponGadget_ShellCarrier, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
constexpr Equipment G_Origin12[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_HybridSight, E::WeaponGadget_ShellCarrier, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
// Takes only LaserSight, ShellCarrier and the five shells, 1 + 1 + 5 = 7. Nothing fits the sight
// or muzzle, so TightChoke is refused here although the class is Shotgun. G_CoachGun and G_M30
// match.
constexpr Equipment G_DBLShotgun[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_ShellCarrier, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
constexpr Equipment G_CoachGun[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_ShellCarrier, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
constexpr Equipment G_M30[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_ShellCarrier, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
// Mixes two families: the sight is HologramSightPistol, as on a revolver, while the muzzle parts
// and shells are those of shotguns. DotSight and ReflexSight also fit. Three sights, one laser,
// two muzzle parts and five shells make 11; ShellCarrier and LaserSightIR are missing.
constexpr Equipment G_Judge[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
// Weapon_RagingJudge is a shotgun with the five kinds of shells, while Weapon_RagingBull is a
// revolver with pistol rounds. The two lists share HologramSightPistol and LaserSight and nothing
// else.
constexpr Equipment G_RagingJudge[] = {E::WeaponGadget_HologramSightPistol, E::WeaponGadget_LaserSight, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
// The common shotgun set with VerticalGrip and HybridSight added, 13 + 2 = 15. Only this list and
// G_UTS15 give a shotgun a gadget for the Grip position.
constexpr Equipment G_KSG[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_ShellCarrier, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_VerticalGrip, E::WeaponGadget_HybridSight, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
constexpr Equipment G_UTS15[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_ShellCarrier, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_VerticalGrip, E::WeaponGadget_HybridSight, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
// No sight fits. Two lasers, ShellCarrier, two muzzle parts and five shells make 2 + 1 + 2 + 5 =
// 10. G_Spas15 has the same ten gadgets but begins with the muzzle parts.
constexpr Equipment G_USAS12[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_ShellCarrier, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
// The common shotgun set without ShellCarrier, 13 - 1 = 12, so no gadget maps to Stock. G_MAG7 and
// G_SG570 make the same cut.
constexpr Equipment G_ArmselStriker[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
constexpr Equipment G_MAG7[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
constexpr Equipment G_SG570[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
// HologramSight is the one sight left, as DotSight and ReflexSight are missing: 13 - 2 = 11.
// Weapon_Saiga without the number is another weapon, in the DMR class and with rifle rounds.
constexpr Equipment G_Saiga12[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_ShellCarrier, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
constexpr Equipment G_WinchesterM1887[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_ShellCarrier, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
constexpr Equipment G_M1897[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_ShellCarrier, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
// Not the same as G_Spas12: the three sights are gone, 13 - 3 = 10, and the order starts at the
// muzzle. Weapon names that differ only in a number can have quite different lists.
constexpr Equipment G_Spas15[] = {E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_ShellCarrier, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
// Accepts what G_AA12 accepts, with HybridSight placed after the muzzle parts instead of before
// ShellCarrier. The count is 14 in both rows.
constexpr Equipment G_NS2000[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_ShellCarrier, E::WeaponGadget_MuzzlebrakeShotgun, E::WeaponGadget_TightChoke, E::WeaponGadget_HybridSight, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
// Weapon_Six12 is a shotgun carried by itself, while WeaponGadget_UnderBarrelSix12 is a gadget
// that assault rifles list. This list has three sights, two lasers and five shells, 3 + 2 + 5 =
// 10, and nothing for muzzle or stock.
constexpr Equipment G_Six12[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoBuckShot, E::WeaponGadget_AmmoFlechette, E::WeaponGadget_AmmoSlug, E::WeaponGadget_AmmoShotgunFlame, E::WeaponGadget_AmmoShotgunExplosive};
// Three sights, two lasers, Muzzlebrake, BipodLMG and four rifle rounds make 3 + 2 + 1 + 1 + 4 =
// 11. There are three bipod gadgets, for LMG, DMR and sniper rifle. All map to Grip, but each is
// listed only for its own class, so a bipod does not carry over to a weapon of another class.
constexpr Equipment G_MG3[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_MG34[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// Common LMG set: five sights, two lasers, two muzzle parts, BipodLMG and four rifle rounds, 5 + 2
// + 2 + 1 + 4 = 14. Compared with an assault rifle it has a bipod for the grip, and neither
// Magpull nor under-barrel gadgets.
constexpr Equipment G_M249[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Silencer, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_M60[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Silencer, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_HK21[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Silencer, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_MG5[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Silencer, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_PKP[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Silencer, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_MG4[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Silencer, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_LSAT[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Silencer, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_Type88[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Silencer, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_MG36[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Silencer, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// Equal to G_M240. Both weapons are in C_LMG but far from next to each other, so the neighbour in
// a table is not a sign of a related weapon.
constexpr Equipment G_M240Desert[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Silencer, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_Bren[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Silencer, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_M240[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Silencer, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_Trident[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Silencer, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// Same entries as G_M249, yet a different weapon with its own row. Fits for one says nothing about
// the other once either list is edited.
constexpr Equipment G_AR249[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Silencer, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_K12[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Silencer, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// Last of sixteen lists with the common LMG set of 14. The other LMG lists below drop sights or
// muzzle parts or add grips, and all of them keep BipodLMG, both lasers and HologramSight.
constexpr Equipment G_Chauchat[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Silencer, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// The common LMG set without HybridSight, 14 - 1 = 13. G_RPK16 is a longer list that has
// HybridSight and two extra grips.
constexpr Equipment G_RPK[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_TelescopicScope, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Silencer, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// HologramSight and TelescopicScope are the only sights. With two lasers, two muzzle parts, the
// bipod and four rounds the sum is 2 + 2 + 2 + 1 + 4 = 11, the same count as G_MG3 but with
// Silencer and a scope instead of DotSight and ReflexSight.
constexpr Equipment G_RPD[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_TelescopicScope, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Silencer, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// Longest LMG list and the one LMG that takes Magpull. Five sights, two lasers, two muzzle parts,
// three grip gadgets with the bipod among them, the magazine and four rounds make 17.
constexpr Equipment G_Ultimax[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_HologramSight, E::WeaponGadget_HybridSight, E::WeaponGadget_Magpull, E::WeaponGadget_Silencer, E::WeaponGadget_TelescopicScope, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodLMG, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// TelescopicScope is the gap here, 14 - 1 = 13. G_RPK has the same count but lacks HybridSight
// instead, so the two weapons differ by one sight each way.
constexpr Equipment G_Negev[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_HybridSight, E::WeaponGadget_Silencer, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// Adds VerticalGrip and AngledGrip next to BipodLMG but has no HybridSight: 14 + 2 - 1 = 15. The
// two grips and the bipod share the Grip position, so one of the three is all that a
// one-per-position loadout can use. G_StonerLAMG is the same.
constexpr Equipment G_Stoner63[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_TelescopicScope, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Silencer, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_StonerLAMG[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_TelescopicScope, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Silencer, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// Accepts all that G_Ultimax does except Magpull, 17 - 1 = 16. Its lasers come first and DotSight
// and ReflexSight after the bipod, apart from the other sights.
constexpr Equipment G_RPK16[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_HologramSight, E::WeaponGadget_HybridSight, E::WeaponGadget_Silencer, E::WeaponGadget_TelescopicScope, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodLMG, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// No muzzle part fits. Five sights, two lasers, the bipod and four rifle rounds make 5 + 2 + 1 + 4
// = 12.
constexpr Equipment G_LewisGun[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HybridSight, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_BipodLMG, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// First DMR list: three sights, two lasers, two muzzle parts, AngledGrip, BipodDMR and four rifle
// rounds, 3 + 2 + 2 + 2 + 4 = 13. HologramSight and Magpull are not accepted. Each DMR list has
// both lasers, both muzzle parts, BipodDMR and the four rounds; the differences lie in sights,
// grips and magazine.
constexpr Equipment G_M1Garand[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_M1Carbine[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// No sight is listed, so Fits refuses even TelescopicScope. Two lasers, two muzzle parts, Magpull,
// two grip gadgets and four rounds make 2 + 2 + 1 + 2 + 4 = 11.
constexpr Equipment G_M21[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Magpull, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// Common DMR set: four sights, two lasers, two muzzle parts, Magpull, AngledGrip, BipodDMR and
// four rifle rounds, 4 + 2 + 2 + 1 + 2 + 4 = 15. HybridSight and VerticalGrip are not part of it.
// The thirteen lists that follow repeat it.
constexpr Equipment G_Mini14[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_Magpull, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_RFB[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_Magpull, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_MK14[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_Magpull, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_SL8[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_Magpull, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_PSG1[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_Magpull, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_WA2000[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_Magpull, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_M76[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_Magpull, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_MSG90[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_Magpull, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// Equal to G_MK14, for a weapon with its own row. A gadget given to one of the two must be added
// to the other by hand if both should accept it.
constexpr Equipment G_MK14Desert[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_Magpull, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_G2SASS[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_Magpull, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_FN15[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_Magpull, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_AeroPrecisionArctic[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_Magpull, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// Shares the number 14 with Weapon_M14 but not the class. This list has TelescopicScope,
// AngledGrip and BipodDMR, which G_M14 lacks, and none of the under-barrel gadgets that G_M14 has.
constexpr Equipment G_M14Arctic[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_Magpull, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// Last of fourteen lists with the common DMR set of 15. Weapons listed after it take fewer sights
// or grips, apart from three that take 17 gadgets.
constexpr Equipment G_SIG716[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_Magpull, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// DotSight and ReflexSight are the only sights and BipodDMR the only grip gadget: 2 + 2 + 2 + 1 +
// 1 + 4 = 12 with lasers, muzzle parts, Magpull and ammunition. G_PedersenDevice is the same.
constexpr Equipment G_SelbstladerM1916[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Magpull, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_PedersenDevice[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Magpull, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// HologramSight and TelescopicScope remain as sights, so the common DMR set loses two entries, 15
// - 2 = 13. G_SVU and G_Saiga repeat this list.
constexpr Equipment G_SVD[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Magpull, E::WeaponGadget_TelescopicScope, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_SVU[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Magpull, E::WeaponGadget_TelescopicScope, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_Saiga[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_Magpull, E::WeaponGadget_TelescopicScope, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// Has no Magpull, HologramSight or AngledGrip: 15 - 3 = 12. BipodDMR is the one gadget for the
// grip. G_MartiniHenry and G_SPX hold the same entries.
constexpr Equipment G_WinchesterM1873[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_TelescopicScope, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_MartiniHenry[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_TelescopicScope, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_SPX[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_TelescopicScope, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// Widest DMR set: HybridSight and VerticalGrip come on top of the common fifteen, which makes 17.
// With G_OBR and G_SR1 these are the three DMR lists that accept either of those gadgets.
constexpr Equipment G_SCARSSR[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_HybridSight, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_OBR[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_HybridSight, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_SR1[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Magpull, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_ReflexSight, E::WeaponGadget_HybridSight, E::WeaponGadget_VerticalGrip, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// Like G_SVD but without Magpull, 13 - 1 = 12. G_WinchesterM1873 has 12 entries too, with DotSight
// and ReflexSight where this list has HologramSight and AngledGrip.
constexpr Equipment G_SKS[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_TelescopicScope, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_C96Carbine[] = {E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_TelescopicScope, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodDMR, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// First sniper rifle list, with one scope, one laser, BipodSniperRifle and four rounds: 1 + 1 + 1
// + 4 = 7. No list in the class takes LaserSightIR, Magpull or ReflexSight, so those three always
// drop out when a loadout moves to a sniper rifle.
constexpr Equipment G_ElephantGun[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_LaserSight, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// Adds Silencer and Muzzlebrake to what G_ElephantGun takes, 7 + 2 = 9. TelescopicScope is still
// the only sight.
constexpr Equipment G_SharpsRifle[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// Common sniper rifle set: three sights, one laser, two muzzle parts, BipodSniperRifle and four
// rifle rounds, 3 + 1 + 2 + 1 + 4 = 11. DotSight is present without ReflexSight, although the two
// come together in the assault rifle lists that have either.
constexpr Equipment G_M24[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_SV98[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_AWM[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_M2010[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_DSR1[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_M200[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_R93[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_T5000[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_M82[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// Same eleven entries as G_M24, for a separate weapon in the same class. Each of the two rows
// points at its own array.
constexpr Equipment G_M24Desert[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_SavageM110Arctic[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_TAC50[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// Last of thirteen lists with the common sniper rifle set of 11. The remaining lists of the class
// have no muzzle parts.
constexpr Equipment G_XM500[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_LaserSight, E::WeaponGadget_Silencer, E::WeaponGadget_Muzzlebrake, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// Takes bolts in place of rifle rounds: AmmoBoltFlame and AmmoBoltExplosive are the only
// ammunition that fits. Four sights, one laser, AngledGrip, the bipod and two bolts make 4 + 1 + 2
// + 2 = 9. The weapon belongs to the sniper rifle class, where this list and G_TacticalCrossbow
// are the two with AngledGrip and HybridSight.
constexpr Equipment G_Crossbow[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_HybridSight, E::WeaponGadget_LaserSight, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoBoltFlame, E::WeaponGadget_AmmoBoltExplosive};
constexpr Equipment G_TacticalCrossbow[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_HybridSight, E::WeaponGadget_LaserSight, E::WeaponGadget_AngledGrip, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoBoltFlame, E::WeaponGadget_AmmoBoltExplosive};
// The common sniper rifle set without Silencer and Muzzlebrake, 11 - 2 = 9. The next four lists,
// down to G_DeLisleCarbine, make the same cut.
constexpr Equipment G_M95[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_LaserSight, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// In spite of its name this weapon takes only rifle ammunition; no shotgun shell is listed. It
// also stands in one class only, C_SniperRifle.
constexpr Equipment G_CombinationGun[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_LaserSight, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_VSSK[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_LaserSight, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_SDK[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_LaserSight, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
constexpr Equipment G_DeLisleCarbine[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_LaserSight, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_AmmoRifleFlame};
// Shortest sniper rifle list: LaserSight, BipodSniperRifle and three rounds, 1 + 1 + 3 = 5. No
// sight fits, and AmmoRifleFlame is missing, so a loop that expects four rifle rounds for each
// rifle would be wrong here.
constexpr Equipment G_BoysATR[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ};
// Like G_M95 but without AmmoRifleFlame, 9 - 1 = 8. The three rounds left are HP, JHP and FMJ.
constexpr Equipment G_AS50[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_DotSight, E::WeaponGadget_LaserSight, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ};
// Drops DotSight from G_AS50, 8 - 1 = 7, and likewise has no AmmoRifleFlame. HologramSight and
// TelescopicScope are the sights that stay.
constexpr Equipment G_NTW20[] = {E::WeaponGadget_TelescopicScope, E::WeaponGadget_HologramSight, E::WeaponGadget_LaserSight, E::WeaponGadget_BipodSniperRifle, E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ};
// Grenade launchers take nothing but ammunition, so all four entries map to the same position. A
// loadout with one gadget per position fills one of the four slots and leaves the other three at
// None. All eighteen launcher lists hold these same entries.
constexpr Equipment G_M79[] = {E::WeaponGadget_AmmoGrenadeHE, E::WeaponGadget_AmmoGrenadeAP, E::WeaponGadget_AmmoGrenadeHEAP, E::WeaponGadget_AmmoGrenadeFlame};
constexpr Equipment G_M320[] = {E::WeaponGadget_AmmoGrenadeHE, E::WeaponGadget_AmmoGrenadeAP, E::WeaponGadget_AmmoGrenadeHEAP, E::WeaponGadget_AmmoGrenadeFlame};
constexpr Equipment G_HK69[] = {E::WeaponGadget_AmmoGrenadeHE, E::WeaponGadget_AmmoGrenadeAP, E::WeaponGadget_AmmoGrenadeHEAP, E::WeaponGadget_AmmoGrenadeFlame};
constexpr Equipment G_XM25[] = {E::WeaponGadget_AmmoGrenadeHE, E::WeaponGadget_AmmoGrenadeAP, E::WeaponGadget_AmmoGrenadeHEAP, E::WeaponGadget_AmmoGrenadeFlame};
constexpr Equipment G_3GL[] = {E::WeaponGadget_AmmoGrenadeHE, E::WeaponGadget_AmmoGrenadeAP, E::WeaponGadget_AmmoGrenadeHEAP, E::WeaponGadget_AmmoGrenadeFlame};
constexpr Equipment G_MK13[] = {E::WeaponGadget_AmmoGrenadeHE, E::WeaponGadget_AmmoGrenadeAP, E::WeaponGadget_AmmoGrenadeHEAP, E::WeaponGadget_AmmoGrenadeFlame};
constexpr Equipment G_M32[] = {E::WeaponGadget_AmmoGrenadeHE, E::WeaponGadget_AmmoGrenadeAP, E::WeaponGadget_AmmoGrenadeHEAP, E::WeaponGadget_AmmoGrenadeFlame};
constexpr Equipment G_ChinaLake[] = {E::WeaponGadget_AmmoGrenadeHE, E::WeaponGadget_AmmoGrenadeAP, E::WeaponGadget_AmmoGrenadeHEAP, E::WeaponGadget_AmmoGrenadeFlame};
constexpr Equipment G_GL6[] = {E::WeaponGadget_AmmoGrenadeHE, E::WeaponGadget_AmmoGrenadeAP, E::WeaponGadget_AmmoGrenadeHEAP, E::WeaponGadget_AmmoGrenadeFlame};
constexpr Equipment G_STKGW[] = {E::WeaponGadget_AmmoGrenadeHE, E::WeaponGadget_AmmoGrenadeAP, E::WeaponGadget_AmmoGrenadeHEAP, E::WeaponGadget_AmmoGrenadeFlame};
constexpr Equipment G_GM94[] = {E::WeaponGadget_AmmoGrenadeHE, E::WeaponGadget_AmmoGrenadeAP, E::WeaponGadget_AmmoGrenadeHEAP, E::WeaponGadget_AmmoGrenadeFlame};
constexpr Equipment G_RG6[] = {E::WeaponGadget_AmmoGrenadeHE, E::WeaponGadget_AmmoGrenadeAP, E::WeaponGadget_AmmoGrenadeHEAP, E::WeaponGadget_AmmoGrenadeFlame};
constexpr Equipment G_HK169[] = {E::WeaponGadget_AmmoGrenadeHE, E::WeaponGadget_AmmoGrenadeAP, E::WeaponGadget_AmmoGrenadeHEAP, E::WeaponGadget_AmmoGrenadeFlame};
constexpr Equipment G_SteyrGL40[] = {E::WeaponGadget_AmmoGrenadeHE, E::WeaponGadget_AmmoGrenadeAP, E::WeaponGadget_AmmoGrenadeHEAP, E::WeaponGadget_AmmoGrenadeFlame};
constexpr Equipment G_PAW20[] = {E::WeaponGadget_AmmoGrenadeHE, E::WeaponGadget_AmmoGrenadeAP, E::WeaponGadget_AmmoGrenadeHEAP, E::WeaponGadget_AmmoGrenadeFlame};
constexpr Equipment G_DP64[] = {E::WeaponGadget_AmmoGrenadeHE, E::WeaponGadget_AmmoGrenadeAP, E::WeaponGadget_AmmoGrenadeHEAP, E::WeaponGadget_AmmoGrenadeFlame};
constexpr Equipment G_Deuce37mmSOL[] = {E::WeaponGadget_AmmoGrenadeHE, E::WeaponGadget_AmmoGrenadeAP, E::WeaponGadget_AmmoGrenadeHEAP, E::WeaponGadget_AmmoGrenadeFlame};
// Last of the eighteen equal grenade launcher lists. A new kind of grenade for the whole class
// means eighteen edits here, eighteen counts in Rows going from 4 to 5, and an entry in Positions.
constexpr Equipment G_TFL40mm[] = {E::WeaponGadget_AmmoGrenadeHE, E::WeaponGadget_AmmoGrenadeAP, E::WeaponGadget_AmmoGrenadeHEAP, E::WeaponGadget_AmmoGrenadeFlame};
// Rocket launchers mirror the grenade launchers, but with the AmmoRocket gadgets. AmmoRocketHE and
// AmmoGrenadeHE are different enumerators, so rounds do not pass between the two classes even
// though their endings match.
constexpr Equipment G_M72[] = {E::WeaponGadget_AmmoRocketHE, E::WeaponGadget_AmmoRocketAP, E::WeaponGadget_AmmoRocketHEAP, E::WeaponGadget_AmmoRocketFlame};
constexpr Equipment G_RPG7[] = {E::WeaponGadget_AmmoRocketHE, E::WeaponGadget_AmmoRocketAP, E::WeaponGadget_AmmoRocketHEAP, E::WeaponGadget_AmmoRocketFlame};
constexpr Equipment G_PZF3[] = {E::WeaponGadget_AmmoRocketHE, E::WeaponGadget_AmmoRocketAP, E::WeaponGadget_AmmoRocketHEAP, E::WeaponGadget_AmmoRocketFlame};
constexpr Equipment G_AT4[] = {E::WeaponGadget_AmmoRocketHE, E::WeaponGadget_AmmoRocketAP, E::WeaponGadget_AmmoRocketHEAP, E::WeaponGadget_AmmoRocketFlame};
constexpr Equipment G_MK153[] = {E::WeaponGadget_AmmoRocketHE, E::WeaponGadget_AmmoRocketAP, E::WeaponGadget_AmmoRocketHEAP, E::WeaponGadget_AmmoRocketFlame};
constexpr Equipment G_M202[] = {E::WeaponGadget_AmmoRocketHE, E::WeaponGadget_AmmoRocketAP, E::WeaponGadget_AmmoRocketHEAP, E::WeaponGadget_AmmoRocketFlame};
constexpr Equipment G_RPG16[] = {E::WeaponGadget_AmmoRocketHE, E::WeaponGadget_AmmoRocketAP, E::WeaponGadget_AmmoRocketHEAP, E::WeaponGadget_AmmoRocketFlame};
constexpr Equipment G_LAW80[] = {E::WeaponGadget_AmmoRocketHE, E::WeaponGadget_AmmoRocketAP, E::WeaponGadget_AmmoRocketHEAP, E::WeaponGadget_AmmoRocketFlame};
constexpr Equipment G_M3CarlGustaf[] = {E::WeaponGadget_AmmoRocketHE, E::WeaponGadget_AmmoRocketAP, E::WeaponGadget_AmmoRocketHEAP, E::WeaponGadget_AmmoRocketFlame};
constexpr Equipment G_LRACF1[] = {E::WeaponGadget_AmmoRocketHE, E::WeaponGadget_AmmoRocketAP, E::WeaponGadget_AmmoRocketHEAP, E::WeaponGadget_AmmoRocketFlame};
constexpr Equipment G_MBTLAW[] = {E::WeaponGadget_AmmoRocketHE, E::WeaponGadget_AmmoRocketAP, E::WeaponGadget_AmmoRocketHEAP, E::WeaponGadget_AmmoRocketFlame};
constexpr Equipment G_PSRL1[] = {E::WeaponGadget_AmmoRocketHE, E::WeaponGadget_AmmoRocketAP, E::WeaponGadget_AmmoRocketHEAP, E::WeaponGadget_AmmoRocketFlame};
constexpr Equipment G_PIAT[] = {E::WeaponGadget_AmmoRocketHE, E::WeaponGadget_AmmoRocketAP, E::WeaponGadget_AmmoRocketHEAP, E::WeaponGadget_AmmoRocketFlame};
// Last of fourteen equal rocket launcher lists. The order HE, AP, HEAP, Flame is the same in each
// of them and is what a caller of GetWeaponGadgets sees.
constexpr Equipment G_RGW60[] = {E::WeaponGadget_AmmoRocketHE, E::WeaponGadget_AmmoRocketAP, E::WeaponGadget_AmmoRocketHEAP, E::WeaponGadget_AmmoRocketFlame};
// Heavy weapons with rifle ammunition take three rounds, without AmmoRifleFlame, and two lasers: 3
// + 2 = 5. Ammunition stands first, the reverse of most lists above, and no sight, grip or muzzle
// part fits.
constexpr Equipment G_Minigun[] = {E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR};
constexpr Equipment G_Microgun[] = {E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR};
constexpr Equipment G_M1919[] = {E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR};
constexpr Equipment G_M2HB[] = {E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR};
constexpr Equipment G_VillarPerosa[] = {E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR};
constexpr Equipment G_VillarPerosa4x[] = {E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR};
// Same five entries as G_Minigun, although in C_HeavyWeapon this weapon stands after two that use
// grenades. The ammunition family has to be read from the gadget list, as the class does not
// settle it.
constexpr Equipment G_Vulcan[] = {E::WeaponGadget_AmmoRifleHP, E::WeaponGadget_AmmoRifleJHP, E::WeaponGadget_AmmoRifleFMJ, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR};
// A heavy weapon that uses grenade rounds. AmmoGrenadeFlame is left out, while grenade launchers
// do list it, and the two lasers bring the count to 3 + 2 = 5. G_AGS17 and G_M242 are the same.
constexpr Equipment G_HKGMG[] = {E::WeaponGadget_AmmoGrenadeHE, E::WeaponGadget_AmmoGrenadeAP, E::WeaponGadget_AmmoGrenadeHEAP, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR};
constexpr Equipment G_AGS17[] = {E::WeaponGadget_AmmoGrenadeHE, E::WeaponGadget_AmmoGrenadeAP, E::WeaponGadget_AmmoGrenadeHEAP, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR};
constexpr Equipment G_M242[] = {E::WeaponGadget_AmmoGrenadeHE, E::WeaponGadget_AmmoGrenadeAP, E::WeaponGadget_AmmoGrenadeHEAP, E::WeaponGadget_LaserSight, E::WeaponGadget_LaserSightIR};
// The two fuel tanks map to the Ammo position, so they are alternatives under a rule of one gadget
// per position. The four flame weapons take no other gadget, which gives a count of 2 in each row.
constexpr Equipment G_XM3Flamethrower[] = {E::WeaponGadget_LowCapacityFuelTank, E::WeaponGadget_HighCapacityFuelTank};
constexpr Equipment G_FA1Flamer[] = {E::WeaponGadget_LowCapacityFuelTank, E::WeaponGadget_HighCapacityFuelTank};
constexpr Equipment G_XM17FlameSideArm[] = {E::WeaponGadget_LowCapacityFuelTank, E::WeaponGadget_HighCapacityFuelTank};
constexpr Equipment G_XM1FlameUnit[] = {E::WeaponGadget_LowCapacityFuelTank, E::WeaponGadget_HighCapacityFuelTank};
// The three gadgets are a laser, the pistol hologram sight and AmmoMFAHealingDarts, one for each
// of three positions. The dart ammunition occurs in healing weapon lists only, so ordinary pistols
// refuse it.
constexpr Equipment G_M17HDP[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_HologramSightPistol, E::WeaponGadget_AmmoMFAHealingDarts};
constexpr Equipment G_MagnumHDP[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_HologramSightPistol, E::WeaponGadget_AmmoMFAHealingDarts};
constexpr Equipment G_HS9HDP[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_HologramSightPistol, E::WeaponGadget_AmmoMFAHealingDarts};
// A weapon without gadgets. C++ has no arrays of length zero, so None stands in as a single
// element, and the count of 0 in Rows keeps it out of sight: the span is empty and Fits is false
// for each gadget. Setting that count to 1 would offer None as if it were a gadget.
constexpr Equipment G_GL79H[] = {E::None};
// Takes HologramSight where the three healing lists of the pistol kind take HologramSightPistol.
// Copying one of those rows for this weapon would keep the count of 3 right while offering a sight
// that this list does not accept.
constexpr Equipment G_SMG5HDP[] = {E::WeaponGadget_LaserSight, E::WeaponGadget_HologramSight, E::WeaponGadget_AmmoMFAHealingDarts};

// Links a weapon to its gadget list by the address of the first element and a length. Array sizes
// are lost once a list turns into a pointer, so Count is the only record of where the list ends.
// The pointer refers to one of the constant arrays above, and nothing is ever freed.
struct WeaponRow { Equipment Weapon; const Equipment* First; std::size_t Count; };
// One row for each of the 296 carried weapons, in the order of the lists above. Being in this
// table is what makes a weapon count as carried. The counts are typed by hand: Weapon_MK18 has 23
// because its list has 23 entries. FindRow stops at the first match, so a second row for the same
// weapon would never be used. A new weapon also needs an entry in one of the class lists below, or
// its class is reported as Uncategorized.
constexpr WeaponRow Rows[] = {
    {E::Weapon_Glock18C, G_Glock18C, 8},
    {E::Weapon_M45A1, G_M45A1, 8},
    {E::Weapon_DesertEagle, G_DesertEagle, 8},
    {E::Weapon_Glock17, G_Glock17, 8},
    {E::Weapon_Beretta92, G_Beretta92, 8},
    {E::Weapon_Beretta93R, G_Beretta93R, 8},
    {E::Weapon_USP, G_USP, 8},
    {E::Weapon_M1911, G_M1911, 8},
    {E::Weapon_LugerP08, G_LugerP08, 8},
    {E::Weapon_M1911_VWAR, G_M1911_VWAR, 8},
    {E::Weapon_TT33, G_TT33, 8},
    {E::Weapon_Jericho941, G_Jericho941, 8},
    {E::Weapon_P99, G_P99, 8},
    {E::Weapon_MP443, G_MP443, 8},
    {E::Weapon_C93, G_C93, 8},
    {E::Weapon_PX4, G_PX4, 8},
    {E::Weapon_Stechkin, G_Stechkin, 8},
    {E::Weapon_CZ75, G_CZ75, 8},
    {E::Weapon_FiveSeven, G_FiveSeven, 8},
    {E::Weapon_PPK, G_PPK, 8},
    {E::Weapon_SWMP40, G_SWMP40, 8},
    {E::Weapon_P30, G_P30, 8},
    {E::Weapon_P250, G_P250, 8},
    {E::Weapon_M9Desert, G_M9Desert, 8},
    {E::Weapon_C96, G_C96, 8},
    {E::Weapon_FABGlock18, G_FABGlock18, 8},
    {E::Weapon_MK23, G_MK23, 8},
    {E::Weapon_PL14, G_PL14, 8},
    {E::Weapon_AF2011, G_AF2011, 8},
    {E::Weapon_P2000, G_P2000, 8},
    {E::Weapon_CZ95, G_CZ95, 8},
    {E::Weapon_P38, G_P38, 8},
    {E::Weapon_BlackMambaArctic, G_BlackMambaArctic, 8},
    {E::Weapon_DesertEagle357, G_DesertEagle357, 8},
    {E::Weapon_K5, G_K5, 8},
    {E::Weapon_SAR9, G_SAR9, 8},
    {E::Weapon_TP9, G_TP9, 8},
    {E::Weapon_ColtPython, G_ColtPython, 7},
    {E::Weapon_M500, G_M500, 7},
    {E::Weapon_MP412, G_MP412, 7},
    {E::Weapon_Webley, G_Webley, 7},
    {E::Weapon_ColtM1873, G_ColtM1873, 7},
    {E::Weapon_Unica6, G_Unica6, 7},
    {E::Weapon_Rhino, G_Rhino, 7},
    {E::Weapon_RagingBull, G_RagingBull, 7},
    {E::Weapon_MagnumRevolverCarbine, G_MagnumRevolverCarbine, 7},
    {E::Weapon_Derringer, G_Derringer, 6},
    {E::Weapon_VP9, G_VP9, 6},
    {E::Weapon_Maxim9, G_Maxim9, 6},
    {E::Weapon_KG9, G_KG9, 6},
    {E::Weapon_MP5, G_MP5, 16},
    {E::Weapon_Colt9mmSMG, G_Colt9mmSMG, 16},
    {E::Weapon_UMP45, G_UMP45, 16},
    {E::Weapon_MX4, G_MX4, 16},
    {E::Weapon_EVO, G_EVO, 16},
    {E::Weapon_UMP9, G_UMP9, 16},
    {E::Weapon_Uzi, G_Uzi, 16},
    {E::Weapon_RoniKit, G_RoniKit, 16},
    {E::Weapon_X95SMG, G_X95SMG, 16},
    {E::Weapon_EVOArctic, G_EVOArctic, 16},
    {E::Weapon_TWS9mm, G_TWS9mm, 16},
    {E::Weapon_MPX, G_MPX, 15},
    {E::Weapon_MP7, G_MP7, 15},
    {E::Weapon_KrissVector, G_KrissVector, 15},
    {E::Weapon_PP2000, G_PP2000, 15},
    {E::Weapon_MP9, G_MP9, 15},
    {E::Weapon_SRUM11, G_SRUM11, 15},
    {E::Weapon_Mac10, G_Mac10, 9},
    {E::Weapon_P90, G_P90, 13},
    {E::Weapon_Vityaz, G_Vityaz, 14},
    {E::Weapon_MPL, G_MPL, 14},
    {E::Weapon_M1Thompson, G_M1Thompson, 13},
    {E::Weapon_MP40, G_MP40, 12},
    {E::Weapon_M3GreaseGun, G_M3GreaseGun, 12},
    {E::Weapon_PPSh41, G_PPSh41, 9},
    {E::Weapon_PM12, G_PM12, 13},
    {E::Weapon_MP18, G_MP18, 13},
    {E::Weapon_PM9, G_PM9, 9},
    {E::Weapon_PP19, G_PP19, 12},
    {E::Weapon_FMG, G_FMG, 10},
    {E::Weapon_MP5SD, G_MP5SD, 14},
    {E::Weapon_AUGPara, G_AUGPara, 14},
    {E::Weapon_VZ61, G_VZ61, 8},
    {E::Weapon_K7, G_K7, 13},
    {E::Weapon_MicroUzi, G_MicroUzi, 11},
    {E::Weapon_MK18, G_MK18, 23},
    {E::Weapon_SCARL, G_SCARL, 23},
    {E::Weapon_G36C, G_G36C, 23},
    {E::Weapon_K1, G_K1, 23},
    {E::Weapon_K2, G_K2, 23},
    {E::Weapon_G3, G_G3, 23},
    {E::Weapon_SA80, G_SA80, 23},
    {E::Weapon_HK416, G_HK416, 23},
    {E::Weapon_AK12, G_AK12, 23},
    {E::Weapon_Type20, G_Type20, 23},
    {E::Weapon_M4A1Desert, G_M4A1Desert, 23},
    {E::Weapon_M16A4Desert, G_M16A4Desert, 23},
    {E::Weapon_OTs14, G_OTs14, 23},
    {E::Weapon_SCARH, G_SCARH, 23},
    {E::Weapon_G36, G_G36, 23},
    {E::Weapon_FNC, G_FNC, 23},
    {E::Weapon_SIG550, G_SIG550, 23},
    {E::Weapon_MK47, G_MK47, 23},
    {E::Weapon_SCARHArctic, G_SCARHArctic, 23},
    {E::Weapon_M4A1Arctic, G_M4A1Arctic, 23},
    {E::Weapon_AKAlfa, G_AKAlfa, 23},
    {E::Weapon_CZ805, G_CZ805, 23},
    {E::Weapon_M16A4, G_M16A4, 23},
    {E::Weapon_AK47, G_AK47, 19},
    {E::Weapon_AKS74U, G_AKS74U, 19},
    {E::Weapon_9A91, G_9A91, 19},
    {E::Weapon_AEK971, G_AEK971, 19},
    {E::Weapon_AK74, G_AK74, 19},
    {E::Weapon_Galil, G_Galil, 19},
    {E::Weapon_AN94, G_AN94, 18},
    {E::Weapon_FNFAL, G_FNFAL, 18},
    {E::Weapon_AUG, G_AUG, 21},
    {E::Weapon_M16A1, G_M16A1, 18},
    {E::Weapon_M14, G_M14, 20},
    {E::Weapon_STG44, G_STG44, 20},
    {E::Weapon_M1918, G_M1918, 20},
    {E::Weapon_Ribeyrolles, G_Ribeyrolles, 20},
    {E::Weapon_TAR21, G_TAR21, 22},
    {E::Weapon_Famas, G_Famas, 22},
    {E::Weapon_QBZ95, G_QBZ95, 22},
    {E::Weapon_ASVAL, G_ASVAL, 19},
    {E::Weapon_VSS, G_VSS, 19},
    {E::Weapon_G11K2, G_G11K2, 14},
    {E::Weapon_XM8, G_XM8, 18},
    {E::Weapon_F2000, G_F2000, 20},
    {E::Weapon_HoneyBadger, G_HoneyBadger, 21},
    {E::Weapon_Type89, G_Type89, 23},
    {E::Weapon_FG42, G_FG42, 22},
    {E::Weapon_Huot, G_Huot, 20},
    {E::Weapon_BeneliM4, G_BeneliM4, 13},
    {E::Weapon_Spas12, G_Spas12, 13},
    {E::Weapon_SuperShorty, G_SuperShorty, 13},
    {E::Weapon_M870, G_M870, 13},
    {E::Weapon_Auto5, G_Auto5, 13},
    {E::Weapon_SAT8, G_SAT8, 13},
    {E::Weapon_MCS, G_MCS, 13},
    {E::Weapon_BeneliM4Desert, G_BeneliM4Desert, 13},
    {E::Weapon_DP12, G_DP12, 13},
    {E::Weapon_Nova, G_Nova, 13},
    {E::Weapon_AA12, G_AA12, 14},
    {E::Weapon_SG12, G_SG12, 14},
    {E::Weapon_Origin12, G_Origin12, 14},
    {E::Weapon_DBLShotgun, G_DBLShotgun, 7},
    {E::Weapon_CoachGun, G_CoachGun, 7},
    {E::Weapon_M30, G_M30, 7},
    {E::Weapon_Judge, G_Judge, 11},
    {E::Weapon_RagingJudge, G_RagingJudge, 11},
    {E::Weapon_KSG, G_KSG, 15},
    {E::Weapon_UTS15, G_UTS15, 15},
    {E::Weapon_USAS12, G_USAS12, 10},
    {E::Weapon_ArmselStriker, G_ArmselStriker, 12},
    {E::Weapon_MAG7, G_MAG7, 12},
    {E::Weapon_SG570, G_SG570, 12},
    {E::Weapon_Saiga12, G_Saiga12, 11},
    {E::Weapon_WinchesterM1887, G_WinchesterM1887, 11},
    {E::Weapon_M1897, G_M1897, 11},
    {E::Weapon_Spas15, G_Spas15, 10},
    {E::Weapon_NS2000, G_NS2000, 14},
    {E::Weapon_Six12, G_Six12, 10},
    {E::Weapon_MG3, G_MG3, 11},
    {E::Weapon_MG34, G_MG34, 11},
    {E::Weapon_M249, G_M249, 14},
    {E::Weapon_M60, G_M60, 14},
    {E::Weapon_HK21, G_HK21, 14},
    {E::Weapon_MG5, G_MG5, 14},
    {E::Weapon_PKP, G_PKP, 14},
    {E::Weapon_MG4, G_MG4, 14},
    {E::Weapon_LSAT, G_LSAT, 14},
    {E::Weapon_Type88, G_Type88, 14},
    {E::Weapon_MG36, G_MG36, 14},
    {E::Weapon_M240Desert, G_M240Desert, 14},
    {E::Weapon_Bren, G_Bren, 14},
    {E::Weapon_M240, G_M240, 14},
    {E::Weapon_Trident, G_Trident, 14},
    {E::Weapon_AR249, G_AR249, 14},
    {E::Weapon_K12, G_K12, 14},
    {E::Weapon_Chauchat, G_Chauchat, 14},
    {E::Weapon_RPK, G_RPK, 13},
    {E::Weapon_RPD, G_RPD, 11},
    {E::Weapon_Ultimax, G_Ultimax, 17},
    {E::Weapon_Negev, G_Negev, 13},
    {E::Weapon_Stoner63, G_Stoner63, 15},
    {E::Weapon_StonerLAMG, G_StonerLAMG, 15},
    {E::Weapon_RPK16, G_RPK16, 16},
    {E::Weapon_LewisGun, G_LewisGun, 12},
    {E::Weapon_M1Garand, G_M1Garand, 13},
    {E::Weapon_M1Carbine, G_M1Carbine, 13},
    {E::Weapon_M21, G_M21, 11},
    {E::Weapon_Mini14, G_Mini14, 15},
    {E::Weapon_RFB, G_RFB, 15},
    {E::Weapon_MK14, G_MK14, 15},
    {E::Weapon_SL8, G_SL8, 15},
    {E::Weapon_PSG1, G_PSG1, 15},
    {E::Weapon_WA2000, G_WA2000, 15},
    {E::Weapon_M76, G_M76, 15},
    {E::Weapon_MSG90, G_MSG90, 15},
    {E::Weapon_MK14Desert, G_MK14Desert, 15},
    {E::Weapon_G2SASS, G_G2SASS, 15},
    {E::Weapon_FN15, G_FN15, 15},
    {E::Weapon_AeroPrecisionArctic, G_AeroPrecisionArctic, 15},
    {E::Weapon_M14Arctic, G_M14Arctic, 15},
    {E::Weapon_SIG716, G_SIG716, 15},
    {E::Weapon_SelbstladerM1916, G_SelbstladerM1916, 12},
    {E::Weapon_PedersenDevice, G_PedersenDevice, 12},
    {E::Weapon_SVD, G_SVD, 13},
    {E::Weapon_SVU, G_SVU, 13},
    {E::Weapon_Saiga, G_Saiga, 13},
    {E::Weapon_WinchesterM1873, G_WinchesterM1873, 12},
    {E::Weapon_MartiniHenry, G_MartiniHenry, 12},
    {E::Weapon_SPX, G_SPX, 12},
    {E::Weapon_SCARSSR, G_SCARSSR, 17},
    {E::Weapon_OBR, G_OBR, 17},
    {E::Weapon_SR1, G_SR1, 17},
    {E::Weapon_SKS, G_SKS, 12},
    {E::Weapon_C96Carbine, G_C96Carbine, 12},
    {E::Weapon_ElephantGun, G_ElephantGun, 7},
    {E::Weapon_SharpsRifle, G_SharpsRifle, 9},
    {E::Weapon_M24, G_M24, 11},
    {E::Weapon_SV98, G_SV98, 11},
    {E::Weapon_AWM, G_AWM, 11},
    {E::Weapon_M2010, G_M2010, 11},
    {E::Weapon_DSR1, G_DSR1, 11},
    {E::Weapon_M200, G_M200, 11},
    {E::Weapon_R93, G_R93, 11},
    {E::Weapon_T5000, G_T5000, 11},
    {E::Weapon_M82, G_M82, 11},
    {E::Weapon_M24Desert, G_M24Desert, 11},
    {E::Weapon_SavageM110Arctic, G_SavageM110Arctic, 11},
    {E::Weapon_TAC50, G_TAC50, 11},
    {E::Weapon_XM500, G_XM500, 11},
    {E::Weapon_Crossbow, G_Crossbow, 9},
    {E::Weapon_TacticalCrossbow, G_TacticalCrossbow, 9},
    {E::Weapon_M95, G_M95, 9},
    {E::Weapon_CombinationGun, G_CombinationGun, 9},
    {E::Weapon_VSSK, G_VSSK, 9},
    {E::Weapon_SDK, G_SDK, 9},
    {E::Weapon_DeLisleCarbine, G_DeLisleCarbine, 9},
    {E::Weapon_BoysATR, G_BoysATR, 5},
    {E::Weapon_AS50, G_AS50, 8},
    {E::Weapon_NTW20, G_NTW20, 7},
    {E::Weapon_M79, G_M79, 4},
    {E::Weapon_M320, G_M320, 4},
    {E::Weapon_HK69, G_HK69, 4},
    {E::Weapon_XM25, G_XM25, 4},
    {E::Weapon_3GL, G_3GL, 4},
    {E::Weapon_MK13, G_MK13, 4},
    {E::Weapon_M32, G_M32, 4},
    {E::Weapon_ChinaLake, G_ChinaLake, 4},
    {E::Weapon_GL6, G_GL6, 4},
    {E::Weapon_STKGW, G_STKGW, 4},
    {E::Weapon_GM94, G_GM94, 4},
    {E::Weapon_RG6, G_RG6, 4},
    {E::Weapon_HK169, G_HK169, 4},
    {E::Weapon_SteyrGL40, G_SteyrGL40, 4},
    {E::Weapon_PAW20, G_PAW20, 4},
    {E::Weapon_DP64, G_DP64, 4},
    {E::Weapon_Deuce37mmSOL, G_Deuce37mmSOL, 4},
    {E::Weapon_TFL40mm, G_TFL40mm, 4},
    {E::Weapon_M72, G_M72, 4},
    {E::Weapon_RPG7, G_RPG7, 4},
    {E::Weapon_PZF3, G_PZF3, 4},
    {E::Weapon_AT4, G_AT4, 4},
    {E::Weapon_MK153, G_MK153, 4},
    {E::Weapon_M202, G_M202, 4},
    {E::Weapon_RPG16, G_RPG16, 4},
    {E::Weapon_LAW80, G_LAW80, 4},
    {E::Weapon_M3CarlGustaf, G_M3CarlGustaf, 4},
    {E::Weapon_LRACF1, G_LRACF1, 4},
    {E::Weapon_MBTLAW, G_MBTLAW, 4},
    {E::Weapon_PSRL1, G_PSRL1, 4},
    {E::Weapon_PIAT, G_PIAT, 4},
    {E::Weapon_RGW60, G_RGW60, 4},
    {E::Weapon_Minigun, G_Minigun, 5},
    {E::Weapon_Microgun, G_Microgun, 5},
    {E::Weapon_M1919, G_M1919, 5},
    {E::Weapon_M2HB, G_M2HB, 5},
    {E::Weapon_VillarPerosa, G_VillarPerosa, 5},
    {E::Weapon_VillarPerosa4x, G_VillarPerosa4x, 5},
    {E::Weapon_Vulcan, G_Vulcan, 5},
    {E::Weapon_HKGMG, G_HKGMG, 5},
    {E::Weapon_AGS17, G_AGS17, 5},
    {E::Weapon_M242, G_M242, 5},
    {E::Weapon_XM3Flamethrower, G_XM3Flamethrower, 2},
    {E::Weapon_FA1Flamer, G_FA1Flamer, 2},
    {E::Weapon_XM17FlameSideArm, G_XM17FlameSideArm, 2},
    {E::Weapon_XM1FlameUnit, G_XM1FlameUnit, 2},
    {E::Weapon_M17HDP, G_M17HDP, 3},
    {E::Weapon_MagnumHDP, G_MagnumHDP, 3},
    {E::Weapon_HS9HDP, G_HS9HDP, 3},
    {E::Weapon_GL79H, G_GL79H, 0},
    {E::Weapon_SMG5HDP, G_SMG5HDP, 3},
};

// Class lists start here, and their order is the order callers get for display. It differs from
// Rows, which opens with Weapon_Glock18C, a machine pistol that is absent here. The 14 class lists
// hold 296 weapons together, as many as Rows, with each weapon in one class. Keep that match when
// adding a weapon, since no check compares the tables.
constexpr Equipment C_Pistol[] = {E::Weapon_Glock17, E::Weapon_Beretta92, E::Weapon_M45A1, E::Weapon_USP, E::Weapon_Jericho941, E::Weapon_P99, E::Weapon_MP443, E::Weapon_PX4, E::Weapon_CZ75, E::Weapon_DesertEagle, E::Weapon_M1911, E::Weapon_LugerP08, E::Weapon_M1911_VWAR, E::Weapon_TT33, E::Weapon_C93, E::Weapon_FiveSeven, E::Weapon_PPK, E::Weapon_SWMP40, E::Weapon_P30, E::Weapon_P250, E::Weapon_M9Desert, E::Weapon_C96, E::Weapon_MK23, E::Weapon_PL14, E::Weapon_AF2011, E::Weapon_P2000, E::Weapon_CZ95, E::Weapon_VP9, E::Weapon_Maxim9, E::Weapon_P38, E::Weapon_BlackMambaArctic, E::Weapon_DesertEagle357, E::Weapon_K5, E::Weapon_SAR9, E::Weapon_TP9};
// Ten weapons, nine with seven gadgets and Weapon_Derringer with six. Weapon_Judge and
// Weapon_RagingJudge are not here: they are in C_Shotgun, in line with their shell ammunition.
constexpr Equipment C_Revolver[] = {E::Weapon_MP412, E::Weapon_ColtPython, E::Weapon_Unica6, E::Weapon_M500, E::Weapon_Webley, E::Weapon_ColtM1873, E::Weapon_Derringer, E::Weapon_Rhino, E::Weapon_RagingBull, E::Weapon_MagnumRevolverCarbine};
// A small class with three different gadget sets among its six weapons: Weapon_VZ61 with long-gun
// parts, four with the full pistol set and Weapon_KG9 without muzzle parts. The first weapon shown
// is therefore the odd one out.
constexpr Equipment C_MachinePistol[] = {E::Weapon_VZ61, E::Weapon_Glock18C, E::Weapon_Beretta93R, E::Weapon_Stechkin, E::Weapon_FABGlock18, E::Weapon_KG9};
// Holds 34 weapons, of which 11 take the full set of 16 gadgets, 6 take 15 and the other 17 take
// between 9 and 14. Weapon_VZ61, whose gadget list stands among those of the SMGs, is in the
// machine pistol class instead.
constexpr Equipment C_SMG[] = {E::Weapon_MP5, E::Weapon_MPX, E::Weapon_Colt9mmSMG, E::Weapon_Mac10, E::Weapon_MP7, E::Weapon_P90, E::Weapon_UMP45, E::Weapon_KrissVector, E::Weapon_Vityaz, E::Weapon_PM12, E::Weapon_M1Thompson, E::Weapon_MP40, E::Weapon_PPSh41, E::Weapon_MP18, E::Weapon_PM9, E::Weapon_PP19, E::Weapon_MX4, E::Weapon_EVO, E::Weapon_FMG, E::Weapon_PP2000, E::Weapon_MP5SD, E::Weapon_MPL, E::Weapon_MP9, E::Weapon_AUGPara, E::Weapon_K7, E::Weapon_UMP9, E::Weapon_M3GreaseGun, E::Weapon_SRUM11, E::Weapon_Uzi, E::Weapon_RoniKit, E::Weapon_MicroUzi, E::Weapon_X95SMG, E::Weapon_EVOArctic, E::Weapon_TWS9mm};
// Thirty weapons that all take the five kinds of shells and LaserSight. Weapon_Six12 is listed
// because it is carried as a weapon; the under-barrel gadget of a similar name does not appear in
// any class list.
constexpr Equipment C_Shotgun[] = {E::Weapon_BeneliM4, E::Weapon_Spas12, E::Weapon_AA12, E::Weapon_SuperShorty, E::Weapon_DBLShotgun, E::Weapon_Judge, E::Weapon_KSG, E::Weapon_M870, E::Weapon_USAS12, E::Weapon_Auto5, E::Weapon_CoachGun, E::Weapon_ArmselStriker, E::Weapon_Saiga12, E::Weapon_WinchesterM1887, E::Weapon_Spas15, E::Weapon_MAG7, E::Weapon_SAT8, E::Weapon_MCS, E::Weapon_SG570, E::Weapon_BeneliM4Desert, E::Weapon_M30, E::Weapon_SG12, E::Weapon_NS2000, E::Weapon_DP12, E::Weapon_Six12, E::Weapon_Nova, E::Weapon_M1897, E::Weapon_Origin12, E::Weapon_UTS15, E::Weapon_RagingJudge};
// Largest class with 49 weapons, 24 of which accept the full set of 23 gadgets. Weapon_M14 and
// Weapon_VSS are found here and not among the DMRs or sniper rifles, so code that filters by class
// must expect them in this list.
constexpr Equipment C_AssaultRifle[] = {E::Weapon_MK18, E::Weapon_AK47, E::Weapon_SCARL, E::Weapon_AN94, E::Weapon_AUG, E::Weapon_G36C, E::Weapon_M16A1, E::Weapon_M14, E::Weapon_STG44, E::Weapon_M1918, E::Weapon_Ribeyrolles, E::Weapon_TAR21, E::Weapon_K1, E::Weapon_K2, E::Weapon_G3, E::Weapon_AKS74U, E::Weapon_Famas, E::Weapon_SA80, E::Weapon_ASVAL, E::Weapon_QBZ95, E::Weapon_G11K2, E::Weapon_9A91, E::Weapon_XM8, E::Weapon_F2000, E::Weapon_HK416, E::Weapon_AK12, E::Weapon_HoneyBadger, E::Weapon_AEK971, E::Weapon_FNFAL, E::Weapon_Type89, E::Weapon_Type20, E::Weapon_M4A1Desert, E::Weapon_M16A4Desert, E::Weapon_OTs14, E::Weapon_SCARH, E::Weapon_G36, E::Weapon_FG42, E::Weapon_FNC, E::Weapon_SIG550, E::Weapon_AK74, E::Weapon_Galil, E::Weapon_MK47, E::Weapon_Huot, E::Weapon_SCARHArctic, E::Weapon_M4A1Arctic, E::Weapon_AKAlfa, E::Weapon_CZ805, E::Weapon_VSS, E::Weapon_M16A4};
// Thirty weapons, fourteen of them with the common set of 15 gadgets. GetWeaponClass reaches this
// list only after the six classes before it, 35 + 10 + 6 + 34 + 30 + 49 = 164 weapons.
constexpr Equipment C_DMR[] = {E::Weapon_M1Garand, E::Weapon_M21, E::Weapon_Mini14, E::Weapon_RFB, E::Weapon_MK14, E::Weapon_SelbstladerM1916, E::Weapon_SVD, E::Weapon_SVU, E::Weapon_WinchesterM1873, E::Weapon_MartiniHenry, E::Weapon_SL8, E::Weapon_PSG1, E::Weapon_WA2000, E::Weapon_SPX, E::Weapon_SCARSSR, E::Weapon_OBR, E::Weapon_M76, E::Weapon_MSG90, E::Weapon_MK14Desert, E::Weapon_G2SASS, E::Weapon_M1Carbine, E::Weapon_FN15, E::Weapon_Saiga, E::Weapon_SKS, E::Weapon_C96Carbine, E::Weapon_SR1, E::Weapon_PedersenDevice, E::Weapon_AeroPrecisionArctic, E::Weapon_M14Arctic, E::Weapon_SIG716};
// The 26 weapons here all take BipodLMG. Weapon_M1919 and Weapon_M2HB are not included; they
// belong to C_HeavyWeapon and take no bipod.
constexpr Equipment C_LMG[] = {E::Weapon_MG3, E::Weapon_M249, E::Weapon_RPK, E::Weapon_M60, E::Weapon_RPD, E::Weapon_Ultimax, E::Weapon_Negev, E::Weapon_HK21, E::Weapon_MG5, E::Weapon_PKP, E::Weapon_MG4, E::Weapon_Stoner63, E::Weapon_RPK16, E::Weapon_LSAT, E::Weapon_Type88, E::Weapon_MG36, E::Weapon_M240Desert, E::Weapon_MG34, E::Weapon_Bren, E::Weapon_M240, E::Weapon_Trident, E::Weapon_AR249, E::Weapon_K12, E::Weapon_Chauchat, E::Weapon_LewisGun, E::Weapon_StonerLAMG};
// Besides rifles this class holds the two crossbows, which take bolts. Of its 25 weapons 23 use
// rifle ammunition, so class SniperRifle does not guarantee that a rifle round fits.
constexpr Equipment C_SniperRifle[] = {E::Weapon_ElephantGun, E::Weapon_SharpsRifle, E::Weapon_M24, E::Weapon_SV98, E::Weapon_AWM, E::Weapon_M2010, E::Weapon_Crossbow, E::Weapon_DSR1, E::Weapon_M200, E::Weapon_TacticalCrossbow, E::Weapon_R93, E::Weapon_T5000, E::Weapon_M82, E::Weapon_M95, E::Weapon_M24Desert, E::Weapon_CombinationGun, E::Weapon_BoysATR, E::Weapon_AS50, E::Weapon_NTW20, E::Weapon_VSSK, E::Weapon_SDK, E::Weapon_DeLisleCarbine, E::Weapon_SavageM110Arctic, E::Weapon_TAC50, E::Weapon_XM500};
// Eighteen launchers that share one gadget set. Weapon_GL79H is not among them: it is a healing
// weapon and takes no gadget at all.
constexpr Equipment C_GrenadeLauncher[] = {E::Weapon_M79, E::Weapon_M320, E::Weapon_HK69, E::Weapon_XM25, E::Weapon_3GL, E::Weapon_MK13, E::Weapon_M32, E::Weapon_ChinaLake, E::Weapon_GL6, E::Weapon_STKGW, E::Weapon_GM94, E::Weapon_RG6, E::Weapon_HK169, E::Weapon_SteyrGL40, E::Weapon_PAW20, E::Weapon_DP64, E::Weapon_Deuce37mmSOL, E::Weapon_TFL40mm};
// Fourteen launchers that share the four rocket rounds. Their order here matches their order in
// Rows, which is not the case for the larger classes, so no code should rely on it.
constexpr Equipment C_RocketLauncher[] = {E::Weapon_M72, E::Weapon_RPG7, E::Weapon_PZF3, E::Weapon_AT4, E::Weapon_MK153, E::Weapon_M202, E::Weapon_RPG16, E::Weapon_LAW80, E::Weapon_M3CarlGustaf, E::Weapon_LRACF1, E::Weapon_MBTLAW, E::Weapon_PSRL1, E::Weapon_PIAT, E::Weapon_RGW60};
// Seven of the ten take rifle rounds and three take grenades: Weapon_HKGMG, Weapon_AGS17 and
// Weapon_M242. The kinds are interleaved, since Weapon_Vulcan with its rifle rounds stands between
// two of the grenade users.
constexpr Equipment C_HeavyWeapon[] = {E::Weapon_Minigun, E::Weapon_Microgun, E::Weapon_M1919, E::Weapon_M2HB, E::Weapon_VillarPerosa, E::Weapon_VillarPerosa4x, E::Weapon_HKGMG, E::Weapon_AGS17, E::Weapon_Vulcan, E::Weapon_M242};
// The four weapons that take fuel tanks. The count of 4 for this class in Classes is the number of
// weapons, not the number of gadgets, which is 2 for each of them.
constexpr Equipment C_FlameWeapon[] = {E::Weapon_XM3Flamethrower, E::Weapon_FA1Flamer, E::Weapon_XM17FlameSideArm, E::Weapon_XM1FlameUnit};
// Weapon_SMG5HDP is shown second although its gadget list and row come last. Four of the five take
// healing darts; Weapon_GL79H is listed here and still has an empty gadget list, so a screen that
// walks this class must handle an empty span.
constexpr Equipment C_HealingWeapon[] = {E::Weapon_M17HDP, E::Weapon_SMG5HDP, E::Weapon_MagnumHDP, E::Weapon_HS9HDP, E::Weapon_GL79H};

// Has the same shape as WeaponRow, but the key is a class and the array holds weapons rather than
// gadgets. The two structs keep the tables from being mixed up, as both point at arrays of
// Equipment.
struct ClassRow { WeaponType Type; const Equipment* First; std::size_t Count; };
// Maps each class to its weapons with a length typed by hand, as in Rows. Too small a number hides
// the last weapons of the class from the list and makes GetWeaponClass call them Uncategorized:
// with 34 for Pistol, Weapon_TP9 would vanish from the class yet still count as carried. Too large
// a number reads past the array.
constexpr ClassRow Classes[] = {
    {WeaponType::Pistol, C_Pistol, 35},
    {WeaponType::Revolver, C_Revolver, 10},
    {WeaponType::MachinePistol, C_MachinePistol, 6},
    {WeaponType::SMG, C_SMG, 34},
    {WeaponType::Shotgun, C_Shotgun, 30},
    {WeaponType::AssaultRifle, C_AssaultRifle, 49},
    {WeaponType::DMR, C_DMR, 30},
    {WeaponType::LMG, C_LMG, 26},
    {WeaponType::SniperRifle, C_SniperRifle, 25},
    {WeaponType::GrenadeLauncher, C_GrenadeLauncher, 18},
    {WeaponType::RocketLauncher, C_RocketLauncher, 14},
    {WeaponType::HeavyWeapon, C_HeavyWeapon, 10},
    {WeaponType::FlameWeapon, C_FlameWeapon, 4},
    {WeaponType::HealingWeapon, C_HealingWeapon, 5},
};

// Classes in the order shown to callers, fourteen values without Uncategorized. The order happens
// to equal that of Classes, but the lookups go by value, so it can be changed here alone. A class
// that is added to Classes and not here would have weapons and a working list, but would not
// appear when a caller walks the classes. A class present only here would give an empty list.
constexpr WeaponType ClassOrder[] = {
    WeaponType::Pistol,     WeaponType::Revolver,        WeaponType::MachinePistol,  WeaponType::SMG,
    WeaponType::Shotgun,    WeaponType::AssaultRifle,    WeaponType::DMR,            WeaponType::LMG,
    WeaponType::SniperRifle, WeaponType::GrenadeLauncher, WeaponType::RocketLauncher, WeaponType::HeavyWeapon,
    WeaponType::FlameWeapon, WeaponType::HealingWeapon,
};

// Shared lookup behind the carried test, the gadget list and, through that, the fit test. It scans
// Rows from the top: Weapon_Glock18C is found at the first comparison and Weapon_SMG5HDP at the
// last, the 296th. The result points into constant data and stays valid for the whole run of the
// program.
const WeaponRow* FindRow(Equipment weapon) {
    // The loop variable must be a reference. With a copy, the address returned on a match would be
    // that of a local that ends with the loop step, and callers would read a dead object.
    for (const auto& row : Rows)
        if (row.Weapon == weapon) return &row;
    // Null stands for a weapon without a row, which includes None and gadgets passed as weapons.
    // Both callers in this namespace test for it, and a new caller has to do the same before
    // reading First or Count.
    return nullptr;
}

} // namespace

// Scans Positions from the top and returns on the first match: HologramSight needs one comparison
// and AmmoRocketFlame all 53. No weapon is involved, so a gadget has the same position wherever it
// is carried, and a valid position does not mean that the gadget fits a certain weapon. Use Fits
// for that.
WeaponAttachmentPosition WeaponGadgetFit::GetGadgetAttachmentPosition(Equipment gadget) {
    // Each entry is of the unnamed struct type, so auto is the plain way to name it. The reference
    // avoids copying entries, and only the enumerator is returned, so nothing refers to the table
    // afterwards.
    for (const auto& p : Positions)
        if (p.Gadget == gadget) return p.Position;
    // Reached for any value not in the table, such as None or a weapon passed in place of a
    // gadget. Callers have to test for Invalid before they use the result to choose a slot.
    return WeaponAttachmentPosition::Invalid;
}

// Needed next to GetWeaponGadgets because an empty gadget list has two meanings. Weapon_GL79H has
// a row with a count of 0, so this returns true although no gadget fits, while None has no row and
// gives false.
bool WeaponGadgetFit::IsCarriedWeapon(Equipment weapon) { return FindRow(weapon) != nullptr; }

// Returns a view and not a copy: the span points at the constant list of the weapon, so it costs
// no allocation, never goes stale and cannot be used to change the list. The entries come in list
// order, which for most weapons does not group them by position. For Weapon_Mac10 the span has 9
// elements and starts with Silencer.
std::span<const Equipment> WeaponGadgetFit::GetWeaponGadgets(Equipment weapon) {
    // The pointer is kept so that both fields come from a single search of Rows. Asking
    // IsCarriedWeapon first and searching again would double the scan.
    const WeaponRow* row = FindRow(weapon);
    // A weapon without a row gets an empty span instead of a failure, so loops over the result
    // simply do nothing. This check must stay ahead of the next line, which follows the pointer.
    if (!row) return {};
    // Builds the span from a pointer and a length. Count is taken as it stands, without any check
    // against the real array, which is why the numbers in Rows have to be exact. For Weapon_GL79H
    // the pointer is valid and the length 0, so its None element is not reachable.
    return {row->First, row->Count};
}

// True only if the exact gadget value is in the weapon's list. Weapon_Glock17 with
// HologramSightPistol matches at the first entry; with HologramSight all eight entries are
// compared and the answer is false. Other gadgets already mounted play no part, so two gadgets for
// the same position both pass. Rules about one per position or four slots are left to the caller.
bool WeaponGadgetFit::Fits(Equipment weapon, Equipment gadget) {
    // Iterates over the span by value, as an enumerator is cheap to copy. An unknown weapon gives
    // an empty span, so the loop body is skipped and the result is false without a separate test.
    for (Equipment g : GetWeaponGadgets(weapon))
        if (g == gadget) return true;
    // Also the answer for None, as no counted entry is None. A caller that checks a whole
    // WeaponEquipment has to skip its empty slots first, or each of them would be reported as a
    // gadget that does not fit.
    return false;
}

// Hands out a view over ClassOrder; the length of 14 comes from the array type here, so no count
// needs to be kept in step. Passing each value on to GetWeaponEquipmentList visits all carried
// weapons once, 296 in total.
std::span<const WeaponType> WeaponGadgetFit::WeaponClasses() { return ClassOrder; }

// Returns the weapons of one class in display order, as a view over a constant list that stays
// valid for the whole run. Asking for FlameWeapon, for example, gives 4 weapons starting with
// Weapon_XM3Flamethrower. The result holds weapons; their gadgets need a further call for each
// one.
std::span<const Equipment> WeaponGadgetFit::GetWeaponEquipmentList(WeaponType type) {
    // Matches on the class value and not on its numeric position, so the rows of Classes may stand
    // in any order and the enumeration may have other values in between. At most 14 rows are
    // compared.
    for (const auto& c : Classes)
        if (c.Type == type) return {c.First, c.Count};
    // Uncategorized has no row, so it ends here with an empty list. Asking for the class of an
    // unknown weapon and then for the weapons of that class is therefore harmless and yields
    // nothing.
    return {};
}

// Reverse lookup that searches the class lists themselves, so no separate field in Rows has to
// agree with them. If a weapon were put in two lists, the class that comes first in Classes would
// win.
WeaponType WeaponGadgetFit::GetWeaponClass(Equipment weapon) {
    // Walks the classes in table order and each list by its count. For Weapon_M249 the seven
    // classes before LMG cost 35 + 10 + 6 + 34 + 30 + 49 + 30 = 194 comparisons, and the weapon is
    // second in its list, so the match comes at the 196th. A caller that needs classes for many
    // weapons does better to walk the classes once with GetWeaponEquipmentList.
    for (const auto& c : Classes)
        for (std::size_t i = 0; i < c.Count; ++i)
            if (c.First[i] == weapon) return c.Type;
    // Marks a value that no class list holds: None, a gadget, or a weapon that has a row in Rows
    // but was not added to a class. In that last case IsCarriedWeapon is true all the same, so the
    // two answers should not be used in place of each other.
    return WeaponType::Uncategorized;
}

} // namespace Tarvex
