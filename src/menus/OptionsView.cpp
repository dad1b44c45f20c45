/*
 * Builds the options screen, for the main menu and for a battle, and ties each row to the setting
 * it changes. Build fills a table of options and makes one selector row for each inside its tab's
 * container; OnInitialized then loads the current values and attaches the listeners, which write,
 * save and apply a choice at once. Outside a battle the screen also runs the games-service
 * sign-in, which leads to CheckDataConfliction and from there, if needed, to a choice between the
 * local and the cloud profile. Callbacks that may come late reach the view through a handle.
 */
#include "menus/OptionsView.h"

#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/settings/GameSettingManager.h"
#include "app/ui/HorizontalSelector.h"
#include "app/ui/Widgets.h"
#include "app/view/ConfirmForView.h"
#include "app/view/Dialog.h"
#include "app/view/ViewManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "menus/MenuKit.h"
#include "menus/SetupRoute.h"
#include "menus/TopBarView.h"
#include "engine/core/Log.h"
#include "app/view/Toast.h"
#include "profile/CloudDataManager.h"
#include "profile/PlayerDataManager.h"
#include "profile/social/SocialManager.h"

namespace Tarvex::View {

using namespace Menus::Kit;
using UI::HorizontalSelector;
using UI::Widgets;

ENGINE_REGISTER(OptionsView, Menus::MenuScreen) {}
ENGINE_REGISTER(InGameOptionsView, OptionsView) { c.Field("m_PauseView", &InGameOptionsView::m_PauseView); }

// Refers to the screen outside battles: OnInitialized leaves it alone when m_InBattle is set.
OptionsView* OptionsView::m_Instance = nullptr;

void OptionsView::SetReturningView(ViewBase* view) { Menus::SetupRoute::SetOptionsReturn(view); }

// The view to go back to is the one stored in SetupRoute, with the main view as the fallback when
// none was set.
ViewBase* OptionsView::ReturnTarget() const {
    ViewBase* back = Menus::SetupRoute::OptionsReturn();
    return back ? back : Menus::SetupRoute::FindView("MainView");
}

// A battle ignores the stored return view: the pause view set in the field comes first, then a
// lookup by name.
ViewBase* InGameOptionsView::ReturnTarget() const {
    return m_PauseView ? m_PauseView : Menus::SetupRoute::FindView("InGamePauseView");
}

void OptionsView::OnDestroy() {
    // The comparison keeps a battle screen that is being destroyed from clearing the pointer to
    // the other one.
    if (m_Instance == this) m_Instance = nullptr;
}

namespace {
// A row with a label on the left half and the selector's parts placed from the right edge. Next
// covers 14 to 70 from that edge, Value 78 to 340 and Prev 356 to 412, so in a row 900 wide they
// stay clear of the label, which ends at 450.
Json SelectorRow(const std::string& name) {
    Json row = Panel(name, At(0, 1, 0, 0, 900, 66), Color::Card, 12,
                     Json::array({Label("Label", Box{{0, 0}, {0.5f, 1}, {0, 0.5f}, {24, 0}, {-24, 0}}, "", 24, Color::Text,
                                        "MiddleLeft", true),
                                  Button("Prev", At(1, 0.5f, -356, 0, 56, 50), "#2F3B47", "\xE2\x97\x80", 22),
                                  Label("Value", At(1, 0.5f, -78, 0, 262, 50), "", 24, Color::Gold, "MiddleCenter", true),
                                  Button("Next", At(1, 0.5f, -14, 0, 56, 50), "#2F3B47", "\xE2\x96\xB6", 22)}));
    // The selector is appended behind the panel's own components, so component 0 stays the rect
    // that Build overrides for the tab row. The $ref names are those of the children above and
    // must change with them.
    row["components"].push_back(Json{{"type", "HorizontalSelector"},
                                     {"fields",
                                      {{"m_LabelText", {{"$ref", "Label"}}},
                                       {"m_PreviousButton", {{"$ref", "Prev"}}},
                                       {"m_NextButton", {{"$ref", "Next"}}},
                                       {"m_DataText", {{"$ref", "Value"}}}}}});
    return row;
}

// A row with a slider from 0 to 1. The fill is referenced as "Slider/Fill", a path that starts at
// the row and not at the slider object carrying the component.
Json SliderRow(const std::string& name) {
    return Panel(name, At(0, 1, 0, 0, 900, 66), Color::Card, 12,
                 Json::array({Label("Label", Box{{0, 0}, {0.5f, 1}, {0, 0.5f}, {24, 0}, {-24, 0}}, "", 24, Color::Text,
                                    "MiddleLeft", true),
                              Node("Slider", At(1, 0.5f, -24, 0, 380, 30),
                                   Json::array({Json{{"type", "Image"}, {"fields", {{"m_Color", "#0B0E12"}, {"m_Rounding", 8}, {"m_RaycastTarget", true}}}},
                                                Json{{"type", "Slider"},
                                                     {"fields", {{"m_FillRect", {{"$ref", "Slider/Fill"}}}, {"m_MinValue", 0}, {"m_MaxValue", 1}}}}}),
                                   Json::array({Panel("Fill", Fill(3), Color::Accent, 7)}))}));
}

// Turns an entry key of the option table into the text of the given language. An unknown key comes
// back unchanged, so an entry added without a line here shows its raw key.
std::string EntryText(const I18N::LanguageScheme& l, const std::string& key) {
    const auto& o = l.optionsView;
    if (key == "off") return o.off;
    if (key == "on") return o.on;
    if (key == "veryLess") return o.veryLess;
    if (key == "less") return o.less;
    if (key == "plenty") return o.plenty;
    if (key == "veryLow") return o.veryLow;
    if (key == "low") return o.low;
    if (key == "medium") return o.medium;
    if (key == "high") return o.high;
    if (key == "veryHigh") return o.veryHigh;
    if (key == "ultra") return o.ultra;
    if (key == "none") return o.none;
    if (key == "fxaa") return o.fxaa;
    if (key == "button") return o.button;
    if (key == "joystick") return o.joystick;
    if (key == "fast") return o.fast;
    if (key == "normal") return o.normal;
    if (key == "slow") return o.slow;
    if (key == "twobuttons") return o.twoButtons;
    if (key == "onebutton") return o.oneButton;
    return key;
}

// Indexed by the number of the language, so the order has to follow I18N::Language. Each name is
// written in its own language and stays the same whatever language is active.
const char* const kLanguageNames[10] = {"English", "한국어", "Türkçe", "繁體中文", "日本語",
                                        "Русский", "简体中文", "Deutsch", "Español", "Português"};

GameSettingManager* Game() { return GameSettingManager::Instance(); }
GraphicManager* Graphic() { return GraphicManager::Instance(); }

// Makes the setter for one field of the game settings. The selector's index is cast straight to
// the field's type, so the order of an option's entries must match the values of that type.
// Without a manager the choice is dropped.
template <class E>
std::function<void(int)> GameField(E GameSettingManager::*field) {
    return [field](int i) {
        if (auto* m = Game()) {
            m->*field = static_cast<E>(i);
            m->Save();
            m->Apply();
        }
    };
}
// Makes the matching getter. The manager is looked up on each call, not when the table is built,
// and 0, the first entry, stands in when there is none.
template <class E>
std::function<int()> GameGet(E GameSettingManager::*field) {
    return [field] { return Game() ? static_cast<int>(Game()->*field) : 0; };
}
// The same pair for fields of the graphics manager, which saves and applies its settings
// separately from the game settings.
template <class E>
std::function<void(int)> GraphicField(E GraphicManager::*field) {
    return [field](int i) {
        if (auto* m = Graphic()) {
            m->*field = static_cast<E>(i);
            m->Save();
            m->Apply();
        }
    };
}
template <class E>
std::function<int()> GraphicGet(E GraphicManager::*field) {
    return [field] { return Graphic() ? static_cast<int>(Graphic()->*field) : 0; };
}
} // namespace

// Creates all objects of the screen; texts and listeners come later. The frame has to come first,
// since the rows need its list content, and the option table must be complete before the loop that
// makes a row for each entry.
void OptionsView::Build() {
    BuildFrame(960);
    using T = OptionType;
    using L = const I18N::LanguageScheme&;
    using G = GameSettingManager;
    std::vector<std::string> languages;
    // The enum names serve only as entry keys; OnLanguageChanged puts the names from
    // kLanguageNames in their place.
    for (int i = 0; i < 10; ++i) languages.push_back(std::string(Engine::EnumName(static_cast<I18N::Language>(i))));
    // A battle gets no language row, so looking up "Language" there finds nothing.
    if (!m_InBattle)
        m_Options.push_back({"Language", T::GameSettings, [](L l) { return l.optionsView.language; }, languages,
                             [] { return static_cast<int>(I18N::LanguageManager::Language()); },
                             [](int i) {
                                 if (auto* m = I18N::LanguageManager::Instance()) {
                                     m->SetLanguage(static_cast<I18N::Language>(i));
                                     m->Save();
                                     m->Apply();
                                 }
                             }});
    m_Options.push_back({"BloodControl", T::GameSettings, [](L l) { return l.optionsView.bloodControl; }, {"off", "on"},
                         GameGet(&G::m_BloodControl), GameField(&G::m_BloodControl)});
    // Choosing "plenty" passes index 2 to the setter, which stores the value 2 in m_BloodLevel;
    // inserting an entry in the middle would shift the meaning of those behind it.
    m_Options.push_back({"BloodLevel", T::GameSettings, [](L l) { return l.optionsView.bloodLevel; }, {"veryLess", "less", "plenty"},
                         GameGet(&G::m_BloodLevel), GameField(&G::m_BloodLevel)});
    m_Options.push_back({"BodyAmputation", T::GameSettings, [](L l) { return l.optionsView.bodyAmputation; }, {"off", "on"},
                         GameGet(&G::m_BodyAmputation), GameField(&G::m_BodyAmputation)});
    m_Options.push_back({"CaseEjection", T::GameSettings, [](L l) { return l.optionsView.CaseEjection; }, {"off", "on"},
                         GameGet(&G::m_CaseEjection), GameField(&G::m_CaseEjection)});
    m_Options.push_back({"PhysicsQuality", T::GameSettings, [](L l) { return l.optionsView.physicsQuality; }, {"low", "medium", "high"},
                         GameGet(&G::m_PhysicsQuality), GameField(&G::m_PhysicsQuality)});
    m_Options.push_back({"Crosshair", T::GameSettings, [](L l) { return l.optionsView.crosshair; }, {"off", "on"},
                         GameGet(&G::m_Crosshair), GameField(&G::m_Crosshair)});
    m_Options.push_back({"GameQuality", T::Graphics, [](L l) { return l.optionsView.gameQuality; },
                         {"veryLow", "low", "medium", "high", "veryHigh", "ultra"}, GraphicGet(&GraphicManager::m_Quality),
                         GraphicField(&GraphicManager::m_Quality)});
    m_Options.push_back({"AntiAliasing", T::Graphics, [](L l) { return l.optionsView.antiAliasing; }, {"none", "fxaa"},
                         GraphicGet(&GraphicManager::m_AntiAliasing), GraphicField(&GraphicManager::m_AntiAliasing)});
    m_Options.push_back({"VSync", T::Graphics, [](L l) { return l.optionsView.vSync; }, {"off", "on"},
                         GraphicGet(&GraphicManager::m_VSync), GraphicField(&GraphicManager::m_VSync)});
    m_Options.push_back({"MovementControl", T::InputControl, [](L l) { return l.optionsView.movementControl; }, {"button", "joystick"},
                         GameGet(&G::m_MovementControl), GameField(&G::m_MovementControl)});
    m_Options.push_back({"JoystickCrouchControl", T::InputControl, [](L l) { return l.optionsView.joystickCrouchControl; },
                         {"off", "on"}, GameGet(&G::m_JoystickCrouchControl), GameField(&G::m_JoystickCrouchControl)});
    m_Options.push_back({"EvasiveJumpDetectSpeed", T::InputControl, [](L l) { return l.optionsView.evasiveJumpDetectSpeed; },
                         {"fast", "normal", "slow"}, GameGet(&G::m_EvasiveJumpDetectSpeed), GameField(&G::m_EvasiveJumpDetectSpeed)});
    m_Options.push_back({"FireControl", T::InputControl, [](L l) { return l.optionsView.fireControl; },
                         {"twobuttons", "onebutton", "joystick"}, GameGet(&G::m_FireControl), GameField(&G::m_FireControl)});
    m_Options.push_back({"GrenadeControl", T::InputControl, [](L l) { return l.optionsView.GrenadeControl; }, {"button", "joystick"},
                         GameGet(&G::m_GrenadeControl), GameField(&G::m_GrenadeControl)});

    // The tab selector sits where a list title would; the containers are rows of the list.
    Json tabs = SelectorRow("Tabs");
    // SelectorRow places its row as a list item, so the rect in component 0 is rewritten here to
    // hang from the top centre of the view.
    tabs["components"][0]["fields"]["m_AnchorMin"] = Json::array({0.5f, 1});
    tabs["components"][0]["fields"]["m_AnchorMax"] = Json::array({0.5f, 1});
    tabs["components"][0]["fields"]["m_Pivot"] = Json::array({0.5f, 1});
    // The top edge lies 88 below the top of the view. With a height of 62 the selector ends at
    // 150, just above the list, which starts at 158.
    tabs["components"][0]["fields"]["m_AnchoredPosition"] = Json::array({150, -TopBarHeight - 12});
    tabs["components"][0]["fields"]["m_SizeDelta"] = Json::array({560, 62});
    Engine::GameObject* tabRow = AddToView(tabs);
    m_TypeSelector = tabRow->GetComponent<HorizontalSelector>();
    // The game-data tab is the last one: left out in a battle and on builds without cloud data.
    const int tabCount = (m_InBattle || !PlatformSettings::GameDataEnabled) ? 4 : 5;
    // The position of a key is the number of its tab, because the selector's index is cast to
    // OptionType. The same keys in the same order are used again in OnLanguageChanged.
    const char* tabKeys[] = {"gamesettings", "graphics", "volumecontrol", "inputcontrol", "gamedata"};
    for (int i = 0; i < tabCount; ++i) m_TypeSelector->m_Data.push_back({tabKeys[i], tabKeys[i]});

    Engine::GameObject* content = ListContent();
    // All five containers are made even when the selector offers four tabs, so that an OptionType
    // can be used directly as an index into m_Containers.
    for (int i = 0; i < 5; ++i) {
        Engine::GameObject* c = Menus::Kit::Build(Layout("Tab" + std::to_string(i), At(0, 1, 0, 0, 960, 10), false, 12, true, false),
                                                  &content->GetTransform());
        m_Containers.push_back(c);
    }
    for (Option& o : m_Options) {
        Engine::GameObject* parent = m_Containers[static_cast<size_t>(o.tab)];
        // Rows are added in table order, so the order of the table is the order on the screen
        // within each tab.
        o.row = Menus::Kit::Build(SelectorRow(o.name), &parent->GetTransform());
        o.selector = o.row->GetComponent<HorizontalSelector>();
        // Each entry starts with its key as its text too; OnLanguageChanged finds it by that key
        // and sets the translation.
        for (const std::string& key : o.entries) o.selector->m_Data.push_back({key, key});
    }
    Engine::GameObject* volume = m_Containers[static_cast<size_t>(OptionType::VolumeControl)];
    Engine::GameObject* music = Menus::Kit::Build(SliderRow("MusicVolume"), &volume->GetTransform());
    Engine::GameObject* sfx = Menus::Kit::Build(SliderRow("SFXVolume"), &volume->GetTransform());
    m_MusicVolumeText = Find(music, "Label");
    m_SFXVolumeText = Find(sfx, "Label");
    m_MusicVolumeSlider = Find(music, "Slider");
    m_SFXVolumeSlider = Find(sfx, "Slider");
    Engine::GameObject* input = m_Containers[static_cast<size_t>(OptionType::InputControl)];
    // Built after the option rows, so the button for the layout editor ends up last in the input
    // tab.
    Engine::GameObject* layout = Menus::Kit::Build(
        Panel("Layout", At(0, 1, 0, 0, 900, 66), Color::Card, 12,
              Json::array({Label("Label", Box{{0, 0}, {0.6f, 1}, {0, 0.5f}, {24, 0}, {-24, 0}}, "", 24, Color::Text, "MiddleLeft", true),
                           Button("Customize", At(1, 0.5f, -14, 0, 262, 50), "#6A4FA0", "", 22)})),
        &input->GetTransform());
    m_LayoutCustomizingLabel = Find(layout, "Label");
    m_LayoutCustomizingButton = Find(layout, "Customize");
    // In a battle the sign-in row and the busy overlay are not built. OnInitialized, OnEscaped and
    // RefreshSignInRow test their pointers for that reason.
    if (!m_InBattle) {
        Engine::GameObject* data = m_Containers[static_cast<size_t>(OptionType::GameData)];
        Engine::GameObject* row = Menus::Kit::Build(
            Panel("GamesService", At(0, 1, 0, 0, 900, 66), Color::Card, 12,
                  Json::array({Label("Label", Box{{0, 0}, {0.6f, 1}, {0, 0.5f}, {24, 0}, {-24, 0}}, "", 24, Color::Text, "MiddleLeft", true),
                               Button("SignIn", At(1, 0.5f, -14, 0, 262, 50), "#2F6FA8", "", 22)})),
            &data->GetTransform());
        m_SocialAuthenticationLabel = Find(row, "Label");
        m_SocialAuthenticationButton = Find(row, "SignIn");
        // Without manual sign-in the row is still built but hidden, so its label and button can be
        // set as usual.
        if (!PlatformSettings::ManualSocialAuthenticateEnabled) row->SetActive(false);
        m_Loading = AddToView(Panel("Loading", Fill(), "#000000A0", 0,
                                    Json::array({Label("Text", At(0.5f, 0.5f, 0, 0, 600, 60), "...", 40, Color::Text)})));
        m_Loading->SetActive(false);
    }
}

// Builds the screen, then connects it. Build must run first, because every listener below is
// attached to an object that it creates.
void OptionsView::OnInitialized() {
    if (!m_InBattle) m_Instance = this;
    Build();
    Widgets::OnClick(m_ExitButton, *this, [this] {
        PlayCancelSound();
        ViewManager::SwitchView(ReturnTarget());
    });
    m_TypeSelector->OnChanged().AddListener(*this, [this](const std::string&, const std::string&, int index) {
        PlayClickSound();
        ShowTab(static_cast<OptionType>(index));
    });
    for (Option& o : m_Options) {
        // The current value is set before the listener is attached, so loading it cannot play the
        // click sound or write the setting back.
        o.selector->SetIndex(o.get());
        // The setter and the name are copied into the listener, which therefore does not depend on
        // the option's place in m_Options.
        auto set = o.set;
        const std::string name = o.name;
        o.selector->OnChanged().AddListener(*this, [this, set, name](const std::string&, const std::string&, int index) {
            PlayClickSound();
            set(index);
            // This has to follow the setter, since the rule reads the movement setting from the
            // manager and not from the selector.
            if (name == "MovementControl" || name == "JoystickCrouchControl") ApplyInputTabRule();
        });
    }
    if (auto* s = m_MusicVolumeSlider->GetComponent<Engine::UI::Slider>())
        s->OnValueChanged.AddListener(*this, [](float v) {
            // Every change the slider reports is heard and stored at once; there is no separate
            // confirm step.
            AudioManager::SetMusicVolume(v);
            AudioManager::Save();
        });
    if (auto* s = m_SFXVolumeSlider->GetComponent<Engine::UI::Slider>())
        s->OnValueChanged.AddListener(*this, [](float v) {
            AudioManager::SetSFXVolume(v);
            AudioManager::Save();
        });
    Widgets::OnClick(m_LayoutCustomizingButton, *this, [this] {
        PlayClickSound();
        // The editor opens as a popup over the options, with one view for battles and another for
        // the menus. If the view is not found, only the click sound plays.
        ViewBase* editor = Menus::SetupRoute::FindView(m_InBattle ? "InGameLayoutCustomizeView" : "LayoutCustomizeView");
        if (editor) ViewManager::DisplayAsPopup(editor);
    });
    if (m_SocialAuthenticationButton) Widgets::OnClick(m_SocialAuthenticationButton, *this, [this] { ToggleSignIn(); });
    ApplyInputTabRule();
    ShowTab(OptionType::GameSettings);
}

void OptionsView::OnShow() {
    // A profile marked as cheated is sent straight back and the rest of the setup is skipped. In a
    // battle the mark is not checked.
    if (!m_InBattle && PlayerDataManager::SavedData().Cheated) {
        PlayCancelSound();
        ViewManager::SwitchView(ReturnTarget());
        return;
    }
    m_TypeSelector->SetIndex(0);
    // The tab is shown directly as well, so the right container appears even if the selector was
    // already at 0.
    ShowTab(OptionType::GameSettings);
    // The volumes are loaded again before the sliders take them, so each showing starts from the
    // stored values.
    AudioManager::Load();
    Widgets::SetValue(m_MusicVolumeSlider, AudioManager::GetMusicVolume());
    Widgets::SetValue(m_SFXVolumeSlider, AudioManager::GetSFXVolume());
    RefreshSignInRow();
    ScrollToTop();
}

void OptionsView::OnEscaped() {
    // While the busy overlay is up, escape only plays the error sound: leaving is refused until
    // the cloud check has ended. In a battle there is no overlay, so the way back is open.
    if (m_Loading && m_Loading->ActiveSelf()) {
        PlayErrorSound();
        return;
    }
    PlayCancelSound();
    ViewManager::SwitchView(ReturnTarget());
}

// Shows one container and hides the others: index 2 leaves only "Tab2" active. An index outside
// the containers, or the game-data tab in a battle, changes nothing, so m_OptionType keeps the
// last tab that was really shown.
void OptionsView::ShowTab(OptionType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(m_Containers.size())) return;
    if (m_InBattle && type == OptionType::GameData) return;
    m_OptionType = type;
    for (size_t i = 0; i < m_Containers.size(); ++i) SetActive(m_Containers[i], static_cast<int>(i) == index);
    // The tabs share one scroll list, so the position left by the previous tab is reset.
    ScrollToTop();
}

// Finds a selector by option name, with "Tabs" for the tab selector itself. The result is null for
// a name that is not in the table.
UI::HorizontalSelector* OptionsView::Selector(const std::string& name) const {
    if (name == "Tabs") return m_TypeSelector;
    for (const Option& o : m_Options)
        if (o.name == name) return o.selector;
    return nullptr;
}

Engine::GameObject* OptionsView::Row(const std::string& name) const {
    for (const Option& o : m_Options)
        if (o.name == name) return o.row;
    return nullptr;
}

// Shows exactly one of two rows: the jump detection speed with button movement, the crouch option
// with any other movement control. Without a manager both rows stay as they are.
void OptionsView::ApplyInputTabRule() {
    auto* m = Game();
    if (!m) return;
    const bool buttons = m->m_MovementControl == MovementControl::Button;
    SetActive(Row("EvasiveJumpDetectSpeed"), buttons);
    SetActive(Row("JoystickCrouchControl"), !buttons);
}

// Writes all texts of the screen in the given language. Selector entries are addressed by key, so
// the chosen index does not depend on the translation.
void OptionsView::OnLanguageChanged(const I18N::LanguageScheme& l) {
    const auto& o = l.optionsView;
    Widgets::SetText(m_TitleText, l.mainView.options);
    Widgets::SetText(Widgets::ButtonLabel(m_ExitButton), o.back);
    const std::string tabs[] = {o.gameSettings, o.graphics, o.volumeControl, o.inputControl, o.gameData};
    const char* tabKeys[] = {"gamesettings", "graphics", "volumecontrol", "inputcontrol", "gamedata"};
    for (int i = 0; i < 5; ++i) m_TypeSelector->SetValue(tabKeys[i], tabs[i]);
    for (Option& opt : m_Options) {
        Widgets::SetText(opt.selector->LabelText(), opt.label(l));
        for (size_t i = 0; i < opt.entries.size(); ++i)
            opt.selector->SetValue(opt.entries[i], opt.name == "Language" ? kLanguageNames[i] : EntryText(l, opt.entries[i]));
        // The language can also change from outside this row, so the selector follows the active
        // one. The comparison avoids setting the index again when the change came from here.
        if (opt.name == "Language" && opt.selector->Index() != opt.get()) opt.selector->SetIndex(opt.get());
    }
    Widgets::SetText(m_MusicVolumeText, o.musicVolume);
    Widgets::SetText(m_SFXVolumeText, o.sfxVolume);
    Widgets::SetText(m_LayoutCustomizingLabel, o.layoutCustomizing);
    Widgets::SetText(Widgets::ButtonLabel(m_LayoutCustomizingButton), o.customize);
    Widgets::SetText(m_SocialAuthenticationLabel, o.GamesService);
    RefreshSignInRow();
}

void OptionsView::RefreshSignInRow() {
    if (!m_SocialAuthenticationButton) return;
    const auto& o = I18N::LanguageManager::Data().optionsView;
    // The button names the action it offers, not the state: a signed-in player sees the sign-out
    // text.
    Widgets::SetText(Widgets::ButtonLabel(m_SocialAuthenticationButton), SocialManager::Authenticated() ? o.SignOut : o.SignIn);
}

// Signs out after a confirmation, or starts a sign-in straight away. A successful sign-in goes on
// to compare the local profile with the cloud copy.
void OptionsView::ToggleSignIn() {
    const bool signedIn = SocialManager::Authenticated();
    PlayClickSound();
    const auto& o = I18N::LanguageManager::Data().optionsView;
    Engine::Handle<OptionsView> self(this);
    if (signedIn) {
        ConfirmForView<OptionsView>(*this, o.SignOutGamesServiceAsk, o.SignOut, o.No, [](OptionsView& v) {
            SocialManager::SignOut();
            // The button reads its state from SocialManager, so the refresh has to come after the
            // sign-out.
            v.RefreshSignInRow();
            TopBarView::UpdateAuthenticatedFeatureButtons();
            TopBarView::UpdateUserName();
        });
        return;
    }
    // The row stays disabled while the sign-in is under way.
    SetInteractable(m_SocialAuthenticationButton, false);
    SocialManager::ResetAutoSignIn();
    SocialManager::SignIn(
        [self] {
            auto* v = self.Get();
            // If the screen is gone by now, the result is ignored and the cloud check does not
            // start.
            if (!v) return;
            // Enabled only briefly: CheckDataConfliction below disables the button again for the
            // length of its own request.
            SetInteractable(v->m_SocialAuthenticationButton, true);
            v->RefreshSignInRow();
            TopBarView::UpdateAuthenticatedFeatureButtons();
            TopBarView::UpdateUserName();
            v->CheckDataConfliction();
        },
        [self] {
            auto* v = self.Get();
            if (!v) return;
            SetInteractable(v->m_SocialAuthenticationButton, true);
            v->PlayErrorSound();
            const auto& t = I18N::LanguageManager::Data().optionsView;
            Dialog::Alert({t.FailedSignInGamesService, t.Close, [] { AudioManager::PlayClickSound(); }});
        });
}

namespace {
void UploadWithToasts() {
    const auto& t = I18N::LanguageManager::Data().DataConflictResolutionView;
    // The texts are copied because the upload may end after the language has changed. The
    // callbacks hold no view, so the toast appears even when the options screen is closed.
    const std::string ok = t.UseLocalDataSuccess, failed = t.UseLocalDataFailure;
    CloudDataManager::Save(
        PlayerDataManager::SavedData(), [ok] { Toast::Show(ok, 8); }, [failed] { Toast::Show(failed, 8); });
}
} // namespace

// Loads the account's cloud copy and decides what happens to the local profile. An unbound profile
// is bound and then uploaded if the cloud is empty, or left to the player's choice if it is not. A
// bound profile leads to the same choice when both IDs match, and to the account-switch question
// when they differ or the cloud holds nothing.
void OptionsView::CheckDataConfliction() {
    using Engine::Log;
    // The busy overlay and a disabled sign-in row hold the screen while the check runs.
    SetActive(m_Loading, true);
    SetInteractable(m_SocialAuthenticationButton, false);
    Log::Info("Check Data Confliction...");
    Log::Info("Current Login ID: (not logged)");
    // An unbound profile (a new install, or a start whose sign-in failed)
    // reads the account's copy first too: uploading at once would replace
    // a cloud save with hours of play by a fresh profile.
    const bool unbound = PlayerDataManager::SavedData().LoginID.empty();
    Log::Info("Load CloudData...");
    Engine::Handle<OptionsView> self(this);
    // The unbound state is captured before the request, so the answer is handled by the state in
    // which the check began.
    CloudDataManager::Load(
        [self, unbound](std::shared_ptr<PlayerData> cloud) {
            auto* v = self.Get();
            if (!v) return;
            SetActive(v->m_Loading, false);
            SetInteractable(v->m_SocialAuthenticationButton, true);
            if (unbound) {
                PlayerData& data = PlayerDataManager::SavedData();
                // The profile is bound and saved before the upload, so the uploaded copy carries
                // the ID. It is also bound when the player still has to choose, so a later check
                // takes the path for bound profiles.
                data.LoginID = SocialManager::UserId();
                PlayerDataManager::Save();
                if (!cloud) {
                    Log::Info("LoginID is null or empty. Save this as first saving.");
                    UploadWithToasts();
                    return;
                }
                Log::Info("Found Cloud Data for a profile not bound yet: the player chooses.");
                v->AskWhichCopyWins();
                return;
            }
            if (cloud) {
                Log::Info("Found Cloud Data.");
                // The same ID on both sides means two copies of one account's progress; a
                // different one means the local profile belongs to another account.
                if (cloud->LoginID != PlayerDataManager::SavedData().LoginID) {
                    Log::Info("Local Login ID and Cloud Login ID is different.");
                    v->HandleSwitchingAccountAbusing(std::move(cloud));
                } else {
                    Log::Info("Data Conflicted.");
                    v->AskWhichCopyWins();
                }
            } else {
                Log::Info("No Cloud Data Found.");
                Log::Info("Current Login ID Exists, but the cloud data isn't.");
                // The account has no copy of its own, so a newly created profile is offered in its
                // place. Accepting it replaces the local progress instead of carrying it over to
                // this account.
                v->HandleSwitchingAccountAbusing(std::make_shared<PlayerData>(PlayerDataManager::CreateNewPlayerData()));
            }
        },
        [self] {
            auto* v = self.Get();
            if (!v) return;
            Log::Info("Failed to load cloud data.");
            v->PlayErrorSound();
            Toast::Show(I18N::LanguageManager::Data().optionsView.FailedSignInGamesService, 8);
            // Without the cloud copy the check cannot be completed, so the sign-in is undone. The
            // refreshes below read the login state and must come after it.
            SocialManager::SignOut();
            v->RefreshSignInRow();
            TopBarView::UpdateAuthenticatedFeatureButtons();
            TopBarView::UpdateUserName();
            TopBarView::UpdateCashAndGoldText();
            SetActive(v->m_Loading, false);
            SetInteractable(v->m_SocialAuthenticationButton, true);
        });
}

// Leaves the decision to the conflict popup; this method itself changes neither copy.
void OptionsView::AskWhichCopyWins() {
    PlayErrorSound();
    if (ViewBase* popup = Menus::SetupRoute::FindView("DataConflictResolutionView")) ViewManager::DisplayAsPopup(popup);
}

// Asks whether the profile of the other account may replace the local one. The shared pointer in
// the callback keeps that profile alive until the answer, even if this screen is destroyed first.
void OptionsView::HandleSwitchingAccountAbusing(std::shared_ptr<PlayerData> other) {
    // Nothing is written until the player answers: quitting meanwhile keeps
    // the local profile as it was.
    Engine::Log::Info("Detected logged in with different account.");
    PlayErrorSound();
    const auto& l = I18N::LanguageManager::Data();
    Engine::Handle<OptionsView> self(this);
    Dialog::Confirm({l.optionsView.SwitchingToDifferentAccountOverrideAsk, l.common.confirm, l.optionsView.SignOut,
                     [self, other](bool yes) {
                         auto* v = self.Get();
                         if (yes) {
                             Engine::Log::Info("Choose to use newly logged in account. Replace current data to loaded from the cloud...");
                             AudioManager::PlayClickSound();
                             PlayerData data = *other;
                             // The ID is set to the current account whatever the copy carried, so
                             // the next check finds matching IDs and does not ask about a switch
                             // again.
                             data.LoginID = SocialManager::UserId();
                             // The replaced profile is kept aside as a backup.
                             PlayerDataManager::ReplaceSavedData(std::move(data), "account-switch");
                             // Migration runs between installing and saving, so both the local
                             // file and the upload get the migrated data.
                             PlayerDataManager::Migrate();
                             PlayerDataManager::Save();
                             UploadWithToasts();
                         } else {
                             Engine::Log::Info("Choose to refuse using newly logged in account. Sign out...");
                             AudioManager::PlayCancelSound();
                             SocialManager::SignOut();
                             // Only the sign-in row needs the view. The rest of the answer is
                             // carried out through static calls, so it still takes effect when the
                             // screen no longer exists.
                             if (v) v->RefreshSignInRow();
                         }
                         // Runs after either answer, because both the login state and the balance
                         // shown in the top bar may have changed.
                         TopBarView::UpdateAuthenticatedFeatureButtons();
                         TopBarView::UpdateUserName();
                         TopBarView::UpdateCashAndGoldText();
                     }});
}

} // namespace Tarvex::View
