#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace Engine {

// The named table of up to 32 layers. Index 0 is "Default"; the game names
// the others at start-up.
class Layers {
public:
    static constexpr int Count = 32;
    static void Define(int index, std::string name);
    // -1 for an unknown name.
    static int NameToLayer(const std::string& name);
    static const std::string& LayerToName(int index);
    // Bit mask of the named layers (unknown names are left out).
    static std::uint32_t GetMask(std::initializer_list<const char*> names);
    static void Clear();
};

} // namespace Engine
