/*
 * Keeps one process-wide table of layer names that Define and Clear change and the lookups scan,
 * so a mask built earlier does not follow later renames.
 */
#include "engine/core/Layers.h"

#include "engine/core/Log.h"

namespace Engine {

namespace {
std::array<std::string, Layers::Count>& Names() {
    static std::array<std::string, Layers::Count> names = [] {
        std::array<std::string, Layers::Count> n{};
        n[0] = "Default";
        return n;
    }();
    return names;
}
} // namespace

void Layers::Define(int index, std::string name) {
    if (index < 0 || index >= Count) {
        Log::Error(Str("Layer index out of range: ", index));
        return;
    }
    Names()[index] = std::move(name);
}

int Layers::NameToLayer(const std::string& name) {
    // Unnamed slots hold empty strings, so an empty query would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < Count; ++i)
        if (Names()[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int index) {
    // Callers receive a reference, so the fallback must outlive the call.
    static const std::string empty;
    return (index >= 0 && index < Count) ? Names()[index] : empty;
}

std::uint32_t Layers::GetMask(std::initializer_list<const char*> names) {
    std::uint32_t mask = 0;
    for (const char* n : names) {
        const int layer = NameToLayer(n);
        // Names at 0 and 3 give 1 | 8 = 9; the unsigned 1 keeps the shift to bit 31 valid.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

void Layers::Clear() {
    Names() = {};
    Names()[0] = "Default";
}

} // namespace Engine
