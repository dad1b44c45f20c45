/*
 * Keeps the gameplay and graphics options in memory and in the key-value preferences, through two
 * components that each publish a single instance. On waking, each claims its instance, writes
 * first-run values if its marker key is missing, then loads its fields. The gameplay options go
 * through one table shared by Init, Load and Save, while the graphics options are spelled out in
 * each of those methods. The graphics side also applies itself on waking and after scene loads,
 * through a replaceable set of callbacks; the gameplay side leaves Apply to a caller.
 */
#include "app/settings/GameSettingManager.h"

#include "app/DependencyController.h"
#include "app/PersistentManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"

namespace Tarvex {

using Engine::Prefs;

GameSettingManager* GameSettingManager::m_Instance = nullptr;
GraphicManager* GraphicManager::m_Instance = nullptr;

namespace {
// One row per option: its key, its field and its first-run value.
template <class Fn>
void ForEachOption(GameSettingManager& m, Fn&& fn) {
    // The third value serves twice: Init stores it on the first run, and Load falls back to it
    // when the key is missing. Options are stored as their enum numbers, so BloodLevel::Plenty is
    // saved as 2.
    fn("BloodControl", m.m_BloodControl, BloodControl::On);
    fn("BloodLevel", m.m_BloodLevel, BloodLevel::Plenty);
    fn("BodyAmputation", m.m_BodyAmputation, BodyAmputation::On);
    fn("CaseEjection", m.m_CaseEjection, CaseEjection::On);
    fn("PhysicsQuality", m.m_PhysicsQuality, PhysicsQuality::High);
    fn("MovementControl", m.m_MovementControl, MovementControl::Joystick);
    fn("JoystickCrouchControl", m.m_JoystickCrouchControl, JoystickCrouchControl::On);
    fn("EvasiveJumpDetectSpeed", m.m_EvasiveJumpDetectSpeed, EvasiveJumpDetectSpeed::Fast);
    fn("FireControl", m.m_FireControl, FireControl::TwoButtons);
    fn("GrenadeControl", m.m_GrenadeControl, GrenadeControl::Button);
    fn("Crosshair", m.m_Crosshair, Crosshair::On);
    fn("KeyboardControl", m.m_KeyboardControl, KeyboardControl::On);
}

GraphicManager::Backend& TheBackend() {
    // A function-local static is built on first use, so SetBackend may run before a GraphicManager
    // exists. Until then the callbacks are empty, and calling an empty std::function throws, which
    // is why each one is tested before use.
    static GraphicManager::Backend backend;
    return backend;
}
} // namespace

ENGINE_REGISTER(GameSettingManager, Engine::Component) {}

GameSettingManager* GameSettingManager::Instance() { return m_Instance; }

void GameSettingManager::Awake() {
    // When this returns false, the object leaves the options untouched and does not report itself
    // as loaded.
    if (!BecomePersistentInstance(m_Instance, *this)) return;
    Init();
    Load();
    // Comes last, so the fields are already filled when the manager is reported as loaded.
    DependencyController::SetLoaded("GameSettingManager", DependencyType::Global);
}

void GameSettingManager::OnDestroy() { ForgetPersistentInstance(m_Instance, *this); }

void GameSettingManager::Init() {
    // The marker key alone decides whether this is a first run. An option added to the table later
    // is therefore not written here for a player who already has the marker; Load covers it with
    // its fallback until the next Save.
    if (Prefs::HasKey("GameSettingSet")) return;
    // Writes the store only; the fields keep their values until Load runs.
    ForEachOption(*this, [](const char* key, auto&, auto first) { Prefs::SetInt(key, static_cast<int>(first)); });
    Prefs::SetInt("GameSettingSet", 1);
    Prefs::Save();
}

void GameSettingManager::Load() {
    ForEachOption(*this, [](const char* key, auto& field, auto first) {
        using E = std::decay_t<decltype(field)>;
        // Each field has its own enum type, so the type is taken from the field itself to cast the
        // stored number back.
        field = static_cast<E>(Prefs::GetInt(key, static_cast<int>(first)));
    });
}

void GameSettingManager::Save() {
    ForEachOption(*this, [](const char* key, auto& field, auto) { Prefs::SetInt(key, static_cast<int>(field)); });
    Prefs::SetInt("GameSettingSet", 1);
    Prefs::Save();
    // Raised after the values are stored, so a listener that reads the preferences finds the new
    // ones. Save itself does not change the physics step; that takes a call to Apply.
    m_OnGameSettingUpdated.Invoke();
}

void GameSettingManager::Apply() {
    // Higher quality means a shorter fixed step: 0.03 s gives about 33 steps per second of game
    // time, 0.035 s about 29 and 0.04 s gives 25.
    switch (m_PhysicsQuality) {
    case PhysicsQuality::Low: Engine::Time::SetFixedDeltaTime(0.04f); break;
    case PhysicsQuality::Medium: Engine::Time::SetFixedDeltaTime(0.035f); break;
    case PhysicsQuality::High: Engine::Time::SetFixedDeltaTime(0.03f); break;
    // Load casts without a range check, so a stored number outside 0 to 2 ends here and leaves the
    // step as it was.
    default: break;
    }
}

ENGINE_REGISTER(GraphicManager, Engine::Component) {}

GraphicManager* GraphicManager::Instance() { return m_Instance; }

// Replaces the whole set of callbacks but applies nothing; the new ones are first used at the next
// Apply or scene load.
void GraphicManager::SetBackend(Backend backend) { TheBackend() = std::move(backend); }

void GraphicManager::Awake() {
    if (!BecomePersistentInstance(m_Instance, *this)) return;
    // Added after the instance check, so an object that was turned away does not listen for
    // scenes.
    m_SceneLoadedListener = Engine::SceneManager::SceneLoaded().AddListener(
        *this, [this](const std::string& scene) { OnSceneLoaded(scene); });
    Init();
    Load();
    Apply();
    DependencyController::SetLoaded("GraphicManager", DependencyType::Global);
}

void GraphicManager::OnDestroy() { ForgetPersistentInstance(m_Instance, *this); }

void GraphicManager::Init() {
    if (Prefs::HasKey("GraphicSet")) return;
    // These numbers are GraphicQuality::Medium, FXAA and On. Load repeats them as its fallbacks,
    // so a changed default has to change in both places.
    Prefs::SetInt("GraphicQuality", 2);
    Prefs::SetInt("GraphicAA", 1);
    Prefs::SetInt("GraphicVSync", 1);
    Prefs::SetInt("GraphicSet", 1);
    Prefs::Save();
}

void GraphicManager::Load() {
    m_Quality = static_cast<GraphicQuality>(Prefs::GetInt("GraphicQuality", 2));
    m_AntiAliasing = static_cast<GraphicAntiAliasing>(Prefs::GetInt("GraphicAA", 1));
    m_VSync = static_cast<GraphicVerticalSync>(Prefs::GetInt("GraphicVSync", 1));
}

// Unlike the gameplay Save, this raises no event. New values reach the backend at the next Apply.
void GraphicManager::Save() {
    Prefs::SetInt("GraphicQuality", static_cast<int>(m_Quality));
    Prefs::SetInt("GraphicAA", static_cast<int>(m_AntiAliasing));
    Prefs::SetInt("GraphicVSync", static_cast<int>(m_VSync));
    Prefs::SetInt("GraphicSet", 1);
    Prefs::Save();
}

void GraphicManager::OnSceneLoaded(const std::string&) {
    const auto& backend = TheBackend();
    // A backend may answer the camera question itself; otherwise a tag search does. The check
    // guards only the scene-load path, as Awake calls Apply directly.
    const bool hasCamera = backend.hasMainCamera ? backend.hasMainCamera()
                                                 : Engine::Runtime::Get().FindWithTag("MainCamera") != nullptr;
    if (!hasCamera) {
        Engine::Log::Error("Can't find MainCamera");
        return;
    }
    Apply();
}

void GraphicManager::Apply() {
    const std::string& scene = Engine::SceneManager::ActiveSceneName();
    // The names are compared exactly, case included. Options changed in one of these scenes reach
    // the backend when Apply next runs in another scene.
    if (scene == "Boot" || scene == "Start" || scene == "Loading" || scene == "GameResult") return;
    const auto& backend = TheBackend();
    if (backend.setQualityLevel) backend.setQualityLevel(static_cast<int>(m_Quality));
    if (backend.setAntiAliasing) {
        // Both values are tested by name, so a stored number that is neither 0 nor 1 leaves the
        // backend's anti-aliasing as it is instead of counting as off. The vertical sync below
        // works the same way.
        if (m_AntiAliasing == GraphicAntiAliasing::FXAA) backend.setAntiAliasing(true);
        else if (m_AntiAliasing == GraphicAntiAliasing::None) backend.setAntiAliasing(false);
    }
    if (backend.setVSyncCount) {
        if (m_VSync == GraphicVerticalSync::On) backend.setVSyncCount(1);
        else if (m_VSync == GraphicVerticalSync::Off) backend.setVSyncCount(0);
    }
}

} // namespace Tarvex
