#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/AbilityType.h"
#include "app/Equipment.h"
#include "app/TransactionType.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "profile/AccountBook.h"
#include "profile/CharacterUpgrade.h"
#include "profile/DailyMission.h"
#include "profile/DailyReward.h"
#include "profile/PerkData.h"
#include "profile/PerkEquipment.h"
#include "profile/PlayableContent.h"
#include "profile/PromotionType.h"
#include "profile/SkillData.h"
#include "profile/WeaponUpgradeGroup.h"

namespace Tarvex {

// The player's whole persistent state, stored as one JSON text (fields in
// the order below, enumerations as integers) in the profile file and the
// cloud slots. Screens and battles change it through these operations and
// save it themselves afterwards; only the daily operations save on their own.
struct PlayerData {
    int cash = 0;
    int gold = 0;
    int spentCash = 0;
    int spentGold = 0;
    std::vector<std::string> BannedUsers;
    int totalGamePlayed = 0;
    bool wroteReview = false;
    bool tutorialPlayed = false;
    double totalPlayTime = 0;     // seconds
    std::string lastUpdatedTime;  // decimal text of a 64-bit date stamp
    bool Cheated = false;
    std::string LoginID;
    int totalHumanKills = 0;
    int totalZombieKills = 0;
    int killedPistol = 0;
    int killedSMG = 0;
    int killedShotgun = 0;
    int killedAssaultRifle = 0;
    int killedLMG = 0;
    int killedDMR = 0;
    int killedSniperRifle = 0;
    int killedGrenadeLauncher = 0;
    int killedRocketLauncher = 0;
    int killedHeavyWeapon = 0;
    int killedFlameWeapon = 0;
    int killedHandGrenade = 0;
    int killedExplosiveBarrels = 0;
    int killedReactiveArmor = 0;
    int killedSentryGun = 0;
    std::vector<PerkData> perks;
    std::vector<AbilityType> abilities;
    std::vector<SkillData> skills;
    std::vector<Equipment> ownedEquipment;
    std::vector<PerkEquipment> perkEquipment;
    PlayableContent playableContent;
    std::vector<CharacterUpgrade> characterUpgrades;
    std::vector<WeaponUpgradeGroup> weaponUpgrades;
    std::string playerColor;
    std::vector<DailyMission> clearedDailyMissions;
    std::vector<DailyMission> rewardedDailyMissions;
    int dailyKillCount = 0;
    int dailyWatchAdsCount = 0;
    int dailyPlayCount = 0;
    int dailyMultiplayCount = 0;
    std::string missionExpireTime;  // Format::TIME, a midnight
    int dailyRewardIndex = 0;
    std::string dailyRewardResetTime;  // Format::TIME, a midnight
    bool receivedTodayReward = false;
    bool userConfirmedTodayReward = false;
    std::vector<Promotion::PromotionType> usedPromotionCodes;
    // Counts the saves of this profile on this device: every ledger entry is
    // stamped with the save that holds its change.
    std::int64_t saveSeq = 0;
    // The ledger entries of the save in this file (stamped saveSeq), so that
    // a ledger file that missed them is completed at the next start.
    AccountBook ledgerTail;
    // Orders of the maker's service applied to this profile ("confiscation:"
    // or "restoration:" and their id), saved with the change they made: an
    // order recorded here is never applied again.
    std::vector<std::string> appliedServiceOrders;
    // Closing calls the service has not confirmed yet ("investigation" or
    // "restoration:<ticket>"), tried again at later starts.
    std::vector<std::string> pendingServiceCloses;

    // Raised after the daily missions reset. Not profile data.
    Engine::Event<> OnDailyMissionReset;
    // The stored text held null for the owned items (an old writer's form);
    // migration gives such a profile the starting items. Not profile data.
    bool m_OwnedEquipmentUnset = false;
    // Stored values that reading could not keep as they stood (a wrong type,
    // a number beyond its range). Not profile data.
    int m_ValuesNotKept = 0;

    // Money. Each change appends a ledger entry; amounts must be positive
    // (a forced value may be 0). Results beyond the 32-bit range saturate.
    bool AddCash(TransactionType txType, int amount);
    bool SpendCash(TransactionType txType, int amount);
    bool RefundSpentCash(TransactionType txType, int amount);
    bool ForceSetCash(TransactionType txType, int amount);
    bool AddGold(TransactionType txType, int amount);
    bool SpendGold(TransactionType txType, int amount);
    bool RefundSpentGold(TransactionType txType, int amount);
    bool ForceSetGold(TransactionType txType, int amount);

    // Equipment, perks and loadouts. The Get operations throw
    // std::invalid_argument for a value the profile has no entry for.
    bool HasEquipment(Equipment equipment) const;
    void AddEquipment(Equipment equipment);
    void RemoveEquipment(Equipment equipment);
    std::vector<Equipment> GetOwnedWeapons() const;
    bool HasPerk(PerkType type) const;
    PerkData& GetPerkData(PerkType type);
    bool HasPerkEquipment(PerkType type) const;
    PerkEquipment& GetPerkEquipment(PerkType type);
    WeaponEquipment& GetPerkWeaponEquipment(PerkType type);

    // Upgrades.
    bool HasCharacterUpgrade(CharacterUpgradeType type) const;
    CharacterUpgrade& GetCharacterUpgrade(CharacterUpgradeType type);
    WeaponUpgradeGroup* GetWeaponUpgradeGroup(Equipment weapon);
    WeaponUpgradeGroup& CreateWeaponUpgradeGroup(Equipment weapon);
    // Creates the weapon's group when it has none.
    std::vector<WeaponUpgrade>& GetWeaponUpgrades(Equipment weapon);
    WeaponUpgrade& GetWeaponUpgrade(Equipment weapon, WeaponUpgradeType type);
    int GetWeaponUpgradeLevel(Equipment weapon, WeaponUpgradeType type);
    void IncreaseWeaponUpgradeLevel(Equipment weapon, WeaponUpgradeType type);

    // Skills and abilities.
    int GetSkillLevel(Skill skill) const;
    void SetSkillLevel(Skill skill, int level);
    bool HasAbility(AbilityType ability) const;
    void GiveAbility(AbilityType ability);
    void RemoveAbility(AbilityType ability);

    // Other.
    std::string GetSerializedBannedUsers() const;
    bool WasUsedPromotion(std::string_view code) const;
    void SaveUsedPromotion(std::string_view code);
    // The 64-bit date stamp text of lastUpdatedTime. Convert throws
    // std::invalid_argument for a text that is not such a stamp.
    static Engine::DateTime ConvertSerializedDateTime(std::string_view text);
    static std::string SerializeDateTime(const Engine::DateTime& date);
    static const std::array<DailyReward, 12>& GetDailyRewards();
    const DailyReward& GetTodayReward() const;

    // Daily missions.
    void SetMissionClear(DailyMission mission);
    void SetMissionRewarded(DailyMission mission);
    bool IsMissionCleared(DailyMission mission) const;
    bool IsMissionRewarded(DailyMission mission) const;
    void UpdateDailyMissions();
    void ResetDailyMissions();
    void UpdateDailyMissionExpireTime();
    // Expiry minus now; negative when overdue. An unset or unreadable expiry
    // is set afresh first.
    Engine::DateTime::Duration GetDailyMissionTimeSpanToReset();

    // Daily reward.
    void UpdateDailyReward();
    void UpdateDailyRewardResetTime();
    void IncreaseDailyRewardIndex();
    void GiveDailyReward();

    // Compact JSON text (ASCII, other characters escaped).
    std::string ToJsonText() const;
    // Throws std::invalid_argument when the text is not a JSON object.
    static PlayerData FromJsonText(std::string_view text);

    template <class V, class Self>
    static void Visit(V& v, Self& r);

private:
    void SaveLocallyAndToCloud();
};

template <class V, class Self>
void PlayerData::Visit(V& v, Self& r) {
    v("cash", r.cash);
    v("gold", r.gold);
    v("spentCash", r.spentCash);
    v("spentGold", r.spentGold);
    v("BannedUsers", r.BannedUsers);
    v("totalGamePlayed", r.totalGamePlayed);
    v("wroteReview", r.wroteReview);
    v("tutorialPlayed", r.tutorialPlayed);
    v("totalPlayTime", r.totalPlayTime);
    v("lastUpdatedTime", r.lastUpdatedTime);
    v("Cheated", r.Cheated);
    v("LoginID", r.LoginID);
    v("totalHumanKills", r.totalHumanKills);
    v("totalZombieKills", r.totalZombieKills);
    v("killedPistol", r.killedPistol);
    v("killedSMG", r.killedSMG);
    v("killedShotgun", r.killedShotgun);
    v("killedAssaultRifle", r.killedAssaultRifle);
    v("killedLMG", r.killedLMG);
    v("killedDMR", r.killedDMR);
    v("killedSniperRifle", r.killedSniperRifle);
    v("killedGrenadeLauncher", r.killedGrenadeLauncher);
    v("killedRocketLauncher", r.killedRocketLauncher);
    v("killedHeavyWeapon", r.killedHeavyWeapon);
    v("killedFlameWeapon", r.killedFlameWeapon);
    v("killedHandGrenade", r.killedHandGrenade);
    v("killedExplosiveBarrels", r.killedExplosiveBarrels);
    v("killedReactiveArmor", r.killedReactiveArmor);
    v("killedSentryGun", r.killedSentryGun);
    v("perks", r.perks);
    v("abilities", r.abilities);
    v("skills", r.skills);
    v("ownedEquipment", r.ownedEquipment);
    v("perkEquipment", r.perkEquipment);
    v("playableContent", r.playableContent);
    v("characterUpgrades", r.characterUpgrades);
    v("weaponUpgrades", r.weaponUpgrades);
    v("playerColor", r.playerColor);
    v("clearedDailyMissions", r.clearedDailyMissions);
    v("rewardedDailyMissions", r.rewardedDailyMissions);
    v("dailyKillCount", r.dailyKillCount);
    v("dailyWatchAdsCount", r.dailyWatchAdsCount);
    v("dailyPlayCount", r.dailyPlayCount);
    v("dailyMultiplayCount", r.dailyMultiplayCount);
    v("missionExpireTime", r.missionExpireTime);
    v("dailyRewardIndex", r.dailyRewardIndex);
    v("dailyRewardResetTime", r.dailyRewardResetTime);
    v("receivedTodayReward", r.receivedTodayReward);
    v("userConfirmedTodayReward", r.userConfirmedTodayReward);
    v("usedPromotionCodes", r.usedPromotionCodes);
    v("saveSeq", r.saveSeq);
    v("ledgerTail", r.ledgerTail);
    v("appliedServiceOrders", r.appliedServiceOrders);
    v("pendingServiceCloses", r.pendingServiceCloses);
}

} // namespace Tarvex
