#pragma once
#include <vector>

#include "app/GameMode.h"
#include "menus/MenuScreen.h"

namespace Tarvex::View {

// The first screen of the battle setup: the tutorial, the twenty modes and
// the shooting range in six groups, with the modes the profile has not
// unlocked yet behind a lock.
class GameModeView : public Menus::MenuScreen {
    ENGINE_COMPONENT(GameModeView)
public:
    struct Entry {
        GameMode mode;
        int group;  // 0 classic, 1 objective, 2 stealth, 3 warfare, 4 zombie, 5 other
        bool lockable;
    };
    static const std::vector<Entry>& Entries();
    // The lock flag of a lockable mode in the current profile; true for the
    // modes that are always open.
    static bool IsUnlocked(GameMode mode);
    // The mode whose name the lock text of a mode names (None: an empty name).
    static GameMode LockHint(GameMode mode);

    void OnInitialized() override;
    void OnEscaped() override { SwitchToMainView(); }
    void OnShow() override;
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;

    void SetGameMode(GameMode gameMode);
    void SelectMode(GameMode mode);
    void SwitchToMainView();
    void SwitchToDifficultyView();
    Engine::GameObject* ModeButton(GameMode mode) const;

    ViewBase* m_MainView = nullptr;
    ViewBase* m_DifficultyView = nullptr;

private:
    std::vector<std::pair<GameMode, Engine::GameObject*>> m_Buttons;
    std::vector<Engine::GameObject*> m_GroupTitles;
};

} // namespace Tarvex::View
