#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Tarvex::View {

class ViewBase;

// Opens the screens of a test scene without the start-up sequence: once the profile
// and the texts are loaded it initialises the scene's screens, shows m_View and, for a
// look at a panel, opens the loadout's selection panel of m_OpenSlot (a slot name such
// as "PrimaryWeapon"), the confirm panel of m_ConfirmItem or the upgrade panel of
// m_UpgradeItem (Equipment names).
class ScreenPreview : public Engine::Component {
    ENGINE_COMPONENT(ScreenPreview)
public:
    void Start() override;

    ViewBase* m_View = nullptr;
    ViewBase* m_Popup = nullptr;  // shown over m_View
    std::string m_Perk;
    std::string m_OpenSlot;
    std::string m_ConfirmItem;
    std::string m_UpgradeItem;
    std::string m_Skill;  // the skills screen: the skill to select
    // The loadout: the chosen perk's level and tier for the look (memory only), and a
    // tier panel to open: "Confirm", "Result" (a tier-up) or "Explanation".
    int m_PerkLevel = -1;
    int m_PerkTier = -1;
    std::string m_TierPanel;

private:
    Engine::Routine CoOpen();
};

} // namespace Tarvex::View
