/*
 * Runs the panel where a soldier buys a weapon with defence points. Open takes a shop's list and
 * builds a button per weapon, Select marks one and unlocks the buy button, and Purchase checks the
 * buyer and the price, swaps the weapon and takes the points. While open, Update keeps the balance
 * current and closes the panel when the soldier dies or the battle ends. Points and weapons belong
 * to the running wave-defence mode, which is looked up anew on each use and may be null.
 */
#include "modes/warfare/WeaponShopManager.h"

#include "app/ColorUtil.h"
#include "app/PrefabManager.h"
#include "app/TextFormat.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/EscapeManager.h"
#include "battle/GameModeBase.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "modes/warfare/WaveDefenseModeBase.h"
#include "profile/EquipmentCatalogue.h"

namespace Tarvex {

Engine::Handle<WeaponShopManager> WeaponShopManager::m_Instance;

ENGINE_REGISTER(WeaponShopManager, Engine::Component) {
    using W = WeaponShopManager;
    c.Field("m_WeaponShop", &W::m_WeaponShop);
    c.Field("m_Title", &W::m_Title);
    c.Field("m_AvailablePointsText", &W::m_AvailablePointsText);
    c.Field("m_WeaponContainer", &W::m_WeaponContainer);
    c.Field("m_WeaponButton", &W::m_WeaponButton);
    c.Field("m_ExitButton", &W::m_ExitButton);
    c.Field("m_PurchaseButton", &W::m_PurchaseButton);
    c.Field("m_ErrorPanel", &W::m_ErrorPanel);
    c.Field("m_ErrorText", &W::m_ErrorText);
    c.Field("m_CloseErrorButton", &W::m_CloseErrorButton);
}

namespace {

const I18N::LanguageSchemeWaveDefenseShop& Texts() { return I18N::LanguageManager::Data().waveDefenseShop; }

// The first sprite drawn in a template's children (a weapon's own picture).
std::string FirstSprite(const Engine::Json& spec, int depth) {
    // The depth counts steps into children and into base templates alike, so a template that leads
    // back to itself ends after level 8 instead of recursing without end. A part's own components
    // win over its children, and these over its base template.
    if (depth > 8) return {};
    if (auto comps = spec.find("components"); comps != spec.end() && comps->is_array())
        for (const auto& c : *comps)
            if (c.value("type", std::string{}) == "SpriteRenderer")
                if (auto f = c.find("fields"); f != c.end() && f->is_object())
                    if (auto s = f->find("m_Sprite"); s != f->end() && s->is_string()) return s->get<std::string>();
    if (auto children = spec.find("children"); children != spec.end() && children->is_array())
        for (const auto& child : *children)
            if (std::string s = FirstSprite(child, depth + 1); !s.empty()) return s;
    if (auto base = spec.find("template"); base != spec.end() && base->is_string())
        if (const Engine::Json* t = Engine::Templates::Find(base->get<std::string>())) return FirstSprite(*t, depth + 1);
    return {};
}

// The weapon's name as the battle shows it (the loaded language's), else the template's.
std::string DisplayName(Equipment weapon, const std::string& templateName) {
    if (const CatalogueEntry* entry = EquipmentCatalogue::Find(weapon)) {
        std::string found;
        I18N::LanguageSchemeEquipment::Visit(I18N::LanguageManager::Data().equipment,
                                             [&](const char* name, const std::string& field) {
                                                 // Visit offers every field, so the first match is
                                                 // kept and later ones are ignored. An empty
                                                 // translation counts as no match and falls through
                                                 // to the template's name, then to the enum's.
                                                 if (found.empty() && entry->NameKey == name) found = field;
                                             });
        if (!found.empty()) return found;
    }
    std::string name = PrefabManager::ReadWeaponName(templateName);
    return name.empty() ? std::string(Engine::EnumName(weapon)) : name;
}

void Paint(Engine::GameObject* button, Engine::Color color) {
    if (auto* g = button ? button->GetComponent<Engine::UI::Graphic>() : nullptr) g->SetColor(color);
}

void SetClickable(Engine::GameObject* button, bool on) {
    if (auto* s = button ? button->GetComponent<Engine::UI::Selectable>() : nullptr) s->SetInteractable(on);
}

}  // namespace

WeaponShopManager::WeaponShopManager() : m_ButtonActiveColor(ColorUtil::HexToColor("#FFDA9C")) {}

WaveDefenseModeBase* WeaponShopManager::Mode() const {
    return dynamic_cast<WaveDefenseModeBase*>(GameModeBase::Instance());
}

void WeaponShopManager::Awake() {
    m_Instance = Engine::Handle<WeaponShopManager>(this);
    if (m_WeaponShop) m_WeaponShop->SetActive(false);
    // Registered for the manager's whole life, not per opening, so the handler tests m_Opened
    // itself and reports false when there was nothing to close.
    m_EscapeId = View::EscapeManager::AddPanel(View::EscapeStage::WeaponShop, *this, [this] {
        if (!m_Opened) return false;
        Close();
        return true;
    });
}

void WeaponShopManager::OnDestroy() {
    // The handler holds this object's pointer, so it must be gone before the object is.
    if (m_EscapeId) View::EscapeManager::Remove(m_EscapeId);
    m_EscapeId = 0;
    // Cleared only while it still points here; a newer manager that has taken the place keeps it.
    if (m_Instance.Get() == this) m_Instance = {};
}

void WeaponShopManager::Start() {
    if (m_ErrorPanel) m_ErrorPanel->SetActive(false);
    UI::Widgets::OnClick(m_ExitButton, *this, [this] { Close(); });
    UI::Widgets::OnClick(m_PurchaseButton, *this, [this] { Purchase(); });
    UI::Widgets::OnClick(m_CloseErrorButton, *this, [this] { CloseErrorPanel(); });
    // The title, exit and close texts are read from the language once, here. The buy label is
    // written again by Open and Select.
    const auto& t = Texts();
    UI::Widgets::SetText(m_Title, t.weapons);
    UI::Widgets::SetText(UI::Widgets::ButtonLabel(m_ExitButton), t.exit);
    UI::Widgets::SetText(UI::Widgets::ButtonLabel(m_PurchaseButton), t.buy);
    UI::Widgets::SetText(UI::Widgets::ButtonLabel(m_CloseErrorButton), t.close);
    UpdatePoints();
}

namespace {
// Only a living soldier in a battle still on shops here.
bool BuyerStands(const WaveDefenseModeBase& mode) {
    const PlayerController* own = PlayerController::Instance();
    return own && !own->Dead() && !mode.IsGameOver();
}
}  // namespace

void WeaponShopManager::Update() {
    if (!m_Opened) return;
    // A soldier who falls at the panel leaves it: a weapon bought now would
    // go to the body and be lost at the respawn.
    if (const WaveDefenseModeBase* mode = Mode(); mode && !BuyerStands(*mode)) {
        CloseWithoutSound();
        return;
    }
    UpdatePoints();
}

void WeaponShopManager::UpdatePoints() {
    const WaveDefenseModeBase* mode = Mode();
    const std::string text =
        TextFormat::Format(Texts().availableDP, {mode ? mode->DefensePoints() : 0}, "waveDefenseShop.availableDP");
    // Called every frame while open, so the widget is touched only when the text differs from the
    // one shown last.
    if (text != m_ShownPoints) {
        m_ShownPoints = text;
        UI::Widgets::SetText(m_AvailablePointsText, text);
    }
}

void WeaponShopManager::Open(const std::vector<WeaponShopItem>& availableWeapons) {
    m_Opened = true;
    // A copy, so the panel does not depend on the shop's own list while it is open. It must be set
    // before the buttons are generated from it.
    m_Items = availableWeapons;
    if (m_WeaponShop) m_WeaponShop->SetActive(true);
    if (m_ErrorPanel) m_ErrorPanel->SetActive(false);
    // Nothing is selected after opening, and the buy button stays locked until Select, so a choice
    // from the last shop can't carry over.
    m_SelectedIndex = -1;
    UI::Widgets::SetText(UI::Widgets::ButtonLabel(m_PurchaseButton), Texts().buy);
    SetClickable(m_PurchaseButton, false);
    GenerateWeaponButtons();
    UpdatePoints();
}

void WeaponShopManager::Close() {
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->CancelSound());
    CloseWithoutSound();
}

// The silent way out, for a fallen soldier and for a purchase that has played its own sound. The
// list stays as it is until the next Open replaces it.
void WeaponShopManager::CloseWithoutSound() {
    m_Opened = false;
    if (m_WeaponShop) m_WeaponShop->SetActive(false);
    if (m_ErrorPanel) m_ErrorPanel->SetActive(false);
}

void WeaponShopManager::GenerateWeaponButtons() {
    m_Buttons.clear();
    if (!m_WeaponContainer) return;
    // Loops over a copy of the child list, because detaching a child changes the container's own
    // list during the loop.
    for (Engine::Transform* child : std::vector<Engine::Transform*>(m_WeaponContainer->GetTransform().Children())) {
        child->GetGameObject().SetActive(false);
        // Detached at once, so that the layout rebuilt below counts only the new buttons, even if
        // the destruction itself comes later.
        child->SetParent(nullptr, false);
        Engine::Destroy(&child->GetGameObject());
    }
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        const WeaponShopItem& item = m_Items[i];
        std::string templateName;
        try {
            templateName = PrefabManager::Instance() ? PrefabManager::Instance()->GetWeaponByEquipment(item.Weapon) : "";
        } catch (const std::exception& e) {
            Engine::Log::Error(Engine::Str("WeaponShopManager: ", e.what()));
            continue;
        }
        Engine::Templates::Placement at;
        at.parent = &m_WeaponContainer->GetTransform();
        Engine::GameObject* button = Engine::Templates::Instantiate(m_WeaponButton, at);
        // Every button comes from the same template, so when one can't be made the others couldn't
        // either.
        if (!button) break;
        // Without a template the button keeps its default picture but still gets a name and a
        // price.
        const Engine::Json* spec = templateName.empty() ? nullptr : Engine::Templates::Find(templateName);
        if (Engine::Transform* image = button->GetTransform().Find("Image"))
            if (auto* img = image->GetGameObject().GetComponent<Engine::UI::Image>(); img && spec)
                img->SetSprite(FirstSprite(*spec, 0));
        const std::string name = DisplayName(item.Weapon, templateName);
        if (Engine::Transform* label = button->GetTransform().Find("WeaponName"))
            UI::Widgets::SetText(&label->GetGameObject(),
                                 TextFormat::Format("{0}\n<color=#0075D2>{1} DP</color>", {name, item.Cost}));
        Paint(button, m_ButtonInactiveColor);
        UI::Widgets::OnClick(button, *this, [this, i] { Select(i); });
        m_Buttons.push_back(button);
    }
    UI::Widgets::RebuildLayout(m_WeaponContainer);
}

void WeaponShopManager::Select(std::size_t index) {
    if (index >= m_Items.size() || index >= m_Buttons.size()) return;
    AudioManager::PlayClickSound();
    // The old choice is repainted before the new one, so choosing the same weapon twice leaves it
    // highlighted. On the first choice the index is -1 and there is nothing to repaint.
    if (m_SelectedIndex >= 0 && static_cast<std::size_t>(m_SelectedIndex) < m_Buttons.size())
        Paint(m_Buttons[static_cast<std::size_t>(m_SelectedIndex)], m_ButtonInactiveColor);
    m_SelectedIndex = static_cast<int>(index);
    Paint(m_Buttons[index], m_ButtonActiveColor);
    UI::Widgets::SetText(UI::Widgets::ButtonLabel(m_PurchaseButton),
                         TextFormat::Format("{0} ({1} DP)", {Texts().buy, m_Items[index].Cost}));
    SetClickable(m_PurchaseButton, true);
}

// Returns true only when the weapon was handed over and paid for. Each refusal leaves the points
// and the panel as they were, apart from the error shown when the points fall short.
bool WeaponShopManager::Purchase() {
    WaveDefenseModeBase* mode = Mode();
    if (!mode || m_SelectedIndex < 0 || static_cast<std::size_t>(m_SelectedIndex) >= m_Items.size()) return false;
    if (!BuyerStands(*mode)) return false;
    // Copied, so the price taken at the end is the one checked here, whatever happens to m_Items
    // in between.
    const WeaponShopItem item = m_Items[static_cast<std::size_t>(m_SelectedIndex)];
    // A balance equal to the price is enough: 300 DP buy a weapon costing 300 and leave 0.
    if (mode->DefensePoints() < item.Cost) {
        OpenErrorPanel(I18N::LanguageManager::Data().game.notEnoughDP);
        if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->ErrorSound());
        return false;
    }
    // The weapon comes before the payment, so a failed swap costs nothing. With 500 DP and a price
    // of 300, success leaves 200.
    if (!mode->CreateAndReplaceWeapon(item.Weapon)) return false;
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->PurchasedSound());
    mode->SetDefensePoints(mode->DefensePoints() - item.Cost);
    ++m_Sold;
    CloseWithoutSound();
    m_SelectedIndex = -1;
    return true;
}

void WeaponShopManager::OpenErrorPanel(const std::string& message) {
    UI::Widgets::SetText(m_ErrorText, message);
    // Lies over the open shop: m_Opened and the selection are untouched, so after closing the
    // message the player can choose a cheaper weapon.
    if (m_ErrorPanel) m_ErrorPanel->SetActive(true);
}

void WeaponShopManager::CloseErrorPanel() {
    if (m_ErrorPanel) m_ErrorPanel->SetActive(false);
}

}  // namespace Tarvex
