/*
 * Grants perk privileges from the properties that room members publish over the network. The three
 * public functions share one check that differs only in the perk asked for.
 */
#include "weapons/PerkRights.h"

#include <cstdint>

#include "app/GameSettings.h"
#include "app/PerkType.h"
#include "engine/net/Network.h"

namespace Tarvex {

namespace {

// The first player with this actor number decides, and an unknown number gives false. Level and
// tier must both reach their maximum: top level with a lower tier is not enough.
bool HasPrivilege(int actorNumber, PerkType perk) {
    for (const Engine::NetPlayer* p : Engine::Network::PlayerList()) {
        if (!p || p->ActorNumber != actorNumber) continue;
        const auto type = p->Property<std::int32_t>("PerkType");
        const auto level = p->Property<std::uint8_t>("PerkLevel");
        const auto tier = p->Property<std::uint8_t>("PerkTier");
        if (!type || !level || !tier) return false;
        return static_cast<PerkType>(*type) == perk && *level >= GameSettings::MaxPerkLevel &&
               *tier >= GameSettings::MaxTierLevel;
    }
    return false;
}

}  // namespace

bool HasFieldMedicPrivilege(int actorNumber) { return HasPrivilege(actorNumber, PerkType::FieldMedic); }
bool HasSupportPrivilege(int actorNumber) { return HasPrivilege(actorNumber, PerkType::Support); }
bool HasInfiltratorPrivilege(int actorNumber) { return HasPrivilege(actorNumber, PerkType::Infiltrator); }

}  // namespace Tarvex
