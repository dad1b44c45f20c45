#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "app/Difficulty.h"
#include "app/Equipment.h"
#include "app/PerkType.h"
#include "battle/GotScoreType.h"
#include "online/MultiplayerEnums.h"
#include "battle/InGameInputManager.h"
#include "battle/InGameLayoutManager.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Tarvex {

struct PerkData;
class WeaponBase;

// The battle HUD: the touch controls the input manager reads (shown by the
// control options), the status displays the battle code writes (counters,
// grenade and heal counts, perk and difficulty, the perk-ability button,
// the switch, interact and unhide buttons, health and armour of the local
// soldier, screen flashes, the respawn indicator, the ETA line, the black
// cover), and the messages (score pop-ups, notifier, objective line, quick
// messages, chat). One per battle scene; its widgets come from scene data.
class InGameUIManager : public Engine::Component {
    ENGINE_COMPONENT(InGameUIManager)
public:
    struct QueuedScoreInfo {
        std::uint8_t ScoreType = 0;
        int Score = 0;
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static InGameUIManager* Instance() { return m_Instance.Get(); }

    // Controls.
    void UpdateControl();
    void PlayClickSound();
#define TARVEX_HUD_CONTROLS(X)                                                                                    \
    X(MovementJoystick) X(LeapingButton) X(MoveLeftButton) X(MoveRightButton) X(SprintButton) X(CrouchButton)     \
    X(FireLeftButton) X(FireRightButton) X(FireButton) X(FireJoystick) X(ReloadButton) X(SwitchWeaponButton)       \
    X(GrenadeButton) X(GrenadeJoystick) X(HealButton) X(SwapWeaponButton) X(FireGadgetWeaponButton)                \
    X(UsePerkAbilityButton) X(InteractButton) X(UnhideButton) X(OpenChatButton) X(PauseButton)                     \
    X(CloseChatButton) X(SendChatMessageButton) X(ChatMessageInputField) X(OpenQuickMessageButton)                 \
    X(CloseQuickMessageButton)
#define TARVEX_HUD_GETTER(name) \
    Engine::GameObject* name() const { return m_##name; }
    TARVEX_HUD_CONTROLS(TARVEX_HUD_GETTER)
#undef TARVEX_HUD_GETTER
    Engine::GameObject* DamageTextContainer() const { return m_DamageTextContainer; }

    // Counters and labels.
    void SetBodycountText(int bodycount);
    void SetScoreText(int score);
    void SetGrenadeText(int number);
    void SetHealItemText(int number);
    void SetDifficultyText(Difficulty difficulty);
    static std::string GetDifficultyText(Difficulty difficulty);
    void SetPerkTextAndLevel(const PerkData& perk);
    static std::string GetPerkText(PerkType perk);
    static std::string PerkLevelText(const std::string& perkName, int level, int tier);
    void ShowSwitchWeaponButton(const std::string& weaponName);
    void HideSwitchWeaponButton();
    void ShowInteractButton(const std::string& action);
    void HideInteractButton();
    void ShowUnhideButton();
    void HideUnhideButton();
    void SetPerkAbilityButton(PerkType perk);
    void SetPerkAbilityButtonCount(int count);
    void DisplayPerkAbilityCooltime(float time);
    void ShowPerkAbilityButton(bool show);

    // Flashes and overlays.
    void ShowDamageImpact();
    void ShowHealImpact();
    void ShowArmorRepairImpact();
    void ShowRealityBackupDeviceImpact();
    void HideRealityBackupDeviceImpact();
    void BlackscreenFadeOut();
    void ShowRespawnIndicator(float respawnTime);
    void ShowETAText(const std::string& text);
    void ShowETAText(const std::string& text, float time);
    void HideETAText();

    // Messages.
    void ShowGotScoreText(std::uint8_t serializedScoreType, int score);
    static std::string GetScoreText(std::uint8_t scoreType);
    // A coloured notice typed out for some seconds of game time (or real time).
    void ShowNotifier(const std::string& hexColor, const std::string& text, float seconds, bool ignoreTimeScale);
    void HideNotifier();
    void SetObjectiveText(const std::vector<int>& rawData);
    void SetObjectiveTextLocal(std::vector<int> rawData);
    static std::string GetObjectiveText(const std::vector<int>& rawData);
    void DisplayQuickMessage(const std::string& sender, int quickMessageType);
    static std::string GetQuickMessageText(int type);
    static Engine::Color GetQuickMessageColor(int type);
    bool IsChatContainerVisible() const;
    bool IsQuickMessageContainerVisible() const;
    void ShowChatContainer();
    void HideChatContainer();
    void ShowQuickMessageContainer();
    void HideQuickMessageContainer();
    void ShowNewMessageNotifier(int unreadMessages);
    void HideNewMessageNotifier();
    void CreateChatMessage(const std::string& sender, const std::string& message);
    void CreateSystemChatMessage(const std::string& message);
    void UpdateMultiplayerControlTexts();
    void HideMultiplayerControls();
    // Each touch control with the label it shows in the current language.
    std::vector<std::pair<Engine::GameObject*, std::string>> TouchControlLabels() const;
    // The quick-message panel's six buttons, in their order, and each one.
    static const std::vector<QuickMessageType>& QuickMessageButtonTypes();
    Engine::GameObject* QuickMessageButton(QuickMessageType type) const;
    // One icon under the ability list (none without a list).
    Engine::GameObject* CreateAbilityIcon();
    static constexpr std::size_t MaxChatLines = 100;

    // A weapon's name in the player's language (its own name outside the catalogue).
    static std::string WeaponDisplayName(const WeaponBase& weapon);

    // Read back (tests and tools).
    const std::string& NotifierColor() const { return m_NotifierColor; }
    int NotifierCount() const { return m_NotifierCount; }
    // The counters' numbers as last set.
    const std::string& BodycountText() const { return m_BodycountValue; }
    const std::string& ScoreText() const { return m_ScoreValue; }
    std::string Text(Engine::GameObject* widget) const;
    std::string ObjectiveText() const { return Text(m_ObjectiveText); }
    std::string ETAText() const { return Text(m_ETAText); }
    std::string PerkText() const { return Text(m_PerkText); }
    std::string DifficultyLabel() const { return Text(m_DifficultyText); }
    std::string GotScoreText() const { return Text(m_GotScoreText); }
    std::size_t ChatEntryCount() const;

    // The battle flow's view of the messages: score pop-ups raised, chat
    // lines as "sender: text", the unread badge, quick messages shown.
    struct GotScore {
        GotScoreType type;
        int score;
    };
    void ShowGotScore(GotScoreType type, int score);
    const std::vector<GotScore>& GotScores() const { return m_GotScores; }
    void SetUnreadMessageCount(int count);
    int UnreadMessageCount() const { return m_UnreadMessageCount; }
    bool ChatPanelVisible() const { return IsChatContainerVisible(); }
    void AddChatMessage(const std::string& sender, const std::string& message) { CreateChatMessage(sender, message); }
    void AddSystemChatMessage(const std::string& message) { CreateSystemChatMessage(message); }
    void DisplayQuickMessage(const std::string& sender, QuickMessageType type);
    const std::vector<std::string>& ChatLines() const { return m_ChatLog; }
    const std::vector<std::pair<std::string, QuickMessageType>>& QuickMessages() const { return m_QuickMessages; }
    int HealImpacts() const { return m_HealImpacts; }
    bool Visible(Engine::GameObject* widget) const { return widget && widget->ActiveInHierarchy(); }
    bool RespawnIndicatorShown() const { return Visible(m_RespawnIndicator); }
    bool ETATextShown() const { return Visible(m_ETAText); }
    float PerkCooltimeSpeed() const { return m_PerkCooltimeSpeed; }

    // Scene data.
#define TARVEX_HUD_FIELD(name) Engine::GameObject* m_##name = nullptr;
    TARVEX_HUD_CONTROLS(TARVEX_HUD_FIELD)
#undef TARVEX_HUD_FIELD
    Engine::GameObject* m_Controls = nullptr;  // parent of every touch control
    Engine::GameObject* m_SwitchWeaponButtonText = nullptr;
    Engine::GameObject* m_InteractButtonText = nullptr;
    Engine::GameObject* m_UnhideButtonText = nullptr;
    Engine::GameObject* m_GrenadesText = nullptr;
    Engine::GameObject* m_GrenadeJoystickText = nullptr;
    Engine::GameObject* m_HealText = nullptr;
    Engine::GameObject* m_UsePerkAbilityCountText = nullptr;
    Engine::GameObject* m_UsePerkAbilityCooltimeImage = nullptr;
    Engine::GameObject* m_BodycountText = nullptr;
    Engine::GameObject* m_ScoreText = nullptr;
    Engine::GameObject* m_ObjectiveText = nullptr;
    Engine::GameObject* m_ETAText = nullptr;
    Engine::GameObject* m_PerkIcon = nullptr;
    Engine::GameObject* m_PerkText = nullptr;
    Engine::GameObject* m_DifficultyText = nullptr;
    Engine::GameObject* m_AbilityList = nullptr;
    Engine::GameObject* m_HealthBar = nullptr;
    Engine::GameObject* m_HealthBarText = nullptr;
    Engine::GameObject* m_ArmorBar = nullptr;
    Engine::GameObject* m_ArmorBarText = nullptr;
    Engine::GameObject* m_AmmoText = nullptr;
    Engine::GameObject* m_WeaponNameText = nullptr;
    Engine::GameObject* m_DamageTextContainer = nullptr;
    Engine::GameObject* m_DamageImpact = nullptr;
    Engine::GameObject* m_HealImpact = nullptr;
    Engine::GameObject* m_ArmorRepairImpact = nullptr;
    Engine::GameObject* m_RealityBackupDeviceImpact = nullptr;
    Engine::GameObject* m_Blackscreen = nullptr;
    Engine::GameObject* m_RespawnIndicator = nullptr;
    Engine::GameObject* m_RespawnText = nullptr;
    Engine::GameObject* m_RespawnSlider = nullptr;
    Engine::GameObject* m_Notifier = nullptr;
    Engine::GameObject* m_NotifierText = nullptr;
    Engine::GameObject* m_GotScoreText = nullptr;
    Engine::GameObject* m_ChatContainer = nullptr;
    Engine::GameObject* m_ChatMessageContainer = nullptr;  // the lines, the content of m_ChatScrollRect
    Engine::GameObject* m_ChatScrollRect = nullptr;
    // The quick-message panel's two headings, over the commands and the responses.
    Engine::GameObject* m_QuickMessageCommandText = nullptr;
    Engine::GameObject* m_QuickMessageResponseText = nullptr;
    Engine::GameObject* m_NewMessageNotifier = nullptr;
    Engine::GameObject* m_QuickMessageContainer = nullptr;
    Engine::GameObject* m_QuickMessageDisplay = nullptr;
    Engine::GameObject* m_QuickMessageText = nullptr;
    // Keys and mouse: the mark on the soldier's line of fire, on the side the
    // left button fires to, as far out as the cursor.
    Engine::GameObject* m_Cursor = nullptr;
    Engine::GameObject* m_KeyHints = nullptr;

    // Scene data: the chat panel, closed by the back key while shown.
    Engine::GameObject* m_ChatPanel = nullptr;
    // The weapon whose name the HUD shows, and that name in the player's language.
    Equipment m_WeaponNameFor = Equipment::None;
    std::string m_WeaponNameShown;

private:
    Engine::Routine CoStart();
    Engine::Routine CoFlash(Engine::GameObject* overlay);
    Engine::Routine CoRespawnIndicator(float time);
    Engine::Routine CoHideETATextAfterTime(float time);
    Engine::Routine CoDisplayQueuedScores();
    Engine::Routine CoShowNotifier(std::string text, float time, bool noTimeScale);
    Engine::Routine CoHideQuickMessage();
    void Flash(Engine::GameObject* overlay, Engine::RoutineHandle& handle);
    void SetActive(Engine::GameObject* o, bool on);
    void UpdateStatus();
    void UpdateCursor();
public:
    // Where the mark of the line of fire is drawn (screen pixels, y down).
    static Engine::Vector2 ReticleScreenPosition();
    // The mark keeps at least this far out from the soldier (world units).
    static constexpr float MinimumReticleReach = 1.5f;
private:
    void LabelTouchControls();
    void ScrollChatToBottom();
    void PlaceWeaponPanel(bool touchControls);
    // The pick-up, use and unhide prompts: with touch controls above the
    // weapon panel in the middle of the bottom edge (where the scene puts
    // them); with keys, where that panel is not, below the soldier's feet.
    void PlacePrompts(bool touchControls);
    struct PromptPlace {
        Engine::GameObject* prompt;
        Engine::Vector2 position, size;
    };
    std::vector<PromptPlace> m_PromptPlaces;

    Engine::RoutineHandle m_CoShowDamageImpact, m_CoShowHealImpact, m_CoShowArmorRepairImpact;
    Engine::RoutineHandle m_CoHideETATextAfterTime, m_CoShowNotifier, m_CoDisplayQueuedScores, m_CoHideQuickMessage;
    Engine::RoutineHandle m_CoRespawnIndicator;
    // The weapon panel's place in the template (keys and mouse), kept once it first moves.
    bool m_WeaponPanelPlaceKept = false;
    Engine::Vector2 m_WeaponPanelAnchor, m_WeaponPanelPivot, m_WeaponPanelPosition;
    std::deque<QueuedScoreInfo> m_QueuedScoreInfoList;
    std::vector<GotScore> m_GotScores;
    std::vector<std::string> m_ChatLog;
    std::vector<std::pair<std::string, QuickMessageType>> m_QuickMessages;
    int m_UnreadMessageCount = 0, m_HealImpacts = 0;
    std::string m_BodycountValue, m_ScoreValue;
    std::string m_NotifierColor;
    int m_NotifierCount = 0;
    float m_PerkCooltimeSpeed = 0;
    float m_PerkCooltimeLeft = 0, m_PerkCooltimeTotal = 0;
    bool m_Started = false;
    static Engine::Handle<InGameUIManager> m_Instance;
};

}  // namespace Tarvex
