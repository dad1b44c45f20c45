#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/gfx/Renderer2D.h"

namespace Engine::Gfx {

struct Sprite;

// Draws a sprite of the registry at its object's world position, rotation
// and scale, tinted. An object turned to face left draws mirrored.
class SpriteRenderer : public Renderer2D {
    ENGINE_COMPONENT(SpriteRenderer)
public:
    void Draw(const Camera& camera) override;

    // Null when the name is unknown (nothing is drawn).
    const Sprite* GetSprite() const;
    void SetSprite(std::string name) { m_Sprite = std::move(name); }

    std::string m_Sprite;
    Color m_Color{1, 1, 1, 1};
    bool m_FlipX = false;
    bool m_FlipY = false;
    // 0..1: white added over the sprite's own colours (a hit flash), its
    // shape kept.
    float m_Flash = 0;

private:
    mutable std::string m_CachedName;
    mutable const Sprite* m_Cached = nullptr;
    mutable std::uint64_t m_CachedGeneration = 0;
    bool m_WarnedMissing = false;
};

} // namespace Engine::Gfx
