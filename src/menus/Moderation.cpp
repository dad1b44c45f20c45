/*
 * Reads the replies of the moderation service and carries out what they order on the player's
 * profile. The Parse methods and ConfiscationCode::Decode return nothing as soon as one field
 * fails, so callers never get a half-read record. ApplyConfiscation then puts a decoded code into
 * a copy of the profile and installs that copy in one step, while ApplyServerWipe sets the profile
 * file aside before wiping.
 */
#include "menus/Moderation.h"
#include "menus/ServiceOrders.h"

#include <climits>

#include "app/Utils.h"
#include "app/i18n/LanguageManager.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "menus/ReplyJson.h"
#include "profile/CloudDataManager.h"
#include "profile/EncipheredFile.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex::Menus {

using Engine::Json;

namespace {
// Upper limit for the cash and, separately, the gold that one code may take.
constexpr int kMaxMoney = 100000000;
using ReplyJson::Object;
using ReplyJson::Read;
} // namespace

std::optional<BlacklistReply> BlacklistReply::Parse(const std::string& text) {
    auto j = Object(text);
    if (!j) return std::nullopt;
    BlacklistReply r;
    std::string type;
    // The type is read into a local and dropped: it has to be readable for the reply to count, but
    // its value is not passed on.
    if (!Read(*j, "blacklisted", r.blacklisted) || !Read(*j, "type", type) || !Read(*j, "reason", r.reason) ||
        !Read(*j, "status", r.status) || !Read(*j, "networkCommand", r.networkCommand))
        return std::nullopt;
    return r;
}

std::optional<InvestigationReply> InvestigationReply::Parse(const std::string& text) {
    auto j = Object(text);
    if (!j) return std::nullopt;
    InvestigationReply r;
    if (!Read(*j, "status", r.status) || !Read(*j, "confiscationCode", r.confiscationCode)) return std::nullopt;
    return r;
}

std::optional<ConfiscationCode> ConfiscationCode::Decode(const std::string& base64) {
    const auto text = Utils::TryBase64Decode(base64);
    if (!text) return std::nullopt;
    auto j = Object(*text);
    if (!j) return std::nullopt;
    ConfiscationCode c;
    if (!Read(*j, "takeCash", c.takeCash) || !Read(*j, "takeGold", c.takeGold)) return std::nullopt;
    if (c.takeCash < 0 || c.takeCash > kMaxMoney || c.takeGold < 0 || c.takeGold > kMaxMoney) return std::nullopt;
    // Perks are optional: an absent or null entry leaves the list empty, while any other value
    // that is not an array rejects the whole code.
    if (j->contains("perks") && !(*j)["perks"].is_null()) {
        if (!(*j)["perks"].is_array()) return std::nullopt;
        for (const Json& p : (*j)["perks"]) {
            if (!p.is_object()) return std::nullopt;
            int type = 0;
            Perk perk;
            if (!Read(p, "perkType", type) || !Read(p, "level", perk.level) || !Read(p, "tier", perk.tier)) return std::nullopt;
            // The range is checked on the plain int before the cast, so no PerkType is made from a
            // number outside 0 to 14. One bad perk rejects the code, including the perks already
            // read.
            if (type < 0 || type > 14 || perk.level < 0 || perk.level > 50 || perk.tier < 0 || perk.tier > 5) return std::nullopt;
            perk.perkType = static_cast<PerkType>(type);
            c.perks.push_back(perk);
        }
    }
    return c;
}

std::string BannedReasonText(int reason) {
    const auto& r = I18N::LanguageManager::Data().Multiplayer.NetworkBannedReason;
    switch (reason) {
        case 0: return r.Cheat;
        case 1: return r.TrollAndGriefing;
        case 2: return r.OffensiveExpression;
        case 3: return r.ReportAbuse;
        case 4: return r.InvestigatingAbuse;
        case 5: return r.InvalidAccountDataTransferring;
        case 255: return r.Others;
        default: return "Unknown";
    }
}

std::string InvestigationStatusText(int status) {
    switch (status) {
        case 0: return "RequireData";
        case 1: return "Investigating";
        case 2: return "Confiscate";
        case 3: return "Innocent";
        case 20: return "InvalidCase";
        default: return std::to_string(status);
    }
}

// The order record, the money and the perks all go into one copy, so they reach the saved profile
// together and not in parts.
void ApplyConfiscation(const ConfiscationCode& code, const std::string& orderId, const std::string& close) {
    PlayerData copy = PlayerDataManager::SavedData();
    if (!orderId.empty()) ServiceOrders::Record(copy, orderId, close);
    // The balance may go below zero, but never past the smallest int.
    if (code.takeCash > 0) copy.SpendCash(TransactionType::Confiscation, static_cast<int>(std::min<long long>(code.takeCash, static_cast<long long>(copy.cash) - INT_MIN)));
    // The subtraction is done in long long because it would overflow int. With gold at INT_MIN + 5
    // and 100 to take, only 5 are taken.
    if (code.takeGold > 0) copy.SpendGold(TransactionType::Confiscation, static_cast<int>(std::min<long long>(code.takeGold, static_cast<long long>(copy.gold) - INT_MIN)));
    for (const auto& p : code.perks) {
        // A perk the player does not own is skipped, not granted.
        if (!copy.HasPerk(p.perkType)) continue;
        PerkData& perk = copy.GetPerkData(p.perkType);
        perk.level = p.level;
        perk.tier = p.tier;
    }
    PlayerDataManager::SetSavedData(std::move(copy));
    PlayerDataManager::Save();
    CloudDataManager::Save(PlayerDataManager::SavedData());
}

void ApplyServerWipe() {
    if (PlayerDataManager::IsSaveFileExists()) {
        // The copy must be made before ApplyCheat changes the profile. A failed copy is logged,
        // but the wipe goes ahead.
        const auto copy = EncipheredFile::CopyAside(PlayerDataManager::FilePath(), "wiped");
        if (copy.empty()) Engine::Log::Error("Could not keep a copy of the profile file before the wipe.");
    }
    PlayerDataManager::ApplyCheat();
}

} // namespace Tarvex::Menus
