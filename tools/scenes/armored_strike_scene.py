#!/usr/bin/env python3
"""Writes the ticket battle's scene ArmoredStrike under assets/scenes, its
setting (assets/Scenery/ArmourSteppe.json), with the front-line generator
of warfare_scene.py.

A steppe at dusk with broad, level lanes where the armour of both sides
meets head on. Seven points run left to right: our headquarters at the
left where both players start, two neutral points in the middle (worth the
detour: whoever holds more points bleeds the other), four enemy points to
the right dug in deeper the further they lie, their gunners (machine guns,
rockets, flamethrowers and grenade launchers) in bunkers under sandbag
roofs. The sky is open over the whole front for drops and the gunship. The
HUD carries the two ticket boxes and the control bar, one element a point.

    python3 tools/scenes/armored_strike_scene.py
"""
import json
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

G, T, F, N = W.MG, W.AT, W.FLAMER, W.GRENADIER
POINTS = [
    ("HQ", 0, W.ALLY, W.HQ, [G]),
    ("Orchard", 34, W.NEUTRAL, W.POINT, [G]),
    ("Crossing", 68, W.NEUTRAL, W.POINT, [G, F]),
    ("Quarry", 104, W.ENEMY, W.POINT, [G, T]),
    ("Depot", 139, W.ENEMY, W.POINT, [G, N, T]),
    ("Ridge", 174, W.ENEMY, W.POINT, [G, F, T]),
    ("Citadel", 208, W.ENEMY, W.POINT, [G, T, F, N]),
]
ALLY_TARGET_X = 228
WORLD = (-26, 253)
# Long level lanes for the tank duels; low swells between the points, each
# point, bunker and spawn on the flat.
GROUND = [[-26, 1.2], [-20, 1.2], [-17, 0.0], [14, 0.0], [17, 0.6], [23, 0.6], [26, 0.0], [46, 0.0],
          [49, 0.5], [56, 0.5], [59, 0.0], [82, 0.0], [85, 0.8], [92, 0.8], [95, 0.0], [117, 0.0],
          [120, 0.6], [128, 0.6], [131, 0.0], [151, 0.0], [154, 0.9], [162, 0.9], [165, 0.0], [186, 0.0],
          [189, 0.6], [196, 0.6], [199, 0.0], [247, 0.0], [250, 1.2], [253, 1.2]]
# Low walk-through cover to fight from between the points.
COVER = [("CoverHQ", 8, 0.0, "sandbags"), ("CoverOrchardWest", 28, 0.0, "crates"),
         ("CoverOrchardEast", 42, 0.0, "barrier"), ("CoverCrossingWest", 63, 0.0, "sandbags"),
         ("CoverCrossingEast", 76, 0.0, "crates"), ("CoverQuarryWest", 99, 0.0, "barrier"),
         ("CoverDepotWest", 134, 0.0, "crates"), ("CoverRidgeWest", 169, 0.0, "barrier"),
         ("CoverCitadelWest", 203, 0.0, "crates"), ("CoverFar", 238, 0.0, "barrier")]
# A raised firing step over each neutral point's swell: a detour up for a
# view over the lane (walkers and vehicles pass below).
STEPS = [("StepOrchard", 52.5, 3.0, 4.0), ("StepCrossing", 88.5, 3.3, 4.0)]
GUNNER_X = (4.4, 5.4, 6.4, 7.4)
BAG_X = (4.2, 6.0, 7.8)
NEST_X, NEST_WIDTH = 5.9, 4.8

HUD = "TicketUI/"
ALLY_COLOUR, ENEMY_COLOUR = "#00C0FF", "#FF0000"


def ticket_box(name, x, colour):
    """A ticket box: the side's label over its number, in a framed panel;
    its animator's "Update" pulses the box on every change (it swells and
    settles with a short shudder); "Idle" rests."""
    states = [{"name": "Idle"},
              {"name": "Update", "fromScale": 1.18, "scale": 1, "duration": 0.3, "shake": 3, "shakeTime": 0.35}]
    return U.obj(name, x, 56, 190, 70, [
        U.image("#0B111AC8", rounding=10, raycast=False),
        {"type": "UIAnimator", "fields": {"m_States": states, "m_InitialState": "Idle"}}], [
        U.obj("Frame", 0, 66, 190, 4, [U.image(colour, raycast=False)]),
        U.label("Label", 0, 4, 190, 22, "", 16, colour, "MiddleCenter", bold=True),
        U.obj("Number", 0, 24, 190, 40, [U.text("0", 32, "#FFFFFF", "MiddleCenter", bold=True), U.outline()]),
    ])


def ticket_ui(points):
    """The two ticket boxes at the top, the ally's left of the middle, and
    the control bar between them, one element a point."""
    n = len(points)
    width, gap = 34, 6
    bar_w = n * width + (n - 1) * gap
    bar = U.obj("ControlStatus", 640 - bar_w // 2, 132, bar_w, 14, [{"type": "LayoutGroup", "fields": {
        "m_Axis": "Horizontal", "m_Spacing": gap, "m_ControlChildSize": False}}],
        [U.obj("Point%d" % i, 0, 0, width, 14, [U.image(ENEMY_COLOUR, rounding=3, raycast=False)]) for i in range(n)])
    # Under the HUD (10): the notifier's banner, which falls across the bar,
    # covers the tickets while it shows instead of being cut by them.
    return M.canvas("TicketUI", 9, [ticket_box("AllyTickets", 640 - 200, ALLY_COLOUR),
                                     ticket_box("EnemyTickets", 640 + 10, ENEMY_COLOUR), bar])


def units():
    return [("Ally", "battle/Ally", 20, 10), ("Enemy", "battle/Enemy", 20, 10),
            ("AllyStationary", "battle/AllyStationary", 6, 2), ("EnemyStationary", "battle/EnemyStationary", 16, 4),
            ("AllyHMGV", "battle/AllyHMGV", 4, 2), ("AllyIFV", "battle/AllyIFV", 3, 2), ("AllyMBT", "battle/AllyMBT", 2, 2),
            ("EnemyHMGV", "battle/EnemyHMGV", 4, 2), ("EnemyIFV", "battle/EnemyIFV", 3, 2),
            ("EnemyMBT", "battle/EnemyMBT", 2, 2), ("AllyLightGunship", "battle/AllyLightGunship", 1, 1),
            ("CapturePoint", "battle/field/CapturePoint", 8, 2), ("Sandbags", "battle/field/Sandbags", 24, 4),
            ("FullArmor", "battle/field/FullArmor", 4, 4), ("FullMedikit", "battle/field/FullMedikit", 4, 4),
            ("FlameHit", "battle/FlameHit", 8, 4)]


def armored_strike():
    fields = {
        "m_AllyTicketContainer": M.ref(HUD + "AllyTickets"), "m_EnemyTicketContainer": M.ref(HUD + "EnemyTickets"),
        "m_AllyText": M.ref(HUD + "AllyTickets/Label"), "m_AllyTicketText": M.ref(HUD + "AllyTickets/Number"),
        "m_EnemyText": M.ref(HUD + "EnemyTickets/Label"), "m_EnemyTicketText": M.ref(HUD + "EnemyTickets/Number"),
        "m_ControlStatusContainer": M.ref(HUD + "ControlStatus"),
        "m_StartingScenaryHeloAnimator": M.ref("ScenaryHelicopter"),
    }
    # The helicopter that brought the first squad lifts off behind our lines.
    helo = MS.aircraft("ScenaryHelicopter", -14.0, 0.0, "Vehicle/Ally/Helicopter", "ParkedHelicopter", lift=0.9)
    s = W.front("ArmoredStrike", "ArmourSteppe", POINTS, fields, ground=GROUND, cover=COVER, world=WORLD,
                ally_target_x=ALLY_TARGET_X, ally_spawn_x=-18, enemy_spawn_x=WORLD[1] - 6, units=units(), shop=False,
                strikes=False, player_spawns=((-4, 0.1), (-5.5, 0.1)), gunner_x=GUNNER_X, bag_x=BAG_X,
                nest_x=NEST_X, nest_width=NEST_WIDTH, extra_objects=[ticket_ui(POINTS), helo])
    for o in s["objects"]:
        if o["name"] == "Platforms":
            o["children"] += [A.platform(*p) for p in STEPS]
    return s


def setting():
    return {
        "name": "ArmourSteppe",
        "description": "Open steppe at dusk on a tank front: a copper sky over violet mountains, low dry hills with "
                       "wind-bent trees, straw-coloured grass over dark earth, wire and rocks, drifting dust.",
        "seed": 67,
        "sky": {"top": "#3D4A78", "horizon": "#F0A262",
                "sun": {"position": [0.5, 0.18], "radius": 1.2, "color": "#FFD9A0", "glow": "#F7A55E"},
                "clouds": {"color": "#C98C78", "count": 5}},
        "layers": [{"kind": "mountains", "color": "#6E5C84", "factor": 0.86, "base": 0.6, "height": 4.4,
                    "haze": "#F0A26250"},
                   {"kind": "hills", "color": "#8A7A4E", "factor": 0.64, "base": -0.3, "height": 2.2},
                   {"kind": "trees", "color": "#4C4A30", "factor": 0.42, "base": -0.9, "height": 2.0}],
        "ground": {"material": "grass", "top": "#B49A4E", "topLight": "#D8C27A", "earth": "#5E4630",
                   "strata": [[1.2, "#513C29"], [3.0, "#463322"], [5.2, "#3A2A1C"]],
                   "detail": {"stones": {"color": "#8A806E", "every": 2.6},
                              "tufts": {"color": "#9C8440", "every": 1.8},
                              "debris": {"color": "#5A5046", "every": 3.2}}},
        "props": {"back": [["Scenery/Wire", 1.0], ["Scenery/Rock", 1.1], ["Field/Pole", 1.0], ["Scenery/Fence", 1.0],
                           ["Scenery/DeadTree", 1.3]],
                  "front": [["Scenery/Rock", 1.3], ["Scenery/Rubble", 1.2]], "frontShade": "#3A3224"},
        "light": "#FFE8D0",
        "weather": {"kind": "dust", "color": "#E8B88A50", "rate": 30},
    }


def main():
    look = os.path.join(A.ROOT, "assets", "Scenery", "ArmourSteppe.json")
    with open(look, "w") as f:
        json.dump(setting(), f, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(look, A.ROOT))
    path = os.path.join(A.ROOT, "assets", "scenes", "ArmoredStrike.json")
    scenery.dump(armored_strike(), path)
    print("wrote", os.path.relpath(path, A.ROOT))


if __name__ == "__main__":
    main()
