#pragma once
#include "app/UnitTeam.h"
#include "engine/core/Component.h"

namespace Tarvex {

// What the test battle shows: a soldier figure on each unit of the test
// templates, and a strip of ground tiles under the scene's ground collider.
class TestFigure : public Engine::Component {
    ENGINE_COMPONENT(TestFigure)
public:
    void Awake() override;

    int m_Team = 0;  // UnitTeam: 0 ally, 1 enemy
    bool m_FacesLeft = false;
};

class TestGround : public Engine::Component {
    ENGINE_COMPONENT(TestGround)
public:
    void Awake() override;

    float m_From = -20;
    float m_To = 40;
};

}  // namespace Tarvex
