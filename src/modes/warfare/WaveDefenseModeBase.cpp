/*
 * Drives the battle wave by wave and keeps its money, the defence points. CoStartGame runs to the
 * end on the host alone, which spawns, counts the kills still owed and tells the other devices
 * when a wave starts or is complete; they run the same counters from those calls. Points are kept
 * twice: m_DefensePoints is what a device shows and spends, m_HostBalance is the host's own
 * account of every player. A purchase lowers the shown points first, waits as m_PendingPayment,
 * and is settled or refunded by ChargeAtHost. Whatever a device is awarded must therefore be
 * booked on the host too, or its fair purchases would be refused.
 */
#include "modes/warfare/WaveDefenseModeBase.h"

#include <algorithm>
#include <limits>

#include "app/GlobalData.h"
#include "app/InvalidEnum.h"
#include "app/TextFormat.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "weapons/HitVFX.h"
#include "battle/InGameInputManager.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "characters/BaseCharacterController.h"
#include "battle/CharacterUI.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "characters/StationaryVehicleCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "modes/warfare/WaveDefenseCourse.h"
#include "modes/warfare/WaveDefenseMapExpandShop.h"
#include "modes/warfare/WaveDefenseServiceShops.h"
#include "modes/warfare/WaveDefenseShop.h"
#include "modes/warfare/WaveDefenseShopArt.h"
#include "modes/warfare/WeaponShopManager.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

// Shared by the whole process and not tied to one battle, which is why OnAwake has to reset it.
int WaveDefenseModeBase::m_MaxConstructionLevel = WaveDefenseModeBase::m_DefaultMaxContructionLevel;

ENGINE_REGISTER(WaveDefenseModeBase, GameModeBase) {
    using W = WaveDefenseModeBase;
    c.Field("m_WaveText", &W::m_WaveText);
    c.Field("m_DefensePointsText", &W::m_DefensePointsText);
    c.Field("m_InteractShopButton", &W::m_InteractShopButton);
    c.Field("m_ErrorText", &W::m_ErrorText);
    c.Field("m_StepTime", &W::m_StepTime);
    // Registered once here; both wave modes receive them through their base.
    c.Remote("GiveDP", &W::GiveDP, Engine::CallPolicy::HostOnly);
    c.Remote("SyncWaveStartCounter", &W::SyncWaveStartCounter, Engine::CallPolicy::HostOnly);
    c.Remote("SyncWaveComplete", &W::SyncWaveComplete, Engine::CallPolicy::HostOnly);
    c.Remote("RefundDP", &W::RefundDP, Engine::CallPolicy::HostOnly);
    c.Remote("SettleDP", &W::SettleDP, Engine::CallPolicy::HostOnly);
    c.Remote("SyncMaxConstructionLevel", &W::SyncMaxConstructionLevel, Engine::CallPolicy::HostOnly);
    // The two open calls come from buyers, who may be on any device. Their handlers return at once
    // off the host and change nothing until ChargeAtHost has accepted the payment.
    c.Remote("RaiseConstructionLevelFromBuyer", &W::RaiseConstructionLevelFromBuyer, Engine::CallPolicy::Open);
    c.Remote("SyncWeaponUpgrade", &W::SyncWeaponUpgrade, Engine::CallPolicy::Open);
}

namespace {

const I18N::LanguageSchemeGame& GameTexts() { return I18N::LanguageManager::Data().game; }

InGameUIManager* Ui() { return InGameUIManager::Instance(); }

}  // namespace

WaveDefenseModeBase::WaveDefenseModeBase() = default;
WaveDefenseModeBase::~WaveDefenseModeBase() = default;

IScriptedCourse* WaveDefenseModeBase::ScriptedCourse() {
    // Made on first request and owned by the mode. The course keeps a reference to the mode, so it
    // must not outlive it.
    if (!m_Course) m_Course = std::make_unique<WaveDefenseCourse>(*this);
    return m_Course.get();
}

int WaveDefenseModeBase::ExtraCashReward() const {
    // Each part is cut to a whole number by itself: 3 bosses and wave 7 give 22 (from 22.5) plus
    // 35, so 57.
    return static_cast<int>(static_cast<float>(m_KilledBoss) * 7.5f) + static_cast<int>(static_cast<float>(m_Wave) * 5.0f);
}

int WaveDefenseModeBase::ExtraEXPReward() const {
    return static_cast<int>(static_cast<float>(m_KilledBoss) * 15.0f) +
           static_cast<int>(static_cast<float>(m_Wave) * 10.0f);
}

// ---- figures ----

int WaveDefenseModeBase::GetWavePerPhase(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
        case Difficulty::Normal: return 1;
        case Difficulty::Hard: return 2;
        case Difficulty::Extreme: return 3;
        case Difficulty::Nightmare: return 4;
        default: break;
    }
    throw InvalidEnum("Difficulty", difficulty);
}

int WaveDefenseModeBase::StartBossCount(int phaseIndex, Difficulty difficulty) {
    // Phase index 1 gives no boss on Easy or Normal and one from Hard upwards; index 4 on Normal
    // gives 3, held to 2.
    const int k = difficulty == Difficulty::Easy ? -2 : difficulty == Difficulty::Normal ? -1 : 0;
    return std::clamp(phaseIndex + k, 0, 2);
}

int WaveDefenseModeBase::BossSpawnCount(Difficulty difficulty) {
    // The number is an interval, so a smaller one means more bosses: 20 brings one along with
    // every twentieth regular enemy of a wave.
    switch (difficulty) {
        case Difficulty::Easy:
        case Difficulty::Normal: return 30;
        case Difficulty::Hard:
        case Difficulty::Extreme: return 20;
        default: return 15;
    }
}

int WaveDefenseModeBase::EnemyKillAward(int phaseIndex, int players) {
    // Multiplies before dividing, so that less is lost to rounding. The floor of 1 matters because
    // GiveDP refuses anything lower: a reward of 5 in phase 0 shared by 8 players would come to 0.
    return std::max(1, (phaseIndex + 1) * m_EnemyKillReward / std::max(players, 1));
}

int WaveDefenseModeBase::BossKillAward(int phaseIndex, int players) {
    // This one has no floor and can come to 0, which HandleEnemyBossDead checks before it sends
    // the award.
    return m_BossKillReward * (phaseIndex + 1) / std::max(players, 1);
}

int WaveDefenseModeBase::WaveClearAward(int wave, int players) {
    // Rounded down, and the remainder goes to nobody: 75 points shared by 4 players give 18 each.
    return wave * m_WaveClearReward / std::max(players, 1);
}

std::vector<Engine::Transform*> WaveDefenseModeBase::GetSpawnPoints() const {
    // The result has two entries whatever the map holds, so callers may index 0 and 1 freely but
    // must test each for null.
    std::vector<Engine::Transform*> points(2, nullptr);
    if (InGameUnitManager* units = InGameUnitManager::Instance()) {
        const auto& all = units->SpawnPoints();
        for (std::size_t i = 0; i < 2 && i < all.size(); ++i) points[i] = all[i];
    }
    return points;
}

void WaveDefenseModeBase::SetWave(int wave) {
    m_Wave = wave;
    if (m_WaveText)
        UI::Widgets::SetText(m_WaveText, TextFormat::Format("{0} {1}", {GameTexts().wave, wave}));
}

void WaveDefenseModeBase::SetDefensePoints(int points) {
    m_DefensePoints = points;
    if (m_DefensePointsText)
        UI::Widgets::SetText(m_DefensePointsText, TextFormat::Format("DP: <color=#008EFF>{0}</color>", {points}));
}

// ---- life ----

void WaveDefenseModeBase::OnAwake() {
    // Every battle starts from the default maximum, whatever the last one raised it to.
    m_MaxConstructionLevel = m_DefaultMaxContructionLevel;
    m_Phases = CreatePhases();
    DefineWaveDefenseShopArt();
}

void WaveDefenseModeBase::OnStart() {
    if (m_InteractShopButton && !m_ShopButtonBound) {
        // A second start must not bind the click again, or one press would buy twice.
        m_ShopButtonBound = true;
        UI::Widgets::OnClick(m_InteractShopButton, *this, [this] { InteractShop(); });
        m_InteractStopButtonText = UI::Widgets::ButtonLabel(m_InteractShopButton);
        m_InteractShopButton->SetActive(false);
    }
    if (m_ErrorText) m_ErrorText->SetActive(false);
    // Must be known before CoStartGame starts, which takes the number of waves and the objective
    // from it.
    m_InfiniteMode = GlobalData::GameLength == GameLength::Infinite;
    StartRoutine(CoStartGame());
}

void WaveDefenseModeBase::OnBeforeSetupWeapons() {
    // The soldier starts with the pistol alone: the alternate weapon it carries goes.
    if (PlayerController* soldier = PlayerController::Instance())
        if (WeaponBase* alt = soldier->AltWeapon()) {
            alt->DestroyImmediate();
            // Cleared so that the soldier does not keep a pointer to the destroyed weapon.
            soldier->SetAltWeapon(nullptr);
        }
}

void WaveDefenseModeBase::OnUpdate() {
    InGameInputManager* input = InGameInputManager::Instance();
    PlayerController* soldier = PlayerController::Instance();
    if (!input || !soldier || soldier->Dead()) return;
    // The key and the button both end in InteractShop, so the conditions of a purchase are kept
    // there and not here.
    if (input->Interact()) InteractShop();
}

void WaveDefenseModeBase::UpdateObjective(int wavesLeft) {
    InGameUIManager* ui = Ui();
    if (!ui) return;
    // Endless play tells the wave reached, not a count that never runs out.
    if (m_InfiniteMode) ui->SetObjectiveText({19, std::max(m_Wave, 1)});
    else ui->SetObjectiveText({13, wavesLeft});
}

void WaveDefenseModeBase::PlayMusic(bool battle) {
    if (AudioManager* audio = AudioManager::Instance())
        AudioManager::PlayMusic(battle ? audio->WaveDefenseFightMusic() : audio->WaveDefensePrepareMusic());
}

Engine::Routine WaveDefenseModeBase::CoStartGame() {
    // 1. The opening ammunition.
    ApplyOpeningAmmoBonus();
    // 2. The battle's length.
    const int wavePerPhase = GetWavePerPhase(GlobalData::Difficulty);
    // On Hard, with 2 waves a phase, four phases make 8 waves. Endless play uses the largest int,
    // which the comparison after each wave does not reach in practice.
    m_TotalWavesToClear = m_InfiniteMode ? std::numeric_limits<int>::max()
                                         : wavePerPhase * static_cast<int>(m_Phases.size());
    // 3-4. The objective and the mission.
    if (InGameUIManager* ui = Ui()) {
        ui->BlackscreenFadeOut();
        UpdateObjective(m_TotalWavesToClear);
        ui->ShowNotifier("000000", MissionText(), 2, false);
    }
    // 5. The counters, the shop detector, the music.
    SetWave(0);
    SetDefensePoints(0);
    // The detector is added only if the soldier has none, so a second one does not report shops
    // alongside it.
    if (PlayerController* soldier = PlayerController::Instance())
        if (!soldier->GetGameObject().GetComponent<WaveDefenseShopDetector>())
            soldier->GetGameObject().AddComponent<WaveDefenseShopDetector>();
    PlayMusic(false);
    m_Preparing = true;
    // 6. The rest is the host's.
    if (!Net::IsHost()) co_return;
    ListenForLoss();
    // 7.
    co_await Wait(5);
    // 8. The phases.
    const int maxPhase = m_InfiniteMode ? std::numeric_limits<int>::max() : static_cast<int>(m_Phases.size());
    const Difficulty difficulty = GlobalData::Difficulty;
    for (int phaseIndex = 0; phaseIndex < maxPhase && !m_Phases.empty(); ++phaseIndex) {
        // Endless play stays on the last phase once the list is used up: with 5 phases, phaseIndex
        // 7 uses entry 4. The loop's test for an empty list keeps this from becoming -1.
        const int target = std::min(phaseIndex, static_cast<int>(m_Phases.size()) - 1);
        m_Phase = target;
        const GameDifficultyPhase phase = m_Phases[target];
        bool last = false;
        for (int w = 0; w < wavePerPhase; ++w) {
            if (IsGameOver()) co_return;
            SetWave(m_Wave + 1);
            // The number must go out for every wave and in order, because a receiver accepts
            // nothing but its own wave plus one.
            Net::Call(*this, "SyncWaveStartCounter", Net::Target::Others, {std::int32_t{m_Wave}});
            co_await CoWaveStartCounter();
            if (phase.initialDelay > 0) co_await Wait(phase.initialDelay);
            // The wave number runs on across phases, so each wave adds two enemies to its phase's
            // count: a spawnCount of 10 in wave 4 gives 16, with a waveBonus of 3.
            const int numberToSpawn = phase.spawnCount + 2 * (m_Wave - 1);
            const int waveBonus = m_Wave - 1;
            // Counts the kills still owed, including enemies that have yet to appear. It must be
            // complete before the first spawn, since a failed spawn and a death both take from it;
            // counting up during the wave could reach 0 early and end it.
            m_RemainKillForClear = numberToSpawn;
            const int bosses = StartBossCount(target, difficulty);
            m_RemainKillForClear += bosses;
            for (int i = 0; i < bosses; ++i)
                if (Engine::Transform* point = GetSpawnPoints()[i % 2]) SpawnEnemyBoss(point->Position(), phase, waveBonus);
            int spawned = 0;
            const int bossEvery = BossSpawnCount(difficulty);
            while (m_RemainKillForClear > 0) {
                if (IsGameOver()) co_return;
                if (spawned < numberToSpawn) {
                    for (Engine::Transform* point : GetSpawnPoints()) {
                        if (spawned >= numberToSpawn) break;
                        // maxSpawn limits the regular enemies alive at once; bosses are not
                        // counted in m_CurrentSpawned. At the limit the loop goes round frame by
                        // frame until a death frees a place.
                        if (!point || m_CurrentSpawned >= phase.maxSpawn) continue;
                        // Both are counted before the spawn, because SpawnEnemy takes the unit out
                        // of m_CurrentSpawned again if nothing came.
                        ++spawned;
                        ++m_CurrentSpawned;
                        // From the second phase on, a boss comes in addition to the regular enemy,
                        // so one more kill is owed. On Hard a wave of 34 gets one such boss, with
                        // the twentieth enemy.
                        if (target > 0 && spawned % bossEvery == 0) {
                            ++m_RemainKillForClear;
                            SpawnEnemyBoss(point->Position(), phase, waveBonus);
                        }
                        SpawnEnemy(point->Position(), phase, waveBonus);
                        co_await Wait(GetRespawnTimeWithDifficultyFactor(phase.respawnTime));
                        // Checked again after the wait, during which the battle may have been
                        // lost.
                        if (IsGameOver()) co_return;
                    }
                }
                // Gives the frame back. Without it the loop would spin without end while the last
                // enemies are still alive, and nothing could kill them.
                co_await Engine::NextFrame{};
            }
            // The final wave skips the completion call, its award and the pause, and goes on to
            // GameClear. The break leaves only the inner loop, so the flag carries the decision to
            // the outer one.
            if (m_Wave >= m_TotalWavesToClear) {
                last = true;
                break;
            }
            Net::Call(*this, "SyncWaveComplete", Net::Target::Others);
            // The call above goes to the others only, so the host does the same work here itself.
            HandleWaveComplete();
            co_await CoNextWavePreparation();
        }
        if (last) break;
    }
    // 9. Cleared.
    if (IsGameOver()) co_return;
    UpdateObjective(0);
    GameClear();
}

Engine::Routine WaveDefenseModeBase::CoWaveStartCounter() {
    // Runs on every device: the host waits for it inside the wave loop, the others start it from
    // SyncWaveStartCounter. No enemy of the wave appears until the host's copy has finished, five
    // steps and three seconds later.
    m_Preparing = true;
    const auto& g = GameTexts();
    for (int remain = 5; remain > 0; --remain) {
        if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->ClickSound());
        if (InGameUIManager* ui = Ui())
            ui->ShowETAText(TextFormat::Format(g.waveInbound, {std::to_string(m_Wave), std::to_string(remain)},
                                               "game.waveInbound"));
        co_await Wait(m_StepTime);
    }
    if (InGameUIManager* ui = Ui()) ui->ShowETAText(g.fight);
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->WaveStartSound());
    m_Preparing = false;
    co_await Wait(3);
    PlayMusic(true);
    // Started on its own and not awaited, so that the host's first spawns are not held back by two
    // more seconds.
    StartRoutine(CoHideFightText());
}

Engine::Routine WaveDefenseModeBase::CoHideFightText() {
    co_await Wait(2);
    if (InGameUIManager* ui = Ui()) ui->HideETAText();
}

void WaveDefenseModeBase::HandleWaveComplete() {
    m_Preparing = true;
    // Marks the wave as done, which makes SyncWaveComplete refuse a repeat and so keeps the award
    // from being added twice.
    m_CompletedWave = m_Wave;
    PlayMusic(false);
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->WaveCompleteSound());
    if (InGameUIManager* ui = Ui())
        ui->ShowETAText(TextFormat::Format(GameTexts().waveCompleted, {m_Wave}, "game.waveCompleted"));
    const int award = WaveClearAward(m_Wave, Net::RoomPlayerCount());
    // Each device adds its own award; the host's account of every player grows alike.
    if (Net::IsHost()) GrantAll(award);
    SetDefensePoints(m_DefensePoints + award);
}

Engine::Routine WaveDefenseModeBase::CoNextWavePreparation() {
    co_await Wait(5);
    // With 8 waves in all and wave 3 done, 5 are left. In endless play UpdateObjective ignores
    // this number.
    UpdateObjective(m_TotalWavesToClear - m_Wave);
    for (int remain = 10; remain > 0; --remain) {
        if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->ClickSound());
        if (InGameUIManager* ui = Ui())
            ui->ShowETAText(TextFormat::Format(GameTexts().prepareNextFight, {remain}, "game.prepareNextFight"));
        co_await Wait(m_StepTime);
    }
}

// ---- spawns and deaths (host) ----

void WaveDefenseModeBase::SpawnEnemy(Engine::Vector3 at, const GameDifficultyPhase& phase, int waveBonus) {
    ++m_RegularSpawned;
    if (!SpawnEnemyConcrete(at, phase, waveBonus)) {
        // Nothing came (the pool ran dry): the wave does not wait for it.
        --m_RemainKillForClear;
        // The caller had already given this enemy a place among the living; kept, it would use up
        // maxSpawn for a unit that does not exist.
        --m_CurrentSpawned;
    }
}

void WaveDefenseModeBase::SpawnEnemyBoss(Engine::Vector3 at, const GameDifficultyPhase& phase, int waveBonus) {
    ++m_BossesSpawned;
    // Bosses take no place in m_CurrentSpawned, so the owed kill is all there is to give back.
    if (!SpawnEnemyBossConcrete(at, phase, waveBonus)) --m_RemainKillForClear;
}

BaseCharacterController* WaveDefenseModeBase::SpawnPhaseUnit(int phaseIndex, int pointIndex, bool boss, int waveBonus) {
    const std::vector<Engine::Transform*> points = GetSpawnPoints();
    // The index is tested before it is used on the points, so the order of these conditions
    // matters. Null is also what a caller gets when the spawn itself fails.
    if (!Net::IsHost() || phaseIndex < 0 || phaseIndex >= static_cast<int>(m_Phases.size()) || pointIndex < 0 ||
        pointIndex > 1 || !points[static_cast<std::size_t>(pointIndex)])
        return nullptr;
    const GameDifficultyPhase& phase = m_Phases[static_cast<std::size_t>(phaseIndex)];
    const Engine::Vector3 at = points[static_cast<std::size_t>(pointIndex)]->Position();
    // A unit made outside the wave loop is counted as well, because its death takes one from the
    // owed kills like any other and the wave would otherwise end one kill early.
    ++m_RemainKillForClear;
    if (boss) {
        ++m_BossesSpawned;
        BaseCharacterController* unit = SpawnEnemyBossConcrete(at, phase, waveBonus);
        if (!unit) --m_RemainKillForClear;
        return unit;
    }
    ++m_CurrentSpawned;
    ++m_RegularSpawned;
    BaseCharacterController* unit = SpawnEnemyConcrete(at, phase, waveBonus);
    if (!unit) --m_RemainKillForClear, --m_CurrentSpawned;
    return unit;
}

void WaveDefenseModeBase::OnSpawnedUnitDead(Health&, bool special) {
    // A boss has to be reported as special: as a regular enemy it would free a place in
    // m_CurrentSpawned that it did not take.
    if (special) HandleEnemyBossDead();
    else HandleEnemyDead();
}

void WaveDefenseModeBase::GrantAll(int amount) {
    // Every player receives each award; what differs is what each was charged.
    m_HostBalance[0] += amount;
}

int WaveDefenseModeBase::HostBalance(int actor) const {
    // Entry 0 holds the sum granted to everyone, the other entries what each player was charged.
    // With 300 granted and 120 charged to player 2, that player has 180, and one who has bought
    // nothing has the full 300.
    const auto granted = m_HostBalance.find(0);
    const auto charged = m_HostBalance.find(actor);
    return (granted == m_HostBalance.end() ? 0 : granted->second) -
           (charged == m_HostBalance.end() || actor == 0 ? 0 : charged->second);
}

int WaveDefenseModeBase::RequestActor() {
    // Outside a remote call the sender is 0 and the local player is meant. The result is kept at 1
    // or more because 0 is the key of the common grants.
    const int sender = Net::RemoteSender();
    return sender != 0 ? sender : std::max(Net::LocalActor(), 1);
}

void WaveDefenseModeBase::HandleEnemyDead() {
    ++m_Killed;
    const int amount = EnemyKillAward(m_Phase, Net::RoomPlayerCount());
    // Sent to everyone, the host included, so that the shown points and the host's account rise
    // through the same call.
    Net::Call(*this, "GiveDP", Net::Target::All, {std::int32_t{amount}});
    --m_RemainKillForClear;
    // Only the regular enemies were counted in.
    --m_CurrentSpawned;
}

void WaveDefenseModeBase::HandleEnemyBossDead() {
    ++m_KilledBoss;
    const int amount = BossKillAward(m_Phase, Net::RoomPlayerCount());
    if (amount > 0) {
        Net::Call(*this, "GiveDP", Net::Target::All, {std::int32_t{amount}});
    }
    --m_RemainKillForClear;
    if (InGameManager* manager = InGameManager::Instance()) manager->SetScore(manager->Score() + 25);
    if (InGameUIManager* ui = Ui()) ui->ShowGotScoreText(static_cast<std::uint8_t>(GetKilledBossMessage()), 25);
}

// ---- remote calls ----

void WaveDefenseModeBase::GiveDP(int amount) {
    // Refused before anything is added, so that neither the shown points nor the host's account
    // changes.
    if (amount < 1 || amount > MaxAward) {
        Engine::Log::Warning(Engine::Str("WaveDefense: refused an award of ", amount, " DP."));
        return;
    }
    // The host's own award is every player's: its account of each grows alike.
    if (Net::IsHost()) GrantAll(amount);
    SetDefensePoints(m_DefensePoints + amount);
}

void WaveDefenseModeBase::SyncWaveStartCounter(int wave) {
    // Only the next wave starts.
    if (wave != m_Wave + 1) {
        Engine::Log::Warning(Engine::Str("WaveDefense: refused wave ", wave, " after wave ", m_Wave, "."));
        return;
    }
    SetWave(wave);
    StartRoutine(CoWaveStartCounter());
}

void WaveDefenseModeBase::SyncWaveComplete() {
    // Once per wave begun.
    if (m_Wave < 1 || m_CompletedWave >= m_Wave) {
        Engine::Log::Warning(Engine::Str("WaveDefense: refused a second completion of wave ", m_Wave, "."));
        return;
    }
    HandleWaveComplete();
    StartRoutine(CoNextWavePreparation());
}

void WaveDefenseModeBase::RefundDP(int actor, int amount, int shopViewId) {
    // The call reaches every device but the host, and all except the buyer's stop here. A local
    // actor below 1 counts as player 1, as in RequestActor.
    if (actor != std::max(Net::LocalActor(), 1)) return;
    // What this device has paid and not yet had settled is the most it can get back: with 50
    // pending, a refund of 80 is refused.
    if (amount < 1 || amount > m_PendingPayment) {
        Engine::Log::Warning(Engine::Str("WaveDefense: refused a refund of ", amount, " DP (", m_PendingPayment,
                                         " pending)."));
        return;
    }
    m_PendingPayment -= amount;
    SetDefensePoints(m_DefensePoints + amount);
    // An id of 0 means that the purchase had no object to put back, as with a construction level;
    // the points are returned all the same.
    Engine::GameObject* shop = shopViewId ? Net::FindObject(shopViewId) : nullptr;
    if (!shop) return;
    if (auto* gate = shop->GetComponent<WaveDefenseMapExpandShop>()) gate->ShowAgain();
    if (auto* weapon = shop->GetComponent<WeaponBase>())
        for (auto* stall : Engine::Runtime::Get().FindObjectsOfType<WaveDefenseWeaponUpgradeShop>()) stall->TakeBack(*weapon);
}

void WaveDefenseModeBase::SettleDP(int actor, int amount) {
    if (actor != std::max(Net::LocalActor(), 1) || amount < 0) return;
    m_PendingPayment = std::max(0, m_PendingPayment - amount);
}

bool WaveDefenseModeBase::ChargeAtHost(int actor, int paid, int price, bool possible, int shopViewId) {
    if (!Net::IsHost()) return false;
    // The price is the host's own figure and must match exactly, so a buyer who saw an outdated
    // price is refunded. A negative payment is ruled out because adding it to the charges would
    // raise the account. A free purchase passes with 0 paid and 0 asked.
    const bool fair = paid == price && possible && paid >= 0 && HostBalance(actor) >= paid;
    if (fair) {
        // Charges are added up here and taken from the grants in HostBalance: an account of 120
        // that pays 50 stands at 70 afterwards.
        if (actor != 0) m_HostBalance[actor] += paid;
        // The buyer's payment is settled.
        if (actor == std::max(Net::LocalActor(), 1)) SettleDP(actor, paid);
        else if (paid > 0) Net::Call(*this, "SettleDP", Net::Target::Others, {std::int32_t{actor}, std::int32_t{paid}});
        return true;
    }
    Engine::Log::Info(Engine::Str("WaveDefense: refused a purchase of ", paid, " DP by player ", actor, " (price ", price,
                                  possible ? "" : ", not possible", ", account ", HostBalance(actor), ")."));
    if (paid > 0) {
        // The host's own purchase is refunded directly, since a call to the others would not reach
        // it.
        if (actor == std::max(Net::LocalActor(), 1))
            RefundDP(actor, paid, shopViewId);
        else
            Net::Call(*this, "RefundDP", Net::Target::Others, {std::int32_t{actor}, std::int32_t{paid}, std::int32_t{shopViewId}});
    }
    return false;
}

// The price of the next level: at a maximum of 4 it is (4 - 2) * 500 = 1000.
int WaveDefenseModeBase::ConstructionLevelCost() { return (m_MaxConstructionLevel - 2) * 500; }

void WaveDefenseModeBase::SyncMaxConstructionLevel(int level) {
    // Accepts exactly one step up, so at 4 only 5 passes and a repeated or skipped level changes
    // nothing.
    if (level <= m_MaxConstructionLevel || level > m_MaxConstructionLevel + 1) return;
    m_MaxConstructionLevel = level;
}

bool WaveDefenseModeBase::StallsStandFor(int actor) const {
    // This device knows its own length; another's endless stalls stand on
    // that device alone, and what the host checks there is the payment.
    return actor != std::max(Net::LocalActor(), 1) || m_InfiniteMode;
}

void WaveDefenseModeBase::RaiseConstructionLevelFromBuyer(int paid) {
    if (!Net::IsHost()) return;
    const int actor = RequestActor();
    // The price follows the host's current level. If two players pay 500 for the step from 3 to 4,
    // the price is 1000 once the first has raised it, and the second is refunded.
    if (!ChargeAtHost(actor, paid, ConstructionLevelCost(), StallsStandFor(actor), 0)) return;
    Net::Call(*this, "SyncMaxConstructionLevel", Net::Target::All, {std::int32_t{m_MaxConstructionLevel + 1}});
}

void WaveDefenseModeBase::SyncWeaponUpgrade(int weaponViewId, int level, int paid) {
    if (!Net::IsHost()) return;
    const int actor = RequestActor();
    // Weapons gone (destroyed or back in their pool) leave the table.
    for (auto it = m_HostWeaponUpgrades.begin(); it != m_HostWeaponUpgrades.end();) {
        Engine::GameObject* o = Net::FindObject(it->first);
        // Done before the lookup below, so that a weapon handed out again under the same id does
        // not begin with its former level.
        if (!o || !o->ActiveInHierarchy()) it = m_HostWeaponUpgrades.erase(it);
        else ++it;
    }
    Engine::GameObject* object = Net::FindObject(weaponViewId);
    WeaponBase* weapon = object ? object->GetComponent<WeaponBase>() : nullptr;
    const bool upgradable = weapon && weapon->BelongsToSender() && WaveDefenseWeaponUpgradeShop::CanUpgrade(weapon);
    // On the first upgrade the present damage is kept as the base; later ones reuse the stored
    // base, not the damage already raised.
    HostUpgrade known = m_HostWeaponUpgrades.count(weaponViewId) ? m_HostWeaponUpgrades[weaponViewId]
                                                                 : HostUpgrade{0, weapon ? weapon->Damage() : 0};
    // The price grows with the level asked for: at a cost of 200, level 3 takes 600. at() throws
    // for a type without an entry and is reached only when the weapon can be upgraded.
    const int price = upgradable ? WaveDefenseWeaponUpgradeShop::WeaponUpgradeCosts().at(weapon->EquipmentType()) * level : 0;
    const bool possible = upgradable && StallsStandFor(actor) && level == known.level + 1;
    // A refusal names the weapon, so the buyer takes back the level it gave it.
    if (!ChargeAtHost(actor, paid, price, possible, weaponViewId)) return;
    known.level = level;
    m_HostWeaponUpgrades[weaponViewId] = known;
    // Each level adds a tenth of the base and does not compound: a base of 40 gives 44 at level 1
    // and 48 at level 2.
    weapon->SetDamage(known.baseDamage + known.baseDamage * static_cast<float>(level) * 0.1f);
}

int WaveDefenseModeBase::HostWeaponLevel(int weaponViewId) const {
    const auto it = m_HostWeaponUpgrades.find(weaponViewId);
    return it == m_HostWeaponUpgrades.end() ? 0 : it->second.level;
}

// ---- shops ----

void WaveDefenseModeBase::InteractShop() {
    WaveDefenseShopBase* shop = m_CurrentShop.Get();
    PlayerController* soldier = PlayerController::Instance();
    if (!shop || !soldier || soldier->Dead() || IsGameOver()) return;
    std::string reason;
    if (!shop->CanInteract(reason)) {
        AudioManager::PlayErrorSound();
        ShowErrorMessage(reason, 3);
        return;
    }
    // Read once, so that the amount tested and the amount taken are the same.
    const int cost = shop->Cost();
    if (m_DefensePoints < cost) {
        AudioManager::PlayErrorSound();
        ShowErrorMessage(GameTexts().notEnoughDP, 3);
        return;
    }
    if (cost != 0) {
        if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->PurchasedSound());
        // Taken before Interact, because on the host a refusal can pay the points back while
        // Interact is still running.
        SetDefensePoints(m_DefensePoints - cost);
    }
    shop->Interact();
    shop->CountSold();
}

void WaveDefenseModeBase::ShowInteractionShop(WaveDefenseShopBase& shop) {
    // Set even while the weapon panel hides the button, so the shop in reach stays known. Repeated
    // calls are cheap: the label and the button are touched only when something changes.
    m_CurrentShop = Engine::Handle<WaveDefenseShopBase>(&shop);
    const std::string text = shop.GetShopText();
    if (text != m_ShownShopText) {
        m_ShownShopText = text;
        UI::Widgets::SetText(m_InteractStopButtonText, text);
    }
    // Not under the open weapon panel.
    const WeaponShopManager* panel = WeaponShopManager::Instance();
    const bool show = !(panel && panel->Opened());
    if (m_InteractShopButton && m_InteractShopButton->ActiveSelf() != show) m_InteractShopButton->SetActive(show);
}

void WaveDefenseModeBase::HideInteractionShop() {
    // m_ShownShopText is left as it is, since the label still holds that text and coming back to
    // the same shop need not write it again.
    m_CurrentShop = {};
    if (m_InteractShopButton && m_InteractShopButton->ActiveSelf()) m_InteractShopButton->SetActive(false);
}

void WaveDefenseModeBase::ShowErrorMessage(const std::string& text, float time) {
    m_LastError = text;
    if (m_ErrorText) {
        UI::Widgets::SetText(m_ErrorText, text);
        m_ErrorText->SetActive(true);
    }
    // The earlier timer must go first: with a 3 second message at second 0 and another at second
    // 2, it would hide the new one at second 3 instead of 5.
    if (m_CoHideErrorMessage) StopRoutine(m_CoHideErrorMessage);
    m_CoHideErrorMessage = StartRoutine(CoHideErrorMessage(time));
}

Engine::Routine WaveDefenseModeBase::CoHideErrorMessage(float time) {
    co_await Wait(time);
    HideErrorMessage();
}

void WaveDefenseModeBase::HideErrorMessage() {
    if (m_ErrorText) m_ErrorText->SetActive(false);
}

StationaryVehicleCharacterController* WaveDefenseModeBase::SpawnAllySentryGun(Engine::Vector3 at) {
    InGameUnitManager* units = InGameUnitManager::Instance();
    // Null comes back off the host, without a unit manager, or when no unit with the expected
    // controller was made, so callers have to test the result.
    if (!Net::IsHost() || !units) return nullptr;
    Engine::GameObject* unit = units->SpawnAlly("AllySentryGun", at);
    auto* sentry = unit ? unit->GetComponent<StationaryVehicleCharacterController>() : nullptr;
    if (!sentry) return nullptr;
    if (Health* health = unit->GetComponent<Health>()) health->Initialize(SentryGunHealth());
    if (auto* hit = unit->GetComponent<HitVFX>()) hit->SetOriginalSpriteColor({1, 1, 1, 1});
    sentry->SetAttackDistance(GetAttackDistanceWithDifficultyFactor(13));
    sentry->SetPredelayTimeToAttack(GetPredelayTimeToAttackWithDifficultyFactor(0.5f));
    WeaponBase* weapon = sentry->CurrentWeapon() ? sentry->CurrentWeapon() : sentry->GenerateEmbeddedWeapon();
    if (weapon) {
        weapon->ForceInitialize();
        // The mode's sentry damage from the start; upgrades add to it.
        weapon->SetDamage(SentryGunDamage());
        weapon->ResetFireLock();
    }
    return sentry;
}

BaseCharacterController* WaveDefenseModeBase::SpawnAllyBarricade(Engine::Vector3 at) {
    InGameUnitManager* units = InGameUnitManager::Instance();
    if (!Net::IsHost() || !units) return nullptr;
    Engine::GameObject* unit = units->SpawnAlly("AllyBarricade", at);
    auto* barricade = unit ? unit->GetComponent<BaseCharacterController>() : nullptr;
    if (!barricade) return nullptr;
    if (Health* health = unit->GetComponent<Health>()) health->Initialize(BarricadeHealth());
    if (auto* hit = unit->GetComponent<HitVFX>()) hit->SetOriginalSpriteColor({1, 1, 1, 1});
    return barricade;
}

WeaponBase* WaveDefenseModeBase::CreateAndReplaceWeapon(Equipment equipment) {
    PlayerController* soldier = PlayerController::Instance();
    if (!soldier) return nullptr;
    WeaponBase* weapon = CreateWeapon(equipment);
    // Nothing about the soldier has changed up to here, so a failed creation leaves the present
    // weapon in hand.
    if (!weapon) return nullptr;
    weapon->ForceInitialize();
    // The order matters: the owner is set before it is broadcast, and the random attachments are
    // chosen before they are synced, so that what goes out is the final state. The soldier
    // switches to the weapon after that.
    weapon->SetOwner(&soldier->GetGameObject());
    weapon->BroadcastOwner(true);
    weapon->SetRandomAttachments();
    weapon->SyncAttachments();
    SwitchWeapon(weapon);
    if (CharacterUI* ui = soldier->CharacterUI()) ui->SetAmmoText(*weapon, AmmoTextFormat::All);
    return weapon;
}

}  // namespace Tarvex
