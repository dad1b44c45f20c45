/*
 * Shows the language picker until a language has been confirmed, and keeps the screen empty after
 * that. A click on a language saves and applies it at once through the language manager, while
 * SaveAndPlay writes the preference key that LanguageChosen later reads. Play then either closes
 * the screen or starts the tutorial, depending on the player's saved data. BuildChoices may be
 * called from both OnInitialized and OnShow, and builds only once.
 */
#include "menus/LanguageSelectView.h"

#include "app/GlobalData.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "engine/storage/Prefs.h"
#include "menus/MenuKit.h"
#include "menus/SetupRoute.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex::View {

using namespace Menus::Kit;
using I18N::Language;
using UI::Widgets;

ENGINE_REGISTER(LanguageSelectView, ViewBase) {
    c.Field("m_TitleText", &LanguageSelectView::m_TitleText);
    c.Field("m_PlayButton", &LanguageSelectView::m_PlayButton);
    c.Field("m_ContributorText", &LanguageSelectView::m_ContributorText);
    c.Method("SaveAndPlay", &LanguageSelectView::SaveAndPlay);
}

namespace {
// Each language by its own name.
const char* const kNames[10] = {"English", "한국어", "Türkçe", "繁體中文", "日本語",
                                "Русский", "简体中文", "Deutsch", "Español", "Português"};
} // namespace

// Languages without a credit give an empty string, which blanks the line when the player moves on
// from a credited one.
std::string LanguageSelectView::ContributorText(Language language) {
    switch (language) {
        case Language::Turkish: return "Türkçe çeviri: Tarvex topluluk çevirmenleri";
        case Language::Taiwan: return "繁體中文翻譯：Tarvex 社群翻譯團隊";
        case Language::Russian: return "Перевод на русский: переводчики сообщества Tarvex";
        default: return {};
    }
}

void LanguageSelectView::Build() {
    if (m_ViewObject) return;
    m_ViewObject = Menus::Kit::Build(Panel("Content", Fill(), "#05070AF0", 0), &GetGameObject().GetTransform());
}

// A forced language counts as chosen even if the key was never written.
bool LanguageSelectView::LanguageChosen() {
    return Engine::Prefs::HasKey(m_LanguageSelectedKey) || I18N::LanguageManager::ForcedLanguage();
}

void LanguageSelectView::BuildChoices() {
    Build();
    // The play button is made after the language buttons, and its presence marks the choices as
    // built.
    if (m_PlayButton) return;
    auto add = [this](const Json& spec) { return Menus::Kit::Build(spec, &m_ViewObject->GetTransform()); };
    add(Panel("Card", At(0.5f, 0.5f, 0, 0, 900, 600), Color::Panel, 22));
    m_TitleText = add(Label("Title", At(0.5f, 0.5f, 0, 240, 820, 70), "", 42, Color::Text, "MiddleCenter", true));
    for (int i = 0; i < 10; ++i) {
        // Lays the ten buttons out in two columns and five rows. The integer division i / 2 gives
        // the row: i = 5 lands in the right column at x 205, y 150 - 2 * 72 = 6.
        const float x = (i % 2 == 0) ? -205.0f : 205.0f;
        const float y = 150 - (i / 2) * 72.0f;
        // The same index picks the enum value and the entry in kNames, so both must keep the same
        // order.
        Json b = Button(std::string(Engine::EnumName(static_cast<Language>(i))), At(0.5f, 0.5f, x, y, 390, 60), "#FFFFFF",
                        kNames[i], 26);
        // Changes the colour inside the finished spec by position, so it depends on the order in
        // which Button lays out its children and components.
        b["children"][0]["components"][1]["fields"]["m_Color"] = "#1B2128";
        m_Buttons[static_cast<size_t>(i)] = add(b);
    }
    m_ContributorText = add(Label("Contributors", At(0.5f, 0.5f, 0, -200, 820, 36), "", 19, Color::Dim, "MiddleCenter"));
    m_PlayButton = add(Button("Play", At(0.5f, 0.5f, 0, -254, 320, 66), Color::Accent, "", 30));
    for (int i = 0; i < 10; ++i) {
        const auto language = static_cast<Language>(i);
        // The language is captured by value, so each button keeps its own.
        Widgets::OnClick(m_Buttons[static_cast<size_t>(i)], *this, [this, language] { SetLanguage(language); });
    }
    Widgets::OnClick(m_PlayButton, *this, [this] { SaveAndPlay(); });
    m_Language = I18N::LanguageManager::Instance() ? I18N::LanguageManager::Language() : Language::English;
    UpdateSelectedButton();
    // The title and the play label were built empty, so they are filled now instead of at the next
    // language change.
    if (I18N::LanguageManager::Instance()) OnLanguageChanged(I18N::LanguageManager::Data());
}

// Gives null for a value outside the ten languages, and also while the choices have not been
// built.
Engine::GameObject* LanguageSelectView::LanguageButton(Language language) const {
    const int i = static_cast<int>(language);
    return (i >= 0 && i < 10) ? m_Buttons[static_cast<size_t>(i)] : nullptr;
}

void LanguageSelectView::OnInitialized() {
    // Once a language is chosen the choices never show: their names, in
    // every script, would load every font for nothing.
    if (LanguageChosen())
        Build();
    else
        BuildChoices();
}

void LanguageSelectView::OnShow() {
    if (LanguageChosen()) {
        // The view may be asked to show although the choice is made, so it takes itself away
        // again.
        Hide();
        return;
    }
    BuildChoices();
}

void LanguageSelectView::OnLanguageChanged(const I18N::LanguageScheme& l) {
    Widgets::SetText(m_TitleText, l.languageSelectView.selectLanguage);
    Widgets::SetText(Widgets::ButtonLabel(m_PlayButton), l.languageSelectView.playGame);
}

// Takes effect at once, so the picker itself changes language. The "LanguageSelected" key is not
// written here: unless a language is forced, the picker returns until play is pressed.
void LanguageSelectView::SetLanguage(Language language) {
    PlayClickSound();
    m_Language = language;
    if (auto* manager = I18N::LanguageManager::Instance()) {
        manager->SetLanguage(language);
        manager->Save();
        manager->Apply();
    }
    SetInteractable(m_PlayButton, true);
    UpdateSelectedButton();
}

void LanguageSelectView::UpdateSelectedButton() {
    // Despite its name, this member holds the highlighted button, not a colour. The old button
    // turns white before the new one is coloured, so choosing the same language twice still leaves
    // it highlighted.
    if (m_PreviousButtonColor) SetColor(m_PreviousButtonColor, "#FFFFFF");
    m_PreviousButtonColor = LanguageButton(m_Language);
    Widgets::SetText(m_ContributorText, ContributorText(m_Language));
    SetColor(m_PreviousButtonColor, SelectedColor);
}

void LanguageSelectView::SaveAndPlay() {
    // Written before the branch, so the choice is kept whether the screen just closes or a battle
    // is launched.
    Engine::Prefs::SetInt(m_LanguageSelectedKey, 1);
    Engine::Prefs::Save();
    if (PlayerDataManager::SavedData().tutorialPlayed) {
        PlayClickSound();
        Hide();
        return;
    }
    // The launch call is given only the scene name, so difficulty and mode are set in the globals
    // beforehand.
    GlobalData::Difficulty = Difficulty::Easy;
    GlobalData::GameMode = GameMode::Tutorial;
    Menus::LaunchOfflineBattle(GlobalData::GetSceneNameByGameMode(GameMode::Tutorial));
}

} // namespace Tarvex::View
