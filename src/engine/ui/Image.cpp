/*
 * Draws a sprite or a plain rectangle into the node's screen rectangle. Draw first shrinks the
 * rectangle to the sprite's aspect if asked, then cuts rectangle and texture coordinates by the
 * fill, and last adds the outline around what remains. That order makes the fill a share of the
 * visible sprite, not of the whole node.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/gfx/text/EnumJson.h"
#include "engine/ui/DrawUtil.h"
#include "engine/ui/Outline.h"
#include "engine/ui/SpriteLookup.h"

namespace Engine::UI {

ENGINE_REGISTER(Image, Graphic) { Image::Describe(c); }

void Image::Describe(ClassBuilder<Image>& c) {
    c.Field("m_Sprite", &Image::m_Sprite);
    c.Field("m_FillMethod", &Image::m_FillMethod);
    c.Field("m_FillAmount", &Image::m_FillAmount);
    c.Field("m_FillOrigin", &Image::m_FillOrigin);
    c.Field("m_PreserveAspect", &Image::m_PreserveAspect);
    c.Field("m_Rounding", &Image::m_Rounding);
}

void Image::SetFillAmount(float amount) { m_FillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::Draw(DrawContext& ctx, const UINode& node) {
    ScreenRect r = ToScreen(node.rect);
    const Color color = DrawColor();
    if (color.a * node.alpha <= 0.002f || r.w <= 0 || r.h <= 0) return;
    SpriteFrame frame;
    const bool sprite = FindSprite(m_Sprite, frame);
    if (sprite && m_PreserveAspect && frame.size.x > 0 && frame.size.y > 0) {
        // The smaller ratio fits both sides: a 200x100 sprite in a 100x100 rectangle gets k = 0.5,
        // so 100x50, centred 25 down.
        const float k = std::min(r.w / frame.size.x, r.h / frame.size.y);
        const float w = frame.size.x * k, h = frame.size.y * k;
        r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
    }
    Vector2 uv0 = frame.uv0, uv1 = frame.uv1;
    // Clamped here too, since the registered field can hold a value that did not pass through
    // SetFillAmount.
    const float fill = std::clamp(m_FillAmount, 0.0f, 1.0f);
    if (m_FillMethod == FillMethod::Horizontal && fill < 1) {
        const float w = r.w * fill;
        // Cutting the texture range by the same share keeps the sprite from being squeezed: at
        // 0.25, a 200 wide bar shows 50 units with the first quarter of the sprite.
        const float du = (uv1.x - uv0.x) * fill;
        if (m_FillOrigin == 0) {
            uv1.x = uv0.x + du;
        } else {
            r.x += r.w - w;
            uv0.x = uv1.x - du;
        }
        r.w = w;
    } else if (m_FillMethod == FillMethod::Vertical && fill < 1) {
        const float h = r.h * fill;
        const float dv = (uv1.y - uv0.y) * fill;
        if (m_FillOrigin == 0) {  // from the bottom: keep the lower part
            r.y += r.h - h;
            uv0.y = uv1.y - dv;
        } else {
            uv1.y = uv0.y + dv;
        }
        r.h = h;
    }
    // A fill of 0 ends here, so no outline is drawn either.
    if (r.w <= 0 || r.h <= 0) return;
    const ImVec2 p0(r.x, r.y), p1(r.x + r.w, r.y + r.h);
    if (sprite) {
        ctx.list->AddImage(frame.texture, p0, p1, ImVec2(uv0.x, uv0.y), ImVec2(uv1.x, uv1.y), ToImColor(color, node.alpha));
    } else {
        ctx.list->AddRectFilled(p0, p1, ToImColor(color, node.alpha), m_Rounding);
    }
    if (const Outline* o = Outline::Of(GetGameObject())) {
        // The line is d thick and centred d/2 outside the edge, so its inner side touches the
        // image: with d = 4 it covers 0 to 4 units outside.
        const float d = std::max(std::abs(o->EffectDistance().x), std::abs(o->EffectDistance().y));
        if (d > 0)
            ctx.list->AddRect(ImVec2(p0.x - d * 0.5f, p0.y - d * 0.5f), ImVec2(p1.x + d * 0.5f, p1.y + d * 0.5f),
                              ToImColor(o->EffectColor(), node.alpha), m_Rounding, 0, d);
    }
}

} // namespace Engine::UI
