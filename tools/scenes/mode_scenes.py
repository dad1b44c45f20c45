#!/usr/bin/env python3
"""Writes the scenes of the mutation mode, the tutorial and the shooting range.

They share the arena scenes' ground, doors, pools and HUD (arena_scene.py)
and add each mode's own canvas: the slot machine, the tutorial's panels, the
range's set-up panel and damage history.

    python3 tools/scenes/mode_scenes.py            # all three
"""
import copy
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "screens"))
import arena_scene as A  # noqa: E402
import ui as U  # noqa: E402

PANEL = "#121A26E8"
PANEL_RING = "#E5B84A"
TEXT_DIM = "#C9D3E0"


def centred(name, y, w, h, comps=(), children=(), active=True):
    """A widget centred horizontally, y pixels below the top of the screen."""
    o = U.obj(name, 0, 0, w, h, comps, children, active)
    o["components"][0]["fields"].update({"m_AnchorMin": [0.5, 1], "m_AnchorMax": [0.5, 1], "m_Pivot": [0.5, 1],
                                         "m_AnchoredPosition": [0, -y]})
    return o


def with_combat_pools(scene):
    """Projectiles, grenades, mines, strikes and effects pooled by the battle's
    own list (the CombatPools component beside the pool manager)."""
    managers = scene["objects"][0]
    comps = managers["components"]
    i = next(k for k, c in enumerate(comps) if c["type"] == "InGamePoolManager")
    groups = comps[i]["fields"]["m_PoolGroups"]
    comps[i]["fields"]["m_PoolGroups"] = [g for g in groups if g["name"] != "CombatPools"]
    comps.insert(i, {"type": "CombatPools"})
    return scene


def canvas(name, order, children):
    return {"name": name, "components": [{"type": "Canvas", "fields": {"m_SortOrder": order}}], "children": children}


def ref(path):
    return {"$ref": path}


# ---------------------------------------------------------------- mutation mode

def slot_machine():
    reels = []
    for i, (reel, x) in enumerate([("EnemyReel", 24), ("Rule1Reel", 232), ("Rule2Reel", 440)]):
        reels.append(U.obj(reel, x, 58, 196, 190, [U.image("#0B111ACC", rounding=10, raycast=False)], [
            U.obj("Icon", 43, 10, 110, 110, [U.image("#FFFFFF", "Icon/Mutation/Blank", raycast=False, aspect=True)]),
            U.obj("Name", 6, 128, 184, 56, [U.text("", 19, "#FFFFFF", "MiddleCenter", bold=True), U.outline()]),
        ]))
    reels.insert(1, U.obj("Divider1", 222, 70, 2, 166, [U.image("#E5B84A66", raycast=False)]))
    reels.insert(3, U.obj("Divider2", 430, 70, 2, 166, [U.image("#E5B84A66", raycast=False)]))
    return centred("SlotMachine", 156, 660, 268, [U.image(PANEL, rounding=14, raycast=False)], [
        U.obj("Ring", 0, 0, 660, 4, [U.image(PANEL_RING, raycast=False)]),
        U.obj("RollingText", 0, 12, 660, 40, [U.text("", 26, "#FFE27A", "MiddleCenter", bold=True), U.outline()]),
    ] + reels, active=False)


def totally_random_mess():
    # Flat and open from wall to wall: room for strafing runs, missiles
    # falling from high up and long moon jumps; a few low ledges to land on.
    profile = [[-48, 0.8], [-42, 0.8], [-40, 0.0], [40, 0.0], [42, 0.8], [48, 0.8]]
    platforms = [("LedgeLeft", -22, 1.8, 5), ("LedgeMid", 0, 3.2, 6), ("LedgeRight", 22, 1.8, 5),
                 ("HighLeft", -12, 5.0, 3), ("HighRight", 12, 5.0, 3)]
    # Cover stands on the ledges, never on the open floor or by a wall,
    # so nothing blocks a run from one end to the other or traps anyone.
    covers = [A.sandbags("SandbagsLedgeLeft", -23, 1.8), A.sandbags("SandbagsLedgeRight", 23, 1.8),
              A.sandbags("SandbagsLedgeMid", -1.6, 3.2), A.crate("CrateLedgeMid", 2.2, 3.2),
              A.crate("CrateHighLeft", -12.6, 5.0), A.crate("CrateHighRight", 12.6, 5.0)]
    doors = [("Enemy0", 44.5, 0.8, -1), ("Enemy1", -44.5, 0.8, 1), ("Enemy2", 36, 0.0, -1),
             ("Enemy3", -36, 0.0, 1), ("Enemy4", 10.5, 0.0, -1), ("Enemy5", -10.5, 0.0, 1)]
    units = [("Enemy", "battle/Enemy", 10, 5), ("EnemyZombie", "battle/EnemyZombie", 30, 10),
             ("EnemyTerminator", "battle/EnemyTerminator", 4, 2)]
    m = "UI/SlotMachine/"
    fields = {"m_RollingText": ref(m + "RollingText"), "m_SlotMachine": ref("UI/SlotMachine"),
              "m_EnemyMutationIcon": ref(m + "EnemyReel/Icon"), "m_EnemyMutationText": ref(m + "EnemyReel/Name"),
              "m_RuleMutation1Icon": ref(m + "Rule1Reel/Icon"), "m_RuleMutation1Text": ref(m + "Rule1Reel/Name"),
              "m_RuleMutation2Icon": ref(m + "Rule2Reel/Icon"), "m_RuleMutation2Text": ref(m + "Rule2Reel/Name"),
              "m_SlotBeginSound": "TypeSound", "m_SlotChosenSound": "PickupCashSound"}
    s = with_combat_pools(A.scene("TotallyRandomMess", fields, units, profile, platforms, covers, doors, (-48, 48)))
    s["objects"].append(canvas("UI", 20, [slot_machine()]))
    return s


SCENES = {"TotallyRandomMess": totally_random_mess}


def main(names):
    for name in names or SCENES:
        path = os.path.join(A.ROOT, "assets", "scenes", name + ".json")
        tmp = path + ".tmp"
        U.dump(SCENES[name](), tmp)
        os.replace(tmp, path)
        print("wrote", os.path.relpath(path, A.ROOT))


if __name__ == "__main__":
    main(sys.argv[1:])
