#!/usr/bin/env python3
"""Writes the stronghold defence scene "Stronghold" under assets/scenes and
its templates under assets/templates/battle/stronghold.

The row runs left to right: the HQ at the left end with its shops in front
of it (a barricade, a sentry gun and a rocket sentry under open sky), then
two locked bases, each with its unlock shop and its own defence shops.
The enemies come from the right: at first from between the HQ and the
first base, and each base bought moves their spawn more than 20 units
beyond it (short of the next) and the allies' target up to it, so the
front walks right as the players buy. Low cover stands where the waves
arrive; the ledges are high enough for walkers and armour to pass under,
so no unit stops out of reach.

    python3 tools/scenes/stronghold_scene.py        # the scene and its templates
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "screens"))
import arena_scene as A  # noqa: E402
import mission_scenes as MS  # noqa: E402
import mode_scenes as M  # noqa: E402
import scenery  # noqa: E402
import ui as U  # noqa: E402
import warfare_scene as W  # noqa: E402

SETTING = "HighlandStronghold"
WORLD = (-36, 270)
HQ_X = -20
# (name, x, unlock cost, the next enemy spawn's x)
BASES = [("Base1", 168, 300, 192), ("Base2", 222, 600, 246)]
ENEMY_SPAWN_X = 158
# A base's unlock shop stands on the road up to it, nearer the HQ: bought
# between two waves, before the next one arrives.
UNLOCK_BEFORE = 40
# Level from end to end: armour drives up to the defences, never stops on a rise out of their reach.
GROUND = [[-36, 1.4], [-32, 1.4], [-29, 0.0], [264, 0.0], [267, 1.4], [270, 1.4]]
# Walk-through cover where the waves arrive: it stops shots, not walkers.
COVER = [("CoverHQ", -10, 0.0, "sandbags"), ("CoverTurrets", 27, 0.0, "sandbags"), ("CoverField", 70, 0.0, "barrier"),
         ("CoverRoad", 130, 0.0, "crates"), ("CoverBase1", 175, 0.0, "sandbags"),
         ("CoverFarm", 200, 0.0, "crates"), ("CoverBase2", 229, 0.0, "sandbags"), ("CoverFar", 254, 0.0, "barrier")]
# Ledges to shoot from, 2.8 up: everything walks under them.
LEDGES = [("LedgeHQ", -11, 2.8, 4.5), ("LedgeBase1", 160, 2.8, 4.0), ("LedgeBase2", 214, 2.8, 4.0)]
# Shops: (kind, name, x, cost[, turret x]); each stands clear of the others.
# The HQ's defences stand well out in front, where the waves arrive: the
# barricades ahead, the turrets behind them, far from the HQ itself.
SHOPS = [("Barricade", "HQBarricade", 40, 40), ("Barricade", "HQOuterBarricade", 56, 40), ("Sentry", "HQSentry", 22, 70),
         ("RocketSentry", "HQRocket", 30, 150, 32),
         ("Barricade", "Base1Barricade", 180, 40), ("Sentry", "Base1Sentry", 174, 70),
         ("Barricade", "Base2Barricade", 234, 40), ("RocketSentry", "Base2Rocket", 227, 150, 229)]

# ---------------------------------------------------------------- templates


def label3d(name, y, size=12, color="#FFFFFF"):
    return {"name": name, "position": [0, y, 0], "components": [{"type": "WorldText", "fields": {
        "m_Text": "", "m_FontSize": size, "m_Bold": True, "m_Color": color, "m_OutlineColor": "#000000D0",
        "m_SortingOrder": 9}}]}


def hq_template():
    """The HQ: a concrete command post with a radio mast, an ally the
    enemies shoot at, 5000 HP; its view streams its health and status."""
    parts = [A.shape("Foot", (0, 0.25), (7.0, 0.5), "#4E5359", 1, -60),
             A.shape("Block", (0, 2.0), (6.2, 3.4), "#7A8087", 1, -62),
             A.shape("Roof", (0, 3.85), (6.8, 0.35), "#5A6067", 1, -61),
             A.shape("Door", (-1.6, 1.2), (1.1, 1.9), "#2E3236", 1, -59),
             A.shape("Slit", (1.2, 2.6), (2.6, 0.35), "#1E2226", 1, -59),
             A.shape("Mast", (2.4, 5.6), (0.14, 3.4), "#3A3F45", 1, -63),
             A.shape("Lamp", (2.4, 7.35), (0.3, 0.2), "#E5484A", 1, -58),
             A.shape("Flag", (-2.4, 4.7), (1.1, 0.6), "#2F6FB8", 1, -58),
             A.shape("Pole", (-2.95, 4.6), (0.08, 1.5), "#3A3F45", 1, -57)]
    return {"name": "HQ", "layer": "Ally", "tag": "Shootable", "components": [
        {"type": "NetworkView"},
        {"type": "Rigidbody2D", "fields": {"m_FreezeRotation": True, "m_Mass": 50000, "m_GravityScale": 1.0, "m_BodyType": 2}},
        {"type": "BoxCollider2D", "fields": {"m_Size": [6.2, 3.8], "m_Offset": [0, 1.9], "m_Friction": 0}},
        {"type": "Health", "fields": {"m_MaxValue": 5000, "m_Value": 5000, "m_Armor": {"$ref": ""}, "m_BloodType": 1,
                                      "m_HealthType": 1}},
        {"type": "Armor", "fields": {"m_MaxValue": 0, "m_Value": 0, "m_AbsorptionRate": 0}},
        {"type": "ObstacleCharacterController", "fields": {"m_UnitTeam": 0}},
        {"type": "StrongholdBase", "fields": {"m_ReinforcementHelo": {"$ref": "ReinforcementHelo"},
                                              "m_MGGunnerSpawnPoint": {"$ref": "GunnerPoint"}}}],
        "children": [{"name": "Mesh", "children": parts}, helo(),
                     {"name": "GunnerPoint", "position": [GUNNER_POST, 0.1, 0], "children": [
                         A.shape("NestL", (-0.9, 0.45), (0.6, 0.9), "#8B7D5B", 1, -50),
                         A.shape("NestR", (0.9, 0.45), (0.6, 0.9), "#8B7D5B", 1, -50)]}]}


# The HQ's gunner holds a nest well out in front of it, behind the barricades:
# the first armour stops to fight it there instead of driving up to the HQ.
GUNNER_POST = 48


def helo():
    return MS.aircraft("ReinforcementHelo", GUNNER_POST, 0.0, "Vehicle/Ally/Helicopter", "ParkedHelicopter", lift=1.6)


def base_template():
    """A base: sandbagged walls round a mast with its landing pad; the
    helicopter brings its gunner to the pad."""
    parts = [A.shape("Pad", (2.6, 0.05), (3.0, 0.1), "#C9B458", 1, -70),
             A.shape("WallL", (-1.6, 0.6), (1.6, 1.2), "#8B7D5B", 1, -68),
             A.shape("WallR", (0.4, 0.45), (1.4, 0.9), "#8B7D5B", 1, -68),
             A.shape("Mast", (-0.6, 2.4), (0.12, 4.8), "#3A3F45", 1, -69),
             A.shape("Flag", (-0.1, 4.5), (0.9, 0.5), "#3E9E5B", 1, -67)]
    return {"name": "StrongholdBase", "components": [
        {"type": "NetworkView"},
        {"type": "StrongholdBase", "fields": {"m_ReinforcementHelo": {"$ref": "ReinforcementHelo"},
                                              "m_MGGunnerSpawnPoint": {"$ref": "GunnerPoint"}}}],
        "children": [{"name": "Mesh", "children": parts}, MS.aircraft("ReinforcementHelo", 2.6, 0.0,
                                                                       "Vehicle/Ally/Helicopter", "ParkedHelicopter",
                                                                       lift=1.6),
                     {"name": "GunnerPoint", "position": [2.6, 0.1, 0]}]}


SHOP_LOOK = {"Barricade": "#B08A3A", "Sentry": "#3C6E9E", "RocketSentry": "#9E3C3C", "Unlock": "#3E9E5B"}


def shop_template(name, kind, component):
    """A shop: a signpost on a crate, its offer above it, a wrench shown
    while its defence is repaired, and the trigger the soldier walks into."""
    color = SHOP_LOOK[kind]
    children = [A.shape("Post", (0, 0.6), (0.12, 1.2), "#3A3F45", 1, 4),
                A.shape("Sign", (0, 1.35), (1.0, 0.5), color, 1, 5),
                A.shape("SignEdge", (0, 1.12), (1.0, 0.06), "#1E2226", 1, 6)]
    if kind == "Unlock":
        children.append(label3d("Label", 2.1, 13, "#FFE08A"))
    else:
        children.append(dict(label3d("BuyIndicator", 2.1, 13), name="BuyIndicator"))
        children.append({"name": "RepairIndicator", "position": [0, 2.9, 0], "children": [
            A.shape("Wrench", (0, 0), (0.5, 0.16), "#7CFC9A", 1, 8), A.shape("Head", (0.28, 0), (0.2, 0.3), "#7CFC9A", 1, 8)]})
    return {"name": name, "layer": "Shop", "components": [
        {"type": "NetworkView"},
        {"type": "BoxCollider2D", "fields": {"m_Size": [1.8, 2.4], "m_Offset": [0, 1.2], "m_IsTrigger": True}},
        {"type": component}], "children": children}


def command_row():
    w = PANEL_W - 56
    return U.obj("StrongholdCommandRow", 0, 0, w, ROW_H, [U.image("#1B2636F0", rounding=10)], [
        U.obj("ImageBackground", 6, 4, 48, 48, [U.image("#0B111A", rounding=6, raycast=False)], [
            U.obj("Image", 1, 1, 46, 46, [U.image("#FFFFFF", "StrongholdCommand/ProduceInfantry", raycast=False,
                                                 aspect=True)])]),
        U.label("Description", 64, 2, w - 264, ROW_H - 4, "", 13, "#FFFFFF", "MiddleLeft"),
        U.button("Button", w - 192, 8, 180, 40, "", "#3E9E5B", 16),
        U.obj("MaxUpgrade", w - 192, 8, 180, 40, [U.image("#33404F", rounding=8, raycast=False)],
              [U.obj("Text", 0, 0, 0, 0, [U.text("", 17, "#C9D3E0", "MiddleCenter", bold=True)], anchor='full')]),
    ])


# ---------------------------------------------------------------- the HUD and the panel

UI = "StrongholdUI/"
PANEL_W, PANEL_H = 940, 692
ROW_H = 56


def monitor_entry(name, x, icon_color):
    return U.obj(name, x, 0, 96, 56, [U.image("#0B111AB8", rounding=8),
                                       {"type": "Animator", "fields": {"m_Controller": "BaseMonitor",
                                                                       "m_Root": M.ref(UI + "Monitor/" + name)}}], [
        U.obj("Icon", 30, 4, 36, 26, [U.image(icon_color, sprite="StrongholdMonitor/Base", raycast=False, aspect=True)]),
        U.label("Text", 2, 32, 92, 22, "", 13, "#FFFFFF", "MiddleCenter", bold=True)])


def stronghold_ui():
    hud = [U.obj("Resources", 18, 192, 300, 30, [U.text("", 22, "#FFFFFF", "MiddleLeft", bold=True), U.outline()]),
           U.obj("Wave", 18, 222, 300, 28, [U.text("", 20, "#FFE08A", "MiddleLeft", bold=True), U.outline()]),
           U.button("OpenCommandPanel", 16, 256, 200, 46, "", "#2F6FB8", 18)]
    monitor = U.obj("Monitor", 0, 0, 320, 60, [], [
        U.obj("HQ", 0, 0, 110, 56, [U.image("#0B111AB8", rounding=8)], [
            U.obj("Icon", 6, 8, 40, 40, [U.image("#00C0FF", sprite="StrongholdMonitor/HQ", raycast=False, aspect=True)]),
            U.label("HP", 48, 8, 60, 40, "100%", 18, "#00C0FF", "MiddleCenter", bold=True)]),
        monitor_entry("Base1", 116, "#00C0FF"), monitor_entry("Base2", 218, "#00C0FF")])
    # Top right, under the score: clear of the banner in the middle.
    monitor["components"][0]["fields"].update({"m_AnchorMin": [1, 1], "m_AnchorMax": [1, 1], "m_Pivot": [1, 1],
                                               "m_AnchoredPosition": [-16, -88]})
    warning = M.centred("Warning", 168, 760, 44, [U.text("", 26, "#FF5A4A", "MiddleCenter", bold=True), U.outline()])
    error = M.centred("Error", 214, 760, 34, [U.text("", 20, "#FFB0A8", "MiddleCenter", bold=True), U.outline()])
    items = U.obj("Items", 20, 136, PANEL_W - 40, PANEL_H - 150, [
        U.image("#0B111AB0", rounding=10),
        {"type": "ScrollView", "fields": {"m_Content": M.ref(UI + "Panel/Items/Rows")}}],
        [U.obj("Rows", 8, 8, PANEL_W - 56, 0, [{"type": "LayoutGroup", "fields": {
            "m_Spacing": 3, "m_FitContent": True, "m_ControlChildSize": False}}])])
    panel = M.centred("Panel", 14, PANEL_W, PANEL_H, [U.image("#121A26FA", rounding=14)], [
        U.obj("Ring", 0, 0, PANEL_W, 4, [U.image(M.PANEL_RING, raycast=False)]),
        U.label("Title", 24, 14, 560, 40, "", 30, "#FFFFFF", "MiddleLeft", bold=True),
        U.label("Resources", 24, 54, 560, 30, "", 20, M.PANEL_RING, "MiddleLeft", bold=True),
        U.button("Close", PANEL_W - 150, 18, 126, 44, "", "#B23A3A", 20),
        U.button("Production", 20, 92, 200, 38, "", "#FFFFFF", 17),
        U.button("Upgrades", 228, 92, 200, 38, "", "#FFFFFF00", 17),
        items,
        U.obj("BottomRing", 0, PANEL_H - 4, PANEL_W, 4, [U.image(M.PANEL_RING, raycast=False)]),
    ], active=False)
    error_panel = M.centred("ErrorPanel", 250, 520, 180, [U.image("#1E0F12F2", rounding=14)], [
        U.obj("Ring", 0, 0, 520, 4, [U.image("#E5484A", raycast=False)]),
        U.label("Text", 20, 22, 480, 80, "", 22, "#FFFFFF", "MiddleCenter", bold=True),
        U.button("Close", 190, 116, 140, 44, "", "#B23A3A", 20),
    ], active=False)
    return M.canvas("StrongholdUI", 25, hud + [monitor, warning, error, panel, error_panel])


def ui_fields():
    p = UI + "Panel/"
    return {"m_ResourcesText": M.ref(UI + "Resources"), "m_WaveText": M.ref(UI + "Wave"),
            "m_OpenCommandPanelButton": M.ref(UI + "OpenCommandPanel"),
            "m_WarningMessage": M.ref(UI + "Warning"), "m_ErrorMessage": M.ref(UI + "Error"),
            "m_HQIcon": M.ref(UI + "Monitor/HQ/Icon"), "m_HQHPText": M.ref(UI + "Monitor/HQ/HP"),
            "m_BaseIcons": [M.ref(UI + "Monitor/HQ/Icon")] + [M.ref(UI + "Monitor/%s/Icon" % b[0]) for b in BASES],
            "m_BaseTexts": [M.ref(UI + "Monitor/HQ/HP")] + [M.ref(UI + "Monitor/%s/Text" % b[0]) for b in BASES],
            "m_BaseAnimators": [None] + [M.ref(UI + "Monitor/" + b[0]) for b in BASES],
            "m_CommandPanel": M.ref(p[:-1]), "m_CloseCommandPanelButton": M.ref(p + "Close"),
            "m_CommandPanelTitleText": M.ref(p + "Title"), "m_CommandPanelResourcesText": M.ref(p + "Resources"),
            "m_CommandPanelProductionButton": M.ref(p + "Production"),
            "m_CommandPanelUpgradesButton": M.ref(p + "Upgrades"),
            "m_CommandPanelItemContainer": M.ref(p + "Items/Rows"),
            "m_CommandPanelItemTemplate": "battle/stronghold/StrongholdCommandRow",
            "m_ErrorPanel": M.ref(UI + "ErrorPanel"), "m_ErrorText": M.ref(UI + "ErrorPanel/Text"),
            "m_CloseErrorButton": M.ref(UI + "ErrorPanel/Close")}


# ---------------------------------------------------------------- the scene

CREATOR = {"Barricade": "StrongholdBarricadeShopCreator", "Sentry": "StrongholdSentryShopCreator",
           "RocketSentry": "StrongholdRocketSentryShopCreator"}
FIELD = {"Barricade": "m_BarricadeShopCreators", "Sentry": "m_SentryShopCreators",
         "RocketSentry": "m_RocketSentryShopCreators"}


def stronghold():
    units = [("Ally", "battle/Ally", 10, 6), ("Enemy", "battle/Enemy", 18, 8),
             ("AllyStationary", "battle/AllyStationary", 3, 2), ("AllyHMGV", "battle/AllyHMGV", 2, 2),
             ("AllyIFV", "battle/AllyIFV", 2, 2), ("AllyMBT", "battle/AllyMBT", 2, 2),
             ("EnemyHMGV", "battle/EnemyHMGV", 3, 3), ("EnemyIFV", "battle/EnemyIFV", 2, 2),
             ("EnemyMBT", "battle/EnemyMBT", 2, 2), ("AllyBarricade", "battle/AllyBarricade", 3, 2),
             ("AllySentryGun", "battle/AllySentryGun", 2, 2), ("AllySAMTurret", "battle/AllySAMTurret", 2, 2),
             ("HQ", "battle/stronghold/HQ", 1, 1), ("StrongholdBase", "battle/stronghold/StrongholdBase", 2, 2),
             ("BaseUnlockShop", "battle/stronghold/BaseUnlockShop", 2, 2),
             ("BarricadeShop", "battle/stronghold/BarricadeShop", 3, 2),
             ("SentryShop", "battle/stronghold/SentryShop", 2, 2),
             ("RocketSentryShop", "battle/stronghold/RocketSentryShop", 2, 2)]
    markers = [{"name": "HQPoint", "position": [HQ_X, 0.0, 0]}, {"name": "AllySpawn", "position": [HQ_X - 8, 0.1, 0]},
               {"name": "EnemySpawn", "position": [ENEMY_SPAWN_X, 0.1, 0]},
               {"name": "AllyTarget", "position": [HQ_X + 16, 0.1, 0]}]
    shops = []
    fields = ui_fields()
    fields.update({"m_HQSpawnPoint": M.ref("SpawnPoints/HQPoint"), "m_EnemySpawnPoint": M.ref("SpawnPoints/EnemySpawn"),
                   "m_AllySpawnPoint": M.ref("SpawnPoints/AllySpawn"), "m_BaseSpawnPoints": [],
                   "m_UnlockShopCreators": [], "m_BarricadeShopCreators": [], "m_SentryShopCreators": [],
                   "m_RocketSentryShopCreators": []})
    indicators = []
    for name, x, cost, spawn_x in BASES:
        markers += [{"name": name + "Point", "position": [x, 0.0, 0]},
                    {"name": name + "NextSpawn", "position": [spawn_x, 0.1, 0]},
                    {"name": name + "AllyTarget", "position": [x, 0.1, 0]}]
        fields["m_BaseSpawnPoints"].append(M.ref("SpawnPoints/%sPoint" % name))
        # The base's flag, outside the creator (which the host removes), shown once it is bought.
        indicators.append({"name": name + "Indicator", "position": [x - 3.2, 0, 0], "children": [
            A.shape("Pole", (0, 1.6), (0.1, 3.2), "#3A3F45", 1, 3), A.shape("Flag", (0.5, 2.9), (0.9, 0.5), "#2F6FB8", 1, 4)]})
        shops.append({"name": name + "Unlock", "position": [x - UNLOCK_BEFORE, 0, 0], "components": [
            {"type": "StrongholdBaseUnlockShopCreator", "fields": {
                "Cost": cost, "NextEnemySpawnPoint": M.ref("SpawnPoints/%sNextSpawn" % name),
                "NextAllyDefaultTarget": M.ref("SpawnPoints/%sAllyTarget" % name),
                "BaseIndicator": M.ref("Indicators/%sIndicator" % name)}}]})
        fields["m_UnlockShopCreators"].append(M.ref("Shops/%sUnlock" % name))
    for shop in SHOPS:
        kind, name, x, cost = shop[:4]
        f = {"Cost": cost}
        o = {"name": name, "position": [x, 0, 0], "components": [{"type": CREATOR[kind], "fields": f}]}
        if kind == "RocketSentry":
            o["children"] = [{"name": "Turret", "position": [shop[4] - x, 0.05, 0]}]
            f["TurretPosition"] = M.ref("Shops/%s/Turret" % name)
        shops.append(o)
        fields[FIELD[kind]].append(M.ref("Shops/" + name))
    covers = [A.walk_through_cover(*c) for c in COVER]
    s = M.with_combat_pools(A.scene(
        "Stronghold", fields, units, GROUND, LEDGES, covers, [], WORLD, scenery.load(SETTING)["name"],
        extra_points=markers, camera_bounds=WORLD, player_spawns=((HQ_X + 36, 0.1), (HQ_X + 34.5, 0.1)),
        unit_manager_fields={"m_AllyDefaultTargetPoint": M.ref("SpawnPoints/AllyTarget"),
                             "m_EnemyDefaultTargetPoint": M.ref("SpawnPoints/HQPoint")}))
    s["objects"].append({"name": "Shops", "children": shops})
    s["objects"].append({"name": "Indicators", "children": indicators})
    # A supply cabinet behind the HQ's turrets: ammunition, grenades and a patch-up, now and then.
    s["objects"].append({"name": "Supply", "children": [
        {"name": "Cabinet", "template": "battle/field/ResupplyCabinet", "position": [HQ_X + 44, 0, 0]}]})
    s["objects"].append(stronghold_ui())
    return s


def monitor_animation():
    return {"bools": {"Glittering": False}, "floats": {},
            "clips": {"Still": {"length": 1, "loop": True, "tracks": {"Icon": [[0, 0]]}},
                      "Glitter": {"length": 0.6, "loop": True,
                                  "tracks": {"Icon": [[0, 0], [0.15, 10], [0.3, 0, 0, 3], [0.45, -10], [0.6, 0]]}}},
            "layers": [{"name": "Monitor", "default": "Still", "states": {"Still": {"clip": "Still"},
                                                                         "Glitter": {"clip": "Glitter"}},
                        "rules": [{"state": "Glitter", "if": {"Glittering": True}}, {"state": "Still"}]}]}


def main():
    path = os.path.join(A.ROOT, "assets", "scenes", "Stronghold.json")
    scenery.dump(stronghold(), path)
    print("wrote", os.path.relpath(path, A.ROOT))
    templates = {"HQ": hq_template(), "StrongholdBase": base_template(),
                 "BaseUnlockShop": shop_template("BaseUnlockShop", "Unlock", "StrongholdBaseUnlockShop"),
                 "BarricadeShop": shop_template("BarricadeShop", "Barricade", "StrongholdBarricadeShop"),
                 "SentryShop": shop_template("SentryShop", "Sentry", "StrongholdSentryShop"),
                 "RocketSentryShop": shop_template("RocketSentryShop", "RocketSentry", "StrongholdRocketSentryShop"),
                 "StrongholdCommandRow": command_row()}
    for name, t in templates.items():
        p = os.path.join(A.ROOT, "assets", "templates", "battle", "stronghold", name + ".json")
        U.dump(t, p)
        print("wrote", os.path.relpath(p, A.ROOT))
    p = os.path.join(A.ROOT, "assets", "Animations", "BaseMonitor.json")
    U.dump(monitor_animation(), p)
    print("wrote", os.path.relpath(p, A.ROOT))


if __name__ == "__main__":
    main()
