// Region codes, the host's ban list and the history of online battles.
#include <algorithm>
#include <optional>

#include "app/GlobalData.h"
#include "app/Utils.h"
#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "online/MultiplayerManager.h"
#include "online/RoomPropertyKeys.h"
#include "profile/CloudDataManager.h"
#include "profile/DeviceLogManager.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex {

namespace {

// The function-local static is created on first use, so SetHistorySink can be called at any point
// of start-up. Until then the sink is unset, and CreateMultiplayerGameHistory falls back to the
// device log.
MultiplayerManager::HistorySink& Sink() {
    static MultiplayerManager::HistorySink sink;
    return sink;
}

// The second "|" field of a ban entry; nothing when there is none.
std::optional<std::string> SecondField(const std::string& entry) {
    // "ann|u1" has its bar at 3 and no second one, so the rest, "u1", is returned; in "ann|u1|x"
    // the next bar at 6 limits the length to 6 - 3 - 1 = 2, again "u1".
    const auto bar = entry.find('|');
    if (bar == std::string::npos) return std::nullopt;
    const auto next = entry.find('|', bar + 1);
    return entry.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
}

// The separators of the serialised list cannot appear inside a field.
std::string Field(std::string text) {
    // The text is taken by value, so the caller's string keeps its characters; "a|b,c" comes back
    // as "a_b_c".
    std::replace(text.begin(), text.end(), '|', '_');
    std::replace(text.begin(), text.end(), ',', '_');
    return text;
}

// Both saves are given the same SavedData, so callers must change the list before calling this.
void SaveProfile() {
    PlayerDataManager::Save();
    CloudDataManager::Save(PlayerDataManager::SavedData());
}

} // namespace

// A value outside the enum matches no case and ends at the warning below instead of failing.
std::string MultiplayerManager::GetRegionToken(Region region) {
    switch (region) {
        case Region::Automatic: return "";
        case Region::USA: return "us";
        case Region::Asia: return "kr";
        case Region::Russia: return "ru";
        case Region::Europe: return "eu";
        case Region::SouthAmerica: return "sa";
        case Region::India: return "in";
        case Region::SouthAfrica: return "za";
    }
    Engine::Log::Warning(Engine::Str("Invalid Region: ", Engine::EnumName(region)));
    return "";
}

// The device UID alone decides what counts as a duplicate: a second ban under a new nickname is
// refused and the first nickname stays. The profile is saved only when an entry was added.
void MultiplayerManager::AddBannedUser(const std::string& nickname, const std::string& deviceUID) {
    auto& list = PlayerDataManager::SavedData().BannedUsers;
    for (const std::string& entry : list)
        if (SecondField(entry) == deviceUID) {
            Engine::Log::Warning(Utils::ShortId(deviceUID) + " is already banned.");
            return;
        }
    // Field leaves no bar inside the nickname, so the bar added here is the first one, which
    // SecondField needs to find the UID.
    list.push_back(Field(nickname) + "|" + Field(deviceUID));
    SaveProfile();
}

void MultiplayerManager::RemoveBannedUser(const std::string& deviceUID) {
    auto& list = PlayerDataManager::SavedData().BannedUsers;
    auto it = std::find_if(list.begin(), list.end(), [&](const std::string& e) { return SecondField(e) == deviceUID; });
    // This test has to come before the erase, because erasing the end iterator is undefined.
    if (it == list.end()) {
        Engine::Log::Warning(Utils::ShortId(deviceUID) + " is not banned UID.");
        return;
    }
    list.erase(it);
    SaveProfile();
}

// Checks this device's own identifier against a room's list. For "ann|u1,bob|u2" the first piece
// ends at the comma at 6, the second starts at 7 and is the last. A piece without a bar has no
// second field and so matches nobody.
bool MultiplayerManager::IsBannedFromServer(const std::string& serializedBannedUsers) {
    if (serializedBannedUsers.empty()) return false;
    const std::string me = DeviceUniqueIdentifier();
    std::size_t start = 0;
    // The comparison includes the size itself: after a trailing comma start equals the size, where
    // substr gives an empty piece rather than throwing.
    while (start <= serializedBannedUsers.size()) {
        const auto comma = serializedBannedUsers.find(',', start);
        const std::string piece = serializedBannedUsers.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (SecondField(piece) == me) return true;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return false;
}

void MultiplayerManager::SetHistorySink(HistorySink sink) { Sink() = std::move(sink); }

// Reads the player list as it stands at the moment of the call, so a player who is no longer in it
// is not recorded. Missing text properties become empty and missing perk numbers 0.
void MultiplayerManager::CreateMultiplayerGameHistory() {
    namespace K = PlayerPropertyKeys;
    MultiplayerGameHistory history;
    history.ServerName = S().m_ServerName;
    history.GameMode = GlobalData::GameMode;
    history.Difficulty = GlobalData::Difficulty;
    for (const Engine::NetPlayer* p : Engine::Network::PlayerList()) {
        if (p->IsLocal) continue;
        MultiplayerUserHistory user;
        user.ID = p->Property<std::string>(K::ID).value_or("");
        user.DisplayName = p->NickName;
        user.Email = p->Property<std::string>(K::Email).value_or("");
        user.DeviceUID = p->Property<std::string>(K::DeviceUID).value_or("");
        // Without a published perk type the field keeps the default of MultiplayerUserHistory.
        if (auto perk = p->Property<std::int32_t>(K::PerkType)) user.PerkType = static_cast<PerkType>(*perk);
        user.PerkTier = p->Property<std::uint8_t>(K::PerkTier).value_or(0);
        user.PerkLevel = p->Property<std::uint8_t>(K::PerkLevel).value_or(0);
        history.PlayedUsers.push_back(std::move(user));
    }
    // The record is moved away, so exactly one receiver gets it: the sink when one is set,
    // otherwise the device log.
    if (Sink()) Sink()(std::move(history));
    else DeviceLogManager::AddNewMultiplayerGameHistory(std::move(history));
}

} // namespace Tarvex
