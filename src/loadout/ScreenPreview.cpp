/*
 * Brings a scene straight to a chosen screen and panel, driven by the component's fields. Start
 * launches one coroutine, which waits for the profile and texts, shows the views and then applies
 * the skill, perk and panel settings in turn. Names that do not parse as their enum skip their
 * step.
 */
#include "loadout/ScreenPreview.h"

#include "app/DependencyController.h"
#include "app/view/ViewManager.h"
#include "engine/core/EnumTable.h"
#include "loadout/EquipmentView.h"
#include "profile/PlayerDataManager.h"
#include "loadout/SkillsView.h"

namespace Tarvex::View {

ENGINE_REGISTER(ScreenPreview, Engine::Component) {
    c.Field("m_View", &ScreenPreview::m_View);
    c.Field("m_Popup", &ScreenPreview::m_Popup);
    c.Field("m_Perk", &ScreenPreview::m_Perk);
    c.Field("m_OpenSlot", &ScreenPreview::m_OpenSlot);
    c.Field("m_ConfirmItem", &ScreenPreview::m_ConfirmItem);
    c.Field("m_UpgradeItem", &ScreenPreview::m_UpgradeItem);
    c.Field("m_Skill", &ScreenPreview::m_Skill);
    c.Field("m_PerkLevel", &ScreenPreview::m_PerkLevel);
    c.Field("m_PerkTier", &ScreenPreview::m_PerkTier);
    c.Field("m_TierPanel", &ScreenPreview::m_TierPanel);
}

void ScreenPreview::Start() { StartRoutine(CoOpen()); }

Engine::Routine ScreenPreview::CoOpen() {
    // Polls once per frame, since the steps below read the saved profile and may show texts.
    while (!DependencyController::IsLoaded("PlayerDataManager") || !DependencyController::IsLoaded("LanguageManager"))
        co_await Engine::NextFrame{};
    auto* manager = ViewManager::Instance();
    if (!manager) co_return;
    manager->Initialize();
    if (m_View) ViewManager::SwitchView(m_View);
    if (m_Popup) ViewManager::DisplayAsPopup(m_Popup);
    // The cast gives null for another kind of view or for an unset m_View, so the skill and
    // loadout steps run only on their own screen.
    if (auto* skills = dynamic_cast<SkillsView*>(m_View))
        if (auto skill = Engine::EnumParse<Skill>(m_Skill)) skills->SelectSkill(*skill);
    auto* loadout = dynamic_cast<EquipmentView*>(m_View);
    if (!loadout) co_return;
    if (auto perk = Engine::EnumParse<PerkType>(m_Perk)) {
        PlayerData& data = PlayerDataManager::SavedData();
        // Level and tier are written only for a perk the profile already has. Negative values, the
        // default, leave the stored ones as they are.
        if (data.HasPerk(*perk)) {
            if (m_PerkLevel >= 0) data.GetPerkData(*perk).level = m_PerkLevel;
            if (m_PerkTier >= 0) data.GetPerkData(*perk).tier = m_PerkTier;
        }
        // The perk is selected after its data is changed, and before a tier panel opens.
        loadout->SetPerk(*perk);
        loadout->UpdatePerkLevels();
    }
    if (m_TierPanel == "Confirm") loadout->ShowTierUpConfirmPanel();
    if (m_TierPanel == "Explanation") loadout->ShowTierExplanationPanel();
    if (m_TierPanel == "Result") loadout->TierUp();
    if (auto slot = Engine::EnumParse<EquipmentSelectMode>(m_OpenSlot)) {
        loadout->OpenEquipmentSelectPanel(*slot);
        // Gives the selection panel two frames before a confirm or upgrade panel is opened after
        // it.
        co_await Engine::NextFrame{};
        co_await Engine::NextFrame{};
    }
    if (auto item = Engine::EnumParse<Equipment>(m_ConfirmItem)) loadout->OpenEquipmentConfirmPanel(*item);
    if (auto item = Engine::EnumParse<Equipment>(m_UpgradeItem)) loadout->OpenWeaponUpgradePanel(*item);
}

} // namespace Tarvex::View
