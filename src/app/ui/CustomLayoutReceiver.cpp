/*
 * Puts a saved layout on a battle control. Start records where the control stands and how large it
 * is, then Reinitialize lays any stored values over those defaults, and later calls repeat that
 * with the current contents of the store.
 */
#include "app/ui/CustomLayoutReceiver.h"

#include "app/ui/CustomLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Tarvex::UI {

ENGINE_REGISTER(CustomLayoutReceiver, Engine::Component) {
    c.Field("m_SaveKey", &CustomLayoutReceiver::m_SaveKey);
    c.Method("Reinitialize", &CustomLayoutReceiver::Reinitialize);
}

std::string CustomLayoutReceiver::KeyX() const { return CustomLayout::KeyX(m_SaveKey); }
std::string CustomLayoutReceiver::KeyY() const { return CustomLayout::KeyY(m_SaveKey); }
std::string CustomLayoutReceiver::KeyScale() const { return CustomLayout::KeyScale(m_SaveKey); }

void CustomLayoutReceiver::Start() {
    // Has to be read before Reinitialize moves the control, or the stored layout would be taken
    // for the default.
    m_DefaultPosition = CustomLayout::Position(GetGameObject());
    m_DefaultScale = CustomLayout::Scale(GetGameObject());
    if (m_SaveKey.empty())
        Engine::Log::Warning("CustomLayoutButton " + GetGameObject().Name() +
                             " doesn't have save key. Changing the position of this button will be ignored.");
    Reinitialize();
    m_Initialized = true;
}

void CustomLayoutReceiver::Reinitialize() {
    if (m_SaveKey.empty()) return;
    // Each value falls back on its own, so a stored scale can go with a default position. Once the
    // keys are deleted, this brings the control back to its recorded defaults, within the limits
    // of SetPosition and SetScale.
    const float x = CustomLayout::StoredX(m_SaveKey).value_or(m_DefaultPosition.x);
    const float y = CustomLayout::StoredY(m_SaveKey).value_or(m_DefaultPosition.y);
    const float scale = CustomLayout::StoredScale(m_SaveKey).value_or(m_DefaultScale);
    CustomLayout::SetPosition(GetGameObject(), {x, y});
    CustomLayout::SetScale(GetGameObject(), scale);
}

} // namespace Tarvex::UI
