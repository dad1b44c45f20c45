/*
 * Registers the idle test mode with the engine as a component.
 */
#include "battle/IdleMode.h"

namespace BattleTestSupport {

ENGINE_REGISTER(IdleMode, Tarvex::GameModeBase) {}

}  // namespace BattleTestSupport
