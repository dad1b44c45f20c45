/*
 * Shows a unit's ammunition as text and its reload as a growing bar. DisplayReloadUI and
 * HideReloadUI act on this device first and then run their Internal counterparts on the others,
 * while the ammunition text is stored without a network call. The running animation is held in
 * m_CoAnimateReloadUI, which a new reload or a hide stops first, so two animations do not fight
 * over the bar.
 */
#include "battle/CharacterUI.h"

#include <algorithm>
#include <cmath>

#include "app/InvalidEnum.h"
#include "battle/Net.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/ShapeRenderer.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

ENGINE_REGISTER(CharacterUI, Engine::Component) {
    c.Field("m_Canvas", &CharacterUI::m_Canvas);
    c.Field("m_ReloadProgressObject", &CharacterUI::m_ReloadProgressObject);
    c.Field("m_ReloadProgressImage", &CharacterUI::m_ReloadProgressImage);
    // Only the device that runs the unit shows its reload to the others.
    c.Remote("DisplayReloadUIInternal", &CharacterUI::DisplayReloadUIInternal, Engine::CallPolicy::OwnerOnly);
    // These strings are also what DisplayReloadUI and HideReloadUI pass to Net::Call, so a rename
    // has to be made in both places.
    c.Remote("HideReloadUIInternal", &CharacterUI::HideReloadUIInternal, Engine::CallPolicy::OwnerOnly);
}

void CharacterUI::OnEnable() { HideReloadUIInternal(); }

void CharacterUI::Show() {
    if (auto* canvas = m_Canvas.Get()) canvas->SetActive(true);
}

void CharacterUI::Hide() {
    if (auto* canvas = m_Canvas.Get()) canvas->SetActive(false);
}

std::string CharacterUI::GetAmmoText(const WeaponBase& weapon, AmmoTextFormat format) {
    switch (format) {
        case AmmoTextFormat::All:
            return std::to_string(weapon.CurrentAmmoInClip()) + " / " + std::to_string(weapon.CurrentAmmo());
        case AmmoTextFormat::CurrentAmmoOnly: return std::to_string(weapon.CurrentAmmoInClip());
    }
    throw InvalidEnum("AmmoTextFormat", format);
}

std::string CharacterUI::GetSubWeaponTypeText(const WeaponBase& weapon) {
    switch (weapon.WeaponType()) {
        case WeaponType::GrenadeLauncher: return "GRN";
        case WeaponType::Shotgun: return "SHT";
        default: return "SUB";
    }
}

void CharacterUI::SetAmmoText(const WeaponBase& weapon, AmmoTextFormat format) {
    std::string text = GetAmmoText(weapon, format);
    // The second test keeps a weapon that reports itself as its own sub weapon from being listed
    // twice. Counts of 30 and 90 with a launcher at 1 and 4 give "30 / 90 | GRN: 1 / 4".
    if (const WeaponBase* sub = weapon.SubWeapon(); sub && sub != &weapon)
        text += " | " + GetSubWeaponTypeText(*sub) + ": " + GetAmmoText(*sub, format);
    m_AmmoText = text;
}

void CharacterUI::DisplayReloadUI(float reloadTime) {
    DisplayReloadUIInternal(reloadTime);
    Net::Call(*this, "DisplayReloadUIInternal", Net::Target::Others, {reloadTime});
}

void CharacterUI::DisplayReloadUIInternal(float reloadTime) {
    // An infinite time would hold the progress at 0 and keep the loop in CoAnimateReloadUI running
    // for ever. Zero passes and fills the bar after one frame. A rejected value leaves a running
    // animation alone.
    if (!std::isfinite(reloadTime) || reloadTime < 0) {
        Engine::Log::Warning(Engine::Str("CharacterUI: ignored reload time ", reloadTime));
        return;
    }
    if (m_CoAnimateReloadUI) StopRoutine(m_CoAnimateReloadUI);
    m_CoAnimateReloadUI = {};
    if (!GetGameObject().ActiveInHierarchy()) return;
    m_CoAnimateReloadUI = StartRoutine(CoAnimateReloadUI(reloadTime));
}

void CharacterUI::HideReloadUI() {
    HideReloadUIInternal();
    Net::Call(*this, "HideReloadUIInternal", Net::Target::Others);
}

void CharacterUI::HideReloadUIInternal() {
    if (m_CoAnimateReloadUI) StopRoutine(m_CoAnimateReloadUI);
    m_CoAnimateReloadUI = {};
    if (auto* bar = m_ReloadProgressObject.Get()) bar->SetActive(false);
}

Engine::Routine CharacterUI::CoAnimateReloadUI(float reloadTime) {
    m_ReloadProgress = 0;
    SetReloadFill(0);
    if (auto* bar = m_ReloadProgressObject.Get()) bar->SetActive(true);
    const double start = Engine::Time::GameTime();
    while (true) {
        // Waiting before the first test means that even a zero reload ends after
        // DisplayReloadUIInternal has stored the handle, which is then cleared below.
        co_await Engine::NextFrame{};
        m_ReloadProgress = reloadTime > 0 ? static_cast<float>((Engine::Time::GameTime() - start) / reloadTime) : 1.0f;
        SetReloadFill(m_ReloadProgress);
        if (m_ReloadProgress >= 1) break;
    }
    if (auto* bar = m_ReloadProgressObject.Get()) bar->SetActive(false);
    m_CoAnimateReloadUI = {};
}

void CharacterUI::SetReloadFill(float fill) {
    Engine::GameObject* image = m_ReloadProgressImage.Get();
    if (!image) return;
    // Scaling alone would shrink the bar towards its centre, so the position moves left to hold
    // the left edge: width 2 and fill 0.25 give x = -0.75 and a bar from -1 to -0.5.
    const float f = std::clamp(fill, 0.0f, 1.0f);
    const auto* shape = image->GetComponent<Engine::Gfx::ShapeRenderer>();
    const float width = shape ? shape->m_Size.x : 1.0f;
    Engine::Transform& t = image->GetTransform();
    t.SetLocalScale({f, 1, 1});
    t.SetLocalPosition({-(1 - f) * width * 0.5f, t.LocalPosition().y, t.LocalPosition().z});
}

}  // namespace Tarvex
