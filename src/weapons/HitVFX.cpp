/*
 * Shows what happens to a unit's health: bars, a brief flash and damage numbers. The bars are read
 * from Health and Armor every frame, while flashes and numbers start from the OnHit event, which
 * HandleHit passes to all devices as a remote call. Receivers check the sender and the values
 * before they show anything. Tint and flash are separate sprite values, so a flash never
 * overwrites the unit's colour.
 */
#include "weapons/HitVFX.h"

#include <cmath>

#include "app/Battlefield.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/Health.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "weapons/VFXGenerator.h"

namespace Tarvex {

ENGINE_REGISTER(HitVFX, Engine::Component) {
    c.Field("m_ControlByMaster", &HitVFX::m_ControlByMaster);
    c.Field("m_SpriteRenderers", &HitVFX::m_SpriteRenderers);
    c.Field("m_SpriteForPickOriginalColor", &HitVFX::m_SpriteForPickOriginalColor);
    c.Field("m_HPSlider", &HitVFX::m_HPSlider);
    c.Field("m_OverHPSlider", &HitVFX::m_OverHPSlider);
    c.Field("m_ArmorSlider", &HitVFX::m_ArmorSlider);
    // Sent by the device that controls the unit; checked on arrival.
    c.Remote("SetOriginalSpriteColorInternal", &HitVFX::SetOriginalSpriteColorInternal, Engine::CallPolicy::Open);
    c.Remote("SyncHitVFX", &HitVFX::SyncHitVFX, Engine::CallPolicy::Open);
}

Tarvex::Health* HitVFX::Health() {
    if (!m_Health) m_Health = GetGameObject().GetComponent<Tarvex::Health>();
    return m_Health.Get();
}

Tarvex::Armor* HitVFX::Armor() {
    if (!m_Armor) m_Armor = GetGameObject().GetComponent<Tarvex::Armor>();
    return m_Armor.Get();
}

bool HitVFX::HasControl() const { return m_ControlByMaster ? Net::IsHost() : Net::IsMine(GetGameObject()); }

// Decides whether a remote call may change this unit. A sender of 0 counts as local and passes;
// otherwise it must be the host or the object's owner, depending on m_ControlByMaster.
bool HitVFX::SenderControls() const {
    const int sender = Net::RemoteSender();
    if (sender == 0) return true;
    return m_ControlByMaster ? sender == Net::HostActor() : sender == Net::OwnerActor(GetGameObject());
}

void HitVFX::Start() {
    if (m_SpriteForPickOriginalColor) m_OriginalSpriteColor = m_SpriteForPickOriginalColor->m_Color;
}

void HitVFX::OnEnable() {
    if (m_HPSlider) UpdateHPSlider();
    if (Armor()) UpdateArmorSlider();
    if (Tarvex::Health* h = Health()) {
        // The earlier listener is removed first, because a unit that is enabled again would
        // otherwise handle every hit twice.
        if (m_HitListener) h->OnHit().RemoveListener(m_HitListener);
        m_HitListener = h->OnHit().AddListener(GetGameObject(), [this](Tarvex::Health& health, const Weapon::DamageInfo& info) {
            HandleHit(health, info);
        });
    }
    ResetSpriteColors();
}

void HitVFX::OnDisable() {
    // Dropping the handle makes Flashing return false; a flash still on the sprites is cleared by
    // ResetSpriteColors at the next OnEnable.
    m_CoDisplayHitColor = {};
}

void HitVFX::Update() {
    if (m_HPSlider) {
        UpdateHPSlider();
        if (m_OverHPSlider) UpdateOverHPSlider();
    }
    if (m_ArmorSlider) UpdateArmorSlider();
}

void HitVFX::UpdateHPSlider() {
    Tarvex::Health* h = Health();
    if (!h || !m_HPSlider) return;
    m_HPSlider->SetMaxValue(h->MaxValue());
    m_HPSlider->SetValueWithoutNotify(h->Value());
}

void HitVFX::UpdateOverHPSlider() {
    Tarvex::Health* h = Health();
    if (!h || !m_OverHPSlider) return;
    const bool shown = h->OverValue() > 0;
    // The over-heal bar is shown only while there is some over-heal, and is hidden again at zero.
    m_OverHPSlider->GetGameObject().SetActive(shown);
    if (!shown) return;
    m_OverHPSlider->SetMaxValue(h->MaxOverValue());
    m_OverHPSlider->SetValueWithoutNotify(h->OverValue());
}

void HitVFX::UpdateArmorSlider() {
    Tarvex::Armor* a = Armor();
    if (!a || !m_ArmorSlider) return;
    m_ArmorSlider->SetMaxValue(a->MaxValue());
    m_ArmorSlider->SetValueWithoutNotify(a->Value());
}

void HitVFX::SetOriginalSpriteColor(Engine::Color color) {
    Net::Call(*this, "SetOriginalSpriteColorInternal", Net::Target::All, {color.r, color.g, color.b, color.a});
}

void HitVFX::SetOriginalSpriteColorInternal(float r, float g, float b, float a) {
    if (!SenderControls()) return;
    // A single NaN or infinite channel rejects the whole colour, so the stored tint stays usable.
    for (float v : {r, g, b, a})
        if (!std::isfinite(v)) return;
    m_OriginalSpriteColor = Engine::Color{r, g, b, a};
    UpdateSpriteColors(m_OriginalSpriteColor);
}

void HitVFX::HandleHit(Tarvex::Health&, const Weapon::DamageInfo& info) {
    // Written as a negated comparison so that NaN damage is turned away along with zero and
    // negative amounts.
    if (!IsActiveAndEnabled() || !(info.Damage > 0)) return;
    Net::Call(*this, "SyncHitVFX", Net::Target::All,
              {static_cast<std::uint8_t>(info.DamageType), info.Damage, static_cast<std::uint8_t>(info.SpecialDamageType),
               GetTransform().Position()});
}

// The damage type is sent but plays no part here. Special types other than Generic and Critical
// flash the unit without a number.
void HitVFX::SyncHitVFX(std::uint8_t, float damage, std::uint8_t specialDamageType, Engine::Vector3 position) {
    if (!SenderControls()) return;
    if (!std::isfinite(damage) || !std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z))
        return;
    // A position from another device must also lie where Battlefield accepts it, before any text
    // is placed there.
    if (Net::RemoteSender() != 0 && !Battlefield::Accept(position, "SyncHitVFX")) return;
    DisplayHitColor();
    if (specialDamageType == static_cast<std::uint8_t>(Weapon::SpecialDamageType::Generic))
        VFXGenerator::CreateDamageText(damage, position);
    else if (specialDamageType == static_cast<std::uint8_t>(Weapon::SpecialDamageType::Critical))
        VFXGenerator::CreateCriticalDamageText(damage, position);
}

void HitVFX::DisplayHitColor() {
    // The running flash is stopped before a new one starts; left alone, its end would cut the new
    // flash short. After hits at 0 and 0.03 seconds, the flash ends at about 0.08.
    if (m_CoDisplayHitColor) StopRoutine(m_CoDisplayHitColor);
    m_CoDisplayHitColor = StartRoutine(CoDisplayHitColor());
}

Engine::Routine HitVFX::CoDisplayHitColor() {
    // The unit flashes white in its own shape, then returns to its tint.
    SetFlash(HitFlash);
    co_await Engine::WaitForSeconds(0.05f);
    SetFlash(0);
    // The routine clears its own handle at the end, so Flashing turns false and the next hit has
    // no finished routine to stop.
    m_CoDisplayHitColor = {};
}

void HitVFX::SetFlash(float amount) {
    for (Engine::Gfx::SpriteRenderer* s : m_SpriteRenderers)
        if (s) s->m_Flash = amount;
}

void HitVFX::ResetSpriteColors() {
    UpdateSpriteColors(m_OriginalSpriteColor);
    SetFlash(0);
}

void HitVFX::UpdateSpriteColors(Engine::Color color) {
    for (Engine::Gfx::SpriteRenderer* s : m_SpriteRenderers)
        if (s) s->m_Color = color;
}

}  // namespace Tarvex
