#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "menus/MenuScreen.h"

namespace Tarvex {
struct PlayerData;
}
namespace Tarvex::UI {
class HorizontalSelector;
}

namespace Tarvex::View {

// The options of the menu (and, without the language and game-data parts,
// of a battle): one tab at a time, each option a selector that writes one
// setting and saves it at once.
class OptionsView : public Menus::MenuScreen {
    ENGINE_COMPONENT(OptionsView)
public:
    enum class OptionType { GameSettings = 0, Graphics = 1, VolumeControl = 2, InputControl = 3, GameData = 4 };

    static OptionsView* Instance() { return m_Instance; }
    static void SetReturningView(ViewBase* view);

    void OnInitialized() override;
    void OnShow() override;
    void OnEscaped() override;
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;
    void OnDestroy() override;

    void ShowTab(OptionType type);
    OptionType Tab() const { return m_OptionType; }
    UI::HorizontalSelector* Selector(const std::string& name) const;
    Engine::GameObject* Row(const std::string& name) const;
    void ApplyInputTabRule();
    void ToggleSignIn();
    // After a sign-in here: binds the profile to the account, or settles it
    // against the account's cloud copy.
    void CheckDataConfliction();
    void HandleSwitchingAccountAbusing(std::shared_ptr<PlayerData> other);
    // The local and the cloud copy differ: the conflict screen lets the player choose.
    void AskWhichCopyWins();

    bool m_InBattle = false;  // the battle twin: no language, no game data
    Engine::GameObject* m_Loading = nullptr;
    Engine::GameObject* m_SocialAuthenticationButton = nullptr;
    Engine::GameObject* m_LayoutCustomizingButton = nullptr;
    Engine::GameObject* m_MusicVolumeSlider = nullptr;
    Engine::GameObject* m_SFXVolumeSlider = nullptr;

protected:
    struct Option {
        std::string name;
        OptionType tab;
        std::function<std::string(const I18N::LanguageScheme&)> label;
        std::vector<std::string> entries;
        std::function<int()> get;
        std::function<void(int)> set;
        UI::HorizontalSelector* selector = nullptr;
        Engine::GameObject* row = nullptr;
    };
    virtual ViewBase* ReturnTarget() const;

private:
    void Build();
    void RefreshSignInRow();
    std::vector<Option> m_Options;
    std::vector<Engine::GameObject*> m_Containers;
    UI::HorizontalSelector* m_TypeSelector = nullptr;
    Engine::GameObject* m_MusicVolumeText = nullptr;
    Engine::GameObject* m_SFXVolumeText = nullptr;
    Engine::GameObject* m_LayoutCustomizingLabel = nullptr;
    Engine::GameObject* m_SocialAuthenticationLabel = nullptr;
    OptionType m_OptionType = OptionType::GameSettings;
    static OptionsView* m_Instance;
};

// The battle's options, opened from the pause screen and returning there.
class InGameOptionsView : public OptionsView {
    ENGINE_COMPONENT(InGameOptionsView)
public:
    InGameOptionsView() {
        m_InBattle = true;
        m_UnderTopBar = false;
    }
    ViewBase* m_PauseView = nullptr;

protected:
    ViewBase* ReturnTarget() const override;
};

} // namespace Tarvex::View
