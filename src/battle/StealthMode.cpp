/*
 * Gives the current game mode as a stealth mission, or null when there is no mode or it is of
 * another kind.
 */
#include "battle/StealthMode.h"

#include "battle/GameModeBase.h"

namespace Tarvex {

IStealthMode* IStealthMode::Active() { return dynamic_cast<IStealthMode*>(GameModeBase::Instance()); }

}  // namespace Tarvex
