/*
 * Checks the rules of the Stronghold mode in two layers: plain tests of its number tables, then
 * tests on the loaded scene. The scene tests go through Start, which loads the battle and steps it
 * until it has begun, and then drive it by clicks on the command panel, by direct calls of the
 * handlers, or by setting private state through a small access class. Time passes only when a test
 * steps the frames, so waits are counted in steps of a thirtieth of a second. Expected amounts are
 * written out as numbers, which means that a change of balance in the mode has to be made here
 * too.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "app/GlobalData.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "battle/InGameUnitManager.h"
#include "battle/Interactable.h"
#include "battle/Net.h"
#include "characters/AutoHeal.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HealthTypes.h"
#include "characters/HumanoidStationaryCharacterController.h"
#include "characters/PlayerController.h"
#include "characters/StationaryVehicleCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Sprites.h"
#include "engine/gfx/text/Fonts.h"
#include "engine/net/NetworkStream.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/ModeSceneTest.h"
#include "modes/warfare/SinglePlayRespawn.h"
#include "modes/warfare/Stronghold.h"
#include "modes/warfare/StrongholdShops.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

// What the tests set that only the battle itself changes.
class StrongholdTestAccess {
public:
    // Flags a wave as running without starting one, so a test can have production work without the
    // rest of a wave.
    static void SetWaveInProgress(Stronghold& s, bool on) { s.m_WaveInProgress = on; }
    // Hands out a reference, so a test can assign a level directly. Nothing is paid, and whatever
    // a purchase does besides raising the level does not happen.
    static int& Level(Stronghold& s, StrongholdCommand c) { return s.m_CommandLevels[c]; }
};

}  // namespace Tarvex

namespace {

using Tarvex::Difficulty;
using Tarvex::Stronghold;
using Tarvex::StrongholdCommand;
using Tarvex::StrongholdCommandType;
using C = Tarvex::StrongholdCommand;

// ---- the code's tables ----

TEST(StrongholdTables, WaveCountsGrowWithTheWavePhaseAndDifficulty) {
    // The phase counts from 0 and is used twice: as the index into the phase table and as an
    // argument of the count itself.
    struct Case {
        Difficulty d;
        int wave, phase, infantry, hmgv, ifv, mbt;
    };
    // The rows vary wave, phase and difficulty together. Two of them share wave 1 and phase 0 and
    // differ only in difficulty: Easy and Nightmare both give 30 infantry, but 3 against 4 HMGVs.
    const Case cases[] = {
        {Difficulty::Easy, 1, 0, 30, 3, 1, 0},       {Difficulty::Nightmare, 13, 3, 84, 11, 6, 4},
        {Difficulty::Hard, 3, 1, 44, 5, 2, 1},       {Difficulty::Normal, 5, 3, 68, 7, 3, 1},
        {Difficulty::Extreme, 7, 2, 62, 7, 4, 1},    {Difficulty::Nightmare, 1, 0, 30, 4, 1, 0},
        {Difficulty::Normal, 6, 3, 70, 8, 3, 1},
    };
    const auto& phases = Tarvex::StrongholdPhases();
    for (const Case& c : cases) {
        const auto n = Tarvex::StrongholdWaveCountsOf(phases[c.phase], c.phase, c.wave, c.d);
        SCOPED_TRACE(Engine::Str(Engine::EnumName(c.d), " wave ", c.wave));
        EXPECT_EQ(n.infantry, c.infantry);
        EXPECT_EQ(n.hmgv, c.hmgv);
        EXPECT_EQ(n.ifv, c.ifv);
        EXPECT_EQ(n.mbt, c.mbt);
        // Added up from the expected row and not from the result, so a kind of unit left out of
        // Total shows. For Hard, wave 3, that is 44 + 5 + 2 + 1 = 52.
        EXPECT_EQ(n.Total(), c.infantry + c.hmgv + c.ifv + c.mbt);
    }
}

TEST(StrongholdTables, WavesPerPhaseEliteChanceAndExtraVehiclesByDifficulty) {
    struct Case {
        Difficulty d;
        int waves, elite;
        Tarvex::StrongholdExtraVehicles last;  // phase 3 and later
    };
    const Case cases[] = {{Difficulty::Easy, 1, 0, {0, 0, 0}},     {Difficulty::Normal, 1, 5, {1, 0, 0}},
                          {Difficulty::Hard, 2, 10, {0, 1, 0}},    {Difficulty::Extreme, 3, 25, {1, 1, 1}},
                          {Difficulty::Nightmare, 4, 50, {3, 2, 2}}};
    for (const Case& c : cases) {
        EXPECT_EQ(Stronghold::GetWavePerPhase(c.d), c.waves);
        EXPECT_EQ(Stronghold::EliteSpawnChanceOf(c.d), c.elite);
        // Two phases with the same expected row: the extra vehicles stop growing at phase 3, and
        // phase 7 must give no more.
        for (int phase : {3, 7}) {
            const auto e = Tarvex::StrongholdExtraVehiclesOf(phase, c.d);
            EXPECT_EQ(e.hmgv, c.last.hmgv);
            EXPECT_EQ(e.ifv, c.last.ifv);
            EXPECT_EQ(e.mbt, c.last.mbt);
        }
    }
    // 9 is no named difficulty. Both lookups have to throw on such a value instead of falling back
    // to some default.
    EXPECT_THROW(Stronghold::GetWavePerPhase(static_cast<Difficulty>(9)), std::invalid_argument);
    EXPECT_THROW(Stronghold::EliteSpawnChanceOf(static_cast<Difficulty>(9)), std::invalid_argument);
}

TEST(StrongholdTables, CommandsCostsPurchasesAndLines) {
    struct Case {
        StrongholdCommand c;
        int cost, purchases;
    };
    // Production lines are bought once, upgrades ten times. Other tests set their resources from
    // these costs, such as 1000 for ten levels of UpgradeMoreResources at 100 each.
    const Case cases[] = {{C::ProduceInfantry, 200, 1},        {C::ProduceAntiTank, 300, 1},
                          {C::ProduceHMGV, 600, 1},            {C::ProduceIFV, 850, 1},
                          {C::ProduceMBT, 1000, 1},            {C::UpgradeBarricade, 20, 10},
                          {C::UpgradeSentryGun, 20, 10},       {C::UpgradeRocketSentryGun, 20, 10},
                          {C::UpgradeAutoRepair, 45, 10},      {C::UpgradeMachineGunner, 20, 10},
                          {C::UpgradeHQHealth, 60, 10},        {C::UpgradeHQAutoRepair, 60, 10},
                          {C::UpgradeMoreResources, 100, 10},  {C::UpgradePlayerRespawnTime, 150, 10}};
    // Ties the table to the mode's command list: a command added there fails here until it has a
    // row. It is an ASSERT because the loop below means little when the two differ.
    ASSERT_EQ(Tarvex::StrongholdCommands().size(), std::size(cases));
    for (const Case& c : cases) {
        EXPECT_EQ(Tarvex::StrongholdCommandInfoOf(c.c).cost, c.cost);
        EXPECT_EQ(Tarvex::StrongholdCommandInfoOf(c.c).purchases, c.purchases);
    }
    EXPECT_THROW(Tarvex::StrongholdCommandInfoOf(static_cast<StrongholdCommand>(55)), std::invalid_argument);
    // Each pair is the limit of units at one time and the seconds between two of them, in the
    // order of the mode's own list. The first, 4 and 5, is the infantry line.
    const std::vector<std::pair<int, float>> lines{{4, 5}, {3, 10}, {3, 30}, {3, 60}, {2, 90}};
    // Must hold before the loop, which uses the index of this list on the mode's list as well.
    ASSERT_EQ(Tarvex::StrongholdProductionLines().size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(Tarvex::StrongholdProductionLines()[i].limit, lines[i].first);
        EXPECT_EQ(Tarvex::StrongholdProductionLines()[i].interval, lines[i].second);
    }
}

// ---- the battle ----

// The authored Stronghold scene as it runs, with a soldier who does not die.
class StrongholdRules : public ModeTestSupport::ModeSceneTest {
protected:
    // Gives null when the scene fails to load, which is why each test checks the result first. The
    // battle is already under way on return, and later steps carry it on.
    Stronghold* Start() {
        // The English texts, as the boot scene's manager loads them.
        if (!Tarvex::I18N::LanguageManager::Instance()) {
            auto* texts = Engine::CreateObject("Texts")->AddComponent<Tarvex::I18N::LanguageManager>();
            texts->SetLanguage(Tarvex::I18N::Language::English);
        }
        Stronghold* s = Load<Stronghold>("Stronghold", Tarvex::GameMode::Stronghold);
        if (!s) return nullptr;
        // Ends after 120 steps, 4 s of battle, even if the battle has not begun. No failure is
        // raised for that here.
        for (int i = 0; i < 120 && !s->BattleBegun(); ++i) Step(1, 1.0f / 30.0f);
        // Enough health that stray fire during a long run of steps does not kill him and disturb
        // what the test measures.
        Soldier()->Health()->Initialize(1e6f);
        return s;
    }
    static Tarvex::PlayerController* Soldier() { return Tarvex::PlayerController::Instance(); }
    // Steps whole frames and drops the rest of a fraction: 4.5 s gives 135 steps.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 30); ++i) Step(1, 1.0f / 30.0f);
    }
    template <class Shop>
    static Shop* FirstShop() {
        // Picks the shop with the smallest x, so the choice does not depend on the order in which
        // the objects are found. It stays null when the scene has no shop of this type.
        Shop* best = nullptr;
        for (Shop* s : Engine::Runtime::Get().FindObjectsOfType<Shop>())
            if (!best || s->GetTransform().Position().x < best->GetTransform().Position().x) best = s;
        return best;
    }
    static void PutSoldierAt(float x) { Soldier()->GetTransform().SetPosition({x, 0.2f, 0}); }
    // What a defence stands at: its health and armour maxima, its weapon's
    // damage and its self-repair.
    struct Figures {
        float health, armor, damage, heal, healDistance;
        bool nearPlayer;
    };
    // The ASSERTs return from this helper alone, so a missing weapon or AutoHeal fails the test
    // without ending it. Armour is compared only when the expected figure is above 0, as the
    // rocket sentry's row has 0.
    static void ExpectDefence(Tarvex::BaseCharacterController& unit, const Figures& f) {
        ASSERT_TRUE(unit.Health());
        EXPECT_FLOAT_EQ(unit.Health()->MaxValue(), f.health);
        if (f.armor > 0) {
            ASSERT_TRUE(unit.Armor());
            EXPECT_FLOAT_EQ(unit.Armor()->MaxValue(), f.armor);
        }
        ASSERT_TRUE(unit.CurrentWeapon());
        EXPECT_NEAR(unit.CurrentWeapon()->Damage(), f.damage, 1e-3f);
        const auto* heal = unit.GetGameObject().GetComponent<Tarvex::AutoHeal>();
        ASSERT_TRUE(heal);
        EXPECT_FLOAT_EQ(heal->HealAmount(), f.heal);
        EXPECT_FLOAT_EQ(heal->HealDistance(), f.healDistance);
        EXPECT_EQ(heal->OnlyHealWhenNearByThePlayer(), f.nearPlayer);
    }
    // A click on the row's buy button of the tab shown.
    static bool Buy(Stronghold& s, StrongholdCommand c) {
        Engine::GameObject* button = s.CommandBuyButton(c);
        // False means that the row has no button, either because it is sold out or because its tab
        // is not shown. True means only that the click was made; a purchase refused for lack of
        // resources returns true as well.
        if (!button) return false;
        Tarvex::UI::Widgets::Click(button);
        return true;
    }
};

TEST_F(StrongholdRules, TheSceneBindsTheHQBasesAndShopsAndOpensOnTheHost) {
    Stronghold* s = Start();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->HQ());
    std::string why;
    // The scene's own check fills in the reason, which is printed when it fails.
    EXPECT_TRUE(s->SceneInvariantsHold(why)) << why;
    ASSERT_EQ(s->BaseGroups().size(), 3u);
    for (std::size_t i = 0; i < s->BaseGroups().size(); ++i) {
        EXPECT_NE(s->BaseGroups()[i].Base, nullptr) << i;
        EXPECT_EQ(s->BaseGroups()[i].Unlocked, i == 0) << i;
        // The first group is open from the start, so a shop is asked for only from the second
        // group on.
        if (i > 0) {
            EXPECT_NE(s->BaseGroups()[i].BaseShop, nullptr) << i;
        }
    }
    auto& allies = Tarvex::InGameUnitManager::Instance()->SpawnedAllies();
    // The HQ has to be listed among the allied units like any spawned soldier.
    EXPECT_NE(std::find(allies.begin(), allies.end(), s->HQ()), allies.end());
    // The second base's shop waits for the first.
    EXPECT_TRUE(s->BaseGroups()[1].BaseShop->PreviousUnlocked());
    EXPECT_FALSE(s->BaseGroups()[2].BaseShop->PreviousUnlocked());
    EXPECT_FALSE(s->PanelOpen());
    // Single play: the Upgrades tab has the respawn row last.
    ASSERT_EQ(s->CommandsOf(StrongholdCommandType::Upgrades).size(), 9u);
    // The position matters as well as the presence: a row added behind this one breaks the check.
    EXPECT_EQ(s->CommandsOf(StrongholdCommandType::Upgrades).back(), C::UpgradePlayerRespawnTime);
    EXPECT_EQ(s->CommandsOf(StrongholdCommandType::Production).size(), 5u);
}

TEST_F(StrongholdRules, ThePanelSellsToTheLastResourceAndRefusesBelowIt) {
    Stronghold* s = Start();
    ASSERT_NE(s, nullptr);
    Tarvex::UI::Widgets::Click(s->OpenCommandPanelButton());
    ASSERT_TRUE(s->PanelOpen());
    EXPECT_EQ(s->CommandType(), StrongholdCommandType::Production);
    // One short of the price of 200. The click goes through, but the balance and the level must
    // stay as they are and the error box must open.
    s->SetResources(199);
    ASSERT_TRUE(Buy(*s, C::ProduceInfantry));
    EXPECT_EQ(s->Resources(), 199);
    EXPECT_EQ(s->GetCommandLevel(C::ProduceInfantry), 0);
    ASSERT_TRUE(s->ErrorPanel()->ActiveSelf());
    Tarvex::UI::Widgets::Click(s->CloseErrorButton());
    EXPECT_FALSE(s->ErrorPanel()->ActiveSelf());
    // Exactly the price, the other side of the limit: the purchase is allowed and leaves 0.
    s->SetResources(200);
    ASSERT_TRUE(Buy(*s, C::ProduceInfantry));
    EXPECT_EQ(s->Resources(), 0);
    EXPECT_EQ(s->GetCommandLevel(C::ProduceInfantry), 1);
    // A bought line keeps no button.
    EXPECT_EQ(s->CommandBuyButton(C::ProduceInfantry), nullptr);
    // Up to the tenth level, then the row shows its last state.
    Tarvex::UI::Widgets::Click(s->CommandTabButton(StrongholdCommandType::Upgrades));
    ASSERT_EQ(s->CommandType(), StrongholdCommandType::Upgrades);
    // Ten levels at 100 each, so the last click takes the balance to exactly 0.
    s->SetResources(1000);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Buy(*s, C::UpgradeMoreResources)) << i;
    EXPECT_EQ(s->GetCommandLevel(C::UpgradeMoreResources), 10);
    EXPECT_EQ(s->Resources(), 0);
    EXPECT_EQ(s->CommandBuyButton(C::UpgradeMoreResources), nullptr);
    // Ten levels at a twentieth each take off half of the interval, which leaves 0.5 s.
    EXPECT_FLOAT_EQ(s->ResourceInterval(), 0.5f);
    // A second open starts on Production again.
    Tarvex::UI::Widgets::Click(s->CloseCommandPanelButton());
    // The panel was closed on the Upgrades tab, so showing Production now proves that the tab is
    // not remembered.
    Tarvex::UI::Widgets::Click(s->OpenCommandPanelButton());
    EXPECT_EQ(s->CommandType(), StrongholdCommandType::Production);
}

TEST_F(StrongholdRules, UpgradeDescriptionsFillOneLevelsAmounts) {
    Stronghold* s = Start();
    ASSERT_NE(s, nullptr);
    // The amounts are the sum over the levels given: three levels of +100 health, +10 repair and
    // +10 % damage read as 300, 30 and 30.
    EXPECT_EQ(s->GetUpgradeDescription(C::UpgradeSentryGun, 3), "Health +300, repair +30/s, damage +30%");
    EXPECT_EQ(s->GetUpgradeDescription(C::UpgradeMachineGunner, 2), "Health +50, armour +50, regen 10/s, damage +30%");
    // Half a second a level, as the wait falls (10 s, 9.5 s, ... 5 s).
    EXPECT_EQ(s->GetUpgradeDescription(C::UpgradePlayerRespawnTime, 1), "Respawn 0.5 s sooner");
    // A whole number is written without decimals, 2 and not 2.0, while level 1 above keeps its
    // 0.5.
    EXPECT_EQ(s->GetUpgradeDescription(C::UpgradePlayerRespawnTime, 4), "Respawn 2 s sooner");
    EXPECT_EQ(s->GetUpgradeDescription(C::UpgradePlayerRespawnTime, 10), "Respawn 5 s sooner");
    // The tick between incomes is a twentieth shorter a level.
    EXPECT_EQ(s->GetUpgradeDescription(C::UpgradeMoreResources, 10), "Resource tick 50% shorter");
    EXPECT_EQ(s->GetCommandDescription(C::ProduceInfantry),
              "One infantry soldier every 5 s during a wave, up to 4 at a time.");
    // Production and upgrade commands have separate texts, and each function throws when handed a
    // command of the other kind. ApplyUpgrade refuses a production line in the same way.
    EXPECT_THROW(s->GetCommandDescription(C::UpgradeHQHealth), std::invalid_argument);
    EXPECT_THROW(s->GetUpgradeDescription(C::ProduceMBT, 1), std::invalid_argument);
    EXPECT_THROW(s->ApplyUpgrade(C::ProduceMBT), std::invalid_argument);
}

TEST_F(StrongholdRules, UpgradesReachLivingAndNewDefences) {
    Stronghold* s = Start();
    ASSERT_NE(s, nullptr);
    // Built before anything is bought, so the later checks on it show that an upgrade reaches a
    // gun already standing.
    Tarvex::StationaryVehicleCharacterController* old = s->CreateSentryGun({10, 0.1f, 0});
    ASSERT_NE(old, nullptr);
    ASSERT_NE(old->CurrentWeapon(), nullptr);
    EXPECT_FLOAT_EQ(old->CurrentWeapon()->Damage(), 20);
    Tarvex::UI::Widgets::Click(s->OpenCommandPanelButton());
    Tarvex::UI::Widgets::Click(s->CommandTabButton(StrongholdCommandType::Upgrades));
    // Three levels at 20 each.
    s->SetResources(60);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Buy(*s, C::UpgradeSentryGun));
    // With +100 health a level, 1800 stands for a base of 1500 and three levels. The damage goes
    // from 20 to 20 x 1.3 = 26.
    EXPECT_FLOAT_EQ(old->Health()->MaxValue(), 1800);
    EXPECT_NEAR(old->CurrentWeapon()->Damage(), 26, 1e-3);
    // The counterpart to the old gun: nothing is bought after it is built, so its figures come
    // from the levels in force at creation.
    Tarvex::StationaryVehicleCharacterController* fresh = s->CreateSentryGun({14, 0.1f, 0});
    ASSERT_NE(fresh, nullptr);
    EXPECT_FLOAT_EQ(fresh->Health()->MaxValue(), 1800);
    EXPECT_NEAR(fresh->CurrentWeapon()->Damage(), 26, 1e-3);
    // The barricade's and the HQ's upgrades.
    Tarvex::BaseCharacterController* wall = s->CreateBarricade({18, 0.1f, 0});
    ASSERT_NE(wall, nullptr);
    // Two barricade levels at 20 and three HQ levels at 60. The HQ purchases below need the full
    // 180 that the barricade leaves.
    s->SetResources(40 + 180);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Buy(*s, C::UpgradeBarricade));
    EXPECT_FLOAT_EQ(wall->Health()->MaxValue(), 4600);
    const auto* heal = wall->GetGameObject().GetComponent<Tarvex::AutoHeal>();
    ASSERT_NE(heal, nullptr);
    EXPECT_FLOAT_EQ(heal->HealAmount(), 110);
    EXPECT_TRUE(heal->OnlyHealWhenNearByThePlayer());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Buy(*s, C::UpgradeHQHealth));
    EXPECT_FLOAT_EQ(s->HQ()->Health()->MaxValue(), 8000);
    // A turret that lost its weapon is passed over, not crashed on.
    if (Tarvex::WeaponBase* gun = old->CurrentWeapon()) gun->DestroyImmediate();
    // Lets the turret run two frames without its weapon before the next upgrade goes over the
    // standing guns.
    Step(2, 1.0f / 30.0f);
    s->SetResources(20);
    EXPECT_TRUE(Buy(*s, C::UpgradeSentryGun));
}

TEST_F(StrongholdRules, TwoLevelsOfTheRocketSentryAndTheMachineGunner) {
    Stronghold* s = Start();
    ASSERT_NE(s, nullptr);
    Tarvex::StationaryVehicleCharacterController* rocket = s->CreateRocketSentryGun({10, 0.1f, 0});
    Tarvex::HumanoidStationaryCharacterController* gunner = s->SpawnAllyStationaryMGUnit({12, 0.1f, 0});
    ASSERT_TRUE(rocket && gunner);
    ExpectDefence(*rocket, {7500, 0, 300, 50, 10, true});
    ExpectDefence(*gunner, {300, 300, 20, 0, 0, false});
    Tarvex::UI::Widgets::Click(s->OpenCommandPanelButton());
    Tarvex::UI::Widgets::Click(s->CommandTabButton(Tarvex::StrongholdCommandType::Upgrades));
    // Four clicks at 20 each. The balance of 0 checked after the loop shows that none was refused.
    s->SetResources(80);
    for (C c : {C::UpgradeRocketSentryGun, C::UpgradeRocketSentryGun, C::UpgradeMachineGunner, C::UpgradeMachineGunner}) {
        Engine::GameObject* buy = s->CommandBuyButton(c);
        ASSERT_TRUE(buy);
        Tarvex::UI::Widgets::Click(buy);
    }
    EXPECT_EQ(s->Resources(), 0);
    // Level 2 of each: +250 health, +25 repair and +10 % damage a level for
    // the rocket sentry; +25 health and armour, 5 regeneration and +15 %
    // damage a level for the gunner.
    const Figures rocket2{8000, 0, 360, 100, 10, true};
    // From the base row above: 300 + 2 x 25 = 350 for health and for armour, 20 x 1.3 = 26 damage,
    // 2 x 5 = 10 regeneration.
    const Figures gunner2{350, 350, 26, 10, 0, false};
    ExpectDefence(*rocket, rocket2);
    ExpectDefence(*gunner, gunner2);
    // Checked against the same rows as the pair that stood during the purchases, so both ways of
    // applying a level have to agree.
    Tarvex::StationaryVehicleCharacterController* newRocket = s->CreateRocketSentryGun({14, 0.1f, 0});
    Tarvex::HumanoidStationaryCharacterController* newGunner = s->SpawnAllyStationaryMGUnit({16, 0.1f, 0});
    ASSERT_TRUE(newRocket && newGunner);
    ExpectDefence(*newRocket, rocket2);
    ExpectDefence(*newGunner, gunner2);
}

TEST_F(StrongholdRules, ProductionStopsAtTheLineLimit) {
    Stronghold* s = Start();
    ASSERT_NE(s, nullptr);
    // The line is switched on without the panel, so no resources are needed.
    Tarvex::StrongholdTestAccess::Level(*s, C::ProduceInfantry) = 1;
    Tarvex::StrongholdTestAccess::SetWaveInProgress(*s, true);
    // At one soldier every 5 s, 40 s would be time for eight. The line has to stop at its limit of
    // 4.
    Seconds(40);
    EXPECT_EQ(s->Produced(C::ProduceInfantry), 4);
    // Takes back the flag set by hand, so the battle is not torn down as if a wave were running.
    Tarvex::StrongholdTestAccess::SetWaveInProgress(*s, false);
}

TEST_F(StrongholdRules, TheRespawnWaitFollowsTheUpgrade) {
    Stronghold* s = Start();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->GetPlayerRespawnTime(), 10);
    Tarvex::UI::Widgets::Click(s->OpenCommandPanelButton());
    Tarvex::UI::Widgets::Click(s->CommandTabButton(StrongholdCommandType::Upgrades));
    // Four levels at 150 each.
    s->SetResources(600);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Buy(*s, C::UpgradePlayerRespawnTime));
    // 10 s less 4 x 0.5 s.
    EXPECT_FLOAT_EQ(s->GetPlayerRespawnTime(), 8);
    ASSERT_NE(s->Respawn(), nullptr);
    // The respawn routine holds a wait of its own. Both values are checked because a purchase that
    // changed only the mode's figure would leave the soldier waiting the old time.
    EXPECT_FLOAT_EQ(s->Respawn()->Wait(), 8);
}

TEST_F(StrongholdRules, APlayerDeathCostsFiftyAWave) {
    Stronghold* s = Start();
    ASSERT_NE(s, nullptr);
    // The loss is 50 times the wave, here 3 x 50 = 150. It is more than the 100 in hand, and the
    // balance goes below zero instead of stopping there.
    s->SetWave(3);
    s->SetResources(100);
    // Called directly, so the loss is measured without killing the soldier or running his respawn.
    s->HandlePlayerDead();
    EXPECT_EQ(s->Resources(), -50);
    EXPECT_EQ(s->WarningMessageShown(), "You went down and lost 150 resources!");
}

TEST_F(StrongholdRules, TheHQWarningComesOnceInFiveSeconds) {
    Stronghold* s = Start();
    ASSERT_NE(s, nullptr);
    // The first hit shows the warning and starts the lock that holds back further ones.
    s->HandleHQHit();
    EXPECT_TRUE(s->HQHitWarningLocked());
    Seconds(1);
    // Clears the first banner. Otherwise its text would still be there and the second hit could
    // not be seen to add nothing.
    s->HideWarningMessage();
    s->HandleHQHit();
    EXPECT_EQ(s->WarningMessageShown(), "");
    // Together with the second before, 5.5 s have passed since the first hit, just over the lock's
    // five. The hit in between must not have started the time anew.
    Seconds(4.5f);
    EXPECT_FALSE(s->HQHitWarningLocked());
    s->HandleHQHit();
    EXPECT_EQ(s->WarningMessageShown(), Tarvex::I18N::LanguageManager::Data().game.HQUnderAttack);
}

TEST_F(StrongholdRules, ABaseIsBreachedOnceByAnEnemyPastIt) {
    Stronghold* s = Start();
    ASSERT_NE(s, nullptr);
    Tarvex::StrongholdBase* base = s->BaseGroups()[1].Base;
    ASSERT_NE(base, nullptr);
    // The second base starts locked, so it is opened by hand before its status is watched.
    base->Unlock();
    int breaches = 0;
    // The counter is captured by reference and tells one breach from a breach reported again each
    // frame.
    base->OnBreach().AddListener([&](Tarvex::StrongholdBase&) { ++breaches; });
    const float x = base->GetTransform().Position().x;
    // Just under 20 to the right of the base, where one step is enough to make it Engaging.
    Engine::GameObject* enemy = Tarvex::InGameUnitManager::Instance()->SpawnEnemy({x + 19.9f, 0.1f, 0});
    ASSERT_NE(enemy, nullptr);
    Step(1, 1.0f / 30.0f);
    EXPECT_EQ(base->Status(), Tarvex::StrongholdBaseStatus::Engaging);
    // Puts the enemy far to the left of the base, past it, without the walk there.
    enemy->GetTransform().SetPosition({x - 50, 0.1f, 0});
    // Three frames with the enemy still past the base: the event must come once and not in each of
    // them.
    Step(3, 1.0f / 30.0f);
    EXPECT_EQ(base->Status(), Tarvex::StrongholdBaseStatus::Breached);
    EXPECT_EQ(breaches, 1);
    base->Reset();
    // Read before another step, while the enemy is still past the base.
    EXPECT_EQ(base->Status(), Tarvex::StrongholdBaseStatus::Idle);
}

TEST_F(StrongholdRules, AutoHealLeavesADestroyedBarricadeDestroyed) {
    Stronghold* s = Start();
    ASSERT_NE(s, nullptr);
    // Placed one step from the soldier, because the barricade heals itself only while the player
    // is near. Farther away the test would pass without any healing being tried.
    Tarvex::BaseCharacterController* wall = s->CreateBarricade({Soldier()->GetTransform().Position().x + 1, 0.1f, 0});
    ASSERT_NE(wall, nullptr);
    s->SetResources(0);
    // The highest level of repair, set without paying, gives healing its best chance of raising
    // the wreck.
    Tarvex::StrongholdTestAccess::Level(*s, C::UpgradeAutoRepair) = 10;
    Tarvex::Health* h = wall->Health();
    h->TakeDamage(0, 0, 1e7f, 0, 0, 0);
    ASSERT_TRUE(h->Dead());
    // Time for repair to run many times over. The barricade must stay dead with no health above 0,
    // and it must be gone from the list of allied barricades.
    Seconds(3);
    EXPECT_TRUE(h->Dead());
    EXPECT_LE(h->Value(), 0);
    EXPECT_TRUE(s->AllyBarricades().empty());
}

TEST_F(StrongholdRules, AShopChecksItsBuyerAndBuildsOnce) {
    Stronghold* s = Start();
    ASSERT_NE(s, nullptr);
    auto* shop = FirstShop<Tarvex::StrongholdSentryShop>();
    ASSERT_NE(shop, nullptr);
    const float x = shop->GetTransform().Position().x;
    s->SetResources(1000);
    // Out of reach: refused, nothing paid.
    PutSoldierAt(x + 30);
    // Calls the handler of the purchase directly, so the refusal has to come from its own check of
    // the distance and not from the prompt on the player's side.
    shop->HandlePurchaseFromMaster();
    EXPECT_EQ(s->Resources(), 1000);
    EXPECT_EQ(shop->Character(), nullptr);
    PutSoldierAt(x);
    // The same call as before with only the soldier's place changed, which shows that the distance
    // was the reason for the refusal.
    shop->HandlePurchaseFromMaster();
    EXPECT_EQ(s->Resources(), 1000 - shop->Cost());
    ASSERT_NE(shop->Character(), nullptr);
    // A second press while the gun stands builds nothing more.
    shop->HandlePurchaseFromMaster();
    EXPECT_EQ(s->Resources(), 1000 - shop->Cost());
    EXPECT_EQ(s->AllySentryGuns().size(), 1u);
    // Its death opens the shop again.
    shop->Character()->Health()->TakeDamage(0, 0, 1e7f, 0, 0, 0);
    // The shop gets two frames to notice the death before it is asked whether it is open.
    Step(2, 1.0f / 30.0f);
    EXPECT_TRUE(shop->Open());
    // Too few resources on the host: refused.
    s->SetResources(shop->Cost() - 1);
    shop->HandlePurchaseFromMaster();
    EXPECT_EQ(shop->Character(), nullptr);
    EXPECT_EQ(s->Resources(), shop->Cost() - 1);
}

TEST_F(StrongholdRules, BasesUnlockInTurnAndMoveTheFront) {
    Stronghold* s = Start();
    ASSERT_NE(s, nullptr);
    // Named by their order of unlocking: the base at index 0 is open from the start, so the first
    // shop belongs to index 1 and the second to index 2.
    Tarvex::StrongholdBaseUnlockShop* second = s->BaseGroups()[2].BaseShop;
    Tarvex::StrongholdBaseUnlockShop* first = s->BaseGroups()[1].BaseShop;
    ASSERT_TRUE(first && second);
    // The monitor: the HQ's keep and each base's bunker are drawn; a base not
    // yet bought reads "Locked" in grey, a bought one takes the idle blue.
    const auto monitor = [&](std::size_t i) {
        // Uses EXPECT and falls back to an empty colour and text when a widget is missing, because
        // an ASSERT cannot be used in a lambda that returns a value.
        const Tarvex::StrongholdBaseGroup& g = s->BaseGroups()[i];
        const auto* icon = g.BaseIcon ? g.BaseIcon->GetComponent<Engine::UI::Image>() : nullptr;
        const auto* text = g.BaseText ? g.BaseText->GetComponent<Engine::UI::Text>() : nullptr;
        EXPECT_TRUE(icon && text) << i;
        if (icon) EXPECT_TRUE(Engine::Gfx::Sprites::Has(icon->Sprite())) << i << " " << icon->Sprite();
        return std::pair{icon ? icon->GetColor() : Engine::Color{}, text ? text->GetText() : std::string()};
    };
    // The colour of the group open from the start serves as the reference for a bought base, so no
    // colour value is written here.
    const Engine::Color idle = monitor(0).first;
    for (std::size_t i : {1u, 2u}) {
        const auto [colour, text] = monitor(i);
        EXPECT_EQ(text, Tarvex::I18N::LanguageManager::Data().game.BaseLocked);
        // In a grey the channels are nearly equal, so red and blue may differ by less than 0.1.
        // The idle blue would not pass.
        EXPECT_LT(std::abs(colour.r - colour.b), 0.1f) << "a locked base is grey";
    }
    s->SetResources(5000);
    PutSoldierAt(second->GetTransform().Position().x);
    // The far base first: its shop says it is locked and sells nothing.
    Step(2, 1.0f / 30.0f);
    const auto& game = Tarvex::I18N::LanguageManager::Data().game;
    const auto offer = [](const Tarvex::Interactable& shop) { return shop.InteractMessage(); };
    // A search from position 0 backwards finds the text only at the very start, so 0 means that
    // the message begins with this line. What follows the line break is left open.
    EXPECT_EQ(offer(*second).rfind(game.BaseLocked + "\n", 0), 0u) << offer(*second);
    EXPECT_EQ(offer(*first).rfind(game.Unlock + "\n", 0), 0u) << offer(*first);
    // The player's own way in first: pressing at the locked shop must bring up the message.
    second->Interact();
    Step(1, 1.0f / 30.0f);
    EXPECT_EQ(Tarvex::UI::Widgets::GetText(s->m_ErrorMessage), game.BaseLocked);
    EXPECT_TRUE(s->m_ErrorMessage->ActiveSelf());
    // The handler of the purchase is then called without that step and has to refuse by itself,
    // although the soldier stands at the shop and has resources to spare.
    second->HandlePurchaseUnlockFromMaster();
    EXPECT_EQ(s->Resources(), 5000);
    EXPECT_FALSE(s->BaseGroups()[2].Unlocked);
    // Kept before the purchase to compare with the mode's spawn point afterwards.
    Engine::Transform* next = first->NextEnemySpawnPoint();
    PutSoldierAt(first->GetTransform().Position().x);
    first->HandlePurchaseUnlockFromMaster();
    EXPECT_EQ(s->Resources(), 5000 - first->Cost());
    EXPECT_TRUE(s->BaseGroups()[1].Unlocked);
    EXPECT_EQ(monitor(1).first, idle);
    EXPECT_EQ(monitor(1).second, Tarvex::I18N::LanguageManager::Data().game.StatusIdle);
    // Buying one base must not open the next: the third still reads as locked.
    EXPECT_EQ(monitor(2).second, Tarvex::I18N::LanguageManager::Data().game.BaseLocked);
    EXPECT_EQ(s->EnemySpawnPoint(), next);
    // The enemies' new starting point lies more than 20 beyond the base just won, so they do not
    // appear on top of it.
    EXPECT_GT(next->Position().x, s->BaseGroups()[1].Base->GetTransform().Position().x + 20);
    // The gunner is on its way.
    EXPECT_TRUE(s->BaseGroups()[1].Base->MachineGunnerDeployed());
}

TEST_F(StrongholdRules, TheHostsWordIsCheckedBeforeItBinds) {
    Stronghold* s = Start();
    ASSERT_NE(s, nullptr);
    Tarvex::StrongholdBase* bound = s->BaseGroups()[1].Base;
    const int shopId = Tarvex::Net::ViewId(s->BaseGroups()[1].BaseShop->GetGameObject());
    const int hqId = Tarvex::Net::ViewId(s->HQ()->GetGameObject());
    // A group binds once; an index outside the groups or an object without
    // the component binds nothing.
    s->SyncBase(Tarvex::Net::ViewId(bound->GetGameObject()), 2);
    // There are three groups, so 7 lies outside them.
    s->SyncBase(Tarvex::Net::ViewId(bound->GetGameObject()), 7);
    // The HQ's object does carry a base, that of group 0 as the last check of this block shows.
    // What is tested here is that group 1, already bound, keeps its own.
    s->SyncBase(hqId, 1);
    s->SyncBaseShop(shopId, 0, 300);
    s->SyncBaseShop(hqId, 1, 300);
    // A shop's object is no character that could serve as the HQ.
    s->SyncHQ(shopId);
    EXPECT_EQ(s->BaseGroups()[1].Base, bound);
    EXPECT_NE(s->BaseGroups()[2].Base, bound);
    EXPECT_EQ(s->HQ()->GetGameObject().GetComponent<Tarvex::StrongholdBase>(), s->BaseGroups()[0].Base);
    // Banners of an unknown kind or out of time are refused.
    s->ShowWarningMessage(7, 5);
    // Kind 0 is known, so in this call and the next only the time is at fault: 60 s is too long
    // and -1 is negative. The call with 5 s further down shows that the kind itself is accepted.
    s->ShowWarningMessage(0, 60);
    s->ShowWarningMessage(0, -1);
    EXPECT_EQ(s->WarningMessageShown(), "");
    s->ShowWarningMessage(0, 5);
    EXPECT_NE(s->WarningMessageShown(), "");
    // The streams drop a negative wave and an unknown status.
    {
        // The wave is the second value read. The first is an ordinary number, so only the wave is
        // out of range.
        Engine::ValueList v{Engine::Value(120), Engine::Value(-3)};
        Engine::NetworkStreamReader r(v);
        s->OnStreamRead(r);
        EXPECT_NE(s->Wave(), -3);
    }
    {
        // 9 is no value of the status. The base has to end with a defined one whatever it does
        // with the rest of the message.
        Engine::ValueList v{Engine::Value(static_cast<std::int32_t>(9))};
        Engine::NetworkStreamReader r(v);
        bound->OnStreamRead(r);
        EXPECT_TRUE(Engine::IsDefinedEnum(bound->Status()));
    }
    // A wave end for wave 0 is refused with a line in the log, and that line is what the next
    // check looks for.
    s->SyncWaveComplete(0);
    EXPECT_TRUE(Logged("refused a wave end"));
}

// The panel's texts, on both tabs and in the error box, fit their widgets
// in every language where the English ones do (laid out with the widget's
// own size, as the menus' texts are checked).
TEST_F(StrongholdRules, ThePanelsTextsFitInEveryLanguage) {
    Stronghold* s = Start();
    ASSERT_NE(s, nullptr);
    auto* texts = Tarvex::I18N::LanguageManager::Instance();
    ASSERT_NE(texts, nullptr);
    // Measuring text needs the fonts, so they are built before the first measurement.
    Engine::UI::Fonts::EnsureBuilt();
    // What does not fit, by widget, on the panel's two tabs and the error box.
    int measured = 0;
    // Returns the texts that overflow, keyed by tab, widget name and running number. The keys hold
    // no text, so the result for one language can be compared with that for another.
    auto measure = [&] {
        std::map<std::string, std::string> out;
        for (StrongholdCommandType tab : {StrongholdCommandType::Production, StrongholdCommandType::Upgrades}) {
            s->ShowCommandPanel();
            s->SelectCommandType(tab);
            s->ShowErrorPanel(Tarvex::I18N::LanguageManager::Data().game.NotEnoughResources);
            // One frame and a forced canvas update bring the new texts and rectangles up to date
            // before they are read.
            Step(1, 1.0f / 30.0f);
            Engine::UI::Canvas::ForceUpdateCanvases();
            // Tells apart widgets of the same name, such as those of the rows. It starts again on
            // each tab and counts only the texts measured, so a key means the same widget as long
            // as the same texts are measured in the same order.
            int n = 0;
            for (Engine::UI::Text* text : Engine::Runtime::Get().FindObjectsOfType<Engine::UI::Text>()) {
                if (text->GetText().empty()) continue;
                auto* rect = text->GetGameObject().GetComponent<Engine::UI::RectTransform>();
                const Engine::GameObject* panel = s->ErrorPanel();
                bool ours = false;
                // Climbs the parents, so a text belongs to the panel at whatever depth it sits
                // below the error box or the StrongholdUI object.
                for (const Engine::Transform* p = &text->GetTransform(); p; p = p->Parent())
                    if (&p->GetGameObject() == panel || p->GetGameObject().Name() == "StrongholdUI") ours = true;
                if (!rect || !ours) continue;
                const auto& r = rect->WorldRect();
                // A rectangle of no real size gives nothing to compare with, and each text in it
                // would count as too large.
                if (r.w <= 1 || r.h <= 1) continue;
                Engine::UI::TextSettings settings = text->Settings();
                const Engine::Vector2 need =
                    Engine::UI::MeasureText(text->GetText(), settings, settings.wrap ? r.w : 0);
                // A fifth of the font size, at least 2, is allowed over the edge: size 24 gives
                // 4.8, while size 8 would give 1.6 and gets 2.
                const float slack = std::max(2.0f, settings.fontSize * 0.2f);
                if (need.y > r.h + slack || need.x > r.w + slack)
                    out[Engine::Str(Engine::EnumName(tab), "/", text->GetGameObject().Name(), "#", n)] = text->GetText();
                ++n;
                ++measured;
            }
            s->HideErrorPanel();
        }
        return out;
    };
    // The baseline, taken before the language changes. A text that already overflows in English is
    // not held against the other languages.
    const auto english = measure();
    // The rows, their buttons, the tabs, the title, the lines and the error box.
    EXPECT_GT(measured, 40);
    // English comes round again in this loop and only repeats the baseline.
    for (Tarvex::I18N::Language language : Engine::AllEnumValues<Tarvex::I18N::Language>()) {
        texts->SetLanguage(language);
        for (const auto& [where, text] : measure())
            if (!english.count(where)) ADD_FAILURE() << Engine::EnumName(language) << " " << where << ": " << text;
    }
    // Start chooses English only when it has to create the manager, so one that is still there
    // would otherwise keep the last language of the loop.
    texts->SetLanguage(Tarvex::I18N::Language::English);
}

}  // namespace

namespace {

// The scripted player spends the resources of the first wave on what they
// pay for: the sentry gun by its post is built before the wave's first
// units reach the post (a rocket sentry costs more than the
// resources the first wave leaves time to gather, and waiting for it left
// the post bare through that wave); the rocket sentry comes after.
TEST_F(StrongholdRules, TheScriptedPlayerHasTheSentryBuiltBeforeTheFirstWaveReachesThePost) {
    // Set before the scene loads, so the battle starts with this difficulty.
    Tarvex::GlobalData::Difficulty = Difficulty::Easy;
    Stronghold* s = Start();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(AddScriptedPlayer(), nullptr);
    auto* sentry = FirstShop<Tarvex::StrongholdSentryShop>();
    auto* rocket = FirstShop<Tarvex::StrongholdRocketSentryShop>();
    ASSERT_TRUE(sentry && rocket);
    // Both shops must be unbuilt at the start, or a closed shop at the end would say nothing about
    // the scripted player.
    ASSERT_TRUE(sentry->Open() && rocket->Open());
    // Ten steps in front of the sentry: the post.
    const float post = sentry->GetTransform().Position().x + 10;
    // The enemies come from the right, so one is past the post when its x falls below it. Empty
    // entries in the list are skipped.
    const auto enemyPastOuter = [post] {
        for (Tarvex::BaseCharacterController* u : Tarvex::InGameUnitManager::Instance()->SpawnedEnemies())
            if (u && u->GetTransform().Position().x < post) return true;
        return false;
    };
    int frames = 0;
    // Gives up after 7200 frames, 240 s at thirty a second, so a wave that does not come cannot
    // hang the test. The check after the loop tells this end from an enemy at the post.
    for (; frames < 30 * 240 && !enemyPastOuter(); ++frames) StepWithScreens();
    ASSERT_TRUE(enemyPastOuter()) << "the first wave never came";
    EXPECT_GE(s->Wave(), 1);
    // A closed shop means that its gun has been built.
    EXPECT_FALSE(sentry->Open()) << "no sentry gun after " << frames / 30 << " s, resources " << s->Resources();
    // The rocket sentry still unbuilt at this moment shows the order of the two purchases.
    EXPECT_TRUE(rocket->Open());
}

}  // namespace
