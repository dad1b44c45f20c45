#pragma once
#include "app/WeaponType.h"
#include "engine/core/Component.h"

namespace Tarvex::Art {

// The rest of the battlefield, standing on its pivot: "Field/Cabinet",
// "Field/Camera" (looking right) and "Field/CameraLight", "Field/Locker",
// "Field/Document", "Field/Drug", "Field/Sample", "Field/C4" and
// "Field/C4Glow", "Field/Wall", "Field/CrateBroken", "Field/SandbagBroken",
// "Field/Wreck" (a burst barrel's scorch), "Field/DoorOpen", "Field/RedGlow",
// "Field/Teleporter", "Field/Pole", "Field/Tree", "Field/House" (passing
// scenery) and "Field/Blood".
class FieldArt {
public:
    static void Generate();
};

// A soldier figure in its rest pose standing where the object stands (for
// scenes that show the battlefield without a battle).
class BattlefieldFigure : public Engine::Component {
    ENGINE_COMPONENT(BattlefieldFigure)
public:
    void Start() override;
    bool m_Enemy = false;
    bool m_Helmet = true;
    bool m_FacesLeft = false;
    WeaponType m_Weapon = WeaponType::AssaultRifle;
};

}  // namespace Tarvex::Art
