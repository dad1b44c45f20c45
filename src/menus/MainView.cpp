/*
 * Builds the main menu screen in code and connects its buttons to the other menu views, dialogs
 * and external links. OnInitialized runs Build first, then fills in the views it can switch to,
 * attaches the click handlers and caches the perk labels that OnShow refreshes on each visit.
 * Texts come from OnLanguageChanged, while levels, tiers and the daily mission marker are read
 * from the saved player data. Online play goes through a chain of checks, sign-in, email
 * permission and blacklist, before the server list opens. Callbacks that can outlive the screen
 * hold a Handle and test it before touching the view.
 */
#include "menus/MainView.h"
#include "menus/ServiceOrders.h"
#include "engine/net/WebClient.h"

#include <utility>

#include "app/ColorUtil.h"
#include "app/GameSettings.h"
#include "app/settings/GameSettingManager.h"
#include "app/GlobalData.h"
#include "app/PrefsData.h"
#include "app/i18n/LanguageManager.h"
#include "app/audio/AudioManager.h"
#include "app/ui/Widgets.h"
#include "app/view/Dialog.h"
#include "app/view/Toast.h"
#include "app/view/ViewManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/gfx/text/Fonts.h"
#include "engine/gfx/text/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/net/Network.h"
#include "engine/net/WebClient.h"
#include "engine/wire/Protocol.h"
#include "loadout/CharacterPreview.h"
#include "menus/DailyViews.h"
#include "menus/ExternalLinks.h"
#include "menus/MenuArt.h"
#include "menus/MenuKit.h"
#include "menus/MenuScreen.h"
#include "menus/SetupRoute.h"
#include "profile/CloudDataManager.h"
#include "profile/PlayerDataManager.h"
#include "profile/social/SocialManager.h"

namespace Tarvex::View {

using namespace Menus::Kit;
using Menus::FormatText;
using Menus::SetupRoute;
using UI::Widgets;

// The view fields are registered by name so scene data can fill them; those left empty are looked
// up in OnInitialized. ShowThankYouDialog is registered because Invoke reaches it through that
// string, so renaming the method means changing the calls in AskForReview and OpenReview too.
ENGINE_REGISTER(MainView, ViewBase) {
    c.Field("m_GameModeView", &MainView::m_GameModeView);
    c.Field("m_SkillsView", &MainView::m_SkillsView);
    c.Field("m_EquipmentsView", &MainView::m_EquipmentsView);
    c.Field("m_ShareView", &MainView::m_ShareView);
    c.Field("m_DailyMissionsView", &MainView::m_DailyMissionsView);
    c.Field("m_RewardCodeView", &MainView::m_RewardCodeView);
    c.Field("m_CharacterUpgradeView", &MainView::m_CharacterUpgradeView);
    c.Field("m_DataRecoveryCenterView", &MainView::m_DataRecoveryCenterView);
    c.Field("m_ServerListView", &MainView::m_ServerListView);
    c.Method("ShowThankYouDialog", &MainView::ShowThankYouDialog);
}

namespace {
constexpr const char* kAppVersion = "1.0.0";
// The store's update service stand-in: this build never hears of an update.
constexpr bool kUpdateAvailable = false;

// Writes the local save first and then hands the same data to the cloud manager. Changes to the
// profile made on this screen go through here or SetWroteReview, so both copies get them.
void SaveProfile() {
    PlayerDataManager::Save();
    CloudDataManager::Save(PlayerDataManager::SavedData());
}

// Returns the description of a button with an empty label; OnLanguageChanged puts the text in
// later. An empty icon name gives a plain button.
Json HubButton(const std::string& name, const Box& box, const std::string& color, float fontSize, const std::string& icon) {
    Json kids = Json::array();
    if (!icon.empty()) kids.push_back(Picture("Icon", At(0, 0.5f, 14, 0, 44, 44), icon));
    Json b = Button(name, box, color, "", fontSize, std::move(kids));
    // With an icon, the first child's rect is made 70 narrower and moved 28 to the right. The
    // fixed indexes depend on the JSON that Button produces: the first child, and on it the
    // component at index 0 that holds the rect fields. A change of that layout must be followed
    // here.
    if (!icon.empty()) b["children"][0]["components"][0]["fields"]["m_SizeDelta"] = Json::array({-70, -8});
    if (!icon.empty()) b["children"][0]["components"][0]["fields"]["m_AnchoredPosition"] = Json::array({28, 0});
    return b;
}
// A small button's label in a long language: the font steps down from the
// design size until every word fits the line and the lines fit the button,
// so no word breaks in the middle.
void FitButtonLabel(Engine::GameObject* button, float designSize) {
    Engine::GameObject* label = button ? Widgets::ButtonLabel(button) : nullptr;
    auto* text = label ? label->GetComponent<Engine::UI::Text>() : nullptr;
    auto* rect = button->GetComponent<Engine::UI::RectTransform>();
    if (!text || !rect) return;
    // Measuring needs the glyphs of this very text, so they are requested and the fonts built
    // first. If the fonts are still not built, the label keeps the size it has.
    Engine::UI::Fonts::RequestGlyphs(text->GetText());
    Engine::UI::Fonts::EnsureBuilt();
    if (!Engine::UI::Fonts::IsBuilt()) return;
    // The label gets 12 units less than the button each way: a button of 186 by 60 leaves 174 by
    // 48 for the text.
    const float w = rect->SizeDelta().x - 12, h = rect->SizeDelta().y - 12;
    const std::string& content = text->GetText();
    std::vector<std::string> words;
    // Splits at spaces and line breaks and drops empty pieces. The bound includes content.size()
    // so that the step past the last word, to size + 1, ends the loop; an empty label passes once
    // and yields no word.
    for (size_t at = 0; at <= content.size();) {
        size_t end = content.find_first_of(" \n", at);
        if (end == std::string::npos) end = content.size();
        if (end > at) words.push_back(content.substr(at, end - at));
        at = end + 1;
    }
    float size = designSize;
    // Tries whole sizes downwards and stops at the first that fits. From 22 it measures 22 down to
    // 12; if none fits, the loop ends with 11, which is applied without being measured.
    for (; size > 11; size -= 1) {
        Engine::UI::TextSettings settings = text->Settings();
        settings.fontSize = size;
        // Two tests are needed: the wrapped text must fit the height, with 2 units of slack, and
        // each word alone must fit the width. The height test by itself could pass with a word
        // wider than the line.
        bool fits = Engine::UI::MeasureText(content, settings, w).y <= h + 2;
        for (const std::string& word : words) fits = fits && Engine::UI::MeasureText(word, settings, 0).x <= w;
        if (fits) break;
    }
    text->SetFontSize(size);
}

} // namespace

// Finds a button by its object name below the content root, so the names given in Build are what
// callers have to pass.
Engine::GameObject* MainView::HubButton(const std::string& name) const { return Find(m_ViewObject, name); }

void MainView::Build() {
    // The content is made once; a second call leaves the existing objects and the pointers to them
    // alone.
    if (m_ViewObject) return;
    Menus::MenuArt::EnsureGenerated();
    m_ViewObject = Menus::Kit::Build(Node("Content", Fill()), &GetGameObject().GetTransform());
    auto add = [this](const Json& spec) { return Menus::Kit::Build(spec, &m_ViewObject->GetTransform()); };
    // Items anchored to the top are placed below the top bar by this height. The column panel is
    // shortened by it and shifted down by half of it: with a bar of 80, the panel starts 80 below
    // the top edge and still reaches the bottom.
    const float top = Menus::MenuScreen::TopBarHeight;
    // The left column: the title, play, online and the progress screens.
    add(Panel("Column", Box{{0, 0}, {0, 1}, {0, 0.5f}, {0, -top / 2}, {452, -top}}, "#0E1218C8", 0));
    add(Label("Logo", At(0, 1, 36, -top - 12, 400, 70), "TARVEX", 60, "#F2C230", "MiddleLeft", true));
    // The full qualification is required: inside a member function the plain name HubButton finds
    // the member that looks up a button, which hides the free function that describes one.
    m_PlayButton = add(::Tarvex::View::HubButton("Play", At(0, 1, 36, -top - 92, 380, 92), Color::Accent, 38, "Icon/Perk/Rifleman"));
    m_MultiplayerButton = add(::Tarvex::View::HubButton("Multiplayer", At(0, 1, 36, -top - 196, 380, 66), "#2F6FA8", 28, ""));
    // Start of the button grid. Multiplayer begins at top + 196 and is 66 high, so it ends at top
    // + 262 and the grid follows 14 lower.
    const float grid = top + 276;
    m_EquipmentsButton = add(::Tarvex::View::HubButton("Equipments", At(0, 1, 36, -grid, 186, 60), "#3B4753", 22, ""));
    m_SkillsButton = add(::Tarvex::View::HubButton("Skills", At(0, 1, 230, -grid, 186, 60), "#3B4753", 22, ""));
    m_CharacterUpgradeButton = add(::Tarvex::View::HubButton("CharacterUpgrade", At(0, 1, 36, -grid - 70, 186, 60), "#3B4753", 20, ""));
    m_DailyMissionsButton = add(::Tarvex::View::HubButton("DailyMissions", At(0, 1, 230, -grid - 70, 186, 60), "#3B4753", 20, ""));
    // Three buttons of 122 with gaps of 7 fill the same width as Play: 36 + 122 + 7 + 122 + 7 +
    // 122 = 416, which is also 36 + 380.
    m_ShareButton = add(::Tarvex::View::HubButton("Share", At(0, 1, 36, -grid - 140, 122, 50), "#2F3B47", 18, ""));
    m_RewardCodeButton = add(::Tarvex::View::HubButton("RewardCode", At(0, 1, 165, -grid - 140, 122, 50), "#2F3B47", 18, ""));
    m_DataRecoveryCenterButton = add(::Tarvex::View::HubButton("DataRecoveryCenter", At(0, 1, 294, -grid - 140, 122, 50), "#2F3B47", 16, ""));
    m_QuitButton = add(::Tarvex::View::HubButton("Quit", At(0, 0, 36, 56, 120, 44), Color::Danger, 18, ""));
    m_ReviewButton = add(::Tarvex::View::HubButton("Review", At(0, 0, 166, 56, 120, 44), "#2F3B47", 18, ""));
    m_ClientVersionText = add(Label("ClientVersion", At(0, 0, 36, 28, 190, 22), "", 15, Color::Dim, "MiddleLeft"));
    m_MPClientVersionText = add(Label("MPClientVersion", At(0, 0, 226, 28, 200, 22), "", 15, Color::Dim, "MiddleLeft"));
    // Reward boost badge under play.
    m_RewardBoost = add(Panel("RewardBoost", At(0, 1, 300, -top - 84, 128, 30), "#C9852B", 15,
                              Json::array({Label("Text", Box{{0, 0}, {1, 1}, {0, 0.5f}, {10, 0}, {-40, 0}}, "", 16,
                                                 "#FFFFFF", "MiddleLeft", true),
                                           Button("Info", At(1, 0.5f, -3, 0, 26, 26), "#7A4E14", "?", 16)})));
    m_RewardBoostText = Find(m_RewardBoost, "Text");
    m_RewardBoostInfoButton = Find(m_RewardBoost, "Info");
    // Perk badges, bottom right: five columns of three rows.
    Json badges = Json::array();
    // The index is cast straight to PerkType, so the enum needs fifteen consecutive values from 0,
    // each with its own name. The name is used for the badge object, by which OnInitialized finds
    // it again, and for the icon path.
    for (int i = 0; i < 15; ++i) {
        const PerkType perk = static_cast<PerkType>(i);
        // Column is the remainder by 5, row the quotient. Badge 7 lands in column 2, row 1, at x =
        // 16 + 224 = 240 and y = -16 - 84 = -100. The last badge ends at 568 across and 260 down,
        // inside the 580 by 268 node.
        const float x = 16 + (i % 5) * 112.0f, y = -16 - (i / 5) * 84.0f;
        badges.push_back(Panel(std::string(Engine::EnumName(perk)), At(0, 1, x, y, 104, 76), "#1B2128E6", 12,
                               Json::array({Node("Image", At(0, 1, 6, -4, 52, 52),
                                                 Json::array({Json{{"type", "Image"},
                                                                   {"fields",
                                                                    {{"m_Sprite", "Icon/Perk/" + std::string(Engine::EnumName(perk))},
                                                                     {"m_PreserveAspect", true},
                                                                     {"m_RaycastTarget", false}}}}}),
                                                 Json::array({Label("TierText", At(1, 0, 38, -4, 40, 22), "", 15,
                                                                    "#019D71", "MiddleCenter", true)})),
                                            Label("Text", Box{{0, 0}, {1, 0}, {0.5f, 0}, {0, 3}, {-6, 22}}, "", 16,
                                                  Color::Text, "MiddleCenter", true)})));
        // Keeps the perks in badge order; the loops that refresh levels and tiers run over this
        // array.
        m_PerkTypes[static_cast<size_t>(i)] = perk;
    }
    add(Node("PerkBadges", At(1, 0, -20, 70, 580, 268), Json::array(), std::move(badges)));
    // The soldier in the player's colour with the active perk's loadout,
    // standing on the ground in front of the tank, between the menu and the
    // badges.
    m_PreviewCharacter = add(Node("PreviewCharacter", TopLeft(470, 372, 220, 240), Json::array({Json{{"type", "CharacterPreview"}}})));
    // Colour picker, above the badges.
    m_ToggleColorPickerButton = add(::Tarvex::View::HubButton("ToggleColorPicker", At(1, 0, -20, 350, 220, 50), "#6A4FA0", 20, ""));
    m_ColorSwatch = add(Panel("Swatch", At(1, 0, -250, 356, 38, 38), "#FFFFFF", 19));
    // Starts as an empty panel. InitColorPicker adds the colour buttons once the saved colour can
    // be read.
    m_ColorPicker = add(Panel("ColorPicker", At(1, 0, -20, 410, 580, 168), "#0E1218F0", 14));
    // Links, bottom right.
    m_VideoChannelButton = add(::Tarvex::View::HubButton("VideoChannel", At(1, 0, -20, 14, 260, 44), "#8E2B2B", 17, ""));
    m_CommunityButton = add(::Tarvex::View::HubButton("Community", At(1, 0, -290, 14, 220, 44), "#2B5A8E", 17, ""));
    // Update notice, top centre, hidden until the store reports one.
    m_UpdateNotifierAnimator = add(Panel("UpdateNotifier", At(0.5f, 1, 230, -top - 10, 560, 84), "#1E4D2EF0", 12,
                                         Json::array({Label("Text", Box{{0, 0}, {1, 1}, {0, 0.5f}, {14, 0}, {-180, -8}}, "",
                                                            18, Color::Text, "MiddleLeft"),
                                                      Button("Update", At(1, 0.5f, -12, 0, 140, 52), Color::Accent, "", 20)})));
    // The parts are fetched by the names given just above, since the texts are set and the click
    // attached later through these pointers.
    m_UpdateNotifierText = Find(m_UpdateNotifierAnimator, "Text");
    m_UpdateNotifierButton = Find(m_UpdateNotifierAnimator, "Update");
    m_UpdateNotifierAnimator->SetActive(false);
    // Busy overlay.
    m_LoadingIndicator = add(Panel("LoadingIndicator", Fill(), "#000000B0", 0,
                                   Json::array({Label("Text", At(0.5f, 0.5f, 0, 0, 900, 80), "", 30, Color::Text)})));
    m_LoadingIndicatorText = Find(m_LoadingIndicator, "Text");
    m_LoadingIndicator->SetActive(false);
}

void MainView::OnInitialized() {
    Build();
    // A view already assigned from the scene is kept; the lookup only fills empty fields. A field
    // may still be null afterwards, which OpenOrNotice and SwitchToMultiplayerView answer with a
    // toast.
    auto resolve = [](ViewBase*& field, const char* name) {
        if (!field) field = SetupRoute::FindView(name);
    };
    resolve(m_GameModeView, "GameModeView");
    resolve(m_SkillsView, "SkillsView");
    // The lookup name is singular here, unlike the registered field name m_EquipmentsView.
    resolve(m_EquipmentsView, "EquipmentView");
    resolve(m_ShareView, "ShareView");
    resolve(m_DailyMissionsView, "DailyMissionsView");
    resolve(m_RewardCodeView, "RewardCodeView");
    resolve(m_CharacterUpgradeView, "CharacterUpgradeView");
    resolve(m_DataRecoveryCenterView, "DataRecoveryCenterView");
    resolve(m_ServerListView, "ServerListView");

    Widgets::OnClick(m_PlayButton, *this, [this] { SwitchToGameModeView(); });
    // On platforms without multiplayer the button gets no handler and is hidden together with the
    // protocol version text, so the check chain can't be started from here.
    if (PlatformSettings::MultiplayerEnabled) {
        Widgets::OnClick(m_MultiplayerButton, *this, [this] { CheckMultiplayerAvailability(); });
    } else {
        SetActive(m_MultiplayerButton, false);
        SetActive(m_MPClientVersionText, false);
    }
    Widgets::OnClick(m_SkillsButton, *this, [this] { SwitchToSkillsView(); });
    Widgets::OnClick(m_EquipmentsButton, *this, [this] { SwitchToEquipmentsView(); });
    Widgets::OnClick(m_CharacterUpgradeButton, *this, [this] { SwitchToCharacterUpgradeView(); });
    Widgets::OnClick(m_DailyMissionsButton, *this, [this] { SwitchToDailyMissionsView(); });
    Widgets::OnClick(m_ShareButton, *this, [this] { DisplaySharePopup(); });
    Widgets::OnClick(m_RewardCodeButton, *this, [this] { DisplayRewardCodePopup(); });
    Widgets::OnClick(m_DataRecoveryCenterButton, *this, [this] { CheckDataRecoveryCenterAvailability(); });
    Widgets::OnClick(m_ReviewButton, *this, [this] { OpenReview(); });
    Widgets::OnClick(m_QuitButton, *this, [this] {
        // Setting the flag first makes QuitGame take its second-press branch at once, so this
        // button quits without the "press again" toast.
        m_ShouldQuit = true;
        QuitGame();
    });
    Widgets::OnClick(m_RewardBoostInfoButton, *this, [this] {
        PlayClickSound();
        // The fractions are shown as whole percent. Adding 0.5 before the cast rounds to the
        // nearest number: a product of 28.9999 becomes 29.4999 and is cut to 29, where a bare cast
        // would give 28.
        Dialog::Alert({FormatText(I18N::LanguageManager::Data().mainView.rewardBoostInfo,
                                  {std::to_string(static_cast<int>(GameSettings::RewardBoostStep * 100 + 0.5f)),
                                   std::to_string(static_cast<int>(GameSettings::MaxRewardBoost * 100 + 0.5f))}),
                       "", {}});
    });
    Widgets::OnClick(m_VideoChannelButton, *this, [] { Menus::ExternalLinks::Open(Menus::ExternalLinks::Get("VideoChannelURL")); });
    Widgets::OnClick(m_CommunityButton, *this, [] { Menus::ExternalLinks::Open(Menus::ExternalLinks::Get("CommunityURL")); });
    Widgets::OnClick(m_ToggleColorPickerButton, *this, [this] {
        PlayClickSound();
        ToggleColorPicker();
    });
    Widgets::OnClick(m_UpdateNotifierButton, *this, [this] { UpdateGame(); });

    // The badge is switched on or off once, at initialization, and appears only for a boost above
    // zero.
    SetActive(m_RewardBoost, GlobalData::GetRewardBoost() > 0);
    PlayerDataManager::SavedData().UpdateDailyMissions();
    // Looks the badge labels up once by path, perk name and then child name. UpdatePerkLevels and
    // UpdateTierTexts work from these maps, so this has to run before the first OnShow.
    for (PerkType perk : m_PerkTypes) {
        Engine::GameObject* badge = Find(m_ViewObject, "PerkBadges/" + std::string(Engine::EnumName(perk)));
        m_PerkLevelTexts[perk] = Find(badge, "Text");
        m_PerkTierTexts[perk] = Find(badge, "Image/TierText");
    }
    InitColorPicker();
}

void MainView::InitColorPicker() {
    for (Engine::Transform* child : m_ColorPicker->GetTransform().Children()) Engine::Destroy(&child->GetGameObject());
    const std::string current = PlayerDataManager::SavedData().playerColor;
    int i = 0;
    for (std::string_view color : GameSettings::PlayerColors) {
        // An owned copy of the colour; the click handler captures it by value and so doesn't
        // depend on this loop's variables.
        const std::string hex(color);
        // Ten buttons to a row. Colour 13 is in column 3 of row 1, at x = 14 + 168 = 182 and y =
        // -14 - 50 = -64. A full row ends at 564 of the panel's 580, and the height of 168 has
        // room for three rows.
        const float x = 14 + (i % 10) * 56.0f, y = -14 - (i / 10) * 50.0f;
        Engine::GameObject* button =
            Menus::Kit::Build(Node("Color" + std::to_string(i), At(0, 1, x, y, 46, 42),
                                   Json::array({Json{{"type", "Image"},
                                                     {"fields", {{"m_Color", hex}, {"m_RaycastTarget", true}, {"m_Rounding", 8}}}},
                                                Json{{"type", "Button"}, {"fields", Json::object()}}}),
                                   Json::array({Label("Check", Fill(), "\xE2\x9C\x94", 26, "#FFFFFF", "MiddleCenter", true)})),
                              &m_ColorPicker->GetTransform());
        Engine::GameObject* check = Find(button, "Check");
        // Each button has its own check mark, and only the one equal to the saved colour is shown.
        // ChooseColor needs m_CurrentCheck to know which mark to hide. The comparison is of exact
        // strings, so a saved colour written differently from the list matches none.
        check->SetActive(hex == current);
        if (hex == current) m_CurrentCheck = check;
        Widgets::OnClick(button, *this, [this, hex] { ChooseColor(hex); });
        ++i;
    }
    // A saved value that can't be read as a colour shows as grey in the swatch; the saved value
    // itself is not changed.
    SetColor(m_ColorSwatch, ColorUtil::TryHexToColor(current) ? current : std::string("#808080"));
}

void MainView::UpdatePreviewCharacter() {
    if (auto* preview = m_PreviewCharacter ? m_PreviewCharacter->GetComponent<CharacterPreview>() : nullptr)
        preview->ShowCurrentPerk();
}

// Stores the colour and saves the profile right away, then brings the swatch, the soldier and the
// check mark in line with it. There is no separate confirm step.
void MainView::ChooseColor(const std::string& color) {
    PlayerDataManager::SavedData().playerColor = color;
    SaveProfile();
    SetColor(m_ColorSwatch, color);
    UpdatePreviewCharacter();
    // A clip that isn't found just means no sound; the colour change goes on.
    if (auto clip = Engine::Audio::ClipLibrary::Get("SpraySound")) AudioManager::PlaySoundOneShot(clip);
    if (m_CurrentCheck) m_CurrentCheck->SetActive(false);
    m_CurrentCheck = nullptr;
    int i = 0;
    // Finds the new mark by position in the same list that InitColorPicker numbered its buttons
    // from, so both loops must count alike: the fourth colour is "Color3/Check".
    for (std::string_view c : GameSettings::PlayerColors) {
        if (c == color) m_CurrentCheck = Find(m_ColorPicker, "Color" + std::to_string(i) + "/Check");
        ++i;
    }
    SetActive(m_CurrentCheck, true);
}

void MainView::ToggleColorPicker() {
    if (m_ColorPicker && m_ColorPicker->ActiveSelf()) HideColorPicker();
    else ShowColorPicker();
}
void MainView::ShowColorPicker() { SetActive(m_ColorPicker, true); }
void MainView::HideColorPicker() { SetActive(m_ColorPicker, false); }

void MainView::OnPostInitialize() {
    // A battle lost without a kill has no result screen: say so here.
    if (std::exchange(GlobalData::UnrewardedBattleEnded, false)) {
        Dialog::Alert({I18N::LanguageManager::Data().mainView.battleEndedWithoutKills, "", {}});
        // No review question on this visit, but a written review keeps its button hidden.
        if (PlayerDataManager::SavedData().wroteReview) SetActive(m_ReviewButton, false);
    } else {
        AskForReview();
    }
    // The day's login reward, once per visit of the menus.
    DailyRewardView::OfferIfDue();
}

// Asks for a review when enough games have been played and the question hasn't been answered
// before. A player who already wrote one isn't asked and has the button hidden.
void MainView::AskForReview() {
    PlayerData& data = PlayerDataManager::SavedData();
    if (data.wroteReview) {
        SetActive(m_ReviewButton, false);
        return;
    }
    // AskReview is true once the question was answered, with yes or no, because the callback below
    // sets it in both cases. A refusal is therefore final for this dialog, though the review
    // button stays.
    if (data.totalGamePlayed < GameSettings::AskingReviewPoint || PrefsData::AskReview()) return;
    const auto& l = I18N::LanguageManager::Data().mainView;
    // The dialog may be answered after this view is gone. The handle then gives null and only the
    // thanks are skipped; saving goes through static managers and needs no view.
    Engine::Handle<MainView> self(this);
    Dialog::Confirm({l.askReview, l.reviewOk, l.reviewNo, [self](bool yes) {
                         // The answer is kept whatever scene is up by now.
                         PrefsData::SetAskReview(true);
                         if (!yes) return;
                         Menus::ExternalLinks::Open(Menus::ExternalLinks::Get("MarketURL"));
                         PlayerDataManager::SavedData().wroteReview = true;
                         SaveProfile();
                         if (auto* v = self.Get()) v->Invoke("ShowThankYouDialog", 0.1f);
                     }});
}

// Runs each time the menu is shown and refreshes what may have changed elsewhere: missions, perk
// levels and tiers, the soldier and the update notice.
void MainView::OnShow() {
    SetupRoute::SetShopReturn(this);
    SetupRoute::SetOptionsReturn(this);
    PlayerData& data = PlayerDataManager::SavedData();
    // Past midnight yesterday's unclaimed rewards are gone: no "(!)" for them.
    data.UpdateDailyMissions();
    // Starts from the plain label kept by OnLanguageChanged, not from the button's current text,
    // so repeated visits don't add the marker twice. With three missions cleared and two rewarded
    // the label ends in " (!)"; with equal counts it stays plain.
    std::string daily = m_DailyMissionsLabel;
    if (data.rewardedDailyMissions.size() < data.clearedDailyMissions.size()) daily += " (!)";
    Widgets::SetText(Widgets::ButtonLabel(m_DailyMissionsButton), daily);
    // Abilities held in the player data are dropped whenever this menu is shown. Nothing is saved
    // here, so the change reaches the save file with the next save.
    data.abilities.clear();
    HideColorPicker();
    UpdatePreviewCharacter();
    UpdatePerkLevels();
    UpdateTierTexts();
    HideLoadingIndicator();
    // The community link appears in Korean only. The instance is tested first, so the language
    // isn't asked for when there is no manager.
    SetActive(m_CommunityButton, I18N::LanguageManager::Instance() && I18N::LanguageManager::Language() == I18N::Language::Korean);
    CheckAppUpdateAvailability();
    // Closing calls of the maker's service that failed before.
    if (!PlayerDataManager::SavedData().pendingServiceCloses.empty() && !Menus::ServiceOrders::Retrying() &&
        Engine::WebClient::Configured())
        StartRoutine(Menus::ServiceOrders::CoRetryPendingCloses());
}

// Sets the texts of the buttons, version lines and notices. Build leaves most of these labels
// empty, so this has to run before they show anything.
void MainView::OnLanguageChanged(const I18N::LanguageScheme& l) {
    const auto& m = l.mainView;
    Widgets::SetText(Widgets::ButtonLabel(m_PlayButton), m.play);
    Widgets::SetText(Widgets::ButtonLabel(m_MultiplayerButton), l.Multiplayer.Multiplayer);
    Widgets::SetText(Widgets::ButtonLabel(m_SkillsButton), m.skills);
    Widgets::SetText(Widgets::ButtonLabel(m_EquipmentsButton), m.equipments);
    Widgets::SetText(Widgets::ButtonLabel(m_QuitButton), m.quit);
    Widgets::SetText(Widgets::ButtonLabel(m_CharacterUpgradeButton), m.characterUpgrade);
    Widgets::SetText(Widgets::ButtonLabel(m_ShareButton), m.share);
    Widgets::SetText(Widgets::ButtonLabel(m_ReviewButton), m.review);
    Widgets::SetText(Widgets::ButtonLabel(m_RewardCodeButton), m.rewardCode);
    Widgets::SetText(Widgets::ButtonLabel(m_DataRecoveryCenterButton), m.DataRecoveryCenter);
    Widgets::SetText(Widgets::ButtonLabel(m_VideoChannelButton), m.OfficialYouTubeChannel);
    Widgets::SetText(Widgets::ButtonLabel(m_CommunityButton), m.OfficialCommunity);
    // The numbers repeat the font sizes from Build. Each fit starts from the design size, so a
    // label shrunk for a long language grows back when a shorter one is chosen. Change a size in
    // both places.
    const std::pair<Engine::GameObject*, float> small[] = {
        {m_EquipmentsButton, 22}, {m_SkillsButton, 22}, {m_CharacterUpgradeButton, 20}, {m_DailyMissionsButton, 20},
        {m_ShareButton, 18}, {m_RewardCodeButton, 18}, {m_DataRecoveryCenterButton, 16}, {m_QuitButton, 18},
        {m_ReviewButton, 18}, {m_VideoChannelButton, 17}, {m_CommunityButton, 17}};
    for (const auto& [button, size] : small) FitButtonLabel(button, size);
    Widgets::SetText(m_RewardBoostText,
                     FormatText(m.rewardBoost, {std::to_string(static_cast<int>(GlobalData::GetRewardBoost() * 100 + 0.5f))}));
    Widgets::SetText(m_ClientVersionText, FormatText("{0}: {1}", {m.ClientVersion, kAppVersion}));
    Widgets::SetText(m_MPClientVersionText,
                     FormatText("{0}: {1}", {m.MPClientVersion, std::to_string(Engine::Wire::kProtocolVersion)}));
    Widgets::SetText(Widgets::ButtonLabel(m_ToggleColorPickerButton), m.changeColor);
    Widgets::SetText(m_UpdateNotifierText, m.UpdateAvailable);
    Widgets::SetText(Widgets::ButtonLabel(m_UpdateNotifierButton), m.Update);
    // Kept without the marker, as the base from which OnShow builds the button's text.
    m_DailyMissionsLabel = m.dailyMissions;
    Widgets::SetText(Widgets::ButtonLabel(m_DailyMissionsButton), m_DailyMissionsLabel);
}

void MainView::UpdatePerkLevels() {
    PlayerData& data = PlayerDataManager::SavedData();
    for (PerkType perk : m_PerkTypes) {
        // A perk the player doesn't have is skipped, and its label keeps its earlier text.
        if (!data.HasPerk(perk)) continue;
        Widgets::SetText(m_PerkLevelTexts[perk], FormatText("{0}{1}", {I18N::LanguageManager::Data().game.perkLevel,
                                                                     std::to_string(data.GetPerkData(perk).level)}));
    }
}

void MainView::UpdateTierTexts() {
    PlayerData& data = PlayerDataManager::SavedData();
    for (PerkType perk : m_PerkTypes) {
        // A missing perk counts as tier 0, and tier 0 hides the label. So "T0" is written but not
        // shown, while tier 2 shows "T2".
        const int tier = data.HasPerk(perk) ? data.GetPerkData(perk).tier : 0;
        Widgets::SetText(m_PerkTierTexts[perk], FormatText("T{0}", {std::to_string(tier)}));
        SetActive(m_PerkTierTexts[perk], tier > 0);
    }
}

// Shared by the menu's simple openers: plays the click, then opens the view as a popup over the
// menu or switches to it. An unresolved view gives a toast and leaves the menu where it is.
void MainView::OpenOrNotice(ViewBase* view, bool popup) {
    PlayClickSound();
    if (!view) {
        Toast::Show("Coming soon.", 2);
        return;
    }
    if (popup) ViewManager::DisplayAsPopup(view);
    else ViewManager::SwitchView(view);
}

void MainView::SwitchToGameModeView() { OpenOrNotice(m_GameModeView, false); }
void MainView::SwitchToSkillsView() { OpenOrNotice(m_SkillsView, false); }
void MainView::SwitchToCharacterUpgradeView() { OpenOrNotice(m_CharacterUpgradeView, false); }
void MainView::SwitchToDailyMissionsView() { OpenOrNotice(m_DailyMissionsView, false); }
void MainView::DisplaySharePopup() { OpenOrNotice(m_ShareView, true); }
void MainView::DisplayRewardCodePopup() { OpenOrNotice(m_RewardCodeView, true); }
void MainView::SwitchToDataRecoveryCenterView() { OpenOrNotice(m_DataRecoveryCenterView, false); }

void MainView::SwitchToEquipmentsView() {
    // The equipment screen is entered from the menu without a chosen game mode, so a mode left
    // from earlier is cleared. The return target is also set before the view opens, so that going
    // back leads here.
    GlobalData::GameMode = GameMode::None;
    SetupRoute::SetEquipmentReturn(this);
    OpenOrNotice(m_EquipmentsView, false);
}

void MainView::SwitchToMultiplayerView() {
    PlayClickSound();
    if (!m_ServerListView) {
        Engine::Log::Info("Online play: the server list is not part of this build yet.");
        Toast::Show(I18N::LanguageManager::Data().Multiplayer.Message.ServerNotAvailable, 3);
        return;
    }
    ViewManager::SwitchView(m_ServerListView);
}

void MainView::CheckMultiplayerAvailability() {
    // Offline mode is switched off before the checks and stays off even if one of them stops the
    // player.
    Engine::Network::SetOfflineMode(false);
    PlayClickSound();
    const auto& l = I18N::LanguageManager::Data().mainView;
    // Sign-in is demanded only where the platform setting asks for it; elsewhere the chain goes
    // straight to the email check.
    if (PlatformSettings::MultiplayerAuthenticationRequired && !SocialManager::Authenticated()) {
        PlayErrorSound();
        Engine::Handle<MainView> self(this);
        Dialog::Alert({l.MultiplayerAuthenticationRequired, "", [self] {
                           if (auto* v = self.Get()) v->PlayCancelSound();
                       }});
        return;
    }
    VerifyEmailPermission();
}

// Second step of the chain. With the permission present it moves on at once; otherwise it asks,
// and only a granted request leads to the blacklist step.
void MainView::VerifyEmailPermission() {
    if (SocialManager::HasEmailPermission()) {
        VerifyNoneBlacklisted();
        return;
    }
    PlayErrorSound();
    const auto& l = I18N::LanguageManager::Data().mainView;
    Engine::Handle<MainView> self(this);
    Dialog::Confirm({l.MultiplayerEmailAccessRequired, l.Grant, l.Refuse, [self](bool grant) {
                         // The view is looked up anew in every callback, since the dialog and the
                         // permission request each answer later and the view may be gone by then.
                         // In that case the chain simply ends.
                         MainView* v = self.Get();
                         if (!v) return;
                         const auto& m = I18N::LanguageManager::Data().mainView;
                         if (!grant) {
                             Dialog::Alert({m.MultiplayerNonEmailAccessRefused, "", [self] {
                                                if (auto* w = self.Get()) w->PlayCancelSound();
                                            }});
                             v->PlayErrorSound();
                             return;
                         }
                         SocialManager::RequestEmailPermission(
                             [self] {
                                 if (auto* w = self.Get()) w->VerifyNoneBlacklisted();
                             },
                             [self](const std::string& reason) {
                                 auto* w = self.Get();
                                 if (!w) return;
                                 // The reason from the service goes on a second line in brackets,
                                 // below the translated message.
                                 w->ShowErrorMessage(FormatText("{0}\n({1})",
                                                                {I18N::LanguageManager::Data().mainView.FailedToGrantPermission, reason}));
                             });
                     }});
}

void MainView::VerifyNoneBlacklisted() {
    // While this flag is set another press gets the error sound and starts no second lookup.
    if (m_VerifyingBlacklisted) {
        PlayErrorSound();
        return;
    }
    // Without the maker's web service the lookup is skipped, so local
    // online play works.
    if (!Engine::WebClient::Configured()) {
        // Static, so the skip is logged once per run of the program and not at every press.
        static bool logged = false;
        if (!logged) {
            Engine::Log::Info("Blacklist lookup skipped: no web service is configured.");
            logged = true;
        }
        SwitchToMultiplayerView();
        return;
    }
    StartRoutine(CoVerifyNoneBlacklisted());
}

// Sign-in is required here on every platform, unlike the multiplayer check, which depends on a
// setting. Email permission comes next, and there is no blacklist step.
void MainView::CheckDataRecoveryCenterAvailability() {
    if (!SocialManager::Authenticated()) {
        Engine::Handle<MainView> self(this);
        Dialog::Alert({GetRecoveryCenterSignInText(), "", [self] {
                           if (auto* v = self.Get()) v->PlayCancelSound();
                       }});
        PlayErrorSound();
        return;
    }
    if (SocialManager::HasEmailPermission()) {
        SwitchToDataRecoveryCenterView();
        return;
    }
    PlayErrorSound();
    const auto& l = I18N::LanguageManager::Data().mainView;
    Engine::Handle<MainView> self(this);
    Dialog::Confirm({l.DataRecoveryCenterEmailAccessRequired, l.Grant, l.Refuse, [self](bool grant) {
                         MainView* v = self.Get();
                         if (!v) return;
                         if (!grant) {
                             Dialog::Alert({I18N::LanguageManager::Data().mainView.DataRecoveryCenterEmailAccessRefused, "", {}});
                             v->PlayErrorSound();
                             return;
                         }
                         SocialManager::RequestEmailPermission(
                             [self] {
                                 if (auto* w = self.Get()) w->SwitchToDataRecoveryCenterView();
                             },
                             [self](const std::string& reason) {
                                 if (auto* w = self.Get())
                                     w->ShowErrorMessage(FormatText(
                                         "{0}\n({1})", {I18N::LanguageManager::Data().mainView.FailedToGrantPermission, reason}));
                             });
                     }});
}

std::string MainView::GetRecoveryCenterSignInText() const {
    return I18N::LanguageManager::Data().DataRecovery.AuthRequireGoogle;
}

// The store page opens on each press, but the flag is set and the thanks shown only the first
// time. Pressing the button is what counts as having written a review.
void MainView::OpenReview() {
    PlayClickSound();
    Menus::ExternalLinks::Open(Menus::ExternalLinks::Get("MarketURL"));
    if (!PlayerDataManager::SavedData().wroteReview) {
        SetWroteReview();
        Invoke("ShowThankYouDialog", 0.1f);
    }
}

void MainView::SetWroteReview() {
    PlayerDataManager::SavedData().wroteReview = true;
    SaveProfile();
}

// Reached through Invoke a moment after the store link was opened. It also hides the review
// button; on later visits AskForReview or OnPostInitialize hides it from the saved flag.
void MainView::ShowThankYouDialog() {
    Dialog::Alert({I18N::LanguageManager::Data().mainView.thanksForReview, "", {}});
    SetActive(m_ReviewButton, false);
}

// Quits on the second call within three seconds. The first call only shows the toast, sets the
// flag and starts the timer that clears it.
void MainView::QuitGame() {
    if (m_ShouldQuit) {
        Engine::Log::Info("Quitting.");
        Engine::Runtime::Get().RequestQuit();
        return;
    }
    Toast::Show(I18N::LanguageManager::Data().mainView.pressBackAgainToExit, 3);
    m_ShouldQuit = true;
    // An older timer still running would clear the new flag too early and cut the three seconds
    // short, so it is stopped first.
    if (m_CoResetShouldQuit) StopRoutine(m_CoResetShouldQuit);
    m_CoResetShouldQuit = StartRoutine(CoResetShouldQuit(3));
}

Engine::Routine MainView::CoResetShouldQuit(float seconds) {
    // Waits in real time, so a paused or slowed game clock doesn't stretch the window.
    co_await Engine::WaitForSecondsRealtime(seconds);
    m_ShouldQuit = false;
    // The handle is emptied at the end so that QuitGame doesn't try to stop a routine that has
    // already finished.
    m_CoResetShouldQuit = {};
}

void MainView::ShowLoadingIndicator(const std::string& message) {
    Widgets::SetText(m_LoadingIndicatorText, message);
    SetActive(m_LoadingIndicator, true);
}

void MainView::HideLoadingIndicator() { SetActive(m_LoadingIndicator, false); }

void MainView::ShowErrorMessage(const std::string& message) { Menus::ShowErrorAlert(*this, message); }

void MainView::CheckAppUpdateAvailability() {
    if (!m_UpdatedChecked) {
        // Set before the routine starts, so the check runs once for this view however often the
        // menu is shown. Later calls only bring the notice back if an update was found.
        m_UpdatedChecked = true;
        StartRoutine(CoCheckForUpdate());
        return;
    }
    if (m_UpdateAvailable) HandleAppUpdateAvailable();
}

Engine::Routine MainView::CoCheckForUpdate() {
    Engine::Log::Info("Check for update...");
    // The store's answer arrives a frame later, as a real service's would.
    co_await Engine::NextFrame{};
    Engine::Log::Info(std::string("Update available: ") + (kUpdateAvailable ? "yes" : "no"));
    if (kUpdateAvailable) {
        // The flag is set along with showing the notice: UpdateGame refuses without it, and later
        // visits use it to show the notice again.
        m_UpdateAvailable = true;
        HandleAppUpdateAvailable();
    }
}

void MainView::HandleAppUpdateAvailable() { SetActive(m_UpdateNotifierAnimator, true); }

void MainView::UpdateGame() {
    // Without a found update the press ends in a toast and the error sound, and the store isn't
    // opened.
    if (!m_UpdateAvailable) {
        Toast::Show("Update is not available.", 5);
        PlayErrorSound();
        return;
    }
    Menus::ExternalLinks::Open(Menus::ExternalLinks::Get("MarketURL"));
    Toast::Show(I18N::LanguageManager::Data().mainView.UpdateFailure, 5);
}

} // namespace Tarvex::View
