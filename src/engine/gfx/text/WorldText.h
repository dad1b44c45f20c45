#pragma once
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/gfx/text/TextLayout.h"

struct ImDrawList;

namespace Engine::UI {

// How a world position appears on the logical screen: its screen point
// (pixels, y down) and the size factor of the view (1 at the normal zoom).
// False when it is not shown (behind or far outside the view).
using WorldToScreen = std::function<bool(const Vector3& world, Vector2& screen, float& scale)>;
// The camera supplies this; until it does, world units are screen pixels
// with y up (world (0, 0) at the bottom-left corner).
void SetWorldToScreen(WorldToScreen mapping);
bool MapWorldToScreen(const Vector3& world, Vector2& screen, float& scale);

// Text placed in the world (floating damage numbers, names over units): it
// follows its object's position through the camera's mapping and is drawn
// under the screen widgets, in m_SortingOrder. m_Alignment says which point
// of the text sits on the position (MiddleCenter: its centre). The size
// grows with the object's scale and as the view zooms in; a view zoomed out
// draws it at its own size.
class WorldText : public Component {
    ENGINE_COMPONENT(WorldText)
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    Color GetColor() const { return m_Color; }
    void SetColor(Color c) { m_Color = c; }
    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size) { m_FontSize = size; }
    // The size it is drawn at on the screen under a view of this size factor.
    float DrawnFontSize(float viewScale) const;

    void Awake() override;
    // Draws every active world text into the list.
    static void DrawAll(ImDrawList& list);

    static void Describe(ClassBuilder<WorldText>& c);

private:
    void Draw(ImDrawList& list);

    std::string m_Text;
    Color m_Color{1, 1, 1, 1};
    float m_FontSize = 24;
    TextAnchor m_Alignment = TextAnchor::MiddleCenter;
    bool m_RichText = true;
    bool m_Bold = false;
    Color m_OutlineColor{0, 0, 0, 0};
    int m_SortingOrder = 0;
};

} // namespace Engine::UI
