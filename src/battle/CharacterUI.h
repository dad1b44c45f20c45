#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"

namespace Tarvex {

class WeaponBase;

#define TARVEX_AMMO_TEXT_FORMAT_VALUES(X) \
    X(All, 0)                             \
    X(CurrentAmmoOnly, 1)
ENGINE_ENUM(AmmoTextFormat, std::int32_t, TARVEX_AMMO_TEXT_FORMAT_VALUES)

// The display that floats with a unit: its weapon's ammunition and a reload
// bar that also runs on the other devices.
class CharacterUI : public Engine::Component {
    ENGINE_COMPONENT(CharacterUI)
public:
    void OnEnable() override;

    void Show();
    void Hide();
    void SetAmmoText(const WeaponBase& weapon, AmmoTextFormat format);
    static std::string GetAmmoText(const WeaponBase& weapon, AmmoTextFormat format);
    static std::string GetSubWeaponTypeText(const WeaponBase& weapon);
    void DisplayReloadUI(float reloadTime);
    void DisplayReloadUIInternal(float reloadTime);
    void HideReloadUI();
    void HideReloadUIInternal();

    Engine::GameObject* Canvas() const { return m_Canvas.Get(); }
    float ReloadProgress() const { return m_ReloadProgress; }
    const std::string& AmmoText() const { return m_AmmoText; }
    bool ReloadBarRunning() const { return static_cast<bool>(m_CoAnimateReloadUI); }

    // Scene data.
    Engine::Handle<Engine::GameObject> m_Canvas;
    Engine::Handle<Engine::GameObject> m_ReloadProgressObject;
    // The bar's fill: a rectangle whose width follows the reload, growing from the left.
    Engine::Handle<Engine::GameObject> m_ReloadProgressImage;

private:
    Engine::Routine CoAnimateReloadUI(float reloadTime);

    void SetReloadFill(float fill);
    float m_ReloadProgress = 0;
    std::string m_AmmoText;
    Engine::RoutineHandle m_CoAnimateReloadUI;
};

}  // namespace Tarvex
