#pragma once
#include <string>

#include "engine/core/Event.h"

namespace Tarvex {

// Listener lists invoked with typed arguments. Components subscribe with
// AddListener(*this, fn), so a listener never outlives its object.
using IntEvent = Engine::Event<int>;
using StringEvent = Engine::Event<const std::string&>;
using BoolEvent = Engine::Event<bool>;
using FloatEvent = Engine::Event<float>;

} // namespace Tarvex
