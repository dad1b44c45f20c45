/*
 * Decides on the host whether a spawn sent by a guest is carried out. Install hands Allow to the
 * network layer as its filter and Remove clears it; Allow checks the place first, then the
 * template and the sender's live count.
 */
#include "battle/GuestSpawnRule.h"

#include "app/Battlefield.h"
#include "battle/InGamePoolManager.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkCore.h"

namespace Tarvex {

void GuestSpawnRule::Install() { Engine::Network::SetSpawnFilter(&GuestSpawnRule::Allow); }

void GuestSpawnRule::Remove() { Engine::Network::SetSpawnFilter(nullptr); }

int GuestSpawnRule::Live(int sender, const std::string& templateName) {
    return Engine::NetworkCore::Get().LiveSpawns(sender, templateName);
}

bool GuestSpawnRule::Allow(int sender, const std::string& templateName, const Engine::Vector3& position) {
    // The host's own word, and what a guest's device takes from others, stand.
    if (!Engine::Network::IsHost() || sender == Engine::Network::HostActor()) return true;
    if (!Battlefield::Accept(position, "Networked spawn of " + templateName, sender)) return false;
    // The count is taken before this spawn is made, hence the strict comparison: with a limit of
    // 1, the first passes at 0 and a second is refused at 1.
    if (templateName == "Player") return Live(sender, templateName) < MaxSoldiers;
    const InGamePoolManager* pools = InGamePoolManager::Instance();
    if (pools && pools->IsWeaponPool(templateName)) return Live(sender, templateName) < MaxWeapons;
    return false;
}

}  // namespace Tarvex
