/*
 * Implements the profile's lookups and edits of equipment, perks, upgrades, skills, abilities and
 * promotions, plus its date stamps and the daily reward table. The collections are plain vectors
 * searched from the front, so the first match counts. Several getters return references into those
 * vectors, letting callers change an entry in place. Nothing here saves the profile; that is left
 * to the caller.
 */
#include "profile/PlayerData.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "app/GameSettings.h"
#include "app/InvalidEnum.h"
#include "profile/EquipmentHelper.h"
#include "profile/PromotionCode.h"

namespace Tarvex {

namespace {
// List is deduced with its constness, so a mutable profile yields an iterator through which the
// entry can be changed.
template <class List, class Pred>
auto FindFirst(List& list, Pred pred) {
    return std::find_if(list.begin(), list.end(), pred);
}
} // namespace

bool PlayerData::HasEquipment(Equipment equipment) const {
    return std::find(ownedEquipment.begin(), ownedEquipment.end(), equipment) != ownedEquipment.end();
}

// Appends without looking for an earlier entry; callers that want an item held once check
// HasEquipment first.
void PlayerData::AddEquipment(Equipment equipment) { ownedEquipment.push_back(equipment); }

// Drops one entry per call, so an item added twice is still owned after one removal. An item not
// owned is ignored.
void PlayerData::RemoveEquipment(Equipment equipment) {
    auto it = std::find(ownedEquipment.begin(), ownedEquipment.end(), equipment);
    if (it != ownedEquipment.end()) ownedEquipment.erase(it);
}

// Returns a copy in the order of acquisition, so changing it leaves the profile alone.
std::vector<Equipment> PlayerData::GetOwnedWeapons() const {
    std::vector<Equipment> weapons;
    for (Equipment e : ownedEquipment)
        if (EquipmentHelper::IsWeapon(e)) weapons.push_back(e);
    return weapons;
}

bool PlayerData::HasPerk(PerkType type) const {
    return std::any_of(perks.begin(), perks.end(), [type](const PerkData& p) { return p.perkType == type; });
}

// The reference points into the vector: adding a perk may move the storage and leave it dangling,
// so fetch it again afterwards.
PerkData& PlayerData::GetPerkData(PerkType type) {
    auto it = FindFirst(perks, [type](const PerkData& p) { return p.perkType == type; });
    if (it == perks.end()) throw InvalidEnum("Perk Type", type);
    return *it;
}

bool PlayerData::HasPerkEquipment(PerkType type) const {
    return std::any_of(perkEquipment.begin(), perkEquipment.end(),
                       [type](const PerkEquipment& p) { return p.PerkType == type; });
}

PerkEquipment& PlayerData::GetPerkEquipment(PerkType type) {
    auto it = FindFirst(perkEquipment, [type](const PerkEquipment& p) { return p.PerkType == type; });
    if (it == perkEquipment.end()) throw InvalidEnum("Perk Type", type);
    return *it;
}

WeaponEquipment& PlayerData::GetPerkWeaponEquipment(PerkType type) { return GetPerkEquipment(type).Equipment; }

bool PlayerData::HasCharacterUpgrade(CharacterUpgradeType type) const {
    return std::any_of(characterUpgrades.begin(), characterUpgrades.end(),
                       [type](const CharacterUpgrade& u) { return u.UpgradeType == type; });
}

CharacterUpgrade& PlayerData::GetCharacterUpgrade(CharacterUpgradeType type) {
    auto it = FindFirst(characterUpgrades, [type](const CharacterUpgrade& u) { return u.UpgradeType == type; });
    if (it == characterUpgrades.end()) throw InvalidEnum("Character Upgrade Type", type);
    return *it;
}

// Null means the weapon has no group yet. A group created later may move the vector, so don't keep
// the pointer across CreateWeaponUpgradeGroup.
WeaponUpgradeGroup* PlayerData::GetWeaponUpgradeGroup(Equipment weapon) {
    auto it = FindFirst(weaponUpgrades, [weapon](const WeaponUpgradeGroup& g) { return g.Equipment == weapon; });
    return it == weaponUpgrades.end() ? nullptr : &*it;
}

// Can be called repeatedly: an existing group comes back untouched, levels included, and only a
// missing one is built.
WeaponUpgradeGroup& PlayerData::CreateWeaponUpgradeGroup(Equipment weapon) {
    if (auto* existing = GetWeaponUpgradeGroup(weapon)) return *existing;
    WeaponUpgradeGroup group;
    group.Equipment = weapon;
    // A new group gets all six entries at level 0, because GetWeaponUpgrade only finds entries and
    // never adds a single one.
    for (WeaponUpgradeType type : {WeaponUpgradeType::Accuracy, WeaponUpgradeType::Damage, WeaponUpgradeType::Range,
                                   WeaponUpgradeType::PenetrationPower, WeaponUpgradeType::PenetrationDamageFallOff,
                                   WeaponUpgradeType::ReloadSpeed})
        group.Upgrades.push_back({type, 0});
    weaponUpgrades.push_back(std::move(group));
    return weaponUpgrades.back();
}

std::vector<WeaponUpgrade>& PlayerData::GetWeaponUpgrades(Equipment weapon) {
    return CreateWeaponUpgradeGroup(weapon).Upgrades;
}

WeaponUpgrade& PlayerData::GetWeaponUpgrade(Equipment weapon, WeaponUpgradeType type) {
    auto& list = GetWeaponUpgrades(weapon);
    auto it = FindFirst(list, [type](const WeaponUpgrade& u) { return u.UpgradeType == type; });
    // The group exists by now, so this is reached only when the group has no entry of that type.
    if (it == list.end())
        throw std::invalid_argument("WeaponUpgrade " + Engine::EnumToString(type) + " of weapon " +
                                    Engine::EnumToString(weapon) + " not exists.");
    return *it;
}

// Not const, because even asking for a level creates the weapon's group when it is missing; a new
// group answers 0.
int PlayerData::GetWeaponUpgradeLevel(Equipment weapon, WeaponUpgradeType type) {
    return GetWeaponUpgrade(weapon, type).Level;
}

void PlayerData::IncreaseWeaponUpgradeLevel(Equipment weapon, WeaponUpgradeType type) {
    WeaponUpgrade& upgrade = GetWeaponUpgrade(weapon, type);
    // Checked before the change, so a refused call leaves the level as it was. One below the
    // maximum may still rise to it; the next call throws.
    if (upgrade.Level >= GameSettings::MaxWeaponUpgradeLevel)
        throw std::invalid_argument("Max Level Reached of " + Engine::EnumToString(weapon) + ", " +
                                    Engine::EnumToString(type));
    upgrade.Level += 1;
}

// A skill without a record counts as level 0, so callers need no separate check.
int PlayerData::GetSkillLevel(Skill skill) const {
    for (const auto& s : skills)
        if (s.skill == skill) return s.level;
    return 0;
}

// Overwrites the existing record or appends one, which keeps a skill to a single record as long as
// levels are set through here.
void PlayerData::SetSkillLevel(Skill skill, int level) {
    for (auto& s : skills)
        if (s.skill == skill) {
            s.level = level;
            return;
        }
    skills.push_back({skill, level});
}

bool PlayerData::HasAbility(AbilityType ability) const {
    return std::find(abilities.begin(), abilities.end(), ability) != abilities.end();
}

void PlayerData::GiveAbility(AbilityType ability) { abilities.push_back(ability); }

void PlayerData::RemoveAbility(AbilityType ability) {
    auto it = std::find(abilities.begin(), abilities.end(), ability);
    if (it != abilities.end()) abilities.erase(it);
}

// Commas go only between entries: "a" and "b" give "a,b", a single entry stands alone, and an
// empty list gives an empty text.
std::string PlayerData::GetSerializedBannedUsers() const {
    std::string joined;
    for (std::size_t i = 0; i < BannedUsers.size(); ++i) {
        if (i > 0) joined += ",";
        joined += BannedUsers[i];
    }
    return joined;
}

// Compares the promotion type, not the text, so codes that map to the same type count as one
// promotion. An unknown code is never reported as used.
bool PlayerData::WasUsedPromotion(std::string_view code) const {
    const auto type = Promotion::PromotionCode::ToPromotionType(code);
    if (type == Promotion::PromotionType::Unknown) return false;
    return std::find(usedPromotionCodes.begin(), usedPromotionCodes.end(), type) != usedPromotionCodes.end();
}

// Unknown codes are not recorded. Nothing checks for a repeat, so ask WasUsedPromotion first.
void PlayerData::SaveUsedPromotion(std::string_view code) {
    const auto type = Promotion::PromotionCode::ToPromotionType(code);
    if (type != Promotion::PromotionType::Unknown) usedPromotionCodes.push_back(type);
}

Engine::DateTime PlayerData::ConvertSerializedDateTime(std::string_view text) {
    std::int64_t stamp = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, stamp);
    // The whole text must be one number. "12x" parses as 12 but stops at the x, so ptr falls short
    // of end and the text is refused.
    if (text.empty() || ec != std::errc() || ptr != end)
        throw std::invalid_argument("Not a date stamp: \"" + std::string(text) + "\"");
    return Engine::DateTime::FromBinary(stamp);
}

std::string PlayerData::SerializeDateTime(const Engine::DateTime& date) { return std::to_string(date.ToBinary()); }

// One row per day, with gold on every fourth day. IncreaseDailyRewardIndex takes its wrap-around
// from the table's size.
const std::array<DailyReward, 12>& PlayerData::GetDailyRewards() {
    using enum DailyRewardType;
    // Static, so the references handed out here and by GetTodayReward stay valid after the call.
    static const std::array<DailyReward, 12> table{{
        {Cash, 50}, {Cash, 100}, {Cash, 150}, {Gold, 5}, {Cash, 200}, {Cash, 250},
        {Cash, 300}, {Gold, 10}, {Cash, 350}, {Cash, 400}, {Cash, 450}, {Gold, 15},
    }};
    return table;
}

const DailyReward& PlayerData::GetTodayReward() const {
    const auto& table = GetDailyRewards();
    // A stored index outside the table reads as the first day.
    const int index = dailyRewardIndex >= 0 && dailyRewardIndex < static_cast<int>(table.size()) ? dailyRewardIndex : 0;
    // Index 3 gives 5 gold and 11 gives 15 gold; -1 or 12 falls back to row 0, 50 cash, without
    // changing the stored index.
    return table[static_cast<std::size_t>(index)];
}

} // namespace Tarvex
