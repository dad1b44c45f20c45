#pragma once
#include <functional>
#include <string>

#include "app/Difficulty.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Tarvex {

// Scene changes through the scene "Loading": LoadScene names the target and
// opens the loading scene, whose SceneLoader shows the target's title (with
// the difficulty for battles) and a random tip, loads the target in the
// background and activates it after at least two seconds.
//
// While a scene loads the networking service's message queue is held, so no
// remote call reaches a scene that is being replaced; the receiving scene
// lets it run again.
class SceneLoader : public Engine::Component {
    ENGINE_COMPONENT(SceneLoader)
public:
    static constexpr const char* LoadingSceneName = "Loading";

    void Awake() override;
    void Start() override;

    static void LoadScene(const std::string& sceneName);
    static std::string ActiveSceneName();
    static const std::string& LoadSceneName();

    static std::string GetTitleText(const std::string& text);
    static std::string GetDifficultyText(Difficulty difficulty);
    static std::string GetDifficultyTextColor(Difficulty difficulty);
    // The loading scene's title line for a target scene.
    static std::string GetLoadingTitle(const std::string& sceneName, Difficulty difficulty);

    // Replaces holding the networking service's incoming message queue (the
    // default) by another action; null restores the default.
    static void SetMessageQueueHold(std::function<void()> hold);
    // For looking at the loading scene itself (--scene Loading): it shows its
    // title, tip and full bar and stays, instead of moving on.
    static void SetHoldForPreview(bool hold);

    // Scene references.
    Engine::GameObject* m_LoadingSlider = nullptr;
    Engine::GameObject* m_EnteringText = nullptr;
    Engine::GameObject* m_GameModeText = nullptr;
    Engine::GameObject* m_TipText = nullptr;

private:
    Engine::Routine CoLoad();

    static std::string m_LoadSceneName;
};

} // namespace Tarvex
