#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Tarvex {

// The battle HUD: here the notifier line and the bodycount and score texts.
class InGameUIManager : public Engine::Component {
    ENGINE_COMPONENT(InGameUIManager)
public:
    void Start() override;
    void OnDestroy() override;
    static InGameUIManager* Instance() { return m_Instance.Get(); }

    // A coloured notice for some seconds of game time (or real time).
    void ShowNotifier(const std::string& hexColor, const std::string& text, float seconds, bool ignoreTimeScale);
    void SetBodycountText(int bodycount) { m_BodycountText = std::to_string(bodycount); }
    void SetScoreText(int score) { m_ScoreText = std::to_string(score); }

    const std::string& NotifierText() const { return m_NotifierText; }
    const std::string& NotifierColor() const { return m_NotifierColor; }
    int NotifierCount() const { return m_NotifierCount; }
    const std::string& BodycountText() const { return m_BodycountText; }

    // Scene data: the chat panel, closed by the back key while shown.
    Engine::GameObject* m_ChatPanel = nullptr;

private:
    std::string m_NotifierText, m_NotifierColor, m_BodycountText, m_ScoreText;
    int m_NotifierCount = 0;
    static Engine::Handle<InGameUIManager> m_Instance;
};

// Per-frame input flags of the player's controls.
class InGameInputManager : public Engine::Component {
    ENGINE_COMPONENT(InGameInputManager)
public:
    void Start() override;
};

// The stored control layout applied in battle.
class InGameLayoutManager : public Engine::Component {
    ENGINE_COMPONENT(InGameLayoutManager)
public:
    void Start() override;
};

}  // namespace Tarvex
