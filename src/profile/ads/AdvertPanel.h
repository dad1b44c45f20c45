#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Tarvex {

// Draws the stand-in rewarded advert: a full-screen panel, shown while the
// advertising service plays one, with a countdown and a close button that
// ends it (finished after the countdown, skipped before). It sits with the
// adverts manager in the boot scene, on a canvas above everything else.
// Headless runs attach nothing, so the service closes its adverts itself.
class AdvertPanel : public Engine::Component {
    ENGINE_COMPONENT(AdvertPanel)
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The countdown line for the seconds left: "Reward in 3" or the line
    // that invites closing once the reward is earned.
    static std::string CountdownLine(float secondsLeft);

    // Scene references.
    Engine::GameObject* m_PanelObject = nullptr;
    Engine::GameObject* m_CountdownText = nullptr;
    Engine::GameObject* m_CloseButton = nullptr;
    Engine::GameObject* m_ProgressBar = nullptr;

private:
    void Refresh();

    bool m_Attached = false;
};

} // namespace Tarvex
