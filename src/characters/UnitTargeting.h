#pragma once
#include <functional>

#include "engine/core/Math.h"

namespace Tarvex {

class BaseCharacterController;

// The target choice of the computer-run units: the nearest active unit of
// the other team in the registry by 2D distance (a later one must be
// strictly nearer), passing over those `skip` names; null when none.
BaseCharacterController* NearestOpponent(const BaseCharacterController& self,
                                         const std::function<bool(BaseCharacterController&)>& skip);
// Where a unit of that side walks when no opponent is left.
Engine::Vector3 DefaultTargetPointOf(const BaseCharacterController& self);

}  // namespace Tarvex
