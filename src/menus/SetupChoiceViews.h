/*
 * Declares three setup screens over one shared card column, each holding links to neighbouring
 * screens. A derived screen hands its choices to BuildChoices in OnInitialized, and from then on
 * presses go through Choose, whether they come from a card or from code. Escape calls the same
 * method as the exit button.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "menus/MenuScreen.h"

namespace Tarvex::View {

// Base of the difficulty, game-length and spawn-speed screens: a column of
// choice cards, each with a setter, and an optional lock.
class SetupChoiceView : public Menus::MenuScreen {
    ENGINE_COMPONENT(SetupChoiceView)
public:
    struct Choice {
        // Key for Choose and ChoiceButton, compared exactly, so it should be unique within a
        // column. The visible title is set separately.
        std::string name;
        std::string accent;
        std::function<bool()> unlocked;  // empty: always open
        // Called without a test for empty, so every choice must supply one.
        std::function<void()> set;
        // Null until BuildChoices has made the card.
        Engine::GameObject* card = nullptr;
    };
    Engine::GameObject* ChoiceButton(const std::string& name) const;
    // Presses a choice: a locked one gives the error sound only.
    void Choose(const std::string& name);

protected:
    void BuildChoices(std::vector<Choice> choices);
    // The order decides which title, description and lock text a card receives.
    std::vector<Choice> m_Choices;
};

class DifficultyView : public SetupChoiceView {
    ENGINE_COMPONENT(DifficultyView)
public:
    void OnInitialized() override;
    void OnShow() override;
    void OnEscaped() override { SwitchToGameModeView(); }
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;
    void SwitchToNextView();
    void SwitchToGameModeView();

    // Target of the exit button and Escape, and the loadout's way back for the shooting range.
    ViewBase* m_GameModeView = nullptr;
    ViewBase* m_GameLengthView = nullptr;
};

class GameLengthView : public SetupChoiceView {
    ENGINE_COMPONENT(GameLengthView)
public:
    void OnInitialized() override;
    void OnShow() override;
    void OnEscaped() override { SwitchToDifficultyView(); }
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;
    void SwitchToNextView();
    void SwitchToDifficultyView();

    ViewBase* m_DifficultyView = nullptr;
    ViewBase* m_SpawnSpeedView = nullptr;
};

class SpawnSpeedView : public SetupChoiceView {
    ENGINE_COMPONENT(SpawnSpeedView)
public:
    void OnInitialized() override;
    void OnShow() override;
    void OnEscaped() override { SwitchToPreviousView(); }
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;
    void SwitchToEquipmentView();
    void SwitchToPreviousView();

    ViewBase* m_DifficultyView = nullptr;
    // The way back when the mode has a length step; otherwise m_DifficultyView is used.
    ViewBase* m_GameLengthView = nullptr;
};

} // namespace Tarvex::View
