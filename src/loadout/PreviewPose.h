#pragma once
#include <string>

#include "app/WeaponType.h"

namespace Tarvex::View {

// The battle's standing upper-body pose for a weapon class ("IdleRifle", ...)
// and the animator layer that holds it.
std::string PreviewPoseName(WeaponType type);
int PreviewPoseLayer();

} // namespace Tarvex::View
