/*
 * Builds the pose name from the weapon's animation type, so weapon types that share one share a
 * pose.
 */
#include "loadout/PreviewPose.h"

#include "characters/HumanoidAnimationController.h"
#include "engine/core/EnumTable.h"

namespace Tarvex::View {

std::string PreviewPoseName(WeaponType type) {
    return "Idle" + std::string(Engine::EnumName(WeaponAnimationTypeOf(type)));
}

int PreviewPoseLayer() { return HumanoidAnimationController::UpperBodyLayer; }

} // namespace Tarvex::View
