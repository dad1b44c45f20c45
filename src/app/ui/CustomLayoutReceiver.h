#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tarvex::UI {

// On a battle control: applies the layout the player stored for its save
// key when the battle starts, and again whenever the layout manager names
// the key.
class CustomLayoutReceiver : public Engine::Component {
    ENGINE_COMPONENT(CustomLayoutReceiver)
public:
    void Start() override;
    void Reinitialize();

    const std::string& SaveKey() const { return m_SaveKey; }
    bool Initialized() const { return m_Initialized; }
    std::string KeyX() const;
    std::string KeyY() const;
    std::string KeyScale() const;

    std::string m_SaveKey;
    Engine::Vector2 m_DefaultPosition{};
    float m_DefaultScale = 1;

private:
    bool m_Initialized = false;
};

} // namespace Tarvex::UI
