#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace Engine::UI {

// What an image needs to draw a sprite: the renderer's texture (an
// SDL_Texture*) and the sprite's part of it.
struct SpriteFrame {
    void* texture = nullptr;
    Vector2 uv0{0, 0};
    Vector2 uv1{1, 1};
    Vector2 size;  // pixels, for keeping the aspect ratio
};

// The drawing layer supplies how sprites are found by name; until it does
// (and for names it does not know) images draw as plain rectangles of
// their colour.
using SpriteLookup = std::function<bool(const std::string& name, SpriteFrame& frame)>;
void SetSpriteLookup(SpriteLookup lookup);
bool FindSprite(const std::string& name, SpriteFrame& frame);

} // namespace Engine::UI
