/*
 * Keeps one replaceable lookup function for the program and counts an empty name, an unset lookup
 * or a null texture as not found.
 */
#include "engine/ui/SpriteLookup.h"

namespace Engine::UI {

namespace {
SpriteLookup& Lookup() {
    static SpriteLookup lookup;
    return lookup;
}
} // namespace

void SetSpriteLookup(SpriteLookup lookup) { Lookup() = std::move(lookup); }

bool FindSprite(const std::string& name, SpriteFrame& frame) {
    if (name.empty() || !Lookup()) return false;
    return Lookup()(name, frame) && frame.texture;
}

} // namespace Engine::UI
