// The battle controller's kills, score and counters.
#include <algorithm>

#include "battle/BattleAchievements.h"
#include "battle/GotScoreType.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/Net.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataManager.h"
#include "profile/social/AchievementManager.h"

namespace Tarvex {

namespace {

// Adds in long long and holds the result at the int limits, so a counter stops at its end and does
// not wrap to a negative. 2147483640 + 15 gives 2147483655, which becomes 2147483647. The callers
// pass int amounts, so the wide sum itself cannot overflow.
int SafeAdd(int a, long long b) {
    const long long r = static_cast<long long>(a) + b;
    if (r > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (r < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

}  // namespace

// Keeps the counter and its display in step. Without a UI the value is still stored, so change
// m_Bodycount through here and not directly.
void InGameManager::SetBodycount(int value) {
    m_Bodycount = value;
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->SetBodycountText(value);
}

void InGameManager::SetScore(int value) {
    m_Score = value;
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->SetScoreText(value);
}

void InGameManager::ShowScore(std::uint8_t type, int score) {
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->ShowGotScore(static_cast<GotScoreType>(type), score);
}

// Scores one report of kills for the battle and then passes it on to the player who made them. The
// victims of one call count as killed together, which is what earns the multi-kill bonus.
void InGameManager::HandleKilledEnemy(int attackerViewID, int weaponViewID, WeaponType weaponType,
                                      const std::vector<int>& victims) {
    const int n = static_cast<int>(victims.size());
    // A kill after the battle is decided is not the battle's.
    if (n <= 0 || m_CountersSettled) return;
    SetBodycount(SafeAdd(m_Bodycount, n));
    // Each kill gives 10 and each one after the first another 5. Three victims show 30 and 10, and
    // the gain is 15 * 3 - 5 = 40, the same sum. If one of these formulas changes, the pop-ups and
    // the total must still agree.
    int gain = 10 * n;
    ShowScore(static_cast<std::uint8_t>(GotScoreType::Killed), 10 * n);
    if (n > 1) {
        ShowScore(static_cast<std::uint8_t>(GotScoreType::MultiKill), 5 * n - 5);
        gain = 15 * n - 5;
    }
    SetScore(SafeAdd(m_Score, gain));

    // A player's kill is credited on that player's own device.
    Engine::GameObject* attacker = Net::FindObject(attackerViewID);
    // The attacker may be gone by now or may be no soldier. In both cases the battle's score above
    // stands, and no ProcessKill is sent.
    PlayerController* soldier = attacker ? attacker->GetComponent<PlayerController>() : nullptr;
    if (!soldier) {
        // A sentry gun's kills go to the player whose soldier set it up.
        if (attacker && Net::IsHost())
            for (PlayerController* p : PlayerController::All())
                if (p->SentryGun() && &p->SentryGun()->GetGameObject() == attacker) {
                    ForwardSentryGunKills(Net::ViewId(p->GetGameObject()), n);
                    break;
                }
        return;
    }
    // The order and the fixed-width types are what goes out with the call, so a change here needs
    // the same change where ProcessKill takes its arguments.
    const Engine::ValueList args{std::int32_t{weaponViewID}, static_cast<std::uint8_t>(weaponType),
                                 std::vector<std::int32_t>(victims.begin(), victims.end())};
    Net::Call(*soldier, "ProcessKill", Net::Target::Owner, args);
}

// Gives 5 points for each wreck and leaves the bodycount alone. Who did it and with which weapon
// makes no difference to the score.
void InGameManager::HandleDestructedObstacle(int, int, WeaponType, const std::vector<int>& victims) {
    const int n = static_cast<int>(victims.size());
    // Like a kill, a wreck after the battle is decided is not the battle's.
    if (n <= 0 || m_CountersSettled) return;
    ShowScore(static_cast<std::uint8_t>(GotScoreType::Destruction), 5 * n);
    SetScore(SafeAdd(m_Score, 5 * n));
}

void InGameManager::HandleEnemyBodyAmputated(const std::string&) {
    // Every device plays the death; the host counts it once, its pop-up
    // and counters reach the others.
    if (!Net::IsHost() || m_CountersSettled) return;
    ShowScore(static_cast<std::uint8_t>(GotScoreType::Brutal), 5);
    SetScore(SafeAdd(m_Score, 5));
}

// Adds one carnage and a flat 15 points. Unlike HandleEnemyBodyAmputated it does not test for the
// host, so the caller decides on which device it counts.
void InGameManager::IncreaseCarnageCount() {
    if (m_CountersSettled) return;
    m_CarnageCount = SafeAdd(m_CarnageCount, 1);
    ShowScore(static_cast<std::uint8_t>(GotScoreType::Carnage), 15);
    SetScore(SafeAdd(m_Score, 15));
}

// Adds kills to the saved profile of this device, which is separate from the battle's bodycount
// and score. Pistols, revolvers and machine pistols share one counter.
void InGameManager::IncreaseKillCount(WeaponType weaponType, int kills) {
    if (kills <= 0) return;
    PlayerData& p = PlayerDataManager::SavedData();
    const auto add = [kills](int& counter) { counter = SafeAdd(counter, kills); };
    switch (weaponType) {
        case WeaponType::Pistol:
        case WeaponType::Revolver:
        case WeaponType::MachinePistol: add(p.killedPistol); break;
        case WeaponType::SMG: add(p.killedSMG); break;
        case WeaponType::AssaultRifle: add(p.killedAssaultRifle); break;
        case WeaponType::LMG: add(p.killedLMG); break;
        case WeaponType::Shotgun: add(p.killedShotgun); break;
        case WeaponType::DMR: add(p.killedDMR); break;
        case WeaponType::SniperRifle: add(p.killedSniperRifle); break;
        case WeaponType::GrenadeLauncher: add(p.killedGrenadeLauncher); break;
        case WeaponType::RocketLauncher: add(p.killedRocketLauncher); break;
        case WeaponType::HeavyWeapon: add(p.killedHeavyWeapon); break;
        case WeaponType::FlameWeapon: add(p.killedFlameWeapon); break;
        case WeaponType::ExplosiveBarrel: add(p.killedExplosiveBarrels); break;
        case WeaponType::HandGrenade: add(p.killedHandGrenade); break;
        // Raised by one for each call, whatever the number of kills: a blast that kills three adds
        // 1 here, while CheckKillAchievements still receives the 3.
        case WeaponType::ReactiveArmor: p.killedReactiveArmor = SafeAdd(p.killedReactiveArmor, 1); break;
        default:
            Engine::Log::Warning(Engine::Str("Detected unknown weapon type: ", Engine::EnumName(weaponType)));
            break;
    }
    // Comes after the counters, so a rule that reads the saved totals sees these kills included.
    // An unknown weapon type gets here too, after its warning.
    CheckKillAchievements(weaponType, kills);
}

void InGameManager::CheckKillAchievements(WeaponType weaponType, int kills) {
    for (Achievement a : BattleAchievements::ForKills(weaponType, kills)) AchievementManager::Unlock(a);
}

// Sentry gun kills have a counter of their own and do not go through CheckKillAchievements.
void InGameManager::IncreaseSentryGunKillCount(int kills) {
    if (kills <= 0) return;
    PlayerData& p = PlayerDataManager::SavedData();
    p.killedSentryGun = SafeAdd(p.killedSentryGun, kills);
}

// Works on the host alone, so that one device reports the kills. If the soldier's object no longer
// exists, they are dropped.
void InGameManager::ForwardSentryGunKills(int ownerSoldierViewID, int kills) {
    if (kills <= 0 || !Net::IsHost()) return;
    Engine::GameObject* owner = Net::FindObject(ownerSoldierViewID);
    PlayerController* soldier = owner ? owner->GetComponent<PlayerController>() : nullptr;
    if (!soldier) return;
    Net::Call(*soldier, "ProcessSentryGunKill", Net::Target::Owner, {std::int32_t{kills}});
}

// OnStreamRead reads the same three 32-bit values in the same order. Change both together, or the
// counters end up in each other's place.
void InGameManager::OnStreamWrite(Engine::NetworkStreamWriter& stream) {
    stream.Write(std::int32_t{m_Bodycount});
    stream.Write(std::int32_t{m_CarnageCount});
    stream.Write(std::int32_t{m_Score});
}

// Looks over the field and returns how many enemy lives have come onto it so far, not how many
// ids. Say id 7 is present at one look, missing at the next and back at the third: that makes two
// lives, and its kill can be credited again. The result never falls.
int InGameManager::EnemiesSeen() {
    // Dead ones count too: an enemy may come and fall between two looks
    // (its spawn and its death in one batch); its body stays a while.
    std::set<int> present;
    for (BaseCharacterController* u : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>()) {
        if (u->UnitTeam() != UnitTeam::Enemy || !u->Health()) continue;
        const int id = Net::ViewId(u->GetGameObject());
        // Objects without a view id cannot be named in a report, and the insert fails for an id
        // already met during this look.
        if (id == 0 || !present.insert(id).second) continue;
        // An enemy that was not on the field at the last look is a new life:
        // a new enemy, or an id handed out again for a later one. One that
        // stays is the same life, however often a report names it.
        if (m_EnemiesPresent.count(id)) continue;
        ++m_EnemyLives;
        m_EnemiesSeen.insert(id);
        m_KillsCredited.erase(id);
    }
    // Replaces the set and does not add to it. Ids that have left the field drop out, which is
    // what makes their return count as a new life.
    m_EnemiesPresent = std::move(present);
    return m_EnemyLives;
}

// Counts a spawn at the moment it is announced. This catches an id that is freed and used again
// between two looks, which EnemiesSeen would take for the same life. Entering the id in
// m_EnemiesPresent keeps the next look from counting it again.
void InGameManager::CountEnemySpawn(Engine::GameObject& object) {
    auto* unit = object.GetComponent<BaseCharacterController>();
    if (!unit || unit->UnitTeam() != UnitTeam::Enemy) return;
    const int id = Net::ViewId(object);
    if (id == 0) return;
    ++m_EnemyLives;
    m_EnemiesSeen.insert(id);
    m_KillsCredited.erase(id);
    m_EnemiesPresent.insert(id);
}

// One flag serves the bodycount, the kill reports and the sentry kills, so the first of them to be
// bounded silences the others as well.
void InGameManager::LogBoundOnce(const std::string& what, long long claimed, long long bound) {
    if (m_BoundLogged) return;
    m_BoundLogged = true;
    Engine::Log::Warning(Engine::Str("The host's ", what, " of ", claimed, " is more than this battle could have given (",
                                     bound, "); the bounded figure counts (further ones are bounded silently)"));
}

// Keeps the victims that were seen on this field and whose present life has not been credited yet.
// With 7 seen and 9 unknown, the list 7, 7, 9 gives just one 7, and the log names 3 claimed
// against 1.
std::vector<int> InGameManager::CreditableKills(const std::vector<int>& victims) {
    EnemiesSeen();
    std::vector<int> out;
    for (int id : victims)
        if (m_EnemiesSeen.count(id) && m_KillsCredited.insert(id).second) {
            out.push_back(id);
            // Counted apart from m_KillsCredited, because ids are erased from that set when they
            // start a new life, while this total must keep the earlier kills.
            ++m_KillsCreditedCount;
        }
    if (out.size() < victims.size())
        LogBoundOnce("kill report", static_cast<long long>(victims.size()), static_cast<long long>(out.size()));
    return out;
}

// Sentry kills come as a bare number, so they are limited by the lives not yet credited to anyone.
// With 10 lives, 6 credited by id and 1 to sentries, 3 are left, and a claim of 5 gives 3. A
// negative claim gives 0.
int InGameManager::CreditableSentryKills(int kills) {
    // Kills credited by id do not look at the sentry total, so the difference can drop below zero.
    // std::clamp needs an upper limit that is not below its lower one, hence the max.
    const int left = std::max(0, EnemiesSeen() - m_KillsCreditedCount - m_SentryKillsCredited);
    const int n = std::clamp(kills, 0, left);
    if (n < kills) LogBoundOnce("sentry kill count", kills, n);
    m_SentryKillsCredited += n;
    return n;
}

// Takes all three counters or none: one failed read or one negative value drops the whole update
// and leaves the present figures.
void InGameManager::OnStreamRead(Engine::NetworkStreamReader& stream) {
    std::int32_t bodycount = 0, carnage = 0, score = 0;
    if (!stream.Read(bodycount) || !stream.Read(carnage) || !stream.Read(score) || bodycount < 0 || carnage < 0 ||
        score < 0) {
        Engine::Log::Error("InGameManager: rejected a counter update that is not three counts.");
        return;
    }
    // Once the battle is decided the host's figures came with its end.
    if (m_CountersSettled) return;
    TakeHostCounters(bodycount, carnage, score);
}

void InGameManager::TakeHostCounters(int bodycount, int carnage, int score) {
    // The room's kills are the host's to count, but never more than the
    // enemies that came onto this field.
    if (Net::IsMultiplayer() && !Net::IsHost()) {
        if (const int seen = EnemiesSeen(); bodycount > seen) {
            LogBoundOnce("bodycount", bodycount, seen);
            bodycount = seen;
        }
        // Follows the bodycount after it has been bounded. For a reported 12 kills and 11 carnages
        // with 9 enemies seen, both become 9.
        carnage = std::min(carnage, bodycount);
    }
    SetBodycount(bodycount);
    m_CarnageCount = carnage;
    SetScore(score);
}

// Ends the counting on the host, but at the end of the frame, so kills handled later in the same
// frame still count. m_SettlePending keeps several calls from starting several routines.
void InGameManager::SettleCounters() {
    if (m_CountersSettled || m_SettlePending || !Net::IsHost()) return;
    m_SettlePending = true;
    StartRoutine(CoSettleCounters());
}

Engine::Routine InGameManager::CoSettleCounters() {
    co_await Engine::WaitForEndOfFrame{};
    SettleCountersNow();
}

// Can also be called directly, without the wait. A routine still pending then finds
// m_CountersSettled set and returns, so the figures go out once.
void InGameManager::SettleCountersNow() {
    if (m_CountersSettled || !Net::IsHost()) return;
    m_CountersSettled = true;
    if (Net::IsMultiplayer())
        Net::Call(*this, "SyncSettledCounters", Net::Target::Others,
                  {std::int32_t{m_Bodycount}, std::int32_t{m_CarnageCount}, std::int32_t{m_Score}});
}

// The guest's side of the settling. From here on its kill handlers and OnStreamRead ignore what
// still arrives, so a late update cannot overwrite the final figures. Rejected figures leave the
// flag unset, and stream updates keep counting.
void InGameManager::SyncSettledCounters(int bodycount, int carnage, int score) {
    if (Net::IsHost() || m_CountersSettled) return;
    if (bodycount < 0 || carnage < 0 || score < 0) {
        Engine::Log::Error("InGameManager: rejected settled counters that are not three counts.");
        return;
    }
    m_CountersSettled = true;
    TakeHostCounters(bodycount, carnage, score);
}

}  // namespace Tarvex
