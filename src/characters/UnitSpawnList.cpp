/*
 * Spawns a list of unit records on the host in order of delay, then measures how long the enemies
 * last. Start launches CoSpawn, which waits for the managers and the game mode, passes each due
 * record to SpawnRecord and finally starts CoWatchClear. SpawnRecord applies the record's own
 * figures first and scales by difficulty afterwards, so the scaling works on the designed values.
 * The enemies it collects in m_Enemies are what the watch polls.
 */
#include "characters/UnitSpawnList.h"

#include <algorithm>

#include "app/DependencyController.h"
#include "engine/core/Log.h"
#include "engine/core/EnumTable.h"
#include "engine/core/CommandLine.h"
#include "app/GlobalData.h"
#include "battle/GameModeBase.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HumanoidAIController.h"
#include "characters/HumanoidFollowingCharacterController.h"
#include "characters/HumanoidRig.h"
#include "characters/UnitInterfaces.h"
#include "characters/PlayerController.h"
#include "characters/StationaryVehicleCharacterController.h"
#include "characters/VehicleCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

ENGINE_REGISTER(UnitSpawnList, Engine::Component) {
    c.Field("m_Units", &UnitSpawnList::m_Units);
    c.Field("m_ScaleByDifficulty", &UnitSpawnList::m_ScaleByDifficulty);
}

void UnitSpawnList::Start() {
    // A test scene opened with --difficulty (and no --battle) plays at that difficulty.
    if (auto text = Engine::CommandLine::Value("--difficulty"); text && !Engine::CommandLine::Has("--battle")) {
        // Set before CoSpawn starts, so spawned units are scaled by it. Text that does not parse
        // leaves the difficulty as it was.
        if (auto difficulty = Engine::EnumParse<Difficulty>(*text)) GlobalData::Difficulty = *difficulty;
        else Engine::Log::Error(Engine::Str("bad value for --difficulty: ", *text));
    }
    StartRoutine(CoSpawn());
}

Engine::Routine UnitSpawnList::CoSpawn() {
    std::vector<std::string> dependencies{"InGameManager", "InGameUnitManager"};
    co_await DependencyController::WaitUntilDependenciesLoaded(std::move(dependencies));
    while (!GameModeBase::Instance() || !GameModeBase::Instance()->Started()) co_await Engine::NextFrame{};
    // Other peers stop here, so the spawning and the clear report happen on the host alone.
    if (!Net::IsHost()) co_return;
    // Sorting a copy leaves m_Units in its own order, and the stable sort keeps records with equal
    // delays in list order.
    std::vector<UnitSpawnRecord> order = m_Units;
    std::stable_sort(order.begin(), order.end(),
                     [](const UnitSpawnRecord& a, const UnitSpawnRecord& b) { return a.delay < b.delay; });
    float waited = 0;
    for (const UnitSpawnRecord& record : order) {
        // Delays count from the start of this loop, not from the previous spawn. With delays 0, 2
        // and 2, the first unit comes at once and the other two together in the frame where waited
        // reaches 2.
        while (waited < record.delay) {
            co_await Engine::NextFrame{};
            waited += Engine::Time::DeltaTime();
        }
        SpawnRecord(record);
    }
    // Started after the last spawn, so a gap between waves, with all earlier enemies dead, does
    // not count as cleared.
    StartRoutine(CoWatchClear());
}

// Tells how long the list's enemies held out and what the soldier had left.
Engine::Routine UnitSpawnList::CoWatchClear() {
    // The watch begins once the longest delay has passed, so the clock starts there: delays of 0
    // and 5 and ten more seconds of fighting give about 15.
    float waited = 0;
    for (const UnitSpawnRecord& r : m_Units) waited = std::max(waited, r.delay);
    auto alive = [this] {
        // An enemy whose handle gives no object, or which has no Health, counts as down. A list
        // without enemies is therefore cleared at once.
        return std::any_of(m_Enemies.begin(), m_Enemies.end(), [](const Engine::Handle<Engine::GameObject>& h) {
            const Health* health = h.Get() ? h.Get()->GetComponent<Health>() : nullptr;
            return health && !health->Dead();
        });
    };
    // Looked up anew on every call, since there may be no soldier at that moment.
    auto soldierHealth = [] {
        const PlayerController* soldier = PlayerController::Instance();
        return soldier ? soldier->GetGameObject().GetComponent<Health>() : nullptr;
    };
    bool fellTold = false;
    while (alive()) {
        co_await Engine::NextFrame{};
        waited += Engine::Time::DeltaTime();
        // The soldier's fall is told once (online it may come back and still clear the list).
        if (const Health* health = soldierHealth(); health && health->Dead() && !fellTold) {
            fellTold = true;
            const auto down = std::count_if(m_Enemies.begin(), m_Enemies.end(), [](const Engine::Handle<Engine::GameObject>& h) {
                const Health* enemy = h.Get() ? h.Get()->GetComponent<Health>() : nullptr;
                return !enemy || enemy->Dead();
            });
            Engine::Log::Info(Engine::Str("Unit list not cleared at ", Engine::EnumToString(GlobalData::Difficulty),
                                          ": the soldier fell after ", waited, " s with ", down, " of ",
                                          m_Enemies.size(), " enemies down"));
        }
    }
    m_ClearTime = waited;
    const PlayerController* soldier = PlayerController::Instance();
    const Health* health = soldierHealth();
    const Armor* armor = soldier ? soldier->GetGameObject().GetComponent<Armor>() : nullptr;
    const bool rescued = soldier && soldier->RealityBackupDeviceUsed();
    Engine::Log::Info(Engine::Str("Unit list cleared at ", Engine::EnumToString(GlobalData::Difficulty), " after ",
                                  waited, " s; soldier health ", health ? health->Value() : 0.0f, "/",
                                  health ? health->MaxValue() : 0.0f, ", armour ", armor ? armor->Value() : 0.0f,
                                  rescued ? " (after the once-a-battle rescue)" : ""));
}

void UnitSpawnList::SpawnRecord(const UnitSpawnRecord& record) {
    InGameUnitManager* units = InGameUnitManager::Instance();
    if (!units) return;
    // rfind from position 0 can match only at the very start: "AllyMedic" is an ally, "HeavyAlly"
    // is not.
    const bool ally = record.unit.rfind("Ally", 0) == 0;
    Engine::GameObject* go =
        ally ? units->SpawnAlly(record.unit, record.position) : units->SpawnEnemy(record.unit, record.position);
    if (!go) return;
    // Zero or less in the record keeps the health the unit was spawned with; armour follows the
    // same rule.
    if (record.health > 0)
        if (auto* health = go->GetComponent<Health>()) health->Initialize(record.health, record.health);
    if (record.armor > 0)
        if (auto* armor = go->GetComponent<Armor>()) armor->Initialize(record.armor);
    ++m_Spawned;
    if (!ally) m_Enemies.emplace_back(go);
    // A machine without a weapon gets its built-in one before ApplyDesign, which otherwise would
    // have no weapon to give the record's damage to.
    if (auto* machine = go->GetComponent<MachineCharacterController>(); machine && !machine->CurrentWeapon())
        machine->GenerateEmbeddedWeapon();
    ApplyDesign(record, *go);
    // Must follow ApplyDesign: the first scaling of an object stores its speed, reach and wait as
    // base figures, and these should include the record's values.
    if (m_ScaleByDifficulty) ScaleByDifficulty(*go);
    if (record.airDrop) {
        if (auto* vehicle = go->GetComponent<VehicleCharacterController>()) vehicle->SetAirDrop();
        else if (auto* gun = go->GetComponent<StationaryVehicleCharacterController>()) gun->SetAirDrop();
    }
    if (auto* follower = go->GetComponent<HumanoidFollowingCharacterController>())
        if (PlayerController* soldier = PlayerController::Instance()) {
            follower->SetFollowingTarget(&soldier->GetTransform());
            follower->SetPositionOffset(record.followOffset);
        }
}

// The floor of 1 keeps the reach positive even when the view is narrower than the margin.
float UnitSpawnList::OnScreenReach(const Engine::Gfx::Camera& camera) {
    return std::max(camera.HalfExtents().x - OnScreenMargin, 1.0f);
}

void UnitSpawnList::ScaleByDifficulty(Engine::GameObject& go) {
    if (auto* health = go.GetComponent<Health>()) {
        const float hp = GameModeBase::GetHPWithDifficultyFactor(health->MaxValue());
        health->Initialize(hp, hp);
    }
    if (auto* armor = go.GetComponent<Armor>()) armor->Initialize(GameModeBase::GetAPWithDifficultyFactor(armor->MaxValue()));
    auto* unit = go.GetComponent<BaseCharacterController>();
    auto* movable = dynamic_cast<IMovable*>(unit);
    auto* attacker = dynamic_cast<IAttackable*>(unit);
    // The first call for an object stores its figures, and later calls scale those instead of the
    // already scaled ones. Were the factor 1.5, a speed of 2 would stay at 3 after a second call
    // rather than grow to 4.5.
    auto [it, fresh] = m_BaseFigures.try_emplace(&go);
    if (fresh)
        it->second = {movable ? movable->MoveSpeed() : 0, attacker ? attacker->AttackDistance() : 0,
                      attacker ? attacker->PredelayTimeToAttack() : 0};
    const BaseFigures& base = it->second;
    if (movable) movable->SetMoveSpeed(GameModeBase::GetSpeedWithDifficultyFactor(base.moveSpeed));
    if (attacker) {
        // The view limit comes after the scaling, so difficulty cannot push an enemy's reach past
        // it. Allies, and enemies while there is no current camera, keep the full scaled reach.
        float reach = GameModeBase::GetAttackDistanceWithDifficultyFactor(base.attackDistance);
        // An enemy fires from on screen: its reach stays inside the view around the soldier.
        if (unit && unit->UnitTeam() == UnitTeam::Enemy)
            if (const Engine::Gfx::Camera* camera = Engine::Gfx::Camera::Current())
                reach = std::min(reach, OnScreenReach(*camera));
        attacker->SetAttackDistance(reach);
        attacker->SetPredelayTimeToAttack(GameModeBase::GetPredelayTimeToAttackWithDifficultyFactor(base.predelay));
    }
}

// Overrides a spawned unit's figures with those the record sets. The weapon has to come first,
// because the damage is written to whatever weapon the unit holds by then.
void UnitSpawnList::ApplyDesign(const UnitSpawnRecord& record, Engine::GameObject& go) {
    auto* ai = go.GetComponent<HumanoidAIController>();
    // The record's weapon wins. Without one, a damage figure makes an unarmed unit generate its
    // own equipment now, so that the figure has a weapon to act on.
    if (ai && record.weapon != Equipment::None) ai->GenerateWeapon(record.weapon);
    else if (ai && record.weaponDamage > 0 && !ai->CurrentWeapon() && ai->m_Equipment != Equipment::None)
        ai->GenerateWeapon(ai->m_Equipment);
    // Plain white stands for no tint and leaves the rig's colours alone.
    if (ai && record.tint != Engine::Color{1, 1, 1, 1})
        if (HumanoidRig* rig = ai->Rig()) rig->SetTint(record.tint);
    if (record.scale > 0)
        if (auto* scalable = dynamic_cast<IScalable*>(go.GetComponent<BaseCharacterController>())) scalable->Scale(record.scale);
    if (record.moveSpeed > 0)
        if (auto* movable = dynamic_cast<IMovable*>(go.GetComponent<BaseCharacterController>()))
            movable->SetMoveSpeed(record.moveSpeed);
    if (auto* attacker = dynamic_cast<IAttackable*>(go.GetComponent<BaseCharacterController>())) {
        if (record.attackDistance > 0) attacker->SetAttackDistance(record.attackDistance);
        if (record.predelay > 0) attacker->SetPredelayTimeToAttack(record.predelay);
    }
    if (record.weaponDamage > 0)
        if (WeaponBase* weapon = go.GetComponent<BaseCharacterController>()->CurrentWeapon())
            weapon->SetDamage(record.weaponDamage);
    // Here 0 is a real value, so a negative number means not set, unlike the figures above, where
    // 0 does.
    if (record.stumbleResistance >= 0)
        if (auto* stumbler = dynamic_cast<IStumbler*>(go.GetComponent<BaseCharacterController>()))
            stumbler->SetStumbleResistance(record.stumbleResistance);
}

}  // namespace Tarvex
