/*
 * Draws one named sprite from the registry with its object's pose, tint and flips. Draw asks
 * GetSprite for the picture and sizes it from the world scale and the camera. While m_Flash is
 * above zero, a second, additive pass goes over the first.
 */
#include "engine/gfx/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Draw2D.h"
#include "engine/gfx/Sprites.h"

namespace Engine::Gfx {

ENGINE_REGISTER(SpriteRenderer, Renderer2D) {
    c.Field("m_Sprite", &SpriteRenderer::m_Sprite);
    c.Field("m_Color", &SpriteRenderer::m_Color);
    c.Field("m_FlipX", &SpriteRenderer::m_FlipX);
    c.Field("m_FlipY", &SpriteRenderer::m_FlipY);
    c.Field("m_Flash", &SpriteRenderer::m_Flash);
}

// The generation matters because Sprites::Clear destroys the sprites, which would leave m_Cached
// dangling. A null result is looked up again on each call, so a sprite added later is found.
const Sprite* SpriteRenderer::GetSprite() const {
    // Looked up again when the name changes or the registry was cleared.
    if (m_CachedName != m_Sprite || m_CachedGeneration != Sprites::Generation() || !m_Cached) {
        m_CachedName = m_Sprite;
        m_CachedGeneration = Sprites::Generation();
        m_Cached = m_Sprite.empty() ? nullptr : Sprites::Get(m_Sprite);
    }
    return m_Cached;
}

void SpriteRenderer::Draw(const Camera& camera) {
    const Sprite* sprite = GetSprite();
    if (!sprite) {
        if (!m_Sprite.empty() && !m_WarnedMissing) {
            m_WarnedMissing = true;
            Log::Warning(Str("No sprite named ", m_Sprite, " (", GetGameObject().Name(), ")"));
        }
        return;
    }
    const Pose2D pose = WorldPose();
    const float k = camera.PixelsPerUnit();
    const Vector2 size = sprite->WorldSize();
    const Vector2 screen = camera.WorldToScreen(pose.origin), pixels{size.x * pose.scale.x * k, size.y * pose.scale.y * k};
    // Two flips cancel: a mirrored object with m_FlipX set draws unflipped.
    Draw::SpriteAt(*sprite, screen, pixels, pose.degrees, pose.mirrored != m_FlipX, m_FlipY, m_Color);
    // The strength stops at 1 and follows the tint's alpha: m_Flash 3 with alpha 0.5 gives 0.5.
    if (m_Flash > 0)
        Draw::SpriteAt(*sprite, screen, pixels, pose.degrees, pose.mirrored != m_FlipX, m_FlipY,
                       Color{1, 1, 1, std::min(m_Flash, 1.0f) * m_Color.a}, Draw::Blend::Add);
}

} // namespace Engine::Gfx
