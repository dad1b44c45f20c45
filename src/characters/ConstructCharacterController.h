#pragma once
#include "characters/BaseCharacterController.h"

namespace Tarvex {

// A unit with only the shared behaviour (built constructions).
class ConstructCharacterController : public BaseCharacterController {
    ENGINE_COMPONENT(ConstructCharacterController)
};

}  // namespace Tarvex
