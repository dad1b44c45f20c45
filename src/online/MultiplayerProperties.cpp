// The local player's property table.
#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "app/GlobalData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/Network.h"
#include "engine/storage/Prefs.h"
#include "online/MultiplayerManager.h"
#include "online/RoomPropertyKeys.h"
#include "profile/PerkData.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataManager.h"
#include "profile/social/SocialManager.h"

namespace Tarvex {

namespace {

// The stored identifier is found under this key; changing it would give every device a new one.
constexpr const char* DeviceUidKey = "tv_device_uid";

// Enum values travel in the table as 32-bit integers.
Engine::Value Int(Equipment e) { return Engine::Value(static_cast<std::int32_t>(e)); }

// Clamped before the cast, which would otherwise wrap: 300 becomes 255 rather than 44, and -1
// becomes 0 rather than 255.
std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

} // namespace

std::string MultiplayerManager::DeviceUniqueIdentifier() {
    std::string uid = Engine::Prefs::GetString(DeviceUidKey);
    // An empty result counts as no identifier yet. A new one is 32 hexadecimal digits, each drawn
    // separately, and is saved at once so that later runs read the same value.
    if (uid.empty()) {
        static const char* digits = "0123456789abcdef";
        for (int i = 0; i < 32; ++i) uid += digits[Engine::Random::Range(0, 16)];
        Engine::Prefs::SetString(DeviceUidKey, uid);
        Engine::Prefs::Save();
    }
    return uid;
}

Engine::PropertyTable MultiplayerManager::CreatePlayerData() {
    namespace K = PlayerPropertyKeys;
    PlayerData& data = PlayerDataManager::SavedData();
    const PerkType perkType = GlobalData::GetCurrentPerkType();
    // Both entries are needed: the loadout is read below in any case, and the perk's own data when
    // no active perk is set. Throwing here means no half-filled table gets out.
    if (!data.HasPerkEquipment(perkType) || !data.HasPerk(perkType))
        throw std::invalid_argument(Engine::Str("Invalid Perk Type: ", Engine::EnumName(perkType)));
    // An active perk takes precedence for level and tier; the perk type and the loadout still come
    // from the current type and the profile.
    const PerkData& perk = GlobalData::ActivePerk ? *GlobalData::ActivePerk : data.GetPerkData(perkType);
    const PerkEquipment& loadout = data.GetPerkEquipment(perkType);
    const WeaponEquipment& w = loadout.Equipment;

    Engine::PropertyTable t;
    t[K::PerkType] = Engine::Value(static_cast<std::int32_t>(perkType));
    t[K::PerkLevel] = Engine::Value(Byte(perk.level));
    t[K::PerkTier] = Engine::Value(Byte(perk.tier));
    t[K::PrimaryWeapon] = Int(w.primaryWeapon);
    // The loadout's four numbered gadget fields map to indexes 0 to 3, so gadget1 goes under index
    // 0.
    t[K::PrimaryWeaponGadget[0]] = Int(w.primaryWeaponGadget1);
    t[K::PrimaryWeaponGadget[1]] = Int(w.primaryWeaponGadget2);
    t[K::PrimaryWeaponGadget[2]] = Int(w.primaryWeaponGadget3);
    t[K::PrimaryWeaponGadget[3]] = Int(w.primaryWeaponGadget4);
    t[K::SecondaryWeapon] = Int(w.secondaryWeapon);
    t[K::SecondaryWeaponGadget[0]] = Int(w.secondaryWeaponGadget1);
    t[K::SecondaryWeaponGadget[1]] = Int(w.secondaryWeaponGadget2);
    t[K::SecondaryWeaponGadget[2]] = Int(w.secondaryWeaponGadget3);
    t[K::SecondaryWeaponGadget[3]] = Int(w.secondaryWeaponGadget4);
    t[K::CharacterGadget1] = Int(loadout.CharacterGadget1);
    t[K::CharacterGadget2] = Int(loadout.CharacterGadget2);
    t[K::Hat] = Int(loadout.Hat);
    t[K::Back] = Int(loadout.Back);
    t[K::Grenade] = Int(loadout.Grenade);
    t[K::HealItem] = Int(loadout.Med);
    t[K::Armor] = Int(loadout.Armor);
    t[K::PlayerColor] = Engine::Value(data.playerColor);
    // Comes from the online state, not the profile, so a changed ready flag reaches the others
    // only when the table is built and sent again.
    t[K::Ready] = Engine::Value(S().m_ReadyToPlay);
    t[K::DeviceUID] = Engine::Value(DeviceUniqueIdentifier());
    // The key is written without a sign-in too, with an empty string.
    t[K::ID] = Engine::Value(SocialManager::Authenticated() ? SocialManager::UserId() : std::string());
    // Other players never get the address: the key stays, empty.
    t[K::Email] = Engine::Value(std::string());
    // The ping at the moment of building; it doesn't follow later changes.
    t[K::Ping] = Engine::Value(static_cast<std::int32_t>(Engine::Network::Ping()));
    return t;
}

// Rebuilds the whole table on each call. If CreatePlayerData throws, nothing is handed to the
// network and the exception reaches the caller.
void MultiplayerManager::UpdatePlayerCustomProperties() { Engine::Network::SetLocalPlayerProperties(CreatePlayerData()); }

} // namespace Tarvex
