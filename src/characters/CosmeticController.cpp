/*
 * Stores which gear a body wears and shows the matching child objects. A setter or UpdateCosmetics
 * goes out as a remote call when the object has a network view and runs directly otherwise; both
 * ways end in the same Internal methods. UpdateCosmeticsInternal first resolves the three parents,
 * then lets Refresh swap each slot's visible child. Call the setters before UpdateCosmetics, since
 * a stored choice changes nothing on screen by itself.
 */
#include "characters/CosmeticController.h"

#include "battle/Net.h"
#include "characters/HumanoidRig.h"
#include "engine/core/EnumTable.h"
#include "engine/net/NetworkView.h"

namespace Tarvex {

ENGINE_REGISTER(CosmeticController, Engine::Component) {
    c.Field("m_HeadCosmeticsParent", &CosmeticController::m_HeadCosmeticsParent);
    c.Field("m_BackCosmeticsParent", &CosmeticController::m_BackCosmeticsParent);
    c.Field("m_ChestCosmeticsParent", &CosmeticController::m_ChestCosmeticsParent);
    // Gear changes come from the device that runs the unit.
    c.Remote("SetHeadGearInternal", &CosmeticController::SetHeadGearInternal, Engine::CallPolicy::OwnerOnly);
    c.Remote("SetBackGearInternal", &CosmeticController::SetBackGearInternal, Engine::CallPolicy::OwnerOnly);
    c.Remote("SetChestGearInternal", &CosmeticController::SetChestGearInternal, Engine::CallPolicy::OwnerOnly);
    c.Remote("UpdateCosmeticsInternal", &CosmeticController::UpdateCosmeticsInternal, Engine::CallPolicy::OwnerOnly);
}

bool CosmeticController::Networked() const { return GetGameObject().GetComponent<Engine::NetworkView>() != nullptr; }

// The value travels as a plain int and is cast back in SetHeadGearInternal without a check;
// Refresh does the checking. The method name must match the string registered above.
void CosmeticController::SetHeadGear(Equipment hat) {
    if (Networked()) Net::Call(*this, "SetHeadGearInternal", Net::Target::All, {static_cast<int>(hat)});
    else SetHeadGearInternal(static_cast<int>(hat));
}

void CosmeticController::SetBackGear(Equipment back) {
    if (Networked()) Net::Call(*this, "SetBackGearInternal", Net::Target::All, {static_cast<int>(back)});
    else SetBackGearInternal(static_cast<int>(back));
}

void CosmeticController::SetChestGear(Equipment chest) {
    if (Networked()) Net::Call(*this, "SetChestGearInternal", Net::Target::All, {static_cast<int>(chest)});
    else SetChestGearInternal(static_cast<int>(chest));
}

void CosmeticController::UpdateCosmetics() {
    if (Networked()) Net::Call(*this, "UpdateCosmeticsInternal", Net::Target::All);
    else UpdateCosmeticsInternal();
}

// Fills only the parents still empty, so those set in the template win over the rig's. Without a
// rig they stay null, and Refresh then shows nothing for that slot.
void CosmeticController::Parents() {
    if (m_HeadCosmeticsParent && m_BackCosmeticsParent && m_ChestCosmeticsParent) return;
    HumanoidRig* rig = GetGameObject().GetComponent<HumanoidRig>();
    if (!rig) return;
    // Build comes before the parents are read from the rig.
    rig->Build();
    if (!m_HeadCosmeticsParent) m_HeadCosmeticsParent = rig->HeadGearParent();
    if (!m_BackCosmeticsParent) m_BackCosmeticsParent = rig->BackGearParent();
    if (!m_ChestCosmeticsParent) m_ChestCosmeticsParent = rig->ChestGearParent();
}

void CosmeticController::Refresh(Engine::Transform* parent, Equipment value, int first, int last,
                                 Engine::Handle<Engine::GameObject>& shown) {
    // The old piece is hidden and forgotten before any test, so a value that fails one leaves the
    // slot empty rather than showing stale gear.
    if (Engine::GameObject* old = shown.Get()) old->SetActive(false);
    shown.Reset();
    const int v = static_cast<int>(value);
    // The range keeps gear of one slot out of another: 601 in the head slot is above 548 and shows
    // nothing. The enum test catches gaps inside a range.
    if (!parent || v < first || v > last || !Engine::IsDefinedEnum(value)) return;
    Engine::Transform* child = parent->Find(std::string(Engine::EnumName(value)));
    if (!child) return;
    shown = &child->GetGameObject();
    child->GetGameObject().SetActive(true);
}

void CosmeticController::UpdateCosmeticsInternal() {
    Parents();
    Refresh(m_HeadCosmeticsParent, m_CosmeticHat, 501, 548, m_CosmeticHatObject);
    Refresh(m_BackCosmeticsParent, m_CosmeticBack, 601, 614, m_CosmeticBackObject);
    Refresh(m_ChestCosmeticsParent, m_CosmeticChest, 700, 700, m_CosmeticChestObject);
}

}  // namespace Tarvex
