#pragma once
#include <string>

#include "app/view/ViewBase.h"
#include "profile/ProfilePurchase.h"
#include "profile/Skill.h"

namespace Tarvex::View {

// The skills: 48 skills in 12 categories; the selected one's level, description and
// effect now and at the next level, and its next level for cash or gold.
class SkillsView : public ViewBase {
    ENGINE_COMPONENT(SkillsView)
public:
    static SkillsView* Instance() { return m_Instance; }

    void OnInitialized() override;
    void OnShow() override;
    void OnEscaped() override;
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;

    void GenerateSkillCategoriesAndItems();
    void SelectSkill(Skill skill);
    Skill SelectedSkill() const { return m_SelectedSkill; }
    void BuySkill(PurchaseCurrency currency);
    // The effect text of a skill at a level, with its number coloured.
    static std::string GetSkillEffect(Skill skill, int level, const std::string& colour, const I18N::LanguageScheme& t);
    Engine::GameObject* ItemOf(Skill skill) const;

    Engine::GameObject* m_ExitButton = nullptr;
    Engine::GameObject* m_TitleText = nullptr;
    Engine::GameObject* m_ScrollView = nullptr;
    Engine::GameObject* m_SkillCategoryContainer = nullptr;
    Engine::GameObject* m_SelectedSkillIcon = nullptr;
    Engine::GameObject* m_SelectedSkillText = nullptr;
    Engine::GameObject* m_BuySkillWithCashButton = nullptr;
    Engine::GameObject* m_BuySkillWithGoldButton = nullptr;
    ViewBase* m_MainView = nullptr;

private:
    void UpdateSelectedSkill();
    void UpdateSkillItem(Skill skill);

    static SkillsView* m_Instance;
    Skill m_SelectedSkill = Skill::None;
    ViewBase* m_ReturningView = nullptr;
};

} // namespace Tarvex::View
