#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Equipment.h"
#include "app/PerkType.h"
#include "app/WeaponUpgradeType.h"
#include "profile/CharacterUpgradeType.h"
#include "profile/Skill.h"

namespace Tarvex::DataRestoration {

enum class DataRestorationStatus { Waiting = 0, Reviewing = 1, Rejected = 2, Confirmed = 3, Completed = 4 };
enum class DataRestorationRejectedReason {
    None = 0,
    NoSnapshot = 1,
    InvalidSnapshot = 2,
    Unrecovable = 3,
    Others = 4,
    Expired = 5,
    InvalidDevice = 6,
    DeviceNotMatched = 7,
};

// The reply of the ticket state call. Status and reason stay numbers, so a
// value outside their lists reaches the screen as it came.
struct HttpDataRestorationResponse {
    int status = 0;
    std::string restorationData;
    std::string deviceModel, deviceType, deviceUID;
    std::string userId, userEmail, userName;
    std::string operatingSystem;
    int rejectedReason = 0;
    static std::optional<HttpDataRestorationResponse> Parse(const std::string& json);
};

// The values a confirmed restoration sets. Packs and permanent items are
// read past: every one of them always counts as owned.
struct DataRestorationData {
    struct Perk {
        PerkType perkType = PerkType::Gunslinger;
        int level = 0;
        int tier = 0;
    };
    struct WeaponUpgrade {
        Equipment equipment = Equipment::None;
        std::vector<std::pair<WeaponUpgradeType, int>> upgrades;
    };
    int cash = 0;
    int gold = 0;
    std::vector<std::pair<Skill, int>> skills;
    std::vector<Perk> perks;
    std::vector<std::pair<CharacterUpgradeType, int>> characterUpgrades;
    std::vector<Equipment> ownedEquipment;
    std::vector<WeaponUpgrade> weaponUpgrades;

    // The whole record, read before anything is applied: every enumeration
    // value known, money 0..100,000,000, levels and tiers within their
    // maxima, items ones the catalogue sells and upgrades on weapons.
    // Nothing when any value is not.
    static std::optional<DataRestorationData> Parse(const std::string& json);
};

// The rejected panel's text of a reason; ReasonUnknown outside the list.
std::string RejectedReasonText(int reason);

// Whether the ticket was submitted from this device and this account.
bool IsValidDevice(const HttpDataRestorationResponse& response);

// Sets the values on a copy of the profile, then installs it (the replaced
// profile file kept aside), saves it once and copies it to the cloud.
void ApplyRestoration(const DataRestorationData& d, const std::string& ticket = {});

// The account fields of the restoration forms.
std::string UserName();
std::string UserEmail();
std::string UserId();

} // namespace Tarvex::DataRestoration
