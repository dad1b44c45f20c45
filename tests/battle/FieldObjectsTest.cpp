/*
 * Checks obstacles, explosive barrels, healing, capture points, the resupply cabinet and spawn
 * doors in small battles. The fixture's helpers build networked objects with collider and health,
 * and a test then deals damage or places soldiers, lets Step run and reads the result. Most checks
 * depend on time: Step moves on by a sixtieth of a second unless told otherwise. Capture tests
 * build on the same fixture and add a mode that owns the list of points, which the markers fill
 * when they are initialized. SetRoom and Deliver play host and guest within one process.
 */
#include <string>
#include <vector>

#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "battle/BattleFlowSupport.h"
#include "battle/CapturePoint.h"
#include "battle/Obstacles.h"
#include "battle/Scenery.h"
#include "characters/HumanoidBaseController.h"
#include "engine/core/Layers.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Text.h"
#include "profile/PlayerDataManager.h"
#include "weapons/WeaponBase.h"

using namespace Tarvex;

namespace {

class FieldObjectsTest : public BattleTestSupport::FlowTest {
protected:
    // A networked obstacle on a layer with hit points.
    template <class T>
    T* Obstacle(const char* layer, float hp, Engine::Vector3 at = {}) {
        auto* go = Engine::CreateObject(layer);
        go->SetLayer(Engine::Layers::NameToLayer(layer));
        go->GetTransform().SetPosition(at);
        // View, collider and health go on before the obstacle itself, so it finds them on its
        // object when it is added. Its starting health is already set by then as well.
        go->AddComponent<Engine::NetworkView>();
        go->AddComponent<Engine::BoxCollider2D>();
        go->AddComponent<Health>()->Initialize(hp);
        return go->AddComponent<T>();
    }
    // A unit of a team, standing at x.
    static Health* UnitAt(float x, UnitTeam team, float hp = 100, HealthType type = HealthType::Organic) {
        auto* go = Engine::CreateObject("Unit");
        // The layer has to agree with the team, because blasts pick their targets by a layer mask
        // while credit goes by team.
        go->SetLayer(Engine::Layers::NameToLayer(team == UnitTeam::Enemy ? "Enemy" : "Ally"));
        go->GetTransform().SetPosition({x, 0, 0});
        go->AddComponent<Engine::NetworkView>();
        go->AddComponent<Engine::BoxCollider2D>();
        auto* h = go->AddComponent<Health>();
        h->Initialize(hp);
        // Decides how a death is counted: organic units go into the body count, vehicles into the
        // destruction event.
        h->m_HealthType = type;
        go->AddComponent<HumanoidBaseController>()->SetUnitTeam(team);
        return h;
    }
};

TEST_F(FieldObjectsTest, CoverStartsWithItsBonusesExceptAsTheEnemysCover) {
    Battle();
    PlayerDataManager::SavedData().skills.push_back({Skill::ReinforcedObstacle, 5});
    m_Manager->SetAbilities({AbilityType::TakeCover});
    auto* bag = Obstacle<DestroyableObstacle>("Obstacle", 100);
    auto* allyBag = Obstacle<DestroyableObstacle>("AllyObstacle", 100);
    // The bonuses come in during the first steps and not on creation, so health is read only after
    // them.
    Step(2);
    // Skill level and ability together raise 100 to 400, the maximum along with the current value.
    // The bag on the AllyObstacle layer keeps its 100.
    EXPECT_FLOAT_EQ(bag->Health()->Value(), 400);
    EXPECT_FLOAT_EQ(bag->Health()->MaxValue(), 400);
    EXPECT_FLOAT_EQ(allyBag->Health()->Value(), 100);

    // Broken cover lets shots through and scores.
    bag->Health()->TakeDamage(0, 0, 500, 0, 0, 0);
    EXPECT_TRUE(bag->Wrecked());
    EXPECT_FALSE(bag->Collider()->Enabled());
    // A reused one comes back whole with its remembered health.
    bag->GetGameObject().SetActive(false);
    // Follows the order of a pool round trip: switched off, returned, prepared, switched on. The
    // preparation comes before activation so that the bag is whole when it becomes active.
    bag->OnPooledObjectReturn();
    bag->OnPooledObjectBeforeActive();
    bag->GetGameObject().SetActive(true);
    EXPECT_FALSE(bag->Wrecked());
    EXPECT_FLOAT_EQ(bag->Health()->Value(), 400);
}

TEST_F(FieldObjectsTest, ABarrelCreditsTheAttackerWithTheOtherTeamsDeadOnlyAndChains) {
    Battle();
    Engine::GameObject* shooter = Engine::CreateObject("Shooter");
    shooter->AddComponent<Engine::NetworkView>();
    shooter->AddComponent<Health>();
    shooter->AddComponent<PlayerController>();
    Step(1);
    const int shooterId = Net::ViewId(*shooter);
    // Obstacle has to be in the mask, or the first blast would pass over the second barrel and the
    // chain would stop there.
    const std::uint32_t mask = Engine::Layers::GetMask({"Enemy", "Ally", "Obstacle"});
    auto* first = Obstacle<ExplosiveObstacle>("Obstacle", 10, {0, 0, 0});
    // With a radius of 5 the first barrel reaches this one 4 units away, but not the enemy at 7.
    // This one does, from 3 units.
    auto* second = Obstacle<ExplosiveObstacle>("Obstacle", 10, {4, 0, 0});
    first->m_HitMask = second->m_HitMask = mask;
    Health* enemyA = UnitAt(1, UnitTeam::Enemy);
    Health* enemyB = UnitAt(7, UnitTeam::Enemy);  // only the second barrel reaches it
    Health* ally = UnitAt(-1, UnitTeam::Ally);
    Health* truck = UnitAt(-2, UnitTeam::Enemy, 100, HealthType::Vehicle);
    Step(2);
    int destroyed = 0;
    // Counts the victims in the event only when the shooter is named as the attacker, so a blast
    // credited to nobody would leave it at 0.
    m_Manager->OnDestructedObstacle().AddListener(
        [&](int attacker, int, WeaponType, const std::vector<int>& v) { destroyed += attacker == shooterId ? int(v.size()) : 0; });
    first->Health()->TakeDamage(shooterId, 0, 50, 0, 0, 0);
    EXPECT_TRUE(first->Exploded());
    EXPECT_TRUE(second->Exploded());
    // The second barrel was set off by the first but still names the shooter, which is how the
    // enemy at 7 comes to count for the player.
    EXPECT_EQ(second->AttackerViewID(), shooterId);
    for (Health* h : {enemyA, enemyB, ally, truck}) EXPECT_TRUE(h->Dead());
    // Two enemies killed, one vehicle destroyed; the ally's death counts nothing.
    EXPECT_EQ(m_Manager->Bodycount(), 2);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(PlayerDataManager::SavedData().killedExplosiveBarrels, 2);
}

TEST_F(FieldObjectsTest, BarrelsOFunDoublesTheRadius) {
    Battle();
    auto* barrel = Obstacle<ExplosiveObstacle>("Obstacle", 10);
    EXPECT_FLOAT_EQ(barrel->ExplosionRadius(), 5);
    m_Manager->SetAbilities({AbilityType::BarrelsOFun});
    // The same barrel answers differently with no step in between, so the radius is worked out on
    // each call and not stored at creation.
    EXPECT_FLOAT_EQ(barrel->ExplosionRadius(), 10);
}

TEST_F(FieldObjectsTest, OnlyTheHostMovesObstaclesToANamedLayer) {
    Battle();
    auto* bag = Obstacle<DestroyableObstacle>("Obstacle", 100);
    Step(1);
    Net::Testing::SetRoom(2, 2);
    const int enemy = Engine::Layers::NameToLayer("Enemy");
    // Player 2 is the guest, so this message is turned away before it can change anything.
    EXPECT_FALSE(Net::Testing::Deliver(*bag, "SetLayer", 2, {std::int32_t{enemy}}));
    EXPECT_TRUE(Net::Testing::Deliver(*bag, "SetLayer", 1, {std::int32_t{enemy}}));
    EXPECT_EQ(bag->GetGameObject().Layer(), enemy);
    // Layer 31 has no name. The host's message is accepted, but the handler keeps the old layer
    // and logs the refusal.
    EXPECT_TRUE(Net::Testing::Deliver(*bag, "SetLayer", 1, {std::int32_t{31}}));
    EXPECT_EQ(bag->GetGameObject().Layer(), enemy);
    EXPECT_TRUE(Logged("refused the unnamed layer"));
}

TEST_F(FieldObjectsTest, AMarkerSpawnsItsObstacleAndANamelessOneOnlyComplains) {
    Battle();
    Template("Crate", Engine::Json::array({{{"type", "Health"}}, {{"type", "DestroyableObstacle"}}}), true);
    InGamePoolManager* pools = Pools({"Crate"});
    auto* marker = Engine::CreateObject("CrateMarker")->AddComponent<ObstacleCreator>();
    marker->m_ObstacleName = "Crate";
    // Without this flag the crate would keep its own health and the 60 would not apply.
    marker->m_OverrideHealth = true;
    marker->m_NewHealth = 60;
    // Has no obstacle name. It must log its complaint without keeping the other marker from
    // spawning.
    Engine::CreateObject("Broken")->AddComponent<ObstacleCreator>();
    Step(3);
    Engine::GameObject* crate = nullptr;
    // The pool also holds spare inactive crates, so the spawned one is found by its active state.
    for (Engine::GameObject* o : pools->FindPoolGroup("Crate")->objectList)
        if (o->ActiveSelf()) crate = o;
    ASSERT_NE(crate, nullptr);
    EXPECT_FLOAT_EQ(crate->GetComponent<Health>()->MaxValue(), 60);
    EXPECT_FLOAT_EQ(crate->GetComponent<Health>()->Value(), 60);
    EXPECT_TRUE(Logged("Obstacle Name is required."));
}

TEST_F(FieldObjectsTest, RegenerationHealsOnlyWhereTheHealthHasAuthority) {
    Battle();
    Health* unit = UnitAt(0, UnitTeam::Enemy, 100);
    unit->TakeDamage(0, 0, 50, 0, 0, 0);
    auto* regen = unit->GetGameObject().AddComponent<HealthRegenerator>();
    regen->m_Amount = 2;
    // 125 steps are about 2.08 s: enough for the second healing of 2 points despite rounding, too
    // short for a third. So 50 becomes 54.
    Step(125, 1.0f / 60);  // two seconds
    EXPECT_FLOAT_EQ(unit->Value(), 54);
    Net::Testing::SetRoom(2, 2);  // on the guest the host's unit is not healed here
    Step(125, 1.0f / 60);
    EXPECT_FLOAT_EQ(unit->Value(), 54);
}

// ---- capture points ----

class CaptureMode : public BattleTestSupport::FlowMode, public ICaptureGameMode {
    ENGINE_COMPONENT(CaptureMode)
public:
    // Handed out as a changeable reference because the points are entered from outside: nothing in
    // this class or its fixture adds to the list.
    std::vector<CapturePoint*>& CapturePoints() override { return m_Points; }
    const std::vector<CapturePointCreator*>& CapturePointCreators() override { return m_Creators; }
    std::vector<CapturePoint*> m_Points;
    std::vector<CapturePointCreator*> m_Creators;
};
ENGINE_REGISTER(CaptureMode, BattleTestSupport::FlowMode) {}

class CaptureTest : public FieldObjectsTest {
protected:
    // Two markers (the second held by the enemy with a cabinet), started by the host.
    CaptureMode* CaptureBattle() {
        ActivatePerk({});
        for (const std::string& n : GameModeBase::StartDependencies())
            DependencyController::SetLoaded(n, DependencyType::Local);
        auto* mode = Engine::CreateObject("Mode")->AddComponent<CaptureMode>();
        // No enemies, so nobody disturbs the soldiers or the progress of a capture.
        mode->m_EnemyCount = 0;
        m_UI = Engine::CreateObject("HUD")->AddComponent<InGameUIManager>();
        m_Manager = Controller();
        // Both templates have to be known before Pools builds its objects from them.
        Template("CapturePoint", Engine::Json::array({{{"type", "CapturePoint"}}}), true);
        Template("Sandbags", Engine::Json::array({{{"type", "Health"}}, {{"type", "DestroyableObstacle"}}}), true);
        Pools({"CapturePoint", "Sandbags"});
        for (int i = 0; i < 2; ++i) {
            auto* marker = Engine::CreateObject("CP" + std::to_string(i));
            marker->GetTransform().SetPosition({i * 20.0f, 0, 0});
            auto* creator = marker->AddComponent<CapturePointCreator>();
            if (i == 1) {
                creator->CaptureState = CaptureState::Enemy;
                // A child of the marker, so its local x of 2 puts the sandbag at 22 in the world.
                auto* bag = Engine::CreateObject("Bag", &marker->GetTransform());
                bag->GetTransform().SetLocalPosition({2, 0, 0});
                creator->SandbagSpawnPoints = {&bag->GetTransform()};
                Engine::CreateObject("Cabinet", &marker->GetTransform())->AddComponent<ResupplyCabinet>();
            }
            mode->m_Creators.push_back(creator);
        }
        Step(1);
        for (int i = 0; i < 2; ++i) {
            CapturePoint* p = mode->m_Creators[i]->Initialize(i);
            // A marker makes its point only once, and a second call returns null instead of a
            // duplicate.
            EXPECT_EQ(mode->m_Creators[i]->Initialize(i), nullptr);
            // Links the second point to the first, which the previous round has already put in the
            // list. Until that one is ours, this one can't be captured.
            if (i > 0) p->SetPreviousCapturePoint(mode->m_Points[0]);
        }
        Step(2);
        return mode;
    }
};

TEST_F(CaptureTest, ALonePlayerCapturesInTenSecondsInOrder) {
    CaptureMode* mode = CaptureBattle();
    ASSERT_EQ(mode->m_Points.size(), 2u);
    CapturePoint* first = mode->m_Points[0];
    CapturePoint* second = mode->m_Points[1];
    ASSERT_TRUE(first && second && second->Initialized());
    ASSERT_EQ(second->Sandbags().size(), 1u);
    // The sandbags of a point held by the enemy lie on the enemy's layer.
    EXPECT_EQ(second->Sandbags()[0]->GetGameObject().Layer(), Engine::Layers::NameToLayer("Enemy"));
    int captured = 0;
    first->OnCaptured().AddListener([&](CapturePoint&) { ++captured; });

    // At the second point first: nothing counts while the first is not ours.
    PlayerController* soldier = Soldier({20.5f, 3, 0});
    Step(120);
    EXPECT_FLOAT_EQ(second->CaptureProgress(), 0);
    EXPECT_EQ(second->TextType(), CapturePointTextType::CapturePrevious);
    EXPECT_NE(second->Label().find(I18N::LanguageManager::Data().game.mustCapturePreviousCP), std::string::npos);

    // High above the first point but within its reach: counts.
    soldier->GetTransform().SetPosition({0.5f, 6, 0});
    // Nine seconds are too few. The next 62 steps bring the total to about 10.03 s, just over the
    // ten needed.
    Step(9 * 60);
    EXPECT_EQ(first->CaptureState(), CaptureState::Neutral);
    EXPECT_EQ(first->TextType(), CapturePointTextType::Capturing);
    Step(62);
    EXPECT_EQ(first->CaptureState(), CaptureState::Ally);
    EXPECT_EQ(captured, 1);
    // The soldier stays for another second, yet the event must not come again for a point already
    // taken.
    Step(60);
    EXPECT_EQ(captured, 1);

    // Leaving a point halfway: it falls five times slower, then shows its plain text.
    soldier->GetTransform().SetPosition({20, 0, 0});
    // The first point is ours by now, so two seconds here count as a progress of 2.
    Step(2 * 60);
    const float progress = second->CaptureProgress();
    EXPECT_NEAR(progress, 2, 0.05f);
    soldier->GetTransform().SetPosition({40, 0, 0});
    // Five seconds at a fifth of the speed take away 1, so 2 falls to about 1. The text stays at
    // Capturing as long as progress is left.
    Step(5 * 60);
    EXPECT_NEAR(second->CaptureProgress(), progress - 1, 0.05f);
    EXPECT_EQ(second->TextType(), CapturePointTextType::Capturing);
    // The remaining 1 needs another five seconds to drain, and the 10 extra steps allow for
    // rounding.
    Step(5 * 60 + 10);
    EXPECT_EQ(second->TextType(), CapturePointTextType::None);
    EXPECT_EQ(second->Label(), CapturePoint::GetCapturePointText(CaptureState::Enemy, CapturePointType::CapturePoint));
}

TEST_F(CaptureTest, OnlineOneOfTwoCapturesAtHalfSpeed) {
    CaptureMode* mode = CaptureBattle();
    Net::Testing::SetRoom(2, 1);
    PlayerController* host = Soldier({0, 0, 0}, 1);
    PlayerController* guest = Soldier({40, 0, 0}, 2);
    // One of two players in reach gives half speed: 5 s * 0.5 = 2.5.
    Step(5 * 60);
    EXPECT_NEAR(mode->m_Points[0]->CaptureProgress(), 2.5f, 0.05f);
    guest->GetTransform().SetPosition({0.2f, 0, 0});
    // With both there the speed is full: 2.5 + 5 = 7.5.
    Step(5 * 60);
    EXPECT_NEAR(mode->m_Points[0]->CaptureProgress(), 7.5f, 0.05f);
    guest->GetGameObject().GetComponent<Health>()->ForceSetDead();
    // A dead player no longer helps but still counts as one of the two, so the speed is halved
    // again: 7.5 + 0.5 = 8.
    Step(60);
    EXPECT_NEAR(mode->m_Points[0]->CaptureProgress(), 8, 0.05f);
    (void)host;
}

TEST_F(CaptureTest, OnlyTheHostSetsADefinedOwnerAndTheStreamIsChecked) {
    CaptureMode* mode = CaptureBattle();
    CapturePoint* point = mode->m_Points[1];
    Net::Testing::SetRoom(2, 2);
    EXPECT_FALSE(Net::Testing::Deliver(*point, "SyncCaptureState", 2, {std::uint8_t{0}}));
    // Comes from the host and is therefore accepted, but 9 is no defined state, so the owner stays
    // as it was.
    EXPECT_TRUE(Net::Testing::Deliver(*point, "SyncCaptureState", 1, {std::uint8_t{9}}));
    EXPECT_EQ(point->CaptureState(), CaptureState::Enemy);
    EXPECT_TRUE(Logged("refused the capture state"));
    // A progress of 15 lies beyond the ten seconds of a capture, and the whole update is dropped.
    Engine::ValueList bad{15.0f, std::uint8_t{2}, std::uint8_t{1}};
    Engine::NetworkStreamReader r1(bad);
    point->OnStreamRead(r1);
    EXPECT_FLOAT_EQ(point->CaptureProgress(), 0);
    // The two bytes are the same as before, so progress was the only reason for the refusal. Now
    // progress and state are both taken over.
    Engine::ValueList good{4.5f, std::uint8_t{2}, std::uint8_t{1}};
    Engine::NetworkStreamReader r2(good);
    point->OnStreamRead(r2);
    EXPECT_FLOAT_EQ(point->CaptureProgress(), 4.5f);
    EXPECT_EQ(point->CaptureState(), CaptureState::Neutral);
}

TEST_F(CaptureTest, TheCabinetWaitsForItsPointThenRefillsAndRecharges) {
    CaptureMode* mode = CaptureBattle();
    auto& perkGear = PlayerDataManager::SavedData().perkEquipment.emplace_back();
    // Refills follow the loadout of the active perk, so the entry has to carry its type.
    perkGear.PerkType = GlobalData::ActivePerk->perkType;
    perkGear.Grenade = Equipment::Grenade_Frag;
    perkGear.Med = Equipment::None;
    CapturePoint* point = mode->m_Points[1];
    ResupplyCabinet* cabinet = Engine::Runtime::Get().FindObjectOfType<ResupplyCabinet>();
    ASSERT_NE(cabinet, nullptr);
    // The cabinet is a child of the second marker and has been tied to that marker's point without
    // further setup.
    EXPECT_EQ(cabinet->ConnectedCapturePoint(), point);
    // The HUD's counts, to see them follow the refill.
    m_UI->m_GrenadesText = Engine::CreateObject("GrenadesText");
    m_UI->m_GrenadesText->AddComponent<Engine::UI::Text>();
    m_UI->m_HealText = Engine::CreateObject("HealText");
    m_UI->m_HealText->AddComponent<Engine::UI::Text>();
    PlayerController* soldier = Soldier({20, 0, 0});
    soldier->m_MaxGrenades = 3;
    soldier->m_MaxHealItems = 2;
    // Neither this grenade nor the first aid kit is part of the loadout. The refill must replace
    // them, not just top them up.
    soldier->AddGrenade(Equipment::Grenade_Flashbang);
    soldier->AddHealItem(Equipment::Med_FirstAidKit);
    Engine::GameObject* weaponObject = Engine::CreateObject("Rifle");
    auto* rifle = weaponObject->AddComponent<WeaponBase>();
    rifle->SetCurrentAmmo(10);
    soldier->SetCurrentWeapon(rifle);
    Step(10);
    EXPECT_NE(cabinet->Label().find(I18N::LanguageManager::Data().game.captureBeforeUseCabinet), std::string::npos);
    EXPECT_FALSE(cabinet->CanUse());
    point->SetCaptureState(CaptureState::Ally);
    // The soldier already stands at the cabinet, so it is used within these three steps and is
    // recharging by the time it is checked.
    Step(3);
    EXPECT_FALSE(cabinet->CanUse());  // used at once
    EXPECT_FLOAT_EQ(soldier->GetGameObject().GetComponent<Health>()->Value(), 100);
    EXPECT_FLOAT_EQ(soldier->GetGameObject().GetComponent<Armor>()->Value(), 500);
    EXPECT_EQ(rifle->CurrentAmmo(), rifle->m_MaxAmmo);
    EXPECT_EQ(soldier->Grenades(), std::vector<Equipment>(3, Equipment::Grenade_Frag));
    EXPECT_TRUE(soldier->HealItems().empty());  // the loadout carries none
    EXPECT_EQ(UI::Widgets::GetText(m_UI->m_GrenadesText), "3");
    EXPECT_EQ(UI::Widgets::GetText(m_UI->m_HealText), "0") << "the emptied slot shows empty";
    EXPECT_GE(m_UI->HealImpacts(), 1);  // the cabinet flashes the HUD (the heal itself may too)
    // At most three steps, 0.05 s, have passed since use, so the time left is just under 90. The
    // label drops the fraction and shows 89.
    EXPECT_NEAR(cabinet->CurrentRechargeTime(), 90, 0.1f);
    EXPECT_NE(cabinet->Label().find("89s"), std::string::npos);
}

// Each warning opens a spawn door, which shuts behind the enemies, so the
// next warning opens it again.
TEST_F(FieldObjectsTest, ASpawnDoorOpensAndShutsAgainForTheNextWarning) {
    // Built from the game's own template instead of by hand, so the door is tested with the parts
    // and settings it has there.
    Engine::GameObject* go = Engine::Templates::Instantiate("battle/field/SpawnDoor", {Engine::Vector3{}, Engine::Quaternion::Identity()});
    ASSERT_NE(go, nullptr);
    auto* door = go->GetComponent<EnemySpawnDoor>();
    ASSERT_NE(door, nullptr);
    Step(1);
    EXPECT_FALSE(door->ShowsOpen());
    for (int round = 1; round <= 2; ++round) {
        door->PlayOpenAnimation();
        EXPECT_TRUE(door->ShowsOpen()) << round;
        // Stops three frames, a tenth of a second, before the door is due to shut. The six frames
        // after that carry it just past this moment.
        Step(static_cast<int>(EnemySpawnDoor::OpenSeconds * 30) - 3, 1.0f / 30);
        EXPECT_TRUE(door->ShowsOpen()) << round << ": still open for those coming out";
        Step(6, 1.0f / 30);
        EXPECT_FALSE(door->ShowsOpen()) << round;
    }
    // Both calls count as openings, so the second one was not swallowed by a state left over from
    // the first.
    EXPECT_EQ(door->Opened(), 2);
}

}  // namespace
