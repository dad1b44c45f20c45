#!/usr/bin/env python3
"""Writes the wave-defence scenes WaveDefense and WaveDefenseZ under
assets/scenes, the field-shop templates ShopExpand, ShopBarricade and
ShopSentry and the weapon panel's button template.

The players hold a defended middle: the service stalls cluster round the
start (ammunition and weapons to the left, healing and the weapon upgrade
to the right, the construction level beyond), with sandbags and a ledge on
the left to fight from. The enemies come from a bunker door at each edge of the
first area and walk in along the ground past a sentry site and, further
out, a barricade site on each flank (the barricades face outwards). The
field is lopsided: the left flank is a long walk, the right one is tight,
its door close by the barricade, so the players see from the start the
gate that widens it. Beyond each door a locked area lies in shade behind
its gate: buying the gate moves that flank's door 15 units past where the
area begins, so the enemies have further to walk.

    python3 tools/scenes/wave_defense_scene.py        # both scenes and the templates
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "screens"))
import arena_scene as A  # noqa: E402
import mode_scenes as M  # noqa: E402
import scenery  # noqa: E402
import ui as U  # noqa: E402

WORLD = (-78, 78)
# Per flank (left, right): the door at the edge of the first area, the gate
# just beyond it, where the locked area begins (its NextSpawnPoint), and the
# sentry and barricade sites in front of the door.
FIRST_AREA = {-1: 32, 1: 11.2}
GATE = {-1: 35.5, 1: 13.2}
NEXT_AREA = {-1: 40, 1: 16.5}
SENTRY_X = {-1: 8.4, 1: 6.8}
BARRICADE_X = {-1: 11.8, 1: 9.0}
# The players start right of the stalls' middle, so the opening view takes in
# the stalls, the right flank's sites and the right gate with the shade behind it.
PLAYER_SPAWNS = ((4.4, 0.1), (3.0, 0.1))
# Flat where units stand, gentle rises in the locked areas.
GROUND = [[-78, 1.4], [-72, 1.4], [-68, 0.0], [-58, 0.0], [-55, 0.6], [-50, 0.6], [-47, 0.0], [47, 0.0],
          [50, 0.6], [55, 0.6], [58, 0.0], [68, 0.0], [72, 1.4], [78, 1.4]]


# ---------------------------------------------------------------- templates

def shop_collider(w, h):
    return {"type": "BoxCollider2D", "fields": {"m_IsTrigger": True, "m_Size": [w, h], "m_Offset": [0, h / 2]}}


def sprite(name, sprite_name, y=0.0, order=3, active=True):
    o = {"name": name, "position": [0, y, 0], "components": [{"type": "SpriteRenderer", "fields": {
        "m_Sprite": sprite_name, "m_SortingLayer": 0, "m_SortingOrder": order}}]}
    if not active:
        o["active"] = False
    return o


def world_text(name, y, size=13, text=""):
    return {"name": name, "position": [0, y, 0], "components": [{"type": "WorldText", "fields": {
        "m_Text": text, "m_FontSize": size, "m_Bold": True, "m_OutlineColor": "#000000D0", "m_SortingOrder": 9}}]}


def site_template(name, shop_type):
    """A building site: the empty pad, the repair spanner over it and the
    level label of what stands there (the first text in its children)."""
    return {"name": name, "layer": "Shop", "components": [
        {"type": "NetworkView"}, shop_collider(1.8, 2.2), {"type": shop_type}], "children": [
        world_text("LevelText", 2.5),
        sprite("ShopSprite", "WaveShop/Site", 0.0, 1),
        sprite("RepairIconSprite", "WaveShop/Repair", 3.2, 12, active=False)]}


def expand_template():
    """A locked area's gate with its price over it."""
    return {"name": "ShopExpand", "layer": "Shop", "components": [
        {"type": "NetworkView"}, shop_collider(1.6, 2.6), {"type": "WaveDefenseMapExpandShop"}], "children": [
        sprite("Gate", "WaveShop/Gate", 0.0, 4),
        world_text("Text", 3.0, 13)]}


BUTTON_W, BUTTON_H = 816, 70


def weapon_button_template():
    """A weapon on sale: its picture and its name over the price. The
    button's frame takes the selection colour."""
    b = U.button("WeaponShopButton", 0, 0, BUTTON_W, BUTTON_H, None, "#FFFFFF", 18, children=[
        U.obj("Back", 3, 3, BUTTON_W - 6, BUTTON_H - 6, [U.image("#1B2636", rounding=8, raycast=False)]),
        U.obj("Image", 12, 7, 132, 60, [U.image("#FFFFFF", "Weapon/Pistol", raycast=False, aspect=True)]),
        U.label("WeaponName", 156, 6, BUTTON_W - 166, 62, "", 18, "#FFFFFF", "MiddleLeft", bold=True)])
    return b


# ---------------------------------------------------------------- the HUD and the panel

UI = "WaveDefenseUI/"
PANEL_W, PANEL_H = 880, 620


def wave_ui():
    dp = U.obj("DefensePoints", 18, 192, 300, 30, [U.text("DP: 0", 22, "#FFFFFF", "MiddleLeft", bold=True), U.outline()])
    wave = U.obj("Wave", 18, 222, 300, 30, [U.text("", 22, "#FFDA9C", "MiddleLeft", bold=True), U.outline()])
    shop = M.centred("ShopButton", 578, 420, 58, [U.image("#16222FE8", rounding=10), {"type": "Button", "fields": {}}],
                     [U.obj("Label", 0, 0, 0, 0, [U.text("", 21, "#FFFFFF", "MiddleCenter", bold=True)], anchor='full')],
                     active=False)
    error = M.centred("Error", 530, 700, 40, [U.text("", 22, "#FF6B6B", "MiddleCenter", bold=True), U.outline()],
                      active=False)
    items = U.obj("Items", 20, 104, PANEL_W - 40, PANEL_H - 190, [
        U.image("#0B111AB0", rounding=10),
        {"type": "ScrollView", "fields": {"m_Content": M.ref(UI + "Panel/Items/Grid")}}],
        [U.obj("Grid", 12, 10, PANEL_W - 64, 0, [{"type": "LayoutGroup", "fields": {
            "m_Spacing": 8, "m_FitContent": True, "m_ControlChildSize": False}}])])
    panel = M.centred("Panel", 40, PANEL_W, PANEL_H, [U.image(M.PANEL, rounding=14)], [
        U.obj("Ring", 0, 0, PANEL_W, 4, [U.image(M.PANEL_RING, raycast=False)]),
        U.label("Title", 24, 14, 460, 40, "", 30, "#FFFFFF", "MiddleLeft", bold=True),
        U.label("AvailableDP", 24, 56, 460, 32, "", 21, M.PANEL_RING, "MiddleLeft", bold=True),
        items,
        U.button("Purchase", PANEL_W - 394, PANEL_H - 72, 230, 52, "", "#3E9E5B", 20),
        U.button("Exit", PANEL_W - 150, PANEL_H - 72, 126, 52, "", "#B23A3A", 20),
        U.obj("BottomRing", 0, PANEL_H - 4, PANEL_W, 4, [U.image(M.PANEL_RING, raycast=False)]),
    ], active=False)
    refusal = M.centred("ErrorPanel", 250, 520, 180, [U.image("#1E0F12F2", rounding=14)], [
        U.obj("Ring", 0, 0, 520, 4, [U.image("#E5484A", raycast=False)]),
        U.label("Text", 20, 22, 480, 80, "", 22, "#FFFFFF", "MiddleCenter", bold=True),
        U.button("Close", 190, 116, 140, 44, "", "#B23A3A", 20),
    ], active=False)
    c = M.canvas("WaveDefenseUI", 25, [dp, wave, error, shop, panel, refusal])
    p = UI + "Panel/"
    c["components"].append({"type": "WeaponShopManager", "fields": {
        "m_WeaponShop": M.ref(UI + "Panel"), "m_Title": M.ref(p + "Title"), "m_AvailablePointsText": M.ref(p + "AvailableDP"),
        "m_WeaponContainer": M.ref(p + "Items/Grid"), "m_ExitButton": M.ref(p + "Exit"),
        "m_PurchaseButton": M.ref(p + "Purchase"), "m_ErrorPanel": M.ref(UI + "ErrorPanel"),
        "m_ErrorText": M.ref(UI + "ErrorPanel/Text"), "m_CloseErrorButton": M.ref(UI + "ErrorPanel/Close")}})
    return c


def mode_fields():
    return {"m_WaveText": M.ref(UI + "Wave"), "m_DefensePointsText": M.ref(UI + "DefensePoints"),
            "m_InteractShopButton": M.ref(UI + "ShopButton"), "m_ErrorText": M.ref(UI + "Error")}


# ---------------------------------------------------------------- the field

def stall(name, x, shop_type, sprite_name, fields=None):
    comp = {"type": shop_type}
    if fields:
        comp["fields"] = fields
    return {"name": name, "layer": "Shop", "position": [x, 0, 0],
            "components": [shop_collider(1.3, 2.0), comp],
            "children": [sprite("Stall", sprite_name, 0.0, 2), world_text("Label", 2.1, 17)]}


def weapon_list(items):
    return [{"Weapon": "Weapon_" + w, "Cost": c} for w, c in items]


def field_shops(weapons):
    return {"name": "Shops", "children": [
        stall("WeaponShop", -4.4, "WaveDefenseWeaponShop", "WaveShop/Weapons", {"m_AvailableWeapons": weapon_list(weapons)}),
        stall("AmmoShop", -2.2, "WaveDefenseAmmoShop", "WaveShop/Ammo"),
        stall("HealShop", 2.2, "WaveDefenseHealShop", "WaveShop/Heal"),
        stall("WeaponUpgradeShop", 4.4, "WaveDefenseWeaponUpgradeShop", "WaveShop/Upgrade"),
        stall("ConstructionLevelShop", -6.6, "WaveDefenseConstructionLevelIncreaseShop", "WaveShop/Level"),
    ]}


def sites():
    """A sentry site and, further out, a barricade site on each flank; the
    gate of each locked area just beyond its door."""
    out = []
    for side, name in ((-1, "Left"), (1, "Right")):
        out.append({"name": "SentrySite" + name, "position": [side * SENTRY_X[side], 0, 0],
                    "components": [{"type": "WaveDefenseSentryShopCreator"}]})
        out.append({"name": "BarricadeSite" + name, "position": [side * BARRICADE_X[side], 0, 0],
                    "components": [{"type": "WaveDefenseBarricadeShopCreator", "fields": {"LeftDirection": side < 0}}]})
        out.append({"name": "Gate" + name, "position": [side * GATE[side], 0, 0], "components": [
            {"type": "WaveDefenseExpandShopCreator", "fields": {
                "Cost": 50, "SourceSpawnPoint": M.ref("SpawnPoints/Door" + name),
                "NextSpawnPoint": M.ref("SpawnPoints/Next" + name), "LeftDirection": side < 0}}]})
    return {"name": "Sites", "children": out}


def locked_areas():
    """A shade over each locked area, lifted when its gate is bought."""
    def shade(side, name):
        width = WORLD[1] - GATE[side]
        return A.shape("Shade" + name, (side * (GATE[side] + width / 2), 6), (width, 30), "#05070CA0", 2, 60)
    return {"name": "LockedAreas", "children": [shade(-1, "Left"), shade(1, "Right")]}


def units_of(zombies):
    units = [("AllyBarricade", "battle/AllyBarricade", 2, 2), ("AllySentryGun", "battle/AllySentryGun", 2, 2),
             ("ShopExpand", "battle/field/ShopExpand", 2, 1), ("ShopBarricade", "battle/field/ShopBarricade", 2, 1),
             ("ShopSentry", "battle/field/ShopSentry", 2, 1)]
    if zombies:
        units += [("EnemyZombie", "battle/EnemyZombie", 30, 10)]
    else:
        units += [("Enemy", "battle/Enemy", 20, 10), ("EnemyTechnical", "battle/EnemyTechnical", 2, 2)]
    return units


# The right flank's sandbags, ledge and crates lie in its locked area: the
# gate opens them to the players.
COVER = [("CoverLeft", -14.2, 0.0, "sandbags"), ("CoverRight", 16.4, 0.0, "sandbags"),
         ("CoverFarLeft", -21, 0.0, "barrier"), ("CoverFarRight", 23, 0.0, "crates")]
PLATFORMS = [("LedgeLeft", -15.5, 3.0, 4.4), ("LedgeRight", 19.5, 3.0, 4.4)]


def defence(mode_type, setting, weapons, zombies):
    doors = [("DoorLeft", -FIRST_AREA[-1], 0, 1), ("DoorRight", FIRST_AREA[1], 0, -1)]
    extra_points = [{"name": "NextLeft", "position": [-NEXT_AREA[-1], 0.1, 0]},
                    {"name": "NextRight", "position": [NEXT_AREA[1], 0.1, 0]}]
    covers = [A.walk_through_cover(*c) for c in COVER]
    s = M.with_combat_pools(A.scene(
        mode_type, mode_fields(), units_of(zombies), GROUND, PLATFORMS, covers, doors, WORLD, setting,
        extra_points=extra_points, camera_bounds=WORLD, player_spawns=PLAYER_SPAWNS))
    s["objects"] += [field_shops(weapons), sites(), locked_areas(), wave_ui()]
    return s


# The weapon ladders: SMGs to machine guns, a rifle within reach by the third wave.
WAVE_DEFENSE_WEAPONS = [("MP5", 120), ("Spas12", 200), ("AKS74U", 250), ("MK18", 350), ("AK47", 400),
                        ("M249", 600), ("Negev", 800)]
# Against the hordes: shotguns and machine guns.
WAVE_DEFENSE_Z_WEAPONS = [("MP5", 120), ("SuperShorty", 160), ("Spas12", 220), ("BeneliM4", 380),
                          ("USAS12", 520), ("M249", 600), ("MG4", 700), ("Negev", 850)]


def wave_defense():
    return defence("WaveDefense", "OasisRedoubt", WAVE_DEFENSE_WEAPONS, False)


def wave_defense_z():
    return defence("WaveDefenseZ", "QuarantineYardNight", WAVE_DEFENSE_Z_WEAPONS, True)


SCENES = {"WaveDefense": wave_defense, "WaveDefenseZ": wave_defense_z}
TEMPLATES = {"battle/field/ShopExpand": expand_template,
             "battle/field/ShopBarricade": lambda: site_template("ShopBarricade", "WaveDefenseBarricadeShop"),
             "battle/field/ShopSentry": lambda: site_template("ShopSentry", "WaveDefenseSentryGunShop")}


def main(names):
    for name in names or SCENES:
        path = os.path.join(A.ROOT, "assets", "scenes", name + ".json")
        scenery.dump(SCENES[name](), path)
        print("wrote", os.path.relpath(path, A.ROOT))
    if not names:
        for name, make in TEMPLATES.items():
            path = os.path.join(A.ROOT, "assets", "templates", name + ".json")
            U.dump(make(), path)
            print("wrote", os.path.relpath(path, A.ROOT))
        path = os.path.join(A.ROOT, "assets", "templates", "battle", "WeaponShopButton.json")
        U.dump(weapon_button_template(), path)
        print("wrote", os.path.relpath(path, A.ROOT))


if __name__ == "__main__":
    main(sys.argv[1:])
