/*
 * Runs a choice list: the chosen index, its caption, and the open list drawn as the EventSystem's
 * overlay. Every change of choice made by pointer, keys or code goes through Set, which clamps the
 * index, updates the caption and raises the event if asked. Show and Hide keep the expanded flag
 * and the overlay in step. ListRect is shared by drawing and pointer handling, so the rows hit are
 * the rows seen.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/gfx/text/Fonts.h"
#include "engine/ui/DrawUtil.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {
// Shared by all dropdowns: the frame in which one of them last closed on a back key.
std::int64_t g_BackKeyFrame = -1;
}

ENGINE_REGISTER(Dropdown, Selectable) { Dropdown::Describe(c); }

void Dropdown::Describe(ClassBuilder<Dropdown>& c) {
    c.Field("m_Options", &Dropdown::m_Options);
    c.Field("m_Value", &Dropdown::m_Value);
    c.Field("m_CaptionText", &Dropdown::m_CaptionText);
    c.Field("m_ItemHeight", &Dropdown::m_ItemHeight);
    c.Field("m_FontSize", &Dropdown::m_FontSize);
    c.Field("m_ListColor", &Dropdown::m_ListColor);
    c.Field("m_ItemTextColor", &Dropdown::m_ItemTextColor);
    c.Field("m_SelectedColor", &Dropdown::m_SelectedColor);
}

void Dropdown::Awake() {
    Selectable::Awake();
    // Brings a value from scene data into the range of the options without raising the event.
    Set(m_Value, false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // Gives up the overlay too, so a disabled dropdown does not stay there.
    Hide();
}

void Dropdown::Set(int index, bool notify) {
    const int count = static_cast<int>(m_Options.size());
    // With three options, 7 becomes 2 and -1 becomes 0; with no options the value is 0.
    const int v = count == 0 ? 0 : std::clamp(index, 0, count - 1);
    // Compared after clamping, so asking for 7 while 2 is already chosen raises nothing.
    const bool changed = v != m_Value;
    m_Value = v;
    RefreshShownValue();
    if (changed && notify) OnValueChanged.Invoke(m_Value);
}

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::SetOptions(std::vector<std::string> options) {
    m_Options = std::move(options);
    // The index stays and not the text: the choice may now read differently, and listeners are not
    // told even if it was clamped.
    Set(m_Value, false);
}

void Dropdown::ClearOptions() {
    m_Options.clear();
    m_Value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // Asks for the glyphs of all options, not just the caption's, since the open list draws every
    // one.
    for (const std::string& option : m_Options) Fonts::RequestGlyphs(option);
    if (Text* caption = m_CaptionText.Get())
        caption->SetText(m_Value >= 0 && m_Value < static_cast<int>(m_Options.size()) ? m_Options[m_Value] : std::string());
}

void Dropdown::Show() {
    if (m_Expanded || !IsInteractable() || m_Options.empty()) return;
    m_Expanded = true;
    // The keys start from the current choice, so Enter straight after opening changes nothing.
    m_Highlight = m_Value;
    EventSystem::SetOverlay(this);
}

void Dropdown::Hide() {
    if (!m_Expanded) return;
    m_Expanded = false;
    // Another control may have become the overlay since; that one is left alone.
    if (EventSystem::Overlay() == this) EventSystem::SetOverlay(nullptr);
}

bool Dropdown::BackKeyTaken() { return g_BackKeyFrame == Time::FrameCount(); }

bool Dropdown::OnListKey(const std::string& key) {
    if (!m_Expanded) return false;
    const int count = static_cast<int>(m_Options.size());
    if (key == "up") {
        m_Highlight = std::max(0, m_Highlight - 1);
    } else if (key == "down") {
        m_Highlight = std::min(count - 1, m_Highlight + 1);
    } else if (key == "return" || key == "keypadenter") {
        // The list is closed before the value is set, so listeners of OnValueChanged find it
        // closed.
        const int index = m_Highlight;
        Hide();
        SetValue(index);
    } else if (key == "escape" || key == "acback" || key == "tab") {
        // Tab closes the list as well but is not a back key, so BackKeyTaken stays false for it.
        if (key != "tab") g_BackKeyFrame = Time::FrameCount();
        Hide();
    } else {
        // Other keys are left to the caller, and the list stays open.
        return false;
    }
    return true;
}

Rect Dropdown::ListRect() const {
    const auto* rt = GetGameObject().GetComponent<RectTransform>();
    const Rect own = rt ? rt->WorldRect() : Rect{};
    const float h = m_ItemHeight * static_cast<float>(m_Options.size());
    Rect below{own.x, own.y - h, own.w, h};
    // Flips above only if the list would drop under the canvas and fits over the control. A
    // control at y 60, 40 high, with three rows of 40 would reach down to -60, so the list starts
    // at y 100 and ends at 220. If neither side has room it stays below.
    if (below.y < 0 && own.y + own.h + h <= Canvas::Height) return {own.x, own.y + own.h, own.w, h};
    return below;
}

void Dropdown::OnPointerDown(const PointerEventData& e) {
    // Remembered for the click: a press that began outside the list closes it and picks nothing,
    // even if released over a row.
    m_PressInList = m_Expanded && ListRect().Contains(e.position);
    if (IsInteractable()) BeginPress();
}

void Dropdown::OnPointerUp(const PointerEventData&) { EndPress(); }

void Dropdown::OnPointerClick(const PointerEventData& e) {
    if (!m_Expanded) {
        Show();
        return;
    }
    const Rect list = ListRect();
    if (m_PressInList && list.Contains(e.position) && m_ItemHeight > 0) {
        // Rows count from the top while canvas y grows upwards. With the list's top at 220 and
        // rows of 40, a click at y 150 gives 70 / 40, row 1. A result past the last row would be
        // clamped by Set.
        const int index = static_cast<int>((list.y + list.h - e.position.y) / m_ItemHeight);
        Hide();
        SetValue(index);
        return;
    }
    Hide();
}

void Dropdown::DrawOverlay(DrawContext& ctx) {
    if (!m_Expanded) return;
    const Rect list = ListRect();
    const ScreenRect r = ToScreen(list);
    ctx.list->AddRectFilled(ImVec2(r.x, r.y), ImVec2(r.x + r.w, r.y + r.h), ToImColor(m_ListColor), 4);
    TextSettings settings;
    settings.fontSize = m_FontSize;
    settings.color = m_ItemTextColor;
    settings.alignment = TextAnchor::MiddleLeft;
    settings.wrap = false;
    for (std::size_t i = 0; i < m_Options.size(); ++i) {
        // Screen y grows downwards, so row 0 is at the top, matching the count in OnPointerClick.
        const ScreenRect item{r.x, r.y + m_ItemHeight * static_cast<float>(i), r.w, m_ItemHeight};
        if (static_cast<int>(i) == m_Value)
            ctx.list->AddRectFilled(ImVec2(item.x + 2, item.y + 2), ImVec2(item.x + item.w - 2, item.y + item.h - 2),
                                    ToImColor(m_SelectedColor), 3);
        // The keys' highlight wears the focus ring's yellow.
        if (static_cast<int>(i) == m_Highlight && m_Highlight != m_Value)
            ctx.list->AddRectFilled(ImVec2(item.x + 2, item.y + 2), ImVec2(item.x + item.w - 2, item.y + item.h - 2),
                                    ToImColor({1.0f, 1.0f, 1.0f, 0.12f}), 3);
        // The outline shows only during key navigation and is drawn after the fills, so it stays
        // visible on the chosen row too.
        if (static_cast<int>(i) == m_Highlight && EventSystem::KeyNavigation())
            ctx.list->AddRect(ImVec2(item.x + 2, item.y + 2), ImVec2(item.x + item.w - 2, item.y + item.h - 2),
                              ToImColor({1.0f, 0.86f, 0.25f, 1.0f}), 3, 0, 2.5f);
        // Leaves 12 units free on the left and on the right of the text.
        const ScreenRect textBox{item.x + 12, item.y, item.w - 24, item.h};
        const TextLayout layout = LayoutText(m_Options[i], settings, {textBox.w, textBox.h});
        DrawTextLayout(*ctx.list, layout, {textBox.x, textBox.y}, 1);
    }
    ctx.list->AddRect(ImVec2(r.x, r.y), ImVec2(r.x + r.w, r.y + r.h), ToImColor({1, 1, 1, 0.25f}), 4);
}

} // namespace Engine::UI
