#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace Engine::UI {

// A choice from a list of texts. The caption text shows the chosen option;
// a click opens the list below the control (above it when there is no room)
// over every canvas, and the next press picks an option or, outside the
// list, closes it. While open the list takes the keys: up and down move its
// highlight, Enter picks, Escape (or Tab) closes it without a change.
// OnValueChanged fires with the new index when the choice changes.
class Dropdown : public Selectable {
    ENGINE_COMPONENT(Dropdown)
public:
    Event<int> OnValueChanged;

    int Value() const { return m_Value; }
    // Kept inside the options (0 with none).
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    const std::vector<std::string>& Options() const { return m_Options; }
    void SetOptions(std::vector<std::string> options);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return m_Expanded; }
    // Where the open list is, in canvas units.
    Rect ListRect() const;
    // The option the keys point at while the list is open.
    int Highlighted() const { return m_Highlight; }
    // A key for the open list; true when the list used it.
    bool OnListKey(const std::string& key);
    // True in the frame an open list closed on the back key, so the screen
    // behind it does not go back as well.
    static bool BackKeyTaken();

    void Awake() override;
    void OnDisable() override;

    int HandledEvents() const override { return PointerDownEvent | PointerUpEvent | PointerClickEvent; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
    void DrawOverlay(DrawContext& ctx) override;

    static void Describe(ClassBuilder<Dropdown>& c);

private:
    void Set(int index, bool notify);

    std::vector<std::string> m_Options;
    int m_Value = 0;
    Handle<Text> m_CaptionText;
    float m_ItemHeight = 40;
    float m_FontSize = 22;
    Color m_ListColor{0.15f, 0.15f, 0.18f, 0.97f};
    Color m_ItemTextColor{1, 1, 1, 1};
    Color m_SelectedColor{0.3f, 0.45f, 0.75f, 1};
    bool m_Expanded = false;
    int m_Highlight = 0;
    bool m_PressInList = false;
};

} // namespace Engine::UI
