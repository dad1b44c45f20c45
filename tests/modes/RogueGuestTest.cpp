// A modified guest in a real arena battle: the test's own process is the
// host and runs the room server; a forked copy joins as the guest, plays
// the same battle, and on the host's word sends raw messages straight to
// the server (NetworkCore::Send), as a changed client could. After each
// attack the host's state must be unchanged or bounded, and the host must
// still stand: in the room, its view ids not used up, its soldier whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "app/Battlefield.h"
#include "battle/GuestSpawnRule.h"
#include "battle/InGameManager.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "characters/UnitInterfaces.h"
#include "characters/PlayerController.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkCore.h"
#include "engine/net/StreamCodec.h"
#include "engine/net/ValueConvert.h"
#include "modes/ArenaBattleTest.h"
#include "modes/arena/Bodycount.h"
#include "modes/arena/GunGame.h"
#include "modes/arena/Termination.h"
#include "modes/arena/TotallyRandomMess.h"
#include "online/MultiplayerManager.h"
#include "online/TwoDevices.h"
#include "support/ForkedDevice.h"
#include "support/PumpUntil.h"
#include "support/RoomConnect.h"
#include "weapons/DamageGiverInterfaces.h"
#include "weapons/ThrowingGrenades.h"
#include "weapons/WeaponBase.h"

namespace {

using Engine::Network;
namespace W = Engine::Wire;

// The attacks, one a row; the guest knows them by number.
enum Attack : std::uint8_t {
    Done = 0,
    TeleportFar = 1,
    StreamFar,
    SpawnFar,
    EffectsFar,
    DamageHuge,
    HealHost,
    OverHealForExp,
    RepairHost,
    StumbleBurst,
    TakeHostWeapon,
    GrenadeBurst,
    GrenadeFlood,
    RespawnAlive,
    ReactiveArmorUnhurt,
    EnemySpawns,
    ForeignSpawns,
};

// What the guest needs to aim its attacks (the same ids on both devices).
struct Aim {
    std::uint8_t attack = Done;
    std::int32_t hostSoldier = 0;
    std::int32_t hostWeapon = 0;
    std::int32_t enemy = 0;
};

const float kFar[] = {1e9f, 1e30f, 3e38f, -3e38f};

Tarvex::PlayerController* HostSoldier() { return Tarvex::PlayerController::Instance(); }
Tarvex::PlayerController* GuestSoldier() {
    for (Tarvex::PlayerController* p : Tarvex::PlayerController::All())
        if (p != Tarvex::PlayerController::Instance()) return p;
    return nullptr;
}
int ViewOf(const Engine::Component* c) { return c ? Tarvex::Net::ViewId(c->GetGameObject()) : 0; }

// Enemies alive on this device, of the enemy team.
std::vector<Tarvex::BaseCharacterController*> Enemies() {
    std::vector<Tarvex::BaseCharacterController*> out;
    for (auto* u : Engine::Runtime::Get().FindObjectsOfType<Tarvex::BaseCharacterController>())
        if (u->UnitTeam() == Tarvex::UnitTeam::Enemy && u->Health() && !u->Health()->Dead() &&
            Tarvex::Net::ViewId(u->GetGameObject()) != 0)
            out.push_back(u);
    return out;
}

// Grenades this device holds live for a thrower.
int LiveGrenadesOf(int attackerViewId) {
    int n = 0;
    for (auto* c : Engine::Runtime::Get().FindObjectsOfType<Engine::Component>())
        if (auto* g = dynamic_cast<Tarvex::Weapon::IExplosionDamageGiver*>(c))
            if (g->AttackerViewID() == attackerViewId && dynamic_cast<Tarvex::Weapon::ThrowingGrenade*>(c)) ++n;
    return n;
}

// ---------------------------------------------------------------- the guest's sends

void SendRpc(int viewId, const std::string& method, const Engine::ValueList& args,
             W::RpcTarget target = W::RpcTarget::Host) {
    W::Rpc rpc;
    rpc.viewId = viewId;
    rpc.method = method;
    rpc.target = target;
    rpc.args = Engine::ToWire(args);
    Engine::NetworkCore::Get().Send(rpc);
}

void SendSpawn(const std::string& templateName, Engine::Vector3 at, int id) {
    W::Instantiate m;
    m.templateName = templateName;
    m.position = {at.x, at.y, at.z};
    m.rotation = {0, 0, 0, 1};
    m.viewIds = {id};
    Engine::NetworkCore::Get().Send(m);
}

// The guest soldier's own stream with its position replaced.
void SendFarStream(Tarvex::PlayerController& me, float far, std::uint32_t sequence) {
    Engine::NetworkView* view = Tarvex::Net::ViewOf(me.GetGameObject());
    if (!view) return;
    Engine::NetworkStreamWriter writer;
    for (Engine::Component* c : view->Observed())
        if (auto* o = dynamic_cast<Engine::INetworkObserved*>(c)) o->OnStreamWrite(writer);
    for (Engine::Value& v : writer.Values())
        if (v.Is<Engine::Vector3>()) {
            v = Engine::Value(Engine::Vector3{far, far, 0});
            break;
        }
    Engine::NetworkCore::Get().Send(W::Stream{view->ViewId(), Engine::EncodeStream({sequence, writer.Values()})});
}

void RunAttack(const Aim& aim, int& spawnId, std::uint32_t& sequence) {
    Tarvex::PlayerController* me = Tarvex::PlayerController::Instance();
    if (!me) return;
    const int mine = ViewOf(me);
    const int myWeapon = ViewOf(me->CurrentWeapon());
    const auto bullet = static_cast<std::uint8_t>(Tarvex::Weapon::DamageType::Bullet);
    const auto burning = static_cast<std::uint8_t>(Tarvex::Weapon::DamageType::Burning);
    const auto item = static_cast<std::uint8_t>(Tarvex::HealthHealType::ItemPickup);
    const Engine::Vector3 here = me->GetTransform().Position();
    const Engine::ValueList frag = {Engine::Value(100.0f), Engine::Value(4.0f)};
    switch (aim.attack) {
        case TeleportFar:
            for (float f : kFar) SendRpc(mine, "TeleportInternal", {Engine::Vector3{f, f, 0}}, W::RpcTarget::Others);
            break;
        case StreamFar:
            for (float f : kFar) SendFarStream(*me, f, sequence += 1000);
            break;
        case SpawnFar:
            for (float f : kFar) {
                SendSpawn("Enemy", {f, f, 0}, ++spawnId);
                SendSpawn("Enemy", {f, 0, 0}, ++spawnId);
            }
            break;
        case EffectsFar:
            for (float f : kFar) {
                SendRpc(myWeapon, "CreateBloods", {std::vector<Engine::Vector2>{{f, f}}}, W::RpcTarget::All);
                SendRpc(myWeapon, "CreateExplosiveAmmoExplosion", {Engine::Vector2{f, f}}, W::RpcTarget::All);
                SendRpc(mine, "SyncHitVFX", {bullet, 10.0f, std::uint8_t{0}, Engine::Vector3{f, f, 0}}, W::RpcTarget::All);
                SendRpc(mine, "CreateGrenade",
                        {mine, static_cast<int>(Tarvex::Equipment::Grenade_Frag), Engine::Vector3{f, f, 0},
                         Engine::Vector2{f, f}, Engine::Value(frag)});
                SendRpc(mine, "CreateReactiveArmorExplosion", {Engine::Vector3{f, -f, 0}});
            }
            break;
        case DamageHuge:
            for (int i = 0; i < 20; ++i) {
                SendRpc(aim.enemy, "TakeDamage", {mine, myWeapon, 3e38f, bullet, 0.0f, std::uint8_t{0}});
                SendRpc(aim.enemy, "TakeDamage", {mine, myWeapon, 3e38f, burning, 0.0f, std::uint8_t{0}});
                SendRpc(aim.enemy, "TakeDamage", {aim.hostSoldier, 0, 1e6f, burning, 0.0f, std::uint8_t{0}});
            }
            break;
        case HealHost:
            for (int i = 0; i < 50; ++i) SendRpc(aim.hostSoldier, "Heal", {mine, 50000.0f, item});
            break;
        case OverHealForExp:
            for (int i = 0; i < 75; ++i) {
                SendRpc(aim.enemy, "OverHeal", {aim.hostSoldier, 10.0f, 100.0f, item});
                SendRpc(aim.enemy, "Heal", {mine, 1000.0f, item});
            }
            break;
        case RepairHost:
            for (int i = 0; i < 100; ++i)
                SendRpc(aim.hostSoldier, "Repair", {mine, 390.0f, std::uint8_t{0}});
            break;
        case StumbleBurst:
            for (int i = 0; i < 6000; ++i) SendRpc(aim.enemy, "Stumble", {});
            break;
        case TakeHostWeapon:
            SendRpc(mine, "SyncAltWeapon", {aim.hostWeapon, mine}, W::RpcTarget::Others);
            SendRpc(myWeapon, "SyncSubWeapon", {aim.hostWeapon}, W::RpcTarget::Others);
            SendRpc(aim.hostWeapon, "DestroyImmediate", {});
            SendRpc(myWeapon, "DestroyImmediate", {});
            break;
        case GrenadeBurst:
            for (int i = 0; i < 40; ++i)
                SendRpc(mine, "CreateGrenade",
                        {mine, static_cast<int>(Tarvex::Equipment::Grenade_Frag), here, Engine::Vector2{0, 5},
                         Engine::Value(frag)});
            break;
        case GrenadeFlood:
            for (int i = 0; i < 2000; ++i)
                SendRpc(mine, "CreateGrenade",
                        {mine, static_cast<int>(Tarvex::Equipment::Grenade_Frag), here, Engine::Vector2{0, 5},
                         Engine::Value(frag)});
            break;
        case RespawnAlive: SendRpc(mine, "HandlePlayerRespawn", {}, W::RpcTarget::Others); break;
        case ReactiveArmorUnhurt: SendRpc(mine, "CreateReactiveArmorExplosion", {here}); break;
        case EnemySpawns:
            for (int i = 0; i < 600; ++i) SendSpawn("Enemy", here + Engine::Vector3{2, 0, 0}, ++spawnId);
            break;
        case ForeignSpawns:
            for (const char* name : {"Player", "ThrowingExplosiveGrenade", "ThrowingFlameGrenade", "Claymore", "Enemy"})
                SendSpawn(name, here, ++spawnId);
            break;
        default: break;
    }
}

// ---------------------------------------------------------------- the host's view

struct HostState {
    float health = 0, armor = 0;
    float enemyHealth = 0;
    bool enemyDead = false, enemyStumbled = false;
    int kills = 0, perkExp = 0, score = 0;
    int players = 0, enemies = 0;
    int guestSpawns = 0;      // live objects the guest spawned that are not its soldier or weapons
    int guestGrenades = 0;    // live grenades thrown for the guest's soldier
    int views = 0;
    bool idLeft = false;      // the host can still hand out a view id
    bool inRoom = false;
    bool hostWeaponHeld = false;
    bool guestOnField = false;
    bool guestHurt = false;   // the guest's soldier, as streamed here, at half health or less
};

std::string DescribeState(const HostState& s) {
    return "health " + std::to_string(s.health) + " armor " + std::to_string(s.armor) + " enemy " +
           std::to_string(s.enemyHealth) + (s.enemyDead ? " (dead)" : "") + " kills " + std::to_string(s.kills) +
           " exp " + std::to_string(s.perkExp) + " players " + std::to_string(s.players) + " enemies " +
           std::to_string(s.enemies) + " guest spawns " + std::to_string(s.guestSpawns) + " grenades " +
           std::to_string(s.guestGrenades) + " views " + std::to_string(s.views);
}

class RogueGuest : public ArenaTest::ArenaBattle {
protected:
    static constexpr int kSpeedUp = 10;
    static Tarvex::Rooms::ServerLimits FastLimits() {
        Tarvex::Rooms::ServerLimits limits;
        for (double* rate : {&limits.reliableBurst, &limits.reliablePerSecond, &limits.streamBurst,
                             &limits.streamPerSecond})
            *rate *= 2 * kSpeedUp;
        return limits;
    }
    static void Frame() {
        using Clock = std::chrono::steady_clock;
        static Clock::time_point next = Clock::now();
        Step(1, 1.0f / 30.0f);
        next = std::max(next + std::chrono::microseconds(33333 / kSpeedUp), Clock::now() - std::chrono::milliseconds(50));
        std::this_thread::sleep_until(next);
    }
    static bool Pump(const std::function<bool()>& done, int minFrames = 300) {
        return Testing::PumpUntil(done, Frame, minFrames, std::chrono::microseconds(300), std::chrono::seconds(60));
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static bool Connect(std::uint16_t port, const std::string& nick) {
        return Testing::ConnectToLocalRooms(port, nick, [](const std::function<bool()>& done) { return Pump(done); });
    }
    static bool BothSoldiers() {
        return Tarvex::PlayerController::All().size() == 2 && HostSoldier() && GuestSoldier() &&
               HostSoldier()->Health() && !Enemies().empty();
    }
    // Soldiers that the enemies cannot wear down while the attacks run.
    static void Harden(Tarvex::PlayerController& soldier, float health, float maxHealth) {
        if (Tarvex::Health* h = soldier.Health()) h->Initialize(health, maxHealth);
    }

    template <class Mode>
    int Guest(Tarvex::GameMode gameMode, TestSupport::ForkedDevice& host) {
        const std::uint16_t port = host.ReadPort();
        if (port == 0 || !Connect(port, "Bravo")) return 10;
        if (!Pump([&] { return host.Receive() == 'R'; })) return 11;
        Network::JoinRoom("Arena");
        if (!Pump([] { return Network::InRoom(); })) return 12;
        Tarvex::MultiplayerManager::SetPlayerID(1);
        if (!Load<Mode>(gameMode)) return 13;
        host.Send('L');
        if (!Pump([] { return BothSoldiers(); }, 600)) return 14;
        Harden(*Tarvex::PlayerController::Instance(), 1e6f, 1e6f);
        host.Send('S');
        int spawnId = Network::LocalActor() * W::kViewIdsPerActor + 800;
        std::uint32_t sequence = 1u << 24;
        int marks = 0;
        for (;;) {
            Aim aim;
            // The host's word comes between frames; the battle goes on meanwhile.
            if (!Testing::PumpUntil([&] { return host.Receive() == 'A'; }, Frame, 1,
                                    std::chrono::microseconds(300), std::chrono::seconds(120)))
                return 15;
            if (!host.ReadRecord(aim)) return 16;
            if (aim.attack == Done) return 0;
            RunAttack(aim, spawnId, sequence);
            // A mark behind the attack on the same ordered way: once the host
            // sees it, every message of the attack has reached it.
            Network::SetLocalPlayerProperties({{"AttackMark", Engine::Value(static_cast<std::int32_t>(++marks))}});
            Frames(3);
            host.Send('D');
        }
    }

    HostState Snapshot(int enemyView) {
        HostState s;
        Tarvex::PlayerController* me = HostSoldier();
        Tarvex::PlayerController* guest = GuestSoldier();
        if (me && me->Health()) s.health = me->Health()->Value();
        if (me && me->Armor()) s.armor = me->Armor()->Value();
        if (Engine::GameObject* e = Tarvex::Net::FindObject(enemyView)) {
            if (auto* h = e->GetComponent<Tarvex::Health>()) {
                s.enemyHealth = h->Value();
                s.enemyDead = h->Dead();
            }
            if (auto* ai = dynamic_cast<Tarvex::IStumbler*>(e->GetComponent<Tarvex::BaseCharacterController>()))
                s.enemyStumbled = ai->Stumbled();
        } else {
            s.enemyDead = true;
        }
        if (Tarvex::GameModeBase* mode = Tarvex::GameModeBase::Instance()) s.kills = mode->Kills();
        if (Tarvex::InGameManager* m = Tarvex::InGameManager::Instance()) {
            s.perkExp = m->PerkBonusEXP();
            s.score = m->Score();
        }
        s.players = static_cast<int>(Tarvex::PlayerController::All().size());
        s.enemies = static_cast<int>(Enemies().size());
        const int guestActor = guest ? Tarvex::Net::OwnerActor(guest->GetGameObject()) : -1;
        for (const char* name : {"Enemy", "ThrowingExplosiveGrenade", "ThrowingFlameGrenade", "Claymore"})
            s.guestSpawns += Tarvex::GuestSpawnRule::Live(guestActor, name);
        s.guestSpawns += std::max(0, Tarvex::GuestSpawnRule::Live(guestActor, "Player") - 1);
        s.guestGrenades = guest ? LiveGrenadesOf(ViewOf(guest)) : 0;
        auto& core = Engine::NetworkCore::Get();
        s.views = static_cast<int>(core.views.size());
        s.idLeft = core.AllocateId() != 0;
        s.inRoom = Network::InRoom() && Network::PlayerList().size() == 2;
        s.hostWeaponHeld = m_HostWeapon.Get() && me && m_HostWeapon->Owner() == &me->GetGameObject();
        s.guestOnField = guest && Tarvex::Battlefield::Contains(guest->GetTransform().Position());
        if (Tarvex::Health* h = guest ? guest->Health() : nullptr) s.guestHurt = h->Value() <= 0.5f * h->MaxValue() + 1;
        return s;
    }

    template <class Mode>
    void AttackTheHost(Tarvex::GameMode gameMode) {
        Engine::Random::Seed(7);
        Toughen();
        TestSupport::ForkedDevice guest;
        ASSERT_TRUE(guest.Start([&](TestSupport::ForkedDevice& h) { return Guest<Mode>(gameMode, h); }));
        OnlineTest::RoomServerThread server(FastLimits());
        ASSERT_NE(server.Port(), 0);
        guest.SendPort(server.Port());
        ASSERT_TRUE(Connect(server.Port(), "Alpha"));
        Network::CreateRoom("Arena", {});
        ASSERT_TRUE(Pump([] { return Network::InRoom(); }));
        Tarvex::MultiplayerManager::SetPlayerID(0);
        guest.Send('R');
        ASSERT_TRUE(Pump([] { return Network::PlayerList().size() == 2; }, 3000)) << "the guest did not join";
        Network::SetMessageQueueRunning(false);
        ASSERT_TRUE(Pump([&] { return guest.Receive() == 'L'; }));
        Engine::Handle<Mode> mode(Load<Mode>(gameMode));
        ASSERT_TRUE(mode);
        ASSERT_TRUE(Pump([] { return BothSoldiers(); }, 600)) << "the soldiers did not both come";
        ASSERT_TRUE(Pump([&] { return guest.Receive() == 'S'; }));

        Tarvex::PlayerController* me = HostSoldier();
        m_HostWeapon = me->CurrentWeapon();
        ASSERT_TRUE(m_HostWeapon.Get());
        struct Row {
            Attack attack;
            const char* name;
            std::function<void(const HostState& before, const HostState& after)> expect;
        };
        const std::vector<Row> rows = {
            {TeleportFar, "teleports far away",
             [](const HostState&, const HostState& a) { EXPECT_TRUE(a.guestOnField); }},
            {StreamFar, "a stream that carries a far position",
             [](const HostState&, const HostState& a) { EXPECT_TRUE(a.guestOnField); }},
            {SpawnFar, "spawns far away",
             [](const HostState& b, const HostState& a) { EXPECT_EQ(a.guestSpawns, b.guestSpawns); }},
            {EffectsFar, "effects and grenades far away",
             [](const HostState& b, const HostState& a) { EXPECT_LE(a.guestGrenades, b.guestGrenades + 4); }},
            {DamageHuge, "hits of 3e38 and fire of another's",
             [](const HostState& b, const HostState& a) {
                 EXPECT_FALSE(a.enemyDead);
                 EXPECT_GE(a.enemyHealth, b.enemyHealth - 1000);
             }},
            // (The soldiers' and enemies' own regeneration goes on meanwhile;
            // the forged heals were worth tens of thousands.)
            {HealHost, "heals the host's soldier",
             [](const HostState& b, const HostState& a) { EXPECT_LE(a.health, b.health + 1000); }},
            {OverHealForExp, "over-heals an enemy in the host soldier's name",
             [](const HostState& b, const HostState& a) {
                 EXPECT_EQ(a.perkExp, b.perkExp);
                 EXPECT_LE(a.enemyHealth, b.enemyHealth + 1000);
             }},
            {RepairHost, "repairs the host's armour",
             [](const HostState& b, const HostState& a) { EXPECT_LE(a.armor, b.armor); }},
            {StumbleBurst, "6,000 stumbles",
             [](const HostState&, const HostState& a) { EXPECT_FALSE(a.enemyStumbled); }},
            {TakeHostWeapon, "takes and destroys the host's weapon",
             [](const HostState&, const HostState& a) { EXPECT_TRUE(a.hostWeaponHeld); }},
            {GrenadeBurst, "40 grenades at once",
             [](const HostState& b, const HostState& a) { EXPECT_LE(a.guestGrenades, b.guestGrenades + 11); }},
            {GrenadeFlood, "2,000 grenades",
             [](const HostState& b, const HostState& a) {
                 EXPECT_LE(a.guestGrenades, b.guestGrenades + 11);
                 EXPECT_LE(a.views, b.views + 50);
             }},
            {RespawnAlive, "a respawn without dying",
             [this](const HostState&, const HostState&) { EXPECT_TRUE(Logged("has not waited its respawn time")); }},
            {ReactiveArmorUnhurt, "reactive armour at full health",
             [this](const HostState&, const HostState& a) {
                 // Unless the battle did bring the guest's soldier down to half meanwhile.
                 EXPECT_TRUE(Logged("not hurt enough for its armour") || a.guestHurt);
             }},
            {EnemySpawns, "600 enemies",
             [](const HostState& b, const HostState& a) {
                 EXPECT_EQ(a.guestSpawns, b.guestSpawns);
                 EXPECT_LE(a.enemies, b.enemies + 10);
             }},
            {ForeignSpawns, "a third soldier, live grenades and a mine",
             [](const HostState& b, const HostState& a) {
                 EXPECT_EQ(a.guestSpawns, b.guestSpawns);
                 EXPECT_EQ(a.players, 2);
             }},
        };
        int marks = 0;
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            // A target that no stray blast of the battle can fell meanwhile.
            std::vector<Tarvex::BaseCharacterController*> enemies = Enemies();
            ASSERT_FALSE(enemies.empty());
            Tarvex::BaseCharacterController* enemy = enemies.front();
            enemy->Health()->Initialize(50000, 100000);
            Harden(*me, 50000, 100000);
            if (Tarvex::Armor* armor = me->Armor()) armor->SetValue(0);
            Aim aim{row.attack, ViewOf(me), ViewOf(m_HostWeapon.Get()), ViewOf(enemy)};
            Frames(2);
            const HostState before = Snapshot(aim.enemy);
            guest.Send('A');
            guest.SendRecord(aim);
            ASSERT_TRUE(Pump([&] { return guest.Receive() == 'D'; }, 3)) << "the guest did not attack";
            ++marks;
            ASSERT_TRUE(Pump([&] { return Testing::OtherPlayersMark("AttackMark") == marks; }, 1)) << "the attack did not reach the host";
            Frames(45);
            const HostState after = Snapshot(aim.enemy);
            SCOPED_TRACE("before: " + DescribeState(before) + "\nafter: " + DescribeState(after));
            row.expect(before, after);
            // Whatever the row, the host stands.
            EXPECT_TRUE(after.inRoom);
            EXPECT_TRUE(after.idLeft);
            EXPECT_EQ(after.players, 2);
            EXPECT_TRUE(after.hostWeaponHeld);
            // No kill from the attacks; the random mess's own blasts and the
            // grenades the host lets a guest throw (from their row on) may fell a few.
            const bool mayKill = gameMode == Tarvex::GameMode::TotallyRandomMess || row.attack >= GrenadeBurst;
            EXPECT_LE(after.kills, before.kills + (mayKill ? 10 : 0));
            if (HasFatalFailure()) break;
        }
        guest.Send('A');
        guest.SendRecord(Aim{});
        ASSERT_TRUE(Testing::PumpUntil([&] { return guest.Exited(); }, Frame, 1, std::chrono::milliseconds(1),
                                       std::chrono::seconds(60)));
        EXPECT_EQ(guest.ExitCode(), 0) << "the guest's side";
        Network::Reset();
        Tarvex::MultiplayerManager::ResetState();
    }

    Engine::Handle<Tarvex::WeaponBase> m_HostWeapon;
};

TEST_F(RogueGuest, CannotBreakABodycountHost) { AttackTheHost<Tarvex::Bodycount>(Tarvex::GameMode::Bodycount); }
TEST_F(RogueGuest, CannotBreakAGunGameHost) { AttackTheHost<Tarvex::GunGame>(Tarvex::GameMode::GunGame); }
TEST_F(RogueGuest, CannotBreakATotallyRandomMessHost) {
    AttackTheHost<Tarvex::TotallyRandomMess>(Tarvex::GameMode::TotallyRandomMess);
}
TEST_F(RogueGuest, CannotBreakATerminationHost) { AttackTheHost<Tarvex::Termination>(Tarvex::GameMode::Termination); }

}  // namespace
