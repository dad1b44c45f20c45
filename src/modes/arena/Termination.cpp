/*
 * Runs a boss hunt from the host and mirrors the boss to the other devices. CoHostBattle spawns
 * the boss, then loops over supply drops and enemy spawns until m_TargetDead is set.
 * SpawnTerminator announces the boss's view id through SyncTarget, which fills m_Target; from then
 * on OnUpdate draws the health bar and the arrows from that handle. The boss's death sets the
 * flag, kills the remaining enemies and clears the battle.
 */
#include "modes/arena/Termination.h"

#include <cmath>
#include <limits>

#include "app/ColorUtil.h"
#include "app/DamageType.h"
#include "app/SpecialDamageType.h"
#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HumanoidCharacterController.h"
#include "characters/PlayerController.h"
#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "weapons/HitVFX.h"

namespace Tarvex {

using UI::Widgets;

ENGINE_REGISTER(Termination, ArenaModeBase) {
    c.Field("m_TargetHealthText", &Termination::m_TargetHealthText);
    c.Field("m_TargetHealthSlider", &Termination::m_TargetHealthSlider);
    c.Field("m_TargetLeftIndicator", &Termination::m_TargetLeftIndicator);
    c.Field("m_TargetLeftText", &Termination::m_TargetLeftText);
    c.Field("m_TargetRightIndicator", &Termination::m_TargetRightIndicator);
    c.Field("m_TargetRightText", &Termination::m_TargetRightText);
    c.Field("m_TerminatorSpawnPoint", &Termination::m_TerminatorSpawnPoint);
    c.Field("m_DisplayIndicatorDistance", &Termination::m_DisplayIndicatorDistance);
    // The name has to match the string that SpawnTerminator passes to Net::Call.
    c.Remote("SyncTarget", &Termination::SyncTarget, Engine::CallPolicy::HostOnly);
}

const std::vector<Equipment>& Termination::EnemyWeapons() {
    using E = Equipment;
    static const std::vector<Equipment> list{
        E::Weapon_ColtPython, E::Weapon_DesertEagle, E::Weapon_Glock18C, E::Weapon_AK47,       E::Weapon_MK18,
        E::Weapon_BeneliM4,   E::Weapon_Spas12,      E::Weapon_Colt9mmSMG, E::Weapon_MP5,      E::Weapon_MP7,
        E::Weapon_Beretta93R, E::Weapon_AN94,        E::Weapon_SCARL,    E::Weapon_P90,        E::Weapon_UMP9,
        E::Weapon_HK21};
    return list;
}

std::vector<PhaseSpecialUnitDesign> Termination::TerminationSpecialUnits() {
    PhaseSpecialUnitDesign heavy;
    heavy.Name = "Heavy";
    heavy.HP = 200;
    heavy.AP = 0;
    heavy.MoveSpeed = 0.3f;
    heavy.UnitColor = ColorUtil::HexToColor("#0071FF");
    heavy.HeadGear = Equipment::Hat_RiotHelmet;
    heavy.BackGear = Equipment::Back_BallisticShield;
    return {heavy};
}

std::string Termination::MissionText() const { return I18N::LanguageManager::Data().game.terminationMission; }

float Termination::GetTerminatorHP(Difficulty difficulty, int players) {
    float hp = 0;
    switch (difficulty) {
        case Difficulty::Easy: hp = 5000; break;
        case Difficulty::Normal: hp = 10000; break;
        case Difficulty::Hard: hp = 20000; break;
        case Difficulty::Extreme: hp = 40000; break;
        case Difficulty::Nightmare: hp = 80000; break;
        default: throw std::invalid_argument("Invalid Difficulty: " + std::string(Engine::EnumName(difficulty)));
    }
    // Health grows in step with the room: Hard with three players gives 20000 * 3 = 60000.
    return hp * static_cast<float>(players);
}

int Termination::GetTerminatorStumbleResistance(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return 0;
        case Difficulty::Normal: return 30;
        case Difficulty::Hard: return 60;
        case Difficulty::Extreme: return 90;
        case Difficulty::Nightmare: return 95;
        default: break;
    }
    throw std::invalid_argument("Invalid Difficulty: " + std::string(Engine::EnumName(difficulty)));
}

std::string Termination::IndicatorText(bool left, float distance) {
    const std::string& target = I18N::LanguageManager::Data().game.Target;
    // The distance is rounded down and made an integer, so 15.9 reads "15m" and no decimals are
    // printed.
    const std::string metres = std::to_string(static_cast<long long>(std::floor(distance)));
    return left ? "< " + target + "\n" + metres + "m" : target + " >\n" + metres + "m";
}

void Termination::OnOpening() {
    Widgets::SetText(m_TargetHealthText, I18N::LanguageManager::Data().game.TargetHealth);
    HideIndicators();
}

// Each round may drop supplies, starts enemies up to the caps and then waits. The boss's death is
// noticed at the top of the loop, after the current round and its wait.
Engine::Routine Termination::CoHostBattle() {
    m_UnitSpawnPredelay = 3;  // whatever the spawn speed
    SpawnTerminator();
    InGameUnitManager* units = InGameUnitManager::Instance();
    // Two different limits: unitCap holds back m_Spawned, which CountKill lowers again, while
    // enemyCap holds back the unit manager's list of enemies on the field. A kill therefore makes
    // room for a replacement, and the enemies do not run out.
    const int unitCap = GetSpawnCountWithDifficultyFactor(m_MaxSpawnCount);
    const int enemyCap = GetMaxSpawnCountWithDifficultyFactor(m_MaxSpawnCount);
    int dropCounter = 0;
    const int dropPoint = 3;
    while (!m_TargetDead) {
        // The counter goes up before the test, so the first drop comes in the third round, after
        // two waits, and then in each third round.
        if (++dropCounter >= dropPoint) {
            dropCounter = 0;
            if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->HelicopterFlyBySound());
            // Above the host's soldier, on the side away from the boss.
            if (PlayerController* soldier = PlayerController::Instance()) {
                Engine::Vector3 position = soldier->GetTransform().Position();
                // Target() is null when there is no living boss; bossX then equals the soldier's
                // own x, the comparison fails and the box falls on the left. With the soldier at x
                // = 4 and the boss at x = 10, it falls at 4 - 7.5 = -3.5.
                const HumanoidCharacterController* boss = Target();
                const float bossX = boss ? boss->GetTransform().Position().x : position.x;
                position.y += 20;
                position.x += position.x > bossX ? 7.5f : -7.5f;
                CreateAmmoSupplyBox(GetSupplyCountBasedOnGameLength(5), position);
            }
        }
        // Without a unit manager the count is 0, so the loop below does not run and units is not
        // dereferenced.
        const int points = units ? static_cast<int>(units->m_SpawnPoints.size()) : 0;
        for (int j = 0; j < points; ++j) {
            // Once a limit is reached, the remaining spawn points wait for the next round.
            if (static_cast<int>(units->SpawnedEnemies().size()) >= enemyCap || m_Spawned >= unitCap) break;
            // A negative index means that no special unit was chosen, and an ordinary enemy is
            // started instead.
            if (const int design = ChooseSpecialUnit(0, true); design >= 0)
                StartRoutine(CoSpawnSpecialUnit(j, design, {}));
            else
                StartRoutine(CoSpawnEnemy(j, {}));
            // Counted when the spawn routine starts, not when the unit appears, so units still in
            // their spawn delay already take up room under unitCap.
            ++m_Spawned;
            co_await Engine::NextFrame{};
        }
        co_await Wait(GetRespawnTimeWithDifficultyFactor(m_RespawnTime));
    }
}

// Sets the boss up completely on the host before SyncTarget names it to the other devices.
void Termination::SpawnTerminator() {
    InGameUnitManager* units = InGameUnitManager::Instance();
    if (!units) return;
    const Engine::Vector3 at = m_TerminatorSpawnPoint ? m_TerminatorSpawnPoint->Position() : GetTransform().Position();
    Engine::GameObject* boss = units->SpawnEnemy("EnemyTerminator", at);
    if (!boss) {
        Engine::Log::Error("Termination: the boss could not be spawned.");
        return;
    }
    if (Health* health = boss->GetComponent<Health>()) {
        // The room size is read once, here; the boss's health is not recalculated by this class if
        // the number of players changes later.
        health->Initialize(GetTerminatorHP(GlobalData::Difficulty, Net::RoomPlayerCount()));
        // The boss gets its own death handler in place of CountKill. It stops listening first, so
        // that the battle is ended once.
        ListenToDeath(*health, [this](Health& h) {
            StopListening(h);
            HandleTerminatorDead();
        });
    }
    auto* controller = boss->GetComponent<HumanoidCharacterController>();
    if (controller) {
        controller->SetMoveSpeed(GetSpeedWithDifficultyFactor(m_EnemySpeed));
        controller->SetAttackDistance(GetAttackDistanceWithDifficultyFactor(GameSettings::AIAttackDistance));
        controller->SetPredelayTimeToAttack(GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack));
        controller->GenerateWeapon(Equipment::Weapon_MG3);
        controller->SetStumbleResistance(GetTerminatorStumbleResistance(GlobalData::Difficulty));
    }
    if (HitVFX* vfx = boss->GetComponent<HitVFX>()) vfx->SetOriginalSpriteColor(ColorUtil::HexToColor("959595"));
    // Sends the network view id, since an object pointer means nothing on another device. The host
    // depends on this call as well: SyncTarget is where m_Target is set, and CoHostBattle reads it
    // through Target().
    Net::Call(*this, "SyncTarget", Net::Target::All, {std::int32_t{Net::ViewId(*boss)}});
}

void Termination::SyncTarget(int viewID) {
    Engine::GameObject* object = viewID > 0 ? Net::FindObject(viewID) : nullptr;
    auto* boss = object ? object->GetComponent<HumanoidCharacterController>() : nullptr;
    // A controller was found only if object is not null, so the second test may dereference it. A
    // refused id leaves m_Target as it was.
    if (!boss || !object->GetComponent<Health>()) {
        Engine::Log::Warning(Engine::Str("SyncTarget: refused ", viewID, ", which names no unit."));
        return;
    }
    m_Target = boss;
}

// Gives the boss only while it exists, is active and is alive. Callers take null as "nothing to
// point at or measure", so they need no death check of their own.
HumanoidCharacterController* Termination::Target() const {
    HumanoidCharacterController* boss = m_Target.Get();
    if (!boss || !boss->GetGameObject().ActiveInHierarchy()) return nullptr;
    const Health* health = boss->GetGameObject().GetComponent<Health>();
    return health && !health->Dead() ? boss : nullptr;
}

void Termination::HandleTerminatorDead() {
    // Set before the other steps, so that CoHostBattle stops at its next check and
    // UpdateTargetIndicator hides the arrows.
    m_TargetDead = true;
    // The boss is added to the kills by hand. m_Spawned stays as it is, because SpawnTerminator
    // did not count the boss there.
    ++m_Killed;
    KillAllEnemies();
    GameClear();
}

void Termination::KillAllEnemies() {
    InGameUnitManager* units = InGameUnitManager::Instance();
    if (!units) return;
    // Handles are copied out first, because a death may change the manager's list or remove a unit
    // while the loop runs. A handle whose unit is gone gives null and is skipped.
    std::vector<Engine::Handle<BaseCharacterController>> enemies;
    for (BaseCharacterController* unit : units->SpawnedEnemies()) enemies.emplace_back(unit);
    for (auto& handle : enemies)
        if (BaseCharacterController* unit = handle.Get())
            if (Health* health = unit->GetGameObject().GetComponent<Health>())
                health->TakeDamage(0, 0, std::numeric_limits<float>::max(),
                                   static_cast<std::uint8_t>(Weapon::DamageType::Bullet), 0,
                                   static_cast<std::uint8_t>(Weapon::SpecialDamageType::Generic));
}

void Termination::CountKill() {
    ++m_Killed;
    // This makes m_Spawned the number of enemies alive or on their way, not a total for the
    // battle; CoHostBattle relies on that to keep refilling the field.
    --m_Spawned;
}

ArenaModeBase::UnitPlan Termination::PlanEnemy(const GameDifficultyPhase& phase) const {
    // CoHostBattle passes an empty phase, as this mode defines none, so the figures that matter
    // are set here over the base plan: 100 health and m_EnemySpeed, both adjusted for difficulty.
    UnitPlan plan = ArenaModeBase::PlanEnemy(phase);
    plan.hp = GetHPWithDifficultyFactor(100);
    plan.armor = ArmorSetting::Keep;
    plan.speed = GetSpeedWithDifficultyFactor(m_EnemySpeed);
    plan.weapons = EnemyWeapons();
    return plan;
}

ArenaModeBase::UnitPlan Termination::PlanSpecialUnit(int designIndex, const GameDifficultyPhase& phase) const {
    // The base plan is kept for the design's own figures, such as the 200 health of "Heavy"; just
    // the weapons and the handling of dropped ones are replaced.
    UnitPlan plan = ArenaModeBase::PlanSpecialUnit(designIndex, phase);
    plan.weapons = EnemyWeapons();
    plan.destroyDroppedWeapon = Net::IsMultiplayer();
    return plan;
}

void Termination::HideIndicators() {
    if (m_TargetLeftIndicator) m_TargetLeftIndicator->SetActive(false);
    if (m_TargetRightIndicator) m_TargetRightIndicator->SetActive(false);
}

void Termination::OnUpdate() {
    // Tests the handle and not Target(), so that a boss that is dead but still present gets its
    // bar set to 0 and its arrows hidden.
    if (!m_Target.Get()) return;
    UpdateTargetHPSlider();
    UpdateTargetIndicator();
}

void Termination::UpdateTargetHPSlider() {
    auto* slider = m_TargetHealthSlider ? m_TargetHealthSlider->GetComponent<Engine::UI::Slider>() : nullptr;
    if (!slider) return;
    const HumanoidCharacterController* boss = Target();
    const Health* health = boss ? boss->GetGameObject().GetComponent<Health>() : nullptr;
    // The maximum first, so that the value is not held inside the old range.
    if (health) slider->SetMaxValue(health->MaxValue());
    slider->SetValue(health ? health->Value() : 0);
}

int Termination::IndicatorSide(Engine::Vector3 soldier, Engine::Vector3 boss, float minDistance) {
    // The full distance decides whether an arrow shows, while x alone picks the side. With a
    // minimum of 15, a boss 9 to the left and 12 above is exactly 15 away, which is not less than
    // 15, so the left arrow shows.
    if (std::hypot(boss.x - soldier.x, boss.y - soldier.y) < minDistance) return 0;
    return boss.x < soldier.x ? -1 : 1;
}

void Termination::UpdateTargetIndicator() {
    const HumanoidCharacterController* boss = Target();
    const PlayerController* soldier = PlayerController::Instance();
    // A missing boss or soldier gives side 0 and an early return, so the code below may
    // dereference both.
    const int side = m_TargetDead || !boss || !soldier
                         ? 0
                         : IndicatorSide(soldier->GetTransform().Position(), boss->GetTransform().Position(),
                                         m_DisplayIndicatorDistance);
    if (side == 0) {
        HideIndicators();
        return;
    }
    const Engine::Vector3 b = boss->GetTransform().Position(), s = soldier->GetTransform().Position();
    const float distance = std::hypot(b.x - s.x, b.y - s.y);
    if (m_TargetLeftIndicator) m_TargetLeftIndicator->SetActive(side < 0);
    if (m_TargetRightIndicator) m_TargetRightIndicator->SetActive(side > 0);
    // Only the visible arrow's text is written; the other arrow has just been switched off.
    Widgets::SetText(side < 0 ? m_TargetLeftText : m_TargetRightText, IndicatorText(side < 0, distance));
}

}  // namespace Tarvex
