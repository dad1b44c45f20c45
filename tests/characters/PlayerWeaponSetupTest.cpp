#include <algorithm>

#include "app/PrefabManager.h"
#include "engine/core/Templates.h"
#include "battle/CharacterUI.h"
#include "app/ui/Widgets.h"
#include "battle/IdleMode.h"
#include "battle/InGamePoolManager.h"
#include "characters/SoldierSupport.h"
#include "profile/EquipmentHelper.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataManager.h"
#include "weapons/WeaponVocabulary.h"

using namespace Tarvex;

namespace {

// The local soldier with the real weapon pools: the loadout's weapons and
// their gadgets as a battle start makes them, used through the keys.
class PlayerWeaponSetupTest : public SoldierSupport::SoldierTest {
protected:
    void SetUp() override {
        SoldierTest::SetUp();
        Engine::GameObject* managers = Engine::CreateObject("Managers");
        managers->SetActive(false);
        managers->AddComponent<PrefabManager>();
        managers->AddComponent<InGamePoolManager>();
        managers->SetActive(true);
        mode = Engine::CreateObject("Mode")->AddComponent<BattleTestSupport::IdleMode>();
        Step(1);
    }
    WeaponEquipment& Loadout() {
        PlayerData& data = PlayerDataManager::SavedData();
        if (!data.HasPerkEquipment(PerkType::Rifleman)) {
            PerkEquipment e;
            e.PerkType = PerkType::Rifleman;
            data.perkEquipment.push_back(e);
        }
        return data.GetPerkWeaponEquipment(PerkType::Rifleman);
    }
    BattleTestSupport::IdleMode* mode = nullptr;
};

TEST_F(PlayerWeaponSetupTest, LoadoutGadgetsAreFittedAndTheUnderBarrelLauncherFiresFromItsKey) {
    WeaponEquipment& l = Loadout();
    l.primaryWeapon = Equipment::Weapon_AK47;
    l.primaryWeaponGadget1 = Equipment::None;  // an empty slot is skipped
    l.primaryWeaponGadget2 = Equipment::WeaponGadget_HologramSight;
    l.primaryWeaponGadget3 = Equipment::WeaponGadget_UnderBarrelGrenadeLauncher;
    l.secondaryWeapon = Equipment::Weapon_AK47;
    l.secondaryWeaponGadget1 = Equipment::WeaponGadget_Silencer;
    mode->ForceSetupWeapons();
    Step(2);
    WeaponBase* primary = soldier->CurrentWeapon();
    WeaponBase* secondary = soldier->AltWeapon();
    ASSERT_NE(primary, nullptr);
    ASSERT_NE(secondary, nullptr);
    EXPECT_NE(primary, weapon);  // the one held before is replaced
    EXPECT_TRUE(primary->IsAttached(WeaponAttachmentType::HologramSight));
    EXPECT_TRUE(primary->IsAttached(WeaponAttachmentType::UnderBarrelGrenadeLauncher));
    EXPECT_FALSE(primary->IsAttached(WeaponAttachmentType::Silencer));
    EXPECT_TRUE(secondary->IsAttached(WeaponAttachmentType::Silencer));
    EXPECT_EQ(secondary->SubWeapon(), nullptr);
    // A rifle carried as the second weapon starts with half its reserve.
    EXPECT_EQ(secondary->CurrentAmmo(), primary->CurrentAmmo() / 2);
    WeaponBase* launcher = primary->SubWeapon();
    ASSERT_NE(launcher, nullptr);
    EXPECT_FALSE(launcher->m_CanPickup);
    if (InGameUIManager* ui = InGameUIManager::Instance())
        if (Engine::GameObject* button = ui->FireGadgetWeaponButton()) { EXPECT_TRUE(button->ActiveSelf()); }

    const int rifleClip = primary->CurrentAmmoInClip();
    const int launcherClip = launcher->CurrentAmmoInClip();
    ASSERT_GT(launcherClip, 0);
    Down("C");
    Step(5, 1.0f / 60);
    Up("C");
    Step(1);
    EXPECT_LT(launcher->CurrentAmmoInClip(), launcherClip);
    EXPECT_EQ(primary->CurrentAmmoInClip(), rifleClip);
    // The HUD's weapon line counts the launcher's rounds beside the rifle's name.
    if (!InGameUIManager::Instance()) Engine::Templates::Instantiate("battle/HUD");
    Step(1);
    if (InGameUIManager* ui = InGameUIManager::Instance()) {
        const std::string line = UI::Widgets::GetText(ui->m_WeaponNameText);
        const std::string rounds = CharacterUI::GetSubWeaponTypeText(*launcher) + ": " +
                                   CharacterUI::GetAmmoText(*launcher, AmmoTextFormat::All);
        EXPECT_NE(line.find(rounds), std::string::npos) << line;
    } else {
        ADD_FAILURE() << "no HUD";
    }
    // Reload fills the rifle first; with a full rifle it reloads the launcher.
    Tap("R");
    Step(1);
    EXPECT_TRUE(launcher->Reloading());
    EXPECT_FALSE(primary->Reloading());

    // The swap keeps each weapon's gadgets: the silenced rifle comes to hand.
    Tap("Q");
    Step(2);
    EXPECT_EQ(soldier->CurrentWeapon(), secondary);
    EXPECT_EQ(soldier->AltWeapon(), primary);
    EXPECT_EQ(primary->SubWeapon(), launcher);
}

TEST_F(PlayerWeaponSetupTest, ASecondSetUpReplacesBothWeapons) {
    WeaponEquipment& l = Loadout();
    l.primaryWeapon = Equipment::Weapon_AK47;
    l.secondaryWeapon = Equipment::Weapon_M1911;
    mode->ForceSetupWeapons();
    Step(2);
    WeaponBase* first = soldier->CurrentWeapon();
    WeaponBase* second = soldier->AltWeapon();
    ASSERT_TRUE(first && second);
    // A pistol as the second weapon keeps its full reserve.
    EXPECT_EQ(second->CurrentAmmo(), second->m_MaxAmmo);
    first->SetCurrentAmmo(1);
    second->SetCurrentAmmo(1);
    mode->ForceSetupWeapons();
    Step(2);
    // Fresh weapons (the pools may hand back the same objects, refilled).
    ASSERT_TRUE(soldier->CurrentWeapon() && soldier->AltWeapon());
    EXPECT_NE(soldier->CurrentWeapon(), soldier->AltWeapon());
    EXPECT_EQ(soldier->CurrentWeapon()->CurrentAmmo(), soldier->CurrentWeapon()->m_MaxAmmo);
    EXPECT_EQ(soldier->AltWeapon()->CurrentAmmo(), soldier->AltWeapon()->m_MaxAmmo);
    EXPECT_EQ(soldier->CurrentWeapon()->Owner(), &soldier->GetGameObject());
    EXPECT_EQ(soldier->AltWeapon()->Owner(), &soldier->GetGameObject());
    // They keep their templates' throw rule: one thrown after the set-up
    // (a respawn) goes from the field like any other.
    WeaponBase* held = soldier->CurrentWeapon();
    EXPECT_TRUE(held->DestroyOnThrow());
    soldier->DropCurrentWeapon();
    EXPECT_TRUE(held->DestroyQueued());
}

TEST_F(PlayerWeaponSetupTest, PerkWeaponsFollowTheSidearmsAndKeepDuplicates) {
    ActivatePerk(PerkData{PerkType::Marksman, 1});
    std::vector<Equipment> list{Equipment::Weapon_M1911};
    BattleTestSupport::IdleMode::ApplyPerkWeapons(list);
    const auto marksman = EquipmentHelper::GetMarksmanWeapons();
    ASSERT_EQ(list.size(), 1 + 12 + marksman.size());
    EXPECT_EQ(list[1], Equipment::Weapon_M1911);
    EXPECT_EQ(std::count(list.begin(), list.end(), Equipment::Weapon_M1911), 2);
    EXPECT_EQ(list[12], Equipment::Weapon_BlackMambaArctic);
    EXPECT_TRUE(std::equal(marksman.begin(), marksman.end(), list.begin() + 13));
    // A perk without a weapon list adds the sidearms only.
    ActivatePerk(PerkData{PerkType::Technician, 1});
    std::vector<Equipment> other;
    BattleTestSupport::IdleMode::ApplyPerkWeapons(other);
    EXPECT_EQ(other.size(), 12u);
}

}  // namespace

namespace {

TEST_F(PlayerWeaponSetupTest, TheBattleAmmunitionBonusCountsTheShellCarrierOnShotgunsOnly) {
    struct Case {
        const char* what;
        Equipment weapon;
        Equipment gadget;
        int bonus;  // over the weapon's starting reserve
    };
    // A Spas-12's 24 shells become 30 with the carrier: (int)(0.25 x 24).
    const Case cases[] = {
        {"shotgun with the carrier", Equipment::Weapon_Spas12, Equipment::WeaponGadget_ShellCarrier, 6},
        {"shotgun without", Equipment::Weapon_Spas12, Equipment::None, 0},
        {"rifle", Equipment::Weapon_AK47, Equipment::None, 0},
    };
    for (const Case& c : cases) {
        WeaponEquipment& l = Loadout();
        l.primaryWeapon = c.weapon;
        l.primaryWeaponGadget1 = c.gadget;
        l.secondaryWeapon = Equipment::Weapon_M1911;
        mode->ForceSetupWeapons();
        Step(2);
        WeaponBase* primary = soldier->CurrentWeapon();
        ASSERT_NE(primary, nullptr) << c.what;
        EXPECT_EQ(primary->IsAttached(WeaponAttachmentType::ShellCarrier), c.gadget != Equipment::None) << c.what;
        const int before = primary->CurrentAmmo();
        mode->ApplyAmmoBonus(primary);
        EXPECT_EQ(primary->CurrentAmmo(), before + c.bonus) << c.what;
        if (c.bonus) {
            EXPECT_EQ(primary->CurrentAmmo(), 30) << c.what;
        }
    }
}

}  // namespace
