#!/usr/bin/env python3
"""Writes the weapon templates of assets/templates/weapons.

The numbers of every weapon are authored here, class by class: each class
has its own feel (bands of damage per second, range, clip, reload, spread),
and within a class the catalogue price orders power, with trade-offs drawn
from the weapon's own character (fast and light against slow and heavy).
Run it from the repository root; it rewrites the JSON files it owns and
checks that each lands inside its class's bands.

    python3 tools/weapons/make_weapon_templates.py
"""
import hashlib
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "templates", "weapons")

# Weapon classes (WeaponType values).
PISTOL, REVOLVER, MACHINE_PISTOL, SMG, RIFLE, LMG, SHOTGUN, DMR, SNIPER = 0, 1, 2, 10, 20, 31, 41, 51, 61
GL, RL, HEAVY, HEALING, FLAME, MELEE = 70, 80, 91, 92, 101, 150

CLASSES = {
    PISTOL: "Glock17 Beretta92 M45A1 USP Jericho941 P99 MP443 PX4 CZ75 DesertEagle M1911 LugerP08 M1911_VWAR TT33 C93 "
            "FiveSeven PPK SWMP40 P30 P250 M9Desert C96 MK23 PL14 AF2011 P2000 CZ95 VP9 Maxim9 P38 BlackMambaArctic "
            "DesertEagle357 K5 SAR9 TP9",
    REVOLVER: "MP412 ColtPython Unica6 M500 Webley ColtM1873 Derringer Rhino RagingBull MagnumRevolverCarbine",
    MACHINE_PISTOL: "VZ61 Glock18C Beretta93R Stechkin FABGlock18 KG9",
    SMG: "MP5 MPX Colt9mmSMG Mac10 MP7 P90 UMP45 KrissVector Vityaz PM12 M1Thompson MP40 PPSh41 MP18 PM9 PP19 MX4 EVO FMG "
         "PP2000 MP5SD MPL MP9 AUGPara K7 UMP9 M3GreaseGun SRUM11 Uzi RoniKit MicroUzi X95SMG EVOArctic TWS9mm",
    SHOTGUN: "BeneliM4 Spas12 AA12 SuperShorty DBLShotgun Judge KSG M870 USAS12 Auto5 CoachGun ArmselStriker Saiga12 "
             "WinchesterM1887 Spas15 MAG7 SAT8 MCS SG570 BeneliM4Desert M30 SG12 NS2000 DP12 Six12 Nova M1897 Origin12 "
             "UTS15 RagingJudge",
    RIFLE: "MK18 AK47 SCARL AN94 AUG G36C M16A1 M14 STG44 M1918 Ribeyrolles TAR21 K1 K2 G3 AKS74U Famas SA80 ASVAL QBZ95 "
           "G11K2 9A91 XM8 F2000 HK416 AK12 HoneyBadger AEK971 FNFAL Type89 Type20 M4A1Desert M16A4Desert OTs14 SCARH G36 "
           "FG42 FNC SIG550 AK74 Galil MK47 Huot SCARHArctic M4A1Arctic AKAlfa CZ805 VSS M16A4",
    DMR: "M1Garand M21 Mini14 RFB MK14 SelbstladerM1916 SVD SVU WinchesterM1873 MartiniHenry SL8 PSG1 WA2000 SPX SCARSSR "
         "OBR M76 MSG90 MK14Desert G2SASS M1Carbine FN15 Saiga SKS C96Carbine SR1 PedersenDevice AeroPrecisionArctic "
         "M14Arctic SIG716",
    LMG: "MG3 M249 RPK M60 RPD Ultimax Negev HK21 MG5 PKP MG4 Stoner63 RPK16 LSAT Type88 MG36 M240Desert MG34 Bren M240 "
         "Trident AR249 K12 Chauchat LewisGun StonerLAMG",
    SNIPER: "ElephantGun SharpsRifle M24 SV98 AWM M2010 Crossbow DSR1 M200 TacticalCrossbow R93 T5000 M82 M95 M24Desert "
            "CombinationGun BoysATR AS50 NTW20 VSSK SDK DeLisleCarbine SavageM110Arctic TAC50 XM500",
    GL: "M79 M320 HK69 XM25 3GL MK13 M32 ChinaLake GL6 STKGW GM94 RG6 HK169 SteyrGL40 PAW20 DP64 Deuce37mmSOL TFL40mm",
    RL: "M72 RPG7 PZF3 AT4 MK153 M202 RPG16 LAW80 M3CarlGustaf LRACF1 MBTLAW PSRL1 PIAT RGW60",
    HEAVY: "Minigun Microgun M1919 M2HB VillarPerosa VillarPerosa4x HKGMG AGS17 Vulcan M242",
    FLAME: "XM3Flamethrower FA1Flamer XM17FlameSideArm XM1FlameUnit",
    HEALING: "M17HDP SMG5HDP MagnumHDP HS9HDP GL79H",
}

# Gadgets per weapon (codes, as the loadout offers them).
GADGET_ROWS = [
    ("Glock18C M45A1 DesertEagle Glock17 Beretta92 Beretta93R USP M1911 LugerP08 M1911_VWAR TT33 Jericho941 P99 MP443 C93 PX4 "
     "Stechkin CZ75 FiveSeven PPK SWMP40 P30 P250 M9Desert C96 FABGlock18 MK23 PL14 AF2011 P2000 CZ95 P38 BlackMambaArctic "
     "DesertEagle357 K5 SAR9 TP9", "HP LS SI MP PA"),
    ("ColtPython M500 MP412 Webley ColtM1873 Unica6 Rhino RagingBull MagnumRevolverCarbine", "HP LS MP PA"),
    ("Derringer VP9 Maxim9 KG9", "HP LS PA"),
    ("MP5 Colt9mmSMG UMP45 MX4 EVO UMP9 Uzi RoniKit X95SMG EVOArctic TWS9mm", "HS LS IR SI VG AG TS HY MG MB DS RS PA"),
    ("MPX MP7 KrissVector PP2000 MP9 SRUM11", "HS LS IR SI VG TS HY MG MB DS RS PA"),
    ("Mac10", "SI LS IR MG MB PA"),
    ("P90", "HS LS IR SI TS HY MB DS RS PA"),
    ("Vityaz MPL", "HS LS IR SI VG TS MG MB DS RS PA"),
    ("M1Thompson", "HS LS IR SI VG MG MB DS RS PA"),
    ("MP40 M3GreaseGun", "HS LS IR SI MG MB DS RS PA"),
    ("PPSh41", "HS LS IR DS RS PA"),
    ("PM12", "HS LS SI TS HY MG MB DS RS PA"),
    ("MP18", "HS LS IR VG TS HY MB DS RS PA"),
    ("PM9", "DS RS SI MG MB PA"),
    ("PP19", "HS LS IR SI TS MB DS RS PA"),
    ("FMG", "LS IR SI VG MG MB PA"),
    ("MP5SD", "HS LS IR VG AG TS HY MG DS RS PA"),
    ("AUGPara", "HS LS IR SI TS HY MG MB DS RS PA"),
    ("VZ61", "LS SI MB MG PA"),
    ("K7", "HS LS IR AG TS HY MG DS RS PA"),
    ("MicroUzi", "DS RS SI MG MB LS IR PA"),
    ("MK18 SCARL G36C K1 K2 G3 SA80 HK416 AK12 Type20 M4A1Desert M16A4Desert OTs14 SCARH G36 FNC SIG550 MK47 SCARHArctic "
     "M4A1Arctic AKAlfa CZ805 M16A4", "HS LS IR SI VG AG TS HY MG MB DS RS RA UB"),
    ("AK47 AKS74U 9A91 AEK971 AK74 Galil", "HS LS IR SI VG TS MG MB RA UB"),
    ("AN94 FNFAL", "HS LS IR VG AG TS MG RA UB"),
    ("AUG", "HS LS IR SI TS HY MG MB DS RS RA UB"),
    ("M16A1", "LS IR SI VG AG MG MB RA UB"),
    ("M14 STG44 M1918 Ribeyrolles", "HS LS IR SI VG MG MB DS RS RA UB"),
    ("TAR21 Famas QBZ95", "HS LS IR SI VG TS HY MG MB DS RS RA UB"),
    ("ASVAL VSS", "HS LS IR TS MG VG DS RS RA UB"),
    ("G11K2", "LS IR AG RA UB"),
    ("XM8", "LS IR SI VG MG MB AG RA UB"),
    ("F2000", "LS IR SI MG MB HS DS RS TS RA UB"),
    ("HoneyBadger", "HS LS IR VG AG TS HY MG DS RS RA UB"),
    ("Type89", "HS LS IR VG AG TS HY MG DS RS SI MB RA UB"),
    ("FG42", "HS LS IR SI VG AG TS HY MB DS RS RA UB"),
    ("Huot", "HS LS IR VG AG TS HY DS RS RA UB"),
    ("BeneliM4 Spas12 SuperShorty M870 Auto5 SAT8 MCS BeneliM4Desert DP12 Nova", "HS LS IR SC MS TC DS RS SA"),
    ("AA12 SG12 Origin12", "HS LS IR HY SC MS TC DS RS SA"),
    ("DBLShotgun CoachGun M30", "LS SC SA"),
    ("Judge RagingJudge", "HP LS MS TC DS RS SA"),
    ("KSG UTS15", "HS LS IR SC MS TC VG HY DS RS SA"),
    ("USAS12", "LS IR SC MS TC SA"),
    ("ArmselStriker MAG7 SG570", "HS LS IR MS TC DS RS SA"),
    ("Saiga12 WinchesterM1887 M1897", "HS LS IR SC MS TC SA"),
    ("Spas15", "MS TC LS IR SC SA"),
    ("NS2000", "HS LS IR SC MS TC HY DS RS SA"),
    ("Six12", "HS LS IR DS RS SA"),
    ("MG3 MG34", "HS LS IR MB DS RS BL RA"),
    ("M249 M60 HK21 MG5 PKP MG4 LSAT Type88 MG36 M240Desert Bren M240 Trident AR249 K12 Chauchat",
     "HS LS IR TS HY MB SI DS RS BL RA"),
    ("RPK", "HS LS IR TS MB SI DS RS BL RA"),
    ("RPD", "HS LS IR TS MB SI BL RA"),
    ("Ultimax", "LS IR MB HS HY MG SI TS VG AG BL DS RS RA"),
    ("Negev", "HS LS IR MB HY SI DS RS BL RA"),
    ("Stoner63 StonerLAMG", "HS LS IR TS MB SI DS RS VG AG BL RA"),
    ("RPK16", "LS IR MB HS HY SI TS VG AG BL DS RS RA"),
    ("LewisGun", "HS LS IR TS HY DS RS BL RA"),
    ("M1Garand M1Carbine", "TS LS IR SI MB DS RS AG BD RA"),
    ("M21", "LS IR SI MB MG AG BD RA"),
    ("Mini14 RFB MK14 SL8 PSG1 WA2000 M76 MSG90 MK14Desert G2SASS FN15 AeroPrecisionArctic M14Arctic SIG716",
     "LS IR SI MB TS HS MG DS RS AG BD RA"),
    ("SelbstladerM1916 PedersenDevice", "LS IR SI MB MG DS RS BD RA"),
    ("SVD SVU Saiga", "HS LS IR SI MB MG TS AG BD RA"),
    ("WinchesterM1873 MartiniHenry SPX", "LS IR SI MB DS RS TS BD RA"),
    ("SCARSSR OBR SR1", "LS IR SI MG MB TS HS DS RS HY VG AG BD RA"),
    ("SKS C96Carbine", "HS LS IR SI MB TS AG BD RA"),
    ("ElephantGun", "TS LS BS RA"),
    ("SharpsRifle", "TS LS SI MB BS RA"),
    ("M24 SV98 AWM M2010 DSR1 M200 R93 T5000 M82 M24Desert SavageM110Arctic TAC50 XM500", "TS HS DS LS SI MB BS RA"),
    ("Crossbow TacticalCrossbow", "TS HS DS HY LS AG BS BF BE"),
    ("M95 CombinationGun VSSK SDK DeLisleCarbine", "TS HS DS LS BS RA"),
    ("BoysATR", "LS BS R3"),
    ("AS50", "TS HS DS LS BS R3"),
    ("NTW20", "TS HS LS BS R3"),
    ("M79 M320 HK69 XM25 3GL MK13 M32 ChinaLake GL6 STKGW GM94 RG6 HK169 SteyrGL40 PAW20 DP64 Deuce37mmSOL TFL40mm", "GA"),
    ("M72 RPG7 PZF3 AT4 MK153 M202 RPG16 LAW80 M3CarlGustaf LRACF1 MBTLAW PSRL1 PIAT RGW60", "KA"),
    ("Minigun Microgun M1919 M2HB VillarPerosa VillarPerosa4x Vulcan", "R3 LS IR"),
    ("HKGMG AGS17 M242", "G3 LS IR"),
    ("XM3Flamethrower FA1Flamer XM17FlameSideArm XM1FlameUnit", "FL FH"),
    ("M17HDP MagnumHDP HS9HDP", "LS HP HD"),
    ("GL79H", ""),
    ("SMG5HDP", "LS HS HD"),
]

# Gadget code -> attachment kind (one mount per kind).
CODE_KIND = {
    "HS": 0, "HP": 0, "TS": 4, "HY": 5, "DS": 9, "RS": 32, "LS": 2, "IR": 29, "SI": 3, "MB": 8, "MP": 8, "MS": 8,
    "TC": 22, "VG": 1, "AG": 15, "BL": 33, "BS": 34, "BD": 35, "MG": 6, "SC": 7, "BF": 24, "BE": 27, "FL": 30,
    "FH": 31, "HD": 36,
}
RUNS = {
    "PA": [12, 13, 14, 24], "RA": [12, 13, 14, 24], "R3": [12, 13, 14], "SA": [10, 11, 23, 24, 27],
    "GA": [16, 17, 18, 24], "G3": [16, 17, 18], "KA": [16, 17, 18, 24], "UB": [19, 20, 21, 25, 26, 28, 37],
}
KIND_NAMES = {0: "HologramSight", 1: "VerticalGrip", 2: "LaserSight", 3: "Silencer", 4: "TelescopicScope",
              5: "HybridSight", 6: "Magpull", 7: "ShellCarrier", 8: "Muzzlebrake", 9: "DotSight", 10: "AmmoBuckShot",
              11: "AmmoFlechette", 12: "AmmoHP", 13: "AmmoJHP", 14: "AmmoFMJ", 15: "AngledGrip", 16: "AmmoHE",
              17: "AmmoAP", 18: "AmmoHEAP", 19: "UnderBarrelGrenadeLauncher", 20: "UnderBarrelGrenadeLauncherHE",
              21: "UnderBarrelGrenadeLauncherAP", 22: "TightChoke", 23: "AmmoSlug", 24: "AmmoFlame",
              25: "UnderBarrelGrenadeLauncherFlame", 26: "UnderBarrelShotgun", 27: "AmmoExplosive",
              28: "UnderBarrelSix12", 29: "LaserSightIR", 30: "LowCapacityFuelTank", 31: "HighCapacityFuelTank",
              32: "ReflexSight", 33: "BipodLMG", 34: "BipodSniperRifle", 35: "BipodDMR", 36: "AmmoMFAHealingDarts",
              37: "UnderBarrelHealingGrenadeLauncher"}

PACK_PRICE = 3000
# Template (and pool) names that do not follow "Weapon" + the equipment name.
FILE_NAMES = {"ColtPython": "WeaponPython", "M1911_VWAR": "WeaponM1911VWAR", "Spas12": "WeaponSPAS12",
              "Spas15": "WeaponSPAS15"}


def parse_prices():
    """Cash prices of the catalogue; pack items cost the pack price."""
    text = open(os.path.join(ROOT, "tools", "weapons", "catalogue_prices.txt")).read()
    prices = {}
    for name, value in re.findall(r"`Weapon_(\w+)` `\w+` (\d+|\[\w+\])", text):
        prices[name] = PACK_PRICE if value.startswith("[") else int(value)
    return prices


def equipment_values():
    text = open(os.path.join(ROOT, "src", "app", "Equipment.h")).read()
    return {name: int(v) for name, v in re.findall(r"X\((\w+), (-?\d+)\)", text)}


def character(name, salt):
    """A stable number in [0, 1) that gives each weapon its own trade-offs."""
    h = hashlib.sha1((name + ":" + salt).encode()).digest()
    return int.from_bytes(h[:4], "big") / 2 ** 32


def lerp(a, b, t):
    return a + (b - a) * t


def r(x, digits=3):
    return round(x, digits)


# Per class: DPS band, range band, spread band, fire interval band, clip band, reload band.
PROFILE = {
    PISTOL: dict(dps=(70, 130), rng=(12, 16), acc=(0.06, 0.11), rate=(0.18, 0.34), clip=(7, 20), reload=(1.0, 1.6)),
    REVOLVER: dict(dps=(90, 150), rng=(14, 18), acc=(0.04, 0.08), rate=(0.42, 0.62), clip=(5, 8), reload=(2.0, 2.8)),
    MACHINE_PISTOL: dict(dps=(180, 260), rng=(10, 13), acc=(0.14, 0.2), rate=(0.055, 0.08), clip=(18, 33), reload=(1.4, 1.9)),
    SMG: dict(dps=(180, 300), rng=(12, 16), acc=(0.08, 0.12), rate=(0.065, 0.1), clip=(25, 50), reload=(1.6, 2.2)),
    RIFLE: dict(dps=(250, 380), rng=(18, 25), acc=(0.045, 0.075), rate=(0.085, 0.13), clip=(20, 45), reload=(1.8, 2.6)),
    LMG: dict(dps=(300, 450), rng=(20, 25), acc=(0.08, 0.12), rate=(0.07, 0.1), clip=(75, 200), reload=(4.0, 6.0)),
    HEAVY: dict(dps=(500, 800), rng=(18, 24), acc=(0.09, 0.13), rate=(0.04, 0.065), clip=(150, 300), reload=(5.0, 7.0)),
    SHOTGUN: dict(dps=(320, 640), rng=(8, 12), acc=(0.16, 0.24), rate=(0.55, 0.95), clip=(2, 12), reload=(0.4, 0.6)),
    DMR: dict(dps=(200, 300), rng=(25, 35), acc=(0.02, 0.04), rate=(0.26, 0.42), clip=(5, 20), reload=(2.2, 3.0)),
    SNIPER: dict(dps=(150, 250), rng=(35, 50), acc=(0.0, 0.015), rate=(1.0, 1.9), clip=(1, 10), reload=(2.6, 4.0)),
}

AUTO_SHOTGUNS = {"AA12", "USAS12", "Saiga12", "SG12", "Origin12", "ArmselStriker", "Six12", "Auto5", "SAT8",
                 "BeneliM4", "BeneliM4Desert", "MCS", "SG570", "Spas15", "DP12", "NS2000", "UTS15", "Spas12"}
MAGAZINE_SHOTGUNS = {"AA12", "USAS12", "Saiga12", "SG12", "Origin12", "Spas15", "Six12"}
BREAK_ACTION = {"DBLShotgun", "CoachGun", "M30"}
SEMI_RIFLES = {"M14", "FNFAL", "G3", "SCARH", "SCARHArctic", "M1918", "Ribeyrolles", "Huot"}
BURST_WEAPONS = {"Beretta93R", "AN94", "M16A4", "M16A4Desert", "G11K2", "Famas", "AF2011"}
SUPPRESSED = {"MP5SD", "ASVAL", "VSS", "VSSK", "DeLisleCarbine", "PM9"}
BOLT_ACTION = {"M24", "SV98", "AWM", "M2010", "DSR1", "M200", "R93", "T5000", "M24Desert", "SavageM110Arctic",
               "TAC50", "XM500", "SharpsRifle", "ElephantGun", "BoysATR", "NTW20", "CombinationGun", "SDK",
               "DeLisleCarbine", "Crossbow", "TacticalCrossbow", "M95"}
MINIGUNS = {"Minigun", "Microgun", "Vulcan"}
GRENADE_MACHINE_GUNS = {"HKGMG", "AGS17", "M242"}
WALKING_LMGS = {"Chauchat", "LewisGun", "Bren"}
# Hand cannons: magnum pistols and revolvers. Their heavy rounds hit far
# harder than their class's and go on through a body into the one behind it;
# fewer of the big pistol rounds fit a magazine.
# Name: (damage factor, magazine or None for the class's, bodies passed).
# Magazines the catalogue's own texts name ("a 15-round magazine"): the
# figure in the game is the one the player reads.
STATED_CLIPS = {"Stechkin": 20, "FiveSeven": 20, "P90": 50, "PPSh41": 71, "M1911": 7, "Derringer": 2, "M1Garand": 8,
                "SKS": 10, "Six12": 6}
HAND_CANNONS = {"DesertEagle": (1.75, 9, 2), "DesertEagle357": (1.45, 9, 1), "M500": (1.45, None, 3),
                "RagingBull": (1.15, None, 2), "AF2011": (1.0, None, 1)}


def shot_sounds(role, variants, t):
    """The clip (and its neighbour) of a role: heavier weapons take the lower variants."""
    i = min(variants - 1, int(t * variants))
    names = [f"{role[:-1]}{i + 1}"]
    if variants > 1:
        names.append(f"{role[:-1]}{(i + 1) % variants + 1 if i + 1 < variants else i}")
    return names


def mounts_for(name, rows):
    codes = rows.get(name, "")
    kinds = []
    for code in codes.split():
        for k in RUNS.get(code, [CODE_KIND.get(code)]):
            if k is not None and k not in kinds:
                kinds.append(k)
    return kinds


def template(pool, fields, kinds, sprite_class, muzzle, collider, flash, extra_children=(), grips=None):
    """A weapon object: its component, the sprite with collider, flash and mounts;
    grips ((left x, y), (right x, y)) place the hands of a gunner who holds it."""
    mount_children = []
    attachments = []
    for k in kinds:
        child = {"name": KIND_NAMES[k], "active": False}
        if k in (2, 29):  # laser sights carry their beam as first child
            beam_color = [1, 0.15, 0.1, 0.55] if k == 2 else [0.9, 0.2, 0.9, 0.35]
            child["position"] = [muzzle[0] * 0.55, muzzle[1] - 0.04, 0]
            child["children"] = [{"name": "Beam", "components": [{"type": "ShapeRenderer", "fields": {
                "m_Shape": "Line", "m_Points": [[0, 0], [8, 0]], "m_Thickness": 0.02, "m_Color": beam_color,
                "m_SortingOrder": 5}}]}]
        attachments.append({"type": k, "gameObject": "Sprite/Mounts/" + KIND_NAMES[k]})
        mount_children.append(child)
    fields = dict(fields)
    fields["m_Attachments"] = attachments
    sprite_children = [
        {"name": "Collider", "components": [{"type": "BoxCollider2D", "fields": {"m_Size": collider}}]},
        {"name": "Mounts", "children": mount_children},
    ]
    if fields.get("m_DisplayMuzzleflash", True):
        sprite_children.append({"name": "Muzzleflash", "position": [muzzle[0], muzzle[1], 0], "active": False,
                                "components": [{"type": "ShapeRenderer", "fields": {
                                    "m_Shape": "Circle", "m_Radius": flash, "m_Color": [1, 0.85, 0.35, 0.9],
                                    "m_SortingOrder": 6}}]})
    if grips:
        for side, (x, y) in zip("LR", grips):
            sprite_children.append({"name": "IKFollow" + side, "position": [x, y, 0]})
    sprite = {"name": "Sprite", "components": [{"type": "SpriteRenderer", "fields": {
        "m_Sprite": "Weapon/" + sprite_class, "m_SortingOrder": 4}}], "children": sprite_children}
    shoot = {"name": "ShootPoint", "position": [muzzle[0], muzzle[1], 0]}
    return {
        "name": pool,
        "layer": "Item",
        "components": [
            {"type": "NetworkView"},
            {"type": "Rigidbody2D", "fields": {"m_Mass": 2, "m_GravityScale": 1, "m_AngularDrag": 2}},
            {"type": "PooledAudioSource", "fields": {"m_Length": 3}},
            {"type": "WeaponBase", "fields": fields},
        ],
        "children": [sprite, shoot] + list(extra_children),
    }


# Muzzle point and size of each class's sprite (units from the grip), flash radius.
SPRITES = {
    PISTOL: ("Pistol", (0.24, 0.05), (0.34, 0.22), 0.07), REVOLVER: ("Revolver", (0.3, 0.05), (0.38, 0.22), 0.08),
    MACHINE_PISTOL: ("MachinePistol", (0.27, 0.05), (0.37, 0.3), 0.075), SMG: ("SMG", (0.37, 0.04), (0.58, 0.32), 0.09),
    RIFLE: ("AssaultRifle", (0.5, 0.04), (0.82, 0.33), 0.11), LMG: ("LMG", (0.58, 0.04), (0.94, 0.39), 0.13),
    SHOTGUN: ("Shotgun", (0.57, 0.03), (0.86, 0.26), 0.15), DMR: ("DMR", (0.59, 0.04), (0.94, 0.34), 0.12),
    SNIPER: ("SniperRifle", (0.74, 0.04), (1.18, 0.37), 0.14), GL: ("GrenadeLauncher", (0.46, 0.05), (0.7, 0.36), 0.13),
    RL: ("RocketLauncher", (0.6, 0.06), (1.06, 0.37), 0.2), HEAVY: ("HeavyWeapon", (0.58, 0.0), (0.9, 0.4), 0.15),
    HEALING: ("HealingWeapon", (0.42, 0.05), (0.66, 0.34), 0.07), FLAME: ("FlameWeapon", (0.58, 0.02), (0.86, 0.38), 0.12),
    MELEE: ("Melee", (0.5, 0.0), (0.62, 0.18), 0.05),
}
CASE_SCALE = {PISTOL: 0.8, REVOLVER: 0.9, MACHINE_PISTOL: 0.8, SMG: 0.85, RIFLE: 1.0, LMG: 1.05, DMR: 1.1, SNIPER: 1.3,
              SHOTGUN: 1.0, GL: 1.0, HEAVY: 1.4}
FLASH_EFFECT = {PISTOL: "MuzzleFlashSmall", REVOLVER: "MuzzleFlashSmall", MACHINE_PISTOL: "MuzzleFlashSmall",
                SMG: "MuzzleFlashSmall", RIFLE: "MuzzleFlashMedium", LMG: "MuzzleFlashMedium", DMR: "MuzzleFlashMedium",
                SNIPER: "MuzzleFlashLarge", SHOTGUN: "MuzzleFlashShotgun", HEAVY: "MuzzleFlashLarge",
                GL: "MuzzleFlashMedium", RL: "Backblast"}


def hitscan_fields(name, cls, t, c1, c2, c3):
    p = PROFILE[cls]
    f = {}
    # Interval from the weapon's character; damage to meet its share of the band.
    rate = lerp(*p["rate"], c1)
    dps = lerp(p["dps"][0], p["dps"][1], 0.08 + 0.84 * t)
    pellets = 1
    fire_type, reload_type = 0, 0
    if cls == SHOTGUN:
        pellets = 6 + int(c2 * 7)  # 6..12
        if name in AUTO_SHOTGUNS:
            rate = lerp(0.24, 0.38, c1)
            fire_type = 0
        else:
            fire_type = 2
        if name in BREAK_ACTION:
            rate = lerp(0.3, 0.4, c1)
        reload_type = 0 if (name in MAGAZINE_SHOTGUNS or name in BREAK_ACTION) else 1
    elif cls in (SMG, RIFLE, LMG, MACHINE_PISTOL, HEAVY):
        fire_type = 1
        if name in SEMI_RIFLES:
            fire_type, rate = 0, lerp(0.14, 0.2, c1)
    else:
        fire_type = 0
    if name in BURST_WEAPONS:
        fire_type = 3
    if name in WALKING_LMGS:
        rate = lerp(0.1, 0.12, c1)
    damage = dps * rate / pellets
    if cls == SNIPER:
        damage = max(150, min(400, damage))
        rate = damage / dps
    f.update(m_Damage=r(damage, 1), m_FireRate=r(rate), m_Pellets=pellets, m_WeaponFireType=fire_type,
             m_WeaponReloadType=reload_type)
    if fire_type == 3:
        f.update(m_BurstFireCount=2 if name in ("AN94", "AF2011") else 3, m_BurstFireRate=r(max(0.05, rate * 0.6)),
                 m_FireRate=r(rate * 2.2))
        f["m_Damage"] = r(dps * (rate * 2.2 + rate * 0.6 * (f["m_BurstFireCount"] - 1)) / f["m_BurstFireCount"], 1)
    f["m_Range"] = r(lerp(*p["rng"], 0.25 + 0.5 * t + 0.25 * (c3 - 0.5)), 1)
    f["m_Accuracy"] = r(lerp(p["acc"][1], p["acc"][0], 0.35 * t + 0.65 * c2))
    clip_lo, clip_hi = p["clip"]
    clip = int(round(lerp(clip_lo, clip_hi, c3)))
    if cls == SHOTGUN:
        clip = 2 if name in BREAK_ACTION else (20 if name in ("AA12", "SG12", "Origin12") else
                                               (12 if name in ("Six12", "USAS12", "ArmselStriker") else clip))
        clip = max(2, min(20, clip))
    if name == "Derringer":
        clip = 5
    if name in HAND_CANNONS and HAND_CANNONS[name][1]:
        clip = HAND_CANNONS[name][1]
    if cls == SNIPER and name in BOLT_ACTION:
        clip = 1 if name in ("SharpsRifle", "ElephantGun", "Crossbow", "TacticalCrossbow", "CombinationGun") else max(3, min(10, clip))
    clip = STATED_CLIPS.get(name, clip)
    f["m_ClipSize"] = clip
    reload = lerp(*p["reload"], 1 - 0.5 * t - 0.5 * c1)
    if name in ("Chauchat", "LewisGun"):
        reload = 4.2
    if cls == SHOTGUN and (name in MAGAZINE_SHOTGUNS or name in BREAK_ACTION):
        reload = lerp(1.8, 2.8, 1 - 0.5 * t - 0.5 * c1)
    f["m_ReloadTime"] = r(reload, 2)
    mags = {PISTOL: 6, REVOLVER: 6, MACHINE_PISTOL: 5, SMG: 5, RIFLE: 5, LMG: 3, HEAVY: 2, SHOTGUN: 4, DMR: 5, SNIPER: 4}[cls]
    f["m_MaxAmmo"] = clip * mags if cls != SHOTGUN else max(24, clip * 4)
    f["m_PickupAmmo"] = max(clip, int(clip * mags * 0.35))
    if cls == DMR:
        f["m_PenetrationCount"] = 1 + (1 if t > 0.55 else 0)
        f["m_PenetrationDamageFalloff"] = r(lerp(0.35, 0.2, t))
    if cls == SNIPER:
        f["m_PenetrationCount"] = 2 + int(round(3 * (0.6 * t + 0.4 * c2)))
        f["m_PenetrationDamageFalloff"] = r(lerp(0.3, 0.12, t))
    if cls == RIFLE or (cls == REVOLVER and name not in HAND_CANNONS):
        f["m_PenetrationCount"] = 1
        f["m_PenetrationDamageFalloff"] = 0.35
    if cls == LMG or cls == HEAVY:
        f["m_PenetrationCount"] = 1 if cls == HEAVY else 0
    if name in HAND_CANNONS:
        factor, _, bodies = HAND_CANNONS[name]
        f["m_Damage"] = r(f["m_Damage"] * factor, 1)
        f["m_PenetrationCount"] = bodies
    f["m_StoppingPower"] = {PISTOL: 5, REVOLVER: 20, MACHINE_PISTOL: 3, SMG: 5, RIFLE: 10, LMG: 15, HEAVY: 25,
                            SHOTGUN: 35, DMR: 20, SNIPER: 45}[cls] + int(10 * t)
    return f


def launcher_fields(name, cls, t, c1, c2, c3):
    f = {"m_WeaponHitDetectionType": 1, "m_WeaponFireType": 0, "m_Pellets": 1, "m_PenetrationCount": 6}
    if cls == GL or name in GRENADE_MACHINE_GUNS:
        f["m_ProjectileType"] = 0
        multi = name in ("M32", "RG6", "GL6", "MK13", "GM94", "ChinaLake", "3GL", "XM25", "PAW20", "SteyrGL40", "DP64",
                         "TFL40mm", "Deuce37mmSOL")
        clip = (6 if name in ("M32", "RG6", "GL6") else 3 + int(c3 * 3)) if multi else 1
        if name in GRENADE_MACHINE_GUNS:
            clip = 32 if name != "M242" else 50
        f.update(m_ClipSize=clip, m_MaxAmmo=clip * (4 if clip > 1 else 8), m_PickupAmmo=max(clip, 3),
                 m_ExplosionRadius=r(lerp(3.2, 5.5, 0.4 * t + 0.6 * c2), 1), m_ProjectileLaunchPower=r(lerp(22, 30, c1), 1),
                 m_Damage=r(lerp(180, 420, t) * (0.85 + 0.3 * c1), 0), m_FireRate=r(lerp(0.6, 1.1, c2), 2),
                 m_ReloadTime=r(lerp(2.4, 3.6, 1 - t) if clip > 1 else lerp(1.8, 2.6, 1 - t), 2), m_Range=r(lerp(14, 20, t), 1))
        if name in GRENADE_MACHINE_GUNS:
            f.update(m_WeaponFireType=1, m_FireRate=r(lerp(0.22, 0.3, c1), 2), m_Damage=r(lerp(150, 200, t), 0),
                     m_ExplosionRadius=3.2, m_ReloadTime=6.0)
        if clip > 1 and name not in GRENADE_MACHINE_GUNS:
            f["m_WeaponReloadType"] = 1
            f["m_ReloadTime"] = r(lerp(0.55, 0.8, 1 - t), 2)
    else:
        f["m_ProjectileType"] = 1
        clip = 4 if name == "M202" else (2 if name in ("RPG16", "PSRL1") else 1)
        f.update(m_ClipSize=clip, m_MaxAmmo=clip * 5, m_PickupAmmo=clip * 2,
                 m_ExplosionRadius=r(lerp(5, 8, 0.5 * t + 0.5 * c2), 1), m_ProjectileLaunchPower=r(lerp(34, 44, c1), 1),
                 m_Damage=r(lerp(420, 880, t) * (0.9 + 0.2 * c3), 0), m_FireRate=r(lerp(0.8, 1.2, c2), 2),
                 m_ReloadTime=r(lerp(2.6, 3.6, 1 - t), 2), m_Range=r(lerp(22, 30, t), 1))
        if name == "M202":
            f["m_Damage"] = r(f["m_Damage"] * 0.55, 0)
        f["m_Damage"] = min(f["m_Damage"], 900)
    f["m_Accuracy"] = r(lerp(0.04, 0.015, t))
    f["m_DamageType"] = 1
    return f


def build():
    values = equipment_values()
    prices = parse_prices()
    rows = {}
    for names, codes in GADGET_ROWS:
        for n in names.split():
            rows[n] = codes
    out = {}

    def put(name, cls, fields, kinds, extra_children=(), grips=None):
        sprite_class, muzzle, collider, flash = SPRITES[cls if cls in SPRITES else RIFLE]
        fields.setdefault("m_DisplayMuzzleflash", cls not in (MELEE, FLAME, HEALING))
        out[name] = template(name, fields, kinds, sprite_class, muzzle, collider, flash, extra_children, grips)

    for cls, text in CLASSES.items():
        names = text.split()
        ranked = sorted(names, key=lambda n: (prices.get(n, PACK_PRICE), values["Weapon_" + n]))
        for rank, n in enumerate(ranked):
            t = rank / max(1, len(ranked) - 1)
            c1, c2, c3 = (character(n, s) for s in ("rate", "spread", "clip"))
            eq = "Weapon_" + n
            pool = FILE_NAMES.get(n, "Weapon" + n)
            f = {"m_WeaponName": pool, "m_EquipmentType": values[eq], "m_WeaponType": cls}
            if cls in PROFILE:
                f.update(hitscan_fields(n, cls, t, c1, c2, c3))
            elif cls in (GL, RL) or n in GRENADE_MACHINE_GUNS:
                f.update(launcher_fields(n, GL if n in GRENADE_MACHINE_GUNS else cls, t, c1, c2, c3))
            if cls == HEAVY and n not in GRENADE_MACHINE_GUNS:
                f.update(hitscan_fields(n, HEAVY, t, c1, c2, c3))
            if cls == HEAVY and n in GRENADE_MACHINE_GUNS:
                f["m_WeaponType"] = HEAVY
            if cls == FLAME:
                f.update(m_WeaponHitDetectionType=1, m_ProjectileType=2, m_WeaponFireType=1, m_DamageType=2,
                         m_Damage=r(lerp(16, 26, t), 1), m_FireRate=r(lerp(0.1, 0.08, c1), 3), m_Range=r(lerp(6, 8, t), 1),
                         m_PenetrationCount=3 + int(round(2 * t)), m_ClipSize=int(lerp(80, 160, c3)) if n != "XM17FlameSideArm" else 40,
                         m_ReloadTime=r(lerp(3.6, 2.8, t), 2), m_ProjectileLaunchPower=r(lerp(11, 13, c2), 1),
                         m_Accuracy=r(lerp(0.09, 0.06, t)), m_ContinuousFireWeapon=True, m_PlayContinousFireSound=True,
                         m_ContinuousFireVFXPrefab="effects/FlameStream", m_EjectingCaseOnFire=False)
                f["m_MaxAmmo"] = f["m_ClipSize"] * 3
                f["m_PickupAmmo"] = f["m_ClipSize"]
            if cls == HEALING:
                heal = r(lerp(15, 40, t), 1)
                if n == "GL79H":
                    f.update(m_WeaponHitDetectionType=1, m_ProjectileType=3, m_Damage=r(lerp(30, 40, t), 1),
                             m_ExplosionRadius=5.0, m_ClipSize=1, m_MaxAmmo=10, m_PickupAmmo=3, m_FireRate=0.9,
                             m_ReloadTime=2.2, m_ProjectileLaunchPower=24, m_Range=16, m_Accuracy=0.02)
                else:
                    smg = n == "SMG5HDP"
                    f.update(m_Damage=heal if not smg else r(lerp(15, 22, t), 1), m_FireRate=0.12 if smg else 0.3,
                             m_WeaponFireType=1 if smg else 0, m_ClipSize=30 if smg else 12, m_MaxAmmo=150 if smg else 72,
                             m_PickupAmmo=40 if smg else 24, m_ReloadTime=1.8 if smg else 1.4, m_Range=14,
                             m_Accuracy=0.05 if smg else 0.03)
                f["m_DamageType"] = 4
                f["m_EjectingCaseOnFire"] = False
            apply_presentation(n, cls, f, t)
            kinds = mounts_for(n, rows)
            extra = ()
            if n in ("CombinationGun", "M30"):
                f["m_EmbeddedSubWeapon"] = values["Weapon_" + n + "SubWeapon"]
                f["m_EmbeddedSubWeaponPosition"] = {"$ref": "SubWeaponMount"}
                extra = ({"name": "SubWeaponMount", "position": [0.18, -0.05, 0]},)
            put(pool, cls, f, kinds, extra)
    add_battle_only(values, put)
    add_under_barrel(values, put)
    return out


def apply_presentation(n, cls, f, t):
    anim = {PISTOL: 0, REVOLVER: 0, MACHINE_PISTOL: 0, SHOTGUN: 2, RL: 3, GL: 1, HEAVY: 4, HEALING: 1, MELEE: 500}.get(cls, 1)
    if cls == HEALING and n in ("M17HDP", "MagnumHDP", "HS9HDP"):
        anim = 0
    f["m_WeaponAnimationType"] = anim
    if cls == PISTOL:
        f["m_FireSounds"] = shot_sounds("PistolShotSounds", 3, t)
    elif cls == REVOLVER:
        f["m_FireSounds"] = shot_sounds("RevolverShotSounds", 2, t)
    elif cls in (SMG, MACHINE_PISTOL):
        f["m_FireSounds"] = shot_sounds("SMGShotSounds", 3, t)
    elif cls == RIFLE:
        f["m_FireSounds"] = shot_sounds("RifleShotSounds", 3, t)
    elif cls == LMG:
        f["m_FireSounds"] = shot_sounds("MachineGunShotSounds", 3, t)
    elif cls == SHOTGUN:
        f["m_FireSounds"] = shot_sounds("ShotgunShotSounds", 3, t)
    elif cls in (DMR, SNIPER):
        f["m_FireSounds"] = shot_sounds("SniperShotSounds", 3, t if cls == SNIPER else t * 0.6)
    elif cls == GL or f.get("m_ProjectileType") == 0 and cls != HEALING:
        f["m_FireSounds"] = shot_sounds("LauncherShotSounds", 2, t)
    elif cls == RL:
        f["m_FireSounds"] = shot_sounds("RocketShotSounds", 2, t)
    elif cls == HEAVY:
        if n in MINIGUNS:
            f["m_FireSounds"] = ["MinigunLoopSound"]
            f["m_PlayContinousFireSound"] = True
        else:
            f["m_FireSounds"] = shot_sounds("HeavyGunShotSounds", 2, t)
    elif cls == FLAME:
        f["m_FireSounds"] = ["FlamethrowerSound"]
    elif cls == HEALING:
        f["m_FireSounds"] = ["HealingDartSound"] if f.get("m_WeaponHitDetectionType", 0) == 0 else shot_sounds("LauncherShotSounds", 2, 0)
    if n in SUPPRESSED:
        f["m_IntegratedSuppressor"] = True
        f["m_FireSounds"] = ["SilencedShotSound1", "SilencedShotSound2"]
    f["m_SilencerFireSounds"] = ["SilencedShotSound1", "SilencedShotSound2"] if cls in (PISTOL, MACHINE_PISTOL, SMG, RIFLE, LMG, DMR, SNIPER) else []
    f["m_EmptyFireSound"] = "EmptyFireSound"
    if f.get("m_WeaponReloadType") == 1:
        f["m_ReloadSounds"] = ["ShellInsertSound"]
    else:
        f["m_ReloadSounds"] = ["ReloadSound"]
    if f.get("m_WeaponFireType") == 2:
        f["m_PumpSounds"] = ["PumpSound"]
        f["m_EjectingCaseOnPump"] = True
        f["m_EjectingCaseOnFire"] = False
    elif f.get("m_WeaponReloadType") == 1 and cls == SHOTGUN:
        f["m_PumpSounds"] = ["PumpSound"]
    if n in BOLT_ACTION and cls == SNIPER:
        f["m_EjectingCaseOnFire"] = n not in ("Crossbow", "TacticalCrossbow")
    if n == "M1Garand":
        f["m_AmmoOutSound"] = "LastRoundPingSound"
    if n in ("DBLShotgun", "CoachGun", "M30", "WinchesterM1873", "ColtM1873", "Webley", "MP412", "ColtPython",
             "Unica6", "M500", "Rhino", "RagingBull", "MagnumRevolverCarbine", "Derringer"):
        f["m_EjectingCaseOnFire"] = False
        f["m_EjectingCaseOnReload"] = True
        f["m_EjectingCases"] = 2 if cls == SHOTGUN else 1
    if cls in CASE_SCALE:
        f["m_EjectingCaseScale"] = CASE_SCALE[cls]
    if cls in (RL,):
        f["m_EjectingCaseOnFire"] = False
    if cls == HEAVY and n not in GRENADE_MACHINE_GUNS:
        f["m_OverrideCaseName"] = "RifleCase"
        f["m_EjectAmmoLinkers"] = True
    if n in GRENADE_MACHINE_GUNS:
        f["m_OverrideCaseName"] = "GrenadeCase"
    if cls in FLASH_EFFECT:
        f["m_MuzzleflashEffect"] = FLASH_EFFECT[cls]
    if cls in (SNIPER, RL, HEAVY) or n in ("M500", "DesertEagle", "RagingBull"):
        f["m_ShakeCameraNearBy"] = True
        f["m_ShakeAmount"] = 0.15 if cls == RL else 0.08
    f["m_DestroyOnThrow"] = True


def embedded(f):
    f.update(m_Embedded=True, m_CanPickup=False, m_DestroyOnThrow=False, m_WeaponAnimationType=1000,
             m_EjectingCaseOnFire=True)
    return f


# Where a gunner's hands hold a pintle gun: left on the fore grip, right on the spade handles.
GUNNER_GRIPS = {"Technical": ((0.42, -0.06), (0.05, -0.03))}


def add_battle_only(values, put):
    def base(name, cls):
        return {"m_WeaponName": "Weapon" + name, "m_EquipmentType": values["Weapon_" + name], "m_WeaponType": cls}

    f = base("SentryGun", LMG)
    f.update(hitscan_fields("SentryGun", LMG, 0.3, 0.5, 0.2, 0.4))
    apply_presentation("SentryGun", LMG, f, 0.3)
    put("WeaponSentryGun", LMG, embedded(f), [])
    for name, t in (("HMGV", 0.3), ("Technical", 0.15), ("LightGunship", 0.55)):
        f = base(name, HEAVY)
        f.update(hitscan_fields(name, HEAVY, t, 0.4, 0.5, 0.5))
        apply_presentation(name if name != "LightGunship" else "Minigun", HEAVY, f, t)
        f["m_OverrideCaseName"] = "RifleCase"
        put("Weapon" + name, HEAVY, embedded(f), [], grips=GUNNER_GRIPS.get(name))
    f = base("IFV", GL)
    f.update(launcher_fields("HKGMG", GL, 0.4, 0.5, 0.5, 0.5))
    f.update(m_WeaponFireType=1, m_FireRate=0.35, m_Damage=170.0, m_ExplosionRadius=3.0, m_ClipSize=20, m_MaxAmmo=200,
             m_ReloadTime=4.0, m_WeaponReloadType=0)
    apply_presentation("IFV", GL, f, 0.4)
    put("WeaponIFV", GL, embedded(f), [])
    for name, damage, radius, clip, rate in (("MBT", 700.0, 6.0, 1, 1.0), ("SAMTurret", 320.0, 4.0, 4, 0.6)):
        f = base(name, RL)
        f.update(launcher_fields("RPG7", RL, 0.5, 0.5, 0.5, 0.5))
        f.update(m_Damage=damage, m_ExplosionRadius=radius, m_ClipSize=clip, m_MaxAmmo=clip * 20, m_FireRate=rate,
                 m_ReloadTime=3.5 if clip == 1 else 4.5)
        apply_presentation(name, RL, f, 0.5)
        put("Weapon" + name, RL, embedded(f), [])
    f = base("Zombie", MELEE)
    f.update(m_Damage=28.0, m_Range=1.25, m_FireRate=0.85, m_ConsumeAmmo=False, m_ClipSize=1, m_MaxAmmo=1,
             m_PickupAmmo=0, m_ReloadTime=0.5, m_Accuracy=0.0, m_WeaponAnimationType=500, m_DisplayMuzzleflash=False,
             m_EjectingCaseOnFire=False, m_CanPickup=False, m_DestroyOnThrow=True, m_PlayFireAnimation=True,
             m_FireSounds=["MeleeSwingSound"], m_StoppingPower=20)
    put("WeaponZombie", MELEE, f, [])
    # The built-in second barrels.
    f = base("CombinationGunSubWeapon", SHOTGUN)
    f.update(hitscan_fields("CombinationGunSubWeapon", SHOTGUN, 0.4, 0.3, 0.4, 0.2))
    apply_presentation("CombinationGunSubWeapon", SHOTGUN, f, 0.4)
    f.update(m_ClipSize=2, m_WeaponReloadType=0, m_WeaponFireType=0, m_FireRate=0.35, m_CanPickup=False,
             m_EjectingCaseOnPump=False, m_EjectingCaseOnFire=False, m_EjectingCaseOnReload=True, m_PumpSounds=[],
             m_ReloadSounds=["ReloadSound"], m_DisplayMuzzleflash=True)
    f["m_Damage"] = r(416 * 0.35 / f["m_Pellets"], 1)
    put("WeaponCombinationGunSubWeapon", SHOTGUN, f, [])
    f = base("M30SubWeapon", DMR)
    f.update(hitscan_fields("M30SubWeapon", DMR, 0.5, 0.6, 0.5, 0.5))
    apply_presentation("M30SubWeapon", DMR, f, 0.5)
    f.update(m_ClipSize=1, m_MaxAmmo=20, m_PickupAmmo=5, m_CanPickup=False, m_EjectingCaseOnFire=False,
             m_EjectingCaseOnReload=True)
    put("WeaponM30SubWeapon", DMR, f, [])


def add_under_barrel(values, put):
    def base(gadget, cls):
        return {"m_WeaponName": gadget.replace("_", ""), "m_EquipmentType": values[gadget], "m_WeaponType": cls,
                "m_CanPickup": False, "m_DestroyOnThrow": False}

    for gadget, damage, radius, dtype in (("WeaponGadget_UnderBarrelGrenadeLauncher", 260.0, 4.0, 1),
                                          ("WeaponGadget_UnderBarrelGrenadeLauncherHE", 230.0, 5.5, 1),
                                          ("WeaponGadget_UnderBarrelGrenadeLauncherAP", 380.0, 3.0, 1),
                                          ("WeaponGadget_UnderBarrelGrenadeLauncherFlame", 180.0, 4.5, 2)):
        f = base(gadget, GL)
        f.update(launcher_fields("M203", GL, 0.4, 0.5, 0.5, 0.5))
        f.update(m_Damage=damage, m_ExplosionRadius=radius, m_DamageType=dtype, m_ClipSize=1, m_MaxAmmo=6,
                 m_PickupAmmo=2, m_ReloadTime=2.2, m_ProjectileLaunchPower=24.0)
        apply_presentation("M203", GL, f, 0.4)
        f["m_DestroyOnThrow"] = False
        put(f["m_WeaponName"], GL, f, [])
    for gadget, pellets, clip in (("WeaponGadget_UnderBarrelShotgun", 8, 3), ("WeaponGadget_UnderBarrelSix12", 9, 6)):
        f = base(gadget, SHOTGUN)
        f.update(hitscan_fields("Masterkey", SHOTGUN, 0.35, 0.4, 0.5, 0.3))
        apply_presentation("Masterkey", SHOTGUN, f, 0.35)
        f.update(m_Pellets=pellets, m_ClipSize=clip, m_MaxAmmo=clip * 5, m_PickupAmmo=clip, m_WeaponFireType=2,
                 m_WeaponReloadType=1, m_FireRate=0.8 if clip == 3 else 0.45)
        f["m_Damage"] = r((384 if clip == 3 else 448) * f["m_FireRate"] / pellets, 1)
        f["m_DestroyOnThrow"] = False
        put(f["m_WeaponName"], SHOTGUN, f, [])
    gadget = "WeaponGadget_UnderBarrelHealingGrenadeLauncher"
    f = base(gadget, HEALING)
    f.update(m_WeaponHitDetectionType=1, m_ProjectileType=3, m_Damage=35.0, m_DamageType=4, m_ExplosionRadius=4.5,
             m_ClipSize=1, m_MaxAmmo=6, m_PickupAmmo=2, m_FireRate=0.9, m_ReloadTime=2.4, m_ProjectileLaunchPower=24.0,
             m_Range=16.0, m_Accuracy=0.02, m_EjectingCaseOnFire=False)
    apply_presentation("UnderBarrelHealing", HEALING, f, 0)
    f["m_FireSounds"] = ["LauncherShotSound1"]
    f["m_DestroyOnThrow"] = False
    put(f["m_WeaponName"], HEALING, f, [])


def main():
    out = build()
    # A zombie fights with its bare hands: they reach out on the grips, holding nothing.
    out["WeaponZombie"]["children"][0]["components"][0]["fields"]["m_Sprite"] = ""
    expected = {f for f in os.listdir(OUT) if f.endswith(".json")}
    written = set()
    for name, data in sorted(out.items()):
        path = os.path.join(OUT, name + ".json")
        if name + ".json" not in expected:
            print("no such template file:", name, file=sys.stderr)
            return 1
        with open(path + ".tmp", "w") as fh:
            json.dump(data, fh, indent=1)
            fh.write("\n")
        os.replace(path + ".tmp", path)
        written.add(name + ".json")
    missing = expected - written
    if missing:
        print("templates without data:", sorted(missing), file=sys.stderr)
        return 1
    print(f"wrote {len(written)} weapon templates")
    return 0


if __name__ == "__main__":
    sys.exit(main())
