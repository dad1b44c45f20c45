#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/PerkType.h"

namespace Tarvex::Menus {

// The replies of the moderation calls, read strictly: a field of the wrong
// type (or a missing record) makes the whole reply unreadable.
struct BlacklistReply {
    bool blacklisted = false;
    int reason = 0;
    int status = 0;
    int networkCommand = 0;
    static std::optional<BlacklistReply> Parse(const std::string& json);
};

struct InvestigationReply {
    int status = 0;
    std::string confiscationCode;
    static std::optional<InvestigationReply> Parse(const std::string& json);
};

struct ConfiscationCode {
    struct Perk {
        PerkType perkType = PerkType::Gunslinger;
        int level = 0;
        int tier = 0;
    };
    int takeCash = 0;
    int takeGold = 0;
    std::vector<Perk> perks;
    // Base64 JSON, every value within its range; nothing when any is not.
    static std::optional<ConfiscationCode> Decode(const std::string& base64);
};

// The text of a banned reason, "Unknown" for a value outside the list.
std::string BannedReasonText(int reason);
// The investigation status by name for a named value, else its number.
std::string InvestigationStatusText(int status);

// Takes the code's money and sets its perks on a copy of the profile, records
// the order's id and its pending close on it, then installs and saves it
// once. Money may go below zero, but saturates.
void ApplyConfiscation(const ConfiscationCode& code, const std::string& orderId = {}, const std::string& close = {});
// Keeps the profile file aside, then wipes the profile as the service orders.
void ApplyServerWipe();

} // namespace Tarvex::Menus
