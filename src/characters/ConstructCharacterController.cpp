/*
 * Registers the unit under its base controller, adding no fields.
 */
#include "characters/ConstructCharacterController.h"

namespace Tarvex {

ENGINE_REGISTER(ConstructCharacterController, BaseCharacterController) {}

}  // namespace Tarvex
