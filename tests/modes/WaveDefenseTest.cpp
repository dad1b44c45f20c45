#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/GlobalData.h"
#include "app/i18n/LanguageManager.h"
#include "battle/BattleLaunch.h"
#include "battle/InGameUIManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "battle/ScriptedCourse.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "characters/StationaryVehicleCharacterController.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "modes/ModeSceneTest.h"
#include "modes/warfare/WaveDefense.h"
#include "modes/warfare/WaveDefenseConstructionShop.h"
#include "modes/warfare/WaveDefenseMapExpandShop.h"
#include "modes/warfare/WaveDefenseServiceShops.h"
#include "modes/warfare/WaveDefenseZ.h"
#include "modes/warfare/WeaponShopManager.h"
#include "weapons/WeaponBase.h"

namespace {

using Tarvex::WaveDefenseModeBase;
using W = Tarvex::WaveDefenseModeBase;

TEST(WaveDefenseRules, WavesPerPhaseAndBossesFollowTheDifficulty) {
    using D = Tarvex::Difficulty;
    struct Case {
        D difficulty;
        int waves;
        int bossEvery;
        std::vector<int> startBosses;  // per phase
    };
    for (const Case& c : {Case{D::Easy, 1, 30, {0, 0, 0, 1, 2}}, Case{D::Normal, 1, 30, {0, 0, 1, 2, 2}},
                          Case{D::Hard, 2, 20, {0, 1, 2, 2, 2}}, Case{D::Extreme, 3, 20, {0, 1, 2, 2, 2}},
                          Case{D::Nightmare, 4, 15, {0, 1, 2, 2, 2}}}) {
        SCOPED_TRACE(Engine::EnumName(c.difficulty));
        EXPECT_EQ(W::GetWavePerPhase(c.difficulty), c.waves);
        EXPECT_EQ(W::BossSpawnCount(c.difficulty), c.bossEvery);
        for (int p = 0; p < 5; ++p) EXPECT_EQ(W::StartBossCount(p, c.difficulty), c.startBosses[p]) << p;
    }
    EXPECT_THROW(W::GetWavePerPhase(static_cast<D>(77)), std::exception);
}

TEST(WaveDefenseRules, TheDPTableForOneAndTwoPlayers) {
    const int kill1[] = {1, 2, 3, 4, 5}, kill2[] = {1, 1, 1, 2, 2};
    const int boss1[] = {15, 30, 45, 60, 75}, boss2[] = {7, 15, 22, 30, 37};
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(W::EnemyKillAward(p, 1), kill1[p]);
        EXPECT_EQ(W::EnemyKillAward(p, 2), kill2[p]);
        EXPECT_EQ(W::BossKillAward(p, 1), boss1[p]);
        EXPECT_EQ(W::BossKillAward(p, 2), boss2[p]);
    }
    EXPECT_EQ(W::WaveClearAward(3, 1), 180);
    EXPECT_EQ(W::WaveClearAward(3, 2), 90);
    // The largest single award the host may send is the last phase's boss alone.
    EXPECT_EQ(W::MaxAward, 75);
}

TEST(WaveDefenseRules, ThePhasesOfBothModes) {
    const auto soldiers = Tarvex::WaveDefense::WaveDefensePhases();
    const auto zombies = Tarvex::WaveDefenseZ::WaveDefenseZPhases();
    ASSERT_EQ(soldiers.size(), 5u);
    ASSERT_EQ(zombies.size(), 5u);
    const std::size_t weapons[] = {3, 7, 11, 15, 15};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(soldiers[i].weapons.size(), weapons[i]);
        EXPECT_TRUE(zombies[i].weapons.empty());
    }
    EXPECT_EQ(zombies[4].maxSpawn, 25);
    EXPECT_EQ(zombies[4].spawnCount, 50);
    const auto giant = Tarvex::WaveDefenseZ::CreateMiniBossDesign();
    EXPECT_FLOAT_EQ(giant.MoveSpeed, 0.315f);
    EXPECT_FLOAT_EQ(giant.UnitScale, 1.25f);
}

TEST(WaveDefenseRules, TheResultLineTellsTheWaveReached) {
    Tarvex::BattleReport report;
    report.mode = Tarvex::GameMode::WaveDefenseZ;
    report.outcome = "fail";
    EXPECT_EQ(Tarvex::BattleReportLine(report).find("\"wave\""), std::string::npos);
    report.wave = 31;
    EXPECT_NE(Tarvex::BattleReportLine(report).find("\"wave\":31"), std::string::npos);
}

// The authored scenes, played through the mode's own paths.
class WaveDefenseBattle : public ModeTestSupport::ModeSceneTest {
protected:
    template <class Mode>
    Mode* Start(const char* scene, Tarvex::GameMode mode, Tarvex::GameLength length = Tarvex::GameLength::VeryShort) {
        Tarvex::GlobalData::GameLength = length;
        Mode* m = Load<Mode>(scene, mode);
        if (m) m->m_StepTime = 0.05f;
        // The sites and gates are made by the host a frame after the markers start.
        for (int i = 0; i < 10; ++i) Step(1, 1.0f / 30.0f);
        return m;
    }
    static Tarvex::PlayerController* Soldier() { return Tarvex::PlayerController::Instance(); }
    static void KeepAlive() {
        if (Tarvex::PlayerController* s = Soldier())
            if (Tarvex::Health* h = s->Health(); h && !h->Dead() && h->Value() < h->MaxValue()) h->Heal(0, h->MaxValue(), 0);
    }
    // The soldier walks (is put) at the shop and the detector offers it.
    void StandAt(const Engine::Component& shop, WaveDefenseModeBase& mode) {
        const Engine::Vector3 at = shop.GetTransform().Position();
        Soldier()->Teleport({at.x, at.y + 0.1f, 0});
        for (int i = 0; i < 4; ++i) Step(1, 1.0f / 30.0f);
        ASSERT_EQ(static_cast<const Engine::Component*>(mode.CurrentShop()), &shop);
    }
    template <class T>
    static T* Find(float sign = 0) {
        for (T* t : Engine::Runtime::Get().FindObjectsOfType<T>())
            if (sign == 0 || t->GetTransform().Position().x * sign > 0) return t;
        return nullptr;
    }
    // DP as the host awards them (its account of the player grows alike).
    static void Grant(WaveDefenseModeBase& mode, int dp) {
        mode.SetDefensePoints(0);
        for (; dp > 0; dp -= 75) mode.GiveDP(std::min(dp, 75));
    }
    // A soldier who stands still for minutes is taken for a ghost: it shifts its feet.
    static void Fidget(int frame) {
        if (frame % 600 == 0) Soldier()->Teleport({(frame / 600) % 2 ? 0.4f : -0.4f, 0.1f, 0});
    }
    static void Kill(Tarvex::Health& h) { h.TakeDamage(0, 0, h.Value() + h.MaxValue() + 100000, 0, 1, 0); }
    static bool IsBoss(const Tarvex::BaseCharacterController& u, float bossScale) {
        return u.GetGameObject().GetComponent<Tarvex::MachineCharacterController>() ||
               (bossScale > 0 && u.GetTransform().LocalScale().y > bossScale - 0.01f);
    }
};

// Easy on the soldiers' defence: five waves of 20, 27, 34, 36 and 38 soldiers;
// no boss before the fourth phase but one every 30th soldier from the second
// phase on (so in waves 3 to 5), one more at the start of wave 4 and two at
// the start of wave 5. Every kill, boss and finished wave but the last pays
// the lone player by the table, and only regular enemies count against the cap.
TEST_F(WaveDefenseBattle, EasyRunsFiveWavesWithTheirBossesAndPaysByTheTable) {
    Tarvex::WaveDefense* mode = Start<Tarvex::WaveDefense>("WaveDefense", Tarvex::GameMode::WaveDefense);
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->MaxConstructionLevel(), 3);
    ASSERT_EQ(mode->GetSpawnPoints().size(), 2u);
    // The soldier takes no harm: the waves, not one exchange, are under test.
    Soldier()->Health()->SetDamageFactor(0);
    Engine::Handle<Tarvex::WaveDefense> alive(mode);
    std::map<int, int> regular, bosses;
    int expectedDP = 0, lastRegular = 0, lastBosses = 0, bossesAlive = 0;
    bool capHeld = true;
    for (int frame = 0; frame < 40000 && alive.Get() && !mode->IsGameOver(); ++frame) {
        KeepAlive();
        Fidget(frame);
        // The counts of the wave in play.
        if (mode->RegularSpawned() != lastRegular || mode->BossesSpawned() != lastBosses) {
            if (mode->RegularSpawned() != lastRegular) regular[mode->Wave()] += mode->RegularSpawned() - lastRegular;
            if (mode->BossesSpawned() != lastBosses) bosses[mode->Wave()] += mode->BossesSpawned() - lastBosses;
            lastRegular = mode->RegularSpawned(), lastBosses = mode->BossesSpawned();
        }
        int alive = 0;
        std::vector<Tarvex::Health*> regulars, toKill;
        for (auto* u : Engine::Runtime::Get().FindObjectsOfType<Tarvex::BaseCharacterController>()) {
            if (u->UnitTeam() != Tarvex::UnitTeam::Enemy) continue;
            Tarvex::Health* h = u->Health();
            if (!h || h->Dead()) continue;
            if (IsBoss(*u, 0)) toKill.push_back(h);
            else ++alive, regulars.push_back(h);
        }
        // Bosses die at once; the soldiers once eight stand (below the cap of ten).
        if (alive >= 8 || (mode->RegularSpawned() > 0 && alive > 0 && frame % 40 == 0))
            toKill.insert(toKill.end(), regulars.begin(), regulars.end());
        if (mode->CurrentSpawned() != alive) capHeld = false;
        const int phase = mode->Phase();
        for (Tarvex::Health* h : toKill) {
            const bool boss = std::find(regulars.begin(), regulars.end(), h) == regulars.end();
            Kill(*h);
            if (h->Dead()) expectedDP += boss ? W::BossKillAward(phase, 1) : W::EnemyKillAward(phase, 1);
        }
        (void)bossesAlive;
        Step(1, 0.05f);
    }
    ASSERT_TRUE(alive.Get());
    EXPECT_TRUE(mode->Clear()) << "wave " << mode->Wave() << " remain " << mode->RemainKillForClear() << " spawned "
                               << mode->RegularSpawned() << " over " << mode->IsGameOver();
    EXPECT_TRUE(capHeld) << "the alive count strayed from the soldiers standing";
    EXPECT_EQ(mode->Wave(), 5);
    EXPECT_EQ(mode->ReportedWave().value_or(0), 5);
    const std::map<int, int> wantRegular{{1, 20}, {2, 27}, {3, 34}, {4, 36}, {5, 38}};
    const std::map<int, int> wantBosses{{3, 1}, {4, 2}, {5, 3}};
    EXPECT_EQ(regular, wantRegular);
    EXPECT_EQ(bosses, wantBosses);
    // Waves 1-4 pay 60 x the wave; the last clears at once.
    expectedDP += 60 * (1 + 2 + 3 + 4);
    EXPECT_EQ(mode->DefensePoints(), expectedDP);
    EXPECT_EQ(mode->HostBalance(W::RequestActor()), expectedDP);
    EXPECT_EQ(mode->KilledBoss(), 6);
    EXPECT_EQ(mode->ExtraCashReward(), static_cast<int>(6 * 7.5f) + 25);
}

// The service stalls: prices that climb per use, the refusals and what
// each sells; the weapon panel's refusal and purchase.
TEST_F(WaveDefenseBattle, TheServiceStallsSellRefuseAndRaiseTheirPrices) {
    Tarvex::WaveDefense* mode = Start<Tarvex::WaveDefense>("WaveDefense", Tarvex::GameMode::WaveDefense);
    ASSERT_TRUE(mode);
    const auto& texts = Tarvex::I18N::LanguageManager::Data();
    auto* ammo = Find<Tarvex::WaveDefenseAmmoShop>();
    auto* heal = Find<Tarvex::WaveDefenseHealShop>();
    auto* weapons = Find<Tarvex::WaveDefenseWeaponShop>();
    ASSERT_TRUE(ammo && heal && weapons);
    // In a finite battle the endless stalls are gone.
    EXPECT_FALSE(Find<Tarvex::WaveDefenseWeaponUpgradeShop>());
    EXPECT_FALSE(Find<Tarvex::WaveDefenseConstructionLevelIncreaseShop>());
    Tarvex::PlayerController* soldier = Soldier();
    Tarvex::WeaponBase* held = soldier->CurrentWeapon();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->EquipmentType(), Tarvex::Equipment::Weapon_Glock17);
    held->SetCurrentAmmo(held->MaxAmmo());
    if (Tarvex::WeaponBase* alt = soldier->AltWeapon()) alt->SetCurrentAmmo(alt->MaxAmmo());

    Grant(*mode, 100);
    StandAt(*ammo, *mode);
    mode->InteractShop();
    EXPECT_EQ(mode->LastError(), texts.waveDefenseShop.fullAmmo);
    EXPECT_EQ(mode->DefensePoints(), 100);
    for (int price : {10, 11, 12}) {
        held->SetCurrentAmmo(0);
        EXPECT_EQ(ammo->Cost(), price);
        mode->InteractShop();
        EXPECT_EQ(held->CurrentAmmo(), held->MaxAmmo());
    }
    EXPECT_EQ(mode->DefensePoints(), 100 - 33);

    StandAt(*heal, *mode);
    Tarvex::Armor* armor = soldier->GetGameObject().GetComponent<Tarvex::Armor>();
    ASSERT_TRUE(armor);
    armor->Initialize(armor->MaxValue(), armor->MaxValue());
    mode->InteractShop();
    EXPECT_EQ(mode->LastError(), texts.waveDefenseShop.fullHealthAndArmor);
    EXPECT_EQ(heal->Cost(), 20);
    EXPECT_EQ(mode->DefensePoints(), 100 - 33);
    Grant(*mode, 24);
    Tarvex::Health* health = soldier->Health();
    health->Initialize(health->MaxValue() - 30, health->MaxValue());
    mode->InteractShop();
    EXPECT_TRUE(soldier->Health()->FullHealth());
    EXPECT_EQ(mode->DefensePoints(), 4);
    EXPECT_EQ(heal->Cost(), 25);
    health->Initialize(health->MaxValue() - 30, health->MaxValue());
    mode->InteractShop();
    EXPECT_EQ(mode->LastError(), texts.game.notEnoughDP);
    EXPECT_EQ(mode->DefensePoints(), 4);
    EXPECT_FALSE(soldier->Health()->FullHealth());

    // The panel opens for nothing, refuses a weapon beyond the DP and sells one within them.
    StandAt(*weapons, *mode);
    mode->InteractShop();
    Tarvex::WeaponShopManager* panel = Tarvex::WeaponShopManager::Instance();
    ASSERT_TRUE(panel && panel->Opened());
    EXPECT_EQ(mode->DefensePoints(), 4);
    ASSERT_GE(panel->Items().size(), 3u);
    for (std::size_t i = 1; i < panel->Items().size(); ++i) EXPECT_LE(panel->Items()[i - 1].Cost, panel->Items()[i].Cost);
    EXPECT_FALSE(panel->Purchase());
    panel->Select(0);
    EXPECT_FALSE(panel->Purchase());
    EXPECT_TRUE(panel->m_ErrorPanel->ActiveSelf());
    panel->CloseErrorPanel();
    const Tarvex::WeaponShopItem first = panel->Items()[0];
    Grant(*mode, first.Cost + 5);
    Tarvex::WeaponBase* alt = soldier->AltWeapon();
    EXPECT_TRUE(panel->Purchase());
    EXPECT_FALSE(panel->Opened());
    EXPECT_EQ(mode->DefensePoints(), 5);
    ASSERT_TRUE(soldier->CurrentWeapon());
    EXPECT_EQ(soldier->CurrentWeapon()->EquipmentType(), first.Weapon);
    EXPECT_EQ(soldier->AltWeapon(), alt);
    // Walking away closes the panel.
    mode->InteractShop();
    EXPECT_TRUE(panel->Opened());
    soldier->Teleport({0, 0.1f, 0});
    for (int i = 0; i < 4; ++i) Step(1, 1.0f / 30.0f);
    EXPECT_FALSE(panel->Opened());
    EXPECT_EQ(mode->CurrentShop(), nullptr);
    // A soldier who falls at the panel buys nothing, and the panel closes.
    StandAt(*weapons, *mode);
    mode->InteractShop();
    ASSERT_TRUE(panel->Opened());
    panel->Select(0);
    Grant(*mode, first.Cost);
    const int points = mode->DefensePoints();
    soldier->Health()->ForceSetDead();
    ASSERT_TRUE(soldier->Dead());
    EXPECT_FALSE(panel->Purchase());
    EXPECT_EQ(mode->DefensePoints(), points);
    Step(1, 1.0f / 30.0f);
    EXPECT_FALSE(panel->Opened());
}

// A barricade built for 50, raised for 100 and 150 to the maximum of three,
// refused past it; destroyed and rebuilt for 50 at level three with full
// health; repaired only by a living soldier at the site.
TEST_F(WaveDefenseBattle, ABarricadeIsBuiltUpgradedRebuiltAndRepaired) {
    Tarvex::WaveDefense* mode = Start<Tarvex::WaveDefense>("WaveDefense", Tarvex::GameMode::WaveDefense);
    ASSERT_TRUE(mode);
    const auto& texts = Tarvex::I18N::LanguageManager::Data().waveDefenseShop;
    auto* left = Find<Tarvex::WaveDefenseBarricadeShop>(-1);
    auto* right = Find<Tarvex::WaveDefenseBarricadeShop>(1);
    ASSERT_TRUE(left && right);
    EXPECT_TRUE(left->LeftDirection());
    EXPECT_FALSE(right->LeftDirection());
    Grant(*mode, 1000);
    StandAt(*right, *mode);
    for (int price : {50, 100, 150}) {
        EXPECT_EQ(right->Cost(), price);
        mode->InteractShop();
    }
    EXPECT_EQ(mode->DefensePoints(), 700);
    ASSERT_TRUE(right->Construction());
    EXPECT_EQ(right->Level(), 3);
    Tarvex::Health* h = right->Construction()->Health();
    EXPECT_FLOAT_EQ(h->MaxValue(), 3200);
    EXPECT_FLOAT_EQ(h->Value(), 3200);
    EXPECT_EQ(right->GetShopText(), texts.maxLevel);
    mode->InteractShop();
    EXPECT_EQ(mode->LastError(), texts.maxLevelReached);
    EXPECT_EQ(mode->DefensePoints(), 700);
    // Each flank's barricade faces outwards.
    const Engine::Transform* mesh = right->Construction()->GetTransform().Find("Mesh");
    ASSERT_TRUE(mesh);
    EXPECT_FALSE(mesh->Rotation().FacesLeft());
    StandAt(*left, *mode);
    mode->InteractShop();
    ASSERT_TRUE(left->Construction());
    const Engine::Transform* leftMesh = left->Construction()->GetTransform().Find("Mesh");
    ASSERT_TRUE(leftMesh);
    EXPECT_TRUE(leftMesh->Rotation().FacesLeft());
    EXPECT_EQ(mode->DefensePoints(), 650);
    StandAt(*right, *mode);

    // Repair: at the site it heals 60 x level per half second; stepping away stops it.
    h->TakeDamage(0, 0, 1000, 0, 1, 0);
    const float hurt = h->Value();
    for (int i = 0; i < 18; ++i) Step(1, 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(h->Value(), std::min(hurt + 180, 3200.0f));
    EXPECT_TRUE(right->Repairing());
    Soldier()->Teleport({0, 0.1f, 0});
    for (int i = 0; i < 30; ++i) Step(1, 1.0f / 30.0f);
    EXPECT_FALSE(right->Repairing());
    const float left_alone = h->Value();
    EXPECT_LT(left_alone, 3200);

    // Destroyed: the site is empty, its price 50 again, and it comes back at level 3.
    Kill(*h);
    Step(1, 1.0f / 30.0f);
    EXPECT_FALSE(right->Construction());
    EXPECT_EQ(right->Cost(), 50);
    EXPECT_EQ(right->PreviousLevel(), 3);
    StandAt(*right, *mode);
    mode->InteractShop();
    ASSERT_TRUE(right->Construction());
    EXPECT_EQ(right->Level(), 3);
    EXPECT_EQ(right->Cost(), 200);
    EXPECT_FLOAT_EQ(right->Construction()->Health()->Value(), 3200);
    EXPECT_EQ(right->GetShopText(), texts.maxLevel);

    // A dead soldier at the site repairs nothing.
    Tarvex::Health* again = right->Construction()->Health();
    again->TakeDamage(0, 0, 500, 0, 1, 0);
    const float before = again->Value();
    Soldier()->Health()->ForceSetDead();
    ASSERT_TRUE(Soldier()->Dead());
    for (int i = 0; i < 30; ++i) Step(1, 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(again->Value(), before);
}

// A sentry gun of the soldiers' defence: 600 hit points and the mode's
// damage at level 1, 200 and 10 more per level.
TEST_F(WaveDefenseBattle, ASentryGunGainsHealthAndDamagePerLevel) {
    Tarvex::WaveDefense* mode = Start<Tarvex::WaveDefense>("WaveDefense", Tarvex::GameMode::WaveDefense);
    ASSERT_TRUE(mode);
    auto* site = Find<Tarvex::WaveDefenseSentryGunShop>(1);
    ASSERT_TRUE(site);
    Grant(*mode, 300);
    StandAt(*site, *mode);
    mode->InteractShop();
    ASSERT_TRUE(site->Construction());
    Tarvex::WeaponBase* gun = site->Construction()->CurrentWeapon();
    ASSERT_TRUE(gun);
    EXPECT_FLOAT_EQ(gun->Damage(), 20);
    EXPECT_FLOAT_EQ(site->Construction()->Health()->MaxValue(), 600);
    mode->InteractShop();
    mode->InteractShop();
    EXPECT_EQ(site->Level(), 3);
    EXPECT_FLOAT_EQ(gun->Damage(), 40);
    EXPECT_FLOAT_EQ(site->Construction()->Health()->MaxValue(), 1000);
    EXPECT_EQ(mode->DefensePoints(), 0);
}

// Endless play: the weapon upgrade (20, 40, 60 DP for the pistol, 1.3 times
// its damage after three; a launcher refused; a new weapon at level 0) and
// the construction level (500 DP, raising every site's maximum).
TEST_F(WaveDefenseBattle, EndlessPlayUpgradesWeaponsAndRaisesTheConstructionLevel) {
    Tarvex::WaveDefenseZ* mode = Start<Tarvex::WaveDefenseZ>("WaveDefenseZ", Tarvex::GameMode::WaveDefenseZ,
                                                              Tarvex::GameLength::Infinite);
    ASSERT_TRUE(mode);
    EXPECT_TRUE(mode->InfiniteMode());
    // The objective tells the wave reached, not a count that never runs out.
    Tarvex::InGameUIManager* ui = Tarvex::InGameUIManager::Instance();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->ObjectiveText().find("2147483647"), std::string::npos);
    EXPECT_NE(ui->ObjectiveText().find('1'), std::string::npos) << ui->ObjectiveText();
    auto* upgrade = Find<Tarvex::WaveDefenseWeaponUpgradeShop>();
    auto* level = Find<Tarvex::WaveDefenseConstructionLevelIncreaseShop>();
    ASSERT_TRUE(upgrade && level);
    Grant(*mode, 3000);
    StandAt(*upgrade, *mode);
    Tarvex::WeaponBase* pistol = Soldier()->CurrentWeapon();
    ASSERT_TRUE(pistol);
    const float base = pistol->Damage();
    for (int price : {20, 40, 60}) {
        mode->InteractShop();
        EXPECT_EQ(upgrade->Cost(), price);
    }
    EXPECT_EQ(upgrade->LevelOf(*pistol), 3);
    EXPECT_NEAR(pistol->Damage(), 1.3f * base, 1e-3f);
    EXPECT_EQ(mode->DefensePoints(), 3000 - 120);
    // A bought weapon starts again at level 0; the pistol's entry goes with it.
    Tarvex::WeaponBase* smg = mode->CreateAndReplaceWeapon(Tarvex::Equipment::Weapon_MP5);
    ASSERT_TRUE(smg);
    Step(2, 1.0f / 30.0f);
    EXPECT_EQ(upgrade->LevelOf(*smg), 0);
    EXPECT_EQ(upgrade->CalculateCost(), 100);
    EXPECT_EQ(upgrade->TrackedWeapons(), 1u);
    // The host's copy follows a checked upgrade: the next level at its price only.
    const int smgId = Tarvex::Net::ViewId(smg->GetGameObject());
    const float smgBase = smg->Damage();
    const int account = mode->HostBalance(W::RequestActor());
    mode->SyncWeaponUpgrade(smgId, 2, 200);
    mode->SyncWeaponUpgrade(smgId, 1, 50);
    EXPECT_EQ(mode->HostWeaponLevel(smgId), 0);
    EXPECT_FLOAT_EQ(smg->Damage(), smgBase);
    mode->SyncWeaponUpgrade(smgId, 1, 100);
    EXPECT_EQ(mode->HostWeaponLevel(smgId), 1);
    EXPECT_NEAR(smg->Damage(), 1.1f * smgBase, 1e-3f);
    EXPECT_EQ(mode->HostBalance(W::RequestActor()), account - 100);
    // A launcher cannot be upgraded.
    mode->CreateAndReplaceWeapon(Tarvex::Equipment::Weapon_RPG7);
    Step(2, 1.0f / 30.0f);
    EXPECT_EQ(upgrade->GetShopText(), Tarvex::I18N::LanguageManager::Data().waveDefenseShop.InvalidWeaponToUpgrade);

    StandAt(*level, *mode);
    const int dp = mode->DefensePoints();
    for (int price : {500, 1000}) {
        EXPECT_EQ(level->Cost(), price);
        mode->InteractShop();
        Step(1, 1.0f / 30.0f);
    }
    EXPECT_EQ(W::MaxConstructionLevel(), 5);
    EXPECT_EQ(mode->DefensePoints(), dp - 1500);
    EXPECT_EQ(level->Cost(), 1500);
    // A sentry of the hordes' defence at level 5: 300 + 4 x 100 hit points, 20 more damage.
    auto* site = Find<Tarvex::WaveDefenseSentryGunShop>(-1);
    ASSERT_TRUE(site);
    Grant(*mode, 2000);
    StandAt(*site, *mode);
    for (int i = 0; i < 5; ++i) mode->InteractShop();
    EXPECT_EQ(site->Level(), 5);
    ASSERT_TRUE(site->Construction());
    EXPECT_FLOAT_EQ(site->Construction()->Health()->MaxValue(), 700);
    EXPECT_FLOAT_EQ(site->Construction()->CurrentWeapon()->Damage(), 30);
}

// The next battle starts from the default maximum again.
TEST_F(WaveDefenseBattle, TheConstructionMaximumIsResetWhenTheModeWakes) {
    W::SetMaxConstructionLevel(9);
    Tarvex::WaveDefense* mode = Start<Tarvex::WaveDefense>("WaveDefense", Tarvex::GameMode::WaveDefense);
    ASSERT_TRUE(mode);
    EXPECT_EQ(W::MaxConstructionLevel(), 3);
}

// A gate bought moves its flank's door 15 units past where the area begins
// and goes; the enemies come from there.
TEST_F(WaveDefenseBattle, AnExpansionMovesItsFlanksSpawnPointOutwards) {
    Tarvex::WaveDefense* mode = Start<Tarvex::WaveDefense>("WaveDefense", Tarvex::GameMode::WaveDefense);
    ASSERT_TRUE(mode);
    auto* gate = Find<Tarvex::WaveDefenseMapExpandShop>(-1);
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->Cost(), 50);
    const float before = mode->GetSpawnPoints()[0]->Position().x;
    Grant(*mode, 60);
    StandAt(*gate, *mode);
    mode->InteractShop();
    Step(2, 1.0f / 30.0f);
    EXPECT_EQ(mode->DefensePoints(), 10);
    EXPECT_FLOAT_EQ(mode->GetSpawnPoints()[0]->Position().x, -40 - 15);
    EXPECT_LT(mode->GetSpawnPoints()[0]->Position().x, before);
    EXPECT_TRUE(gate->Expanded() && gate->Hidden());
    EXPECT_FALSE(Find<Tarvex::WaveDefenseMapExpandShop>(1)->Expanded());
    // Bought once: a second request finds the area open and is refunded.
    const int dpBefore = mode->DefensePoints();
    mode->AddPendingPayment(50);
    gate->DestroyExpandShopFromMaster(50);
    EXPECT_EQ(mode->DefensePoints(), dpBefore + 50);
    EXPECT_FLOAT_EQ(mode->GetSpawnPoints()[0]->Position().x, -55);
}

// What the host takes on trust from nobody: a build at the wrong price, one
// beyond the buyer's account, awards out of range, a wave out of turn, a
// refund beyond what is pending, a lower construction maximum.
TEST_F(WaveDefenseBattle, TheHostRefusesPurchasesItsAccountAndPricesDoNotCover) {
    Tarvex::WaveDefense* mode = Start<Tarvex::WaveDefense>("WaveDefense", Tarvex::GameMode::WaveDefense);
    ASSERT_TRUE(mode);
    auto* site = Find<Tarvex::WaveDefenseSentryGunShop>(1);
    ASSERT_TRUE(site);
    // Nothing granted yet: the host's account of this player is empty.
    EXPECT_EQ(mode->HostBalance(W::RequestActor()), 0);
    mode->SetDefensePoints(50);
    StandAt(*site, *mode);
    mode->InteractShop();
    EXPECT_FALSE(site->Construction());
    EXPECT_EQ(mode->DefensePoints(), 50);  // paid and refunded
    // Granted by the host: built at the right price only.
    mode->GiveDP(75);
    site->ConstructFromMaster(0);
    EXPECT_FALSE(site->Construction());
    site->ConstructFromMaster(50);
    EXPECT_TRUE(site->Construction());
    EXPECT_EQ(mode->HostBalance(W::RequestActor()), 75 - 50);
    // Awards outside 1 to 75 and a wave out of turn change nothing.
    const int dp = mode->DefensePoints();
    mode->GiveDP(0);
    mode->GiveDP(76);
    mode->GiveDP(-5);
    EXPECT_EQ(mode->DefensePoints(), dp);
    const int wave = mode->Wave();
    mode->SyncWaveStartCounter(wave + 3);
    EXPECT_EQ(mode->Wave(), wave);
    // No completion of a wave that has not begun.
    mode->SyncWaveComplete();
    EXPECT_EQ(mode->DefensePoints(), dp);
    mode->RefundDP(W::RequestActor(), 40, 0);
    EXPECT_EQ(mode->DefensePoints(), dp);
    mode->SyncMaxConstructionLevel(2);
    EXPECT_EQ(W::MaxConstructionLevel(), 3);
    // Outside endless play the construction maximum cannot be bought.
    mode->RaiseConstructionLevelFromBuyer(500);
    EXPECT_EQ(W::MaxConstructionLevel(), 3);
}

}  // namespace

namespace {

// The scripted player's course in both defences: an enemy at hand among
// biters is left to the player's own fight against a horde (holding the
// middle, the soldier stood bitten from both sides); among soldiers it holds
// and backs away as before.
TEST_F(WaveDefenseBattle, TheCourseLeavesBitersAtHandToTheHordeFight) {
    for (const bool horde : {false, true}) {
        SCOPED_TRACE(horde ? "WaveDefenseZ" : "WaveDefense");
        WaveDefenseModeBase* mode = horde ? static_cast<WaveDefenseModeBase*>(
                                                Start<Tarvex::WaveDefenseZ>("WaveDefenseZ", Tarvex::GameMode::WaveDefenseZ))
                                          : Start<Tarvex::WaveDefense>("WaveDefense", Tarvex::GameMode::WaveDefense);
        ASSERT_NE(mode, nullptr);
        Tarvex::IScriptedCourse* course = mode->ScriptedCourse();
        ASSERT_NE(course, nullptr);
        Tarvex::PlayerController* soldier = Soldier();
        ASSERT_NE(soldier, nullptr);
        soldier->Teleport({0, 0.1f, 0});
        Step(2, 1.0f / 30.0f);
        Engine::GameObject* enemy =
            Tarvex::InGameUnitManager::Instance()->SpawnEnemy(horde ? "EnemyZombie" : "Enemy", Engine::Vector3{2.5f, 0.1f, 0});
        ASSERT_NE(enemy, nullptr);
        Step(2, 1.0f / 30.0f);
        EXPECT_EQ(course->NextStep(*soldier, 0).fight, horde);
        Kill(*enemy->GetComponent<Tarvex::Health>());
        Step(2, 1.0f / 30.0f);
        EXPECT_FALSE(course->NextStep(*soldier, 0).fight);
    }
}

}  // namespace
