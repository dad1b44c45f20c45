/*
 * Declares the two overlay components of the result scene, an ability shop before a replay and a
 * privileged skill popup. Both keep their widgets in public fields around m_CanvasObject, whose
 * active state is what Show and Hide switch.
 */
#pragma once
#include <string>

#include "app/PerkType.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Tarvex::View {

// The result scene's replay picker: abilities for the next battle of the
// same mode, then that mode's scene again.
class GameResultAbilityView : public Engine::Component {
    ENGINE_COMPONENT(GameResultAbilityView)
public:
    void Awake() override;
    void Start() override;

    void Show();
    void Hide();
    void UpdateCashAndGoldText();
    void GenerateAbilityGroups();
    static int GetAbilityCost(int defaultCost);
    void CheckBoughtAbilityAndExit();
    void StartGame();
    // type is the numeric value of an AbilityType. The cost is taken from gold when withGold is
    // true, otherwise from cash.
    void Purchase(int type, int cost, bool withGold);
    Engine::GameObject* Row(int type) const;

    Engine::GameObject* m_CanvasObject = nullptr;
    Engine::GameObject* m_ScrollRect = nullptr;
    Engine::GameObject* m_TitleText = nullptr;
    Engine::GameObject* m_ExitButton = nullptr;
    Engine::GameObject* m_PlayButton = nullptr;
    Engine::GameObject* m_CashAndGoldText = nullptr;
    Engine::GameObject* m_AbilityListTransform = nullptr;
    // Running totals behind the refund on the way back, kept apart because each currency is
    // returned separately. They belong to this component and are set to zero once refunded.
    int m_SpentCash = 0;
    int m_SpentGold = 0;

private:
    Engine::Routine CoStart();
};

// The popup that announces a perk class's privileged skill.
class GameResultPrivilegeView : public Engine::Component {
    ENGINE_COMPONENT(GameResultPrivilegeView)
public:
    void Awake() override;
    void Start() override;

    void Show();
    void Hide();
    void UpdateTexts();
    // Both lookups are static and throw std::invalid_argument for a perk type they do not know.
    static std::string GetPrivilegedSkillName(PerkType perkType);
    static std::string GetPrivilegedSkillText(PerkType perkType);

    Engine::GameObject* m_CanvasObject = nullptr;
    Engine::GameObject* m_PrivilegeAnimator = nullptr;
    Engine::GameObject* m_PrivilegeTitleText = nullptr;
    Engine::GameObject* m_PerkIcon = nullptr;
    Engine::GameObject* m_PrivilegeSkillNameText = nullptr;
    Engine::GameObject* m_PrivilegeSkillDescriptionText = nullptr;
    Engine::GameObject* m_CloseButton = nullptr;
    // Played at the end of the opening animation; Awake fills in a default when it is empty.
    Engine::Audio::ClipPtr m_HighlightSound;

private:
    Engine::Routine CoStart();
    Engine::Routine CoPlayAnimation();
};

} // namespace Tarvex::View
