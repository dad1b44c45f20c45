/*
 * Runs small battles step by step and checks the moving and usable parts of the field:
 * teleporters, passing scenery, interactables, loot, decals and stealth watchers. A test builds
 * its battle first, then places objects, lets Step advance the engine and reads the state back.
 * Step without a second argument advances a sixtieth of a second, and the frame counts rely on
 * that. Network rules are played out in one process: SetRoom sets the room and the local player,
 * and Deliver hands over a message as if a given player had sent it.
 */
#include <string>
#include <vector>

#include "app/i18n/LanguageManager.h"
#include "battle/BattleFlowSupport.h"
#include "battle/InGameDecalManager.h"
#include "battle/InGameEnvironmentManager.h"
#include "battle/Interactables.h"
#include "battle/Scenery.h"
#include "battle/StealthDetector.h"
#include "characters/HumanoidBaseController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "modes/missions/StealthModeBase.h"
#include "weapons/WeaponHooks.h"

using namespace Tarvex;

namespace {

class FieldPartsTest : public BattleTestSupport::FlowTest {};

TEST_F(FieldPartsTest, TeleportDoorsCarryTheSoldierOnceUntilItWalksAway) {
    Battle();
    auto* a = Engine::CreateObject("DoorA")->AddComponent<TeleportDoor>();
    auto* b = Engine::CreateObject("DoorB")->AddComponent<TeleportDoor>();
    b->GetTransform().SetPosition({30, 0, 0});
    // The doors point at each other, so only the block on the arrival door keeps the soldier from
    // bouncing back and forth.
    a->m_DestinationDoor = b;
    b->m_DestinationDoor = a;
    // Sets how far the soldier must walk before door B frees itself: the later move to x = 33 is 3
    // units away and so outside this reach of 2.
    b->m_ReactiveDistance = 2;
    auto* lonely = Engine::CreateObject("DoorC")->AddComponent<TeleportDoor>();
    lonely->GetTransform().SetPosition({-30, 0, 0});
    PlayerController* soldier = Soldier({0.5f, 0, 0});
    Step(1);
    EXPECT_FLOAT_EQ(soldier->GetTransform().Position().x, 30);
    EXPECT_TRUE(b->Blocked());
    EXPECT_TRUE(soldier->Invulnerable());
    // 70 steps are a little over one second, by which time the protection given on arrival has run
    // out.
    Step(70);
    EXPECT_FLOAT_EQ(soldier->GetTransform().Position().x, 30);  // not sent straight back
    EXPECT_FALSE(soldier->Invulnerable());
    soldier->GetTransform().SetPosition({33, 0, 0});
    Step(1);
    EXPECT_FALSE(b->Blocked());
    // A door without a destination does nothing.
    soldier->GetTransform().SetPosition({-30, 0, 0});
    Step(2);
    EXPECT_FLOAT_EQ(soldier->GetTransform().Position().x, -30);
}

TEST_F(FieldPartsTest, TheAITeleporterCarriesHostRunUnitsOnly) {
    Battle();
    auto* from = Engine::CreateObject("From");
    // Triggers report an overlap without pushing, so a body can stand inside the teleporter.
    from->AddComponent<Engine::BoxCollider2D>()->SetIsTrigger(true);
    auto* to = Engine::CreateObject("To");
    to->GetTransform().SetPosition({50, 0, 0});
    to->AddComponent<Engine::BoxCollider2D>()->SetIsTrigger(true);
    auto* tFrom = from->AddComponent<AITeleporter>();
    auto* tTo = to->AddComponent<AITeleporter>();
    tFrom->m_Destination = tTo;
    // With a way back in place, the enemy would return at once if the destination didn't lock it
    // on arrival.
    tTo->m_Destination = tFrom;
    // Builds a body at the origin, inside the first teleporter. The byHost flag matters only for
    // units, because a body without a controller has nothing to store it in.
    const auto body = [](const char* name, bool unit, bool byHost) {
        auto* go = Engine::CreateObject(name);
        auto* rb = go->AddComponent<Engine::Rigidbody2D>();
        // Without gravity a body changes its place only by teleporting or by being pushed, so the
        // x checks stay meaningful.
        rb->SetGravityScale(0);
        go->AddComponent<Engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        if (unit) go->AddComponent<HumanoidBaseController>()->m_ControlByMaster = byHost;
        return go;
    };
    Engine::GameObject* enemy = body("Enemy", true, true);
    Engine::GameObject* guestSoldier = body("Guest", true, false);
    Engine::GameObject* grenade = body("Grenade", false, false);
    Step(3, 0.02f);
    EXPECT_NEAR(enemy->GetTransform().Position().x, 50, 0.01f);
    EXPECT_TRUE(tTo->IsLocked(enemy->GetComponent<Engine::Rigidbody2D>()));
    // The others stay (pushed about a little by one another).
    EXPECT_NEAR(guestSoldier->GetTransform().Position().x, 0, 1);
    EXPECT_NEAR(grenade->GetTransform().Position().x, 0, 1);
    Step(3, 0.02f);
    EXPECT_NEAR(enemy->GetTransform().Position().x, 50, 0.01f);  // stays until it walks out
}

TEST_F(FieldPartsTest, SceneryPassesOnItsTimersAndTheChargeBlinks) {
    Battle();
    Template("House", Engine::Json::array({{{"type", "TrainScenaryObject"}}}));
    InGamePoolManager* pools = Pools({"House"});
    auto* create = Engine::CreateObject("Create");
    create->GetTransform().SetPosition({20, 0, 0});
    auto* destroy = Engine::CreateObject("Destroy");
    destroy->GetTransform().SetPosition({-20, 0, 0});
    auto* go = Engine::CreateObject("Generator");
    // Kept inactive while its fields are filled, so the generator first becomes active with both
    // points and the spawn data in place.
    go->SetActive(false);
    auto* generator = go->AddComponent<MovingScenaryGenerator>();
    generator->m_ScenaryCreatePoint = &create->GetTransform();
    generator->m_ScenaryDestroyPoint = &destroy->GetTransform();
    // The 2 is the wait in seconds between houses. The first one comes at once, so one is active
    // after 61 steps and two after 131 steps, about 2.2 seconds.
    generator->m_ScenarySpawnData = {{"House", 2}};
    go->SetActive(true);
    Step(1);
    const auto active = [&] {
        int n = 0;
        // ActiveSelf adds 1 or 0. The list also holds the pool's idle objects, so its size alone
        // would say nothing.
        for (auto* o : pools->FindPoolGroup("House")->objectList) n += o->ActiveSelf();
        return n;
    };
    EXPECT_TRUE(generator->Working());
    EXPECT_EQ(active(), 1);
    Step(60);
    EXPECT_EQ(active(), 1);
    Step(70);  // past 2 s: the next one
    EXPECT_EQ(active(), 2);
    Step(60 * 3);  // 40 units at 10 per second: the first has gone by
    EXPECT_LE(active(), 3);
    // At 10 units per second a house moves about 0.17 in one step, so it may overshoot the destroy
    // point at -20 by that much before it is taken away. The limit of -20.2 allows for this.
    for (auto* o : pools->FindPoolGroup("House")->objectList)
        if (o->ActiveSelf()) { EXPECT_GE(o->GetTransform().Position().x, -20.2f); }

    auto* c4 = Engine::CreateObject("C4")->AddComponent<ScenaryC4>();
    c4->m_GlowObject = Engine::CreateObject("Glow");
    // The glow is lit at 0.05 s, dark at 0.15 s and lit again at 1.05 s: a short flash in a cycle
    // of about one second.
    Step(1, 0.05f);
    EXPECT_TRUE(c4->m_GlowObject->ActiveSelf());
    Step(2, 0.05f);
    EXPECT_FALSE(c4->m_GlowObject->ActiveSelf());
    Step(18, 0.05f);
    EXPECT_TRUE(c4->m_GlowObject->ActiveSelf());
}

TEST_F(FieldPartsTest, InteractablesAndTheirTexts) {
    Battle();
    auto* locked = Engine::CreateObject("Door")->AddComponent<Transition>();
    locked->SetLocked(true);
    int used = 0, refused = 0;
    locked->OnInteracted().AddListener([&](Interactable&) { ++used; });
    locked->OnLockedInteracted().AddListener([&](Interactable&) { ++refused; });
    // A locked door reports the attempt through the second event only, so a listener for normal
    // use is not called.
    locked->Interact();
    EXPECT_EQ(used, 0);
    EXPECT_EQ(refused, 1);
    const auto& i = I18N::LanguageManager::Data().Interaction;
    // The last entry is a raw 77 cast to the enum. It has to fall back to the Move text instead of
    // failing.
    const std::vector<std::pair<TransitionType, std::string>> texts{
        {TransitionType::Unknown, i.Move}, {TransitionType::InDoor, i.Move}, {TransitionType::Entrance, i.GetIn},
        {TransitionType::StairUp, i.GoUp}, {TransitionType::StairDown, i.GoDown}, {TransitionType::Rooftop, i.ToTheRoof},
        {static_cast<TransitionType>(77), i.Move}};
    for (auto [type, text] : texts) {
        locked->SetTransitionType(type);
        EXPECT_EQ(locked->InteractMessage(), text);
    }
    EXPECT_TRUE(Logged("Invalid TransitionType"));
    auto* loot = Engine::CreateObject("Loot")->AddComponent<Loot>();
    // The message follows the loot type at the time of the call, so the same object can be
    // switched from one type to another.
    loot->m_LootType = LootType::Drug;
    EXPECT_EQ(loot->InteractMessage(), i.Collect);
    loot->m_LootType = LootType::ArmorVest;
    EXPECT_EQ(loot->InteractMessage(), i.TakeArmor);

    // The button goes to the nearer of two in reach.
    PlayerController* soldier = Soldier({0, 0, 0});
    auto* near = Engine::CreateObject("Near")->AddComponent<Hidable>();
    near->GetTransform().SetPosition({1, 0, 0});
    soldier->AddInteractable(loot);
    soldier->AddInteractable(near);
    // Moved only after both were added. The loot was nearest at that time, at distance 0, so the
    // answer shows that distances are measured on each request and not when an object is added.
    loot->GetTransform().SetPosition({3, 0, 0});
    EXPECT_EQ(soldier->NearestInteractable(), near);
    soldier->RemoveInteractable(near);
    EXPECT_EQ(soldier->NearestInteractable(), loot);
}

TEST_F(FieldPartsTest, ALootPressedByBothPlayersIsTakenOnce) {
    Battle();
    Net::Testing::SetRoom(2, 1);
    Template("Document", Engine::Json::array({{{"type", "Loot"}, {"fields", {{"m_LootType", 100}}}}}), true);
    Pools({"Document"});
    PlayerController* host = Soldier({0, 0, 0}, 1);
    PlayerController* guest = Soldier({1, 0, 0}, 2);
    auto* spot = Engine::CreateObject("Spot")->AddComponent<LootSpot>();
    spot->m_LootName = "Document";
    spot->GetTransform().SetPosition({0.5f, 0, 0});
    Loot* loot = spot->GenerateLoot();
    ASSERT_NE(loot, nullptr);
    int looted = 0;
    loot->OnLooted().AddListener([&](Loot&) { ++looted; });
    // The guest's press arrives, then the host presses in the same frame.
    EXPECT_TRUE(Net::Testing::Deliver(*loot, "TakeRootFromMaster", 2, {}));
    loot->Interact();
    // A third press, now on loot that is already gone, must not raise the event again.
    EXPECT_TRUE(Net::Testing::Deliver(*loot, "TakeRootFromMaster", 2, {}));
    EXPECT_EQ(looted, 1);
    EXPECT_FALSE(loot->GetGameObject().ActiveSelf());

    // A dead sender or one out of reach takes nothing.
    Loot* second = spot->GenerateLoot();
    int taken = 0;
    second->OnLooted().AddListener([&](Loot&) { ++taken; });
    // The guest now stands 8.5 units from the spot at x = 0.5, which is out of reach.
    guest->GetTransform().SetPosition({9, 0, 0});
    EXPECT_TRUE(Net::Testing::Deliver(*second, "TakeRootFromMaster", 2, {}));
    // Brought back into reach before dying, so that death is the only reason left for the refusal.
    guest->GetTransform().SetPosition({1, 0, 0});
    guest->GetGameObject().GetComponent<Health>()->ForceSetDead();
    EXPECT_TRUE(Net::Testing::Deliver(*second, "TakeRootFromMaster", 2, {}));
    EXPECT_EQ(taken, 0);
    EXPECT_TRUE(second->GetGameObject().ActiveSelf());
    (void)host;
}

TEST_F(FieldPartsTest, DecalsKeepThirtyOneAndOnlyWhereTheModeKeepsThem) {
    BattleTestSupport::FlowMode* mode = Battle();
    Template("BloodDecal", Engine::Json::array());
    InGamePoolManager* pools = Pools({"BloodDecal"});
    auto* decals = Engine::CreateObject("Decals")->AddComponent<InGameDecalManager>();
    // Clears the list so that the count below starts from zero.
    decals->RemoveAllDecal();
    std::vector<Engine::GameObject*> made;
    // One more than the limit of 31. The last call first returns made[0] to the pool and then gets
    // the same object back, so made[31] equals made[0] and made[1] is now the oldest.
    for (int i = 0; i < 32; ++i) made.push_back(decals->CreateBloodDecal({float(i), 0, 0}, {}));
    EXPECT_EQ(decals->Count(), 31u);
    // The oldest went back to the pool (and came out again as the newest).
    EXPECT_EQ(decals->BloodDecals().front().Get(), made[1]);
    EXPECT_EQ(decals->BloodDecals().back().Get(), made.front());
    decals->RemoveAllDecal();
    EXPECT_EQ(decals->Count(), 0u);
    mode->SetShouldDecalStay(false);
    // Taken before the call, to show that a refused decal doesn't make the pool grow either.
    const std::size_t before = pools->FindPoolGroup("BloodDecal")->objectList.size();
    EXPECT_EQ(decals->CreateBloodDecal({}, {}), nullptr);
    EXPECT_EQ(pools->FindPoolGroup("BloodDecal")->objectList.size(), before);
}

// ---- stealth ----

class TestStealthMode : public StealthModeBase {
    ENGINE_COMPONENT(TestStealthMode)
public:
    // The return type is qualified because this method's name hides the enum inside the class. In
    // front of :: functions are ignored in the lookup, so the body can use the short name.
    Tarvex::GameMode GameMode() const override { return GameMode::BaseInfiltration; }
    int ClearCashReward() const override { return 0; }
    int ClearEXPReward() const override { return 0; }
    float KillCashReward() const override { return 0; }
    float KillEXPReward() const override { return 0; }
    int Kills() const override { return 0; }
    int ExtraCashReward() const override { return 0; }
    int ExtraEXPReward() const override { return 0; }
};
ENGINE_REGISTER(TestStealthMode, StealthModeBase) {}

class StealthTest : public BattleTestSupport::FlowTest {
protected:
    // Builds the battle in the order it needs: perk and dependencies first, so that the mode finds
    // them ready when it starts, then the HUD, the controller and the environment. No step runs
    // here, so a test can still add its objects before the first frame.
    StealthModeBase* StealthBattle() {
        ActivatePerk({});
        for (const std::string& n : GameModeBase::StartDependencies())
            DependencyController::SetLoaded(n, DependencyType::Local);
        auto* mode = Engine::CreateObject("Mode")->AddComponent<TestStealthMode>();
        m_UI = Engine::CreateObject("HUD")->AddComponent<InGameUIManager>();
        m_Manager = Controller();
        Engine::CreateObject("Environment")->AddComponent<InGameEnvironmentManager>();
        return mode;
    }
    // Places a watcher at x. The facing is set before any step runs, so the first look already
    // goes the right way.
    StealthDetector* Watcher(float x, bool facingLeft) {
        auto* go = Engine::CreateObject("Watcher");
        go->GetTransform().SetPosition({x, 0, 0});
        go->AddComponent<Engine::NetworkView>();
        auto* d = go->AddComponent<StealthDetector>();
        d->m_FacingLeft = facingLeft;
        return d;
    }
};

TEST_F(StealthTest, SightGathersAndFallsAndOnlyTheFacedSideIsSeen) {
    StealthBattle();
    StealthDetector* guard = Watcher(0, true);
    PlayerController* soldier = Soldier({14, 0, 0});  // behind it, within 15 units
    Step(60);
    EXPECT_FALSE(guard->IsTargetVisible());
    EXPECT_FALSE(guard->IconVisible());
    guard->SetFacingLeft(false);
    Step(1);
    EXPECT_TRUE(guard->IsTargetVisible());
    Step(59);  // one second seen
    // 20 units away is beyond the range of 15, and behind the guard as well, which now faces
    // right.
    soldier->GetTransform().SetPosition({-20, 0, 0});
    Step(30);  // half a second lost: the icon still looks
    // One second gathered minus half a second lost leaves 0.5, so the time falls as fast as it
    // rises.
    EXPECT_NEAR(guard->TargetVisibleTime(), 0.5f, 0.03f);
    EXPECT_TRUE(guard->IconVisible());
    EXPECT_EQ(guard->IconType(), StealthDetectorIconType::Look);
    soldier->GetTransform().SetPosition({10, 0, 0});
    // 0.5 s kept plus 55 / 60 s makes about 1.42 s, still too little. The next 8 steps bring it to
    // about 1.55 s, so the detect time is held between these two values.
    Step(55);
    EXPECT_NE(guard->AIState(), AIState::Detected);
    Step(8);
    EXPECT_EQ(guard->AIState(), AIState::Detected);
    EXPECT_EQ(guard->IconType(), StealthDetectorIconType::Found);
}

TEST_F(StealthTest, DetectTimeByDifficultyPerkAndGadgets) {
    StealthBattle();
    GlobalData::Difficulty = Difficulty::Nightmare;
    // Written through ActivePerk, so the battle, which activates a perk, has to be built before
    // this.
    GlobalData::ActivePerk->perkType = PerkType::Infiltrator;
    auto& gear = PlayerDataManager::SavedData().perkEquipment.emplace_back();
    // The entry carries the type of the active perk, which ties these gadgets to the perk in use.
    gear.PerkType = PerkType::Infiltrator;
    gear.CharacterGadget1 = Equipment::CharacterGadget_LessVisibility1;
    gear.CharacterGadget2 = Equipment::CharacterGadget_LessVisibility2;
    StealthDetector* guard = Watcher(0, true);
    Step(2);
    // The factors multiply and the two gadgets stack, 1.15 each: the result is about 1.805
    // seconds.
    EXPECT_NEAR(guard->GetDetectTime(), 1.5 * 0.7 * 1.3 * 1.15 * 1.15, 1e-4);
}

TEST_F(StealthTest, AShotIsHeardAndACameraTurnsTheMissionLoudFiveSecondsLater) {
    StealthModeBase* mode = StealthBattle();
    // Far from both watchers, so sight plays no part and only the shot can raise the alarm.
    Soldier({-100, 0, 0});
    auto* cameraObject = Engine::CreateObject("Camera");
    cameraObject->AddComponent<Engine::NetworkView>();
    // Detector and camera share one object: the alarm below starts once this detector has reached
    // Detected.
    auto* detector = cameraObject->AddComponent<StealthDetector>();
    auto* camera = cameraObject->AddComponent<StealthCCTV>();
    StealthDetector* off = Watcher(50, true);
    // Both are registered with the mode, which is how its turn to loud reaches them.
    mode->AddStealthEnemy(detector);
    mode->AddStealthEnemy(off);
    Step(2);
    // A disabled watcher misses the shot but is still caught by the turn to loud at the end.
    off->SetEnabled(false);
    WeaponGunShotHeard().Invoke(cameraObject);  // an unsilenced shot anywhere
    EXPECT_EQ(detector->AIState(), AIState::Detected);
    EXPECT_NE(off->AIState(), AIState::Detected);
    EXPECT_TRUE(camera->AlarmStarted());
    // 240 steps are 4 s, still within the delay. Another 65 make about 5.08 s, just past the five
    // seconds.
    Step(4 * 60);
    EXPECT_EQ(mode->StealthStatus(), StealthStatus::Stealth);
    Step(65);
    EXPECT_EQ(mode->StealthStatus(), StealthStatus::Loud);
    EXPECT_EQ(mode->LoudCount(), 1);
    EXPECT_EQ(off->AIState(), AIState::Detected);  // loud: every watcher detects
}

TEST_F(StealthTest, ACameraAlarmOutsideAStealthModeDoesNothing) {
    // A plain battle instead of StealthBattle, so the camera finds no stealth mode to alert.
    Battle();
    Engine::CreateObject("Environment")->AddComponent<InGameEnvironmentManager>();
    Soldier({-100, 0, 0});
    auto* cameraObject = Engine::CreateObject("Camera");
    cameraObject->AddComponent<Engine::NetworkView>();
    cameraObject->AddComponent<StealthDetector>();
    auto* camera = cameraObject->AddComponent<StealthCCTV>();
    Step(2);
    camera->TriggerAlarm();
    // Six seconds run past the alarm's five, so a delayed effect would have had time to show.
    Step(6 * 60);
    EXPECT_TRUE(Logged("an alarm outside a stealth mission does nothing"));
}

TEST_F(StealthTest, TheIconStreamAndTheLightsComeFromTheHostOnly) {
    StealthBattle();
    StealthDetector* guard = Watcher(0, true);
    auto* camera = guard->GetGameObject().AddComponent<StealthCCTV>();
    camera->m_ActiveLight = Engine::CreateObject("Light");
    Step(2);
    // A visible flag followed by an icon type that is refused. The icon must stay hidden, so the
    // flag may not be applied before the type has been checked.
    Engine::ValueList bad{true, std::uint8_t{7}};
    Engine::NetworkStreamReader r(bad);
    guard->OnStreamRead(r);
    EXPECT_FALSE(guard->IconVisible());
    // The local player is now number 2, the guest, which makes player 1 the host whose messages
    // count.
    Net::Testing::SetRoom(2, 2);
    EXPECT_FALSE(Net::Testing::Deliver(*camera, "DisableActiveLight", 2, {}));
    EXPECT_TRUE(camera->m_ActiveLight->ActiveSelf());
    EXPECT_TRUE(Net::Testing::Deliver(*camera, "DisableActiveLight", 1, {}));
    EXPECT_FALSE(camera->m_ActiveLight->ActiveSelf());
}

}  // namespace
