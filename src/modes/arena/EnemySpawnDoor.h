#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Tarvex {

// The door an enemy spawn point stands in: it glows red while a unit is on
// its way, then slides open and shut as the unit steps out.
class EnemySpawnDoor : public Engine::Component {
    ENGINE_COMPONENT(EnemySpawnDoor)
public:
    void ShowRedGlow();
    void HideRedGlow();
    void PlayOpenAnimation();
    bool Glowing() const { return m_Glowing; }
    int Openings() const { return m_Openings; }

    // Scene data: the glow shown while the door is about to open, and the
    // panel that slides up by `m_OpenHeight`.
    Engine::GameObject* m_Glow = nullptr;
    Engine::GameObject* m_Panel = nullptr;
    float m_OpenHeight = 1.9f;
    float m_OpenSeconds = 0.25f;
    float m_StayOpenSeconds = 1.0f;

private:
    Engine::Routine CoOpen();
    Engine::Routine CoSlide(float from, float to);

    Engine::RoutineHandle m_CoOpen;
    bool m_Glowing = false;
    int m_Openings = 0;
};

}  // namespace Tarvex
