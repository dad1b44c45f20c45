/*
 * Builds the battle's pause screen in code, then opens and closes it and runs its jukebox.
 * PauseGame reaches the view through the static m_Instance, stops time in a single-player battle,
 * raises the manager's pause event and activates the view; ResumeGame undoes this. The jukebox is
 * a flat list of named clips with one current index, shared by the step buttons, the music-changed
 * listener and the text update. OnInitialized must run first, since it sets m_Instance, builds the
 * widgets and fills that list.
 */
#include "menus/InGamePauseView.h"

#include "app/audio/AudioManager.h"
#include "app/ui/Widgets.h"
#include "app/view/Dialog.h"
#include "app/view/ViewManager.h"
#include "battle/GameModeBase.h"
#include "battle/InGameManager.h"
#include "battle/Net.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/net/Network.h"
#include "app/i18n/LanguageManager.h"
#include "menus/MenuKit.h"
#include "menus/SetupRoute.h"
#include "online/MultiplayerManager.h"

namespace Tarvex::View {

using namespace Menus::Kit;
using UI::Widgets;

// The names given here are the ones by which the engine knows these fields and methods, so
// renaming a member means looking for users of the old string too.
ENGINE_REGISTER(InGamePauseView, Menus::MenuScreen) {
    c.Field("m_OptionsView", &InGamePauseView::m_OptionsView);
    c.Field("m_AdminView", &InGamePauseView::m_AdminView);
    c.Method("ResumeGame", &InGamePauseView::ResumeGame);
    c.Method("ExitGame", &InGamePauseView::ExitGame);
}
ENGINE_REGISTER(BattleScreens, Engine::Component) {}

InGamePauseView* InGamePauseView::m_Instance = nullptr;

void BattleScreens::Start() {
    auto* views = ViewManager::Instance();
    // A manager that already holds views is left alone, so its views are not initialized a second
    // time from here.
    if (views && !views->Views().size()) views->Initialize();
}

// Creates the widgets with empty texts where wording depends on the language; OnLanguageChanged
// and UpdateJukeboxText fill them in. A second call returns at once because m_ViewObject is
// already set.
void InGamePauseView::Build() {
    if (m_ViewObject) return;
    m_ViewObject = Menus::Kit::Build(Panel("Content", Fill(), "#06080BC0", 0), &GetGameObject().GetTransform());
    auto add = [this](const Json& spec) { return Menus::Kit::Build(spec, &m_ViewObject->GetTransform()); };
    add(Panel("Card", At(0.5f, 0.5f, 0, 20, 560, 600), Color::Panel, 20));
    m_PauseText = add(Label("Title", At(0.5f, 0.5f, 0, 270, 500, 64), "", 44, Color::Text, "MiddleCenter", true));
    // Resume wears the play mark, the same in every language.
    m_ResumeButton = add(Button("Resume", At(0.5f, 0.5f, 0, 180, 420, 68), Color::Accent, "\xE2\x96\xB6", 30));
    m_OptionsButton = add(Button("Options", At(0.5f, 0.5f, 0, 100, 420, 64), Color::Neutral, "", 26));
    m_AdminButton = add(Button("Admin", At(0.5f, 0.5f, -108, 24, 204, 58), "#2F6FA8", "", 20));
    m_BackToLobbyButton = add(Button("BackToLobby", At(0.5f, 0.5f, 108, 24, 204, 58), "#6A4FA0", "", 20));
    m_ExitButton = add(Button("Exit", At(0.5f, 0.5f, 0, -52, 420, 64), Color::Danger, "", 26));
    // The jukebox.
    add(Panel("Jukebox", At(0.5f, 0.5f, 0, -180, 500, 150), "#0E1218", 16,
              Json::array({Label("NowPlaying", TopStrip(36, 14, 20), "", 20, Color::Dim, "MiddleCenter"),
                           Label("MusicName", At(0.5f, 0.5f, 0, -6, 300, 44), "", 26, Color::Gold, "MiddleCenter", true),
                           Button("Previous", At(0, 0.5f, 16, -6, 72, 60), "#2F3B47", "\xE2\x97\x80", 26),
                           Button("Next", At(1, 0.5f, -16, -6, 72, 60), "#2F3B47", "\xE2\x96\xB6", 26)})));
    // The jukebox is built as one nested spec, so its parts have to be looked up afterwards by
    // path. The paths must match the names given in that spec.
    m_NowPlayingText = Find(m_ViewObject, "Jukebox/NowPlaying");
    m_MusicNameText = Find(m_ViewObject, "Jukebox/MusicName");
    m_PreviousMusicButton = Find(m_ViewObject, "Jukebox/Previous");
    m_NextMusicButton = Find(m_ViewObject, "Jukebox/Next");
}

void InGamePauseView::OnInitialized() {
    m_Instance = this;
    Build();
    // A view that was already assigned is kept; the lookup by name is only the fallback.
    if (!m_OptionsView) m_OptionsView = Menus::SetupRoute::FindView("InGameOptionsView");
    if (!m_AdminView) m_AdminView = Menus::SetupRoute::FindView("InGameAdminView");
    Widgets::OnClick(m_ResumeButton, *this, [this] { ResumeGame(); });
    Widgets::OnClick(m_OptionsButton, *this, [this] { SwitchToOptionsView(); });
    Widgets::OnClick(m_ExitButton, *this, [this] { ExitGame(); });
    // Only the host of a multiplayer room gets handlers on the admin and lobby buttons. For
    // everybody else both are hidden, and the exit button moves up from y -52 to y 20, close to
    // the row they leave empty.
    if (MultiplayerManager::IsMultiplayer() && Engine::Network::IsHost()) {
        Widgets::OnClick(m_AdminButton, *this, [this] { SwitchToAdminView(); });
        Widgets::OnClick(m_BackToLobbyButton, *this, [this] { ForceGameOver(); });
    } else {
        SetActive(m_AdminButton, false);
        SetActive(m_BackToLobbyButton, false);
        // Without the room tools the exit button takes their row.
        if (auto* rect = m_ExitButton ? m_ExitButton->GetComponent<Engine::UI::RectTransform>() : nullptr)
            rect->SetAnchoredPosition({0, 20});
    }
    InitializeJukebox();
}

void InGamePauseView::OnDestroy() {
    // Clears the shared pointer only if it still refers to this view, so that a newer view which
    // has taken over m_Instance stays reachable for PauseGame.
    if (m_Instance == this) m_Instance = nullptr;
    // The listener captures this view, so it has to be removed before the view is gone. Zero
    // stands for no listener, here and in InitializeJukebox.
    if (AudioManager* audio = AudioManager::Instance(); audio && m_MusicListener) audio->OnMusicChanged().RemoveListener(m_MusicListener);
    m_MusicListener = 0;
}

void InGamePauseView::OnLanguageChanged(const I18N::LanguageScheme& l) {
    Widgets::SetText(m_PauseText, l.game.gamePaused);
    Widgets::SetText(Widgets::ButtonLabel(m_AdminButton), l.game.UserKickBan);
    Widgets::SetText(Widgets::ButtonLabel(m_BackToLobbyButton), l.game.BackToLobby);
    Widgets::SetText(Widgets::ButtonLabel(m_OptionsButton), l.mainView.options);
    Widgets::SetText(Widgets::ButtonLabel(m_ExitButton), l.game.Exit);
    // The "now playing" prefix is translated as well, so the jukebox line is written again with
    // the rest.
    UpdateJukeboxText();
}

// Wires the step buttons and rebuilds the record list from the audio manager's clips. Without an
// audio manager the list stays empty, and the step buttons then do nothing.
void InGamePauseView::InitializeJukebox() {
    Widgets::OnClick(m_PreviousMusicButton, *this, [this] { SetPreviousMusic(); });
    Widgets::OnClick(m_NextMusicButton, *this, [this] { SetNextMusic(); });
    m_JukeboxRecords.clear();
    if (AudioManager* a = AudioManager::Instance()) {
        using Clips = std::vector<Engine::Audio::ClipPtr>;
        // Takes the first list by value and appends to that copy, so the audio manager's own lists
        // are not changed.
        auto join = [](Clips x, const Clips& y) {
            x.insert(x.end(), y.begin(), y.end());
            return x;
        };
        // The groups are named in the player's language, after the modes they play in.
        const auto& l = I18N::LanguageManager::Data();
        // The order of these calls is the order in which the previous and next buttons walk
        // through the music.
        CreateRecordsSequence(l.Jukebox.Battle, a->BattleMusics());
        CreateRecordsSequence(l.gameMode.trainAssault, join(a->TrainAssaultBattleMusics(), a->TrainAssaultHoldMusics()));
        CreateRecordsSequence(l.gameMode.frontLine, a->FrontLineMusics());
        CreateRecordsSequence(l.gameMode.armoredStrike, {a->ArmoredStrikeMusic()});
        CreateRecordsSequence(l.gameMode.waveDefense, {a->WaveDefensePrepareMusic(), a->WaveDefenseFightMusic()});
        CreateRecordsSequence(l.gameMode.pilotRescue, {a->PilotRescueMusic(), a->PilotRescueEscapeMusic()});
        CreateRecordsSequence(l.gameMode.Siege, {a->SiegeMusic()});
        CreateRecordsSequence(l.gameMode.BaseInfiltration, {a->BaseInfiltrationMusic()});
        CreateRecordsSequence(l.gameMode.zombieModes,
                              join(a->ZombieBattleMusics(), {a->TrainAssaultZMusic(), a->FrontLineZMusic(), a->SiegeZMusic()}));
        // Registers once even if the jukebox is initialized again. The listener keeps the shown
        // title right when something other than these buttons changes the music.
        if (!m_MusicListener)
            m_MusicListener = a->OnMusicChanged().AddListener(*this, [this](const Engine::Audio::ClipPtr&) { SetCurrentRecord(); });
    }
    // Music may already be playing when the view is created, so the index is matched to it now
    // rather than at the next change.
    SetCurrentRecord();
}

// Adds one record per clip, numbered from 1 within its group: three clips in a group named Siege
// would become "Siege #1", "Siege #2" and "Siege #3". An empty list adds nothing.
void InGamePauseView::CreateRecordsSequence(const std::string& recordName, const std::vector<Engine::Audio::ClipPtr>& musics) {
    for (size_t i = 0; i < musics.size(); ++i)
        m_JukeboxRecords.push_back({Menus::FormatText("{0} #{1}", {recordName, std::to_string(i + 1)}), musics[i]});
}

// Finds the playing clip in the list and makes it the current record. With no audio manager,
// channel or clip, or with a clip that is in no record, the index and the texts stay as they were.
void InGamePauseView::SetCurrentRecord() {
    AudioManager* a = AudioManager::Instance();
    if (!a || !a->MusicChannel()) return;
    const auto clip = a->MusicChannel()->Clip();
    if (!clip) return;
    for (size_t i = 0; i < m_JukeboxRecords.size(); ++i) {
        // Compares the clips themselves, not their names. If a clip is listed twice, the first
        // record wins.
        if (m_JukeboxRecords[i].Music == clip) {
            m_CurrentRecordIndex = static_cast<int>(i);
            UpdateJukeboxText();
            return;
        }
    }
}

void InGamePauseView::UpdateJukeboxText() {
    const auto& l = I18N::LanguageManager::Data();
    // An empty jukebox leaves its texts empty.
    if (m_JukeboxRecords.empty()) {
        Widgets::SetText(m_NowPlayingText, "");
        Widgets::SetText(m_MusicNameText, "");
        return;
    }
    Widgets::SetText(m_NowPlayingText, Menus::FormatText("{0}: ", {l.Jukebox.NowPlaying}));
    // The index starts at 0 and is otherwise set only to positions found or wrapped within the
    // list, so it fits once the list is not empty.
    Widgets::SetText(m_MusicNameText, m_JukeboxRecords[static_cast<size_t>(m_CurrentRecordIndex)].Name);
}

void InGamePauseView::SetPreviousMusic() {
    if (m_JukeboxRecords.empty()) return;
    // Steps back and wraps at the start: with 5 records, index 0 goes to 4 and index 3 goes to 2.
    m_CurrentRecordIndex = m_CurrentRecordIndex - 1 < 0 ? static_cast<int>(m_JukeboxRecords.size()) - 1 : m_CurrentRecordIndex - 1;
    PlayMusic();
    UpdateJukeboxText();
    PlayClickSound();
}

void InGamePauseView::SetNextMusic() {
    if (m_JukeboxRecords.empty()) return;
    // Steps forward and wraps at the end: with 5 records, index 4 goes to 0. A single record leads
    // back to itself.
    m_CurrentRecordIndex = m_CurrentRecordIndex + 1 >= static_cast<int>(m_JukeboxRecords.size()) ? 0 : m_CurrentRecordIndex + 1;
    PlayMusic();
    UpdateJukeboxText();
    PlayClickSound();
}

void InGamePauseView::PlayMusic() {
    if (m_JukeboxRecords.empty()) return;
    AudioManager::PlayMusic(m_JukeboxRecords[static_cast<size_t>(m_CurrentRecordIndex)].Music);
}

// Static, so that battle code can call it without holding the view. If no pause view exists,
// nothing happens and time keeps running.
void InGamePauseView::PauseGame() {
    InGamePauseView* view = m_Instance;
    if (!view) return;
    if (!MultiplayerManager::IsMultiplayer()) {
        // The old scale must be read before it is set to 0, because ResumeGame falls back on it. A
        // multiplayer battle is shared, so its time is not stopped.
        view->m_TimeScaleBeforePause = Engine::Time::TimeScale();
        Engine::Time::SetTimeScale(0);
    }
    if (auto* manager = InGameManager::Instance()) manager->OnGamePause().Invoke();
    ViewManager::Activate(view);
}

// Also runs on the escape key. It has two paths: while the manager reports a pause, the whole
// resume is handed to it; otherwise this method restores time, closes the view and raises the
// resume event itself.
void InGamePauseView::ResumeGame() {
    // The battle's own resume clears its pause, so that the next pause, the
    // back key and the play time work again.
    if (auto* manager = InGameManager::Instance(); manager && manager->Paused()) {
        manager->ResumeGame();
        return;
    }
    PlayCancelSound();
    if (!MultiplayerManager::IsMultiplayer()) {
        auto* manager = InGameManager::Instance();
        // The manager's world time scale comes first; the value saved by PauseGame serves only
        // when there is no manager.
        Engine::Time::SetTimeScale(manager ? manager->WorldTimeScale() : m_TimeScaleBeforePause);
    }
    ViewManager::Deactivate();
    if (auto* manager = InGameManager::Instance()) manager->OnGameResume().Invoke();
}

void InGamePauseView::SwitchToOptionsView() {
    PlayClickSound();
    if (m_OptionsView) ViewManager::SwitchView(m_OptionsView);
}

void InGamePauseView::SwitchToAdminView() {
    PlayClickSound();
    if (m_AdminView) ViewManager::SwitchView(m_AdminView);
}

// A single-player battle ends at once. In multiplayer the player is asked first, and answering no
// leaves the room and the battle as they are.
void InGamePauseView::ExitGame() {
    PlayClickSound();
    if (!MultiplayerManager::IsMultiplayer()) {
        if (auto* manager = InGameManager::Instance()) manager->GameOver();
        return;
    }
    Engine::Handle<InGamePauseView> self(this);
    Dialog::Confirm({I18N::LanguageManager::Data().game.LeaveServer, "", "", [self](bool yes) {
                         AudioManager::PlayClickSound();
                         if (!yes) return;
                         // The room is left before the local battle is ended.
                         Engine::Network::LeaveRoom();
                         if (auto* manager = InGameManager::Instance()) manager->GameOver();
                     }});
}

void InGamePauseView::ForceGameOver() {
    // Closes the pause screen and resumes the battle here before the failure is sent to all
    // players.
    ResumeGame();
    if (auto* mode = GameModeBase::Instance())
        Net::Call(*mode, "MissionFail", Net::Target::All,
                  {static_cast<std::uint8_t>(MissionFailureType::MasterGaveUp)});
}

} // namespace Tarvex::View
