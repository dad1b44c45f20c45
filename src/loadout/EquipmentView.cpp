/*
 * Runs the loadout screen: choosing a perk class, filling its slots, buying items and weapon
 * upgrades, and raising a class's tier. A slot press stores the slot in m_EquipmentSelectMode and
 * opens the selection list; a cell there stores the item in m_SelectedEquipment and opens the
 * confirm panel, whose buttons equip or buy it. Purchases pass through ProfilePurchase::Commit,
 * and the texts and slots are then redrawn from the profile. The item records must be built for
 * the current language before slots or lists are drawn, and the slot mode must still match the
 * open list when Equip writes.
 */
#include "loadout/EquipmentView.h"

#include <algorithm>

#include "app/ColorUtil.h"
#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/PrefsData.h"
#include "app/TextFormat.h"
#include "loadout/LoadoutArt.h"
#include "app/art/IconArt.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/Dialog.h"
#include "app/view/ViewManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/gfx/text/Fonts.h"
#include "engine/gfx/text/TextLayout.h"
#include "loadout/LoadoutLists.h"
#include "loadout/LoadoutTexts.h"
#include "loadout/PurchaseDialogs.h"
#include "loadout/ShopView.h"
#include "menus/SetupRoute.h"
#include "menus/TopBarView.h"
#include "online/screens/ServerLobbyView.h"
#include "loadout/CharacterPreview.h"
#include "profile/EquipmentCatalogue.h"
#include "profile/WeaponGadgetFit.h"
#include "profile/PlayerDataManager.h"
#include "profile/CloudDataManager.h"
#include "profile/social/AchievementManager.h"

namespace Tarvex::View {

using UI::Widgets;
using M = EquipmentSelectMode;

ENGINE_REGISTER(EquipmentView, ViewBase) {
// The macro makes the field name from the member name, so the two cannot drift apart; renaming a
// member also renames its registered field.
#define F(name) c.Field(#name, &EquipmentView::name)
    F(m_RewardSound);
    F(m_TitleText); F(m_ExitButton); F(m_NextButton); F(m_PerkTitleText); F(m_PerkButtons); F(m_SelectedPerkImage);
    F(m_SelectedPerkInfoText); F(m_StartingEquipmentText); F(m_SecondaryWeaponPenaltyInfoText);
    F(m_EquipmentBaseContainer); F(m_Slots); F(m_SwapWeaponsButton); F(m_PrimaryWeaponUpgradeButton);
    F(m_SecondaryWeaponUpgradeButton); F(m_PrimaryWeaponBlockedButton); F(m_SecondaryWeaponBlockedButton);
    F(m_TierUpButton); F(m_ShowTierBonusButton); F(m_Preview);
    F(m_SelectEquipmentPanel); F(m_SelectEquipmentText); F(m_SelectEquipmentExitButton); F(m_SelectItemScrollRect);
    F(m_SelectItemContainer);
    F(m_ConfirmPanel); F(m_ConfirmWeaponContainer); F(m_ConfirmWeaponGlowImage); F(m_ConfirmWeaponImage);
    F(m_ConfirmWeaponName); F(m_ConfirmWeaponDescription); F(m_ConfirmWeaponStatsText); F(m_WeaponCategoryText);
    F(m_ConfirmEquipmentContainer); F(m_ConfirmEquipmentGlowImage); F(m_ConfirmEquipmentImage);
    F(m_ConfirmEquipmentName); F(m_ConfirmEquipmentDescription); F(m_EquipButton); F(m_BuyEquipmentWithCashButton);
    F(m_BuyEquipmentWithGoldButton); F(m_BuyEquipmentWithGoldOnlyButton); F(m_OpenUpgradesButton);
    F(m_BuyEquipmentExitButton);
    F(m_WeaponUpgradePanel); F(m_WeaponUpgradeWeaponNameText); F(m_WeaponUpgradeImage); F(m_WeaponUpgradeGlowImage);
    F(m_WeaponUpgradeStatsText); F(m_WeaponUpgradeGroupContainer); F(m_WeaponUpgradeCloseButton);
    F(m_ConfirmTierUpPanel); F(m_ConfirmTierUpTitleText); F(m_ConfirmTierUpReachedMaxLevelText);
    F(m_ConfirmTierUpCurrentTierText); F(m_ConfirmTierUpCurrentPerkIcon); F(m_ConfirmTierUpNextTierText);
    F(m_ConfirmTierUpNextPerkIcon); F(m_ConfirmTierUpBonusText); F(m_ConfirmTierUpDescriptionText);
    F(m_ConfirmTierUpWarningText); F(m_ConfirmTierUpConfirmButton); F(m_ConfirmTierUpCancelButton);
    F(m_TierUpPanel); F(m_TierUpYouAreNowText); F(m_TierUpPerkText); F(m_TierUpPerkIcon); F(m_TierUpPerkTierText);
    F(m_TierUpBonusText); F(m_TierUpAcceptButton);
    F(m_TierExplanationPanel); F(m_TierExplanationTitleText); F(m_TierExplanationPerkIcon);
    F(m_TierExplanationTierLevelText); F(m_TierExplanationBonusText); F(m_TierExplanationText); F(m_PrivilegedSkillText);
    F(m_TierExplanationCloseButton);
    F(m_ShopView); F(m_AbilityView); F(m_ActivePerkButtonColor); F(m_InactivePerkButtonColor);
#undef F
}

EquipmentView* EquipmentView::m_Instance = nullptr;

namespace {

// One cell plus its gap takes 146 by 134 units; AddGrid uses these steps for the column count, the
// grid's height and the cell positions.
constexpr float CellWidth = 138, CellHeight = 126, CellGap = 8;

PlayerData& Data() { return PlayerDataManager::SavedData(); }

// This helper and the ones below accept a null object and do nothing, so a screen that lacks an
// optional part can still be updated without a check at every call.
void SetActive(Engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
bool IsActive(const Engine::GameObject* o) { return o && o->ActiveSelf(); }

void SetSprite(Engine::GameObject* o, const std::string& sprite) {
    if (!o) return;
    if (auto* image = o->GetComponent<Engine::UI::Image>()) image->SetSprite(sprite);
}

void SetTint(Engine::GameObject* o, const std::string& hex) {
    if (!o) return;
    if (auto* image = o->GetComponent<Engine::UI::Image>()) image->SetColor(ColorUtil::HexToColor(hex, Engine::Color{1, 1, 1, 1}));
}

Engine::GameObject* Child(Engine::GameObject* o, const std::string& path) { return o ? o->Find(path) : nullptr; }

void SetButtonLabel(Engine::GameObject* button, const std::string& text) { Widgets::SetText(Widgets::ButtonLabel(button), text); }

void SetInteractable(Engine::GameObject* button, bool on) {
    if (!button) return;
    if (auto* s = button->GetComponent<Engine::UI::Selectable>()) s->SetInteractable(on);
}

// Collects a weapon's upgrade levels in the fixed order that the statistics text expects. Upgrades
// without a record stay at 0, as does the whole set for a weapon that has none.
UpgradeLevels LevelsOf(Equipment weapon) {
    UpgradeLevels levels{};
    for (const auto& group : Data().weaponUpgrades)
        if (group.Equipment == weapon)
            for (const auto& u : group.Upgrades) {
                // Enum values from 1 to 6 map to places 0 to 5. A value of 0 gives -1 and a value
                // of 7 gives 6, and both are skipped rather than written outside the array.
                const int i = static_cast<int>(u.UpgradeType) - 1;
                if (i >= 0 && i < 6) levels[static_cast<std::size_t>(i)] = u.Level;
            }
    return levels;
}

// The slots the screen wires, captions and redraws. A new slot has to be added here as well as to
// the enum, or its button would neither react nor show its item.
constexpr M SlotModes[] = {M::PrimaryWeapon,        M::PrimaryWeaponGadget1,   M::PrimaryWeaponGadget2,
                           M::PrimaryWeaponGadget3, M::PrimaryWeaponGadget4,   M::SecondaryWeapon,
                           M::SecondaryWeaponGadget1, M::SecondaryWeaponGadget2, M::SecondaryWeaponGadget3,
                           M::SecondaryWeaponGadget4, M::Armor,               M::Med,
                           M::Grenade,              M::CharacterGadget1,       M::CharacterGadget2,
                           M::Hat,                  M::Back};

// The room lobby republishes the loadout the next time it shows.
void TellLobbyTheLoadoutChanged() {
    // The cast gives null both when the view is not found and when it is of another type, so
    // without a lobby this does nothing.
    if (auto* lobby = dynamic_cast<ServerLobbyView*>(Menus::SetupRoute::FindView("ServerLobbyView")))
        lobby->SetBroadcastEquipmentUpdate(true);
}

} // namespace

void EquipmentView::NotifyBalanceChanged() {
    TopBarView::UpdateCashAndGoldText();
}

// One return for every opener (the hub, the battle setup, the room lobby):
// the last screen that opened the loadout is where its back button goes, so
// a lobby left behind is not the back target of a later visit from the hub.
void EquipmentView::SetReturningView(ViewBase* view) { Menus::SetupRoute::SetEquipmentReturn(view); }

// Builds the records on first use, for callers that ask before the language has been applied. The
// returned pointer is valid until the next build, which replaces the records.
const EquipmentInfo* EquipmentView::GetEquipmentInfo(Equipment equipment) {
    if (!m_EquipmentInfo.Built()) m_EquipmentInfo.Build(I18N::LanguageManager::Data());
    return m_EquipmentInfo.Find(equipment);
}

Engine::GameObject* EquipmentView::SlotButton(M mode) const { return Child(m_Slots, std::string(Engine::EnumName(mode))); }

void EquipmentView::OnInitialized() {
    m_Instance = this;
    LoadoutArt::EnsureGenerated();
    InitializeButtonListeners();
    SetActive(m_SelectEquipmentPanel, false);
    SetActive(m_ConfirmPanel, false);
    SetActive(m_WeaponUpgradePanel, false);
    SetActive(m_ConfirmTierUpPanel, false);
    SetActive(m_TierUpPanel, false);
    SetActive(m_TierExplanationPanel, false);
    // The cached perk comes from the preferences and may hold a number that is no perk at all, so
    // it is checked before it is used to look anything up.
    m_SelectedPerk = PrefsData::CachedPerk();
    if (!Engine::IsDefinedEnum(m_SelectedPerk)) m_SelectedPerk = PerkType::Gunslinger;
    // ActivePerk points at the profile's own record instead of a copy, so later changes to that
    // record are visible through it.
    if (Data().HasPerk(m_SelectedPerk)) GlobalData::ActivePerk = &Data().GetPerkData(m_SelectedPerk);
}

// Wires the buttons once. The handlers read m_SelectedPerk and m_SelectedEquipment at the moment
// of the press, so they need no rewiring when the perk or item changes; only the perk and slot
// buttons capture a fixed value.
void EquipmentView::InitializeButtonListeners() {
    Widgets::OnClick(m_ExitButton, *this, [this] { SwitchToReturningView(); });
    Widgets::OnClick(m_NextButton, *this, [this] { SwitchToAbilityView(); });
    for (const auto perk : Engine::AllEnumValues<PerkType>()) {
        Widgets::OnClick(Child(m_PerkButtons, std::string(Engine::EnumName(perk))), *this, [this, perk] {
            SetPerk(perk);
            PlayClickSound();
        });
    }
    for (M mode : SlotModes)
        Widgets::OnClick(SlotButton(mode), *this, [this, mode] {
            OpenEquipmentSelectPanel(mode);
            PlayClickSound();
        });
    Widgets::OnClick(m_SwapWeaponsButton, *this, [this] { SwapWeapons(); });
    Widgets::OnClick(m_PrimaryWeaponUpgradeButton, *this, [this] {
        PlayClickSound();
        OpenWeaponUpgradePanel(Data().GetPerkWeaponEquipment(m_SelectedPerk).primaryWeapon);
    });
    Widgets::OnClick(m_SecondaryWeaponUpgradeButton, *this, [this] {
        PlayClickSound();
        OpenWeaponUpgradePanel(Data().GetPerkWeaponEquipment(m_SelectedPerk).secondaryWeapon);
    });
    Widgets::OnClick(m_SelectEquipmentExitButton, *this, [this] {
        PlayCancelSound();
        CloseEquipmentSelectPanel();
    });
    Widgets::OnClick(m_BuyEquipmentExitButton, *this, [this] {
        PlayCancelSound();
        CloseEquipmentConfirmPanel();
    });
    Widgets::OnClick(m_OpenUpgradesButton, *this, [this] {
        PlayClickSound();
        OpenWeaponUpgradePanel(m_SelectedEquipment);
    });
    Widgets::OnClick(m_WeaponUpgradeCloseButton, *this, [this] {
        PlayCancelSound();
        CloseWeaponUpgradePanel();
    });
    // The buttons of the confirm panel act on the item it shows at the moment of the press.
    Widgets::OnClick(m_EquipButton, *this, [this] { Equip(m_SelectedEquipment); });
    Widgets::OnClick(m_BuyEquipmentWithCashButton, *this, [this] { BuyEquipment(m_SelectedEquipment, PurchaseCurrency::Cash); });
    Widgets::OnClick(m_BuyEquipmentWithGoldButton, *this, [this] { BuyEquipment(m_SelectedEquipment, PurchaseCurrency::Gold); });
    Widgets::OnClick(m_BuyEquipmentWithGoldOnlyButton, *this,
                     [this] { BuyEquipment(m_SelectedEquipment, PurchaseCurrency::Gold); });
    Widgets::OnClick(m_TierUpButton, *this, [this] {
        const PerkData& p = Data().GetPerkData(m_SelectedPerk);
        // The same condition that shows the button in SetPerk, tested again at the press: the perk
        // must be at its top level and still have a tier above it.
        if (!(p.tier < GameSettings::MaxTierLevel && p.level >= GameSettings::MaxPerkLevel)) {
            PlayErrorSound();
            return;
        }
        SetActive(m_EquipmentBaseContainer, false);
        PlayClickSound();
        ShowTierUpConfirmPanel();
    });
    Widgets::OnClick(m_ShowTierBonusButton, *this, [this] {
        PlayClickSound();
        ShowTierExplanationPanel();
        SetActive(m_EquipmentBaseContainer, false);
    });
    WireTierPanels();
}

namespace {
// The slot's caption in the game language; the weapon slots keep the scene's.
std::string SlotCaption(const I18N::LanguageSchemeEquipmentView& e, M mode) {
    switch (mode) {
        case M::PrimaryWeaponGadget1:
        case M::SecondaryWeaponGadget1: return e.weaponGadget1;
        case M::PrimaryWeaponGadget2:
        case M::SecondaryWeaponGadget2: return e.weaponGadget2;
        case M::PrimaryWeaponGadget3:
        case M::SecondaryWeaponGadget3: return e.weaponGadget3;
        case M::PrimaryWeaponGadget4:
        case M::SecondaryWeaponGadget4: return e.weaponGadget4;
        case M::Armor: return e.armor;
        case M::Med: return e.med;
        case M::Grenade: return e.grenade;
        case M::Hat: return e.hat;
        case M::Back: return e.backEquipment;
        case M::CharacterGadget1: return e.characterGadget1;
        case M::CharacterGadget2: return e.characterGadget2;
        default: return {};
    }
}
// A slot caption on one line: the font steps down until the text fits.
void FitCaption(Engine::GameObject* label, const std::string& caption) {
    Widgets::SetText(label, caption);
    auto* text = label ? label->GetComponent<Engine::UI::Text>() : nullptr;
    auto* rect = label ? label->GetComponent<Engine::UI::RectTransform>() : nullptr;
    if (!text || !rect) return;
    constexpr float kDesignSize = 12, kSmallest = 9;
    // The glyphs must be requested and built before the text is measured. If the fonts are still
    // not built, the loop is skipped and the caption keeps the design size of 12.
    Engine::UI::Fonts::RequestGlyphs(caption);
    Engine::UI::Fonts::EnsureBuilt();
    float size = kDesignSize;
    if (Engine::UI::Fonts::IsBuilt()) {
        Engine::UI::TextSettings settings = text->Settings();
        // Sizes 12, 11 and 10 are measured in turn and the first that fits is taken. When none
        // does, the loop ends at 9, which is used without measuring, so a very long caption may
        // still be wider than its label.
        for (; size > kSmallest; size -= 1) {
            settings.fontSize = size;
            if (Engine::UI::MeasureText(caption, settings, 0).x <= rect->SizeDelta().x) break;
        }
    }
    text->SetFontSize(size);
}

// A perk button's class name, on up to two lines under the icon: the font
// steps down until no word is wider than the button and the lines fit.
void FitPerkName(Engine::GameObject* label, const std::string& name) { Widgets::SetTextFitted(label, name, 12, 8); }

} // namespace

// Relabels the screen and rebuilds whatever contains translated text. The order matters towards
// the end: the item records come first, then the perk buttons, and SetPerk last, because it
// redraws the slots from the new records.
void EquipmentView::OnLanguageChanged(const I18N::LanguageScheme& t) {
    m_Texts = &t;
    // The number format follows the language and is set before any text with grouped digits is
    // made below.
    NumberFormat::SetLanguage(static_cast<int>(I18N::LanguageManager::Language()));
    const auto& e = t.equipmentView;
    SetButtonLabel(m_ExitButton, e.back);
    SetButtonLabel(m_NextButton, e.next);
    SetButtonLabel(m_SelectEquipmentExitButton, e.back);
    SetButtonLabel(m_EquipButton, e.equip);
    SetButtonLabel(m_BuyEquipmentExitButton, e.back);
    SetButtonLabel(m_WeaponUpgradeCloseButton, t.common.close);
    Widgets::SetText(m_TitleText, e.equipment);
    Widgets::SetText(m_PerkTitleText, e.perk);
    Widgets::SetText(m_StartingEquipmentText, e.startingEquipment);
    Widgets::SetText(m_SecondaryWeaponPenaltyInfoText, e.SecondaryWeaponPenaltyInfo);
    for (M mode : SlotModes) {
        // Slots without a wording of their own, such as the weapon gadgets, fall back to the
        // general text for an empty slot.
        std::string empty = e.empty;
        if (mode == M::Armor) empty = e.noArmor;
        if (mode == M::Med) empty = e.noMed;
        if (mode == M::Grenade) empty = e.noGrenade;
        if (mode == M::CharacterGadget1 || mode == M::CharacterGadget2) empty = e.noGadget;
        if (mode == M::Hat) empty = e.noHat;
        if (mode == M::Back) empty = e.noBack;
        Widgets::SetText(Child(SlotButton(mode), "InnerBG/EmptyText"), empty);
        if (const std::string caption = SlotCaption(e, mode); !caption.empty())
            FitCaption(Child(SlotButton(mode), "Caption"), caption);
    }
    SetButtonLabel(m_SwapWeaponsButton, e.swap);
    SetButtonLabel(m_PrimaryWeaponBlockedButton, e.notAvailableInGunGameMode);
    SetButtonLabel(m_SecondaryWeaponBlockedButton, e.notAvailableInGunGameMode);
    SetButtonLabel(m_TierUpButton, t.Tier.TierUp);
    SetButtonLabel(m_ShowTierBonusButton, t.Tier.ShowTierBonus);
    SetButtonLabel(m_PrimaryWeaponUpgradeButton, e.upgrade);
    SetButtonLabel(m_SecondaryWeaponUpgradeButton, e.upgrade);
    // Until this has run once the record map is empty, and SetPerk then leaves the slots alone;
    // with the build placed after SetPerk, the slots would show the old language or nothing.
    m_EquipmentInfo.Build(t);
    SetButtonLabel(m_OpenUpgradesButton, e.upgrade);
    LabelTierPanels(t);
    UpdatePerkLevels();  // the perk buttons carry the class names
    SetPerk(m_SelectedPerk);
}

void EquipmentView::OnShow() {
    // Set again on each showing, since the pointer may have been moved to another perk while a
    // different view was active.
    if (Data().HasPerk(m_SelectedPerk)) GlobalData::ActivePerk = &Data().GetPerkData(m_SelectedPerk);
    ShopView::SetReturningView(this);
    UpdatePerkLevels();
    CloseEquipmentSelectPanel();
    CloseEquipmentConfirmPanel();
    // Opened from the main menu or the room lobby there is no next step.
    const ViewBase* back = ReturningView();
    const bool fromHub = !back || back->ClassName() == "MainView" || back->ClassName() == "ServerLobbyView";
    // The next step leads to the ability view and makes sense only while a battle is being set up:
    // the opener is some other view and a game mode has been chosen.
    const bool next = !fromHub && GlobalData::GameMode != GameMode::None;
    SetActive(m_NextButton, next);
    // Without a next step the back button takes the corner.
    auto* backRect = m_ExitButton ? m_ExitButton->GetComponent<Engine::UI::RectTransform>() : nullptr;
    auto* nextRect = m_NextButton ? m_NextButton->GetComponent<Engine::UI::RectTransform>() : nullptr;
    if (backRect && nextRect) {
        // The designed position is recorded once, before the button is first moved. Reading it on
        // every showing would pick up the corner position from an earlier visit and lose the
        // original place.
        if (!m_BackPositionKept) {
            m_BackPosition = backRect->AnchoredPosition();
            m_BackPositionKept = true;
        }
        backRect->SetAnchoredPosition(next ? m_BackPosition : nextRect->AnchoredPosition());
    }
    Menus::SetupRoute::SetShopReturn(this);
    Menus::SetupRoute::SetOptionsReturn(this);
    UpdateSelectedEquipments();
    const auto mode = GlobalData::GameMode;
    // In these modes the two blocked buttons are shown for the weapons, labelled as not available;
    // the other slots stay open for editing.
    const bool blocked = mode == GameMode::GunGame || mode == GameMode::ZombieGunGame || mode == GameMode::WaveDefense ||
                         mode == GameMode::WaveDefenseZ;
    SetActive(m_PrimaryWeaponBlockedButton, blocked);
    SetActive(m_SecondaryWeaponBlockedButton, blocked);
}

// One press closes one layer, from the top down. The upgrade panel can lie over the confirm panel,
// which in turn lies over the selection list, so testing them in another order would close a panel
// underneath. With nothing open, the press leaves the screen.
void EquipmentView::OnEscaped() {
    PlayCancelSound();
    if (CloseTierPanels()) return;
    if (UpgradePanelOpen()) return CloseWeaponUpgradePanel();
    if (ConfirmPanelOpen()) return CloseEquipmentConfirmPanel();
    if (SelectPanelOpen()) return CloseEquipmentSelectPanel();
    SwitchToReturningView();
}

// The opener registered last wins; without one the way back leads to the main menu. The result can
// still be null, which callers have to allow for.
ViewBase* EquipmentView::ReturningView() const {
    if (ViewBase* opener = Menus::SetupRoute::EquipmentReturn()) return opener;
    return Menus::SetupRoute::FindView("MainView");
}

void EquipmentView::SwitchToReturningView() {
    PlayCancelSound();
    if (ViewBase* back = ReturningView()) ViewManager::SwitchView(back);
}

void EquipmentView::SwitchToAbilityView() {
    PlayClickSound();
    ViewBase* next = m_AbilityView ? m_AbilityView : Menus::SetupRoute::FindView("AbilityView");
    if (next) ViewManager::SwitchView(next);
}

void EquipmentView::PlayEquipSound() {
    if (auto* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->PickupWeaponSound());
}

// Makes a perk the current one for the screen, the game and the preferences, then brings its
// loadout in line with the class's rules before drawing it. A perk that the profile does not hold
// is ignored and the previous choice stays.
void EquipmentView::SetPerk(PerkType perk) {
    if (!Data().HasPerk(perk)) return;
    m_SelectedPerk = perk;
    UpdateSelectedPerk();
    GlobalData::ActivePerk = &Data().GetPerkData(perk);
    PrefsData::SetCachedPerk(perk);
    TellLobbyTheLoadoutChanged();
    if (Data().HasPerkEquipment(perk)) {
        auto& loadout = Data().GetPerkEquipment(perk);
        auto& w = loadout.Equipment;
        // The correction sound is meant for a player looking at the screen; this method also runs
        // on a language change, when the view may be hidden.
        const bool visible = m_ViewObject && m_ViewObject->ActiveInHierarchy();
        // Heavy weapons belong to the Juggernaut alone. Another class found with one as its
        // primary gets the Glock17 in its place.
        if (perk != PerkType::Juggernaut && EquipmentCatalogue::IsHeavyWeapon(w.primaryWeapon)) {
            LoadoutLists::WriteSlot(loadout, M::PrimaryWeapon, Equipment::Weapon_Glock17);
            if (visible) PlayEquipSound();
        }
        // A Field Medic may carry the nano healing grenade or none; another kind is taken out of
        // the slot, leaving it empty.
        if (perk == PerkType::FieldMedic && loadout.Grenade != Equipment::None &&
            loadout.Grenade != Equipment::Grenade_NanoHealingGrenade) {
            loadout.Grenade = Equipment::None;
            if (visible) PlayEquipSound();
        }
    }
    // The slots are drawn from the item records, so there is nothing to draw before the first
    // build. OnLanguageChanged calls this method again once the records exist.
    if (m_EquipmentInfo.Size() > 0) UpdateSelectedEquipments();
    const PerkData& p = Data().GetPerkData(perk);
    SetActive(m_TierUpButton, p.tier < GameSettings::MaxTierLevel && p.level >= GameSettings::MaxPerkLevel);
    SetActive(m_ShowTierBonusButton, p.tier > 0);
}

void EquipmentView::UpdateSelectedPerk() {
    if (!Data().HasPerk(m_SelectedPerk)) return;
    const auto& t = I18N::LanguageManager::Data();
    SetSprite(m_SelectedPerkImage, Art::IconArt::PerkIcon(m_SelectedPerk));
    Widgets::SetText(m_SelectedPerkInfoText, LoadoutTexts::GetPerkInfoText(Data().GetPerkData(m_SelectedPerk), t));
    for (const auto perk : Engine::AllEnumValues<PerkType>())
        SetTint(Child(m_PerkButtons, std::string(Engine::EnumName(perk))),
                perk == m_SelectedPerk ? m_ActivePerkButtonColor : m_InactivePerkButtonColor);
}

// Refreshes the name, level, tier mark and icon on the perk buttons. The mark reads "T3" for tier
// 3 and is hidden at tier 0. Buttons of perks missing from the profile are left as they are.
void EquipmentView::UpdatePerkLevels() {
    for (const auto perk : Engine::AllEnumValues<PerkType>()) {
        if (!Data().HasPerk(perk)) continue;
        const PerkData& p = Data().GetPerkData(perk);
        Engine::GameObject* button = Child(m_PerkButtons, std::string(Engine::EnumName(perk)));
        FitPerkName(Child(button, "Name"), LoadoutTexts::GetPerkText(perk, I18N::LanguageManager::Data()));
        Widgets::SetText(Child(button, "Level"), LoadoutTexts::LevelLabel(I18N::LanguageManager::Data()) + std::to_string(p.level));
        Engine::GameObject* tier = Child(button, "Tier");
        if (p.tier > 0) Widgets::SetText(Child(tier, "Text"), TextFormat::Format("T{0}", {p.tier}));
        SetActive(tier, p.tier > 0);
        SetSprite(Child(button, "Icon"), Art::IconArt::PerkIcon(perk));
    }
}

// Draws one item into its slot button. Weapon slots show the wide picture, name and glow; the
// others switch between an icon and the text for an empty slot.
void EquipmentView::ShowSlot(M mode, Equipment item) {
    Engine::GameObject* button = SlotButton(mode);
    if (!button) return;
    const EquipmentInfo* info = m_EquipmentInfo.Find(item);
    Engine::GameObject* icon = Child(button, "InnerBG/IconImage");
    Engine::GameObject* empty = Child(button, "InnerBG/EmptyText");
    if (LoadoutLists::IsWeaponSlot(mode)) {
        SetSprite(icon, info ? info->fitSprite : std::string());
        SetActive(icon, info != nullptr);
        Widgets::SetText(Child(button, "InnerBG/WeaponNameText"), info ? info->name : std::string());
        SetSprite(Child(button, "InnerBG/Glow"), info ? EquipmentInfoCatalogue::GetGlowImage(*info) : std::string());
        return;
    }
    // Having a record is not enough to count as filled, because the catalogue can hold a record
    // for None as well; the value itself has to be tested too.
    const bool filled = item != Equipment::None && info;
    if (filled) SetSprite(icon, info->sprite);
    SetActive(icon, filled);
    SetActive(empty, !filled);
}

// Redraws the slots and the figure from the current perk's loadout. It is called after changes to
// that loadout, so the slot buttons and the preview show the same state.
void EquipmentView::UpdateSelectedEquipments() {
    if (!Data().HasPerkEquipment(m_SelectedPerk)) return;
    const PerkEquipment& loadout = Data().GetPerkEquipment(m_SelectedPerk);
    for (M mode : SlotModes) ShowSlot(mode, LoadoutLists::SlotItem(loadout, mode));
    // Healing weapons have no upgrades, and OpenWeaponUpgradePanel refuses them, so the button is
    // hidden for them here.
    SetActive(m_PrimaryWeaponUpgradeButton, !EquipmentCatalogue::IsHealingWeapon(loadout.Equipment.primaryWeapon));
    SetActive(m_SecondaryWeaponUpgradeButton, !EquipmentCatalogue::IsHealingWeapon(loadout.Equipment.secondaryWeapon));
    SetActive(m_SecondaryWeaponPenaltyInfoText, false);
    if (m_Preview)
        if (auto* preview = m_Preview->GetComponent<CharacterPreview>()) preview->Show(loadout, Data().playerColor);
}

// Exchanges the two weapons together with their gadgets, then saves and redraws. The gadgets have
// to travel with their weapon, since their slots belong to the weapon they are fitted to.
void EquipmentView::SwapWeapons() {
    auto& w = Data().GetPerkWeaponEquipment(m_SelectedPerk);
    // A full copy is needed because the primary fields are overwritten first. Without it the
    // secondary slot would receive its own old weapon back.
    const WeaponEquipment before = w;
    w.primaryWeapon = before.secondaryWeapon;
    w.primaryWeaponGadget1 = before.secondaryWeaponGadget1;
    w.primaryWeaponGadget2 = before.secondaryWeaponGadget2;
    w.primaryWeaponGadget3 = before.secondaryWeaponGadget3;
    w.primaryWeaponGadget4 = before.secondaryWeaponGadget4;
    // A heavy weapon is not moved to the secondary slot. With a heavy primary and a rifle as
    // secondary, the swap gives the rifle as primary and a bare Glock17 as secondary, and the
    // heavy weapon leaves the loadout.
    if (EquipmentCatalogue::IsHeavyWeapon(before.primaryWeapon)) {
        w.secondaryWeapon = Equipment::Weapon_Glock17;
        w.secondaryWeaponGadget1 = w.secondaryWeaponGadget2 = w.secondaryWeaponGadget3 = w.secondaryWeaponGadget4 =
            Equipment::None;
    } else {
        w.secondaryWeapon = before.primaryWeapon;
        w.secondaryWeaponGadget1 = before.primaryWeaponGadget1;
        w.secondaryWeaponGadget2 = before.primaryWeaponGadget2;
        w.secondaryWeaponGadget3 = before.primaryWeaponGadget3;
        w.secondaryWeaponGadget4 = before.primaryWeaponGadget4;
    }
    // The cloud copy is sent only after the local save has succeeded, so the cloud does not get
    // ahead of the stored profile.
    if (PlayerDataManager::Save()) CloudDataManager::Save(Data());
    UpdateSelectedEquipments();
    PlayEquipSound();
}

// ---- Selection panel ----

bool EquipmentView::SelectPanelOpen() const { return IsActive(m_SelectEquipmentPanel); }

// The mode is stored first because the routine reads it for the title and the list. A routine
// still waiting from an earlier press is stopped, so quick presses on two slots end with the list
// of the second one.
void EquipmentView::OpenEquipmentSelectPanel(M mode) {
    m_EquipmentSelectMode = mode;
    StopRoutine(m_CoRebuildSelectPanelLayout);
    m_CoRebuildSelectPanelLayout = StartRoutine(CoRebuildSelectPanelLayout());
}

// Fills the list while the panel is still hidden, waits, and only then swaps it with the base
// container.
Engine::Routine EquipmentView::CoRebuildSelectPanelLayout() {
    const auto& t = I18N::LanguageManager::Data();
    const auto& e = t.equipmentView;
    std::string title;
    switch (m_EquipmentSelectMode) {
        case M::PrimaryWeapon:
        case M::SecondaryWeapon: title = e.startingWeapon; break;
        case M::PrimaryWeaponGadget1:
        case M::SecondaryWeaponGadget1: title = e.weaponGadget1; break;
        case M::PrimaryWeaponGadget2:
        case M::SecondaryWeaponGadget2: title = e.weaponGadget2; break;
        case M::PrimaryWeaponGadget3:
        case M::SecondaryWeaponGadget3: title = e.weaponGadget3; break;
        case M::PrimaryWeaponGadget4:
        case M::SecondaryWeaponGadget4: title = e.weaponGadget4; break;
        case M::Armor: title = e.armor; break;
        case M::Med: title = e.med; break;
        case M::Grenade: title = e.grenade; break;
        case M::Hat: title = e.hat; break;
        case M::Back: title = e.backEquipment; break;
        case M::CharacterGadget1: title = e.characterGadget1; break;
        case M::CharacterGadget2: title = e.characterGadget2; break;
        default: break;
    }
    Widgets::SetText(m_SelectEquipmentText, title);
    UpdateEquipmentSelectPanel();
    // The wait gives the new cells a frame before the layout is rebuilt and the panel appears.
    // During it the routine can be stopped, which is how a close or a second open cancels this
    // one.
    co_await Engine::NextFrame{};
    SetActive(m_EquipmentBaseContainer, false);
    SetActive(m_SelectEquipmentPanel, true);
    Widgets::RebuildLayout(m_SelectItemContainer);
    // The handle is emptied at the end so that a later StopRoutine does not act on a routine that
    // has finished.
    m_CoRebuildSelectPanelLayout = {};
}

void EquipmentView::CloseEquipmentSelectPanel() {
    // An opening still in its waiting frame has to be cancelled as well, or the panel would appear
    // just after it was closed.
    StopRoutine(m_CoRebuildSelectPanelLayout);
    SetActive(m_EquipmentBaseContainer, true);
    SetActive(m_SelectEquipmentPanel, false);
}

void EquipmentView::ClearChildren(Engine::GameObject* container) {
    if (!container) return;
    for (Engine::Transform* child : container->GetTransform().Children()) {
        // Children are switched off before they are destroyed, so they no longer show or take
        // presses even if the destruction is carried out later.
        child->GetGameObject().SetActive(false);
        Engine::Destroy(&child->GetGameObject());
    }
}

void EquipmentView::AddCategoryTitle(const std::string& title) {
    Engine::Templates::Placement at;
    at.parent = m_SelectItemContainer ? &m_SelectItemContainer->GetTransform() : nullptr;
    if (auto* o = Engine::Templates::Instantiate("screens/EquipmentCategoryTitle", at)) Widgets::SetText(Child(o, "Text"), title);
}

// Adds one block of cells for the given items, in their given order, sized so that all rows fit.
// It can be called several times for one list, once per weapon category.
void EquipmentView::AddGrid(const std::vector<Equipment>& items) {
    if (!m_SelectItemContainer) return;
    Engine::Templates::Placement at;
    at.parent = &m_SelectItemContainer->GetTransform();
    Engine::GameObject* grid = Engine::Templates::Instantiate("screens/EquipmentCategoryGrid", at);
    if (!grid) return;
    auto* gridRect = grid->GetComponent<Engine::UI::RectTransform>();
    const float width = gridRect ? std::max(gridRect->SizeDelta().x, CellWidth) : 900;
    // The gap is added to the width because the last column needs none after it. A width of 900
    // gives 908 / 146, so 6 columns; the lower bound of 1 keeps the divisions below from dividing
    // by zero.
    const int columns = std::max(1, static_cast<int>((width + CellGap) / (CellWidth + CellGap)));
    // Rounds up to whole rows: 13 items in 6 columns give 18 / 6 = 3 rows and a height of 3 * 134
    // = 402.
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    if (gridRect) gridRect->SetSizeDelta({width, rows * (CellHeight + CellGap)});
    m_ShownGrids.push_back(items);
    const PlayerData& data = Data();
    const auto& t = I18N::LanguageManager::Data();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Equipment item = items[i];
        const EquipmentInfo* info = m_EquipmentInfo.Find(item);
        if (!info) continue;
        Engine::Templates::Placement cellAt;
        cellAt.parent = &grid->GetTransform();
        Engine::GameObject* cell = Engine::Templates::Instantiate("screens/EquipmentCell", cellAt);
        if (!cell) continue;
        // Cells run left to right, then down along negative y. With 6 columns, item 7 is in column
        // 1 of row 1 and sits at (146, -134).
        if (auto* r = cell->GetComponent<Engine::UI::RectTransform>())
            r->SetAnchoredPosition({static_cast<float>(i % columns) * (CellWidth + CellGap),
                                    -static_cast<float>(i / columns) * (CellHeight + CellGap)});
        Engine::GameObject* button = Child(cell, "EquipmentButton");
        SetSprite(Child(button, "Glow"), EquipmentInfoCatalogue::GetGlowImage(*info));
        SetSprite(Child(button, "EquipmentImage"), LoadoutLists::IsWeaponSlot(m_EquipmentSelectMode) ? info->fitSprite : info->sprite);
        Widgets::SetText(Child(button, "EquipmentName"), info->name);
        Engine::GameObject* lock = Child(button, "Locked");
        // The empty choice and items from a pack count as available without being owned one by
        // one; for the rest the profile decides. Unavailable cells show a lock with a price.
        const bool available = item == Equipment::None || EquipmentCatalogue::GetDLCType(item) != DLCType::None ||
                               data.HasEquipment(item);
        if (!available) {
            const bool gold = info->goldOnly;
            const std::string price = gold ? TextFormat::Format("{0}G", {std::max(info->cost / GameSettings::GoldPerCash, 1)})
                                           : "$" + NumberFormat::Grouped(std::int64_t{info->cost});
            Widgets::SetText(Child(lock, "UnlockText"),
                             TextFormat::Format("{0}\n<color=#{1}>{2}</color>", {t.equipmentView.unlock, gold ? "ffb200" : "1ed300", price}));
        }
        SetActive(lock, !available);
        // Keeps the lock beside its item so that CellButton can find the cell again through the
        // lock's parent.
        m_Cells.emplace_back(item, lock);
        Widgets::OnClick(button, *this, [this, item, lock] {
            // Emptying a slot costs nothing and has nothing to confirm, so it takes effect at
            // once. For other items the lock is remembered, because BuyEquipment hides it after a
            // purchase without rebuilding the list.
            if (item == Equipment::None) return Equip(Equipment::None);
            m_SelectedEquipmentLock = lock;
            OpenEquipmentConfirmPanel(item);
            PlayClickSound();
        });
    }
}

// Rebuilds the list for the current slot and perk: weapon slots get a title, grid and spacer per
// weapon category, the other slots a single grid. Without a slot or a loadout the list stays
// empty.
void EquipmentView::UpdateEquipmentSelectPanel() {
    ClearChildren(m_SelectItemContainer);
    m_ShownGrids.clear();
    // The entries point at locks of the cells just cleared, so they must go together with them.
    m_Cells.clear();
    if (m_EquipmentSelectMode == M::None || !Data().HasPerkEquipment(m_SelectedPerk)) return;
    const auto& t = I18N::LanguageManager::Data();
    const WeaponEquipment& w = Data().GetPerkWeaponEquipment(m_SelectedPerk);
    if (LoadoutLists::IsWeaponSlot(m_EquipmentSelectMode)) {
        for (WeaponType type : LoadoutLists::GetShownWeaponTypes(m_SelectedPerk, m_EquipmentSelectMode)) {
            AddCategoryTitle(LoadoutTexts::GetWeaponCategoryText(type, t));
            // The weapons or gadgets fitted at the moment influence what is offered, so the list
            // has to be rebuilt after the loadout changes and not reused.
            AddGrid(m_EquipmentInfo.GetOrderedEquipments(
                LoadoutLists::GetWeaponsForSlot(type, m_EquipmentSelectMode, w, Data().Cheated)));
            Engine::Templates::Placement at;
            at.parent = m_SelectItemContainer ? &m_SelectItemContainer->GetTransform() : nullptr;
            Engine::Templates::Instantiate("screens/EquipmentCategorySpacer", at);
        }
    } else {
        AddGrid(m_EquipmentInfo.GetOrderedEquipments(LoadoutLists::GetEquipments(m_EquipmentSelectMode, m_SelectedPerk, w)));
    }
    if (m_SelectItemScrollRect)
        if (auto* scroll = m_SelectItemScrollRect->GetComponent<Engine::UI::ScrollView>()) scroll->SetNormalizedPosition({0, 1});
}

// The lock is a direct child of the cell's button, so its parent is the button to press. Null when
// the item is not in the list being shown.
Engine::GameObject* EquipmentView::CellButton(Equipment item) const {
    for (const auto& [e, lock] : m_Cells)
        if (e == item && lock && lock->GetTransform().Parent()) return &lock->GetTransform().Parent()->GetGameObject();
    return nullptr;
}

bool EquipmentView::PressCell(Equipment item) {
    Engine::GameObject* button = CellButton(item);
    if (!button) return false;
    Widgets::Click(button);
    return true;
}

// ---- Confirm panel ----

bool EquipmentView::ConfirmPanelOpen() const { return IsActive(m_ConfirmPanel); }

void EquipmentView::OpenEquipmentConfirmPanel(Equipment equipment) {
    // Stored before the panel opens, because its buttons act on this member rather than on the
    // item drawn.
    m_SelectedEquipment = equipment;
    UpdateEquipmentConfirmPanel(equipment);
    SetActive(m_ConfirmPanel, true);
}

void EquipmentView::CloseEquipmentConfirmPanel() { SetActive(m_ConfirmPanel, false); }

// Uses the upgrade levels from the profile, so the text changes after an upgrade and has to be
// made anew. A weapon without statistics gives an empty text.
std::string EquipmentView::WeaponStatsText(Equipment weapon) {
    const auto stats = WeaponStatistics::ForWeapon(weapon);
    if (!stats) return {};
    return LoadoutTexts::GetWeaponStatsText(*stats, LevelsOf(weapon), I18N::LanguageManager::Data());
}

// Fills the weapon or the equipment half of the panel, chosen by the slot being edited, and picks
// the buttons that suit the item. An item without a record leaves the panel unchanged.
void EquipmentView::UpdateEquipmentConfirmPanel(Equipment item) {
    const EquipmentInfo* info = m_EquipmentInfo.Find(item);
    if (!info) return;
    const auto& t = I18N::LanguageManager::Data();
    const bool weaponSlot = LoadoutLists::IsWeaponSlot(m_EquipmentSelectMode);
    if (weaponSlot) {
        SetSprite(m_ConfirmWeaponImage, info->fitSprite);
        Widgets::SetText(m_ConfirmWeaponName, info->name);
        Widgets::SetText(m_ConfirmWeaponDescription, info->description);
        m_LastStatsText = WeaponStatsText(item);
        Widgets::SetText(m_ConfirmWeaponStatsText, m_LastStatsText);
        SetSprite(m_ConfirmWeaponGlowImage, EquipmentInfoCatalogue::GetGlowImage(*info));
        const auto stats = WeaponStatistics::ForWeapon(item);
        // A weapon without statistics still gets a category, taken from the class used for fitting
        // gadgets.
        const WeaponType type = stats ? stats->m_WeaponType : WeaponGadgetFit::GetWeaponClass(item);
        Widgets::SetText(m_WeaponCategoryText,
                         TextFormat::Format("{0}: {1}", {t.equipmentView.weaponType, LoadoutTexts::GetWeaponCategoryText(type, t)}));
    } else {
        SetSprite(m_ConfirmEquipmentImage, info->sprite);
        Widgets::SetText(m_ConfirmEquipmentName, info->name);
        Widgets::SetText(m_ConfirmEquipmentDescription, info->description);
        SetSprite(m_ConfirmEquipmentGlowImage, EquipmentInfoCatalogue::GetGlowImage(*info));
    }
    SetActive(m_ConfirmWeaponContainer, weaponSlot);
    SetActive(m_ConfirmEquipmentContainer, !weaponSlot);
    // Available items offer equipping; the others offer buying. Gold-only items show a single gold
    // button, the rest one button for each currency, so an item is not offered for equipping and
    // for sale together.
    const bool available = Data().HasEquipment(item) || EquipmentCatalogue::GetDLCType(item) != DLCType::None;
    SetActive(m_EquipButton, available);
    SetActive(m_OpenUpgradesButton, available && weaponSlot && !EquipmentCatalogue::IsHealingWeapon(item));
    SetActive(m_BuyEquipmentWithGoldOnlyButton, !available && info->goldOnly);
    SetActive(m_BuyEquipmentWithCashButton, !available && !info->goldOnly);
    SetActive(m_BuyEquipmentWithGoldButton, !available && !info->goldOnly);
    const int gold = EquipmentInfoCatalogue::GoldPrice(*info);
    SetButtonLabel(m_BuyEquipmentWithGoldOnlyButton, TextFormat::Format("{0} ({1}G)", {t.equipmentView.unlock, gold}));
    SetButtonLabel(m_BuyEquipmentWithCashButton,
                   TextFormat::Format("{0} (${1})", {t.equipmentView.unlock, NumberFormat::Grouped(std::int64_t{info->cost})}));
    SetButtonLabel(m_BuyEquipmentWithGoldButton, TextFormat::Format("{0} ({1}G)", {t.equipmentView.unlock, gold}));
}

// Writes the item into the slot being edited and keeps it only if the profile can be saved. On
// success the lobby is told, the slots are redrawn and both panels close.
void EquipmentView::Equip(Equipment item) {
    if (!Data().HasPerkEquipment(m_SelectedPerk)) return;
    PerkEquipment& loadout = Data().GetPerkEquipment(m_SelectedPerk);
    // WriteSlot may change more than one field, so the whole loadout is kept for the way back and
    // not just the edited slot.
    const PerkEquipment before = loadout;
    if (!LoadoutLists::WriteSlot(loadout, m_EquipmentSelectMode, item)) {
        Engine::Log::Error(Engine::Str("Invalid EquipmentSelectMode: ", Engine::EnumName(m_EquipmentSelectMode)));
        return;
    }
    if (!PlayerDataManager::Save()) {
        // Memory and disk must agree: after a failed save the old loadout returns and the panels
        // stay open, so the player can try again.
        loadout = before;
        PlayErrorSound();
        Dialog::Alert({I18N::LanguageManager::Data().common.saveFailed, {}, {}});
        return;
    }
    CloudDataManager::Save(Data());
    TellLobbyTheLoadoutChanged();
    PlayEquipSound();
    UpdateSelectedEquipments();
    CloseEquipmentConfirmPanel();
    CloseEquipmentSelectPanel();
}

void EquipmentView::AskForShop(PurchaseCurrency currency) {
    PurchaseDialogs::AskForShop(currency, [this] {
        if (ViewBase* shop = m_ShopView ? m_ShopView : ShopView::Instance()) ViewManager::SwitchView(shop);
    });
}

void EquipmentView::AfterPurchase(PurchaseResult result, bool /*money*/) {
    if (result == PurchaseResult::SaveFailed) PurchaseDialogs::Refused(result);
}

// Commits the purchase and acts on each outcome. Weapons and other equipment go separate ways
// afterwards: a weapon is only unlocked, while other items are equipped straight away.
void EquipmentView::BuyEquipment(Equipment item, PurchaseCurrency currency) {
    const PurchaseResult result = ProfilePurchase::Commit(ProfilePurchase::Equipment(item, currency));
    switch (result) {
        case PurchaseResult::ShortOfMoney: return AskForShop(currency);
        case PurchaseResult::NotOffered:
            // Owned meanwhile (a second press): nothing is charged; show it as available.
            UpdateEquipmentConfirmPanel(item);
            return;
        case PurchaseResult::SaveFailed: return AfterPurchase(result, true);
        case PurchaseResult::Done: break;
    }
    PlayPurchasedSound();
    NotifyBalanceChanged();
    if (LoadoutLists::IsWeaponSlot(m_EquipmentSelectMode)) {
        AchievementManager::Unlock(Achievement::NewWeapon);
        // Only the pressed cell's lock is hidden and the list stays open, so the player can press
        // the weapon again to equip it or look at others.
        SetActive(m_SelectedEquipmentLock, false);
        CloseEquipmentConfirmPanel();
    } else {
        // Equip closes both panels itself when its save succeeds, so there is no closing call in
        // this branch.
        Equip(item);
    }
}

// ---- Weapon upgrades ----

bool EquipmentView::UpgradePanelOpen() const { return IsActive(m_WeaponUpgradePanel); }

// Items unknown to the catalogue and healing weapons are refused. The weapon also becomes
// m_SelectedEquipment, which BuyWeaponUpgrade uses to redraw this panel and the confirm panel
// beneath it.
void EquipmentView::OpenWeaponUpgradePanel(Equipment weapon) {
    if (!EquipmentCatalogue::Has(weapon) || EquipmentCatalogue::IsHealingWeapon(weapon)) return;
    m_SelectedEquipment = weapon;
    UpdateWeaponUpgradePanel(weapon);
    SetActive(m_WeaponUpgradePanel, true);
}

void EquipmentView::CloseWeaponUpgradePanel() { SetActive(m_WeaponUpgradePanel, false); }

// Rebuilds the statistics and one row per upgrade of the weapon. Since a purchase changes the
// level, price and perhaps the currency, the rows are made anew instead of edited.
void EquipmentView::UpdateWeaponUpgradePanel(Equipment weapon) {
    const EquipmentInfo* info = m_EquipmentInfo.Find(weapon);
    if (!info) return;
    const auto& t = I18N::LanguageManager::Data();
    SetSprite(m_WeaponUpgradeImage, info->fitSprite);
    SetSprite(m_WeaponUpgradeGlowImage, EquipmentInfoCatalogue::GetGlowImage(*info));
    Widgets::SetText(m_WeaponUpgradeWeaponNameText, TextFormat::Format("{0} {1}", {t.equipmentView.upgrade, info->name}));
    Widgets::SetText(m_WeaponUpgradeStatsText, WeaponStatsText(weapon));
    ClearChildren(m_WeaponUpgradeGroupContainer);
    if (!m_WeaponUpgradeGroupContainer) return;
    for (const WeaponUpgrade& u : Data().GetWeaponUpgrades(weapon)) {
        const WeaponUpgradeType type = u.UpgradeType;
        const int level = u.Level;
        Engine::Templates::Placement at;
        at.parent = &m_WeaponUpgradeGroupContainer->GetTransform();
        Engine::GameObject* row = Engine::Templates::Instantiate("screens/WeaponUpgradeRow", at);
        if (!row) continue;
        Widgets::SetText(Child(row, "UpgradeText"), LoadoutTexts::GetUpgradeText(type, level, t));
        Engine::GameObject* buy = Child(row, "BuyUpgradeButton");
        // The currency depends on the upgrade type and its level, so the same row may change from
        // cash to gold as it rises; the button's colour marks gold.
        const bool gold = ProfilePurchase::WeaponUpgradePaidInGold(type, level);
        if (gold) SetTint(buy, "#EEAB00");
        // A finished upgrade gets a disabled button and no handler, and the loop moves on before a
        // price for a level past the maximum is worked out.
        if (level >= GameSettings::MaxWeaponUpgradeLevel) {
            SetButtonLabel(buy, t.equipmentView.maxLevel);
            SetInteractable(buy, false);
            continue;
        }
        // The cost is for the level about to be bought, hence one above the current. The gold
        // price is a whole division of it, raised to 1 when the division gives 0.
        const int cash = ProfilePurchase::WeaponUpgradeCashCost(weapon, type, level + 1);
        SetButtonLabel(buy, gold ? TextFormat::Format("{0}\n{1}G", {t.equipmentView.upgrade, std::max(cash / GameSettings::GoldPerCash, 1)})
                                 : TextFormat::Format("{0}\n${1}", {t.equipmentView.upgrade, NumberFormat::Grouped(std::int64_t{cash})}));
        Widgets::OnClick(buy, *this, [this, weapon, type] { BuyWeaponUpgrade(weapon, type); });
    }
    Widgets::RebuildLayout(m_WeaponUpgradeGroupContainer);
}

void EquipmentView::BuyWeaponUpgrade(Equipment weapon, WeaponUpgradeType type) {
    // The change is put together at the press from the profile as it is then, not from the row's
    // text. It also carries the currency, which the shop question below needs.
    const ProfileChange change = ProfilePurchase::WeaponUpgrade(weapon, type);
    const PurchaseResult result = ProfilePurchase::Commit(change);
    if (result == PurchaseResult::ShortOfMoney) return AskForShop(change.Currency);
    if (result == PurchaseResult::NotOffered) {
        PlayErrorSound();
        // The row no longer matches what can be bought, so the panel is redrawn from the profile.
        return UpdateWeaponUpgradePanel(weapon);
    }
    if (result == PurchaseResult::SaveFailed) return AfterPurchase(result, true);
    PlayPurchasedSound();
    UpdateWeaponUpgradePanel(m_SelectedEquipment);
    // The confirm panel may be open underneath and shows statistics that include the upgrade
    // levels, so it has to follow.
    if (ConfirmPanelOpen()) UpdateEquipmentConfirmPanel(m_SelectedEquipment);
    NotifyBalanceChanged();
    AchievementManager::Unlock(Achievement::FirstUpgrade);
    // The level is read back after the commit, so the achievement comes with the purchase that
    // reaches the maximum.
    if (Data().GetWeaponUpgradeLevel(weapon, type) >= GameSettings::MaxWeaponUpgradeLevel)
        AchievementManager::Unlock(Achievement::FullyUpgraded);
}

// ---- Tiers ----

void EquipmentView::TierUp() {
    // Raises the current perk's tier. Refusal and a failed save leave before any text is changed;
    // after success the perk buttons, perk text and balance are redrawn and the result panel
    // replaces the confirmation.
    const PurchaseResult result = ProfilePurchase::Commit(ProfilePurchase::TierUp(m_SelectedPerk));
    if (result == PurchaseResult::NotOffered) return PlayErrorSound();
    if (result == PurchaseResult::SaveFailed) return AfterPurchase(result, true);
    UpdatePerkLevels();
    UpdateSelectedPerk();
    NotifyBalanceChanged();
    const PerkData& p = Data().GetPerkData(m_SelectedPerk);
    SetActive(m_TierUpButton, false);
    SetActive(m_ShowTierBonusButton, p.tier > 0);
    SetActive(m_ConfirmTierUpPanel, false);
    ShowTierUpPanel();
    // Unlocks the achievements for all tiers up to the new one, at most five: tier 3 covers Tier1
    // to Tier3. The sum relies on the five tier achievements having consecutive enum values.
    for (int i = 1; i <= p.tier && i <= 5; ++i)
        AchievementManager::Unlock(static_cast<Achievement>(static_cast<int>(Achievement::Tier1) + i - 1));
}

} // namespace Tarvex::View
