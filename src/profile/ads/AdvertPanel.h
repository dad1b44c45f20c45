#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <string>

#include "app/i18n/Language.h"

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

    // The stand-in's own words, in each language of the game (a real
    // advertising service draws its panel in the player's language).
    struct Words {
        std::string sponsor;    // the label over the advert
        std::string countdown;  // "{0}" stands for the whole seconds left
        std::string earned;     // once the reward is earned
        std::string skip, close;
    };
    static const Words& WordsFor(I18N::Language language);

    // The countdown line for the seconds left: "Reward in 3" or the line
    // that invites closing once the reward is earned.
    static std::string CountdownLine(float secondsLeft, I18N::Language language = I18N::Language::English);

    // Scene references.
    Engine::GameObject* m_PanelObject = nullptr;
    Engine::GameObject* m_CountdownText = nullptr;
    Engine::GameObject* m_CloseButton = nullptr;
    Engine::GameObject* m_ProgressBar = nullptr;
    Engine::GameObject* m_SponsorText = nullptr;

private:
    void Refresh();

    bool m_Attached = false;
};

} // namespace Tarvex
