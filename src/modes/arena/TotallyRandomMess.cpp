/*
 * Plays a run of waves, each made of one drawn enemy kind and two drawn rules. On the host,
 * CoStartGame awaits CoWave for each wave; CoWave makes the draw and CoRunWave sends it out
 * through SyncRules, waits and spawns the units. SyncRules stores the draw in the mutation fields
 * and starts the slot machine, at whose end each device applies the player rules. m_Spawned,
 * m_Killed and m_WaveTally follow the units, and the battle is cleared once the kills have caught
 * up with the spawns after the last wave.
 */
#include "modes/arena/TotallyRandomMess.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "app/ColorUtil.h"
#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "characters/UnitInterfaces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/audio/AudioDevice.h"
#include "engine/ui/Image.h"
#include "weapons/HitVFX.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

ENGINE_REGISTER(TotallyRandomMess, ArenaModeBase) {
    using T = TotallyRandomMess;
    c.Field("m_MutationImageDefault", &T::m_MutationImageDefault);
    c.Field("m_SlotBeginSound", &T::m_SlotBeginSound);
    c.Field("m_SlotChosenSound", &T::m_SlotChosenSound);
    c.Field("m_RollingText", &T::m_RollingText);
    c.Field("m_SlotMachine", &T::m_SlotMachine);
    c.Field("m_EnemyMutationIcon", &T::m_EnemyMutationIcon);
    c.Field("m_EnemyMutationText", &T::m_EnemyMutationText);
    c.Field("m_RuleMutation1Icon", &T::m_RuleMutation1Icon);
    c.Field("m_RuleMutation1Text", &T::m_RuleMutation1Text);
    c.Field("m_RuleMutation2Icon", &T::m_RuleMutation2Icon);
    c.Field("m_RuleMutation2Text", &T::m_RuleMutation2Text);
    c.Field("m_SlotMachineWait", &T::m_SlotMachineWait);
    // The names registered here are looked up by the strings given to Net::Call, so renaming one
    // means changing its callers too.
    c.Remote("SyncRules", &T::SyncRules, Engine::CallPolicy::HostOnly);
    c.Remote("GameClear", &T::GameClear, Engine::CallPolicy::HostOnly);
    c.Remote("MissionFail", &T::MissionFail, Engine::CallPolicy::HostOnly);
    c.Remote("CreateAmmoSupplyBoxInternal", &T::CreateAmmoSupplyBoxInternal, Engine::CallPolicy::HostOnly);
}

namespace {

Engine::Color Hex(const char* text) { return ColorUtil::HexToColor(text); }

}  // namespace

void TotallyRandomMess::Awake() {
    // The icons are drawn before the base set-up, so their sprites exist by the time something
    // asks for one by name.
    TRM::GenerateMutationIcons();
    ArenaModeBase::Awake();
}

// Gravity is put back only if CoStartGame got as far as recording it; before that, m_SceneGravity
// holds no reading of the scene.
void TotallyRandomMess::OnDisable() {
    // The scene's own gravity, whatever the last rule left.
    if (m_GravityRecorded) Engine::Physics2D::SetGravity(m_SceneGravity);
    ArenaModeBase::OnDisable();
}

std::string TotallyRandomMess::MissionText() const { return I18N::LanguageManager::Data().game.TotallyRandomMessMission; }

std::string TotallyRandomMess::GetMutationIcon(TRMMutation mutation) const { return TRM::IconSprite(mutation); }

// Looks for a language text whose field name equals the key. The key itself is the fallback, so a
// missing or empty translation still shows something readable. Unknown throws in TRM::Key.
std::string TotallyRandomMess::GetMutationName(TRMMutation mutation) const {
    const std::string key = TRM::Key(mutation);
    std::string text = key;
    I18N::LanguageSchemeTotallyRandomMess::Visit(I18N::LanguageManager::Data().TotallyRandomMess,
                                                 [&](const char* name, const std::string& value) {
                                                     if (key == name && !value.empty()) text = value;
                                                 });
    return text;
}

TRMMutation TotallyRandomMess::GetRandomEnemyMutation() const {
    const auto& list = TRM::EnemyMutations();
    // The list's size is passed as the upper end, which relies on Range leaving that end out.
    return list[Engine::Random::Range(0, static_cast<int>(list.size()))];
}

TRMMutation TotallyRandomMess::GetRandomRuleMutation() const {
    // A room draws from the shorter list, the same one that IsValidDraw checks against in
    // multiplayer.
    const auto& list = Net::IsMultiplayer() ? TRM::RuleMutationsMP() : TRM::RuleMutations();
    return list[Engine::Random::Range(0, static_cast<int>(list.size()))];
}

namespace {

// A reel's name: the scene's size, smaller for a long word of some language.
constexpr float kReelNameSize = 18, kReelNameSmallest = 13;

bool ClashingRules(TRMMutation a, TRMMutation b) {
    using M = TRMMutation;
    // Two rules clash when they are the same, or when they are Matrix and HyperSpeed in either
    // order.
    return a == b || (a == M::Rule_Matrix && b == M::Rule_HyperSpeed) || (a == M::Rule_HyperSpeed && b == M::Rule_Matrix);
}

}  // namespace

TRMMutation TotallyRandomMess::DrawSecondRule(TRMMutation rule1) const {
    TRMMutation rule2 = TRMMutation::Unknown;
    // Draws again until the pair fits. This ends because a rule clashes with at most two entries,
    // itself and one partner, of a list of at least twelve. After Rule_Matrix, for example,
    // Rule_Matrix and Rule_HyperSpeed are drawn again and the rest are accepted.
    do rule2 = GetRandomRuleMutation();
    while (ClashingRules(rule1, rule2));
    return rule2;
}

// Shared by StartWave on the host and SyncRules on the receiving side, so both accept the same
// draws. The range checks come first and also turn away Unknown.
bool TotallyRandomMess::IsValidDraw(TRMMutation enemy, TRMMutation rule1, TRMMutation rule2, bool multiplayer) {
    if (!TRM::IsEnemyMutation(enemy) || !TRM::IsRuleMutation(rule1) || !TRM::IsRuleMutation(rule2)) return false;
    if (ClashingRules(rule1, rule2)) return false;
    if (multiplayer) {
        const auto& allowed = TRM::RuleMutationsMP();
        for (TRMMutation r : {rule1, rule2})
            if (std::find(allowed.begin(), allowed.end(), r) == allowed.end()) return false;
    }
    return true;
}

// Builds one row per enemy mutation. The AI's attack distance and the attack delays are adjusted
// for difficulty here, whereas count, respawn time, health, armor and speed are base figures that
// CoRunWave and CoSpawnEnemy adjust later. Adjusting a figure in both places would apply the
// difficulty twice.
std::map<TRMMutation, TRMUnitSpawnData> TotallyRandomMess::CreateUnitSpawnData() {
    using M = TRMMutation;
    using E = Equipment;
    const float aiDistance = GetAttackDistanceWithDifficultyFactor(GameSettings::AIAttackDistance);
    const float aiDelay = GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack);
    const float zombieDelay = GetZombiePredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack);
    const Engine::Color zombie = Hex("#00CF34"), human = Hex("#000000"), skynet = Hex("#959595"),
                        cleaners = Hex("#FF5000");
    // The arguments go by position, and several neighbours are plain numbers: count, respawn time,
    // health, armor, speed, attack distance, attack delay.
    auto row = [](M m, const char* key, int count, float respawn, float hp, float ap, float speed, float distance,
                  float delay, Engine::Color color, E hat, E back, std::vector<E> weapons) {
        TRMUnitSpawnData d;
        d.Mutation = m;
        d.SpawnKey = key;
        d.SpawnCount = count;
        d.RespawnTime = respawn;
        d.Health = hp;
        d.Armor = ap;
        d.MoveSpeed = speed;
        d.AttackDistance = distance;
        d.PredelayTimeToAttack = delay;
        d.UnitColor = color;
        d.CosmeticHat = hat;
        d.CosmeticBack = back;
        d.UnitScale = 1;
        d.Weapons = std::move(weapons);
        return d;
    };
    const std::vector<TRMUnitSpawnData> rows = {
        row(M::Enemy_Zombies, "EnemyZombie", 30, 5, 300, 0, 0.3f, 1.25f, zombieDelay, zombie, E::None, E::None,
            {E::Weapon_Zombie}),
        row(M::Enemy_Classic, "Enemy", 15, 7.5f, 100, 100, 0.3f, aiDistance, aiDelay, human, E::None, E::None,
            {E::Weapon_Glock17, E::Weapon_MP5, E::Weapon_MP7, E::Weapon_MK18, E::Weapon_AK47, E::Weapon_Spas12,
             E::Weapon_BeneliM4}),
        row(M::Enemy_Skynet, "EnemyTerminator", 10, 10, 400, 400, 0.3f, aiDistance, aiDelay, skynet, E::None, E::None,
            {E::Weapon_MG3}),
        row(M::Enemy_Soldiers, "Enemy", 15, 7.5f, 150, 150, 0.3f, aiDistance, aiDelay, human, E::Hat_TacticalHelmet,
            E::Back_MilitaryBackpack, {E::Weapon_M249, E::Weapon_MK18, E::Weapon_MP7, E::Weapon_BeneliM4, E::Weapon_MK14}),
        row(M::Enemy_Gangsters, "Enemy", 15, 7.5f, 125, 0, 0.3f, aiDistance, aiDelay, human, E::Hat_SkullBandana,
            E::None, {E::Weapon_Glock17, E::Weapon_VZ61, E::Weapon_AUGPara, E::Weapon_AKS74U}),
        row(M::Enemy_BigGameHunters, "Enemy", 15, 7.5f, 150, 0, 0.3f, aiDistance, aiDelay, human, E::Hat_Cowboy,
            E::Back_Whip,
            {E::Weapon_ColtPython, E::Weapon_RagingBull, E::Weapon_M500, E::Weapon_DBLShotgun, E::Weapon_DesertEagle}),
        row(M::Enemy_Demolitionists, "Enemy", 15, 7.5f, 125, 25, 0.3f, aiDistance, aiDelay, human, E::Hat_Cap,
            E::Back_GrenadeBelt, {E::Weapon_M79, E::Weapon_ChinaLake, E::Weapon_M32}),
        row(M::Enemy_AntiTankSquad, "Enemy", 15, 7.5f, 125, 25, 0.3f, aiDistance, aiDelay, human, E::Hat_Cap,
            E::Back_MilitaryBackpack, {E::Weapon_M72, E::Weapon_RPG7, E::Weapon_M202}),
        row(M::Enemy_ZombieHorde, "EnemyZombie", 30, 5, 200, 0, 0.35f, 1.25f, zombieDelay, zombie, E::None, E::None,
            {E::Weapon_Zombie}),
        row(M::Enemy_HouseCleaners, "Enemy", 15, 7.5f, 125, 25, 0.3f, aiDistance, aiDelay, cleaners, E::Hat_GasMask,
            E::Back_FlamethrowerCanister, {E::Weapon_FA1Flamer, E::Weapon_XM17FlameSideArm}),
    };
    std::map<TRMMutation, TRMUnitSpawnData> table;
    // Rows are found by mutation, so their order above does not matter; a second row for the same
    // mutation would replace the first.
    for (const TRMUnitSpawnData& d : rows) table[d.Mutation] = d;
    return table;
}

// The base OnStart is not called; CoStartGame carries out the opening itself.
void TotallyRandomMess::OnStart() { StartRoutine(CoStartGame()); }

// In multiplayer this is false whatever happens to the local soldier. Alone, a missing soldier or
// missing Health counts as dead, so the waves stop in that case too.
bool TotallyRandomMess::LonePlayerDead() const {
    if (Net::IsMultiplayer()) return false;
    PlayerController* soldier = PlayerController::Instance();
    Health* health = soldier ? soldier->Health() : nullptr;
    return !health || health->Dead();
}

bool TotallyRandomMess::SlotMachineShown() const { return m_SlotMachine && m_SlotMachine->ActiveSelf(); }

// The first half runs on each device and the second on the host alone, which drives the waves. The
// starting values are recorded before the first draw, since later rules change them.
Engine::Routine TotallyRandomMess::CoStartGame() {
    // The opening, on every device.
    m_UnitSpawnData = CreateUnitSpawnData();
    ApplyOpeningAmmoBonus();
    PlayerController* soldier = PlayerController::Instance();
    if (soldier)
        if (WeaponBase* w = soldier->CurrentWeapon()) w->SetDestroyOnThrow(false);
    if (InGameUIManager* ui = InGameUIManager::Instance()) {
        ui->SetObjectiveTextLocal({2, 0});
        ui->ShowNotifier("000000", MissionText(), 2, false);
        ui->BlackscreenFadeOut();
    }
    UI::Widgets::SetText(m_RollingText, I18N::LanguageManager::Data().game.NextRulesAre);
    for (Engine::GameObject* text : {m_EnemyMutationText, m_RuleMutation1Text, m_RuleMutation2Text}) UI::Widgets::SetText(text, "");
    if (m_SlotMachine) m_SlotMachine->SetActive(false);
    // What the player-side rules are measured from.
    m_SceneGravity = Engine::Physics2D::Gravity();
    // From here on OnDisable has a gravity to restore.
    m_GravityRecorded = true;
    if (soldier) {
        m_OriginalPlayerMoveSpeed = soldier->MoveSpeed();
        for (WeaponBase* w : {soldier->CurrentWeapon(), soldier->AltWeapon()})
            if (w) RecordOf(*w);
        // A weapon picked up, or given at a respawn, takes the rules that hold.
        soldier->OnWeaponPickup().AddListener(*this, [this](WeaponBase&) { ApplyWeaponRules(); });
    }
    // The event passes whichever player spawned, so the handler picks out this device's own
    // soldier.
    if (InGameManager* manager = InGameManager::Instance())
        manager->OnPlayerSpawned().AddListener(*this, [this](PlayerController& p) {
            if (&p == PlayerController::Instance()) ApplyWeaponRules();
        });
    // Other devices stop here and follow the battle through the host's remote calls.
    if (!Net::IsHost()) co_return;

    // The host's set-up and the waves.
    m_UnitSpawnPredelay = SpawnPredelayOf(GlobalData::GameSpawnSpeed);
    ListenForLoss();
    co_await Wait(5);
    // Waves start one after another, but CoWave returns when its last unit has been started, not
    // killed. Units of several waves can therefore be alive together, which is why each unit
    // carries its wave number.
    for (int wave = 0; wave < m_TotalWaves; ++wave) {
        if (IsGameOver() || LonePlayerDead()) co_return;
        co_await CoWave(wave);
    }
    // The final wait compares totals over all waves. It can end even if a spawn failed, because
    // CoSpawnEnemy takes such a unit out of m_Spawned again.
    if (IsGameOver() || LonePlayerDead()) co_return;
    while (m_Killed < m_Spawned && !IsGameOver()) co_await Engine::NextFrame{};
    if (IsGameOver()) co_return;
    // Both time scales return to 1 first, so that a changed speed does not carry over into the
    // clear.
    if (InGameManager* manager = InGameManager::Instance()) manager->SetWorldTimeScale(1);
    Engine::Time::SetTimeScale(1);
    GameClear();
}

// The last wave's effects are undone before the new draw goes out. DrawSecondRule has already
// ruled out clashes, so the draw passes the check in SyncRules.
Engine::Routine TotallyRandomMess::CoWave(int wave) {
    UndoLastWave();
    const TRMMutation enemy = GetRandomEnemyMutation();
    const TRMMutation rule1 = GetRandomRuleMutation();
    const TRMMutation rule2 = DrawSecondRule(rule1);
    co_await CoRunWave(wave, enemy, rule1, rule2);
}

// Starts a wave with a given draw in place of a random one. A call off the host, a negative wave
// or a draw that breaks the rules does nothing.
void TotallyRandomMess::StartWave(int wave, TRMMutation enemy, TRMMutation rule1, TRMMutation rule2) {
    if (!Net::IsHost() || wave < 0 || !IsValidDraw(enemy, rule1, rule2, Net::IsMultiplayer())) return;
    UndoLastWave();
    // The wave table and the spawn delay are normally set by CoStartGame; they are filled in here
    // if a wave is started before that.
    if (m_UnitSpawnData.empty()) m_UnitSpawnData = CreateUnitSpawnData();
    if (m_UnitSpawnPredelay == 0) m_UnitSpawnPredelay = SpawnPredelayOf(GlobalData::GameSpawnSpeed);
    StartRoutine(CoRunWave(wave, enemy, rule1, rule2));
}

Engine::Routine TotallyRandomMess::CoRunWave(int wave, TRMMutation enemy, TRMMutation rule1, TRMMutation rule2) {
    m_Wave = wave;
    // Mutations travel as single bytes, which is enough for the highest value, 113. Unknown (-1)
    // would arrive as 255 and be refused by IsValidDraw.
    Net::Call(*this, "SyncRules", Net::Target::All,
              {static_cast<std::uint8_t>(enemy), static_cast<std::uint8_t>(rule1), static_cast<std::uint8_t>(rule2)});
    // CoRunSlotMachine waits this long plus two m_NextSlotBeginDelay, so the first spawn routines
    // start somewhat before the player rules take hold.
    co_await Wait(m_SlotMachineWait);
    if (IsGameOver() || LonePlayerDead()) co_return;

    if (wave >= 1) {
        // Wave 0 brings no supplies and wave 1 brings three extra. The helicopter is heard only if
        // the count comes to at least one.
        const int count = GetSupplyCountBasedOnGameLength(std::max(1, wave)) + (wave == 1 ? 3 : 0);
        CreateAmmoSupplyBox(count, Engine::Vector3{});
        if (count >= 1)
            if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->HelicopterFlyBySound());
    }

    // The row is chosen by m_EnemyMutation and not by the parameter, so SyncRules must have run on
    // the host during the wait above.
    const TRMUnitSpawnData data = m_UnitSpawnData[m_EnemyMutation];
    m_SpawnCount = GetSpawnCountWithDifficultyFactor(data.SpawnCount);
    // The cap limits the enemies on the field from all waves together, while m_SpawnCount is the
    // number this wave starts in total.
    int cap = GetMaxSpawnCountWithDifficultyFactor(30);
    float interval = GetRespawnTimeWithDifficultyFactor(data.RespawnTime);
    // Spawn speed works on top of the difficulty. An interval of 7.5 becomes 5.625 on Fast and
    // 3.75 on SuperFast, where the cap is also lifted altogether.
    switch (GlobalData::GameSpawnSpeed) {
        case GameSpawnSpeed::Fast:
            cap *= 2;
            interval *= 0.75f;
            break;
        case GameSpawnSpeed::SuperFast:
            cap = std::numeric_limits<int>::max();
            interval *= 0.5f;
            break;
        default: break;
    }
    // Makes room for index wave without shrinking the list, so the tallies of other waves survive
    // if a lower wave number is started.
    m_WaveTally.resize(std::max<std::size_t>(m_WaveTally.size(), wave + 1));
    InGameUnitManager* units = InGameUnitManager::Instance();
    int spawned = 0;
    while (spawned < m_SpawnCount && !IsGameOver()) {
        const int points = units ? static_cast<int>(units->m_SpawnPoints.size()) : 0;
        // Without spawn points the loop keeps waiting and starts nothing; the flag keeps the error
        // from being logged again in each round.
        if (points == 0 && !m_NoPointsLogged) {
            m_NoPointsLogged = true;
            Engine::Log::Error(Engine::Str(GetGameObject().Name(), ": the scene has no enemy spawn points; nothing spawns."));
        }
        for (int j = 0; j < points && spawned < m_SpawnCount; ++j) {
            // When the field is full, the rest of the wave is left for the next round after the
            // interval.
            if (static_cast<int>(units->SpawnedEnemies().size()) >= cap) break;
            // All three counters rise before the unit exists, since it appears only after its
            // spawn delay. If the spawn fails, CoSpawnEnemy lowers the two shared ones but not
            // this local one, so the unit is not tried again.
            ++spawned;
            ++m_Spawned;
            ++m_WaveTally[wave].started;
            StartRoutine(CoSpawnEnemy(j, data, wave));
            co_await Engine::NextFrame{};
        }
        co_await Wait(interval);
    }
    // Marks that started will not grow any more. Without it, a wave of 15 whose first 5 units died
    // early would count as cleared with 10 still to come.
    m_WaveTally[wave].complete = true;
    CountWaveUnitGone(-1 - wave);  // settles a wave whose units all went already
}

// The row is taken by value because this routine sleeps through the spawn delay, by which time the
// CoRunWave that started it may have finished.
Engine::Routine TotallyRandomMess::CoSpawnEnemy(int spawnIndex, TRMUnitSpawnData data, int wave) {
    // The glow is given the same delay that is waited out below, after which the unit appears.
    Net::Call(*this, "ShowSpawnDoorGlow", Net::Target::All, {std::int32_t{spawnIndex}, m_UnitSpawnPredelay});
    co_await Wait(m_UnitSpawnPredelay);
    InGameUnitManager* units = InGameUnitManager::Instance();
    const float speed = GetSpeedWithDifficultyFactor(data.MoveSpeed);
    UnitPlan plan;
    plan.templateName = data.SpawnKey;
    plan.hp = GetHPWithDifficultyFactor(data.Health);
    plan.armor = ArmorSetting::UpToHundred;
    plan.armorValue = GetAPWithDifficultyFactor(data.Armor);
    plan.color = data.UnitColor;
    plan.speed = speed;
    // The attack distance is set on the unit further down instead. It and the attack delay are
    // used as the row has them, since CreateUnitSpawnData has already settled both.
    plan.setAttackDistance = false;
    plan.predelayToAttack = data.PredelayTimeToAttack;
    plan.weapons = data.Weapons;
    plan.destroyDroppedWeapon = true;
    plan.headGear = data.CosmeticHat;
    plan.backGear = data.CosmeticBack;
    Engine::GameObject* unit =
        (units && !IsGameOver()) ? SpawnFromPlan(plan, units->GetSpawnPointByIndex(spawnIndex), false) : nullptr;
    // Also reached when the battle was decided during the spawn delay, because no unit is created
    // then.
    if (!unit) {
        // Never on the field, so nothing to wait for.
        --m_Spawned;
        --m_WaveTally[wave].started;
        // This may have been the last unit the wave was waiting for. With 15 started and 14 gone,
        // a failed fifteenth brings started down to 14, and the wave can be settled now.
        CountWaveUnitGone(-1 - wave);
        co_return;
    }
    // The wave's own count instead of the skeleton's kill total.
    if (Health* health = unit->GetComponent<Health>())
        ListenToDeath(*health, [this, wave](Health& h) { HandleWaveUnitDead(h, 0, wave); });
    // Controllers without IAttackable keep the distance they came with.
    if (auto* attacker = dynamic_cast<IAttackable*>(unit->GetComponent<BaseCharacterController>()))
        attacker->SetAttackDistance(data.AttackDistance);
    // Comes last, so that the rules act on a finished unit, and takes the speed with the
    // difficulty already in it.
    ApplyEnemyRules(*unit, speed);
}

// Feeds two counts: m_Killed, which the final wait in CoStartGame watches, and the tally of the
// wave that the unit belongs to.
void TotallyRandomMess::HandleWaveUnitDead(Health& health, int, int wave) {
    StopListening(health);
    ++m_Killed;
    CountWaveUnitGone(wave);
}

void TotallyRandomMess::CountWaveUnitGone(int wave) {
    // A negative wave only settles the tally of wave -1 - wave.
    const bool settleOnly = wave < 0;
    // The offset of one gives wave 0 a negative code as well: wave 0 is passed as -1 and wave 3 as
    // -4, and -1 - (-4) gives 3 again.
    const int index = settleOnly ? -1 - wave : wave;
    if (index < 0 || index >= static_cast<int>(m_WaveTally.size())) return;
    WaveTally& tally = m_WaveTally[index];
    if (!settleOnly) ++tally.gone;
    // A wave is cleared when its last unit dies before the battle is decided.
    if (tally.complete && !tally.cleared && tally.gone >= tally.started && tally.started > 0 && !IsGameOver()) {
        // The flag keeps a wave from being counted twice, as both a death and a settling call can
        // arrive here. A wave in which no unit was started is not counted.
        tally.cleared = true;
        ++m_ClearedWaves;
    }
}

// Takes over the host's draw on a device and starts the reels. The draw is checked again on
// arrival, and a refused one leaves the current rules and reels alone.
void TotallyRandomMess::SyncRules(std::uint8_t enemy, std::uint8_t rule1, std::uint8_t rule2) {
    const auto e = static_cast<TRMMutation>(enemy), r1 = static_cast<TRMMutation>(rule1), r2 = static_cast<TRMMutation>(rule2);
    if (!IsValidDraw(e, r1, r2, Net::IsMultiplayer())) {
        Engine::Log::Warning(Engine::Str("SyncRules: refused the draw ", int{enemy}, ", ", int{rule1}, ", ", int{rule2}, "."));
        return;
    }
    Engine::Log::Debug(Engine::Str("Totally random mess: wave ", m_Wave + 1, " draws ", TRM::Key(e), ", ", TRM::Key(r1), " and ", TRM::Key(r2), "."));
    // Runs while the rule fields still hold the previous draw, before they are overwritten below.
    RemovePlayerMegaHeal();
    m_EnemyMutation = e;
    m_RuleMutation1 = r1;
    m_RuleMutation2 = r2;
    for (Engine::GameObject* text : {m_EnemyMutationText, m_RuleMutation1Text, m_RuleMutation2Text}) UI::Widgets::SetText(text, "");
    for (Engine::GameObject* icon : {m_EnemyMutationIcon, m_RuleMutation1Icon, m_RuleMutation2Icon})
        if (auto* image = icon ? icon->GetComponent<Engine::UI::Image>() : nullptr) image->SetSprite(m_MutationImageDefault);
    if (m_SlotMachine) m_SlotMachine->SetActive(true);
    // A slot machine still running from an earlier draw is stopped; otherwise its end would hide
    // the new one halfway and apply the player rules too early.
    if (m_SlotMachineRoutine) StopRoutine(m_SlotMachineRoutine);
    m_SlotMachineRoutine = StartRoutine(CoRunSlotMachine());
}

// An empty name or a clip that is not in the library is passed over in silence.
void TotallyRandomMess::PlaySound(const std::string& clip) {
    if (clip.empty()) return;
    if (auto sound = Engine::Audio::ClipLibrary::Get(clip)) AudioManager::PlaySoundOneShot(sound);
}

void TotallyRandomMess::ShowFace(TRMMutation mutation, Engine::GameObject* icon, Engine::GameObject* text) {
    if (auto* image = icon ? icon->GetComponent<Engine::UI::Image>() : nullptr) image->SetSprite(GetMutationIcon(mutation));
    UI::Widgets::SetTextFitted(text, GetMutationName(mutation), kReelNameSize, kReelNameSmallest);
}

// The faces come as a pointer to one of the static lists, which outlive the routine. A reel shows
// 40 quick and 15 slow random faces before it stops.
Engine::Routine TotallyRandomMess::CoRunSlot(TRMMutation chosen, const std::vector<TRMMutation>* faces,
                                             Engine::GameObject* icon, Engine::GameObject* text) {
    PlaySound(m_SlotBeginSound);
    const int count = static_cast<int>(faces->size());
    for (int i = 0; i < 40; ++i) {
        ShowFace((*faces)[Engine::Random::Range(0, count)], icon, text);
        co_await Wait(m_SlotMachineRollingFastWait);
    }
    for (int i = 0; i < 15; ++i) {
        ShowFace((*faces)[Engine::Random::Range(0, count)], icon, text);
        co_await Wait(m_SlotMachineRollingSlowWait);
    }
    // The rolling faces are random on each device, but this last one comes from the host's draw,
    // so all reels end alike.
    ShowFace(chosen, icon, text);
    PlaySound(m_SlotChosenSound);
}

Engine::Routine TotallyRandomMess::CoRunSlotMachine() {
    // The reels are started without being awaited, so they overlap, each beginning
    // m_NextSlotBeginDelay after the one before.
    StartRoutine(CoRunSlot(m_EnemyMutation, &TRM::EnemyMutations(), m_EnemyMutationIcon, m_EnemyMutationText));
    co_await Wait(m_NextSlotBeginDelay);
    // Both rule reels roll through the full list, even in a room, so a face may flash by that
    // cannot be drawn there.
    StartRoutine(CoRunSlot(m_RuleMutation1, &TRM::RuleMutations(), m_RuleMutation1Icon, m_RuleMutation1Text));
    co_await Wait(m_NextSlotBeginDelay);
    StartRoutine(CoRunSlot(m_RuleMutation2, &TRM::RuleMutations(), m_RuleMutation2Icon, m_RuleMutation2Text));
    co_await Wait(m_SlotMachineWait);
    if (LonePlayerDead()) co_return;
    // Once the battle is decided the rules stay as they are: a rule step now
    // would lift the failure's slow motion or turn gravity mid-banner.
    if (!IsGameOver()) {
        ApplyPlayerRules();
        // Player rules are applied on each device for its own soldier, whereas air support is
        // started by the host alone.
        if (Net::IsHost()) StartAirSupport();
        // From the first step on, RuleHolds can answer true.
        ++m_RuleSteps;
    }
    if (m_SlotMachine) m_SlotMachine->SetActive(false);
}

bool TotallyRandomMess::RuleHolds(std::string_view key) const {
    if (m_RuleSteps <= 0) return false;
    // Unknown is skipped because TRM::Key throws for it.
    for (TRMMutation rule : {m_RuleMutation1, m_RuleMutation2})
        if (rule != TRMMutation::Unknown && TRM::Key(rule) == key) return true;
    return false;
}

std::string TotallyRandomMess::DrawnRules() const {
    // Gives nothing before the first draw. Otherwise the text starts with a space, so it can be
    // appended directly, as in " wave 0 EnemyZombies RuleMatrix RuleMegaHeal"; waves count from 0
    // here.
    if (m_EnemyMutation == TRMMutation::Unknown) return "";
    return " wave " + std::to_string(m_Wave) + " " + TRM::Key(m_EnemyMutation) + " " + TRM::Key(m_RuleMutation1) + " " +
           TRM::Key(m_RuleMutation2);
}

}  // namespace Tarvex
