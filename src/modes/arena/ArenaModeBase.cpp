#include "modes/arena/ArenaModeBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/ColorUtil.h"
#include "app/GameSettings.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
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
#include "characters/HumanoidCharacterController.h"
#include "characters/HumanoidRig.h"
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
#include "weapons/HitVFX.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

ENGINE_REGISTER(ArenaModeBase, GameModeBase) {
    c.Field("m_EnemyTemplate", &ArenaModeBase::m_EnemyTemplate);
    c.Remote("ShowSpawnDoorGlow", &ArenaModeBase::ShowSpawnDoorGlow, Engine::CallPolicy::HostOnly);
    c.Remote("SyncNextPhase", &ArenaModeBase::SyncNextPhase, Engine::CallPolicy::HostOnly);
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

void ArenaModeBase::OnAwake() { BuildTables(); }

void ArenaModeBase::BuildTables() {
    if (m_TablesBuilt) return;
    m_TablesBuilt = true;
    m_Phases = CreatePhases();
    m_SpecialUnits = CreateSpecialUnitDesigns();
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
        case GameSpawnSpeed::None: break;
    }
    return 0;
}

float ArenaModeBase::RespawnFactorOf(GameSpawnSpeed speed) const {
    switch (speed) {
        case GameSpawnSpeed::Fast: return 0.75f;
        case GameSpawnSpeed::SuperFast: return 0.5f;
        default: return 1;
    }
}

void ArenaModeBase::CreateAmmoSupplyBoxInternal(int count, Engine::Vector3 position) {
    if (count < 1 || count > MaxArenaSupplyCount || !std::isfinite(position.x) || !std::isfinite(position.y) ||
        !std::isfinite(position.z)) {
        Engine::Log::Warning(Engine::Str("CreateAmmoSupplyBoxInternal: refused a drop of ", count, " boxes."));
        return;
    }
    GameModeBase::CreateAmmoSupplyBoxInternal(count, position);
}

void ArenaModeBase::OnStart() {
    BuildTables();
    StartRoutine(CoStartGame());
}

std::vector<int> ArenaModeBase::OpeningObjective() const { return {kEnemyLeft, m_TotalKillToClear}; }

Engine::Routine ArenaModeBase::CoStartGame() {
    // A. The opening, on every device.
    for (const GameDifficultyPhase& phase : m_Phases) m_TotalKillToClear += GetSpawnCountWithDifficultyFactor(phase.spawnCount);
    ApplyOpeningAmmoBonus();
    OnOpening();
    if (InGameUIManager* ui = InGameUIManager::Instance()) {
        ui->SetObjectiveTextLocal(OpeningObjective());
        ui->ShowNotifier("000000", MissionText(), 2, false);
        ui->BlackscreenFadeOut();
    }
    if (!Net::IsHost()) co_return;

    // B. The host's set-up.
    m_UnitSpawnPredelay = SpawnPredelayOf(GlobalData::GameSpawnSpeed);
    ListenForLoss();
    co_await CoHostBattle();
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
        if (Health* health = soldier->Health())
            ListenToDeath(*health, [this](Health& h) { HandleSinglePlayerGameOver(h, 0, Weapon::DamageType::Unknown, 0); });
    }
}

Engine::Routine ArenaModeBase::CoHostBattle() {
    // C. The phases.
    for (int p = 0; p < static_cast<int>(m_Phases.size()); ++p) co_await CoPhase(p);
    if (PhaseEndsOnWipe()) GameClear();
}

void ArenaModeBase::OnPhaseStart(int p) {
    if (p >= 1) DropPhaseSupplies(p);
}

Engine::Routine ArenaModeBase::CoPhase(int p) {
    m_CurrentPhase = p;
    ++m_PhasesStarted;
    const GameDifficultyPhase phase = m_Phases[p];
    if (GlobalData::GameSpawnSpeed == GameSpawnSpeed::Normal) co_await Wait(phase.initialDelay);
    OnPhaseStart(p);

    InGameUnitManager* units = InGameUnitManager::Instance();
    const int spawnCount = GetSpawnCountWithDifficultyFactor(phase.spawnCount);
    int maxSpawn = GetMaxSpawnCountWithDifficultyFactor(phase.maxSpawn);
    const float respawn = GetRespawnTimeWithDifficultyFactor(phase.respawnTime) * RespawnFactorOf(GlobalData::GameSpawnSpeed);
    if (GlobalData::GameSpawnSpeed == GameSpawnSpeed::Fast) maxSpawn *= 2;
    if (GlobalData::GameSpawnSpeed == GameSpawnSpeed::SuperFast) maxSpawn = std::numeric_limits<int>::max();
    m_SpawnCount = spawnCount;
    m_KilledInPhase = 0;
    m_AllDead = spawnCount <= 0;
    int spawned = 0;
    while (spawned < spawnCount) {
        const int points = units ? static_cast<int>(units->m_SpawnPoints.size()) : 0;
        if (points == 0 && !m_NoSpawnPointsLogged) {
            m_NoSpawnPointsLogged = true;
            Engine::Log::Error(Engine::Str(GetGameObject().Name(), ": the scene has no enemy spawn points; nothing spawns."));
        }
        for (int j = 0; j < points && spawned < spawnCount; ++j) {
            if (static_cast<int>(units->SpawnedEnemies().size()) >= maxSpawn) break;
            if (const int design = ChooseSpecialUnit(p); design >= 0)
                StartRoutine(CoSpawnSpecialUnit(j, design, phase));
            else
                StartRoutine(CoSpawnEnemy(j, phase));
            ++spawned;
            co_await Engine::NextFrame{};
        }
        co_await Wait(respawn);
    }
    if (PhaseEndsOnWipe())
        while (!m_AllDead) co_await Engine::NextFrame{};
}

int ArenaModeBase::ChooseSpecialUnit(int phaseIndex, bool everyDesignEligible) const {
    const int chance = GetSpecialUnitSpawnChanceWithDifficultyFactor();
    for (std::size_t i = 0; i < m_SpecialUnits.size(); ++i) {
        if (!everyDesignEligible && phaseIndex < m_SpecialUnits[i].SpawnPhase) continue;
        if (Engine::Random::Range(0, 100) < chance) return static_cast<int>(i);
    }
    return -1;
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

void ArenaModeBase::SyncNextPhase() {
    if (InGameUIManager* ui = InGameUIManager::Instance())
        ui->ShowNotifier("#C6000A", I18N::LanguageManager::Data().game.nextPhase, 2, false);
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->NextPhaseSound());
}

void ArenaModeBase::ListenToDeath(Health& health, std::function<void(Health&)> handler) {
    StopListening(health);
    m_DeathListeners[&health] = health.OnDead().AddListener(
        *this, [handler = std::move(handler)](Health& h, int, Weapon::DamageType, float) { handler(h); });
}

void ArenaModeBase::StopListening(Health& health) {
    auto it = m_DeathListeners.find(&health);
    if (it == m_DeathListeners.end()) return;
    health.OnDead().RemoveListener(it->second);
    m_DeathListeners.erase(it);
}

Engine::Color ArenaModeBase::SpecialUnitTint(Engine::Color look, Engine::Color design) {
    // Most of the design's hue over the kind's uniform: a strong colour
    // shifts it clearly, and the uniform's shading still shows through.
    constexpr float strength = 0.8f;
    auto channel = [](float base, float d) { return base * (1 - strength + strength * std::clamp(d, 0.0f, 1.0f)); };
    return {channel(look.r, design.r), channel(look.g, design.g), channel(look.b, design.b), look.a};
}

ArenaModeBase::InfantryLook ArenaModeBase::InfantryLookFor(WeaponType type, Equipment weapon, int turn) {
    // The team's reds and browns only (never a special unit's colours); the
    // weapon's class picks the cloth and each unit in turn one of four
    // variants of it, so one phase's clump dresses several ways.
    struct Variant {
        const char* dye;  // empty: the team's own cloth
        Equipment hat;
    };
    static const Variant pistols[4] = {{"C8604A", Equipment::Hat_Cap}, {"", Equipment::None},
                                       {"A84A4A", Equipment::Hat_Beret}, {"D88A5A", Equipment::Hat_SkullBandana}};
    static const Variant smgs[4] = {{"9A4058", Equipment::Hat_Beret}, {"7E3A4A", Equipment::Hat_HeadsetCap},
                                    {"", Equipment::Hat_TacticalHelmet}, {"B05A6A", Equipment::Hat_Cap}};
    static const Variant rifles[4] = {{"", Equipment::None}, {"", Equipment::Hat_MilitaryHelmet},
                                      {"B8584A", Equipment::Hat_SteelHelmet}, {"8E4A3A", Equipment::Hat_TacticalHelmet}};
    static const Variant shotguns[4] = {{"A8683E", Equipment::Hat_SkullBandana}, {"8A5A3A", Equipment::Hat_Cap},
                                        {"", Equipment::Hat_RiotHelmet}, {"B87A4A", Equipment::Hat_Cowboy}};
    static const Variant heavies[4] = {{"7A5444", Equipment::Hat_SteelHelmet}, {"6A4A3A", Equipment::Hat_VietnamHelmet},
                                       {"8A5A4A", Equipment::Hat_MilitaryHelmet}, {"5E4438", Equipment::Hat_Stahlhelm}};
    static const Variant marksmen[4] = {{"8E6A5A", Equipment::Hat_Beret}, {"7A5A4E", Equipment::Hat_HeadsetCap},
                                        {"9A6050", Equipment::Hat_Cap}, {"", Equipment::Hat_Beret}};
    static const Variant blasters[4] = {{"C07A3A", Equipment::Hat_GasMask}, {"A8603A", Equipment::Hat_EngineerHelmet},
                                        {"", Equipment::Hat_GasMask}, {"B06A4A", Equipment::Hat_SteelHelmet}};
    const Variant* table = rifles;
    switch (type) {
        case WeaponType::Pistol:
        case WeaponType::Revolver:
        case WeaponType::MachinePistol: table = pistols; break;
        case WeaponType::SMG: table = smgs; break;
        case WeaponType::Shotgun: table = shotguns; break;
        case WeaponType::LMG:
        case WeaponType::HeavyWeapon: table = heavies; break;
        case WeaponType::DMR:
        case WeaponType::SniperRifle: table = marksmen; break;
        case WeaponType::GrenadeLauncher:
        case WeaponType::RocketLauncher:
        case WeaponType::FlameWeapon: table = blasters; break;
        default: break;
    }
    // In turn, so that any run of four shows all four; the gun only offsets
    // where its class's run starts.
    const Variant& v = table[(static_cast<unsigned>(turn) + static_cast<unsigned>(static_cast<int>(weapon)) / 64u) % 4u];
    return {*v.dye ? ColorUtil::HexToColor(v.dye) : Engine::Color{1, 1, 1, 1}, v.hat};
}

ArenaModeBase::UnitPlan ArenaModeBase::PlanEnemy(const GameDifficultyPhase& phase) const {
    UnitPlan plan;
    plan.templateName = m_EnemyTemplate;
    plan.hp = GetHPWithDifficultyFactor(phase.enemyHP);
    if (ShouldHaveArmor(phase)) {
        plan.armor = ArmorSetting::UpToHundred;
        plan.armorValue = GetAPWithDifficultyFactor(phase.enemyAP);
    }
    plan.color = ColorUtil::HexToColor("000000");
    plan.speed = GetSpeedWithDifficultyFactor(phase.enemySpeed);
    plan.predelayToAttack = GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack);
    plan.weapons = phase.weapons;
    plan.destroyDroppedWeapon = Net::IsMultiplayer();
    return plan;
}

ArenaModeBase::UnitPlan ArenaModeBase::PlanSpecialUnit(int designIndex, const GameDifficultyPhase&) const {
    const PhaseSpecialUnitDesign& design = m_SpecialUnits[designIndex];
    UnitPlan plan;
    plan.templateName = m_EnemyTemplate;
    plan.hp = GetHPWithDifficultyFactor(design.HP);
    plan.armor = ArmorSetting::Exact;
    plan.armorValue = GetAPWithDifficultyFactor(design.AP);
    plan.color = design.UnitColor;
    plan.speed = GetSpeedWithDifficultyFactor(design.MoveSpeed);
    plan.predelayToAttack = GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack);
    plan.weapons = design.Weapons;
    plan.destroyDroppedWeapon = true;
    plan.headGear = design.HeadGear;
    plan.backGear = design.BackGear;
    return plan;
}

ArenaModeBase::UnitPlan ArenaModeBase::ZombiePhasePlan(const GameDifficultyPhase& phase) {
    return ZombiePlan(GetHPWithDifficultyFactor(phase.enemyHP), GetSpeedWithDifficultyFactor(phase.enemySpeed), "00CF34",
                      1);
}

ArenaModeBase::UnitPlan ArenaModeBase::ZombieDesignPlan(const PhaseSpecialZombieDesign& design) {
    UnitPlan plan = ZombiePlan(GetHPWithDifficultyFactor(design.HP), GetSpeedWithDifficultyFactor(design.MoveSpeed),
                               "00CF34", design.UnitScale);
    plan.color = design.UnitColor;
    return plan;
}

ArenaModeBase::UnitPlan ArenaModeBase::ZombiePlan(float hp, float speed, const char* color, float scale) {
    UnitPlan plan;
    plan.templateName = "EnemyZombie";
    plan.hp = hp;
    // A zombie carries no armour; a reused body may still hold some.
    plan.armor = ArmorSetting::Exact;
    plan.armorValue = 0;
    plan.color = ColorUtil::HexToColor(color);
    plan.speed = speed;
    plan.setAttackDistance = false;
    plan.predelayToAttack = GetZombiePredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack);
    plan.weapons = {Equipment::Weapon_Zombie};
    plan.randomAttachments = false;
    // A zombie's bare hands are no weapon for a soldier to pick up.
    plan.destroyDroppedWeapon = true;
    plan.setCosmetics = false;
    plan.scale = scale;
    return plan;
}

Engine::Routine ArenaModeBase::CoSpawnEnemy(int spawnIndex, GameDifficultyPhase phase) {
    return CoSpawnUnit(spawnIndex, [this, phase] { return PlanEnemy(phase); }, false);
}

Engine::Routine ArenaModeBase::CoSpawnSpecialUnit(int spawnIndex, int designIndex, GameDifficultyPhase phase) {
    return CoSpawnUnit(spawnIndex, [this, designIndex, phase] { return PlanSpecialUnit(designIndex, phase); }, true);
}

Engine::Routine ArenaModeBase::CoSpawnUnit(int spawnIndex, std::function<UnitPlan()> plan, bool special) {
    Net::Call(*this, "ShowSpawnDoorGlow", Net::Target::All, {std::int32_t{spawnIndex}, m_UnitSpawnPredelay});
    co_await Wait(m_UnitSpawnPredelay);
    InGameUnitManager* units = InGameUnitManager::Instance();
    if (!units || IsGameOver()) co_return;
    SpawnFromPlan(plan(), units->GetSpawnPointByIndex(spawnIndex), special);
}

Engine::GameObject* ArenaModeBase::SpawnFromPlan(const UnitPlan& plan, Engine::Vector3 position, bool special) {
    InGameUnitManager* units = InGameUnitManager::Instance();
    Engine::GameObject* unit = units ? units->SpawnEnemy(plan.templateName, position) : nullptr;
    if (!unit) return nullptr;
    if (Health* health = unit->GetComponent<Health>()) {
        health->Initialize(plan.hp);
        ListenToDeath(*health, [this, special](Health& h) {
            if (special)
                HandleSpecialUnitDead(h, 0, Weapon::DamageType::Unknown, 0);
            else
                HandleEnemyDead(h, 0, Weapon::DamageType::Unknown, 0);
        });
    }
    if (plan.armor != ArmorSetting::Keep)
        if (Armor* armor = unit->GetComponent<Armor>()) {
            if (plan.armor == ArmorSetting::UpToHundred)
                armor->Initialize(plan.armorValue, 100);
            else
                armor->Initialize(plan.armorValue);
        }
    if (plan.color)
        if (HitVFX* vfx = unit->GetComponent<HitVFX>()) vfx->SetOriginalSpriteColor(*plan.color);
    auto* character = unit->GetComponent<BaseCharacterController>();
    // A special unit wears its design's colour over its kind's own look, so
    // it stands out from the rank and file; every other unit takes its
    // template's look again (a pooled body may have worn a design before).
    if (auto* soldier = dynamic_cast<HumanoidCharacterController*>(character)) {
        const Engine::Color look = special && plan.color ? SpecialUnitTint(soldier->m_Tint, *plan.color) : soldier->m_Tint;
        if (const HumanoidRig* rig = soldier->Rig(); rig && rig->Tint() != look) soldier->Tint(look);
    }
    if (auto* movable = dynamic_cast<IMovable*>(character)) movable->SetMoveSpeed(plan.speed);
    if (auto* attacker = dynamic_cast<IAttackable*>(character)) {
        if (plan.setAttackDistance)
            attacker->SetAttackDistance(GetAttackDistanceWithDifficultyFactor(GameSettings::AIAttackDistance));
        attacker->SetPredelayTimeToAttack(plan.predelayToAttack);
    }
    if (character && plan.destroyDroppedWeapon)
        character->OnWeaponDropped().AddListener(*this, [](WeaponBase& weapon) { Net::Destroy(&weapon.GetGameObject()); });
    auto* ai = unit->GetComponent<HumanoidAIController>();
    Equipment headGear = plan.headGear;
    if (ai && !plan.weapons.empty()) {
        const Equipment choice = plan.weapons[Engine::Random::Range(0, static_cast<int>(plan.weapons.size()))];
        WeaponBase* weapon = ai->GenerateWeapon(choice);
        if (weapon && plan.randomAttachments) {
            weapon->ForceInitialize();
            weapon->SetRandomAttachments();
            weapon->SyncAttachments();
        }
        // The rank and file dress by their weapon (special units keep their design's look).
        if (weapon && !special && plan.setCosmetics && headGear == Equipment::None)
            if (auto* soldier = dynamic_cast<HumanoidCharacterController*>(character)) {
                const InfantryLook look = InfantryLookFor(weapon->WeaponType(), choice, m_InfantryDressed++);
                const Engine::Color tint = look.tint == Engine::Color{1, 1, 1, 1} ? soldier->m_Tint : look.tint;
                if (const HumanoidRig* rig = soldier->Rig(); rig && rig->Tint() != tint) soldier->Tint(tint);
                headGear = look.headGear;
            }
    }
    if (plan.setCosmetics)
        if (auto* humanoid = unit->GetComponent<HumanoidBaseController>())
            if (CosmeticController* gear = humanoid->CosmeticController()) {
                gear->SetHeadGear(headGear);
                gear->SetBackGear(plan.backGear);
                gear->UpdateCosmetics();
            }
    if (plan.scale > 0)
        if (auto* scalable = dynamic_cast<IScalable*>(character)) scalable->Scale(plan.scale);
    OnUnitSpawned(*unit, special);
    return unit;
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
    ++m_KilledInPhase;
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->SetObjectiveText({kEnemyLeft, m_TotalKillToClear - m_Killed});
    if (PhaseEndsOnWipe()) {
        if (m_KilledInPhase >= m_SpawnCount) m_AllDead = true;
    } else if (m_Killed >= m_TotalKillToClear) {
        GameClear();
    }
}

void ArenaModeBase::HandleSinglePlayerGameOver(Health& health, int, Weapon::DamageType, float) {
    StopListening(health);
    ShowGameOver(5);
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
