/*
 * Turns the web service's restoration replies into checked values and writes those values into the
 * player's profile. Both parsers build a local result and hand it over only when no read or check
 * has failed, so a caller gets a complete record or nothing. A ticket's reply can be compared with
 * this device and account through the same name, email and id functions that the forms use.
 * Applying works on a copy of the saved profile, which replaces the saved one in a single step and
 * is then sent to the cloud.
 */
#include "menus/DataRestoration.h"
#include "menus/ServiceOrders.h"

#include <climits>

#include "app/GameSettings.h"
#include "app/settings/GameSettingManager.h"
#include "app/i18n/LanguageManager.h"
#include "engine/services/GamesService.h"
#include "menus/ReplyJson.h"
#include "menus/WebService.h"
#include "profile/CloudDataManager.h"
#include "profile/EquipmentCatalogue.h"
#include "profile/EquipmentHelper.h"
#include "profile/PlayerDataManager.h"
#include "profile/social/SocialManager.h"

namespace Tarvex::DataRestoration {

using Engine::Json;
using Menus::ReplyJson::Array;
using Menus::ReplyJson::Object;
using Menus::ReplyJson::Read;

namespace {
// The ceiling for cash and for gold, each on its own: 100000000 passes, while 100000001 of either
// refuses the whole record.
constexpr int kMaxMoney = 100000000;

// Both ends are included, so a level equal to its maximum is accepted.
bool Within(int value, int low, int high) { return value >= low && value <= high; }

// Reads each object of a list with one reader; false at the first it refuses.
template <class F>
bool EachObject(const Json& j, const char* key, F&& read) {
    const Json* list = nullptr;
    if (!Array(j, key, list)) return false;
    // A list that Array accepts but leaves unset counts as empty, so the record can still be valid
    // without it.
    if (!list) return true;
    for (const Json& item : *list)
        if (!item.is_object() || !read(item)) return false;
    return true;
}
} // namespace

// The restorationData field stays plain text here; its contents are not checked by this parser.
std::optional<HttpDataRestorationResponse> HttpDataRestorationResponse::Parse(const std::string& text) {
    auto j = Object(text);
    if (!j) return std::nullopt;
    HttpDataRestorationResponse r;
    if (!Read(*j, "status", r.status) || !Read(*j, "restorationData", r.restorationData) ||
        !Read(*j, "deviceModel", r.deviceModel) || !Read(*j, "deviceType", r.deviceType) ||
        !Read(*j, "deviceUID", r.deviceUID) || !Read(*j, "userId", r.userId) || !Read(*j, "userEmail", r.userEmail) ||
        !Read(*j, "userName", r.userName) || !Read(*j, "operatingSystem", r.operatingSystem) ||
        !Read(*j, "rejectedReason", r.rejectedReason))
        return std::nullopt;
    return r;
}

std::optional<DataRestorationData> DataRestorationData::Parse(const std::string& text) {
    auto j = Object(text);
    if (!j) return std::nullopt;
    DataRestorationData d;
    if (!Read(*j, "cash", d.cash) || !Read(*j, "gold", d.gold)) return std::nullopt;
    if (!Within(d.cash, 0, kMaxMoney) || !Within(d.gold, 0, kMaxMoney)) return std::nullopt;
    // The chain stops at the first list refused. Entries already read sit only in the local d, so
    // they are dropped with it and never reach a profile.
    const bool ok =
        EachObject(*j, "skills",
                   [&](const Json& s) {
                       Skill skill = Skill::None;
                       int level = 0;
                       if (!Read(s, "skill", skill) || !Read(s, "level", level)) return false;
                       // None is also the starting value, so this check refuses an entry whose
                       // skill was never set as well as one that names None.
                       if (skill == Skill::None || !Within(level, 0, GameSettings::MaxSkillLevel)) return false;
                       d.skills.emplace_back(skill, level);
                       return true;
                   }) &&
        EachObject(*j, "perks",
                   [&](const Json& p) {
                       Perk perk;
                       // perkType starts as Gunslinger, a real perk, so a missing key could not be
                       // told from a genuine entry by its value. The explicit contains test
                       // refuses it, where the other lists rely on None.
                       if (!p.contains("perkType") || !Read(p, "perkType", perk.perkType) || !Read(p, "level", perk.level) ||
                           !Read(p, "tier", perk.tier))
                           return false;
                       if (!Within(perk.level, 0, GameSettings::MaxPerkLevel) || !Within(perk.tier, 0, GameSettings::MaxTierLevel))
                           return false;
                       d.perks.push_back(perk);
                       return true;
                   }) &&
        EachObject(*j, "characterUpgrades",
                   [&](const Json& u) {
                       CharacterUpgradeType type = CharacterUpgradeType::None;
                       int level = 0;
                       if (!Read(u, "upgradeType", type) || !Read(u, "level", level)) return false;
                       if (type == CharacterUpgradeType::None || !Within(level, 0, GameSettings::MaxCharacterUpgradeLevel))
                           return false;
                       d.characterUpgrades.emplace_back(type, level);
                       return true;
                   }) &&
        EachObject(*j, "weaponUpgrades", [&](const Json& w) {
            WeaponUpgrade upgrade;
            if (!Read(w, "e", upgrade.equipment)) return false;
            if (!EquipmentCatalogue::Has(upgrade.equipment) || !EquipmentHelper::IsWeapon(upgrade.equipment)) return false;
            // The same reader handles the nested list. One bad group makes it false, which refuses
            // the weapon and, through the outer call, the entire record.
            const bool groups = EachObject(w, "u", [&](const Json& g) {
                WeaponUpgradeType type = WeaponUpgradeType::None;
                int level = 0;
                if (!Read(g, "t", type) || !Read(g, "l", level)) return false;
                if (type == WeaponUpgradeType::None || !Within(level, 0, GameSettings::MaxWeaponUpgradeLevel)) return false;
                upgrade.upgrades.emplace_back(type, level);
                return true;
            });
            if (!groups) return false;
            d.weaponUpgrades.push_back(std::move(upgrade));
            return true;
        });
    if (!ok) return std::nullopt;
    const Json* owned = nullptr;
    if (!Array(*j, "ownedEquipment", owned)) return std::nullopt;
    if (owned)
        for (const Json& item : *owned) {
            if (!item.is_number_integer()) return std::nullopt;
            // Read wide and range-checked before the cast to the enumeration. Narrowed straight to
            // a 32-bit int, 4294967297 would typically become 1 and could pass for a different
            // item.
            const long long n = item.get<long long>();
            if (n < INT_MIN || n > INT_MAX) return std::nullopt;
            const auto value = static_cast<Equipment>(n);
            if (value == Equipment::None || !EquipmentCatalogue::Has(value)) return std::nullopt;
            d.ownedEquipment.push_back(value);
        }
    return d;
}

std::string RejectedReasonText(int reason) {
    const auto& t = I18N::LanguageManager::Data().DataRecoveryView;
    // The cast accepts numbers outside the enumeration. A reason of 8 matches no case, leaves the
    // switch and gets the ReasonUnknown text.
    switch (static_cast<DataRestorationRejectedReason>(reason)) {
        case DataRestorationRejectedReason::None: return t.ReasonNone;
        case DataRestorationRejectedReason::NoSnapshot: return t.ReasonNoSnapshot;
        case DataRestorationRejectedReason::InvalidSnapshot: return t.ReasonInvalidSnapshot;
        case DataRestorationRejectedReason::Unrecovable: return t.ReasonUnrecovable;
        case DataRestorationRejectedReason::Others: return t.ReasonOthers;
        case DataRestorationRejectedReason::Expired: return t.ReasonExpired;
        case DataRestorationRejectedReason::InvalidDevice: return t.ReasonInvalidDevice;
        case DataRestorationRejectedReason::DeviceNotMatched: return t.ReasonDeviceNotMatched;
    }
    return t.ReasonUnknown;
}

std::string UserName() {
    // Without a signed-in account the name is this fixed text, and IsValidDevice compares a
    // ticket's userName with the same result.
    return SocialManager::Authenticated() ? Engine::GamesService::UserName() : std::string("Local User");
}
std::string UserEmail() { return SocialManager::GetUserEmail(); }
std::string UserId() { return SocialManager::UserId(); }

bool IsValidDevice(const HttpDataRestorationResponse& r) {
    using Menus::WebService;
    // Each comparison is an exact string match, so a single differing field is enough to refuse
    // the ticket. The email counts only where the platform settings require access to it.
    if (r.deviceModel != WebService::DeviceModel()) return false;
    if (r.deviceType != WebService::DeviceType()) return false;
    if (r.deviceUID != WebService::DeviceUID()) return false;
    if (r.userName != UserName()) return false;
    if (r.userId != UserId()) return false;
    if (r.operatingSystem != WebService::OperatingSystem()) return false;
    if (PlatformSettings::DataRestorationEmailAccessRequired && r.userEmail != UserEmail()) return false;
    return true;
}

// Ranges are not checked again here, so d should come from DataRestorationData::Parse. With an
// empty ticket, the default, no service order is recorded.
void ApplyRestoration(const DataRestorationData& d, const std::string& ticket) {
    PlayerData copy = PlayerDataManager::SavedData();
    // Recorded in the same save as the values: a ticket is applied once.
    if (!ticket.empty())
        Menus::ServiceOrders::Record(copy, Menus::ServiceOrders::RestorationId(ticket),
                                     Menus::ServiceOrders::RestorationClose(ticket));
    // Zero means leave the balance alone, not empty it: with cash 500 and gold 0, cash becomes 500
    // and gold keeps its present amount.
    if (d.cash > 0) copy.ForceSetCash(TransactionType::DataRecovery, d.cash);
    if (d.gold > 0) copy.ForceSetGold(TransactionType::DataRecovery, d.gold);
    for (const auto& [skill, level] : d.skills) copy.SetSkillLevel(skill, level);
    for (const auto& p : d.perks) {
        // A perk absent from the profile is skipped rather than added. For the others, the
        // reference lets the level and tier be written straight into the copy.
        if (!copy.HasPerk(p.perkType)) continue;
        PerkData& perk = copy.GetPerkData(p.perkType);
        perk.level = p.level;
        perk.tier = p.tier;
    }
    // Only upgrade entries already in the profile change; a type with no match has no effect. If a
    // type is listed twice, the later level stands.
    for (const auto& [type, level] : d.characterUpgrades)
        for (auto& upgrade : copy.characterUpgrades)
            if (upgrade.UpgradeType == type) upgrade.Level = level;
    // Equipment is only added: items the profile holds but the list omits stay.
    for (Equipment item : d.ownedEquipment)
        if (!copy.HasEquipment(item)) copy.AddEquipment(item);
    for (const auto& w : d.weaponUpgrades)
        for (const auto& [type, level] : w.upgrades)
            for (auto& upgrade : copy.GetWeaponUpgrades(w.equipment))
                if (upgrade.UpgradeType == type) upgrade.Level = level;
    // The copy is moved from here, so the cloud save below reads the profile back from
    // PlayerDataManager instead of using it.
    PlayerDataManager::ReplaceSavedData(std::move(copy), "restored");
    CloudDataManager::Save(PlayerDataManager::SavedData());
}

} // namespace Tarvex::DataRestoration
