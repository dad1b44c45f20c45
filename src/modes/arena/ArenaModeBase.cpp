#include "modes/arena/ArenaModeBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "battle/CharacterUI.h"
#include "battle/InGameManager.h"
#include "battle/InGamePoolManager.h"
#include "battle/InGameUIManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "characters/CosmeticController.h"
#include "characters/HumanoidAIController.h"
#include "characters/UnitInterfaces.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "app/DependencyController.h"
#include "modes/arena/ArenaBattleLaunch.h"
#include "battle/Scenery.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

ENGINE_REGISTER(ArenaModeBase, GameModeBase) {
    c.Field("m_EnemyTemplate", &ArenaModeBase::m_EnemyTemplate);
    c.Remote("ShowSpawnDoorGlow", &ArenaModeBase::ShowSpawnDoorGlow, Engine::CallPolicy::HostOnly);
}

namespace {

constexpr int kEnemyLeft = 0;  // the objective line "enemies left: N"

}  // namespace

void ArenaModeBase::Awake() {
    if (!GlobalData::ActivePerk) GlobalData::ActivePerk = Arena::CurrentPerk();
    GameModeBase::Awake();
    // Waiters ask for the mode by its base's name.
    DependencyController::SetLoaded("GameModeBase", DependencyType::Local);
}

int ArenaModeBase::ExtraCashReward() const {
    return static_cast<int>(KillCashReward() * static_cast<float>(m_SpecialUnitKilled) * 2.0f);
}

int ArenaModeBase::ExtraEXPReward() const {
    return static_cast<int>(KillEXPReward() * static_cast<float>(m_SpecialUnitKilled) * 2.0f);
}

int ArenaModeBase::SumKillTotal(const std::vector<GameDifficultyPhase>& phases, Difficulty difficulty,
                                GameLength length) {
    int total = 0;
    for (const GameDifficultyPhase& phase : phases) total += ScaleSpawnCount(phase.spawnCount, difficulty, length);
    return total;
}

float ArenaModeBase::SpawnPredelayOf(GameSpawnSpeed speed) {
    switch (speed) {
        case GameSpawnSpeed::Normal: return 3;
        case GameSpawnSpeed::Fast: return 2;
        case GameSpawnSpeed::SuperFast: return 1;
    }
    return 0;
}

void ArenaModeBase::OnStart() {
    m_Phases = CreatePhases();
    m_SpecialUnits = CreateSpecialUnitDesigns();
    StartRoutine(CoStartGame());
}

Engine::Routine ArenaModeBase::CoStartGame() {
    // A. The opening, on every device.
    for (const GameDifficultyPhase& phase : m_Phases) m_TotalKillToClear += GetSpawnCountWithDifficultyFactor(phase.spawnCount);
    ApplyOpeningAmmoBonus();
    if (InGameUIManager* ui = InGameUIManager::Instance()) {
        ui->SetObjectiveTextLocal({kEnemyLeft, m_TotalKillToClear});
        ui->ShowNotifier("000000", MissionText(), 2, false);
        ui->BlackscreenFadeOut();
    }
    if (!Net::IsHost()) co_return;

    // B. The host's set-up.
    m_UnitSpawnPredelay = SpawnPredelayOf(GlobalData::GameSpawnSpeed);
    ListenForLoss();

    // C. The phases.
    for (int p = 0; p < static_cast<int>(m_Phases.size()); ++p) co_await CoPhase(p);
}

void ArenaModeBase::ApplyOpeningAmmoBonus() {
    if (PlayerController* soldier = PlayerController::Instance()) {
        if (WeaponBase* w = soldier->CurrentWeapon()) ApplyAmmoBonus(w);
        if (WeaponBase* w = soldier->AltWeapon()) ApplyAmmoBonus(w);
        if (CharacterUI* ui = soldier->CharacterUI(); ui && soldier->CurrentWeapon())
            ui->SetAmmoText(*soldier->CurrentWeapon(), AmmoTextFormat::All);
    }
}

void ArenaModeBase::ListenForLoss() {
    if (Net::IsMultiplayer()) {
        if (InGameManager* manager = InGameManager::Instance()) {
            m_PlayerListeners = {
                manager->OnPlayerDead().AddListener(*this, [this](PlayerController& p) { HandleMPPlayerDead(p); }),
                manager->OnPlayerSpawned().AddListener(*this, [this](PlayerController& p) { HandleMPPlayerSpawned(p); }),
                manager->OnPlayerLeft().AddListener(*this, [this](PlayerController& p) { HandleMPPlayerLeft(p); })};
        }
        m_PlayerAlives = Net::RoomPlayerCount();
    } else if (PlayerController* soldier = PlayerController::Instance()) {
        if (Health* health = soldier->Health()) {
            const int id = health->OnDead().AddListener(
                *this, [this](Health& h, int a, Weapon::DamageType t, float d) { HandleSinglePlayerGameOver(h, a, t, d); });
            m_DeathListeners[health] = id;
        }
    }
}

Engine::Routine ArenaModeBase::CoPhase(int p) {
    m_CurrentPhase = p;
    const GameDifficultyPhase phase = m_Phases[p];
    if (GlobalData::GameSpawnSpeed == GameSpawnSpeed::Normal) co_await Wait(phase.initialDelay);
    if (p >= 1) DropPhaseSupplies(p);

    InGameUnitManager* units = InGameUnitManager::Instance();
    const int spawnCount = GetSpawnCountWithDifficultyFactor(phase.spawnCount);
    int maxSpawn = GetMaxSpawnCountWithDifficultyFactor(phase.maxSpawn);
    float respawn = GetRespawnTimeWithDifficultyFactor(phase.respawnTime);
    switch (GlobalData::GameSpawnSpeed) {
        case GameSpawnSpeed::Fast:
            maxSpawn *= 2;
            respawn *= 0.75f;
            break;
        case GameSpawnSpeed::SuperFast:
            maxSpawn = std::numeric_limits<int>::max();
            respawn *= 0.5f;
            break;
        default: break;
    }
    int spawned = 0;
    while (spawned < spawnCount) {
        const int points = units ? static_cast<int>(units->m_SpawnPoints.size()) : 0;
        if (points == 0 && !m_NoSpawnPointsLogged) {
            m_NoSpawnPointsLogged = true;
            Engine::Log::Error(Engine::Str(GetGameObject().Name(), ": the scene has no enemy spawn points; nothing spawns."));
        }
        for (int j = 0; j < points && spawned < spawnCount; ++j) {
            if (static_cast<int>(units->SpawnedEnemies().size()) >= maxSpawn) break;
            if (const PhaseSpecialUnitDesign* design = ChooseSpecialUnit(p))
                StartRoutine(CoSpawnSpecialUnit(j, *design));
            else
                StartRoutine(CoSpawnEnemy(j, phase));
            ++spawned;
            co_await Engine::NextFrame{};
        }
        co_await Wait(respawn);
    }
}

const PhaseSpecialUnitDesign* ArenaModeBase::ChooseSpecialUnit(int phaseIndex) const {
    const int chance = GetSpecialUnitSpawnChanceWithDifficultyFactor();
    for (const PhaseSpecialUnitDesign& design : m_SpecialUnits) {
        if (phaseIndex < design.SpawnPhase) continue;
        if (Engine::Random::Range(0, 100) < chance) return &design;
    }
    return nullptr;
}

bool ArenaModeBase::ShouldHaveArmor(const GameDifficultyPhase& phase) {
    return phase.armorChance >= Engine::Random::Range(0, 101);
}

void ArenaModeBase::ShowSpawnDoorGlow(int spawnIndex, float delay) {
    InGameUnitManager* units = InGameUnitManager::Instance();
    const int points = units ? static_cast<int>(units->m_SpawnPoints.size()) : 0;
    if (spawnIndex < 0 || spawnIndex >= points || !std::isfinite(delay) || delay < 0 || delay > MaxDoorGlowDelay) {
        Engine::Log::Warning(Engine::Str("ShowSpawnDoorGlow: refused spawn point ", spawnIndex, " with delay ", delay, "."));
        return;
    }
    StartRoutine(CoShowSpawnDoorGlow(spawnIndex, delay));
}

Engine::Routine ArenaModeBase::CoShowSpawnDoorGlow(int spawnIndex, float delay) {
    InGameUnitManager* units = InGameUnitManager::Instance();
    Engine::Transform* point = units ? units->m_SpawnPoints[spawnIndex] : nullptr;
    EnemySpawnDoor* door = point ? point->GetGameObject().GetComponentInChildren<EnemySpawnDoor>() : nullptr;
    if (!door) co_return;
    Engine::Handle<EnemySpawnDoor> handle(door);
    door->ShowRedGlow();
    co_await Wait(delay);
    if (EnemySpawnDoor* d = handle.Get()) {
        d->PlayOpenAnimation();
        d->HideRedGlow();
    }
}

void ArenaModeBase::ListenToDeath(Health& health, bool special) {
    StopListening(health);
    m_DeathListeners[&health] = health.OnDead().AddListener(*this, [this, special](Health& h, int a, Weapon::DamageType t, float d) {
        if (special)
            HandleSpecialUnitDead(h, a, t, d);
        else
            HandleEnemyDead(h, a, t, d);
    });
}

void ArenaModeBase::StopListening(Health& health) {
    auto it = m_DeathListeners.find(&health);
    if (it == m_DeathListeners.end()) return;
    health.OnDead().RemoveListener(it->second);
    m_DeathListeners.erase(it);
}

void ArenaModeBase::PrepareUnit(Engine::GameObject& unit, const UnitTuning& tuning) {
    if (auto* movable = dynamic_cast<IMovable*>(unit.GetComponent<BaseCharacterController>()))
        movable->SetMoveSpeed(tuning.speed);
    if (auto* attacker = dynamic_cast<IAttackable*>(unit.GetComponent<BaseCharacterController>())) {
        attacker->SetAttackDistance(GetAttackDistanceWithDifficultyFactor(GameSettings::AIAttackDistance));
        attacker->SetPredelayTimeToAttack(GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack));
    }
    auto* character = unit.GetComponent<BaseCharacterController>();
    if (character && tuning.destroyDroppedWeapon)
        character->OnWeaponDropped().AddListener(*this, [](WeaponBase& weapon) { Net::Destroy(&weapon.GetGameObject()); });
    auto* ai = unit.GetComponent<HumanoidAIController>();
    if (ai && !tuning.weapons.empty()) {
        const Equipment choice = tuning.weapons[Engine::Random::Range(0, static_cast<int>(tuning.weapons.size()))];
        if (WeaponBase* weapon = ai->GenerateWeapon(choice)) {
            weapon->ForceInitialize();
            weapon->SetRandomAttachments();
            weapon->SyncAttachments();
        }
    }
    if (auto* humanoid = unit.GetComponent<HumanoidBaseController>())
        if (CosmeticController* gear = humanoid->CosmeticController()) {
            gear->SetHeadGear(tuning.headGear);
            gear->SetBackGear(tuning.backGear);
            gear->UpdateCosmetics();
        }
}

Engine::Routine ArenaModeBase::CoSpawnEnemy(int spawnIndex, GameDifficultyPhase phase) {
    Net::Call(*this, "ShowSpawnDoorGlow", Net::Target::All, {std::int32_t{spawnIndex}, m_UnitSpawnPredelay});
    co_await Wait(m_UnitSpawnPredelay);
    InGameUnitManager* units = InGameUnitManager::Instance();
    if (!units || IsGameOver()) co_return;
    const Engine::Vector3 point = units->GetSpawnPointByIndex(spawnIndex);
    Engine::GameObject* unit = units->SpawnEnemy(m_EnemyTemplate, point);
    if (!unit) co_return;
    if (Health* health = unit->GetComponent<Health>()) {
        health->Initialize(GetHPWithDifficultyFactor(phase.enemyHP));
        ListenToDeath(*health, false);
    }
    if (ShouldHaveArmor(phase))
        if (Armor* armor = unit->GetComponent<Armor>()) armor->Initialize(GetAPWithDifficultyFactor(phase.enemyAP), 100);
    PrepareUnit(*unit, {GetSpeedWithDifficultyFactor(phase.enemySpeed), phase.weapons, Equipment::None, Equipment::None,
                        Net::IsMultiplayer()});
}

Engine::Routine ArenaModeBase::CoSpawnSpecialUnit(int spawnIndex, UnitDesign design) {
    Net::Call(*this, "ShowSpawnDoorGlow", Net::Target::All, {std::int32_t{spawnIndex}, m_UnitSpawnPredelay});
    co_await Wait(m_UnitSpawnPredelay);
    InGameUnitManager* units = InGameUnitManager::Instance();
    if (!units || IsGameOver()) co_return;
    Engine::GameObject* unit = units->SpawnEnemy(m_EnemyTemplate, units->GetSpawnPointByIndex(spawnIndex));
    if (!unit) co_return;
    if (Health* health = unit->GetComponent<Health>()) {
        health->Initialize(GetHPWithDifficultyFactor(design.HP));
        ListenToDeath(*health, true);
    }
    if (Armor* armor = unit->GetComponent<Armor>()) armor->Initialize(GetAPWithDifficultyFactor(design.AP));
    PrepareUnit(*unit, {GetSpeedWithDifficultyFactor(design.MoveSpeed), design.Weapons, design.HeadGear, design.BackGear,
                        true});
}

void ArenaModeBase::HandleEnemyDead(Health& health, int, Weapon::DamageType, float) {
    StopListening(health);
    CountKill();
}

void ArenaModeBase::HandleSpecialUnitDead(Health& health, int, Weapon::DamageType, float) {
    StopListening(health);
    ++m_SpecialUnitKilled;
    CountKill();
}

void ArenaModeBase::CountKill() {
    ++m_Killed;
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->SetObjectiveText({kEnemyLeft, m_TotalKillToClear - m_Killed});
    if (m_Killed >= m_TotalKillToClear) GameClear();
}

void ArenaModeBase::HandleSinglePlayerGameOver(Health& health, int, Weapon::DamageType, float) {
    StopListening(health);
    StartRoutine(CoGameOver(5));
}

void ArenaModeBase::HandleMPPlayerDead(PlayerController&) {
    --m_PlayerAlives;
    CheckGameOver();
}

void ArenaModeBase::HandleMPPlayerSpawned(PlayerController&) { ++m_PlayerAlives; }

void ArenaModeBase::HandleMPPlayerLeft(PlayerController& player) {
    if (Health* health = player.Health(); health && health->Dead()) return;
    --m_PlayerAlives;
    CheckGameOver();
}

void ArenaModeBase::CheckGameOver() {
    if (m_PlayerAlives > 0) return;
    if (InGameManager* manager = InGameManager::Instance()) {
        if (m_PlayerListeners.size() == 3) {
            manager->OnPlayerDead().RemoveListener(m_PlayerListeners[0]);
            manager->OnPlayerSpawned().RemoveListener(m_PlayerListeners[1]);
            manager->OnPlayerLeft().RemoveListener(m_PlayerListeners[2]);
        }
    }
    m_PlayerListeners.clear();
    Net::Call(*this, "MissionFail", Net::Target::All, {std::uint8_t{0}});
}

}  // namespace Tarvex
