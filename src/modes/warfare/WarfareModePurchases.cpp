// What the war shop sold, carried out: strikes, allied vehicles and levels
// on the host; the soldiers' own upgrades and boxes on every device.
#include <cmath>
#include <memory>
#include <optional>

#include "app/InvalidEnum.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "battle/InGamePoolManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/ItemBox.h"
#include "battle/Net.h"
#include "battle/PlayerCameraController.h"
#include "characters/AerialVehicleCharacterController.h"
#include "characters/Armor.h"
#include "characters/Health.h"
#include "characters/HumanoidRig.h"
#include "characters/PlayerController.h"
#include "characters/VehicleCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "modes/warfare/WarShopManager.h"
#include "modes/warfare/WarfareModeBase.h"
#include "weapons/GuidedMissile.h"
#include "weapons/HitVFX.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

namespace {

// Gives the strikes and air drops their reference point. It reads the soldier's position at the
// moment of the call, so two calls in one function, or one made after a wait, can return different
// places. With no soldier instance the fallback component's own position stands in.
Engine::Vector3 HostSoldierPosition(const Engine::Component& fallback) {
    const PlayerController* soldier = PlayerController::Instance();
    return soldier ? soldier->GetTransform().Position() : fallback.GetTransform().Position();
}

// A point another device may name for a drop: finite, and on the
// battlefield the camera shows (with room above for the drop's height).
bool OnBattlefield(Engine::Vector3 p) {
    // This has to come before the range tests: each comparison with NaN is false, so a NaN
    // coordinate would pass all of them and be accepted.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    // With horizontal bounds of -50 and 200, the margin accepts x from -70 to 220. Height is
    // accepted from -20 to 80, whatever the camera says.
    constexpr float margin = 20, floor = -20, ceiling = 80;
    if (p.y < floor || p.y > ceiling) return false;
    // Without a camera, or with one that has no bounds, only the finite and height tests decide.
    if (const PlayerCameraController* camera = Engine::Runtime::Get().FindObjectOfType<PlayerCameraController>();
        camera && camera->HasBounds()) {
        const Engine::Vector2 b = camera->m_HorizontalBounds;
        if (p.x < b.x - margin || p.x > b.y + margin) return false;
    }
    return true;
}

// The height of the first surface a falling box would land on at x, from
// `from` high; none when nothing is below.
std::optional<float> LandingHeight(float x, float from) {
    // Static, so the layer names are looked up once and not on every ray; GetWarShopDropPosition
    // can cast hundreds of rays in one search.
    static const std::uint32_t surfaces =
        Engine::Layers::GetMask({"Ground", "Platform", "Obstacle", "AllyObstacle", "EnemyObstacle"});
    // (A box falls through walk-through cover.)
    for (const Engine::RaycastHit2D& hit : Engine::Physics2D::RaycastAll({x, from}, {0, -1}, 60, surfaces))
        if (hit.collider && !hit.collider->IsTrigger()) return hit.point.y;
    // The ray is 60 long, so a surface deeper than that also counts as nothing below: from y = 20
    // the search ends at y = -40.
    return std::nullopt;
}

}  // namespace

Engine::Vector3 WarfareModeBase::GetWarShopDropPosition() const {
    const PlayerController* soldier = PlayerController::Instance();
    // This point supplies the height and z of every result; the search below changes only x. It is
    // also the answer when there is no soldier or no reachable place.
    Engine::Vector3 p = GetSupplyAirDropPosition();
    if (!soldier) return p;
    const Engine::Vector3 feet = soldier->GetTransform().Position();
    // Every x the spread can take lands at the soldier's level, not on a
    // roof, a ledge or cover it cannot climb; the nearest such place, behind
    // it first.
    auto reachable = [&](float x) {
        // Samples the whole spread every 0.75. The extra 0.01 keeps rounding from dropping the
        // last sample: a spread of 1.5 is tested at -1.5, -0.75, 0, 0.75 and 1.5.
        for (float dx = -SupplyDropSpread; dx <= SupplyDropSpread + 0.01f; dx += 0.75f) {
            const std::optional<float> y = LandingHeight(x + dx, p.y);
            // For feet at y = 2, a landing height between -0.5 and 3 passes. One bad sample, or
            // one with no ground, rejects the whole place, since a box may land anywhere in the
            // spread.
            if (!y || *y > feet.y + 1.0f || *y < feet.y - 2.5f) return false;
        }
        return true;
    };
    for (int step = 0; step <= 48; ++step) {
        // Integer division pairs the steps, so the offsets run 0, -0.5, +0.5, -1, +1 and so on.
        // Steps 47 and 48 give -12 and +12, the furthest places tried.
        const float dx = 0.5f * static_cast<float>((step + 1) / 2) * (step % 2 ? -1.0f : 1.0f);
        if (reachable(feet.x + dx)) return {feet.x + dx, p.y, p.z};
    }
    // Nothing within 12 units to either side was reachable, so the ordinary supply drop point is
    // used unchanged.
    return p;
}

// True for the items that leave the shop open after a sale. HandleWarShopPurchase also reads it to
// tell upgrades, which need no living soldier, from strikes and drops. The ranges follow the
// numbers of WarShopItem, so an item with a new number must be added to one of the two lines or it
// throws.
bool WarfareModeBase::IsRepurchasable(WarShopItem item) {
    const auto v = static_cast<int>(item);
    if ((v >= 20 && v <= 25) || (v >= 30 && v <= 35)) return true;
    if ((v >= 1 && v <= 3) || (v >= 10 && v <= 14) || (v >= 40 && v <= 44)) return false;
    throw InvalidEnum("WarShopItem", item);
}

void WarfareModeBase::HandleWarShopPurchase(WarShopItem item) {
    WarShopManager* shop = Shop();
    // The shop sells only items of its table; anything else was never paid for.
    if (!FindWarShopItem(item) || item == WarShopItem::None) {
        // Returning here also keeps an unknown number away from IsRepurchasable, which would throw
        // for it.
        Engine::Log::Error(Engine::Str(GetGameObject().Name(), ": refused a purchase of item ", static_cast<int>(item), "."));
        return;
    }
    if (!IsRepurchasable(item) && shop) shop->CloseWithoutSound();
    const PlayerController* soldier = PlayerController::Instance();
    // Stays true unless a case below reports failure or the soldier is missing or dead; false
    // leads to the refund at the end.
    bool done = true;
    using I = WarShopItem;
    using U = WarfareModeUnitDataType;
    // IncreaseLevel does nothing at the top level. The new level counts for units spawned from now
    // on, because the spawn code reads the levels when it builds a unit.
    auto ally = [shop](U type) {
        if (shop) shop->UnitData(UnitTeam::Ally).IncreaseLevel(type);
    };
    // What needs the host's soldier (every strike and drop is placed from it).
    const bool needsSoldier = item != I::HMGV && item != I::IFV && !IsRepurchasable(item);
    // A strike or drop without a living soldier skips the switch altogether, so nothing is spawned
    // and the refund below applies.
    if (needsSoldier && (!soldier || soldier->Dead())) done = false;
    else switch (item) {
        case I::CruiseMissile: StartRoutine(CoSpawnCruiseMissile()); break;
        case I::ClusterStrike: StartRoutine(CoSpawnClusterBomb()); break;
        case I::CloseAirSupport: StartRoutine(CoSpawnCloseAirSupport()); break;
        // Driven in from the allied spawn point, so it works while the soldier is dead. A missing
        // spawn point or a failed spawn counts as not done.
        case I::HMGV: done = m_AllySpawnPoint && SpawnHMGV(UnitTeam::Ally, m_AllySpawnPoint->Position()); break;
        case I::HMGVAirDrop: done = SpawnAllyHMGVByAirDrop() != nullptr; break;
        case I::LightGunShip: done = SpawnAllyLightGunship() != nullptr; break;
        case I::IFV: done = m_AllySpawnPoint && SpawnIFV(UnitTeam::Ally, m_AllySpawnPoint->Position()); break;
        case I::IFVAirDrop: done = SpawnAllyIFVByAirDrop() != nullptr; break;
        case I::AllyWeapon: ally(U::WeaponLevel); break;
        case I::AllyHealth: ally(U::HP); break;
        case I::AllyArmor: ally(U::AP); break;
        case I::AllyDeployment: ally(U::SpawnRate); break;
        case I::VehicleEndurance: ally(U::VehicleEndurance); break;
        case I::VehicleFirePower: ally(U::VehicleFirePower); break;
        case I::MoreHealth:
        case I::MoreArmor:
        case I::PenetrateProtection:
        case I::BlastProtection:
        case I::GlobalDamageResistance:
        case I::QuickReplenish:
            // Sent to all because each device raises the level in its own shop and applies the
            // gain to its own soldier. The item travels as one byte.
            Net::Call(*this, "IncreasePlayerUpgradeLevel", Net::Target::All, {static_cast<std::uint8_t>(item)});
            break;
        case I::FragGrenades:
        case I::BodyArmor:
        case I::PortableMedikits:
            // The drop point is worked out once, here, and sent along. If each device searched for
            // itself, it would start from its own soldier and find another place.
            Net::Call(*this, "WarfareModeSupply", Net::Target::All,
                      {GetWarShopDropPosition(), static_cast<std::uint8_t>(item)});
            break;
        // Launcher boxes are made directly here through the master-controlled kind, not by a call
        // to all devices, so their result can feed the refund.
        case I::GrenadeLauncher: done = SupplyGrenadeLauncher(GetWarShopDropPosition()); break;
        case I::RocketLauncher: done = SupplyRocketLauncher(GetWarShopDropPosition()); break;
        default: break;
    }
    // An effect that could not be carried out keeps the points.
    if (!done && shop) {
        shop->Refund(item);
        shop->Refuse(I18N::LanguageManager::Data().warShop.errorPurchaseFailed);
    }
}

// ---- strikes ----

Engine::Routine WarfareModeBase::CoSpawnCruiseMissile() {
    // The launch is heard two seconds ahead as a warning; SpawnCruiseMissile plays the same sound
    // again when the missile appears.
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->MissileLaunchSound());
    co_await Engine::WaitForSeconds(2);
    SpawnCruiseMissile();
}

Engine::Routine WarfareModeBase::CoSpawnClusterBomb() {
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->MissileLaunchSound());
    co_await Engine::WaitForSeconds(2);
    // The target is read inside this call, after the wait, so the bomb follows where the soldier
    // has moved to and not where the purchase was made.
    SpawnClusterBomb();
}

Engine::Routine WarfareModeBase::CoSpawnCloseAirSupport() {
    // Two passes, the first at once and the second three seconds later; each works out its own
    // starting place.
    SpawnCloseAirSupport();
    co_await Engine::WaitForSeconds(3);
    SpawnCloseAirSupport();
}

Engine::GameObject* WarfareModeBase::SpawnCruiseMissile() {
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->MissileLaunchSound());
    // Starts 30 above the soldier. A failed instantiate gives null, which the lookup below
    // tolerates and the caller receives.
    Engine::GameObject* missile = Net::Instantiate("CruiseMissile", HostSoldierPosition(*this) + Engine::Vector3{0, 30, 0},
                                                   Engine::Quaternion::Identity());
    // Aimed beside where the soldier stands now.
    if (auto* guided = missile ? missile->GetComponent<Weapon::GuidedMissile>() : nullptr)
        guided->SetDestination(HostSoldierPosition(*this) + Engine::Vector3{10, 0, 0});
    return missile;
}

Engine::GameObject* WarfareModeBase::SpawnClusterBomb() {
    // Same start as the cruise missile, but aimed 15 to the side instead of 10. No sound is played
    // here; CoSpawnClusterBomb has played it already.
    Engine::GameObject* bomb = Net::Instantiate("ClusterBomb", HostSoldierPosition(*this) + Engine::Vector3{0, 30, 0},
                                                Engine::Quaternion::Identity());
    if (auto* guided = bomb ? bomb->GetComponent<Weapon::GuidedMissile>() : nullptr)
        guided->SetDestination(HostSoldierPosition(*this) + Engine::Vector3{15, 0, 0});
    return bomb;
}

Engine::GameObject* WarfareModeBase::SpawnCloseAirSupport() {
    // A spawn point placed in the level takes precedence; otherwise the aircraft starts 20 to the
    // left of the soldier and 20 above.
    const Engine::Vector3 at = m_CloseAirSupportSpawnPoint ? m_CloseAirSupportSpawnPoint->Position()
                                                           : HostSoldierPosition(*this) + Engine::Vector3{-20, 20, 0};
    return Net::Instantiate("A10", at, Engine::Quaternion::Identity());
}

// ---- allied machines ----

VehicleCharacterController* WarfareModeBase::SpawnAllyHMGVByAirDrop() {
    // SpawnHMGV does the whole setup, including the count of allied vehicles, so only the height
    // and the air drop state are added here. Null passes through and leads to a refund.
    VehicleCharacterController* v = SpawnHMGV(UnitTeam::Ally, HostSoldierPosition(*this) + Engine::Vector3{0, 20, 0});
    if (v) v->SetAirDrop();
    return v;
}

VehicleCharacterController* WarfareModeBase::SpawnAllyIFVByAirDrop() {
    // As with the HMGV: SpawnIFV sets up and counts the vehicle, and this adds only the 20 units
    // of height and the air drop state.
    VehicleCharacterController* v = SpawnIFV(UnitTeam::Ally, HostSoldierPosition(*this) + Engine::Vector3{0, 20, 0});
    if (v) v->SetAirDrop();
    return v;
}

AerialVehicleCharacterController* WarfareModeBase::SpawnAllyLightGunship() {
    WarShopManager* shop = Shop();
    InGameUnitManager* units = InGameUnitManager::Instance();
    // Each early null return comes before the count is raised, so a refunded purchase does not
    // take up a gunship place.
    if (!shop || !units) return nullptr;
    const WarfareModeUnitSpawnData& data = shop->UnitData(UnitTeam::Ally);
    const float e = static_cast<float>(data.GetLevel(WarfareModeUnitDataType::VehicleEndurance));
    const float f = static_cast<float>(data.GetLevel(WarfareModeUnitDataType::VehicleFirePower));
    // Spawned straight through the unit manager and not from a UnitPlan, so health, colour, speed,
    // range and the death listener are all set by hand below.
    Engine::GameObject* go = units->SpawnAlly("AllyLightGunship", HostSoldierPosition(*this) + Engine::Vector3{0, 20, 0});
    auto* gunship = go ? go->GetComponent<AerialVehicleCharacterController>() : nullptr;
    if (!gunship) return nullptr;
    // Each gunship lowers the count once: at its death or when it leaves.
    auto counted = std::make_shared<bool>(false);
    if (Health* health = go->GetComponent<Health>()) {
        // Each endurance level adds a tenth of the base: level 3 gives 1300 before the difficulty
        // factor.
        health->Initialize(GetHPWithDifficultyFactor(1000 + e * 1000 * 0.1f));
        // Both listeners outlive this function, so they hold the flag through a shared pointer. A
        // reference to a local would dangle, and a plain copy would give each its own flag.
        ListenToDeath(*health, [this, counted](Health& h) {
            StopListening(h);
            if (*counted) return;
            *counted = true;
            HandleLightGunshipDead(UnitTeam::Ally);
        });
    }
    if (auto* vfx = go->GetComponent<HitVFX>()) vfx->SetOriginalSpriteColor(Engine::Color{1, 1, 1, 1});
    gunship->SetMoveSpeed(GetVehicleSpeedWithDifficultyFactor(0.3f));
    gunship->SetAttackDistance(GetAttackDistanceWithDifficultyFactor(15));
    gunship->SetPredelayTimeToAttack(GetPredelayTimeToAttackWithDifficultyFactor(0.5f));
    // Fire power adds a tenth of the default damage per level, so level 5 deals one and a half
    // times the default.
    if (WeaponBase* gun = gunship->GenerateEmbeddedWeapon())
        gun->SetDamage(m_DefaultLightGunShipDamage * f * 0.1f + m_DefaultLightGunShipDamage);
    gunship->OnLeft().AddListener(*this, [this, counted] {
        // A gunship that was shot down has set the flag already; without this test its place would
        // be freed twice.
        if (*counted) return;
        *counted = true;
        HandleLightGunShipLeft();
    });
    // Raised last, when the gunship is fully set up; the two handlers below are its counterpart.
    shop->SetCurrentLightGunShip(shop->CurrentLightGunShip() + 1);
    return gunship;
}

void WarfareModeBase::HandleLightGunshipDead(UnitTeam) {
    // Held at 0, so a late report after the count was reset cannot make it negative.
    if (WarShopManager* shop = Shop()) shop->SetCurrentLightGunShip(std::max(0, shop->CurrentLightGunShip() - 1));
}

void WarfareModeBase::HandleLightGunShipLeft() {
    if (WarShopManager* shop = Shop()) shop->SetCurrentLightGunShip(std::max(0, shop->CurrentLightGunShip() - 1));
}

// ---- the soldiers' own upgrades and boxes (every device) ----

void WarfareModeBase::IncreasePlayerUpgradeLevel(std::uint8_t serialized) {
    using T = WarfareModePlayerUpgradeType;
    WarShopManager* shop = Shop();
    // The byte arrives through a network call and becomes an array index below, so its range is
    // checked first.
    if (serialized < 30 || serialized > 35 || !shop) {
        Engine::Log::Warning(Engine::Str(GetGameObject().Name(), ": refused an upgrade of item ", int{serialized}, "."));
        return;
    }
    // The order must match the item numbers from 30 to 35. Item 33, for example, takes index 3,
    // BlastProtection.
    static constexpr T types[] = {T::HP, T::AP, T::PenetrateProtection, T::BlastProtection, T::GlobalDamageResistance,
                                  T::QuickReplenish};
    const T type = types[serialized - 30];
    // If the shop does not raise the level, the soldier's maximum must not grow either, so the
    // gain stops here.
    if (!shop->IncreasePlayerUpgradeLevel(type)) return;
    PlayerController* soldier = PlayerController::Instance();
    const int self = soldier ? Net::ViewId(soldier->GetGameObject()) : 0;
    constexpr std::uint8_t regeneration = 10;
    switch (type) {
        case T::HP:
            if (Health* health = soldier ? soldier->Health() : nullptr) {
                // The maximum goes up first, so a soldier at full health has room for the 10
                // points healed next.
                health->SetMaxValue(health->MaxValue() + 10);
                // A dead soldier is not healed back to life.
                if (!health->Dead()) health->Heal(self, 10, regeneration);
            }
            break;
        case T::AP:
            // Armor is looked up as a component and may be absent; the level in the shop has been
            // raised all the same.
            if (Armor* armor = soldier ? soldier->GetGameObject().GetComponent<Armor>() : nullptr) {
                armor->SetMaxValue(armor->MaxValue() + 10);
                if (!soldier->Dead()) armor->Repair(self, 10, regeneration);
            }
            break;
        case T::QuickReplenish: {
            // Always computed from the original time, so repeated purchases do not compound: with
            // 60 seconds, level 1 gives 57 and level 4 gives 48.
            const float o = m_OriginalCabinetReuseTime;
            const float level = static_cast<float>(shop->GetPlayerUpgradeLevel(T::QuickReplenish));
            SetResupplyCabinetReuseTime(o + o * level * -0.05f);
            break;
        }
        // The protection upgrades change nothing on the soldier at this point; only their level in
        // the shop goes up.
        default: break;
    }
}

void WarfareModeBase::WarfareModeSupply(Engine::Vector3 spawnPosition, std::uint8_t serialized) {
    // Both arguments come from another device, so the item and the point are checked before any
    // box is made. The launchers have no case here, since the host drops them itself.
    if (serialized < 40 || serialized > 42 || !OnBattlefield(spawnPosition)) {
        Engine::Log::Warning(Engine::Str(GetGameObject().Name(), ": refused a supply drop of item ", int{serialized}, "."));
        return;
    }
    switch (static_cast<WarShopItem>(serialized)) {
        case WarShopItem::PortableMedikits: SupplyPortableMedikits(spawnPosition); break;
        case WarShopItem::BodyArmor: SupplyBodyArmor(spawnPosition); break;
        case WarShopItem::FragGrenades: SupplyFragGrenades(spawnPosition); break;
        default: break;
    }
}

bool WarfareModeBase::SupplyFragGrenades(Engine::Vector3 p) {
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->HelicopterFlyBySound());
    bool any = false;
    // Two separate boxes, each placed within the spread and each holding the grenade entry. The
    // result is true if at least one could be made.
    for (int i = 0; i < 2; ++i)
        if (ItemBox* box = CreateSupplyBox(p, SupplyDropSpread)) box->SetItemDropInfoList({{"Grenade", {}, 100}}), any = true;
    return any;
}

bool WarfareModeBase::SupplyBodyArmor(Engine::Vector3 p) {
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->HelicopterFlyBySound());
    // A null box means no drop and a false result; the flyby sound has been started by then.
    ItemBox* box = CreateSupplyBox(p, SupplyDropSpread);
    if (box) box->SetItemDropInfoList({{"FullArmor", {}, 100}});
    return box != nullptr;
}

bool WarfareModeBase::SupplyPortableMedikits(Engine::Vector3 p) {
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->HelicopterFlyBySound());
    ItemBox* box = CreateSupplyBox(p, SupplyDropSpread);
    if (box) box->SetItemDropInfoList({{"FullMedikit", {}, 100}});
    return box != nullptr;
}

namespace {

// Turns weapon and chance pairs into the drop entries a box takes, naming each weapon by its pool.
// Without a pool manager the enum name is used, so the list keeps its length.
std::vector<ItemDropInfo> LauncherList(std::initializer_list<std::pair<Equipment, int>> entries) {
    std::vector<ItemDropInfo> list;
    InGamePoolManager* pools = InGamePoolManager::Instance();
    for (const auto& [weapon, chance] : entries)
        list.push_back({pools ? pools->GetWeaponPoolName(weapon) : std::string(Engine::EnumName(weapon)), {}, chance});
    return list;
}

}  // namespace

bool WarfareModeBase::SupplyGrenadeLauncher(Engine::Vector3 p) {
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->HelicopterFlyBySound());
    // Null here makes the function return false, and HandleWarShopPurchase then returns the
    // points.
    MasterControlledItemBox* box = CreateMasterSupplyBox(p, SupplyDropSpread);
    using E = Equipment;
    if (box)
        box->SetItemDropInfoList(LauncherList({{E::Weapon_M79, 20}, {E::Weapon_M320, 15}, {E::Weapon_HK69, 10},
                                               {E::Weapon_XM25, 1}, {E::Weapon_3GL, 5}, {E::Weapon_MK13, 5},
                                               {E::Weapon_M32, 1}}));
    return box != nullptr;
}

bool WarfareModeBase::SupplyRocketLauncher(Engine::Vector3 p) {
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->HelicopterFlyBySound());
    MasterControlledItemBox* box = CreateMasterSupplyBox(p, SupplyDropSpread);
    using E = Equipment;
    if (box)
        box->SetItemDropInfoList(LauncherList({{E::Weapon_M72, 20}, {E::Weapon_RPG7, 10}, {E::Weapon_PZF3, 5},
                                               {E::Weapon_AT4, 5}, {E::Weapon_MK153, 1}, {E::Weapon_M202, 1}}));
    return box != nullptr;
}

}  // namespace Tarvex
