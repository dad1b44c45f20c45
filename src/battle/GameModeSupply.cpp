// The game-mode base's supply drops and the respawn point of the local soldier.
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
#include "engine/core/Random.h"

namespace Tarvex {

namespace {

Engine::Vector3 Spread(Engine::Vector3 p, float offset) {
    p.x += Engine::Random::Range(-offset, offset);
    p.y += Engine::Random::Range(-offset, offset);
    return p;
}

}  // namespace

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
