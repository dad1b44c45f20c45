#!/usr/bin/env python3
"""Writes the capture-point warfare scenes FrontLine and FrontLineZ under
assets/scenes, and the war shop's tab and row templates.

A front is a row of capture points from left to right: the allied
headquarters at the left where both players start, enemy points 25 to 40
apart, one or two resupply points with a cabinet, and the allies' target
past the last point with 25 units of ground beyond. Enemy gunners sit in
bunkers beside their points, under a roof of sandbags on posts: the lane
through them stays open for the armour and the sandbags take the blasts
from above; low walk-through cover stands
along the row. The sky is open over the whole front for strikes and drops.

    python3 tools/scenes/warfare_scene.py            # both scenes and the templates
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "screens"))
import arena_scene as A  # noqa: E402
import mode_scenes as M  # noqa: E402
import scenery  # noqa: E402
import ui as U  # noqa: E402

MG, AT, RIFLEMAN = 0, 1, 2          # the garrison markers' unit types
FLAMER, GRENADIER = 3, 4            # the two gunner kinds only the ticket battle fields
ALLY, NEUTRAL, ENEMY = 0, 1, 2      # capture states
HQ, POINT, RESUPPLY = 0, 1, 2       # capture point types
NEST_HEIGHT = 2.6                   # walkers and vehicles pass under a bunker's roof
NEST_X, NEST_WIDTH = 5.8, 4.2       # a bunker stands right of its flag


def flag_and_label():
    return [
        {"name": "FlagPole", "components": [{"type": "SpriteRenderer", "fields": {
            "m_Sprite": "Prop/FlagPole", "m_SortingOrder": 1}}], "children": [
            {"name": "Flag", "position": [0.05, 1.95, 0], "components": [{"type": "SpriteRenderer", "fields": {
                "m_Sprite": "Prop/Flag/Neutral", "m_SortingOrder": 2}}]}]},
        {"name": "WorldCanvas", "position": [0, 2.5, 0], "components": [{"type": "WorldText", "fields": {
            "m_Text": "", "m_FontSize": 14, "m_Bold": True, "m_OutlineColor": "#000000D0", "m_SortingOrder": 8}}]},
    ]


def capture_point(name, x, state, kind, garrison, nest_side=1, cabinet=False, sandbags=True, gunner_x=(5.7, 6.7),
                  bag_x=(4.4, 6.6)):
    """A capture-point marker at x with its flag and label, its garrison
    markers (riflemen about the flag, gunners in the bunker at `gunner_x`
    from the flag), the sandbags on the bunker's roof (at `bag_x`) and a
    cabinet at a resupply point."""
    children = flag_and_label()
    bags = []
    ground_x = [-3.0, -1.6, 1.6, 3.0, -4.2, 4.2]
    nest_x = [nest_side * g for g in gunner_x]
    rifle, gunners = 0, 0
    for i, unit in enumerate(garrison):
        if unit == RIFLEMAN:
            pos = [ground_x[rifle % len(ground_x)], 0.1, 0]
            rifle += 1
        else:
            pos = [nest_x[gunners % len(nest_x)], 0.1, 0]
            gunners += 1
        children.append({"name": "Garrison%d" % i, "position": pos,
                         "components": [{"type": "SpawnPoint", "fields": {"m_UnitType": unit}}]})
    if gunners and sandbags:
        # On the roof's edge toward the attackers.
        # The roof's sandbags, toward the attackers and over the gunners.
        for j, dx in enumerate(bag_x):
            bags.append("Sandbag%d" % j)
            children.append({"name": "Sandbag%d" % j, "position": [nest_side * dx, NEST_HEIGHT, 0]})
    if cabinet:
        children.append({"name": "Cabinet", "template": "battle/field/ResupplyCabinet", "position": [-2.2, 0, 0]})
    fields = {"CaptureState": state, "CapturePointType": kind,
              "SandbagSpawnPoints": [{"$ref": "Front/%s/%s" % (name, b)} for b in bags]}
    return {"name": name, "position": [x, 0, 0], "components": [{"type": "CapturePointCreator", "fields": fields}],
            "children": children}


# The front's row: (name, x, state, type, garrison), heavier to the right.
R, G, T = RIFLEMAN, MG, AT
FRONT_LINE_POINTS = [
    ("HQ", 0, ALLY, HQ, [R, R]),
    ("Farm", 32, ENEMY, POINT, [R, R, G]),
    ("Crossroads", 64, ENEMY, POINT, [R, R, G]),
    ("Depot", 98, ENEMY, RESUPPLY, [R, R, R, G]),
    ("Mill", 132, ENEMY, POINT, [R, R, G, T]),
    ("Ridge", 166, ENEMY, RESUPPLY, [R, R, R, G, T]),
    ("Bunker", 200, ENEMY, POINT, [R, R, R, G, T]),
]
ALLY_TARGET_X = 220
WORLD = (-24, 245)
# Gentle rises between the points; every point, nest and door stands on the flat.
FRONT_GROUND = [[-24, 1.2], [-18, 1.2], [-15, 0.0], [12, 0.0], [15, 0.7], [21, 0.7], [24, 0.0], [44, 0.0],
                [47, 0.9], [53, 0.9], [56, 0.0], [76, 0.0], [79, 0.6], [86, 0.6], [89, 0.0], [110, 0.0],
                [113, 1.0], [120, 1.0], [123, 0.0], [144, 0.0], [147, 0.7], [154, 0.7], [157, 0.0], [178, 0.0],
                [181, 0.8], [188, 0.8], [191, 0.0], [239, 0.0], [242, 1.2], [245, 1.2]]
# FrontLineZ's: flat from the headquarters to the far end, so the gun trucks
# that meet the horde drive the whole row (they stall on the rises).
FRONT_Z_GROUND = [[-24, 1.2], [-18, 1.2], [-15, 0.0], [239, 0.0], [242, 1.2], [245, 1.2]]
# Low cover to fight from between the points (walk-through: it stops shots, not walkers or armour).
FRONT_COVER = [("CoverHQ", 7, 0.0, "sandbags"), ("CoverFarmWest", 26, 0.0, "barrier"),
               ("CoverFarmEast", 40, 0.0, "crates"), ("CoverCrossWest", 59, 0.0, "sandbags"),
               ("CoverCrossEast", 71, 0.0, "barrier"), ("CoverDepotWest", 93, 0.0, "crates"),
               ("CoverDepotEast", 105, 0.0, "sandbags"), ("CoverMillWest", 127, 0.0, "barrier"),
               ("CoverMillEast", 139, 0.0, "crates"), ("CoverRidgeWest", 161, 0.0, "sandbags"),
               ("CoverRidgeEast", 173, 0.0, "barrier"), ("CoverBunkerWest", 195, 0.0, "crates"),
               ("CoverBunkerEast", 208, 0.0, "sandbags"), ("CoverFar", 230, 0.0, "barrier")]


# ---------------------------------------------------------------- the war shop

SHOP = "WarShopUI/"
PANEL_W, PANEL_H = 900, 640
ROW_H = 74


def war_shop_ui():
    """The HUD's SP line and open button, and the shop panel (title, SP,
    tabs, a scrolling list of rows, close) with its error panel, in the
    pause screen's dark panel with the gold ring."""
    sp = U.obj("StrategyPoint", 18, 192, 260, 30, [U.text("SP: 0", 22, "#FFFFFF", "MiddleLeft", bold=True), U.outline()])
    open_button = U.button("OpenWarShop", 16, 226, 170, 46, "", "#2F6FB8", 20)
    items = U.obj("Items", 20, 136, PANEL_W - 40, PANEL_H - 156, [
        U.image("#0B111AB0", rounding=10),
        {"type": "ScrollView", "fields": {"m_Content": M.ref(SHOP + "Panel/Items/Rows")}}],
        [U.obj("Rows", 8, 8, PANEL_W - 56, 0, [{"type": "LayoutGroup", "fields": {
            "m_Spacing": 6, "m_FitContent": True, "m_ControlChildSize": False}}])])
    panel = M.centred("Panel", 40, PANEL_W, PANEL_H, [U.image(M.PANEL, rounding=14)], [
        U.obj("Ring", 0, 0, PANEL_W, 4, [U.image(M.PANEL_RING, raycast=False)]),
        U.label("Title", 24, 14, 500, 40, "", 30, "#FFFFFF", "MiddleLeft", bold=True),
        U.label("AvailableSP", 24, 54, 500, 30, "", 20, M.PANEL_RING, "MiddleLeft", bold=True),
        U.button("Close", PANEL_W - 150, 18, 126, 44, "", "#B23A3A", 20),
        U.obj("Tabs", 20, 92, PANEL_W - 40, 38, [{"type": "LayoutGroup", "fields": {
            "m_Axis": "Horizontal", "m_Spacing": 8, "m_ControlChildSize": False}}]),
        items,
        U.obj("BottomRing", 0, PANEL_H - 4, PANEL_W, 4, [U.image(M.PANEL_RING, raycast=False)]),
    ], active=False)
    error = M.centred("ErrorPanel", 250, 520, 180, [U.image("#1E0F12F2", rounding=14)], [
        U.obj("Ring", 0, 0, 520, 4, [U.image("#E5484A", raycast=False)]),
        U.label("Text", 20, 22, 480, 80, "", 22, "#FFFFFF", "MiddleCenter", bold=True),
        U.button("Close", 190, 116, 140, 44, "", "#B23A3A", 20),
    ], active=False)
    return M.canvas("WarShopUI", 25, [sp, open_button, panel, error])


def war_shop_fields():
    p = SHOP + "Panel/"
    return {"m_OpenWarShopButton": M.ref(SHOP + "OpenWarShop"), "m_StrategyPointText": M.ref(SHOP + "StrategyPoint"),
            "m_WarShopPanel": M.ref(SHOP + "Panel"), "m_CloseWarShopButton": M.ref(p + "Close"),
            "m_TitleText": M.ref(p + "Title"), "m_AvailableSPText": M.ref(p + "AvailableSP"),
            "m_CategoryContainer": M.ref(p + "Tabs"), "m_ShopItemScrollRect": M.ref(p + "Items"),
            "m_ShopItemContainer": M.ref(p + "Items/Rows"), "m_ErrorPanel": M.ref(SHOP + "ErrorPanel"),
            "m_ErrorText": M.ref(SHOP + "ErrorPanel/Text"), "m_CloseErrorButton": M.ref(SHOP + "ErrorPanel/Close")}


def tab_template():
    # Painted white when active; a transparent tab shows the panel through it.
    return U.button("WarShopTab", 0, 0, 164, 38, "", "#FFFFFF00", 16)


def row_template():
    w = PANEL_W - 56
    return U.obj("WarShopRow", 0, 0, w, ROW_H, [U.image("#1B2636F0", rounding=10)], [
        U.obj("ImageBackground", 8, 5, 64, 64, [U.image("#0B111A", rounding=8, raycast=False)], [
            U.obj("Image", 2, 2, 60, 60, [U.image("#FFFFFF", "WarShop/None", raycast=False, aspect=True)])]),
        U.label("Title", 84, 4, 420, 26, "", 20, "#FFFFFF", "MiddleLeft", bold=True),
        U.label("Description", 84, 30, 310, 40, "", 15, M.TEXT_DIM, "UpperLeft"),
        U.label("Effects", 404, 6, w - 590, 62, "", 15, "#FFFFFF", "MiddleLeft"),
        U.button("BuyButton", w - 172, 14, 156, 46, "", "#3E9E5B", 20),
    ])


# ---------------------------------------------------------------- the scenes

def units_of(zombies):
    units = [("Ally", "battle/Ally", 20, 10), ("AllyStationary", "battle/AllyStationary", 2, 2),
             ("AllyHMGV", "battle/AllyHMGV", 1, 1), ("AllyIFV", "battle/AllyIFV", 1, 1),
             ("AllyLightGunship", "battle/AllyLightGunship", 1, 1),
             ("CapturePoint", "battle/field/CapturePoint", 8, 2), ("Sandbags", "battle/field/Sandbags", 16, 4),
             ("FullArmor", "battle/field/FullArmor", 4, 4)]
    if zombies:
        units += [("EnemyZombie", "battle/EnemyZombie", 24, 10)]
    else:
        units += [("Enemy", "battle/Enemy", 20, 10), ("EnemyStationary", "battle/EnemyStationary", 8, 4),
                  ("EnemyHMGV", "battle/EnemyHMGV", 2, 2), ("EnemyIFV", "battle/EnemyIFV", 2, 2)]
    return units


def front(mode_type, setting, points, extra_fields=None, zombies=False, ground=None, cover=None, world=None,
          ally_target_x=ALLY_TARGET_X, ally_spawn_x=-12, enemy_spawn_x=None, units=None, shop=True, strikes=True,
          player_spawns=((-4, 0.1), (-5.5, 0.1)), gunner_x=(5.7, 6.7), bag_x=(4.4, 6.6), nest_x=NEST_X,
          nest_width=NEST_WIDTH, extra_objects=(), flag_cover=True):
    """A front of `points` on `ground` (FrontLine's row unless told
    otherwise). `flag_cover`: low cover beside every enemy flag. `shop`: the war shop's HUD and manager; `strikes`: the
    point the strafing planes come from; `enemy_spawn_x`: the enemy's own
    spawn point (26 past the second point unless told); `units`: the pools
    (the front-line modes' unless told)."""
    ground = ground or FRONT_GROUND
    world = world or WORLD
    nests = []
    creators = []
    for name, x, state, kind, garrison in points:
        gunners = any(u != RIFLEMAN for u in garrison)
        # Garrisons a mode skips (FrontLineZ's enemy points) still show their bunker.
        if gunners:
            nests.append(("Nest" + name, x + nest_x, NEST_HEIGHT, nest_width))
        creators.append(capture_point(name, x, state, kind, garrison, cabinet=kind == RESUPPLY, gunner_x=gunner_x,
                                      bag_x=bag_x))
    # Low cover on the attackers' side of every flag: a soldier taking the
    # point crouches behind it, out of the defenders' fire.
    flag_cover = [("Cover" + name, x + 1.6, 0.0, "sandbags") for name, x, state, kind, _ in points
                  if state == ENEMY and flag_cover]
    covers = [A.walk_through_cover(*c) for c in (FRONT_COVER if cover is None else cover) + flag_cover]
    fields = {"m_AllySpawnPoint": M.ref("SpawnPoints/AllySpawn"), "m_EnemySpawnPoint": M.ref("SpawnPoints/EnemySpawn")}
    if strikes:
        fields["m_CloseAirSupportSpawnPoint"] = M.ref("Main Camera/CloseAirSupport")
    fields.update(extra_fields or {})
    extra_points = [{"name": "AllySpawn", "position": [ally_spawn_x, 0.1, 0]},
                    {"name": "EnemySpawn", "position": [points[1][1] + 26 if enemy_spawn_x is None else enemy_spawn_x,
                                                        0.1, 0]},
                    {"name": "AllyTarget", "position": [ally_target_x, 0.1, 0]}]
    s = M.with_combat_pools(A.scene(
        mode_type, fields, units or units_of(zombies), ground, nests, covers, [], world, setting,
        extra_points=extra_points, camera_bounds=world, player_spawns=player_spawns,
        unit_manager_fields={"m_AllyDefaultTargetPoint": M.ref("SpawnPoints/AllyTarget"),
                             "m_EnemyDefaultTargetPoint": M.ref("SpawnPoints/Player0")}))
    if strikes:
        for o in s["objects"]:
            if o["name"] == "Main Camera":
                # The strafing planes come in from behind the view, high over the front.
                o.setdefault("children", []).append({"name": "CloseAirSupport", "position": [-22, 24, 10]})
    s["objects"].append({"name": "Front", "children": creators})
    if shop:
        ui = war_shop_ui()
        ui["components"].append({"type": "WarShopManager", "fields": war_shop_fields()})
        s["objects"].append(ui)
    s["objects"] += list(extra_objects)
    return s


def front_line():
    return front("FrontLine", "ShelledFarmland", FRONT_LINE_POINTS)


def front_line_z():
    # Open, flat ground for the hordes: the same row without the low cover. The
    # undead never shoot, so cover only ever stopped our fire: a biter
    # standing in a pile of crates was out of every gun's reach while it bit
    # the soldiers beside it. The giant is authored here.
    # No bunkers either: the enemy points hold no garrison here, and the
    # sandbags on a bunker's roof caught the low-flying gunship for minutes.
    points = [(name, x, state, kind, [u for u in garrison if u == RIFLEMAN])
              for name, x, state, kind, garrison in FRONT_LINE_POINTS]
    # The giant: 3,000 HP, above the strongest zombie's 2,400. (At 6,000 one
    # came after every six kills faster than a new soldier's guns and the
    # allies' pistols could bring one down, and the front never moved.)
    giant = {"HP": 3000, "MoveSpeed": 0.35, "UnitColor": "#7A1010", "UnitScale": 1.6}
    return front("FrontLineZ", "BurningFrontNight", points, {"m_MiniBossSetup": giant}, zombies=True,
                 ground=FRONT_Z_GROUND, cover=[], flag_cover=False)


SCENES = {"FrontLine": front_line, "FrontLineZ": front_line_z}


def main(names):
    for name in names or SCENES:
        path = os.path.join(A.ROOT, "assets", "scenes", name + ".json")
        scenery.dump(SCENES[name](), path)
        print("wrote", os.path.relpath(path, A.ROOT))
    if not names:
        for name, make in (("WarShopTab", tab_template), ("WarShopRow", row_template)):
            path = os.path.join(A.ROOT, "assets", "templates", "battle", name + ".json")
            U.dump(make(), path)
            print("wrote", os.path.relpath(path, A.ROOT))


if __name__ == "__main__":
    main(sys.argv[1:])
