/*
 * Lists the notices about joining, leaving and losing an online game, and passes them to a visitor
 * by key. They sit in the JSON as the Message object inside Multiplayer, so an empty HostLeft is
 * listed with a path ending in "Message.HostLeft".
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for online play: Message.
struct LanguageSchemeMultiplayerMessage {
    std::string Disconnected;
    std::string InvalidServer;
    std::string FailedToCreateServer;
    std::string FailedToJoinServer;
    std::string PlayerEntered;
    std::string PlayerLeft;
    std::string ServerLostConnection;
    // Banned and BannedFromNetwork are two separate texts; the wording of ban reasons is in
    // LanguageSchemeMultiplayerNetworkBannedReason.
    std::string Banned;
    std::string HostLeft;
    std::string VerifyingBlacklisted;
    std::string BannedFromNetwork;
    std::string MaxCCUReached;
    std::string ServerMaintenance;
    std::string ServerNotAvailable;
    std::string AutoKickedPing;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        // Fifteen texts in all. Adding one raises the count by 1, and language texts without the
        // new key then report one more missing.
        visit("Disconnected", self.Disconnected);
        visit("InvalidServer", self.InvalidServer);
        visit("FailedToCreateServer", self.FailedToCreateServer);
        visit("FailedToJoinServer", self.FailedToJoinServer);
        visit("PlayerEntered", self.PlayerEntered);
        visit("PlayerLeft", self.PlayerLeft);
        visit("ServerLostConnection", self.ServerLostConnection);
        visit("Banned", self.Banned);
        visit("HostLeft", self.HostLeft);
        visit("VerifyingBlacklisted", self.VerifyingBlacklisted);
        visit("BannedFromNetwork", self.BannedFromNetwork);
        visit("MaxCCUReached", self.MaxCCUReached);
        visit("ServerMaintenance", self.ServerMaintenance);
        visit("ServerNotAvailable", self.ServerNotAvailable);
        visit("AutoKickedPing", self.AutoKickedPing);
    }
};

} // namespace Tarvex::I18N
