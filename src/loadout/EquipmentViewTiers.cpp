// The loadout screen's three tier panels: the tier-up question, the result with its
// short intro, and the bonuses gained so far with the privileged skill.
#include <cmath>

#include "app/GameSettings.h"
#include "app/TextFormat.h"
#include "app/art/IconArt.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/ConfirmForView.h"
#include "engine/audio/AudioDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAnimator.h"
#include "loadout/EquipmentView.h"
#include "loadout/LoadoutTexts.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex::View {

using UI::Widgets;

namespace {

// Hands out a reference into the saved profile, so callers see the live tier and level rather than
// a copy taken earlier. The panels below bind it as const and leave the changing to TierUp.
PerkData& Perk(PerkType type) { return PlayerDataManager::SavedData().GetPerkData(type); }

// A widget pointer that is null is skipped, which lets the panel code run without testing each
// field first.
void SetShown(Engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// Does nothing if the object is null or carries no Image component, so the previous picture stays.
void Icon(Engine::GameObject* o, PerkType perk) {
    if (!o) return;
    if (auto* image = o->GetComponent<Engine::UI::Image>()) image->SetSprite(Art::IconArt::PerkIcon(perk));
}

void Label(Engine::GameObject* button, const std::string& text) { Widgets::SetText(Widgets::ButtonLabel(button), text); }

// Looks a text up by its field name, since the scheme holds the privilege texts as plain members.
// The visitor has no early exit here, so the test on found keeps the first match while the
// remaining fields pass by. Null means that no field has that name.
const std::string* PrivilegeText(const I18N::LanguageScheme& t, const std::string& key) {
    const std::string* found = nullptr;
    I18N::LanguageSchemePrivilege::Visit(t.Privilege, [&](const char* name, const std::string& field) {
        if (!found && key == name) found = &field;
    });
    return found;
}

std::string PrivilegedSkillName(PerkType perk, const I18N::LanguageScheme& t) {
    // The array is indexed by the numeric value of PerkType, so entry 0 belongs to the enumerator
    // with value 0 and so on up to 14. Reordering or inserting a perk means changing this list in
    // step, or perks show each other's skill names.
    static const char* keys[15] = {"StoppingPower", "AdvancedArmor",  "DuplexRounds", "Devastator",   "ArmorPiercingRounds",
                                   "Overheat",      "JackOfAllTrades", "MadBomber",   "BleedingEdge", "FastAction",
                                   "Inferno",       "PartnersInWar",  "Hitman",       "Overheal",     "AdvancedResupplyPackage"};
    const auto i = static_cast<int>(perk);
    // A value outside the array gives an empty name instead of reading past its end. The same
    // empty result comes back below when the language scheme has no such field.
    if (i < 0 || i > 14) return {};
    const std::string* text = PrivilegeText(t, keys[i]);
    return text ? *text : std::string();
}

// Turns a fraction into whole percent, rounding down: 0.25 becomes 25, and 0.125 becomes 12.5 and
// then 12.
float FloorPercent(float v) { return std::floor(v * 100.0f); }

// Finds the translated template for the perk and fills in the numbers from GameSettings. Bonuses
// held as fractions go through FloorPercent, while the other values are passed as they stand. The
// arguments go by position, so their order has to agree with the placeholders in every
// translation.
std::string PrivilegedSkillDescription(PerkType perk, const I18N::LanguageScheme& t) {
    using G = GameSettings;
    // The field name is the enumerator's name plus a fixed suffix, so Gunslinger looks for
    // GunslingerPrivilegeDescription. Renaming an enumerator without renaming the language field
    // leaves the description empty.
    const std::string key = Engine::Str(Engine::EnumName(perk), "PrivilegeDescription");
    const std::string* format = PrivilegeText(t, key);
    if (!format) return {};
    const std::string k = "Privilege." + key;
    switch (perk) {
        case PerkType::Gunslinger:
            return TextFormat::Format(*format, {FloorPercent(G::PrivilegeGunslingerDamageBonus), G::PrivilegeGunslingerPenetrationBonus,
                                                FloorPercent(G::PrivilegeGunslingerPenetrationDamageBonus)}, k);
        case PerkType::Juggernaut:
            return TextFormat::Format(*format, {FloorPercent(G::PrivilegeJuggernautHealthBonus), FloorPercent(G::PrivilegeJuggernautArmorBonus),
                                                G::PrivilegeJuggernautDamageIgnoreChance}, k);
        case PerkType::Rifleman: return TextFormat::Format(*format, {G::PrivilegeRiflemanDuplexChance}, k);
        case PerkType::Shotgunner:
            return TextFormat::Format(*format, {G::PrivilegeShotgunnerHealthBonus, FloorPercent(G::PrivilegeShotgunnerCloseDistanceDamageBonus),
                                                FloorPercent(G::PrivilegeShotgunnerObstacleVehicleDamageBonus)}, k);
        case PerkType::AssaultRecon: return TextFormat::Format(*format, {FloorPercent(G::PrivilegeAssaultReconDamageBonus)}, k);
        case PerkType::MachineGunner: return TextFormat::Format(*format, {G::PrivilegeMachineGunnerMaxGauge}, k);
        case PerkType::Specialist:
            return TextFormat::Format(*format, {FloorPercent(G::PrivilegeSpecialistDamageBonus), G::PrivilegeSpecialistPenetrationBonus,
                                                FloorPercent(G::PrivilegeSpecialistPenetrationDamageBonus)}, k);
        case PerkType::Demolition:
            return TextFormat::Format(*format, {G::PrivilegeDemolitionPenetrationBonus, FloorPercent(G::PrivilegeDemolitionPenetrationDamageBonus),
                                                FloorPercent(G::PrivilegeDemolitionReloadSpeedBonus)}, k);
        case PerkType::Marksman: return TextFormat::Format(*format, {FloorPercent(G::PrivilegeMarksmanDamageBonus)}, k);
        case PerkType::CombatSniper: return TextFormat::Format(*format, {FloorPercent(G::PrivilegeCombatSniperFireRateBonus)}, k);
        case PerkType::Pyromaniac:
            return TextFormat::Format(*format, {FloorPercent(G::PrivilegePyromaniacBurningDamageBonus), G::PrivilegePyromaniacFlameExplosionChance}, k);
        case PerkType::Technician:
            return TextFormat::Format(*format, {FloorPercent(G::PrivilegeTechnicianSentryRedeployTimeBonus), G::PrivilegeTechnicianHealthHealOnSentryDead,
                                                G::PrivilegeTechnicianArmorRepairOnSentryDead}, k);
        // This text takes no numbers, yet it goes through Format with its key like the others.
        case PerkType::Infiltrator: return TextFormat::Format(*format, {}, k);
        case PerkType::FieldMedic: return TextFormat::Format(*format, {FloorPercent(G::PrivilegeFieldMedicOverhealRate), 1}, k);
        case PerkType::Support:
            return TextFormat::Format(*format, {FloorPercent(G::PrivilegeSupportAmmoResupplyBonus), FloorPercent(G::PrivilegeSupportHealthAndArmorHealBonus)}, k);
    }
    return {};
}

} // namespace

// Gives the bonus of a single tier, not a running total. The bonuses of tiers 3 and 4 are
// fractions, so 0.25 reads as +25%, whereas the tier 5 dodge value is printed unscaled in front of
// its percent sign. A tier outside 1 to 5 yields an empty string.
std::string EquipmentView::GetTierUpCharacterEnhancementText(int tier, const I18N::LanguageScheme& t) {
    using G = GameSettings;
    switch (tier) {
        case 1: return TextFormat::Format("{0} +{1}", {t.Tier.TierBonusMaxHP, G::Tier1HealthBonus});
        case 2: return TextFormat::Format("{0} +{1}", {t.Tier.TierBonusMaxArmor, G::Tier2ArmorBonus});
        case 3: return TextFormat::Format("{0} +{1}%", {t.Tier.TierBonusDamage, FloorPercent(G::Tier3DamageBonus)});
        case 4: return TextFormat::Format("{0} +{1}%", {t.Tier.TierBonusReloadSpeed, FloorPercent(G::Tier4ReloadBonus)});
        case 5: return TextFormat::Format("{0} +{1}%", {t.Tier.TierBonusDodge, G::Tier5DodgeBonus});
        default: return {};
    }
}

// Formats twice: the inner call puts the tier number into the translated phrase, and the outer one
// joins that phrase to the coloured bonus text.
std::string EquipmentView::GetTierBonusText(int tier, const I18N::LanguageScheme& t) {
    return TextFormat::Format("{0}: <color=#FF3C00>{1}</color>",
                              {TextFormat::Format(t.Tier.TierBonus, {tier}, "Tier.TierBonus"), GetTierUpCharacterEnhancementText(tier, t)});
}

std::string EquipmentView::GetTierExplanationBonusText(int tier, const I18N::LanguageScheme& t) {
    std::string text;
    // Lists every tier gained so far, lowest first. Tier 2 gives the entries for 1 and 2, tier 0
    // gives an empty text, and anything above 5 stops at the fifth entry.
    for (int i = 1; i <= tier && i <= 5; ++i) {
        text += TextFormat::Format("<color=#FF3C00>{0} {1}</color>\n{2}", {t.Tier.Tier, i, GetTierUpCharacterEnhancementText(i, t)});
        // The blank line follows entries 1 to 4, so a full list doesn't end in empty space.
        if (i < 5) text += "\n\n";
    }
    return text;
}

// A panel that is null counts as closed, so one absent widget doesn't hide the state of the other
// two.
bool EquipmentView::TierPanelOpen() const {
    auto open = [](const Engine::GameObject* o) { return o && o->ActiveSelf(); };
    return open(m_ConfirmTierUpPanel) || open(m_TierUpPanel) || open(m_TierExplanationPanel);
}

// Returns whether there was anything to close, which lets a caller tell a used key press or click
// from an idle one. When no panel is open it returns early and leaves the base container
// untouched.
bool EquipmentView::CloseTierPanels() {
    if (!TierPanelOpen()) return false;
    SetShown(m_ConfirmTierUpPanel, false);
    SetShown(m_TierUpPanel, false);
    SetShown(m_TierExplanationPanel, false);
    SetShown(m_EquipmentBaseContainer, true);
    return true;
}

void EquipmentView::WireTierPanels() {
    Widgets::OnClick(m_ConfirmTierUpConfirmButton, *this, [this] {
        PlayErrorSound();
        const auto& t = I18N::LanguageManager::Data();
        const PerkData& p = Perk(m_SelectedPerk);
        // The click only asks; TierUp runs from the confirm callback. The perk and its tier are
        // read when the button is pressed, so the question fits the current selection: at tier 2
        // it is given 2 and 3. The callback captures nothing and receives the view as its
        // argument.
        ConfirmForView<EquipmentView>(
            *this,
            TextFormat::Format(t.Tier.AskTierUp, {LoadoutTexts::GetPerkText(m_SelectedPerk, t), p.tier, p.tier + 1},
                               "Tier.AskTierUp"),
            t.common.confirm, t.common.close, [](EquipmentView& v) { v.TierUp(); });
    });
    Widgets::OnClick(m_ConfirmTierUpCancelButton, *this, [this] {
        PlayCancelSound();
        CloseTierPanels();
    });
    Widgets::OnClick(m_TierUpAcceptButton, *this, [this] {
        PlayClickSound();
        CloseTierPanels();
    });
    Widgets::OnClick(m_TierExplanationCloseButton, *this, [this] {
        PlayCancelSound();
        CloseTierPanels();
    });
}

// Writes just the texts that depend on the language alone. Those that also carry a perk name or a
// tier number, such as the label of the confirm button, are written by the Show methods each time
// a panel opens.
void EquipmentView::LabelTierPanels(const I18N::LanguageScheme& t) {
    Widgets::SetText(m_ConfirmTierUpTitleText, t.Tier.RaisePerkTier);
    Widgets::SetText(m_ConfirmTierUpReachedMaxLevelText, t.Tier.ReachedMaxLv);
    Widgets::SetText(m_ConfirmTierUpDescriptionText, t.Tier.TierExplanation);
    Widgets::SetText(m_ConfirmTierUpWarningText, t.Tier.TierUpWarning);
    Label(m_ConfirmTierUpCancelButton, t.common.close);
    Widgets::SetText(m_TierUpYouAreNowText, t.Tier.YouAreNow);
    Label(m_TierUpAcceptButton, t.common.close);
    Widgets::SetText(m_TierExplanationText, t.Tier.TierExplanation);
    Label(m_TierExplanationCloseButton, t.common.close);
}

// Fills the question for the step from the current tier to the next and changes nothing in the
// profile. It doesn't check that a further tier exists, so it is meant for a perk that can still
// rise.
void EquipmentView::ShowTierUpConfirmPanel() {
    const auto& t = I18N::LanguageManager::Data();
    const PerkData& p = Perk(m_SelectedPerk);
    const int next = p.tier + 1;
    Icon(m_ConfirmTierUpCurrentPerkIcon, m_SelectedPerk);
    // Both sides show the same class icon, because a tier-up changes the tier and not the perk.
    Icon(m_ConfirmTierUpNextPerkIcon, m_SelectedPerk);
    Widgets::SetText(m_ConfirmTierUpCurrentTierText, TextFormat::Format("T{0}", {p.tier}));
    Widgets::SetText(m_ConfirmTierUpNextTierText, TextFormat::Format("T{0}", {next}));
    // The stat bonus, cash and gold are all asked for the tier being reached, so a perk going from
    // 1 to 2 lists the rewards of tier 2.
    Widgets::SetText(m_ConfirmTierUpBonusText,
                     TextFormat::Format("<color=#FF3C00>{0}</color>\n- {1}\n- {2} {3}\n- {4} {5}",
                                        {TextFormat::Format(t.Tier.TierBonus, {next}, "Tier.TierBonus"),
                                         GetTierUpCharacterEnhancementText(next, t), ProfilePurchase::TierUpBonusCash(next),
                                         t.common.Cash, ProfilePurchase::TierUpBonusGold(next), t.common.Gold}));
    Label(m_ConfirmTierUpConfirmButton,
          TextFormat::Format(t.Tier.BecomeNextTier, {LoadoutTexts::GetPerkText(m_SelectedPerk, t), next}, "Tier.BecomeNextTier"));
    SetShown(m_ConfirmTierUpPanel, true);
}

// Expects the tier to have been raised already: p.tier is the new tier here, and the bonus shown
// is the one just gained. The T number is left to the routine, which starts it at the old tier.
void EquipmentView::ShowTierUpPanel() {
    const auto& t = I18N::LanguageManager::Data();
    const PerkData& p = Perk(m_SelectedPerk);
    Widgets::SetText(m_TierUpPerkText, TextFormat::Format("{0} {1} {2}", {LoadoutTexts::GetPerkText(m_SelectedPerk, t), t.Tier.Tier, p.tier}));
    Icon(m_TierUpPerkIcon, m_SelectedPerk);
    Widgets::SetText(m_TierUpBonusText, GetTierBonusText(p.tier, t));
    // Stops an intro that is still running before starting another, so two routines never write
    // the same tier text and animators in turn.
    StopRoutine(m_CoPlayTierUpAnimation);
    m_CoPlayTierUpAnimation = StartRoutine(CoPlayTierUpAnimation());
}

namespace {
// A missing widget or one without an animator is passed over, so the intro goes on with the parts
// that exist.
void PlayState(Engine::GameObject* widget, const char* state) {
    if (auto* animator = widget ? widget->GetComponent<Engine::UI::UIAnimator>() : nullptr) animator->Play(state);
}
} // namespace

Engine::Routine EquipmentView::CoPlayTierUpAnimation() {
    // The tier is copied before the first wait, so choosing another perk during the intro can't
    // change the number it ends on. With a new tier of 3 the text reads T2 first and T3 after the
    // wait.
    const int tier = Perk(m_SelectedPerk).tier;
    Widgets::SetText(m_TierUpPerkTierText, TextFormat::Format("T{0}", {tier - 1}));
    SetShown(m_TierUpPanel, true);
    // The box pops in, the class icon grows out of a flash...
    PlayState(m_TierUpPanel ? m_TierUpPanel->Find("Box") : nullptr, "Intro");
    // The same Burst child serves both moments: Flash here, and Ring once the new tier appears.
    PlayState(m_TierUpPanel ? m_TierUpPanel->Find("Box/Burst") : nullptr, "Flash");
    PlayState(m_TierUpPerkIcon, "Intro");
    // Keeps the old tier on screen while the opening states play; the number, the ring and the
    // sound change together afterwards.
    co_await Engine::WaitForSeconds(3.6f);
    // ...and the new tier lands on the old one with a ring of light.
    Widgets::SetText(m_TierUpPerkTierText, TextFormat::Format("T{0}", {tier}));
    PlayState(m_TierUpPerkTierText, "Reveal");
    PlayState(m_TierUpPanel ? m_TierUpPanel->Find("Box/Burst") : nullptr, "Ring");
    // The clip is fetched at the first reveal and kept in the member for later ones.
    if (!m_RewardSound) m_RewardSound = Engine::Audio::ClipLibrary::Get("TierUpRewardSound");
    AudioManager::PlaySound(m_RewardSound);
    co_await Engine::WaitForSeconds(1.0f);
    // Clears the handle as the last step, so the next ShowTierUpPanel doesn't try to stop a
    // routine that has already ended.
    m_CoPlayTierUpAnimation = {};
}

void EquipmentView::ShowTierExplanationPanel() {
    const auto& t = I18N::LanguageManager::Data();
    const PerkData& p = Perk(m_SelectedPerk);
    Widgets::SetText(m_TierExplanationTitleText, TextFormat::Format("{0} {1} {2}", {LoadoutTexts::GetPerkText(m_SelectedPerk, t), t.Tier.Tier, p.tier}));
    Icon(m_TierExplanationPerkIcon, m_SelectedPerk);
    Widgets::SetText(m_TierExplanationTierLevelText, TextFormat::Format("T{0}", {p.tier}));
    Widgets::SetText(m_TierExplanationBonusText, GetTierExplanationBonusText(p.tier, t));
    // Both conditions must hold: a perk at the highest tier still has to reach the highest level
    // before its skill is shown.
    const bool privileged = p.tier >= GameSettings::MaxTierLevel && p.level >= GameSettings::MaxPerkLevel;
    if (privileged)
        Widgets::SetText(m_PrivilegedSkillText, TextFormat::Format("<color=#FF3C00>{0}: {1}</color>\n{2}",
                                                                   {t.Privilege.PrivilegedSkill, PrivilegedSkillName(m_SelectedPerk, t),
                                                                    PrivilegedSkillDescription(m_SelectedPerk, t)}));
    // Exactly one of these two texts is active: the skill or the general tier explanation. The
    // skill text isn't rewritten for a perk that doesn't qualify, so hiding it keeps an earlier
    // perk's skill off the panel.
    SetShown(m_PrivilegedSkillText, privileged);
    SetShown(m_TierExplanationText, !privileged);
    SetShown(m_TierExplanationPanel, true);
}

} // namespace Tarvex::View
