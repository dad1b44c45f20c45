#pragma once

namespace Tarvex {

// Integer dice rolls on the engine's shared random source.
class Chance {
public:
    // True when a uniform integer from `min` up to but not including `max`
    // is less than `pass`.
    static bool Simulate(int min, int max, int pass);
    // Percentage roll: 0 never passes, 100 always passes.
    static bool Simulate(int pass);
};

} // namespace Tarvex
