#pragma once

namespace Engine {

// Half the width of the square around the origin that the world fits in:
// physics keeps its bodies and queries inside it, and no coordinate from
// another device beyond it is taken.
inline constexpr float WorldExtent = 100000.0f;

} // namespace Engine
