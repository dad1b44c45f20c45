// The game-mode base's supply drops and the respawn point of the local soldier.
#include <cmath>
#include <limits>

#include "app/Battlefield.h"
#include "app/Chance.h"
#include "app/audio/AudioManager.h"
#include "battle/GameModeBase.h"
#include "battle/InGameManager.h"
#include "battle/InGamePoolManager.h"
#include "battle/ItemBox.h"
#include "battle/Net.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tarvex {

namespace {

Engine::Vector3 Spread(Engine::Vector3 p, float offset) {
    p.x += Engine::Random::Range(-offset, offset);
    p.y += Engine::Random::Range(-offset, offset);
    return GameModeBase::ReachableDrop(p);
}

// The first surface a falling box stops on, straight below `from` within
// `depth`: a solid collider that does not move (triggers, bodies that move
// and `skip` do not count).
const Engine::Collider2D* SurfaceBelow(Engine::Vector2 from, float depth, std::uint32_t mask, float& top,
                                       const Engine::Collider2D* skip = nullptr) {
    for (const Engine::RaycastHit2D& hit : Engine::Physics2D::RaycastAll(from, {0, -1}, depth, mask)) {
        if (hit.collider == skip || hit.collider->IsTrigger()) continue;
        if (hit.rigidbody && hit.rigidbody->BodyType() == Engine::RigidbodyType2D::Dynamic) continue;
        top = hit.point.y;
        return hit.collider;
    }
    return nullptr;
}

// Whether a box let go at (x, y) rests within reach of the floor: on the
// floor itself, or on something no higher than a step above it.
bool LandsWithinReach(float x, float y, std::uint32_t mask) {
    constexpr float kHalfWidth = 0.45f;  // the box's
    constexpr float kDepth = 60;
    constexpr float kStep = 0.6f;        // what a soldier beside it still reaches
    float rest = -std::numeric_limits<float>::max();
    float restX = x;
    const Engine::Collider2D* under = nullptr;
    for (float dx : {-kHalfWidth, 0.0f, kHalfWidth}) {
        float top = 0;
        if (const Engine::Collider2D* c = SurfaceBelow({x + dx, y}, kDepth, mask, top); c && top > rest)
            rest = top, restX = x + dx, under = c;
    }
    if (!under) return false;  // nothing to land on: it would fall out of the field
    float floor = 0;
    if (!SurfaceBelow({restX, rest - 0.02f}, kDepth, mask, floor, under)) return true;  // it is the floor
    return rest - floor <= kStep;
}

}  // namespace

Engine::Vector3 GameModeBase::ReachableDrop(Engine::Vector3 drop) {
    const int item = Engine::Layers::NameToLayer("Item");
    if (item < 0 || !std::isfinite(drop.x) || !std::isfinite(drop.y)) return drop;
    const std::uint32_t mask = Engine::Physics2D::GetLayerCollisionMask(item);
    for (int i = 0; i <= 32; ++i) {
        // 0, +0.5, -0.5, +1, -1, ...
        const float dx = 0.5f * static_cast<float>((i + 1) / 2) * (i % 2 ? 1.0f : -1.0f);
        if (LandsWithinReach(drop.x + dx, drop.y, mask)) return {drop.x + dx, drop.y, drop.z};
    }
    return drop;
}

void GameModeBase::CreateAmmoSupplyBox(int supplyCount, Engine::Vector3 spawnPos) {
    if (supplyCount <= 0 || !Net::IsHost()) return;
    Net::Call(*this, "CreateAmmoSupplyBoxInternal", Net::Target::All, {std::int32_t{supplyCount}, spawnPos});
}

void GameModeBase::CreateAmmoSupplyBoxInternal(int supplyCount, Engine::Vector3 spawnPos) {
    // A count from the network is bounded: each one becomes objects here.
    if (supplyCount <= 0 || supplyCount > MaxSupplyDrop() || !std::isfinite(spawnPos.x) || !std::isfinite(spawnPos.y) ||
        !std::isfinite(spawnPos.z)) {
        Engine::Log::Error(Engine::Str("GameModeBase: refused a supply drop of ", supplyCount, "."));
        return;
    }
    if (Net::RemoteSender() != 0 && !Battlefield::Accept(spawnPos, "CreateAmmoSupplyBoxInternal")) return;
    if (spawnPos == Engine::Vector3{}) spawnPos = GetSupplyAirDropPosition();
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->HelicopterFlyBySound());
    for (int i = 0; i < supplyCount + 2; ++i)
        if (ItemBox* box = CreateSupplyBox(spawnPos, 3)) box->SetItemDropInfoList({{"AmmoBox", {}, 100}});
    const InGameManager* manager = InGameManager::Instance();
    const int level = manager ? manager->SkillLevelEmergencyMedicalDrop() : 0;
    if (level > 0 && Chance::Simulate(0, 100, level * 10))
        if (ItemBox* box = CreateSupplyBox(spawnPos, 3)) box->SetItemDropInfoList({{"FullMedikit", {}, 100}});
}

Engine::Vector3 GameModeBase::GetSupplyAirDropPosition() const {
    PlayerController* soldier = PlayerController::Instance();
    Engine::Vector3 p = soldier ? soldier->GetTransform().Position() : GetTransform().Position();
    p.y += 20;
    return p;
}

ItemBox* GameModeBase::CreateSupplyBox(Engine::Vector3 position, float randomOffset) {
    InGamePoolManager* pool = InGamePoolManager::Instance();
    if (!pool) return nullptr;
    Engine::GameObject* go = pool->Get("ItemBox", Spread(position, randomOffset), Engine::Quaternion::Identity());
    return go ? go->GetComponent<ItemBox>() : nullptr;
}

MasterControlledItemBox* GameModeBase::CreateMasterSupplyBox(Engine::Vector3 position, float randomOffset) {
    Engine::GameObject* go =
        Net::Instantiate("MasterControlledItemBox", Spread(position, randomOffset), Engine::Quaternion::Identity());
    return go ? go->GetComponent<MasterControlledItemBox>() : nullptr;
}

Engine::Vector3 GameModeBase::GetPlayerRespawnPoint(int playerID) {
    if (InGameManager* manager = InGameManager::Instance()) {
        if (!Net::IsHost())
            if (PlayerController* host = manager->GetPlayerByActor(Net::HostActor()); host && !host->Dead())
                return host->GetTransform().Position();
        for (PlayerController* soldier : manager->Players())
            if (!soldier->Dead()) return soldier->GetTransform().Position();
    }
    return GetPlayerSpawnPoint(playerID);
}

}  // namespace Tarvex
