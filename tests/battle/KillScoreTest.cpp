/*
 * Follows a kill from the battle's events to the score, the counters, the UI popups and the
 * player's saved profile, on the host's device and on a guest's. Tests either invoke the manager's
 * events directly or deliver a remote call to a soldier under a chosen sender number. The host
 * counts the kill for the room and forwards it to the soldier's owner, while a guest accepts such
 * calls from the host alone and limits them by the enemies that came onto its own field. Where a
 * room is needed, it is set after the battle starts and before the soldier is created.
 */
#include <climits>
#include <string>
#include <vector>

#include "battle/BattleFlowSupport.h"
#include "battle/GotScoreType.h"
#include "characters/ConstructCharacterController.h"
#include "characters/PlayerController.h"
#include "engine/net/NetworkView.h"
#include "profile/PlayerDataManager.h"

using namespace Tarvex;

namespace {

class KillScoreTest : public BattleTestSupport::FlowTest {};

struct ScoreCase {
    // Serves as the failure label and also picks which event the test fires.
    const char* cause;
    int n;
    int score, bodycount, carnage;
    // The expected popups, in the order in which they must appear.
    std::vector<std::pair<GotScoreType, int>> popups;
};

TEST_F(KillScoreTest, ScoreTable) {
    // Kills give 10 each and a multi-kill adds a bonus popup: 3 x 10 + 10 = 40. Obstacles give 5
    // each, so two make 10, and leave the bodycount alone.
    const std::vector<ScoreCase> cases{
        {"single kill", 1, 10, 1, 0, {{GotScoreType::Killed, 10}}},
        {"multi-kill of 3", 3, 40, 3, 0, {{GotScoreType::Killed, 30}, {GotScoreType::MultiKill, 10}}},
        {"obstacles", 2, 10, 0, 0, {{GotScoreType::Destruction, 10}}},
        {"amputation", 1, 5, 0, 0, {{GotScoreType::Brutal, 5}}},
        {"carnage", 1, 15, 0, 1, {{GotScoreType::Carnage, 15}}},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.cause);
        Battle();
        // A std::string makes the comparisons below compare text; on the raw pointers they would
        // compare addresses.
        const std::string cause = c.cause;
        // The same id is repeated on purpose: here the count is the length of the list, so three
        // equal ids still make three kills.
        std::vector<int> victims(c.n, 7);
        if (cause == "obstacles") m_Manager->OnDestructedObstacle().Invoke(0, 0, WeaponType::ExplosiveBarrel, victims);
        else if (cause == "amputation") m_Manager->HandleEnemyBodyAmputated("Head");
        else if (cause == "carnage") m_Manager->IncreaseCarnageCount();
        else m_Manager->OnKilledEnemy().Invoke(0, 0, WeaponType::AssaultRifle, victims);
        EXPECT_EQ(m_Manager->Score(), c.score);
        EXPECT_EQ(m_Manager->Bodycount(), c.bodycount);
        EXPECT_EQ(m_Manager->CarnageCount(), c.carnage);
        EXPECT_EQ(m_UI->ScoreText(), std::to_string(c.score));
        // Stops the test on a mismatch, because the loop below indexes the popups by the expected
        // count.
        ASSERT_EQ(m_UI->GotScores().size(), c.popups.size());
        for (std::size_t i = 0; i < c.popups.size(); ++i) {
            EXPECT_EQ(m_UI->GotScores()[i].type, c.popups[i].first);
            EXPECT_EQ(m_UI->GotScores()[i].score, c.popups[i].second);
        }
        // Gives each case a fresh battle. Ending on SetUp leaves a fixture standing for the
        // TearDown that the test framework runs itself.
        TearDown();
        SetUp();
    }
}

// The soldier's object, owned by `owner`, with a view id.
Engine::GameObject* OwnedSoldier(int owner, Health** health = nullptr) {
    auto* go = Engine::CreateObject("Soldier" + std::to_string(owner));
    go->AddComponent<Engine::NetworkView>();
    auto* h = go->AddComponent<Health>();
    h->m_ControlByMaster = false;
    go->AddComponent<PlayerController>();
    Net::Testing::SetOwner(*go, owner);
    // Only a test that has to kill the soldier passes a pointer here.
    if (health) *health = h;
    return go;
}

TEST_F(KillScoreTest, APlayersKillCountsOnItsOwnProfileByWeaponClass) {
    struct Case {
        WeaponType type;
        int kills;
        // A pointer to member lets each row name the profile field that its weapon class should
        // raise.
        int PlayerData::*counter;
        int expected;
    };
    // Each row has a counter of its own, so the profile needs no reset between rows. Reactive
    // armour counts uses, not victims: 6 kills in one event add 1.
    const std::vector<Case> cases{
        {WeaponType::Revolver, 2, &PlayerData::killedPistol, 2},
        {WeaponType::SMG, 1, &PlayerData::killedSMG, 1},
        {WeaponType::Shotgun, 3, &PlayerData::killedShotgun, 3},
        {WeaponType::DMR, 1, &PlayerData::killedDMR, 1},
        {WeaponType::FlameWeapon, 2, &PlayerData::killedFlameWeapon, 2},
        {WeaponType::ExplosiveBarrel, 4, &PlayerData::killedExplosiveBarrels, 4},
        {WeaponType::HandGrenade, 5, &PlayerData::killedHandGrenade, 5},
        {WeaponType::ReactiveArmor, 6, &PlayerData::killedReactiveArmor, 1},
    };
    Battle();
    Engine::GameObject* soldier = OwnedSoldier(1);
    Step(1);
    const int id = Net::ViewId(*soldier);
    for (const Case& c : cases) {
        std::vector<int> victims(c.kills, 9);
        // The soldier belongs to this device's player, so its view id as the killer brings the
        // credit straight to the local profile.
        m_Manager->OnKilledEnemy().Invoke(id, 0, c.type, victims);
        EXPECT_EQ(PlayerDataManager::SavedData().*(c.counter), c.expected) << Engine::EnumName(c.type);
    }
    // Melee has no profile counter, so it logs an error, yet the kill still counts for the room.
    m_Manager->OnKilledEnemy().Invoke(id, 0, WeaponType::Melee, {1});
    EXPECT_TRUE(Logged("Detected unknown weapon type: Melee"));
    // The rows give 2 + 1 + 3 + 1 + 2 + 4 + 5 + 6 = 24, and the melee kill makes 25.
    EXPECT_EQ(m_Manager->Bodycount(), 25);
}

TEST_F(KillScoreTest, TheHostSendsAGuestsKillToTheGuestsDevice) {
    Battle();
    // The second number is this device's player: 1 acts as the host, and 2 in later tests as the
    // guest.
    Net::Testing::SetRoom(2, 1);
    Engine::GameObject* guestSoldier = OwnedSoldier(2);
    Step(1);
    m_Manager->OnKilledEnemy().Invoke(Net::ViewId(*guestSoldier), 77, WeaponType::SMG, {5, 6});
    EXPECT_EQ(m_Manager->Bodycount(), 2);
    // Two kills give 20 plus a multi-kill bonus of 5. With three the bonus was 10.
    EXPECT_EQ(m_Manager->Score(), 25);
    bool sent = false;
    // Searches all recorded calls, since others may have been sent as well.
    for (const auto& call : Net::Testing::Sent())
        if (call.method == "ProcessKill") {
            sent = true;
            EXPECT_EQ(call.object, guestSoldier);
            EXPECT_EQ(call.target, Net::Target::Owner);
            ASSERT_EQ(call.args.size(), 3u);
            // The call carries the event's second argument, the weapon type as a single byte and
            // the victims' ids. The killer's id is left out because the call goes to the killer's
            // own object.
            EXPECT_EQ(*call.args[0].As<std::int32_t>(), 77);
            EXPECT_EQ(*call.args[1].As<std::uint8_t>(), static_cast<std::uint8_t>(WeaponType::SMG));
            EXPECT_EQ(*call.args[2].As<std::vector<std::int32_t>>(), (std::vector<std::int32_t>{5, 6}));
        }
    // Without this flag the test would pass when no call was sent, as the checks in the loop would
    // not run.
    EXPECT_TRUE(sent);
    // The host's own profile is not credited with the guest's kill.
    EXPECT_EQ(PlayerDataManager::SavedData().killedSMG, 0);
}

// An enemy of the host's on this device's field.
int HostEnemy(const std::string& name) {
    auto* go = Engine::CreateObject(name);
    go->AddComponent<Engine::NetworkView>();
    go->AddComponent<Health>()->Initialize(100);
    go->AddComponent<ConstructCharacterController>()->SetUnitTeam(UnitTeam::Enemy);
    // Remote kill calls name their victims by this id.
    return Net::ViewId(*go);
}

TEST_F(KillScoreTest, TheGuestCreditsKillsSentByTheHostOnly) {
    Battle();
    Net::Testing::SetRoom(2, 2);
    Health* health = nullptr;
    Engine::GameObject* mine = OwnedSoldier(2, &health);
    // Seven enemies are exactly enough: three go to the LMG and four to the sentry gun at the end.
    const std::vector<std::int32_t> victims{HostEnemy("A"), HostEnemy("B"), HostEnemy("C"), HostEnemy("D"),
                                            HostEnemy("E"), HostEnemy("F"), HostEnemy("G")};
    // The enemies stand on the field for a step before the first kill arrives.
    Step(1);
    auto* soldier = mine->GetComponent<PlayerController>();
    const Engine::ValueList kill{std::int32_t{0}, static_cast<std::uint8_t>(WeaponType::LMG),
                                 std::vector<std::int32_t>{victims[0], victims[1], victims[2]}};
    // Sender 2 is the guest itself, not the host, so the call is refused and nothing is credited.
    EXPECT_FALSE(Net::Testing::Deliver(*soldier, "ProcessKill", 2, kill));
    EXPECT_EQ(PlayerDataManager::SavedData().killedLMG, 0);
    EXPECT_TRUE(Net::Testing::Deliver(*soldier, "ProcessKill", 1, kill));
    EXPECT_EQ(PlayerDataManager::SavedData().killedLMG, 3);
    // A dead soldier takes no credit.
    health->ForceSetDead();
    // The call is delivered, as the host sent it, but it adds nothing. The victim stays uncredited
    // too, or only three would be left for the sentry gun below.
    EXPECT_TRUE(Net::Testing::Deliver(*soldier, "ProcessKill", 1,
                                      {std::int32_t{0}, static_cast<std::uint8_t>(WeaponType::LMG),
                                       std::vector<std::int32_t>{victims[3]}}));
    EXPECT_EQ(PlayerDataManager::SavedData().killedLMG, 3);
    // Kills of the soldier's sentry gun, forwarded by the host.
    EXPECT_TRUE(Net::Testing::Deliver(*soldier, "ProcessSentryGunKill", 1, {std::int32_t{4}}));
    // The soldier is dead by now, and its sentry's kills count all the same.
    EXPECT_EQ(PlayerDataManager::SavedData().killedSentryGun, 4);
    EXPECT_FALSE(Net::Testing::Deliver(*soldier, "ProcessSentryGunKill", 2, {std::int32_t{4}}));
}

TEST_F(KillScoreTest, TheCounterStreamDropsNegativeCounts) {
    Battle();
    // The bodycount comes first and the score last.
    Engine::ValueList good{std::int32_t{12}, std::int32_t{2}, std::int32_t{170}};
    Engine::NetworkStreamReader r1(good);
    m_Manager->OnStreamRead(r1);
    EXPECT_EQ(m_Manager->Bodycount(), 12);
    EXPECT_EQ(m_UI->BodycountText(), "12");
    EXPECT_EQ(m_Manager->Score(), 170);
    // Only the first number differs from the good update, so the rejection must come from the
    // negative count.
    Engine::ValueList bad{std::int32_t{-5}, std::int32_t{2}, std::int32_t{170}};
    Engine::NetworkStreamReader r2(bad);
    m_Manager->OnStreamRead(r2);
    EXPECT_EQ(m_Manager->Bodycount(), 12);
    EXPECT_TRUE(Logged("rejected a counter update"));
}

// A host that writes what it likes: the guest's profile counts no more
// kills than enemies came onto its field, each victim once.
TEST_F(KillScoreTest, AGuestBoundsWhatAHostCreditsIt) {
    Battle();
    Net::Testing::SetRoom(2, 2);
    Engine::GameObject* mine = OwnedSoldier(2);
    std::vector<std::int32_t> seen;
    // Five enemies set the limit for everything credited below.
    for (int i = 0; i < 5; ++i) seen.push_back(HostEnemy("Enemy" + std::to_string(i)));
    Step(1);
    auto* soldier = mine->GetComponent<PlayerController>();
    const auto lmg = static_cast<std::uint8_t>(WeaponType::LMG);
    // 64 victims of whom two came here, the same one twice, again and again.
    std::vector<std::int32_t> forged(62, 999999);
    forged.push_back(seen[0]);
    forged.push_back(seen[1]);
    // Repeats the call to show that a victim is used up by its first credit, not just filtered
    // within one list.
    for (int i = 0; i < 200; ++i) Net::Testing::Deliver(*soldier, "ProcessKill", 1, {std::int32_t{0}, lmg, forged});
    // The 62 unknown ids add nothing and the two real ones count once each, however many calls
    // arrive.
    EXPECT_EQ(PlayerDataManager::SavedData().killedLMG, 2);
    // A sentry's kills: no more than the enemies not credited yet.
    Net::Testing::Deliver(*soldier, "ProcessSentryGunKill", 1, {std::int32_t{INT_MAX}});
    // Of five enemies two are already credited, so the huge count is cut to 3.
    EXPECT_EQ(PlayerDataManager::SavedData().killedSentryGun, 3);
    Net::Testing::Deliver(*soldier, "ProcessSentryGunKill", 1, {std::int32_t{5}});
    // No uncredited enemy is left, so five more add nothing.
    EXPECT_EQ(PlayerDataManager::SavedData().killedSentryGun, 3);
    // The room's count: at most the enemies seen.
    Engine::ValueList counters{std::int32_t{INT_MAX}, std::int32_t{INT_MAX}, std::int32_t{170}};
    Engine::NetworkStreamReader reader(counters);
    m_Manager->OnStreamRead(reader);
    // A count that is too high is lowered to the limit of 5, whereas a negative one is dropped
    // altogether.
    EXPECT_EQ(m_Manager->Bodycount(), 5);
    EXPECT_LE(m_Manager->CarnageCount(), 5);
    EXPECT_TRUE(Logged("more than this battle could have given"));
}

// An enemy whose spawn and death arrive together is on this field dead: it
// still came, so its kill counts; one that stays on the field stays one life,
// and an id handed out again after it left is a new one.
TEST_F(KillScoreTest, AGuestCountsEveryEnemyLifeOnceEvenOneThatArrivedDead) {
    Battle();
    Net::Testing::SetRoom(2, 2);
    Engine::GameObject* mine = OwnedSoldier(2);
    const int fallen = HostEnemy("Fallen");
    // Done before the first step, so the guest never has a frame in which this enemy is alive.
    Net::FindObject(fallen)->GetComponent<Health>()->ForceSetDead();
    Step(1);
    auto* soldier = mine->GetComponent<PlayerController>();
    const auto lmg = static_cast<std::uint8_t>(WeaponType::LMG);
    Net::Testing::Deliver(*soldier, "ProcessKill", 1, {std::int32_t{0}, lmg, std::vector<std::int32_t>{fallen}});
    EXPECT_EQ(PlayerDataManager::SavedData().killedLMG, 1);
    // The body stays on the field over these frames, which must not turn it into a new enemy.
    Step(5);
    Net::Testing::Deliver(*soldier, "ProcessKill", 1, {std::int32_t{0}, lmg, std::vector<std::int32_t>{fallen}});
    EXPECT_EQ(PlayerDataManager::SavedData().killedLMG, 1);
    // The body goes; the id comes back for a later enemy.
    Engine::GameObject* body = Net::FindObject(fallen);
    body->SetActive(false);
    // This step passes while the body is gone, so its leaving can be noticed before the same id
    // returns.
    Step(1);
    // Restores the health, so the object comes back alive as a later enemy would.
    body->GetComponent<Health>()->Initialize(100);
    body->SetActive(true);
    Step(1);
    Net::Testing::Deliver(*soldier, "ProcessKill", 1, {std::int32_t{0}, lmg, std::vector<std::int32_t>{fallen}});
    // The id is the same but the life is new, so it earns a second credit.
    EXPECT_EQ(PlayerDataManager::SavedData().killedLMG, 2);
    Engine::ValueList counters{std::int32_t{3}, std::int32_t{0}, std::int32_t{20}};
    Engine::NetworkStreamReader reader(counters);
    m_Manager->OnStreamRead(reader);
    // The host claims 3, but this guest saw two lives, so the count is cut to 2. The limit counts
    // lives, not distinct ids.
    EXPECT_EQ(m_Manager->Bodycount(), 2);
}

}  // namespace
