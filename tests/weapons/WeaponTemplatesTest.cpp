/*
 * Holds the weapon templates to the game's design rules: which class a weapon belongs to, which
 * gadgets it mounts, and the limits on its damage, range, ammunition and sounds. The tables at the
 * top are the expected side, written by hand as lists of short names and gadget codes; the first
 * test expands them into maps keyed by equipment name, then instantiates every weapon of the pool
 * manager's table and compares. A second test checks magazine sizes against the English
 * descriptions, and a third compares damage per second within three classes. Templates are
 * destroyed after use, so a test holds one weapon at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSettings.h"
#include "profile/EquipmentCatalogue.h"
#include "engine/core/Json.h"
#include "engine/storage/FileSystem.h"
#include "SourceDir.h"
#include "app/PrefabManager.h"
#include "engine/net/NetworkView.h"
#include "app/audio/GameSounds.h"
#include "battle/InGamePoolManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Templates.h"
#include "weapons/FlameProjectile.h"
#include "weapons/WeaponFixture.h"

using namespace Tarvex;

namespace {

// The weapon classes of the loadout's selection lists.
const std::vector<std::pair<WeaponType, std::string>> kClassLists = {
    {WeaponType::Pistol,
     "Glock17 Beretta92 M45A1 USP Jericho941 P99 MP443 PX4 CZ75 DesertEagle M1911 LugerP08 M1911_VWAR "
     "TT33 C93 FiveSeven PPK SWMP40 P30 P250 M9Desert C96 MK23 PL14 AF2011 P2000 CZ95 VP9 Maxim9 P38 "
     "BlackMambaArctic DesertEagle357 K5 SAR9 TP9"},
    {WeaponType::Revolver,
     "MP412 ColtPython Unica6 M500 Webley ColtM1873 Derringer Rhino RagingBull MagnumRevolverCarbine"},
    {WeaponType::MachinePistol, "VZ61 Glock18C Beretta93R Stechkin FABGlock18 KG9"},
    {WeaponType::SMG,
     "MP5 MPX Colt9mmSMG Mac10 MP7 P90 UMP45 KrissVector Vityaz PM12 M1Thompson MP40 PPSh41 MP18 PM9 "
     "PP19 MX4 EVO FMG PP2000 MP5SD MPL MP9 AUGPara K7 UMP9 M3GreaseGun SRUM11 Uzi RoniKit MicroUzi "
     "X95SMG EVOArctic TWS9mm"},
    {WeaponType::Shotgun,
     "BeneliM4 Spas12 AA12 SuperShorty DBLShotgun Judge KSG M870 USAS12 Auto5 CoachGun ArmselStriker "
     "Saiga12 WinchesterM1887 Spas15 MAG7 SAT8 MCS SG570 BeneliM4Desert M30 SG12 NS2000 DP12 Six12 "
     "Nova M1897 Origin12 UTS15 RagingJudge"},
    {WeaponType::AssaultRifle,
     "MK18 AK47 SCARL AN94 AUG G36C M16A1 M14 STG44 M1918 Ribeyrolles TAR21 K1 K2 G3 AKS74U Famas SA80 "
     "ASVAL QBZ95 G11K2 9A91 XM8 F2000 HK416 AK12 HoneyBadger AEK971 FNFAL Type89 Type20 M4A1Desert "
     "M16A4Desert OTs14 SCARH G36 FG42 FNC SIG550 AK74 Galil MK47 Huot SCARHArctic M4A1Arctic AKAlfa "
     "CZ805 VSS M16A4"},
    {WeaponType::DMR,
     "M1Garand M21 Mini14 RFB MK14 SelbstladerM1916 SVD SVU WinchesterM1873 MartiniHenry SL8 PSG1 "
     "WA2000 SPX SCARSSR OBR M76 MSG90 MK14Desert G2SASS M1Carbine FN15 Saiga SKS C96Carbine SR1 "
     "PedersenDevice AeroPrecisionArctic M14Arctic SIG716"},
    {WeaponType::LMG,
     "MG3 M249 RPK M60 RPD Ultimax Negev HK21 MG5 PKP MG4 Stoner63 RPK16 LSAT Type88 MG36 M240Desert "
     "MG34 Bren M240 Trident AR249 K12 Chauchat LewisGun StonerLAMG"},
    {WeaponType::SniperRifle,
     "ElephantGun SharpsRifle M24 SV98 AWM M2010 Crossbow DSR1 M200 TacticalCrossbow R93 T5000 M82 M95 "
     "M24Desert CombinationGun BoysATR AS50 NTW20 VSSK SDK DeLisleCarbine SavageM110Arctic TAC50 XM500"},
    {WeaponType::GrenadeLauncher,
     "M79 M320 HK69 XM25 3GL MK13 M32 ChinaLake GL6 STKGW GM94 RG6 HK169 SteyrGL40 PAW20 DP64 "
     "Deuce37mmSOL TFL40mm"},
    {WeaponType::RocketLauncher,
     "M72 RPG7 PZF3 AT4 MK153 M202 RPG16 LAW80 M3CarlGustaf LRACF1 MBTLAW PSRL1 PIAT RGW60"},
    {WeaponType::HeavyWeapon, "Minigun Microgun M1919 M2HB VillarPerosa VillarPerosa4x HKGMG AGS17 Vulcan M242"},
    {WeaponType::FlameWeapon, "XM3Flamethrower FA1Flamer XM17FlameSideArm XM1FlameUnit"},
    {WeaponType::HealingWeapon, "M17HDP SMG5HDP MagnumHDP HS9HDP GL79H"},
};

// The weapon gadgets each weapon accepts, as the loadout offers them.
const std::vector<std::pair<std::string, std::string>> kGadgetRows = {
    {"Glock18C M45A1 DesertEagle Glock17 Beretta92 Beretta93R USP M1911 LugerP08 M1911_VWAR TT33 "
     "Jericho941 P99 MP443 C93 PX4 Stechkin CZ75 FiveSeven PPK SWMP40 P30 P250 M9Desert C96 FABGlock18 "
     "MK23 PL14 AF2011 P2000 CZ95 P38 BlackMambaArctic DesertEagle357 K5 SAR9 TP9",
     "HP LS SI MP PA"},
    {"ColtPython M500 MP412 Webley ColtM1873 Unica6 Rhino RagingBull MagnumRevolverCarbine", "HP LS MP PA"},
    {"Derringer VP9 Maxim9 KG9", "HP LS PA"},
    {"MP5 Colt9mmSMG UMP45 MX4 EVO UMP9 Uzi RoniKit X95SMG EVOArctic TWS9mm", "HS LS IR SI VG AG TS HY MG MB DS RS PA"},
    {"MPX MP7 KrissVector PP2000 MP9 SRUM11", "HS LS IR SI VG TS HY MG MB DS RS PA"},
    {"Mac10", "SI LS IR MG MB PA"},
    {"P90", "HS LS IR SI TS HY MB DS RS PA"},
    {"Vityaz MPL", "HS LS IR SI VG TS MG MB DS RS PA"},
    {"M1Thompson", "HS LS IR SI VG MG MB DS RS PA"},
    {"MP40 M3GreaseGun", "HS LS IR SI MG MB DS RS PA"},
    {"PPSh41", "HS LS IR DS RS PA"},
    {"PM12", "HS LS SI TS HY MG MB DS RS PA"},
    {"MP18", "HS LS IR VG TS HY MB DS RS PA"},
    {"PM9", "DS RS SI MG MB PA"},
    {"PP19", "HS LS IR SI TS MB DS RS PA"},
    {"FMG", "LS IR SI VG MG MB PA"},
    {"MP5SD", "HS LS IR VG AG TS HY MG DS RS PA"},
    {"AUGPara", "HS LS IR SI TS HY MG MB DS RS PA"},
    {"VZ61", "LS SI MB MG PA"},
    {"K7", "HS LS IR AG TS HY MG DS RS PA"},
    {"MicroUzi", "DS RS SI MG MB LS IR PA"},
    {"MK18 SCARL G36C K1 K2 G3 SA80 HK416 AK12 Type20 M4A1Desert M16A4Desert OTs14 SCARH G36 FNC SIG550 "
     "MK47 SCARHArctic M4A1Arctic AKAlfa CZ805 M16A4",
     "HS LS IR SI VG AG TS HY MG MB DS RS RA UB"},
    {"AK47 AKS74U 9A91 AEK971 AK74 Galil", "HS LS IR SI VG TS MG MB RA UB"},
    {"AN94 FNFAL", "HS LS IR VG AG TS MG RA UB"},
    {"AUG", "HS LS IR SI TS HY MG MB DS RS RA UB"},
    {"M16A1", "LS IR SI VG AG MG MB RA UB"},
    {"M14 STG44 M1918 Ribeyrolles", "HS LS IR SI VG MG MB DS RS RA UB"},
    {"TAR21 Famas QBZ95", "HS LS IR SI VG TS HY MG MB DS RS RA UB"},
    {"ASVAL VSS", "HS LS IR TS MG VG DS RS RA UB"},
    {"G11K2", "LS IR AG RA UB"},
    {"XM8", "LS IR SI VG MG MB AG RA UB"},
    {"F2000", "LS IR SI MG MB HS DS RS TS RA UB"},
    {"HoneyBadger", "HS LS IR VG AG TS HY MG DS RS RA UB"},
    {"Type89", "HS LS IR VG AG TS HY MG DS RS SI MB RA UB"},
    {"FG42", "HS LS IR SI VG AG TS HY MB DS RS RA UB"},
    {"Huot", "HS LS IR VG AG TS HY DS RS RA UB"},
    {"BeneliM4 Spas12 SuperShorty M870 Auto5 SAT8 MCS BeneliM4Desert DP12 Nova", "HS LS IR SC MS TC DS RS SA"},
    {"AA12 SG12 Origin12", "HS LS IR HY SC MS TC DS RS SA"},
    {"DBLShotgun CoachGun M30", "LS SC SA"},
    {"Judge RagingJudge", "HP LS MS TC DS RS SA"},
    {"KSG UTS15", "HS LS IR SC MS TC VG HY DS RS SA"},
    {"USAS12", "LS IR SC MS TC SA"},
    {"ArmselStriker MAG7 SG570", "HS LS IR MS TC DS RS SA"},
    {"Saiga12 WinchesterM1887 M1897", "HS LS IR SC MS TC SA"},
    {"Spas15", "MS TC LS IR SC SA"},
    {"NS2000", "HS LS IR SC MS TC HY DS RS SA"},
    {"Six12", "HS LS IR DS RS SA"},
    {"MG3 MG34", "HS LS IR MB DS RS BL RA"},
    {"M249 M60 HK21 MG5 PKP MG4 LSAT Type88 MG36 M240Desert Bren M240 Trident AR249 K12 Chauchat", "HS LS IR TS HY MB SI DS RS BL RA"},
    {"RPK", "HS LS IR TS MB SI DS RS BL RA"},
    {"RPD", "HS LS IR TS MB SI BL RA"},
    {"Ultimax", "LS IR MB HS HY MG SI TS VG AG BL DS RS RA"},
    {"Negev", "HS LS IR MB HY SI DS RS BL RA"},
    {"Stoner63 StonerLAMG", "HS LS IR TS MB SI DS RS VG AG BL RA"},
    {"RPK16", "LS IR MB HS HY SI TS VG AG BL DS RS RA"},
    {"LewisGun", "HS LS IR TS HY DS RS BL RA"},
    {"M1Garand M1Carbine", "TS LS IR SI MB DS RS AG BD RA"},
    {"M21", "LS IR SI MB MG AG BD RA"},
    {"Mini14 RFB MK14 SL8 PSG1 WA2000 M76 MSG90 MK14Desert G2SASS FN15 AeroPrecisionArctic M14Arctic "
     "SIG716",
     "LS IR SI MB TS HS MG DS RS AG BD RA"},
    {"SelbstladerM1916 PedersenDevice", "LS IR SI MB MG DS RS BD RA"},
    {"SVD SVU Saiga", "HS LS IR SI MB MG TS AG BD RA"},
    {"WinchesterM1873 MartiniHenry SPX", "LS IR SI MB DS RS TS BD RA"},
    {"SCARSSR OBR SR1", "LS IR SI MG MB TS HS DS RS HY VG AG BD RA"},
    {"SKS C96Carbine", "HS LS IR SI MB TS AG BD RA"},
    {"ElephantGun", "TS LS BS RA"},
    {"SharpsRifle", "TS LS SI MB BS RA"},
    {"M24 SV98 AWM M2010 DSR1 M200 R93 T5000 M82 M24Desert SavageM110Arctic TAC50 XM500", "TS HS DS LS SI MB BS RA"},
    {"Crossbow TacticalCrossbow", "TS HS DS HY LS AG BS BF BE"},
    {"M95 CombinationGun VSSK SDK DeLisleCarbine", "TS HS DS LS BS RA"},
    {"BoysATR", "LS BS R3"},
    {"AS50", "TS HS DS LS BS R3"},
    {"NTW20", "TS HS LS BS R3"},
    {"M79 M320 HK69 XM25 3GL MK13 M32 ChinaLake GL6 STKGW GM94 RG6 HK169 SteyrGL40 PAW20 DP64 Deuce37mmSOL "
     "TFL40mm",
     "GA"},
    {"M72 RPG7 PZF3 AT4 MK153 M202 RPG16 LAW80 M3CarlGustaf LRACF1 MBTLAW PSRL1 PIAT RGW60", "KA"},
    {"Minigun Microgun M1919 M2HB VillarPerosa VillarPerosa4x Vulcan", "R3 LS IR"},
    {"HKGMG AGS17 M242", "G3 LS IR"},
    {"XM3Flamethrower FA1Flamer XM17FlameSideArm XM1FlameUnit", "FL FH"},
    {"M17HDP MagnumHDP HS9HDP", "LS HP HD"},
    {"GL79H", ""},
    {"SMG5HDP", "LS HS HD"},
};


// Splits at any run of whitespace, so the line breaks and trailing spaces in the tables do no
// harm. An empty text gives an empty list: the GL79H row has no codes and so expects a weapon
// without any mounts.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Gadget code -> the attachment kinds it fits.
std::vector<WeaponAttachmentType> KindsOfCode(const std::string& code) {
    using A = WeaponAttachmentType;
    // Several codes can lead to one kind (MB, MP and MS all give Muzzlebrake), and one code can
    // stand for several (PA gives four ammunition kinds). The order inside a list matters, because
    // the expected mounts are later compared in order.
    static const std::map<std::string, std::vector<A>> table = {
        {"HS", {A::HologramSight}}, {"HP", {A::HologramSight}}, {"TS", {A::TelescopicScope}}, {"HY", {A::HybridSight}},
        {"DS", {A::DotSight}}, {"RS", {A::ReflexSight}}, {"LS", {A::LaserSight}}, {"IR", {A::LaserSightIR}},
        {"SI", {A::Silencer}}, {"MB", {A::Muzzlebrake}}, {"MP", {A::Muzzlebrake}}, {"MS", {A::Muzzlebrake}},
        {"TC", {A::TightChoke}}, {"VG", {A::VerticalGrip}}, {"AG", {A::AngledGrip}}, {"BL", {A::BipodLMG}},
        {"BS", {A::BipodSniperRifle}}, {"BD", {A::BipodDMR}}, {"MG", {A::Magpull}}, {"SC", {A::ShellCarrier}},
        {"BF", {A::AmmoFlame}}, {"BE", {A::AmmoExplosive}}, {"FL", {A::LowCapacityFuelTank}},
        {"FH", {A::HighCapacityFuelTank}}, {"HD", {A::AmmoMFAHealingDarts}},
        {"PA", {A::AmmoHP, A::AmmoJHP, A::AmmoFMJ, A::AmmoFlame}}, {"RA", {A::AmmoHP, A::AmmoJHP, A::AmmoFMJ, A::AmmoFlame}},
        {"R3", {A::AmmoHP, A::AmmoJHP, A::AmmoFMJ}},
        {"SA", {A::AmmoBuckShot, A::AmmoFlechette, A::AmmoSlug, A::AmmoFlame, A::AmmoExplosive}},
        {"GA", {A::AmmoHE, A::AmmoAP, A::AmmoHEAP, A::AmmoFlame}}, {"G3", {A::AmmoHE, A::AmmoAP, A::AmmoHEAP}},
        {"KA", {A::AmmoHE, A::AmmoAP, A::AmmoHEAP, A::AmmoFlame}},
        {"UB", {A::UnderBarrelGrenadeLauncher, A::UnderBarrelGrenadeLauncherHE, A::UnderBarrelGrenadeLauncherAP,
                A::UnderBarrelGrenadeLauncherFlame, A::UnderBarrelShotgun, A::UnderBarrelSix12,
                A::UnderBarrelHealingGrenadeLauncher}}};
    // An unknown code adds no kinds instead of failing here. A mistyped code therefore shows up
    // later, as a mount the template has and the row does not expect.
    auto it = table.find(code);
    return it == table.end() ? std::vector<A>{} : it->second;
}

// Both ends of each range belong to the band, since the checks use greater-or-equal and
// less-or-equal. A weapon with exactly 70 damage per second still passes as a pistol.
struct Band {
    float dpsLo, dpsHi, rangeLo, rangeHi;
};

// Per-target damage per second (damage x pellets / interval) and range of each class.
const std::map<WeaponType, Band> kBands = {
    {WeaponType::Pistol, {70, 130, 12, 16}},       {WeaponType::Revolver, {90, 150, 14, 18}},
    {WeaponType::MachinePistol, {180, 260, 10, 13}}, {WeaponType::SMG, {180, 300, 12, 16}},
    {WeaponType::AssaultRifle, {250, 380, 18, 25}}, {WeaponType::LMG, {300, 450, 20, 25}},
    {WeaponType::HeavyWeapon, {500, 800, 0, 1000}}, {WeaponType::Shotgun, {320, 640, 8, 12}},
    {WeaponType::DMR, {200, 300, 25, 35}},          {WeaponType::SniperRifle, {150, 250, 35, 50}},
};

// Hand cannons outhit their class (magnum rounds) and pass through one to
// three bodies; every other pistol and revolver stops in the first.
const std::set<std::string> kHandCannons = {"WeaponDesertEagle", "WeaponDesertEagle357", "WeaponM500",
                                            "WeaponRagingBull", "WeaponAF2011"};
// Replaces the class band for the guns named above, pistols and revolvers alike. Its range of 12
// to 18 spans both classes (12 to 16 and 14 to 18), and its upper limit of 200 damage per second
// lies above either one's.
const Band kHandCannonBand = {70, 200, 12, 18};

// Template paths are the weapon's file name under "weapons/", so "WeaponMinigun" becomes
// "weapons/WeaponMinigun".
std::string TemplateOf(const std::string& poolName) { return "weapons/" + poolName; }

class WeaponTemplates : public WeaponTestSupport::WeaponFixture {};

// One pass over the whole weapon table. Rules for all weapons come first, then the mounts and
// sounds, then the rules of the weapon's class. Most of these are EXPECTs, so one run lists many
// faults of many weapons at once.
TEST_F(WeaponTemplates, EveryTemplateIsComplete) {
    // The clip checks further down ask the clip library for each name, so the game's sounds have
    // to be registered before the loop.
    Audio::RegisterGameSounds();
    std::map<std::string, WeaponType> catalogueClass;
    // Keys get the "Weapon_" prefix so that they equal the enum names looked up in the loop. A
    // name listed under two classes would keep the later one.
    for (const auto& [type, list] : kClassLists)
        for (const std::string& name : Words(list)) catalogueClass["Weapon_" + name] = type;
    std::map<std::string, std::vector<WeaponAttachmentType>> expectedMounts;
    for (const auto& [names, codes] : kGadgetRows)
        for (const std::string& name : Words(names)) {
            // Expands a row's codes in the order written and keeps a kind only the first time it
            // appears. "HP LS PA" becomes HologramSight, LaserSight, AmmoHP, AmmoJHP, AmmoFMJ and
            // AmmoFlame: six mounts from three codes.
            std::vector<WeaponAttachmentType> kinds;
            for (const std::string& code : Words(codes))
                for (WeaponAttachmentType k : KindsOfCode(code))
                    if (std::find(kinds.begin(), kinds.end(), k) == kinds.end()) kinds.push_back(k);
            expectedMounts["Weapon_" + name] = kinds;
        }

    const std::vector<Equipment>& table = InGamePoolManager::WeaponTable();
    // The count is pinned, so a weapon added to or dropped from the table fails here until this
    // number and the one after the loop are changed with it.
    ASSERT_EQ(table.size(), 313u);
    int checked = 0;
    for (Equipment e : table) {
        const std::string equipment(Engine::EnumName(e));
        SCOPED_TRACE(equipment);
        // Drops the first two characters of the field name. What remains serves both as the
        // template's file name and as the name the weapon must report, so renaming a field, a
        // template or a weapon means renaming all three.
        std::string file = PrefabManager::FieldName(e).substr(2);
        Engine::GameObject* go = Engine::Templates::Instantiate(TemplateOf(file));
        // An ASSERT leaves the whole test, not just this turn of the loop: a missing template, or
        // one without a WeaponBase, ends the run at that weapon. The checks after it would
        // dereference the null pointer.
        ASSERT_NE(go, nullptr);
        auto* w = go->GetComponent<WeaponBase>();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->Initialized());  // the required children are there
        EXPECT_EQ(w->WeaponName(), file);
        EXPECT_EQ(w->EquipmentType(), e);
        EXPECT_NE(go->GetComponent<Engine::NetworkView>(), nullptr);

        // Class: the catalogue's, or the battle-only weapon's own.
        if (auto it = catalogueClass.find(equipment); it != catalogueClass.end()) {
            // Only weapons in the class lists are checked here. The others, such as the gadgets
            // and the zombie's weapon, have their own rules below, and the lists alone decide who
            // must be able to be picked up.
            EXPECT_EQ(w->WeaponType(), it->second);
            EXPECT_TRUE(w->CanPickup());
        }
        if (e == Equipment::Weapon_Zombie) {
            EXPECT_EQ(w->WeaponType(), WeaponType::Melee);
            EXPECT_EQ(w->WeaponAnimationType(), WeaponAnimationType::Zombie);
        }
        const int v = static_cast<int>(e);
        // These checks go by the enum's numeric values. 1700 to 1707 must be embedded and not be
        // picked up, with the zombie's weapon left out, while 1800 to 1830 must only not be picked
        // up. Renumbering the enum would move weapons in or out of these rules without a compile
        // error.
        if (v >= 1700 && v <= 1707 && e != Equipment::Weapon_Zombie) {
            EXPECT_TRUE(w->Embedded());
            EXPECT_FALSE(w->CanPickup());
        }
        if (e == Equipment::WeaponGadget_UnderBarrelHealingGrenadeLauncher) {
            EXPECT_EQ(w->WeaponType(), WeaponType::HealingWeapon);
        }
        if (v >= 1800 && v <= 1830) { EXPECT_FALSE(w->CanPickup()); }

        // Sane values.
        for (float x : {w->Damage(), w->FireRate(), w->Range(), w->Accuracy(), w->ReloadTime(), w->ExplosionRadius()})
            EXPECT_TRUE(std::isfinite(x));
        // FireRate is the time between shots, not shots per second: the damage sum below divides
        // by it. The floor of 0.03 s therefore allows at most about 33 shots a second.
        EXPECT_GE(w->FireRate(), 0.03f);
        EXPECT_GE(w->ClipSize(), 1);
        EXPECT_GE(w->Pellets(), 1);
        EXPECT_LE(w->Pellets(), 16);
        EXPECT_GE(w->Accuracy(), GameSettings::MinimumAccuracy);
        EXPECT_LE(w->Accuracy(), GameSettings::MaximumAccuracy);
        EXPECT_GE(w->ReloadTime(), 0.3f);
        EXPECT_LE(w->ReloadTime(), 8.0f);
        EXPECT_GE(w->MaxAmmo(), 0);

        // Mounts: one per kind of the gadgets the loadout gives the weapon.
        if (auto it = expectedMounts.find(equipment); it != expectedMounts.end()) {
            std::vector<WeaponAttachmentType> mounts;
            for (const WeaponAttachmentGroup& g : w->Attachments()) {
                mounts.push_back(g.type);
                EXPECT_NE(g.gameObject.Get(), nullptr) << Engine::EnumName(g.type);
            }
            // Vectors compare element by element, so a template must list its mounts in the order
            // of its row's codes, with none missing, extra or repeated. Reordering a row's codes
            // is enough to fail this.
            EXPECT_EQ(mounts, it->second);
        } else if (catalogueClass.count(equipment)) {
            // A weapon in the class lists must have a gadget row, even an empty one. Weapons
            // outside the lists may go without, and their mounts are then not compared.
            ADD_FAILURE() << "no gadget row";
        }

        // Every clip is registered.
        std::vector<std::string> clips = w->m_FireSounds;
        clips.insert(clips.end(), w->m_SilencerFireSounds.begin(), w->m_SilencerFireSounds.end());
        clips.insert(clips.end(), w->m_ReloadSounds.begin(), w->m_ReloadSounds.end());
        clips.insert(clips.end(), w->m_PumpSounds.begin(), w->m_PumpSounds.end());
        // These two sounds are optional, so an empty name is left out rather than looked up. Of
        // all the sound lists, only the fire sounds must not be empty.
        for (const std::string& s : {w->m_EmptyFireSound, w->m_AmmoOutSound})
            if (!s.empty()) clips.push_back(s);
        EXPECT_FALSE(w->m_FireSounds.empty());
        for (const std::string& c : clips) EXPECT_TRUE(Engine::Audio::ClipLibrary::Has(c)) << c;

        // The class's feel.
        const WeaponType type = w->WeaponType();
        const bool projectile = w->WeaponHitDetectionType() == WeaponHitDetectionType::Projectile;
        if (projectile) {
            EXPECT_FALSE(w->GetProjectileName().empty());
            EXPECT_TRUE(Engine::Templates::Exists(w->GetProjectileName()));
            // Box2D moves a body at most 2 units a step (50 u/s at 0.04 s).
            EXPECT_LE(w->m_ProjectileLaunchPower, 46.0f);
        }
        if (type == WeaponType::GrenadeLauncher || type == WeaponType::RocketLauncher) {
            EXPECT_TRUE(projectile);
            EXPECT_GE(w->Damage(), 150);
            EXPECT_LE(w->Damage(), 900);
            EXPECT_GE(w->ExplosionRadius(), 3);
            EXPECT_LE(w->ExplosionRadius(), 8);
            // Only the magazine limit exempts embedded launchers; the damage and blast radius
            // limits hold for them too.
            if (!w->Embedded()) { EXPECT_LE(w->ClipSize(), 6); }
        }
        if (type == WeaponType::FlameWeapon) {
            EXPECT_TRUE(projectile);
            EXPECT_EQ(w->ProjectileType(), Weapon::ProjectileType::Flame);
            EXPECT_GE(w->Range(), 6);
            EXPECT_LE(w->Range(), 8);
            EXPECT_GE(w->Penetration(), 3);
            EXPECT_LE(w->Penetration(), 5);
        }
        if (type == WeaponType::HealingWeapon) {
            // The limits are on the healing of a whole shot, not of one pellet: three pellets of 5
            // give 15 and just pass.
            EXPECT_GE(w->Damage() * static_cast<float>(w->Pellets()), 15);
            EXPECT_LE(w->Damage() * static_cast<float>(w->Pellets()), 40);
        }
        if (type == WeaponType::Melee) {
            EXPECT_GE(w->Damage(), 20);
            EXPECT_LE(w->Damage(), 40);
            EXPECT_GE(w->Range(), 1);
            EXPECT_LE(w->Range(), 1.5f);
        }
        const bool handCannon = kHandCannons.count(w->WeaponName()) > 0;
        // A pistol's round stops in the first body unless the gun is a hand
        // cannon; a revolver's goes through one, a hand cannon's up to three.
        if (type == WeaponType::Pistol) {
            // Compares two booleans, so it fails both ways: for an ordinary pistol that passes
            // through a body and for a hand cannon that does not.
            EXPECT_EQ(w->Penetration() >= 1, handCannon) << w->WeaponName();
        }
        if (type == WeaponType::Revolver) {
            EXPECT_GE(w->Penetration(), 1) << w->WeaponName();
        }
        if (type == WeaponType::Pistol || type == WeaponType::Revolver) {
            // Together with the two checks above, this leaves an ordinary pistol below 1, an
            // ordinary revolver at exactly 1, and a hand cannon of either class between 1 and 3.
            EXPECT_LE(w->Penetration(), handCannon ? 3 : 1) << w->WeaponName();
        }
        // Classes without a band (launchers, flame, healing and melee weapons) are skipped, and so
        // is any weapon that fires projectiles, whatever its class.
        if (auto band = kBands.find(type); band != kBands.end() && !projectile) {
            const Band& b = handCannon ? kHandCannonBand : band->second;
            float interval = w->FireRate();
            // A burst weapon has one long pause and short gaps between its rounds, so the interval
            // is averaged over the burst. With a FireRate of 0.3 s, gaps of 0.05 s and 3 rounds it
            // is (0.3 + 0.05 x 2) / 3, about 0.133 s; dividing by 0.3 alone would rate the gun far
            // too low.
            if (w->WeaponFireType() == WeaponFireType::Burst)
                interval = (w->FireRate() + w->BurstFireRate() * static_cast<float>(w->BurstFireCount() - 1)) /
                           static_cast<float>(w->BurstFireCount());
            // Counts every pellet as a hit on the same target. A shotgun with 8 pellets of 20
            // damage and 0.4 s between shots gives 400, inside its band of 320 to 640.
            const float dps = w->Damage() * static_cast<float>(w->Pellets()) / interval;
            EXPECT_GE(dps, b.dpsLo) << w->WeaponName();
            EXPECT_LE(dps, b.dpsHi) << w->WeaponName();
            EXPECT_GE(w->Range(), b.rangeLo) << w->WeaponName();
            EXPECT_LE(w->Range(), b.rangeHi) << w->WeaponName();
        }
        if (type == WeaponType::Revolver && w->WeaponName() != "WeaponDerringer") {
            EXPECT_GE(w->ClipSize(), 5);
            EXPECT_LE(w->ClipSize(), 8);
        }
        // The derringer is a revolver by class and a pocket pistol of two barrels.
        if (w->WeaponName() == "WeaponDerringer") {
            EXPECT_EQ(w->ClipSize(), 2);
        }
        // Embedded machine guns are held to these magazine and reload limits as well; the
        // penetration rule below is the one that leaves them out.
        if (type == WeaponType::LMG) {
            EXPECT_GE(w->ClipSize(), 75);
            EXPECT_LE(w->ClipSize(), 200);
            EXPECT_GE(w->ReloadTime(), 4);
            EXPECT_LE(w->ReloadTime(), 6);
        }
        if (type == WeaponType::Pistol) { EXPECT_LE(w->ReloadTime(), 1.6f); }
        if (type == WeaponType::Shotgun) {
            EXPECT_GE(w->Pellets(), 6);
            EXPECT_LE(w->Pellets(), 12);
            // Any one of these traits is enough: pump action, shells loaded one by one, less than
            // 0.5 s between shots, or at most two shells. A magazine-fed shotgun that is not a
            // pump, holds 8 and fires every 0.6 s has none of them and fails.
            EXPECT_TRUE(w->WeaponFireType() == WeaponFireType::PumpAction ||
                        w->WeaponReloadType() == WeaponReloadType::Insert || w->FireRate() < 0.5f ||
                        w->ClipSize() <= 2);
        }
        // A rifle's round goes on through one body; a belt-fed gun's stops in the first.
        if (type == WeaponType::LMG && !w->Embedded() && w->CanPickup()) {
            EXPECT_EQ(w->Penetration(), 0) << w->WeaponName();
        }
        if (type == WeaponType::AssaultRifle && !w->Embedded() && w->CanPickup()) {
            EXPECT_EQ(w->Penetration(), 1) << w->WeaponName();
            EXPECT_GT(w->PenetrationDamageFallOff(), 0) << w->WeaponName();
        }
        if (type == WeaponType::DMR && !w->Embedded() && w->CanPickup()) {
            EXPECT_GE(w->Penetration(), 1);
            EXPECT_LE(w->Penetration(), 2);
        }
        if (type == WeaponType::SniperRifle) {
            // This works together with the damage band: at 200 damage a shot, the 150 to 250 per
            // second allowed for the class puts the interval between 0.8 and about 1.33 s.
            // Changing one value usually means changing the other.
            EXPECT_GE(w->Damage(), 150);
            EXPECT_LE(w->Damage(), 400);
            EXPECT_GE(w->Penetration(), 2);
            EXPECT_LE(w->Penetration(), 5);
        }
        Engine::Destroy(go);
        ++checked;
    }
    EXPECT_EQ(checked, 313);
}

// A catalogue text that names how many rounds a weapon holds ("a 15-round
// magazine", "seven rounds", "a six-shot revolver") names the magazine the
// game gives it (a text about barrels or bursts counts something else).
TEST_F(WeaponTemplates, ADescriptionThatCountsTheRoundsMatchesTheMagazine) {
    // Reads the text from the source tree, so the test needs the checkout it was built from. A
    // file that cannot be read fails the test instead of leaving nothing to compare.
    const auto raw = Engine::FileSystem::Read(std::string(TARVEX_SOURCE_DIR) + "/assets/Texts/us-en.json");
    ASSERT_TRUE(raw);
    const Engine::Json texts = Engine::Json::parse(*raw)["equipment"];
    const std::map<std::string, int> words = {{"two", 2},  {"three", 3},  {"four", 4}, {"five", 5},  {"six", 6},
                                              {"seven", 7}, {"eight", 8}, {"nine", 9}, {"ten", 10}, {"twelve", 12}};
    // Captures the number or word in front of "round", "shell" or "-shot". The character before it
    // may be neither a digit nor a dot, so "7.62 round" is not read as 62 rounds, and the
    // lookahead turns away "three-round burst". "15-round magazine" gives "15" and "six-shot"
    // gives "six".
    const std::regex counted(R"((?:^|[^\d.])(\d+|[A-Za-z]+)(?:[- ](?:round|shell)s?|-shot)\b(?! burst))", std::regex::icase);
    int compared = 0;
    for (Equipment e : InGamePoolManager::WeaponTable()) {
        const CatalogueEntry* entry = EquipmentCatalogue::Find(e);
        // Weapons without a catalogue entry, a description key or an English text have nothing to
        // compare and are passed over.
        if (!entry || entry->DescriptionKey.empty() || !texts.contains(std::string(entry->DescriptionKey))) continue;
        const std::string text = texts[std::string(entry->DescriptionKey)].get<std::string>();
        std::smatch m;
        if (!std::regex_search(text, m, counted)) continue;
        std::string n = m[1].str();
        // The pattern ignores case, so a sentence may yield "Seven", while the word table has only
        // lower-case keys. The unsigned char parameter matters because std::tolower is undefined
        // for negative values.
        std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
        // A word outside the table counts as 0 and the text is skipped on the next line. That
        // covers ordinary words before "rounds", as in "fires rounds", as well as numbers the
        // table does not list.
        const int rounds = std::isdigit(static_cast<unsigned char>(n[0])) ? std::stoi(n) : (words.count(n) ? words.at(n) : 0);
        // "barrel" anywhere in the text is enough to skip it, even when the matched number stands
        // in another sentence.
        if (rounds == 0 || text.find("barrel") != std::string::npos) continue;
        Engine::GameObject* go = Engine::Templates::Instantiate(TemplateOf(PrefabManager::FieldName(e).substr(2)));
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->GetComponent<WeaponBase>()->ClipSize(), rounds) << Engine::EnumName(e) << ": " << text;
        ++compared;
        Engine::Destroy(go);
    }
    // Every skip above is silent, so this floor keeps the test from passing on nothing. If a
    // change to the wording, the keys or the pattern left fewer than 8 texts to compare, it would
    // fail here.
    EXPECT_GE(compared, 8);
}

// Prices are not read here. The cheap and dear weapon of each pair are named by hand, so a change
// of prices in the catalogue calls for choosing the pairs again.
TEST_F(WeaponTemplates, PriceOrdersPowerWithinAClass) {
    // The dearest rifle hits harder per second than the cheapest.
    auto dps = [](const char* file) {
        Engine::GameObject* go = Engine::Templates::Instantiate(std::string("weapons/") + file);
        auto* w = go->GetComponent<WeaponBase>();
        // Divides by the plain FireRate, without the burst average used in the template test, so
        // the figure for a burst weapon would differ from the one checked against its band. It is
        // taken before Destroy, while the weapon still exists.
        const float v = w->Damage() * static_cast<float>(w->Pellets()) / w->FireRate();
        Engine::Destroy(go);
        return v;
    };
    // One pair each from the pistols, the assault rifles and the sniper rifles. The comparison is
    // strict, so equal damage per second fails too.
    EXPECT_LT(dps("WeaponGlock17"), dps("WeaponTP9"));
    EXPECT_LT(dps("WeaponAUG"), dps("WeaponVSS"));
    EXPECT_LT(dps("WeaponM24"), dps("WeaponXM500"));
}

}  // namespace
