/*
 * Gives the code that writes player and room properties and the code that reads them one shared
 * spelling for each key. Players and rooms have separate namespaces because some keys, such as
 * Ping, have the same text in both tables.
 */
#pragma once

namespace Tarvex {

// The keys of the player and room property tables that every device of a
// room publishes and reads.
namespace PlayerPropertyKeys {
inline constexpr const char* PerkType = "PerkType";
inline constexpr const char* PerkLevel = "PerkLevel";
inline constexpr const char* PerkTier = "PerkTier";
inline constexpr const char* PrimaryWeapon = "PrimaryWeapon";
// The array index counts from 0 but the key text from 1, so element 0 is "PrimaryWeaponGadget1".
inline constexpr const char* PrimaryWeaponGadget[4] = {"PrimaryWeaponGadget1", "PrimaryWeaponGadget2",
                                                       "PrimaryWeaponGadget3", "PrimaryWeaponGadget4"};
inline constexpr const char* SecondaryWeapon = "SecondaryWeapon";
inline constexpr const char* SecondaryWeaponGadget[4] = {"SecondaryWeaponGadget1", "SecondaryWeaponGadget2",
                                                         "SecondaryWeaponGadget3", "SecondaryWeaponGadget4"};
inline constexpr const char* CharacterGadget1 = "CharacterGadget1";
inline constexpr const char* CharacterGadget2 = "CharacterGadget2";
inline constexpr const char* Hat = "Hat";
inline constexpr const char* Back = "Back";
inline constexpr const char* Grenade = "Grenade";
inline constexpr const char* HealItem = "HealItem";
inline constexpr const char* Armor = "Armor";
inline constexpr const char* PlayerColor = "PlayerColor";
inline constexpr const char* Ready = "Ready";
inline constexpr const char* DeviceUID = "DeviceUID";
inline constexpr const char* ID = "ID";
inline constexpr const char* Email = "Email";
inline constexpr const char* Ping = "Ping";
} // namespace PlayerPropertyKeys

namespace RoomPropertyKeys {
inline constexpr const char* IsPrivate = "IsPrivate";
inline constexpr const char* Password = "Password";
inline constexpr const char* MaxPlayers = "MaxPlayers";
inline constexpr const char* Players = "Players";
inline constexpr const char* Ping = "Ping";
// CreateServerView stores the number of the GameMode enum here, not the position in OnlineModes.
inline constexpr const char* GameMode = "GameMode";
inline constexpr const char* Difficulty = "Difficulty";
inline constexpr const char* HasPingLimit = "HasPingLimit";
// CreateServerView writes a limit from 50 to 200 even when the limit is switched off, so
// HasPingLimit has to be checked first.
inline constexpr const char* PingLimit = "PingLimit";
inline constexpr const char* MOTD = "MOTD";
inline constexpr const char* BannedUsers = "BannedUsers";
} // namespace RoomPropertyKeys

} // namespace Tarvex
