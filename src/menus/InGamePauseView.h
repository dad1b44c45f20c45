#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "menus/MenuScreen.h"

namespace Tarvex::View {

struct JukeboxRecord {
    std::string Name;
    Engine::Audio::ClipPtr Music;
};

// The pause menu of every battle scene: resume, options, leaving, the
// host's room tools, and the jukebox of the battle musics.
class InGamePauseView : public Menus::MenuScreen {
    ENGINE_COMPONENT(InGamePauseView)
public:
    static InGamePauseView* Instance() { return m_Instance; }

    void OnInitialized() override;
    void OnEscaped() override { ResumeGame(); }
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;
    void OnDestroy() override;

    // Shows the pause screen over the battle (stopping single-play time).
    static void PauseGame();
    void ResumeGame();
    void SwitchToOptionsView();
    void SwitchToAdminView();
    void ExitGame();
    void ForceGameOver();

    void InitializeJukebox();
    void CreateRecordsSequence(const std::string& recordName, const std::vector<Engine::Audio::ClipPtr>& musics);
    void SetCurrentRecord();
    void UpdateJukeboxText();
    void SetPreviousMusic();
    void SetNextMusic();
    void PlayMusic();
    const std::vector<JukeboxRecord>& Records() const { return m_JukeboxRecords; }
    int CurrentRecordIndex() const { return m_CurrentRecordIndex; }

    Engine::GameObject* m_NowPlayingText = nullptr;
    Engine::GameObject* m_MusicNameText = nullptr;
    Engine::GameObject* m_PreviousMusicButton = nullptr;
    Engine::GameObject* m_NextMusicButton = nullptr;
    ViewBase* m_OptionsView = nullptr;
    ViewBase* m_AdminView = nullptr;
    Engine::GameObject* m_PauseText = nullptr;
    Engine::GameObject* m_ResumeButton = nullptr;
    Engine::GameObject* m_OptionsButton = nullptr;
    Engine::GameObject* m_AdminButton = nullptr;
    Engine::GameObject* m_BackToLobbyButton = nullptr;

private:
    void Build();
    std::vector<JukeboxRecord> m_JukeboxRecords;
    int m_CurrentRecordIndex = 0;
    int m_MusicListener = 0;
    float m_TimeScaleBeforePause = 1;
    static InGamePauseView* m_Instance;
};

// Opens the battle scene's screens once the scene has woken (the menu
// scene's start-up does this for the menus).
class BattleScreens : public Engine::Component {
    ENGINE_COMPONENT(BattleScreens)
public:
    void Start() override;
};

} // namespace Tarvex::View
