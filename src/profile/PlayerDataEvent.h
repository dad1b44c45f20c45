#pragma once
#include "engine/core/Event.h"

namespace Tarvex {

struct PlayerData;

// Listeners taking one profile.
using PlayerDataEvent = Engine::Event<PlayerData&>;

} // namespace Tarvex
