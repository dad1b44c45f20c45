#pragma once
#include <string>

#include "app/settings/SettingEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tarvex {

using OnGameSettingUpdated = Engine::Event<>;
using LayoutUpdateEvent = Engine::Event<const std::string&>;

// The gameplay and control options, kept in the key-value store. Setting a
// property changes the field only; Save stores and announces.
class GameSettingManager : public Engine::Component {
    ENGINE_COMPONENT(GameSettingManager)
public:
    void Awake() override;
    void OnDestroy() override;
    static GameSettingManager* Instance();

    void Init();
    void Load();
    void Save();
    void Apply();

    OnGameSettingUpdated& OnGameSettingUpdatedEvent() { return m_OnGameSettingUpdated; }
    LayoutUpdateEvent& OnLayoutUpdated() { return m_OnLayoutUpdated; }

    BloodControl m_BloodControl = BloodControl::On;
    BloodLevel m_BloodLevel = BloodLevel::Plenty;
    BodyAmputation m_BodyAmputation = BodyAmputation::On;
    CaseEjection m_CaseEjection = CaseEjection::On;
    PhysicsQuality m_PhysicsQuality = PhysicsQuality::High;
    MovementControl m_MovementControl = MovementControl::Joystick;
    JoystickCrouchControl m_JoystickCrouchControl = JoystickCrouchControl::On;
    EvasiveJumpDetectSpeed m_EvasiveJumpDetectSpeed = EvasiveJumpDetectSpeed::Fast;
    FireControl m_FireControl = FireControl::TwoButtons;
    GrenadeControl m_GrenadeControl = GrenadeControl::Button;
    Crosshair m_Crosshair = Crosshair::On;
    KeyboardControl m_KeyboardControl = KeyboardControl::On;

private:
    OnGameSettingUpdated m_OnGameSettingUpdated;
    LayoutUpdateEvent m_OnLayoutUpdated;
    static GameSettingManager* m_Instance;
};

// The graphics options, applied to every scene that is loaded except the
// boot, start, loading and result scenes.
class GraphicManager : public Engine::Component {
    ENGINE_COMPONENT(GraphicManager)
public:
    void Awake() override;
    void OnDestroy() override;
    static GraphicManager* Instance();

    void Init();
    void Load();
    void Save();
    void Apply();

    GraphicQuality m_Quality = GraphicQuality::Medium;
    GraphicAntiAliasing m_AntiAliasing = GraphicAntiAliasing::FXAA;
    GraphicVerticalSync m_VSync = GraphicVerticalSync::On;

    // The platform side: what Apply changes (the drawing layer by default).
    struct Backend {
        std::function<void(int)> setQualityLevel;
        std::function<void(bool)> setAntiAliasing;
        std::function<void(int)> setVSyncCount;
        std::function<bool()> hasMainCamera;
    };
    static void SetBackend(Backend backend);

private:
    void OnSceneLoaded(const std::string& scene);
    int m_SceneLoadedListener = 0;
    static GraphicManager* m_Instance;
};

// Switches that fix which platform features the menus offer.
struct PlatformSettings {
    static inline const std::string MarketURL = "https://tarvex.example/store";
    static constexpr bool MultiplayerEnabled = true;
    static constexpr bool MultiplayerAuthenticationRequired = true;
    static constexpr bool GameDataEnabled = true;
    static constexpr bool ManualSocialAuthenticateEnabled = true;
    static constexpr bool DataRestorationEmailAccessRequired = true;
};

} // namespace Tarvex
