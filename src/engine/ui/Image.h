#pragma once
#include <cstdint>
#include <string>

#include "engine/core/EnumTable.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

#define ENGINE_UI_FILL_METHOD_VALUES(X) \
    X(None, 0)                          \
    X(Horizontal, 1)                    \
    X(Vertical, 2)
ENGINE_ENUM(FillMethod, std::int32_t, ENGINE_UI_FILL_METHOD_VALUES)

// A rectangle drawn with a sprite (found by name through the drawing
// layer's lookup) or, without one, in its plain colour; the colour tints the
// sprite. A fill cuts it to m_FillAmount from the left or bottom (from the
// right or top with m_FillOrigin 1): bars and gauges.
class Image : public Graphic {
    ENGINE_COMPONENT(Image)
public:
    const std::string& Sprite() const { return m_Sprite; }
    void SetSprite(std::string name) { m_Sprite = std::move(name); }
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const { return m_FillMethod; }

    void Draw(DrawContext& ctx, const UINode& node) override;

    static void Describe(ClassBuilder<Image>& c);

private:
    std::string m_Sprite;
    FillMethod m_FillMethod = FillMethod::None;
    float m_FillAmount = 1;
    int m_FillOrigin = 0;
    bool m_PreserveAspect = false;
    float m_Rounding = 0;  // corner radius of a plain rectangle
};

} // namespace Engine::UI
