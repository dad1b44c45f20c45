/*
 * Runs two overlays of the result screen: an ability shop that leads into another battle of the
 * same mode, and a popup announcing a perk's privileged skill. Each view builds its widgets in
 * Awake unless an overlay is already set, then hides it and waits for the language data before
 * wiring its buttons. Show fills in the current texts before it activates the overlay. In the
 * shop, Purchase passes the running cash or gold total along with each buy, and the back button
 * offers to refund those totals. Closing the popup brings the result music back.
 */
#include "menus/GameResultViews.h"

#include <cmath>
#include <stdexcept>

#include "app/DependencyController.h"
#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/SceneLoader.h"
#include "app/art/IconArt.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/Dialog.h"
#include "engine/ui/ScrollView.h"
#include "menus/AbilityRows.h"
#include "menus/GameResult.h"
#include "menus/MenuKit.h"
#include "menus/MenuScreen.h"
#include "profile/CloudDataManager.h"
#include "profile/PerkData.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex::View {

using namespace Menus::Kit;
using Menus::FormatText;
using UI::Widgets;

// The registered names are strings, separate from the C++ identifiers, so renaming a member means
// deciding whether its string changes too.
ENGINE_REGISTER(GameResultAbilityView, Engine::Component) {
    c.Field("m_CanvasObject", &GameResultAbilityView::m_CanvasObject);
    c.Method("Show", &GameResultAbilityView::Show);
    c.Method("Hide", &GameResultAbilityView::Hide);
}

ENGINE_REGISTER(GameResultPrivilegeView, Engine::Component) {
    c.Field("m_CanvasObject", &GameResultPrivilegeView::m_CanvasObject);
    c.Field("m_HighlightSound", &GameResultPrivilegeView::m_HighlightSound);
    c.Method("Show", &GameResultPrivilegeView::Show);
    c.Method("Hide", &GameResultPrivilegeView::Hide);
}

namespace {
const I18N::LanguageScheme& Texts() { return I18N::LanguageManager::Data(); }
// Turns a fraction into whole percent text, rounding down: 0.255 gives "25", and -0.255 would give
// "-26". The percent sign has to come from the text it is put into.
std::string Pct(float value) { return std::to_string(static_cast<int>(std::floor(value * 100.0f))); }
std::string Int(int value) { return std::to_string(value); }
} // namespace

// ---- replay picker ----

void GameResultAbilityView::Awake() {
    // An overlay set beforehand skips the whole build, so the title, list and button fields must
    // then have been set along with it.
    if (m_CanvasObject) return;
    Engine::Transform* root = &GetGameObject().GetTransform();
    // The overlay is a child of the component's object, so hiding it leaves the component's own
    // object active.
    m_CanvasObject = Build(Panel("Overlay", Fill(), "#0B0E12F2", 0), root);
    auto add = [this](const Json& spec) { return Build(spec, &m_CanvasObject->GetTransform()); };
    m_TitleText = add(Label("Title", TopStrip(60, 24, 40), "", 40, Color::Text, "MiddleLeft", true));
    m_CashAndGoldText = add(Label("Money", At(1, 1, -40, -24, 500, 60), "", 26, Color::Gold, "MiddleRight", true));
    m_ScrollRect = add(ScrollList("List", Box{{0.5f, 0}, {0.5f, 1}, {0.5f, 0}, {0, 100}, {1000, -200}}, 14, 4));
    // Ability rows live under the list's Content child, and both Generate and Row work on that
    // object, not on the list itself.
    m_AbilityListTransform = Find(m_ScrollRect, "Content");
    m_ExitButton = add(Button("Back", At(0, 0, 40, 24, 210, 58), Color::Neutral, "", 26));
    m_PlayButton = add(Button("Play", At(1, 0, -40, 24, 260, 58), Color::Accent, "", 28));
}

void GameResultAbilityView::Start() { StartRoutine(CoStart()); }

Engine::Routine GameResultAbilityView::CoStart() {
    // Hiding comes before the wait, so the overlay with its still empty captions does not stay on
    // screen while the language data loads.
    Hide();
    co_await DependencyController::WaitUntilDependencyLoaded(std::string("LanguageManager"));
    Widgets::OnClick(m_PlayButton, *this, [this] {
        AudioManager::PlayClickSound();
        StartGame();
    });
    Widgets::OnClick(m_ExitButton, *this, [this] { CheckBoughtAbilityAndExit(); });
    // The language data is read only after the wait. These three captions are set once here, while
    // the money line is formatted anew by UpdateCashAndGoldText.
    const auto& a = Texts().abilityView;
    Widgets::SetText(m_TitleText, a.ability);
    Widgets::SetText(Widgets::ButtonLabel(m_ExitButton), a.back);
    Widgets::SetText(Widgets::ButtonLabel(m_PlayButton), a.play);
}

// Refreshes the money and the rows while the overlay is still hidden, so the previous visit's
// state is not what appears first.
void GameResultAbilityView::Show() {
    UpdateCashAndGoldText();
    GenerateAbilityGroups();
    SetActive(m_CanvasObject, true);
    if (auto* scroll = m_ScrollRect ? m_ScrollRect->GetComponent<Engine::UI::ScrollView>() : nullptr) {
        // The layout is rebuilt before the scroll position is set, so the position applies to the
        // rows just generated and not to the old content size.
        scroll->RebuildLayout();
        scroll->SetNormalizedPosition({0, 1});
    }
}

// Deactivates the overlay and nothing more: bought abilities and the spent totals stay as they
// are. Giving them back is the job of CheckBoughtAbilityAndExit.
void GameResultAbilityView::Hide() { SetActive(m_CanvasObject, false); }

void GameResultAbilityView::UpdateCashAndGoldText() {
    const PlayerData& data = PlayerDataManager::SavedData();
    Widgets::SetText(m_CashAndGoldText, FormatText(Texts().shopView.cashAndGold, {Int(data.cash), Int(data.gold)}));
}

// Static, so that it can be handed to Generate as a plain function without an instance.
int GameResultAbilityView::GetAbilityCost(int defaultCost) { return Menus::AbilityRows::Cost(defaultCost); }

void GameResultAbilityView::GenerateAbilityGroups() {
    // The two callbacks differ only in the last argument of Purchase: the first pays with cash,
    // the second with gold. Swapping them would charge the wrong currency.
    Menus::AbilityRows::Generate(
        m_AbilityListTransform, *this, GetAbilityCost,
        [this](AbilityType t, int cost) { Purchase(static_cast<int>(t), cost, false); },
        [this](AbilityType t, int cost) { Purchase(static_cast<int>(t), cost, true); });
}

// The number is cast to AbilityType without a range check, so callers must pass the value of a
// real ability.
Engine::GameObject* GameResultAbilityView::Row(int type) const {
    return Menus::AbilityRows::Row(m_AbilityListTransform, static_cast<AbilityType>(type));
}

// Buys one ability with one currency. An ability already owned is ignored without sound or dialog,
// so a repeated click does not charge twice.
void GameResultAbilityView::Purchase(int typeValue, int cost, bool withGold) {
    const auto type = static_cast<AbilityType>(typeValue);
    PlayerData& data = PlayerDataManager::SavedData();
    if (data.HasAbility(type)) return;
    // The comparison is strict, so an exact balance is enough: with a cost of 500, a balance of
    // 500 goes through and 499 brings up the alert. Nothing has been changed at this point, so
    // returning needs no undo.
    if ((withGold ? data.gold : data.cash) < cost) {
        AudioManager::PlayErrorSound();
        const auto& c = Texts().common;
        Dialog::Alert({withGold ? c.dialogInsufficientGold : c.dialogInsufficientCash, c.close,
                       [] { AudioManager::PlayClickSound(); }});
        return;
    }
    AudioManager::PlayPurchasedSound();
    // Both arms of the last argument are int members, so the expression names the counter itself
    // and not a copy of it. The counter must match the currency paid with, because the refund
    // later returns each total in its own currency.
    Menus::AbilityRows::Buy(m_AbilityListTransform, type, cost, withGold, withGold ? m_SpentGold : m_SpentCash);
    UpdateCashAndGoldText();
}

// Leaves the shop at once when the profile holds no abilities, and otherwise asks first, because
// leaving gives them up. The saved ability list decides whether to ask; the spent totals decide
// how much is returned.
void GameResultAbilityView::CheckBoughtAbilityAndExit() {
    if (PlayerDataManager::SavedData().abilities.empty()) {
        AudioManager::PlayCancelSound();
        Hide();
        return;
    }
    AudioManager::PlayErrorSound();
    const auto& l = Texts();
    // The answer arrives later, when this view may already be destroyed with its scene. The
    // callback therefore holds a handle and checks it, where a captured this pointer could dangle.
    Engine::Handle<GameResultAbilityView> self(this);
    Dialog::Confirm({l.abilityView.ConfirmRefund, l.abilityView.RefundOk, l.common.Cancel, [self](bool ok) {
                         auto* view = self.Get();
                         AudioManager::PlayCancelSound();
                         if (!view || !ok) return;
                         // Abilities and money change together before either save, so the stored
                         // profile does not keep the abilities alongside the refund. After
                         // spending 300 cash and 20 gold, the player loses the abilities and gets
                         // back 300 cash and 20 gold.
                         PlayerData& d = PlayerDataManager::SavedData();
                         d.abilities.clear();
                         // A currency that was not spent is skipped, so no refund of zero is
                         // issued for it.
                         if (view->m_SpentCash > 0) d.RefundSpentCash(TransactionType::RefundAbility, view->m_SpentCash);
                         if (view->m_SpentGold > 0) d.RefundSpentGold(TransactionType::RefundAbility, view->m_SpentGold);
                         // Cleared after the refunds have read them and before the view can be
                         // opened again, so the same spending is not paid back twice.
                         view->m_SpentCash = view->m_SpentGold = 0;
                         PlayerDataManager::Save();
                         CloudDataManager::Save(d);
                         view->Hide();
                     }});
}

// Loads the scene of the mode just played, or "Start" when the mode has no scene name. Abilities
// are left in the profile on this path, unlike on the way back.
void GameResultAbilityView::StartGame() {
    std::string scene = GlobalData::GetSceneNameByGameMode(GlobalData::GameMode);
    if (scene.empty()) scene = "Start";
    SceneLoader::LoadScene(scene);
}

// ---- privilege popup ----

std::string GameResultPrivilegeView::GetPrivilegedSkillName(PerkType perk) {
    // The returned name is in the current language, since the texts are looked up on each call.
    const auto& p = Texts().Privilege;
    switch (perk) {
        case PerkType::Gunslinger: return p.StoppingPower;
        case PerkType::Juggernaut: return p.AdvancedArmor;
        case PerkType::Rifleman: return p.DuplexRounds;
        case PerkType::Shotgunner: return p.Devastator;
        case PerkType::AssaultRecon: return p.ArmorPiercingRounds;
        case PerkType::MachineGunner: return p.Overheat;
        case PerkType::Specialist: return p.JackOfAllTrades;
        case PerkType::Demolition: return p.MadBomber;
        case PerkType::Marksman: return p.BleedingEdge;
        case PerkType::CombatSniper: return p.FastAction;
        case PerkType::Pyromaniac: return p.Inferno;
        case PerkType::Technician: return p.PartnersInWar;
        case PerkType::Infiltrator: return p.Hitman;
        case PerkType::FieldMedic: return p.Overheal;
        case PerkType::Support: return p.AdvancedResupplyPackage;
    }
    // Reached only by a value with no case above, such as a bad cast. Leaving out a default lets
    // compilers warn when a new perk type is not handled; a new perk needs a case both here and in
    // GetPrivilegedSkillText.
    throw std::invalid_argument("Invalid Perk Type: " + std::to_string(static_cast<int>(perk)));
}

// Fills the perk's description with the balance values from GameSettings, so the text follows the
// tuning. The order of the arguments must match the numbered placeholders in every translation.
// Pct is for values stored as fractions; Int shows a value as stored, which is how the chances are
// passed.
std::string GameResultPrivilegeView::GetPrivilegedSkillText(PerkType perk) {
    using G = GameSettings;
    const auto& p = Texts().Privilege;
    switch (perk) {
        case PerkType::Gunslinger:
            return FormatText(p.GunslingerPrivilegeDescription, {Pct(G::PrivilegeGunslingerDamageBonus),
                                                                 Int(G::PrivilegeGunslingerPenetrationBonus),
                                                                 Pct(G::PrivilegeGunslingerPenetrationDamageBonus)});
        case PerkType::Juggernaut:
            return FormatText(p.JuggernautPrivilegeDescription, {Pct(G::PrivilegeJuggernautHealthBonus),
                                                                 Pct(G::PrivilegeJuggernautArmorBonus),
                                                                 Int(G::PrivilegeJuggernautDamageIgnoreChance)});
        case PerkType::Rifleman: return FormatText(p.RiflemanPrivilegeDescription, {Int(G::PrivilegeRiflemanDuplexChance)});
        case PerkType::Shotgunner:
            return FormatText(p.ShotgunnerPrivilegeDescription, {Int(G::PrivilegeShotgunnerHealthBonus),
                                                                 Pct(G::PrivilegeShotgunnerCloseDistanceDamageBonus),
                                                                 Pct(G::PrivilegeShotgunnerObstacleVehicleDamageBonus)});
        case PerkType::AssaultRecon:
            return FormatText(p.AssaultReconPrivilegeDescription, {Pct(G::PrivilegeAssaultReconDamageBonus)});
        case PerkType::MachineGunner:
            return FormatText(p.MachineGunnerPrivilegeDescription, {Int(G::PrivilegeMachineGunnerMaxGauge)});
        case PerkType::Specialist:
            return FormatText(p.SpecialistPrivilegeDescription, {Pct(G::PrivilegeSpecialistDamageBonus),
                                                                 Int(G::PrivilegeSpecialistPenetrationBonus),
                                                                 Pct(G::PrivilegeSpecialistPenetrationDamageBonus)});
        case PerkType::Demolition:
            return FormatText(p.DemolitionPrivilegeDescription, {Int(G::PrivilegeDemolitionPenetrationBonus),
                                                                 Pct(G::PrivilegeDemolitionPenetrationDamageBonus),
                                                                 Pct(G::PrivilegeDemolitionReloadSpeedBonus)});
        case PerkType::Marksman: return FormatText(p.MarksmanPrivilegeDescription, {Pct(G::PrivilegeMarksmanDamageBonus)});
        case PerkType::CombatSniper:
            return FormatText(p.CombatSniperPrivilegeDescription, {Pct(G::PrivilegeCombatSniperFireRateBonus)});
        case PerkType::Pyromaniac:
            return FormatText(p.PyromaniacPrivilegeDescription, {Pct(G::PrivilegePyromaniacBurningDamageBonus),
                                                                 Int(G::PrivilegePyromaniacFlameExplosionChance)});
        case PerkType::Technician:
            return FormatText(p.TechnicianPrivilegeDescription, {Pct(G::PrivilegeTechnicianSentryRedeployTimeBonus),
                                                                 Int(G::PrivilegeTechnicianHealthHealOnSentryDead),
                                                                 Int(G::PrivilegeTechnicianArmorRepairOnSentryDead)});
        // Returned without formatting, so a placeholder added to this text would show up literally
        // until arguments are passed here.
        case PerkType::Infiltrator: return p.InfiltratorPrivilegeDescription;
        case PerkType::FieldMedic:
            // The second number is a literal, not a GameSettings value, so tuning the settings
            // does not change it in the text.
            return FormatText(p.FieldMedicPrivilegeDescription, {Pct(G::PrivilegeFieldMedicOverhealRate), Int(1)});
        case PerkType::Support:
            return FormatText(p.SupportPrivilegeDescription, {Pct(G::PrivilegeSupportAmmoResupplyBonus),
                                                              Pct(G::PrivilegeSupportHealthAndArmorHealBonus)});
    }
    throw std::invalid_argument("Invalid Perk Type: " + std::to_string(static_cast<int>(perk)));
}

void GameResultPrivilegeView::Awake() {
    // Comes before the early return, so a popup with a ready-made overlay also gets the default
    // sound. A sound that is already set is kept.
    if (!m_HighlightSound) m_HighlightSound = Engine::Audio::ClipLibrary::Get("PurchasedSound");
    if (m_CanvasObject) return;
    Engine::Transform* root = &GetGameObject().GetTransform();
    m_CanvasObject = Build(Panel("Overlay", Fill(), "#000000C8", 0), root);
    // The card is kept as a Json value first so that the animator component can be added to it
    // before anything is built.
    Json card = Panel("Card", At(0.5f, 0.5f, 0, 0, 760, 470), "#1B2128FA", 20,
                      Json::array({Panel("Glow", TopStrip(6, 0, 22), "#56FFCF", 3),
                                   Label("Title", TopStrip(110, 26, 30), "", 32, Color::Text, "MiddleCenter", true),
                                   Panel("IconFrame", At(0.5f, 1, 0, -146, 116, 116), "#0E1218", 58,
                                         Json::array({Picture("Icon", Fill(8), "")})),
                                   Label("SkillName", TopStrip(40, 276, 30), "", 27, "#56FFCF", "MiddleCenter", true),
                                   Label("Description", TopStrip(80, 318, 40), "", 21, Color::Dim, "UpperCenter"),
                                   Button("Close", At(0.5f, 0, 0, 22, 220, 58), Color::Neutral, "", 24)}));
    // Idle is the resting state. Play starts transparent at 0.6 scale and runs for 0.6 seconds,
    // while its shake lasts 1.6 seconds. CoPlayAnimation waits for that same 1.6, so the two
    // numbers have to be changed together.
    card["components"].push_back(Json{{"type", "UIAnimator"},
                                      {"fields",
                                       {{"m_States", Json::array({Json{{"name", "Idle"}},
                                                                  Json{{"name", "Play"}, {"fromAlpha", 0}, {"fromScale", 0.6},
                                                                       {"duration", 0.6}, {"shake", 4}, {"shakeTime", 1.6}}})},
                                        {"m_InitialState", "Idle"}}}});
    // The built card is itself the animator object. The lookups below are paths relative to it, so
    // they must follow the names in the card description, including the nested IconFrame/Icon.
    m_PrivilegeAnimator = Build(card, &m_CanvasObject->GetTransform());
    m_PrivilegeTitleText = Find(m_PrivilegeAnimator, "Title");
    m_PerkIcon = Find(m_PrivilegeAnimator, "IconFrame/Icon");
    m_PrivilegeSkillNameText = Find(m_PrivilegeAnimator, "SkillName");
    m_PrivilegeSkillDescriptionText = Find(m_PrivilegeAnimator, "Description");
    m_CloseButton = Find(m_PrivilegeAnimator, "Close");
}

void GameResultPrivilegeView::Start() { StartRoutine(CoStart()); }

Engine::Routine GameResultPrivilegeView::CoStart() {
    // Hidden at once, without Hide's music: the result music already plays.
    SetActive(m_CanvasObject, false);
    co_await DependencyController::WaitUntilDependencyLoaded(std::string("LanguageManager"));
    // Only the click is wired here. The button's caption is written by UpdateTexts on each Show,
    // together with the other texts.
    Widgets::OnClick(m_CloseButton, *this, [this] {
        AudioManager::PlayCancelSound();
        Hide();
    });
}

void GameResultPrivilegeView::UpdateTexts() {
    // The perk recorded as active takes precedence; the currently selected type is the fallback
    // when there is none.
    const PerkType perk = GlobalData::ActivePerk ? GlobalData::ActivePerk->perkType : GlobalData::GetCurrentPerkType();
    const auto& l = Texts();
    Widgets::SetText(Widgets::ButtonLabel(m_CloseButton), l.common.close);
    // The heading takes two lines: the perk's name and the tier word followed by a fixed 5 in the
    // highlight colour, then the line saying the skill was obtained.
    Widgets::SetText(m_PrivilegeTitleText, FormatText("{0} <color=#56FFCF>{1} 5</color>\n{2}",
                                                      {Scene::GameResult::GetPerkText(perk), l.Tier.Tier,
                                                       l.Privilege.PrivilegedSkillObtained}));
    Widgets::SetText(m_PrivilegeSkillNameText, FormatText("{0}: {1}", {l.Privilege.PrivilegedSkill, GetPrivilegedSkillName(perk)}));
    Widgets::SetText(m_PrivilegeSkillDescriptionText, GetPrivilegedSkillText(perk));
    SetSprite(m_PerkIcon, Art::IconArt::PerkIcon(perk));
}

void GameResultPrivilegeView::Show() {
    UpdateTexts();
    SetActive(m_CanvasObject, true);
    // Started after the overlay is active, so the animation plays on a visible card.
    StartRoutine(CoPlayAnimation());
}

Engine::Routine GameResultPrivilegeView::CoPlayAnimation() {
    // The blend of 0.01 seconds is practically a cut, so the card jumps to the start of Play
    // without a visible fade from Idle.
    Widgets::CrossFade(m_PrivilegeAnimator, "Play", 0.01f);
    // Holds the sound back until the shake has run out, so it marks the end of the animation.
    co_await Engine::WaitForSeconds(1.6f);
    AudioManager::PlaySound(m_HighlightSound);
}

void GameResultPrivilegeView::Hide() {
    // Must be tested before the overlay is switched off. It limits the music change to a popup
    // that was really showing, so a Hide on one already hidden does not restart the result music.
    if (m_CanvasObject && m_CanvasObject->ActiveSelf()) {
        AudioManager::ResetFadedMusicVolume();
        if (AudioManager::Instance()) AudioManager::PlayMusic(AudioManager::Instance()->GameResultMusic());
    }
    SetActive(m_CanvasObject, false);
}

} // namespace Tarvex::View
