/*
 * Pins the JSON form of the player profile, working in memory without the profile fixture.
 * ToJsonText and FromJsonText have to mirror each other in key names and values, and the written
 * order is fixed too. Reading is lenient inside an object, where a missing or mistyped value falls
 * back to its fresh value, but text that is not a complete object throws std::invalid_argument.
 * The last case covers the separate text form of the update time.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataManager.h"

using namespace Tarvex;

namespace {

// Lists the keys in the order the parsed object holds them. The order checks work because
// Engine::Json keeps the order of the text instead of sorting by name.
std::vector<std::string> Keys(const Engine::Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

} // namespace

TEST(PlayerDataJson, WritesEveryFieldInDeclarationOrderWithEnumsAsIntegers) {
    PlayerData data = PlayerDataManager::CreateNewPlayerData();
    auto json = Engine::Json::parse(data.ToJsonText());
    const auto keys = Keys(json);
    // 50 fields of the record plus 4 bookkeeping keys. A new field changes this count and moves
    // the positions behind it, so the indexes below must be adjusted with it.
    ASSERT_EQ(keys.size(), 54u);
    EXPECT_EQ(keys.front(), "cash");
    EXPECT_EQ(keys[8], "totalPlayTime");
    EXPECT_EQ(keys[29], "perks");
    EXPECT_EQ(keys[49], "usedPromotionCodes");
    // This device's own bookkeeping comes after every field of the record.
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 50, keys.end()),
              (std::vector<std::string>{"saveSeq", "ledgerTail", "appliedServiceOrders", "pendingServiceCloses"}));
    EXPECT_EQ(Keys(json["perkEquipment"][0]),
              (std::vector<std::string>{"PerkType", "Equipment", "CharacterGadget1", "CharacterGadget2", "Armor", "Med",
                                        "Grenade", "Hat", "Back"}));
    // Weapon_Glock17 is 6 and an empty slot 0.
    EXPECT_EQ(json["perkEquipment"][0]["Equipment"]["secondaryWeapon"], 6);
    EXPECT_EQ(json["perkEquipment"][0]["Equipment"]["primaryWeaponGadget1"], 0);
    // The starting items as integers, in the order they are owned: Weapon_VZ61, Weapon_Glock17 and
    // Med_Bandage.
    EXPECT_EQ(json["ownedEquipment"], Engine::Json::parse("[1604, 6, 303]"));
    EXPECT_EQ(Keys(json["playableContent"]).size(), 24u);
    // One compact line.
    EXPECT_EQ(data.ToJsonText().find('\n'), std::string::npos);
}

TEST(PlayerDataJson, RoundTripKeepsEverything) {
    PlayerData data = PlayerDataManager::CreateNewPlayerData();
    data.cash = 1234;
    data.totalPlayTime = 98765.25;
    data.BannedUsers = {"a", "b"};
    data.SetSkillLevel(Skill::Ghost, 7);
    data.CreateWeaponUpgradeGroup(Equipment::Weapon_VZ61).Upgrades[2].Level = 3;
    data.SetMissionClear(DailyMission::WatchAds3);
    data.usedPromotionCodes.push_back(Promotion::PromotionType::Xmas2020);
    data.missionExpireTime = "2024/03/11 00:00:00";
    const std::string text = data.ToJsonText();
    // Comparing the two texts covers the fields without an equality operator for PlayerData. A
    // field lost in reading shows up only if it differs from its fresh value, which is why several
    // are changed above.
    EXPECT_EQ(PlayerData::FromJsonText(text).ToJsonText(), text);
}

TEST(PlayerDataJson, MissingKeysKeepFreshValuesAndUnknownKeysAreDropped) {
    // With playableContent missing, its fresh values apply: the three game modes are on, while
    // NormalDifficulty is off.
    PlayerData data = PlayerData::FromJsonText(R"({"cash": 5, "oldField": [1, 2], "gold": 7})");
    EXPECT_EQ(data.cash, 5);
    EXPECT_EQ(data.gold, 7);
    EXPECT_TRUE(data.playableContent.GameModeTrainAssault);
    EXPECT_TRUE(data.playableContent.GameModeFrontLine);
    EXPECT_TRUE(data.playableContent.GameModeZombieInvasion);
    EXPECT_FALSE(data.playableContent.NormalDifficulty);
    EXPECT_EQ(data.ToJsonText().find("oldField"), std::string::npos);
}

TEST(PlayerDataJson, ValuesOfTheWrongTypeKeepTheirFreshValue) {
    // A bad value costs just itself. In the list, "x" is skipped and 6 and 303 remain; the unknown
    // key gold2 does not disturb gold; the null LoginID stays empty.
    PlayerData data = PlayerData::FromJsonText(
        R"({"cash": "lots", "gold": 3, "gold2": 1, "totalGamePlayed": 99999999999, "ownedEquipment": [6, "x", 303],
            "LoginID": null})");
    EXPECT_EQ(data.cash, 0);
    EXPECT_EQ(data.gold, 3);
    EXPECT_EQ(data.totalGamePlayed, 2147483647);  // beyond the 32-bit range: saturated
    EXPECT_EQ(data.ownedEquipment, (std::vector<Equipment>{Equipment::Weapon_Glock17, Equipment::Med_Bandage}));
    EXPECT_EQ(data.LoginID, "");
}

TEST(PlayerDataJson, TextThatIsNotAnObjectIsRefused) {
    // Valid JSON of another kind is refused like broken text. The last sample breaks off after a
    // complete member, so even a usable cash value must not be accepted from it.
    for (const char* text : {"", "{", "[1,2]", "42", "null", "{\"cash\": 1"})
        EXPECT_THROW(PlayerData::FromJsonText(text), std::invalid_argument) << text;
}

TEST(PlayerDataJson, TextsOutsideAsciiSurviveTheCipherAsEscapes) {
    PlayerData data;
    // The two bytes C3 A9 are one character in UTF-8.
    data.BannedUsers = {"Jos\xC3\xA9"};
    const std::string text = data.ToJsonText();
    // The loop variable is unsigned because plain char may be signed; bytes above 0x7F would then
    // be negative and pass the comparison.
    for (unsigned char ch : text) EXPECT_LT(ch, 0x80);
    EXPECT_EQ(PlayerData::FromJsonText(text).BannedUsers[0], "Jos\xC3\xA9");
}

TEST(PlayerDataJson, LastUpdatedTimeReadsBackToTheTick) {
    // A tick is 100 nanoseconds, so this adds 0.1234567 seconds. A form rounded to milliseconds
    // would lose the last digits and fail the comparison.
    const Engine::DateTime at = Engine::DateTime(2023, 11, 5, 1, 30, 15, Engine::DateTimeKind::Local).AddTicks(1234567);
    const std::string stamp = PlayerData::SerializeDateTime(at);
    EXPECT_EQ(stamp.front(), '-');  // bit 63 marks a local time
    const auto back = PlayerData::ConvertSerializedDateTime(stamp);
    EXPECT_EQ(back.Ticks(), at.Ticks());
    EXPECT_EQ(back.Kind(), Engine::DateTimeKind::Local);
    EXPECT_THROW(PlayerData::ConvertSerializedDateTime(""), std::invalid_argument);
    // Digits followed by other characters are refused, not read as 12.
    EXPECT_THROW(PlayerData::ConvertSerializedDateTime("12x"), std::invalid_argument);
}
