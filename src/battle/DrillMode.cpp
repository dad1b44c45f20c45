/*
 * Runs a practice ground: it makes sure a perk is active, dresses the soldier and refills
 * ammunition from a crate. Awake settles the perk before the base class wakes, and OnStart later
 * launches CoDress and prepares the battle's UI.
 */
#include "battle/DrillMode.h"

#include "app/GlobalData.h"
#include "app/i18n/LanguageManager.h"
#include "profile/PlayerDataManager.h"
#include "profile/PlayerData.h"
#include "battle/InGameUIManager.h"
#include "characters/CosmeticController.h"
#include "characters/PlayerController.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

ENGINE_REGISTER(DrillMode, GameModeBase) {
    c.Field("m_Hat", &DrillMode::m_Hat);
    c.Field("m_Back", &DrillMode::m_Back);
}
ENGINE_REGISTER(DrillSupplyCrate, Interactable) {}

std::string DrillSupplyCrate::InteractMessage() const { return I18N::LanguageManager::Data().Interaction.TakeAmmo; }

// Grenades already carried are kept; frags only fill the free places up to MaxGrenades.
void DrillSupplyCrate::OnInteract() {
    PlayerController* soldier = PlayerController::Instance();
    if (!soldier) return;
    for (WeaponBase* w : {soldier->CurrentWeapon(), soldier->AltWeapon()})
        if (w) w->SetCurrentAmmo(w->m_MaxAmmo);
    while (static_cast<int>(soldier->Grenades().size()) < soldier->MaxGrenades()) soldier->AddGrenade(Equipment::Grenade_Frag);
}

void DrillMode::Awake() {
    if (!GlobalData::ActivePerk) {
        // A reference, so the Rifleman added to an empty list goes into the saved data itself and
        // front() has an element to point at. This has to precede the base Awake, which would
        // otherwise choose CurrentPerk().
        auto& perks = PlayerDataManager::SavedData().perks;
        if (perks.empty()) perks.push_back(PerkData{PerkType::Rifleman});
        GlobalData::ActivePerk = &perks.front();
    }
    GameModeBase::Awake();
}

Engine::Routine DrillMode::CoDress() {
    // After the soldier has put on its own loadout, the drill dresses it in full gear.
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    if (PlayerController* soldier = PlayerController::Instance())
        if (CosmeticController* gear = soldier->CosmeticController()) {
            gear->SetHeadGear(m_Hat);
            gear->SetBackGear(m_Back);
            gear->SetChestGear(Equipment::Chest_Radio);
            gear->UpdateCosmetics();
        }
}

// Does not wait for CoDress: the fade-out begins while the dressing is still pending.
void DrillMode::OnStart() {
    StartRoutine(CoDress());
    if (InGameUIManager* ui = InGameUIManager::Instance()) {
        ui->BlackscreenFadeOut();
        ui->SetObjectiveTextLocal({14});
    }
}

}  // namespace Tarvex
