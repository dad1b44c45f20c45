/*
 * Draws an integer from the engine's random source and compares it with a threshold.
 */
#include "app/Chance.h"

#include "engine/core/Random.h"

namespace Tarvex {

bool Chance::Simulate(int min, int max, int pass) { return Engine::Random::Range(min, max) < pass; }

bool Chance::Simulate(int pass) { return Simulate(0, 100, pass); }

} // namespace Tarvex
