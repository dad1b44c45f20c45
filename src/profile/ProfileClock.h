#pragma once
#include <functional>

#include "engine/core/DateTime.h"

namespace Tarvex {

// The local wall clock the profile's daily state and ledgers read; tests
// replace it to stand at a chosen instant.
class ProfileClock {
public:
    static Engine::DateTime Now();
    // An empty function goes back to the machine's clock.
    static void Set(std::function<Engine::DateTime()> now);
    // The next local midnight after now.
    static Engine::DateTime NextMidnight();
};

} // namespace Tarvex
