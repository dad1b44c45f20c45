/*
 * Steps an index through a list of entries on button clicks and shows the selected entry's text.
 * The two handlers move the index, raise the change event and then refresh the text, while the
 * setters raise no event. Remove and SetIndex can leave the index outside the list, and the
 * handlers bring it back into range before using it.
 */
#include "app/ui/HorizontalSelector.h"

#include "app/ui/Widgets.h"

namespace Tarvex::UI {

ENGINE_REGISTER(HorizontalSelector, Engine::Component) {
    c.Field("m_LabelText", &HorizontalSelector::m_LabelText);
    c.Field("m_PreviousButton", &HorizontalSelector::m_PreviousButton);
    c.Field("m_NextButton", &HorizontalSelector::m_NextButton);
    c.Field("m_DataText", &HorizontalSelector::m_DataText);
    c.Field("m_CircularLoop", &HorizontalSelector::m_CircularLoop);
    c.Field("m_Data", &HorizontalSelector::m_Data);
}

void HorizontalSelector::Start() {
    Widgets::OnClick(m_PreviousButton, *this, [this] { HandlePrevious(); });
    Widgets::OnClick(m_NextButton, *this, [this] { HandleNext(); });
    UpdateData();
}

void HorizontalSelector::UpdateData() {
    // After Remove the index may point past the entries; the text then stays.
    if (m_Index >= 0 && m_Index < static_cast<int>(m_Data.size())) Widgets::SetText(m_DataText, m_Data[m_Index].value);
}

void HorizontalSelector::HandlePrevious() {
    if (m_Data.empty()) return;
    const int last = static_cast<int>(m_Data.size()) - 1;
    m_Index = m_Index - 1;
    if (m_Index < 0) m_Index = m_CircularLoop ? last : 0;
    // Needed when the list has shrunk: with 3 entries left and an index of 5, stepping back gives
    // 4, which becomes 2 here.
    if (m_Index > last) m_Index = last;
    RaiseChanged();
    UpdateData();
}

void HorizontalSelector::HandleNext() {
    if (m_Data.empty()) return;
    const int count = static_cast<int>(m_Data.size());
    m_Index = m_Index + 1;
    if (m_Index >= count) m_Index = m_CircularLoop ? 0 : count - 1;
    // SetIndex stores any number, so an index of -5 steps to -4 and is raised to 0 here.
    if (m_Index < 0) m_Index = 0;
    RaiseChanged();
    UpdateData();
}

void HorizontalSelector::RaiseChanged() {
    // Copied because a listener may change the list while the strings are in use. The caller must
    // make sure that the index is in range.
    const HorizontalSelectorData entry = m_Data[m_Index];
    m_OnChanged.Invoke(entry.key, entry.value, m_Index);
}

void HorizontalSelector::SetIndexByKey(const std::string& key) {
    // The first match wins, and an unknown key leaves the index as it was.
    for (std::size_t i = 0; i < m_Data.size(); ++i)
        if (m_Data[i].key == key) {
            m_Index = static_cast<int>(i);
            break;
        }
    UpdateData();
}

void HorizontalSelector::SetIndex(int idx) {
    m_Index = idx;
    UpdateData();
}

void HorizontalSelector::SetValue(const std::string& key, const std::string& value) {
    for (std::size_t i = 0; i < m_Data.size(); ++i) {
        // The loop goes on after a match, so entries that share the key all get the value.
        if (m_Data[i].key != key) continue;
        m_Data[i].value = value;
        if (static_cast<int>(i) == m_Index) Widgets::SetText(m_DataText, value);
    }
}

void HorizontalSelector::Remove(int idx) {
    if (idx >= 0 && idx < static_cast<int>(m_Data.size())) m_Data.erase(m_Data.begin() + idx);
}

} // namespace Tarvex::UI
