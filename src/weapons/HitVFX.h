#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "weapons/DamageInfo.h"

namespace Engine::Gfx {
class SpriteRenderer;
}
namespace Engine::UI {
class Slider;
}

namespace Tarvex {

class Armor;
class Health;

// A unit's hit feedback on both devices: a red flash of its sprites and a
// floating damage number on every hit, and its health, over-heal and armour bars.
class HitVFX : public Engine::Component {
    ENGINE_COMPONENT(HitVFX)
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool HasControl() const;
    void SetOriginalSpriteColor(Engine::Color color);
    // Receivers of the remote calls; only the device that controls the unit sends them.
    void SetOriginalSpriteColorInternal(float r, float g, float b, float a);
    void SyncHitVFX(std::uint8_t damageType, float damage, std::uint8_t specialDamageType, Engine::Vector3 position);
    void HandleHit(Tarvex::Health& health, const Weapon::DamageInfo& info);
    void DisplayHitColor();
    void ResetSpriteColors();
    void UpdateSpriteColors(Engine::Color color);
    // White over every sprite of the unit (0 = none).
    void SetFlash(float amount);
    static constexpr float HitFlash = 0.85f;
    void UpdateHPSlider();
    void UpdateOverHPSlider();
    void UpdateArmorSlider();

    Tarvex::Health* Health();
    Tarvex::Armor* Armor();
    Engine::Color OriginalSpriteColor() const { return m_OriginalSpriteColor; }
    bool Flashing() const { return static_cast<bool>(m_CoDisplayHitColor); }

    bool m_ControlByMaster = true;
    std::vector<Engine::Gfx::SpriteRenderer*> m_SpriteRenderers;
    Engine::Gfx::SpriteRenderer* m_SpriteForPickOriginalColor = nullptr;
    Engine::UI::Slider* m_HPSlider = nullptr;
    Engine::UI::Slider* m_OverHPSlider = nullptr;
    Engine::UI::Slider* m_ArmorSlider = nullptr;

private:
    bool SenderControls() const;
    Engine::Routine CoDisplayHitColor();

    Engine::Handle<Tarvex::Health> m_Health;
    Engine::Handle<Tarvex::Armor> m_Armor;
    Engine::Color m_OriginalSpriteColor{1, 1, 1, 1};
    Engine::RoutineHandle m_CoDisplayHitColor;
    int m_HitListener = 0;
};

}  // namespace Tarvex
