/*
 * Checks the parts of the room manager that work without a second player: region tokens, the ban
 * list, the test for a ban on this device, and the property table built from the profile. The
 * tests write to the saved profile and to GlobalData::ActivePerk, call the manager's static
 * functions, and read the outcome from the return value, the same profile or the log. The ban
 * tests share one text format: entries separated by commas, each a name and a device id separated
 * by a bar.
 */
#include "app/Utils.h"
#include "engine/storage/Prefs.h"
#include "online/OnlineTestSupport.h"
#include "online/RoomPropertyKeys.h"
#include "profile/PerkData.h"
#include "profile/PlayerData.h"

namespace OnlineTest {
namespace {

using namespace Tarvex;
using Engine::Value;

class RoomServices : public RoomTest {};

TEST_F(RoomServices, RegionCodes) {
    const std::vector<std::pair<Region, std::string>> table = {
        {Region::Automatic, ""}, {Region::USA, "us"},          {Region::Asia, "kr"},  {Region::Russia, "ru"},
        {Region::Europe, "eu"},  {Region::SouthAmerica, "sa"}, {Region::India, "in"}, {Region::SouthAfrica, "za"},
    };
    for (const auto& [region, code] : table) EXPECT_EQ(MultiplayerManager::GetRegionToken(region), code);
    // A number outside the enum must not throw; the call still returns, and the log names the
    // number.
    EXPECT_EQ(MultiplayerManager::GetRegionToken(static_cast<Region>(12)), "");
    EXPECT_TRUE(Logged("Invalid Region: 12"));
}

TEST_F(RoomServices, BanListKeepsOneEntryPerDevice) {
    // A reference into the saved profile, so the later comparisons see each change the manager
    // makes.
    auto& list = PlayerDataManager::SavedData().BannedUsers;
    MultiplayerManager::AddBannedUser("Bob", "uid-1");
    // The device id is the key, not the name: the second call is only logged, and the entry keeps
    // its first name, "Bob".
    MultiplayerManager::AddBannedUser("Bobby", "uid-1");
    // Device ids are shortened in the log, never whole.
    EXPECT_TRUE(Logged(Tarvex::Utils::ShortId("uid-1") + " is already banned."));
    EXPECT_FALSE(Logged("uid-1 is"));
    MultiplayerManager::AddBannedUser("Eve|x,y", "uid-2");  // separators cannot break the list
    // Both separators in a name turn into underscores, so "Eve|x,y" is stored as "Eve_x_y" and the
    // entry still splits into exactly two fields.
    EXPECT_EQ(list, (std::vector<std::string>{"Bob|uid-1", "Eve_x_y|uid-2"}));
    EXPECT_EQ(PlayerDataManager::SavedData().GetSerializedBannedUsers(), "Bob|uid-1,Eve_x_y|uid-2");
    // Removal goes by device id. An unknown one is logged and leaves the list as it was.
    MultiplayerManager::RemoveBannedUser("uid-3");
    EXPECT_TRUE(Logged(Tarvex::Utils::ShortId("uid-3") + " is not banned UID."));
    MultiplayerManager::RemoveBannedUser("uid-1");
    EXPECT_EQ(list, (std::vector<std::string>{"Eve_x_y|uid-2"}));
}

TEST_F(RoomServices, BannedFromServerByThisDevicesIdentifier) {
    const std::string me = MultiplayerManager::DeviceUniqueIdentifier();
    EXPECT_EQ(me.size(), 32u);
    EXPECT_EQ(MultiplayerManager::DeviceUniqueIdentifier(), me);  // kept
    const std::vector<std::pair<std::string, bool>> table = {
        {"", false},
        {"Bob|other", false},
        {"Bob|other,Me|" + me, true},
        {"NoSecondField," + me, false},
        {"Me|" + me + "|extra", true},
        {",,Me|" + me, true},
    };
    for (const auto& [text, banned] : table) EXPECT_EQ(MultiplayerManager::IsBannedFromServer(text), banned) << text;
}

TEST_F(RoomServices, PlayerTableComesFromTheProfile) {
    PlayerData& data = PlayerDataManager::SavedData();
    // Takes whichever perk the profile lists first, so the test does not depend on a particular
    // one.
    const PerkType perk = data.perks.front().perkType;
    PerkData& perkData = data.GetPerkData(perk);
    perkData.level = 50;
    perkData.tier = 5;
    // ActivePerk points at the profile's own record, so the level and tier set above are what the
    // table must show.
    GlobalData::ActivePerk = &perkData;
    data.GetPerkEquipment(perk).Hat = static_cast<Equipment>(502);
    data.playerColor = "#FF821C";
    MultiplayerManager::SetReadyToPlay(true);
    const Engine::PropertyTable t = MultiplayerManager::CreatePlayerData();
    namespace K = PlayerPropertyKeys;
    EXPECT_EQ(Engine::PropertyAs<std::int32_t>(t, K::PerkType), static_cast<std::int32_t>(perk));
    EXPECT_EQ(Engine::PropertyAs<std::uint8_t>(t, K::PerkLevel), 50);  // a byte, never an int
    EXPECT_EQ(Engine::PropertyAs<std::uint8_t>(t, K::PerkTier), 5);
    EXPECT_EQ(Engine::PropertyAs<std::int32_t>(t, K::Hat), 502);
    EXPECT_EQ(Engine::PropertyAs<std::string>(t, K::PlayerColor), "#FF821C");
    EXPECT_EQ(Engine::PropertyAs<bool>(t, K::Ready), true);
    EXPECT_EQ(Engine::PropertyAs<std::string>(t, K::Email), "");
    EXPECT_EQ(Engine::PropertyAs<std::string>(t, K::DeviceUID), MultiplayerManager::DeviceUniqueIdentifier());
    EXPECT_TRUE(Engine::PropertyAs<std::int32_t>(t, K::Ping).has_value());
    // An exact count: a key added to or dropped from the table has to be matched here.
    EXPECT_EQ(t.size(), 26u);
    EXPECT_FALSE(Engine::FirstBadProperty(t).has_value());
    // Published as the local player's properties.
    MultiplayerManager::UpdatePlayerCustomProperties();
    EXPECT_EQ(Engine::PropertyAs<std::uint8_t>(Engine::Network::LocalPlayerProperties(), K::PerkLevel), 50);
}

TEST_F(RoomServices, NoLoadoutForTheActivePerkIsAnError) {
    PlayerData& data = PlayerDataManager::SavedData();
    PerkData orphan;
    // The perk type is one the profile knows, so once the loadouts are cleared the missing loadout
    // is the only thing that can fail.
    orphan.perkType = data.perks.front().perkType;
    GlobalData::ActivePerk = &orphan;
    data.perkEquipment.clear();
    try {
        MultiplayerManager::CreatePlayerData();
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "Invalid Perk Type: " + std::string(Engine::EnumName(orphan.perkType)));
    }
}

} // namespace
} // namespace OnlineTest
