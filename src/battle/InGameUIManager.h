#pragma once
#include <string>
#include <vector>

#include "battle/GotScoreType.h"
#include "online/MultiplayerEnums.h"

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

    // Battle flow: score pop-ups, chat lines, the unread badge, impacts.
    struct GotScore {
        GotScoreType type;
        int score;
    };
    void ShowGotScore(GotScoreType type, int score) { m_GotScores.push_back({type, score}); }
    const std::vector<GotScore>& GotScores() const { return m_GotScores; }
    const std::string& ScoreText() const { return m_ScoreText; }
    void SetUnreadMessageCount(int count) { m_UnreadMessageCount = count; }
    int UnreadMessageCount() const { return m_UnreadMessageCount; }
    bool ChatPanelVisible() const { return m_ChatPanelVisible; }
    void SetChatPanelVisible(bool visible) { m_ChatPanelVisible = visible; }
    void AddChatMessage(const std::string& sender, const std::string& message) { m_ChatLines.push_back(sender + ": " + message); }
    void AddSystemChatMessage(const std::string& message) { m_ChatLines.push_back(message); }
    void DisplayQuickMessage(const std::string& sender, QuickMessageType type) { m_QuickMessages.push_back({sender, type}); }
    const std::vector<std::string>& ChatLines() const { return m_ChatLines; }
    const std::vector<std::pair<std::string, QuickMessageType>>& QuickMessages() const { return m_QuickMessages; }
    void ShowHealImpact() { ++m_HealImpacts; }
    void ShowArmorRepairImpact() { ++m_ArmorRepairImpacts; }
    int HealImpacts() const { return m_HealImpacts; }
    // Scene data: the chat panel, closed by the back key while shown.
    Engine::GameObject* m_ChatPanel = nullptr;

private:
    std::vector<GotScore> m_GotScores;
    std::vector<std::string> m_ChatLines;
    std::vector<std::pair<std::string, QuickMessageType>> m_QuickMessages;
    int m_UnreadMessageCount = 0, m_HealImpacts = 0, m_ArmorRepairImpacts = 0;
    bool m_ChatPanelVisible = false;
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
