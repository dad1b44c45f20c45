#pragma once
#include <string>
#include <vector>

#include "app/ui/HorizontalSelectorData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace Tarvex::UI {

// Listeners take the entry's key, its value and the new index.
using HorizontalSelectorEvent = Engine::Event<const std::string&, const std::string&, int>;

// A left/right value picker: previous and next buttons step through the
// entries, the data text shows the selected entry's value. Stepping past an
// end wraps round with m_CircularLoop, else stays at the end (and still
// raises OnChanged).
class HorizontalSelector : public Engine::Component {
    ENGINE_COMPONENT(HorizontalSelector)
public:
    void Start() override;

    HorizontalSelectorEvent& OnChanged() { return m_OnChanged; }
    Engine::GameObject* LabelText() const { return m_LabelText; }
    int Index() const { return m_Index; }
    const std::vector<HorizontalSelectorData>& Data() const { return m_Data; }

    void HandlePrevious();
    void HandleNext();
    void SetIndexByKey(const std::string& key);
    void SetIndex(int idx);
    void SetValue(const std::string& key, const std::string& value);
    void Remove(int idx);
    void UpdateData();

    // Scene references and settings.
    Engine::GameObject* m_LabelText = nullptr;
    Engine::GameObject* m_PreviousButton = nullptr;
    Engine::GameObject* m_NextButton = nullptr;
    Engine::GameObject* m_DataText = nullptr;
    bool m_CircularLoop = false;
    std::vector<HorizontalSelectorData> m_Data;

private:
    void RaiseChanged();

    int m_Index = 0;
    HorizontalSelectorEvent m_OnChanged;
};

} // namespace Tarvex::UI
