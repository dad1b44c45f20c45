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


def load_template(name):
    import json
    with open(os.path.join(A.ROOT, "assets", "templates", name + ".json")) as f:
        return json.load(f)


def with_combat_pools(scene):
    """Projectiles, grenades, mines, strikes and effects pooled by the battle's
    own list (the CombatPools component beside the pool manager); the camera
    hears the battle (the distance fades of weapons and sounds measure from
    its listener)."""
    for o in scene["objects"]:
        if o["name"] == "Main Camera":
            o["components"].append({"type": "AudioListener"})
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

# The HUD's score pop-ups end 210 px below the top of the screen.
SLOT_MACHINE_TOP = 216

def slot_machine():
    reels = []
    for reel, x in [("EnemyReel", 10), ("Rule1Reel", 201), ("Rule2Reel", 392)]:
        reels.append(U.obj(reel, x, 44, 178, 142, [U.image("#0B111ACC", rounding=10, raycast=False)], [
            U.obj("Icon", 49, 6, 80, 80, [U.image("#FFFFFF", "Icon/Mutation/Blank", raycast=False, aspect=True)]),
            U.obj("Name", 4, 90, 170, 48, [U.text("", 18, "#FFFFFF", "MiddleCenter", bold=True), U.outline()]),
        ]))
    reels.insert(1, U.obj("Divider1", 193, 56, 2, 118, [U.image("#E5B84A66", raycast=False)]))
    reels.insert(3, U.obj("Divider2", 384, 56, 2, 118, [U.image("#E5B84A66", raycast=False)]))
    # Below the HUD's messages (the notifier and the score pop-ups, which
    # go on while the reels spin) and above the soldier's head, between the
    # HUD's status panel and its counters.
    return centred("SlotMachine", SLOT_MACHINE_TOP, 580, 194, [U.image(PANEL, rounding=14, raycast=False)], [
        U.obj("Ring", 0, 0, 580, 4, [U.image(PANEL_RING, raycast=False)]),
        U.obj("RollingText", 0, 8, 580, 32, [U.text("", 24, "#FFE27A", "MiddleCenter", bold=True), U.outline()]),
    ] + reels, active=False)


def totally_random_mess():
    # Flat and open from wall to wall: room for strafing runs, missiles
    # falling from high up and long moon jumps; a few ledges to land on,
    # each high enough for the tallest walker (the 1.35-scale machine man,
    # 2.4 tall) to pass below instead of catching on it.
    profile = [[-48, 0.8], [-42, 0.8], [-40, 0.0], [40, 0.0], [42, 0.8], [48, 0.8]]
    platforms = [("LedgeLeft", -22, 2.7, 5), ("LedgeMid", 0, 3.2, 6), ("LedgeRight", 22, 2.7, 5),
                 ("HighLeft", -12, 5.0, 3), ("HighRight", 12, 5.0, 3)]
    # Cover stands on the ledges, never on the open floor or by a wall,
    # so nothing blocks a run from one end to the other or traps anyone.
    covers = [A.sandbags("SandbagsLedgeLeft", -23, 2.7), A.sandbags("SandbagsLedgeRight", 23, 2.7),
              A.sandbags("SandbagsLedgeMid", -1.6, 3.2), A.crate("CrateLedgeMid", 2.2, 3.2),
              A.crate("CrateHighLeft", -12.6, 5.0), A.crate("CrateHighRight", 12.6, 5.0)]
    # One door at each end: a sweep brings one unit per door, and the kit a
    # fresh profile starts with kills a zombie of the first waves in over two
    # seconds of fire with its reloads; more doors (or doors near the middle,
    # behind a soldier who holds it) bring them faster than that.
    doors = [("Enemy0", 44.5, 0.8, -1), ("Enemy1", -44.5, 0.8, 1)]
    units = [("Enemy", "battle/Enemy", 10, 5), ("EnemyZombie", "battle/EnemyZombie", 30, 10),
             ("EnemyTerminator", "battle/EnemyTerminator", 4, 2), ("AllyLightGunship", "battle/AllyLightGunship", 1, 1)]
    m = "UI/SlotMachine/"
    fields = {"m_RollingText": ref(m + "RollingText"), "m_SlotMachine": ref("UI/SlotMachine"),
              "m_EnemyMutationIcon": ref(m + "EnemyReel/Icon"), "m_EnemyMutationText": ref(m + "EnemyReel/Name"),
              "m_RuleMutation1Icon": ref(m + "Rule1Reel/Icon"), "m_RuleMutation1Text": ref(m + "Rule1Reel/Name"),
              "m_RuleMutation2Icon": ref(m + "Rule2Reel/Icon"), "m_RuleMutation2Text": ref(m + "Rule2Reel/Name"),
              "m_SlotBeginSound": "TypeSound", "m_SlotChosenSound": "PickupCashSound"}
    s = with_combat_pools(A.scene("TotallyRandomMess", fields, units, profile, platforms, covers, doors, (-48, 48),
                                  "WildMix", camera_bounds=(-48, 48)))
    s["objects"].append(canvas("UI", 20, [slot_machine()]))
    return s


# ---------------------------------------------------------------- shooting range

def target(name, sprite, collider, offset, health_type, sprite_order=0):
    """A standing target on the enemy layer: its picture, a collider, a
    health of the kind its damage class needs and the hit flash. An iron box
    or a tank throws sparks where it is hit, not blood."""
    health = {"m_MaxValue": 100, "m_Value": 100, "m_HealthType": health_type}
    if health_type != 0:
        health["m_BloodType"] = 1
    return {"name": name, "layer": "Enemy", "tag": "Shootable", "components": [
        {"type": "NetworkView"},
        {"type": "BoxCollider2D", "fields": {"m_Size": list(collider), "m_Offset": list(offset)}},
        {"type": "Health", "fields": health},
        {"type": "HitVFX", "fields": {"m_SpriteRenderers": [ref("Sprite")]}}],
        "children": [{"name": "Sprite", "components": [{"type": "SpriteRenderer", "fields": {
            "m_Sprite": sprite, "m_SortingLayer": 1, "m_SortingOrder": sprite_order}}]}]}


def humanoid_target():
    t = copy.deepcopy(load_template("battle/DrillTarget"))
    t["name"] = "HumanoidTarget"
    t["tag"] = "Shootable"
    for c in t["components"]:
        if c["type"] == "Health":
            c["fields"].update({"m_MaxValue": 100, "m_Value": 100})
        if c["type"] == "Armor":
            c["fields"].update({"m_MaxValue": 0, "m_Value": 0})
    t["components"].append({"type": "HitVFX"})
    return t


def damage_history_text():
    o = U.obj("DamageHistoryText", 0, 0, 372, 22, [U.text("", 15, "#E8EEF5", "MiddleLeft", wrap=False), U.outline()])
    return o


RANGE_TEMPLATES = {
    "battle/range/PracticeTarget": lambda: target("PracticeTarget", "Range/PracticeTarget", (0.9, 0.95), (0, 1.22), 0),
    "battle/range/HumanoidTarget": humanoid_target,
    "battle/range/ObstacleTarget": lambda: target("ObstacleTarget", "Range/IronBox", (0.95, 0.95), (0, 0.48), 1),
    "battle/range/VehicleTarget": lambda: target("VehicleTarget", "Vehicle/Enemy/Tank", (3.0, 1.3), (0, 0.65), 2),
    "battle/range/DamageHistoryText": damage_history_text,
}


def selector(name, x, y, w):
    """A left/right value picker: its label above, the value between arrows."""
    return U.obj(name, x, y, w, 70, [{"type": "HorizontalSelector", "fields": {
        "m_LabelText": ref(SETUP + "Environment/" + name + "/Label"),
        "m_PreviousButton": ref(SETUP + "Environment/" + name + "/Previous"),
        "m_NextButton": ref(SETUP + "Environment/" + name + "/Next"),
        "m_DataText": ref(SETUP + "Environment/" + name + "/Value/Text")}}], [
        U.label("Label", 0, 0, w, 26, "", 18, TEXT_DIM, "MiddleCenter", bold=True),
        U.button("Previous", 0, 30, 44, 40, "<", "#2B3A4F", 22),
        U.obj("Value", 50, 30, w - 100, 40, [U.image("#0B111ACC", rounding=8, raycast=False)], [
            U.obj("Text", 0, 0, 0, 0, [U.text("", 20, "#FFFFFF", "MiddleCenter", bold=True)], anchor="full")]),
        U.button("Next", w - 44, 30, 44, 40, ">", "#2B3A4F", 22)])


SETUP = "RangeUI/Setup/"


def target_row(name, y):
    return U.obj(name + "Row", 20, y, 500, 56, [U.image("#0B111A99", rounding=8, raycast=False)], [
        U.label("Name", 14, 4, 340, 48, "", 17, "#FFFFFF", "MiddleLeft", bold=True),
        U.button(name, 380, 8, 108, 40, "", "#3E9E5B", 18)])


def range_ui():
    setup = centred("Setup", 110, 540, 470, [U.image(PANEL, rounding=14)], [
        U.obj("Ring", 0, 0, 540, 4, [U.image(PANEL_RING, raycast=False)]),
        U.button("TargetTab", 20, 18, 160, 40, "", "#2F6FB8", 18),
        U.button("EnvironmentTab", 190, 18, 160, 40, "", "#2F6FB8", 18),
        U.button("Exit", 420, 18, 100, 40, "", "#B23A3A", 18),
        U.obj("Targets", 0, 72, 540, 300, children=[
            target_row("Practice", 0), target_row("Humanoid", 66), target_row("Obstacle", 132),
            target_row("Vehicle", 198)]),
        U.obj("Environment", 0, 72, 540, 300, children=[selector("Difficulty", 120, 40, 300)], active=False),
        U.button("Reset", 190, 400, 160, 44, "", "#C98A1E", 20),
    ], active=False)
    history = U.obj("History", 0, 0, 392, 190, [U.image("#0B111AB0", rounding=10, raycast=False),
                                                {"type": "ScrollView", "fields": {"m_Content": ref("RangeUI/History/Lines")}}],
                    [U.obj("Lines", 10, 8, 372, 0, [{"type": "LayoutGroup", "fields": {
                        "m_Spacing": 2, "m_FitContent": True, "m_ControlChildSize": False}}])])
    history["components"][0]["fields"].update({"m_AnchorMin": [1, 1], "m_AnchorMax": [1, 1], "m_Pivot": [1, 1],
                                               "m_AnchoredPosition": [-16, -96]})
    return canvas("RangeUI", 20, [
        centred("Performance", 62, 520, 40, [U.text("", 26, "#FFFFFF", "MiddleCenter", bold=True), U.outline()]),
        U.button("OpenSetup", 16, 200, 140, 46, "", "#2F6FB8", 20),
        U.button("AmmoSupply", 16, 256, 140, 46, "", "#3E9E5B", 20),
        history, setup])


def shooting_range():
    # A firing line on flat ground: the soldier at the left, ten targets
    # 2.5 apart ahead (22.5 units) and room for ten vehicles 10 apart (90).
    profile = [[-14, 1.5], [-10, 1.5], [-8, 0.0], [112, 0.0], [114, 1.5], [118, 1.5]]
    platforms = [("Tower", -4, 2.6, 4)]
    covers = [A.sandbags("TowerBags", -5, 2.6), A.crate("TowerCrate", -2.8, 2.6)]
    doors = [("Enemy0", -7.4, 0.0, 1)]
    units = [(name, "battle/range/" + name, 10, 5)
             for name in ["PracticeTarget", "HumanoidTarget", "ObstacleTarget", "VehicleTarget"]]
    units.append(("DamageHistoryText", "battle/range/DamageHistoryText", 100, 20))
    r = "RangeUI/"
    t = SETUP + "Targets/"
    fields = {"m_PerformanceText": ref(r + "Performance"), "m_DamageHistoryScrollRect": ref(r + "History"),
              "m_DamageHistoryContainer": ref(r + "History/Lines"), "m_SetupUI": ref(r + "Setup"),
              "m_OpenSetupButton": ref(r + "OpenSetup"), "m_AmmoSupplyButton": ref(r + "AmmoSupply"),
              "m_SetupExitButton": ref(SETUP + "Exit"), "m_SetTargetButton": ref(SETUP + "TargetTab"),
              "m_SetEnvironmentButton": ref(SETUP + "EnvironmentTab"), "m_TargetContainer": ref(SETUP + "Targets"),
              "m_EnvironmentContainer": ref(SETUP + "Environment"),
              "m_SetPracticeTargetButton": ref(t + "PracticeRow/Practice"),
              "m_SetHumanoidTargetButton": ref(t + "HumanoidRow/Humanoid"),
              "m_SetObstacleTargetButton": ref(t + "ObstacleRow/Obstacle"),
              "m_SetVehicleTargetButton": ref(t + "VehicleRow/Vehicle"),
              "m_ResetMeasurementsButton": ref(SETUP + "Reset"),
              "m_DifficultySelector": ref(SETUP + "Environment/Difficulty"),
              "m_TargetSpawnPoint": ref("SpawnPoints/Targets")}
    s = with_combat_pools(A.scene("ShootingRange", fields, units, profile, platforms, covers, doors, (-14, 118),
                                  "TestRange", camera_bounds=(-14, 118)))
    for o in s["objects"]:
        if o["name"] == "SpawnPoints":
            o["children"].append({"name": "Targets", "position": [8, 0, 0]})
    s["objects"].append(canvas("RangeUI", 20, range_ui()["children"]))
    return s


# ---------------------------------------------------------------- tutorial

TUT = "TutorialCanvas/"


def tip_label(name, y):
    return U.label(name, 20, y, 580, 30, "", 17, "#FFE27A", "MiddleCenter")


def instruction(name, variants=(), text=None, tip=None):
    """A banner at the top: its text (or one text per control variant) and a tip."""
    kids = []
    if text:
        kids.append(U.label(text, 20, 14, 580, 56, "", 22, "#FFFFFF", "MiddleCenter", bold=True))
    for variant, vtext in variants:
        kids.append(U.obj(variant, 0, 0, 620, 70, children=[
            U.label(vtext, 20, 14, 580, 56, "", 22, "#FFFFFF", "MiddleCenter", bold=True)]))
    if tip:
        kids.append(tip_label(tip, 74))
    return centred(name, 130, 620, 112 if tip else 84, [U.image(PANEL, rounding=12, raycast=False)],
                   [U.obj("Ring", 0, 0, 620, 4, [U.image(PANEL_RING, raycast=False)])] + kids, active=False)


def information(name, text, close):
    """A card in the middle of the screen with a close button."""
    return centred(name, 190, 560, 220, [U.image(PANEL, rounding=14)], [
        U.obj("Ring", 0, 0, 560, 4, [U.image(PANEL_RING, raycast=False)]),
        U.obj("Icon", 24, 24, 44, 44, [U.image("#E5B84A", rounding=22, raycast=False)], [
            U.obj("Mark", 0, 0, 0, 0, [U.text("!", 28, "#121A26", "MiddleCenter", bold=True)], anchor="full")]),
        U.label(text, 84, 20, 452, 120, "", 22, "#FFFFFF", "MiddleLeft", bold=True),
        U.button(close, 200, 156, 160, 46, "", "#3E9E5B", 20)], active=False)


def tutorial_canvas():
    return canvas("TutorialCanvas", 20, [
        instruction("MovementTutorial", [("MovementButtonTutorial", "MovementButtonText"),
                                         ("MovementJoystickTutorial", "MovementJoystickText")], tip="MovementTip"),
        information("EnemySpawnTutorial", "Text", "Close"),
        instruction("FireTutorial", [("FireTwoButtonsTutorial", "TwoButtonsText"), ("FireSingleButtonTutorial", "SingleButtonText"),
                                     ("FireJoystickTutorial", "JoystickText")], tip="FireControlTip"),
        information("PickupWeaponTutorial", "Text", "Close"),
        instruction("PickupWeaponInstruction", text="Text"),
        instruction("SwapWeaponTutorial", text="Text"),
        instruction("SprintTutorial", text="Text"),
        instruction("CrouchTutorial", [("CrouchButtonTutorial", "ButtonText"), ("CrouchJoystickTutorial", "JoystickText")],
                    tip="CrouchTip"),
        information("CrouchDetailTutorial", "Text", "Close"),
        information("LeapingTutorial", "Text", "Close"),
        instruction("LeapingInstruction", [("LeapingInstructionButton", "ButtonText"),
                                           ("LeapingInstructionJoystick", "JoystickText")]),
        instruction("ReloadTutorial", text="Text"),
        information("GrenadeTutorial", "Text", "Close"),
        instruction("GrenadeInstruction", text="Text"),
        instruction("GrenadeThrowTutorial", text="Text"),
        information("MedikitTutorial", "Text", "Close"),
        instruction("MedikitInstruction", text="Text"),
    ])


def trigger(name, x, height=6):
    return {"name": name, "layer": "Trigger", "position": [x, 0, 0], "components": [
        {"type": "BoxCollider2D", "fields": {"m_IsTrigger": True, "m_Size": [1, height], "m_Offset": [0, height / 2]}},
        {"type": "ColliderTrigger"}], "children": [
        A.shape("Marker", (0, 0.05), (0.9, 0.1), "#E5B84A", 0, 4), A.shape("Post", (0, 0.7), (0.08, 1.3), "#E5B84A", 0, 4),
        A.polygon("Flag", (0, 1.3), [[0, 0], [0.55, -0.16], [0, -0.32]], "#E5B84A", 0, 4)]}


def tutorial():
    # A course from left to right: the soldier walks to the first flag
    # (movement), on to the second (fire), and the practice enemies come out
    # of the two doors just ahead, in sight from the start.
    profile = [[-26, 1.2], [-9, 1.2], [-7.5, 0.0], [20, 0.0], [22, 0.5], [26, 0.5], [28, 0.0], [44, 0.0],
               [46, 1.2], [50, 1.2]]
    platforms = [("StepLow", -1, 2.1, 3.5), ("StepHigh", 27, 2.3, 3)]
    covers = [A.sandbags("CoverLedge", -1.6, 2.1), A.crate("CrateLedge", 27.6, 2.3)]
    doors = [("Enemy0", 14, 0.0, -1), ("Enemy1", 18.5, 0.0, -1)]
    units = [("Enemy", "battle/Enemy", 4, 2)]
    fields = {"m_MovementTrigger": ref("Triggers/MovementTrigger"),
              "m_EnemySpawnTrigger": ref("Triggers/EnemySpawnTrigger"), "m_TutorialCanvas": ref("TutorialCanvas")}

    def bind(field, path):
        fields[field] = ref(TUT + path)
    for panel in ["MovementTutorial", "EnemySpawnTutorial", "FireTutorial", "PickupWeaponTutorial",
                  "PickupWeaponInstruction", "SwapWeaponTutorial", "SprintTutorial", "CrouchTutorial",
                  "CrouchDetailTutorial", "LeapingTutorial", "LeapingInstruction", "ReloadTutorial", "GrenadeTutorial",
                  "GrenadeInstruction", "GrenadeThrowTutorial", "MedikitTutorial", "MedikitInstruction"]:
        bind("m_" + panel, panel)
    for info in ["EnemySpawnTutorial", "PickupWeaponTutorial", "CrouchDetailTutorial", "LeapingTutorial",
                 "GrenadeTutorial", "MedikitTutorial"]:
        bind("m_" + info + "Text", info + "/Text")
        bind("m_" + info + "CloseButton", info + "/Close")
    for panel in ["PickupWeaponInstruction", "SwapWeaponTutorial", "SprintTutorial", "ReloadTutorial",
                  "GrenadeInstruction", "GrenadeThrowTutorial", "MedikitInstruction"]:
        bind("m_" + panel + "Text", panel + "/Text")
    bind("m_MovementButtonTutorial", "MovementTutorial/MovementButtonTutorial")
    bind("m_MovementJoystickTutorial", "MovementTutorial/MovementJoystickTutorial")
    bind("m_MovementTutorialButtonText", "MovementTutorial/MovementButtonTutorial/MovementButtonText")
    bind("m_MovementTutorialJoystickText", "MovementTutorial/MovementJoystickTutorial/MovementJoystickText")
    bind("m_MovementTipText", "MovementTutorial/MovementTip")
    for v, t in [("FireTwoButtonsTutorial", "TwoButtonsText"), ("FireSingleButtonTutorial", "SingleButtonText"),
                 ("FireJoystickTutorial", "JoystickText")]:
        bind("m_" + v, "FireTutorial/" + v)
        bind("m_" + v + "Text", "FireTutorial/" + v + "/" + t)
    bind("m_FireControlTipText", "FireTutorial/FireControlTip")
    for v, t, field in [("CrouchButtonTutorial", "ButtonText", "m_CrouchButtonTutorialText"),
                        ("CrouchJoystickTutorial", "JoystickText", "m_CrouchJoystickTutorialText")]:
        bind("m_" + v, "CrouchTutorial/" + v)
        bind(field, "CrouchTutorial/" + v + "/" + t)
    bind("m_CrouchTipText", "CrouchTutorial/CrouchTip")
    for v, t in [("LeapingInstructionButton", "ButtonText"), ("LeapingInstructionJoystick", "JoystickText")]:
        bind("m_" + v, "LeapingInstruction/" + v)
        bind("m_" + v + "Text", "LeapingInstruction/" + v + "/" + t)
    s = with_combat_pools(A.scene("Tutorial", fields, units, profile, platforms, covers, doors, (-26, 50),
                                  "TrainingGround", camera_bounds=(-26, 50)))
    for o in s["objects"]:
        if o["name"] == "SpawnPoints":
            for p in o["children"]:
                if p["name"] == "Player0":
                    p["position"] = [4, 0.1, 0]
                if p["name"] == "Player1":
                    p["position"] = [2.5, 0.1, 0]
    s["objects"].append({"name": "Triggers", "children": [trigger("MovementTrigger", 7.5), trigger("EnemySpawnTrigger", 11.5)]})
    s["objects"].append(tutorial_canvas())
    return s


SCENES = {"TotallyRandomMess": totally_random_mess, "ShootingRange": shooting_range, "Tutorial": tutorial}


def main(names):
    if not names:
        for name, make in RANGE_TEMPLATES.items():
            path = os.path.join(A.ROOT, "assets", "templates", name + ".json")
            os.makedirs(os.path.dirname(path), exist_ok=True)
            U.dump(make(), path + ".tmp")
            os.replace(path + ".tmp", path)
            print("wrote", os.path.relpath(path, A.ROOT))
    for name in names or SCENES:
        path = os.path.join(A.ROOT, "assets", "scenes", name + ".json")
        A.scenery.dump(SCENES[name](), path)
        print("wrote", os.path.relpath(path, A.ROOT))


if __name__ == "__main__":
    main(sys.argv[1:])
