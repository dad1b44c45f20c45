#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "profile/PerkEquipment.h"

namespace Tarvex::View {

// A soldier figure that shows a loadout: the body in the player's colour, the primary
// weapon in hand with its gadgets, the secondary weapon on its holder, hat and back gear.
// The figure's parts are child images named "Back", "Secondary", "LegBack", "LegFront",
// "Torso", "Head", "Hat", "Primary", "Arm", and one "Gadget1".."Gadget4" mark per gadget.
class CharacterPreview : public Engine::Component {
    ENGINE_COMPONENT(CharacterPreview)
public:
    // Shows a loadout; a published one from another player is checked first.
    void Show(const PerkEquipment& loadout, const std::string& colour);
    void ShowPublished(const PerkEquipment& published, const std::string& colour);
    const PerkEquipment& Shown() const { return m_Shown; }

private:
    PerkEquipment m_Shown;
};

} // namespace Tarvex::View
