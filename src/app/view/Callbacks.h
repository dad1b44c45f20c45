#pragma once
#include <functional>

namespace Tarvex {

// Completion callbacks without and with a boolean result.
using VoidCallback = std::function<void()>;
using BoolCallback = std::function<void(bool)>;

} // namespace Tarvex
