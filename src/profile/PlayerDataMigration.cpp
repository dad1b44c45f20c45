/*
 * Builds the starting profile and brings an existing one up to the present set of content. The
 * Create functions are shared: a new profile is assembled from them, and Migrate uses the same
 * ones to fill in what an older profile lacks. Migrate changes the current profile in memory and
 * does not save it, so a caller that wants the result on disk calls Save afterwards, as ApplyCheat
 * does.
 */
#include "app/GameSettings.h"
#include "app/PrefsData.h"
#include "app/PrefsKeys.h"
#include "engine/storage/Prefs.h"
#include "profile/PerkUtils.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex {

std::vector<Equipment> PlayerDataManager::CreateInitialOwnedEquipment() {
    return {Equipment::Weapon_VZ61, Equipment::Weapon_Glock17, Equipment::Med_Bandage};
}

PlayableContent PlayerDataManager::CreateInitialPlayableContent() {
    PlayableContent content;  // every flag closed but the three starting modes
    content.GameModeTrainAssault = true;
    content.GameModeFrontLine = true;
    content.GameModeZombieInvasion = true;
    return content;
}

PerkData PlayerDataManager::CreatePerkData(PerkType type) { return PerkData{type, 0, 0, 0}; }

// Gives 15 entries, perk types 0 to 14 in that order, since m_PerkTypes is filled by counting.
std::vector<PerkData> PlayerDataManager::CreateIntialPerkData() {
    std::vector<PerkData> perks;
    for (PerkType type : m_PerkTypes) perks.push_back(CreatePerkData(type));
    return perks;
}

WeaponEquipment PlayerDataManager::CreateInitialWeaponEquipment() {
    WeaponEquipment weapons;
    weapons.primaryWeapon = Equipment::Weapon_VZ61;
    weapons.secondaryWeapon = Equipment::Weapon_Glock17;
    return weapons;
}

PerkEquipment PlayerDataManager::CreatePerkEquipment(PerkType type) {
    PerkEquipment loadout;
    loadout.PerkType = type;
    loadout.Equipment = CreateInitialWeaponEquipment();
    return loadout;
}

std::vector<PerkEquipment> PlayerDataManager::CreateInitialPerkEquipment() {
    std::vector<PerkEquipment> loadouts;
    for (PerkType type : m_PerkTypes) loadouts.push_back(CreatePerkEquipment(type));
    return loadouts;
}

CharacterUpgrade PlayerDataManager::CreateCharacterUpgrade(CharacterUpgradeType type) { return {type, 0}; }

std::vector<CharacterUpgrade> PlayerDataManager::CreateInitialCharacterUpgrades() {
    // Only two of the four upgrades Migrate looks for; it appends the other two at level 0.
    return {CreateCharacterUpgrade(CharacterUpgradeType::EnhanceHealth),
            CreateCharacterUpgrade(CharacterUpgradeType::EnhanceArmor)};
}

PlayerData PlayerDataManager::CreateNewPlayerData() {
    PlayerData data;
    data.perks = CreateIntialPerkData();
    data.ownedEquipment = CreateInitialOwnedEquipment();
    data.perkEquipment = CreateInitialPerkEquipment();
    data.playableContent = CreateInitialPlayableContent();
    data.characterUpgrades = CreateInitialCharacterUpgrades();
    data.playerColor = std::string(GameSettings::PlayerDefaultColor);
    return data;
}

void PlayerDataManager::Migrate() {
    // The active perk is a pointer into the perk list, and appending to a vector can move its
    // elements. The type is therefore noted before the list grows and looked up again at the end.
    const auto active = ActivePerkType();
    PlayerData& data = SavedData();
    // Lists of older profiles that were stored as null.
    if (data.m_OwnedEquipmentUnset) {
        // Replaces the list as a whole, so the flag is cleared at once: a second run would
        // otherwise throw away equipment gained since.
        data.ownedEquipment = CreateInitialOwnedEquipment();
        data.m_OwnedEquipmentUnset = false;
    }
    for (PerkType type : PerkUtils::AllPerks)
        if (!data.HasPerk(type)) data.perks.push_back(CreatePerkData(type));

    auto& content = data.playableContent;
    // Hard implies normal, but not the other way round.
    if (content.HardDifficulty) content.NormalDifficulty = true;
    content.GameModeTrainAssault = true;
    content.GameModeFrontLine = true;
    content.GameModeZombieInvasion = true;

    if (!data.HasEquipment(Equipment::Weapon_VZ61)) data.AddEquipment(Equipment::Weapon_VZ61);
    // A profile without the bandage has it put into all its loadouts, whatever they held. Once it
    // is owned, later runs respect the player's choice and fill only empty slots, further down.
    if (!data.HasEquipment(Equipment::Med_Bandage)) {
        data.AddEquipment(Equipment::Med_Bandage);
        for (auto& loadout : data.perkEquipment) loadout.Med = Equipment::Med_Bandage;
    }
    if (data.playerColor.empty()) data.playerColor = std::string(GameSettings::PlayerDefaultColor);

    if (data.perkEquipment.empty()) data.perkEquipment = CreateInitialPerkEquipment();
    for (PerkType type : PerkUtils::AllPerks)
        if (!data.HasPerkEquipment(type)) data.perkEquipment.push_back(CreatePerkEquipment(type));

    // Extends the groups that exist; a weapon without a group gets none here.
    for (auto& group : data.weaponUpgrades)
        if (!group.HasUpgrade(WeaponUpgradeType::ReloadSpeed)) group.Upgrades.push_back({WeaponUpgradeType::ReloadSpeed, 0});

    if (data.characterUpgrades.empty()) data.characterUpgrades = CreateInitialCharacterUpgrades();
    for (CharacterUpgradeType type : {CharacterUpgradeType::EnhanceHealth, CharacterUpgradeType::EnhanceArmor,
                                      CharacterUpgradeType::GlobalDamageResistance, CharacterUpgradeType::CriticalHit})
        if (!data.HasCharacterUpgrade(type)) data.characterUpgrades.push_back(CreateCharacterUpgrade(type));

    if (!data.HasEquipment(Equipment::Grenade_Frag)) {
        data.AddEquipment(Equipment::Grenade_Frag);
        for (auto& loadout : data.perkEquipment) loadout.Grenade = Equipment::Grenade_Frag;
    }
    // Comes after the missing loadouts were appended, because CreatePerkEquipment sets only the
    // perk type and the weapons.
    for (auto& loadout : data.perkEquipment) {
        if (loadout.Grenade == Equipment::None) loadout.Grenade = Equipment::Grenade_Frag;
        if (loadout.Med == Equipment::None) loadout.Med = Equipment::Med_Bandage;
    }

    // The marker is kept in the preferences, not in the profile, so loading or replacing a profile
    // does not reset the region again.
    if (!Engine::Prefs::HasKey(PrefsKeys::MigrationRegion)) {
        PrefsData::SetPreferredRegion(0);
        Engine::Prefs::SetInt(PrefsKeys::MigrationRegion, 1);
        Engine::Prefs::Save();
    }
    // The perk list may have grown.
    RebindActivePerk(active);
}

} // namespace Tarvex
