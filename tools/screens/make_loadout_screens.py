# Writes the loadout, shop, skills, character-upgrade and sale screen templates
# (assets/templates/screens/*.json). Run it after changing a layout here.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui import *
A = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "templates", "screens") + "/"
import os; os.makedirs(A, exist_ok=True)
PANEL = "#223044"; PANEL2 = "#2B3B52"; SLOT = "#33465F"; ACCENT = "#3E9E5B"; BLUE = "#3A78C2"; GOLD = "#D9A520"; RED = "#B8453A"
PERKS = ["Gunslinger","Juggernaut","Rifleman","Shotgunner","AssaultRecon","MachineGunner","Specialist","Demolition",
         "Marksman","CombatSniper","Pyromaniac","Technician","Infiltrator","FieldMedic","Support"]

def slot_button(mode, x, y, w, h, weapon=False, caption=""):
    inner = [
        obj("Glow", 4, 4, w - 8, h - 8, [image("#FFFFFF", raycast=False, aspect=False)]) if weapon else None,
        obj("IconImage", 8, 8 if weapon else 6, w - 16, h - (40 if weapon else 30), [image("#FFFFFF", raycast=False, aspect=True)]),
        None if weapon else obj("EmptyText", 4, 4, w - 8, h - 26, [text("", 14, "#8FA3BA", "MiddleCenter")]),
    ]
    if weapon:
        inner.append(obj("WeaponNameText", 10, h - 32, w - 20, 26, [text("", 18, "#FFFFFF", "MiddleLeft", bold=True)]))
    inner = [i for i in inner if i]
    children = [obj("InnerBG", 0, 0, 0, 0, [image("#00000000", raycast=False)], inner, anchor='full')]
    children.append(obj("Caption", 6, h - (22 if not weapon else 56), w - 12, 20,
                        [text(caption, 12, "#9FB3C8", "LowerRight" if weapon else "MiddleCenter")]))
    return obj(mode, x, y, w, h, [image(SLOT, rounding=10), {"type": "Button", "fields": {}}], children)

# A perk button: its icon, level and tier badge, and the class's name under them.
def perk_button(name, x, y):
    return obj(name, x, y, 96, 70, [image("#FFFFFF", rounding=8), {"type": "Button", "fields": {}}], [
        obj("Back", 2, 2, 92, 66, [image("#2E4058", rounding=7, raycast=False)]),
        obj("Icon", 5, 4, 36, 36, [image("#FFFFFF", raycast=False, aspect=True)]),
        obj("Level", 44, 4, 48, 18, [text("", 13, "#FFFFFF", "MiddleRight", bold=True)]),
        obj("Tier", 60, 23, 32, 18, [image("#56FFCF", rounding=5, raycast=False)],
            [obj("Text", 0, 0, 0, 0, [text("", 12, "#10302A", "MiddleCenter", bold=True)], anchor='full')], active=False),
        obj("Name", 2, 40, 92, 28, [text("", 12, "#DCE6F0", "MiddleCenter", bold=True)]),
    ])

perks = [perk_button(p, 6 + (i % 3) * 98, 44 + (i // 3) * 74) for i, p in enumerate(PERKS)]
perk_panel = obj("PerkPanel", 16, 72, 304, 632, [image(PANEL, rounding=12)], [
    label("PerkTitle", 12, 8, 280, 30, "Perk", 22, "#FFFFFF", "MiddleLeft", bold=True),
    obj("PerkButtons", 0, 0, 304, 414, [], perks),
    obj("SelectedPerkImage", 10, 420, 56, 56, [image("#FFFFFF", aspect=True, raycast=False)]),
    obj("SelectedPerkInfo", 72, 416, 224, 158, [text("", 13, "#DDE6F0", "UpperLeft")]),
    button("TierUpButton", 10, 580, 138, 42, "Tier Up", GOLD, 16),
    button("ShowTierBonusButton", 156, 580, 138, 42, "Tier Bonus", BLUE, 16),
])

gadgets = lambda prefix, y: [slot_button(f"{prefix}WeaponGadget{i+1}", i * 110, y, 102, 80, caption=f"Gadget {i+1}") for i in range(4)]
slots = [slot_button("PrimaryWeapon", 0, 34, 432, 150, True)] + gadgets("Primary", 190) + \
        [slot_button("SecondaryWeapon", 0, 292, 432, 150, True)] + gadgets("Secondary", 448)
right = [("Armor","Armor"),("Med","Med"),("Grenade","Grenade"),("Hat","Hat"),("Back","Back"),("CharacterGadget1","Gadget"),("CharacterGadget2","Gadget II")]
for i, (m, cap) in enumerate(right):
    slots.append(slot_button(m, 578 + (i % 3) * 118, 34 + (i // 3) * 106, 110, 100, caption=cap))

# The figure stands at the left of the box; the gadget marks line its lower right.
I = lambda n, x, y, w, h: obj(n, x, y, w, h, [image("#FFFFFF", raycast=False, aspect=True)])
preview_parts = [
    I("Back", 40, 62, 64, 80),
    I("LegBack", 74, 156, 28, 50), I("ShinBack", 74, 200, 28, 50),
    I("LegFront", 88, 156, 28, 50), I("ShinFront", 90, 200, 28, 50),
    I("Torso", 62, 70, 60, 92),
    I("Secondary", 52, 128, 96, 40),
    I("Head", 64, 30, 56, 56),
    I("Hat", 62, 10, 60, 46),
    I("Primary", 30, 104, 220, 92),
    I("Arm", 90, 86, 22, 50),
] + [I(f"Gadget{i+1}", 216 + (i % 2) * 62, 200 + (i // 2) * 36, 30, 30) for i in range(4)]
preview = obj("Preview", 578, 354, 354, 278, [image("#1A2636", rounding=12, raycast=False), {"type": "CharacterPreview"}], preview_parts)

base = obj("EquipmentBase", 332, 72, 932, 632, [], [
    label("StartingEquipment", 0, 0, 560, 30, "Starting Equipment", 22, "#FFFFFF", "MiddleLeft", bold=True),
    obj("Slots", 0, 0, 932, 632, [], slots),
    button("PrimaryUpgradeButton", 440, 34, 120, 44, "Upgrade", BLUE, 16),
    button("SecondaryUpgradeButton", 440, 292, 120, 44, "Upgrade", BLUE, 16),
    button("SwapButton", 440, 226, 120, 60, "Swap", "#52607A", 18),
    button("PrimaryBlocked", 0, 34, 432, 150, "Not available", "#000000B0", 16, active=False),
    button("SecondaryBlocked", 0, 292, 432, 150, "Not available", "#000000B0", 16, active=False),
    label("PenaltyInfo", 0, 540, 560, 40, "", 14, "#F0C070", "UpperLeft"),
    preview,
])

select_panel = obj("SelectPanel", 332, 72, 932, 632, [image(PANEL, rounding=12)], [
    label("SelectTitle", 18, 10, 600, 36, "", 24, "#FFFFFF", "MiddleLeft", bold=True),
    button("SelectExit", 772, 8, 144, 40, "Back", "#52607A", 18),
    obj("Scroll", 12, 56, 908, 568, [{"type": "ScrollView", "fields": {"m_Content": ref("Content/SelectPanel/Scroll/Container")}}], [
        obj("Container", 0, 0, 908, 0, [{"type": "LayoutGroup", "fields": {"m_Spacing": 6, "m_FitContent": True, "m_ControlChildSize": False}}]),
    ]),
], active=False)

def modal(name, w, h, children, active=False):
    return obj(name, 0, 0, 0, 0, [image("#000000A0")], [
        obj("Box", (1280 - w) // 2, (720 - h) // 2, w, h, [image(PANEL2, rounding=14), outline("#00000080", (2, -2))], children)
    ], active=active, anchor='full')

confirm = modal("ConfirmPanel", 820, 540, [
    obj("Weapon", 0, 0, 820, 440, [], [
        obj("Glow", 20, 20, 420, 190, [image("#FFFFFF", raycast=False)]),
        obj("Image", 30, 30, 400, 170, [image("#FFFFFF", raycast=False, aspect=True)]),
        label("Name", 460, 20, 340, 36, "", 26, "#FFFFFF", "MiddleLeft", bold=True),
        label("Category", 460, 58, 340, 24, "", 16, "#9FB3C8", "MiddleLeft"),
        label("Description", 460, 88, 340, 120, "", 16, "#DDE6F0"),
        label("Stats", 24, 220, 772, 230, "", 18, "#FFFFFF"),
    ]),
    obj("Equipment", 0, 0, 820, 440, [], [
        obj("Glow", 20, 20, 240, 240, [image("#FFFFFF", raycast=False)]),
        obj("Image", 40, 40, 200, 200, [image("#FFFFFF", raycast=False, aspect=True)]),
        label("Name", 290, 24, 510, 40, "", 28, "#FFFFFF", "MiddleLeft", bold=True),
        label("Description", 290, 76, 510, 200, "", 18, "#DDE6F0"),
    ]),
    button("EquipButton", 20, 472, 220, 50, "Equip", ACCENT, 20),
    button("BuyCashButton", 20, 472, 220, 50, "Unlock", ACCENT, 18),
    button("BuyGoldButton", 252, 472, 220, 50, "Unlock", GOLD, 18),
    button("BuyGoldOnlyButton", 20, 472, 260, 50, "Unlock", GOLD, 18),
    button("OpenUpgradesButton", 484, 472, 160, 50, "Upgrade", BLUE, 18),
    button("ExitButton", 656, 472, 144, 50, "Back", "#52607A", 18),
])

upgrade = modal("UpgradePanel", 940, 600, [
    label("Name", 24, 16, 600, 36, "", 24, "#FFFFFF", "MiddleLeft", bold=True),
    obj("Glow", 20, 60, 380, 170, [image("#FFFFFF", raycast=False)]),
    obj("Image", 30, 70, 360, 150, [image("#FFFFFF", raycast=False, aspect=True)]),
    label("Stats", 24, 244, 380, 340, "", 14, "#FFFFFF"),
    obj("Rows", 420, 60, 500, 470, [{"type": "LayoutGroup", "fields": {"m_Spacing": 8, "m_ControlChildSize": False}}]),
    button("CloseButton", 776, 540, 144, 44, "Close", "#52607A", 18),
])

def badge(name, x, y):
    return obj(name, x, y, 120, 150, [], [
        obj("Icon", 10, 0, 100, 100, [image("#FFFFFF", raycast=False, aspect=True)]),
        obj("Tier", 0, 104, 120, 44, [text("", 32, "#56FFCF", "MiddleCenter", bold=True)]),
    ])
tier_confirm = modal("ConfirmTierUpPanel", 760, 560, [
    label("Title", 24, 16, 712, 40, "", 28, "#FFFFFF", "MiddleCenter", bold=True),
    label("ReachedMax", 24, 60, 712, 28, "", 18, "#F0C070", "MiddleCenter"),
    badge("Current", 160, 100), label("Arrow", 330, 130, 100, 60, ">", 48, "#FF3C00", "MiddleCenter", bold=True), badge("Next", 480, 100),
    label("Bonus", 60, 264, 640, 120, "", 20, "#FFFFFF"),
    label("Description", 60, 384, 640, 56, "", 15, "#9FB3C8"),
    label("Warning", 60, 440, 640, 30, "", 16, "#FF7A5C"),
    button("ConfirmButton", 60, 484, 420, 56, "", "#D9A520", 20),
    button("CancelButton", 500, 484, 200, 56, "Close", "#52607A", 20),
])
def animator(states, initial="Show"):
    return {"type": "UIAnimator", "fields": {"m_States": states, "m_InitialState": initial}}

# The tier-up intro: the box pops in, the class icon grows out of a flash,
# and after 3.6 s the new tier lands on the old one with a ring of light.
TIER_INTRO = [{"name": "Show"}, {"name": "Intro", "fromAlpha": 0, "fromScale": 0.6, "duration": 0.45}]
tier_result = modal("TierUpPanel", 620, 480, [
    obj("Burst", 160, 5, 300, 300, [image("#56FFCF", rounding=150, raycast=False),
                                   animator([{"name": "Hide", "alpha": 0, "duration": 0},
                                             {"name": "Flash", "fromAlpha": 0.8, "fromScale": 0.3, "alpha": 0, "scale": 1.0, "duration": 1.1},
                                             {"name": "Ring", "fromAlpha": 0.9, "fromScale": 0.5, "alpha": 0, "scale": 1.6, "duration": 0.8}], "Hide")]),
    label("YouAreNow", 24, 24, 572, 40, "", 26, "#FFFFFF", "MiddleCenter", bold=True),
    obj("PerkIcon", 235, 80, 150, 150, [image("#FFFFFF", raycast=False, aspect=True),
                                        animator([{"name": "Show"},
                                                  {"name": "Intro", "fromAlpha": 0, "fromScale": 0.15, "duration": 1.4, "shake": 6, "shakeTime": 0.6}])]),
    obj("PerkTier", 24, 236, 572, 60, [text("", 48, "#56FFCF", "MiddleCenter", True),
                                       animator([{"name": "Show"},
                                                 {"name": "Reveal", "fromAlpha": 0, "fromScale": 2.6, "duration": 0.35, "shake": 10, "shakeTime": 0.5}])]),
    label("PerkText", 24, 300, 572, 36, "", 22, "#FFFFFF", "MiddleCenter"),
    label("Bonus", 24, 340, 572, 40, "", 20, "#FFFFFF", "MiddleCenter"),
    button("AcceptButton", 210, 404, 200, 52, "Close", "#3E9E5B", 20),
])
tier_result["children"][0]["components"].append(animator(TIER_INTRO))
tier_explain = modal("TierExplanationPanel", 760, 600, [
    label("Title", 140, 24, 500, 40, "", 28, "#FFFFFF", "MiddleLeft", bold=True),
    obj("PerkIcon", 24, 16, 100, 100, [image("#FFFFFF", raycast=False, aspect=True)]),
    label("TierLevel", 140, 70, 200, 40, "", 28, "#56FFCF", "MiddleLeft", bold=True),
    label("Bonus", 30, 130, 700, 300, "", 18, "#FFFFFF"),
    label("Explanation", 30, 440, 700, 80, "", 16, "#9FB3C8"),
    label("Privileged", 30, 440, 700, 80, "", 16, "#FFFFFF"),
    button("CloseButton", 580, 530, 150, 50, "Close", "#52607A", 20),
])

content = obj("Content", 0, 0, 0, 0, [image("#182232")], [
    obj("HeaderBand", 0, 0, 1280, 64, [image("#101826")]),
    label("Title", 24, 10, 500, 44, "Equipment", 30, "#FFFFFF", "MiddleLeft", bold=True),
    button("ExitButton", 940, 10, 150, 44, "Back", "#52607A", 20),
    button("NextButton", 1106, 10, 150, 44, "Next", ACCENT, 20),
    perk_panel, base, select_panel, confirm, upgrade, tier_confirm, tier_result, tier_explain,
], anchor='full')

C = "Content/"
fields = {
    "m_ViewObject": ref("Content"), "m_TitleText": ref(C + "Title"), "m_ExitButton": ref(C + "ExitButton"),
    "m_NextButton": ref(C + "NextButton"), "m_PerkTitleText": ref(C + "PerkPanel/PerkTitle"),
    "m_PerkButtons": ref(C + "PerkPanel/PerkButtons"), "m_SelectedPerkImage": ref(C + "PerkPanel/SelectedPerkImage"),
    "m_SelectedPerkInfoText": ref(C + "PerkPanel/SelectedPerkInfo"),
    "m_TierUpButton": ref(C + "PerkPanel/TierUpButton"), "m_ShowTierBonusButton": ref(C + "PerkPanel/ShowTierBonusButton"),
    "m_StartingEquipmentText": ref(C + "EquipmentBase/StartingEquipment"),
    "m_SecondaryWeaponPenaltyInfoText": ref(C + "EquipmentBase/PenaltyInfo"),
    "m_EquipmentBaseContainer": ref(C + "EquipmentBase"), "m_Slots": ref(C + "EquipmentBase/Slots"),
    "m_SwapWeaponsButton": ref(C + "EquipmentBase/SwapButton"),
    "m_PrimaryWeaponUpgradeButton": ref(C + "EquipmentBase/PrimaryUpgradeButton"),
    "m_SecondaryWeaponUpgradeButton": ref(C + "EquipmentBase/SecondaryUpgradeButton"),
    "m_PrimaryWeaponBlockedButton": ref(C + "EquipmentBase/PrimaryBlocked"),
    "m_SecondaryWeaponBlockedButton": ref(C + "EquipmentBase/SecondaryBlocked"),
    "m_Preview": ref(C + "EquipmentBase/Preview"),
    "m_SelectEquipmentPanel": ref(C + "SelectPanel"), "m_SelectEquipmentText": ref(C + "SelectPanel/SelectTitle"),
    "m_SelectEquipmentExitButton": ref(C + "SelectPanel/SelectExit"), "m_SelectItemScrollRect": ref(C + "SelectPanel/Scroll"),
    "m_SelectItemContainer": ref(C + "SelectPanel/Scroll/Container"),
    "m_ConfirmPanel": ref(C + "ConfirmPanel"),
}
B = C + "ConfirmPanel/Box/"
fields.update({
    "m_ConfirmWeaponContainer": ref(B + "Weapon"), "m_ConfirmWeaponGlowImage": ref(B + "Weapon/Glow"),
    "m_ConfirmWeaponImage": ref(B + "Weapon/Image"), "m_ConfirmWeaponName": ref(B + "Weapon/Name"),
    "m_ConfirmWeaponDescription": ref(B + "Weapon/Description"), "m_ConfirmWeaponStatsText": ref(B + "Weapon/Stats"),
    "m_WeaponCategoryText": ref(B + "Weapon/Category"),
    "m_ConfirmEquipmentContainer": ref(B + "Equipment"), "m_ConfirmEquipmentGlowImage": ref(B + "Equipment/Glow"),
    "m_ConfirmEquipmentImage": ref(B + "Equipment/Image"), "m_ConfirmEquipmentName": ref(B + "Equipment/Name"),
    "m_ConfirmEquipmentDescription": ref(B + "Equipment/Description"),
    "m_EquipButton": ref(B + "EquipButton"), "m_BuyEquipmentWithCashButton": ref(B + "BuyCashButton"),
    "m_BuyEquipmentWithGoldButton": ref(B + "BuyGoldButton"), "m_BuyEquipmentWithGoldOnlyButton": ref(B + "BuyGoldOnlyButton"),
    "m_OpenUpgradesButton": ref(B + "OpenUpgradesButton"), "m_BuyEquipmentExitButton": ref(B + "ExitButton"),
})
U = C + "UpgradePanel/"
fields.update({
    "m_WeaponUpgradePanel": ref(C + "UpgradePanel"), "m_WeaponUpgradeWeaponNameText": ref(U + "Box/Name"),
    "m_WeaponUpgradeImage": ref(U + "Box/Image"), "m_WeaponUpgradeGlowImage": ref(U + "Box/Glow"),
    "m_WeaponUpgradeStatsText": ref(U + "Box/Stats"), "m_WeaponUpgradeGroupContainer": ref(U + "Box/Rows"),
    "m_WeaponUpgradeCloseButton": ref(U + "Box/CloseButton"),
})
TC = C + "ConfirmTierUpPanel/Box/"; TR = C + "TierUpPanel/Box/"; TE = C + "TierExplanationPanel/Box/"
fields.update({
    "m_ConfirmTierUpPanel": ref(C + "ConfirmTierUpPanel"), "m_ConfirmTierUpTitleText": ref(TC + "Title"),
    "m_ConfirmTierUpReachedMaxLevelText": ref(TC + "ReachedMax"), "m_ConfirmTierUpCurrentTierText": ref(TC + "Current/Tier"),
    "m_ConfirmTierUpCurrentPerkIcon": ref(TC + "Current/Icon"), "m_ConfirmTierUpNextTierText": ref(TC + "Next/Tier"),
    "m_ConfirmTierUpNextPerkIcon": ref(TC + "Next/Icon"), "m_ConfirmTierUpBonusText": ref(TC + "Bonus"),
    "m_ConfirmTierUpDescriptionText": ref(TC + "Description"), "m_ConfirmTierUpWarningText": ref(TC + "Warning"),
    "m_ConfirmTierUpConfirmButton": ref(TC + "ConfirmButton"), "m_ConfirmTierUpCancelButton": ref(TC + "CancelButton"),
    "m_TierUpPanel": ref(C + "TierUpPanel"), "m_TierUpYouAreNowText": ref(TR + "YouAreNow"), "m_TierUpPerkText": ref(TR + "PerkText"),
    "m_TierUpPerkIcon": ref(TR + "PerkIcon"), "m_TierUpPerkTierText": ref(TR + "PerkTier"), "m_TierUpBonusText": ref(TR + "Bonus"),
    "m_TierUpAcceptButton": ref(TR + "AcceptButton"),
    "m_TierExplanationPanel": ref(C + "TierExplanationPanel"), "m_TierExplanationTitleText": ref(TE + "Title"),
    "m_TierExplanationPerkIcon": ref(TE + "PerkIcon"), "m_TierExplanationTierLevelText": ref(TE + "TierLevel"),
    "m_TierExplanationBonusText": ref(TE + "Bonus"), "m_TierExplanationText": ref(TE + "Explanation"),
    "m_PrivilegedSkillText": ref(TE + "Privileged"), "m_TierExplanationCloseButton": ref(TE + "CloseButton"),
})
view = {"name": "EquipmentView", "components": [{"type": "Canvas", "fields": {"m_SortOrder": 2}}, rt(0, 0, 0, 0, 'full'),
        {"type": "EquipmentView", "fields": fields}], "children": [dict(content, active=False)]}
dump(view, A + 'EquipmentView.json')

cell = obj("EquipmentCell", 0, 0, 138, 126, [], [
    obj("EquipmentButton", 0, 0, 138, 126, [image(SLOT, rounding=10), {"type": "Button", "fields": {}}], [
        obj("Glow", 4, 4, 130, 84, [image("#FFFFFF", raycast=False)]),
        obj("EquipmentImage", 8, 8, 122, 76, [image("#FFFFFF", raycast=False, aspect=True)]),
        obj("EquipmentName", 4, 90, 130, 32, [text("", 13, "#FFFFFF", "MiddleCenter", bold=True)]),
        obj("Locked", 0, 0, 138, 90, [image("#000000A0", rounding=10, raycast=False)], [
            obj("LockIcon", 6, 6, 30, 30, [image("#FFFFFF", "Equipment/Lock", raycast=False, aspect=True)]),
            obj("UnlockText", 4, 36, 130, 52, [text("", 16, "#FFFFFF", "MiddleCenter", bold=True)]),
        ]),
    ]),
])
dump(cell, A + 'EquipmentCell.json')
dump(obj("EquipmentCategoryTitle", 0, 0, 900, 34, [], [obj("Text", 4, 0, 880, 34, [text("", 20, "#F0C070", "MiddleLeft", bold=True)])]), A + 'EquipmentCategoryTitle.json')
dump(obj("EquipmentCategoryGrid", 0, 0, 900, 134, []), A + 'EquipmentCategoryGrid.json')
dump(obj("EquipmentCategorySpacer", 0, 0, 900, 14, []), A + 'EquipmentCategorySpacer.json')
row = obj("WeaponUpgradeRow", 0, 0, 500, 70, [image("#33465F", rounding=8)], [
    obj("UpgradeText", 12, 4, 320, 62, [text("", 15, "#FFFFFF", "MiddleLeft")]),
    button("BuyUpgradeButton", 344, 8, 148, 54, "Upgrade", ACCENT, 15),
])
dump(row, A + 'WeaponUpgradeRow.json')

# ---- Shop ----
def ad_button(name, x, title_color, icon_sprite):
    return obj(name, x, 150, 360, 400, [image("#2B3B52", rounding=16), {"type": "Button", "fields": {}}], [
        obj("Shine", 10, 10, 340, 240, [image(title_color + "40", rounding=12, raycast=False)]),
        obj("Icon", 110, 40, 140, 140, [image("#FFFFFF", icon_sprite, raycast=False, aspect=True)]),
        obj("Description", 10, 200, 340, 60, [text("", 28, "#FFFFFF", "MiddleCenter", bold=True)]),
        obj("BottomContainer", 30, 310, 300, 64, [image(title_color, rounding=12, raycast=False)], [
            obj("Text", 0, 0, 0, 0, [text("", 24, "#FFFFFF", "MiddleCenter", bold=True)], anchor='full')]),
    ])
shop_content = obj("Content", 0, 0, 0, 0, [image("#182232")], [
    obj("HeaderBand", 0, 0, 1280, 64, [image("#101826")]),
    label("Title", 24, 10, 500, 44, "Shop", 30, "#FFFFFF", "MiddleLeft", bold=True),
    button("ExitButton", 1106, 10, 150, 44, "Back", "#52607A", 20),
    obj("Balance", 340, 84, 600, 48, [image("#101826", rounding=24)], [
        obj("Text", 0, 0, 0, 0, [text("", 24, "#F2C230", "MiddleCenter", bold=True)], anchor='full')]),
    ad_button("WatchAdsCash", 220, "#3E9E5B", "Icon/Shop/Cash"),
    ad_button("WatchAdsGold", 700, "#D9A520", "Icon/Shop/Gold"),
], anchor='full')
shop = {"name": "ShopView", "components": [{"type": "Canvas", "fields": {"m_SortOrder": 3}}, rt(0, 0, 0, 0, 'full'),
        {"type": "ShopView", "fields": {"m_ViewObject": ref("Content"), "m_ExitButton": ref("Content/ExitButton"),
         "m_TitleText": ref("Content/Title"), "m_CashAndGoldText": ref("Content/Balance/Text"),
         "m_WatchAdsCashButton": ref("Content/WatchAdsCash"), "m_WatchAdsGoldButton": ref("Content/WatchAdsGold")}}],
        "children": [dict(shop_content, active=False)]}
dump(shop, A + 'ShopView.json')

# ---- Skills ----
skill_item = obj("SkillItem", 0, 0, 150, 96, [image("#33465F", rounding=10), {"type": "Button", "fields": {}}], [
    obj("IconWrapper", 8, 8, 52, 52, [image("#00000000", raycast=False)], [obj("Icon", 0, 0, 52, 52, [image("#FFFFFF", raycast=False, aspect=True)])]),
    obj("SkillLevel", 64, 8, 80, 24, [text("", 14, "#9FE8FF", "MiddleRight", bold=True)]),
    obj("SkillName", 6, 62, 138, 30, [text("", 13, "#FFFFFF", "MiddleCenter", bold=True)]),
])
dump(skill_item, A + 'SkillItem.json')
dump(obj("SkillCategory", 0, 0, 640, 136, [], [
    obj("Title", 4, 0, 620, 30, [text("", 20, "#F0C070", "MiddleLeft", bold=True)]),
    obj("Items", 0, 34, 640, 96, [{"type": "LayoutGroup", "fields": {"m_Axis": 1, "m_Spacing": 10, "m_ControlChildSize": False}}]),
]), A + 'SkillCategory.json')
skills_content = obj("Content", 0, 0, 0, 0, [image("#182232")], [
    obj("HeaderBand", 0, 0, 1280, 64, [image("#101826")]),
    label("Title", 24, 10, 500, 44, "Skills", 30, "#FFFFFF", "MiddleLeft", bold=True),
    button("ExitButton", 1106, 10, 150, 44, "Back", "#52607A", 20),
    obj("ListPanel", 16, 76, 680, 628, [image("#223044", rounding=12)], [
        obj("Scroll", 12, 12, 656, 604, [{"type": "ScrollView", "fields": {"m_Content": ref("Content/ListPanel/Scroll/Container")}}], [
            obj("Container", 0, 0, 656, 0, [{"type": "LayoutGroup", "fields": {"m_Spacing": 8, "m_FitContent": True, "m_ControlChildSize": False}}]),
        ]),
    ]),
    obj("DetailPanel", 712, 76, 552, 628, [image("#223044", rounding=12)], [
        obj("Icon", 20, 20, 110, 110, [image("#FFFFFF", raycast=False, aspect=True)]),
        label("Text", 20, 144, 512, 390, "", 18, "#FFFFFF"),
        button("BuyCash", 20, 560, 250, 52, "-", "#3E9E5B", 22),
        button("BuyGold", 282, 560, 250, 52, "-", "#D9A520", 22),
    ]),
], anchor='full')
skills = {"name": "SkillsView", "components": [{"type": "Canvas", "fields": {"m_SortOrder": 2}}, rt(0, 0, 0, 0, 'full'),
          {"type": "SkillsView", "fields": {"m_ViewObject": ref("Content"), "m_ExitButton": ref("Content/ExitButton"),
           "m_TitleText": ref("Content/Title"), "m_ScrollView": ref("Content/ListPanel/Scroll"),
           "m_SkillCategoryContainer": ref("Content/ListPanel/Scroll/Container"),
           "m_SelectedSkillIcon": ref("Content/DetailPanel/Icon"), "m_SelectedSkillText": ref("Content/DetailPanel/Text"),
           "m_BuySkillWithCashButton": ref("Content/DetailPanel/BuyCash"), "m_BuySkillWithGoldButton": ref("Content/DetailPanel/BuyGold")}}],
          "children": [dict(skills_content, active=False)]}
dump(skills, A + 'SkillsView.json')

# ---- Character upgrades ----
cu_item = obj("CharacterUpgradeItem", 0, 0, 660, 132, [], [
    obj("Body", 0, 0, 660, 132, [image("#2B3B52", rounding=12)], [
        obj("Name", 16, 10, 380, 34, [text("", 22, "#FFFFFF", "MiddleLeft", bold=True)]),
        obj("Effect", 16, 48, 380, 76, [text("", 17, "#DDE6F0", "UpperLeft")]),
        button("BuyCashButton", 404, 32, 118, 66, "", "#3E9E5B", 15),
        button("BuyGoldButton", 530, 32, 118, 66, "", "#D9A520", 15),
    ]),
])
dump(cu_item, A + 'CharacterUpgradeItem.json')
cu_preview = obj("Preview", 16, 330, 540, 300, [image("#1A2636", rounding=12, raycast=False), {"type": "CharacterPreview"}],
                 [dict(p) for p in preview_parts])
for p in cu_preview["children"]:
    # The figure a little larger and more to the middle of the wider box.
    f = p["components"][0]["fields"]
    f["m_AnchoredPosition"] = [f["m_AnchoredPosition"][0] * 1.05 + 110, f["m_AnchoredPosition"][1] * 1.05]
    f["m_SizeDelta"] = [f["m_SizeDelta"][0] * 1.05, f["m_SizeDelta"][1] * 1.05]
cu_content = obj("Content", 0, 0, 0, 0, [image("#182232")], [
    obj("HeaderBand", 0, 0, 1280, 64, [image("#101826")]),
    label("Title", 24, 10, 600, 44, "Character Upgrade", 30, "#FFFFFF", "MiddleLeft", bold=True),
    button("ExitButton", 1106, 10, 150, 44, "Back", "#52607A", 20),
    obj("StatusPanel", 16, 76, 572, 628, [image("#223044", rounding=12)], [
        label("Status", 20, 16, 532, 170, "", 20, "#FFFFFF"),
        label("Info", 20, 196, 532, 120, "", 15, "#9FB3C8"),
        cu_preview,
    ]),
    obj("Items", 604, 76, 660, 628, [{"type": "LayoutGroup", "fields": {"m_Spacing": 12, "m_ControlChildSize": False}}]),
], anchor='full')
cu = {"name": "CharacterUpgradeView", "components": [{"type": "Canvas", "fields": {"m_SortOrder": 2}}, rt(0, 0, 0, 0, 'full'),
      {"type": "CharacterUpgradeView", "fields": {"m_ViewObject": ref("Content"), "m_ExitButton": ref("Content/ExitButton"),
       "m_TitleText": ref("Content/Title"), "m_StatusText": ref("Content/StatusPanel/Status"), "m_InfoText": ref("Content/StatusPanel/Info"),
       "m_UpgradeItemContainer": ref("Content/Items"), "m_Preview": ref("Content/StatusPanel/Preview")}}],
      "children": [dict(cu_content, active=False)]}
dump(cu, A + 'CharacterUpgradeView.json')

# ---- Limited sale ----
sale_box = obj("Box", 260, 110, 760, 500, [image("#2B3B52", rounding=16), outline("#00000080", (2, -2))], [
    obj("Ribbon", 0, 0, 760, 64, [image("#C0392B", rounding=16)]),
    label("LimitedOffer", 24, 8, 500, 48, "", 30, "#FFFFFF", "MiddleLeft", bold=True),
    obj("Badge", 600, 8, 140, 48, [image("#F2C230", rounding=24)], [
        obj("Text", 0, 0, 0, 0, [text("", 28, "#3A2A00", "MiddleCenter", bold=True)], anchor='full')]),
    obj("Glow", 30, 84, 400, 190, [image("#FFFFFF", raycast=False)]),
    obj("WideImage", 40, 94, 380, 170, [image("#FFFFFF", raycast=False, aspect=True)]),
    obj("Image", 140, 94, 180, 170, [image("#FFFFFF", raycast=False, aspect=True)]),
    label("Name", 450, 92, 290, 44, "", 28, "#FFFFFF", "MiddleLeft", bold=True),
    label("OriginalCost", 450, 144, 290, 36, "", 24, "#8FA3BA", "MiddleLeft"),
    label("Balance", 30, 300, 700, 32, "", 20, "#DDE6F0", "MiddleCenter"),
    button("BuyButton", 160, 360, 440, 62, "Buy", "#3E9E5B", 26),
    button("ExitButton", 300, 436, 160, 44, "Close", "#52607A", 18),
])
sale_content = obj("Content", 0, 0, 0, 0, [image("#000000A8")], [sale_box], anchor='full')
S = "Content/Box/"
sale = {"name": "ItemDiscountView", "components": [{"type": "Canvas", "fields": {"m_SortOrder": 20}}, rt(0, 0, 0, 0, 'full'),
        {"type": "ItemDiscountView", "fields": {"m_ViewObject": ref("Content"), "m_ExitButton": ref(S + "ExitButton"),
         "m_BuyButton": ref(S + "BuyButton"), "m_LimitedOfferText": ref(S + "LimitedOffer"), "m_EquipmentName": ref(S + "Name"),
         "m_OriginalCostText": ref(S + "OriginalCost"), "m_DiscountedRateText": ref(S + "Badge/Text"), "m_CashText": ref(S + "Balance"),
         "m_EquipmentGlowImage": ref(S + "Glow"), "m_EquipmentWideImage": ref(S + "WideImage"), "m_EquipmentImage": ref(S + "Image")}}],
        "children": [dict(sale_content, active=False)]}
dump(sale, A + 'ItemDiscountView.json')
