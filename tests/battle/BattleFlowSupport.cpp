/*
 * Registers FlowMode with the engine, with TestBattleMode as its base.
 */
#include "battle/BattleFlowSupport.h"

namespace BattleTestSupport {
ENGINE_REGISTER(FlowMode, Tarvex::TestBattleMode) {}
}  // namespace BattleTestSupport
