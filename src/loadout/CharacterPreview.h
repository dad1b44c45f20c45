#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "profile/PerkEquipment.h"

namespace Tarvex {
class HumanoidRig;
}

namespace Tarvex::View {

// A soldier figure that shows a loadout: the battle body in the player's colour, posed
// for the primary weapon's class with the primary in hand, the secondary on its holder,
// hat and back gear as in battle, and one "Gadget1".."Gadget4" mark per fitted gadget.
// The body is a battle rig kept far outside the world camera's view and drawn into this
// widget by a PreviewFigure.
class CharacterPreview : public Engine::Component {
    ENGINE_COMPONENT(CharacterPreview)
public:
    // Shows a loadout; a published one from another player is checked first.
    void Show(const PerkEquipment& loadout, const std::string& colour);
    void ShowPublished(const PerkEquipment& published, const std::string& colour);
    // Shows the current perk class's loadout in the profile's colour (nothing
    // while the profile has no loadout for it).
    void ShowCurrentPerk();
    const PerkEquipment& Shown() const { return m_Shown; }
    // The battle body shown (built on the first Show).
    HumanoidRig* Body() const;
    // The upper-body pose the body holds, e.g. "IdleRifle".
    const std::string& Pose() const { return m_Pose; }

    // The body rests (no animation) while the figure is hidden.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    HumanoidRig* EnsureBody();

    PerkEquipment m_Shown;
    std::string m_Pose;
    Engine::Handle<Engine::GameObject> m_Body;
};

} // namespace Tarvex::View
