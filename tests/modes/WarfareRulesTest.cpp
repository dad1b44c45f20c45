#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/GlobalData.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "battle/CapturePoint.h"
#include "battle/InGameUnitManager.h"
#include "battle/ItemBox.h"
#include "characters/AerialVehicleCharacterController.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "characters/VehicleCharacterController.h"
#include "engine/core/Runtime.h"
#include "engine/net/NetworkCore.h"
#include "engine/net/NetworkStream.h"
#include "engine/net/NetworkView.h"
#include "battle/Net.h"
#include <limits>
#include "engine/core/Transform.h"
#include "modes/ModeSceneTest.h"
#include "modes/warfare/FrontLine.h"
#include "modes/warfare/FrontLineZ.h"
#include "modes/warfare/WarShopManager.h"
#include "weapons/GuidedMissile.h"
#include "weapons/WeaponHooks.h"

namespace {

using Tarvex::CaptureState;
using Tarvex::UnitTeam;
using Tarvex::WarShopItem;
using Tarvex::WarShopManager;

// The rules of a front read off the authored FrontLine scene as it runs: the
// soldier stands where it is put, units die through their Health, and the
// shop sells through its buttons.
class WarfareRules : public ModeTestSupport::ModeSceneTest {
protected:
    template <class Mode = Tarvex::FrontLine>
    Mode* Start(const char* scene = "FrontLine", Tarvex::GameMode mode = Tarvex::GameMode::FrontLine) {
        Mode* m = Load<Mode>(scene, mode);
        if (!m) return nullptr;
        // Until the host has begun (garrisons, streams, income).
        for (int i = 0; i < 120 && !m->BattleBegun(); ++i) Step(1, 1.0f / 30.0f);
        Soldier()->Health()->Initialize(1e6f);
        return m;
    }
    static Tarvex::PlayerController* Soldier() { return Tarvex::PlayerController::Instance(); }
    static WarShopManager* Shop() { return WarShopManager::Instance(); }
    static void PutSoldierAt(float x) {
        Soldier()->GetTransform().SetPosition({x, 0.2f, 0});
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 30); ++i) StepWithScreens();
    }
    // Every living unit of a side, by template-made name.
    static std::vector<Tarvex::BaseCharacterController*> Living(UnitTeam team, const std::string& name = {}) {
        std::vector<Tarvex::BaseCharacterController*> out;
        for (auto* u : Tarvex::InGameUnitManager::Instance()->GetSpawnedUnits(team)) {
            if (!u || dynamic_cast<Tarvex::PlayerController*>(u)) continue;
            if (u->GetGameObject().GetComponent<Tarvex::Health>()->Dead()) continue;
            if (!name.empty() && u->GetGameObject().Name().rfind(name, 0) != 0) continue;
            out.push_back(u);
        }
        return out;
    }
    static void Kill(Tarvex::BaseCharacterController& u) {
        u.GetGameObject().GetComponent<Tarvex::Health>()->TakeDamage(0, 0, 1e7f, 0, 0, 0);
    }
    // Buys through the row's button on its tab, as a player does.
    static bool Buy(WarShopItem item) {
        WarShopManager* shop = Shop();
        if (!shop->Opened()) Tarvex::UI::Widgets::Click(shop->OpenButton());
        Tarvex::UI::Widgets::Click(shop->CategoryButtonOf(Tarvex::WarShopItemInfoOf(item).category));
        const int sold = shop->Sold();
        Tarvex::UI::Widgets::Click(shop->BuyButtonOf(item));
        return shop->Sold() > sold;
    }
    // Takes point i by standing at it until it is ours.
    void Capture(Tarvex::WarfareModeBase& mode, int i) {
        const float x = mode.Points()[i]->GetTransform().Position().x;
        for (int k = 0; k < 30 * 20 && mode.Points()[i]->CaptureState() != CaptureState::Ally; ++k) {
            PutSoldierAt(x);
            StepWithScreens();
        }
    }
};

TEST_F(WarfareRules, PointsFallInOrderAndPayAsTheRowIsTaken) {
    Tarvex::FrontLine* mode = Start();
    ASSERT_TRUE(mode);
    const auto& points = mode->Points();
    ASSERT_EQ(points.size(), 7u);
    // Sorted left to right, each waiting for its left neighbour.
    for (std::size_t i = 1; i < points.size(); ++i) {
        EXPECT_LT(points[i - 1]->GetTransform().Position().x, points[i]->GetTransform().Position().x);
        EXPECT_EQ(points[i]->PreviousCapturePoint(), points[i - 1]);
    }
    EXPECT_EQ(points[0]->CaptureState(), CaptureState::Ally);
    EXPECT_EQ(mode->GetNumberOfRemainCapturePoints(), 6);
    // Standing at the second enemy point first: it waits for the first.
    PutSoldierAt(points[2]->GetTransform().Position().x);
    Seconds(2);
    EXPECT_EQ(points[2]->TextType(), Tarvex::CapturePointTextType::CapturePrevious);
    EXPECT_EQ(points[2]->CaptureProgress(), 0);
    // One point held: one SP a second.
    Shop()->SetStrategyPoint(0);
    Seconds(3.05f);
    EXPECT_NEAR(Shop()->StrategyPoint(), 3, 1);
    // Taking the first enemy point: 50 per point held, the enemy a level up.
    const int enemyHP = Shop()->UnitData(UnitTeam::Enemy).GetLevel(Tarvex::WarfareModeUnitDataType::HP);
    Shop()->SetStrategyPoint(0);
    Capture(*mode, 1);
    ASSERT_EQ(points[1]->CaptureState(), CaptureState::Ally);
    EXPECT_GE(Shop()->StrategyPoint(), 100);
    EXPECT_LT(Shop()->StrategyPoint(), 100 + 30);
    EXPECT_EQ(Shop()->UnitData(UnitTeam::Enemy).GetLevel(Tarvex::WarfareModeUnitDataType::HP), enemyHP + 1);
    EXPECT_EQ(mode->GetNumberOfRemainCapturePoints(), 5);
    // Two points held: two SP a second.
    Shop()->SetStrategyPoint(0);
    Seconds(3.05f);
    EXPECT_NEAR(Shop()->StrategyPoint(), 6, 2);
    // The rest in order; the last clears the battle.
    for (int i = 2; i < 7; ++i) Capture(*mode, i);
    EXPECT_TRUE(mode->Clear());
}

TEST_F(WarfareRules, AHeldPointStreamsOnlyItsChanges) {
    Tarvex::FrontLine* mode = Start();
    ASSERT_TRUE(mode);
    Tarvex::CapturePoint* hq = mode->Points()[0];
    Tarvex::CapturePoint* next = mode->Points()[1];
    auto written = [](Tarvex::CapturePoint& p) {
        Engine::NetworkStreamWriter w;
        p.OnStreamWrite(w);
        return w.Values().size();
    };
    written(*hq);
    // Held and still: nothing more to send.
    EXPECT_EQ(written(*hq), 0u);
    Seconds(1);
    EXPECT_EQ(written(*hq), 0u);
    // A point being taken sends its count as it moves.
    written(*next);
    PutSoldierAt(next->GetTransform().Position().x);
    Seconds(1);
    EXPECT_EQ(written(*next), 3u);
    EXPECT_EQ(written(*next), 0u);
}

TEST_F(WarfareRules, TheStreamsKeepToTheirLimitsAndTheEnemyGarrisonsHoldTheirPoints) {
    Tarvex::FrontLine* mode = Start();
    ASSERT_TRUE(mode);
    // The enemy points' gunners stand at their bunkers.
    EXPECT_GE(Living(UnitTeam::Enemy, "EnemyStationary").size(), 6u);
    PutSoldierAt(-4);
    int most = 0;
    for (int s = 0; s < 90; ++s) {
        Seconds(1);
        EXPECT_LE(mode->AliveAllyUnits(), mode->m_AllyUnitLimit);
        EXPECT_LE(mode->AliveEnemyUnits(), mode->m_EnemyUnitLimit);
        most = std::max(most, mode->AliveAllyUnits());
    }
    // One every four seconds until the limit (a few fall on the way).
    EXPECT_GE(most, mode->m_AllyUnitLimit - 3);
}

TEST_F(WarfareRules, FortyKillsBringAnEnemyHMGVAndKillsPayStrategyPoints) {
    Tarvex::FrontLine* mode = Start();
    ASSERT_TRUE(mode);
    PutSoldierAt(-4);
    int hmgvs = 0;
    for (int guard = 0; guard < 30 * 600 && mode->EnemyUnitKilled() < 40; ++guard) {
        const int sp = Shop()->StrategyPoint();
        const int killed = mode->EnemyUnitKilled();
        auto riflemen = Living(UnitTeam::Enemy, "Enemy(");
        if (riflemen.empty()) riflemen = Living(UnitTeam::Enemy, "Enemy");
        bool killedOne = false;
        for (auto* u : riflemen)
            if (u->GetGameObject().Name().find("Stationary") == std::string::npos &&
                u->GetGameObject().Name().find("HMGV") == std::string::npos &&
                u->GetGameObject().Name().find("IFV") == std::string::npos) {
                Kill(*u);
                killedOne = true;
                break;
            }
        if (killedOne) {
            EXPECT_EQ(mode->EnemyUnitKilled(), killed + 1);
            EXPECT_EQ(Shop()->StrategyPoint(), sp + 1);
        }
        hmgvs = static_cast<int>(Living(UnitTeam::Enemy, "EnemyHMGV").size());
        if (mode->EnemyUnitKilled() < 40) {
            EXPECT_EQ(hmgvs, 0);
        }
        Step(1, 1.0f / 30.0f);
    }
    ASSERT_EQ(mode->EnemyUnitKilled(), 40);
    EXPECT_EQ(Living(UnitTeam::Enemy, "EnemyHMGV").size(), 1u);
    // Its death pays 100 and shows on the rewards.
    const int sp = Shop()->StrategyPoint();
    Kill(*Living(UnitTeam::Enemy, "EnemyHMGV")[0]);
    EXPECT_EQ(Shop()->StrategyPoint(), sp + 100);
    EXPECT_EQ(mode->EnemyHMGVKilled(), 1);
    // The extras, each kind's product truncated before the sum (the allies
    // may have shot a gunner or two meanwhile).
    const float mg = static_cast<float>(mode->EnemyMGKilled()), at = static_cast<float>(mode->EnemyATKilled());
    EXPECT_EQ(mode->ExtraCashReward(), static_cast<int>(2.5f * mg) + static_cast<int>(5 * at) + 10);
    EXPECT_EQ(mode->ExtraEXPReward(), static_cast<int>(5 * mg) + static_cast<int>(10 * at) + 20);
    // Every enemy death the host saw: the 40 (gunners among them) and the HMGV.
    EXPECT_EQ(mode->Kills(), 41);
}

TEST_F(WarfareRules, SixZombieKillsOnEasyBringTheAuthoredGiant) {
    auto* mode = Start<Tarvex::FrontLineZ>("FrontLineZ", Tarvex::GameMode::FrontLineZ);
    ASSERT_TRUE(mode);
    ASSERT_EQ(mode->SpawnGiantZombieKillCount(), 6);
    // No enemy garrison: only the stream's zombies.
    EXPECT_TRUE(Living(UnitTeam::Enemy, "EnemyStationary").empty());
    PutSoldierAt(-4);
    for (int guard = 0; guard < 3000 && mode->EnemyUnitKilled() < 6; ++guard) {
        auto zombies = Living(UnitTeam::Enemy);
        if (!zombies.empty()) Kill(*zombies[0]);
        Step(1, 1.0f / 30.0f);
    }
    ASSERT_EQ(mode->EnemyUnitKilled(), 6);
    Tarvex::BaseCharacterController* giant = nullptr;
    for (auto* u : Living(UnitTeam::Enemy))
        if (u->GetGameObject().GetComponent<Tarvex::Health>()->MaxValue() >= 1499) giant = u;
    ASSERT_TRUE(giant);
    EXPECT_FLOAT_EQ(giant->GetGameObject().GetComponent<Tarvex::Health>()->MaxValue(), 1500);  // 3,000 at Easy's half
    const int sp = Shop()->StrategyPoint();
    Kill(*giant);
    EXPECT_EQ(mode->EnemyGiantZombieKilled(), 1);
    EXPECT_EQ(mode->EnemyUnitKilled(), 6);  // the giant is not a stream kill
    EXPECT_EQ(Shop()->StrategyPoint(), sp + 15);
    EXPECT_EQ(mode->ExtraCashReward(), 2);
    EXPECT_EQ(mode->ExtraEXPReward(), 5);
}

// Every item through its button: what it does, or why it is refused.
TEST_F(WarfareRules, EveryItemSellsItsEffectOrIsRefusedWithTheFirstFailedCheck) {
    Tarvex::FrontLine* mode = Start();
    ASSERT_TRUE(mode);
    PutSoldierAt(-4);
    WarShopManager* shop = Shop();
    const auto& t = Tarvex::I18N::LanguageManager::Data().warShop;
    using L = Tarvex::WarfareModeUnitDataType;
    using P = Tarvex::WarfareModePlayerUpgradeType;
    auto boxes = [] {
        int n = 0;
        for (auto* b : Engine::Runtime::Get().FindObjectsOfType<Tarvex::ItemBox>())
            if (!b->ItemGenerated()) ++n;
        return n;
    };
    auto missiles = [] { return Engine::Runtime::Get().FindObjectsOfType<Tarvex::Weapon::GuidedMissile>().size(); };
    auto ally = [shop](L type) { return shop->UnitData(UnitTeam::Ally).GetLevel(type); };
    auto player = [shop](P type) { return shop->GetPlayerUpgradeLevel(type); };
    struct Case {
        WarShopItem item;
        std::function<int()> before;  // a figure the purchase moves
        int change;
        float seconds;  // waited before the figure is read
    };
    const std::vector<Case> cases{
        {WarShopItem::CruiseMissile, [&] { return static_cast<int>(missiles()); }, 1, 2.2f},
        {WarShopItem::ClusterStrike, [&] { return static_cast<int>(missiles()); }, 1, 2.2f},
        {WarShopItem::CloseAirSupport, [] { return 0; }, 0, 0},
        {WarShopItem::HMGV, [shop] { return shop->CurrentHMGV(); }, 1, 0},
        {WarShopItem::LightGunShip, [shop] { return shop->CurrentLightGunShip(); }, 1, 0},
        {WarShopItem::IFVAirDrop, [shop] { return shop->CurrentIFV(); }, 1, 0},
        {WarShopItem::AllyWeapon, [&] { return ally(L::WeaponLevel); }, 1, 0},
        {WarShopItem::AllyHealth, [&] { return ally(L::HP); }, 1, 0},
        {WarShopItem::AllyArmor, [&] { return ally(L::AP); }, 1, 0},
        {WarShopItem::AllyDeployment, [&] { return ally(L::SpawnRate); }, 1, 0},
        {WarShopItem::VehicleEndurance, [&] { return ally(L::VehicleEndurance); }, 1, 0},
        {WarShopItem::VehicleFirePower, [&] { return ally(L::VehicleFirePower); }, 1, 0},
        {WarShopItem::MoreHealth, [] { return static_cast<int>(Soldier()->Health()->MaxValue()); }, 10, 0},
        {WarShopItem::MoreArmor, [] { return static_cast<int>(Soldier()->GetGameObject().GetComponent<Tarvex::Armor>()->MaxValue()); }, 10, 0},
        {WarShopItem::PenetrateProtection, [&] { return player(P::PenetrateProtection); }, 1, 0},
        {WarShopItem::BlastProtection, [&] { return player(P::BlastProtection); }, 1, 0},
        {WarShopItem::GlobalDamageResistance, [&] { return player(P::GlobalDamageResistance); }, 1, 0},
        {WarShopItem::QuickReplenish, [mode] { return static_cast<int>(mode->ResupplyCabinetReuseTime() * 10); }, -45, 0},
        {WarShopItem::FragGrenades, boxes, 2, 0},
        {WarShopItem::BodyArmor, boxes, 1, 0},
        {WarShopItem::PortableMedikits, boxes, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Engine::EnumName(c.item)));
        // The last strike has landed.
        for (int k = 0; k < 30 * 15 && missiles() > 0; ++k) StepWithScreens();
        const int price = shop->GetItemCost(c.item);
        // One short of the price: refused, nothing taken.
        shop->SetStrategyPoint(price - 1);
        EXPECT_FALSE(Buy(c.item));
        EXPECT_EQ(shop->ErrorText(), t.errorInsufficientPoint);
        EXPECT_EQ(shop->StrategyPoint(), price - 1);
        Tarvex::UI::Widgets::Click(shop->CloseErrorButton());
        // Exactly the price: sold, nothing left.
        const int before = c.before();
        shop->SetStrategyPoint(price);
        EXPECT_TRUE(Buy(c.item));
        EXPECT_EQ(shop->StrategyPoint(), 0);
        Seconds(c.seconds);
        EXPECT_EQ(c.before() - before, c.change);
        // A one-shot purchase closes the panel; a level keeps it open.
        EXPECT_EQ(shop->Opened(), Tarvex::WarfareModeBase::IsRepurchasable(c.item));
    }
    // A second vehicle of a kind alive is refused, and the gunship once.
    for (auto [item, text] : {std::pair{WarShopItem::HMGVAirDrop, t.hmgvAlreadyDeployed},
                              std::pair{WarShopItem::IFV, t.ifvAlreadyDeployed},
                              std::pair{WarShopItem::LightGunShip, t.lightGunShipAlreadyDeployed}}) {
        shop->SetStrategyPoint(1000);
        EXPECT_FALSE(Buy(item));
        EXPECT_EQ(shop->ErrorText(), text);
        EXPECT_EQ(shop->StrategyPoint(), 1000);
        Tarvex::UI::Widgets::Click(shop->CloseErrorButton());
    }
    // A level at its cap is refused at the click.
    for (int i = shop->GetItemLevel(WarShopItem::AllyWeapon); i < 10; ++i) shop->UnitData(UnitTeam::Ally).IncreaseLevel(L::WeaponLevel);
    shop->SetStrategyPoint(1000);
    EXPECT_FALSE(Buy(WarShopItem::AllyWeapon));
    EXPECT_EQ(shop->StrategyPoint(), 1000);
    // The protection reaches the shot code while the shop lives.
    const Tarvex::WarShopProtection hook = Tarvex::WarShopProtection::Query();
    EXPECT_TRUE(hook.present);
    EXPECT_EQ(hook.blast, 1);
    EXPECT_EQ(hook.penetrate, 1);
    EXPECT_EQ(hook.resistance, 1);
}

// A soldier under a bunker's roof (the Farm's, 3.7 to 7.9 right of its flag,
// 2.6 up) buys boxes: they come down on the ground within its reach, never on
// the roof. On open ground they come down about the soldier.
// A levelled row reads its effect at the current level and the next: the
// deployment interval, 100 ms shorter a level, reads "-0 ms" before the
// first purchase.
TEST_F(WarfareRules, ALevelledRowShowsItsEffectNowAndAtTheNextLevel) {
    // The English texts, as the boot scene's manager loads them.
    if (!Tarvex::I18N::LanguageManager::Instance())
        Engine::CreateObject("Texts")->AddComponent<Tarvex::I18N::LanguageManager>()->SetLanguage(Tarvex::I18N::Language::English);
    Tarvex::FrontLine* mode = Start();
    ASSERT_TRUE(mode);
    WarShopManager* shop = Shop();
    Tarvex::UI::Widgets::Click(shop->OpenButton());
    Tarvex::UI::Widgets::Click(shop->CategoryButtonOf(Tarvex::WarShopCategory::Strategy));
    Engine::GameObject* buy = shop->BuyButtonOf(WarShopItem::AllyDeployment);
    ASSERT_NE(buy, nullptr);
    Engine::GameObject* effects = buy->GetTransform().Parent()->GetGameObject().Find("Effects");
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(Tarvex::UI::Widgets::GetText(effects),
              "Current: Deployment interval <color=#008EFF>-0 ms</color>\nNext: Deployment interval <color=#3ee417>-100 ms</color>");
}

TEST_F(WarfareRules, TheShopsBoxesComeDownOnGroundTheSoldierReaches) {
    Tarvex::FrontLine* mode = Start();
    ASSERT_TRUE(mode);
    WarShopManager* shop = Shop();
    const float flag = mode->Points()[1]->GetTransform().Position().x;
    struct Case {
        float x;      // where the soldier stands when it buys
        bool moved;   // whether the drop has to move off it
    };
    for (const Case c : {Case{flag + 5.8f, true}, Case{-4, false}}) {
        SCOPED_TRACE(c.x);
        PutSoldierAt(c.x);
        Seconds(0.5f);
        const Engine::Vector3 feet = Soldier()->GetTransform().Position();
        const Engine::Vector3 drop = mode->GetWarShopDropPosition();
        EXPECT_EQ(std::fabs(drop.x - feet.x) > 0.01f, c.moved);
        EXPECT_LT(std::fabs(drop.x - feet.x), 12.01f);
        for (WarShopItem item : {WarShopItem::FragGrenades, WarShopItem::BodyArmor, WarShopItem::PortableMedikits}) {
            shop->SetStrategyPoint(shop->GetItemCost(item));
            EXPECT_TRUE(Buy(item));
        }
        // Out of their way while they fall, so that none is opened.
        PutSoldierAt(-14);
        Seconds(6);
        int landed = 0;
        for (auto* box : Engine::Runtime::Get().FindObjectsOfType<Tarvex::ItemBox>()) {
            if (!box->GetGameObject().ActiveInHierarchy() || box->ItemGenerated()) continue;
            const Engine::Vector3 at = box->GetTransform().Position();
            if (std::fabs(at.x - drop.x) > Tarvex::WarfareModeBase::SupplyDropSpread + 0.5f) continue;
            ++landed;
            EXPECT_LT(at.y, feet.y + 1.0f) << "a box at x " << at.x;
            EXPECT_LT(std::fabs(at.x - feet.x), 16.0f);
        }
        EXPECT_EQ(landed, 4);
        for (auto* box : Engine::Runtime::Get().FindObjectsOfType<Tarvex::ItemBox>()) box->GetGameObject().SetActive(false);
    }
}

TEST_F(WarfareRules, AGunshipLowersItsCountOnceWhetherItDiesOrLeaves) {
    Tarvex::FrontLine* mode = Start();
    ASSERT_TRUE(mode);
    WarShopManager* shop = Shop();
    auto* first = mode->SpawnAllyLightGunship();
    ASSERT_TRUE(first);
    EXPECT_EQ(shop->CurrentLightGunShip(), 1);
    first->OnLeft().Invoke();
    first->OnLeft().Invoke();
    EXPECT_EQ(shop->CurrentLightGunShip(), 0);
    // Its death after it left changes nothing either.
    first->GetGameObject().GetComponent<Tarvex::Health>()->TakeDamage(0, 0, 1e7f, 0, 0, 0);
    EXPECT_EQ(shop->CurrentLightGunShip(), 0);
    auto* second = mode->SpawnAllyLightGunship();
    ASSERT_TRUE(second);
    EXPECT_EQ(shop->CurrentLightGunShip(), 1);
    second->GetGameObject().GetComponent<Tarvex::Health>()->TakeDamage(0, 0, 1e7f, 0, 0, 0);
    second->OnLeft().Invoke();
    EXPECT_EQ(shop->CurrentLightGunShip(), 0);
}

}  // namespace

namespace {

// The warfare calls are the host's alone (a forged level heals for free, a
// forged drop makes boxes), and the host's own are held to what it sends.
class WarfareRemoteCalls : public WarfareRules {
protected:
    static bool Run(Engine::Component& target, const std::string& method, const Engine::ValueList& args, int sender) {
        Engine::NetworkView* view = Tarvex::Net::ViewOf(target.GetGameObject());
        EXPECT_NE(view, nullptr);
        return view && Engine::NetworkCore::Get().RunCall(*view, method, args, sender);
    }
    static int Host() { return Tarvex::Net::HostActor(); }
    static int Guest() { return Tarvex::Net::HostActor() + 1; }
    static int Boxes() {
        int n = 0;
        for (auto* b : Engine::Runtime::Get().FindObjectsOfType<Tarvex::ItemBox>()) n += !b->ItemGenerated();
        return n;
    }
};

TEST_F(WarfareRemoteCalls, AGuestsCallsAreRefusedAndTheHostsAreHeldToTheirRange) {
    auto* mode = Start();
    ASSERT_TRUE(mode);
    WarShopManager* shop = Shop();
    Tarvex::Health* health = Soldier()->Health();
    health->Initialize(100);
    health->TakeDamage(0, 0, 40, 0, 0, 0);
    const float hurt = health->Value(), max = health->MaxValue();
    const int boxes = Boxes();
    const Engine::Vector3 above = Soldier()->GetTransform().Position() + Engine::Vector3{0, 20, 0};
    // From a guest: nothing happens.
    EXPECT_FALSE(Run(*mode, "IncreasePlayerUpgradeLevel", {std::uint8_t{30}}, Guest()));
    EXPECT_FALSE(Run(*mode, "WarfareModeSupply", {above, std::uint8_t{42}}, Guest()));
    EXPECT_FALSE(Run(*mode, "SyncReadyToPlay", {}, Guest()));
    EXPECT_FALSE(Run(*mode, "SyncCaptured", {}, Guest()));
    EXPECT_FALSE(Run(*mode, "GameClear", {}, Guest()));
    EXPECT_FALSE(Run(*mode, "MissionFail", {std::uint8_t{0}}, Guest()));
    Step(2);
    EXPECT_EQ(shop->GetPlayerUpgradeLevel(Tarvex::WarfareModePlayerUpgradeType::HP), 0);
    EXPECT_FLOAT_EQ(health->MaxValue(), max);
    EXPECT_FLOAT_EQ(health->Value(), hurt);
    EXPECT_EQ(Boxes(), boxes);
    EXPECT_FALSE(mode->IsGameOver());
    // From the host, items outside each call's range and drops off the field do nothing.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (std::uint8_t item : {std::uint8_t{0}, std::uint8_t{29}, std::uint8_t{36}, std::uint8_t{40}, std::uint8_t{255}})
        Run(*mode, "IncreasePlayerUpgradeLevel", {item}, Host());
    for (const auto& [at, item] : {std::pair{above, std::uint8_t{39}}, std::pair{above, std::uint8_t{43}},
                                   std::pair{Engine::Vector3{nan, 0, 0}, std::uint8_t{42}},
                                   std::pair{Engine::Vector3{1e6f, 0, 0}, std::uint8_t{42}},
                                   std::pair{Engine::Vector3{0, 5000, 0}, std::uint8_t{40}}})
        Run(*mode, "WarfareModeSupply", {at, item}, Host());
    Step(2);
    EXPECT_FLOAT_EQ(health->MaxValue(), max);
    EXPECT_EQ(Boxes(), boxes);
    // The host's own: the level, +10 and a heal of 10; at the cap nothing more.
    EXPECT_TRUE(Run(*mode, "IncreasePlayerUpgradeLevel", {std::uint8_t{30}}, Host()));
    EXPECT_EQ(shop->GetPlayerUpgradeLevel(Tarvex::WarfareModePlayerUpgradeType::HP), 1);
    EXPECT_FLOAT_EQ(health->MaxValue(), max + 10);
    EXPECT_FLOAT_EQ(health->Value(), hurt + 10);
    for (int i = 0; i < 12; ++i) Run(*mode, "IncreasePlayerUpgradeLevel", {std::uint8_t{30}}, Host());
    EXPECT_EQ(shop->GetPlayerUpgradeLevel(Tarvex::WarfareModePlayerUpgradeType::HP), 10);
    EXPECT_FLOAT_EQ(health->MaxValue(), max + 100);
    EXPECT_TRUE(Run(*mode, "IncreasePlayerUpgradeLevel", {std::uint8_t{31}}, Host()));
    EXPECT_TRUE(Run(*mode, "WarfareModeSupply", {above, std::uint8_t{42}}, Host()));
    EXPECT_EQ(Boxes(), boxes + 1);
}

TEST_F(WarfareRemoteCalls, QuickReplenishScalesTheCabinetTimeFromTheBattlesStart) {
    auto* mode = Start();
    ASSERT_TRUE(mode);
    ASSERT_FLOAT_EQ(mode->OriginalCabinetReuseTime(), 90);
    for (int i = 0; i < 4; ++i) Run(*mode, "IncreasePlayerUpgradeLevel", {std::uint8_t{35}}, Host());
    EXPECT_FLOAT_EQ(mode->ResupplyCabinetReuseTime(), 72);
    for (int i = 0; i < 8; ++i) Run(*mode, "IncreasePlayerUpgradeLevel", {std::uint8_t{35}}, Host());
    EXPECT_FLOAT_EQ(mode->ResupplyCabinetReuseTime(), 45);
}

}  // namespace
