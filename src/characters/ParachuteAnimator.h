#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tarvex {

// The parachute of an air-dropped machine, with the states "Deploy" (the
// canopy opens over the load and sways while it sinks) and "Fold" (the
// canopy collapses and is gone); hidden until deployed.
class ParachuteAnimator : public Engine::Component {
    ENGINE_COMPONENT(ParachuteAnimator)
public:
    static constexpr float OpenTime = 0.45f;
    static constexpr float FoldTime = 0.6f;

    void Awake() override;
    void Update() override;

    // "Deploy" or "Fold"; any other state is refused with a warning.
    void CrossFade(const std::string& state, float fadeSeconds);
    void Hide();
    const std::string& State() const { return m_State; }
    bool Shown() const;

    // The canopy that opens (this object when unset).
    Engine::Transform* m_Canopy = nullptr;

private:
    void Pose();
    std::string m_State;
    float m_Time = 0;
    Engine::Vector3 m_BaseScale{1, 1, 1};
};

}  // namespace Tarvex
